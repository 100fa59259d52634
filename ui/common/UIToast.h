#pragma once
// The toast: a short notice that shows, plays the sound of its kind once it is
// in and hides itself after a few seconds of real time. Its static operations
// work through the toast created last; it also presents the framework's
// notices (Toast) while it lives. Durations in seconds.
#include "engine/audio/Audio.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "engine/widgets/Graphic.h"
#include "framework/uianim/UIAnim.h"

#include <string>

namespace game {

class UIToast : public engine::Component {
    ENGINE_COMPONENT(UIToast)

public:
    enum class ToastType : std::int32_t { Notice = 0, Loading = 1, Error = 2 };

    engine::Ref<Base::UIAnim> anim;
    /// Chooses the sound played when the toast has finished showing.
    ToastType type = ToastType::Notice;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> message;
    /// Full-screen blocker that swallows touches while it is active.
    engine::Ref<engine::GameObject> disableTouch;
    engine::AudioClipPtr soundNotice;
    engine::AudioClipPtr soundLoading;
    engine::AudioClipPtr soundError;
    /// Seconds left before the toast hides itself.
    float elapsedTime = 0.0f;

    static UIToast* instance() { return instance_.get(); }

    /// Shows the toast with touches left enabled.
    static void ShowNotice(const std::string& text, float durationAutoHide, engine::SpritePtr sprite = nullptr);
    /// Shows the toast with the touch blocker active.
    static void ShowLoading(const std::string& text, float durationAutoHide, engine::SpritePtr sprite = nullptr);
    static void ShowError(const std::string& text, float durationAutoHide, engine::SpritePtr sprite = nullptr);
    /// Ends the countdown and hides the toast (not forced).
    static void Hide();
    static Base::UIAnimStatus Status();
    /// True while the toast shows (or is showing) a loading notice.
    static bool IsLoadingShowing();
    static ToastType Type();
    /// Needs an existing toast.
    static void SetType(ToastType value);

    void Show(const std::string& text, bool blockTouches, float durationAutoHide, engine::SpritePtr sprite);

    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const engine::ObjectRemap& map) override;

private:
    static void ShowOnInstance(const std::string& text, bool blockTouches, float durationAutoHide,
                               engine::SpritePtr sprite);
    static engine::Routine CountDown(engine::Ref<UIToast> toast);
    bool ShowsText(const std::string& text) const;
    void PlaySound() const;
    void StopCountDown();

    engine::RoutineHandle countDown_;
    /// The notice on screen is a loading one (it blocks touches).
    bool blocksTouches_ = false;
    static inline engine::Ref<UIToast> instance_;
};

} // namespace game
