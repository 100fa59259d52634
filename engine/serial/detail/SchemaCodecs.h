#pragma once
// The codecs of the typed layer: the write and read contexts and one Codec per
// member type (primitives, strings, optionals, records by value and shared,
// lists, arrays, enums). Internal to engine/serial: included by Schema.h after
// the schema table it builds on, never on its own.
#include "engine/serial/Graph.h"
#include "engine/serial/NrbfReader.h"
#include "engine/serial/NrbfWriter.h"
#include "engine/serial/detail/NrbfOut.h"
#include "engine/serial/detail/Tape.h"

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

/// The layouts of the typed layer: a described class, the runtime's generic
/// list of `element`, a boxed enum.
ClassLayout ClassLayoutOf(const ClassSchema& schema, const SchemaSettings& settings);
ClassLayout ListLayoutOf(const TypeInfo& element);
ClassLayout EnumLayoutOf(const std::string& name, PrimitiveType underlying, const SchemaSettings& settings);

/// Writes typed records straight into a stream: the same records in the same
/// order, byte for byte, as WriteGraph of ToGraph gives, without building the
/// graph in between. Records are referred to while the stream is written, so
/// they must not change until it is done.
class StreamContext {
public:
    /// Writes the object at `object` under stream id `id`.
    using ObjectWriter = void (*)(const void* object, StreamContext& ctx, std::int32_t id);

    explicit StreamContext(const SchemaSettings& settings);

    const SchemaSettings& settings() const { return settings_; }
    NrbfOut& out() { return out_; }

    /// The whole stream of the records reachable from `root`, the first object.
    std::vector<std::uint8_t> Run(const void* root, ObjectWriter write);

    /// A reference to an object of its own, queued to be written after the current one.
    void Reference(const void* object, ObjectWriter write);
    /// A reference to a shared record: queued at its first use, the same id after.
    void SharedReference(const void* record, ObjectWriter write);

    /// The layout keyed by `key` (one key a described class, list or enum
    /// type), made by `make` at its first use; layouts of one name are one.
    template <class Make>
    const ClassLayout& Layout(const void* key, Make&& make) {
        if (auto it = layoutByKey_.find(key); it != layoutByKey_.end()) return *it->second;
        return AddLayout(key, make());
    }
    /// The declared element type keyed by `key`, made by `make` at its first use.
    template <class Make>
    const TypeInfo& ElementType(const void* key, Make&& make) {
        auto& type = elementTypes_[key];
        if (!type) type = std::make_unique<TypeInfo>(make());
        return *type;
    }

private:
    struct Pending {
        const void* object;
        ObjectWriter write;
        std::int32_t id;
    };

    const ClassLayout& AddLayout(const void* key, ClassLayout layout);

    const SchemaSettings& settings_;
    NrbfOut out_;
    std::vector<Pending> queue_;
    std::unordered_map<const void*, std::int32_t> shared_;
    std::unordered_map<const void*, const ClassLayout*> layoutByKey_;
    std::unordered_map<std::string_view, std::unique_ptr<ClassLayout>> layoutByName_;
    std::unordered_map<const void*, std::unique_ptr<TypeInfo>> elementTypes_;
};

/// A stream written by `write` from `root`; a record no stream can hold gives the error.
GraphWriteResult WriteStream(const void* root, StreamContext::ObjectWriter write, const SchemaSettings& settings);

/// One key per element type E, for the layouts and element types of its lists and arrays.
template <class E>
struct ElementKey {
    static constexpr char key = 0;
};

/// Reads typed records from the generic graph.
/// A record read from a shared object, with the schema of its type.
struct SharedRecord {
    const ClassSchema* schema = nullptr;
    std::shared_ptr<void> record;
};

class ReadContext {
public:
    ReadContext(const Graph& graph, const ReadLimits& limits);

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

