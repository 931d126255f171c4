/*
 * Describes a few small types by name and checks what the engine can then do with them: fill them
 * from YAML, copy them, call their methods by name and load them from content files. Each describe
 * registers members under the names the YAML and the calls use. The fixture registers the
 * components and the asset before a test body runs, so a test may name them at once. Pouch's
 * methods append to a log, which the tests read back to learn which method ran and with what
 * converted argument.
 */
#include "engine/content/content.hpp"
#include "engine/content/fields.hpp"
#include "engine/scene/scenes.hpp"
#include "tests/support/engine_test.hpp"

using namespace engine;
using testing::ElementsAre;

namespace {

enum class Glyph { Light, Life, Death };

// Not given to types.add below: it is reached only through the fields of Pouch, as a list element
// and behind a shared pointer.
struct Slot {
    Glyph Kind = Glyph::Light;
    int Count = 0;
    std::optional<std::string> Label;

    static void describe(Type<Slot>& type)
    {
        type.field("Kind", &Slot::Kind);
        type.field("Count", &Slot::Count);
        type.field("Label", &Slot::Label);
    }
};

struct Pouch : Component {
    std::vector<Slot> Slots;
    std::map<std::string, float> Weights;
    std::array<int, 3> Marks{};
    std::shared_ptr<Slot> Spare;
    Color Tint;
    Curve Glow;
    // Left out of describe, so it is no content field. The methods log here, and the last entry
    // tells what the latest call did.
    std::vector<std::string> heard;

    static void describe(Type<Pouch>& type)
    {
        type.field("Slots", &Pouch::Slots);
        type.field("Weights", &Pouch::Weights);
        type.field("Marks", &Pouch::Marks);
        type.field("Spare", &Pouch::Spare);
        type.field("Tint", &Pouch::Tint);
        type.field("Glow", &Pouch::Glow);
        // As describe is a member, it may take the address of the private methods below. The
        // pointer to open is to a virtual method, so a call through it on a Satchel runs the
        // override.
        type.method("open", &Pouch::open);
        type.method("shake", &Pouch::shake);
        type.method("pick", &Pouch::pick);
        type.method("label", &Pouch::label);
    }

    virtual void open() { heard.push_back("pouch open"); }

private:
    void shake(float strength) { heard.push_back(fmt::format("shake {}", strength)); }
    void pick(Glyph glyph) { heard.push_back("pick " + enumName(glyph)); }
    void label(std::string_view text) { heard.push_back(fmt::format("label {}", text)); }
};

struct Satchel : Pouch {
    void open() override { heard.push_back("satchel open"); }
};

struct Paint : Asset {
    Color Tint;

