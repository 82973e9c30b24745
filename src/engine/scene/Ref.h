#pragma once
// Object is the base of everything the engine owns and hands out by reference: scene objects,
// components and loaded assets. Owners keep the object; everyone else holds a Ref<T>, which reads
// as none once the object is destroyed. Using a none Ref throws NullRef instead of crashing.
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace engine {

namespace reflect {
struct ClassInfo;
}

class NullRef : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Object {
public:
    Object() : life_(std::make_shared<Object*>(this)) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { *life_ = nullptr; }

    // The object's own name (a scene object's name, an asset's name).
    virtual const std::string& GetName() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }

    // The most derived described class of this object, or none when it is not described.
    const reflect::ClassInfo* GetClass() const;

    // Marks the object as gone for every Ref while its owner still holds the memory.
    void Invalidate() { *life_ = nullptr; }
    bool IsAlive() const { return *life_ != nullptr; }

    const std::shared_ptr<Object*>& Life() const { return life_; }

protected:
    std::string name_;

private:
    std::shared_ptr<Object*> life_;
    mutable const reflect::ClassInfo* classCache_ = nullptr;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const T* object) {  // NOLINT: a reference is made from a pointer freely
        if (object) life_ = static_cast<const Object*>(object)->Life();
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : life_(other.Life()) {}  // NOLINT

    T* Get() const { return life_ && *life_ ? static_cast<T*>(*life_) : nullptr; }
    T* operator->() const {
        T* p = Get();
        if (!p) throw NullRef("use of a destroyed or missing object");
        return p;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsNone() const { return Get() == nullptr; }

    // Equality is identity of the object; two none references are equal.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return static_cast<const void*>(Object_()) == static_cast<const void*>(other.Object_());
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

    // Checked down-cast: none when the object is not a U.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Object_()));
    }

    const std::shared_ptr<Object*>& Life() const { return life_; }
    Object* Object_() const { return life_ && *life_ ? *life_ : nullptr; }

private:
    std::shared_ptr<Object*> life_;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace engine
