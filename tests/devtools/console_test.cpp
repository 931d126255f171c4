/*
 * Types lines into the developer console, or calls its commands by name, and checks the log
 * together with the cheat flags, live profile, scene objects and game state they change. Typed
 * commands need the console opened and unlocked first, which openUnlocked() does for most cases;
 * console().call() runs a command without a typed line. The console holds the game in its own
 * state while open and gives a state back some time after closing, so several cases let time pass
 * between steps.
 */
#include "tests/devtools/devtools_test.hpp"

#include "core/system/system_manager.hpp"
#include "creatures/blue_fairy/blue_fairy_spawner.hpp"
#include "creatures/framework/host.hpp"
#include "devtools/console/interest_point_teleporter.hpp"
#include "engine/render/renderer.hpp"
#include "engine/ui/performance_monitor.hpp"
#include "player/camera/player_camera.hpp"

using namespace Tarsel;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

using Console = test::DevtoolsTest;

// Uses the id's numeric value as the index, so it relies on Objects being stored in id order. It
// returns a reference into the live profile, which lets a case set up an entry by assigning to it;
// a profile must be loaded first.
System::Tarsel_ProfileObject& object(ObjectId id)
{
    return liveProfile()->Objects[static_cast<std::size_t>(id)];
}

TEST_F(Console, LockedItRunsNothingAndAnyOfItsCodesUnlocksItForGood)
{
    startPlaying();
    press("UI-CONSOLE");
    EXPECT_EQ(gameState(), GameState::Console);
    EXPECT_TRUE(console().IsVisible());
    EXPECT_THAT(logged(), EndsWith("] Enter the password</color>\n"));
    play(0.15f);

    enter("");
    EXPECT_THAT(logged(), IsEmpty());
    // While locked, command names and numbers count as password attempts and run nothing. The
    // trailing space in the last entry shows that input is compared untrimmed.
    for (const char* line : {"DIE", "1", "wjq "}) {
        enter(line);
        EXPECT_THAT(logged(), HasSubstr("] Wrong password</color>\n")) << line;
    }
    EXPECT_FALSE(flags().IsDying);
    EXPECT_TRUE(console().IsLocked());

    enter("wjq");
    EXPECT_THAT(logged(), HasSubstr("] Console unlocked</color>\n"));
    // The same "1" that was a wrong password above now runs DIE, and the input line is empty
    // afterwards.
    enter("1");
    EXPECT_TRUE(flags().IsDying);
    EXPECT_THAT(logged(), HasSubstr("1</color> <color=#c8c8c0> > OK</color>\n<color=#c8c8c0>  ] Poor Nilo is going"));
    EXPECT_EQ(line(), "");
}

TEST_F(Console, LinesRunByExactNameOrNumberAndAllElseIsNotFound)
{
    startPlaying();
    openUnlocked();
    // Names are case-sensitive. With 19 commands numbered from 0, the last number is 18, so 19 is
    // one past the end; 99999999999 does not fit a 32-bit int and must still end as not found. A
    // typed "<" is echoed as "<lt>" so that the log does not treat it as markup, and the last
    // entry is echoed as asterisks.
    const std::vector<std::pair<std::string, std::string>> notFound{
        {"die", "die"},
        {"19", "19"},
        {"-1", "-1"},
        {"99999999999", "99999999999"},
        {"", ""},
        {"<color=red>?", "<lt>color=red>?"},
        {"51940718", "********"},
    };
    for (const auto& [typed, shown] : notFound) {
        enter(typed);
        EXPECT_EQ(logged(), "\n<color=#c8c8c0>]Command " + shown + " not found</color>") << typed;
    }
    EXPECT_FALSE(flags().CHE_MaximumLife);

    enter("6");
    EXPECT_THAT(logged(), HasSubstr("6</color> "));
    enter("UNLIMITED LIFE");
    enter("0");
    EXPECT_THAT(console().ValidCommands(), testing::SizeIs(19));
    EXPECT_THAT(logged(), HasSubstr("# > [18] </color> <color=#78d878>ADD LIFE SLOT</color>\n"));
    EXPECT_FALSE(flags().CHE_MaximumLife) << "on and off again";
    // History stores the command's name even when its number was typed: 6 became UNLIMITED LIFE
    // and 0 became "?". The lines not found earlier left no entry.
    EXPECT_THAT(console().LastCommands(), ElementsAre("UNLIMITED LIFE", "UNLIMITED LIFE", "?"));
}

