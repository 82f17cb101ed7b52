#include <algorithm>
#include <cmath>

#include "bake/base/Error.h"
#include "bake/base/SystemFiles.h"
#include "bake/base/Text.h"
#include "bake/base/Xml.h"
#include "bake/picture/Typeface.h"
#include "bake/recipes/Recipes.h"
#include "bake/recipes/Sounds.h"
#include "bake/sound/Voice.h"

namespace bake {
namespace {

// The reader box of the story's page view.
constexpr int kFontSize = 26;
constexpr int kLines = 4;
constexpr int kLineWidth = 765;
constexpr int kFieldGutter = 4;

// Long enough that a page stopped a few frames late does not start on the next.
constexpr double kPagePause = 0.6;
constexpr double kPageLeadIn = 0.02;
constexpr float kAudible = 0.002F;
constexpr const char* kInputStarts = "starts.txt";

/// Each paragraph as one line of words with single blanks between them.
std::vector<std::string> readPages(std::string_view text) {
    std::vector<std::string> pages;
    bool inPage = false;
    for (size_t start = 0, end = 0; end != text.npos; start = end + 1) {
        end = text.find('\n', start);
        const std::string line = trim(text.substr(start, end - start));
        if (line.starts_with('#')) continue;
        if (!inPage && !line.empty()) pages.emplace_back();
        inPage = !line.empty();
        for (const std::string& word : split(line))
            pages.back() += (pages.back().empty() ? "" : " ") + word;
    }
    if (pages.empty()) throw Error("the story has no pages");
    return pages;
}

void checkFit(const std::string& page, const Typeface& face) {
    int line = 1;
    double used = 0;
    for (const std::string& word : split(page)) {
        const double width = std::ceil(face.widthOf(word + " ")) + kFieldGutter;
        if (used + width >= kLineWidth) {
            ++line;
            used = 0;
        }
        used += width;
        if (line > kLines || used >= kLineWidth)
            throw Error("the words from " + quote(word) + " on do not fit the four lines");
    }
}

/// The name under which the page view looks for a word's recording.
std::string clipKey(const std::string& word) {
    std::string key;
    for (unsigned char c : word) {
        if (std::string_view(".,!\":-;?").find(c) == std::string_view::npos)
            key += static_cast<char>(std::toupper(c));
    }
    if (key.empty() || key.find('/') != key.npos)
        throw Error(quote(word) + " cannot have a recording");
    return key;
}

/// The word as it is said by itself, without the sentence's punctuation.
std::string bareWord(const std::string& word) {
    std::string bare;
    for (const std::string& piece : split(word, ".,!\":-;?")) bare += piece + " ";
    for (char& c : bare) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return bare;
}

Step wordsStep(const std::string& voice, const std::map<std::string, std::string>& wordsByKey) {
    std::vector<std::string_view> facts{"words 1", voice};
    std::vector<std::string> keys, words;
    for (const auto& [key, word] : wordsByKey) {
        keys.push_back(key);
        words.push_back(word);
        facts.insert(facts.end(), {key, word});
    }
    return {facts, {}, [=](const fs::path& out, const Inputs&) {
                const std::vector<Speech> clips = speak(voice, words);
                for (size_t i = 0; i < keys.size(); ++i) {
                    writeMp3(out / "audio/IndividualWords" / (keys[i] + ".mp3"), clips[i].sound,
                             Channels::Mono);
                }
            }};
}

/// The engine starts a word like "Dig" with the silence before its first sound. This moves each
/// start on to where the word is heard, and cuts that silence off the front of the page.
void startWhereHeard(Speech& speech) {
    const std::vector<float>& samples = speech.sound.samples;
    for (double& start : speech.starts) {
        size_t at = Sound::indexAt(start);
        while (at < samples.size() && std::abs(samples[at]) < kAudible) at += 2;
        start = static_cast<double>(at) / 2 / Sound::kRate;
    }
    const double cut = std::max(0.0, speech.starts.front() - kPageLeadIn);
    speech.sound.keep(cut, speech.sound.seconds());
    for (double& start : speech.starts) start -= cut;
}

Step pageStep(const std::string& voice, const std::string& page) {
    return {{"page 2", voice, page}, {}, [=](const fs::path& out, const Inputs&) {
                Speech speech = speak(voice, {page}).front();
                startWhereHeard(speech);
                std::string starts;
                for (double start : speech.starts) starts += toText(start) + " ";
                writeFile(out / kInputStarts, starts);
                writePcm(out / kInputSound, speech.sound);
            }};
}

/// One cue for each word and one for the end, in milliseconds of the whole recording.
std::string cuePoints(std::vector<double> times, double pageStart, double pageLength) {
    // The page is played from its first cue, which must not cut into the first word.
    times.front() = 0;
    times.push_back(pageLength);
    std::string cues;
    long cue = -1;
    for (double time : times) {
        cue = std::max(cue + 1, std::lround((pageStart + time) * 1000));
        cues += (cues.empty() ? "" : ", ") + std::to_string(cue);
    }
    return cues;
}

void writeNarration(const fs::path& out, const std::vector<std::string>& pages,
                    const Inputs& inputs) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("Pages");
    root.append_attribute("FontClass") = "Tallow Flaired";
    root.append_attribute("FontSize") = kFontSize;
    Sound narration;
    for (size_t i = 0; i < pages.size(); ++i) {
        const Sound sound = readPcm(inputs[i] / kInputSound);
        const double start = narration.seconds();
        narration.mix(sound, start);
        narration.keep(0, narration.seconds() + kPagePause);

        const std::string number = std::to_string(i + 1);
        const std::vector<double> starts = toNumbers(readFile(inputs[i] / kInputStarts));
        pugi::xml_node page = root.append_child("Page");
        page.append_attribute("arcadeNum") = -1;
        setAttribute(page, "pageName", (number.size() < 2 ? "Page0" : "Page") + number);
        page.append_child("ButtonText").text() = ("Page " + number).c_str();
        page.append_child("PageText").text() = pages[i].c_str();
        page.append_child("CuePoints").text() = cuePoints(starts, start, sound.seconds()).c_str();
    }
    writeFile(out / "Narration/page_strings.xml", toXml(document));
    writeMp3(out / "Narration/story narration.mp3", narration, Channels::Mono);
}

}  // namespace

Steps planStory(const Line& line) {
    line.allowOnly({"src"});
    const std::string voice = readVoice(line);
    const std::vector<std::string> pages = readPages(readFile(line.source()));
    const Typeface face(kStoryFont, kFontSize);

    // Words are recorded in batches, by their first letter, so that a new word redoes only a few.
    std::map<char, std::map<std::string, std::string>> batches;
    std::vector<std::string_view> facts{"narration 1"};
    Steps spokenPages;
    for (const std::string& page : pages) {
        const std::string place =
            line.source().string() + ", page " + std::to_string(spokenPages.size() + 1);
        within(place, [&] {
            checkFit(page, face);
            for (const std::string& word : split(page)) {
                const std::string key = clipKey(word);
                batches[key.front()].emplace(key, bareWord(word));
            }
        });
        facts.push_back(page);
        spokenPages.push_back(pageStep(voice, page));
        spokenPages.back().source = place;
    }

    Steps steps;
    steps.emplace_back(facts, spokenPages, [=](const fs::path& out, const Inputs& inputs) {
        writeNarration(out, pages, inputs);
    });
    for (const auto& [letter, words] : batches) steps.push_back(wordsStep(voice, words));
    return steps;
}

}  // namespace bake
