/*
 * Forwards clicks of the Button on the same object to the action list; click_ holds the
 * subscription until OnDestroy resets it.
 */
#include "engine/widgets/ButtonActions.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Selectable.h"

namespace engine {

void ButtonActions::Awake() {
    Button* button = GetComponent<Button>();
    if (!button) {
        Log::Warning("ButtonActions: no Button on " + gameObject()->name());
        return;
    }
    click_ = button->onClick.Subscribe([this] { onClick.Invoke(); });
}

} // namespace engine
