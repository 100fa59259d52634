/*
 * Registers code-built templates under the resource paths of the ads manager and the in-game ad
 * helper, so the rest of the game gets them through engine::Prefabs::Instantiate without knowing
 * how they are put together.
 */
#include "scenes/prefabs/AdsPrefabs.h"

#include "engine/core/GameObject.h"
#include "engine/scene/Prefabs.h"
#include "services/ads/AdOpen.h"
#include "services/ads/AdsManager.h"
#include "services/ads/AdvertyHelper.h"
#include "services/ads/networks/AdmobHelper.h"
#include "services/ads/networks/IronHelper.h"
#include "services/ads/networks/MaxHelper.h"

namespace game::prefabs {
namespace {

using Base::Ads::AdMediation;

// Each wrapper sits on its own child of the manager. Its mediation is set after AddComponent
// returns, so it still has its default value while the component is being added.
template <typename Wrapper>
void AddWrapper(engine::GameObject& root, const char* name, AdMediation mediation) {
    engine::GameObject::Create(name, root.transform())->AddComponent<Wrapper>()->mediation = mediation;
}

engine::GameObject* BuildAdsManager(const std::string& name) {
    auto* root = engine::GameObject::Create(name);
    auto* manager = root->AddComponent<Base::Ads::AdsManager>();
    manager->adsNetWork = {AdMediation::IRON, AdMediation::ADMOD};
    manager->bannerHeight = 68.0f;
    AddWrapper<Base::Ads::IronHelper>(*root, "IronHelper", AdMediation::IRON);
    AddWrapper<Base::Ads::AdmobHelper>(*root, "AdmobHelper", AdMediation::ADMOD);
    AddWrapper<Base::Ads::MaxHelper>(*root, "MaxHelper", AdMediation::MAX);
    engine::GameObject::Create("AdOpen", root->transform())->AddComponent<Base::Ads::AdOpen>();
    return root;
}

engine::GameObject* BuildAdvertyHelper(const std::string& name) {
    auto* root = engine::GameObject::Create(name);
    root->AddComponent<Base::Ads::AdvertyHelper>()->autoInit = false;
    return root;
}

} // namespace

// Only the function pointer is stored here. The start scene instantiates this path and goes on
// without an ads manager when nothing comes back, so this has to run first.
void RegisterAdsManager() { engine::Prefabs::Register(Base::Ads::AdsManager::ResourcePath, &BuildAdsManager); }

void RegisterAdvertyHelper() { engine::Prefabs::Register(Base::Ads::AdvertyHelper::ResourcePath, &BuildAdvertyHelper); }

} // namespace game::prefabs
