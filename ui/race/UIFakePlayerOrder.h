#pragma once
// The animated opponent ranking: fills its rows one after another from a
// list of profiles in race order, numbering them 1, 2, 3 ...; rows without a
// profile are hidden.
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

#include <memory>
#include <vector>

namespace game {

struct FakePlayerBase;
class UIFakePlayerContent;

class UIFakePlayerOrder final : public engine::Component {
    ENGINE_COMPONENT(UIFakePlayerOrder)
public:
    /// Seconds between two filled rows.
    static constexpr float kRowSeconds = 0.25f;

    std::vector<engine::Ref<UIFakePlayerContent>> rankList;

    /// Sets each profile's `order` to its place (from 1) as its row fills.
    engine::Routine DOFillData(std::vector<std::shared_ptr<FakePlayerBase>> profiles);

    void RemapReferences(const engine::ObjectRemap& map) override;
};

} // namespace game
