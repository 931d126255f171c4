/*
 * Writes a small game into the scratch content folder and drives it from the first scene to the
 * menu. The constructor replaces the base class's types and manifest, so it all has to happen
 * before boot. startGame() builds on bootFirstScene(), which starts the engine, hooks up the sound
 * record and loads the scene. The accessors then reach the game's managers through their static
 * instances.
 */
#include "tests/support/game/core_test.hpp"

#include "engine/storage/files.hpp"

namespace test {

std::string fixture(const std::string& name)
{
    return engine::readWholeFile(sourceFolder() / "tests/core/fixtures" / name);
}

CoreTest::CoreTest()
{
    types = Tarsel::registeredTypes();
    write("manifest.yaml", R"(
firstScene: 00_START
layers: [Default, Ground, Player, Enemy]
tags: [Player, Enemy]
scenes: {00_START: start.yaml, Empty: empty.yaml, A_Menu: menu.yaml}
resources: {EN: lang/EN.xml, BR: lang/BR.xml, VOT: vot.xml}
)");
    // A derived fixture or a test may call this again before the scene is loaded; the later text
    // replaces this file whole.
    writeFirstScene("    Tarsel_VoiceOverManager: {}\n");
    write("empty.yaml", "objects: {}");
    write("menu.yaml", "objects: {Menu: {}}");
    write("lang/EN.xml", R"(<?xml version="1.0" encoding="utf-8"?>
<Tarsel_LanguageDefinition>
  <Language>EN</Language>
  <Game_Options><Yes>Yes</Yes><No>No</No><SaveGameConfirm>Save now?</SaveGameConfirm><GameSaved>Saved</GameSaved></Game_Options>
  <Game_Tips><CombatTip>Fight back</CombatTip></Game_Tips>
  <VoiceOvers><Subtitles>
    <Tarsel_Text Id="0000042"><Title /><Text>Who is there?</Text></Tarsel_Text>
    <Tarsel_Text Id="wild_hello_01"><Title /><Text>Hello, wild one.</Text></Tarsel_Text>
  </Subtitles></VoiceOvers>
</Tarsel_LanguageDefinition>
)");
    // The same two ids as in the English record, in the opposite order.
    write("lang/BR.xml", R"(<Tarsel_LanguageDefinition><Language>BR</Language>
  <VoiceOvers><Subtitles>
    <Tarsel_Text Id="wild_hello_01"><Text>Olá, selvagem.</Text></Tarsel_Text>
    <Tarsel_Text Id="0000042"><Text>Quem está aí?</Text></Tarsel_Text>
  </Subtitles></VoiceOvers>
</Tarsel_LanguageDefinition>)");
    write("vot.xml", R"(<Tarsel_VoiceOver>
  <INGAME_1_The_radio_speaks_to_Nilo>
    <VoiceOver Id="0000042" Delay="0.5" Length="2" />
    <VoiceOver Id="ro_wild_hello_01" Delay="0.25" Length="1.5" />
  </INGAME_1_The_radio_speaks_to_Nilo>
</Tarsel_VoiceOver>)");
}

void CoreTest::writeFirstScene(std::string_view managers, std::string_view interface)
{
    // The text is a format string, so {{}} comes out as {}. `managers` lands at the start of the
    // line that holds "_UI", so it must end with a line break or that key is joined to its last
    // line. With no interface the line reads "_UI: {}"; otherwise "children:" follows on a line of
    // its own and the given lines come under it.
    write("start.yaml",
        fmt::format(R"(objects:
  Game:
    Tarsel_SystemManager: {{}}
    Tarsel_SystemStates: {{}}
    Tarsel_SonqBankLoader: {{}}
    Tarsel_SceneLoader: {{}}
{}  _UI:{}
{})",
            managers, interface.empty() ? " {}" : "\n    children:", interface));
}

void CoreTest::bootFirstScene()
{
    boot();
    // After boot, so that the handler sits on the new engine's audio, and before the load, so that
    // calls made while the scene loads are kept.
    listen();
    running().scenes().load("00_START");
    frames();
}

void CoreTest::startGame()
{
    bootFirstScene();
    // Waits at most 600 frames at the default rate. A failed ASSERT_TRUE returns from this
    // function alone; the caller runs on.
    ASSERT_TRUE(playUntil([&] { return running().scenes().currentName() == "A_Menu"; }));
}

Tarsel::System::Tarsel_SystemManager& CoreTest::manager()
{
    // Valid only once a loaded scene has set Instance; the same holds for the two accessors below.
    return *Tarsel::System::Tarsel_SystemManager::Instance;
}

Tarsel::System::Tarsel_ProfileManager& CoreTest::profiles()
{
    return *Tarsel::System::Tarsel_ProfileManager::Instance;
}

Tarsel::System::Tarsel_SystemStates& CoreTest::states()
{
    return *Tarsel::System::Tarsel_SystemStates::Instance;
}

void CoreTest::putInData(const std::string& name, std::string_view bytes)
{
    engine::writeWholeFile(dataFile(name), bytes, engine::Existing::Replace);
}

std::vector<std::string> CoreTest::dataFiles() const
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(environment.dataFolder))
        names.push_back(entry.path().filename().string());
    // A directory is listed in no fixed order, so tests can compare the names only once they are
    // sorted.
    std::ranges::sort(names);
    return names;
}

void CoreTest::listen()
{
    running();
    heard_.clear();
    engine::audio().onCall.connect([this](const engine::SoundCall& call) {
        using Kind = engine::SoundCall::Kind;
        // Other kinds of call are left out of the record. A call without an object is kept with
        // "-" in its place.
        if (call.kind == Kind::Post || call.kind == Kind::LoadBank || call.kind == Kind::UnloadBank)
            heard_.push_back(fmt::format("{} on {}", call.name, call.object ? call.object->name() : "-"));
    });
}

std::vector<std::string> CoreTest::heard()
{
    return std::exchange(heard_, {});
}

}
