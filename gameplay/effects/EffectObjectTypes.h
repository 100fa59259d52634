#pragma once
// The effect components that maps may place on their objects ("FxPlay", so
// that a coin's "onContact" can play the money effect).
namespace game {

/// Registers the effects folder's map-object types (TrackObjectTypes).
void RegisterEffectObjectTypes();

} // namespace game
