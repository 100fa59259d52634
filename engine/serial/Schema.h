#pragma once
// The typed layer over the generic graph: a schema table per saved class names
// its members, their types and their order, and maps them to a C++ record.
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
template <class E> struct Array : std::vector<E> {
    using std::vector<E>::vector;
};

/// A failure of the typed layer: the graph does not fit the schema.
struct SchemaError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class WriteContext;
class ReadContext;

struct FieldDef {
    std::string name;
    std::function<TypeInfo(const SchemaSettings&)> type;
    std::function<Value(const void* record, WriteContext&)> write;
    std::function<void(void* record, const Value&, ReadContext&)> read;
    std::function<void(std::set<std::string>&)> allow;
};

struct ClassSchema {
    std::string name;
    std::vector<FieldDef> fields;
};

template <class M, class Enable = void> struct Codec;

template <class T> class ClassDef;
template <class E> class EnumDef {
public:
    EnumDef& Name(std::string name) {
        name_ = std::move(name);
        return *this;
    }
    const std::string& name() const { return name_; }

private:
    std::string name_;
};

template <class T> concept DescribedClass = requires(ClassDef<T>& c) { Describe(c); };
template <class E> concept DescribedEnum = std::is_enum_v<E> && requires(EnumDef<E>& e) { Describe(e); };

template <DescribedClass T> const ClassSchema& SchemaOf();

template <DescribedEnum E> const std::string& EnumName() {
    static const std::string name = [] {
        EnumDef<E> e;
        Describe(e);
        return e.name();
    }();
    return name;
}

