// Linked into every suite: each test plays a game of its own, as if in a process of its own. After each
// test, the game that it made ends, so that the next one starts from a fresh state whatever ran before it.
// An error that the log has from a test, and that nothing else listened for, fails it: such as one that a
// player's game logs as it ends, or one that the game logs as it ends here. So does a change to the process's
// environment that the test has not put back.
#include "engine/core/Log.h"
#include "engine/scene/Application.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

class FreshGame : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        errors_.clear();
        listen();
        environment_ = environment();
    }

    void OnTestEnd(const testing::TestInfo& test) override {
        listen(); // Whatever the test left listening.
        engine::endGame();
        engine::log::setListener({});
        const std::string name = test.test_suite_name() + std::string(".") + test.name();
        for (const auto& error : errors_)
            ADD_FAILURE() << name << " logged: " << error;
        std::vector<std::string> changed;
        std::ranges::set_symmetric_difference(environment_, environment(), std::back_inserter(changed));
        for (const auto& variable : changed)
            ADD_FAILURE() << name << " did not put back the environment's " << variable;
    }

    /// Each variable as NAME=VALUE, in order.
    static std::vector<std::string> environment() {
        std::vector<std::string> variables;
        for (char** variable = environ; *variable; ++variable)
            variables.emplace_back(*variable);
        std::ranges::sort(variables);
        return variables;
    }

    void listen() {
        engine::log::setListener([this](engine::log::Level level, std::string_view line) {
            if (level == engine::log::Level::Error)
                errors_.emplace_back(line);
        });
    }

    std::vector<std::string> errors_;
    std::vector<std::string> environment_;
};

const bool installed = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new FreshGame);
    return true;
}();

} // namespace
