// The real Java side. A missing class or method, or an exception, is cleared and logged, and gives nothing.
#pragma once

#include "engine/io/JavaHost.h"

namespace engine {

class JniHost : public JavaHost {
public:
    /// The calling thread must be one that the VM knows.
    JavaValue callStatic(const char* className, const char* method, const char* signature,
                         std::span<const JavaValue> arguments) override;
};

} // namespace engine
