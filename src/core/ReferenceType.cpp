#include "src/core/ReferenceType.h"

#include <cxxabi.h>

#include <cstdlib>
#include <mutex>
#include <typeindex>
#include <unordered_map>

namespace core {

ReferenceType::ReferenceType(std::string fullName, Factory factory)
    : fullName_(std::move(fullName)), factory_(std::move(factory)) {}

std::string ReferenceType::FullNameOf(const std::type_info& type) {
    // Every release asks for its object's class name; demangle each class only once. The lock
    // is a leaf: nothing else is locked while it is held.
    static std::mutex mutex;
    static std::unordered_map<std::type_index, std::string> names;
    const std::lock_guard lock(mutex);
    const auto found = names.find(type);
    if (found != names.end()) return found->second;

    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = (status == 0 && demangled) ? demangled : type.name();
    std::free(demangled);
    names.emplace(type, name);
    return name;
}

}  // namespace core
