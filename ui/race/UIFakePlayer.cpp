/*
 * Fills an opponent's name card and keeps its place up to date. Awake hides the card, ties it to
 * the main camera and clears the place; FillData then puts in a profile and picks one of two
 * contents, and SetRank writes the place into whichever is active. The profile is shared with its
 * other holders, so a place written to it here is seen by them too.
 */
#include "ui/race/UIFakePlayer.h"

#include "data/config/GameConfig.h"
#include "data/managers/DataManager.h"
#include "data/opponents/FakePlayerData.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/text/TextFormat.h"

#include <string>

namespace game {

namespace {

/// The place a card shows before the race gives one.
constexpr int kNoRank = -2;

} // namespace

// Starts with a blank profile, so `fakePlayerData` is set before the first FillData.
UIFakePlayer::UIFakePlayer() : fakePlayerData(std::make_shared<FakePlayerBase>()) {}

void UIFakePlayer::RemapReferences(const engine::ObjectRemap& map) {
    map.Remap(canvas);
    map.Remap(contentOrder);
    map.Remap(rankLabelOrder);
    map.Remap(contentMulti);
    map.Remap(avatar);
    map.Remap(displayName);
    map.Remap(rankGroup);
    map.Remap(rankLabel);
    map.Remap(rotationConstraint);
}

void UIFakePlayer::Awake() {
    gameObject()->SetActive(false);
    engine::Camera* camera = engine::Camera::main();
    // Needs both the constraint and a main camera; without either, the canvas camera is left alone
    // as well.
    if (engine::RotationConstraint* constraint = rotationConstraint.get(); constraint && camera) {
        if (engine::Canvas* world = canvas.get()) world->worldCamera = camera;
        const engine::ConstraintSource source{camera->transform(), 1.0f};
        // An existing first source is replaced, not added to, so the camera does not share its
        // weight with an earlier entry.
        if (constraint->sourceCount() == 0) {
            constraint->AddSource(source);
        } else {
            constraint->SetSource(0, source);
        }
        constraint->constraintActive = true;
    }
    SetRank(kNoRank);
}

void UIFakePlayer::FillData(const std::shared_ptr<FakePlayerBase>& profile) {
    if (!profile) return;
    fakePlayerData = profile;
    if (avatar) avatar->SetSprite(engine::Sprite::Create(profile->avatar));
    if (displayName) displayName->SetText(engine::TextFormat::ToUpperAscii(profile->name));
    SetRank(kNoRank);
    // Exactly one of the two contents is switched on; without a configuration it is the order
    // content.
    const bool multi = DataManager::GameConfig && DataManager::GameConfig->fakeMulti();
    if (engine::GameObject* content = contentMulti.get()) content->SetActive(multi);
    if (engine::GameObject* content = contentOrder.get()) content->SetActive(!multi);
}

// The active state of `contentMulti` decides the way. Active, a 3 shows the group, writes "3" and
// sets the profile's `order` to 3, while 0 hides the group and leaves `order` unchanged. Inactive
// or absent, only the order label is written. With `showRankGroup` off, or the group or its label
// missing, not even `_rank` is stored.
void UIFakePlayer::SetRank(int value) {
    if (!showRankGroup || !rankGroup || !rankLabel) return;
    _rank = value;
    const engine::GameObject* multi = contentMulti.get();
    if (!multi || !multi->activeSelf()) {
        if (rankLabelOrder) rankLabelOrder->SetText(std::to_string(value));
        return;
    }
    if (value <= 0) {
        rankGroup->SetActive(false);
        return;
    }
    rankGroup->SetActive(true);
    if (fakePlayerData) fakePlayerData->order = value;
    rankLabel->SetText(std::to_string(value));
}

} // namespace game
