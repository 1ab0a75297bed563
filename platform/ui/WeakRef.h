#pragma once

#include <memory>

namespace ui {

// An object that WeakRef can watch: forms, controls and control arrays. A control may go
// while one of its own events runs (a handler removes it), so code that raised an event
// checks a WeakRef before it touches the object again.
class Trackable {
public:
    Trackable() = default;
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;

protected:
    ~Trackable() = default;
    // Marks the object gone; called first thing by the destructor of the most derived
    // class that raises events while it is taken apart.
    void Expire() { token_.reset(); }

private:
    template <class>
    friend class WeakRef;
    std::shared_ptr<char> token_ = std::make_shared<char>();
};

// A reference that reads as null once its object has gone (or expired).
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* object) : object_(object), token_(object ? object->token_ : nullptr) {}  // NOLINT: as a pointer converts

    T* get() const { return token_.expired() ? nullptr : object_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* object_ = nullptr;
    std::weak_ptr<char> token_;
};

}  // namespace ui
