#pragma once
// The traffic folder's types of placed objects, for the traffic car presets of
// "Datas/TrackObjects":
//   "type": "AICityCar" (settings: resetTime), on the "Traffic" layer;
//   components "NavMeshAgent" (speed, acceleration, angularSpeed, radius,
//   stoppingDistance) and "CityCarBodyColorSetter" (colorName, textureName;
//   it paints the object's "Visual").

namespace game {

void RegisterTrafficObjectTypes();

} // namespace game
