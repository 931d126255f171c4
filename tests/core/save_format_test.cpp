/*
 * Checks that settings and profiles survive the trip to and from their binary stream, and that
 * damaged or foreign streams are refused with an exception. Sample files are decoded and turned
 * into text by Listing, which is compared with a stored listing, so a difference points at a
 * single field. Other tests open the stream as a graph of objects, alter it, write it again and
 * decode the result. This reaches inputs that encode() alone would not produce.
 */
#include "core/profile/save_format.hpp"
#include "engine/storage/files.hpp"
#include "engine/storage/nrbf.hpp"
#include "tests/support/engine_test.hpp"

#include <fstream>
#include <set>

using namespace Tarsel::System;
using engine::ValueType;

namespace {

std::string fixture(const std::string& name)
{
    return engine::readWholeFile(test::sourceFolder() / "tests/core/fixtures" / name);
}

/// Lists a record as "path = value" lines, the way the fixtures' listings do.
class Listing {
public:
    template <class T>
    static std::string of(T& record)
    {
        // The record is walked through its reflected description, so a field newly described there
        // appears in the listing and the stored text must be extended with it.
        Listing listing;
        listing.record(engine::valueOf(record), "");
        return listing.text_;
    }

private:
    void line(const std::string& path, const std::string& value) { text_ += path + " = " + value + "\n"; }

    void record(const engine::Value& value, const std::string& prefix)
    {
        value.type->described()->forEachField(value.address, [&](const std::string& name, const engine::Value& field) {
            // Nested names are joined by dots, and the outermost record has no prefix: field Name
            // of the third slot in Data is listed as Data[2].Name.
            item(field, prefix.empty() ? name : prefix + "." + name);
        });
    }

    void item(const engine::Value& value, const std::string& path)
    {
        // The types with a format of their own are tried before the switch on kinds. Text needs
        // quotes, so that an empty string and an absent one give different lines.
        if (const auto* text = value.as<StoredText>())
            return line(path, text->isAbsent() ? "absent" : "\"" + *text + "\"");
        if (const auto* flag = value.as<bool>())
            return line(path, *flag ? "True" : "False");
        if (const auto* number = value.as<float>())
            return line(path, fmt::format("{}", *number));
        // The two highest bits of the date hold its kind. The value 2 is local time; every other
        // value is listed as Utc.
        if (const auto* date = value.as<DateTime>())
            return line(path, date->format("yyyy-MM-dd HH:mm:ss") + (date->bits >> 62 == 2 ? " Local" : " Utc"));

        switch (value.type->kind) {
        case ValueType::Kind::Enum:
            // Enums are listed by number, read as 32 bits, so values without a name can be listed
            // too.
            return line(path, std::to_string(*static_cast<const std::int32_t*>(value.address)));
        case ValueType::Kind::Record:
            return record(value, path);
        case ValueType::Kind::Optional:
            if (value.type->size(value.address) == 0)
                return line(path, "absent");
            // A present optional is listed under the path of the optional itself, with no extra
            // step in the name.
            return item({value.type->element(), value.type->at(value.address, 0)}, path);
        case ValueType::Kind::List:
            // An empty list adds no line at all, and whether a list is absent is not shown either.
            for (std::size_t i = 0; i < value.type->size(value.address); ++i)
                item({value.type->element(), value.type->at(value.address, i)}, fmt::format("{}[{}]", path, i));
            return;
        default:
            return line(path, value.type->text(value.address));
        }
    }

