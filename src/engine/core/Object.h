// Counted references. An object lives while a `Ref` holds it, and at least to the end of the frame.
#pragma once

#include "engine/core/Weak.h"

#include <cstddef>
#include <utility>

namespace engine {

/// The base of everything that is made with `make`.
class Object : public virtual Tracked {
public:
    /// Destroys the objects that nothing holds. The director calls it between frames.
    static void collect();
    /// How many objects exist, for finding leaks.
    static std::size_t liveCount();

protected:
    Object();
    ~Object() override;

    /// Runs right after construction, when calls to virtual functions reach the subclass.
    virtual void init() {}

private:
    template <class>
    friend class Ref;
    template <class T, class... Args>
    friend T* make(Args&&...);

    void hold() { ++holders_; }
    void letGo() {
        if (--holders_ == 0)
            queueForCollection();
    }
    void queueForCollection();

    int holders_ = 0;
    bool queued_ = false;
};

/// Constructs a `T` and runs its `init`. The pointer is good until the end of the frame; a parent or a
/// `Ref` keeps the object longer. Every `create` is a call to this.
template <class T, class... Args>
T* make(Args&&... args) {
    T* made = new T(std::forward<Args>(args)...);
    Object* object = made;
    object->queueForCollection();
    object->init();
    return made;
}

/// Keeps an object alive. It converts to and from `T*`.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target), counted_(target) { hold(); }
    Ref(const Ref& other) : target_(other.target_), counted_(other.counted_) { hold(); }
    Ref(Ref&& other) noexcept { swap(other); }
    ~Ref() {
        if (counted_)
            counted_->letGo();
    }

    Ref& operator=(Ref other) noexcept {
        swap(other);
        return *this;
    }

    T* get() const { return target_; }
    T* operator->() const { return target_; }
    operator T*() const { return target_; }

private:
    void hold() {
        if (counted_)
            counted_->hold();
    }
    void swap(Ref& other) noexcept {
        std::swap(target_, other.target_);
        std::swap(counted_, other.counted_);
    }

    T* target_ = nullptr;
    Object* counted_ = nullptr; // The same object; lets a header hold a `Ref` to a class it only declares.
};

} // namespace engine
