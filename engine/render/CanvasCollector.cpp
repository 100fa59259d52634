/*
 * Turns the canvases into overlay triangles of a FramePlan. Collect gives the shared font atlas
 * its chance to start afresh, then one OverlayGatherer walks each canvas tree, parents before
 * children, handing down a clip rectangle that can only shrink. Images and texts are appended to
 * the plan's batch for their texture and clip, so the order of the walk is the order of drawing.
 * The atlas must be reset before the walk and not during it, because glyph quads already gathered
 * hold atlas coordinates that a clear would make stale.
 */
#include "engine/render/CanvasCollector.h"

#include "engine/core/GameObject.h"
#include "engine/render/FontAtlas.h"
#include "engine/render/SpritePictures.h"
#include "engine/render/TextLayout.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/UiGeometry.h"

#include <cmath>

namespace engine {
namespace {

// About 0.00195, just under half of one 8-bit step (1/255 is about 0.0039), so an alpha below it
// would round to zero in an 8-bit picture.
constexpr float kInvisible = 1.0f / 512.0f;

Vector2 Scaled(Vector2 v, Vector2 scale) { return {v.x * scale.x, v.y * scale.y}; }

PixelRect ToPixels(const Rect& r, Vector2 scale) {
    const int x0 = static_cast<int>(std::floor(r.xMin() * scale.x));
    const int y0 = static_cast<int>(std::floor(r.yMin() * scale.y));
    const int x1 = static_cast<int>(std::ceil(r.xMax() * scale.x));
    const int y1 = static_cast<int>(std::ceil(r.yMax() * scale.y));
    return {x0, y0, x1 - x0, y1 - y0};
}

/// The part of the image's local rectangle that its fill amount shows, and
/// the matching part of its picture (0..1).
struct FilledPart {
    Rect local;
    Rect uv;
};

// Rectangle and picture are cut by the same factor, so the picture is cropped and not squeezed. A
// 200 wide image at fill 0.25 keeps its left 50 units and u from 0 to 0.25; a vertical fill keeps
// the bottom part.
FilledPart FillOf(const Image& image, Rect local) {
    Rect uv{0, 0, 1, 1};
    if (image.type == ImageType::Filled) {
        const float fill = image.fillAmount();
        if (image.fillMethod == FillMethod::Vertical) {
            local.height *= fill;
            uv.height = fill;
        } else {
            local.width *= fill;
            uv.width = fill;
        }
    }
    return {local, uv};
}

/// Shrinks `local` to the sprite's aspect ratio about its centre.
Rect PreserveAspect(const Image& image, Rect local) {
    const SpritePtr& sprite = image.sprite();
    // The size checks also keep both divisions below from dividing by zero.
    if (!image.preserveAspect || !sprite || sprite->size.x <= 0 || sprite->size.y <= 0 || local.height <= 0)
        return local;
    const float want = sprite->size.x / sprite->size.y;
    const Vector2 centre = local.center();
    // A 200 x 100 rectangle with a square sprite has ratio 2 against 1, so its width drops to 100
    // and, kept centred, its left edge moves in by 50.
    if (local.width / local.height > want) {
        local.width = local.height * want;
    } else {
        local.height = local.width / want;
    }
    return {centre.x - local.width * 0.5f, centre.y - local.height * 0.5f, local.width, local.height};
}

class OverlayGatherer {
public:
    OverlayGatherer(FramePlan& plan, Vector2 scale) : plan_(plan), scale_(scale) {}

