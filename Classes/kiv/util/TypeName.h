#pragma once

#include <string>
#include <typeinfo>

#include <boost/core/demangle.hpp>

namespace dugout {

// The name of a type as it is written, for diagnostics.
inline std::string typeName(const std::type_info& type) {
    return boost::core::demangle(type.name());
}

}  // namespace dugout
