/*
 * Updates a dictionary from another without adding keys: { a: 1, b: 2 } synced into { a: 0 } gives
 * { a: 1 }.
 */
#include "app/support/Dictionaries.h"

namespace qb::clsSupport {

void SyncDictionaries(const Dictionary& newData, Dictionary& sourceData) {
    for (const auto& [key, value] : newData) {
        const auto known = sourceData.find(key);
        if (known == sourceData.end()) continue;

        const auto* nestedNew = std::get_if<Dictionary>(&value);
        auto* nestedSource = std::get_if<Dictionary>(&known->second);
        // Only two dictionaries are merged; any other pair is replaced whole, even if the types
        // differ.
        if (nestedNew && nestedSource) {
            SyncDictionaries(*nestedNew, *nestedSource);
        } else {
            known->second = copyObject(value);
        }
    }
}

}  // namespace qb::clsSupport
