// Changes the process's environment for as long as it lives, and then puts back every variable that it
// changed, set or unset, as it found it. A test that needs a variable changed holds one, so that the tests
// after it, in the same process, see the environment that the process was started with.
//
//     ScopedEnvironment environment{{"SDL_VIDEODRIVER", "offscreen"}, {"DISPLAY", nullptr}};
//     environment.set("SDL_AUDIODRIVER", "disk");
#pragma once

#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class ScopedEnvironment {
public:
    /// Each pair is a name and its value; a null value unsets it.
    ScopedEnvironment(std::initializer_list<std::pair<const char*, const char*>> changes = {}) {
        for (const auto& [name, value] : changes)
            set(name, value);
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
    ~ScopedEnvironment() {
        for (auto change = before_.rbegin(); change != before_.rend(); ++change)
            if (change->second)
                setenv(change->first.c_str(), change->second->c_str(), 1);
            else
                unsetenv(change->first.c_str());
    }

    /// A null value unsets it.
    void set(const char* name, const char* value) {
        const char* was = std::getenv(name);
        before_.emplace_back(name, was ? std::optional<std::string>(was) : std::nullopt);
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    void set(const char* name, const std::string& value) { set(name, value.c_str()); }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> before_;
};
