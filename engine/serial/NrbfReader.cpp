#include "engine/serial/NrbfReader.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

namespace engine::serial {
namespace {

static_assert(std::endian::native == std::endian::little, "the format is little-endian");

constexpr std::int64_t kMaxDateTimeTicks = 3'155'378'975'999'999'999;

struct ReadFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The object ids a stream has used. Writers number objects from 1 up and
/// value types from -1 down, so small ids of either sign are flags in a
/// vector; any other id goes to a set.
class IdSet {
public:
    explicit IdSet(std::size_t expected) {
        up_.reserve(expected);
        down_.reserve(expected / 4);
    }
    /// False when the id was used before.
    bool Insert(std::int32_t id) {
        if (id > 0 && id < kDense) return Mark(up_, static_cast<std::size_t>(id));
        if (id < 0 && id > -kDense) return Mark(down_, static_cast<std::size_t>(-id));
        return others_.insert(id).second;
    }
    std::size_t size() const { return count_ + others_.size(); }

private:
    static constexpr std::int32_t kDense = 1 << 20;
    bool Mark(std::vector<bool>& flags, std::size_t at) {
        if (at >= flags.size()) flags.resize(std::max(at + 1, flags.size() * 2));
        if (flags[at]) return false;
        flags[at] = true;
        ++count_;
        return true;
    }
    std::vector<bool> up_, down_;
    std::unordered_set<std::int32_t> others_;
    std::size_t count_ = 0;
};

class Reader {
public:
    Reader(std::span<const std::uint8_t> bytes, const ClassFilter& allow, const ReadLimits& limits)
        : bytes_(bytes), allow_(allow), limits_(limits), ids_(ExpectedObjects(bytes.size())) {
        graph_.objects.reserve(ExpectedObjects(bytes.size()));
        strings_.reserve(ExpectedObjects(bytes.size()) / 4);
    }

    Graph Run() {
        if (bytes_.size() > limits_.maxBytes) Fail("stream larger than " + std::to_string(limits_.maxBytes) + " bytes");
        if (static_cast<RecordType>(U8()) != RecordType::SerializedStreamHeader) Fail("missing serialization header");
        std::int32_t rootId = I32();
        I32(); // header id
        std::int32_t major = I32(), minor = I32();
        if (major != 1 || minor != 0)
            Fail("unsupported format version " + std::to_string(major) + "." + std::to_string(minor));
        for (;;) {
            auto type = static_cast<RecordType>(U8());
            if (type == RecordType::MessageEnd) break;
            ReadRecord(type, /*nested=*/false);
        }
        Resolve(rootId);
        return std::move(graph_);
    }

private:
    /// About how many objects a stream of `size` bytes holds: enough room for
    /// a save's graph without growing, never more than a small fixed amount.
    static std::size_t ExpectedObjects(std::size_t size) { return std::min<std::size_t>(size / 24, 1 << 16); }

    [[noreturn]] void Fail(const std::string& why) const {
        throw ReadFailure(why + " (at byte " + std::to_string(pos_) + ")");
    }

    std::size_t Left() const { return bytes_.size() - pos_; }

    void Need(std::size_t n) const {
        if (n > Left()) Fail("truncated stream");
    }

    template <class T>
    T Raw() {
        Need(sizeof(T));
        T value;
        std::memcpy(&value, bytes_.data() + pos_, sizeof(T));
        pos_ += sizeof(T);
        return value;
    }

    std::uint8_t U8() { return Raw<std::uint8_t>(); }
    std::int32_t I32() { return Raw<std::int32_t>(); }

    std::int32_t Count(const char* what, std::int32_t max, std::size_t minBytesEach) {
        std::int32_t n = I32();
        if (n < 0 || n > max) Fail(std::string(what) + " out of range: " + std::to_string(n));
        if (minBytesEach > 0 && static_cast<std::size_t>(n) > Left() / minBytesEach)
            Fail(std::string(what) + " larger than the bytes left: " + std::to_string(n));
        return n;
    }

    std::string String() {
        std::uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            if (shift > 28) Fail("string length prefix too long");
            std::uint8_t b = U8();
            length |= static_cast<std::uint32_t>(b & 0x7F) << shift;
            if (!(b & 0x80)) break;
        }
        if (length > 0x7FFFFFFFu) Fail("string length out of range");
        Need(length);
        std::string s(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
        pos_ += length;
        return s;
    }

