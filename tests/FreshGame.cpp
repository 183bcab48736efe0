// Linked into every suite: each test plays a game of its own, as if in a process of its own. After each
// test, the game that it made ends, so that the next one starts from a fresh state whatever ran before it.
#include "engine/core/Log.h"
#include "engine/scene/Application.h"

#include <gtest/gtest.h>

namespace {

class FreshGame : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo& test) override {
        std::vector<std::string> errors;
        engine::log::setListener([&](engine::log::Level level, std::string_view line) {
            if (level == engine::log::Level::Error)
                errors.emplace_back(line);
        });
        engine::endGame();
        engine::log::setListener({});
        for (const auto& error : errors)
            ADD_FAILURE() << "ending the game of " << test.test_suite_name() << "." << test.name() << ": "
                          << error;
    }
};

const bool installed = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new FreshGame);
    return true;
}();

} // namespace
