#include "bench/bench_window.h"

#include <memory>

namespace skarnwall {
namespace {

std::unique_ptr<Window> open;
bool tried = false;

}  // namespace

Window* BenchWindow() {
    if (!std::exchange(tried, true)) {
        try {
            open = std::make_unique<Window>(kBenchWindowSize, false);
        } catch (const std::runtime_error&) {
            // The drawing benchmarks then say that they were skipped.
        }
    }
    return open.get();
}

void CloseBenchWindow() {
    open.reset();
}

}  // namespace skarnwall
