/*
 * Builds the game's content tables and starting profile from JSON assets. Each loader creates its
 * result with default values, fetches the asset through LoadObject, and lets an AssetReader
 * overwrite the fields that are present. List entries become shared objects appended in asset
 * order. FillAuthoredData runs the loaders for the tables a DataManager needs and hands it the
 * results.
 */
#include "data/content/ContentLoader.h"

#include "data/content/AssetReader.h"
#include "engine/io/Resources.h"

namespace game::ContentLoader {

namespace {

// Gives an empty object when the asset did not load or its root is not an object. The loaders can
// then look up keys without checking first: every lookup simply finds nothing and the defaults
// stand.
nlohmann::json LoadObject(const std::string& path) {
    auto json = engine::Resources::Load(path);
    return json && json->is_object() ? *json : nlohmann::json::object();
}

// Shared by vehicles, wheels, paints and glass. Item must convert to ItemData and have `thumbnail`
// and `model` members of a type that AssetReader can read.
template <class Item>
void ReadPart(const AssetReader& r, const nlohmann::json& o, Item& item) {
    r.ReadItem(o, item);
    r.Read(o, "thumbnail", item.thumbnail);
    r.Read(o, "model", item.model);
}

std::shared_ptr<StageLevel> ReadLevel(const AssetReader& r, const nlohmann::json& o) {
    auto level = std::make_shared<StageLevel>();
    r.ReadItem(o, *level);
    // The mode is read as text first and then translated. An absent or unknown name matches no row
    // and keeps the default mode of StageLevel. An unknown name is not logged; only a value that
    // is not a string is.
    std::string mode;
    r.Read(o, "mode", mode);
    static const std::pair<const char*, GameMode> modes[] = {{"Time", GameMode::Time},   {"Destroy", GameMode::Destroy},
                                                             {"Trial", GameMode::Trial}, {"Jump", GameMode::Jump},
                                                             {"Pvp", GameMode::Pvp},     {"Free", GameMode::Free}};
    for (const auto& [name, value] : modes) {
        if (mode == name) level->mode = value;
    }
    r.Read(o, "thumbnail", level->thumbnail);
    r.Read(o, "model", level->model);
    for (const auto& m : r.Array(o, "missions")) {
        auto mission = std::make_shared<Mission>();
        r.Read(m, "name", mission->name);
        r.Read(m, "id", mission->id);
        r.Read(m, "thumbnail", mission->thumbnail);
        r.Read(m, "index", mission->index);
        r.Read(m, "target", mission->target);
        // The key's presence decides whether the rewards a new Mission starts with survive.
        // Without "rewards" they stay; with "rewards": [] they are cleared and the mission has
        // none. A value that is not an array also clears them, and Array logs it.
        if (m.contains("rewards")) {
            mission->rewards.clear();
            for (const auto& w : r.Array(m, "rewards")) {
                Reward reward;
                r.Read(w, "name", reward.name);
                r.Read(w, "thumbnail", reward.thumbnail);
                r.Read(w, "type", reward.type);
                r.Read(w, "value", reward.value);
                mission->rewards.push_back(reward);
            }
        }
        level->missions.push_back(std::move(mission));
    }
    return level;
}

} // namespace

// The table-wide base and maximum values are read first, then one vehicle per list entry with its
// own upgrades and special parts. The result is not null even when the asset is missing; its list
// then gets no entries.
std::shared_ptr<VehicleDatas> LoadVehicleDatas(const std::string& path) {
    auto datas = std::make_shared<VehicleDatas>();
    const AssetReader r(path);
    const auto json = LoadObject(path);
    r.Read(json, "totalUnlock", datas->totalUnlock);
    r.Read(json, "unlockType", datas->unlockType);
    r.Read(json, "priceBase", datas->priceBase);
    r.Read(json, "upgradePriceBase", datas->upgradePriceBase);
    r.Read(json, "speedBase", datas->speedBase);
    r.Read(json, "speedMax", datas->speedMax);
    r.Read(json, "accelerationBase", datas->accelerationBase);
    r.Read(json, "accelerationMax", datas->accelerationMax);
    r.Read(json, "handlingBase", datas->handlingBase);
    r.Read(json, "handlingMax", datas->handlingMax);
    r.Read(json, "nitroBase", datas->nitroBase);
    r.Read(json, "nitroMax", datas->nitroMax);
    r.Read(json, "scaleUpgradeValue", datas->scaleUpgradeValue);
    for (const auto& o : r.Array(json, "list")) {
        auto vehicle = std::make_shared<VehicleBase>();
        ReadPart(r, o, *vehicle);
        r.Read(o, "star", vehicle->star);
        r.Read(o, "rank", vehicle->_rank);
        // Upgrades and special parts go straight into the vehicle's underscore fields in asset
        // order. Each is allocated separately, so no two vehicles loaded here share an upgrade
        // object and its level.
        for (const auto& u : r.Array(o, "upgrade")) {
            auto upgrade = std::make_shared<UpgradeItem>();
            r.ReadUpgrade(u, *upgrade);
            vehicle->_upgradeList.push_back(std::move(upgrade));
        }
        for (const auto& p : r.Array(o, "specialList")) {
            auto part = std::make_shared<SpecialItem>();
            r.Read(p, "id", part->id);
            r.Read(p, "modelName", part->modelName);
            vehicle->_specialList.push_back(std::move(part));
        }
        datas->list.push_back(std::move(vehicle));
    }
    return datas;
}

std::shared_ptr<WheelDatas> LoadWheelDatas(const std::string& path) {
    auto datas = std::make_shared<WheelDatas>();
    const AssetReader r(path);
    const auto json = LoadObject(path);
    r.Read(json, "priceBase", datas->priceBase);
    // An entry that is not an object still adds a wheel with default values, so the list has as
    // many new entries as the JSON array and positions keep matching.
    for (const auto& o : r.Array(json, "list")) {
        auto wheel = std::make_shared<WheelBase>();
        ReadPart(r, o, *wheel);
        datas->list.push_back(std::move(wheel));
    }
    return datas;
}

std::shared_ptr<PaintDatas> LoadPaintDatas(const std::string& path) {
    auto datas = std::make_shared<PaintDatas>();
    const AssetReader r(path);
    const auto json = LoadObject(path);
    r.Read(json, "priceBase", datas->priceBase);
    for (const auto& o : r.Array(json, "list")) {
        auto paint = std::make_shared<PaintBase>();
        ReadPart(r, o, *paint);
        // A color needs exactly four numbers; with three, the paint keeps its default color and
        // the field is logged.
        r.Read(o, "color", paint->color);
        r.Read(o, "material", paint->material);
        datas->list.push_back(std::move(paint));
    }
    return datas;
}

std::shared_ptr<GlassDatas> LoadGlassDatas(const std::string& path) {
    auto datas = std::make_shared<GlassDatas>();
    const AssetReader r(path);
    const auto json = LoadObject(path);
    // Only the list is read for glass; unlike the wheel and paint tables, no "priceBase" is taken
    // from the root.
    for (const auto& o : r.Array(json, "list")) {
        auto glass = std::make_shared<GlassBase>();
        ReadPart(r, o, *glass);
        r.Read(o, "material", glass->material);
        datas->list.push_back(std::move(glass));
    }
    return datas;
}

std::shared_ptr<StageDatas> LoadStageDatas(const std::string& path) {
    // This is the one loader here that can return null, so callers must check. Null means the
    // asset does not exist; an asset that exists but cannot be used still gives a table, with no
    // stages read into it.
    if (!engine::Resources::Exists(path)) return nullptr;
    auto datas = std::make_shared<StageDatas>();
    const AssetReader r(path);
    const auto json = LoadObject(path);
    r.Read(json, "thumbSprites", datas->thumbSprites);
    for (const auto& o : r.Array(json, "list")) {
        auto stage = std::make_shared<Stage>();
        r.ReadItem(o, *stage);
        r.Read(o, "thumbnail", stage->thumbnail);
        r.Read(o, "icon", stage->icon);
        for (const auto& l : r.Array(o, "levels")) stage->levels.push_back(ReadLevel(r, l));
        datas->list.push_back(std::move(stage));
    }
    // Runs after the loop so that it sees every stage and level of the table.
    datas->UpdateIndex();
    return datas;
}

// Overwrites the defaults of a new GameData with the "gameConfig" and "userData" blocks. Either
// block may be absent, and its object then keeps its defaults, for example 15 for
// timePlayToShowAd.
std::shared_ptr<GameData> LoadStartingGameData(const std::string& path) {
    auto data = std::make_shared<GameData>();
    const AssetReader r(path);
    const auto json = LoadObject(path);
    const auto configIt = json.find("gameConfig");
    if (configIt != json.end()) {
        const auto& o = *configIt;
        // GameData must create its gameConfig itself, and userData further down likewise, because
        // both are dereferenced here. Values go directly into the underscore fields, past the
        // setters, so a "rewardLevel" of 0 is stored even though SetRewardLevel would ignore it.
        GameConfig& c = *data->gameConfig;
        r.Read(o, "buildVersion", c.buildVersion);
        r.Read(o, "timePlayToShowAd", c.timePlayToShowAd);
        r.Read(o, "timePlayToShowAdReduce", c.timePlayToShowAdReduce);
        r.Read(o, "timeToWaitOpenAd", c.timeToWaitOpenAd);
        r.Read(o, "timePlayToShowOpenAd", c.timePlayToShowOpenAd);
        r.Read(o, "adShowFromLevel", c._adShowFromLevel);
        r.Read(o, "adInterOnComplete", c.adInterOnComplete);
        r.Read(o, "reviceCountDown", c._reviceCountDown);
        r.Read(o, "reviceCountMax", c._reviceCountMax);
        r.Read(o, "reviceNoThankCountDown", c._reviceNoThankCountDown);
        r.Read(o, "reviceFree", c.reviceFree);
        std::string revive;
        r.Read(o, "reviceType", revive);
        // Only these two names change the revive type. Any other text leaves it as it was, which
        // is None for a new configuration, and is not logged.
        if (revive == "ReviceContinue") c.reviceType = Base::GameState::ReviceContinue;
        if (revive == "ReviceCheckPoint") c.reviceType = Base::GameState::ReviceCheckPoint;
        r.Read(o, "FTUEPlay", c.FTUEPlay);
        r.Read(o, "FTUECharacter", c.FTUECharacter);
        r.Read(o, "FTUECharacterSelect", c.FTUECharacterSelect);
        r.Read(o, "FTUELevel", c.FTUELevel);
        r.Read(o, "levelVarial", c.levelVarial);
        r.Read(o, "adUseBackup", c.adUseBackup);
        r.Read(o, "adUseOpenBackup", c.adUseOpenBackup);
        r.Read(o, "adUseNative", c.adUseNative);
        r.Read(o, "adUseInPlay", c.adUseInPlay);
        r.Read(o, "forceInterToReward", c.forceInterToReward);
        r.Read(o, "forceRewardToInter", c.forceRewardToInter);
        r.Read(o, "forceInterEverywhere", c.forceInterEverywhere);
        r.Read(o, "forceOpenToInter", c.forceOpenToInter);
        r.Read(o, "timeToWaitOpenInter", c.timeToWaitOpenInter);
        r.Read(o, "rewardLevel", c._rewardLevel);
        r.Read(o, "fakeMulti", c._fakeMulti);
        r.Read(o, "teleportCount", c._teleportCount);
        r.Read(o, "carCount", c._carCount);
        r.Read(o, "carTrialCount", c._carTrialCount);
        r.Read(o, "cityCarCount", c._cityCarCount);
        std::string flow;
        r.Read(o, "gameFlowMode", flow);
        // Quick is already the default, so only "StageList" needs a test; "Quick" and unknown
        // names both end as Quick.
        if (flow == "StageList") c._gameFlowMode = GameFlowMode::StageList;
        r.Read(o, "NOSClickToActive", c._NOSClickToActive);
        r.Read(o, "healthPlayer", c._healthPlayer);
        r.Read(o, "healthBot", c._healthBot);
    }
    const auto userIt = json.find("userData");
    if (userIt != json.end()) {
        const auto& o = *userIt;
        UserData& u = *data->userData;
        r.Read(o, "name", u.name);
        r.Read(o, "countryCode", u.countryCode);
        r.Read(o, "totalSoftCurrency", u._totalSoftCurrency);
        r.Read(o, "totalHardCurrency", u._totalHardCurrency);
        r.Read(o, "levelPoint", u._levelPoint);
        r.Read(o, "winPoint", u._winPoint);
        r.Read(o, "losePoint", u._losePoint);
        r.Read(o, "nitro", u._nitro);
        r.Read(o, "shield", u._shield);
        // The player's level progress sits in a nested block. When it is missing, levelData is
        // left untouched while the fields above are still applied.
        if (auto level = o.find("levelData"); level != o.end()) {
            r.Read(*level, "process", u.levelData._process);
            r.Read(*level, "level", u.levelData._level);
            r.Read(*level, "levelMax", u.levelData.levelMax);
            r.Read(*level, "processBase", u.levelData.processBase);
            r.Read(*level, "processStep", u.levelData.processStep);
            r.Read(*level, "processScale", u.levelData.processScale);
        }
    }
    return data;
}

// Replaces the manager's tables with newly loaded ones, so pointers taken from the earlier tables
// no longer refer to what the manager holds.
void FillAuthoredData(DataManager& manager) {
    manager._gameData = LoadStartingGameData();
    manager.stageDatas = LoadStageDatas();
    // The alternative table is optional: stageDatas_A is null when its asset does not exist.
    manager.stageDatas_A = LoadStageDatas(kStageDatasA);
    manager.vehicleDatas = LoadVehicleDatas();
    manager.wheelDatas = LoadWheelDatas();
    manager.painDatas = LoadPaintDatas();
    // Characters have no asset here, so the manager gets a default-constructed table instead of a
    // null pointer.
    manager.characterDatas = std::make_shared<CharacterDatas>();
}

} // namespace game::ContentLoader
