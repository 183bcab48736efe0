// Takes the errors that the log has while it lives, for a test that makes them on purpose to look at, so that
// they fail no test. Any other test fails on an error that nothing listened for (tests/FreshGame.cpp).
#pragma once

#include "engine/core/Log.h"

#include <string>
#include <vector>

class LoggedErrors {
public:
    LoggedErrors()
        : before_(engine::log::setListener([this](engine::log::Level level, std::string_view line) {
              if (level == engine::log::Level::Error)
                  lines.emplace_back(line);
          })) {}
    LoggedErrors(const LoggedErrors&) = delete;
    LoggedErrors& operator=(const LoggedErrors&) = delete;
    ~LoggedErrors() { engine::log::setListener(std::move(before_)); }

    std::vector<std::string> lines;

private:
    engine::log::Listener before_;
};
