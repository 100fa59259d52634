/*
 * Keeps the table from type names to builders and fills it with the track folder's types on first
 * use. Both Register and Find go through EnsureTrackFolderTypes, so the built-in types are present
 * whichever is called first. The folder's registration function itself calls Register, and so
 * re-enters that check.
 */
#include "gameplay/track/TrackObjectTypes.h"

#include "engine/core/GameObject.h"
#include "gameplay/track/Breakables.h"
#include "gameplay/track/ContactFeedback.h"
#include "gameplay/track/ContactObject.h"
#include "gameplay/track/FlyDistanceCounter.h"
#include "gameplay/track/ObjectSpawner.h"
#include "gameplay/track/TrackInteractables.h"

#include <map>

namespace game {

namespace {

std::map<std::string, TrackObjectType, std::less<>>& Types() {
    // A local static is created on first call, so registering from another file's static
    // initialiser works too.
    static std::map<std::string, TrackObjectType, std::less<>> types;
    return types;
}

/// The track folder's types come first, so that a folder may replace one.
void EnsureTrackFolderTypes() {
    static bool added = false;
    if (added) return;
    // Set before the call below: that call reaches Register, which comes back here and would
    // otherwise recurse without end.
    added = true;
    RegisterTrackFolderObjectTypes();
}

} // namespace

void TrackObjectTypes::Register(std::string name, TrackObjectType type) {
    EnsureTrackFolderTypes();
    Types()[std::move(name)] = std::move(type);
}

const TrackObjectType* TrackObjectTypes::Find(std::string_view name) {
    EnsureTrackFolderTypes();
    const auto found = Types().find(name);
    // Map nodes don't move, so the pointer stays valid as more types are added; registering the
    // same name again changes the type it points to.
    return found == Types().end() ? nullptr : &found->second;
}

void ReadContactObject(TrackObjectSettings& s, ContactObject& contact) {
    s.ReadEnum("id", contact.id,
               {{"None", ContactObjectID::None},
                {"Money", ContactObjectID::Money},
                {"Booster", ContactObjectID::Booster},
                {"Teleport", ContactObjectID::Teleport},
                {"Box", ContactObjectID::Box},
                {"FlyCheckpoint", ContactObjectID::FlyCheckpoint}});
    s.Read("disableWhenContact", contact.disableWhenContact);
    s.Read("hitTime", contact.hitTime);
    s.ReadBindings("onContact", contact.onContact);
    s.ReadBindings("onExit", contact.onExit);
    s.Read("playerOnly", contact.playerOnly);
    s.Read("botOnly", contact.botOnly);
    s.Read("useContactExit", contact.useContactExit);
}

void RegisterTrackFolderObjectTypes() {
    // Its builder adds no component, so a prop is only what its entry's common keys make it.
    TrackObjectTypes::Register("Prop", {[](TrackObjectSettings&) {}, {}});
    TrackObjectTypes::Register("ContactObject", ContactObjectType<ContactObject>());
    RegisterContactFeedbackObjectTypes();
    RegisterInteractableObjectTypes();
    RegisterFlyDistanceCounterObjectType();
    RegisterBreakableObjectTypes();
    RegisterObjectSpawnerType();
}

} // namespace game
