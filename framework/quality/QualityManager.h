#pragma once
// The graphics quality service: one of four levels, chosen from the device's
// memory on first start or stepped by the player with next, previous and reset
// buttons; applied to the engine's quality settings, stored in the preference
// "GraphicManager" and announced to listeners.
#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "engine/events/Subscription.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Selectable.h"
#include "framework/quality/Quality.h"

#include <string>

namespace Base {

class QualityManager : public engine::Component {
    ENGINE_COMPONENT(QualityManager)

public:
    using QualityDelegate = engine::Event<Quality>;

    engine::Ref<engine::Text> status;
    engine::Ref<engine::Button> next;
    engine::Ref<engine::Button> prev;
    engine::Ref<engine::Button> reset;

    /// Raised with the new level after every change.
    static inline QualityDelegate OnQualityChanged;

    static Quality quality() { return quality_; }
    /// A different level is applied, stored and announced.
    static void SetQuality(Quality level);
    /// The level limited to 0..3.
    static int QualityInt();
    static QualityManager* instance() { return instance_.get(); }
    /// "[QualityManager] ", or empty without a manager.
    static std::string TAG();

    void Next();
    void Prev();
    void Reset() { AutoCheckQuality(); }
    /// Chooses the level from the device's system and graphics memory.
    void AutoCheckQuality();
    /// Shows the level's name in capitals and enables the buttons that can step.
    void UpdateStatus();

    /// Forgets the level and the instance.
    static void ResetForTests();

    void Awake() override;
    void Start() override;
    void OnEnable() override { UpdateStatus(); }
    void RemapReferences(const engine::ObjectRemap& map) override;

private:
    engine::Subscription nextClick_;
    engine::Subscription prevClick_;
    engine::Subscription resetClick_;
    void SetInteractable(engine::Ref<engine::Button>& button, bool on);

    static inline Quality quality_ = Quality::Unknown;
    static inline engine::Ref<QualityManager> instance_;
};

} // namespace Base
