#include "platform/assets/Xml.h"

#include <sstream>

namespace qb {
namespace {

/// Indenting makes the written text grow with the square of the depth.
constexpr int kDeepestNesting = 32;

struct DepthCheck : pugi::xml_tree_walker {
    bool for_each(pugi::xml_node&) override { return depth() < kDeepestNesting; }
};

}  // namespace

Result<Xml> parseXml(ByteView bytes) {
    auto document = std::make_shared<pugi::xml_document>();
    // As a fragment, text outside the root is kept instead of skipped, so it can be refused.
    const pugi::xml_parse_result parsed = document->load_buffer(
        bytes.data(), bytes.size(), pugi::parse_default | pugi::parse_fragment);
    if (!parsed) {
        return Error{std::string(parsed.description()) + " at byte " +
                     std::to_string(parsed.offset)};
    }
    const pugi::xml_node root = document->document_element();
    if (!root || root.previous_sibling() || root.next_sibling()) {
        return Error{"Not a document with one root element"};
    }
    if (DepthCheck check; !document->traverse(check)) return Error{"Elements nested too deeply"};
    return Xml(std::move(document));
}

std::string xmlText(const pugi::xml_node& node) {
    std::ostringstream text;
    node.print(text, "  ", pugi::format_indent, pugi::encoding_utf8);
    return std::move(text).str();
}

}  // namespace qb