    char16_t Char() {
        std::uint8_t b0 = U8();
        if (b0 < 0x80) return b0;
        auto next = [&] {
            std::uint8_t b = U8();
            if ((b & 0xC0) != 0x80) Fail("malformed char");
            return static_cast<char16_t>(b & 0x3F);
        };
        if (b0 >= 0xC2 && b0 <= 0xDF) return static_cast<char16_t>(((b0 & 0x1F) << 6) | next());
        if (b0 >= 0xE0 && b0 <= 0xEF) {
            char16_t c1 = next(), c2 = next();
            char16_t c = static_cast<char16_t>(((b0 & 0x0F) << 12) | (c1 << 6) | c2);
            if (c < 0x800) Fail("malformed char");
            return c;
        }
        Fail("malformed char");
    }

    Value Primitive(PrimitiveType type) {
        switch (type) {
        case PrimitiveType::Boolean: return U8() != 0;
        case PrimitiveType::Byte: return U8();
        case PrimitiveType::Char: return Char();
        case PrimitiveType::Decimal: {
            std::string text = String();
            if (!IsDecimalText(text)) Fail("malformed decimal");
            return Decimal{std::move(text)};
        }
        case PrimitiveType::Double: return Raw<double>();
        case PrimitiveType::Int16: return Raw<std::int16_t>();
        case PrimitiveType::Int32: return Raw<std::int32_t>();
        case PrimitiveType::Int64: return Raw<std::int64_t>();
        case PrimitiveType::SByte: return Raw<std::int8_t>();
        case PrimitiveType::Single: return Raw<float>();
        case PrimitiveType::TimeSpan: return TimeSpanValue{Raw<std::int64_t>()};
        case PrimitiveType::DateTime: {
            auto raw = Raw<std::uint64_t>();
            auto ticks = static_cast<std::int64_t>(raw & 0x3FFF'FFFF'FFFF'FFFFull);
            if (ticks > kMaxDateTimeTicks) Fail("date-time out of range");
            return DateTimeValue{ticks, static_cast<std::uint8_t>(raw >> 62)};
        }
        case PrimitiveType::UInt16: return Raw<std::uint16_t>();
        case PrimitiveType::UInt32: return Raw<std::uint32_t>();
        case PrimitiveType::UInt64: return Raw<std::uint64_t>();
        case PrimitiveType::None: break;
        }
        Fail("bad primitive type");
    }

    PrimitiveType PrimitiveCode() {
        std::uint8_t code = U8();
        if (!IsValuePrimitive(code)) Fail("bad primitive type " + std::to_string(code));
        return static_cast<PrimitiveType>(code);
    }

    static std::size_t MinSize(PrimitiveType type) {
        switch (type) {
        case PrimitiveType::Int16:
        case PrimitiveType::UInt16: return 2;
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32:
        case PrimitiveType::Single: return 4;
        case PrimitiveType::Int64:
        case PrimitiveType::UInt64:
        case PrimitiveType::Double:
        case PrimitiveType::TimeSpan:
        case PrimitiveType::DateTime: return 8;
        default: return 1;
        }
    }

    void ChargeValues(std::size_t n) {
        if (n > limits_.maxValues - values_) Fail("more values than " + std::to_string(limits_.maxValues));
        values_ += n;
    }

    void ClaimId(std::int32_t id) {
        if (id == 0) Fail("object id 0");
        if (!ids_.Insert(id)) Fail("object id " + std::to_string(id) + " used twice");
        if (ids_.size() > limits_.maxObjects) Fail("more objects than " + std::to_string(limits_.maxObjects));
    }

    const std::string& Library(std::int32_t id) const {
        auto it = libraries_.find(id);
        if (it == libraries_.end()) Fail("unknown library id " + std::to_string(id));
        return it->second;
    }

    TypeInfo ReadTypeInfo(BinaryType type) {
        TypeInfo info;
        info.binaryType = type;
        switch (type) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray: info.primitive = PrimitiveCode(); break;
        case BinaryType::SystemClass: info.className = String(); break;
        case BinaryType::Class:
            info.className = String();
            info.library = Library(I32());
            break;
        case BinaryType::String:
        case BinaryType::Object:
        case BinaryType::ObjectArray:
        case BinaryType::StringArray: break;
        default: Fail("bad member type");
        }
        return info;
    }

    BinaryType BinaryTypeCode() {
        std::uint8_t code = U8();
        if (code > 7) Fail("bad member type " + std::to_string(code));
        return static_cast<BinaryType>(code);
    }

    void ReadLibrary() {
        std::int32_t id = I32();
        ClaimId(id);
        libraries_[id] = String();
    }

