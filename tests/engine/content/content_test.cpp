/*
 * Checks how YAML content becomes objects, components, assets and scenes. Small types declared
 * here cover the kinds of field that content can fill: numbers, names of an enum, lists, and
 * references to objects, components and assets. The tests write files into the content folder,
 * start the engine or add objects, and then look at the fields and references that result. Asset
 * lifetimes are followed through a global count, and broken files through the errors they report.
 * ContentCheck is run over the same files, both for those errors and for components that nothing
 * uses.
 */
#include "engine/content/content.hpp"
#include "engine/content/content_check.hpp"
#include "engine/scene/scenes.hpp"
#include "tests/support/engine_test.hpp"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Content gives these by name; a wrong name is answered with the list of them.
enum class Mood { Calm, Angry };

/// How many of the assets below exist, so that a test can see them freed.
int livingBrains = 0;

/// A creature's mind: an asset, not a component, of which each creature takes its own copy.
struct Brain : Asset {
    float Patience = 1;
    std::vector<std::string> Notes;
    // Lets assets form chains and rings, which the release tests need.
    Ref<Brain> Next;
    // Not described, so content cannot set it; only the cloning callback does.
    bool cloned = false;

    // Only this constructor counts, not an implicit copy. The release tests count a clone as one
    // more living asset, so they depend on clones being built through it.
    Brain() { ++livingBrains; }
    ~Brain() override { --livingBrains; }

    static void describe(Type<Brain>& type)
    {
        type.field("Patience", &Brain::Patience);
        type.field("Notes", &Brain::Notes);
        type.field("Next", &Brain::Next);
    }

    void onCloned(const Asset&) override { cloned = true; }
};

struct HunterBrain : Brain {
    Mood Temper = Mood::Calm;

    static void describe(Type<HunterBrain>& type)
    {
        // Brings in the base's fields, so content can set Patience, Notes and Next on this class
        // too.
        type.base<Brain>();
        // The name in content is separate from the member's: files say Mood for what the code
        // calls Temper.
        type.field("Mood", &HunterBrain::Temper);
    }
};

struct Creature : Component {
    Ref<Brain> Mind;
    Ref<Object> Target;
    Ref<Creature> Friend;
    int Legs = 4;
    // An entry may be written in place, which makes an asset of its own, or point into a file,
    // which gives the shared one.
    std::vector<Ref<Brain>> Spares;

    static void describe(Type<Creature>& type)
    {
        type.field("Mind", &Creature::Mind);
        type.field("Target", &Creature::Target);
        type.field("Friend", &Creature::Friend);
        type.field("Legs", &Creature::Legs);
        type.field("Spares", &Creature::Spares);
    }
};

/// Sees, as it is created, what its fields point at.
struct Watcher : Component {
    Ref<Creature> Watched;
    int legsSeen = -1;

    static void describe(Type<Watcher>& type) { type.field("Watched", &Watcher::Watched); }
    // Stays at -1 if the reference was not resolved in time, and would show the default of 4 if
    // the watched fields were not yet set.
    void onCreate() override { legsSeen = Watched ? Watched->Legs : -1; }
};

/// A base that content places only as the kinds built on it, and a class that code makes for itself.
struct Pet : Component {
    static void describe(Type<Pet>&) {}
};
struct Cat : Pet {
    static void describe(Type<Cat>& type) { type.base<Pet>(); }
};
struct Kennel : Component {
    // Tells the content check not to expect this class in any file.
    static void describe(Type<Kennel>& type) { type.madeByCode(); }
};

class ContentTest : public test::EngineTest {
protected:
    // Pet, Cat and Kennel are left out, since only the test of the check needs them and registers
    // them itself.
    ContentTest() { types.add<Brain, HunterBrain, Creature, Watcher>(); }
};

TEST_F(ContentTest, FieldsAndForwardReferencesAreSetBeforeAnythingIsCreated)
{
    // Guard comes first and points at an object further down. Seeing 3 rather than the default 4
    // shows that references and fields of the whole text are ready before the first onCreate.
    add("Guard: {Watcher: {Watched: Dog}}\nDog: {Creature: {Legs: 3}}");
    EXPECT_EQ(find<Watcher>("Guard")->legsSeen, 3);
}

