/*
 * Copies an XML tree into records through their type descriptions: readXmlRecord finds a field for
 * each attribute and child, and readElement picks by the field's kind, going back to readXmlRecord
 * for nested records and to itself for list entries.
 */
#include "core/language/xml_record.hpp"

namespace Tarsel::System {
namespace {

using Kind = engine::ValueType::Kind;

void readText(const engine::Value& value, const std::string& text, const std::string& name)
{
    // An empty value is what an unknown name gives, so it is skipped here.
    if (value && value.type->kind == Kind::Plain)
        value.type->read(value.address, engine::Node::scalar(text, name));
}

void readElement(const engine::Value& value, const engine::XmlElement& element)
{
    if (value && value.type->kind == Kind::Record)
        return readXmlRecord(value, element);
    if (!value || value.type->kind != Kind::List)
        return readText(value, element.text, element.name);

    const engine::ValueType& entryType = *value.type->element();
    const std::string entryName = entryType.described() ? entryType.described()->name() : "string";
    // The list is sized before it is filled, and to matching children alone: with three children
    // of which two match, the entries are 0 and 1.
    value.type->reset(value.address, std::ranges::count(element.children, entryName, &engine::XmlElement::name));
    std::size_t index = 0;
    for (const engine::XmlElement& child : element.children) {
        if (child.name == entryName)
            readElement({&entryType, value.type->at(value.address, index++)}, child);
    }
}

}

void readXmlRecord(const engine::Value& record, const engine::XmlElement& element)
{
    // The record's type must be a described one, as nothing checks it here.
    const engine::TypeInfo& type = *record.type->described();
    // Attributes go first, so a child element of the same name overwrites one.
    for (const auto& [name, text] : element.attributes)
        readText(type.field(record.address, name), text, name);
    for (const engine::XmlElement& child : element.children)
        readElement(type.field(record.address, child.name), child);
}

}
