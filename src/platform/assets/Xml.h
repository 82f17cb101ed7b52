#pragma once

#include <memory>
#include <string>

#include <pugixml.hpp>

#include "platform/base/Bytes.h"
#include "platform/base/Result.h"

namespace qb {

/// A parsed document. Its nodes are valid for as long as someone holds it.
using Xml = std::shared_ptr<const pugi::xml_document>;

/// Fails unless the bytes are one well-formed element, nested to a sane depth. The declaration
/// and comments are dropped, and no entity or outside file is ever expanded. Does not log.
Result<Xml> parseXml(ByteView bytes);

/// The document without elements, which stands in for a missing one.
inline Xml emptyXml() {
    return std::make_shared<pugi::xml_document>();
}

/// UTF-8 text without a declaration, one element a line, attributes as name="value".
std::string xmlText(const pugi::xml_node& node);

}  // namespace qb
