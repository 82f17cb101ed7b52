/*
 * Fills `$` variables into text and evaluates the keyframe tracks written in braces. The two
 * passes are independent. For tracks, readTracks cuts the text into pieces and readTrack finds the
 * two keys round the frame; fillTracks then interpolates each piece and joins them in order.
 * Callers that blend something other than text can use the pieces directly.
 */
#include "bake/svg/Template.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "bake/base/Error.h"
#include "bake/base/Text.h"

namespace bake {
namespace {

constexpr std::string_view kLinear = "linear";

bool isLetter(char c) {
    return std::isalpha(static_cast<unsigned char>(c));
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Style sheets have braces too, but none of their rules starts with a number.
bool isTrack(std::string_view body) {
    // The first key has to begin with a digit unless "linear" goes before it; "{-5: 1}" stays
    // plain text.
    return !body.empty() && (isDigit(body[0]) || body.starts_with(kLinear));
}

Blend readTrack(std::string_view body, double frame) {
    const bool linear = body.starts_with(kLinear);
    if (linear) body.remove_prefix(kLinear.size());

    std::map<double, std::string> keys;
    for (const std::string& key : split(body, ";")) {
        const size_t colon = key.find(':');
        if (colon == key.npos) throw Error("the key " + quote(key) + " is not FRAME: VALUE");
        const double at = toNumber(trim(key.substr(0, colon)));
        // The map would silently sort late keys and overwrite equal ones. Strictly rising frames
        // also keep the division below from being by zero.
        if (!keys.empty() && at <= keys.rbegin()->first) {
            throw Error("the frames of {" + std::string(body) + "} do not rise");
        }
        keys[at] = trim(key.substr(colon + 1));
    }
    if (keys.empty()) throw Error("a track has no keys");

    // This is the first key after the frame, so a frame right on a key gets that key with share 0.
    // Before the first key and after the last, the nearest value holds.
    const auto next = keys.upper_bound(frame);
    if (next == keys.begin()) return {next->second, next->second};
    const auto last = std::prev(next);
    if (next == keys.end()) return {last->second, last->second};
    const double t = (frame - last->first) / (next->first - last->first);
    return {last->second, next->second, linear ? t : t * t * (3 - 2 * t)};
}

/// A value taken apart into its numbers and the text round them.
struct Pattern {
    // There is one more text than there are numbers: texts[i] stands before numbers[i], and the
    // last one ends the value. "translate(5 10)" gives "translate(", " ", ")" round 5 and 10.
    std::vector<std::string> texts{""};
    std::vector<double> numbers;

    explicit Pattern(std::string_view value) {
        const char* end = value.data() + value.size();
        for (const char* at = value.data(); at != end;) {
            double number = 0;
            const auto read = std::from_chars(at, end, number);
            // The letter test comes first because from_chars would also read "inf" and "nan" as
            // numbers.
            if (isLetter(*at) || read.ec != std::errc()) {
                texts.back() += *at++;
                continue;
            }
            numbers.push_back(number);
            texts.emplace_back();
            at = read.ptr;
        }
    }
};

// True for values that switch at the key instead of blending: empty ones, those with a `#`, and
// single words. "leaf2" is such a word despite its digit, while "translate(5)" is not.
bool steps(std::string_view value) {
    if (value.empty() || value.find('#') != value.npos) return true;
    return isLetter(value[0]) && value.find_first_of(" ,(") == value.npos;
}

std::string interpolate(const Blend& blend) {
    if (blend.share == 0 || steps(blend.from) || steps(blend.to)) return blend.from;
    const Pattern from(blend.from), to(blend.to);
    if (from.numbers.empty() || to.numbers.empty()) return blend.from;
    if (from.numbers.size() != to.numbers.size()) {
        throw Error(quote(blend.from) + " and " + quote(blend.to) + " differ in length");
    }
    // The text round the numbers comes from the earlier key; the later key gives only its numbers.
    std::string value = from.texts[0];
    for (size_t i = 0; i < from.numbers.size(); ++i) {
        // Path data may run its numbers together, as in "5-3".
        if (i > 0 && from.texts[i].empty()) value += ' ';
        value += toText(std::lerp(from.numbers[i], to.numbers[i], blend.share)) + from.texts[i + 1];
    }
    return value;
}

}  // namespace

// Values are put in as they are and not searched again, so a `$` inside one stays.
std::string fillVariables(std::string_view text, const Variables& variables) {
    std::string filled;
    for (size_t sign; (sign = text.find('$')) != text.npos;) {
        filled += text.substr(0, sign);
        text.remove_prefix(sign + 1);
        const size_t brace = text.starts_with('{') ? 1 : 0;
        size_t end = brace;
        if (end == text.size() || !isLetter(text[end])) {
            // A sign without a name after it is ordinary text, so "$5" comes out unchanged.
            filled += '$';
            continue;
        }
        while (end < text.size() && (isLetter(text[end]) || isDigit(text[end]) || text[end] == '_'))
            ++end;
        const std::string_view name = text.substr(brace, end - brace);
        const auto variable = variables.find(name);
        if (variable == variables.end()) throw Error("nothing sets $" + std::string(name));
        filled += variable->second;
        text.remove_prefix(std::min(end + brace, text.size()));
    }
    return filled += text;
}

std::vector<Blend> readTracks(std::string_view text, double frame) {
    std::vector<Blend> pieces;
    const auto takePlain = [&](size_t length) {
        const std::string plain(text.substr(0, length));
        if (!plain.empty()) pieces.push_back({plain, plain});
        // The length may be npos, which substr cuts to the rest of the text but remove_prefix
        // would not.
        text.remove_prefix(plain.size());
    };
    for (size_t open; (open = text.find('{')) != text.npos;) {
        takePlain(open);
        const size_t close = text.find('}');
        if (close == text.npos) throw Error(quote(text) + " lacks its }");
        const std::string body = trim(text.substr(1, close - 1));
        if (isTrack(body)) {
            pieces.push_back(readTrack(body, frame));
            text.remove_prefix(close + 1);
        } else {
            // Braces that hold no track, such as a style rule's, are kept in the text.
            takePlain(close + 1);
        }
    }
    takePlain(text.npos);
    return pieces;
}

std::string fillTracks(std::string_view text, double frame) {
    if (text.find('{') == text.npos) return std::string(text);
    std::string filled;
    for (const Blend& piece : readTracks(text, frame)) filled += interpolate(piece);
    return filled;
}

}  // namespace bake