    std::string text_;
};

TEST(SaveFormat, SamplesFromAnotherWriterReadFieldForField)
{
    Tarsel_ProfileCfg settings = decodeSettings(fixture("tarsel_wendry.settings"));
    EXPECT_EQ(Listing::of(settings), fixture("settings.txt"));
    ProfileData profiles = decodeProfiles(fixture("tarsel_wendry.profile"));
    EXPECT_EQ(Listing::of(profiles), fixture("profile.txt"));
}

/// The classes that a stream names, each with its library and its members' declared types.
std::set<std::string> classesIn(std::string_view bytes)
{
    namespace nrbf = engine::nrbf;
    // A set, because the order of objects and the number of times a class is used do not matter
    // for the comparison. The order of members within a class does, as it is part of the
    // description.
    std::set<std::string> names;
    const nrbf::Graph graph = nrbf::read(bytes, [](auto, auto) { return nrbf::Primitive::None; });
    for (const auto& [id, object] : graph.objects) {
        // Objects without a class have no name or members to describe.
        if (!object.type)
            continue;
        std::string description = object.type->name + " in " + object.type->library + ":";
        for (const nrbf::Class::Member& member : object.type->members) {
            description += fmt::format(" {} {} {} {} {};", member.name, static_cast<int>(member.type.kind),
                static_cast<int>(member.type.primitive), member.type.className, member.type.library);
        }
        names.insert(description);
    }
    return names;
}

TEST(SaveFormat, OurStreamsNameTheClassesAndLibrariesAsTheSamplesDo)
{
    const std::string sample = fixture("tarsel_wendry.profile");
    // Encoding is compared by its classes and, further down, by its decoded fields, not byte by
    // byte, so object numbers and record order may differ from the sample.
    const std::string ours = encode(decodeProfiles(sample));
    EXPECT_EQ(classesIn(ours), classesIn(sample));
    EXPECT_EQ(classesIn(encode(decodeSettings(fixture("tarsel_wendry.settings")))),
        classesIn(fixture("tarsel_wendry.settings")));

    ProfileData again = decodeProfiles(ours);
    EXPECT_EQ(Listing::of(again), fixture("profile.txt"));
}

TEST(SaveFormat, AbsentAndEmptyStayApart)
{
    ProfileData profiles;
    profiles.fillSlots();
    Tarsel_Profile& slot = *profiles.Data[1];
    // The mark makes the text be written as absent, which is not the same as empty. Slot 1 mixes
    // both forms for texts and lists, while slot 0 keeps the optional without a value.
    slot.Name.readAsAbsent = true;
    slot.BlueFairyTaleLastId = "";
    slot.CollectedPages.readAsAbsent = true;
    slot.ShelfBooksPosition = std::vector<int>{};
    slot.MusicPlayed = {StoredText("")};
    // The mark is set on an item inside the list: the list must come back with one entry, and that
    // entry absent.
    slot.MusicPlayed.back().readAsAbsent = true;

    const ProfileData read = decodeProfiles(encode(profiles));
    const Tarsel_Profile& back = *read.Data[1];
    EXPECT_TRUE(back.Name.isAbsent());
    EXPECT_FALSE(back.BlueFairyTaleLastId.isAbsent());
    EXPECT_TRUE(back.CollectedPages.isAbsent());
    EXPECT_FALSE(back.GuidesAndTips.isAbsent());
    ASSERT_TRUE(back.ShelfBooksPosition.has_value());
    EXPECT_TRUE(back.ShelfBooksPosition->empty());
    EXPECT_FALSE(read.Data[0]->ShelfBooksPosition.has_value());
    ASSERT_EQ(back.MusicPlayed.size(), 1u);
    EXPECT_TRUE(back.MusicPlayed[0].isAbsent());
}

TEST(SaveFormat, AnyOrderOfRecordsAndMembersAndAnyLibraryNamesRead)
{
    namespace nrbf = engine::nrbf;
    nrbf::Graph graph = nrbf::read(fixture("tarsel_wendry.profile"), [](auto, auto) { return nrbf::Primitive::None; });
    const auto rename = [](std::string name) {
        // Repeats until the text is no longer found, so the replacement must not contain it or the
        // loop would never end. The lengths 23 and 8 are those of the searched texts.
        for (std::size_t at; (at = name.find("Tarsel, Version=0.0.0.0")) != name.npos;)
            name.replace(at, 23, "Game.Data, Version=9.1.0.0");
        for (std::size_t at; (at = name.find("mscorlib")) != name.npos;)
            name.replace(at, 8, "System.Private.CoreLib");
        return name;
    };
    // Keeps one altered copy per original class, so objects that shared a class still share one
    // afterwards.
    std::map<const nrbf::Class*, std::shared_ptr<const nrbf::Class>> turned;
    for (auto& [id, object] : graph.objects) {
        if (!object.type)
            continue;
        auto& copy = turned[object.type.get()];
        if (!copy) {
            auto reversed = std::make_shared<nrbf::Class>(*object.type);
            std::ranges::reverse(reversed->members);
            reversed->name = rename(reversed->name);
            reversed->library = rename(reversed->library);
            for (nrbf::Class::Member& member : reversed->members) {
                member.type.className = rename(member.type.className);
                member.type.library = rename(member.type.library);
            }
            copy = reversed;
        }
        object.type = copy;
        // The values are matched to members by position, so both are reversed together. Objects
        // without a class were skipped above, which leaves the order of array items alone.
        std::ranges::reverse(object.values);
        object.element.library = rename(object.element.library);
    }

    ProfileData profiles = decodeProfiles(nrbf::write(graph));
    EXPECT_EQ(Listing::of(profiles), fixture("profile.txt"));
}

TEST(SaveFormat, BytesAfterTheEndRecordAreLeftUnread)
{
    // Reading stops at the end record, so appended bytes neither fail the decoding nor change a
    // field.
    Tarsel_ProfileCfg settings = decodeSettings(fixture("tarsel_wendry.settings") + "trailing \x01\x02 bytes");
    EXPECT_EQ(Listing::of(settings), fixture("settings.txt"));
}

TEST(SaveFormat, StreamsOfOtherRecordsOrBrokenValuesAreUnreadable)
{
    const std::string settings = fixture("tarsel_wendry.settings");
    const std::string foreign = [&] {
        std::string bytes = settings;
        const std::size_t at = bytes.find("Tarsel.System.Tarsel_ProfileCfg");
        // Both words have six letters, so the length stored with the name stays right and only the
        // class name is foreign.
        bytes.replace(at, 6, "Hostil");
        return bytes;
    }();

    // A well-formed stream of the other record kind is refused just like an altered or meaningless
    // one.
    EXPECT_THROW(decodeProfiles(settings), std::runtime_error);
    EXPECT_THROW(decodeSettings(fixture("tarsel_wendry.profile")), std::runtime_error);
    EXPECT_THROW(decodeSettings(foreign), std::runtime_error);
    EXPECT_THROW(decodeSettings(""), std::runtime_error);
    EXPECT_THROW(decodeSettings("not a stream at all"), std::runtime_error);
}

TEST(SaveFormat, EveryTruncationIsUnreadable)
{
    for (const char* name : {"tarsel_wendry.profile", "tarsel_wendry.settings"}) {
        const std::string bytes = fixture(name);
        // The length stops one short of the whole file, so even a stream that lacks only its last
        // byte has to throw.
        for (std::size_t length = 0; length < bytes.size(); ++length) {
            EXPECT_THROW(decodeProfiles(std::string_view(bytes).substr(0, length)), std::runtime_error)
                << name << " cut at " << length;
        }
    }
}

TEST(SaveFormat, StoredValuesOutsideTheirRangeAreMadeSafe)
{
    ProfileData profiles;
    // Leaves slot 1 as a null pointer and slots 2 to 4 out altogether; reading must fill both
    // kinds with default profiles.
    profiles.Data.resize(2);
    profiles.Data[0] = std::make_shared<Tarsel_Profile>();
    profiles.Data[0]->Language = static_cast<Language>(12);
    profiles.Data[0]->LastScene = static_cast<Scenes>(40);
    profiles.Data[0]->LastLocation = static_cast<Location>(-3);
    profiles.Data[0]->SolvedPuzzles = {static_cast<Tarsel::PuzzleId>(500)};
    profiles.Data[0]->CollectedPages = {1, 2, 3};
    std::string bytes = encode(profiles);

    const ProfileData read = decodeProfiles(bytes);
    ASSERT_EQ(read.Data.size(), 5u);
    // Language 12, scene 40 and location -3 fall back to a valid value each. The puzzle number 500
    // in the list is kept as it was stored.
    EXPECT_EQ(read.Data[0]->Language, Language::EN);
    EXPECT_EQ(read.Data[0]->LastScene, Scenes::D_House);
    EXPECT_EQ(read.Data[0]->LastLocation, Location::None);
    EXPECT_EQ(static_cast<int>(read.Data[0]->SolvedPuzzles[0]), 500);
    for (int slot = 1; slot < 5; ++slot) {
        ASSERT_TRUE(read.Data[slot]);
        EXPECT_EQ(*read.Data[slot], Tarsel_Profile());
    }

    // A list that says it holds more than its items, or fewer than none.
    namespace nrbf = engine::nrbf;
    for (const std::int32_t size : {4, -1}) {
        // The graph is read afresh for each size, so the second round does not start from the
        // first one's change.
        nrbf::Graph graph = nrbf::read(bytes, [](auto, auto) { return nrbf::Primitive::None; });
        for (auto& [id, object] : graph.objects) {
            if (object.type && object.type->name.starts_with("System.Collections.Generic.List`1[[System.Int32"))
                object.values[1].bits = static_cast<std::uint32_t>(size);
        }
        EXPECT_THROW(decodeProfiles(nrbf::write(graph)), std::runtime_error) << size;
    }
}

}
