/*
 * Pins down when a component's callbacks come, from creation to destruction. The tests build
 * objects from YAML or by hand, hang Traced components on them, play frames and compare the lines
 * these put in the shared trace. takeTrace() also empties the trace, so a comparison sees just
 * what happened since the last call, and a bare call drops the lines of the setup.
 */
#include "engine/scene/event.hpp"
#include "engine/scene/scenes.hpp"
#include "tests/engine/scene/trace.hpp"

using namespace engine;
using test::takeTrace;
using test::trace;
using test::Traced;
using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

class LifecycleTest : public test::SceneTest {};

TEST_F(LifecycleTest, StepsComeInTheirOrderAndDestroyOnlyAfterCreate)
{
    // At 50 frames per second each frame played here holds one physics step, so one "lamp physics"
    // is expected per frame.
    framesPerSecond = 50;
    const Ref<Object> object = add("Lamp: {}");
    object->add<Traced>([](Traced& traced) {
        traced.name = "lamp";
        traced.physics = true;
    });
    EXPECT_THAT(takeTrace(), ElementsAre("lamp create", "lamp enable"));

    frames();
    EXPECT_THAT(takeTrace(), ElementsAre("lamp first", "lamp physics", "lamp frame", "lamp late"));

    // Asking twice must still give one disable and one destroy. Until the frame has run the
    // reference holds, and the doomed object still gets its steps.
    object->destroy();
    object->destroy();
    EXPECT_TRUE(object);
    frames();
    EXPECT_THAT(takeTrace(), ElementsAre("lamp physics", "lamp frame", "lamp late", "lamp disable", "lamp destroy"));
    EXPECT_FALSE(object);

    // A component on an inactive object has not been created yet, so destroying the object tells
    // it nothing, not even destroy.
    const Ref<Object> idle = add("Idle: {active: false}");
    idle->add<Traced>([](Traced& traced) { traced.name = "idle"; });
    idle->destroy();
    frames();
    EXPECT_THAT(takeTrace(), IsEmpty());
}

TEST_F(LifecycleTest, FirstFrameWaitsWhileDisabledOrInactive)
{
    // What waking tells depends on what was asleep. Under an inactive object or parent the
    // component is not yet created, so create and enable both come. A disabled component on an
    // active object was created when added, so only enable is left.
    const struct {
        const char* yaml;
        std::function<void(Object&)> wake;
        std::vector<std::string> woken;
    } cases[] = {
        {"Off: {active: false, Traced: {name: a}}", [](Object& object) { object.setActive(true); },
            {"a create", "a enable"}},
        {"Off: {Traced: {name: a, enabled: false}}", [](Object& object) { object.get<Traced>()->setEnabled(true); },
            {"a enable"}},
        {"Parent: {active: false, children: {Off: {Traced: {name: a}}}}",
            [](Object& object) { object.setActive(true); }, {"a create", "a enable"}},
    };
    for (const auto& [yaml, wake, woken] : cases) {
        SCOPED_TRACE(yaml);
        boot();
        const Ref<Object> object = add(yaml);
        frames(3);
        // Drops the create line of the disabled component. A first frame that came too early would
        // be dropped too, and then be missing below.
        takeTrace();
        wake(*object);
        EXPECT_THAT(takeTrace(), ElementsAreArray(woken));
        frames();
        EXPECT_THAT(takeTrace(), ElementsAre("a first", "a frame", "a late"));
        frames();
        EXPECT_THAT(takeTrace(), ElementsAre("a frame", "a late"));
    }
}

TEST_F(LifecycleTest, ComponentAddedInAStepGetsItsFirstFrameBeforeItsFirstStep)
{
    const Ref<Object> host = add("Host: {}");
    host->add<Traced>([](Traced& traced) {
        traced.name = "host";
        traced.on("frame", [](Traced& self) {
            if (engine::clock().frame() == 2)
                self.object().add<Traced>([](Traced& late) { late.name = "late"; });
        });
    });
    frames();
    takeTrace();
    frames();
    // The frame step is already under way, so the newcomer gets no "late frame" line, but its
    // first frame still comes before its late step.
    EXPECT_THAT(
        takeTrace(), ElementsAre("host frame", "late create", "late enable", "late first", "host late", "late late"));
}

