/*
 * Token ids count up atomically from 1; 0 means no token.
 */
#include "engine/events/Event.h"

#include <atomic>

namespace engine::detail {

std::uint64_t NextEventTokenId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

} // namespace engine::detail
