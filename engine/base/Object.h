#pragma once
// The base of every engine object (game objects, components, scenes) and the
// weak handle `Ref<T>` to one. A Ref reads as empty once its object has been
// destroyed; raw pointers are for the length of a call only.
#include <cstdint>
#include <memory>
#include <type_traits>
#include <unordered_map>

namespace engine {

class Object {
public:
    Object();
    virtual ~Object();
    /// A copy is a new object with its own identity.
    Object(const Object&);
    Object& operator=(const Object&) { return *this; }

    /// Unique for the life of the process; never reused.
    std::uint64_t instanceId() const { return instanceId_; }
    /// Shared token that expires when this object is destroyed.
    const std::shared_ptr<const void>& lifeline() const { return lifeline_; }

private:
    std::shared_ptr<const void> lifeline_;
    std::uint64_t instanceId_;
};

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : ptr_(object) {
        if (object) life_ = static_cast<const Object*>(object)->lifeline();
    }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    /// The object, or nullptr once it has been destroyed.
    T* get() const { return life_.expired() ? nullptr : ptr_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() {
        ptr_ = nullptr;
        life_.reset();
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<const void> life_;
};

/// Maps objects of a template to their copies while a hierarchy is cloned, so
/// copied components can point at the copy's own objects.
class ObjectRemap {
public:
    void Add(const Object* original, Object* copy) { map_[original] = copy; }
    Object* Find(const Object* original) const {
        auto it = map_.find(original);
        return it == map_.end() ? nullptr : it->second;
    }
    /// Points `ref` at the copy of its object when that object was cloned.
    template <typename T>
    void Remap(Ref<T>& ref) const {
        if (T* original = ref.get()) {
            if (Object* copy = Find(original)) ref = Ref<T>(static_cast<T*>(copy));
        }
    }

private:
    std::unordered_map<const Object*, Object*> map_;
};

} // namespace engine
