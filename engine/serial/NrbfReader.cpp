/*
 * Parses a binary object stream into a Tape of flat vectors and, on request, turns that tape into
 * a Graph. Reader walks the records once, recursing into nested ones: each object claims its id
 * and gets a block of value slots, while text stays in the stream as offset and length. References
 * may point forward, so Resolve settles them after the last record. Malformed input ends in Fail,
 * whose exception ReadTape turns into an error text. ReadGraph builds on ReadTape and then copies
 * the texts out of the stream.
 */
#include "engine/serial/NrbfReader.h"

#include "engine/serial/detail/Tape.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>
#include <unordered_map>

namespace engine::serial {
namespace {

// Raw and Bits copy stream bytes straight into integers, which gives the right number only on a
// little-endian machine.
static_assert(std::endian::native == std::endian::little, "the format is little-endian");

// The last 100 ns tick of the year 9999, counted from 0001-01-01.
constexpr std::int64_t kMaxDateTimeTicks = 3'155'378'975'999'999'999;

// Thrown by Fail from any depth of the recursion and caught in ReadTape.
struct ReadFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

Slot PrimitiveSlot(PrimitiveType type, std::uint64_t bits) {
    Slot s;
    s.kind = Slot::Kind::Primitive;
    s.primitive = type;
    s.bits = bits;
    return s;
}

// Text is kept as its place in the stream, not copied: bits holds the offset, size the length.
// StringAt caps lengths at 0x7FFFFFFF, so they fit the 32-bit size.
Slot TextSlot(Slot::Kind kind, PrimitiveType type, std::size_t offset, std::size_t size) {
    Slot s;
    s.kind = kind;
    s.primitive = type;
    s.bits = offset;
    s.size = static_cast<std::uint32_t>(size);
    return s;
}

Slot RefSlot(std::int32_t id) {
    Slot s;
    s.kind = Slot::Kind::Ref;
    // Going through uint32 keeps the sign from spreading into the upper half: id -1 is stored as
    // 0x00000000FFFFFFFF.
    s.bits = static_cast<std::uint32_t>(id);
    return s;
}

/// A class member's or an array's type as the stream declares it, its names
/// still in the stream.
struct TypeView {
    BinaryType binaryType = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::None;
    std::string_view className;
    const std::string* library = nullptr;

    // Compares in place, so that looking up a known type builds no strings. A null library counts
    // as the empty name that Info would store.
    bool Is(const TypeInfo& type) const {
        return type.binaryType == binaryType && type.primitive == primitive && type.className == className &&
               type.library == (library ? std::string_view(*library) : std::string_view());
    }
    TypeInfo Info() const {
        return {binaryType, primitive, std::string(className), library ? *library : std::string()};
    }
};

class Reader {
public:
    Reader(std::span<const std::uint8_t> bytes, const ClassFilter& allow, const ReadLimits& limits)
        : bytes_(bytes), allow_(allow), limits_(limits) {
        // This room is reserved before Run checks maxBytes, so it relies on the cap in
        // ExpectedObjects. A stream of 2,400 bytes reserves 100 objects and 800 values; from
        // 1,572,864 bytes on the figure stays at 65,536 objects.
        std::size_t expected = ExpectedObjects(bytes.size());
        tape_.bytes = bytes;
        tape_.ids.Reserve(expected);
        tape_.objects.reserve(expected);
        tape_.values.reserve(expected * 8);
    }

    Tape Run() {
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
        // Needs the complete id table, so it runs after MessageEnd. The root id is read first, but
        // its object may come anywhere in the stream.
        Resolve(rootId);
        return std::move(tape_);
    }

private:
    /// About how many objects a stream of `size` bytes holds: enough room for
    /// a save's graph without growing, never more than a small fixed amount.
    static std::size_t ExpectedObjects(std::size_t size) { return std::min<std::size_t>(size / 24, 1 << 16); }

