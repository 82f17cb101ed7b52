/*
 * Demangles a type's name and trims it to the bare class.
 */
#include "platform/base/ClassName.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace qb {

std::string className(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    std::string name = readable ? readable.get() : type.name();
    // Arguments go first, as they may hold colons: `a::Box<b::Item>` becomes `a::Box`, then `Box`.
    name = name.substr(0, name.find('<'));
    return name.substr(name.rfind(':') + 1);
}

}  // namespace qb