    /// The record read from shared object `id` as a `schema`. An object is
    /// shared only among uses of one record type: another use reads it afresh,
    /// as the class check of that type decides.
    std::shared_ptr<void> Shared(std::int32_t id, const ClassSchema& schema) const;
    void SetShared(std::int32_t id, const ClassSchema& schema, std::shared_ptr<void> p) {
        shared_[id] = {&schema, std::move(p)};
    }

private:
    const Graph& graph_;
    const ReadLimits& limits_;
    int depth_ = 0;
    std::size_t reads_ = 0;
    std::vector<std::int32_t> building_; ///< the objects being read, from the root down
    std::unordered_map<std::int32_t, SharedRecord> shared_;
    std::map<std::pair<const ClassSchema*, const ClassLayout*>, std::vector<int>> matches_;
    mutable std::unordered_map<const ClassLayout*, std::string> names_;
};

/// Fills typed records straight from a tape, with the checks of ReadContext.
/// Any misfit throws SchemaError without a message of its own: the caller
/// reads the graph then, whose typed reading names it.
class TapeContext {
public:
    TapeContext(const Tape& tape, const ReadLimits& limits);

    [[noreturn]] static void Fail() { throw SchemaError(""); }

    const Tape& tape() const { return tape_; }
    const Slot& Value(const TapeObject& obj, std::size_t i) const { return tape_.values[obj.first + i]; }

    /// The class object `v` refers to, checked to be a `name` (normalized).
    const TapeObject& Class(const Slot& v, const std::string& name);
    const TapeObject& Array(const Slot& v) const;
    /// For each schema field, the index of the layout member that holds it, or -1.
    const std::vector<int>& Match(const ClassSchema& schema, std::uint32_t layout);
    /// The indexes of a list's `_items` and `_size` members, -1 for a missing one.
    std::pair<int, int> ListMembers(std::uint32_t layout);

    void Enter(const Slot& ref);
    void Leave(const Slot& ref);

    /// The record read from the shared object `ref` refers to, as ReadContext::Shared keeps it.
    SharedRecord& Shared(const Slot& ref) { return shared_[ref.size]; }

private:
    struct LayoutCache {
        std::string normalized;
        const std::string* matched = nullptr; ///< the last name found equal to it
        std::vector<std::pair<const ClassSchema*, std::vector<int>>> matches;
        std::optional<std::pair<int, int>> list;
    };

    const Tape& tape_;
    const ReadLimits& limits_;
    int depth_ = 0;
    std::size_t reads_ = 0;
    std::vector<std::uint32_t> building_; ///< the objects being read, from the root down
    std::vector<SharedRecord> shared_; ///< by object index
    std::vector<LayoutCache> layouts_;
};

// ---- codecs --------------------------------------------------------------

template <class M, PrimitiveType P>
struct PrimitiveCodec {
    static TypeInfo Type(const SchemaSettings&) { return {BinaryType::Primitive, P, {}, {}}; }
    static Value Write(const M& m, WriteContext&) { return m; }
    static void Stream(const M& m, StreamContext& ctx) { ctx.out().Primitive(m); }
    static void Read(M& m, const Value& v, ReadContext& ctx) {
        const M* x = std::get_if<M>(&v);
        if (!x) ctx.Fail("expected a " + std::string(PrimitiveTypeName(P)));
        m = *x;
    }
    static void Fill(M& m, const Slot& v, TapeContext& ctx) {
        if (v.kind != Slot::Kind::Primitive || v.primitive != P) ctx.Fail();
        if constexpr (std::is_same_v<M, bool>)
            m = v.bits != 0;
        else if constexpr (std::is_same_v<M, Decimal>)
            m = Decimal{std::string(ctx.tape().Text(v))};
        else if constexpr (std::is_same_v<M, TimeSpanValue>)
            m = TimeSpanValue{v.As<std::int64_t>()};
        else if constexpr (std::is_same_v<M, DateTimeValue>)
            m = DateTimeValue{v.As<std::int64_t>(), v.dateKind};
        else
            m = v.As<M>();
    }
    static void Allow(std::set<std::string>&) {}
};

