#pragma once
// The generic object graph of a serialized stream: objects with their class
// layouts and member values, arrays, strings and references by object id.
// The reader builds it from bytes, the writer turns it back into bytes, and the
// typed schema layer maps it to C++ records.
#include "engine/serial/Records.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace engine::serial {

/// A reference to another object of the graph by its id.
struct ObjectRef {
    std::int32_t id = 0;
    friend bool operator==(ObjectRef, ObjectRef) = default;
};

/// A decimal number in its invariant text form ("-12.50").
struct Decimal {
    std::string text;
    friend bool operator==(const Decimal&, const Decimal&) = default;
};

/// True for the invariant text form of a decimal: an optional "-", digits and
/// at most one ".", 64 characters at most.
bool IsDecimalText(std::string_view text);

/// A date-time: 100 ns ticks since 0001-01-01 and the kind bits
/// (0 unspecified, 1 UTC, 2 local, 3 local in the ambiguous daylight hour).
struct DateTimeValue {
    std::int64_t ticks = 0;
    std::uint8_t kind = 0;
    friend bool operator==(DateTimeValue, DateTimeValue) = default;
};

/// A time span in 100 ns ticks.
struct TimeSpanValue {
    std::int64_t ticks = 0;
    friend bool operator==(TimeSpanValue, TimeSpanValue) = default;
};

/// One member or element value. Strings are held inline: the format shares
/// them by reference, but a string's identity carries no meaning.
using Value = std::variant<std::monostate, bool, std::uint8_t, char16_t, Decimal, double, std::int16_t, std::int32_t,
                           std::int64_t, std::int8_t, float, TimeSpanValue, DateTimeValue, std::uint16_t, std::uint32_t,
                           std::uint64_t, std::string, ObjectRef>;

/// The primitive kind of a primitive value (None for null, strings and references).
PrimitiveType PrimitiveOf(const Value& value);

/// How a member or an array element is declared.
struct TypeInfo {
    BinaryType binaryType = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::None; ///< Primitive and PrimitiveArray
    std::string className;                         ///< SystemClass and Class
    std::string library;                           ///< Class: the library's name
    friend bool operator==(const TypeInfo&, const TypeInfo&) = default;
};

/// A class as the stream describes it: name, library (empty for the runtime's
/// own classes) and its members in order, base-class members included.
struct ClassLayout {
    std::string name;
    std::string library;
    std::vector<std::string> memberNames;
    std::vector<TypeInfo> memberTypes; ///< empty when the stream gave no types
    friend bool operator==(const ClassLayout&, const ClassLayout&) = default;
};

struct ClassObject {
    std::shared_ptr<const ClassLayout> layout;
    std::vector<Value> values; ///< one a member, in layout order
    /// A value type (a boxed enum, a struct): written inline where it is used.
    bool valueType = false;
};

struct ArrayObject {
    BinaryArrayType arrayType = BinaryArrayType::Single;
    TypeInfo elementType;
    std::vector<std::int32_t> lengths;     ///< one a dimension
    std::vector<std::int32_t> lowerBounds; ///< empty, or one a dimension
    std::vector<Value> values;             ///< row-major
};

struct Object {
    std::variant<ClassObject, ArrayObject> body;
    const ClassObject* AsClass() const { return std::get_if<ClassObject>(&body); }
    const ArrayObject* AsArray() const { return std::get_if<ArrayObject>(&body); }
};

struct Graph {
    std::unordered_map<std::int32_t, Object> objects;
    Value root;

    const Object* Find(std::int32_t id) const;
    const Object* Find(const Value& value) const;
};

/// The class name with the library qualifications of generic arguments cut:
/// "System.Collections.Generic.List`1[[Upgrade, Game, Version=...]]" becomes
/// "System.Collections.Generic.List`1[[Upgrade]]". Used to compare classes
/// independently of the libraries that hold them.
std::string NormalizeTypeName(std::string_view name);

} // namespace engine::serial
