/*
 * Builds a ParticleDescription from the XML of a particle file. A small reader looks up elements
 * by name directly under the document's root and puts a fallback in place of what is missing, so
 * reading has no failure to report. Elements are found by composing names, so one method serves
 * both the start and the finish look.
 */
#include "platform/particles/ParticleDescription.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace qb {
namespace {

using Varied = ParticleDescription::Varied;

// Limits what a file can ask for, since the particle system reserves room for the full number at
// once.
constexpr double kMostParticles = 2000;

struct Reader {
    double number(const std::string& element, const char* attribute = "value",
                  double fallback = 0) const {
        // A missing element yields a null node, whose attributes read as the fallback. Text such
        // as "inf" or "nan" can parse as a number, so the result is checked too.
        const double read = root.child(element.c_str()).attribute(attribute).as_double(fallback);
        return std::isfinite(read) ? read : fallback;
    }

    Varied varied(const std::string& element, const char* attribute = "value",
                  double fallback = 0) const {
        // The variance sits in a sibling element: "speed" goes with "speedVariance". The fallback
        // applies to the value alone.
        return {number(element, attribute, fallback), number(element + "Variance", attribute)};
    }

    ParticleDescription::Appearance appearance(const std::string& when,
                                               const std::string& rotation) const {
        const auto channel = [&](const char* name) { return varied(when + "Color", name, 1); };
        return {.size = varied(when + "ParticleSize"),
                .rotation = varied(rotation),
                .color = {channel("red"), channel("green"), channel("blue"), channel("alpha")}};
    }

    pugi::xml_node root;
};

}  // namespace

ParticleDescription ParticleDescription::fromXml(const pugi::xml_document& document) {
    const Reader read{document.document_element()};
    // Clamped while still a double, because converting one that does not fit an int is undefined.
    // A count of 2.9 becomes 2.
    const double count = std::clamp(read.number("maxParticles"), 0.0, kMostParticles);
    return {
        .maxParticles = static_cast<int>(count),
        .lifeSpan = read.varied("particleLifeSpan"),
        .offsetX = {.variance = read.number("sourcePositionVariance", "x")},
        .offsetY = {.variance = read.number("sourcePositionVariance", "y")},
        .angle = read.varied("angle"),
        .speed = read.varied("speed"),
        .gravity = {read.number("gravity", "x"), read.number("gravity", "y")},
        .radialAcceleration = read.varied("radialAcceleration"),
        .tangentialAcceleration = read.varied("tangentialAcceleration"),
        .start = read.appearance("start", "rotationStart"),
        .finish = read.appearance("finish", "rotationEnd"),
    };
}

}  // namespace qb
