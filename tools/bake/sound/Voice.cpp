/*
 * Has festival speak all texts in one run and finds out when each word begins. speak splits the
 * texts into sentences, writes a script that saves each one to a numbered wave file, and parses
 * what festival prints. append then trims, fades and levels each sentence and adds it to the
 * speech of its text. Sentences, report entries and wave files are matched by position alone, so
 * their order and number must agree.
 */
#include "bake/sound/Voice.h"

#include <algorithm>
#include <cctype>

#include "bake/base/Error.h"
#include "bake/base/Text.h"

namespace bake {
namespace {

// Kept before the first word and after the last one, in seconds. The fades in append are shorter
// than these margins, so they stay clear of the reported words.
constexpr double kLeadIn = 0.03;
constexpr double kRingOut = 0.1;
constexpr double kSentencePause = 0.3;

using Words = std::vector<std::string>;

/// A word as the engine should get it, and safe inside a Scheme string.
std::string sayable(std::string word) {
    if (std::ranges::any_of(word, [](unsigned char c) { return c > '~'; })) {
        throw Error("the voice cannot say " + quote(word) + ": use plain ASCII");
    }
    std::erase_if(word, [](char c) { return c == '"' || c == '\\'; });
    // A shouted word would be spelled out.
    if (std::ranges::count_if(word, [](char c) { return std::isupper(c); }) > 1) {
        // Two capitals are enough: "STOP" becomes "stop", while "I" and "Tom" stay as they are.
        for (char& c : word) c = static_cast<char>(std::tolower(c));
    }
    return word;
}

/// The engine hurries from one sentence into the next, so each is spoken by itself.
std::vector<Words> sentencesOf(const std::string& text) {
    std::vector<Words> sentences;
    bool ended = true;
    for (const std::string& written : split(text)) {
        const std::string word = sayable(written);
        if (word.empty()) continue;
        // A small first letter, looked for behind an opening quotation mark, continues the
        // sentence before it. So "Stop!" said Tom. remains one sentence in spite of the
        // exclamation mark.
        const bool runsOn = !sentences.empty() && std::islower(written[written.starts_with('"')]);
        if (ended && !runsOn) sentences.emplace_back();
        sentences.back().push_back(word);
        ended = word.ends_with('.') || word.ends_with('!') || word.ends_with('?');
    }
    if (sentences.empty()) throw Error("there is nothing to say");
    return sentences;
}

/// For each sentence, its words' lines "T START END PHONES", or "T -" for a silent one.
std::vector<std::vector<Words>> readReport(const std::string& printed) {
    // Each line that begins with "U " opens a sentence and the "T " lines after it belong to it.
    // Other output is passed over.
    std::vector<std::vector<Words>> report;
    for (const std::string& line : split(printed, "\n")) {
        if (line.starts_with("U ")) report.emplace_back();
        if (line.starts_with("T ") && !report.empty()) report.back().push_back(split(line));
    }
    return report;
}

void append(Speech& speech, const Words& words, const std::vector<Words>& times,
            const fs::path& wave) {
    // Both checks come before any sound is touched. A silent word's line "T -" has only two
    // fields, so the reads of START and END below need the second check.
    if (times.size() != words.size())
        throw Error("the voice lost count of the words after " + quote(words[0]));
    for (size_t i = 0; i < words.size(); ++i) {
        if (times[i].size() < 3) throw Error("the voice has no sound for " + quote(words[i]));
    }
    // Reported times count from the start of the wave file. A first word at 0.25 s moves the cut
    // to 0.22 s; one at 0.01 s leaves it at 0.
    const double from = std::max(0.0, toNumber(times.front()[1]) - kLeadIn);
    Sound sound = throughSox({wave});
    sound.keep(from, toNumber(times.back()[2]) + kRingOut);
    sound.fadeIn(0.005);
    sound.fadeOut(kRingOut / 2);
    sound.level(kSpeechLevel);

    // Must be worked out before mixing, which lengthens the speech. After 2 s of speech the next
    // sentence goes in at 2.3 s, and its first word, at 0.25 s in a wave cut at 0.22 s, starts at
    // 2.33 s.
    const double at = speech.starts.empty() ? 0 : speech.sound.seconds() + kSentencePause;
    speech.sound.mix(sound, at);
    for (const Words& time : times) speech.starts.push_back(at + toNumber(time[1]) - from);
}

}  // namespace

std::vector<Speech> speak(const std::string& voice, const std::vector<std::string>& texts) {
    const auto waveName = [](size_t i) { return std::to_string(i) + ".wav"; };
    std::vector<std::pair<size_t, Words>> sentences;
    std::string script = voice + "\n";
    for (size_t text = 0; text < texts.size(); ++text) {
        for (const Words& words : sentencesOf(texts[text])) {
            std::string sentence;
            for (const std::string& word : words) sentence += word + " ";
            script +=
                "(say " + quote(trim(sentence)) + " " + quote(waveName(sentences.size())) + ")\n";
            // Added only after the script line is written, because the size of the list up to then
            // is the number of the wave file.
            sentences.emplace_back(text, words);
        }
    }

    const TempFolder work;
    writeFile(work / "script.scm", script);
    const std::string printed = run({"festival", "--batch", "script.scm"}, work.path());
    const auto report = readReport(printed);
    // A sentence that festival did not report would shift all later ones onto the wrong words, so
    // a differing count stops everything and shows what was printed.
    if (report.size() != sentences.size()) throw Error("festival failed: " + printed);

    std::vector<Speech> speeches(texts.size());
    for (size_t i = 0; i < sentences.size(); ++i) {
        // Sentences are stored in the order of the texts, so each speech grows from its beginning
        // to its end.
        append(speeches[sentences[i].first], sentences[i].second, report[i], work / waveName(i));
    }
    return speeches;
}

}  // namespace bake
