/*
 * Sets the stage for the creature tests: the constructor registers the probe brain and puts files
 * in place, then startPlaying starts the game and adds floor, player and camera in that order.
 */
#include "tests/creatures/creature_test.hpp"

#include "engine/storage/files.hpp"

namespace test {

CreatureTest::CreatureTest()
{
    types.add<ProbeBrain>();
    copyShipped("player");
    copyShipped("creatures/creature_list.yaml");
    write("creatures.yaml", "type: AISpawnEvent");
}

void CreatureTest::startPlaying()
{
    startGame();
    profiles().ClearProfile();
    states().CurrentScene = Tarsel::Scenes::F_Forest;
    states().CurrentState = Tarsel::GameState::Playing;
    // The box is 0.2 thick and centred at -0.1, so its top lies at height 0.
    add(R"(Floor:
  layer: Ground
  position: [0, -0.1, 0]
  BoxCollider: {Size: [40, 0.2, 40]}
)");
    player = add("Player: {template: player/player.yaml}");
    add("PlayerCamera: {template: player/player_camera.yaml, position: [0, 2, -4]}");
    play(0.7f);
    heard();
}

AISpawnEvent& CreatureTest::creatures()
{
    return *engine::content().load<AISpawnEvent>("creatures.yaml");
}

}
