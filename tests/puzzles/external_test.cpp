/*
 * Checks two puzzles that both end by presenting a glyph shrine: four paintings to be hung in the
 * right wall slots, and four dolls that appear one after another. Each fixture writes its scene as
 * text, and the tests act on the slots or dolls directly or by input. What was hung, and how far
 * the dolls have come, is kept in the profile; a second visit within a test shows what is restored
 * from it.
 */
#include "interface/prompt/yes_or_no_prompt.hpp"
#include "puzzles/external/painting_frame_puzzle.hpp"
#include "puzzles/external/pointing_doll.hpp"
#include "scenes/portals/scene_portal.hpp"
#include "tests/puzzles/puzzle_test.hpp"
#include "world/fixtures/painting_frame.hpp"
#include "world/information/object_information.hpp"
#include "world/mistic/glyph_unlocker.hpp"
#include "world/mistic/story/doll.hpp"

using namespace Tarsel;
using namespace Tarsel::Puzzles;
using Interaction::Tarsel_WallPaintingFrame;
using Shrine = Mistic::Tarsel_Glyph_Unlocker;
using testing::Contains;
using testing::Not;

namespace {

// Gives the scene text of one wall slot. The number must lie in 1 to 4, as it picks an entry of
// positions. Each slot offers the same four frames, so a wrong painting can hang there too. The
// comma left after the last frame is allowed in a YAML flow list.
std::string slot(int number, float x)
{
    const char* positions[] = {"One", "Two", "Three", "Four"};
    std::string frames;
    for (int id = 1; id <= 4; ++id)
        frames += fmt::format("{{Id: \"{}\", FramePrefab: paintings/flower{}.yaml}}, ", id, id);
    return fmt::format(R"(
  Slot{0}:
    position: [{1}, 1, 2]
    BoxCollider: {{Size: [1, 2, 2], IsTrigger: true}}
    Tarsel_WallPaintingFrame: {{Position: {2}, FramePosition: ./Hook, Frames: [{3}]}}
    children:
      Hook: {{position: [0, 0, 0.5]}}
)",
        number, x, positions[number - 1], frames);
}

class Paintings : public test::PuzzleTest {
protected:
    Paintings()
    {
        for (int id = 1; id <= 4; ++id)
            write(fmt::format("paintings/flower{}.yaml", id), fmt::format("name: Flower{}\nMeshRenderer: {{}}\n", id));
        // The slots stand 2 apart and are 1 wide, so their volumes do not overlap: slot 2 reaches
        // from x -1.5 to -0.5, and a player at x -1 meets that one alone.
        house(slot(1, -3) + slot(2, -1) + slot(3, 1) + slot(4, 3) + R"(
  Wall:
    Tarsel_Puzzle_PaintingFrame: {Id: PaintingsOnTheWall, POne: Slot1, PTwo: Slot2, PThree: Slot3, PFour: Slot4,
      Glyph: Shrine}
  Shrine:
    position: [0, 0, 6]
    Tarsel_Glyph_Unlocker: {GlyphID: Life}
)");
    }

    Tarsel_WallPaintingFrame& at(int number) { return *find<Tarsel_WallPaintingFrame>(fmt::format("Slot{}", number)); }
    Tarsel_Puzzle_PaintingFrame& wall() { return *find<Tarsel_Puzzle_PaintingFrame>("Wall"); }
    Shrine& shrine() { return *find<Shrine>("Shrine"); }
    // Hung models are counted as the hook's children: 0 for an empty slot, 1 for a hung painting;
    // 2 would mean that an old model stayed. The cast allows comparison with plain ints.
    int models(int number) { return static_cast<int>(find(fmt::format("Slot{}/Hook", number))->children().size()); }

    void collectPaintings()
    {
        for (ObjectId id : {ObjectId::FlowerPainting1, ObjectId::FlowerPainting2, ObjectId::FlowerPainting3,
                 ObjectId::FlowerPainting4})
            profiles().CollectObject(id, 1);
    }
};

TEST_F(Paintings, TheLastRightPaintingSolvesInAnyOrderAndPresentsTheShrine)
{
    visitAndSettle();
    collectPaintings();
    // Hung from slot 4 down to 1, so the solve cannot depend on slot 4 being filled last.
    at(4).PutPainting("4");
    at(3).PutPainting("3");
    at(2).PutPainting("2");
    EXPECT_FALSE(wall().Solved);
    EXPECT_FALSE(profiles().IsObjectAtInventory(ObjectId::FlowerPainting2)) << "hung, out of the inventory";
    at(1).PutPainting("1");
    EXPECT_TRUE(wall().Solved);
    EXPECT_TRUE(profiles().IsPuzzleSolved(PuzzleId::PaintingsOnTheWall));
    EXPECT_THAT(heard(), Contains("play_sx_int_item_painting_place on Slot1"));
    EXPECT_EQ(shrine().UGStatus, Shrine::UGlyphStatus::Waiting);
    play(1.05f);
    EXPECT_EQ(shrine().UGStatus, Shrine::UGlyphStatus::Visible);
    EXPECT_EQ(models(1), 1);
}

