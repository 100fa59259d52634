#pragma once
// Reads authored records from a JSON asset. A field that is absent keeps the
// record's default; a field of the wrong type keeps it too and is logged with
// the asset's path and the field's name, so a bad entry never stops the game.
#include "engine/base/Math.h"
#include "framework/items/ItemData.h"
#include "framework/items/UpgradeItem.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class AssetReader {
public:
    explicit AssetReader(std::string path) : path_(std::move(path)) {}

    const std::string& path() const { return path_; }

    void Read(const nlohmann::json& object, const char* key, std::string& out) const;
    void Read(const nlohmann::json& object, const char* key, bool& out) const;
    void Read(const nlohmann::json& object, const char* key, std::int32_t& out) const;
    void Read(const nlohmann::json& object, const char* key, float& out) const;
    void Read(const nlohmann::json& object, const char* key, CurrencyType& out) const;
    void Read(const nlohmann::json& object, const char* key, engine::Color& out) const;
    void Read(const nlohmann::json& object, const char* key, std::vector<std::string>& out) const;

    /// The array under `key`, or an empty one (logged when present but not an array).
    const nlohmann::json& Array(const nlohmann::json& object, const char* key) const;

    /// The fields every item record carries.
    void ReadItem(const nlohmann::json& object, ItemData& item) const;
    void ReadUpgrade(const nlohmann::json& object, UpgradeItem& upgrade) const;

    /// Logs one error naming the asset and the field.
    void WrongType(const char* key) const;

private:
    std::string path_;
};

} // namespace game
