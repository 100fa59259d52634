#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Gradient.h"
#include "framework/extensions/ColorExtend.h"
#include "framework/extensions/MaterialPropertyBlockExtend.h"
#include "framework/extensions/SpriteRendererExtend.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace Base;
using engine::Color;
using engine::GameObject;
using engine::SpriteDrawMode;

namespace {
class RendererExtendTest : public testing_support::EngineTest {};
} // namespace

TEST_F(RendererExtendTest, SharedAndOwnMaterials) {
    auto shared = std::make_shared<engine::Material>();
    auto* a = GameObject::Create("CarA")->AddComponent<engine::MeshRenderer>();
    auto* b = GameObject::Create("CarB")->AddComponent<engine::MeshRenderer>();
    a->sharedMaterial = shared;
    b->sharedMaterial = shared;

    ColorExtend::SetColor(a, Color::red());
    EXPECT_EQ(b->sharedMaterial->color, Color::red()); // every renderer sharing it changes
    const Color faded = ColorExtend::SetAlpha(a, 0.5f);
    EXPECT_EQ(faded, Color(1, 0, 0, 0.5f));
    EXPECT_NE(a->sharedMaterial, shared); // a took its own copy
    EXPECT_EQ(shared->color, Color::red());

    const engine::Gradient gradient({{Color::black(), 0}, {Color::white(), 1}}, {{1, 0}, {1, 1}});
    EXPECT_EQ(ColorExtend::DOColor(b, gradient, 1.0f, 0.0f, 1.0f), Color::black());
    EXPECT_EQ(shared->color, Color::red());
    engine->RunSeconds(1.1f);
    EXPECT_EQ(b->sharedMaterial->color, Color::white());
}

TEST_F(RendererExtendTest, PropertyBlockTweenLeavesTheMaterialAlone) {
    auto material = std::make_shared<engine::Material>();
    auto* renderer = GameObject::Create("Glass")->AddComponent<engine::MeshRenderer>();
    renderer->sharedMaterial = material;
    MaterialPropertyBlockExtend::DOColorBlock(renderer, "_EmissionColor", Color::black(), Color::green(), 0.5f);
    engine::MaterialPropertyBlock block;
    renderer->GetPropertyBlock(block);
    EXPECT_FALSE(block.HasColor("_EmissionColor")); // not applied before the first step
    Step();
    renderer->GetPropertyBlock(block);
    EXPECT_TRUE(block.HasColor("_EmissionColor"));
    engine->RunSeconds(0.6f);
    renderer->GetPropertyBlock(block);
    EXPECT_EQ(block.GetColor("_EmissionColor"), Color::green());
    EXPECT_EQ(material->GetColor("_EmissionColor"), Color::white());
    EXPECT_EQ(renderer->sharedMaterial, material);
}

TEST_F(RendererExtendTest, SpriteSizingSwitchesDrawMode) {
    struct Case {
        SpriteDrawMode before;
        void (*resize)(engine::SpriteRenderer*);
        SpriteDrawMode after;
        engine::Vector2 size;
    };
    const std::vector<Case> cases = {
        {SpriteDrawMode::Simple,
         [](engine::SpriteRenderer* r) { SpriteRendererExtend::SetSize(r, 3, 4); },
         SpriteDrawMode::Sliced,
         {3, 4}},
        {SpriteDrawMode::Tiled,
         [](engine::SpriteRenderer* r) {
             SpriteRendererExtend::SetSize(r, {5, 6});
         },
         SpriteDrawMode::Sliced,
         {5, 6}},
        {SpriteDrawMode::Simple,
         [](engine::SpriteRenderer* r) { SpriteRendererExtend::SetSizeX(r, 3); },
         SpriteDrawMode::Tiled,
         {3, 2}},
        {SpriteDrawMode::Sliced,
         [](engine::SpriteRenderer* r) { SpriteRendererExtend::SetSizeX(r, 3); },
         SpriteDrawMode::Sliced,
         {3, 2}},
        {SpriteDrawMode::Simple,
         [](engine::SpriteRenderer* r) { SpriteRendererExtend::SetSizeY(r, 7); },
         SpriteDrawMode::Tiled,
         {1, 7}},
    };
    for (const Case& c : cases) {
        auto* sprite = GameObject::Create("Bar")->AddComponent<engine::SpriteRenderer>();
        sprite->drawMode = c.before;
        sprite->size = {1, 2};
        c.resize(sprite);
        EXPECT_EQ(sprite->drawMode, c.after);
        EXPECT_EQ(sprite->size, c.size);
    }
    auto* sprite = GameObject::Create("Icon")->AddComponent<engine::SpriteRenderer>();
    EXPECT_EQ(ColorExtend::SetAlpha(sprite, 0.25f), Color(1, 1, 1, 0.25f));
    EXPECT_EQ(ColorExtend::GetColor(sprite), Color(1, 1, 1, 0.25f));
}
