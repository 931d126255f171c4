/*
 * Checks how objects form a tree: finding them and their components, tags and layers, sibling
 * order, poses, activity, scene changes, and the messages and events that run between them. Scenes
 * are written as short YAML texts, so a test's starting point can be read in one place. Several
 * tests read the shared trace of lifecycle calls or the error log; taking either empties it, so a
 * take also marks where the watched part begins.
 */
#include "engine/scene/event.hpp"
#include "engine/scene/scenes.hpp"
#include "tests/engine/scene/trace.hpp"

using namespace engine;
using test::takeTrace;
using test::trace;
using test::Traced;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Counts the messages that reach it. The two methods can be sent by name because describe
// registers them.
struct Lamp : Component {
    int lit = 0;
    float level = 0;

    void light() { ++lit; }
    void dim(float to) { level = to; }

    static void describe(Type<Lamp>& type)
    {
        type.method("light", &Lamp::light);
        type.method("dim", &Lamp::dim);
    }
};

// Adds nothing of its own: it is there to show that a search for Lamp also finds classes derived
// from it, while a search for Lantern passes over plain lamps.
struct Lantern : Lamp {};

class HierarchyTest : public test::SceneTest {
protected:
    // The types have to be known before a scene text can name them, so they are added ahead of the
    // test body.
    HierarchyTest() { types.add<Lamp, Lantern>(); }

    // Takes objects as well as components. Whatever has a path is listed by its path, anything
    // else by the name of the object it sits on.
    std::vector<std::string> names(const auto& found)
    {
        std::vector<std::string> result;
        for (const auto& each : found) {
            if constexpr (requires { each->path(); })
                result.push_back(each->path());
            else
                result.push_back(each->object().name());
        }
        return result;
    }

    std::string nameOf(const Ref<Lamp>& found) { return found ? found->object().name() : "none"; }
};

TEST_F(HierarchyTest, ObjectsAreFoundByNamePathTypeAndTag)
{
    add(R"(
House:
  children:
    Hall: {tag: Player, Lamp: {}, children: {Shelf: {Lantern: {}}}}
    Cellar: {active: false, tag: Player, Lamp: {}}
Yard: {tag: Player, Lantern: {}}
)");
    EXPECT_EQ(findObject("House/Hall/Shelf")->path(), "House/Hall/Shelf");
    // A bare name is found at any depth, while a name with slashes is followed from the top.
    EXPECT_EQ(findObject("Shelf")->path(), "House/Hall/Shelf");
    EXPECT_FALSE(findObject("House/Cellar"));
    EXPECT_TRUE(findObject("House/Cellar", Inactive::Include));
    EXPECT_FALSE(findObject("House/Attic"));

    EXPECT_EQ(nameOf(findComponent<Lamp>()), "Hall");
    EXPECT_EQ(nameOf(findComponent<Lantern>()), "Shelf");
    EXPECT_THAT(names(findComponents<Lamp>()), ElementsAre("Hall", "Shelf", "Yard"));
    // Results come in the order of the tree, each object before its children and those before the
    // next sibling. That is why Cellar stands between Shelf and Yard.
    EXPECT_THAT(names(findComponents<Lamp>(Inactive::Include)), ElementsAre("Hall", "Shelf", "Cellar", "Yard"));
    EXPECT_THAT(names(findObjectsWithTag("Player")), ElementsAre("House/Hall", "Yard"));
}

