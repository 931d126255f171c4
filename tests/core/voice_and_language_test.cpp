/*
 * Plays voice lines and switches languages in a started game, then compares the sounds posted, the
 * subtitles and the texts of the language record. The voice tests begin with an emptied list of
 * sounds, so they see just their own; a subtitle goes to the hint text if showHints() made one and
 * otherwise waits in the manager. Most language tests write a French file and a manifest before
 * the start and then switch to French.
 */
#include "core/sound/voice_over_manager.hpp"
#include "engine/app/temporary_folder.hpp"
#include "engine/ui/text.hpp"
#include "interface/hints/helper_message.hpp"
#include "tests/support/game/core_test.hpp"

#include <fstream>

using namespace Tarsel::System;
using Tarsel::VoiceOver::Tarsel_VoiceOverManager;
using testing::ElementsAre;

namespace {

/// A caller of voice lines that counts how often it was told to stop.
class Teller : public engine::Component {
public:
    int stops = 0;

    static void describe(engine::Type<Teller>& type) { type.method("StopVoiceOver", &Teller::StopVoiceOver); }
    void StopVoiceOver() { ++stops; }
};

class Voices : public test::CoreTest {
protected:
    // Done before SetUp() starts the game, so that object texts such as "First: {Teller: {}}" can
    // name the component.
    Voices() { types.add<Teller>(); }

    void SetUp() override
    {
        startGame();
        voices = Tarsel_VoiceOverManager::Instance.get();
        profiles().CurrentProfileCfg->ShowSubtitle = true; // an English device starts without
        heard();
    }

    /// Gives the game its hint texts, so that subtitles are shown there.
    engine::ui::Text& showHints()
    {
        const engine::Ref<engine::Object> hints = add("Hints: {children: {Line: {}}}");
        subtitle = hints->findChild("Line")->add<engine::ui::Text>();
        hints->add<Tarsel::IGUI::Tarsel_HelperMessage>([&](auto& helper) { helper.SubtitleText = subtitle; });
        return *subtitle;
    }

    /// The subtitle that waits to be drawn.
    std::string pending() { return *voices->typeInfo().member(engine::selfOf(*voices), "tempSub").as<std::string>(); }

    Tarsel_VoiceOverManager* voices = nullptr;
    engine::Ref<engine::ui::Text> subtitle;
};

TEST_F(Voices, ALineIsHeardAndItsSubtitleShownUnderItsIdWithTheRoRule)
{
    const engine::ui::Text& line = showHints();
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"0000042", "play_vx_0000042 on Game", "Who is there?"},
        {"ro_wild_hello_01", "play_vxro_wild_hello_01 on Game", "Hello, wild one."},
    };
    for (const auto& [id, event, text] : cases) {
        // The arguments are the id, the caller to stop later, the object that sounds and the
        // seconds the subtitle stays. Without an object the sound comes from Game.
        voices->PlayVoiceOver(id, nullptr, nullptr, 2);
        EXPECT_THAT(heard(), ElementsAre(event));
        EXPECT_EQ(line.text(), text) << id;
    }
    play(2.1f);
    EXPECT_EQ(line.text(), "");

    // An id without a subtitle is still posted as an event; the failure appears in the subtitle
    // and in the error list.
    voices->PlayVoiceOver("unknown_01", nullptr, add("Radio: {}"), 1);
    EXPECT_THAT(heard(), ElementsAre("play_vx_unknown_01 on Radio"));
    EXPECT_EQ(line.text(), "Error loading subtitle: unknown_01");
    EXPECT_THAT(takeErrors(), ElementsAre("Error loading subtitle: unknown_01"));
}

TEST_F(Voices, WithSubtitlesOffTheLineIsHeardAndNothingShown)
{
    const engine::ui::Text& line = showHints();
    profiles().CurrentProfileCfg->ShowSubtitle = false;
    voices->PlayVoiceOver("0000042", nullptr, nullptr, 2);
    EXPECT_THAT(heard(), ElementsAre("play_vx_0000042 on Game"));
    EXPECT_EQ(line.text(), "");
}

