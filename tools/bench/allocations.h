// Counts the calls of `operator new` on the calling thread. The bench replaces the global operator.
#pragma once

namespace skarnwall::allocations {

/// Since the thread began.
long count();

}  // namespace skarnwall::allocations
