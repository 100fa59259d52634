#pragma once
// The one way game code adds or spends the wallet currencies, soft ("Cash")
// and hard ("Token"). The balances live in the profile; every change is
// stored and saved at once, with or without a manager in the scene. The
// manager component only keeps the names and the amount waiting for its
// count-up on the balance label.
#include "engine/core/Component.h"
#include "engine/base/Math.h"
#include "engine/base/Object.h"
#include "engine/events/Event.h"
#include "framework/core/GameStateManager.h"
#include "framework/items/CurrencyType.h"

#include <any>
#include <optional>
#include <string>

namespace game {

class CurrencyManager : public engine::Component {
    ENGINE_COMPONENT(CurrencyManager)

public:
    std::string softName = "Cash";
    std::string hardName = "Token";

    static inline engine::Ref<CurrencyManager> instance;
    /// Amount of the last gain waiting for its count-up.
    static inline int SoftChanged = 0;
    static inline int HardChanged = 0;
    /// Soft currency earned during the current race.
    static inline int SoftEarned = 0;
    static inline int HardEarned = 0;

    void Awake() override;
    void OnDestroy() override;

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
    void OnGameStateChanged(Base::GameState current, Base::GameState last, const std::any& data);
    engine::EventToken stateToken_;
};

} // namespace game