TEST_F(Voices, AnotherCallerStopsThePreviousOneUnlessItClearedTheCallback)
{
    const engine::Ref<Teller> first = add("First: {Teller: {}}")->get<Teller>();
    const engine::Ref<Teller> second = add("Second: {Teller: {}}")->get<Teller>();
    // The same caller twice in a row is not told to stop. The change to second is what stops
    // first, and that call comes with a later frame, not inside PlayVoiceOver.
    voices->PlayVoiceOver("0000042", first, nullptr, 1);
    voices->PlayVoiceOver("0000042", first, nullptr, 1);
    voices->PlayVoiceOver("0000042", second, nullptr, 1);
    EXPECT_EQ(first->stops, 0) << "never at once";
    frames();
    EXPECT_EQ(first->stops, 1);
    voices->PlayVoiceOver("0000042", second, nullptr, 1);
    // After this the manager no longer knows second, so first can take over without stopping
    // anybody and the counts stay at 1 and 0.
    voices->ClearCallback();
    voices->PlayVoiceOver("0000042", first, nullptr, 1);
    frames();
    EXPECT_EQ(first->stops, 1);
    EXPECT_EQ(second->stops, 0);
}

TEST_F(Voices, AChangeOfLanguageShowsTheSameLineInTheNewOne)
{
    const engine::ui::Text& line = showHints();
    voices->PlayVoiceOver("0000042", nullptr, nullptr, 1);
    manager().SetTextLanguage(Language::BR);
    voices->PlayVoiceOver("0000042", nullptr, nullptr, 1);
    EXPECT_EQ(line.text(), "Quem está aí?");
}

TEST_F(Voices, ASequenceLoadsItsBankPlaysItsLinesInTimeAndLeavesTheLastSubtitleUntilItEnds)
{
    const auto* table = voices->GetVoiceOverData();
    ASSERT_TRUE(table);
    EXPECT_EQ(table->INGAME_1_The_radio_speaks_to_Nilo[0].Delay, 0.5f);
    EXPECT_TRUE(table->CUTSCENE_1a_The_strand.empty());

    voices->PlayRadioSpeaksToNilo();
    EXPECT_THAT(heard(), ElementsAre("soundbank_vx_ingame_01 on -"));
    // The first line has a delay of 0.5: silence at 0.45 and the sound by 0.55. The second is
    // heard by 2.8; its subtitle still waits at 4.15 and is gone at 4.35, when the bank event has
    // been posted once more.
    play(0.45f);
    EXPECT_THAT(heard(), testing::IsEmpty());
    play(0.1f);
    EXPECT_THAT(heard(), ElementsAre("play_vx_0000042 on Game"));
    EXPECT_EQ(pending(), "Who is there?") << "drawn by the manager itself without hint texts";
    play(2.25f);
    EXPECT_THAT(heard(), ElementsAre("play_vxro_wild_hello_01 on Game"));
    play(1.35f);
    EXPECT_EQ(pending(), "Hello, wild one.");
    play(0.2f);
    EXPECT_EQ(pending(), "");
    EXPECT_THAT(heard(), ElementsAre("soundbank_vx_ingame_01 on -"));
}

class Languages : public test::CoreTest {
protected:
    void load(std::string_view xml)
    {
        // Both files are written before startGame(), and the manifest has to name FR for the
        // switch below to find the resource.
        write("lang/FR.xml", xml);
        write("manifest.yaml",
            "scenes: {00_START: start.yaml, Empty: empty.yaml, A_Menu: menu.yaml}\n"
            "resources: {EN: lang/EN.xml, FR: lang/FR.xml, VOT: vot.xml}");
        startGame();
        manager().SetTextLanguage(Language::FR);
    }

    const Tarsel_LanguageDefinition& record() { return manager().LanguageDefinition; }
};

