/*
 * Keeps the game's state, scene and location as plain shared values, adding only the start value,
 * the cursor handling of the main menu and the copy of the location in the live profile.
 */
#include "core/system/system_states.hpp"

#include "core/common.hpp"
#include "core/instance.hpp"
#include "core/system/system_manager.hpp"

namespace Tarsel::System {

void Tarsel_SystemStates::describe(engine::Type<Tarsel_SystemStates>& type)
{
    type.field("CurrentState", &Tarsel_SystemStates::CurrentState);
    type.field("CurrentScene", &Tarsel_SystemStates::CurrentScene);
    type.field("LastScene", &Tarsel_SystemStates::LastScene);
    type.field("CurrentLocation", &Tarsel_SystemStates::CurrentLocation);
}

void Tarsel_SystemStates::onCreate()
{
    becomePersistentInstance(*this);
}

// In developer mode the state is left as it was set. In Start, setAway ignores a loss of focus.
void Tarsel_SystemStates::onFirstFrame()
{
    // The start-up may have had its first frame already, and the scene change that it began must stand.
    if (!isDevMode() && CurrentState != GameState::Loading)
        CurrentState = GameState::Start;
}

void Tarsel_SystemStates::SetMainMenuState()
{
    CurrentState = GameState::MainMenu;
    engine::application().cursorLocked = false;
    // Without a manager this gives false: the cursor is unlocked but hidden.
    engine::application().cursorVisible = Tarsel_SystemManager::Instance && Tarsel_SystemManager::Instance->SHOW_CURSOR;
}

void Tarsel_SystemStates::SetLocation(Location l)
{
    // Set first and unconditionally, so the location is current even when no live profile can
    // record it.
    CurrentLocation = l;
    if (Tarsel_Profile* profile = liveProfile())
        profile->LastLocation = l;
}

}
