/*
 * Turns a read save graph into ordered JSON that a person can read. GraphToJson sorts the objects
 * by id and hands each one to ObjectToJson, which writes a class or an array shape and passes its
 * values through ValueToJson. A reference is written as an id and not followed, so objects that
 * point at each other cannot cause endless recursion. The output reads from the graph and changes
 * nothing in it.
 */
#include "tools/savetool/GraphJson.h"

#include "engine/time/WallClock.h"

#include <map>

namespace savetool {
namespace {

using namespace engine::serial;
using json = nlohmann::ordered_json;

// Encodes one UTF-16 unit as one to three bytes: U+00E9 gives C3 A9, and U+20AC gives E2 82 AC.
// Half of a surrogate pair is encoded by itself, which is not valid UTF-8, so the JSON must be
// dumped with an error handler that replaces such bytes instead of throwing.
std::string Utf8(char16_t c) {
    std::string s;
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
    return s;
}

const char* KindName(std::uint8_t kind) {
    switch (kind) {
    case 1: return "Utc";
    // Kinds 2 and 3 print alike, so the text alone does not tell them apart.
    case 2:
    case 3: return "Local";
    default: return "Unspecified";
    }
}

json ValueToJson(const Value& v) {
    return std::visit(
        [](const auto& x) -> json {
            using T = std::decay_t<decltype(x)>;
            // The branches must be `if constexpr`, since members such as `text` and `ticks` exist
            // only in some of the alternatives. Types that plain JSON lacks are wrapped in an
            // object with a telling key, so a char "a" cannot be mistaken for a string "a".
            if constexpr (std::is_same_v<T, std::monostate>)
                return nullptr;
            else if constexpr (std::is_same_v<T, char16_t>)
                return {{"char", Utf8(x)}};
            else if constexpr (std::is_same_v<T, Decimal>)
                return {{"decimal", x.text}};
            else if constexpr (std::is_same_v<T, TimeSpanValue>)
                return {{"timeSpan", x.ticks}};
            else if constexpr (std::is_same_v<T, DateTimeValue>)
                return {
                    {"dateTime", x.ticks}, {"kind", KindName(x.kind)}, {"text", engine::DateTime(x.ticks).ToString()}};
            else if constexpr (std::is_same_v<T, ObjectRef>)
                return {{"$ref", x.id}};
            else if constexpr (std::is_same_v<T, std::int8_t>)
                return static_cast<int>(x);
            else if constexpr (std::is_same_v<T, std::uint8_t>)
                return static_cast<unsigned>(x);
            else
                return x;
        },
        v);
}

std::string TypeName(const TypeInfo& t) {
    switch (t.binaryType) {
    case BinaryType::Primitive: return std::string(PrimitiveTypeName(t.primitive));
    case BinaryType::String: return "String";
    case BinaryType::Object: return "Object";
    case BinaryType::SystemClass:
    case BinaryType::Class: return t.className;
    case BinaryType::ObjectArray: return "Object[]";
    case BinaryType::StringArray: return "String[]";
    case BinaryType::PrimitiveArray: return std::string(PrimitiveTypeName(t.primitive)) + "[]";
    }
    // Reached only when the type is none of the cases above.
    return "";
}

// Optional keys (library, valueType, lowerBounds) appear only when they carry something, so a
// missing key means empty or false. An object that is not a class must be an array, as the other
// branch dereferences AsArray() unchecked.
json ObjectToJson(std::int32_t id, const Object& obj) {
    json out = {{"id", id}};
    if (const ClassObject* c = obj.AsClass()) {
        out["class"] = c->layout->name;
        if (!c->layout->library.empty()) out["library"] = c->layout->library;
        if (c->valueType) out["valueType"] = true;
        json members = json::object();
        // Names and values are matched by index, so the layout needs a name for every value.
        for (std::size_t i = 0; i < c->values.size(); ++i)
            members[c->layout->memberNames[i]] = ValueToJson(c->values[i]);
        out["members"] = std::move(members);
    } else {
        const ArrayObject& a = *obj.AsArray();
        out["array"] = BinaryArrayTypeName(a.arrayType);
        out["elementType"] = TypeName(a.elementType);
        out["lengths"] = a.lengths;
        if (!a.lowerBounds.empty()) out["lowerBounds"] = a.lowerBounds;
        json items = json::array();
        // Items form one flat list whatever the number of dimensions; "lengths" gives the shape.
        for (const Value& v : a.values) items.push_back(ValueToJson(v));
        out["items"] = std::move(items);
    }
    return out;
}

} // namespace

json GraphToJson(const Graph& graph) {
    // The map holds pointers into the graph, which avoids copying objects and gives ascending ids,
    // so the same graph prints the same way each time.
    std::map<std::int32_t, const Object*> byId;
    for (const auto& [id, obj] : graph.objects) byId[id] = &obj;
    json objects = json::array();
    for (const auto& [id, obj] : byId) objects.push_back(ObjectToJson(id, *obj));
    return {{"root", ValueToJson(graph.root)}, {"objects", std::move(objects)}};
}

} // namespace savetool
