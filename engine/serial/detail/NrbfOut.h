#pragma once
// The byte level of writing a stream, shared by the graph writer and the typed
// writer: the record encodings, the stream's object ids, and the tables that let
// a later use of a string, a library or a class layout refer back to the first.
// Internal to engine/serial. Strings, libraries and layouts handed to it are
// referred to, not copied: they must outlive the writer.
#include "engine/serial/Graph.h"

#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace engine::serial {

/// A graph or a record that no stream can hold; the message says why.
struct WriteFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class NrbfOut {
public:
    NrbfOut();

    /// The stream header: the root is the first object id.
    void Header();
    /// The message-end record; gives the whole stream.
    std::vector<std::uint8_t> End();

    template <class T>
    void Raw(T value) {
        const std::size_t at = bytes_.size();
        bytes_.resize(at + sizeof(T));
        std::memcpy(bytes_.data() + at, &value, sizeof(T));
    }
    void Put(RecordType type) { bytes_.push_back(static_cast<std::uint8_t>(type)); }
    void Put(std::uint8_t b) { bytes_.push_back(b); }
    /// A length-prefixed UTF-8 string.
    void String(std::string_view s);
    void Char(char16_t c);
    void DecimalText(const std::string& text);
    void DateTime(DateTimeValue value) {
        Raw(static_cast<std::uint64_t>(value.ticks) | (static_cast<std::uint64_t>(value.kind & 3) << 62));
    }
    /// One primitive value in its member-value form; a null, string or
    /// reference alternative of a graph value writes nothing here.
    template <class T>
    void Primitive(const T& value) {
        if constexpr (std::is_same_v<T, bool>)
            Put(static_cast<std::uint8_t>(value ? 1 : 0));
        else if constexpr (std::is_same_v<T, char16_t>)
            Char(value);
        else if constexpr (std::is_same_v<T, Decimal>)
            DecimalText(value.text);
        else if constexpr (std::is_same_v<T, TimeSpanValue>)
            Raw(value.ticks);
        else if constexpr (std::is_same_v<T, DateTimeValue>)
            DateTime(value);
        else if constexpr (std::is_arithmetic_v<T>)
            Raw(value);
    }

    std::int32_t NextId() { return nextId_++; }
    /// Ids of value types written inline count down from -1.
    std::int32_t NextValueId() { return nextValueId_--; }

    /// A string record at its first use, a reference to that record after.
    void StringRecord(std::string_view s);
    /// The record that opens class object `id`: the whole layout for the first
    /// object of a layout, a class-with-id pointing back to it after.
    void ClassHeader(const ClassLayout& layout, std::int32_t id);
    /// The record that opens array object `id`, in its shortest form.
    void ArrayHeader(std::int32_t id, BinaryArrayType arrayType, std::span<const std::int32_t> lengths,
                     std::span<const std::int32_t> lowerBounds, const TypeInfo& element);
    /// `run` (at least 1) null elements in a row.
    void NullRun(std::size_t run);

private:
    std::int32_t LibraryId(const std::string& name);
    /// Writes the library records a type needs before the record that uses it.
    void EnsureLibraries(const TypeInfo& type);
    void TypeCodes(const TypeInfo& type);
    void Layout(const ClassLayout& layout, std::int32_t id, bool typed);

    std::vector<std::uint8_t> bytes_;
    std::int32_t nextId_ = 1;
    std::int32_t nextValueId_ = -1;
    std::unordered_map<std::string_view, std::int32_t> strings_;
    std::unordered_map<std::string_view, std::int32_t> libraries_;
    std::unordered_map<const ClassLayout*, std::int32_t> layoutIds_;
};

} // namespace engine::serial
