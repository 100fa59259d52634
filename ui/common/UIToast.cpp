/*
 * Presents short notices on one shared toast and takes them away after a countdown. The static
 * calls and the framework's `Toast` presenter lead through `ShowOnInstance` to `Show`, which sets
 * the contents, starts the show animation and starts a new `CountDown` routine. The time left is
 * in `elapsedTime` on the toast, not in the routine, so at most one countdown may run at a time.
 * `Awake` registers the toast with `Toast` and `OnDestroy` withdraws it.
 */
#include "ui/common/UIToast.h"

#include "engine/base/Log.h"
#include "engine/text/TextFormat.h"
#include "engine/time/Time.h"
#include "framework/audio/SoundManager.h"
#include "framework/notices/Toast.h"
#include "framework/uianim/UIAnimManager.h"

namespace game {

namespace {

// Changes the letters A to Z and leaves other bytes as they are, so accented letters still compare
// by case.
std::string Lower(const std::string& text) {
    std::string out = text;
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

} // namespace

void UIToast::Awake() {
    instance_ = engine::Ref<UIToast>(this);
    if (!anim) anim = GetComponent<Base::UIAnim>();
    Toast::SetPresenter(
        [](const std::string& text, float seconds, ToastKind kind) {
            switch (kind) {
            case ToastKind::Loading: ShowLoading(text, seconds); break;
            case ToastKind::Error: ShowError(text, seconds); break;
            case ToastKind::Notice: ShowNotice(text, seconds); break;
            }
        },
        this);
    Toast::SetLoadingQuery(&UIToast::IsLoadingShowing, this);
}

void UIToast::OnDestroy() {
    // `UIAnimManager` runs the countdown, not this component, so it is stopped here explicitly.
    StopCountDown();
    Toast::ClearPresenter(this);
    Toast::ClearLoadingQuery(this);
}

void UIToast::RemapReferences(const engine::ObjectRemap& map) {
    map.Remap(anim);
    map.Remap(icon);
    map.Remap(message);
    map.Remap(disableTouch);
}

void UIToast::ShowNotice(const std::string& text, float durationAutoHide, engine::SpritePtr sprite) {
    ShowOnInstance(text, false, durationAutoHide, std::move(sprite));
}

void UIToast::ShowLoading(const std::string& text, float durationAutoHide, engine::SpritePtr sprite) {
    ShowOnInstance(text, true, durationAutoHide, std::move(sprite));
}

void UIToast::ShowError(const std::string& text, float durationAutoHide, engine::SpritePtr sprite) {
    ShowOnInstance(text, false, durationAutoHide, std::move(sprite));
}

void UIToast::ShowOnInstance(const std::string& text, bool blockTouches, float durationAutoHide,
                             engine::SpritePtr sprite) {
    UIToast* toast = instance();
    if (!toast) {
        engine::Log::Warning("UIToast NULL");
        return;
    }
    toast->Show(text, blockTouches, durationAutoHide, std::move(sprite));
}

void UIToast::Hide() {
    UIToast* toast = instance();
    if (!toast) return;
    toast->StopCountDown();
    if (toast->anim) toast->anim->Hide();
}

// A missing toast or animation reads as hidden, so callers need no check of their own.
Base::UIAnimStatus UIToast::Status() {
    const UIToast* toast = instance();
    return toast && toast->anim ? toast->anim->status() : Base::UIAnimStatus::IsHide;
}

bool UIToast::IsLoadingShowing() {
    const UIToast* toast = instance();
    if (!toast) return false;
    const Base::UIAnimStatus status = Status();
    const bool visible = status == Base::UIAnimStatus::IsShowing || status == Base::UIAnimStatus::IsShow;
    // Both parts are needed: hiding does not clear `blocksTouches_`, so the flag alone would still
    // report a loading notice after it has gone.
    return visible && toast->blocksTouches_;
}

UIToast::ToastType UIToast::Type() {
    const UIToast* toast = instance();
    return toast ? toast->type : ToastType::Notice;
}

void UIToast::SetType(ToastType value) {
    if (UIToast* toast = instance()) toast->type = value;
}

// The comparison ignores case, so "Saved" and "SAVED" count as the same notice. A toast that is
// hiding or hidden does not match, so the same text can be shown again then.
bool UIToast::ShowsText(const std::string& text) const {
    const Base::UIAnimStatus status = anim ? anim->status() : Base::UIAnimStatus::IsHide;
    const bool visible = status == Base::UIAnimStatus::IsShowing || status == Base::UIAnimStatus::IsShow;
    return visible && message && Lower(message->text()) == Lower(text);
}

void UIToast::Show(const std::string& text, bool blockTouches, float durationAutoHide, engine::SpritePtr sprite) {
    // The same notice already on screen keeps its countdown and blocker.
    if (ShowsText(text)) return;
    blocksTouches_ = blockTouches;
    if (engine::GameObject* blocker = disableTouch.get()) blocker->SetActive(blockTouches);
    // Without a sprite the icon keeps its current picture, which may come from an earlier notice.
    if (icon && sprite) icon->SetSprite(std::move(sprite));
    if (message) message->SetText(text);
    // A countdown left running would subtract from the same `elapsedTime` as the new one, and the
    // notice would go in half its time.
    StopCountDown();
    if (anim) {
        engine::Ref<UIToast> self(this);
        anim->Show({}, [self] {
            if (const UIToast* toast = self.get()) toast->PlaySound();
        });
    }
    // Set before the routine starts, because `CountDown` tests it before its first wait; a
    // leftover value of 0 would hide the new notice at once.
    elapsedTime = durationAutoHide;
    countDown_ = Base::UIAnimManager::StartRoutine(CountDown(engine::Ref<UIToast>(this)));
}

void UIToast::PlaySound() const {
    // `type` is read when the show animation completes, so a `SetType` call made during the
    // animation still changes the sound. A kind without a clip stays silent.
    const engine::AudioClipPtr& clip = type == ToastType::Error     ? soundError
                                       : type == ToastType::Loading ? soundLoading
                                                                    : soundNotice;
    if (clip) Base::SoundManager::PlayClip(clip, false, 0, 0, 0, 500, 1);
}

void UIToast::StopCountDown() {
    countDown_.Stop();
    countDown_ = {};
}

// Takes a reference instead of using `this` and asks it again after each wait, since the toast can
// be destroyed between frames. With 0.05 seconds and frames of 0.02, the time left goes 0.03,
// 0.01, -0.01, so the toast hides after the third frame. A duration of 0 or less hides it without
// a wait.
engine::Routine UIToast::CountDown(engine::Ref<UIToast> toast) {
    // Real time: a paused game still takes its notices away.
    while (UIToast* live = toast.get()) {
        if (live->elapsedTime <= 0.0f) {
            // The routine is about to end, so its own handle is dropped before the hide starts.
            live->countDown_ = {};
            if (live->anim) live->anim->Hide();
            co_return;
        }
        co_await engine::NextFrame{};
        if (UIToast* after = toast.get()) after->elapsedTime -= engine::Time::unscaledDeltaTime();
    }
}

} // namespace game
