/*
 * Holds the content state of texts and images and estimates text size from character counts,
 * without font metrics. Setters that change the preferred size raise layoutDirty after storing the
 * new value, so listeners read current content.
 */
#include "engine/widgets/Graphic.h"

#include "engine/widgets/RectTransform.h"

#include <algorithm>

namespace engine {

void Graphic::SetColor(Color c) { color_ = c; }

void Text::SetText(std::string text) {
    // Unchanged text raises no event, which spares needless layout work.
    if (text == text_) return;
    text_ = std::move(text);
    MarkLayoutDirty();
}

float Text::preferredWidth() const {
    std::size_t longest = 0;
    std::size_t current = 0;
    for (char c : text_) {
        current = c == '\n' ? 0 : current + 1;
        longest = std::max(longest, current);
    }
    // The longest line counts: "ab\nabcd" at size 36 gives 4 * 36 * 0.5 = 72.
    return static_cast<float>(longest) * fontSize * 0.5f;
}

float Text::preferredHeight() const {
    if (text_.empty()) return 0.0f;
    // A trailing newline adds a line, so "a\n" counts as two.
    const auto lines = 1 + std::count(text_.begin(), text_.end(), '\n');
    return static_cast<float>(lines) * fontSize * 1.2f;
}

void Image::SetSprite(SpritePtr sprite) {
    if (sprite == sprite_) return;
    sprite_ = std::move(sprite);
    MarkLayoutDirty();
}

void Image::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

void Image::SetNativeSize() {
    if (!sprite_) return;
    if (RectTransform* rect = RectTransform::Of(*this)) {
        rect->SetSizeWithCurrentAnchors(0, sprite_->size.x);
        rect->SetSizeWithCurrentAnchors(1, sprite_->size.y);
    }
}

} // namespace engine
