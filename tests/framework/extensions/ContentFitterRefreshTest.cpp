#include "framework/extensions/ContentFitterRefresh.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Fitters.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/RectTransform.h"
#include "framework/extensions/ColorExtend.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace Base;
using engine::GameObject;

namespace {
class ContentFitterRefreshTest : public testing_support::EngineTest {};

engine::ContentSizeFitter* FitHeight(GameObject* go) {
    auto* fitter = go->AddComponent<engine::ContentSizeFitter>();
    fitter->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    return fitter;
}
} // namespace

TEST_F(ContentFitterRefreshTest, TextChangeRelaysOutTheBlockAtOnce) {
    GameObject* block = GameObject::Create("Block");
    auto* blockRect = block->AddComponent<engine::RectTransform>();
    block->AddComponent<engine::VerticalLayoutGroup>();
    FitHeight(block);
    GameObject* line = GameObject::Create("Line", block->transform());
    line->AddComponent<engine::RectTransform>();
    auto* text = line->AddComponent<engine::Text>();
    FitHeight(line);
    auto* refresh = block->AddComponent<ContentFitterRefresh>();
    refresh->contentText = text;
    Step();

    text->SetText("first");
    const float oneLine = blockRect->size().y;
    EXPECT_GT(oneLine, 0.0f);
    text->SetText("first\nsecond\nthird");
    EXPECT_GT(blockRect->size().y, oneLine * 2.5f); // no frame has run since the change

    engine::Destroy(refresh);
    Step();
    const float threeLines = blockRect->size().y;
    text->SetText("one");
    EXPECT_EQ(blockRect->size().y, threeLines); // without a refresher the layout waits for the frame
    Frames(2);
    EXPECT_LT(blockRect->size().y, threeLines);
}

TEST_F(ContentFitterRefreshTest, GraphicColourHelpers) {
    auto* image = GameObject::Create("Icon")->AddComponent<engine::Image>();
    EXPECT_EQ(ColorExtend::SetColor(image, engine::Color(0.1f, 0.2f, 0.3f, 0.4f)),
              engine::Color(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_EQ(ColorExtend::SetAlpha(image, 0.9f), engine::Color(0.1f, 0.2f, 0.3f, 0.9f));
    EXPECT_EQ(ColorExtend::GetColor(image), engine::Color(0.1f, 0.2f, 0.3f, 0.9f));
}
