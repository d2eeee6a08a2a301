/*
 * Makes a type's run-time name readable for logs and object names.
 */
#include "core/singleton.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace dunelark {

std::string TypeName(const std::type_info& type) {
    // __cxa_demangle allocates with malloc, hence std::free, and gives null on failure, where the
    // raw name serves.
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    const std::string name = readable ? readable.get() : type.name();
    const std::size_t colon = name.rfind(':');
    return colon == name.npos ? name : name.substr(colon + 1);
}

}  // namespace dunelark
