/*
 * Appends the records of a binary object stream to a byte buffer, in the layout that
 * NrbfReader.cpp takes apart. Header comes first and End last. Strings, libraries and class
 * layouts are written in full once and named by id afterwards. A library record goes out the
 * moment a new library's id is asked for, so libraries are settled before the record that needs
 * them is begun.
 */
#include "engine/serial/detail/NrbfOut.h"

namespace engine::serial {

NrbfOut::NrbfOut() {
    bytes_.reserve(16 * 1024);
    strings_.reserve(256);
}

void NrbfOut::Header() {
    Put(RecordType::SerializedStreamHeader);
    Raw<std::int32_t>(1);  // root id
    Raw<std::int32_t>(-1); // header id
    Raw<std::int32_t>(1);
    Raw<std::int32_t>(0);
}

std::vector<std::uint8_t> NrbfOut::End() {
    Put(RecordType::MessageEnd);
    // The buffer is moved out, so End has to be the last call.
    return std::move(bytes_);
}

// The length goes out in groups of 7 bits, lowest first, with 0x80 set while more follow: 300
// becomes AC 02. The loop tests at its end so that an empty string still gets its single 0 byte.
void NrbfOut::String(std::string_view s) {
    if (s.size() > 0x7FFFFFFFu) throw WriteFailure("string too long");
    auto n = static_cast<std::uint32_t>(s.size());
    do {
        std::uint8_t b = n & 0x7F;
        n >>= 7;
        Put(static_cast<std::uint8_t>(n ? b | 0x80 : b));
    } while (n);
    bytes_.insert(bytes_.end(), s.begin(), s.end());
}

// Surrogates are not paired: each half goes out alone as three bytes. U+20AC becomes E2 82 AC.
void NrbfOut::Char(char16_t c) {
    if (c < 0x80) {
        Put(static_cast<std::uint8_t>(c));
    } else if (c < 0x800) {
        Put(static_cast<std::uint8_t>(0xC0 | (c >> 6)));
        Put(static_cast<std::uint8_t>(0x80 | (c & 0x3F)));
    } else {
        Put(static_cast<std::uint8_t>(0xE0 | (c >> 12)));
        Put(static_cast<std::uint8_t>(0x80 | ((c >> 6) & 0x3F)));
        Put(static_cast<std::uint8_t>(0x80 | (c & 0x3F)));
    }
}

void NrbfOut::DecimalText(const std::string& text) {
    if (!IsDecimalText(text)) throw WriteFailure("malformed decimal \"" + text + "\"");
    String(text);
}

// Only the first use of a text takes a new id and a full record; repeats refer to that id.
void NrbfOut::StringRecord(std::string_view s) {
    auto [it, fresh] = strings_.try_emplace(s, 0);
    if (!fresh) {
        Put(RecordType::MemberReference);
        Raw(it->second);
        return;
    }
    it->second = NextId();
    Put(RecordType::BinaryObjectString);
    Raw(it->second);
    String(s);
}

std::int32_t NrbfOut::LibraryId(const std::string& name) {
    auto it = libraries_.find(name);
    if (it != libraries_.end()) return it->second;
    std::int32_t id = NextId();
    Put(RecordType::BinaryLibrary);
    Raw(id);
    String(name);
    libraries_.emplace(name, id);
    return id;
}

void NrbfOut::EnsureLibraries(const TypeInfo& type) {
    if (type.binaryType == BinaryType::Class) LibraryId(type.library);
}

// Runs in the middle of a record, so it only looks the library up; writing one here would split
// that record. EnsureLibraries must have run for this type.
void NrbfOut::TypeCodes(const TypeInfo& type) {
    switch (type.binaryType) {
    case BinaryType::Primitive:
    case BinaryType::PrimitiveArray: Put(static_cast<std::uint8_t>(type.primitive)); break;
    case BinaryType::SystemClass: String(type.className); break;
    case BinaryType::Class: {
        auto library = libraries_.find(type.library);
        if (library == libraries_.end()) throw WriteFailure("type refers to a library that was never written");
        String(type.className);
        Raw(library->second);
        break;
    }
    default: break;
    }
}

// Layouts are known by address, not by content, so a layout must stay alive and in place while the
// stream is written. The id remembered is that of the first object using it. A class without
// members has no member types and takes the untyped form.
void NrbfOut::ClassHeader(const ClassLayout& layout, std::int32_t id) {
    auto [known, fresh] = layoutIds_.try_emplace(&layout, id);
    if (!fresh) {
        Put(RecordType::ClassWithId);
        Raw(id);
        Raw(known->second);
        return;
    }
    Layout(layout, id, !layout.memberTypes.empty());
}

void NrbfOut::Layout(const ClassLayout& layout, std::int32_t id, bool typed) {
    bool system = layout.library.empty();
    std::int32_t libraryId = system ? 0 : LibraryId(layout.library);
    for (const TypeInfo& t : layout.memberTypes) EnsureLibraries(t);
    if (typed)
        Put(system ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes);
    else
        Put(system ? RecordType::SystemClassWithMembers : RecordType::ClassWithMembers);
    Raw(id);
    String(layout.name);
    Raw(static_cast<std::int32_t>(layout.memberNames.size()));
    for (const auto& name : layout.memberNames) String(name);
    if (typed) {
        // The codes of all members precede the details of any, as ReadLayout expects. Only the
        // number of names is written, so there must be one type a member.
        for (const TypeInfo& t : layout.memberTypes) Put(static_cast<std::uint8_t>(t.binaryType));
        for (const TypeInfo& t : layout.memberTypes) TypeCodes(t);
    }
    if (!system) Raw(libraryId);
}

void NrbfOut::ArrayHeader(std::int32_t id, BinaryArrayType arrayType, std::span<const std::int32_t> lengths,
                          std::span<const std::int32_t> lowerBounds, const TypeInfo& element) {
    bool plain = arrayType == BinaryArrayType::Single && lengths.size() == 1;
    for (std::int32_t bound : lowerBounds) plain = plain && bound == 0;
    if (plain && element.binaryType == BinaryType::Primitive) {
        Put(RecordType::ArraySinglePrimitive);
        Raw(id);
        Raw(lengths[0]);
        Put(static_cast<std::uint8_t>(element.primitive));
        return;
    }
    if (plain && (element.binaryType == BinaryType::String || element.binaryType == BinaryType::Object)) {
        Put(element.binaryType == BinaryType::String ? RecordType::ArraySingleString : RecordType::ArraySingleObject);
        Raw(id);
        Raw(lengths[0]);
        return;
    }
    EnsureLibraries(element);
    bool offsets = arrayType == BinaryArrayType::SingleOffset || arrayType == BinaryArrayType::JaggedOffset ||
                   arrayType == BinaryArrayType::RectangularOffset;
    if (offsets && lowerBounds.size() != lengths.size())
        throw WriteFailure("array lower bounds do not match its rank");
    Put(RecordType::BinaryArray);
    Raw(id);
    Put(static_cast<std::uint8_t>(arrayType));
    Raw(static_cast<std::int32_t>(lengths.size()));
    for (std::int32_t length : lengths) Raw(length);
    if (offsets) {
        for (std::int32_t bound : lowerBounds) Raw(bound);
    }
    Put(static_cast<std::uint8_t>(element.binaryType));
    TypeCodes(element);
}

// One null takes a bare record, 2 to 255 a one-byte count and longer runs a four-byte count. The
// run must be at least 1, since ReadElements refuses a count of 0.
void NrbfOut::NullRun(std::size_t run) {
    if (run == 1) {
        Put(RecordType::ObjectNull);
    } else if (run < 256) {
        Put(RecordType::ObjectNullMultiple256);
        Put(static_cast<std::uint8_t>(run));
    } else {
        Put(RecordType::ObjectNullMultiple);
        Raw(static_cast<std::int32_t>(run));
    }
}

} // namespace engine::serial
