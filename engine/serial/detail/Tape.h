#pragma once
// The index of a read stream: every object with its layout and its member or
// element values as fixed-size slots that point into the stream's bytes for
// strings. The reader checks the whole stream into a tape; the typed layer
// fills records straight from it, and the generic graph is built from it when
// it is asked for. Internal to engine/serial. A tape refers to the bytes it was
// read from: they must outlive it.
#include "engine/serial/Graph.h"
#include "engine/serial/NrbfReader.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine::serial {

/// One member or element value of a tape.
struct Slot {
    enum class Kind : std::uint8_t { Null, Primitive, String, Ref };
    Kind kind = Kind::Null;
    PrimitiveType primitive = PrimitiveType::None; ///< Primitive
    std::uint8_t dateKind = 0;                     ///< DateTime: the kind bits
    /// String and Decimal: the text's length; Ref: the object's index in the tape.
    std::uint32_t size = 0;
    /// Primitive: the value's bytes; String and Decimal: the text's offset in
    /// the stream; Ref: the object id.
    std::uint64_t bits = 0;

    template <class T>
    T As() const {
        static_assert(sizeof(T) <= sizeof(bits));
        T value;
        std::memcpy(&value, &bits, sizeof(T));
        return value;
    }
    std::int32_t RefId() const { return static_cast<std::int32_t>(bits); }
};

struct TapeObject {
    std::int32_t id = 0;
    bool isArray = false;
    bool valueType = false;        ///< a class record inline in another (id below 0)
    bool definesLayout = false;    ///< a class whose record holds its layout
    std::uint32_t layout = 0;      ///< class: index in Tape::layouts
    std::uint32_t first = 0;       ///< index of the first value in Tape::values
    std::uint32_t count = 0;       ///< values: members, or elements of all dimensions
    std::uint32_t elementType = 0; ///< array: index in Tape::types
    BinaryArrayType arrayType = BinaryArrayType::Single;
    std::uint32_t rank = 1;        ///< array: dimensions
    std::uint32_t shape = 0;       ///< array: index of its lengths (then lower bounds) in Tape::shapes
    bool lowerBounds = false;
};

/// What a stream id stands for.
struct IdEntry {
    enum class Kind : std::uint8_t { Free, Library, String, Object };
    Kind kind = Kind::Free;
    std::uint32_t index = 0; ///< String: index in Tape::strings; Object: in Tape::objects
};

/// Stream ids to what they stand for. Writers number objects from 1 up and
/// value types from -1 down, so small ids of either sign are looked up in a
/// vector; any other id goes to a map.
class IdTable {
public:
    /// The entry of a new id; nothing when the id was used before.
    IdEntry* Claim(std::int32_t id);
    const IdEntry* Find(std::int32_t id) const;
    std::size_t size() const { return count_; }
    void Reserve(std::size_t expected);

private:
    static constexpr std::int32_t kDense = 1 << 20;
    std::vector<IdEntry> up_, down_;
    std::unordered_map<std::int32_t, IdEntry> others_;
    std::size_t count_ = 0;
};

struct Tape {
    std::span<const std::uint8_t> bytes;
    std::vector<TapeObject> objects; ///< in the order their records open
    std::vector<Slot> values;
    std::vector<std::shared_ptr<const ClassLayout>> layouts;
    std::vector<TypeInfo> types; ///< array element types, each once
    std::vector<std::int32_t> shapes;
    std::vector<Slot> strings; ///< string records by their index
    IdTable ids;
    Slot root;

    std::string_view Text(const Slot& s) const {
        return {reinterpret_cast<const char*>(bytes.data() + s.bits), s.size};
    }
    const TapeObject& Object(const Slot& ref) const { return objects[ref.size]; }
};

struct TapeReadResult {
    std::optional<Tape> tape;
    std::string error; ///< why the stream was refused, with the byte offset
};

/// Checks the whole stream as ReadGraph does and indexes it.
TapeReadResult ReadTape(std::span<const std::uint8_t> bytes, const ClassFilter& allow, const ReadLimits& limits);

/// The generic graph of a tape.
Graph GraphOf(const Tape& tape);

} // namespace engine::serial