TEST_F(Paintings, SwappedPaintingsDoNotSolve)
{
    visitAndSettle();
    collectPaintings();
    // All four slots are filled and all four paintings used; only the places of 1 and 2 are wrong.
    at(1).PutPainting("2");
    at(2).PutPainting("1");
    at(3).PutPainting("3");
    at(4).PutPainting("4");
    EXPECT_FALSE(wall().Solved);
}

TEST_F(Paintings, ATakenDownPaintingGoesBackAndAnotherHangsAlone)
{
    visitAndSettle();
    collectPaintings();
    at(1).PutPainting("2");
    at(1).RemovePainting(true);
    EXPECT_TRUE(profiles().IsObjectAtInventory(ObjectId::FlowerPainting2));
    EXPECT_FALSE(profile().WallFrame1OnTheWall);
    EXPECT_EQ(std::string(profile().WallFrame1OnTheWallId), "");
    at(1).PutPainting("1");
    frames();
    EXPECT_EQ(models(1), 1);
    EXPECT_TRUE(profile().WallFrame1OnTheWall);
    EXPECT_EQ(std::string(profile().WallFrame1OnTheWallId), "1");
}

TEST_F(Paintings, HungPaintingsComeBackAtTheNextVisit)
{
    visitAndSettle();
    collectPaintings();
    at(2).PutPainting("2");
    // Painting 1 hangs in slot 3, so the next visit must restore by the stored id and not by the
    // slot's number.
    at(3).PutPainting("1");
    visitAndSettle();
    EXPECT_EQ(at(2).IdOnTheWall, "2");
    EXPECT_TRUE(at(2).IsOnTheWall);
    EXPECT_EQ(models(2), 1);
    EXPECT_EQ(at(3).IdOnTheWall, "1");
    EXPECT_FALSE(at(1).IsOnTheWall);
    EXPECT_EQ(models(1), 0);
}

TEST_F(Paintings, ASolvedWallLocksItsSlotsAndOffersTheShrineAgain)
{
    visitAndSettle();
    collectPaintings();
    for (int number = 1; number <= 4; ++number)
        at(number).PutPainting(std::to_string(number));
    visit();
    ASSERT_TRUE(playUntil([&] { return wall().IsSetUp(); }, 1));
    EXPECT_TRUE(wall().Solved);
    EXPECT_EQ(models(3), 1);
    for (int number = 1; number <= 4; ++number) {
        EXPECT_TRUE(at(number).IsOnTheWall);
        EXPECT_FALSE(at(number).IsInteractive());
    }
    play(1.05f);
    EXPECT_EQ(shrine().UGStatus, Shrine::UGlyphStatus::Visible);
    // The player at a locked slot: "Interact" asks nothing.
    stand({-1, 0, 1});
    frames(2);
    // The flag is raised at a locked slot too, so it alone does not mean that a press will ask
    // something.
    EXPECT_TRUE(flags().CanIntercatWithPaintWall);
    press("Interact");
    EXPECT_EQ(state(), GameState::Playing);
}

TEST_F(Paintings, ThePlayerTakesAPaintingDownByInteractAndAnswer)
{
    visitAndSettle();
    collectPaintings();
    at(2).PutPainting("3");
    stand({-1, 0, 1});
    frames(2);
    ASSERT_TRUE(flags().CanIntercatWithPaintWall);
    EXPECT_EQ(player().PActions->GetPaintingFrameInteraction().get(), &at(2));
    press("Interact");
    EXPECT_EQ(state(), GameState::Question);
    // The question gets 0.4 s before it is answered. The painting is down right at the press, but
    // the return to Playing is checked only after another 0.6 s.
    play(0.4f);
    press("UI-ACCEPT");
    EXPECT_FALSE(at(2).IsOnTheWall);
    EXPECT_TRUE(profiles().IsObjectAtInventory(ObjectId::FlowerPainting3));
    EXPECT_THAT(heard(), Contains("play_sx_int_item_painting_pickup on Slot2"));
    play(0.6f);
    EXPECT_EQ(state(), GameState::Playing);

    stand({-1, 0, 1}, 180);
    frames(2);
    EXPECT_FALSE(flags().CanIntercatWithPaintWall) << "facing away";
}