TEST_F(Languages, AFileWithAnotherRootGivesTheBuiltInTexts)
{
    load("<Other><Language>FR</Language></Other>");
    // The built-in record calls itself EN although its texts are Portuguese, so "EN" beside
    // "Voltar" is how it is recognised.
    EXPECT_EQ(record().Language, "EN");
    EXPECT_EQ(record().Game_Options.Back, "Voltar");
    EXPECT_EQ(record().Game_Options.LanguageRU, "Pусский");
    EXPECT_EQ(record().Game_Tips.LoadingTips, (std::vector<std::string>(3)));
}

TEST_F(Languages, WhatARecordLeavesOutKeepsItsBuiltInTextAndItsOrderIsFree)
{
    // The byte order mark, the XML declaration and the unknown elements Unknown and Oops have to
    // be passed over, and No before Yes shows that order does not matter.
    load("\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<Tarsel_LanguageDefinition><Unknown>x</Unknown>"
         "<Game_Options><No>Non</No><Oops /><Yes>Oui</Yes></Game_Options><Language>FR</Language>"
         "<IPages><Pages><Tarsel_Text Id=\"2\"><Text>Deux</Text></Tarsel_Text><Tarsel_Text Id=\"1\" /></Pages></IPages>"
         "</Tarsel_LanguageDefinition>");
    EXPECT_EQ(record().Language, "FR");
    EXPECT_EQ(record().Game_Options.Yes, "Oui");
    EXPECT_EQ(record().Game_Options.No, "Non");
    EXPECT_EQ(record().Game_Options.Skip, "Pular");
    EXPECT_EQ(record().Game_Interactions.LockedDoor, "");
    ASSERT_EQ(record().IPages.Pages.size(), 2u);
    // Pages keep the order of the file, so index 0 holds Id 2, while textWithId goes by the Id.
    // textAt with index 5 in a list of two gives an empty text.
    EXPECT_EQ(record().IPages.Pages[0].Text, "Deux");
    EXPECT_EQ(textWithId(record().IPages.Pages, "1").Id, "1");
    EXPECT_EQ(textAt(record().IPages.Pages, 5).Text, "");
}

TEST_F(Languages, AFileBesideTheGameComesBeforeTheResourceUnlessItIsBroken)
{
    const engine::TemporaryFolder beside;
    struct WorkIn {
        // Remembers the working folder, and the destructor returns to it however the test ends.
        // workIn is declared after beside and so destroyed first, which means the temporary folder
        // is no longer the working one when beside goes.
        std::filesystem::path was = std::filesystem::current_path();
        ~WorkIn() { std::filesystem::current_path(was); }
    } const workIn;
    std::filesystem::current_path(beside.path());
    std::filesystem::create_directories("Lang");
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before load() reads it.
    std::ofstream("Lang/FR.xml")
        << "<Tarsel_LanguageDefinition><Language>FR beside</Language></Tarsel_LanguageDefinition>";
    load("<Tarsel_LanguageDefinition><Language>FR built in</Language></Tarsel_LanguageDefinition>");
    EXPECT_EQ(record().Language, "FR beside");
    // Opening it again empties the file, and the unclosed elements make it broken. Choosing FR
    // once more, although it is already the language, has to read it anew and fall back to the
    // resource.
    std::ofstream("Lang/FR.xml") << "<Tarsel_LanguageDefinition><Language>";
    manager().SetTextLanguage(Language::FR);
    EXPECT_EQ(record().Language, "FR built in");
}

TEST_F(Languages, FieldsAreFoundByNameAndTheVoiceStaysEnglish)
{
    startGame();
    EXPECT_EQ(*textNamed(record().Game_Options, "SaveGameConfirm"), "Save now?");
    // A Portuguese text in the English record is the built-in one, kept because the file gives
    // none of its own.
    EXPECT_EQ(*textNamed(record().Game_Instructions, "Healing"), "Para curar o Nilomar");
    EXPECT_EQ(textNamed(record().Game_Options, "NoSuchField"), nullptr);
    manager().SetVoiceLanguage(Language::BR);
    EXPECT_EQ(manager().CurrentVoiceLanguage, Language::EN);
}

}
