/*
 * Plays the sarcophagus, the two sword puzzles, the arch and the generator through small houses
 * written as scene text, each with an activator box that offers the puzzle to a player standing in
 * it. A test visits the house, presses Interact, hands an object over through use() and plays time
 * forward, checking the game state, inventory count, sounds and profile between the steps. The
 * steps build on one another, because inventory and solved state carry over from one to the next.
 * Where a test visits a second time, it checks that the saved result shows again without being
 * played.
 */
#include "engine/render/mesh_renderer.hpp"
#include "interface/prompt/yes_or_no_prompt.hpp"
#include "puzzles/items/arch.hpp"
#include "puzzles/items/generator.hpp"
#include "puzzles/items/sword_puzzles.hpp"
#include "scenes/portals/scene_portal.hpp"
#include "tests/puzzles/item_puzzle_test.hpp"
#include "world/mistic/glyph_unlocker.hpp"
#include "world/mistic/mistic_object.hpp"

using namespace Tarsel;
using namespace Tarsel::Puzzles;
using Interaction::ObjectId;
using Status = Tarsel_Puzzle::PuzzleStatus;
using testing::Contains;
using testing::Not;

namespace {

class SingleItems : public test::ItemPuzzleTest {};

// Interact has three outcomes here, taken in order: a player who never had a sword gets the
// close-up, one whose swords are all used gets nothing, and one with a sword can solve the tomb.
// The order matters, since collecting a sword ends the first case for good.
TEST_F(SingleItems, TheSarcophagusTakesOneSwordAndEndsTheMoonchild)
{
    house(R"(
  Tomb:
    position: [0, 0, 3]
    Tarsel_Puzzle_Sarcophagus: {Id: MoonchildSarcophagus, Sword: ./Sword, CameraPos: ./View}
    children:
      Sword: {}
      View: {position: [0, 2, -1]}
      Offer: {position: [0, 0, -1.5], BoxCollider: {Size: [3, 2, 3], IsTrigger: true}, Tarsel_Puzzle_Activator: {Puzzle: ..}}
)");
    visitAndSettle();
    EXPECT_FALSE(find("Tomb/Sword")->activeSelf());
    // Contains compares whole entries, so the longer die_by_sword event expected further down is a
    // different sound and would not match here.
    EXPECT_THAT(heardSince(), Not(Contains("play_sx_env_moonchild_sarcophagus on Tomb"))) << "posted at the set-up";

    press("Interact");
    EXPECT_EQ(state(), GameState::Question) << "never had a sword: the close-up";
    play(1.05f);
    EXPECT_TRUE(prompt().IsShowing());
    // The callback is run directly in place of the Back button; the frames after it let the game
    // state return to Playing.
    prompt().GoBackCallback();
    frames();
    EXPECT_EQ(state(), GameState::Playing);

    // Two collected and two used leave a count of 0, yet the profile has now had swords. That
    // separates this case from the close-up above, where the count was 0 as well.
    profiles().CollectObject(ObjectId::Sword, 2);
    ASSERT_TRUE(profiles().UseObject(ObjectId::Sword));
    ASSERT_TRUE(profiles().UseObject(ObjectId::Sword));
    play(1.1f);
    press("Interact");
    EXPECT_EQ(state(), GameState::Playing) << "swords used elsewhere: nothing";

    // Two again, so that one is still in the inventory when the tomb refuses it: 2 less the one
    // that use() consumes leaves 1.
    profiles().CollectObject(ObjectId::Sword, 2);
    // This reference is good only while the component lives. The solved tomb removes it about two
    // seconds after the hand-over, so the last check looks it up anew.
    auto& tomb = *find<Tarsel_Puzzle_Sarcophagus>("Tomb");
    EXPECT_TRUE(use(tomb, ObjectId::Sword));
    EXPECT_FALSE(tomb.AddObject(ObjectId::Sword)) << "a second sword while the first goes in";
    EXPECT_EQ(profiles().GetObjectCount(ObjectId::Sword), 1);
    play(0.9f);
    EXPECT_TRUE(find("Tomb/Sword")->activeSelf());
    EXPECT_TRUE(tomb.Solved);
    EXPECT_FALSE(profile().MoonchildAlive);
    EXPECT_THAT(heardSince(), Contains("play_sx_env_moonchild_sarcophagus_die_by_sword on Tomb"));
    play(1.1f);
    EXPECT_EQ(state(), GameState::Playing);
    EXPECT_FALSE(find<Tarsel_Puzzle_Sarcophagus>("Tomb")) << "removed once the player shows again";

    // The first solve already cleared this flag. Setting it back to true makes the check below
    // show that restoring a solved tomb clears it again.
    profile().MoonchildAlive = true;
    visitAndSettle();
    EXPECT_TRUE(find("Tomb/Sword")->activeSelf());
    EXPECT_FALSE(profile().MoonchildAlive);
}

// Runs the statue and the darkness puzzle through the same house, with a second puzzle behind the
// player and a glyph shrine to the side.
class SwordPuzzles : public test::ItemPuzzleTest {
protected:
    // Doubled braces come out of the format as single ones. The two kinds name their second camera
    // field differently, so the whole field list is passed as {2}. Both offer boxes are 3 deep:
    // Place's is centred at z 3 - 1.5 = 1.5 and covers 0 to 3, Other's covers -3 to 0, so the sign
    // of the player's z decides which puzzle is offered.
    void build(std::string_view kind)
    {
        house(fmt::format(R"(
  Place:
    position: [0, 0, 3]
    {0}: {{Id: {1}, Sword: ./Sword, Glyph: Shrine, {2}}}
    children:
      Sword: {{}}
      View: {{position: [0, 2, -1]}}
      Offer: {{position: [0, 0, -1.5], BoxCollider: {{Size: [3, 2, 3], IsTrigger: true}}, Tarsel_Puzzle_Activator: {{Puzzle: ..}}}}
  Other:
    position: [0, 0, -3]
    Tarsel_Puzzle_Darkness: {{}}
    children:
      Offer: {{position: [0, 0, 1.5], BoxCollider: {{Size: [3, 2, 3], IsTrigger: true}}, Tarsel_Puzzle_Activator: {{Puzzle: ..}}}}
  Shrine:
    position: [6, 0, 0]
    BoxCollider: {{Size: [1, 1, 1], IsTrigger: true}}
    Tarsel_Glyph_Unlocker: {{GlyphID: Sun, SFXRoot: ./Glow}}
    children: {{Glow: {{active: false}}}}
)",
            kind, kind == "Tarsel_Puzzle_Statue" ? "StatueOfTheSun" : "DarknessAndLight",
            kind == "Tarsel_Puzzle_Statue" ? "CameraPosition: ./View, CameraFinalPosition: ./View"
                                           : "CameraPosition: ./View, CameraSolvePosition: ./View"));
    }

