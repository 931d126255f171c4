/*
 * Parses XML with pugixml and copies the tree into XmlElement values that do not depend on the
 * parser's document.
 */
#include "engine/storage/xml.hpp"

#include <fmt/format.h>
#include <pugixml.hpp>

namespace engine {
namespace {

constexpr int Deepest = 64;

XmlElement convert(const pugi::xml_node& node, int depth)
{
    // The root has depth 0, so 65 levels pass.
    if (depth > Deepest)
        throw std::runtime_error("the XML is nested too deeply");
    XmlElement element{node.name()};
    for (const pugi::xml_attribute& attribute : node.attributes())
        element.attributes.emplace(attribute.name(), attribute.value());
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() == pugi::node_element)
            element.children.push_back(convert(child, depth + 1));
        else
            element.text += child.value();
    }
    return element;
}

}

XmlElement XmlElement::parse(std::string_view document)
{
    pugi::xml_document parsed;
    // Text of nothing but white space is kept where it is an element's sole child: "<a> </a>"
    // yields a space, while indentation between elements is dropped.
    const pugi::xml_parse_result result =
        parsed.load_buffer(document.data(), document.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!result)
        throw std::runtime_error(fmt::format("{} at byte {}", result.description(), result.offset));
    return convert(parsed.document_element(), 0);
}

}