    [[noreturn]] void Fail(const std::string& why) const {
        throw ReadFailure(why + " (at byte " + std::to_string(pos_) + ")");
    }

    std::size_t Left() const { return bytes_.size() - pos_; }

    // Comparing with the bytes left, instead of adding n to pos_, rules out an overflow for a huge
    // n. pos_ moves only after this check, so it stays within the stream and Left cannot wrap.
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

    /// `size` bytes of the stream as the bits of a slot.
    std::uint64_t Bits(std::size_t size) {
        Need(size);
        // Shorter values leave the upper bytes at 0, without sign extension: an Int16 of -2, bytes
        // FE FF, gives 0xFFFE.
        std::uint64_t bits = 0;
        std::memcpy(&bits, bytes_.data() + pos_, size);
        pos_ += size;
        return bits;
    }

    std::uint8_t U8() { return Raw<std::uint8_t>(); }
    std::int32_t I32() { return Raw<std::int32_t>(); }

    // Reads a count that will size a container or a loop. Dividing the bytes left by the smallest
    // size of an item refuses counts the stream cannot hold before memory is reserved, and cannot
    // overflow as a product could. A minBytesEach of 0 skips that test, for array lengths, where a
    // null run covers many elements in a few bytes.
    std::int32_t Count(const char* what, std::int32_t max, std::size_t minBytesEach) {
        std::int32_t n = I32();
        if (n < 0 || n > max) Fail(std::string(what) + " out of range: " + std::to_string(n));
        if (minBytesEach > 0 && static_cast<std::size_t>(n) > Left() / minBytesEach)
            Fail(std::string(what) + " larger than the bytes left: " + std::to_string(n));
        return n;
    }

    /// A length-prefixed string: its offset in the stream and its length.
    std::pair<std::size_t, std::size_t> StringAt() {
        // Seven bits a byte, lowest group first, 0x80 meaning that more follow: AC 02 is 0x2C + (2
        // << 7) = 300. A sixth byte is refused.
        std::uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            if (shift > 28) Fail("string length prefix too long");
            std::uint8_t b = U8();
            length |= static_cast<std::uint32_t>(b & 0x7F) << shift;
            if (!(b & 0x80)) break;
        }
        if (length > 0x7FFFFFFFu) Fail("string length out of range");
        Need(length);
        std::size_t at = pos_;
        pos_ += length;
        return {at, length};
    }

    std::string_view String() {
        auto [at, length] = StringAt();
        return {reinterpret_cast<const char*>(bytes_.data() + at), length};
    }

