// Fuzzes the web answers of the country lookup: the address echo and the
// geolocation answer, read as the lookup reads them. An address that is
// accepted goes into the next request's path, so it may only hold an
// address's characters.
#include "data/opponents/FakePlayerData.h"
#include "data/opponents/FakePlayerDataManager.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (auto address = game::ParseIpAddress(text)) {
        if (address->empty() || address->find_first_not_of("0123456789abcdefABCDEF.:") != std::string::npos) {
            std::abort();
        }
    }
    try {
        (void)game::GeoData::Parse(text);
    } catch (const nlohmann::json::exception&) {
        // The lookup logs a malformed answer and goes on without a country.
    }
    return 0;
}
