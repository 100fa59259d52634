/*
 * Fills a progress bar towards the next vehicle, wheel or paint and hands it over when the bar is
 * full. Show picks the candidate through reward() and runs StepRoutine, which adds the steps and
 * offers either the claim or more progress for a video. SetCollected stores the progress and, at
 * the threshold, starts the shake that reveals the item. Claim grants it, while OnPass gives up a
 * full bar or closes an unfinished one; both full-bar paths go through ResetCollect, which moves
 * on and carries surplus steps over. The candidate, its progress, the last index and the claim
 * count are kept in PlayerPrefs, so they outlast the session.
 */
#include "ui/results/UIReward.h"

#include "data/currency/CurrencyManager.h"
#include "data/managers/DataManager.h"
#include "data/profile/UserData.h"
#include "data/vehicles/VehicleDatas.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/text/TextFormat.h"
#include "engine/tween/TransformTweens.h"
#include "engine/widgets/UiTweens.h"
#include "framework/audio/VibrationManager.h"
#include "framework/extensions/TextExtension.h"
#include "services/ads/AdsManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>

namespace game {

namespace {

constexpr float kShakeSeconds = 2.5f;
constexpr float kShakeStrength = 10.0f;
constexpr int kShakeVibrato = 10;
/// Seconds of a full bar.
constexpr float kFullBarSeconds = 2.0f;
// StepRoutine waits this long before showing the no-thanks button and then kHideDelay more, so an
// unfinished bar closes by itself after 5 seconds.
constexpr float kNoThanksDelay = 3.0f;
constexpr float kHideDelay = 2.0f;
/// Level points a claimed vehicle costs, so the next races get easier again.
constexpr float kVehicleLevelPoint = 0.6f;
// Size given to the revealed vehicle picture; wheels and paints use the smaller one below.
constexpr engine::Vector2 kVehiclePicture{600, 600};
constexpr engine::Vector2 kPartPicture{400, 400};

template <class Item>
std::shared_ptr<Item> FindExact(const std::vector<std::shared_ptr<Item>>& list, const std::string& id) {
    // Empty slots in the list are skipped, and the id has to match in full.
    for (const auto& item : list) {
        if (item && item->id == id) return item;
    }
    return nullptr;
}

// Copies the fields, including ownership, so an entry does not notice a later purchase;
// LookUpCandidate rebuilds the list for that reason. The index is assigned afterwards by
// UpdateRewardList.
template <class Item>
UIReward::RewardPtr Entry(const Item& item, const std::string& thumbnail, RewardKind kind) {
    auto entry = std::make_shared<RewardItem>();
    entry->id = item.id;
    entry->name = item.name;
    entry->isOwner = item.isOwner;
    entry->thumbnail = thumbnail;
    entry->kind = kind;
    return entry;
}

/// Unlocks, owns and selects the item of `collection` with the id; false without one.
template <class Collection>
bool Grant(const std::shared_ptr<Collection>& collection, const std::string& id) {
    auto item = collection ? FindExact(collection->list, id) : nullptr;
    if (!item) return false;
    item->isUnlocked = true;
    item->isOwner = true;
    // Selecting the item makes the new reward the current one of its collection straight away.
    collection->SetCurrent(item);
    return true;
}

/// The entry with the smallest index above `after` that is not owned.
UIReward::RewardPtr FirstUnownedAfter(int after) {
    for (const auto& entry : UIReward::RewardList) {
        if (entry->index > after && !entry->isOwner) return entry;
    }
    return nullptr;
}

void SetActive(const engine::Ref<engine::Button>& button, bool active) {
    if (button) button->gameObject()->SetActive(active);
}

} // namespace

// Raising this count makes later rewards dearer through collectToClaim.
int UIReward::totalClaim() { return engine::PlayerPrefs::GetInt("totalClaim", 0); }
void UIReward::SetTotalClaim(int value) {
    engine::PlayerPrefs::SetInt("totalClaim", value);
    engine::PlayerPrefs::Save();
}

std::string UIReward::rewardId() {
    // Read from the preferences on first use and answered from memory afterwards; the setter
    // updates both, so they stay equal.
    if (_rewardId.empty()) _rewardId = engine::PlayerPrefs::GetString("rewardId", "");
    return _rewardId;
}
void UIReward::SetRewardId(const std::string& value) {
    _rewardId = value;
    engine::PlayerPrefs::SetString("rewardId", value);
    engine::PlayerPrefs::Save();
}

int UIReward::lastClaimIndex() {
    // Here -1 means both "not read yet" and "no index stored". Searching after -1 starts at entry
    // 0, so a new player needs no special case.
    if (_lastClaimIndex == -1) _lastClaimIndex = engine::PlayerPrefs::GetInt("lastClaimIndex", -1);
    return _lastClaimIndex;
}
void UIReward::SetLastClaimIndex(int value) {
    _lastClaimIndex = value;
    engine::PlayerPrefs::SetInt("lastClaimIndex", value);
    engine::PlayerPrefs::Save();
}

// Steps needed for the next reward: 2 with no claims, 4 after one, and from two claims on the
// clamp holds it at 5.
int UIReward::collectToClaim() { return std::clamp(2 * totalClaim() + 2, 2, 5); }
int UIReward::addProcessByAd() {
    // Half the threshold, rounded up: 1 step of 2, 2 of 4 or 3 of 5. Two videos are therefore
    // enough to fill an empty bar.
    return static_cast<int>(std::ceil(std::clamp(static_cast<float>(collectToClaim()) * 0.5f, 1.0f, 5.0f)));
}

int UIReward::collected() {
    // -1 marks a value not loaded yet. Progress is stored under the candidate's own id, so each
    // item has its own count.
    if (_collected == -1) {
        const RewardPtr candidate = reward();
        _collected = candidate ? engine::PlayerPrefs::GetInt("collected_" + candidate->id, 0) : 0;
    }
    return _collected;
}

bool UIReward::isCanClamp() { return collected() >= collectToClaim(); }

void UIReward::SetCollected(int value) {
    // An unchanged value stops here, so it neither replays the bar nor calls PresentClaim.
    if (value == collected()) return;
    const RewardPtr candidate = reward();
    if (!candidate) return;
    _collected = value;
    const int threshold = collectToClaim();
    // The bar stops at full while the surplus goes to collectOver: 6 steps with a threshold of 5
    // give ratio 1 and 1 step left over.
    const float ratio = static_cast<float>(std::min(value, threshold)) / static_cast<float>(threshold);
    collectOver = std::max(value - threshold, 0);
    if (processPercent) {
        // The duration follows the ratio, so the bar moves at a steady speed: 3 steps of 4 count
        // up to 75 in 1.5 seconds.
        Base::TextExtension::DONumber(processPercent.get(), 0, ratio * 100.0f, ratio * kFullBarSeconds, "#0");
    }
    if (processImageFill) {
        engine::Tweens::Kill(processImageFill.get());
        processImageFill->SetFillAmount(0);
        engine::TweenFillAmount(*processImageFill, ratio, ratio * kFullBarSeconds);
    }
    engine::PlayerPrefs::SetInt("collected_" + candidate->id, value);
    engine::PlayerPrefs::Save();
    // Comes last because PresentClaim asks isCanClamp, which depends on the new value; by then the
    // progress is already saved.
    PresentClaim();
}

Base::UIAnimStatus UIReward::Status() const { return anim ? anim->status() : Base::UIAnimStatus::IsHide; }

void UIReward::UpdateRewardList() {
    RewardList.clear();
    const auto& vehicles = DataManager::VehicleDatas;
    const auto& wheels = DataManager::WheelDatas;
    const auto& paints = DataManager::PaintDatas;
    const std::size_t v = vehicles ? vehicles->list.size() : 0;
    const std::size_t w = wheels ? wheels->list.size() : 0;
    const std::size_t p = paints ? paints->list.size() : 0;
    std::size_t vi = 0, wi = 0, pi = 0;
    // Mixes the kinds by position. While each list still has items, the order repeats as wheel,
    // paint, vehicle, wheel, vehicle, paint. A kind that has run out lets its turn fall through to
    // the later tests.
    for (std::size_t i = 0; i < v + w + p; ++i) {
        RewardPtr entry;
        if (i % 3 == 0 && wi < w) {
            const auto& wheel = wheels->list[wi++];
            if (wheel) entry = Entry(*wheel, wheel->thumbnail, RewardKind::Wheel);
        } else if (i % 2 == 0 && vi < v) {
            const auto& vehicle = vehicles->list[vi++];
            if (vehicle) entry = Entry(*vehicle, vehicle->thumbnail, RewardKind::Vehicle);
        } else if (pi < p) {
            const auto& paint = paints->list[pi++];
            if (paint) entry = Entry(*paint, paint->thumbnail, RewardKind::Paint);
        }
        if (entry) RewardList.push_back(entry);
    }
    // Numbered after the empty slots were dropped, so an index equals the position in RewardList
    // and has no gaps.
    for (std::size_t i = 0; i < RewardList.size(); ++i) RewardList[i]->index = static_cast<int>(i);
    if (RewardList.empty()) engine::Log::Warning("Reward List is EMPTY!!!, please check UpdateRewardList()");
}

UIReward::RewardPtr UIReward::reward() {
    // The search rebuilds the list and writes to the preferences, so its result is kept while
    // lookedUp_ is set.
    if (!lookedUp_) {
        _reward = LookUpCandidate();
        lookedUp_ = true;
    }
    return _reward;
}

// Prefers the item already in progress, then the first unowned one after the last index, then an
// unowned one from the start of the list, and finally the default reward. It never returns null.
UIReward::RewardPtr UIReward::LookUpCandidate() {
    UpdateRewardList();
    RewardPtr candidate = _reward;
    const auto isDefault = [this](const RewardPtr& r) { return r->kind == RewardKind::Default || r->id == idDefault; };
    bool check = false; // go to the owned test (step 4)
    if ((!candidate || candidate->id.empty()) && !rewardId().empty()) {
        const std::string stored = rewardId();
        auto it =
            std::find_if(RewardList.begin(), RewardList.end(), [&](const RewardPtr& r) { return r->id == stored; });
        if (it != RewardList.end()) {
            candidate = *it;
            engine::Log::Info("Reward NULL --> Check last Process with ID " + stored);
        } else {
            // A stored id that is no longer in the list is dropped, and the search below takes
            // over.
            candidate.reset();
        }
    }
    // The default reward is not accepted here, so each lookup tries for a real item before
    // settling for it again.
    if (candidate && !candidate->id.empty() && candidate->id != idDefault) check = true;
    if (!check) {
        candidate = FirstUnownedAfter(lastClaimIndex());
        if (candidate) {
            engine::Log::Info("Reward NULL --> Check new Item different last " + candidate->id);
            check = true;
        }
    }
    // When check is true the candidate is set, so the order of these tests protects the accesses
    // behind them.
    if (!check || candidate->isOwner || isDefault(candidate)) {
        const int size = static_cast<int>(RewardList.size());
        // Steps on with wrap-around: in a list of 4, index 3 becomes 0. The search after 0 leaves
        // entry 0 out, which is why a second search from -1 follows.
        if (size > 0) SetLastClaimIndex((lastClaimIndex() + 1) % size);
        candidate = FirstUnownedAfter(lastClaimIndex());
        if (!candidate) candidate = FirstUnownedAfter(-1);
        if (candidate) {
            engine::Log::Info("Reward is OWNER --> Check new reward " + candidate->id);
        } else {
            engine::Log::Info("No reward --> set default");
            candidate = std::make_shared<RewardItem>();
            candidate->id = idDefault;
            candidate->price = kDefaultPrice;
            candidate->kind = RewardKind::Default;
        }
    }
    // Stored so that the next session continues with the same item and its progress.
    SetRewardId(candidate->id);
    return candidate;
}

void UIReward::Awake() {
    if (!anim) anim = GetComponent<Base::UIAnim>();
    if (rewardThumbnail) rewardThumbnail->gameObject()->SetActive(false);
    if (claimByAdButton) {
        // Removes handlers attached earlier, so a click starts one video request and not several.
        claimByAdButton->onClick.Clear();
        engine::Ref<UIReward> self(this);
        clicks_.push_back(claimByAdButton->onClick.Subscribe([this, self] {
            RequestVideo([self] {
                if (!self) return;
                // Stops the timer in StepRoutine, which could otherwise act on the panel during
                // the claim.
                self->StopAllCoroutines();
                self->Claim();
            });
        }));
    }
    if (addProcessByAdButton) {
        engine::Ref<UIReward> self(this);
        clicks_.push_back(addProcessByAdButton->onClick.Subscribe([this, self] {
            RequestVideo([self] {
                if (!self) return;
                self->StopAllCoroutines();
                self->StartOperation();
                // Passing false means the progress video is not offered again after this step; the
                // remaining ways on are the claim, if the bar is now full, or leaving.
                self->StartCoroutine(self->StepRoutine(addProcessByAd(), false));
            });
        }));
    }
    if (noThankButton) {
        noThankButton->onClick.Clear();
        clicks_.push_back(noThankButton->onClick.Subscribe([this] { OnPass(); }));
    }
    if (selectButton) clicks_.push_back(selectButton->onClick.Subscribe([this] { OnPass(); }));
}

void UIReward::RequestVideo(std::function<void()> onSuccess) {
    const RewardPtr candidate = reward();
    Base::Ads::AdsManager::ShowVideoReward(
        [onSuccess = std::move(onSuccess)](Base::Ads::AdEvent event, Base::Ads::AdType) {
            // Other ad events are ignored, so a failed or skipped video changes no progress.
            if (event == Base::Ads::AdEvent::ShowSuccess) onSuccess();
        },
        gameObject()->name(), "collected_" + (candidate ? candidate->id : std::string()));
}

void UIReward::SetButtons(bool active) {
    SetActive(claimByAdButton, active);
    SetActive(addProcessByAdButton, active);
    SetActive(noThankButton, active);
    SetActive(selectButton, active);
}

void UIReward::OnPass() {
    StartOperation();
    SetButtons(false);
    // Passing on a full bar gives the item up and starts the next one. An unfinished bar is just
    // closed, and its stored progress waits for the next showing.
    if (isCanClamp()) {
        ResetCollect();
    } else {
        Hide();
    }
}

void UIReward::Show(Action onHide, int collect) {
    StartOperation();
    // With no steps to add there is nothing to show. ResetCollect relies on this to end the chain
    // when no surplus is left.
    const RewardPtr candidate = collect != 0 ? reward() : nullptr;
    if (!candidate) {
        if (Status() == Base::UIAnimStatus::IsHide) {
            if (onHide) onHide();
        } else {
            Hide();
        }
        return;
    }
    // Taken down again by Hide, so each path that closes the panel has to go through there.
    Base::Ads::AdsManager::ShowBannerMediumRectangle(gameObject()->name(), 32, 64);
    StopAllCoroutines();
    SetButtons(false);
    actionOnHide = std::move(onHide);
    try {
        if (rewardThumbnail) rewardThumbnail->gameObject()->SetActive(false);
        if (processReward) processReward->SetActive(true);
        if (processPercent) processPercent->SetText("!?");
        if (processImageFill) processImageFill->SetFillAmount(0);
        // Bar and background share the item's picture. If the option is off or the item has none,
        // both use their default sprites, so a picture from the previous candidate does not stay.
        const bool ownPicture = setImageThumb && !candidate->thumbnail.empty();
        const engine::SpritePtr picture = ownPicture ? engine::Sprite::Create(candidate->thumbnail) : nullptr;
        if (processImageFill) processImageFill->SetSprite(ownPicture ? picture : defaultThumbnail);
        if (processImageBackround) processImageBackround->SetSprite(ownPicture ? picture : defaultThumbnailBackground);
        // True when ResetCollect continues with surplus steps on an open panel; the show animation
        // is then skipped. Otherwise the steps wait until the animation's second callback.
        if (Status() == Base::UIAnimStatus::IsShow) {
            StartCoroutine(StepRoutine(collect, true));
        } else if (anim) {
            engine::Ref<UIReward> self(this);
            anim->Show({}, [self, collect] {
                if (self) self->StartCoroutine(self->StepRoutine(collect, true));
            });
        } else {
            Hide();
        }
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("[UIReward] ") + error.what());
        // Closing the panel also runs actionOnHide, so an exception here does not leave the caller
        // waiting.
        Hide();
    }
}