    // Decodes one UTF-16 unit from one to three UTF-8 bytes. Lead bytes C0 and C1 and three-byte
    // results below 0x800 are refused, so a unit has just one accepted encoding. Four-byte forms
    // are refused too, since their code points do not fit one unit.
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
            // Separate declarators fix the order of the two reads; as operands of one expression
            // the calls could run in either order.
            char16_t c1 = next(), c2 = next();
            char16_t c = static_cast<char16_t>(((b0 & 0x0F) << 12) | (c1 << 6) | c2);
            if (c < 0x800) Fail("malformed char");
            return c;
        }
        Fail("malformed char");
    }

    Slot Primitive(PrimitiveType type) {
        switch (type) {
        case PrimitiveType::Boolean: return PrimitiveSlot(type, U8() != 0 ? 1 : 0);
        case PrimitiveType::Byte:
        case PrimitiveType::SByte: return PrimitiveSlot(type, Bits(1));
        case PrimitiveType::Char: return PrimitiveSlot(type, Char());
        case PrimitiveType::Decimal: {
            auto [at, length] = StringAt();
            if (!IsDecimalText({reinterpret_cast<const char*>(bytes_.data() + at), length})) Fail("malformed decimal");
            return TextSlot(Slot::Kind::Primitive, type, at, length);
        }
        case PrimitiveType::Int16:
        case PrimitiveType::UInt16: return PrimitiveSlot(type, Bits(2));
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32:
        case PrimitiveType::Single: return PrimitiveSlot(type, Bits(4));
        case PrimitiveType::Double:
        case PrimitiveType::Int64:
        case PrimitiveType::UInt64:
        case PrimitiveType::TimeSpan: return PrimitiveSlot(type, Bits(8));
        case PrimitiveType::DateTime: {
            auto raw = Raw<std::uint64_t>();
            // The low 62 bits are ticks and the top two the kind, so ticks cannot be negative and
            // only the upper end needs a check. A raw value of 0x4000000000000000 is tick 0 with
            // kind 1, UTC.
            auto ticks = static_cast<std::int64_t>(raw & 0x3FFF'FFFF'FFFF'FFFFull);
            if (ticks > kMaxDateTimeTicks) Fail("date-time out of range");
            Slot s = PrimitiveSlot(type, static_cast<std::uint64_t>(ticks));
            s.dateKind = static_cast<std::uint8_t>(raw >> 62);
            return s;
        }
        case PrimitiveType::None: break;
        }
        Fail("bad primitive type");
    }

    PrimitiveType PrimitiveCode() {
        std::uint8_t code = U8();
        if (!IsValuePrimitive(code)) Fail("bad primitive type " + std::to_string(code));
        return static_cast<PrimitiveType>(code);
    }

    // A lower bound for the stream bytes of one value, by which ReadArray divides: with 40 bytes
    // left, an Int32 array may have at most 10 elements. Chars and decimals vary in length and
    // count as 1.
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
        // values_ stays at or below maxValues, so the subtraction cannot wrap, whereas values_ + n
        // might.
        if (n > limits_.maxValues - values_) Fail("more values than " + std::to_string(limits_.maxValues));
        values_ += n;
    }

    // Objects, strings and libraries share one id space, so an id taken by any of them is refused.
    // The reference points into a table that the next claim may move, so the entry must be filled
    // before further records are read.
    IdEntry& ClaimId(std::int32_t id) {
        if (id == 0) Fail("object id 0");
        IdEntry* entry = tape_.ids.Claim(id);
        if (!entry) Fail("object id " + std::to_string(id) + " used twice");
        if (tape_.ids.size() > limits_.maxObjects) Fail("more objects than " + std::to_string(limits_.maxObjects));
        return *entry;
    }

    const std::string& Library(std::int32_t id) const {
        auto it = libraries_.find(id);
        if (it == libraries_.end()) Fail("unknown library id " + std::to_string(id));
        return it->second;
    }

    TypeView ReadTypeView(BinaryType type) {
        TypeView view;
        view.binaryType = type;
        switch (type) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray: view.primitive = PrimitiveCode(); break;
        case BinaryType::SystemClass: view.className = String(); break;
        case BinaryType::Class:
            view.className = String();
            // The address stays valid while more libraries are added, because unordered_map does
            // not move its elements when it grows.
            view.library = &Library(I32());
            break;
        case BinaryType::String:
        case BinaryType::Object:
        case BinaryType::ObjectArray:
        case BinaryType::StringArray: break;
        default: Fail("bad member type");
        }
        return view;
    }

    BinaryType BinaryTypeCode() {
        std::uint8_t code = U8();
        if (code > 7) Fail("bad member type " + std::to_string(code));
        return static_cast<BinaryType>(code);
    }

    void ReadLibrary() {
        std::int32_t id = I32();
        ClaimId(id).kind = IdEntry::Kind::Library;
        libraries_[id] = std::string(String());
    }

    /// Reads one record and gives the value it stands for. Top-level records
    /// are objects, strings and libraries; nested ones also nulls, references
    /// and typed primitives.
    Slot ReadRecord(RecordType type, bool nested) {
        // A library may stand before a record at any depth and gives no value itself, so reading
        // goes on until another kind of record arrives.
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
            IdEntry& entry = ClaimId(id);
            auto [at, length] = StringAt();
            entry = {IdEntry::Kind::String, static_cast<std::uint32_t>(tape_.strings.size())};
            Slot s = TextSlot(Slot::Kind::String, PrimitiveType::None, at, length);
            tape_.strings.push_back(s);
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
            return RefSlot(I32());
        case RecordType::ObjectNull:
            if (!nested) break;
            return Slot{};
        // Null runs end here as well: only ReadElements takes them, as a class member has room for
        // one value.
        default: break;
        }
        Fail("unexpected record type " + std::to_string(static_cast<int>(type)));
    }

    template <class F>
    Slot Nest(F&& read) {
        // Bounds the recursion through classes and arrays, and with it the use of the call stack.
        // An exception leaves the count raised, which does not matter because the Reader is then
        // given up.
        if (++depth_ > limits_.maxDepth) Fail("records nested deeper than " + std::to_string(limits_.maxDepth));
        Slot v = read();
        --depth_;
        return v;
    }

    /// Opens object `id` at the end of the tape; its values follow in a block of their own.
    std::uint32_t OpenObject(std::int32_t id, IdEntry& entry) {
        auto index = static_cast<std::uint32_t>(tape_.objects.size());
        entry = {IdEntry::Kind::Object, index};
        tape_.objects.push_back({});
        tape_.objects.back().id = id;
        return index;
    }

    /// Reserves `n` values of object `index`; nested records take their blocks after it.
    void ReserveValues(std::uint32_t index, std::size_t n) {
        TapeObject& obj = tape_.objects[index];
        obj.first = static_cast<std::uint32_t>(tape_.values.size());
        obj.count = static_cast<std::uint32_t>(n);
        tape_.values.resize(tape_.values.size() + n);
    }

    Slot ReadClass(RecordType type, bool nested) {
        std::int32_t id = I32();
        std::uint32_t index = OpenObject(id, ClaimId(id));
        std::uint32_t layout = 0;
        if (type == RecordType::ClassWithId) {
            // The new object is already in the table but defines no layout yet, so a record naming
            // its own id fails, like one naming an array or a string. An object that itself came
            // as ClassWithId is refused too: the id must be that of the object that carried the
            // layout.
            const IdEntry* earlier = tape_.ids.Find(I32());
            if (!earlier || earlier->kind != IdEntry::Kind::Object || !tape_.objects[earlier->index].definesLayout)
                Fail("class id refers to no earlier class");
            layout = tape_.objects[earlier->index].layout;
        } else {
            layout = ReadLayout(type);
            // Set before the members are read, so that a nested object of the same class can refer
            // to its container's layout, as the nodes of a linked list do.
            tape_.objects[index].definesLayout = true;
        }
        TapeObject& obj = tape_.objects[index];
        obj.layout = layout;
        // A negative id marks a value written inline, but only in a nested record.
        obj.valueType = nested && id < 0;
        const ClassLayout& members = *tape_.layouts[layout];
        std::size_t n = members.memberNames.size();
        ChargeValues(n);
        ReserveValues(index, n);
        // Copied out because nested records append to tape_.objects, after which obj may dangle.
        // The members reference survives: layouts are held by shared pointers, and only the
        // pointers move.
        std::uint32_t first = obj.first;
        for (std::size_t i = 0; i < n; ++i) {
            // Without declared types each member is a full record with its own type byte. The slot
            // goes to a local first, as reading it may reallocate tape_.values.
            Slot v = members.memberTypes.empty() ? ReadRecord(static_cast<RecordType>(U8()), true)
                                                 : ReadMember(members.memberTypes[i]);
            tape_.values[first + i] = v;
        }
        return ObjectSlot(id, index);
    }

    Slot ObjectSlot(std::int32_t id, std::uint32_t index) {
        Slot s = RefSlot(id);
        s.size = index;
        return s;
    }

    std::uint32_t ReadLayout(RecordType type) {
        auto layout = std::make_shared<ClassLayout>();
        layout->name = String();
        std::int32_t count = Count("member count", limits_.maxMembers, 1);
        layout->memberNames.reserve(static_cast<std::size_t>(count));
        for (std::int32_t i = 0; i < count; ++i) layout->memberNames.emplace_back(String());
        bool typed = type == RecordType::SystemClassWithMembersAndTypes || type == RecordType::ClassWithMembersAndTypes;
        if (typed) {
            std::vector<BinaryType> kinds;
            kinds.reserve(static_cast<std::size_t>(count));
            // The stream lists the kind codes of all members and only then their details, so the
            // codes are held back for a second pass.
            for (std::int32_t i = 0; i < count; ++i) kinds.push_back(BinaryTypeCode());
            layout->memberTypes.reserve(kinds.size());
            for (BinaryType kind : kinds) layout->memberTypes.push_back(ReadTypeView(kind).Info());
        }
        bool user = type == RecordType::ClassWithMembersAndTypes || type == RecordType::ClassWithMembers;
        if (user) layout->library = Library(I32());
        // The name is tested in its normalized form, without the libraries of generic arguments,
        // and before any member value is read. An empty filter admits every class.
        if (allow_ && !allow_(NormalizeTypeName(layout->name))) Fail("class \"" + layout->name + "\" is not allowed");
        tape_.layouts.push_back(std::move(layout));
        return static_cast<std::uint32_t>(tape_.layouts.size() - 1);
    }

    Slot ReadMember(const TypeInfo& type) {
        // A declared primitive is bare data without a record byte; everything else announces its
        // record.
        if (type.binaryType == BinaryType::Primitive) return Primitive(type.primitive);
        return ReadRecord(static_cast<RecordType>(U8()), true);
    }

    /// The index of an array element type in the tape, added at its first use.
    /// Types without a name are looked up by their codes, named ones by search.
    std::uint32_t ElementType(const TypeView& view) {
        auto& types = tape_.types;
        const bool named = view.binaryType == BinaryType::Class || view.binaryType == BinaryType::SystemClass;
        std::uint32_t* known = named ? nullptr : &unnamedTypes_[static_cast<std::size_t>(view.binaryType)]
                                                               [static_cast<std::size_t>(view.primitive)];
        // The table holds index + 1, so 0 means not met yet: a type stored at index 0 is entered
        // as 1.
        if (known && *known > 0) return *known - 1;
        for (std::size_t i = 0; named && i < types.size(); ++i) {
            if (view.Is(types[i])) return static_cast<std::uint32_t>(i);
        }
        types.push_back(view.Info());
        if (known) *known = static_cast<std::uint32_t>(types.size());
        return static_cast<std::uint32_t>(types.size() - 1);
    }

    Slot ReadArray(RecordType type) {
        std::int32_t id = I32();
        std::uint32_t index = OpenObject(id, ClaimId(id));
        tape_.objects[index].isArray = true;
        std::int32_t total = 0;
        TypeView element;
        switch (type) {
        case RecordType::ArraySinglePrimitive:
            total = Count("array length", limits_.maxArrayLength, 0);
            element = {BinaryType::Primitive, PrimitiveCode(), {}, nullptr};
            break;
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString:
            total = Count("array length", limits_.maxArrayLength, 0);
            element.binaryType = type == RecordType::ArraySingleString ? BinaryType::String : BinaryType::Object;
            break;
        default: total = ReadBinaryArrayHeader(index, element); break;
        }
        if (type != RecordType::BinaryArray) {
            tape_.objects[index].shape = static_cast<std::uint32_t>(tape_.shapes.size());
            tape_.shapes.push_back(total);
        }
        tape_.objects[index].elementType = ElementType(element);
        ChargeValues(static_cast<std::size_t>(total));
        if (element.binaryType == BinaryType::Primitive) {
            if (static_cast<std::size_t>(total) > Left() / MinSize(element.primitive))
                Fail("array length larger than the bytes left");
            // Primitive elements contain no records, so their block can be reserved at once and
            // filled in place. Other elements go through the scratch stack.
            ReserveValues(index, static_cast<std::size_t>(total));
            std::uint32_t first = tape_.objects[index].first;
            for (std::int32_t i = 0; i < total; ++i) tape_.values[first + i] = Primitive(element.primitive);
        } else {
            ReadElements(index, total);
        }
        return ObjectSlot(id, index);
    }

    std::int32_t ReadBinaryArrayHeader(std::uint32_t index, TypeView& element) {
        std::uint8_t kind = U8();
        if (kind > 5) Fail("bad array type " + std::to_string(kind));
        auto arrayType = static_cast<BinaryArrayType>(kind);
        std::int32_t rank = Count("array rank", limits_.maxRank, 4);
        bool oneDimension = arrayType == BinaryArrayType::Single || arrayType == BinaryArrayType::Jagged ||
                            arrayType == BinaryArrayType::SingleOffset || arrayType == BinaryArrayType::JaggedOffset;
        if (rank < 1 || (oneDimension && rank != 1)) Fail("array rank out of range: " + std::to_string(rank));
        // Lengths go to shapes first and lower bounds right after them, which is how GraphOf finds
        // both: with rank 2 and shape 10, the lengths are at 10 and 11 and the bounds at 12 and
        // 13.
        auto shape = static_cast<std::uint32_t>(tape_.shapes.size());
        std::int64_t total = 1;
        for (std::int32_t i = 0; i < rank; ++i) {
            std::int32_t length = Count("array length", limits_.maxArrayLength, 0);
            tape_.shapes.push_back(length);
            total *= length;
            // Tested after every factor, so that the product is refused before another length can
            // multiply it out of range. Lengths 3 and 4 give 12; a length of 0 makes the whole
            // array empty.
            if (total > limits_.maxArrayLength) Fail("array larger than " + std::to_string(limits_.maxArrayLength));
        }
        bool offsets = arrayType == BinaryArrayType::SingleOffset || arrayType == BinaryArrayType::JaggedOffset ||
                       arrayType == BinaryArrayType::RectangularOffset;
        if (offsets) {
            for (std::int32_t i = 0; i < rank; ++i) tape_.shapes.push_back(I32());
        }
        TapeObject& obj = tape_.objects[index];
        obj.arrayType = arrayType;
        obj.rank = static_cast<std::uint32_t>(rank);
        obj.shape = shape;
        obj.lowerBounds = offsets;
        element = ReadTypeView(BinaryTypeCode());
        return static_cast<std::int32_t>(total);
    }

    /// Reads the elements of object array `index` onto the scratch stack, as
    /// many as arrive (a null run stands for many), then moves them to the
    /// array's block: the records nested in the elements take their blocks first.
    void ReadElements(std::uint32_t index, std::int32_t count) {
        // Nested arrays use the same stack above their own mark and cut it back when done, so
        // everything from this mark on belongs to this array when the loop ends.
        const std::size_t mark = scratch_.size();
        std::int64_t filled = 0;
        while (filled < count) {
            auto type = static_cast<RecordType>(U8());
            std::int64_t nulls = 0;
            if (type == RecordType::ObjectNullMultiple256)
                nulls = U8();
            else if (type == RecordType::ObjectNullMultiple)
                nulls = I32();
            else {
                Slot v = ReadRecord(type, true);
                scratch_.push_back(v);
                ++filled;
                continue;
            }
            // With 5 elements and 2 filled, a run may be 1 to 3 long. Zero and negative counts are
            // refused along with those that would overrun the array.
            if (nulls < 1 || nulls > count - filled) Fail("null run out of range");
            scratch_.resize(scratch_.size() + static_cast<std::size_t>(nulls));
            filled += nulls;
        }
        // Looked up only now, because records nested in the elements may have moved tape_.objects.
        TapeObject& obj = tape_.objects[index];
        obj.first = static_cast<std::uint32_t>(tape_.values.size());
        obj.count = static_cast<std::uint32_t>(count);
        tape_.values.insert(tape_.values.end(), scratch_.begin() + static_cast<std::ptrdiff_t>(mark), scratch_.end());
        scratch_.resize(mark);
    }

    /// Replaces references to strings by the strings and checks that every
    /// other reference names an object of the tape, in the order of the values.
    void Resolve(std::int32_t rootId) {
        // Every slot of kind Ref is looked up, inline objects too, whose index ObjectSlot has
        // already set. A library id is no valid target. Afterwards the size of a Ref slot in the
        // values or the root is an index into tape_.objects.
        auto fix = [&](Slot& v) {
            if (v.kind != Slot::Kind::Ref) return;
            const IdEntry* entry = tape_.ids.Find(v.RefId());
            if (entry && entry->kind == IdEntry::Kind::String) {
                v = tape_.strings[entry->index];
            } else if (entry && entry->kind == IdEntry::Kind::Object) {
                v.size = entry->index;
            } else {
                Fail("reference to missing object " + std::to_string(v.RefId()));
            }
        };
        for (Slot& v : tape_.values) fix(v);
        tape_.root = RefSlot(rootId);
        fix(tape_.root);
    }

    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
    const ClassFilter& allow_;
    const ReadLimits& limits_;
    Tape tape_;
    std::unordered_map<std::int32_t, std::string> libraries_;
    std::vector<Slot> scratch_; ///< elements of the object arrays being read
    /// Index + 1 in Tape::types of each type without a name, by binary and primitive code.
    std::uint32_t unnamedTypes_[8][17] = {};
    // Class members and array elements charged so far, counted together.
    std::size_t values_ = 0;
    int depth_ = 0;
};

