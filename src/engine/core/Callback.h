// Functions that are dropped when their owner is gone.
#pragma once

#include "engine/core/Weak.h"

#include <functional>
#include <type_traits>

namespace engine {

/// A function bound to the object that it works on: `{this, &Room::finish}` or `{this, [this] { ... }}`.
/// The function may take all of `Args` or none. Calling an empty callback, or one whose owner is gone,
/// does nothing.
template <class... Args>
class Callback {
public:
    Callback() = default;

    template <class Owner, class Function>
    Callback(Owner* owner, Function function)
        : owner_(owner), function_(std::make_shared<Stored>([owner, function](Args... args) mutable {
              if constexpr (!std::is_member_function_pointer_v<Function>)
                  invoke(function, args...);
              else if constexpr (std::is_invocable_v<Function, Owner*, Args&...>)
                  (owner->*function)(args...);
              else
                  (owner->*function)();
          })) {}

    /// For a function that touches nothing that can be destroyed before it runs.
    template <class Function>
    static Callback unowned(Function function) {
        return {&process, std::move(function)};
    }

    explicit operator bool() const { return owner_.get() != nullptr; }
    const Tracked* owner() const { return owner_; }

    void operator()(Args... args) const {
        if (!*this)
            return;
        const auto function = function_; // The call may replace this very callback.
        (*function)(args...);
    }

private:
    using Stored = std::function<void(Args...)>;

    template <class Function>
    static void invoke(Function& function, [[maybe_unused]] Args&... args) {
        if constexpr (std::is_invocable_v<Function&, Args&...>)
            function(args...);
        else
            function();
    }

    static inline const Tracked process{};

    Weak<const Tracked> owner_;
    std::shared_ptr<Stored> function_;
};

} // namespace engine
