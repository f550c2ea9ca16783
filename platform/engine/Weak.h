#pragma once
#include <memory>
#include <utility>

namespace platform {

// A handle to something that may be gone by the time it is used (a component, a scene object, a
// manager). A callback bound to its owner is an OwnedCallback (platform/engine/OwnedCallback.h).
template <class T> class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(const std::shared_ptr<T>& target) : ptr_(target) {}
    Weak(std::weak_ptr<T> target) : ptr_(std::move(target)) {}
    // Keeps a gone target gone: the copy is not Alive() but not Empty() either.
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Weak(const Weak<U>& other) : ptr_(other.Handle()) {}

    // The target, or null when it is gone. The pointer stays valid for the current call: objects are
    // destroyed only at the end of a frame.
    T* Get() const { return ptr_.lock().get(); }
    std::shared_ptr<T> Lock() const { return ptr_.lock(); }
    bool Alive() const { return !ptr_.expired(); }
    // Never given a target (as against a target that is gone).
    bool Empty() const { return !ptr_.owner_before(std::weak_ptr<T>{}) && !std::weak_ptr<T>{}.owner_before(ptr_); }
    const std::weak_ptr<T>& Handle() const { return ptr_; }
    explicit operator bool() const { return Alive(); }
    T* operator->() const { return Get(); }
    void Reset() { ptr_.reset(); }

private:
    std::weak_ptr<T> ptr_;
};

} // namespace platform
