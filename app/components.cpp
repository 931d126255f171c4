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

// Begun for the core: scene loading, the loading screen, the hint texts, the options screen, the prompt and the
// save-slot picker
#include "interface/hints/helper_message.hpp"
#include "interface/loading/loading.hpp"
#include "interface/options/game_options.hpp"
#include "interface/prompt/yes_or_no_prompt.hpp"
#include "interface/save_slots/save_slots.hpp"
#include "scenes/loader/delay_scene_content_loader.hpp"
#include "scenes/loader/scene_loader.hpp"
#include "scenes/starter/scene_starter.hpp"

// Player character, and the screens that it opens
#include "interface/glyphs/symbols.hpp"
#include "interface/inventory/inventory.hpp"
#include "interface/menus/game_over_menu.hpp"
#include "interface/menus/in_game_menu.hpp"
#include "interface/message/message.hpp"
#include "player/actions/player_actions.hpp"
#include "player/amulet/player_amulet.hpp"
#include "player/camera/player_camera.hpp"
#include "player/control/animator_states.hpp"
#include "player/control/player_control.hpp"
#include "player/damage/player_damage.hpp"
#include "player/flashlight/player_flashlight.hpp"
#include "player/hud/player_hud.hpp"
#include "player/input/player_input.hpp"
#include "player/movement/player_physics.hpp"
#include "world/mistic/mistic_object.hpp"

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
        Menu::Tarsel_GameOptions, Menu::Tarsel_SaveSlots, IGUI::Tarsel_HelperMessage, IGUI::Tarsel_YesOrNoPrompt>();

    // Player character
    types.add<Player::Tarsel_PlayerControl, Player::Tarsel_AnimatorStates, Player::Tarsel_PlayerInput,
        Player::Tarsel_PlayerPhysics, Player::Tarsel_PlayerStairDetect, Player::Tarsel_PlayerActions,
        Player::Tarsel_PlayerFlashlight, Player::Tarsel_PlayerAmulet, Player::Tarsel_PlayerDamage,
        Player::Tarsel_PlayerDissolve, Player::Tarsel_PlayerRagDoll, Player::Tarsel_PlayerCamera,
        Player::Tarsel_PlayerHud, Player::Tarsel_PlayerFootsteps, Tarsel_PlayerMobileControl>();
    types.add<Mistic::Tarsel_MisticObject>();
    types.add<IGUI::Tarsel_Symbols, IGUI::Tarsel_Inventory, IGUI::Tarsel_Message, Menu::Tarsel_InGameMenu,
        Menu::Tarsel_GameOverMenu>();

    return types;
}

}
