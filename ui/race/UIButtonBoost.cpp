/*
 * Shows one boost's stock, fill and video offer, and turns clicks into boost events. A click
 * reaches ActiveBuff, which either asks for a video or posts the boost's own id. The running state
 * does not change on the click: it follows the start, update and end messages that come back
 * through the dispatcher and are unpacked by the On...Event methods. The stock changes only
 * through SetTotal, which redraws through Refresh. Listeners are held between OnEnable and
 * OnDisable, with listening_ recording whether they were registered.
 */
#include "ui/race/UIButtonBoost.h"

#include "data/config/GameConfig.h"
#include "data/managers/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Selectable.h"
#include "framework/audio/VibrationManager.h"
#include "framework/core/EventDispatcher.h"
#include "framework/core/GameStateManager.h"
#include "services/ads/AdsManager.h"

#include <string>

namespace game {
namespace {

using Base::GameState;
using Base::Observer::DispatcherCallback;
using Base::Observer::DispatcherType;

constexpr auto kStart = static_cast<std::int32_t>(BoostEventID::OnBoostStart);
constexpr auto kUpdate = static_cast<std::int32_t>(BoostEventID::OnBoostUpdate);
constexpr auto kEnd = static_cast<std::int32_t>(BoostEventID::OnBoostEnd);

// Switches an object on or off if it exists, so a layout may leave such a reference empty.
void Show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* live = object.get()) live->SetActive(on);
}

} // namespace

const char* BoostEventName(BoostEventID id) {
    switch (id) {
    case BoostEventID::None: return "None";
    case BoostEventID::OnBoostStart: return "OnBoostStart";
    case BoostEventID::OnBoostUpdate: return "OnBoostUpdate";
    case BoostEventID::OnBoostEnd: return "OnBoostEnd";
    case BoostEventID::BoostNitro: return "BoostNitro";
    case BoostEventID::BoostShield: return "BoostShield";
    }
    // Reached only by a number that matches no enumerator.
    return "None";
}

void UIButtonBoost::SetTotal(int value) {
    if (value == _total) return;
    _total = value;
    Refresh();
}

void UIButtonBoost::Refresh() {
    // The offer is hidden first and comes back only in the last branch, so a refilled stock or
    // clickToActive being off removes it.
    Show(buttonGetByAds, false);
    if (_total > 0) {
        Show(ownerGroup, true);
        if (engine::Text* count = ownerContent.get()) count->SetText(std::to_string(_total));
    }
    if (!clickToActive || _total > 0) return;
    // An empty stock offers the boost for a video.
    Show(ownerGroup, false);
    Show(buttonGetByAds, true);
    if (engine::Text* offer = buttonGetByAdsContent.get()) offer->SetText("FREE +" + std::to_string(getByAds));
}

void UIButtonBoost::Start() {
    if (engine::Button* own = button.get()) {
        clickSubscription_ = own->onClick.Subscribe(this, [this] { ActiveBuff(); });
    }
    // Puts the button into its idle look: usable, with no running mark and an empty fill.
    SetInteractable(true);
    Show(activeBooter, false);
    ShowFill(0);
}

void UIButtonBoost::OnEnable() {
    // Without a config nothing is registered and listening_ stays false, so the matching OnDisable
    // has nothing to remove.
    if (!DataManager::GameConfig) return;
    clickToActive = DataManager::GameConfig->NOSClickToActive();
    const GameState state = Base::GameStateManager::CurrentState();
    if (state == GameState::Play) SetInteractable(true);
    isBoosterActive = false;
    // Play entered straight from Ready counts as the beginning of a race, so the fill is emptied
    // as in Init and Ready. Coming back to Play from some other state keeps the fill as it was.
    const bool fromReady = state == GameState::Play && Base::GameStateManager::Last() == GameState::Ready;
    if (state == GameState::Init || state == GameState::Ready || fromReady) {
        Show(activeBooter, false);
        ShowFill(0);
    }
    Show(activeBooter, _total > 0);
    Refresh();
    Base::Observer::RegisterListener(this, kStart, DispatcherCallback(this, &UIButtonBoost::OnStartEvent),
                                     DispatcherType::Normal);
    Base::Observer::RegisterListener(this, kUpdate, DispatcherCallback(this, &UIButtonBoost::OnUpdateEvent),
                                     DispatcherType::Normal);
    Base::Observer::RegisterListener(this, kEnd, DispatcherCallback(this, &UIButtonBoost::OnEndEvent),
                                     DispatcherType::Normal);
    listening_ = true;
}

