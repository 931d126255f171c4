/*
 * Builds the scene the player tests share and feeds input to it, running frames until the engine
 * has taken the input in.
 */
#include "tests/player/player_test.hpp"

#include "engine/storage/files.hpp"

namespace test {

PlayerTest::PlayerTest()
{
    copyShipped("player");
    copyShipped("creatures/creature_list.yaml");
}

void PlayerTest::startPlaying(Tarsel::Scenes scene)
{
    startGame();
    profiles().ClearProfile();
    states().CurrentScene = scene;
    states().CurrentState = Tarsel::GameState::Playing;
    add(R"(Floor:
  layer: Ground
  position: [0, -0.1, 0]
  BoxCollider: {Size: [30, 0.2, 30]}
)");
    // Added after the profile, scene and state are set, as the player reads them when he starts.
    player = add("Player: {template: player/player.yaml}");
    add("PlayerCamera: {template: player/player_camera.yaml, position: [0, 2, -4]}");
    play(0.7f); // past the delayed starts
    // The result is dropped: the call is made to leave the sounds of the start behind.
    heard();
}

void PlayerTest::press(std::string_view action)
{
    engine::input().feedPress(action);
    while (engine::input().hasPending())
        frames();
}

void PlayerTest::hold(std::string_view action, float value, float seconds)
{
    engine::input().feedAction(action, value);
    play(seconds);
    engine::input().feedAction(action, 0);
    while (engine::input().hasPending())
        frames();
}

}
