#pragma once
// Readable names of C++ types for object names and log lines: the full name
// with its namespaces, parts joined by "." ("Base.Observer.EventDispatcher").
#include <string>
#include <typeinfo>

namespace Base {

/// The dotted full name of the type described by `info`.
std::string DottedTypeName(const std::type_info& info);

template <typename T>
std::string FullTypeName() {
    return DottedTypeName(typeid(T));
}

} // namespace Base