class Dolls : public test::PuzzleTest {
protected:
    // Only D1 carries a working doll; D2 to D4 are bare objects to be shown. The tests therefore
    // stand in for the later dolls by calling ShowNextDoll themselves.
    Dolls()
    {
        write("doll.yaml", "type: Material\nColor: \"#a08070\"\n");
        house(R"(
  Dolls:
    Tarsel_Puzzle_PointingDoll: {Id: LivingDolls, FirstDoll: D1, SecondDoll: D2, ThirdDoll: D3, FourthDoll: D4,
      ObjInfo: Remark, Glyph: Shrine}
  Remark: {Tarsel_ObjectInformation: {}}
  D1:
    Animator: {}
    MeshRenderer: {Mesh: cube}
    Tarsel_MisticDoll: {GlyphId: 0, Type: Blood, Direction: 1, PuzzleObj: Dolls, DollAnimator: ., DollRenderer: .,
      EmissionMaterial: doll.yaml, Portals: [Gate], DestroyIfUnlocked: false}
  D2: {}
  D3: {}
  D4: {}
  Gate: {Tarsel_ScenePortal: {}}
  Shrine:
    position: [0, 0, 6]
    Tarsel_Glyph_Unlocker: {GlyphID: Blood}
)");
    }

    Tarsel_Puzzle_PointingDoll& dolls() { return *find<Tarsel_Puzzle_PointingDoll>("Dolls"); }
    // Listed in the order D1 to D4. The lookup must also reach inactive objects, since hidden
    // dolls are asked here as well.
    std::vector<bool> shown()
    {
        return {find("D1")->activeSelf(), find("D2")->activeSelf(), find("D3")->activeSelf(), find("D4")->activeSelf()};
    }
};

TEST_F(Dolls, EachPointingDollShowsTheNextAndTheFourthSolves)
{
    visitAndSettle();
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false, false}));
    find<Mistic::Tarsel_MisticDoll>("D1")->UnlockElement();
    EXPECT_THAT(heard(), Contains("play_mx_universal_mannequin_activate_01 on D1"));
    EXPECT_FALSE(find<Scene::Tarsel_ScenePortal>("Gate")->CanLoadScene) << "closed until Thebes falls";
    play(1.05f);
    EXPECT_EQ(profile().PointingDollState, 1);
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, false, false}));
    EXPECT_TRUE(find("Remark")->get<Interaction::Tarsel_ObjectInformation>());

    // The count goes from 1 to 2, where the remark is removed; to 3, by which all four dolls
    // stand; and to 4, which solves. Showing the fourth doll is thus not yet the solve.
    dolls().ShowNextDoll(true);
    frames();
    EXPECT_FALSE(find("Remark")->get<Interaction::Tarsel_ObjectInformation>()) << "no remark once two pointed";
    dolls().ShowNextDoll(true);
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, true, true}));
    dolls().ShowNextDoll(true);
    EXPECT_EQ(profile().PointingDollState, 4);
    EXPECT_TRUE(dolls().Solved);
    // Measured from the solve, the shrine still waits at 0.85 s and is visible by 0.95 s. By 1.2 s
    // the puzzle component is gone, while its object stays.
    play(0.85f);
    EXPECT_EQ(find<Shrine>("Shrine")->UGStatus, Shrine::UGlyphStatus::Waiting);
    play(0.1f);
    EXPECT_EQ(find<Shrine>("Shrine")->UGStatus, Shrine::UGlyphStatus::Visible);
    EXPECT_TRUE(profiles().VisualizedGuide("CombatTip1"));
    play(0.25f);
    EXPECT_FALSE(find("Dolls")->get<Tarsel_Puzzle_PointingDoll>()) << "removed after its reward";
}

TEST_F(Dolls, ARestoredDollPointsWithoutAdvancingAndTheCountStopsAtFive)
{
    visitAndSettle();
    find<Mistic::Tarsel_MisticDoll>("D1")->UnlockElement();
    play(1.05f);
    ASSERT_EQ(profile().PointingDollState, 1);
    // This visit finds D1 already unlocked. Had the doll advanced the count again, it would read
    // 2; and the gate, which a fresh unlocking closes, is open here.
    visitAndSettle();
    play(1);
    EXPECT_EQ(profile().PointingDollState, 1) << "a doll found unlocked hands over without a count";
    EXPECT_TRUE(find<Scene::Tarsel_ScenePortal>("Gate")->CanLoadScene);

    // Set by hand past the solving count: the call neither raises 5 to 6 nor solves.
    profile().PointingDollState = 5;
    dolls().ShowNextDoll(true);
    EXPECT_EQ(profile().PointingDollState, 5);
    EXPECT_FALSE(dolls().Solved);
}

TEST_F(Dolls, ADollPointingAfterThebesFellClosesNothing)
{
    visitAndSettle();
    // Must come before the unlocking: without it, as in the first doll test, the same call closes
    // the gate.
    profile().ThebesDefeated = true;
    find<Mistic::Tarsel_MisticDoll>("D1")->UnlockElement();
    EXPECT_TRUE(find<Scene::Tarsel_ScenePortal>("Gate")->CanLoadScene);
}

}