template <>
struct Codec<bool> : PrimitiveCodec<bool, PrimitiveType::Boolean> {};
template <>
struct Codec<std::uint8_t> : PrimitiveCodec<std::uint8_t, PrimitiveType::Byte> {};
template <>
struct Codec<std::int8_t> : PrimitiveCodec<std::int8_t, PrimitiveType::SByte> {};
template <>
struct Codec<char16_t> : PrimitiveCodec<char16_t, PrimitiveType::Char> {};
template <>
struct Codec<std::int16_t> : PrimitiveCodec<std::int16_t, PrimitiveType::Int16> {};
template <>
struct Codec<std::uint16_t> : PrimitiveCodec<std::uint16_t, PrimitiveType::UInt16> {};
template <>
struct Codec<std::int32_t> : PrimitiveCodec<std::int32_t, PrimitiveType::Int32> {};
template <>
struct Codec<std::uint32_t> : PrimitiveCodec<std::uint32_t, PrimitiveType::UInt32> {};
template <>
struct Codec<std::int64_t> : PrimitiveCodec<std::int64_t, PrimitiveType::Int64> {};
template <>
struct Codec<std::uint64_t> : PrimitiveCodec<std::uint64_t, PrimitiveType::UInt64> {};
template <>
struct Codec<float> : PrimitiveCodec<float, PrimitiveType::Single> {};
template <>
struct Codec<double> : PrimitiveCodec<double, PrimitiveType::Double> {};
template <>
struct Codec<Decimal> : PrimitiveCodec<Decimal, PrimitiveType::Decimal> {};
template <>
struct Codec<DateTimeValue> : PrimitiveCodec<DateTimeValue, PrimitiveType::DateTime> {};
template <>
struct Codec<TimeSpanValue> : PrimitiveCodec<TimeSpanValue, PrimitiveType::TimeSpan> {};

template <>
struct Codec<std::string> {
    static TypeInfo Type(const SchemaSettings&) { return {BinaryType::String, PrimitiveType::None, {}, {}}; }
    static Value Write(const std::string& m, WriteContext&) { return m; }
    static void Stream(const std::string& m, StreamContext& ctx) { ctx.out().StringRecord(m); }
    static void Read(std::string& m, const Value& v, ReadContext& ctx) {
        if (std::holds_alternative<std::monostate>(v)) {
            m.clear();
        } else if (const auto* s = std::get_if<std::string>(&v)) {
            m = *s;
        } else {
            ctx.Fail("expected a string");
        }
    }
    static void Fill(std::string& m, const Slot& v, TapeContext& ctx) {
        if (v.kind == Slot::Kind::Null) {
            m.clear();
        } else if (v.kind == Slot::Kind::String) {
            m.assign(ctx.tape().Text(v));
        } else {
            ctx.Fail();
        }
    }
    static void Allow(std::set<std::string>&) {}
};

template <class X>
struct Codec<std::optional<X>> {
    static TypeInfo Type(const SchemaSettings& s) { return Codec<X>::Type(s); }
    static Value Write(const std::optional<X>& m, WriteContext& ctx) { return m ? Codec<X>::Write(*m, ctx) : Value{}; }
    static void Stream(const std::optional<X>& m, StreamContext& ctx) {
        if (m) return Codec<X>::Stream(*m, ctx);
        TypeInfo type = Codec<X>::Type(ctx.settings());
        if (type.binaryType == BinaryType::Primitive)
            throw WriteFailure("value is not a " + std::string(PrimitiveTypeName(type.primitive)));
        ctx.out().Put(RecordType::ObjectNull);
    }
    static void Read(std::optional<X>& m, const Value& v, ReadContext& ctx) {
        if (std::holds_alternative<std::monostate>(v)) {
            m.reset();
            return;
        }
        m.emplace();
        Codec<X>::Read(*m, v, ctx);
    }
    static void Fill(std::optional<X>& m, const Slot& v, TapeContext& ctx) {
        if (v.kind == Slot::Kind::Null) {
            m.reset();
            return;
        }
        m.emplace();
        Codec<X>::Fill(*m, v, ctx);
    }
    static void Allow(std::set<std::string>& names) { Codec<X>::Allow(names); }
};

/// Reads the members of `obj` that the schema names into `record`; members
/// missing from the stream keep the record's defaults, unknown ones are skipped.
void ReadMembers(const ClassSchema& schema, void* record, const ClassObject& obj, ReadContext& ctx);
void FillMembers(const ClassSchema& schema, void* record, const TapeObject& obj, TapeContext& ctx);
ClassObject WriteMembers(const ClassSchema& schema, const void* record, WriteContext& ctx);
/// Writes a described class object: its class record and its members.
void StreamMembers(const ClassSchema& schema, const void* record, StreamContext& ctx, std::int32_t id);
void AllowClass(const ClassSchema& schema, std::set<std::string>& names);