    /// Reads one record and gives the value it stands for. Top-level records
    /// are objects, strings and libraries; nested ones also nulls, references
    /// and typed primitives.
    Value ReadRecord(RecordType type, bool nested) {
        while (type == RecordType::BinaryLibrary) {
            ReadLibrary();
            type = static_cast<RecordType>(U8());
        }
        switch (type) {
        case RecordType::ClassWithId:
        case RecordType::SystemClassWithMembers:
        case RecordType::ClassWithMembers:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes: return Nest([&] { return ReadClass(type, nested); });
        case RecordType::BinaryObjectString: {
            std::int32_t id = I32();
            ClaimId(id);
            std::string s = String();
            strings_[id] = s;
            return s;
        }
        case RecordType::BinaryArray:
        case RecordType::ArraySinglePrimitive:
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString: return Nest([&] { return ReadArray(type); });
        case RecordType::MemberPrimitiveTyped:
            if (!nested) break;
            return Primitive(PrimitiveCode());
        case RecordType::MemberReference:
            if (!nested) break;
            return ObjectRef{I32()};
        case RecordType::ObjectNull:
            if (!nested) break;
            return std::monostate{};
        default: break;
        }
        Fail("unexpected record type " + std::to_string(static_cast<int>(type)));
    }

    template <class F>
    Value Nest(F&& read) {
        if (++depth_ > limits_.maxDepth) Fail("records nested deeper than " + std::to_string(limits_.maxDepth));
        Value v = read();
        --depth_;
        return v;
    }

    Value ReadClass(RecordType type, bool nested) {
        std::int32_t id = I32();
        ClaimId(id);
        std::shared_ptr<const ClassLayout> layout;
        if (type == RecordType::ClassWithId) {
            auto it = layouts_.find(I32());
            if (it == layouts_.end()) Fail("class id refers to no earlier class");
            layout = it->second;
        } else {
            layout = ReadLayout(type);
            layouts_[id] = layout;
        }
        ClassObject obj;
        obj.layout = layout;
        obj.valueType = nested && id < 0;
        std::size_t n = layout->memberNames.size();
        ChargeValues(n);
        obj.values.reserve(n);
        for (std::size_t i = 0; i < n; ++i) {
            if (layout->memberTypes.empty()) {
                obj.values.push_back(ReadRecord(static_cast<RecordType>(U8()), true));
            } else {
                obj.values.push_back(ReadMember(layout->memberTypes[i]));
            }
        }
        graph_.objects.emplace(id, Object{std::move(obj)});
        return ObjectRef{id};
    }

    std::shared_ptr<const ClassLayout> ReadLayout(RecordType type) {
        auto layout = std::make_shared<ClassLayout>();
        layout->name = String();
        std::int32_t count = Count("member count", limits_.maxMembers, 1);
        layout->memberNames.reserve(static_cast<std::size_t>(count));
        for (std::int32_t i = 0; i < count; ++i) layout->memberNames.push_back(String());
        bool typed = type == RecordType::SystemClassWithMembersAndTypes || type == RecordType::ClassWithMembersAndTypes;
        if (typed) {
            std::vector<BinaryType> kinds;
            kinds.reserve(static_cast<std::size_t>(count));
            for (std::int32_t i = 0; i < count; ++i) kinds.push_back(BinaryTypeCode());
            layout->memberTypes.reserve(kinds.size());
            for (BinaryType kind : kinds) layout->memberTypes.push_back(ReadTypeInfo(kind));
        }
        bool user = type == RecordType::ClassWithMembersAndTypes || type == RecordType::ClassWithMembers;
        if (user) layout->library = Library(I32());
        if (allow_ && !allow_(NormalizeTypeName(layout->name))) Fail("class \"" + layout->name + "\" is not allowed");
        return layout;
    }

    Value ReadMember(const TypeInfo& type) {
        if (type.binaryType == BinaryType::Primitive) return Primitive(type.primitive);
        return ReadRecord(static_cast<RecordType>(U8()), true);
    }

    Value ReadArray(RecordType type) {
        std::int32_t id = I32();
        ClaimId(id);
        ArrayObject array;
        std::int32_t total = 0;
        switch (type) {
        case RecordType::ArraySinglePrimitive:
            total = Count("array length", limits_.maxArrayLength, 0);
            array.elementType = {BinaryType::Primitive, PrimitiveCode(), {}, {}};
            break;
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString:
            total = Count("array length", limits_.maxArrayLength, 0);
            array.elementType.binaryType =
                type == RecordType::ArraySingleString ? BinaryType::String : BinaryType::Object;
            break;
        default: total = ReadBinaryArrayHeader(array); break;
        }
        if (array.lengths.empty()) array.lengths.push_back(total);
        ChargeValues(static_cast<std::size_t>(total));
        if (array.elementType.binaryType == BinaryType::Primitive) {
            if (static_cast<std::size_t>(total) > Left() / MinSize(array.elementType.primitive))
                Fail("array length larger than the bytes left");
            array.values.reserve(static_cast<std::size_t>(total));
            for (std::int32_t i = 0; i < total; ++i) array.values.push_back(Primitive(array.elementType.primitive));
        } else {
            ReadElements(array.values, total);
        }
        graph_.objects.emplace(id, Object{std::move(array)});
        return ObjectRef{id};
    }