// Turns a slot into a Value that stands by itself: text is copied out of the stream, and a
// reference keeps its object id but drops the tape index.
Value ValueOf(const Tape& tape, const Slot& s) {
    switch (s.kind) {
    case Slot::Kind::Null: return std::monostate{};
    case Slot::Kind::String: return std::string(tape.Text(s));
    case Slot::Kind::Ref: return ObjectRef{s.RefId()};
    case Slot::Kind::Primitive: break;
    }
    switch (s.primitive) {
    case PrimitiveType::Boolean: return s.bits != 0;
    case PrimitiveType::Byte: return s.As<std::uint8_t>();
    case PrimitiveType::Char: return s.As<char16_t>();
    case PrimitiveType::Decimal: return Decimal{std::string(tape.Text(s))};
    case PrimitiveType::Double: return s.As<double>();
    case PrimitiveType::Int16: return s.As<std::int16_t>();
    case PrimitiveType::Int32: return s.As<std::int32_t>();
    case PrimitiveType::Int64: return s.As<std::int64_t>();
    case PrimitiveType::SByte: return s.As<std::int8_t>();
    case PrimitiveType::Single: return s.As<float>();
    case PrimitiveType::TimeSpan: return TimeSpanValue{s.As<std::int64_t>()};
    case PrimitiveType::DateTime: return DateTimeValue{s.As<std::int64_t>(), s.dateKind};
    case PrimitiveType::UInt16: return s.As<std::uint16_t>();
    case PrimitiveType::UInt32: return s.As<std::uint32_t>();
    case PrimitiveType::UInt64: return s.As<std::uint64_t>();
    case PrimitiveType::None: break;
    }
    return std::monostate{};
}

} // namespace

