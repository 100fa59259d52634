/*
 * Joins the bindings of an action list, in order, into one bracketed string, with a placeholder
 * where a target yields no object; an empty list gives "[]".
 */
#include "framework/core/ActionListText.h"

#include "engine/core/GameObject.h"

namespace Base {

std::string ActionListText(const engine::ActionList& list) {
    std::string text = "[";
    const auto& bindings = list.bindings();
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        const auto& b = bindings[i];
        if (i > 0) text += ", ";
        const engine::GameObject* target = b.target.get();
        text += (target ? target->name() : std::string("<missing>")) + "." + b.component + "." + b.operation;
    }
    return text + "]";
}

} // namespace Base
