#pragma once
// The simple stage and level cards with their lock and new-item marker, and
// the stage popup with its card, which have no behaviour of their own.
#include "data/stages/StageDatas.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/events/Event.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Selectable.h"
#include "framework/uianim/UIAnim.h"

#include <memory>

namespace game {

class UserData;

/// A card of one stage or level: its picture, title, new-item marker and lock.
template <typename T>
class UIStageCardBase : public engine::Component {
public:
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> thumbnail;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::GameObject> iconNotice;
    engine::Ref<engine::GameObject> iconLock;
    std::shared_ptr<T> data;
    engine::Event<UIStageCardBase*> OnSelected;

    void InitData(const std::shared_ptr<T>& item) {
        if (item) data = item;
    }
    void FillData(const std::shared_ptr<T>& item);
    void SetActive(bool active) { gameObject()->SetActive(active); }
    void OnClick();
    std::shared_ptr<UserData> userData() const;

    void Awake() override;
    void RemapReferences(const engine::ObjectRemap& map) override;

protected:
    /// Makes the card's stage or level the current one.
    virtual void MakeCurrent(const std::shared_ptr<T>& item) = 0;

private:
    engine::Subscription clickSubscription_;
};

class UIStage final : public UIStageCardBase<Stage> {
    ENGINE_COMPONENT(UIStage)

protected:
    void MakeCurrent(const std::shared_ptr<Stage>& stage) override;
};

class UILevel final : public UIStageCardBase<StageLevel> {
    ENGINE_COMPONENT(UILevel)

protected:
    void MakeCurrent(const std::shared_ptr<StageLevel>& level) override;
};

class UISelectStage final : public engine::Component {
    ENGINE_COMPONENT(UISelectStage)

public:
    void InitData(const std::shared_ptr<Stage>&) {}
};

class PopupStage final : public engine::Component {
    ENGINE_COMPONENT(PopupStage)

public:
    engine::Ref<Base::UIAnim> anim;
    engine::Ref<UISelectStage> uiSelectStage;

    void RemapReferences(const engine::ObjectRemap& map) override {
        map.Remap(anim);
        map.Remap(uiSelectStage);
    }
};

} // namespace game