    // Finds the puzzle by its base type, so it serves both kinds. It dereferences the result, so a
    // check that the puzzle is gone has to call find itself.
    Tarsel_Puzzle& place() { return *find<Tarsel_Puzzle>("Place"); }
    Mistic::Tarsel_Glyph_Unlocker& shrine() { return *find<Mistic::Tarsel_Glyph_Unlocker>("Shrine"); }
};

// Goes from a refused hand-over at the wrong place to a solved puzzle and its restored state, once
// for each kind. The offered puzzle is asserted before each hand-over, so a refusal can be put
// down to where the player stands.
TEST_F(SwordPuzzles, EachTakesTheSwordOnlyWhereThePlayerStandsAndPresentsItsShrine)
{
    for (const char* kind : {"Tarsel_Puzzle_Statue", "Tarsel_Puzzle_Darkness"}) {
        SCOPED_TRACE(kind);
        build(kind);
        visitAndSettle();
        profiles().CollectObject(ObjectId::Sword, 2);
        // At z -1 the player is in the other puzzle's box, so a sword handed to this one must be
        // refused and stay in the inventory.
        stand({0, 0, -1}, 180);
        frames(3);
        ASSERT_EQ(offered(), find<Tarsel_Puzzle>("Other").get());
        EXPECT_FALSE(use(place(), ObjectId::Sword)) << "offered at another puzzle";
        stand({0, 0, 1});
        frames(3);
        ASSERT_EQ(offered(), &place());
        press("Interact");
        EXPECT_EQ(state(), GameState::Inventory) << "a sword at hand opens the inventory";
        EXPECT_TRUE(use(place(), ObjectId::Sword));
        EXPECT_FALSE(place().AddObject(ObjectId::Sword)) << "solved at once";
        EXPECT_TRUE(find("Place/Sword")->activeSelf());
        EXPECT_EQ(profiles().GetObjectCount(ObjectId::Sword), 1);
        // The glyph has to become visible while the solve view still holds the game, so the state
        // is read before waiting for Playing.
        ASSERT_TRUE(
            playUntil([&] { return shrine().UGStatus == Mistic::Tarsel_Glyph_Unlocker::UGlyphStatus::Visible; }, 4));
        EXPECT_EQ(state(), GameState::Puzzle) << "the solve view";
        ASSERT_TRUE(playUntil([&] { return state() == GameState::Playing; }, 6));
        // The player has not moved and still stands inside the offer box, so nullptr means that
        // the solved puzzle has withdrawn its offer.
        EXPECT_EQ(offered(), nullptr);
        play(3.1f);
        EXPECT_FALSE(find<Tarsel_Puzzle>("Place")) << "removed after the leave";

        // Saved before the glyph was taken: the next visit presents it again.
        visitAndSettle();
        EXPECT_TRUE(find("Place/Sword")->activeSelf());
        EXPECT_EQ(shrine().UGStatus, Mistic::Tarsel_Glyph_Unlocker::UGlyphStatus::Visible);
        // The second kind needs an empty profile: its expected count of 1 is two collected less
        // one used, and a sword carried over from this pass would upset it.
        profiles().ClearProfile();
    }
}

