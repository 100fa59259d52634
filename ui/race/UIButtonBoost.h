#pragma once
// The boost button of the driving controls as the nitro and shield bars feed
// it: the stock it shows and the boost messages. Until the driving controls
// exist it only keeps what it was told.
#include "engine/core/Component.h"
#include "ui/race/MessageBooster.h"

namespace game {

class UIButtonBoost final : public engine::Component {
    ENGINE_COMPONENT(UIButtonBoost)
public:
    /// Boosts in stock.
    int total = 0;
    /// The last message received.
    MessageBooster last;

    void StartBoosterValue(const MessageBooster& message) { last = message; }
    void UpdateBoosterValue(const MessageBooster& message) { last = message; }
    void EndBoosterValue(const MessageBooster& message) { last = message; }
};

} // namespace game