engine::Routine UIReward::StepRoutine(int steps, bool offerAddByAd) {
    // Ends a shake from an earlier step before the bar moves again.
    if (processTransform) engine::Tweens::Kill(processTransform.get());
    SetCollected(collected() + steps);
    if (isCanClamp()) {
        SetActive(claimByAdButton, true);
        SetActive(addProcessByAdButton, false);
    } else if (offerAddByAd) {
        SetActive(claimByAdButton, false);
        if (addProcessByAdButtonContent) {
            // Shows what the video adds as a whole percentage of the threshold: 1 of 2 gives 50
            // and 3 of 5 gives 60.
            addProcessByAdButtonContent->SetText(
                engine::TextFormat::Format(addProcessByAd() * 100 / collectToClaim(), "#00"));
        }
        SetActive(addProcessByAdButton, true);
    } else {
        SetActive(addProcessByAdButton, false);
    }
    co_await engine::WaitForSeconds{kNoThanksDelay};
    SetActive(noThankButton, true);
    SetActive(selectButton, false);
    co_await engine::WaitForSeconds{kHideDelay};
    // Asked again after the wait, because a full bar must stay up until the player claims or
    // passes.
    if (!isCanClamp()) Hide();
}

void UIReward::PresentClaim() {
    if (processTransform) engine::Tweens::Kill(processTransform.get());
    const RewardPtr candidate = reward();
    if (!candidate || !isCanClamp()) return;
    // Holds the item for the end of the shake, 2.5 seconds later, when the current candidate may
    // be a different one.
    rewardTemp = candidate;
    // Stops the automatic closing in StepRoutine; from here the end of the shake brings up the
    // no-thanks button.
    StopAllCoroutines();
    if (!processTransform) return;
    engine::Ref<UIReward> self(this);
    engine::TweenShakePosition(*processTransform, kShakeSeconds, {kShakeStrength, kShakeStrength, kShakeStrength},
                               kShakeVibrato)
        .SetEase(engine::Ease::OutCubic)
        .OnComplete([self] {
            if (!self || !self->rewardTemp) return;
            Base::VibrationManager::Vibrate(2);
            const RewardItem& item = *self->rewardTemp;
            // The default reward is currency and has no picture to reveal, so it is paid without a
            // claim, after the buttons are taken away.
            if (item.kind == RewardKind::Default) {
                self->SetButtons(false);
                self->PayDefault(item);
            } else {
                self->ShowItemPicture(item);
            }
            SetActive(self->noThankButton, true);
            SetActive(self->selectButton, false);
        });
}