    void Visit(GameObject& object, const std::optional<PixelRect>& clip) {
        // An inactive object hides its whole subtree, as its children are not visited either.
        if (!object.activeInHierarchy()) return;
        const RectTransform* rect = object.GetComponent<RectTransform>();
        if (rect) {
            const float alpha = CanvasGroup::EffectiveAlpha(object);
            for (const auto& c : object.components()) {
                if (!c->isActiveAndEnabled()) continue;
                if (const auto* image = dynamic_cast<const Image*>(c.get())) AddImage(*image, *rect, alpha, clip);
                if (const auto* text = dynamic_cast<const Text*>(c.get())) AddText(*text, *rect, alpha, clip);
            }
        }
        // The object's own graphics were added with the incoming clip; only its children get the
        // narrower one. An object without a RectTransform draws nothing itself but still passes
        // the clip on.
        std::optional<PixelRect> inner = clip;
        if (rect && UiGeometry::ClipsChildren(object)) {
            const PixelRect own = ToPixels(UiGeometry::ScreenBounds(*rect), scale_);
            inner = clip ? PixelRect::Intersect(*clip, own) : own;
        }
        for (const auto& child : object.children()) Visit(*child, inner);
    }

private:
    void AddImage(const Image& image, const RectTransform& rect, float alpha, const std::optional<PixelRect>& clip) {
        Color color = image.color();
        color.a *= alpha;
        if (color.a < kInvisible) return;
        // The aspect ratio is settled first, so the fill amount is a share of the picture as shown
        // and not of the full rectangle.
        const FilledPart part = FillOf(image, PreserveAspect(image, rect.rect()));
        if (part.local.width <= 0 || part.local.height <= 0) return;
        // Without a sprite the source keeps id 0 and no image, which draws plain colour.
        const TextureSource picture = image.sprite() ? SpritePictures::Find(image.sprite()->name) : TextureSource{};
        const Transform* t = rect.transform();
        const Rect& r = part.local;
        const Vector3 local[4] = {
            {r.xMin(), r.yMin(), 0}, {r.xMax(), r.yMin(), 0}, {r.xMax(), r.yMax(), 0}, {r.xMin(), r.yMax(), 0}};
        const Rect& uv = part.uv;
        const Vector2 uvs[4] = {
            {uv.xMin(), uv.yMin()}, {uv.xMax(), uv.yMin()}, {uv.xMax(), uv.yMax()}, {uv.xMin(), uv.yMax()}};
        // This reference holds only until the next OverlayFor call, which may grow the list of
        // batches and move them.
        auto& vertices = plan_.OverlayFor(picture, clip).vertices;
        // Two triangles share the diagonal from corner 0 (lower left) to corner 2 (upper right).
        for (int i : {0, 1, 2, 0, 2, 3}) {
            const Vector2 at = Scaled(static_cast<Vector2>(t->TransformPoint(local[i])), scale_);
            vertices.push_back({{at.x, at.y, 0}, uvs[i], color});
        }
    }

    void AddText(const Text& text, const RectTransform& rect, float alpha, const std::optional<PixelRect>& clip) {
        Color color = text.color();
        color.a *= alpha;
        if (color.a < kInvisible || text.text().empty()) return;
        const Rect bounds = UiGeometry::ScreenBounds(rect);
        const Rect box{bounds.x * scale_.x, bounds.y * scale_.y, bounds.width * scale_.x, bounds.height * scale_.y};
        const float canvasScale = std::fabs(rect.transform()->lossyScale().y);
        // The size is scaled before rasterising, so glyphs are made at the size they are drawn:
        // font size 20 with canvas scale 1.5 and pixel scale 2 gives 60. Only the vertical scales
        // count.
        const int pixelSize = static_cast<int>(std::lround(text.fontSize * canvasScale * scale_.y));
        FontAtlas& font = FontAtlas::Shared();
        std::vector<FlatVertex> glyphs;
        // Layout runs before the atlas texture is read below, because a glyph rasterised on the
        // way raises the atlas version and the batch has to carry the newest one.
        TextLayout::Emit(font, text.text(), pixelSize, box, text.alignment, color, glyphs);
        // Leaving here keeps an empty batch out of the plan, which would also split the run of its
        // neighbours.
        if (glyphs.empty()) return;
        // Glyphs that reach past the rectangle (descenders, long words) are cut at its edge.
        const PixelRect own = ToPixels(bounds, scale_);
        auto& vertices = plan_.OverlayFor(font.texture(), clip ? PixelRect::Intersect(*clip, own) : own).vertices;
        vertices.insert(vertices.end(), glyphs.begin(), glyphs.end());
    }

    FramePlan& plan_;
    Vector2 scale_;
};

} // namespace

void CanvasCollector::Collect(FramePlan& plan, Vector2 pixelScale) {
    FontAtlas::Shared().BeginFrame();
    OverlayGatherer gatherer(plan, pixelScale);
    for (Canvas* canvas : UiGeometry::CanvasesInDrawOrder()) gatherer.Visit(*canvas->gameObject(), std::nullopt);
}

} // namespace engine
