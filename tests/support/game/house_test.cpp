/*
 * Builds a house scene around a player on top of the small game, and brings a test into it ready
 * to play. The constructor overwrites the manifest, the first scene and the English record; the
 * other files stay as the base class wrote them. house() only writes the scene, so a change shows
 * at the next visit(), which loads it.
 */
#include "tests/support/game/house_test.hpp"

#include "engine/input/input.hpp"

namespace test {

HouseTest::HouseTest(std::string_view texts, std::string playerParts)
    : playerParts_(std::move(playerParts))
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
    write("lang/EN.xml",
        std::string(R"(<?xml version="1.0" encoding="utf-8"?>
<Tarsel_LanguageDefinition>
  <Language>EN</Language>
)") + std::string(texts)
            + "</Tarsel_LanguageDefinition>\n");
    house("");
}

void HouseTest::house(const std::string& objects)
{
    // `playerParts_` goes between two components of the player, so it must be whole lines,
    // indented four spaces and ended by a line break. `objects` follows as further entries,
    // indented two.
    write("house.yaml",
        R"(
objects:
  Player:
    tag: Player
    RigidBody: {IsKinematic: true}
    CapsuleCollider: {}
    Tarsel_PlayerControl: {}
    Tarsel_PlayerActions: {}
)" + playerParts_
            + R"(    Tarsel_PlayerDamage: {}
)" + objects);
}

void HouseTest::visit()
{
    // The first visit runs the start-up and clears the profile; later ones find Instance set and
    // skip both.
    if (!Tarsel::System::Tarsel_ProfileManager::Instance) {
        startGame();
        profiles().ClearProfile();
    }
    states().LastScene = Tarsel::Scenes::E_Backyard; // so that the player stands rather than waking in bed
    running().scenes().load("D_House");
    frames(2);
    // Set after the load's own frames, so that nothing they do to these two values outlasts them.
    states().CurrentScene = Tarsel::Scenes::D_House;
    states().CurrentState = Tarsel::GameState::Playing;
    frames();
    // Drops the sounds of the start-up and the load, so a test hears just what it causes.
    heard();
}

Tarsel::Player::Tarsel_PlayerControl& HouseTest::player()
{
    return *Tarsel::Player::Tarsel_PlayerControl::Instance;
}

void HouseTest::stand(engine::Vec3 position, float yaw)
{
    player().object().setPosition(position);
    player().object().setEuler({0, yaw, 0});
}

void HouseTest::press(std::string_view action)
{
    engine::input().feedPress(action);
    frames(2);
}

}
