/*
 * Exercises the transform helpers on small hierarchies: setting one component at a time, reading
 * angles, walking children, copying stored positions, scale tweens and returning children to a
 * pool. The tests build their own objects, call a helper and read the transform back, checking
 * untouched components as well as changed ones. The tweens need frames to pass before a result
 * shows, while the other helpers are checked right after the call.
 */
#include "framework/extensions/TransformExtend.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "framework/extensions/ShapeTransform.h"
#include "framework/pool/ObjectPool.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace Base;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {
class TransformExtendTest : public testing_support::EngineTest {};
} // namespace

TEST_F(TransformExtendTest, SingleComponentSettersKeepTheOthers) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetPosition({10, 0, 0});
    Transform* t = GameObject::Create("child", parent->transform())->transform();
    TransformExtend::SetLocalPosition(t, 1, 2, 3);

    // SetX works in world space: with the parent at x = 10, a world x of 5 is stored as a local x
    // of -5.
    TransformExtend::SetX(t, 5);
    EXPECT_EQ(t->position(), Vector3(5, 2, 3));
    EXPECT_EQ(t->localPosition(), Vector3(-5, 2, 3));
    TransformExtend::SetLocalZ(t, 7);
    TransformExtend::AddLocalY(t, 0.5f);
    EXPECT_EQ(t->localPosition(), Vector3(-5, 2.5f, 7));
    EXPECT_EQ(TransformExtend::GetPosX(t), 5.0f);

    TransformExtend::SetScale(t, 2);
    TransformExtend::SetScaleY(t, 3);
    EXPECT_EQ(t->localScale(), Vector3(2, 3, 2));
}

TEST_F(TransformExtendTest, RotationReadsAndTwoDimensionalSetters) {
    Transform* t = GameObject::Create("t")->transform();
    TransformExtend::SetLocalRotation(t, {0, 0, 270});
    // The vector read gives 270 degrees as -90, while the 2D read keeps 270.
    EXPECT_NEAR(TransformExtend::GetLocalRotation(t).z, -90.0f, 1e-3f);
    EXPECT_NEAR(TransformExtend::GetLocalRotation2D(t), 270.0f, 1e-3f);

    TransformExtend::SetLocalRotation(t, {30, 40, 10});
    TransformExtend::SetRotation2D(t, 90);
    const Vector3 e = TransformExtend::GetRotation(t);
    EXPECT_NEAR(e.x, 30.0f, 1e-3f);
    EXPECT_NEAR(e.y, 40.0f, 1e-3f);
    EXPECT_NEAR(e.z, 90.0f, 1e-3f);
}

TEST_F(TransformExtendTest, ChildrenAndLayers) {
    GameObject* root = GameObject::Create("root");
    GameObject* a = GameObject::Create("a", root->transform());
    GameObject* b = GameObject::Create("b", root->transform());
    GameObject* grandchild = GameObject::Create("c", a->transform());

    // Direct children come back in sibling order, without the grandchild, whereas SetLayer below
    // reaches it too.
    const auto children = TransformExtend::GetChilds(root->transform());
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[0], a->transform());
    EXPECT_EQ(children[1], b->transform());
    EXPECT_TRUE(TransformExtend::GetChilds(b->transform()).empty());

    TransformExtend::SetLayer(root->transform(), 5);
    EXPECT_EQ(root->layer(), 5);
    EXPECT_EQ(grandchild->layer(), 5);
}

TEST_F(TransformExtendTest, ShapeCopiesStoredPositionsWherePresent) {
    GameObject* shapeObject = GameObject::Create("shape");
    auto* shape = shapeObject->AddComponent<ShapeTransform>();
    for (float x : {1.0f, 2.0f, 3.0f}) {
        Transform* slot = GameObject::Create("slot", shapeObject->transform())->transform();
        slot->SetLocalPosition({x, 0, 0});
        shape->posList.emplace_back(slot);
    }
    EXPECT_EQ(shape->totalPos(), 3);

    Transform* first = GameObject::Create("first")->transform();
    Transform* third = GameObject::Create("third")->transform();
    Transform* extra = GameObject::Create("extra")->transform();
    // A recognisable position that shows whether a transform outside the target list was touched.
    third->SetLocalPosition({9, 9, 9});
    // Fewer targets than stored positions is allowed, and a null target is passed over.
    std::vector<Transform*> targets{first, nullptr};
    EXPECT_EQ(shape->SetChildPos(targets), shape);
    EXPECT_EQ(first->localPosition(), Vector3(1, 0, 0));
    EXPECT_EQ(third->localPosition(), Vector3(9, 9, 9));

    // Targets pair with slots by index. first appears at 0 and 2, so the later slot wins and its x
    // ends at 3; extra at index 3 has no slot and stays put.
    std::vector<Transform*> more{first, third, first, extra};
    shape->SetChildPos(more);
    EXPECT_EQ(third->localPosition(), Vector3(2, 0, 0));
    EXPECT_EQ(first->localPosition(), Vector3(3, 0, 0));
    EXPECT_EQ(extra->localPosition(), Vector3::zero());
}

TEST_F(TransformExtendTest, ScaleTweensRunOnScaledTimeAndKeepOtherAxes) {
    Transform* t = GameObject::Create("t")->transform();
    t->SetLocalScale({1, 2, 3});
    int done = 0;
    TransformExtend::DOLocalScaleY(
        t, 4, 0.5f, [&] { ++done; }, engine::Ease::Linear);
    engine::Time::SetTimeScale(0);
    Frames(60);
    EXPECT_EQ(t->localScale(), Vector3(1, 2, 3));
    engine::Time::SetTimeScale(1);
    engine->RunSeconds(0.6f);
    EXPECT_EQ(t->localScale(), Vector3(1, 4, 3));
    EXPECT_EQ(done, 1);

    // Sets x and y together and leaves z at 3; a null callback is accepted.
    TransformExtend::DOLocalScale(t, 0.5f, 0.25f, nullptr, engine::Ease::InCubic);
    engine->RunSeconds(0.3f);
    EXPECT_EQ(t->localScale(), Vector3(0.5f, 0.5f, 3));
}

TEST_F(TransformExtendTest, ClearChildReturnsChildrenToThePool) {
    GameObject* model = GameObject::Create("Item");
    model->SetActive(false);
    Transform* list = GameObject::Create("List")->transform();
    EXPECT_EQ(TransformExtend::ClearChild(list), list); // no children: unchanged

    // The pool starts empty, so the three pooled items counted below are the ones that were
    // spawned and cleared.
    Base::ObjectPool::CreatePool(model, 0);
    for (int i = 0; i < 3; ++i) Base::ObjectPool::Spawn(model, list);
    ASSERT_EQ(list->childCount(), 3);
    EXPECT_EQ(TransformExtend::ClearChild(list), list);
    EXPECT_EQ(list->childCount(), 0);
    EXPECT_EQ(Base::ObjectPool::CountPooled(model), 3);

    // Two of the three pooled items are taken out again and returned; a count of 3 rather than 5
    // shows they were reused.
    for (int i = 0; i < 2; ++i) Base::ObjectPool::Spawn(model, list);
    EXPECT_EQ(TransformExtend::RecycleChild(list), list);
    EXPECT_EQ(list->childCount(), 0);
    EXPECT_EQ(Base::ObjectPool::CountPooled(model), 3);
}