TEST_F(LifecycleTest, DestructionTakesTheChildrenButNotThoseSetFreeFirst)
{
    const Ref<Object> house = add(R"(
House:
  Traced: {name: house}
  children:
    Hall: {Traced: {name: hall}, children: {Lamp: {Traced: {name: lamp}}}}
    Yard: {Traced: {name: yard}}
)");
    const Ref<Object> hall = find("House/Hall"), lamp = find("House/Hall/Lamp"), yard = find("House/Yard");
    frames();
    // Yard is set free after destroy() was called but before the frame runs, and that saves it:
    // the tree at the time of destruction decides what goes.
    house->destroy();
    yard->setParent(nullptr);
    takeTrace();
    frames();

    EXPECT_FALSE(house);
    EXPECT_FALSE(hall);
    EXPECT_FALSE(lamp);
    ASSERT_TRUE(yard);
    EXPECT_EQ(yard->path(), "Yard");
    EXPECT_THAT(takeTrace(),
        ElementsAre("house frame", "hall frame", "lamp frame", "yard frame", "house late", "hall late", "lamp late",
            "yard late", "house disable", "hall disable", "lamp disable", "house destroy", "hall destroy",
            "lamp destroy"));
}

TEST_F(LifecycleTest, ReferencesHoldWhileTheDoomedAreTold)
{
    add("Parent: {Traced: {name: parent}, children: {Child: {Traced: {name: child}}}}");
    const Ref<Traced> child = find<Traced>("Parent/Child");
    // Parents are told of destruction before their children, so the reference is tested while the
    // child's own destroy is still to come.
    find<Traced>("Parent")->on("destroy", [child](Traced&) { trace(child ? "child still there" : "child gone"); });
    find("Parent")->destroy();
    frames();
    EXPECT_THAT(takeTrace(), Contains("child still there"));
    EXPECT_FALSE(child);
}

TEST_F(LifecycleTest, DelayedDestructionOutlivesWhoAskedForIt)
{
    const Ref<Object> target = add("Target: {}");
    const Ref<Object> asker = add("Asker: {Traced: {name: asker}}");
    // The delay counts from the asker's first frame: 0.4 s falls short of 0.5 s, 0.6 s in all is
    // past it. The asker is gone by then, so the pending destruction must not depend on it.
    asker->get<Traced>()->on("first", [target](Traced& self) {
        target->destroy(0.5f);
        self.object().destroy();
    });
    play(0.4f);
    EXPECT_TRUE(target);
    EXPECT_FALSE(asker);
    play(0.2f);
    EXPECT_FALSE(target);
}

TEST_F(LifecycleTest, RemovingOneComponentLeavesTheOthers)
{
    const Ref<Object> object = add("Box: {Traced: {name: a}, Traced#2: {name: b}}");
    const Ref<Traced> first = object->get<Traced>();
    frames();
    first->remove();
    first->remove();
    takeTrace();
    frames();
    EXPECT_FALSE(first);
    ASSERT_EQ(object->components().size(), 1u);
    EXPECT_THAT(takeTrace(), ElementsAre("a frame", "b frame", "a late", "b late", "a disable", "a destroy"));

    // get() now finds b, the one left. cancelCalls() must leave the delayed removal standing,
    // though it withdraws delayed calls.
    object->get<Traced>()->remove(0.5f);
    object->get<Traced>()->cancelCalls();
    play(0.6f);
    EXPECT_TRUE(object->components().empty());
}

/// Makes objects and does away with others from within one kind of dispatch.
struct Churner : Traced {
    void churn()
    {
        for (int i = 0; i < 3; ++i)
            createObject("Made")->add<Traced>([](Traced& traced) { traced.name = "made"; });
        if (const Ref<Object> victim = findObject("Victim"))
            victim->destroy();
        if (const Ref<Object> sleeper = findObject("Sleeper"))
            sleeper->setActive(false);
    }

