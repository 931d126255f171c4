/*
 * Tests the script driver from two sides: whether a run can be repeated exactly, and whether it
 * reports failure properly. hashAfter() works on a drive::Session directly and returns a hash of
 * the final state, while play() goes through the whole program entry and returns its exit code and
 * both outputs. The fixture's yard scene and its two small components give the scripts something
 * to move, break and quit. Tests change options, types or yard.yaml before they start a run.
 */
#include "app/components.hpp"
#include "core/profile/profile_manager.hpp"
#include "engine/input/input.hpp"
#include "engine/math/random.hpp"
#include "tools/drive/program.hpp"
#include "tools/drive/script.hpp"

#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sstream>

using namespace engine;
using testing::HasSubstr;
using testing::Not;

namespace {

/// Walks by the input axes and strays by the game's random numbers; trips, with an error, at the key T.
struct Wanderer : Component {
    void onPhysicsStep() override
    {
        // Moves by a fixed amount a physics step, not by time: with Walk at 0.5, five steps bring
        // z to 2.5. The stray in x is drawn from the engine's random numbers, so the position, and
        // with it the state hash, depends on the seed.
        object().translate(
            {input().axis("Turn") * 0.1f + engine::random().range(-0.01f, 0.01f), 0, input().axis("Walk")});
        if (input().keyPressed(Key::T))
            logError("the wanderer tripped");
    }
};

/// Ends the game as a player's quit does, at the press of Walk.
struct Quitter : Component {
    void onFrame() override
    {
        if (input().pressed("Walk"))
            application().exit();
    }
};

class DriveTest : public testing::Test {
protected:
    DriveTest()
    {
        write("manifest.yaml", "firstScene: yard\nscenes: {yard: yard.yaml}\nresources: {InputBindings: input.yaml}");
        write("input.yaml", "type: InputBindings\nActions: {Walk: [Key.W], Turn: [Key.D, -Key.A]}");
        // Two active Stones make that bare name ambiguous. Of the two Twigs only the one in Shed
        // is active, so the bare name still finds one. Rock stands at x = 1, the number that most
        // of the expectations use.
        write("yard.yaml",
            "objects: {Walker: {Wanderer: {}}, Rock: {position: [1, 0, 0]}, "
            "Wall: {children: {Stone: {}}}, Hedge: {children: {Stone: {}, Twig: {active: false}}}, "
            "Shed: {children: {Twig: {}}}}");
        options.contentFolder = folder_.path();
        types.add<Wanderer, Quitter>();
    }

    void write(const std::string& path, std::string_view text)
    {
        std::ofstream(folder_.path() / path, std::ios::binary) << text;
    }

    // Each call boots a session of its own, so two calls share nothing but the options, the types
    // and the files. The hash is taken before finish(), while the objects are still there.
    // "hash.play" is only a name: the lines come from memory.
    std::uint64_t hashAfter(const std::string& script)
    {
        drive::Session session(options, types);
        session.boot();
        std::istringstream lines(script);
        drive::runScript(session, lines, "hash.play");
        const std::uint64_t hash = drive::stateHash();
        session.finish();
        return hash;
    }

    struct Run {
        int code;
        std::string out;
        std::string err;
    };

    Run play(const std::string& script)
    {
        write("script.play", script);
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const int code = drive::play(options, types, (folder_.path() / "script.play").string());
        // Both captures have to be ended here, or the next call could not start its own.
        std::string out = testing::internal::GetCapturedStdout();
        return {code, std::move(out), testing::internal::GetCapturedStderr()};
    }