void IdTable::Reserve(std::size_t expected) {
    up_.reserve(expected);
    down_.reserve(expected / 4);
}

// Small ids index a vector, positive ones in up_ and negated negative ones in down_; the rest go
// to a map. Growing to at least twice the size keeps rising ids cheap: claiming 5 in an empty
// table makes 6 entries, claiming 6 then makes 12. Null means the id was taken; any other result
// holds only until the next claim.
IdEntry* IdTable::Claim(std::int32_t id) {
    IdEntry* entry = nullptr;
    if (id > 0 && id < kDense) {
        auto at = static_cast<std::size_t>(id);
        if (at >= up_.size()) up_.resize(std::max(at + 1, up_.size() * 2));
        entry = &up_[at];
    } else if (id < 0 && id > -kDense) {
        // The smallest 32-bit id fails the range test and goes to others_, so this negation cannot
        // overflow.
        auto at = static_cast<std::size_t>(-id);
        if (at >= down_.size()) down_.resize(std::max(at + 1, down_.size() * 2));
        entry = &down_[at];
    } else {
        entry = &others_[id];
    }
    if (entry->kind != IdEntry::Kind::Free) return nullptr;
    ++count_;
    entry->kind = IdEntry::Kind::Library; // taken; the caller says what it is
    return entry;
}

