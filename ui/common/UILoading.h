#pragma once
// The loading screen: a progress bar that moves at one unit a second, a
// background picture taken in turn from a list, and a status or tip line.
// Its static operations work through the screen created last; it also shows
// the scene switches' progress (LoadingProgress) while it lives.
#include "engine/core/Component.h"
#include "engine/widgets/Graphic.h"
#include "framework/uianim/UIAnim.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace game {

class UILoading : public engine::Component {
    ENGINE_COMPONENT(UILoading)

public:
    using Callback = std::function<void()>;

    engine::Ref<Base::UIAnim> anim;
    /// Filled image: its fill amount (0 to 1) is the progress shown.
    engine::Ref<engine::Image> imageFill;
    engine::Ref<engine::Image> imageBackground;
    /// Background pictures, used in turn.
    std::vector<engine::SpritePtr> sprites;
    engine::Ref<engine::Text> status;
    std::vector<std::string> tipTricks;

    /// Index of the next background picture, kept for the life of the process.
    static inline int indexSprite = 0;

    static UILoading* instance() { return instance_.get(); }

    /// Shows the screen with an empty bar, then moves it to `value` once shown.
    /// Asked again while the screen is up, it moves the bar at once, so only the
    /// latest `onDone` runs.
    static void Show(Callback onDone, float value, const std::string& statusText = {});
    /// Moves the bar to `value` over `value` seconds, then calls `onDone`.
    static void SetProcess(Callback onDone, float value, const std::string& statusText = {});
    /// Fills the bar and hides the screen.
    static void Hide();
    /// A random tip, or "Loading... please wait!".
    static std::string TipTrick();

    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const engine::ObjectRemap& map) override;

private:
    struct Request {
        Callback onDone;
        float value = 0.0f;
        std::string status;
    };

    void StopBar();
    void MoveBar(Callback onDone, float value, const std::string& statusText);
    void NextBackground();

    /// The bar move waiting for the show to complete; any later move replaces it.
    std::optional<Request> pending_;
    static inline engine::Ref<UILoading> instance_;
};

} // namespace game