void UIButtonBoost::OnDisable() {
    // Enabling can end early without registering, so removal depends on the flag and not on the
    // mere fact of being disabled.
    if (!listening_) return;
    listening_ = false;
    Base::Observer::RemoveListener(this, kStart, DispatcherCallback(this, &UIButtonBoost::OnStartEvent));
    Base::Observer::RemoveListener(this, kUpdate, DispatcherCallback(this, &UIButtonBoost::OnUpdateEvent));
    Base::Observer::RemoveListener(this, kEnd, DispatcherCallback(this, &UIButtonBoost::OnEndEvent));
}

void UIButtonBoost::OnBoostStart(const MessageBooster& message) {
    // The dispatcher id tells the phase (start, update or end) and eventID inside the message
    // tells the boost. Each button hears the messages of both boosts, so the nitro button must
    // drop those of the shield here.
    if (message.eventID != activeByEventId) return;
    isBoosterActive = true;
    SetInteractable(true);
    Show(activeBooter, message.process > 0);
    ShowFill(message.process);
    // No video is offered while the boost runs; Refresh in OnBoostEnd brings the offer back if the
    // stock is empty.
    Show(buttonGetByAds, false);
}

void UIButtonBoost::OnBoostUpdate(const MessageBooster& message) {
    if (message.eventID != activeByEventId) return;
    Show(activeBooter, message.process > 0);
    ShowFill(message.process);
}

void UIButtonBoost::OnBoostEnd(const MessageBooster& message) {
    if (message.eventID != activeByEventId) return;
    SetInteractable(true);
    Show(activeBooter, message.process > 0);
    ShowFill(message.process);
    // From here on ActiveBuff accepts clicks again.
    isBoosterActive = false;
    Refresh();
}

void UIButtonBoost::ChangeSprite(const engine::SpritePtr& sprite) {
    // An empty sprite leaves the current icon in place.
    if (engine::Image* icon = iconImage.get(); icon && sprite) icon->SetSprite(sprite);
}

void UIButtonBoost::ActiveBuff() {
    // isBoosterActive is set by the start message and cleared by the end message, so further
    // clicks during a running boost do nothing.
    if (Base::GameStateManager::CurrentState() != GameState::Play || isBoosterActive) return;
    // With clickToActive off, the event below is posted whatever the stock. The stock is not
    // lowered here; the new count has to arrive through SetTotal.
    if (_total <= 0 && clickToActive) {
        GetByAds(kAdPlacement);
        return;
    }
    Base::VibrationManager::Vibrate(1);
    // Posted under the boost's own id, 1000 for nitro or 1001 for shield, and not under the phase
    // ids 100 to 102 that this button listens to.
    Base::Observer::PostEvent(this, static_cast<std::int32_t>(activeByEventId));
}

void UIButtonBoost::GetByAds(const std::string& placement) {
    // The button may be destroyed while the video plays, so the callback captures a Ref and checks
    // it when called instead of relying on a raw this.
    const engine::Ref<UIButtonBoost> self(this);
    Base::Ads::AdsManager::ShowVideoReward(
        [self](Base::Ads::AdEvent event, Base::Ads::AdType) {
            UIButtonBoost* boost = self.get();
            // Other ad events pass without effect; only a successful showing hands out getByAds
            // items, 2 by default.
            if (boost && event == Base::Ads::AdEvent::ShowSuccess) boost->AddMoreItem.Invoke(boost->getByAds);
        },
        placement, BoostEventName(activeByEventId));
}

void UIButtonBoost::SetInteractable(bool on) const {
    if (engine::Button* own = button.get()) own->SetInteractable(on);
}

void UIButtonBoost::ShowFill(float process) const {
    if (engine::Image* fill = processImage.get()) fill->SetFillAmount(process);
}

void UIButtonBoost::OnStartEvent(const std::any& param) {
    // The pointer form of any_cast returns null for a payload of another type instead of throwing,
    // so such an event is ignored. The two handlers below rely on the same rule.
    if (const auto* message = std::any_cast<MessageBooster>(&param)) OnBoostStart(*message);
}

void UIButtonBoost::OnUpdateEvent(const std::any& param) {
    if (const auto* message = std::any_cast<MessageBooster>(&param)) OnBoostUpdate(*message);
}

void UIButtonBoost::OnEndEvent(const std::any& param) {
    if (const auto* message = std::any_cast<MessageBooster>(&param)) OnBoostEnd(*message);
}

void UIButtonBoost::RemapReferences(const engine::ObjectRemap& map) {
    map.Remap(ownerGroup);
    map.Remap(ownerContent);
    AddMoreItem.Remap(map);
    map.Remap(buttonGetByAds);
    map.Remap(buttonGetByAdsContent);
    map.Remap(button);
    map.Remap(activeBooter);
    map.Remap(processImage);
    map.Remap(iconImage);
}

} // namespace game
