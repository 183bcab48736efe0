// Runs the commands of a play script. ARCHITECTURE.md lists them.
#pragma once

#include "drive/Monkey.h"

namespace drive {

class Script {
public:
    Script(Player& player, unsigned seed) : player_(player), monkey_(player, seed) {}

    /// The command's answer; nothing for an empty line or a comment. Throws a `Failure`.
    std::optional<std::string> run(const std::string& line);

private:
    class Arguments;

    void play(std::string_view command, Arguments& arguments);
    void expect(Arguments& arguments);

    Player& player_;
    Monkey monkey_;
};

} // namespace drive
