#include "core/common.hpp"

#include "core/sound/sonq_bank_loader.hpp"
#include "core/system/system_manager.hpp"
#include "core/system/system_states.hpp"
#include "engine/app/engine.hpp"

namespace Tarsel {
namespace {

using System::Tarsel_SystemStates;

struct StandIns : engine::Service {
    System::Tarsel_ProfileManager profiles;
    System::Tarsel_LanguageDefinition texts;
};

}

GameState gameState()
{
    return Tarsel_SystemStates::Instance ? Tarsel_SystemStates::Instance->CurrentState : GameState::Start;
}

void setGameState(GameState state)
{
    if (Tarsel_SystemStates::Instance)
        Tarsel_SystemStates::Instance->SetState(state);
}

Scenes currentScene()
{
    return Tarsel_SystemStates::Instance ? Tarsel_SystemStates::Instance->CurrentScene : Scenes::None;
}

Scenes lastScene()
{
    return Tarsel_SystemStates::Instance ? Tarsel_SystemStates::Instance->LastScene : Scenes::None;
}

System::Tarsel_ProfileManager& profiles()
{
    const auto& manager = System::Tarsel_ProfileManager::Instance;
    return manager ? *manager : engine::service<StandIns>().profiles;
}

System::Tarsel_Profile* liveProfile()
{
    return profiles().CurrentProfile.get();
}

System::Tarsel_ProfileCfg* liveSettings()
{
    return profiles().CurrentProfileCfg.get();
}

const System::Tarsel_LanguageDefinition& texts()
{
    const auto& manager = System::Tarsel_SystemManager::Instance;
    return manager ? manager->LanguageDefinition : engine::service<StandIns>().texts;
}

void loadBank(Banks bank)
{
    if (const auto& loader = System::Tarsel_SonqBankLoader::Instance)
        loader->Load(bank);
}

void unloadBank(Banks bank)
{
    if (const auto& loader = System::Tarsel_SonqBankLoader::Instance)
        loader->Unload(bank);
}

bool isFacing(const engine::Object& viewer, engine::Vec3 point, float degrees)
{
    return engine::angle(viewer.forward(), point - viewer.position()) < degrees;
}

}
