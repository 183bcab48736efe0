// A shared library that is loaded when it is first needed, rather than with the game, and its functions.
#pragma once

#include <dlfcn.h>

namespace engine {

class LateLibrary {
public:
    /// `file` is a name that the dynamic loader searches for, such as "libz.so.1". The library stays loaded
    /// to the end of the process.
    explicit LateLibrary(const char* file) : handle_(dlopen(file, RTLD_NOW | RTLD_LOCAL)) {}

    /// Null where the library or the function is missing; `complete` tells then.
    template <class Function>
    Function find(const char* name) {
        auto* found = handle_ ? reinterpret_cast<Function>(dlsym(handle_, name)) : nullptr;
        complete_ = complete_ && found;
        return found;
    }

    /// Whether the library and every function asked for were found.
    bool complete() const { return complete_; }

private:
    void* handle_;
    bool complete_ = true;
};

} // namespace engine
