#pragma once
// The name card above a car: the opponent's flag, name and place. The card
// hides itself when created; the scene shows it. With the configuration's
// `fakeMulti` the place shows in its own group, hidden for a place of 0 or
// less; otherwise in the order content, whatever its value. The card turns
// with the main camera, so it always faces the player.
#include "engine/camera/RotationConstraint.h"
#include "engine/core/Component.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Graphic.h"

#include <memory>

namespace engine {
class GameObject;
}

namespace game {

struct FakePlayerBase;

class UIFakePlayer final : public engine::Component {
    ENGINE_COMPONENT(UIFakePlayer)
public:
    UIFakePlayer();

    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::GameObject> contentOrder;
    engine::Ref<engine::Text> rankLabelOrder;
    engine::Ref<engine::GameObject> contentMulti;
    engine::Ref<engine::Image> avatar;
    engine::Ref<engine::Text> displayName;
    bool showRankGroup = true;
    engine::Ref<engine::GameObject> rankGroup;
    engine::Ref<engine::Text> rankLabel;
    int _rank = -1;
    engine::Ref<engine::RotationConstraint> rotationConstraint;
    std::shared_ptr<FakePlayerBase> fakePlayerData;

    /// Shows the profile on the card; nothing for an empty one.
    void FillData(const std::shared_ptr<FakePlayerBase>& profile);
    int rank() const { return _rank; }
    /// The car's place (1 for the leader).
    void SetRank(int value);

    void Awake() override;
    void RemapReferences(const engine::ObjectRemap& map) override;
};

} // namespace game
