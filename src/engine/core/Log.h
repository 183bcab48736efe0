// The log. It goes to standard error; only warnings and errors show unless it is made verbose.
#pragma once

#include <fmt/core.h>
#include <functional>
#include <string_view>

namespace engine::log {

enum class Level { Info, Warning, Error };

void write(Level level, std::string_view line);
void setVerbose(bool verbose);
using Listener = std::function<void(Level, std::string_view)>;

/// Lets a tool or a test hear every line, shown or not. Gives the listener that it replaces, which hears
/// nothing more until it is set again.
Listener setListener(Listener listener);

/// Traces and refusals that are part of normal play.
template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

/// Trouble outside the game that it has worked around: a damaged save, a full disk, no sound card.
template <class... Args>
void warning(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

/// A defect of the game or its package, such as a resource that does not load. It fails a scripted play.
template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace engine::log
