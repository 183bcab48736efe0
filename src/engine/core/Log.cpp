/*
 * Passes each line first to a logger on standard error, which drops what is below its level, then
 * to one optional listener, which hears it regardless; both belong to the process, so a verbosity
 * or listener outlasts a game.
 */
#include "engine/core/Log.h"

#include "engine/core/Immortal.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace engine::log {
namespace {

struct Outputs {
    Outputs() {
        logger.set_pattern("%l: %v");
        logger.set_level(spdlog::level::warn);
    }

    spdlog::logger logger{"game", std::make_shared<spdlog::sinks::stderr_sink_mt>()};
    Listener listener;
};

} // namespace

void write(Level level, std::string_view line) {
    // Indexed by the value of `Level`, so the order must match that enum: `Error` is 2 and picks
    // `err`.
    constexpr spdlog::level::level_enum levels[] = {spdlog::level::info, spdlog::level::warn,
                                                    spdlog::level::err};
    auto& outputs = immortal<Outputs>();
    outputs.logger.log(levels[static_cast<int>(level)], line);
    if (outputs.listener)
        outputs.listener(level, line);
}

void setVerbose(bool verbose) {
    immortal<Outputs>().logger.set_level(verbose ? spdlog::level::info : spdlog::level::warn);
}

Listener setListener(Listener listener) {
    return std::exchange(immortal<Outputs>().listener, std::move(listener));
}

} // namespace engine::log
