#pragma once
// A progress widget: a bar scaled along x to the progress, the progress and
// the amount that completes it counted in their labels, and a level number.
// Every label may be absent. Times in seconds.
#include "engine/core/Component.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/RectTransform.h"

#include <functional>
#include <string>

namespace game {

class UIProcess : public engine::Component {
public:
    engine::Ref<engine::Text> nameLabel;
    engine::Ref<engine::Text> desciptionLabel;
    /// The bar.
    engine::Ref<engine::RectTransform> processTransform;
    float curentProcess = 0.0f;
    engine::Ref<engine::Text> curentProcessLabel;
    float processComplete = 0.0f;
    engine::Ref<engine::Text> processCompleteLabel;
    int currentLevel = 1;
    engine::Ref<engine::Text> currentLevelLabel;

    void Init(const std::string& name, const std::string& description);
    /// Fills the bar to process / complete over that many seconds, then runs `onComplete`.
    void FillData(float process, float complete, int level, std::function<void()> onComplete = {});

    void Awake() override;
    void RemapReferences(const engine::ObjectRemap& map) override;
};

} // namespace game
