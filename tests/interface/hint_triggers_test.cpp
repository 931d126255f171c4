/*
 * Sends a player body through trigger boxes and checks whether a hint shows, whether the trigger
 * disappears and whether the profile records it as seen. The fixture sets up the hint canvas, a
 * body waiting out of reach and two triggers; visit() takes the body in and out again. The tests
 * arrange profile and game state before a visit, since these decide whether a trigger fires.
 */
#include "core/language/language_definition.hpp"
#include "core/profile/profile_manager.hpp"
#include "engine/ui/text.hpp"
#include "interface/hints/helper_message.hpp"
#include "interface/hints/hint_triggers.hpp"
#include "tests/support/game/core_test.hpp"

using namespace Tarsel;

namespace {

class HintTriggers : public test::CoreTest {
protected:
    HintTriggers()
    {
        startGame();
        // Starts without seen guides or collected objects, as either would change what the
        // triggers do.
        profiles().ClearProfile();
        add(R"(
Hints:
  Tarsel_HelperMessage: {_MSG_UsoZoom: ./Zoom, TipHelperCanvas: ./Tip}
  children:
    Zoom: {children: {Action: {Text: {}}, Key: {}, Text: {Text: {}}}}
    Tip: {active: false, CanvasGroup: {Alpha: 0}, children: {Bar: {}, Text: {Text: {}}}}
)");
        // z = -20 lies outside the trigger boxes, which reach 1 to either side of their positions.
        // The body is kinematic, so it stays where visit() puts it.
        add("Body: {tag: Player, position: [0, 0, -20], RigidBody: {IsKinematic: true}, SphereCollider: {}}");
        add(R"(
Amulet: {position: [0, 0, 0], BoxCollider: {Size: [2, 2, 2], IsTrigger: true}, Tarsel_MessageTrigger: {Type: TipAmulet}}
)");
        add(R"(
ZoomSpot: {position: [0, 0, 10], BoxCollider: {Size: [2, 2, 2], IsTrigger: true}, Tarsel_MessageTrigger: {Type: UseZoom}}
)");
        setGameState(GameState::Playing);
        frames();
    }

    void visit(float z)
    {
        find("Body")->setPosition({0, 0, z});
        play(0.1f);
        // Leaving again makes the next visit a fresh entry, which the amulet test needs for its
        // second try.
        find("Body")->setPosition({0, 0, -20});
        play(0.1f);
    }
};

TEST_F(HintTriggers, ATipForTheAmuletWaitsForItAndTheZoomHintIsUsedUpWithoutTheFlashlight)
{
    visit(0);
    EXPECT_TRUE(find("Amulet")) << "armed until the amulet is held";
    EXPECT_FALSE(profiles().VisualizedGuide("TipAmulet"));
    profiles().CollectObject(Interaction::ObjectId::OldGodsAmulet, 1);
    visit(0);
    EXPECT_FALSE(find("Amulet"));
    EXPECT_TRUE(profiles().VisualizedGuide("TipAmulet"));

    ASSERT_FALSE(profiles().CollectedObject(Interaction::ObjectId::Flashlight));
    EXPECT_FALSE(find("Hints/Zoom")->activeSelf());
    visit(10);
    EXPECT_FALSE(find("ZoomSpot"));
    EXPECT_FALSE(find("Hints/Zoom")->activeSelf()) << "nothing shown without the flashlight";
    EXPECT_TRUE(profiles().VisualizedGuide("UseZoom"));
}

TEST_F(HintTriggers, ATipTriggerShowsItsTipOnceInPlayAndOnlyWhenItsStoryAllows)
{
    struct Case {
        const char* tag;
        GameState state;
        bool thebesDefeated, swanHeart;
        bool fires;
    };
    const Case cases[] = {
        {"SaveGame", GameState::Playing, false, false, true},
        {"SaveGame", GameState::Cutscene, false, false, false},
        {"SorryTip", GameState::Playing, false, false, false},
        {"SorryTip", GameState::Playing, true, false, true},
        {"DoomedTipTwo", GameState::Playing, false, false, false},
        {"DoomerTipThree", GameState::Playing, false, true, true},
        // A tag that names no tip is used up showing nothing.
        {"NoSuchTip", GameState::Playing, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        profiles().ClearProfile();
        // Set after ClearProfile(), so that a case starts from a blank profile plus its own flags.
        profiles().CurrentProfile->ThebesDefeated = c.thebesDefeated;
        if (c.swanHeart)
            profiles().CollectObject(Interaction::ObjectId::SwanHeart, 1);
        // fmt needs the YAML braces doubled; the one plain pair takes the tag.
        add(fmt::format("TipSpot: {{position: [0, 0, 20], BoxCollider: {{Size: [2, 2, 2], IsTrigger: true}}, "
                        "Tarsel_TipTrigger: {{TipTag: {}}}}}",
            c.tag));
        // Runs past the moment, 1.1 s after the start, when a trigger already seen removes itself,
        // so a spot that is gone after the visit was used up by the visit.
        play(1.2f);
        setGameState(c.state);
        visit(20);
        setGameState(GameState::Playing);
        EXPECT_EQ(!find("TipSpot"), c.fires);
        EXPECT_EQ(profiles().VisualizedGuide(c.tag), c.fires);
        // A spot that did not fire is removed, so that the next case finds its own TipSpot under
        // that name.
        if (find("TipSpot"))
            find("TipSpot")->destroy();
        frames();
    }
}

TEST_F(HintTriggers, ATriggerAlreadySeenInTheSaveRemovesItselfAndTheBatteriesTipShows)
{
    profiles().VisualizeGuide("SaveGame");
    profiles().VisualizeGuide("UseRun");
    add("Seen: {position: [0, 0, 20], BoxCollider: {Size: [2, 2, 2], IsTrigger: true}, Tarsel_TipTrigger: {TipTag: "
        "SaveGame}}");
    add("Run: {position: [0, 0, 30], BoxCollider: {Size: [2, 2, 2], IsTrigger: true}, Tarsel_MessageTrigger: {Type: "
        "UseRun}}");
    add(R"(
Batteries: {position: [0, 0, 40], BoxCollider: {Size: [2, 2, 2], IsTrigger: true}, Tarsel_MessageTrigger: {Type: TipBatteries}}
)");
    // Two delays tell the triggers apart: Run is gone after 0.15 + 0.1 = 0.25 s and Seen after 1 +
    // 0.1 = 1.1 s, so the checks fall at 0.3 s and 1.3 s.
    play(0.3f);
    EXPECT_FALSE(find("Run")) << "0.15 s and 0.1 s after it began";
    EXPECT_TRUE(find("Seen"));
    play(1);
    EXPECT_FALSE(find("Seen")) << "1 s and 0.1 s after it began";

    visit(40);
    EXPECT_FALSE(find("Batteries"));
    EXPECT_TRUE(profiles().VisualizedGuide("TipBatteries"));
    play(0.6f);
    EXPECT_EQ(find("Hints/Tip/Text")->get<engine::ui::Text>()->text(), texts().Game_Tips.BatteriesTip);
}

}