// With no sword at hand, the seal named by VikingGoop decides what Interact does: nothing while it
// is locked, the text view once it is unlocked.
TEST_F(SwordPuzzles, TheStatueShowsItsInscriptionOnlyOnceItsSealIsGone)
{
    build("Tarsel_Puzzle_Statue");
    house(R"(
  Place:
    position: [0, 0, 3]
    Tarsel_Puzzle_Statue: {Id: StatueOfTheSun, Sword: ./Sword, CameraPosition: ./View, VikingGoop: Seal}
    children:
      Sword: {}
      View: {position: [0, 2, -1]}
      Offer: {position: [0, 0, -1.5], BoxCollider: {Size: [3, 2, 3], IsTrigger: true}, Tarsel_Puzzle_Activator: {Puzzle: ..}}
  Seal: {position: [9, 0, 0], Tarsel_MisticSmoke: {Type: Sun, CheckProfileAtStart: false}}
)");
    visitAndSettle();
    press("Interact");
    EXPECT_EQ(state(), GameState::Playing) << "sealed, without a sword: nothing";
    // The component is declared as Tarsel_MisticSmoke and found here through its base type.
    // Setting the flag by hand opens the seal without playing its unlocking.
    find<Mistic::Tarsel_MisticObject>("Seal")->IsUnlocked = true;
    press("Interact");
    EXPECT_EQ(state(), GameState::Question);
    // No callback is run here, unlike in the close-ups of the other tests, so the return to
    // Playing has to come from the view's own timer.
    play(3.05f);
    EXPECT_EQ(state(), GameState::Playing) << "the text view ends by itself";
}

// Covers the arch in two stages: the set-up, which colours the parts by the glyphs owned and hides
// heart and portal, and the solve, which shows both.
TEST_F(SingleItems, TheArchLightsOwnedGlyphsAndItsHeartOpensThePortal)
{
    // The Sun part names no render object, so the set-up has to warn about it and still finish the
    // other parts.
    house(R"(
  Arch:
    position: [0, 0, 3]
    Tarsel_PuzzleArch:
      Id: ArchGlyphs
      ArchParts: [{Glyph: Light, RenderOBj: ./Light}, {Glyph: Moon, RenderOBj: ./Moon}, {Glyph: Sun}]
      GlyphOn: {Color: white}
      GlyphOff: {Color: black}
      Heart: ./Heart
      CameraPos: ./View
      Portal: Beyond
    children:
      Light: {MeshRenderer: {Mesh: cube}}
      Moon: {MeshRenderer: {Mesh: cube}}
      Heart: {}
      View: {position: [0, 2, -1]}
      Offer: {position: [0, 0, -1.5], BoxCollider: {Size: [3, 2, 3], IsTrigger: true}, Tarsel_Puzzle_Activator: {Puzzle: ..}}
  Beyond: {position: [0, 0, 5], Tarsel_ScenePortal: {}}
)");
    startGame();
    profiles().ClearProfile();
    // The glyph is unlocked before the visit because the set-up picks the materials: Light is
    // owned and turns white, Moon is not and turns black.
    profiles().UnlockGlyph(Glyphs::Light);
    visitAndSettle();
    const auto material = [&](std::string_view part) {
        return find<engine::MeshRenderer>(std::string("Arch/") + std::string(part))->sharedMaterial()->color;
    };
    EXPECT_EQ(material("Light"), engine::Color::White);
    EXPECT_EQ(material("Moon"), engine::Color::Black);
    EXPECT_THAT(warnings, Contains("WARNING :: Arch Glyph render object is null :: Sun"));
    // Neither object is marked inactive in the scene text, so it is the set-up that has to hide
    // them while the arch is unsolved.
    EXPECT_FALSE(find("Beyond")->activeSelf());
    EXPECT_FALSE(find("Arch/Heart")->activeSelf());

    press("Interact");
    EXPECT_EQ(state(), GameState::Question) << "no heart: the close-up";
    play(1.05f);
    prompt().GoBackCallback();
    frames();

    profiles().CollectObject(ObjectId::SwanHeart, 1);
    play(0.5f);
    press("Interact");
    EXPECT_EQ(state(), GameState::Inventory);
    auto& arch = *find<Tarsel_PuzzleArch>("Arch");
    EXPECT_TRUE(use(arch, ObjectId::SwanHeart));
    EXPECT_TRUE(arch.Solved);
    EXPECT_FALSE(arch.CanInteract);
    EXPECT_TRUE(find("Arch/Heart")->activeSelf());
    EXPECT_TRUE(find("Beyond")->activeSelf());
    EXPECT_TRUE(find<Scene::Tarsel_ScenePortal>("Beyond")->CanLoadScene);
    EXPECT_TRUE(profiles().VisualizedGuide("UnTip"));

    visitAndSettle();
    EXPECT_TRUE(find("Beyond")->activeSelf()) << "restored open";
}

