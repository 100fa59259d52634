/*
 * Supplies race opponents with names and flags, and looks up the player's country over the
 * network. GetOrCreate builds the persistent manager on first use and loads its flag codes and the
 * two URLs from a resource; flag queries and the location lookup go through it. Nicknames are
 * loaded on first demand and kept, and GetFakePlayerList deals cards from shuffled copies of names
 * and flags. The lookup is a coroutine of two chained requests, first the IP address, then its
 * location, and it reports through a handler.
 */
#include "data/opponents/FakePlayerDataManager.h"

#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "engine/io/WebRequest.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace game {

namespace {

std::vector<std::string> Strings(const nlohmann::json& json, const char* key) {
    std::vector<std::string> out;
    auto it = json.find(key);
    if (it == json.end() || !it->is_array()) return out;
    for (const auto& item : *it) {
        if (item.is_string()) out.push_back(item.get<std::string>());
    }
    return out;
}

// Changes only ASCII A to Z, independent of locale: "US" becomes "us", while the bytes of accented
// UTF-8 letters stay as they are.
std::string Lower(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

// Takes the items by value, so the shuffle works on a copy and the cached names and flags keep
// their order.
template <class T>
std::vector<T> Shuffled(std::vector<T> items) {
    engine::Random::Shuffle(items);
    return items;
}

} // namespace

std::optional<std::string> ParseIpAddress(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return std::nullopt;
    const auto last = text.find_last_not_of(" \t\r\n");
    std::string address(text.substr(first, last - first + 1));
    // The address goes into the next request's path: only an address's own
    // characters (inet_pton would stop at an embedded NUL and pass the rest).
    if (address.find_first_not_of("0123456789abcdefABCDEF.:") != std::string::npos) return std::nullopt;
    // Sized for IPv6, which needs 16 bytes; IPv4 fills 4. The bytes are discarded, as only the
    // return code of inet_pton matters.
    unsigned char buffer[16];
    if (inet_pton(AF_INET, address.c_str(), buffer) == 1 || inet_pton(AF_INET6, address.c_str(), buffer) == 1) {
        return address;
    }
    return std::nullopt;
}

void FakePlayerDataManager::Awake() {
    if (!instance) instance = engine::Ref<FakePlayerDataManager>(this);
}

void FakePlayerDataManager::OnDestroy() {
    // Clears the reference only when it points to this object, so destroying a second manager
    // leaves the first one registered.
    if (instance.get() == this) instance = {};
}

void FakePlayerDataManager::LoadTemplate() {
    auto json = engine::Resources::Load(kResourcePath);
    if (!json || !json->is_object()) return;
    // A missing key empties a flag list, whereas the URLs below keep their current value when
    // theirs is absent.
    flagDefaults = Strings(*json, "flagDefaults");
    flags = Strings(*json, "flags");
    if (auto it = json->find("ipEchoUrl"); it != json->end() && it->is_string()) ipEchoUrl = *it;
    if (auto it = json->find("geoDataUrl"); it != json->end() && it->is_string()) geoDataUrl = *it;
}

FakePlayerDataManager* FakePlayerDataManager::GetOrCreate() {
    if (auto* existing = instance.get()) return existing;
    engine::GameObject* object = engine::GameObject::Create(kResourcePath);
    engine::DontDestroyOnLoad(object);
    auto* manager = object->AddComponent<FakePlayerDataManager>();
    manager->LoadTemplate();
    // Set here too, so the reference is valid whether or not Awake has already run.
    instance = engine::Ref<FakePlayerDataManager>(manager);
    return manager;
}

std::vector<FakePlayerData>& FakePlayerDataManager::NameDatas() {
    if (!nameDatas.empty()) return nameDatas;
    if (auto json = engine::Resources::Load(kNicknamePath); json && !json->empty()) {
        try {
            // Assigned only after the whole file has been read, so a throw leaves the list empty.
            nameDatas = game::NameDatas::FromJson(*json).items;
        } catch (const std::exception& e) {
            engine::Log::Exception(fmt::format("{}: {}", kNicknamePath, e.what()));
        }
    }
    // Adds 19 generated names, also after a successful load. With i = 1003 and r = 20000 the name
    // is "Player 23009" (20000 + 1003 * 3). Their country code stays empty, so GetFakePlayerList
    // gives them a flag by position.
    for (int i = 1001; i <= 1019; ++i) {
        const int r = engine::Random::Range(10000, 99999);
        FakePlayerData generated;
        generated.name = "Player " + std::to_string(r + i * (i - 1000));
        nameDatas.push_back(std::move(generated));
    }
    return nameDatas;
}

const std::vector<std::string>& FakePlayerDataManager::Flags() { return GetOrCreate()->flags; }

std::string FakePlayerDataManager::GetFlagCountry(const std::string& code) {
    FakePlayerDataManager* manager = GetOrCreate();
    if (!code.empty()) {
        auto it = std::find(manager->flags.begin(), manager->flags.end(), code);
        if (it != manager->flags.end()) return *it;
    }
    // An empty or unknown code gets a random default, so repeated calls may differ. The index
    // relies on Range excluding its upper bound.
    if (manager->flagDefaults.empty()) return {};
    return manager->flagDefaults[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(manager->flagDefaults.size())))];
}

