#pragma once
// A per-car stat table: one text row per car with its rank, name and the
// ranges of top speed (km/h), acceleration, handling and nitro.
#include <optional>
#include <string>
#include <vector>

namespace game {

class CarStatsData {
public:
    struct Data {
        std::string name;
        std::string rank;
        float minSpeed = 0, maxSpeed = 0;
        float minAccacceleration = 0, maxAccacceleration = 0;
        float minHandling = 0, maxHandling = 0;
        float minNitro = 0, maxNitro = 0;
    };

    static constexpr const char* kResourcePath = "Datas/CarStatsData";

    /// The table's text: lines of "rank,name,minSpeed,minAccacceleration,
    /// minHandling,minNitro,maxSpeed,maxAccacceleration,maxHandling,maxNitro".
    std::optional<std::string> fileData;
    std::vector<Data> list;

    /// The asset loaded from its resource, already parsed; nothing when missing.
    static std::optional<CarStatsData> Load();

    /// Parses `fileData` into `list`. Empty lines are dropped; empty fields
    /// keep their column (a number field left empty reads as 0); a field that
    /// is not a number reads as 0 and is logged with its line.
    void GetData();
    /// The first row whose trimmed name equals the trimmed `name`.
    const Data* GetDataByName(const std::string& name) const;
};

} // namespace game