TEST_F(ContentTest, TemplatesAreInstantiatedWithOverridesAndTheirOwnReferences)
{
    // The three references take different paths: `Head` is a child of the object itself, `/Tail`
    // starts from the template's root, and `..` is the parent.
    write("dog.yaml", R"(
name: Dog
Creature: {Legs: 4, Target: Head, Friend: /Tail}
children:
  Head: {position: [0, 1, 1]}
  Tail: {Creature: {Legs: 0, Target: ..}}
)");
    write("manifest.yaml", "resources: {Dog: dog.yaml}");
    // Fields beside `template` change the root, and those under `overrides` change children by
    // name. What is not mentioned keeps the template's value, such as both of Rex's references.
    const Ref<Object> kennel = add(R"(
Kennel:
  children:
    Rex:
      template: dog.yaml
      position: [3, 0, 0]
      Creature: {Legs: 3}
      overrides:
        Head: {position: [0, 2, 1]}
        Tail: {Creature: {Legs: 1}}
)");
    const Ref<Object> rex = find("Kennel/Rex");
    const Ref<Creature> body = rex->get<Creature>(), tail = find<Creature>("Kennel/Rex/Tail");
    EXPECT_EQ(body->Legs, 3);
    EXPECT_EQ(tail->Legs, 1);
    EXPECT_EQ(body->Target, find("Kennel/Rex/Head"));
    EXPECT_EQ(body->Friend, tail);
    EXPECT_EQ(tail->Target, rex);
    // Rex stands at (3, 0, 0) and the overridden head at (0, 2, 1) within it, which makes (3, 2,
    // 1).
    EXPECT_TRUE(nearlyEqual(find("Kennel/Rex/Head")->position(), Vec3(3, 2, 1)));

    // Made from the template by its manifest name after Rex was changed, it must show the
    // template's own values: four legs, and a head at (0, 0, 5) + (0, 1, 1). Its Target is its own
    // head, not Rex's.
    const Ref<Object> stray = instantiate(content().resource<Template>("Dog"), {0, 0, 5}, {});
    EXPECT_EQ(stray->name(), "Dog");
    EXPECT_EQ(stray->get<Creature>()->Legs, 4);
    EXPECT_EQ(stray->get<Creature>()->Target, stray->findChild("Head"));
    EXPECT_TRUE(nearlyEqual(stray->findChild("Head")->position(), Vec3(0, 1, 6)));

    // References within the copied tree point into the copy, while overridden values such as the
    // three legs are kept.
    const Ref<Object> twin = duplicate(rex);
    EXPECT_EQ(twin->get<Creature>()->Friend, twin->findChild("Tail")->get<Creature>());
    EXPECT_EQ(twin->get<Creature>()->Legs, 3);
    EXPECT_FALSE(instantiate(nullptr));
    EXPECT_TRUE(kennel);
}