TEST_F(HierarchyTest, ComponentsAreSearchedOnAboveAndBelowByBaseClass)
{
    add(R"(
Top:
  Lamp: {}
  children:
    Middle:
      children:
        Off: {active: false, Lantern: {}, children: {Deep: {Lamp: {}}}}
        Bottom: {Lantern: {}}
)");
    const Ref<Object> top = find("Top"), middle = find("Top/Middle"), off = find("Top/Middle/Off");
    const Ref<Object> deep = find("Top/Middle/Off/Deep"), bottom = find("Top/Middle/Bottom");
    // Searches both up and down begin with the object itself, so Bottom finds its own lantern when
    // asked for what is above. An inactive object hides what is below it: Deep is not switched off
    // itself but is passed over because Off is. A search that starts on Off still finds Off's own.
    // The searches are kept as functions so that a failure names its case.
    const struct {
        const char* search;
        std::function<std::string()> found;
        const char* expected;
    } cases[] = {
        {"own", [&] { return nameOf(middle->get<Lamp>()); }, "none"},
        {"below", [&] { return nameOf(middle->getInChildren<Lamp>()); }, "Bottom"},
        {"below with inactive", [&] { return nameOf(middle->getInChildren<Lamp>(Inactive::Include)); }, "Off"},
        {"above", [&] { return nameOf(bottom->getInParent<Lamp>()); }, "Bottom"},
        {"above by base class", [&] { return nameOf(middle->getInParent<Lamp>()); }, "Top"},
        {"above, skipping the inactive", [&] { return nameOf(deep->getInParent<Lamp>()); }, "Top"},
        {"above with inactive", [&] { return nameOf(deep->getInParent<Lamp>(Inactive::Include)); }, "Deep"},
        {"exact class", [&] { return nameOf(top->getInChildren<Lantern>()); }, "Bottom"},
        {"all below", [&] { return fmt::format("{}", fmt::join(names(top->getAllInChildren<Lamp>()), " ")); },
            "Top Bottom"},
        {"all below with inactive",
            [&] { return fmt::format("{}", fmt::join(names(top->getAllInChildren<Lamp>(Inactive::Include)), " ")); },
            "Top Off Deep Bottom"},
        {"on an inactive one", [&] { return nameOf(off->getInChildren<Lamp>()); }, "Off"},
    };
    for (const auto& [search, found, expected] : cases)
        EXPECT_EQ(found(), expected) << search;
}

TEST_F(HierarchyTest, TagsAndLayersAreThoseTheManifestNames)
{
    const Ref<Object> guard = add("Guard: {tag: Enemy, layer: Ground}");
    EXPECT_TRUE(guard->hasTag("Enemy"));
    EXPECT_EQ(guard->layer(), 1);
    EXPECT_EQ(layerNumber("Enemy"), 3);
    EXPECT_EQ(layerNumber("Sky"), -1);
    // The unknown name "Sky", whose number is -1, adds nothing to the mask and leaves the other
    // two in place.
    const LayerMask mask = LayerMask::of({"Ground", "Enemy", "Sky"});
    EXPECT_TRUE(mask.contains(1));
    EXPECT_TRUE(mask.contains(3));
    EXPECT_FALSE(mask.contains(0));
    EXPECT_FALSE((~mask).contains(3));
    // A layer number out of range is ignored and the old layer stays.
    guard->setLayer(40);
    EXPECT_EQ(guard->layer(), 1);

    add("Stray: {tag: Ghost, layer: Sky}");
    // The list holds just the two errors of Stray, so the lookups of "Sky" and the refused layer
    // above logged nothing.
    EXPECT_THAT(takeErrors(),
        ElementsAre(testing::HasSubstr("unknown tag \"Ghost\"; expected one of Player, Enemy"),
            testing::HasSubstr("unknown layer \"Sky\"")));
}

TEST_F(HierarchyTest, ChildrenKeepTheirOrder)
{
    const Ref<Object> shelf = add("Shelf: {children: {A: {}, B: {}, C: {}}}");
    // Moving C to the front gives C, A, B. The index 99 is cut to the last place, which gives C,
    // B, A, and D is then added at the end.
    find("Shelf/C")->setSiblingIndex(0);
    find("Shelf/A")->setSiblingIndex(99);
    createObject("D", shelf);
    std::vector<std::string> order;
    for (const Ref<Object>& child : shelf->children())
        order.push_back(child->name());
    EXPECT_THAT(order, ElementsAre("C", "B", "A", "D"));
    EXPECT_EQ(shelf->child(1)->name(), "B");
    // Four children have the indices 0 to 3, so 4 gives an empty reference.
    EXPECT_FALSE(shelf->child(4));
    EXPECT_EQ(find("Shelf/D")->siblingIndex(), 3);
}

