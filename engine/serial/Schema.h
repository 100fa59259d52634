#pragma once
// The typed layer over the generic graph: a schema table per saved class names
// its members, their types and their order, and maps them to a C++ record.
// The same table writes records straight into a stream and fills them straight
// from a read stream's index, without the generic graph in between.
//
// A saved class is declared next to its record with a Describe function that
// argument-dependent lookup finds:
//
//   struct LevelData { int level = 0; std::string name; };
//   inline void Describe(engine::serial::ClassDef<LevelData>& c) {
//       c.Name("LevelData").Field("level", &LevelData::level).Field("name", &LevelData::name);
//   }
//   enum class GameMode : std::int32_t { Time, Destroy };
//   inline void Describe(engine::serial::EnumDef<GameMode>& e) { e.Name("GameMode"); }
//
// Member types map as the runtime declares them: integers, bool, float,
// double, char16_t, Decimal, DateTimeValue and TimeSpanValue are primitives;
// std::string is a string (null reads as empty); std::optional<X> is a
// nullable X; a described record held by value is a class (null reads as its
// defaults); std::shared_ptr<X> is a nullable class whose sharing is kept both
// ways; std::vector<X> is the runtime's generic list (`_items`, `_size`,
// `_version`); Array<X> is a plain one-dimensional array; a described enum is
// a boxed enum with its `value__`. Base<B>() appends a base record's members
// at that point (the runtime lists a class's own members before inherited ones).
#include "engine/serial/Graph.h"
#include "engine/serial/NrbfReader.h"
#include "engine/serial/NrbfWriter.h"

#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace engine::serial {

struct SchemaSettings {
    /// The library that holds the game's classes, as written into the stream.
    std::string library = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

    /// The settings the save files are written with.
    static const SchemaSettings& Default();
    static void SetDefault(SchemaSettings settings);
};

/// A one-dimensional array member (the runtime's X[]), as opposed to a list.
template <class E>
struct Array : std::vector<E> {
    using std::vector<E>::vector;
};

/// A failure of the typed layer: the graph does not fit the schema.
struct SchemaError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class WriteContext;
class StreamContext;
class ReadContext;
class TapeContext;
struct Slot;

struct FieldDef {
    std::string name;
    std::function<TypeInfo(const SchemaSettings&)> type;
    std::function<Value(const void* record, WriteContext&)> write;
    std::function<void(const void* record, StreamContext&)> stream;
    std::function<void(void* record, const Value&, ReadContext&)> read;
    std::function<void(void* record, const Slot&, TapeContext&)> fill;
    std::function<void(std::set<std::string>&)> allow;
};

struct ClassSchema {
    std::string name;
    std::vector<FieldDef> fields;
};

template <class M, class Enable = void>
struct Codec;

template <class T>
class ClassDef;
template <class E>
class EnumDef {
public:
    EnumDef& Name(std::string name) {
        name_ = std::move(name);
        return *this;
    }
    const std::string& name() const { return name_; }

private:
    std::string name_;
};

template <class T>
concept DescribedClass = requires(ClassDef<T>& c) {
    Describe(c);
};
template <class E>
concept DescribedEnum = std::is_enum_v<E> && requires(EnumDef<E>& e) {
    Describe(e);
};

template <DescribedClass T>
const ClassSchema& SchemaOf();

template <DescribedEnum E>
const std::string& EnumName() {
    static const std::string name = [] {
        EnumDef<E> e;
        Describe(e);
        return e.name();
    }();
    return name;
}

template <class T>
class ClassDef {
public:
    ClassDef& Name(std::string name) {
        schema_.name = std::move(name);
        return *this;
    }

    /// A member named `name` held in `member` (a member of T or of a base of T).
    template <class M, class Owner>
    requires std::is_base_of_v<Owner, T> ClassDef& Field(std::string name, M Owner::*member) {
        FieldDef f;
        f.name = std::move(name);
        f.type = [](const SchemaSettings& s) { return Codec<M>::Type(s); };
        f.write = [member](const void* record, WriteContext& ctx) {
            return Codec<M>::Write(static_cast<const T*>(record)->*member, ctx);
        };
        f.stream = [member](const void* record, StreamContext& ctx) {
            Codec<M>::Stream(static_cast<const T*>(record)->*member, ctx);
        };
        f.read = [member](void* record, const Value& v, ReadContext& ctx) {
            Codec<M>::Read(static_cast<T*>(record)->*member, v, ctx);
        };
        f.fill = [member](void* record, const Slot& v, TapeContext& ctx) {
            Codec<M>::Fill(static_cast<T*>(record)->*member, v, ctx);
        };
        f.allow = [](std::set<std::string>& names) { Codec<M>::Allow(names); };
        schema_.fields.push_back(std::move(f));
        return *this;
    }

    /// An auto-property: stored under its backing field "<name>k__BackingField".
    template <class M, class Owner>
    ClassDef& Property(const std::string& name, M Owner::*member) {
        return Field("<" + name + ">k__BackingField", member);
    }