template <DescribedClass T>
struct Codec<T> {
    static TypeInfo Type(const SchemaSettings& s) {
        return {BinaryType::Class, PrimitiveType::None, SchemaOf<T>().name, s.library};
    }
    static Value Write(const T& m, WriteContext& ctx) {
        std::int32_t id = ctx.Reserve();
        return ctx.Put(id, Object{WriteMembers(SchemaOf<T>(), &m, ctx)});
    }
    static void StreamObject(const void* record, StreamContext& ctx, std::int32_t id) {
        StreamMembers(SchemaOf<T>(), record, ctx, id);
    }
    static void Stream(const T& m, StreamContext& ctx) { ctx.Reference(&m, &StreamObject); }
    static void Read(T& m, const Value& v, ReadContext& ctx) {
        if (std::holds_alternative<std::monostate>(v)) return;
        const auto& schema = SchemaOf<T>();
        const ClassObject& obj = ctx.Class(v, schema.name);
        std::int32_t id = std::get<ObjectRef>(v).id;
        ctx.Enter(id);
        ReadMembers(schema, &m, obj, ctx);
        ctx.Leave(id);
    }
    static void Fill(T& m, const Slot& v, TapeContext& ctx) {
        if (v.kind == Slot::Kind::Null) return;
        const auto& schema = SchemaOf<T>();
        const TapeObject& obj = ctx.Class(v, schema.name);
        ctx.Enter(v);
        FillMembers(schema, &m, obj, ctx);
        ctx.Leave(v);
    }
    static void Allow(std::set<std::string>& names) { AllowClass(SchemaOf<T>(), names); }
};

template <DescribedClass T>
struct Codec<std::shared_ptr<T>> {
    static TypeInfo Type(const SchemaSettings& s) { return Codec<T>::Type(s); }
    static Value Write(const std::shared_ptr<T>& m, WriteContext& ctx) {
        if (!m) return {};
        if (auto id = ctx.SharedId(m.get())) return ObjectRef{*id};
        std::int32_t id = ctx.Reserve();
        ctx.SetSharedId(m.get(), id);
        return ctx.Put(id, Object{WriteMembers(SchemaOf<T>(), m.get(), ctx)});
    }
    static void Stream(const std::shared_ptr<T>& m, StreamContext& ctx) {
        if (!m) return ctx.out().Put(RecordType::ObjectNull);
        ctx.SharedReference(m.get(), &Codec<T>::StreamObject);
    }
    static void Read(std::shared_ptr<T>& m, const Value& v, ReadContext& ctx) {
        if (std::holds_alternative<std::monostate>(v)) {
            m.reset();
            return;
        }
        const auto* ref = std::get_if<ObjectRef>(&v);
        if (!ref) ctx.Fail("expected an object of class " + SchemaOf<T>().name);
        if (auto known = ctx.Shared(ref->id, SchemaOf<T>())) {
            m = std::static_pointer_cast<T>(known);
            return;
        }
        auto record = std::make_shared<T>();
        Codec<T>::Read(*record, v, ctx);
        ctx.SetShared(ref->id, SchemaOf<T>(), record);
        m = std::move(record);
    }
    static void Fill(std::shared_ptr<T>& m, const Slot& v, TapeContext& ctx) {
        if (v.kind == Slot::Kind::Null) {
            m.reset();
            return;
        }
        if (v.kind != Slot::Kind::Ref) ctx.Fail();
        SharedRecord& shared = ctx.Shared(v);
        if (shared.schema == &SchemaOf<T>()) {
            m = std::static_pointer_cast<T>(shared.record);
            return;
        }
        auto record = std::make_shared<T>();
        Codec<T>::Fill(*record, v, ctx);
        ctx.Shared(v) = {&SchemaOf<T>(), record};
        m = std::move(record);
    }
    static void Allow(std::set<std::string>& names) { Codec<T>::Allow(names); }
};

