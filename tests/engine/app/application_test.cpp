/*
 * Checks what the application tells components about focus, pause and quitting, and what it reads
 * from its environment. Witness components write each callback into one shared journal, so the
 * tests can compare the order across objects as well as the content. Requests made between frames
 * are queued and delivered by the next frame.
 */
#include "tests/support/engine_test.hpp"

using namespace engine;
using testing::ElementsAre;

namespace {

// Global because components made from content have no other way back to the test; the fixture
// empties it before each one.
std::vector<std::string> journal;

/// Writes down what the application tells it, and its own frame steps.
class Witness : public Component {
public:
    bool Refuses = false;

    static void describe(Type<Witness>& type) { type.field("Refuses", &Witness::Refuses); }

private:
    void onFirstFrame() override { journal.push_back(object().name() + " first frame"); }
    void onFocusChanged(bool focused) override
    {
        journal.push_back(fmt::format("{} focus {}", object().name(), focused));
    }
    void onPauseChanged(bool paused) override
    {
        journal.push_back(fmt::format("{} pause {}", object().name(), paused));
    }

    // Writes its entry before refusing, so that a refused quit shows in the journal too.
    void onQuitRequested() override
    {
        journal.push_back(object().name() + " quit");
        if (Refuses)
            application().refuseQuit();
    }
};

class ApplicationTest : public test::EngineTest {
protected:
    ApplicationTest()
    {
        journal.clear();
        types.add<Witness>();
    }
};

// The state changes at once, while the callbacks wait for the frame. The second setFocused(false)
// changes nothing and adds no call, but pausing and resuming are both told. A disabled component
// still hears these calls though it gets no first frame; one on an inactive object hears nothing.
TEST_F(ApplicationTest, FocusPauseAndQuitReachComponentsAtTheStartOfTheNextFrame)
{
    add("Awake: {Witness: {}}");
    add("Dozing: {Witness: {enabled: false}}");
    add("Away: {active: false, Witness: {}}");
    application().setFocused(false);
    application().setFocused(false);
    application().setPaused(true);
    application().setPaused(false);
    application().requestQuit();
    EXPECT_THAT(journal, testing::IsEmpty());
    EXPECT_FALSE(application().focused());

    frames();
    EXPECT_THAT(journal,
        ElementsAre("Awake focus false", "Dozing focus false", "Awake pause true", "Dozing pause true",
            "Awake pause false", "Dozing pause false", "Awake quit", "Dozing quit", "Awake first frame"));
    EXPECT_TRUE(application().hasExited());
}

TEST_F(ApplicationTest, AQuitThatOneComponentRefusesKeepsItRunningUntilItExits)
{
    add("Door: {Witness: {}}");
    add("Keeper: {Witness: {Refuses: true}}");
    frames();
    // One refusal is enough, yet both components are asked, and only once although two frames
    // pass. exit() then ends it without asking again.
    application().requestQuit();
    frames(2);
    EXPECT_FALSE(application().hasExited());
    application().exit();
    EXPECT_TRUE(application().hasExited());
    EXPECT_THAT(journal, ElementsAre("Door first frame", "Keeper first frame", "Door quit", "Keeper quit"));
}

TEST_F(ApplicationTest, DeviceAndProcessComeFromTheEnvironment)
{
    // The environment is filled in before running() is first called, so that the application
    // starts with these values.
    const auto midnight = std::chrono::sys_days(std::chrono::year(2024) / 12 / 24);
    environment.deviceLanguage = "pt";
    environment.memoryMegabytes = 512;
    environment.now = [=] { return midnight; };
    const Application& app = running().application();
    EXPECT_EQ(app.dataFolder(), environment.dataFolder);
    EXPECT_EQ(app.deviceLanguage(), "pt");
    EXPECT_EQ(app.memoryMegabytes(), 512);
    EXPECT_EQ(app.now(), midnight);
    EXPECT_FALSE(app.isEditor());
    EXPECT_EQ(app.targetFrameRate, 0);
    EXPECT_TRUE(app.focused());

    logInfo("said");
    logWarning("warned");
    logError("failed");
    EXPECT_THAT(warnings, ElementsAre("warned"));
    EXPECT_THAT(takeErrors(), ElementsAre("failed"));
}

}
