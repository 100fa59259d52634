/*
 * Ties C++ members to their saved names through one Describe overload per class or enum, selected
 * by the ClassDef or EnumDef type it receives. A class overload sets the record name, chains one
 * Field call per saved member and, for a derived record, ends with Base to bring in the parent's
 * description. GameData sits at the top with the configuration, the profile and the collections.
 * The string in a Field call is the file's side of the contract and the member pointer is the
 * code's side, so a C++ member can be renamed while its string must stay.
 */
#pragma once
// The classes of the save graph as the save file names them: every saved
// member with its type, a class's own members first, then its base class's.
// The member names are those the runtime serializer writes, so a player's
// save loads and what we write loads in the runtime.
#include "data/managers/GameData.h"
#include "engine/serial/Schema.h"
#include "framework/core/GameState.h"
#include "framework/items/LevelData.h"
#include "framework/items/PlayerDataBase.h"

namespace Base {
// Stands in Base, beside GameState, because argument-dependent lookup on EnumDef<GameState>
// searches the namespace of the template argument; an overload in game would not be found that
// way.
inline void Describe(engine::serial::EnumDef<GameState>& e) { e.Name("GameState"); }
} // namespace Base

namespace game {

using engine::serial::ClassDef;
using engine::serial::EnumDef;

// Only the type name is given for an enum. The enumerators are not listed, so this header does not
// show when one is added or renumbered.
inline void Describe(EnumDef<CurrencyType>& e) { e.Name("CurrencyType"); }
inline void Describe(EnumDef<GameFlowMode>& e) { e.Name("GameFlowMode"); }

// Parent of StageLevelData, StageData and VehicleData below, so changing one string here changes
// the records of all three as well as ItemData's own.
inline void Describe(ClassDef<ItemData>& c) {
    c.Name("ItemData")
        .Field("name", &ItemData::name)
        .Field("id", &ItemData::id)
        .Field("idThumb", &ItemData::idThumb)
        .Field("index", &ItemData::index)
        .Field("description", &ItemData::description)
        .Field("isPublish", &ItemData::isPublish)
        .Field("unlock", &ItemData::unlock)
        .Field("unlockPrice", &ItemData::unlockPrice)
        .Field("isUnlocked", &ItemData::isUnlocked)
        .Field("currencyType", &ItemData::currencyType)
        .Field("price", &ItemData::price)
        .Field("isOwnerBy", &ItemData::isOwnerBy)
        .Field("isOwnerPay", &ItemData::isOwnerPay)
        .Field("isOwner", &ItemData::isOwner)
        .Field("isSelected", &ItemData::isSelected)
        .Field("count", &ItemData::count)
        .Field("_timeTrial", &ItemData::_timeTrial);
}

// Strings follow the members letter for letter, which is why _process and _level carry an
// underscore and levelMax does not. This record is separate from StageLevelData, which holds ranks
// and play counts and builds on ItemData.
inline void Describe(ClassDef<LevelData>& c) {
    c.Name("LevelData")
        .Field("_process", &LevelData::_process)
        .Field("_level", &LevelData::_level)
        .Field("levelMax", &LevelData::levelMax)
        .Field("processBase", &LevelData::processBase)
        .Field("processStep", &LevelData::processStep)
        .Field("processScale", &LevelData::processScale);
}

// Holds the identity and reached level of an upgrade. UpgradeItem inherits these three fields, so
// they must not be listed again in its own chain.
inline void Describe(ClassDef<UpgradeItemSave>& c) {
    c.Name("UpgradeItemSave")
        .Field("name", &UpgradeItemSave::name)
        .Field("id", &UpgradeItemSave::id)
        .Field("_currentLevel", &UpgradeItemSave::_currentLevel);
}

// The 11 fields listed here come first, then name, id and _currentLevel from UpgradeItemSave, 14
// in all. The price and value settings are therefore saved along with the level.
inline void Describe(ClassDef<UpgradeItem>& c) {
    c.Name("UpgradeItem")
        .Field("maxLevel", &UpgradeItem::maxLevel)
        .Field("updateType", &UpgradeItem::updateType)
        .Field("priceBase", &UpgradeItem::priceBase)
        .Field("priceStep", &UpgradeItem::priceStep)
        .Field("priceScale", &UpgradeItem::priceScale)
        .Field("_price", &UpgradeItem::_price)
        .Field("pay", &UpgradeItem::pay)
        .Field("currencyType", &UpgradeItem::currencyType)
        .Field("valueBase", &UpgradeItem::valueBase)
        .Field("valueMax", &UpgradeItem::valueMax)
        .Field("rewardPointBase", &UpgradeItem::rewardPointBase)
        .Base<UpgradeItemSave>();
}

// Describes no parent: its id is a field of its own and not the one of ItemData, so additions to
// ItemData do not reach this record.
inline void Describe(ClassDef<SpecialItem>& c) {
    c.Name("SpecialItem").Field("id", &SpecialItem::id).Field("modelName", &SpecialItem::modelName);
}

// Last link of the chain UserData, UserDataBase, PlayerDataBase, so these three fields close a
// full user record.
inline void Describe(ClassDef<PlayerDataBase>& c) {
    c.Name("PlayerDataBase")
        .Field("id", &PlayerDataBase::id)
        .Field("name", &PlayerDataBase::name)
        .Field("countryCode", &PlayerDataBase::countryCode);
}

// Four strings differ from their members: adShowFromLevel, reviceCountDown, reviceCountMax and
// reviceNoThankCountDown are saved without the underscore that the C++ members have. Aligning
// them, or correcting the spelling of "revice" in a string, would leave the values in existing
// saves unmatched.
inline void Describe(ClassDef<GameConfigBase>& c) {
    c.Name("GameConfigBase")
        .Field("buildVersion", &GameConfigBase::buildVersion)
        .Field("timePlayToShowAd", &GameConfigBase::timePlayToShowAd)
        .Field("timePlayToShowAdReduce", &GameConfigBase::timePlayToShowAdReduce)
        .Field("timeToWaitOpenAd", &GameConfigBase::timeToWaitOpenAd)
        .Field("timePlayToShowOpenAd", &GameConfigBase::timePlayToShowOpenAd)
        .Field("adShowFromLevel", &GameConfigBase::_adShowFromLevel)
        .Field("adInterOnComplete", &GameConfigBase::adInterOnComplete)
        .Field("reviceCountDown", &GameConfigBase::_reviceCountDown)
        .Field("reviceCountMax", &GameConfigBase::_reviceCountMax)
        .Field("reviceNoThankCountDown", &GameConfigBase::_reviceNoThankCountDown)
        .Field("reviceFree", &GameConfigBase::reviceFree)
        .Field("reviceType", &GameConfigBase::reviceType);
}

// Unlike in GameConfigBase, the underscored members keep the underscore in their strings here, so
// check each pair instead of assuming one pattern. The record has 24 fields of its own followed by
// the 12 of the parent.
inline void Describe(ClassDef<GameConfig>& c) {
    c.Name("GameConfig")
        .Field("FTUEPlay", &GameConfig::FTUEPlay)
        .Field("FTUECharacter", &GameConfig::FTUECharacter)
        .Field("FTUECharacterSelect", &GameConfig::FTUECharacterSelect)
        .Field("FTUELevel", &GameConfig::FTUELevel)
        .Field("levelVarial", &GameConfig::levelVarial)
        .Field("adUseBackup", &GameConfig::adUseBackup)
        .Field("adUseOpenBackup", &GameConfig::adUseOpenBackup)
        .Field("adUseNative", &GameConfig::adUseNative)
        .Field("adUseInPlay", &GameConfig::adUseInPlay)
        .Field("forceInterToReward", &GameConfig::forceInterToReward)
        .Field("forceRewardToInter", &GameConfig::forceRewardToInter)
        .Field("forceInterEverywhere", &GameConfig::forceInterEverywhere)
        .Field("forceOpenToInter", &GameConfig::forceOpenToInter)
        .Field("timeToWaitOpenInter", &GameConfig::timeToWaitOpenInter)
        .Field("_rewardLevel", &GameConfig::_rewardLevel)
        .Field("_fakeMulti", &GameConfig::_fakeMulti)
        .Field("_teleportCount", &GameConfig::_teleportCount)
        .Field("_carCount", &GameConfig::_carCount)
        .Field("_carTrialCount", &GameConfig::_carTrialCount)
        .Field("_cityCarCount", &GameConfig::_cityCarCount)
        .Field("_gameFlowMode", &GameConfig::_gameFlowMode)
        .Field("_NOSClickToActive", &GameConfig::_NOSClickToActive)
        .Field("_healthPlayer", &GameConfig::_healthPlayer)
        .Field("_healthBot", &GameConfig::_healthBot)
        .Base<GameConfigBase>();
}

// The four identifier strings at the end carry the class name UserDataBase as text. Renaming the
// C++ class would not update them and must not, since saved files hold that prefix even when the
// record is a UserData.
inline void Describe(ClassDef<UserDataBase>& c) {
    c.Name("UserDataBase")
        .Field("_isNew", &UserDataBase::_isNew)
        .Field("_isRemovedAds", &UserDataBase::_isRemovedAds)
        .Field("_isVip", &UserDataBase::_isVip)
        .Field("_totalSoftCurrency", &UserDataBase::_totalSoftCurrency)
        .Field("_totalSoftEarn", &UserDataBase::_totalSoftEarn)
        .Field("_totalSoftSpend", &UserDataBase::_totalSoftSpend)
        .Field("_totalHardCurrency", &UserDataBase::_totalHardCurrency)
        .Field("_totalHardEarn", &UserDataBase::_totalHardEarn)
        .Field("_totalHardSpend", &UserDataBase::_totalHardSpend)
        .Field("_versionInstall", &UserDataBase::_versionInstall)
        .Field("_versionCurrent", &UserDataBase::_versionCurrent)
        .Field("_session", &UserDataBase::_session)
        .Field("_totalPlay", &UserDataBase::_totalPlay)
        .Field("_totalTimePlay", &UserDataBase::_totalTimePlay)
        .Field("_adInterstitial", &UserDataBase::_adInterstitial)
        .Field("_adRewarded", &UserDataBase::_adRewarded)
        .Field("_adBanner", &UserDataBase::_adBanner)
        .Field("_abTesting", &UserDataBase::_abTesting)
        // Auto-property backing fields are private to the declaring class, so
        // the runtime names them with that class as prefix in a derived record.
        .Field("UserDataBase+<user_id>k__BackingField", &UserDataBase::user_id)
        .Field("UserDataBase+<advertising_id>k__BackingField", &UserDataBase::advertising_id)
        .Field("UserDataBase+<appsflyer_id>k__BackingField", &UserDataBase::appsflyer_id)
        .Field("UserDataBase+<ironSource_id>k__BackingField", &UserDataBase::ironSource_id)
        .Base<PlayerDataBase>();
}

// The longest chain in the schema: these fields, then those of UserDataBase, then those of
// PlayerDataBase. totalWin and totalComplete are the profile's own counters; StageLevelData has
// fields with the same names in a different record, and nothing here links the two.
inline void Describe(ClassDef<UserData>& c) {
    c.Name("UserData")
        .Field("totalWin", &UserData::totalWin)
        .Field("totalComplete", &UserData::totalComplete)
        .Field("_isFirstTime", &UserData::_isFirstTime)
        .Field("_levelPoint", &UserData::_levelPoint)
        .Field("_winPoint", &UserData::_winPoint)
        .Field("_losePoint", &UserData::_losePoint)
        .Field("_winStreak", &UserData::_winStreak)
        .Field("_loseStreak", &UserData::_loseStreak)
        .Field("_nitro", &UserData::_nitro)
        .Field("addFirstNitro", &UserData::addFirstNitro)
        .Field("_shield", &UserData::_shield)
        .Field("addFirstShield", &UserData::addFirstShield)
        .Field("levelData", &UserData::levelData)
        .Base<UserDataBase>();
}

// Its identity and unlock state come from ItemData, so only the rank and the play results are
// listed. Of these, _currentRank alone has an underscore.
inline void Describe(ClassDef<StageLevelData>& c) {
    c.Name("StageLevelData")
        .Field("_currentRank", &StageLevelData::_currentRank)
        .Field("bestRecord", &StageLevelData::bestRecord)
        .Field("totalLose", &StageLevelData::totalLose)
        .Field("totalWin", &StageLevelData::totalWin)
        .Field("totalPlay", &StageLevelData::totalPlay)
        .Field("totalComplete", &StageLevelData::totalComplete)
        .Base<ItemData>();
}

// Adds one field to ItemData; the progress of single levels is reached through saveLevels.
inline void Describe(ClassDef<StageData>& c) {
    c.Name("StageData").Field("saveLevels", &StageData::saveLevels).Base<ItemData>();
}

// The ItemData fields join the same record, so a new field here needs a name that ItemData does
// not already use, such as index, count or price.
inline void Describe(ClassDef<VehicleData>& c) {
    c.Name("VehicleData")
        .Field("star", &VehicleData::star)
        .Field("_rank", &VehicleData::_rank)
        .Field("_current", &VehicleData::_current)
        .Field("_upgradeList", &VehicleData::_upgradeList)
        .Field("_specialList", &VehicleData::_specialList)
        .Base<ItemData>();
}

// Entry point for the whole graph and without a parent. A new collection needs its own Field line
// here, and its element type needs a Describe overload if it has none yet.
inline void Describe(ClassDef<GameData>& c) {
    c.Name("GameData")
        .Field("gameConfig", &GameData::gameConfig)
        .Field("userData", &GameData::userData)
        .Field("stageDatas", &GameData::stageDatas)
        .Field("vehicleDatas", &GameData::vehicleDatas)
        .Field("wheelDatas", &GameData::wheelDatas)
        .Field("paintDatas", &GameData::paintDatas)
        .Field("characterDatas", &GameData::characterDatas);
}

} // namespace game
