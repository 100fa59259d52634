#pragma once
// The maps offered in the free-drive and career showrooms, one asset per mode
// under the resource folder "Datas/Maps".
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

class MapDatas {
public:
    enum class Mode : std::int32_t { Free = 0, Career = 1 };

    struct Map {
        std::string name;
        std::string id;
        std::string thumb;
        /// Resource name of the map's scene-object template.
        std::string model;
    };

    static constexpr const char* resourceDataPath = "Datas/Maps";

    Mode mode = Mode::Free;
    std::vector<Map> mapList;
    /// Every loaded map asset (filled on the first one; owned by `loaded`).
    std::vector<const MapDatas*> datas;

    static inline std::shared_ptr<MapDatas> _instance;
    static inline std::vector<std::shared_ptr<MapDatas>> loaded;
    /// The map the player picked last.
    static inline std::optional<Map> currentMap;

    /// The first loaded map asset; loads on first use.
    static std::shared_ptr<MapDatas> instance();
    /// Loads every map asset; logs "Cannot Load Map Data" when there is none.
    static void LoadDatas();
    /// The map list of the first asset of `mode`, or nothing.
    static const std::vector<Map>* GetListMap(Mode mode);

    static void ResetForTests();
};

} // namespace game