TEST_F(HierarchyTest, ReparentingKeepsTheWorldPoseOrTheLocalOne)
{
    const Ref<Object> arm = add("Arm: {position: [1, 2, 3], rotation: [0, 90, 0], scale: 2}");
    const Ref<Object> hand = add("Hand: {position: [5, 0, 0], rotation: [0, 0, 30]}");
    const Vec3 position = hand->position();
    const Quat rotation = hand->rotation();

    // To stay where it is in the world, the hand gets new local values: under an arm of scale 2,
    // its world scale of 1 becomes a local 0.5.
    hand->setParent(arm, Keep::WorldPose);
    EXPECT_TRUE(nearlyEqual(hand->position(), position));
    EXPECT_TRUE(nearlyEqual(hand->rotation(), rotation));
    EXPECT_TRUE(nearlyEqual(hand->scale(), Vec3(1)));
    EXPECT_TRUE(nearlyEqual(hand->localScale(), Vec3(0.5f)));
    EXPECT_EQ(hand->path(), "Arm/Hand");

    const Vec3 local = hand->localPosition();
    // Keeping the local pose does the opposite: the numbers stay and the place moves. Without a
    // parent, local and world position are the same.
    hand->setParent(nullptr, Keep::LocalPose);
    EXPECT_TRUE(nearlyEqual(hand->position(), local));
    hand->setParent(arm, Keep::LocalPose);
    EXPECT_TRUE(nearlyEqual(hand->localPosition(), local));
    EXPECT_TRUE(nearlyEqual(hand->position(), arm->toWorldPoint(hand->localPosition())));

    // The hand is under the arm, so this would close a loop. It is refused and both stay where
    // they were, as with the hand under itself below.
    arm->setParent(hand);
    EXPECT_EQ(arm->path(), "Arm");
    hand->setParent(hand);
    EXPECT_EQ(hand->path(), "Arm/Hand");
}

TEST_F(HierarchyTest, PosesComposeDownTheHierarchyAndMoveInEitherSpace)
{
    const Ref<Object> arm = add("Arm: {position: [1, 0, 0], rotation: [0, 90, 0], scale: 2, children: {Hand: {}}}");
    const Ref<Object> hand = find("Arm/Hand");
    // Each case starts from the pose the one before it left, so their order matters. In the first,
    // the local (0,0,1) is doubled and turned to (2,0,0), and the arm's place makes it (3,0,0).
    // Translating is not scaled: it moves by one unit. In "round a point", the offset (0,4,0) from
    // (2,0,1) turns to (-4,0,0), which ends at (-2,0,1).
    const struct {
        const char* move;
        std::function<void()> act;
        Vec3 position;
        Vec3 forward;
    } cases[] = {
        {"local position",
            [&] {
                hand->setLocalPosition({0, 0, 1});
            },
            {3, 0, 0}, Right},
        {"world position",
            [&] {
                hand->setPosition({1, 4, 0});
            },
            {1, 4, 0}, Right},
        {"along its own axes",
            [&] {
                hand->translate({0, 0, 1});
            },
            {2, 4, 0}, Right},
        {"along the world's",
            [&] {
                hand->translate({0, 0, 1}, Space::World);
            },
            {2, 4, 1}, Right},
        {"turn in place",
            [&] {
                hand->rotate({0, 90, 0});
            },
            {2, 4, 1}, -Forward},
        {"turn about the world",
            [&] {
                hand->rotate({90, 0, 0}, Space::World);
            },
            {2, 4, 1}, Up},
        {"round a point",
            [&] {
                hand->rotateAround({2, 0, 1}, Forward, 90);
            },
            {-2, 0, 1}, -Right},
        {"look at",
            [&] {
                hand->lookAt({-2, 0, 5});
            },
            {-2, 0, 1}, Forward},
        {"look at itself", [&] { hand->lookAt(hand->position()); }, {-2, 0, 1}, Forward},
    };
    for (const auto& [move, act, position, forward] : cases) {
        act();
        EXPECT_TRUE(nearlyEqual(hand->position(), position)) << move;
        EXPECT_TRUE(nearlyEqual(hand->forward(), forward)) << move;
        EXPECT_TRUE(nearlyEqual(arm->toLocalPoint(hand->position()), hand->localPosition())) << move;
        // Half a unit in the hand's own space is one unit in the world, since the arm's scale of 2
        // applies to points.
        EXPECT_TRUE(nearlyEqual(hand->toWorldPoint({0, 0, 0.5f}), position + forward)) << move;
    }
    EXPECT_TRUE(nearlyEqual(hand->scale(), Vec3(2)));
    // Directions are turned but not scaled, so the result still has length 1.
    EXPECT_TRUE(nearlyEqual(hand->toLocalDirection(hand->forward()), Forward));
}