    std::int32_t ReadBinaryArrayHeader(ArrayObject& array) {
        std::uint8_t kind = U8();
        if (kind > 5) Fail("bad array type " + std::to_string(kind));
        array.arrayType = static_cast<BinaryArrayType>(kind);
        std::int32_t rank = Count("array rank", limits_.maxRank, 4);
        bool oneDimension = array.arrayType == BinaryArrayType::Single || array.arrayType == BinaryArrayType::Jagged ||
                            array.arrayType == BinaryArrayType::SingleOffset ||
                            array.arrayType == BinaryArrayType::JaggedOffset;
        if (rank < 1 || (oneDimension && rank != 1)) Fail("array rank out of range: " + std::to_string(rank));
        std::int64_t total = 1;
        for (std::int32_t i = 0; i < rank; ++i) {
            std::int32_t length = Count("array length", limits_.maxArrayLength, 0);
            array.lengths.push_back(length);
            total *= length;
            if (total > limits_.maxArrayLength) Fail("array larger than " + std::to_string(limits_.maxArrayLength));
        }
        bool offsets = array.arrayType == BinaryArrayType::SingleOffset ||
                       array.arrayType == BinaryArrayType::JaggedOffset ||
                       array.arrayType == BinaryArrayType::RectangularOffset;
        if (offsets) {
            for (std::int32_t i = 0; i < rank; ++i) array.lowerBounds.push_back(I32());
        }
        array.elementType = ReadTypeInfo(BinaryTypeCode());
        return static_cast<std::int32_t>(total);
    }

    void ReadElements(std::vector<Value>& values, std::int32_t count) {
        values.reserve(std::min<std::size_t>(static_cast<std::size_t>(count), Left()));
        while (values.size() < static_cast<std::size_t>(count)) {
            auto type = static_cast<RecordType>(U8());
            std::int64_t nulls = 0;
            if (type == RecordType::ObjectNullMultiple256)
                nulls = U8();
            else if (type == RecordType::ObjectNullMultiple)
                nulls = I32();
            else {
                values.push_back(ReadRecord(type, true));
                continue;
            }
            if (nulls < 1 || nulls > count - static_cast<std::int64_t>(values.size())) Fail("null run out of range");
            values.resize(values.size() + static_cast<std::size_t>(nulls));
        }
    }

    /// Replaces references to strings by the strings and checks that every
    /// other reference names an object of the graph.
    void Resolve(std::int32_t rootId) {
        auto fix = [&](Value& v) {
            auto* ref = std::get_if<ObjectRef>(&v);
            if (!ref) return;
            if (auto s = strings_.find(ref->id); s != strings_.end()) {
                v = s->second;
            } else if (!graph_.objects.contains(ref->id)) {
                Fail("reference to missing object " + std::to_string(ref->id));
            }
        };
        for (auto& [id, obj] : graph_.objects) {
            auto& values = std::visit([](auto& body) -> std::vector<Value>& { return body.values; }, obj.body);
            for (Value& v : values) fix(v);
        }
        graph_.root = ObjectRef{rootId};
        fix(graph_.root);
    }

    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
    const ClassFilter& allow_;
    const ReadLimits& limits_;
    Graph graph_;
    std::unordered_map<std::int32_t, std::string> libraries_;
    std::unordered_map<std::int32_t, std::shared_ptr<const ClassLayout>> layouts_;
    std::unordered_map<std::int32_t, std::string> strings_;
    IdSet ids_;
    std::size_t values_ = 0;
    int depth_ = 0;
};

} // namespace

GraphReadResult ReadGraph(std::span<const std::uint8_t> bytes, const ClassFilter& allow, const ReadLimits& limits) {
    GraphReadResult result;
    try {
        result.graph = Reader(bytes, allow, limits).Run();
    } catch (const ReadFailure& e) {
        result.error = e.what();
    } catch (const std::bad_alloc&) {
        result.error = "out of memory";
    }
    return result;
}

} // namespace engine::serial