void UIReward::ShowItemPicture(const RewardItem& item) {
    // The item must still exist in the collection of its kind; if it does not, currency is paid in
    // its place.
    const bool known = (item.kind == RewardKind::Vehicle && DataManager::VehicleDatas &&
                        FindExact(DataManager::VehicleDatas->list, item.id)) ||
                       (item.kind == RewardKind::Wheel && DataManager::WheelDatas &&
                        FindExact(DataManager::WheelDatas->list, item.id)) ||
                       (item.kind == RewardKind::Paint && DataManager::PaintDatas &&
                        FindExact(DataManager::PaintDatas->list, item.id));
    if (!known) {
        PayDefault(item);
        return;
    }
    if (processReward) processReward->SetActive(false);
    if (!rewardThumbnail) return;
    // An item without a picture hides the image, so the sprite of an earlier reward is not shown
    // for it.
    if (item.thumbnail.empty()) {
        rewardThumbnail->gameObject()->SetActive(false);
        return;
    }
    rewardThumbnail->SetSprite(engine::Sprite::Create(item.thumbnail));
    if (auto* rect = rewardThumbnail->GetComponent<engine::RectTransform>()) {
        rect->SetSizeDelta(item.kind == RewardKind::Vehicle ? kVehiclePicture : kPartPicture);
    }
    rewardThumbnail->gameObject()->SetActive(true);
}

