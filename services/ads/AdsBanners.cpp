// The manager's banner operations: forwarded to the network that serves the
// banner, and the banner areas and placeholders kept in step with the ad state.
#include "engine/core/GameObject.h"
#include "engine/widgets/RectTransform.h"
#include "framework/uianim/UIAnimManager.h"
#include "services/ads/AdsBannerArea.h"
#include "services/ads/AdsManager.h"
#include "services/ads/networks/AdmobHelper.h"
#include "services/ads/networks/IronHelper.h"
#include "services/ads/networks/MaxHelper.h"

namespace Base::Ads {
namespace {

// Missing settings count as NONE, which turns the operations that switch on this value into
// no-ops.
AdMediation BannerNetwork() {
    const auto settings = AdsManager::Settings();
    return settings ? settings->useBanner : AdMediation::NONE;
}

} // namespace

void AdsManager::InitBanner(Base::Ads::BannerPos bannerPos) {
    if (!instance) {
        LogError("[AdsManager] AdsManager NULL --> InitBanner");
        return;
    }
    switch (BannerNetwork()) {
    case AdMediation::IRON: IronHelper::InitBanner(bannerPos); break;
    case AdMediation::MAX: MaxHelper::InitBanner(bannerPos); break;
    case AdMediation::ADMOD: AdmobHelper::InitBanner(bannerPos); break;
    default: break;
    }
}

// Only IRON and ADMOD are forwarded here and in HideBanner; with MAX both calls do nothing.
void AdsManager::ShowBanner() {
    switch (BannerNetwork()) {
    case AdMediation::IRON: IronHelper::ShowBanner(); break;
    case AdMediation::ADMOD: AdmobHelper::ShowBanner(); break;
    default: break;
    }
}

void AdsManager::HideBanner() {
    switch (BannerNetwork()) {
    case AdMediation::IRON: IronHelper::HideBanner(); break;
    case AdMediation::ADMOD: AdmobHelper::HideBanner(); break;
    default: break;
    }
}

void AdsManager::DestroyBanner() {
    switch (BannerNetwork()) {
    case AdMediation::IRON: IronHelper::DestroyBanner(); break;
    case AdMediation::MAX: MaxHelper::DestroyBanner(); break;
    case AdMediation::ADMOD: AdmobHelper::DestroyBanner(); break;
    default: break;
    }
}

// Goes to AdMob whatever useBanner says, since this format does not depend on the network chosen
// for the ordinary banner.
void AdsManager::ShowBannerMediumRectangle(const std::string& placementName, float x, float y) {
    AdmobHelper::ShowBannerMediumRectangle(placementName, x, y);
}

void AdsManager::HideBannerMediumRectangle() { AdmobHelper::HideBannerMediumRectangle(); }

// Brings the whole banner layout in line with the current ad state. It recomputes everything from
// scratch, so it can be called on any change, in any order and repeatedly.
void AdsManager::UpdateBannerArea() {
    AdsManager* self = instance.get();
    const auto settings = Settings();
    if (!self || !settings || settings->useBanner == AdMediation::NONE) return;
    const bool adsOff = IsNotShowAds();
    for (AdsBannerObj* placeholder : engine::GameObject::FindObjectsOfType<AdsBannerObj>())
        placeholder->SetActive(!adsOff);
    // Looked up on first need and then kept; an empty reference is simply tried again on the next
    // call.
    if (!self->parentTransform) self->parentTransform = Base::UIAnimManager::RootRectTransform;
    if (const engine::RectTransform* reference = self->parentTransform.get()) {
        const float height = reference->rect().height;
        // A reference without height would make the division below meaningless, so the areas keep
        // their anchors.
        if (height > 0.0f) {
            // With ads off, NONE gives the panels their full original space back.
            const Base::Ads::BannerPos position = adsOff ? Base::Ads::BannerPos::NONE : settings->bannerPosition;
            // Iterates over a copy, so an area that joins or leaves the list during the loop
            // cannot invalidate it.
            const auto areas = AdsBannerAreaList;
            // A height of 68 in a reference of 1360 reserves 68 / 1360 = 0.05 of the panel's
            // anchor range.
            for (const auto& area : areas)
                if (area) area->SetArea(self->bannerHeight / height, position);
        }
    }
    // Outside the reference check, so the banner goes away even when no layout could be computed.
    if (adsOff) DestroyBanner();
}

} // namespace Base::Ads
