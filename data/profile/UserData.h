#pragma once
// The player profile: identity, both currency balances with their earned and
// spent totals, install and session counters, ad counters, the analytics test
// group, win and lose statistics, the level point, the nitro and shield stock
// and the player level. Many setters mirror the new value into an analytics
// user property.
#include "engine/events/Event.h"
#include "framework/items/LevelData.h"
#include "framework/items/PlayerDataBase.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

class UserDataBase : public PlayerDataBase {
public:
    bool _isNew = false;
    bool _isRemovedAds = false;
    bool _isVip = false;
    std::int32_t _totalSoftCurrency = 0;
    std::int32_t _totalSoftEarn = 0;
    std::int32_t _totalSoftSpend = 0;
    std::int32_t _totalHardCurrency = 0;
    std::int32_t _totalHardEarn = 0;
    std::int32_t _totalHardSpend = 0;
    /// Build number at install; 0 means never run.
    std::int32_t _versionInstall = 0;
    std::int32_t _versionCurrent = 0;
    std::int32_t _session = 0;
    std::int64_t _totalPlay = 0;
    /// Play time, seconds.
    std::int64_t _totalTimePlay = 0;
    std::int64_t _adInterstitial = 0;
    std::int64_t _adRewarded = 0;
    std::int64_t _adBanner = 0;
    std::string _abTesting;
    // Identifiers at the outside services (stored as auto-properties).
    std::string user_id;
    std::string advertising_id;
    std::string appsflyer_id;
    std::string ironSource_id;

    /// Handlers take the size of the change (positive) and the new balance.
    static inline engine::Event<int, int> OnSoftCurrencyChanged;
    static inline engine::Event<int, int> OnHardCurrencyChanged;
    static inline engine::Event<bool> OnRemovedAdsChanged;
    static inline engine::Event<bool> OnVIPChanged;

    /// Sets the analytics user property `title` (lower-cased) to the value's text.
    static void SetUserProperty(std::string_view title, std::string_view text);
    static void SetUserProperty(std::string_view title, bool value);
    static void SetUserProperty(std::string_view title, std::int64_t value);

    bool isNew() const { return _isNew; }
    void SetIsNew(bool value);
    bool isRemovedAds() const { return _isRemovedAds; }
    void SetIsRemovedAds(bool value);
    bool isVIP() const { return _isVip; }
    void SetIsVIP(bool value);

    std::int32_t totalSoftCurrency() const { return _totalSoftCurrency; }
    /// Counts the difference as earned or spent, updates the properties and
    /// raises OnSoftCurrencyChanged. Does not limit the balance.
    void SetTotalSoftCurrency(std::int32_t value);
    std::int32_t totalSoftEarn() const { return _totalSoftEarn; }
    std::int32_t totalSoftSpend() const { return _totalSoftSpend; }
    std::int32_t totalHardCurrency() const { return _totalHardCurrency; }
    void SetTotalHardCurrency(std::int32_t value);
    std::int32_t totalHardEarn() const { return _totalHardEarn; }
    std::int32_t totalHardSpend() const { return _totalHardSpend; }

    std::int32_t versionInstall() const { return _versionInstall; }
    void SetVersionInstall(std::int32_t value);
    std::int32_t versionCurrent() const { return _versionCurrent; }
    void SetVersionCurrent(std::int32_t value);
    std::int32_t session() const { return _session; }
    void SetSession(std::int32_t value);
    std::int64_t totalPlay() const { return _totalPlay; }
    void SetTotalPlay(std::int64_t value);
    std::int64_t totalTimePlay() const { return _totalTimePlay; }
    void SetTotalTimePlay(std::int64_t value);
    std::int64_t adInterstitial() const { return _adInterstitial; }
    void SetAdInterstitial(std::int64_t value);
    std::int64_t adRewarded() const { return _adRewarded; }
    void SetAdRewarded(std::int64_t value);
    std::int64_t adBanner() const { return _adBanner; }
    void SetAdBanner(std::int64_t value);

    /// The analytics test group; drawn ("A", "B" or "C") on first read.
    const std::string& abTesting();
    /// Taken only while no group is stored, and only when not empty.
    void SetAbTesting(const std::string& value);
};

class UserData : public UserDataBase {
public:
    std::int32_t totalWin = 0;
    std::int32_t totalComplete = 0;
    bool _isFirstTime = true;
    float _levelPoint = 0.0f;
    float _winPoint = 0.1f;
    float _losePoint = -1.0f;
    std::int32_t _winStreak = 0;
    std::int32_t _loseStreak = 0;
    std::int32_t _nitro = 0;
    bool addFirstNitro = false;
    std::int32_t _shield = 0;
    bool addFirstShield = false;
    LevelData levelData = DefaultLevelData();

    static LevelData DefaultLevelData();

    bool isFirstTime() const { return _isFirstTime; }
    void SetIsFirstTime(bool value) { _isFirstTime = value; }
    float levelPoint() const { return _levelPoint; }
    /// Values at or below 0 store 0.
    void SetLevelPoint(float value);
    /// Rating gain per win; a stored value at or below 0 is repaired to 0.1.
    float winPoint();
    void SetWinPoint(float value) { _winPoint = value; }
    /// Rating change per loss; a stored value at or above 0 is repaired to -1.
    float losePoint();
    void SetLosePoint(float value) { _losePoint = value; }
    std::int32_t winStreak() const { return _winStreak; }
    /// A value above 0 also ends the lose streak.
    void SetWinStreak(std::int32_t value);
    std::int32_t loseStreak() const { return _loseStreak; }
    /// A value above 0 also ends the win streak.
    void SetLoseStreak(std::int32_t value);
    /// Hands out the free first nitro on the first read of an empty stock.
    std::int32_t nitro();
    void SetNitro(std::int32_t value) { _nitro = value; }
    std::int32_t shield();
    void SetShield(std::int32_t value) { _shield = value; }
    bool isShowShield() const { return addFirstShield; }

    /// levelPoint += winPoint x winStreak + losePoint x loseStreak, never below 0.
    void SetLevelPoint();
};

} // namespace game
