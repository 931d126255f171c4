#pragma once

#include "engine/animation/animator.hpp"
#include "engine/input/input.hpp"
#include "player/camera/player_camera.hpp"
#include "player/control/player_control.hpp"
#include "tests/support/game/core_test.hpp"

namespace test {

/// The game started and a new game in play: the shipped player on a floor in a small room, under its camera.
class PlayerTest : public CoreTest {
protected:
    PlayerTest();

    /// With the live profile of a new game, the scene set to `scene` and the state Playing.
    void startPlaying(Tarsel::Scenes scene = Tarsel::Scenes::F_Forest);

    Tarsel::Player::Tarsel_PlayerControl& hub() { return *Tarsel::Player::Tarsel_PlayerControl::Instance; }
    Tarsel::Player::PlayerStates& flags() { return hub().PStates; }
    engine::Animator& animator() { return *hub().PComponents.Animator; }
    Tarsel::Player::Tarsel_PlayerCamera& camera() { return *Tarsel::Player::Tarsel_PlayerCamera::Instance; }
    Tarsel::System::Tarsel_Profile& profile() { return *Tarsel::liveProfile(); }

    /// A press, and the frames until the game has seen it.
    void press(std::string_view action);
    void hold(std::string_view action, float value, float seconds);

    engine::Ref<engine::Object> player;
};

}
