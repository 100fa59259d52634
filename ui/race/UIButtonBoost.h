#pragma once
// The nitro or shield button of the race: shows the stock left, the boost's
// fill while it runs, and, with the stock empty, offers the boost for a
// rewarded video ("FREE +2"). Its click fires the boost only in Play and
// while no boost runs. What the car obeys is the pedal on the same object,
// which the layouts hand to the input layer; this button is the look and the
// click. AddMoreItem is wired in the scene to the HUD bar's add operation.
#include "engine/core/Component.h"
#include "engine/events/ActionList.h"
#include "engine/events/Subscription.h"
#include "engine/widgets/Graphic.h"
#include "ui/race/MessageBooster.h"

#include <any>
#include <string>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine

namespace game {

/// "BoostNitro", "BoostShield", ... (the enumerator's name).
const char* BoostEventName(BoostEventID id);

class UIButtonBoost final : public engine::Component {
    ENGINE_COMPONENT(UIButtonBoost)

public:
    /// Placement name of the rewarded video of an empty stock.
    static constexpr const char* kAdPlacement = "ingame";

    BoostEventID activeByEventId = BoostEventID::BoostNitro;
    engine::Ref<engine::GameObject> ownerGroup;
    /// The stock count.
    engine::Ref<engine::Text> ownerContent;
    /// Invoked with `getByAds` after a watched video (an int argument).
    engine::ActionList AddMoreItem;
    bool clickToActive = true;
    int getByAds = 2;
    engine::Ref<engine::GameObject> buttonGetByAds;
    engine::Ref<engine::Text> buttonGetByAdsContent;
    engine::Ref<engine::Button> button;
    /// Shown while the boost runs.
    engine::Ref<engine::GameObject> activeBooter;
    engine::Ref<engine::Image> processImage;
    engine::Ref<engine::Image> iconImage;
    bool isBoosterActive = false;

    int total() const { return _total; }
    /// Stores and refreshes when it differs.
    void SetTotal(int value);

    void StartBoosterValue(const MessageBooster& message) { OnBoostStart(message); }
    void UpdateBoosterValue(const MessageBooster& message) { OnBoostUpdate(message); }
    void EndBoosterValue(const MessageBooster& message) { OnBoostEnd(message); }
    void OnBoostStart(const MessageBooster& message);
    void OnBoostUpdate(const MessageBooster& message);
    void OnBoostEnd(const MessageBooster& message);
    void ChangeSprite(const engine::SpritePtr& sprite);
    /// The click: in Play and with no boost running, fires the boost, or
    /// offers a video with the stock empty.
    void ActiveBuff();
    void GetByAds(const std::string& placement);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::ObjectRemap& map) override;

private:
    void Refresh();
    void SetInteractable(bool on) const;
    void ShowFill(float process) const;
    void OnStartEvent(const std::any& param);
    void OnUpdateEvent(const std::any& param);
    void OnEndEvent(const std::any& param);

    int _total = 1;
    bool listening_ = false;
    engine::Subscription clickSubscription_;
};

} // namespace game
