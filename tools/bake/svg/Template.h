#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

using Variables = std::map<std::string, std::string, std::less<>>;

/// Replaces every `$name` and `${name}`. An unknown name is an error.
std::string fillVariables(std::string_view text, const Variables& variables);

/// A piece of text at one frame: `share` of the way between two keys of a track, or else plain
/// text, which is the same at both ends.
struct Blend {
    std::string from;
    std::string to;
    double share = 0;
};

/// Cuts `text` into its tracks, such as `{0: 10; 4: 40}`, and the plain text between them.
std::vector<Blend> readTracks(std::string_view text, double frame);

/// Replaces every track by its value: numbers are interpolated, words and colours step.
std::string fillTracks(std::string_view text, double frame);

}  // namespace bake
