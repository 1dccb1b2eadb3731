#pragma once
// A poolable class named at run time: its full name and a way to make a new object of it.

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "src/core/IReference.h"

namespace core {

/// Names a poolable class at run time, for the pool's operations that take the class as a value.
class ReferenceType {
public:
    /// Makes a new, empty object of the class.
    using Factory = std::function<std::shared_ptr<IReference>()>;

    /// The description of class `T`, made once per class.
    template <class T>
    static const ReferenceType& Of() {
        static_assert(std::is_base_of_v<IReference, T>, "a pooled class implements IReference");
        static_assert(std::is_default_constructible_v<T>, "a pooled class has a constructor without arguments");
        static const ReferenceType type(FullNameOf(typeid(T)),
                                        [] { return std::shared_ptr<IReference>(std::make_shared<T>()); });
        return type;
    }

    /// The class's full name, namespaces included ("core::Foo").
    const std::string& FullName() const { return fullName_; }
    /// Makes a new object of the class with its constructor without arguments.
    std::shared_ptr<IReference> Make() const { return factory_(); }

    /// The full name of a class as written in code, namespaces included.
    static std::string FullNameOf(const std::type_info& type);

private:
    ReferenceType(std::string fullName, Factory factory);

    std::string fullName_;
    Factory factory_;
};

}  // namespace core
