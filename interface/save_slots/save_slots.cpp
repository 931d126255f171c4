#include "interface/save_slots/save_slots.hpp"

#include "core/common.hpp"
#include "core/instance.hpp"
#include "core/system/system_manager.hpp"

namespace Tarsel::Menu {

void Tarsel_SaveSlots::describe(engine::Type<Tarsel_SaveSlots>& type)
{
    type.method("SelectSlot", &Tarsel_SaveSlots::SelectSlot);
    type.method("Cancel", &Tarsel_SaveSlots::Cancel);
    type.readable("IsShowing", &Tarsel_SaveSlots::IsShowing);
}

void Tarsel_SaveSlots::onCreate()
{
    becomePersistentInstance(*this);
}

void Tarsel_SaveSlots::ShowSaveSlots(
    bool saveMode, const engine::Ref<engine::Component>& caller, const std::string& success, const std::string& cancel)
{
    showing_ = true;
    saveMode_ = saveMode;
    caller_ = caller;
    success_ = success;
    cancel_ = cancel;
    setGameState(GameState::MainMenu);
}

void Tarsel_SaveSlots::SelectSlot(int slot)
{
    if (!showing_)
        return;
    // A save that did not reach the disk is not reported as made.
    const auto& manager = System::Tarsel_SystemManager::Instance;
    const bool saved = !saveMode_ || (manager && manager->SaveProfile(slot));
    close(saved ? success_ : cancel_);
}

void Tarsel_SaveSlots::Cancel()
{
    if (showing_)
        close(cancel_);
}

void Tarsel_SaveSlots::close(const std::string& method)
{
    showing_ = false;
    if (const engine::Ref<engine::Component> caller = std::exchange(caller_, nullptr); caller && !method.empty())
        caller->callLater(method, 0);
}

}
