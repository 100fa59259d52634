#pragma once
// The authored data that ships, read from its JSON assets. A missing or
// malformed asset is logged (by the resource loader, with file and position)
// and gives an empty collection, so the game goes on without it.
#include "data/items/PartDatas.h"
#include "data/managers/DataManager.h"
#include "data/managers/GameData.h"
#include "data/stages/StageDatas.h"
#include "data/vehicles/VehicleDatas.h"

#include <memory>
#include <string>

namespace game::ContentLoader {

inline constexpr const char* kVehicleDatas = "Datas/VehicleDatas";
inline constexpr const char* kWheelDatas = "Datas/WheelDatas";
inline constexpr const char* kPaintDatas = "Datas/PaintDatas";
inline constexpr const char* kGlassDatas = "Datas/GlassDatas";
inline constexpr const char* kStageDatas = "Datas/StageDatas";
inline constexpr const char* kStageDatasA = "Datas/StageDatas_A";
inline constexpr const char* kGameData = "Datas/GameData";

std::shared_ptr<VehicleDatas> LoadVehicleDatas(const std::string& path = kVehicleDatas);
std::shared_ptr<WheelDatas> LoadWheelDatas(const std::string& path = kWheelDatas);
std::shared_ptr<PaintDatas> LoadPaintDatas(const std::string& path = kPaintDatas);
std::shared_ptr<GlassDatas> LoadGlassDatas(const std::string& path = kGlassDatas);
/// Nothing when the asset does not exist (an optional table such as the variant).
std::shared_ptr<StageDatas> LoadStageDatas(const std::string& path = kStageDatas);
/// The authored starting graph: configuration defaults and the starting profile.
std::shared_ptr<GameData> LoadStartingGameData(const std::string& path = kGameData);

/// Gives a data manager the shipped content as its authored data.
void FillAuthoredData(DataManager& manager);

} // namespace game::ContentLoader
