#include "tests/puzzles/puzzle_test.hpp"

#include "engine/input/input.hpp"

namespace test {

PuzzleTest::PuzzleTest()
{
    write("manifest.yaml", R"(
firstScene: 00_START
layers: [Default, Ground, Player, Enemy]
tags: [Player, Enemy]
scenes: {00_START: start.yaml, Empty: empty.yaml, A_Menu: menu.yaml, D_House: house.yaml}
resources: {EN: lang/EN.xml, BR: lang/BR.xml, VOT: vot.xml}
)");
    writeFirstScene("    Tarsel_Achievements: {}\n", R"(      Prompt: {Tarsel_YesOrNoPrompt: {}}
      Hints:
        Tarsel_HelperMessage: {SubtitleText: ./Subtitle, TipText: ./Tip, InventoryHint: ./Inventory}
        children:
          Subtitle: {Text: {}}
          Tip: {Text: {}}
          Inventory: {Text: {}}
)");
    write("lang/EN.xml", R"(<?xml version="1.0" encoding="utf-8"?>
<Tarsel_LanguageDefinition>
  <Language>EN</Language>
  <Game_Options><Press>Press</Press><Back>Back</Back></Game_Options>
  <Game_Instructions><Inventory>to open the inventory.</Inventory></Game_Instructions>
  <Game_Tips><CombatTip>Strike when they stagger</CombatTip></Game_Tips>
  <Game_Interactions><wild_hello_01>Hello there.</wild_hello_01></Game_Interactions>
</Tarsel_LanguageDefinition>
)");
    house("");
}

void PuzzleTest::house(const std::string& objects)
{
    write("house.yaml", R"(
objects:
  Player:
    tag: Player
    RigidBody: {IsKinematic: true}
    CapsuleCollider: {}
    Tarsel_PlayerControl: {}
    Tarsel_PlayerActions: {}
    Tarsel_PlayerInput: {}
    Tarsel_PlayerDamage: {}
)" + objects);
}

void PuzzleTest::visit()
{
    if (!Tarsel::System::Tarsel_ProfileManager::Instance) {
        startGame();
        profiles().ClearProfile();
    }
    states().LastScene = Tarsel::Scenes::E_Backyard; // so that the player stands rather than waking in bed
    running().scenes().load("D_House");
    frames(2);
    states().CurrentScene = Tarsel::Scenes::D_House;
    states().CurrentState = Tarsel::GameState::Playing;
    frames();
    heard();
}

void PuzzleTest::visitAndSettle()
{
    visit();
    play(1.2f);
    heard();
}

Tarsel::Player::Tarsel_PlayerControl& PuzzleTest::player()
{
    return *Tarsel::Player::Tarsel_PlayerControl::Instance;
}

Tarsel::Tarsel_Puzzle* PuzzleTest::offered()
{
    return player().PActions ? player().PActions->GetPuzzleObj().get() : nullptr;
}

void PuzzleTest::stand(engine::Vec3 position, float yaw)
{
    player().object().setPosition(position);
    player().object().setEuler({0, yaw, 0});
}

void PuzzleTest::press(std::string_view action)
{
    engine::input().feedPress(action);
    frames(2);
}

}
