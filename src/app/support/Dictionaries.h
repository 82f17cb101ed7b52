#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace qb::clsSupport {

struct Value;
using Dictionary = std::map<std::string, Value>;
using List = std::vector<Value>;

/// Loosely typed data. A value owns all that is nested in it.
struct Value : std::variant<std::monostate, bool, double, std::string, List, Dictionary> {
    using variant::variant;
};

/// A copy that shares nothing with the object, at any depth.
inline Value copyObject(const Value& object) {
    return object;
}

/// Copies the values of `newData` into `sourceData`, but only for keys that it has already. Nested
/// dictionaries are treated in the same way.
void SyncDictionaries(const Dictionary& newData, Dictionary& sourceData);

}  // namespace qb::clsSupport
