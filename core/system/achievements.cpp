/*
 * Forwards achievement and progress reports to the achievements component, so that game code can
 * call two free functions without checking whether the component exists. The component registers
 * itself as the shared instance on creation.
 */
#include "core/system/achievements.hpp"

#include "core/instance.hpp"

namespace Tarsel::System {

void Tarsel_Achievements::AchItem::describe(engine::Type<AchItem>& type)
{
    type.field("UID", &AchItem::UID);
    type.field("ApiName", &AchItem::ApiName);
    type.field("Achieved", &AchItem::Achieved);
    type.field("Title", &AchItem::Title);
    type.field("Description", &AchItem::Description);
}

void Tarsel_Achievements::describe(engine::Type<Tarsel_Achievements>& type)
{
    type.field("CurrentSystem", &Tarsel_Achievements::CurrentSystem);
    type.field("Achievements", &Tarsel_Achievements::Achievements);
}

void Tarsel_Achievements::onCreate()
{
    becomePersistentInstance(*this, Duplicate::DestroysItsObject);
}

}

namespace Tarsel {

void unlockAchievement(Achievement achievement)
{
    // A report made while there is no instance is dropped, not kept for later.
    if (const auto& hooks = System::Tarsel_Achievements::Instance)
        hooks->UnlockAchievement(achievement);
}

void reportProgression(Progression step, int progress)
{
    if (const auto& hooks = System::Tarsel_Achievements::Instance)
        hooks->SetProgression(step, progress);
}

}
