#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/Xml.h"
#include "platform/text/TextFormat.h"

namespace qb {

struct StoryPage {
    std::vector<std::string> words;  ///< with their punctuation

    /// When each word is spoken and, last, when the page ends: milliseconds of the book's
    /// recording.
    std::vector<int> cues;
};

/// The book's text and timing.
class Story {
public:
    static constexpr int kLastPage = 21;

    explicit Story(Xml file) : file_(std::move(file)) {}

    TextFormat wordFormat() const;

    /// A page with too few cues, or one that the file lacks, is logged and given as it is.
    StoryPage page(int index) const;

private:
    Xml file_;
};

/// The name of a word's own recording: the word in capitals, without its punctuation.
std::string clipKey(std::string_view word);

}  // namespace qb
