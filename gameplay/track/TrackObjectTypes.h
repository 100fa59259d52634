#pragma once
// The kinds of objects a map may place: a type name ("InteractCurrency",
// "BoxObject", "BoostEnergy") and the builder that adds that type's component
// to an object and reads its settings. A map entry's "type" and each of its
// "components" name one. Each gameplay folder registers its own types at
// start-up (the track folder's are there from the first use); registering a
// name again replaces its builder.
#include "engine/core/GameObject.h"
#include "gameplay/track/TrackObjectSettings.h"

#include <functional>
#include <string>
#include <string_view>

namespace game {

class ContactObject;

struct TrackObjectType {
    /// Adds the type's component to `settings.object()` and reads its settings.
    std::function<void(TrackObjectSettings& settings)> build;
    /// Layer of objects of this main type when the entry names none ("": by collider).
    std::string defaultLayer;
};

class TrackObjectTypes {
public:
    static void Register(std::string name, TrackObjectType type);
    /// The registered type, or nullptr.
    static const TrackObjectType* Find(std::string_view name);
};

/// Reads the fields every contact object has (id, disableWhenContact,
/// hitTime, onContact, onExit, playerOnly, botOnly, useContactExit).
void ReadContactObject(TrackObjectSettings& settings, ContactObject& contact);

/// A type that adds a `T` and reads its settings with `read`.
template <typename T>
TrackObjectType ComponentType(std::function<void(TrackObjectSettings&, T&)> read = {}, std::string defaultLayer = {}) {
    return {[read](TrackObjectSettings& s) {
                T* added = s.object().AddComponent<T>();
                if (read) read(s, *added);
            },
            std::move(defaultLayer)};
}

/// A contact object type: its shared fields, then `read`.
template <typename T>
TrackObjectType ContactObjectType(std::function<void(TrackObjectSettings&, T&)> read = {},
                                  std::string defaultLayer = {}) {
    return ComponentType<T>(
        [read](TrackObjectSettings& s, T& contact) {
            ReadContactObject(s, contact);
            if (read) read(s, contact);
        },
        std::move(defaultLayer));
}

/// Registers the track folder's own types (contact objects, interactables,
/// breakables, the spawner); TrackObjectTypes does it on first use.
void RegisterTrackFolderObjectTypes();

} // namespace game
