/*
 * Checks spots that offer themselves when the player faces them and then show a remark, say a
 * voice line, record a scene event or move to a close-up. The offer lives in two places, the
 * shared flags and the player's actions, and the two must agree. Remarks come from the language
 * file written in SetUp and end up in the subtitle, where their length decides how long they stay.
 */
#include "interface/prompt/yes_or_no_prompt.hpp"
#include "tests/world/world_test.hpp"
#include "world/information/object_information.hpp"
#include "world/pickables/pickable_object.hpp"

#include "engine/ui/text.hpp"

using namespace Tarsel;
using namespace Tarsel::Interaction;
using Kind = Tarsel_ObjectInformation::InformationType;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Information : public test::WorldTest {
protected:
    void SetUp() override
    {
        // The first two remarks are 19 and 21 characters long, so they fall on either side of the
        // limit that parts three seconds from five.
        write("lang/EN.xml", R"(<Tarsel_LanguageDefinition><Language>EN</Language>
  <Game_Interactions>
    <OldPics>Twenty characters!!</OldPics>
    <OldBooks>Twenty-one characters</OldBooks>
    <MomandDad>Mum and dad.</MomandDad>
    <GrannyDeath>Poor granny.</GrannyDeath>
  </Game_Interactions>
</Tarsel_LanguageDefinition>)");
        house(R"(
  Spot:
    position: [0, 0, 1]
    BoxCollider: {Size: [2, 2, 2], IsTrigger: true}
    Tarsel_ObjectInformation: {Information: OldPics, ActivateScareEvent: true, ScareEventId: 5}
  Camera: {Tarsel_PlayerCamera: {}}
  CloseUp: {position: [0, 2, 0]}
)");
        visit();
        play(0.1f);
    }

    Tarsel_ObjectInformation& spot() { return *find<Tarsel_ObjectInformation>("Spot"); }
    // Gives the text whether or not it is visible, so showing has to be checked separately with
    // subtitleShown().
    std::string subtitle() { return find<engine::ui::Text>("_UI/Hints/Subtitle")->text(); }
    bool subtitleShown() { return find("_UI/Hints/Subtitle")->activeSelf(); }
};

TEST_F(Information, AFacedSpotIsOfferedUnlessAnObjectIsBeingPicked)
{
    EXPECT_TRUE(flags().CanShowObjInfo);
    EXPECT_EQ(player().PActions->GetObjectInformation(), find<Tarsel_ObjectInformation>("Spot"));
    stand({}, 90);
    play(0.05f);
    EXPECT_FALSE(flags().CanShowObjInfo) << "turned away";
    stand({});
    // The player faces the spot again, so this flag is the sole reason for the missing offer.
    flags().IsPickingObject = true;
    play(0.05f);
    EXPECT_FALSE(flags().CanShowObjInfo) << "the object comes first";
}

TEST_F(Information, ARemarkShowsForThreeSecondsUpToTwentyCharactersAndFiveBeyond)
{
    struct Case {
        Kind kind;
        bool empty;
        std::string text;
        float seconds;
    };
    // The third case pairs a long remark with EmptyText: the three dots replace it and count by
    // their own length, so it shows for 3 s and not 5.
    for (const Case& c :
        {Case{Kind::OldPics, false, "Twenty characters!!", 3}, Case{Kind::OldBooks, false, "Twenty-one characters", 5},
            Case{Kind::OldBooks, true, "...", 3}, Case{Kind::MomAndDad, false, "Mum and dad.", 3}}) {
        spot().Information = c.kind;
        spot().EmptyText = c.empty;
        spot().ShowInformation();
        frames();
        EXPECT_EQ(subtitle(), c.text);
        // Looks 0.1 s before and 0.1 s after the expected end, for example at 2.9 s and 3.1 s.
        play(c.seconds - 0.1f);
        EXPECT_TRUE(subtitleShown()) << c.text;
        play(0.2f);
        EXPECT_FALSE(subtitleShown()) << c.text;
    }
    // Four showings with the same ScareEventId leave one entry.
    EXPECT_THAT(profile().SceneEvents, ElementsAre(5)) << "recorded once";
}

TEST_F(Information, AKindWithoutARemarkShowsNothing)
{
    // The language file has no entry for this kind. Nothing is shown, and the scare event is not
    // recorded either.
    spot().Information = Kind::TempleBeds;
    spot().ShowInformation();
    frames();
    EXPECT_EQ(subtitle(), "");
    EXPECT_THAT(profile().SceneEvents, IsEmpty());
}

TEST_F(Information, TheVoiceLineOfASpotIsSaidOnceAVisit)
{
    spot().Information = Kind::GrannyDeath;
    spot().ShowInformation();
    EXPECT_THAT(heard(), ElementsAre("play_vx_0000042240 on Player"));
    spot().ShowInformation();
    EXPECT_THAT(heard(), IsEmpty());
    visit();
    play(0.1f);
    // Set again because visit() builds the spot from the scene text, where it is OldPics. The
    // memory of having spoken goes with the old spot.
    spot().Information = Kind::GrannyDeath;
    spot().ShowInformation();
    EXPECT_THAT(heard(), ElementsAre("play_vx_0000042240 on Player"));
}

TEST_F(Information, ACloseUpHidesThePlayerUntilTheBackButton)
{
    // A camera position turns the remark into a close-up: the game state changes within the call,
    // the text is there by 0.6 s, and the skip button by 1.1 s.
    spot().CameraPosition = find("CloseUp");
    spot().ShowInformation();
    EXPECT_EQ(states().CurrentState, GameState::Question);
    play(0.6f);
    EXPECT_EQ(subtitle(), "Twenty characters!!");
    play(0.5f);
    auto& prompt = *IGUI::Tarsel_YesOrNoPrompt::Instance;
    ASSERT_TRUE(prompt.IsShowingSkip());
    prompt.PressSkip();
    frames();
    EXPECT_EQ(states().CurrentState, GameState::Playing);
}

TEST_F(Information, ASpotThatGoesWhileOfferedTakesItsOfferWithIt)
{
    ASSERT_TRUE(flags().CanShowObjInfo);
    // The player is still inside the volume, so no leaving clears the offer. The spot must
    // withdraw both the flag and the reference as it goes.
    find("Spot")->destroy();
    frames();
    EXPECT_FALSE(flags().CanShowObjInfo);
    EXPECT_FALSE(player().PActions->GetObjectInformation());
}

}
