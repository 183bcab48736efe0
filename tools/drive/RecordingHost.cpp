/*
 * Records each static call in order, then looks up the answer by method name alone; the class is
 * ignored.
 */
#include "drive/RecordingHost.h"

#include <algorithm>
#include <utility>

namespace drive {

std::vector<HostCall> RecordingHost::takeCalls() {
    return std::exchange(calls_, {});
}

int RecordingHost::countOf(std::string_view method) const {
    return static_cast<int>(std::ranges::count(calls_, method, &HostCall::method));
}

engine::JavaValue RecordingHost::callStatic(const char*, const char* method, const char* signature,
                                            std::span<const engine::JavaValue> arguments) {
    calls_.push_back({method, {arguments.begin(), arguments.end()}});
    const auto answer = answers_.find(method);
    if (answer == answers_.end())
        return {};
    // A script's whole number is held as an int. A JNI signature ends with its return type, so for
    // one such as (I)F the answer 3 is given as 3.0f.
    const int* whole = std::get_if<int>(&answer->second);
    return whole && std::string_view(signature).ends_with('F') ? static_cast<float>(*whole) : answer->second;
}

} // namespace drive
