#pragma once

#include <string>
#include <typeinfo>

namespace qb {

/// The name of a class, without its namespaces and template arguments.
std::string className(const std::type_info& type);

}  // namespace qb
