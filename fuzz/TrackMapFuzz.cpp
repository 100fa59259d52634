// Fuzzes a map file: loading it as a map resource either gives a map or
// refuses it with an error line; a map it gives builds its road geometry.
#include "fuzz/FuzzFiles.h"
#include "gameplay/track/CatmullRomPath.h"
#include "gameplay/track/TrackData.h"
#include "gameplay/track/TrackMesh.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (void)fuzz::Folder(); // the assets root is the temporary folder from here on
    fuzz::WriteInput(engine::Resources::FileFor("Maps/Fuzzed"), {data, size});
    engine::LogCapture log;
    auto map = engine::TrackData::Load("Maps/Fuzzed");
    if (!map) {
        fuzz::RequireLogged(log, engine::LogLevel::Error);
        return 0;
    }
    // The meshes the level builds from the map.
    engine::CatmullRomPath centre(map->centreLine, map->closed);
    auto road = engine::TrackMeshBuilder::BuildRoad(*map, centre);
    (void)engine::TrackMeshBuilder::BuildEdges(*map, road);
    (void)engine::TrackMeshBuilder::BuildGround(road);
    return 0;
}