template <DescribedEnum E>
struct Codec<E> {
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
    /// A value type: written inline where it is used.
    static void Stream(const E& m, StreamContext& ctx) {
        const ClassLayout& layout = ctx.Layout(&EnumName<E>(), [&] {
            return EnumLayoutOf(EnumName<E>(), Underlying::Type(ctx.settings()).primitive, ctx.settings());
        });
        ctx.out().ClassHeader(layout, ctx.out().NextValueId());
        Underlying::Stream(static_cast<std::underlying_type_t<E>>(m), ctx);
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
    static void Fill(E& m, const Slot& v, TapeContext& ctx) {
        std::underlying_type_t<E> raw{};
        if (v.kind == Slot::Kind::Ref) {
            const TapeObject& obj = ctx.Class(v, EnumName<E>());
            if (obj.count != 1) ctx.Fail();
            Underlying::Fill(raw, ctx.Value(obj, 0), ctx);
        } else {
            Underlying::Fill(raw, v, ctx);
        }
        m = static_cast<E>(raw);
    }
    static void Allow(std::set<std::string>& names) { names.insert(EnumName<E>()); }
};

/// True for an element written as null: an empty optional or shared record.
template <class E>
bool IsNullElement(const E&) {
    return false;
}
template <class X>
bool IsNullElement(const std::optional<X>& e) {
    return !e;
}
template <class X>
bool IsNullElement(const std::shared_ptr<X>& e) {
    return !e;
}

template <class E>
struct ElementsCodec {
    static ArrayObject Write(const std::vector<E>& items, WriteContext& ctx) {
        ArrayObject array;
        array.elementType = Codec<E>::Type(ctx.settings());
        array.arrayType = IsArrayType(array.elementType) ? BinaryArrayType::Jagged : BinaryArrayType::Single;
        array.lengths.push_back(static_cast<std::int32_t>(items.size()));
        array.values.reserve(items.size());
        for (const E& e : items) array.values.push_back(Codec<E>::Write(e, ctx));
        return array;
    }
    /// Writes the array object of `items`, a std::vector<E>.
    static void StreamArray(const void* items, StreamContext& ctx, std::int32_t id) {
        const auto& elements = *static_cast<const std::vector<E>*>(items);
        const TypeInfo& type = ctx.ElementType(&ElementKey<E>::key, [&] { return Codec<E>::Type(ctx.settings()); });
        if (elements.size() > 0x7FFFFFFFu) throw WriteFailure("array too large");
        const auto length = static_cast<std::int32_t>(elements.size());
        NrbfOut& out = ctx.out();
        out.ArrayHeader(id, IsArrayType(type) ? BinaryArrayType::Jagged : BinaryArrayType::Single, {&length, 1}, {},
                        type);
        if (type.binaryType == BinaryType::Primitive) {
            for (const E& e : elements) Codec<E>::Stream(e, ctx);
            return;
        }
        for (std::size_t i = 0; i < elements.size();) {
            std::size_t run = 0;
            while (i + run < elements.size() && IsNullElement(elements[i + run])) ++run;
            if (run == 0) {
                Codec<E>::Stream(elements[i++], ctx);
            } else {
                out.NullRun(run);
                i += run;
            }
        }
    }
    static void Read(std::vector<E>& items, const ArrayObject& array, std::size_t count, ReadContext& ctx) {
        if (array.lengths.size() != 1 || count > array.values.size()) ctx.Fail("array of the wrong shape");
        items.clear();
        items.resize(count);
        for (std::size_t i = 0; i < count; ++i) Codec<E>::Read(items[i], array.values[i], ctx);
    }
    static void Read(std::vector<E>& items, const TapeObject& array, std::size_t count, TapeContext& ctx) {
        if (array.rank != 1 || count > array.count) ctx.Fail();
        items.clear();
        items.resize(count);
        for (std::size_t i = 0; i < count; ++i) Codec<E>::Fill(items[i], ctx.Value(array, i), ctx);
    }
};

template <class E>
struct Codec<Array<E>> {
    static TypeInfo Type(const SchemaSettings& s) { return ArrayTypeOf(Codec<E>::Type(s)); }
    static Value Write(const Array<E>& m, WriteContext& ctx) {
        return ctx.Put(ctx.Reserve(), Object{ElementsCodec<E>::Write(m, ctx)});
    }
    static void Stream(const Array<E>& m, StreamContext& ctx) {
        ctx.Reference(static_cast<const std::vector<E>*>(&m), &ElementsCodec<E>::StreamArray);
    }
    static void Read(Array<E>& m, const Value& v, ReadContext& ctx) {
        if (std::holds_alternative<std::monostate>(v)) {
            m.clear();
            return;
        }
        const ArrayObject& array = ctx.Array(v);
        ElementsCodec<E>::Read(m, array, array.values.size(), ctx);
    }
    static void Fill(Array<E>& m, const Slot& v, TapeContext& ctx) {
        if (v.kind == Slot::Kind::Null) {
            m.clear();
            return;
        }
        const TapeObject& array = ctx.Array(v);
        ElementsCodec<E>::Read(m, array, array.count, ctx);
    }
    static void Allow(std::set<std::string>& names) { Codec<E>::Allow(names); }
};

template <class E>
struct Codec<std::vector<E>> {
    static TypeInfo Type(const SchemaSettings& s) {
        return {BinaryType::SystemClass, PrimitiveType::None, ListName(Codec<E>::Type(s)), {}};
    }
    static Value Write(const std::vector<E>& m, WriteContext& ctx) {
        std::int32_t listId = ctx.Reserve();
        ClassObject list;
        list.layout = ctx.ListLayout(Codec<E>::Type(ctx.settings()));
        std::int32_t itemsId = ctx.Reserve();
        list.values = {ctx.Put(itemsId, Object{ElementsCodec<E>::Write(m, ctx)}), static_cast<std::int32_t>(m.size()),
                       std::int32_t{0}};
        return ctx.Put(listId, Object{std::move(list)});
    }
    static void StreamList(const void* list, StreamContext& ctx, std::int32_t id) {
        const auto& items = *static_cast<const std::vector<E>*>(list);
        const ClassLayout& layout = ctx.Layout(&ElementKey<E>::key, [&] {
            return ListLayoutOf(ctx.ElementType(&ElementKey<E>::key, [&] { return Codec<E>::Type(ctx.settings()); }));
        });
        NrbfOut& out = ctx.out();
        out.ClassHeader(layout, id);
        ctx.Reference(list, &ElementsCodec<E>::StreamArray);
        out.Raw(static_cast<std::int32_t>(items.size()));
        out.Raw(std::int32_t{0});
    }
    static void Stream(const std::vector<E>& m, StreamContext& ctx) { ctx.Reference(&m, &StreamList); }
    static void Read(std::vector<E>& m, const Value& v, ReadContext& ctx);
    static void Fill(std::vector<E>& m, const Slot& v, TapeContext& ctx);
    static void Allow(std::set<std::string>& names) {
        names.insert(NormalizeTypeName(Type(SchemaSettings::Default()).className));
        Codec<E>::Allow(names);
    }
};

/// The `_items` array and `_size` of a generic list object named `listName`
/// (normalized); no array for a list without items.
std::pair<const ArrayObject*, std::size_t> ListItems(const Value& v, const std::string& listName, ReadContext& ctx);
std::pair<const TapeObject*, std::size_t> ListItems(const Slot& v, const std::string& listName, TapeContext& ctx);

inline bool IsNull(const Value& v) { return std::holds_alternative<std::monostate>(v); }
inline bool IsNull(const Slot& v) { return v.kind == Slot::Kind::Null; }

/// Reads a list from a graph value or fills it from a tape slot: the same steps on either.
template <class E, class V, class Context>
void ReadList(std::vector<E>& m, const V& v, Context& ctx) {
    if (IsNull(v)) {
        m.clear();
        return;
    }
    static const std::string name = NormalizeTypeName(Codec<std::vector<E>>::Type(SchemaSettings::Default()).className);
    auto [items, size] = ListItems(v, name, ctx);
    if (!items) {
        m.clear();
        return;
    }
    ElementsCodec<E>::Read(m, *items, size, ctx);
}

template <class E>
void Codec<std::vector<E>>::Read(std::vector<E>& m, const Value& v, ReadContext& ctx) {
    ReadList(m, v, ctx);
}

template <class E>
void Codec<std::vector<E>>::Fill(std::vector<E>& m, const Slot& v, TapeContext& ctx) {
    ReadList(m, v, ctx);
}

} // namespace engine::serial