struct PoseWatcher : Component {
    int told = 0;
    void onPoseChanged() override { ++told; }
};

TEST_F(HierarchyTest, MovingAnObjectTellsThoseUnderItOnceUntilThePoseIsRead)
{
    const Ref<Object> arm = add("Arm: {children: {Hand: {}}}");
    const Ref<PoseWatcher> hand = find("Arm/Hand")->add<PoseWatcher>();
    // Reading the pose brings it up to date, and the next change above it is then told again.
    hand->object().position();
    arm->setLocalPosition({1, 0, 0});
    arm->setLocalEuler({0, 30, 0});
    // Two changes with no reading between them are told once, as the pose was already known to be
    // out of date.
    EXPECT_EQ(hand->told, 1);
    hand->object().position();
    arm->setLocalScale(Vec3(2));
    EXPECT_EQ(hand->told, 2);
    arm->setLocalScale(Vec3(2));
    hand->object().position();
    // The position is the one the arm already has. The pose was read just before, so a real change
    // would have been told; setting an equal value is not one.
    arm->setLocalPosition({1, 0, 0});
    EXPECT_EQ(hand->told, 2);
}

TEST_F(HierarchyTest, ReparentingUnderAnInactiveObjectDeactivates)
{
    const Ref<Object> box = add("Box: {active: false}");
    const Ref<Object> lamp = add("Lamp: {Traced: {name: lamp}}");
    // Drops the lines from creating and enabling the lamp, so the trace below holds just what
    // reparenting causes.
    takeTrace();
    lamp->setParent(box);
    EXPECT_FALSE(lamp->activeInHierarchy());
    // The lamp's own switch is untouched, which is why it comes back on as soon as it leaves the
    // box.
    EXPECT_TRUE(lamp->activeSelf());
    lamp->setParent(nullptr);
    EXPECT_THAT(takeTrace(), ElementsAre("lamp disable", "lamp enable"));
}

TEST_F(HierarchyTest, ObjectsKeptAcrossScenesSurviveTheChange)
{
    write("manifest.yaml", "scenes: {hall: hall.yaml, yard: yard.yaml}");
    write("hall.yaml", "objects: {Manager: {Traced: {name: manager}, children: {Screen: {}}}, Chair: {}}");
    write("yard.yaml", "objects: {Tree: {}}");
    // Starts again so that the scenes named in the manifest just written are known.
    boot();
    scenes().load("hall");
    // Keeping a child keeps the tree it belongs to: Manager survives with it, and the path stays
    // the same.
    find("Manager/Screen")->keepAcrossScenes();
    const Ref<Object> chair = find("Chair");
    scenes().load("yard");
    EXPECT_TRUE(find("Manager/Screen"));
    EXPECT_TRUE(find("Tree"));
    // The reference is empty once its object has gone with the old scene.
    EXPECT_FALSE(chair);
    EXPECT_EQ(scenes().currentName(), "yard");
    EXPECT_THAT(scenes().history(), ElementsAre("hall", "yard"));
    // Manager was neither disabled nor created again by the change.
    EXPECT_THAT(takeTrace(), ElementsAre("manager create", "manager enable"));
}

