// Runs other programs, without a shell.
#pragma once

#include <string>
#include <vector>

namespace bake {

/// A program, found on the PATH, and its arguments.
using Command = std::vector<std::string>;

/// Returns all that the program printed. Throws Error if it cannot be started or fails.
std::string run(Command command);

} // namespace bake
