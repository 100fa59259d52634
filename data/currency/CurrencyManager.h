#pragma once
// The one way game code adds or spends the wallet currencies, soft ("Cash")
// and hard ("Token"). The balances live in the profile; every change is
// stored and saved at once, with or without a manager in the scene. The
// manager component shows the change: the balance labels count to the new
// value, and a gain with a particle effect sends coins from where it was
// earned to the label, which counts up when they arrive.
#include "engine/base/Math.h"
#include "engine/base/Object.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/events/Event.h"
#include "engine/widgets/Graphic.h"
#include "framework/core/GameStateManager.h"
#include "framework/items/CurrencyType.h"
#include "framework/particles/ParticleLockAt.h"

#include <any>
#include <optional>
#include <string>

namespace game {

class CurrencyManager : public engine::Component {
    ENGINE_COMPONENT(CurrencyManager)

public:
    engine::Ref<engine::Text> softLabel;
    std::string softName = "Cash";
    engine::Ref<Base::ParticleLockAt> softParticle;
    /// Where the soft coins fly to when a gain names no end point.
    engine::Ref<engine::Transform> softFXPos;
    engine::Ref<engine::Text> hardLabel;
    std::string hardName = "Token";
    engine::Ref<Base::ParticleLockAt> hardParticle;
    engine::Ref<engine::Transform> hardFXPos;

    static inline engine::Ref<CurrencyManager> instance;
    /// Amount of the last gain waiting for its count-up.
    static inline int SoftChanged = 0;
    static inline int HardChanged = 0;
    /// Soft currency earned during the current race.
    static inline int SoftEarned = 0;
    static inline int HardEarned = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const engine::ObjectRemap& map) override;

    /// A negative value spends; the balance never goes below 0.
    static void AddSoft(int value, std::optional<engine::Vector3> start = {}, std::optional<engine::Vector3> end = {});
    static void AddHard(int value, std::optional<engine::Vector3> start = {}, std::optional<engine::Vector3> end = {});
    static void Add(int value, CurrencyType currency, std::optional<engine::Vector3> start = {},
                    std::optional<engine::Vector3> end = {});
    /// Adds the value to both balances.
    void Add(int value);

    /// The profile's balances; 0 without a profile. Writing a different value
    /// stores it and saves the game data.
    static int TotalSoft();
    static void SetTotalSoft(int value);
    static int TotalHard();
    static void SetTotalHard(int value);
    static std::string SoftName();
    static std::string HardName();
    static int ConvertSortToHard(int price) { return price / 10; }
    static int ConvertVIPToHard(int price) { return price * 100; }

private:
    /// One wallet's view: its label, its coin effect and the effect's target.
    struct View {
        engine::Text* label;
        Base::ParticleLockAt* particle;
        engine::Transform* fxPos;
        int& changed;
    };
    View ViewOf(bool soft);
    /// Counts the label to the new balance, or sends coins that count it up on arrival.
    void ShowChange(bool soft, int value, int old, std::optional<engine::Vector3> start,
                    std::optional<engine::Vector3> end);
    void OnCoinsArrived(bool soft);
    void OnDataLoaded();
    /// A hidden marker placed at `position`, for effects that fly between points.
    engine::Transform* Marker(const char* name, engine::Vector3 position);

    void OnGameStateChanged(Base::GameState current, Base::GameState last, const std::any& data);
    engine::Subscription stateSubscription_;
    engine::Subscription loadedSubscription_;
    engine::Subscription softTargetSubscription_;
    engine::Subscription hardTargetSubscription_;
};

} // namespace game
