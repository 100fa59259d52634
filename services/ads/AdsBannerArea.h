#pragma once
// Screen layouts that make room for the banner: banner areas (panels whose
// anchors are pulled back from the banner's edge by its height), banner
// placeholders shown only while ads are on, and the native-ad view, which
// only keeps its content hidden.
#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "services/ads/AdTypes.h"

#include <string>

namespace engine {
class AspectRatioFitter;
class RectTransform;
} // namespace engine

namespace Base::Ads {

class AdsBannerArea final : public engine::Component {
    ENGINE_COMPONENT(AdsBannerArea)

public:
    /// Its own rectangle when not set.
    engine::Ref<engine::RectTransform> rectTransform;
    /// The anchors the panel had when the component was created.
    engine::Vector2 anchorMin{0.0f, 0.0f};
    engine::Vector2 anchorMax{1.0f, 1.0f};

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void RemapReferences(const engine::ObjectRemap& map) override { map.Remap(rectTransform); }

    /// `newAnchor` is the banner height as a fraction of the reference height.
    void SetArea(float newAnchor, BannerPos bannerPos);
};

class AdsBannerObj final : public engine::Component {
    ENGINE_COMPONENT(AdsBannerObj)

public:
    /// Reference widths of a banner placeholder in a wide and in a tall parent.
    static constexpr float WideReference = 480.0f;
    static constexpr float TallReference = 320.0f;

    engine::Ref<engine::AspectRatioFitter> aspectRatioFitter;
    engine::Ref<engine::RectTransform> rectTransform;
    /// The parent's width over the reference width.
    float scaleDelta = 1.0f;

    void Awake() override;
    void Start() override;
    void RemapReferences(const engine::ObjectRemap& map) override;
    void SetActive(bool active);
};

class AdmobNativeUI final : public engine::Component {
    ENGINE_COMPONENT(AdmobNativeUI)

public:
    bool isTest = false;
    static inline std::string TAG = "ADUI ";
    std::string _adUnitId;
    std::string adUnitIdTest;
    /// The view's content, kept hidden: no native ad is requested.
    engine::Ref<engine::GameObject> adContent;

    /// The test unit when isTest is set, otherwise the app's own.
    const std::string& adUnitId() const { return isTest ? adUnitIdTest : _adUnitId; }
    void OnEnable() override;
    void RemapReferences(const engine::ObjectRemap& map) override { map.Remap(adContent); }
};

} // namespace Base::Ads
