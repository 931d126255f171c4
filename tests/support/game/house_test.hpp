#pragma once

#include "core/system/system_states.hpp"
#include "player/actions/player_actions.hpp"
#include "player/control/player_control.hpp"
#include "tests/support/game/core_test.hpp"

namespace test {

/// A house scene with a player standing at the origin looking along +Z, in Playing, on a new game, with the prompt,
/// the hints and the achievement hooks. The scene is written by the test and can be visited again, with the live
/// profile kept.
class HouseTest : public CoreTest {
protected:
    /// `texts`: the English record's groups; `playerParts`: the player's components besides his hub, actions and
    /// damage, as lines of a scene object.
    HouseTest(std::string_view texts, std::string playerParts = "");

    /// The objects of the house besides the player, as under a scene's "objects".
    void house(const std::string& objects);
    /// Loads the house and lets its first frames run; the live profile stays.
    void visit();

    Tarsel::Player::Tarsel_PlayerControl& player();
    Tarsel::Player::PlayerStates& flags() { return player().PStates; }
    Tarsel::System::Tarsel_Profile& profile() { return *profiles().CurrentProfile; }
    /// The player stands there, facing the way given in degrees of yaw.
    void stand(engine::Vec3 position, float yaw = 0);
    /// A press, and the two frames that take it in.
    void press(std::string_view action);

private:
    std::string playerParts_;
};

}
