#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>

namespace engine {

// Something that a Ref can point at: an object or a component.
class Referent {
public:
    Referent() = default;
    Referent(const Referent&) = delete;
    Referent& operator=(const Referent&) = delete;
    virtual ~Referent() { *alive_ = false; }

protected:
    void ExpireRefs() { *alive_ = false; }

private:
    template <class>
    friend class Ref;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& refType);

// A weak reference. It tests false once its target is destroyed, and using an empty one throws.
// A header needs only a forward declaration of T to hold one.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Ref(U& target) : target_(&target), alive_(static_cast<const Referent&>(target).alive_) {}
    template <std::derived_from<T> U>
    Ref(U* target) {
        if (target) *this = Ref(*target);
    }
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : target_(other.Get()), alive_(other.alive_) {}

    explicit operator bool() const { return alive_ && *alive_; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!*this) ThrowEmptyRef(typeid(Ref));
        return *target_;
    }
    // Null when empty. For use within one call only.
    T* Get() const { return *this ? target_ : nullptr; }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    template <class>
    friend class Ref;
    T* target_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

// Whose callback it is: once the owner is destroyed, the callback is no longer called.
using Owner = Ref<Referent>;

}  // namespace engine
