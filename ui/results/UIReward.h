#pragma once
// The collect-to-unlock panel between the end of a level and the result
// screen. One vehicle, wheel or paint the player does not own is the current
// candidate; each finished level adds steps to it, and once the steps reach
// the threshold (2, then 4, then 5) the player claims it by watching a
// rewarded video. Steps beyond the threshold carry over to the next
// candidate. With everything owned the candidate is a default reward that
// pays soft currency. A medium-rectangle banner shows while the panel is open.
// Progress lives in the stored preferences. Times in seconds.
#include "data/items/PartDatas.h"
#include "engine/core/Component.h"
#include "engine/events/Subscription.h"
#include "engine/routine/Routine.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Selectable.h"
#include "framework/uianim/UIAnim.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game {

/// The collection a reward entry comes from.
enum class RewardKind { Default, Vehicle, Wheel, Paint };

/// A copy of one item offered on the reward track.
class RewardItem : public ItemBase {
public:
    RewardKind kind = RewardKind::Default;
};

class UIReward : public engine::Component {
    ENGINE_COMPONENT(UIReward)

public:
    using Action = std::function<void()>;
    using RewardPtr = std::shared_ptr<RewardItem>;

    /// Soft currency the default reward pays.
    static constexpr int kDefaultPrice = 50;

    engine::Ref<Base::UIAnim> anim;
    engine::SpritePtr defaultThumbnail;
    engine::SpritePtr defaultThumbnailBackground;
    /// The item's picture once it can be claimed.
    engine::Ref<engine::Image> rewardThumbnail;
    std::string idDefault = "default";
    engine::Ref<engine::GameObject> processReward;
    /// Shaken when the threshold is reached.
    engine::Ref<engine::Transform> processTransform;
    engine::Ref<engine::Text> processPercent;
    engine::Ref<engine::Image> processImageBackround;
    engine::Ref<engine::Image> processImageFill;
    /// The bar shows the candidate's own picture.
    bool setImageThumb = false;
    engine::Ref<engine::Button> claimByAdButton;
    engine::Ref<engine::Button> addProcessByAdButton;
    engine::Ref<engine::Text> addProcessByAdButtonContent;
    engine::Ref<engine::Button> noThankButton;
    engine::Ref<engine::Button> selectButton;
    Action actionOnHide;
    /// The candidate being presented or claimed.
    RewardPtr rewardTemp;
    /// Steps above the threshold.
    int collectOver = 0;

    /// Every offered item, rebuilt on each candidate lookup.
    static inline std::vector<RewardPtr> RewardList;

    // Stored progress.
    static int totalClaim();
    static void SetTotalClaim(int value);
    std::string rewardId();
    void SetRewardId(const std::string& value);
    int lastClaimIndex();
    void SetLastClaimIndex(int value);
    /// Steps collected toward the candidate.
    int collected();
    /// Stores the steps, animates the bar and presents a reached claim.
    void SetCollected(int value);
    /// clamp(2 x totalClaim + 2, 2, 5).
    static int collectToClaim();
    bool isCanClamp();
    /// Steps one rewarded video adds: 1, 2 or 3 for thresholds 2, 4 and 5.
    static int addProcessByAd();

    /// The current candidate, looked up once per operation (see the class comment).
    RewardPtr reward();
    Base::UIAnimStatus Status() const;

    /// Adds `collect` steps, then runs `onHide` once the panel has hidden; with
    /// nothing to add it hides (or runs `onHide` at once when hidden).
    void Show(Action onHide, int collect);
    void Hide();
    void Claim();
    /// Moves on to the next candidate, keeping the steps above the threshold.
    void ResetCollect();
    static void UpdateRewardList();

    void Awake() override;
    void RemapReferences(const engine::ObjectRemap& map) override;

private:
    engine::Routine StepRoutine(int steps, bool offerAddByAd);
    RewardPtr LookUpCandidate();
    void StartOperation() { lookedUp_ = false; }
    void PresentClaim();
    void ShowItemPicture(const RewardItem& item);
    void PayDefault(const RewardItem& item);
    void SetButtons(bool active);
    void OnPass();
    void RequestVideo(std::function<void()> onSuccess);

    RewardPtr _reward;
    int _collected = -1;
    std::string _rewardId;
    int _lastClaimIndex = -1;
    bool lookedUp_ = false;
    std::vector<engine::Subscription> clicks_;
};

} // namespace game
