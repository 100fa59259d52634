#pragma once
// The game configuration: every tunable of the game (ad pacing and network
// switches, revive rules, first-time flow, opponent counts and health, the menu
// flow). It is saved with the player's progress; at start-up the remote
// configuration overwrites the fields of the remote key table.
#include "framework/core/GameState.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace game {

enum class GameFlowMode : std::int32_t { Quick = 0, StageList = 1 };

/// The ad and revive values any game of the framework uses.
class GameConfigBase {
public:
    std::int32_t buildVersion = 999999999;
    /// Interstitial pacing, seconds of play.
    std::int32_t timePlayToShowAd = 15;
    /// Interstitial pacing adjustment, seconds.
    std::int32_t timePlayToShowAdReduce = -5;
    /// Waiting time for the app-open ad, seconds.
    float timeToWaitOpenAd = 5.0f;
    /// App-open ad pacing, seconds.
    std::int32_t timePlayToShowOpenAd = 5;
    /// Saved as "adShowFromLevel"; read through adShowFromLevel().
    std::int32_t _adShowFromLevel = 1;
    bool adInterOnComplete = true;
    /// Revive offer countdown, seconds; saved as "reviceCountDown".
    std::int32_t _reviceCountDown = 5;
    std::int32_t _reviceCountMax = 3;
    /// Delay before the decline button shows, seconds; saved as "reviceNoThankCountDown".
    std::int32_t _reviceNoThankCountDown = 2;
    std::int32_t reviceFree = 1;
    Base::GameState reviceType = Base::GameState::None;

    // Guarded getters repair a bad stored value, write it back and return it.
    std::int32_t adShowFromLevel();
    std::int32_t reviceCountDown();
    std::int32_t reviceCountMax();
    std::int32_t reviceNoThankCountDown();
    void SetAdShowFromLevel(std::int32_t value) { _adShowFromLevel = value; }
    void SetReviceCountDown(std::int32_t value) { _reviceCountDown = value; }
    void SetReviceCountMax(std::int32_t value) { _reviceCountMax = value; }
    void SetReviceNoThankCountDown(std::int32_t value) { _reviceNoThankCountDown = value; }
};

/// A value of the remote default table.
using RemoteValue = std::variant<std::int32_t, bool, float, std::string>;

/// How the remote configuration answers a key, by type (the service's own
/// answer for a key it does not hold, such as -9999 for integers, is passed on).
struct RemoteReader {
    std::function<std::int32_t(const std::string&)> getInt;
    std::function<bool(const std::string&)> getBool;
    std::function<std::string(const std::string&)> getString;
};

/// How the remote configuration answers a key when a read can fail: nothing
/// when the key holds a value that does not read as the field's type.
struct RemoteTryReader {
    std::function<std::optional<std::int32_t>(const std::string&)> getInt;
    std::function<std::optional<bool>(const std::string&)> getBool;
    std::function<std::optional<std::string>(const std::string&)> getString;
};

class GameConfig : public GameConfigBase {
public:
    /// A first-time player starts straight in a race.
    bool FTUEPlay = true;
    /// Vehicle id given to a first-time player.
    std::string FTUECharacter;
    bool FTUECharacterSelect = true;
    /// Level id played by a first-time player.
    std::string FTUELevel;
    /// Stage-table variant; "A" selects the alternative table.
    std::string levelVarial;
    bool adUseBackup = false;
    bool adUseOpenBackup = false;
    bool adUseNative = false;
    bool adUseInPlay = false;
    bool forceInterToReward = false;
    bool forceRewardToInter = false;
    bool forceInterEverywhere = false;
    bool forceOpenToInter = false;
    /// Waiting time for the interstitial standing in for an app-open ad, seconds.
    float timeToWaitOpenInter = 3.0f;
    std::int32_t _rewardLevel = 100;
    bool _fakeMulti = false;
    std::int32_t _teleportCount = 3;
    std::int32_t _carCount = 2;
    std::int32_t _carTrialCount = 1;
    std::int32_t _cityCarCount = 20;
    GameFlowMode _gameFlowMode = GameFlowMode::Quick;
    bool _NOSClickToActive = true;
    std::int32_t _healthPlayer = 1;
    std::int32_t _healthBot = 1;

    std::int32_t rewardLevel();
    /// Values below 1 are ignored.
    void SetRewardLevel(std::int32_t value);
    bool fakeMulti() const { return _fakeMulti; }
    void SetFakeMulti(bool value) { _fakeMulti = value; }
    std::int32_t teleportCount();
    void SetTeleportCount(std::int32_t value) { _teleportCount = value; }
    /// Cars in a race, the player included.
    std::int32_t carCount();
    void SetCarCount(std::int32_t value) { _carCount = value; }
    /// Cars in a Time or Trial race, the player included.
    std::int32_t carTrialCount();
    void SetCarTrialCount(std::int32_t value) { _carTrialCount = value; }
    std::int32_t cityCarCount();
    void SetCityCarCount(std::int32_t value) { _cityCarCount = value; }
    GameFlowMode gameFlowMode() const { return _gameFlowMode; }
    void SetGameFlowMode(GameFlowMode value) { _gameFlowMode = value; }
    /// Always true, whatever is stored.
    bool NOSClickToActive() const { return true; }
    void SetNOSClickToActive(bool value) { _NOSClickToActive = value; }
    std::int32_t healthPlayer();
    void SetHealthPlayer(std::int32_t value) { _healthPlayer = value; }
    std::int32_t healthBot();
    void SetHealthBot(std::int32_t value) { _healthBot = value; }

    /// The remote keys in the order they are read.
    static const std::vector<std::string>& RemoteKeys();
    /// The default table sent to the remote configuration: every remote key
    /// except "carTrialCount", each with the field's current value.
    std::vector<std::pair<std::string, RemoteValue>> RemoteDefaults() const;
    /// Stores every remote key's answer straight into its field (the getters'
    /// guards repair bad values when read).
    void ApplyRemote(const RemoteReader& reader);
    /// Copies the remote keys in table order up to the first one that cannot
    /// be read; the keys before it keep their new values. Returns that key,
    /// empty when every key was copied.
    std::string CopyRemote(const RemoteTryReader& reader);
};

} // namespace game