void UIReward::PayDefault(const RewardItem& item) {
    // Stays empty without a background image, and the amount is then added with no starting
    // position.
    std::optional<engine::Vector3> from;
    if (processImageBackround) from = processImageBackround->transform()->position();
    CurrencyManager::AddSoft(item.price, from);
    // Saved before hiding, since the action that runs after the hide may leave this screen.
    DataManager::Save();
    Hide();
}

void UIReward::Hide() {
    Base::Ads::AdsManager::HideBannerMediumRectangle();
    StopAllCoroutines();
    if (!anim) {
        // With no animation to wait for, the action runs at once, so callers get their
        // continuation either way.
        if (actionOnHide) actionOnHide();
        return;
    }
    engine::Ref<UIReward> self(this);
    anim->Hide([self] {
        if (self && self->actionOnHide) self->actionOnHide();
    });
}

void UIReward::Claim() {
    StartOperation();
    if (processTransform) engine::Tweens::Kill(processTransform.get());
    const RewardPtr candidate = reward();
    // Has to come before the claim count is raised, because that raises the threshold: 2 steps
    // fill the first bar, but after the increase 4 would be needed.
    if (!candidate || !isCanClamp()) return;
    SetTotalClaim(totalClaim() + 1);
    rewardTemp = candidate;
    StopAllCoroutines();
    SetButtons(false);
    bool granted = false;
    switch (candidate->kind) {
    case RewardKind::Vehicle:
        granted = Grant(DataManager::VehicleDatas, candidate->id);
        if (granted && DataManager::UserData) {
            DataManager::UserData->SetLevelPoint(DataManager::UserData->levelPoint() - kVehicleLevelPoint);
        }
        break;
    case RewardKind::Paint: granted = Grant(DataManager::PaintDatas, candidate->id); break;
    case RewardKind::Wheel: granted = Grant(DataManager::WheelDatas, candidate->id); break;
    case RewardKind::Default: break;
    }
    if (granted) {
        DataManager::Save();
    } else {
        // An item that could not be granted, and the default reward itself, are paid out as
        // currency, so a claim does not end with nothing.
        PayDefault(*candidate);
    }
    SetActive(noThankButton, false);
    SetActive(selectButton, true);
    ResetCollect();
}