// Does not grow the table, unlike Claim. An id past the end of its vector and one in a gap between
// claimed ids both give null.
const IdEntry* IdTable::Find(std::int32_t id) const {
    const IdEntry* entry = nullptr;
    if (id > 0 && id < kDense) {
        if (static_cast<std::size_t>(id) < up_.size()) entry = &up_[static_cast<std::size_t>(id)];
    } else if (id < 0 && id > -kDense) {
        if (static_cast<std::size_t>(-id) < down_.size()) entry = &down_[static_cast<std::size_t>(-id)];
    } else if (auto it = others_.find(id); it != others_.end()) {
        entry = &it->second;
    }
    return entry && entry->kind != IdEntry::Kind::Free ? entry : nullptr;
}

// The tape is set only once the whole stream has been read and resolved; otherwise the error says
// why not. The tape refers to `bytes` for its text, so that buffer must outlive it.
TapeReadResult ReadTape(std::span<const std::uint8_t> bytes, const ClassFilter& allow, const ReadLimits& limits) {
    TapeReadResult result;
    try {
        result.tape = Reader(bytes, allow, limits).Run();
    } catch (const ReadFailure& e) {
        result.error = e.what();
    } catch (const std::bad_alloc&) {
        result.error = "out of memory";
    }
    return result;
}

