/*
 * Reads the story's XML: the font from the root's attributes, and a page's words and cue times
 * from its child elements. It also turns a word into the name of its sound clip.
 */
#include "app/scenes/Pages/Story.h"

#include <iterator>
#include <sstream>

#include "platform/base/Log.h"
#include "platform/text/Unicode.h"

namespace qb {

TextFormat Story::wordFormat() const {
    const pugi::xml_node pages = file_->document_element();
    return {.font = pages.attribute("FontClass").value(),
            .size = pages.attribute("FontSize").as_double(kDefaultFontSize)};
}

StoryPage Story::page(int index) const {
    pugi::xml_node node = file_->document_element().child("Page");
    // Past the last page the node becomes null, which pugixml reads as empty text, so the page has
    // no words or cues.
    for (int i = 0; i < index; ++i) node = node.next_sibling("Page");

    StoryPage page;
    std::istringstream text(node.child_value("PageText"));
    page.words.assign(std::istream_iterator<std::string>(text), {});
    std::istringstream cues(node.child_value("CuePoints"));
    // ignore skips the one character after a number, so "1200,1850" gives two cues.
    for (int cue = 0; cues >> cue; cues.ignore()) page.cues.push_back(cue);

    // The page's end needs a cue too: five words take six.
    if (page.cues.size() <= page.words.size()) {
        logError("Page " + std::to_string(index + 1) + " of the story has too few cue points");
    }
    return page;
}

std::string clipKey(std::string_view word) {
    constexpr std::string_view kLeftOut = " .,!\":-;?";
    std::string key(word);
    std::erase_if(key, [&](char c) { return kLeftOut.find(c) != kLeftOut.npos; });
    return toUpperCase(key);
}

}  // namespace qb
