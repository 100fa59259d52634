#pragma once
// The rating popup: after a completed level, once the player has won enough
// or played long enough, it asks for a rating. Rate opens the app's page in
// the store; close leads to the feedback popup. It opens at most once a run,
// and a rating or the second asking ends it for good.
#include "engine/core/Component.h"
#include "engine/events/Subscription.h"
#include "engine/routine/Routine.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Selectable.h"
#include "framework/core/GameState.h"
#include "framework/uianim/UIAnim.h"

#include <any>
#include <functional>
#include <string>

namespace game {

class PopupReview : public engine::Component {
    ENGINE_COMPONENT(PopupReview)

public:
    using Action = std::function<void()>;

    engine::Ref<Base::UIAnim> anim;
    engine::Ref<engine::Text> message;
    std::string messageContent = "Enjoying our game! We'd love you to rate our app 5 stars!";
    engine::Ref<engine::Button> submitButton;
    engine::Ref<engine::Button> closeButton;
    Action actionOnRate;
    Action actionOnClose;
    /// Not used on this platform.
    std::string iphoneAppId;
    /// The store's package identifier; the application's when left empty.
    std::string androidAppId;
    /// Scheme and host of the store whose "/store/apps/details" page shows the app.
    std::string storeHost = "https://play.google.com";

    static PopupReview* instance() { return instance_.get(); }
    /// True once the popup was shown in this run.
    static bool IsShowed() { return isShowed_; }

    /// Stored "isRated" above 0.
    static bool IsRated();
    static void SetIsRated(bool value);
    /// Stored "winToShow": the win count at which the popup opens next; -1 = never again.
    static int WinToShow();
    static void SetWinToShow(int value);

    /// Opens the popup when the player has earned the question (see the class comment).
    void CheckToShow();
    void Show(Action onRate, Action onHide);
    void Submit();
    void Close();
    /// Closes the popup when it is fully shown.
    void Hide();
    /// No in-app review on this platform: waits one frame and answers false.
    static engine::Routine RequestReview(std::function<void(bool)> onDone);

    void Awake() override;
    void Start() override;
    void RemapReferences(const engine::ObjectRemap& map) override;

    static void ResetStatics();

private:
    void OnGameStateChanged(Base::GameState current, Base::GameState last, const std::any& data);

    engine::Subscription stateChanged_;
    engine::Subscription submitClick_;
    engine::Subscription closeClick_;

    static inline engine::Ref<PopupReview> instance_;
    static inline bool isShowed_ = false;
    static inline int isRated_ = 0;
    static inline int winToShow_ = 3;
};

} // namespace game