template <class T> class ClassDef {
public:
    ClassDef& Name(std::string name) {
        schema_.name = std::move(name);
        return *this;
    }

    /// A member named `name` held in `member` (a member of T or of a base of T).
    template <class M, class Owner>
        requires std::is_base_of_v<Owner, T>
    ClassDef& Field(std::string name, M Owner::*member) {
        FieldDef f;
        f.name = std::move(name);
        f.type = [](const SchemaSettings& s) { return Codec<M>::Type(s); };
        f.write = [member](const void* record, WriteContext& ctx) {
            return Codec<M>::Write(static_cast<const T*>(record)->*member, ctx);
        };
        f.read = [member](void* record, const Value& v, ReadContext& ctx) {
            Codec<M>::Read(static_cast<T*>(record)->*member, v, ctx);
        };
        f.allow = [](std::set<std::string>& names) { Codec<M>::Allow(names); };
        schema_.fields.push_back(std::move(f));
        return *this;
    }

    /// An auto-property: stored under its backing field "<name>k__BackingField".
    template <class M, class Owner> ClassDef& Property(const std::string& name, M Owner::*member) {
        return Field("<" + name + ">k__BackingField", member);
    }

    /// Appends the members of the described base record B.
    template <DescribedClass B>
        requires std::is_base_of_v<B, T>
    ClassDef& Base() {
        for (const FieldDef& base : SchemaOf<B>().fields) {
            FieldDef f = base;
            f.write = [w = base.write](const void* record, WriteContext& ctx) {
                return w(static_cast<const B*>(static_cast<const T*>(record)), ctx);
            };
            f.read = [r = base.read](void* record, const Value& v, ReadContext& ctx) {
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

template <DescribedClass T> const ClassSchema& SchemaOf() {
    static const ClassSchema schema = [] {
        ClassDef<T> c;
        Describe(c);
        return c.Take();
    }();
    return schema;
}

/// True when values of the type are arrays (the elements of a jagged array).
bool IsArrayType(const TypeInfo& type);
/// The declared type of an array whose elements are declared as `element`.
TypeInfo ArrayTypeOf(const TypeInfo& element);
/// The type's name qualified by its library, as generic arguments carry it.
std::string QualifiedName(const TypeInfo& type);
/// The name of the runtime's generic list of `element`.
std::string ListName(const TypeInfo& element);

/// Builds the generic graph from typed records.
class WriteContext {
public:
    explicit WriteContext(const SchemaSettings& settings) : settings_(settings) {}

    const SchemaSettings& settings() const { return settings_; }
    std::int32_t Reserve() { return nextId_++; }
    ObjectRef Put(std::int32_t id, Object obj) {
        graph_.objects.insert_or_assign(id, std::move(obj));
        return ObjectRef{id};
    }
    /// The id already given to a shared record, or nothing.
    std::optional<std::int32_t> SharedId(const void* p) const;
    void SetSharedId(const void* p, std::int32_t id) { shared_[p] = id; }

    std::shared_ptr<const ClassLayout> Layout(const ClassSchema& schema);
    std::shared_ptr<const ClassLayout> ListLayout(const TypeInfo& element);
    std::shared_ptr<const ClassLayout> EnumLayout(const std::string& name, PrimitiveType underlying);

    Graph Finish(Value root) {
        graph_.root = std::move(root);
        return std::move(graph_);
    }

private:
    const SchemaSettings& settings_;
    Graph graph_;
    std::int32_t nextId_ = 1;
    std::unordered_map<const void*, std::int32_t> shared_;
    std::unordered_map<std::string, std::shared_ptr<const ClassLayout>> layouts_;
};

/// Reads typed records from the generic graph.
class ReadContext {
public:
    ReadContext(const Graph& graph, const ReadLimits& limits) : graph_(graph), limits_(limits) {}

    [[noreturn]] static void Fail(const std::string& why) { throw SchemaError(why); }

    /// The class object `v` refers to, checked to be a `name` (normalized).
    const ClassObject& Class(const Value& v, const std::string& name) const;
    const ArrayObject& Array(const Value& v) const;
    /// For each schema field, the index of the layout member that holds it, or -1.
    const std::vector<int>& Match(const ClassSchema& schema, const ClassLayout& layout);

    /// Guards the reading of object `id` against cycles, deep nesting and
    /// reading shared objects into by-value records without end.
    void Enter(std::int32_t id);
    void Leave(std::int32_t id);

    std::shared_ptr<void> Shared(std::int32_t id) const;
    void SetShared(std::int32_t id, std::shared_ptr<void> p) { shared_[id] = std::move(p); }

private:
    const Graph& graph_;
    const ReadLimits& limits_;
    int depth_ = 0;
    std::size_t reads_ = 0;
    std::unordered_set<std::int32_t> building_;
    std::unordered_map<std::int32_t, std::shared_ptr<void>> shared_;
    std::map<std::pair<const ClassSchema*, const ClassLayout*>, std::vector<int>> matches_;
    mutable std::unordered_map<const ClassLayout*, std::string> names_;
};

// ---- codecs --------------------------------------------------------------

template <class M, PrimitiveType P> struct PrimitiveCodec {
    static TypeInfo Type(const SchemaSettings&) { return {BinaryType::Primitive, P, {}, {}}; }
    static Value Write(const M& m, WriteContext&) { return m; }
    static void Read(M& m, const Value& v, ReadContext& ctx) {
        const M* x = std::get_if<M>(&v);
        if (!x) ctx.Fail("expected a " + std::string(PrimitiveTypeName(P)));
        m = *x;
    }
    static void Allow(std::set<std::string>&) {}
};

template <> struct Codec<bool> : PrimitiveCodec<bool, PrimitiveType::Boolean> {};
template <> struct Codec<std::uint8_t> : PrimitiveCodec<std::uint8_t, PrimitiveType::Byte> {};
template <> struct Codec<std::int8_t> : PrimitiveCodec<std::int8_t, PrimitiveType::SByte> {};
template <> struct Codec<char16_t> : PrimitiveCodec<char16_t, PrimitiveType::Char> {};
template <> struct Codec<std::int16_t> : PrimitiveCodec<std::int16_t, PrimitiveType::Int16> {};
template <> struct Codec<std::uint16_t> : PrimitiveCodec<std::uint16_t, PrimitiveType::UInt16> {};
template <> struct Codec<std::int32_t> : PrimitiveCodec<std::int32_t, PrimitiveType::Int32> {};
template <> struct Codec<std::uint32_t> : PrimitiveCodec<std::uint32_t, PrimitiveType::UInt32> {};
template <> struct Codec<std::int64_t> : PrimitiveCodec<std::int64_t, PrimitiveType::Int64> {};
template <> struct Codec<std::uint64_t> : PrimitiveCodec<std::uint64_t, PrimitiveType::UInt64> {};
template <> struct Codec<float> : PrimitiveCodec<float, PrimitiveType::Single> {};
template <> struct Codec<double> : PrimitiveCodec<double, PrimitiveType::Double> {};
template <> struct Codec<Decimal> : PrimitiveCodec<Decimal, PrimitiveType::Decimal> {};
template <> struct Codec<DateTimeValue> : PrimitiveCodec<DateTimeValue, PrimitiveType::DateTime> {};
template <> struct Codec<TimeSpanValue> : PrimitiveCodec<TimeSpanValue, PrimitiveType::TimeSpan> {};

template <> struct Codec<std::string> {
    static TypeInfo Type(const SchemaSettings&) { return {BinaryType::String, PrimitiveType::None, {}, {}}; }
    static Value Write(const std::string& m, WriteContext&) { return m; }
    static void Read(std::string& m, const Value& v, ReadContext& ctx) {
        if (std::holds_alternative<std::monostate>(v)) {
            m.clear();
        } else if (const auto* s = std::get_if<std::string>(&v)) {
            m = *s;
        } else {
            ctx.Fail("expected a string");
        }
    }
    static void Allow(std::set<std::string>&) {}
};

template <class X> struct Codec<std::optional<X>> {
    static TypeInfo Type(const SchemaSettings& s) { return Codec<X>::Type(s); }
    static Value Write(const std::optional<X>& m, WriteContext& ctx) {
        return m ? Codec<X>::Write(*m, ctx) : Value{};
    }
    static void Read(std::optional<X>& m, const Value& v, ReadContext& ctx) {
        if (std::holds_alternative<std::monostate>(v)) {
            m.reset();
            return;
        }
        m.emplace();
        Codec<X>::Read(*m, v, ctx);
    }
    static void Allow(std::set<std::string>& names) { Codec<X>::Allow(names); }
};

/// Reads the members of `obj` that the schema names into `record`; members
/// missing from the stream keep the record's defaults, unknown ones are skipped.
void ReadMembers(const ClassSchema& schema, void* record, const ClassObject& obj, ReadContext& ctx);
ClassObject WriteMembers(const ClassSchema& schema, const void* record, WriteContext& ctx);
void AllowClass(const ClassSchema& schema, std::set<std::string>& names);

template <DescribedClass T> struct Codec<T> {
    static TypeInfo Type(const SchemaSettings& s) {
        return {BinaryType::Class, PrimitiveType::None, SchemaOf<T>().name, s.library};
    }
    static Value Write(const T& m, WriteContext& ctx) {
        std::int32_t id = ctx.Reserve();
        return ctx.Put(id, Object{WriteMembers(SchemaOf<T>(), &m, ctx)});
    }
    static void Read(T& m, const Value& v, ReadContext& ctx) {
        if (std::holds_alternative<std::monostate>(v)) return;
        const auto& schema = SchemaOf<T>();
        const ClassObject& obj = ctx.Class(v, schema.name);
        std::int32_t id = std::get<ObjectRef>(v).id;
        ctx.Enter(id);
        ReadMembers(schema, &m, obj, ctx);
        ctx.Leave(id);
    }
    static void Allow(std::set<std::string>& names) { AllowClass(SchemaOf<T>(), names); }
};

template <DescribedClass T> struct Codec<std::shared_ptr<T>> {
    static TypeInfo Type(const SchemaSettings& s) { return Codec<T>::Type(s); }
    static Value Write(const std::shared_ptr<T>& m, WriteContext& ctx) {
        if (!m) return {};
        if (auto id = ctx.SharedId(m.get())) return ObjectRef{*id};
        std::int32_t id = ctx.Reserve();
        ctx.SetSharedId(m.get(), id);
        return ctx.Put(id, Object{WriteMembers(SchemaOf<T>(), m.get(), ctx)});
    }
    static void Read(std::shared_ptr<T>& m, const Value& v, ReadContext& ctx) {
        if (std::holds_alternative<std::monostate>(v)) {
            m.reset();
            return;
        }
        const auto* ref = std::get_if<ObjectRef>(&v);
        if (!ref) ctx.Fail("expected an object of class " + SchemaOf<T>().name);
        if (auto known = ctx.Shared(ref->id)) {
            m = std::static_pointer_cast<T>(known);
            return;
        }
        auto record = std::make_shared<T>();
        Codec<T>::Read(*record, v, ctx);
        ctx.SetShared(ref->id, record);
        m = std::move(record);
    }
    static void Allow(std::set<std::string>& names) { Codec<T>::Allow(names); }
};

template <DescribedEnum E> struct Codec<E> {
    using Underlying = Codec<std::underlying_type_t<E>>;
    static TypeInfo Type(const SchemaSettings& s) {
        return {BinaryType::Class, PrimitiveType::None, EnumName<E>(), s.library};
    }
    static Value Write(const E& m, WriteContext& ctx) {
        ClassObject obj;
        obj.layout = ctx.EnumLayout(EnumName<E>(), Underlying::Type(ctx.settings()).primitive);
        obj.values.push_back(static_cast<std::underlying_type_t<E>>(m));
        obj.valueType = true;
        return ctx.Put(ctx.Reserve(), Object{std::move(obj)});
    }
    static void Read(E& m, const Value& v, ReadContext& ctx) {
        std::underlying_type_t<E> raw{};
        if (std::holds_alternative<ObjectRef>(v)) {
            const ClassObject& obj = ctx.Class(v, EnumName<E>());
            if (obj.values.size() != 1) ctx.Fail("enum " + EnumName<E>() + " without its value");
            Underlying::Read(raw, obj.values[0], ctx);
        } else {
            Underlying::Read(raw, v, ctx);
        }
        m = static_cast<E>(raw);
    }
    static void Allow(std::set<std::string>& names) { names.insert(EnumName<E>()); }
};

template <class E> struct ElementsCodec {
    static ArrayObject Write(const std::vector<E>& items, WriteContext& ctx) {
        ArrayObject array;
        array.elementType = Codec<E>::Type(ctx.settings());
        array.arrayType = IsArrayType(array.elementType) ? BinaryArrayType::Jagged : BinaryArrayType::Single;
        array.lengths.push_back(static_cast<std::int32_t>(items.size()));
        array.values.reserve(items.size());
        for (const E& e : items) array.values.push_back(Codec<E>::Write(e, ctx));
        return array;
    }
    static void Read(std::vector<E>& items, const ArrayObject& array, std::size_t count, ReadContext& ctx) {
        if (array.lengths.size() != 1 || count > array.values.size()) ctx.Fail("array of the wrong shape");
        items.clear();
        items.resize(count);
        for (std::size_t i = 0; i < count; ++i) Codec<E>::Read(items[i], array.values[i], ctx);
    }
};

template <class E> struct Codec<Array<E>> {
    static TypeInfo Type(const SchemaSettings& s) { return ArrayTypeOf(Codec<E>::Type(s)); }
    static Value Write(const Array<E>& m, WriteContext& ctx) {
        return ctx.Put(ctx.Reserve(), Object{ElementsCodec<E>::Write(m, ctx)});
    }
    static void Read(Array<E>& m, const Value& v, ReadContext& ctx) {
        if (std::holds_alternative<std::monostate>(v)) {
            m.clear();
            return;
        }
        const ArrayObject& array = ctx.Array(v);
        ElementsCodec<E>::Read(m, array, array.values.size(), ctx);
    }
    static void Allow(std::set<std::string>& names) { Codec<E>::Allow(names); }
};

template <class E> struct Codec<std::vector<E>> {
    static TypeInfo Type(const SchemaSettings& s) {
        return {BinaryType::SystemClass, PrimitiveType::None, ListName(Codec<E>::Type(s)), {}};
    }
    static Value Write(const std::vector<E>& m, WriteContext& ctx) {
        std::int32_t listId = ctx.Reserve();
        ClassObject list;
        list.layout = ctx.ListLayout(Codec<E>::Type(ctx.settings()));
        std::int32_t itemsId = ctx.Reserve();
        list.values = {ctx.Put(itemsId, Object{ElementsCodec<E>::Write(m, ctx)}),
                       static_cast<std::int32_t>(m.size()), std::int32_t{0}};
        return ctx.Put(listId, Object{std::move(list)});
    }
    static void Read(std::vector<E>& m, const Value& v, ReadContext& ctx);
    static void Allow(std::set<std::string>& names) {
        names.insert(NormalizeTypeName(Type(SchemaSettings::Default()).className));
        Codec<E>::Allow(names);
    }
};

/// The `_items` array and `_size` of a generic list object named `listName`
/// (normalized); no array for a list without items.
std::pair<const ArrayObject*, std::size_t> ListItems(const Value& v, const std::string& listName, ReadContext& ctx);

template <class E> void Codec<std::vector<E>>::Read(std::vector<E>& m, const Value& v, ReadContext& ctx) {
    if (std::holds_alternative<std::monostate>(v)) {
        m.clear();
        return;
    }
    static const std::string name = NormalizeTypeName(Type(SchemaSettings::Default()).className);
    auto [items, size] = ListItems(v, name, ctx);
    if (!items) {
        m.clear();
        return;
    }
    ElementsCodec<E>::Read(m, *items, size, ctx);
}

// ---- entry points --------------------------------------------------------

/// Every class a graph rooted at T may hold, by normalized name: the allow-list.
template <DescribedClass T> const std::set<std::string>& AllowedClasses() {
    static const std::set<std::string> names = [] {
        std::set<std::string> n;
        Codec<T>::Allow(n);
        return n;
    }();
    return names;
}

template <DescribedClass T> Graph ToGraph(const T& root, const SchemaSettings& settings = SchemaSettings::Default()) {
    WriteContext ctx(settings);
    Value v = Codec<T>::Write(root, ctx);
    return ctx.Finish(std::move(v));
}

template <class T> struct ObjectReadResult {
    std::shared_ptr<T> value; ///< empty when the stream was refused or held a null root
    std::string error;        ///< why it was refused
};

template <DescribedClass T> ObjectReadResult<T> FromGraph(const Graph& graph, const ReadLimits& limits = {}) {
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

template <DescribedClass T>
GraphWriteResult WriteObject(const T& root, const SchemaSettings& settings = SchemaSettings::Default()) {
    return WriteGraph(ToGraph(root, settings));
}

/// Reads a stream whose root is a T, building only the classes a T may hold.
template <DescribedClass T>
ObjectReadResult<T> ReadObject(std::span<const std::uint8_t> bytes, const ReadLimits& limits = {}) {
    const auto& allowed = AllowedClasses<T>();
    auto graph = ReadGraph(bytes, [&](std::string_view name) { return allowed.contains(std::string(name)); }, limits);
    if (!graph.graph) return {nullptr, graph.error};
    return FromGraph<T>(*graph.graph, limits);
}

} // namespace engine::serial
