// Fuzzes the save-file reader: the generic reader with its limits, the typed
// layer on the interop records, filled straight from the stream and through
// the generic graph, and the writer on whatever the reader accepts.
#include "engine/serial/NrbfReader.h"
#include "engine/serial/NrbfWriter.h"
#include "tests/engine/serial/InteropSchema.h"

#include <cstdint>
#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace engine::serial;
    std::span<const std::uint8_t> bytes(data, size);
    // Both ways of reading the records give the same records or the same refusal.
    auto direct = ReadObject<interop::Root>(bytes);
    auto viaGraph = ReadObjectViaGraph<interop::Root>(bytes);
    if (direct.error != viaGraph.error || !direct.value != !viaGraph.value) std::abort();
    const SchemaSettings settings{interop::kLibrary};
    if (direct.value && WriteObject(*direct.value, settings).bytes != WriteObject(*viaGraph.value, settings).bytes)
        std::abort();
    auto read = ReadGraph(bytes);
    if (!read.graph) return 0;
    // What the reader accepts, the writer writes and the reader reads back;
    // writing that again gives the same bytes.
    auto written = WriteGraph(*read.graph);
    if (!written.ok()) return 0;
    auto again = ReadGraph(written.bytes);
    if (!again.graph) std::abort();
    if (WriteGraph(*again.graph).bytes != written.bytes) std::abort();
    return 0;
}
