/*
 * Steps shared by the screens: fading and waking a canvas group, switching a canvas, dropping the
 * focus, and asking whether the player's state closes a screen.
 */
#include "interface/common/screen_fade.hpp"

#include "engine/ui/canvas.hpp"
#include "engine/ui/events.hpp"
#include "player/control/player_control.hpp"

namespace Tarsel::IGUI {

engine::Routine fadeAlpha(engine::Ref<engine::ui::CanvasGroup> group, float start, float end, float length)
{
    // The group must exist here; after each wait it is tested again, since it may have gone
    // meanwhile.
    group->setAlpha(start);
    co_await engine::endOfFrame();
    // For a length of 1 and frames of 0.3 s, i runs 0.3, 0.6, 0.9, and the end value is then set
    // exactly. With a delta of zero the fade stands still.
    for (float i = engine::deltaTime() / length; i <= 1; i += engine::deltaTime() / length) {
        if (group)
            group->setAlpha(start + (end - start) * i);
        co_await engine::endOfFrame();
    }
    if (group)
        group->setAlpha(end);
}

void wakeGroup(engine::ui::CanvasGroup& group, bool responsive)
{
    if (group.object().activeSelf() && group.interactable())
        return;
    group.object().setActive(true);
    if (responsive)
        group.setResponsive(true);
}

void enableCanvas(engine::Object& screen, bool enabled)
{
    if (const auto canvas = screen.get<engine::ui::Canvas>())
        canvas->setEnabled(enabled);
    if (const auto scaler = screen.get<engine::ui::CanvasScaler>())
        scaler->setEnabled(enabled);
}

void clearFocus()
{
    engine::ui::select(nullptr);
}

}

namespace Tarsel::IGUI {

bool playerIsDead()
{
    const auto& player = Player::Tarsel_PlayerControl::Instance;
    return player && player->PStates.IsDead;
}

bool playerIsDeadOrHurt()
{
    const auto& player = Player::Tarsel_PlayerControl::Instance;
    return player && (player->PStates.IsDead || player->PStates.IsRecivingDamage);
}

}
