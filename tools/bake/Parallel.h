// Spreads independent pieces of work over the cores.
#pragma once

#include <functional>

namespace bake {

/// Calls work(0) to work(count - 1) on at most BAKE_JOBS threads. A failure does not stop the rest;
/// afterwards the first few messages are thrown as one Error.
void inParallel(std::size_t count, const std::function<void(std::size_t)>& work);

} // namespace bake
