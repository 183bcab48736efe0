// A real Java VM with the desktop host in it, under -Xcheck:jni and in a home folder of its own. A test fails
// if the VM prints anything, or if the game logs a warning that the test has not taken. The process has one
// VM, made for the first test; each test has a home folder and a game of its own.
#pragma once

#include "bridge/JavaMethod.h"
#include "engine/Stage.h"
#include "engine/core/Log.h"
#include "support/ScopedEnvironment.h"

#include <filesystem>

class RealJava : public engine::Stage, public virtual engine::Tracked {
protected:
    RealJava();
    ~RealJava() override;

    /// Calls a method of Probe.java.
    template <class Result = void, class... Args>
    static Result probe(const char* method, Args... args) {
        return JavaMethod<Result(Args...)>{method, "petclinic/host/Probe"}(args...);
    }
    void start(std::string_view commandLine = "--mute") { probe("start", commandLine); }

    std::filesystem::path home;
    std::vector<std::string> warnings;

private:
    ScopedEnvironment environment_;
    engine::log::Listener before_;
};
