#include "app/components.hpp"

// Game core
#include "core/mobile/mobile_adaptations.hpp"
#include "core/places/localizator.hpp"
#include "core/places/save_game.hpp"
#include "core/places/sound_room.hpp"
#include "core/profile/profile_manager.hpp"
#include "core/sound/sonq_bank_loader.hpp"
#include "core/sound/voice_over_manager.hpp"
#include "core/system/achievements.hpp"
#include "core/system/system_manager.hpp"
#include "core/system/system_states.hpp"

// Begun for the core: scene loading, the loading screen, the hint texts, the options screen
#include "interface/hints/helper_message.hpp"
#include "interface/loading/loading.hpp"
#include "interface/options/game_options.hpp"
#include "scenes/loader/delay_scene_content_loader.hpp"
#include "scenes/loader/scene_loader.hpp"
#include "scenes/starter/scene_starter.hpp"

namespace Tarsel {

engine::Registry registeredTypes()
{
    engine::Registry types = engine::engineTypes();

    // Game core
    types.add<System::Tarsel_SystemManager, System::Tarsel_SystemStates, System::Tarsel_ProfileManager,
        System::Tarsel_SonqBankLoader, System::Tarsel_Achievements, System::Tarsel_SaveGame, System::Tarsel_Localizator,
        System::Tarsel_SoundRoom, VoiceOver::Tarsel_VoiceOverManager, EzPauseOnAndroid, FogHandler,
        EnableBasedOnMemory>();

    // Begun for the core
    types.add<Scene::Tarsel_SceneLoader, Scene::Tarsel_SceneStarter, DelaySceneContentLoader, Menu::Tarsel_Loading,
        Menu::Tarsel_GameOptions, IGUI::Tarsel_HelperMessage>();

    return types;
}

}
