/*
 * Runs a program with its output going into a pipe, reads that to the end and then collects the
 * exit status. The order matters: reading must come before waiting, or a program that fills the
 * pipe would never finish.
 */
#include "bake/Command.h"

#include "bake/Job.h"

#include <cstring>
#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bake {
namespace {

/// Starts the program with both its outputs going to `output`. Returns 0 or an error number.
int start(Command& command, int output, pid_t& child) {
    // The pointers lead into the words of command, which must stay unchanged until the program has
    // started. A null pointer ends the list.
    std::vector<char*> arguments;
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // The duplicates do not inherit O_CLOEXEC, so the program keeps its outputs although the
    // pipe's own ends close.
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output, STDERR_FILENO);
    const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return error;
}

std::string readToEnd(int input) {
    std::string text;
    char buffer[4096];
    for (ssize_t count; (count = read(input, buffer, sizeof buffer)) > 0;)
        text.append(buffer, count);
    return text;
}

} // namespace

std::string run(Command command) {
    int ends[2];
    // A program that another thread starts must not inherit the pipe and hold it open.
    if (pipe2(ends, O_CLOEXEC) != 0)
        throw Error(fmt::format("cannot make a pipe: {}", std::strerror(errno)));
    pid_t child = 0;
    const int error = start(command, ends[1], child);
    // While our writing end is open, reading would never reach the end. This also lets a failed
    // start read nothing and go on to its error.
    close(ends[1]);
    const std::string printed = readToEnd(ends[0]);
    close(ends[0]);

    if (error)
        throw Error(fmt::format("cannot run {}: {}", command[0], std::strerror(error)));
    int status = 0;
    // Status is 0 only after a normal exit with code 0, so a signal counts as a failure too.
    if (waitpid(child, &status, 0) != child || status != 0)
        throw Error(fmt::format("{} failed: {}", command[0], printed));
    return printed;
}

} // namespace bake