    /// Appends the members of the described base record B.
    template <DescribedClass B>
    requires std::is_base_of_v<B, T> ClassDef& Base() {
        for (const FieldDef& base : SchemaOf<B>().fields) {
            FieldDef f = base;
            f.write = [w = base.write](const void* record, WriteContext& ctx) {
                return w(static_cast<const B*>(static_cast<const T*>(record)), ctx);
            };
            f.stream = [w = base.stream](const void* record, StreamContext& ctx) {
                w(static_cast<const B*>(static_cast<const T*>(record)), ctx);
            };
            f.read = [r = base.read](void* record, const Value& v, ReadContext& ctx) {
                r(static_cast<B*>(static_cast<T*>(record)), v, ctx);
            };
            f.fill = [r = base.fill](void* record, const Slot& v, TapeContext& ctx) {
                r(static_cast<B*>(static_cast<T*>(record)), v, ctx);
            };
            schema_.fields.push_back(std::move(f));
        }
        return *this;
    }

    ClassSchema Take() { return std::move(schema_); }

private:
    ClassSchema schema_;
};

template <DescribedClass T>
const ClassSchema& SchemaOf() {
    static const ClassSchema schema = [] {
        ClassDef<T> c;
        Describe(c);
        return c.Take();
    }();
    return schema;
}

} // namespace engine::serial

// How records become graph values and back; users need only the table above.
#include "engine/serial/detail/SchemaCodecs.h"

namespace engine::serial {

// ---- entry points --------------------------------------------------------

/// Every class a graph rooted at T may hold, by normalized name: the allow-list.
template <DescribedClass T>
const std::set<std::string>& AllowedClasses() {
    static const std::set<std::string> names = [] {
        std::set<std::string> n;
        Codec<T>::Allow(n);
        return n;
    }();
    return names;
}

template <DescribedClass T>
Graph ToGraph(const T& root, const SchemaSettings& settings = SchemaSettings::Default()) {
    WriteContext ctx(settings);
    Value v = Codec<T>::Write(root, ctx);
    return ctx.Finish(std::move(v));
}

template <class T>
struct ObjectReadResult {
    std::shared_ptr<T> value; ///< empty when the stream was refused or held a null root
    std::string error;        ///< why it was refused
};

template <DescribedClass T>
ObjectReadResult<T> FromGraph(const Graph& graph, const ReadLimits& limits = {}) {
    ObjectReadResult<T> result;
    if (std::holds_alternative<std::monostate>(graph.root)) return result;
    try {
        ReadContext ctx(graph, limits);
        std::shared_ptr<T> root;
        Codec<std::shared_ptr<T>>::Read(root, graph.root, ctx);
        result.value = std::move(root);
    } catch (const SchemaError& e) {
        result.error = e.what();
    }
    return result;
}

/// The stream of a graph rooted at `root`: the bytes WriteGraph(ToGraph(root))
/// gives, written straight from the records.
template <DescribedClass T>
GraphWriteResult WriteObject(const T& root, const SchemaSettings& settings = SchemaSettings::Default()) {
    return WriteStream(&root, &Codec<T>::StreamObject, settings);
}

/// The filter that lets only the classes a T may hold be read.
template <DescribedClass T>
ClassFilter AllowFilterOf() {
    return [](std::string_view name) { return AllowedClasses<T>().contains(std::string(name)); };
}

/// Fills a T straight from a checked tape. Nothing when the tape does not fit
/// the schema: the generic reading of its graph then says why.
template <DescribedClass T>
std::optional<ObjectReadResult<T>> FillObject(const Tape& tape, const ReadLimits& limits = {}) {
    try {
        TapeContext ctx(tape, limits);
        std::shared_ptr<T> root;
        Codec<std::shared_ptr<T>>::Fill(root, tape.root, ctx);
        return ObjectReadResult<T>{std::move(root), {}};
    } catch (const SchemaError&) {
        return std::nullopt;
    }
}

/// Reads a stream whose root is a T, building only the classes a T may hold
/// and filling the records straight from the stream's index. A stream the
/// records cannot take is read again through the generic graph, whose typed
/// reading names the fault.
template <DescribedClass T>
ObjectReadResult<T> ReadObject(std::span<const std::uint8_t> bytes, const ReadLimits& limits = {}) {
    auto read = ReadTape(bytes, AllowFilterOf<T>(), limits);
    if (!read.tape) return {nullptr, read.error};
    if (auto filled = FillObject<T>(*read.tape, limits)) return std::move(*filled);
    return FromGraph<T>(GraphOf(*read.tape), limits);
}

/// What ReadObject gives, read through the generic graph: the reference that
/// the direct filling is held to.
template <DescribedClass T>
ObjectReadResult<T> ReadObjectViaGraph(std::span<const std::uint8_t> bytes, const ReadLimits& limits = {}) {
    auto graph = ReadGraph(bytes, AllowFilterOf<T>(), limits);
    if (!graph.graph) return {nullptr, graph.error};
    return FromGraph<T>(*graph.graph, limits);
}

} // namespace engine::serial
