/*
 * Checks that the names and texts shared by code, content and sound banks agree, by reading the
 * project's own sources and the shipped content. The fixture boots the engine with that content
 * and parses the English record. A test then gathers names from parsed XML or by searching file
 * text, looks them up in a bank or in the record, and collects those that fail. The list is
 * expected to be empty, so one run can name several gaps at once.
 */
#include "app/components.hpp"
#include "core/language/language_definition.hpp"
#include "core/language/xml_record.hpp"
#include "engine/audio/sound_bank.hpp"
#include "engine/storage/xml.hpp"
#include "tests/support/engine_test.hpp"

#include <fstream>
#include <regex>

using Tarsel::System::Tarsel_LanguageDefinition;

namespace {

using Kind = engine::ValueType::Kind;

// Takes a path relative to the source folder and keeps the bytes as they are. A file that cannot
// be opened gives an empty string and no error, so a mistyped path shows only in what the caller
// makes of the text.
std::string readSource(const std::filesystem::path& file)
{
    std::ifstream stream(test::sourceFolder() / file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

/// The game's own code and content, where sound events are posted by name.
constexpr std::string_view GameFolders[] = {
    "app", "content", "core", "creatures", "devtools", "interface", "player", "puzzles", "scenes", "world"};

/// The paths of the record's texts that are empty; the titles of numbered texts may be.
void findEmpty(const engine::Value& value, const std::string& path, std::vector<std::string>& empty)
{
    // Records add a dotted name and lists an index, so a blank third page is reported as
    // IPages.Pages[2].Text. Values that are neither records, lists nor strings are passed over.
    if (value.type->kind == Kind::Record) {
        value.type->described()->forEachField(value.address, [&](const std::string& name, engine::Value field) {
            if (name != "Title")
                findEmpty(field, path.empty() ? name : path + '.' + name, empty);
        });
    } else if (value.type->kind == Kind::List) {
        for (std::size_t i = 0; i < value.type->size(value.address); ++i)
            findEmpty({value.type->element(), value.type->at(value.address, i)}, fmt::format("{}[{}]", path, i), empty);
    } else if (const std::string* text = value.as<std::string>(); text && text->empty()) {
        empty.push_back(path);
    }
}

/// Gives every text of the record this one.
void fillTexts(const engine::Value& value, const std::string& text)
{
    if (value.type->kind == Kind::Record) {
        value.type->described()->forEachField(
            value.address, [&](const std::string&, engine::Value field) { fillTexts(field, text); });
    } else if (std::string* own = value.as<std::string>()) {
        *own = text;
    }
}

/// The elements of a language file that name no field of the record, so that their text is never read.
void findUnknown(const engine::Value& value, const engine::XmlElement& element, const std::string& path,
    std::vector<std::string>& unknown)
{
    if (value.type->kind == Kind::List) {
        // The list gets as many elements as the file has children, so that each child has one to
        // be compared with. This changes the value, so callers pass a record that they do not need
        // afterwards.
        value.type->reset(value.address, element.children.size());
        for (std::size_t i = 0; i < element.children.size(); ++i) {
            findUnknown({value.type->element(), value.type->at(value.address, i)}, element.children[i],
                path + '.' + element.children[i].name, unknown);
        }
        return;
    }
    const engine::TypeInfo* type = value.type->described();
    if (!type)
        return;
    for (const engine::XmlElement& child : element.children) {
        // An unknown element is reported once, by its full path, and what lies inside it is not
        // walked.
        const engine::Value field = type->field(value.address, child.name);
        if (!field)
            unknown.push_back(path + '.' + child.name);
        else
            findUnknown(field, child, path + '.' + child.name, unknown);
    }
}

class Vocabulary : public test::EngineTest {
protected:
    Vocabulary()
    {
        types = Tarsel::registeredTypes();
        useShippedContent();
        boot();
        english = Tarsel_LanguageDefinition::fromXml(readSource("content/lang/EN.xml"));
    }

    /// Whether a bank of the manifest answers the event.
    bool inABank(std::string_view event)
    {
        // Banks are recognised by the "soundbank_" prefix of their resource names, and the search
        // stops at the first that knows the event. A bank that yields nothing is skipped, so its
        // events count as missing.
        for (const auto& [name, path] : engine::content().manifest().resources) {
            if (!name.starts_with("soundbank_"))
                continue;
            const engine::Ref<engine::SoundBank> bank = engine::content().resource<engine::SoundBank>(name);
            if (bank && !bank->find(event).empty())
                return true;
        }
        return false;
    }

    Tarsel_LanguageDefinition english;
};

TEST_F(Vocabulary, EveryTextOfTheEnglishRecordIsWrittenAndEveryElementOfItsFileIsRead)
{
    // Read over a record without texts: one that the file leaves out would otherwise be the built-in one, which is
    // not English.
    Tarsel_LanguageDefinition read;
    fillTexts(engine::valueOf(read), "");
    // readXmlRecord leaves fields alone that the file does not mention, so a text that is still
    // empty here was either left out or written empty.
    Tarsel::System::readXmlRecord(engine::valueOf(read), engine::XmlElement::parse(readSource("content/lang/EN.xml")));
    std::vector<std::string> empty;
    findEmpty(engine::valueOf(read), "", empty);
    EXPECT_THAT(empty, testing::IsEmpty());

    Tarsel_LanguageDefinition blank;
    std::vector<std::string> unknown;
    findUnknown(engine::valueOf(blank), engine::XmlElement::parse(readSource("content/lang/EN.xml")),
        "Tarsel_LanguageDefinition", unknown);
    EXPECT_THAT(unknown, testing::IsEmpty());
}

TEST_F(Vocabulary, EverySoundEventThatTheCodeOrTheContentNamesIsInABank)
{
    // The last character has to be a letter or digit with a word boundary after it. So "play_vx_"
    // with its trailing underscore does not match at all, while "play_vx" does and is dropped
    // further down by its "_vx" ending.
    const std::regex named(R"re(\b((play|stop)_[a-z0-9_]*[a-z0-9])\b)re");
    // YAML files under content/banks/ are left out, so that an event named there does not count as
    // a use of itself. rfind with position 0 tests the start of the path.
    const auto namesEvents = [](const std::filesystem::path& file) {
        const std::string kind = file.extension().string();
        return kind == ".cpp" || kind == ".hpp"
            || (kind == ".yaml"
                && file.lexically_relative(test::sourceFolder()).string().rfind("content/banks/", 0) != 0);
    };
    std::set<std::string> events;
    for (const std::string_view folder : GameFolders) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(test::sourceFolder() / folder)) {
            if (!namesEvents(entry.path()))
                continue;
            // The iterators and matches point into this string, so it has to outlive the loop; a
            // temporary would leave them dangling.
            const std::string text = readSource(entry.path().lexically_relative(test::sourceFolder()));
            for (std::sregex_iterator found(text.begin(), text.end(), named), end; found != end; ++found)
                events.insert((*found)[1]);
        }
    }
    // A name that the code finishes, such as a voice line's, is checked where it is finished.
    std::vector<std::string> missing;
    std::ranges::copy_if(events, std::back_inserter(missing),
        [&](const std::string& event) { return !event.ends_with("_vx") && !inABank(event); });
    EXPECT_THAT(missing, testing::IsEmpty());
}

TEST_F(Vocabulary, EveryVoiceLineIsInABankWithAnEnglishSubtitle)
{
    const engine::XmlElement sequences = engine::XmlElement::parse(readSource("content/voice/vot.xml"));
    std::vector<std::string> unheard, unwritten;
    for (const engine::XmlElement& sequence : sequences.children) {
        for (const engine::XmlElement& line : sequence.children) {
            // The voice-over manager's rule: an id with "ro" in it loses the separator and its "ro_".
            const std::string id = line.attributes.at("Id");
            // With "0000042" the event is play_vx_0000042 and the key is the id. With
            // "ro_wild_hello_01" they are play_vxro_wild_hello_01 and wild_hello_01. "ro" counts
            // anywhere in the id, but only "ro_" is cut from the key, so an id like "ground_01"
            // would lose the separator and keep its key.
            const bool second = id.find("ro") != std::string::npos;
            if (!inABank((second ? "play_vx" : "play_vx_") + id))
                unheard.push_back(id);
            const std::string key = second ? std::regex_replace(id, std::regex("ro_"), "") : id;
            if (Tarsel::System::textWithId(english.VoiceOvers.Subtitles, key).Text.empty())
                unwritten.push_back(key);
        }
    }
    EXPECT_THAT(unheard, testing::IsEmpty());
    EXPECT_THAT(unwritten, testing::IsEmpty());
}

TEST_F(Vocabulary, EveryTipThatContentNamesHasEnglishText)
{
    // Expects the tag as a bare word after the colon, not in quotes.
    const std::regex named(R"(TipTag: *([A-Za-z0-9_]+))");
    std::set<std::string> unwritten;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(test::sourceFolder() / "content")) {
        if (entry.path().extension() != ".yaml")
            continue;
        const std::string yaml = readSource(entry.path().lexically_relative(test::sourceFolder()));
        for (std::sregex_iterator found(yaml.begin(), yaml.end(), named), end; found != end; ++found) {
            // A null result means no field of that name, an empty one a field without text; both
            // count as unwritten, and the set lists a tip once however many files name it.
            const std::string* tip = Tarsel::System::textNamed(english.Game_Tips, (*found)[1].str());
            if (!tip || tip->empty())
                unwritten.insert((*found)[1]);
        }
    }
    EXPECT_THAT(unwritten, testing::IsEmpty());
}

}