TEST_F(Console, RecallStepsFromTheOldestTowardTheNewestOnlyWhileShown)
{
    startPlaying();
    openUnlocked();
    for (const char* command : {"?", "12", "HIDE/SHOW PLOTTO"})
        enter(command);
    // The history is "?", UNLIMITED FLASHLIGHT, HIDE/SHOW PLOTTO, and recall starts on the oldest.
    // The first Up therefore lands on the second entry. PageUp and PageDown jump to the newest and
    // the oldest, and further steps past either end stay there.
    const std::vector<std::pair<engine::Key, std::string>> steps{
        {engine::Key::UpArrow, "UNLIMITED FLASHLIGHT"},
        {engine::Key::PageUp, "HIDE/SHOW PLOTTO"},
        {engine::Key::UpArrow, "HIDE/SHOW PLOTTO"},
        {engine::Key::DownArrow, "UNLIMITED FLASHLIGHT"},
        {engine::Key::PageDown, "?"},
        {engine::Key::DownArrow, "?"},
    };
    for (const auto& [pressed, shown] : steps) {
        key(pressed);
        play(0.2f);
        EXPECT_EQ(line(), shown);
    }
    press("UI-CANCEL");
    key(engine::Key::UpArrow);
    play(0.2f);
    // Had the closed console still handled the key, Up would have moved on to UNLIMITED
    // FLASHLIGHT.
    EXPECT_EQ(line(), "?");
}

TEST_F(Console, ItOpensOnlyFromPlayAndClosingGivesBackTheStateItHeldOff)
{
    startPlaying();
    states().CurrentState = GameState::Puzzle;
    press("UI-CONSOLE");
    EXPECT_FALSE(console().IsVisible());

    states().SetPlayingState();
    openUnlocked();
    press("UI-CANCEL");
    EXPECT_FALSE(console().IsVisible());
    // The console disappears at once, but the game state follows later: still Console after 0.15
    // seconds, Playing by 0.25. Code that waits for play to resume has to check the state, not the
    // visibility.
    play(0.15f);
    EXPECT_EQ(gameState(), GameState::Console);
    play(0.1f);
    EXPECT_EQ(gameState(), GameState::Playing);

    press("UI-CONSOLE");
    play(0.15f);
    press("UI-CANCEL");
    // A state set by something else during that delay wins; closing must not overwrite it with
    // Playing.
    states().CurrentState = GameState::Cutscene;
    play(0.3f);
    EXPECT_EQ(gameState(), GameState::Cutscene) << "taken while the console closed";

    states().SetPlayingState();
    press("UI-CONSOLE");
    play(0.15f);
    enter("DIE");
    // DIE takes effect on the game state only when the console closes, which then gives Dying
    // instead of Playing.
    EXPECT_EQ(gameState(), GameState::Console);
    press("UI-CANCEL");
    play(0.3f);
    EXPECT_EQ(gameState(), GameState::Dying);
}

TEST_F(Console, PlayerCommandsSwitchCheatsAndToggleTheBodyCameraAndCounters)
{
    startPlaying();
    openUnlocked();
    enter("FAST UNLOCK");
    EXPECT_TRUE(flags().CHE_MaximumLife);
    EXPECT_TRUE(flags().CHE_MaximumFlashlight);
    // Both cheats are on although the log ends with a refusal, so that message does not prove that
    // the command changed nothing.
    EXPECT_THAT(logged(), EndsWith("<color=#e8604c>  ] You must be playing to execute this command</color>"));
    enter("5");
    EXPECT_FALSE(flags().CHE_MaximumLife);
    EXPECT_THAT(logged(), HasSubstr("] Unlimited Life </color><color=#e8604c>OFF</color>"));

    enter("HIDE/SHOW NILO");
    // The first renderer is checked after hiding and the last after showing.
    EXPECT_FALSE(hub().PlayerMeshRenderer.front()->enabled());
    EXPECT_THAT(logged(), HasSubstr("] Hiding nilo!"));
    enter("13");
    EXPECT_TRUE(hub().PlayerMeshRenderer.back()->enabled());

    enter("ENABLE/DISABLE FREE CAMERA");
    EXPECT_TRUE(hub().PComponents.Camera->FreeCameraEnabled);
    enter("14");
    EXPECT_FALSE(hub().PComponents.Camera->FreeCameraEnabled);
    EXPECT_THAT(logged(), HasSubstr("] Free camera disabled"));
    enter("15");
    EXPECT_TRUE(manager().SHOW_FPS);
    // The monitor may already be shown when the case starts, so the check is for a flip and not
    // for a fixed value.
    const bool monitor = engine::ui::performanceMonitor().isShown();
    enter("17");
    EXPECT_NE(engine::ui::performanceMonitor().isShown(), monitor);

    for (const char* hidden : {"NoAmuletDelay", "InvisibleToEnemy"})
        console().call(hidden);
    EXPECT_TRUE(flags().CHE_NoAmuletDelay);
    EXPECT_TRUE(flags().CHE_InvisibleToEnemy);
    // A second call switches the cheat off again.
    console().call("InvisibleToEnemy");
    EXPECT_THAT(logged(), EndsWith("] Invisible to Enemy</color><color=#e8604c>OFF</color>"));
}

