/*
 * Fits screen panels and placeholders around the banner. A panel stores its original anchors and
 * joins the manager's shared list when created; enabling it makes the manager recompute the
 * layout, which comes back through SetArea. Placeholders pick their aspect mode and scale once,
 * from the parent's size at start, and are later switched on or off by the manager.
 */
#include "services/ads/AdsBannerArea.h"

#include "data/config/GameConfig.h"
#include "engine/base/Log.h"
#include "engine/widgets/Fitters.h"
#include "engine/widgets/RectTransform.h"
#include "services/ads/AdsManager.h"

#include <algorithm>

namespace Base::Ads {

void AdsBannerArea::Awake() {
    if (!rectTransform) rectTransform = GetComponent<engine::RectTransform>();
    if (const auto* rect = rectTransform.get()) {
        // Taken once, before any SetArea call moves them; later offsets start from these values
        // and so never add up.
        anchorMin = rect->anchorMin();
        anchorMax = rect->anchorMax();
    }
    auto& areas = AdsManager::AdsBannerAreaList;
    // Entries whose area is gone are dropped here, which keeps the shared list from growing across
    // screens.
    std::erase_if(areas, [](const engine::Ref<AdsBannerArea>& area) { return !area; });
    areas.emplace_back(this);
}

void AdsBannerArea::OnEnable() { AdsManager::UpdateBannerArea(); }

void AdsBannerArea::OnDestroy() {
    std::erase_if(AdsManager::AdsBannerAreaList,
                  [this](const engine::Ref<AdsBannerArea>& area) { return !area || area.get() == this; });
}

void AdsBannerArea::SetArea(float newAnchor, BannerPos bannerPos) {
    const auto settings = AdsManager::Settings();
    if (!settings || settings->useBanner == AdMediation::NONE) return;
    if (!rectTransform) rectTransform = GetComponent<engine::RectTransform>();
    engine::RectTransform* rect = rectTransform.get();
    if (!rect) {
        engine::Log::Error(name() + " AdsBannerArea rectTransform NULL");
        return;
    }
    // With newAnchor 0.05 and full-height anchors, BOTTOM raises the lower edge from 0 to 0.05 and
    // TOP lowers the upper edge from 1 to 0.95. NONE puts both edges back.
    switch (bannerPos) {
    case BannerPos::BOTTOM: rect->SetAnchorMin({anchorMin.x, anchorMin.y + newAnchor}); break;
    case BannerPos::TOP: rect->SetAnchorMax({anchorMax.x, anchorMax.y - newAnchor}); break;
    case BannerPos::NONE:
        rect->SetAnchorMin(anchorMin);
        rect->SetAnchorMax(anchorMax);
        break;
    }
}

void AdsBannerObj::Awake() {
    if (!aspectRatioFitter) aspectRatioFitter = GetComponent<engine::AspectRatioFitter>();
    rectTransform = GetComponent<engine::RectTransform>();
}

void AdsBannerObj::Start() {
    const engine::RectTransform* own = rectTransform.get();
    const engine::RectTransform* parent = own ? own->parentRect() : nullptr;
    engine::AspectRatioFitter* fitter = aspectRatioFitter.get();
    if (!parent || !fitter) return;
    const engine::Vector2 size = parent->size();
    // A square parent counts as tall.
    const bool wide = size.x > size.y;
    fitter->aspectMode = wide ? engine::AspectRatioFitter::AspectMode::WidthControlsHeight
                              : engine::AspectRatioFitter::AspectMode::HeightControlsWidth;
    // A wide parent of width 960 gives 960 / 480 = 2, as does a tall one of width 640.
    scaleDelta = size.x / (wide ? WideReference : TallReference);
}

void AdsBannerObj::RemapReferences(const engine::ObjectRemap& map) {
    map.Remap(aspectRatioFitter);
    map.Remap(rectTransform);
}

void AdsBannerObj::SetActive(bool active) { gameObject()->SetActive(active); }

void AdmobNativeUI::OnEnable() {
    if (AdsManager::GameConfig()->adUseNative) engine::Log::Info(TAG + "Initialize " + adUnitId());
    if (auto* content = adContent.get()) content->SetActive(false);
}

} // namespace Base::Ads