    static void describe(Type<Churner>& type)
    {
        type.base<Traced>();
        // The message and the delayed call find the method by this name.
        type.method("churn", &Churner::churn);
    }
};

Routine churnInAFrame(Ref<Churner> churner)
{
    // A routine's first step runs inside start(), so without this wait the churn would not happen
    // while routines are being resumed.
    co_await nextFrame();
    churner->churn();
}

TEST_F(LifecycleTest, ObjectsComeAndGoInTheMiddleOfAnyDispatch)
{
    const auto churnIn = [](const char* callback) {
        return [callback](Churner& churner) {
            churner.on(callback, [](Traced& self) { static_cast<Churner&>(self).churn(); });
        };
    };
    const std::pair<const char*, std::function<void(Churner&)>> cases[] = {
        {"physics step", churnIn("physics")},
        {"first frame", churnIn("first")},
        {"frame", churnIn("frame")},
        {"late frame", churnIn("late")},
        {"enable",
            [](Churner& churner) {
                // The component is already enabled when the hook is set, so it is switched off and
                // on to be told again.
                churner.on("enable", [](Traced& self) { static_cast<Churner&>(self).churn(); });
                churner.setEnabled(false);
                churner.setEnabled(true);
            }},
        {"message", [](Churner& churner) { churner.object().send("churn"); }},
        {"delayed call", [](Churner& churner) { churner.callLater("churn", 0); }},
        {"event",
            [](Churner& churner) {
                Event<> rung;
                // With two listeners, the first churn happens while another is still to be called,
                // and the second meets a victim already doomed.
                rung.connect(churner, [&churner] { churner.churn(); });
                rung.connect(churner, [&churner] { churner.churn(); });
                rung();
            }},
        {"routine", [](Churner& churner) { churner.start(churnInAFrame(churner)); }},
        {"destruction",
            [](Churner& churner) {
                churner.on("destroy", [](Traced& self) { static_cast<Churner&>(self).churn(); });
                churner.object().destroy();
            }},
    };
    for (const auto& [dispatch, arrange] : cases) {
        SCOPED_TRACE(dispatch);
        boot();
        add("Before: {Traced: {name: before}}");
        const Ref<Churner> churner = add("Host: {}")->add<Churner>([](Churner& self) { self.name = "churner"; });
        const Ref<Object> victim = add("Victim: {Traced: {name: victim}}");
        const Ref<Object> sleeper = add("Sleeper: {Traced: {name: sleeper}}");
        arrange(*churner);
        frames(3);

        EXPECT_FALSE(victim);
        EXPECT_FALSE(sleeper->activeSelf());
        const std::vector<std::string> seen = takeTrace();
        EXPECT_EQ(std::ranges::count(seen, "victim destroy"), 1);
        EXPECT_EQ(std::ranges::count(seen, "sleeper disable"), 1);
        // At least three, because callbacks that come each frame churn again and again. Objects
        // made late in the last frame may still await their first frame, so creates are compared
        // with enables.
        EXPECT_GE(std::ranges::count(seen, "made first"), 3);
        EXPECT_EQ(std::ranges::count(seen, "made create"), std::ranges::count(seen, "made enable"));
        EXPECT_THAT(seen, Not(Contains(HasSubstr("before its first frame"))));
    }
}

TEST_F(LifecycleTest, AllObjectsOfALoadedSceneAreCreatedBeforeAnyFirstFrame)
{
    write("manifest.yaml", "scenes: {hall: hall.yaml}");
    write("hall.yaml", "objects: {A: {Traced: {name: a}}, B: {children: {C: {Traced: {name: c}}}}}");
    boot();
    scenes().load("hall");
    frames();
    // A component added by hand is enabled right after its creation. A loaded scene is created as
    // a whole and then enabled as a whole, so onEnable finds the other components created.
    EXPECT_THAT(takeTrace(),
        ElementsAre("a create", "c create", "a enable", "c enable", "a first", "c first", "a frame", "c frame",
            "a late", "c late"));
}

}