TEST_F(Console, ProfileCommandsFillTheLiveProfile)
{
    startPlaying();
    // Sword is marked collected but not in the inventory, and GasGallon gets a count above what
    // the command grants. This shows that collected items are skipped and that the count is set to
    // 3, not added to or kept at 7.
    object(ObjectId::Sword) = {static_cast<int>(ObjectId::Sword), true, false, 0};
    object(ObjectId::GasGallon).Count = 7;
    const int slots = liveProfile()->HealthSlots;
    openUnlocked();
    for (const char* command : {"HAVE ALL ITEMS", "GLYPH OF BLOOD", "HAVE ALL GLYPHS", "HAVE ALL PAGES"})
        enter(command);

    EXPECT_FALSE(object(ObjectId::Entrancekey).Collected);
    EXPECT_EQ(object(ObjectId::GasGallon).Count, 3);
    EXPECT_TRUE(object(ObjectId::Crank).AtInventory);
    EXPECT_FALSE(object(ObjectId::Sword).AtInventory) << "already collected";
    for (const auto& glyph : liveProfile()->Glyphs)
        EXPECT_EQ(glyph.Unlocked, glyph.Id != static_cast<int>(Glyphs::Rebirth)) << glyph.Id;
    EXPECT_EQ(liveProfile()->CollectedPages.size(), 40);
    // Forty entries ending in 40 fit pages numbered from 1.
    EXPECT_EQ(liveProfile()->CollectedPages.back(), 40);

    enter("ADD LIFE SLOT");
    EXPECT_EQ(liveProfile()->HealthSlots, slots + 1);
    console().call("UnlockAllDoors");
    EXPECT_THAT(logged(), EndsWith("  ] All doors unlocked</color>"));
    for (const auto& door : liveProfile()->GameDoors)
        EXPECT_FALSE(door.IsLocked) << door.Id;
}

TEST_F(Console, TheTeleporterStartsFromTheSecondPointAndEnemiesAreSwitchedOff)
{
    startPlaying();
    add(R"(Points:
  CheatInterestPointTeleporter: {m_ListPointOfInterest: [./A, ./B, ./C]}
  children:
    A: {position: [1, 0, 0]}
    B: {position: [2, 0, 0], rotation: [0, 90, 0]}
    C: {position: [3, 0, 0]}
)");
    const auto creature = add("Creature: {XUAI: {}}");
    openUnlocked();
    // The three points have x = 1, 2 and 3. The first use goes to the second point, and after the
    // third the list wraps round to the first.
    for (const float x : {2.0f, 3.0f, 1.0f}) {
        enter("9");
        EXPECT_NEAR(find("Player")->position().x, x, 1e-3f);
    }
    enter("DEACTIVATE ALL ENEMY");
    EXPECT_FALSE(creature->activeSelf());
}

TEST_F(Console, WithoutAPlayerOrAProfileTheCommandsSaySoAndChangeNothing)
{
    // Play starts without a profile but with a player, so the two refusals can be told apart:
    // profile commands name the missing profile, and DIE fails once the player is destroyed.
    startPlaying(false);
    openUnlocked();
    enter("HAVE ALL ITEMS");
    EXPECT_THAT(logged(), EndsWith("<color=#c8c8c0>  ] No profile loaded</color>"));
    find("Player")->destroy();
    frames();
    enter("DIE");
    EXPECT_THAT(logged(), EndsWith("<color=#e8604c>  ] You must be playing to execute this command</color>"));
    console().call("KillDoll");
    EXPECT_THAT(logged(), EndsWith("] There are no dolls to kill</color>"));
}

}

namespace {

// Having a spawner is not enough: before a doll has been spawned, KillDoll gives the same answer
// as in a scene without one.
TEST_F(Console, KillDollKillsTheSpawnersLiveDollOnceItIsThere)
{
    startPlaying();
    write("doll.yaml", R"(
type: XUAI_Scheme
Brain: {type: XUAI_BrainBlueFairy, FinalStateId: 1}
States: [{Name: Standing}, {Name: Dead}]
)");
    write("doll_body.yaml", "XUAI: {AIScheme: doll.yaml}");
    add(R"(
Spot: {position: [0, 0, 5]}
Spawner: {Tarsel_BlueFairyInstantiator: {BlueFairyPrefab: doll_body.yaml, RespawnPoints: [{Mode: Normal, Position: Spot}]}}
)");
    openUnlocked();
    console().call("KillDoll");
    EXPECT_THAT(logged(), EndsWith("] There are no dolls to kill</color>"));

    AI::Tarsel_BlueFairyInstantiator::Instance->RespawnNormal();
    // The doll's Brain is needed below, so frames run after the spawn before it is checked.
    frames(2);
    const auto& doll = AI::Tarsel_BlueFairyInstantiator::Instance->BlueFairyAI;
    ASSERT_TRUE(doll && doll->Brain);
    console().call("KillDoll");
    // State 1 is Dead, the second entry in States and the scheme's FinalStateId. A successful kill
    // logs nothing, unlike the refusal above.
    EXPECT_EQ(doll->Brain->CurrentState, 1);
    EXPECT_THAT(logged(), IsEmpty());
}

}
