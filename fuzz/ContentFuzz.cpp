// Fuzzes the asset tables of a modded or damaged install: one file read as
// each of the data collections' tables. A bad table or entry is logged and
// skipped; nothing crashes.
#include "data/content/ContentLoader.h"
#include "fuzz/FuzzFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = "Datas/Fuzzed";
    (void)fuzz::Folder(); // the assets root is the temporary folder from here on
    fuzz::WriteInput(engine::Resources::FileFor(path), {data, size});
    engine::LogCapture log;
    (void)game::ContentLoader::LoadVehicleDatas(path);
    (void)game::ContentLoader::LoadWheelDatas(path);
    (void)game::ContentLoader::LoadPaintDatas(path);
    (void)game::ContentLoader::LoadGlassDatas(path);
    (void)game::ContentLoader::LoadStageDatas(path);
    if (auto graph = game::ContentLoader::LoadStartingGameData(path)) (void)graph->DeepCopy();
    return 0;
}
