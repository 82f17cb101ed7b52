/*
 * Hashes a step's facts and the keys of its needs into its own key, so a change in a need changes
 * the key of whatever is built on it.
 */
#include "bake/plan/Step.h"

#include <glib.h>

namespace bake {

Step::Step(const std::vector<std::string_view>& facts, std::vector<Step> needs, Make make)
    : needs(std::move(needs)), make(std::move(make)) {
    GChecksum* sum = g_checksum_new(G_CHECKSUM_SHA1);
    const auto add = [&](std::string_view fact) {
        g_checksum_update(sum, reinterpret_cast<const guchar*>(fact.data()), std::ssize(fact));
    };
    for (std::string_view fact : facts) {
        // The length marks where a fact ends: "ab", "c" adds 2:ab1:c, while "a", "bc" adds
        // 1:a2:bc.
        add(std::to_string(fact.size()) + ":");
        add(fact);
    }
    for (const Step& need : this->needs) add(need.key);
    key = g_checksum_get_string(sum);
    g_checksum_free(sum);
}

}  // namespace bake
