#pragma once
// The generic graph of a save as JSON: the root, then every object by id with
// its class, library and members, or its array shape and items. References
// show as {"$ref": id}.
#include "engine/serial/Graph.h"

#include <nlohmann/json.hpp>

namespace savetool {

nlohmann::ordered_json GraphToJson(const engine::serial::Graph& graph);

} // namespace savetool
