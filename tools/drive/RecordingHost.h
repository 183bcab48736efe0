// Stands in for the Java side: writes down every call, and answers what it has been told to.
#pragma once

#include "engine/io/JavaHost.h"

#include <map>
#include <vector>

namespace drive {

struct HostCall {
    std::string method;
    std::vector<engine::JavaValue> arguments;
};

class RecordingHost : public engine::JavaHost {
public:
    /// A method without an answer gives false, 0 or an empty text.
    void answer(std::string method, engine::JavaValue value) {
        answers_[std::move(method)] = std::move(value);
    }

    /// The calls since they were last taken.
    std::vector<HostCall> takeCalls();
    int countOf(std::string_view method) const;

    engine::JavaValue callStatic(const char* className, const char* method, const char* signature,
                                 std::span<const engine::JavaValue> arguments) override;

private:
    /// As on the desktop, the home-screen shortcut and the charging boost do not offer themselves.
    std::map<std::string, engine::JavaValue> answers_{{"isChargingBoostOpen", true},
                                                      {"didAddToScreen", true}};
    std::vector<HostCall> calls_;
};

} // namespace drive