    static void describe(Type<Paint>& type) { type.field("Tint", &Paint::Tint); }
};

class DescribeTest : public test::EngineTest {
protected:
    DescribeTest() { types.add<Pouch, Satchel, Paint>(); }
};

TEST_F(DescribeTest, NestedRecordsListsMapsAndOptionalsAreReadAndCopied)
{
    const Ref<Object> object = add(R"(
Bag:
  Pouch:
    Slots: [{Kind: Death, Count: 2, Label: skull}, {Count: 1}]
    Weights: {stone: 2.5, feather: 0.1}
    Marks: [1, 2, 3]
    Spare: {Kind: Life}
    Tint: "#ff8000"
    Glow: [[0, 0], [1, 2]]
)");
    const Pouch& pouch = *object->get<Pouch>();
    ASSERT_EQ(pouch.Slots.size(), 2u);
    EXPECT_EQ(pouch.Slots[0].Kind, Glyph::Death);
    EXPECT_EQ(pouch.Slots[0].Label, "skull");
    EXPECT_FALSE(pouch.Slots[1].Label);
    EXPECT_EQ(pouch.Weights.at("stone"), 2.5f);
    EXPECT_EQ(pouch.Marks[2], 3);
    EXPECT_EQ(pouch.Spare->Kind, Glyph::Life);
    // Hex 80 is 128, so green is 128/255, and a colour written without alpha is opaque.
    EXPECT_EQ(pouch.Tint, (Color{1, 128 / 255.0f, 0, 1}));
    // Halfway between the keys (0, 0) and (1, 2) the curve gives 1.
    EXPECT_FLOAT_EQ(pouch.Glow.evaluate(0.5f), 1);

    const Ref<Object> copy = duplicate(object);
    EXPECT_EQ(copy->get<Pouch>()->Slots[0].Count, 2);
    EXPECT_EQ(copy->get<Pouch>()->Weights.size(), 2u);

    // Marks holds exactly three, so a list of two is reported, once and with its line, instead of
    // being padded.
    add("Odd: {Pouch: {Marks: [1, 2]}}");
    EXPECT_THAT(takeErrors(), ElementsAre("test:1: expected a list of 3"));
}

TEST_F(DescribeTest, CallsByNameReachPrivateInheritedAndOverridingMethods)
{
    // A Satchel is also a Pouch, so getAll finds two: the plain one first, then the Satchel.
    const Ref<Object> object = add("Bags: {Pouch: {}, Satchel: {}}");
    // An argument to a method that takes none is ignored, a whole number serves as a float, and a
    // glyph comes by name or by index: 2 is Death, counting from Light at 0.
    const struct {
        const char* method;
        Argument argument;
        const char* heard;
    } cases[] = {
        {"open", {}, "open"},
        {"open", 7, "open"},
        {"shake", 2, "shake 2"},
        {"shake", 0.5f, "shake 0.5"},
        {"pick", std::string("Life"), "pick Life"},
        {"pick", 2, "pick Death"},
        {"label", std::string("old"), "label old"},
    };
    for (const auto& [method, argument, heard] : cases) {
        object->send(method, argument);
        // Made a string so that the comparisons below are of text and not of pointers.
        const std::string plain = heard;
        EXPECT_EQ(object->get<Pouch>()->heard.back(), plain == "open" ? "pouch open" : plain) << method;
        EXPECT_EQ(object->getAll<Pouch>()[1]->heard.back(), plain == "open" ? "satchel open" : plain) << method;
    }
    // None of the calls below may reach a method: a missing number, text for a number, an unknown
    // glyph and an unknown method. The log must therefore keep its length.
    const std::size_t count = object->get<Pouch>()->heard.size();
    for (const auto& [method, argument] : std::vector<std::pair<const char*, Argument>>{
             {"shake", {}}, {"shake", std::string("hard")}, {"pick", std::string("Fire")}, {"missing", {}}})
        object->send(method, argument);
    EXPECT_EQ(object->get<Pouch>()->heard.size(), count);
}

TEST_F(DescribeTest, ResourcesBundlesAndTextsAreFoundByName)
{
    write("manifest.yaml", "resources: {Lamp: things/lamp.yaml, VOT: texts/vot.txt}\nbundles: {paints: paints}");
    write("things/lamp.yaml", "Pouch: {Marks: [1, 1, 1]}");
    write("texts/vot.txt", "line one\nline two");
    write("paints/wood.yaml", "type: Paint\nTint: red");
    running();
    EXPECT_EQ(content().textResource("VOT"), "line one\nline two");
    EXPECT_FALSE(content().textResource("Missing"));
    EXPECT_EQ(instantiate(content().resource<Template>("Lamp"))->get<Pouch>()->Marks[0], 1);
    EXPECT_FALSE(content().resource<Template>("Missing"));
    EXPECT_TRUE(content().hasBundle("paints"));
    EXPECT_EQ(content().fromBundle<Paint>("paints", "wood")->Tint, (Color{1, 0, 0, 1}));
    // A manifest.yaml does lie one folder above the bundle, yet a name that leads out of the
    // bundle's folder finds nothing. An unknown entry and an unknown bundle give null too.
    EXPECT_FALSE(content().fromBundle<Paint>("paints", "../manifest"));
    EXPECT_FALSE(content().fromBundle<Paint>("paints", "stone"));
    EXPECT_FALSE(content().fromBundle<Paint>("colours", "wood"));
}

}