std::vector<std::shared_ptr<FakePlayerBase>>& FakePlayerDataManager::GetFakePlayerList(int take) {
    // The list is shared between calls: the next call empties what an earlier returned reference
    // shows.
    tempUserFakes.clear();
    const auto names = Shuffled(NameDatas());
    const auto shuffledFlags = Shuffled(Flags());
    for (int i = 0; i < take; ++i) {
        const auto index = static_cast<std::size_t>(i);
        // Skips the position instead of stopping, so the result can be shorter than take: 19 names
        // and a take of 20 give at most 19 cards.
        if (index >= names.size()) {
            engine::Log::Error(fmt::format("GetFakePlayerList: no nickname for position {}", i));
            continue;
        }
        auto card = std::make_shared<FakePlayerBase>();
        card->name = names[index].name;
        card->countryCode = names[index].countryCode;
        if (card->countryCode.empty()) {
            if (index >= shuffledFlags.size()) {
                engine::Log::Error(fmt::format("GetFakePlayerList: no flag for position {}", i));
                continue;
            }
            card->avatar = shuffledFlags[index];
        } else {
            card->avatar = GetFlagCountry(card->countryCode);
        }
        tempUserFakes.push_back(std::move(card));
    }
    return tempUserFakes;
}

engine::Routine FakePlayerDataManager::DOGetPlayerLocation(LocationHandler onDone, int timeOut) {
    return GetLocation(GetOrCreate(), std::move(onDone), static_cast<float>(timeOut));
}

engine::Routine FakePlayerDataManager::GetLocation(FakePlayerDataManager* manager, LocationHandler onDone,
                                                   float timeOut) {
    FakePlayerData result;
    // Both URLs are copied before the first wait, so the manager is not touched after the
    // coroutine suspends.
    const std::string ipUrl = manager->ipEchoUrl;
    const std::string geoUrl = manager->geoDataUrl;
    engine::Log::Info("Start get ip: " + ipUrl);
    // The waits capture plain pointers: the requests live in this frame.
    auto ipRequest = engine::WebRequest::Get(ipUrl, timeOut);
    co_await engine::WaitUntil{[request = ipRequest.get()] { return request->isDone(); }};
    if (!ipRequest->result().ok()) {
        engine::Log::Error("ipToGeoLocation: Error: " + ipRequest->result().error);
        onDone(result);
        co_return;
    }
    // The address goes into the next request's path: only a real address does.
    const auto address = ParseIpAddress(ipRequest->result().body);
    if (!address) {
        engine::Log::Error("ipToGeoLocation: Error: the answer is not an IP address");
        onDone(result);
        co_return;
    }
    // Stored before the second request, so a failure from here on still reports the address.
    result.ipAddress = *address;

    std::string url = geoUrl;
    if (auto at = url.find("{0}"); at != std::string::npos) url.replace(at, 3, *address);
    // Logs the template, not the finished url, which contains the player's address.
    engine::Log::Info("Start get data: " + geoUrl);
    auto geoRequest = engine::WebRequest::Get(url, timeOut);
    co_await engine::WaitUntil{[request = geoRequest.get()] { return request->isDone(); }};
    if (!geoRequest->result().ok()) {
        engine::Log::Error(": Error: " + geoRequest->result().error);
        onDone(result);
        co_return;
    }
    const std::string& body = geoRequest->result().body;
    engine::Log::Info(fmt::format("GeoData: {} bytes", body.size()));
    try {
        const auto geo = GeoData::Parse(body);
        // The country decides success; the status text is only logged.
        if (!geo || geo->country.empty()) {
            engine::Log::Error("Unsuccessful GeoData request: " + (geo ? geo->status : std::string("no data")));
        } else {
            engine::Log::Info(
                fmt::format("User's Country: \"{}\"; CountryCode: \"{}\"", geo->country, geo->countryCode));
            result.country = Lower(geo->country);
            result.countryCode = Lower(geo->countryCode);
        }
    } catch (const nlohmann::json::exception&) {
        // The parser's message quotes the answer, which holds the address.
        engine::Log::Exception("GeoData: the answer is not valid JSON");
    }
    // Also reached after an unusable answer; the handler then sees an empty country and code with
    // the address filled in.
    onDone(result);
}

// Drops the cached lists and the reference but does not destroy the manager object itself.
void FakePlayerDataManager::ResetForTests() {
    nameDatas.clear();
    tempUserFakes.clear();
    instance = {};
}

namespace {
const engine::ProcessState::Registrar kFakePlayerDataManagerReset{"game::FakePlayerDataManager",
                                                                  &FakePlayerDataManager::ResetForTests};
} // namespace

} // namespace game