// One generator whose motor does not play at the start and whose smoke is inactive, so active
// smoke shows that the generator was started.
class Generators : public test::ItemPuzzleTest {
protected:
    void SetUp() override
    {
        house(R"(
  Generator:
    position: [0, 0, 3]
    Tarsel_Puzzle_Generator: {Id: GeneratorTwo, GeneratorOn: ./Motor}
    children:
      Motor: {Tarsel_GeneratorOn: {PlayOnStart: false, Smoke: ./Smoke}, children: {Smoke: {active: false}}}
      Offer: {position: [0, 0, -1.5], BoxCollider: {Size: [3, 2, 3], IsTrigger: true}, Tarsel_Puzzle_Activator: {Puzzle: ..}}
)");
        visitAndSettle();
    }

    Tarsel_Puzzle_Generator& generator() { return *find<Tarsel_Puzzle_Generator>("Generator"); }
};

// Fuelling and starting are separate steps. The fuel is saved in the profile at the hand-over, so
// answering No loses nothing and the next Interact asks again without taking another gallon.
TEST_F(Generators, AFuelledGeneratorAsksUntilStartedAndKeepsTheSecondGallon)
{
    press("Interact");
    EXPECT_EQ(state(), GameState::Playing) << "no fuel: only a remark";
    EXPECT_THAT(heardSince(), Contains("play_vx_nilo_wild_ponder on Player"));

    profiles().CollectObject(ObjectId::GasGallon, 2);
    press("Interact");
    EXPECT_EQ(state(), GameState::Inventory);
    EXPECT_TRUE(use(generator(), ObjectId::GasGallon));
    // The Id GeneratorTwo selects the fuel flag; the other generator's flag must stay untouched.
    EXPECT_TRUE(profile().GeneratorTwoHasFuel);
    EXPECT_FALSE(profile().GeneratorOneHasFuel);
    EXPECT_FALSE(generator().AddObject(ObjectId::GasGallon)) << "already fuelled";
    EXPECT_EQ(profiles().GetObjectCount(ObjectId::GasGallon), 1);
    // use() has already played the 0.2 s fade, so this brings the time since the hand-over to 0.3
    // s, just past the 0.25 s at which the question appears.
    play(0.1f);
    EXPECT_EQ(state(), GameState::Question) << "0.25 s after the hand-over, past the inventory's fade";
    EXPECT_TRUE(prompt().IsShowing());
    prompt().AnswerNo();
    frames();
    EXPECT_EQ(state(), GameState::Playing);
    EXPECT_FALSE(generator().Solved);

    play(0.5f);
    press("Interact");
    play(0.3f);
    EXPECT_EQ(state(), GameState::Question) << "asked again, without a gallon";
    prompt().AnswerYes();
    frames();
    EXPECT_TRUE(generator().Solved);
    EXPECT_THAT(heardSince(), Contains("play_sx_env_generator_start on Motor"));
    // The smoke is due within 1.1 s of the answer, and the component is gone one second after that
    // check.
    play(1.1f);
    EXPECT_TRUE(find("Generator/Motor/Smoke")->activeSelf());
    play(1);
    EXPECT_FALSE(find<Tarsel_Puzzle_Generator>("Generator"));
    EXPECT_EQ(state(), GameState::Playing);
    EXPECT_EQ(profiles().GetObjectCount(ObjectId::GasGallon), 1) << "kept for the other generator";

    visitAndSettle();
    play(1.1f);
    EXPECT_TRUE(find("Generator/Motor/Smoke")->activeSelf()) << "a started generator runs on";
}

}
