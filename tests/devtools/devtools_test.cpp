/*
 * Sets up a playable scene with the console in it and works the console through fed input. The
 * constructor puts the content files in place, startPlaying() builds the scene and stores the
 * console, and the typing helpers rely on both. Input is queued first and frames run until it is
 * used up.
 */
#include "tests/devtools/devtools_test.hpp"

#include "engine/storage/files.hpp"
#include "engine/ui/input_line.hpp"
#include "engine/ui/text.hpp"

namespace test {

DevtoolsTest::DevtoolsTest()
{
    copyShipped("player");
    copyShipped("creatures/creature_list.yaml");
    write("console.yaml", engine::readWholeFile(sourceFolder() / "content/templates/devtools/console.yaml"));
}

void DevtoolsTest::startPlaying(bool withProfile)
{
    startGame();
    if (withProfile)
        profiles().ClearProfile();
    states().CurrentScene = Tarsel::Scenes::F_Forest;
    states().CurrentState = Tarsel::GameState::Playing;
    add(R"(Floor:
  layer: Ground
  position: [0, -0.1, 0]
  BoxCollider: {Size: [30, 0.2, 30]}
)");
    add("Player: {template: player/player.yaml}");
    add("PlayerCamera: {template: player/player_camera.yaml, position: [0, 2, -4]}");
    console_ = add("Console: {template: console.yaml}")->get<Tarsel::System::Tarsel_Console>();
    play(0.7f); // past the delayed starts
    heard();
}

std::string DevtoolsTest::log()
{
    return find<engine::ui::Text>("Console/Panel/Log/Content")->text();
}

std::string DevtoolsTest::line()
{
    return find<engine::ui::InputLine>("Console/Panel/Line")->text();
}

std::string DevtoolsTest::logged()
{
    const std::string all = log();
    // seen_ takes the new length and hands back the old one: with 10 seen and 25 now, the last 15
    // characters come back. The log must not shrink between calls, as substr throws when its start
    // lies past the end.
    return all.substr(std::exchange(seen_, all.size()));
}

void DevtoolsTest::press(std::string_view action)
{
    engine::input().feedPress(action);
    while (engine::input().hasPending())
        frames();
}

void DevtoolsTest::key(engine::Key key)
{
    engine::input().feedKey(key, true);
    engine::input().feedKey(key, false);
    while (engine::input().hasPending())
        frames();
}

void DevtoolsTest::enter(std::string_view text)
{
    engine::input().feedText(text);
    key(engine::Key::Return);
    play(0.15f);
}

void DevtoolsTest::openUnlocked()
{
    press("UI-CONSOLE");
    play(0.15f);
    enter("9016841");
    logged();
}

}
