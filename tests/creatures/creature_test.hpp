#pragma once

#include "creatures/framework/brain.hpp"
#include "creatures/framework/host.hpp"
#include "player/control/player_control.hpp"
#include "tests/support/game/core_test.hpp"

namespace test {

/// A brain that does only what a test asks, and tells what happened to it.
class ProbeBrain : public XUAI::XUAI_Brain {
public:
    int updates = 0;
    std::vector<std::pair<int, int>> changes;
    std::vector<std::string> events;
    int touches = 0;
    int enables = 0;

    static void describe(engine::Type<ProbeBrain>& type) { type.base<XUAI::XUAI_Brain>(); }

    void Start() override {}
    void Update() override { ++updates; }
    void Stop() override { Active = false; }
    void OnAnimatorEventReceived(std::string_view eventId) override { events.emplace_back(eventId); }
    void OnTriggerEnter(engine::Collider&) override { ++touches; }
    void OnEnableGO() override { ++enables; }
    void go(int id) { ChangeState(id); }

protected:
    void onStateChanged(int oldState, int newState) override { changes.emplace_back(oldState, newState); }
};

/// The game started and a new game in play: the shipped player on a floor, and a shared creature list.
class CreatureTest : public CoreTest {
protected:
    CreatureTest();

    void startPlaying();
    engine::Ref<XUAI::XUAI> creature(std::string_view path) { return find<XUAI::XUAI>(path); }
    Tarsel::Player::Tarsel_PlayerControl& hub() { return *Tarsel::Player::Tarsel_PlayerControl::Instance; }
    AISpawnEvent& creatures();

    engine::Ref<engine::Object> player;
};

}