    drive::Options options;
    Registry types = engineTypes();

private:
    TemporaryFolder folder_;
};

TEST_F(DriveTest, SameScriptAndSeedGiveTheSameStateHash)
{
    const std::string script = "monkey 2\nhold Walk 0.5\nrestart\nmonkey 1\n";
    options.seed = 4;
    const std::uint64_t first = hashAfter(script);
    // Equal seeds must agree across a restart within the script. The two checks below show that
    // the hash is not simply constant: it changes with the seed, and with half a second more of
    // random input.
    EXPECT_EQ(hashAfter(script), first);
    options.seed = 5;
    EXPECT_NE(hashAfter(script), first);
    options.seed = 4;
    EXPECT_NE(hashAfter("monkey 2\nhold Walk 0.5\nrestart\nmonkey 1.5\n"), first);
}

TEST_F(DriveTest, ShippedWorkshopsPlayTheSameUnderTheSameSeed)
{
    // The macro has to be a string literal, since it is joined to "/content" at compile time.
    options.contentFolder = TARSEL_SOURCE_DIR "/content";
    // Replaces the fixture's registry, as these scenes use the game's own components.
    types = Tarsel::registeredTypes();
    for (const char* scene : {"workshop_physics", "workshop_locomotion"}) {
        options.scene = scene;
        options.seed = 11;
        EXPECT_EQ(hashAfter("monkey 2"), hashAfter("monkey 2")) << scene;
    }
}

TEST_F(DriveTest, StateHashCoversEveryPoseAndTheLiveProfile)
{
    using Tarsel::System::Tarsel_ProfileManager;
    write("yard.yaml",
        "objects: {Rock: {children: {Pebble: {active: false}}}, _ProfileManager: {Tarsel_ProfileManager: {}}}");
    drive::Session session(options, Tarsel::registeredTypes());
    session.boot();
    const Ref<Tarsel_ProfileManager> manager = findComponent<Tarsel_ProfileManager>();
    ASSERT_TRUE(manager);
    const std::uint64_t withoutProfile = drive::stateHash();
    // From here each step changes one thing and leaves the earlier changes in place: a profile
    // where there was none, then a field of it, then a position.
    manager->CurrentProfile = std::make_shared<Tarsel::System::Tarsel_Profile>();
    const std::uint64_t fresh = drive::stateHash();
    manager->CurrentProfile->TotalSaves = 3;
    const std::uint64_t saved = drive::stateHash();
    // Pebble is inactive, hence Inactive::Include. The shift of a thousandth shows that hidden
    // objects and small moves count.
    findObject("Rock/Pebble", Inactive::Include)->setLocalPosition({0, 0.001f, 0});
    const std::uint64_t moved = drive::stateHash();
    // A set drops duplicates, so a size of 4 means that no two of the hashes are equal; a step
    // that the hash missed would leave 3.
    EXPECT_EQ(std::set<std::uint64_t>({withoutProfile, fresh, saved, moved}).size(), 4u);
    session.finish();
}

TEST_F(DriveTest, ExitsZeroOnlyWhenEveryLineHeldAndNamesTheLineThatDidNot)
{
    // other.play is expected to hold, comment and blank line included. bad.play fails at its
    // second line whenever it runs, since Rock is at 1 and not 3, so the conditional cases below
    // can tell by the exit code whether it was included.
    write("other.play", "wait 0.1\n# a comment\n\nexpect Rock.position.x 1");
    write("bad.play", "wait 0.1\nexpect Rock.position.x 3");
    // Each text in `told` must appear in standard error; a case with none checks the exit code
    // alone. Times add up across includes: 0.2 s in the script and 0.1 s in bad.play give the 0.30
    // s of that message. The first "until" fails because no input moves Walker, so z stays at 0
    // for the whole 0.3 s. A line "error TEXT" turns the matching logged error from a failure into
    // a requirement, so it fails when nothing trips.
    const struct {
        const char* script;
        int code;
        std::vector<std::string> told;
    } cases[] = {
        {"wait 0.5\nexpect Rock.position.x 1\nexpect Rock.position.x < 2\nprint Rock.position", 0, {}},
        {"wait 0.5\nexpect Rock.position.x 2", 1,
            {"script.play:2: expect Rock.position.x 2", "Rock.position.x is 1", "at 0.50 s of game time"}},
        {"until Walker.position.z > 5 0.3", 1, {"script.play:1:", "at 0.30 s of game time, in game state absent"}},
        {"hold Walk 1\nuntil Walker.position.z > 5 1", 0, {}},
        {"dance", 1, {"script.play:1: dance", "unknown command \"dance\""}},
        {"press Jump", 1, {"unknown action \"Jump\"; expected one of Turn, Walk"}},
        {"wait", 1, {"expected: wait SECONDS"}},
        {"axis Walk 0.5 1\nuntil Walker.position.z > 2 1", 0, {}},
        {"axis Walk 3 1", 1, {"expected a value from -1 to 1, found 3"}},
        {"expect Rock.weight 1", 1, {"Object has no member \"weight\""}},
        {"key T", 1, {"an error was logged: the wanderer tripped"}},
        {"error tripped\nkey T", 0, {}},
        {"error tripped\nwait 0.1", 1, {"no error said \"tripped\""}},
        {"include other.play\nmonkey 1\nkey W\ntype hello", 0, {}},
        {"wait 0.2\ninclude bad.play", 1, {"bad.play:2: expect Rock.position.x 3", "at 0.30 s"}},
        {"include bad.play if Rock.position.x 2\ninclude bad.play unless Rock.position.x < 2", 0, {}},
        {"include bad.play if Rock.position.x >= 1", 1, {"bad.play:2: expect Rock.position.x 3"}},
        {"include bad.play when Rock.position.x 1", 1, {"expected \"if\" or \"unless\", found \"when\""}},
        {"screenshot shot.png", 0, {}},
        {"type \"not closed", 1, {"a quotation is not closed"}},
        {"expect Stone.active true", 1, {"\"Stone\" names 2 objects in play; name one of their parents too"}},
        {"expect Hedge/Stone.active true\nexpect Twig.active true", 0, {}},
    };
    for (const auto& [script, code, told] : cases) {
        const Run run = play(script);
        EXPECT_EQ(run.code, code) << script << "\n" << run.err;
        for (const std::string& text : told)
            EXPECT_THAT(run.err, HasSubstr(text)) << script;
    }
}

TEST_F(DriveTest, StatsEndWithEveryNamedLine)
{
    options.stats = true;
    const Run run = play("wait 1");
    // Stops here on failure, as the statistics are worth reading only after a good run.
    ASSERT_EQ(run.code, 0) << run.err;
    // Timings and memory differ between machines, so those lines are checked by name alone. The
    // game time, the visited scene and the median of allocations per frame are checked with their
    // values.
    for (const char* name : {"game_seconds: 1.00", "wall_seconds:", "frame_ms_p50:", "frame_ms_p99:", "frame_ms_max:",
             "allocations_per_frame_p50: 0", "peak_rss_mb:", "scenes_visited: yard",
             "state_hash:", "stage_physics_steps_seconds:", "stage_destruction_seconds:"})
        EXPECT_THAT(run.out, HasSubstr(name));
}

TEST_F(DriveTest, BrokenFirstSceneFailsTheRun)
{
    write("yard.yaml", "objects: {Walker: {Wandrer: {}}}");
    const Run run = play("wait 1");
    EXPECT_EQ(run.code, 1);
    EXPECT_THAT(run.err, HasSubstr("yard.yaml:1: unknown component \"Wandrer\""));
    EXPECT_THAT(run.err, Not(HasSubstr("game_seconds")));
}

TEST_F(DriveTest, RandomInputBootsAQuitGameAgainAndFailsOnAStateThatNoInputLeaves)
{
    // A load that never ends: only quitting leaves it.
    types = Tarsel::registeredTypes();
    // Quitter ends the game when the random input presses Walk. The run has to start it again and
    // still finish with code 0, though the state is Loading after every boot.
    types.add<Quitter>();
    write("yard.yaml", "objects: {Game: {Tarsel_SystemStates: {CurrentState: Loading}, Quitter: {}}}");
    EXPECT_EQ(play("monkey 150").code, 0);

    // The same scene without Quitter: no input can change the state now. The 150 s of random input
    // are longer than the 120 s that the driver allows in one state, so the limit is reached
    // before the script ends.
    write("yard.yaml", "objects: {Game: {Tarsel_SystemStates: {CurrentState: Loading}}}");
    const Run stuck = play("monkey 150");
    EXPECT_EQ(stuck.code, 1);
    EXPECT_THAT(stuck.err, HasSubstr("random input has not left Loading in None for 120 s"));
}

}
