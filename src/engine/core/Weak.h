// Pointers that turn null when their target is destroyed.
#pragma once

#include <memory>

namespace engine {

/// What a `Weak` can point to. Every `Object` is one. A delegate interface derives from it virtually, so
/// that a scene may implement several.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() = default;

protected:
    /// Turns every `Weak` to this null, ahead of the destructors.
    void expire() { life_.reset(); }

private:
    template <class>
    friend class Weak;

    std::weak_ptr<void> life() const {
        if (!life_)
            life_ = std::make_shared<char>();
        return life_;
    }

    mutable std::shared_ptr<void> life_;
};

/// A pointer that may outlive its target. It converts to and from `T*`.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* target) : target_(target) {
        if (target)
            life_ = static_cast<const Tracked*>(target)->life();
    }

    T* get() const { return life_.expired() ? nullptr : target_; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    T* target_ = nullptr;
    std::weak_ptr<void> life_;
};

} // namespace engine