void UIReward::ResetCollect() {
    if (rewardThumbnail) rewardThumbnail->gameObject()->SetActive(false);
    if (processReward) processReward->SetActive(true);
    // Reads the field and not reward(), which could start a new search and return a different item
    // from the one just finished.
    const RewardPtr candidate = _reward;
    if (!candidate || candidate->id.empty()) {
        const int size = static_cast<int>(RewardList.size());
        if (size > 0) SetLastClaimIndex((lastClaimIndex() + 1) % size);
    } else {
        // The next search starts behind this item, so one that was passed up is not offered again
        // straight away.
        SetLastClaimIndex(candidate->index);
    }
    // Letting go of the finished item keeps the next lookup from choosing it again as the one in
    // progress.
    _reward.reset();
    SetRewardId("");
    StartOperation();
    // Copied first because SetCollected(0) works out collectOver again and would leave 0.
    const int over = collectOver;
    SetCollected(0);
    // Surplus steps go to the next reward on the open panel; with none left, this same call closes
    // it.
    Show(actionOnHide, over);
}

void UIReward::RemapReferences(const engine::ObjectRemap& map) {
    map.Remap(anim);
    map.Remap(rewardThumbnail);
    map.Remap(processReward);
    map.Remap(processTransform);
    map.Remap(processPercent);
    map.Remap(processImageBackround);
    map.Remap(processImageFill);
    map.Remap(claimByAdButton);
    map.Remap(addProcessByAdButton);
    map.Remap(addProcessByAdButtonContent);
    map.Remap(noThankButton);
    map.Remap(selectButton);
}

} // namespace game
