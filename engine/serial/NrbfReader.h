#pragma once
// Reads a serialized stream into a generic graph. The stream is outside input:
// every length, count, rank and nesting depth is checked against the bytes left
// and against fixed limits, references are checked once all records are read,
// and classes outside the allow-list fail the read. The reader stops at the
// message-end record and never looks at the bytes behind it.
#include "engine/serial/Graph.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine::serial {

struct ReadLimits {
    std::size_t maxBytes = 64u << 20;      ///< size of the whole stream
    std::int32_t maxArrayLength = 1 << 20; ///< elements of one array, all dimensions
    std::size_t maxValues = 1u << 21;      ///< member and element values of the whole graph
    std::size_t maxObjects = 1u << 18;     ///< objects, strings and libraries
    std::int32_t maxMembers = 4096;        ///< members of one class
    std::int32_t maxRank = 32;             ///< dimensions of one array
    int maxDepth = 64;                     ///< records nested inside records
};

/// Decides whether a class may be built, by its name as NormalizeTypeName gives it.
/// An empty filter allows every class.
using ClassFilter = std::function<bool(std::string_view normalizedName)>;

struct GraphReadResult {
    std::optional<Graph> graph;
    std::string error; ///< why the stream was refused, with the byte offset
};

GraphReadResult ReadGraph(std::span<const std::uint8_t> bytes, const ClassFilter& allow = {},
                          const ReadLimits& limits = {});

} // namespace engine::serial