// Object ids are unique because ClaimId refuses repeats, so no emplace here meets an existing key.
// Layouts are shared with the tape, while values, shapes and element types are copied.
Graph GraphOf(const Tape& tape) {
    Graph graph;
    graph.objects.reserve(tape.objects.size());
    for (const TapeObject& obj : tape.objects) {
        std::vector<Value> values;
        values.reserve(obj.count);
        for (std::uint32_t i = 0; i < obj.count; ++i) values.push_back(ValueOf(tape, tape.values[obj.first + i]));
        if (!obj.isArray) {
            graph.objects.emplace(obj.id, Object{ClassObject{tape.layouts[obj.layout], std::move(values), obj.valueType}});
            continue;
        }
        ArrayObject array;
        array.arrayType = obj.arrayType;
        array.elementType = tape.types[obj.elementType];
        auto shape = tape.shapes.begin() + obj.shape;
        array.lengths.assign(shape, shape + obj.rank);
        if (obj.lowerBounds) array.lowerBounds.assign(shape + obj.rank, shape + 2 * obj.rank);
        array.values = std::move(values);
        graph.objects.emplace(obj.id, Object{std::move(array)});
    }
    graph.root = ValueOf(tape, tape.root);
    return graph;
}

GraphReadResult ReadGraph(std::span<const std::uint8_t> bytes, const ClassFilter& allow, const ReadLimits& limits) {
    GraphReadResult result;
    auto read = ReadTape(bytes, allow, limits);
    if (!read.tape) {
        result.error = std::move(read.error);
        return result;
    }
    // The handlers in ReadTape no longer cover this step, so running out of memory while copying
    // is reported here and the graph stays unset.
    try {
        result.graph = GraphOf(*read.tape);
    } catch (const std::bad_alloc&) {
        result.error = "out of memory";
    }
    return result;
}

} // namespace engine::serial
