/*
 * Builds the error for an empty Ref, with its type's name made readable.
 */
#include "engine/ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace engine {

void ThrowEmptyRef(const std::type_info& refType) {
    // The demangler's buffer comes from malloc; null means failure.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(refType.name(), nullptr, nullptr, nullptr), &std::free);
    throw std::logic_error(std::string("used an empty ") + (name ? name.get() : refType.name()));
}

}  // namespace engine