TEST_F(ContentTest, PolymorphicAssetsAreSharedByFileAndClonedPerUser)
{
    // The part after # picks one asset from the file. The hunter points at `idle`, which is
    // declared after it.
    write("minds.yaml", R"(
assets:
  hunter: {type: HunterBrain, Patience: 0.5, Mood: Angry, Notes: [track, pounce], Next: minds.yaml#idle}
  idle: {type: Brain, Notes: [sleep]}
)");
    add(R"(
A: {Creature: {Mind: minds.yaml#hunter}}
B: {Creature: {Mind: minds.yaml#hunter, Spares: [{type: HunterBrain, Mood: Calm}, minds.yaml#idle]}}
)");
    const Ref<Brain> shared = find<Creature>("A")->Mind;
    EXPECT_EQ(shared, find<Creature>("B")->Mind);
    ASSERT_TRUE(shared.as<HunterBrain>());
    EXPECT_EQ(shared.as<HunterBrain>()->Temper, Mood::Angry);
    EXPECT_EQ(shared->Next->Notes, std::vector<std::string>{"sleep"});
    EXPECT_EQ(find<Creature>("B")->Spares[1], shared->Next);
    EXPECT_TRUE(find<Creature>("B")->Spares[0].as<HunterBrain>());

    // A clone keeps its class and name and has its own values, but references are copied as they
    // are: Next is still the shared asset. Adding a note to the clone must leave the original's
    // two notes alone.
    const Ref<Brain> own = content().clone(shared);
    ASSERT_TRUE(own.as<HunterBrain>());
    EXPECT_FALSE(own == shared);
    EXPECT_TRUE(own->cloned);
    EXPECT_EQ(own.as<HunterBrain>()->Temper, Mood::Angry);
    EXPECT_EQ(own->Notes, shared->Notes);
    EXPECT_EQ(own->Next, shared->Next);
    own->Notes.push_back("rest");
    EXPECT_EQ(shared->Notes.size(), 2u);
    EXPECT_EQ(own->assetName(), "hunter");
}

TEST_F(ContentTest, ReleasingUnusedAssetsReallyFreesThem)
{
    write("minds.yaml", "assets: {a: {type: Brain, Next: minds.yaml#b}, b: {type: Brain}, c: {type: Brain}}");
    running();
    Ref<Brain> held = content().load<Brain>("minds.yaml#a");
    const Ref<Brain> copy = content().clone(content().load<Brain>("minds.yaml#c"));
    const Ref<Object> user = add("User: {Creature: {Mind: minds.yaml#c}}");
    // Asset `a`, `b` which it points at, `c`, and the clone of `c`.
    EXPECT_EQ(livingBrains, 4);

    // Nothing may go yet: `held` keeps `a` and through it `b`, and the creature's field keeps `c`.
    content().releaseUnused();
    frames();
    EXPECT_EQ(livingBrains, 4);

    user->destroy();
    held = nullptr;
    frames();
    content().releaseUnused();
    EXPECT_EQ(livingBrains, 4) << "only at the end of the frame";
    frames();
    // Only the clone is left, kept by the local reference. The release takes `a`, `b` and `c`
    // together, as nothing outside reaches them now.
    EXPECT_EQ(livingBrains, 1);
    EXPECT_TRUE(copy);
    EXPECT_EQ(content().assetCount(), 1u);

    // A released asset can be loaded again by the same path.
    EXPECT_TRUE(content().load<Brain>("minds.yaml#a"));
    // Destroying does not wait for references to go: `copy` still exists as a variable but reads
    // as empty afterwards.
    copy->destroy();
    frames();
    EXPECT_FALSE(copy);
}

TEST_F(ContentTest, AssetsThatOnlyPointAtEachOtherAreReleasedToo)
{
    // In a ring each asset is always referenced by another, so counting references would never
    // free it. What matters is whether something outside can reach it.
    write("ring.yaml", "assets: {a: {type: Brain, Next: ring.yaml#b}, b: {type: Brain, Next: ring.yaml#a}}");
    write("self.yaml", "type: Brain\nNext: self.yaml");
    running();
    Ref<Brain> held = content().load<Brain>("ring.yaml#b");
    // The result is not kept, so the asset that points at itself is the one freed by the first
    // release: 4 becomes 3.
    content().load<Brain>("self.yaml");
    const Ref<Brain> copy = content().clone(held);
    EXPECT_EQ(livingBrains, 4);

    content().releaseUnused();
    frames();
    EXPECT_EQ(livingBrains, 3) << "the ring is held from outside, and its copy points into it";
    // The clone of `b` points at `a`, whose Next is `b` itself, the asset in `held`. That link
    // alone keeps the ring once `held` is cleared.
    EXPECT_EQ(copy->Next->Next, held);

    held = nullptr;
    content().releaseUnused();
    frames();
    EXPECT_EQ(livingBrains, 3) << "the copy still holds the ring";

    copy->destroy();
    content().releaseUnused();
    frames();
    EXPECT_EQ(livingBrains, 0);
    EXPECT_EQ(content().assetCount(), 0u);
}

TEST_F(ContentTest, ScenesLoadAloneAdditivelyAndAsynchronouslyWithProgress)
{
    write("manifest.yaml", "scenes: {hall: hall.yaml, yard: yard.yaml, attic: attic.yaml}");
    write("hall.yaml", "objects: {Chair: {}}");
    write("yard.yaml", "objects: {Tree: {}}");
    write("attic.yaml", "include: [shared.yaml]\nobjects: {Box: {}}");
    write("shared.yaml", "objects: {Cobweb: {}}");
    boot();

    scenes().load("hall");
    EXPECT_TRUE(find("Chair"));
    SceneLoad yard = scenes().loadAsync("yard", LoadMode::Additive);
    // Holds the load just before its objects appear. Progress then waits at 0.9, however many
    // frames pass, and goes to 1 only when activation is allowed.
    yard.allowActivation(false);
    EXPECT_EQ(yard.progress(), 0);
    frames(3);
    EXPECT_FLOAT_EQ(yard.progress(), 0.9f);
    EXPECT_FALSE(scenes().isLoaded("yard"));
    EXPECT_FALSE(find("Tree"));
    yard.allowActivation(true);
    frames();
    EXPECT_TRUE(yard.isDone());
    EXPECT_EQ(yard.progress(), 1);
    EXPECT_TRUE(scenes().isLoaded("yard"));
    EXPECT_TRUE(find("Chair"));
    EXPECT_TRUE(find("Tree"));
    // An additive load leaves the current scene as it was.
    EXPECT_EQ(scenes().currentName(), "hall");

    const SceneLoad gone = scenes().unload("yard");
    frames();
    EXPECT_TRUE(gone.isDone());
    EXPECT_FALSE(scenes().isLoaded("yard"));
    EXPECT_FALSE(find("Tree"));
    EXPECT_TRUE(find("Chair"));

    // Without a mode the new scene replaces the old one, and the objects of the included file come
    // along with its own.
    const SceneLoad attic = scenes().loadAsync("attic");
    EXPECT_TRUE(playUntil([&] { return attic.isDone(); }, 1));
    EXPECT_TRUE(find("Cobweb"));
    EXPECT_TRUE(find("Box"));
    EXPECT_FALSE(find("Chair"));
    EXPECT_TRUE(scenes().isLoaded("attic"));
    EXPECT_FALSE(scenes().isLoaded("hall"));

    // An unknown name is reported and the scene that is loaded stays.
    scenes().load("cellar");
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("there is no scene \"cellar\"")));
    EXPECT_TRUE(find("Box"));
}

TEST_F(ContentTest, BrokenContentIsReportedWithFileAndLineAndTheRestStillLoads)
{
    // Ten words at the bottom and ten aliases on each of the seven levels above would expand to
    // 10^8 words, from a file of a few hundred bytes.
    std::string laughs = "objects: {}\nl0: &l0 [ha, ha, ha, ha, ha, ha, ha, ha, ha, ha]";
    for (int level = 1; level < 8; ++level)
        laughs += fmt::format(
            "\nl{0}: &l{0} [*l{1}, *l{1}, *l{1}, *l{1}, *l{1}, *l{1}, *l{1}, *l{1}, *l{1}, *l{1}]", level, level - 1);
    const struct {
        const char* name;
        std::string scene;
        const char* message;
        bool survives = true; ///< the rest of the file is still read
    } cases[] = {
        {"bad YAML", "objects:\n  A: {\n  B: [", "scene.yaml:4: bad YAML", false},
        {"key given twice", "objects:\n  A: {}\n  A: {}", "scene.yaml:3: \"A\" is given twice", false},
        {"aliases without end", laughs, "its aliases make this file too large", false},
        {"unknown key", "objects:\n  A: {colour: red}", "scene.yaml:2: unknown key \"colour\""},
        {"unknown component", "objects:\n  A:\n    Creeture: {}", "scene.yaml:3: unknown component \"Creeture\""},
        {"unknown field", "objects:\n  A:\n    Creature: {Arms: 2}",
            "scene.yaml:3: unknown field \"Arms\" of Creature"},
        {"unknown member", "objects:\n  A:\n    Creature:\n      Mind: {type: HunterBrain, Mood: Sad}",
            "scene.yaml:4: unknown member \"Sad\"; expected one of Calm, Angry"},
        {"dangling reference", "objects:\n  A:\n    Creature: {Target: Nowhere}",
            "scene.yaml:3: there is no object \"Nowhere\""},
        {"template in itself", "objects:\n  A:\n    template: loop.yaml",
            "loop.yaml:1: the template \"loop\" contains itself"},
        {"path out of the folder", "objects:\n  A:\n    template: ../../etc/passwd",
            "scene.yaml:3: \"../../etc/passwd\" leaves the content folder"},
        {"missing file", "objects:\n  A:\n    Creature: {Mind: nowhere.yaml}", "scene.yaml:3: there is no file"},
        {"wrong kind of value", "objects:\n  A:\n    Creature: {Legs: many}",
            "scene.yaml:3: expected a whole number, found \"many\""},
        {"reference to the wrong class", "objects:\n  A:\n    Creature: {Friend: B}\n  B: {}",
            "scene.yaml:3: expected a Creature at \"B\""},
        {"override of a missing child", "objects:\n  A:\n    template: pup.yaml\n    overrides: {Tail: {}}",
            "scene.yaml:4: there is no object \"Tail\""},
        {"override outside", "objects:\n  Yard:\n    children:\n      A: {template: pup.yaml, overrides: {..: {}}}",
            "scene.yaml:4: an override reaches only the object's own children"},
    };
    // Files that several rows refer to; the first names itself as its template.
    write("loop.yaml", "template: loop.yaml");
    write("pup.yaml", "children: {Head: {}}");
    write("manifest.yaml", "scenes: {broken: scene.yaml}");
    for (const auto& [name, scene, message, survives] : cases) {
        SCOPED_TRACE(name);
        // The two spaces of indent put the survivor in the `objects` mapping that a row ends in.
        // The line counts in messages too: the bad YAML row has three lines, and its error is
        // found on this fourth one.
        write("scene.yaml", scene + "\n  Survivor: {Creature: {}}");
        // Boots after the file is written, so that each row is read by a fresh engine and not from
        // what the last row left.
        boot();
        scenes().load("broken");
        frames();
        const std::vector<std::string> errors = takeErrors();
        // One mistake must give one message, with no further errors following from it.
        ASSERT_EQ(errors.size(), 1u) << fmt::format("{}", fmt::join(errors, "\n"));
        EXPECT_THAT(errors.front(), HasSubstr(message));
        EXPECT_EQ(bool(find("Survivor")), survives);

        // The check must find the same fault by itself. It may report more than the scene load
        // does, so the message only has to be among its errors.
        ContentCheck().run();
        EXPECT_THAT(takeErrors(), testing::Contains(HasSubstr(message)));
    }
}

TEST_F(ContentTest, TheCheckNamesUnusedComponentsButNotABaseUsedThroughItsKindsOrWhatCodeMakes)
{
    types.add<Pet, Cat, Kennel>();
    write("manifest.yaml", "scenes: {yard: yard.yaml}");
    write("yard.yaml", "objects:\n  Tom: {Cat: {}}\n  Rex: {Creature: {}}");
    boot();
    // Pet is in no file but counts as used through Cat, and Kennel is excused by madeByCode.
    // Watcher is neither placed nor excused, so it is named.
    const std::vector<std::string> unused = ContentCheck().run();
    EXPECT_THAT(unused, testing::Contains("Watcher"));
    for (const char* used : {"Cat", "Pet", "Kennel", "Creature"})
        EXPECT_THAT(unused, testing::Not(testing::Contains(used)));

    // With Tom gone nothing uses Cat, and so its base is no longer used either.
    write("yard.yaml", "objects:\n  Rex: {Creature: {}}");
    boot();
    EXPECT_THAT(ContentCheck().run(), testing::IsSupersetOf({"Cat", "Pet"}));
}

}
