/*
 * Changes the player's figures through setters that ignore a value equal to the stored one and
 * mirror accepted changes to analytics as text. Both currencies share one helper that also keeps
 * the earned and spent totals, while counters and flags have smaller helpers of their own.
 * Analytics failures are caught at a single point, so they don't interrupt a setter. The level
 * point works differently: it is computed from the two streaks, which must be up to date before it
 * is recalculated.
 */
#include "data/profile/UserData.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/sdk/Services.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <limits>

namespace game {

namespace {

// Changes only the bytes A to Z, so the result doesn't depend on the locale and the bytes of
// multi-byte UTF-8 characters stay intact. "is_VIP" becomes "is_vip".
std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

/// A 64-bit figure held at the nearest 32-bit bound.
std::int32_t Saturated(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

/// Balance setter shared by both currencies. The figures come from the save,
/// so they are added in 64 bits and held at the 32-bit bounds.
void SetCurrency(std::int32_t& balance, std::int32_t& earn, std::int32_t& spend, std::int32_t value,
                 std::string_view kind, engine::Event<int, int>& changed) {
    if (value == balance) return;
    // With a balance of 100 and a value of 70 the difference is -30: the spent total grows by 30
    // and handlers receive (30, 70). Subtracting in 32 bits could overflow when the two figures
    // have opposite signs.
    const std::int64_t difference = std::int64_t{value} - balance;
    if (difference < 0) {
        spend = Saturated(spend - difference);
        UserDataBase::SetUserProperty(fmt::format("{}_currency_spend", kind), std::int64_t{spend});
    } else {
        earn = Saturated(earn + difference);
        UserDataBase::SetUserProperty(fmt::format("{}_currency_earn", kind), std::int64_t{earn});
    }
    // Stored before the event is raised, so a handler that reads the balance back sees the same
    // figure it was passed.
    balance = value;
    UserDataBase::SetUserProperty(fmt::format("{}_currency", kind), std::int64_t{balance});
    // The size of a change can exceed 32 bits, for example from the lowest to the highest balance,
    // so it is held at the bound as well.
    changed.Invoke(Saturated(difference < 0 ? -difference : difference), balance);
}

/// Stores a counter that must be at least `minimum` and differ, then reports it.
template <class T>
void SetCounter(T& field, T value, T minimum, std::string_view title) {
    // A rejected value is dropped silently and the old one stays. Passing the type's lowest value
    // as `minimum`, as the version setters do, leaves only the test for a difference.
    if (value < minimum || value == field) return;
    field = value;
    UserDataBase::SetUserProperty(title, std::int64_t{value});
}

void SetFlag(bool& field, bool value, std::string_view title) {
    if (value == field) return;
    field = value;
    UserDataBase::SetUserProperty(title, value);
}

} // namespace

void UserDataBase::SetUserProperty(std::string_view title, std::string_view text) {
    // Setters call this in the middle of their work. Letting an exception out here would leave
    // SetCurrency with a changed total but the old balance.
    try {
        engine::Services::analytics().SetUserProperty(Lower(title), text);
    } catch (const std::exception& e) {
        engine::Log::Exception(e.what());
    }
}

void UserDataBase::SetUserProperty(std::string_view title, bool value) {
    // The explicit string_view matters: a plain character pointer converts to bool more readily
    // than to string_view, so this overload would call itself without end.
    SetUserProperty(title, value ? std::string_view("True") : std::string_view("False"));
}

void UserDataBase::SetUserProperty(std::string_view title, std::int64_t value) {
    // The temporary string lives until the call returns, so the view stays valid for that long and
    // no longer.
    SetUserProperty(title, std::string_view(std::to_string(value)));
}

void UserDataBase::SetIsNew(bool value) { SetFlag(_isNew, value, "is_new"); }

void UserDataBase::SetIsRemovedAds(bool value) {
    // SetFlag doesn't tell whether it changed anything, so equality is tested here first to keep
    // the event for real changes.
    if (value == _isRemovedAds) return;
    SetFlag(_isRemovedAds, value, "is_removed_ads");
    OnRemovedAdsChanged.Invoke(value);
}

void UserDataBase::SetIsVIP(bool value) {
    if (value == _isVip) return;
    SetFlag(_isVip, value, "is_VIP");
    OnVIPChanged.Invoke(value);
}

void UserDataBase::SetTotalSoftCurrency(std::int32_t value) {
    SetCurrency(_totalSoftCurrency, _totalSoftEarn, _totalSoftSpend, value, "soft", OnSoftCurrencyChanged);
}

void UserDataBase::SetTotalHardCurrency(std::int32_t value) {
    SetCurrency(_totalHardCurrency, _totalHardEarn, _totalHardSpend, value, "hard", OnHardCurrencyChanged);
}

void UserDataBase::SetVersionInstall(std::int32_t value) {
    SetCounter(_versionInstall, value, std::numeric_limits<std::int32_t>::min(), "version_install");
}
void UserDataBase::SetVersionCurrent(std::int32_t value) {
    SetCounter(_versionCurrent, value, std::numeric_limits<std::int32_t>::min(), "version_current");
}
void UserDataBase::SetSession(std::int32_t value) { SetCounter(_session, value, 1, "session"); }
void UserDataBase::SetTotalPlay(std::int64_t value) { SetCounter(_totalPlay, value, std::int64_t{1}, "total_play"); }
void UserDataBase::SetTotalTimePlay(std::int64_t value) {
    SetCounter(_totalTimePlay, value, std::int64_t{1}, "total_timePlay");
}
void UserDataBase::SetAdInterstitial(std::int64_t value) {
    SetCounter(_adInterstitial, value, std::int64_t{1}, "ad_interstitial");
}
void UserDataBase::SetAdRewarded(std::int64_t value) { SetCounter(_adRewarded, value, std::int64_t{1}, "ad_rewarded"); }
void UserDataBase::SetAdBanner(std::int64_t value) { SetCounter(_adBanner, value, std::int64_t{1}, "ad_banner"); }

const std::string& UserDataBase::abTesting() {
    // An empty string marks "no group yet". The drawn group is kept in the field, so later reads
    // return the same one, and SetAbTesting has no effect after the first read.
    if (_abTesting.empty()) {
        static const char* const groups[] = {"A", "B", "C"};
        _abTesting = groups[engine::Random::Range(0, 3)];
        SetUserProperty("ab_testing", std::string_view(_abTesting));
    }
    return _abTesting;
}

void UserDataBase::SetAbTesting(const std::string& value) {
    if (value.empty() || !_abTesting.empty()) return;
    _abTesting = value;
    SetUserProperty("ab_testing", std::string_view(_abTesting));
}

LevelData UserData::DefaultLevelData() {
    LevelData data;
    data.processScale = 2.0f;
    return data;
}

void UserData::SetLevelPoint(float value) { _levelPoint = value <= 0.0f ? 0.0f : value; }

float UserData::winPoint() {
    if (_winPoint <= 0.0f) _winPoint = 0.1f;
    return _winPoint;
}

float UserData::losePoint() {
    if (_losePoint >= 0.0f) _losePoint = -1.0f;
    return _losePoint;
}

void UserData::SetWinStreak(std::int32_t value) {
    // Storing 0 leaves the other streak alone; only a positive value clears it.
    _winStreak = value;
    if (value > 0) _loseStreak = 0;
}

void UserData::SetLoseStreak(std::int32_t value) {
    _loseStreak = value;
    if (value > 0) _winStreak = 0;
}

std::int32_t UserData::nitro() {
    // The gift is tied to an empty stock, not to the first call: a player holding 2 gets nothing
    // now, but still receives 1 on the first read after the stock has run out. The flag then
    // prevents a second gift.
    if (!addFirstNitro && _nitro <= 0) {
        _nitro = 1;
        addFirstNitro = true;
    }
    return _nitro;
}

std::int32_t UserData::shield() {
    // Follows the same rule as nitro(). The flag set here is also what isShowShield() reports.
    if (!addFirstShield && _shield <= 0) {
        _shield = 1;
        addFirstShield = true;
    }
    return _shield;
}

void UserData::SetLevelPoint() {
    // The whole streak counts at each call. With a gain of 0.1, calls after the first, second and
    // third win in a row add 0.1, 0.2 and 0.3. From 0.6, one loss at -1 gives -0.4, which the
    // float overload stores as 0.
    const float point =
        _levelPoint + winPoint() * static_cast<float>(_winStreak) + losePoint() * static_cast<float>(_loseStreak);
    SetLevelPoint(point);
    engine::Log::Info(fmt::format("Set Level Point: winStreak: {} loseStreak: {} levelPoint: {}", _winStreak,
                                  _loseStreak, _levelPoint));
}

} // namespace game
