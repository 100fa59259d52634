#pragma once
// A one-line text form of a scene action list for log lines:
// "[target.Component.Operation, ...]".
#include "engine/events/ActionList.h"

#include <string>

namespace Base {

std::string ActionListText(const engine::ActionList& list);

} // namespace Base
