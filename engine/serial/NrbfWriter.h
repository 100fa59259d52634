#pragma once
// Writes a generic graph as a serialized stream, deterministically and in the
// order the runtime's serializer uses: the root first, every object it refers
// to queued and written after it, strings inline at first use and referenced
// after, each class layout written once and reused through class-with-id,
// value types inline, runs of nulls in arrays as null-multiple records.
#include "engine/serial/Graph.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine::serial {

struct GraphWriteResult {
    std::vector<std::uint8_t> bytes;
    std::string error; ///< empty on success
    bool ok() const { return error.empty(); }
};

GraphWriteResult WriteGraph(const Graph& graph);

} // namespace engine::serial
