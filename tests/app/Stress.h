// What the stress tests share: their two sizes, and running a whole game in a process of its own.
#pragma once

#include "support/Play.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

/// `./check --long` asks for the full size.
inline int stressSize(int brief, int full) {
    return std::getenv("PETCLINIC_LONG") ? full : brief;
}

/// A zeroed `T` that the processes started from now on share.
template <class T>
T& shared() {
    return *static_cast<T*>(
        mmap(nullptr, sizeof(T), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
}

/// Starts `play` in a new process, which exits with 1 if an expectation fails. The caller must not have
/// launched a game itself.
inline pid_t startProcess(const std::function<void()>& play) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child != 0)
        return child;
    try {
        play();
    } catch (const std::exception& failure) {
        ADD_FAILURE() << failure.what();
    }
    std::fflush(nullptr);
    _exit(testing::Test::HasFailure());
}

inline bool succeedsInProcess(const std::function<void()>& play) {
    int status = -1;
    waitpid(startProcess(play), &status, 0);
    return status == 0;
}
