#include "tests/world/world_test.hpp"

#include "engine/input/input.hpp"

namespace test {

WorldTest::WorldTest()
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
  <Game_Options><Press>Press</Press></Game_Options>
  <Game_Instructions><Inventory>to open the inventory.</Inventory></Game_Instructions>
  <Game_Tips><HealTip>Heal with strings</HealTip><SorryTipDeux>Sorry again</SorryTipDeux></Game_Tips>
  <Game_Interactions>
    <LockedDoor>It is locked.</LockedDoor>
    <PullLever>Pull the lever?</PullLever>
    <wild_hello_01>Hello there.</wild_hello_01>
  </Game_Interactions>
</Tarsel_LanguageDefinition>
)");
    house("");
}

void WorldTest::house(const std::string& objects)
{
    write("house.yaml", R"(
objects:
  Player:
    tag: Player
    RigidBody: {IsKinematic: true}
    CapsuleCollider: {}
    Tarsel_PlayerControl: {}
    Tarsel_PlayerActions: {}
    Tarsel_PlayerDamage: {}
)" + objects);
}

void WorldTest::visit()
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

Tarsel::Player::Tarsel_PlayerControl& WorldTest::player()
{
    return *Tarsel::Player::Tarsel_PlayerControl::Instance;
}

void WorldTest::stand(engine::Vec3 position, float yaw)
{
    player().object().setPosition(position);
    player().object().setEuler({0, yaw, 0});
}

void WorldTest::press(std::string_view action)
{
    engine::input().feedPress(action);
    frames(2);
}

}
