#pragma once

#include "engine/content/type.hpp"
#include "engine/storage/xml.hpp"

namespace Tarsel::System {

/// Fills a described record from the element's attributes and children, by name and in any order. What the record
/// does not know is passed over. Throws for a number that is none.
void readXmlRecord(const engine::Value& record, const engine::XmlElement& element);

}
