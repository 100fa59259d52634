#pragma once
// Made-up opponent profiles for the race cards: the nickname list, the flag
// pictures by country code, the drawing of profiles for a race and the
// one-time lookup of the player's country from the device's public address.
// Created on demand from the resource "FakePlayerDataManager" and kept across
// scene changes.
#include "data/opponents/FakePlayerData.h"
#include "engine/base/Object.h"
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game {

class FakePlayerDataManager : public engine::Component {
    ENGINE_COMPONENT(FakePlayerDataManager)

public:
    using LocationHandler = std::function<void(const FakePlayerData&)>;

    static constexpr const char* kResourcePath = "FakePlayerDataManager";
    static constexpr const char* kNicknamePath = "nickname";

    /// Flag pictures used when a country has no flag of its own.
    std::vector<std::string> flagDefaults;
    /// Flag pictures, each named by its lower-case country code.
    std::vector<std::string> flags;
    /// The IP-echo service: answers the caller's public address as plain text.
    std::string ipEchoUrl = "https://api.ipify.org";
    /// The geolocation service; "{0}" stands for the address.
    std::string geoDataUrl = "https://ip-api.com/json/{0}";

    static inline engine::Ref<FakePlayerDataManager> instance;
    static inline std::vector<FakePlayerData> nameDatas;
    static inline std::vector<std::shared_ptr<FakePlayerBase>> tempUserFakes;

    void Awake() override;
    void OnDestroy() override;

    /// The manager, created from its resource when there is none.
    static FakePlayerDataManager* GetOrCreate();
    /// The nickname list, built once: the "nickname" resource plus 19 generated names.
    static std::vector<FakePlayerData>& NameDatas();
    static const std::vector<std::string>& Flags();
    /// The flag named `code`, else a random default flag (empty when there is none).
    static std::string GetFlagCountry(const std::string& code);
    /// `take` made-up profiles in the shared list `tempUserFakes` (fewer when
    /// there are not enough nicknames or flags; each missing one is logged).
    static std::vector<std::shared_ptr<FakePlayerBase>>& GetFakePlayerList(int take);
    /// Looks up the player's country; `onDone` runs on the main thread on every
    /// path, with the country fields empty when the lookup failed.
    static engine::Routine DOGetPlayerLocation(LocationHandler onDone, int timeOut);

    /// Forgets the nickname list and the drawn profiles (tests).
    static void ResetForTests();

private:
    void LoadTemplate();
    static engine::Routine GetLocation(FakePlayerDataManager* manager, LocationHandler onDone, float timeOut);
};

/// The address with surrounding white space trimmed, when it is a valid IPv4
/// or IPv6 address; nothing otherwise.
std::optional<std::string> ParseIpAddress(std::string_view text);

} // namespace game
