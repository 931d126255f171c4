#pragma once

#include <map>
#include <string>
#include <vector>

namespace engine {

struct XmlElement {
    std::string name;
    std::string text;
    std::map<std::string, std::string, std::less<>> attributes;
    std::vector<XmlElement> children;

    /// The root element, in UTF-8 whatever the document's encoding. Throws a std::runtime_error for malformed XML.
    static XmlElement parse(std::string_view document);
};

}
