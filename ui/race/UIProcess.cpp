/*
 * Shows progress as a scaled bar with counting labels. Awake writes the stored numbers; FillData
 * animates from those to the new ones and stores them, so the next call counts on from there.
 * Numbers equal to the stored ones are left alone, while the bar is tweened on every call.
 */
#include "ui/race/UIProcess.h"

#include "engine/text/TextFormat.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenRunner.h"
#include "engine/widgets/UiTweens.h"
#include "framework/extensions/TextExtension.h"

#include <algorithm>

namespace game {

void UIProcess::Awake() {
    if (curentProcessLabel) curentProcessLabel->SetText(engine::TextFormat::ToString(curentProcess));
    if (processCompleteLabel) processCompleteLabel->SetText(engine::TextFormat::ToString(processComplete));
    if (currentLevelLabel) currentLevelLabel->SetText(std::to_string(currentLevel));
}

void UIProcess::RemapReferences(const engine::ObjectRemap& map) {
    for (auto* label : {&nameLabel, &desciptionLabel, &curentProcessLabel, &processCompleteLabel, &currentLevelLabel}) {
        map.Remap(*label);
    }
    map.Remap(processTransform);
}

void UIProcess::Init(const std::string& name, const std::string& description) {
    if (nameLabel) nameLabel->SetText(name);
    if (desciptionLabel) desciptionLabel->SetText(description);
}

void UIProcess::FillData(float process, float complete, int level, std::function<void()> onComplete) {
    // 30 of 120 gives 0.25, so the bar takes a quarter of a second to reach a quarter of its full
    // scale. 150 of 120 is held at 1, and a complete of 0 gives 0 instead of a division by zero.
    const float ratio = complete != 0.0f ? std::clamp(process / complete, 0.0f, 1.0f) : 0.0f;
    if (engine::RectTransform* bar = processTransform.get()) {
        // Brings a fill still running to its end first, so two tweens do not drive the bar at
        // once.
        engine::Tweens::Complete(bar);
        engine::Tweens::Complete(bar->transform());
        engine::TweenAnchorPosY(*bar, 1.2f, ratio);
        engine::TweenScaleX(*bar->transform(), ratio, ratio)
            .SetEase(engine::Ease::InCubic)
            .OnComplete([onComplete = std::move(onComplete)] {
                if (onComplete) onComplete();
            });
    } else if (onComplete) {
        // With no bar there is nothing to wait for: the callback runs at once, before the labels
        // below change.
        onComplete();
    }
    if (process != curentProcess) {
        // The stored value is where the count starts, so it is overwritten only afterwards.
        if (curentProcessLabel) Base::TextExtension::DONumber(curentProcessLabel.get(), curentProcess, process);
        curentProcess = process;
    }
    if (complete != processComplete) {
        if (processCompleteLabel) Base::TextExtension::DONumber(processCompleteLabel.get(), processComplete, complete);
        processComplete = complete;
    }
    if (level != currentLevel) {
        currentLevel = level;
        if (currentLevelLabel) {
            Base::TextExtension::DONumber(currentLevelLabel.get(), static_cast<float>(level),
                                          static_cast<float>(level));
        }
    }
}

} // namespace game
