/*
 * Names the type codes, tells the primitive kind of a Value, checks decimal text, looks up objects
 * and normalizes class names. The functions keep no state of their own. Find returns pointers into
 * the graph's map, so they last only while the object stays there. NrbfReader.cpp applies
 * IsDecimalText and NormalizeTypeName to what it reads.
 */
#include "engine/serial/Graph.h"

#include <type_traits>

namespace engine::serial {

std::string_view PrimitiveClrName(PrimitiveType type) {
    switch (type) {
    case PrimitiveType::Boolean: return "System.Boolean";
    case PrimitiveType::Byte: return "System.Byte";
    case PrimitiveType::Char: return "System.Char";
    case PrimitiveType::Decimal: return "System.Decimal";
    case PrimitiveType::Double: return "System.Double";
    case PrimitiveType::Int16: return "System.Int16";
    case PrimitiveType::Int32: return "System.Int32";
    case PrimitiveType::Int64: return "System.Int64";
    case PrimitiveType::SByte: return "System.SByte";
    case PrimitiveType::Single: return "System.Single";
    case PrimitiveType::TimeSpan: return "System.TimeSpan";
    case PrimitiveType::DateTime: return "System.DateTime";
    case PrimitiveType::UInt16: return "System.UInt16";
    case PrimitiveType::UInt32: return "System.UInt32";
    case PrimitiveType::UInt64: return "System.UInt64";
    case PrimitiveType::None: break;
    }
    return "";
}

std::string_view PrimitiveTypeName(PrimitiveType type) {
    std::string_view clr = PrimitiveClrName(type);
    // "System." is 7 characters long, so System.Int32 gives Int32. The empty name of None is
    // caught first, because substr(7) on it would throw.
    return clr.empty() ? "None" : clr.substr(7);
}

std::string_view BinaryArrayTypeName(BinaryArrayType type) {
    switch (type) {
    case BinaryArrayType::Single: return "Single";
    case BinaryArrayType::Jagged: return "Jagged";
    case BinaryArrayType::Rectangular: return "Rectangular";
    case BinaryArrayType::SingleOffset: return "SingleOffset";
    case BinaryArrayType::JaggedOffset: return "JaggedOffset";
    case BinaryArrayType::RectangularOffset: return "RectangularOffset";
    }
    return "";
}

PrimitiveType PrimitiveOf(const Value& value) {
    // The alternatives from bool to std::uint64_t follow the primitive codes 1..16
    // with the unused code 4 skipped.
    constexpr std::size_t kStringIndex = 16;
    static_assert(std::is_same_v<std::variant_alternative_t<kStringIndex, Value>, std::string>);
    std::size_t index = value.index();
    // An int32 sits at index 7 and gives code 8; a char16_t at index 3 gives 3. The result rests
    // on the order of the alternatives in Value, so they must not be rearranged.
    if (index == 0 || index >= kStringIndex) return PrimitiveType::None;
    return static_cast<PrimitiveType>(index < 4 ? index : index + 1);
}

bool IsDecimalText(std::string_view text) {
    if (text.empty() || text.size() > 64) return false;
    std::size_t i = text[0] == '-' ? 1 : 0;
    bool digits = false, point = false;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c >= '0' && c <= '9') {
            digits = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    // "-" and "." fail here for want of a digit, while "5." and ".5" pass.
    return digits;
}

const Object* Graph::Find(std::int32_t id) const {
    auto it = objects.find(id);
    return it == objects.end() ? nullptr : &it->second;
}

const Object* Graph::Find(const Value& value) const {
    const auto* ref = std::get_if<ObjectRef>(&value);
    return ref ? Find(ref->id) : nullptr;
}

// Drops characters from a comma inside two or more brackets up to the next bracket. In
// Dictionary`2[[A, L],[B, M]] the comma at depth 1 separates arguments and stays, giving
// Dictionary`2[[A],[B]].
std::string NormalizeTypeName(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    int depth = 0;
    bool skipping = false;
    for (char c : name) {
        if (c == '[') {
            ++depth;
            skipping = false;
        } else if (c == ']') {
            --depth;
            skipping = false;
        } else if (c == ',' && depth >= 2) {
            skipping = true; // the library part of a generic argument
        }
        if (!skipping) out += c;
    }
    return out;
}

} // namespace engine::serial
