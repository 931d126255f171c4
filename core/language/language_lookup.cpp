/*
 * Reads the language definition from XML and finds its texts by position or by id, with one shared
 * empty-handed answer, NoText, for a lookup that fails.
 */
#include "core/language/language_definition.hpp"
#include "core/language/xml_record.hpp"

namespace Tarsel::System {
namespace {

// Static, so the reference that a failed lookup returns stays valid after the call.
const Tarsel_Text NoText;

}

Tarsel_LanguageDefinition Tarsel_LanguageDefinition::fromXml(std::string_view xml)
{
    Tarsel_LanguageDefinition record;
    // A root of another name leaves the record at its defaults.
    if (const engine::XmlElement root = engine::XmlElement::parse(xml); root.name == "Tarsel_LanguageDefinition")
        readXmlRecord(engine::valueOf(record), root);
    return record;
}

const Tarsel_Text& textAt(const std::vector<Tarsel_Text>& entries, int index)
{
    return index >= 0 && index < std::ssize(entries) ? entries[index] : NoText;
}

const Tarsel_Text& textWithId(const std::vector<Tarsel_Text>& entries, std::string_view id)
{
    // The first of several entries with the same id wins.
    const auto entry = std::ranges::find(entries, id, &Tarsel_Text::Id);
    return entry == entries.end() ? NoText : *entry;
}

}
