#pragma once
// Wire constants of the remoting binary format (MS-NRBF) that the runtime's
// binary object serializer writes: record kinds, member type kinds, primitive
// kinds and array shapes.
#include <cstdint>
#include <string_view>

namespace engine::serial {

enum class RecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

enum class BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class PrimitiveType : std::uint8_t {
    None = 0,
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

enum class BinaryArrayType : std::uint8_t {
    Single = 0,
    Jagged = 1,
    Rectangular = 2,
    SingleOffset = 3,
    JaggedOffset = 4,
    RectangularOffset = 5,
};

/// True for the primitive kinds a member or array element may carry.
constexpr bool IsValuePrimitive(std::uint8_t code) { return code >= 1 && code <= 16 && code != 4; }

/// The runtime's full type name of a primitive kind ("System.Int32").
std::string_view PrimitiveClrName(PrimitiveType type);
std::string_view PrimitiveTypeName(PrimitiveType type);
std::string_view BinaryArrayTypeName(BinaryArrayType type);

/// The library that holds the runtime's own types.
inline constexpr std::string_view kSystemLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

} // namespace engine::serial
