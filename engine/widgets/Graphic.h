#pragma once
// Visible UI elements: text and images, with the state the game and the tests
// read; engine/render draws them.
#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/events/Event.h"

#include <memory>
#include <string>

namespace engine {

/// A picture by name, with its size in pixels.
struct Sprite {
    std::string name;
    Vector2 size{100.0f, 100.0f};

    static std::shared_ptr<Sprite> Create(std::string name, Vector2 size = {100.0f, 100.0f}) {
        return std::make_shared<Sprite>(Sprite{std::move(name), size});
    }
};
using SpritePtr = std::shared_ptr<Sprite>;

class Graphic : public Component {
public:
    Color color() const { return color_; }
    void SetColor(Color c);
    float alpha() const { return color_.a; }
    void SetAlpha(float a) { SetColor({color_.r, color_.g, color_.b, a}); }
    /// Whether pointer events stop at this element.
    bool raycastTarget = true;

    /// Raised when the element's content changes in a way that changes its
    /// preferred size (text, sprite), so layouts can refresh.
    Event<> layoutDirty;

protected:
    void MarkLayoutDirty() { layoutDirty.Invoke(); }

private:
    Color color_ = Color::white();
};

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class Text final : public Graphic {
    ENGINE_COMPONENT(Text)

public:
    const std::string& text() const { return text_; }
    /// Raises layoutDirty when the text changes.
    void SetText(std::string text);
    float fontSize = 36.0f;
    TextAnchor alignment = TextAnchor::MiddleCenter;

    /// Estimated size: half the font size a character, 1.2 font sizes a line.
    float preferredWidth() const;
    float preferredHeight() const;

private:
    std::string text_;
};

enum class ImageType { Simple, Sliced, Tiled, Filled };
/// How a filled image shows its fill amount: from the left or from the bottom.
enum class FillMethod { Horizontal, Vertical };

class Image final : public Graphic {
    ENGINE_COMPONENT(Image)

public:
    const SpritePtr& sprite() const { return sprite_; }
    /// Raises layoutDirty when the sprite changes.
    void SetSprite(SpritePtr sprite);
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    bool preserveAspect = false;

    /// 0 to 1; values outside are clamped.
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);

    /// Sizes the rectangle to the sprite's pixel size.
    void SetNativeSize();

private:
    SpritePtr sprite_;
    float fillAmount_ = 1.0f;
};

} // namespace engine