TEST_F(HierarchyTest, MessagesReachEveryComponentThatHasTheMethod)
{
    const Ref<Object> object = add("Post: {Lamp: {}, Lantern: {enabled: false}, Traced: {name: x}}");
    // The lantern is disabled but still gets messages; what stops them is the object being
    // inactive, as the end of the test shows.
    object->send("light");
    // The whole number is converted to the float that dim takes.
    object->send("dim", 3);
    // An argument too many is dropped and the method is still called, which makes the second count
    // of lit.
    object->send("light", true);
    // Text cannot become a number, so dim is not called and the level stays at 3.
    object->send("dim", std::string("much"));
    object->send("missing");
    const std::vector<Ref<Lamp>> lamps = object->getAll<Lamp>();
    EXPECT_EQ(lamps[0]->lit, 2);
    EXPECT_EQ(lamps[1]->lit, 2);
    EXPECT_EQ(lamps[1]->level, 3);
    EXPECT_TRUE(object->understands("dim", 0.5f));
    // dim needs a value, so without one the message is not understood.
    EXPECT_FALSE(object->understands("dim"));

    object->setActive(false);
    object->send("light");
    EXPECT_EQ(lamps[0]->lit, 2);
}

TEST_F(HierarchyTest, ListenersMayLeaveAndJoinWhileAnEventIsRaised)
{
    Event<int> rang;
    const Ref<Object> owner = add("Owner: {}");
    std::vector<std::string> heard;
    rang.connect([&](int n) { heard.push_back(fmt::format("first {}", n)); });
    // Leaves and adds another listener while the event is being raised. The one that joins is not
    // called in that round, so "joined" is first heard with 2, and those further down the list are
    // still reached.
    rang.connect(*owner, [&](int n) {
        heard.push_back(fmt::format("owned {}", n));
        rang.disconnect(*owner);
        rang.connect([&](int m) { heard.push_back(fmt::format("joined {}", m)); });
    });
    const Ref<Object> other = add("Other: {}");
    rang.connect(*other, [&](int n) { heard.push_back(fmt::format("other {}", n)); });
    rang(1);
    // A listener tied to an object goes with it. The frame is run because destruction takes effect
    // at the end of one.
    other->destroy();
    frames();
    rang(2);
    EXPECT_THAT(heard, ElementsAre("first 1", "owned 1", "other 1", "first 2", "joined 2"));

    // A listener that throws is logged and does not keep the next one from being called.
    rang.connect([&](int) { throw std::runtime_error("broke"); });
    rang.connect([&](int n) { heard.push_back(fmt::format("last {}", n)); });
    rang(3);
    EXPECT_THAT(takeErrors(), ElementsAre("The engine failed in a listener: broke"));
    EXPECT_EQ(heard.back(), "last 3");
    rang.disconnectAll();
    rang(4);
    EXPECT_EQ(heard.back(), "last 3");
}

TEST_F(HierarchyTest, UsingAnAbsentReferenceIsLoggedAtTheCallbackAndPlayGoesOn)
{
    const Ref<Object> object = add("Broken: {Traced: {name: broken}}");
    object->get<Traced>()->on("frame", [](Traced&) {
        Ref<Object> gone;
        // Using an empty reference throws, which ends this callback. The engine catches it there
        // and logs the component, the object and the callback.
        gone->setActive(false);
    });
    frames(2);
    // Two frames give two errors, so the component is not switched off after its first failure,
    // and its late frame still runs.
    EXPECT_THAT(takeErrors(),
        ElementsAre("Traced on \"Broken\" failed in onFrame: used an absent reference",
            "Traced on \"Broken\" failed in onFrame: used an absent reference"));
    EXPECT_THAT(takeTrace(), testing::Contains("broken late"));
}

}
