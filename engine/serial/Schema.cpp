/*
 * Moves records described by a ClassSchema into and out of the serialized form, with two routes
 * each way. WriteMembers builds graph objects through WriteContext, while StreamContext writes
 * bytes straight from a queue of record pointers. Reading goes through ReadContext over a Graph or
 * TapeContext over a Tape; both check class names, match schema fields to the stream's members by
 * name and cache that match per layout. Each object read is meant to be bracketed by Enter and
 * Leave, which share the state that stops cycles, deep nesting and excessive work. The graph
 * reader reports what failed and in which field, the tape reader only that it failed.
 */
#include "engine/serial/Schema.h"

#include <algorithm>

namespace engine::serial {
namespace {

// A function-local static is built on first use, so the settings exist even when a static
// initializer elsewhere asks for them.
SchemaSettings& DefaultSettings() {
    static SchemaSettings settings;
    return settings;
}

/// A member name without a base-class prefix ("Base+field") and without the
/// backing-field form of an auto-property ("<field>k__BackingField").
std::string_view CanonicalMember(std::string_view name) {
    if (auto plus = name.rfind('+'); plus != std::string_view::npos) name = name.substr(plus + 1);
    constexpr std::string_view suffix = ">k__BackingField";
    // The suffix is 16 characters with its '>', so "<hp>k__BackingField" (19) yields the 2
    // characters "hp". The size test demands at least one character between the brackets;
    // "<>k__BackingField" stays as it is.
    if (name.size() > suffix.size() + 1 && name.front() == '<' && name.ends_with(suffix))
        name = name.substr(1, name.size() - suffix.size() - 1);
    return name;
}

// The exact pass must come first. With members "Base+id" and "id", the field "id" has to find
// index 1, while the canonical pass alone would stop at index 0. Among canonical matches the first
// wins, and -1 means the layout has no such member.
int FindMember(const ClassLayout& layout, const std::string& field) {
    const auto& names = layout.memberNames;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == field) return static_cast<int>(i);
    }
    std::string_view wanted = CanonicalMember(field);
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (CanonicalMember(names[i]) == wanted) return static_cast<int>(i);
    }
    return -1;
}

int FindExact(const ClassLayout& layout, std::string_view name) {
    for (std::size_t i = 0; i < layout.memberNames.size(); ++i) {
        if (layout.memberNames[i] == name) return static_cast<int>(i);
    }
    return -1;
}

} // namespace

const SchemaSettings& SchemaSettings::Default() { return DefaultSettings(); }
// Assigns in place, so references handed out by Default() stay valid and see the new values. There
// is no lock: call it while no other thread uses the defaults.
void SchemaSettings::SetDefault(SchemaSettings settings) { DefaultSettings() = std::move(settings); }

bool IsArrayType(const TypeInfo& type) {
    switch (type.binaryType) {
    case BinaryType::PrimitiveArray:
    case BinaryType::StringArray:
    case BinaryType::ObjectArray: return true;
    case BinaryType::Class:
    case BinaryType::SystemClass: return type.className.ends_with("]");
    default: return false;
    }
}

// Goes up one array level. Primitives, strings and objects have array kinds of their own; an array
// of those arrays has none and is expressed by name, so Int32 becomes PrimitiveArray, then the
// system class "System.Int32[][]", then "System.Int32[][][]". A class array keeps the library of
// its element.
TypeInfo ArrayTypeOf(const TypeInfo& element) {
    switch (element.binaryType) {
    case BinaryType::Primitive: return {BinaryType::PrimitiveArray, element.primitive, {}, {}};
    case BinaryType::String: return {BinaryType::StringArray, PrimitiveType::None, {}, {}};
    case BinaryType::Object: return {BinaryType::ObjectArray, PrimitiveType::None, {}, {}};
    case BinaryType::PrimitiveArray:
        return {BinaryType::SystemClass,
                PrimitiveType::None,
                std::string(PrimitiveClrName(element.primitive)) + "[][]",
                {}};
    case BinaryType::StringArray: return {BinaryType::SystemClass, PrimitiveType::None, "System.String[][]", {}};
    case BinaryType::ObjectArray: return {BinaryType::SystemClass, PrimitiveType::None, "System.Object[][]", {}};
    case BinaryType::SystemClass:
    case BinaryType::Class: return {element.binaryType, PrimitiveType::None, element.className + "[]", element.library};
    }
    return {};
}

std::string QualifiedName(const TypeInfo& type) {
    std::string system = ", " + std::string(kSystemLibrary);
    switch (type.binaryType) {
    case BinaryType::Primitive: return std::string(PrimitiveClrName(type.primitive)) + system;
    case BinaryType::String: return "System.String" + system;
    case BinaryType::Object: return "System.Object" + system;
    case BinaryType::PrimitiveArray: return std::string(PrimitiveClrName(type.primitive)) + "[]" + system;
    case BinaryType::StringArray: return "System.String[]" + system;
    case BinaryType::ObjectArray: return "System.Object[]" + system;
    case BinaryType::SystemClass: return type.className + system;
    case BinaryType::Class: return type.className + ", " + type.library;
    }
    return {};
}

// The outer brackets hold the argument list and the inner ones a single argument, whose qualified
// name contains commas itself. The result is also the key under which ListLayout caches, so lists
// of different elements get different layouts.
std::string ListName(const TypeInfo& element) {
    return "System.Collections.Generic.List`1[[" + QualifiedName(element) + "]]";
}

std::optional<std::int32_t> WriteContext::SharedId(const void* p) const {
    auto it = shared_.find(p);
    if (it == shared_.end()) return std::nullopt;
    return it->second;
}

ClassLayout ClassLayoutOf(const ClassSchema& schema, const SchemaSettings& settings) {
    ClassLayout layout{schema.name, settings.library, {}, {}};
    layout.memberNames.reserve(schema.fields.size());
    layout.memberTypes.reserve(schema.fields.size());
    for (const FieldDef& f : schema.fields) {
        layout.memberNames.push_back(f.name);
        layout.memberTypes.push_back(f.type(settings));
    }
    return layout;
}

// Unlike ClassLayoutOf, it leaves the library empty, because the list class belongs to the
// runtime. _version is part of the layout although ListItems never looks at it.
ClassLayout ListLayoutOf(const TypeInfo& element) {
    TypeInfo int32{BinaryType::Primitive, PrimitiveType::Int32, {}, {}};
    return {ListName(element), {}, {"_items", "_size", "_version"}, {ArrayTypeOf(element), int32, int32}};
}

// An enum is modelled as an object with the single member value__, which has the underlying
// primitive type.
ClassLayout EnumLayoutOf(const std::string& name, PrimitiveType underlying, const SchemaSettings& settings) {
    return {name, settings.library, {"value__"}, {{BinaryType::Primitive, underlying, {}, {}}}};
}

std::shared_ptr<const ClassLayout> WriteContext::Layout(const ClassSchema& schema) {
    // Schemas, lists and enums share this one cache, keyed by class name alone. The first layout
    // made under a name serves all later requests, so a name must stand for one layout within a
    // context.
    auto& layout = layouts_[schema.name];
    if (!layout) layout = std::make_shared<ClassLayout>(ClassLayoutOf(schema, settings_));
    return layout;
}

std::shared_ptr<const ClassLayout> WriteContext::ListLayout(const TypeInfo& element) {
    ClassLayout made = ListLayoutOf(element);
    auto& layout = layouts_[made.name];
    if (!layout) layout = std::make_shared<ClassLayout>(std::move(made));
    return layout;
}

std::shared_ptr<const ClassLayout> WriteContext::EnumLayout(const std::string& name, PrimitiveType underlying) {
    auto& layout = layouts_[name];
    if (!layout) layout = std::make_shared<ClassLayout>(EnumLayoutOf(name, underlying, settings_));
    return layout;
}

StreamContext::StreamContext(const SchemaSettings& settings) : settings_(settings) {
    queue_.reserve(1024);
    shared_.reserve(1024);
}

std::vector<std::uint8_t> StreamContext::Run(const void* root, ObjectWriter write) {
    out_.Header();
    // The header names the root as the first object; every object after it is
    // written in the order its first reference was met.
    queue_.push_back({root, write, out_.NextId()});
    for (std::size_t next = 0; next < queue_.size(); ++next) {
        // Copied, not referenced: write may call Reference, which appends to queue_ and can move
        // its storage. The loop uses an index and rereads the size for the same reason.
        Pending pending = queue_[next];
        pending.write(pending.object, *this, pending.id);
    }
    return out_.End();
}

// Takes a new id on every call without looking for an earlier one, so passing the same object
// twice writes it twice. Records that may be met more than once belong in SharedReference. The
// pointer is kept until Run reaches it, so the object must live that long.
void StreamContext::Reference(const void* object, ObjectWriter write) {
    std::int32_t id = out_.NextId();
    queue_.push_back({object, write, id});
    out_.Put(RecordType::MemberReference);
    out_.Raw(id);
}

void StreamContext::SharedReference(const void* record, ObjectWriter write) {
    // The 0 is a placeholder, replaced at once by a real id. Only the first meeting queues the
    // record; later ones repeat the id.
    auto [known, fresh] = shared_.try_emplace(record, 0);
    if (fresh) {
        known->second = out_.NextId();
        queue_.push_back({record, write, known->second});
    }
    out_.Put(RecordType::MemberReference);
    out_.Raw(known->second);
}

const ClassLayout& StreamContext::AddLayout(const void* key, ClassLayout layout) {
    auto named = layoutByName_.find(layout.name);
    if (named == layoutByName_.end()) {
        // Different keys with the same class name end up sharing one layout. The heap allocation
        // keeps its address fixed while the map grows, which both the name view and the pointers
        // in layoutByKey_ depend on.
        auto made = std::make_unique<ClassLayout>(std::move(layout));
        std::string_view name = made->name; // the key views the layout's own name
        named = layoutByName_.emplace(name, std::move(made)).first;
    }
    layoutByKey_[key] = named->second.get();
    return *named->second;
}

void StreamMembers(const ClassSchema& schema, const void* record, StreamContext& ctx, std::int32_t id) {
    ctx.out().ClassHeader(ctx.Layout(&schema, [&] { return ClassLayoutOf(schema, ctx.settings()); }), id);
    // Values carry no names, so they must follow the order of the header. Both walk schema.fields
    // from front to back.
    for (const FieldDef& f : schema.fields) f.stream(record, ctx);
}

// The queue holds raw pointers into the records, so root and everything it reaches must stay
// unchanged in place until this returns.
GraphWriteResult WriteStream(const void* root, StreamContext::ObjectWriter write, const SchemaSettings& settings) {
    GraphWriteResult result;
    try {
        StreamContext ctx(settings);
        result.bytes = ctx.Run(root, write);
    } catch (const WriteFailure& e) {
        result.error = e.what();
    }
    return result;
}

const ClassObject& ReadContext::Class(const Value& v, const std::string& name) const {
    const Object* obj = graph_.Find(v);
    const ClassObject* c = obj ? obj->AsClass() : nullptr;
    if (!c) Fail("expected an object of class " + name);
    // Normalizing is done once per layout and remembered by its address. The name asked for is
    // compared as given, so it must already be in normalized form.
    auto& normalized = names_[c->layout.get()];
    if (normalized.empty()) normalized = NormalizeTypeName(c->layout->name);
    if (normalized != name) Fail("expected class " + name + ", found " + c->layout->name);
    return *c;
}

const ArrayObject& ReadContext::Array(const Value& v) const {
    const Object* obj = graph_.Find(v);
    const ArrayObject* a = obj ? obj->AsArray() : nullptr;
    if (!a) Fail("expected an array");
    return *a;
}

// Gives, for each schema field, the index of its member in the layout, or -1. ReadMembers holds
// the returned reference while nested reads call Match again, so matches_ must keep its entries in
// place as it grows.
const std::vector<int>& ReadContext::Match(const ClassSchema& schema, const ClassLayout& layout) {
    auto [it, fresh] = matches_.try_emplace({&schema, &layout});
    if (fresh) {
        for (const FieldDef& f : schema.fields) it->second.push_back(FindMember(layout, f.name));
    }
    return it->second;
}

ReadContext::ReadContext(const Graph& graph, const ReadLimits& limits) : graph_(graph), limits_(limits) {
    // Enter pushes before it tests the depth, so one entry beyond the limit can occur: a limit of
    // 64 needs room for 65. The clamp keeps a negative limit from becoming a huge unsigned size.
    building_.reserve(static_cast<std::size_t>(std::max(limits.maxDepth, 0)) + 1);
    shared_.reserve(graph.objects.size());
}

void ReadContext::Enter(std::int32_t id) {
    // The objects being built are the path from the root, never deeper than
    // the depth limit: a short list to search.
    if (std::find(building_.begin(), building_.end(), id) != building_.end())
        Fail("reference cycle through object " + std::to_string(id));
    building_.push_back(id);
    if (++depth_ > limits_.maxDepth) Fail("objects nested deeper than " + std::to_string(limits_.maxDepth));
    // Depth alone does not bound the work. In a chain of 30 objects that each refer twice to the
    // next, rereading every reference would take about 2^30 visits, far above the default limit of
    // 2^21.
    if (++reads_ > limits_.maxValues) Fail("more object reads than " + std::to_string(limits_.maxValues));
}

// Calls must nest, as only the id on top is taken off. reads_ is not lowered, since it counts over
// the whole read.
void ReadContext::Leave(std::int32_t id) {
    if (!building_.empty() && building_.back() == id) building_.pop_back();
    --depth_;
}

std::shared_ptr<void> ReadContext::Shared(std::int32_t id, const ClassSchema& schema) const {
    auto it = shared_.find(id);
    // The record is held without its type, so the schema it was built with has to be the same one;
    // otherwise the caller gets null.
    return it == shared_.end() || it->second.schema != &schema ? nullptr : it->second.record;
}

void ReadMembers(const ClassSchema& schema, void* record, const ClassObject& obj, ReadContext& ctx) {
    const std::vector<int>& match = ctx.Match(schema, *obj.layout);
    for (std::size_t i = 0; i < schema.fields.size(); ++i) {
        // A field the stream does not have keeps the value already in the record.
        if (match[i] < 0) continue;
        const FieldDef& f = schema.fields[i];
        try {
            f.read(record, obj.values[static_cast<std::size_t>(match[i])], ctx);
        } catch (const SchemaError& e) {
            // Each level puts its own name in front as the error travels up, giving a path such as
            // "Outer.child: Inner.items: expected an array".
            throw SchemaError(schema.name + "." + f.name + ": " + e.what());
        }
    }
}

ClassObject WriteMembers(const ClassSchema& schema, const void* record, WriteContext& ctx) {
    ClassObject obj;
    obj.layout = ctx.Layout(schema);
    obj.values.reserve(schema.fields.size());
    for (const FieldDef& f : schema.fields) obj.values.push_back(f.write(record, ctx));
    return obj;
}

void AllowClass(const ClassSchema& schema, std::set<std::string>& names) {
    // Inserting before the recursion ends it for classes that contain themselves, directly or
    // through others.
    if (!names.insert(schema.name).second) return;
    for (const FieldDef& f : schema.fields) f.allow(names);
}

// Returns the backing array and the number of elements in use. The array may be longer, as a list
// keeps spare capacity: _size 3 over 4 items gives the array and 3, and the caller must ignore the
// fourth. A null array is accepted only with size 0 and comes back as a null pointer.
std::pair<const ArrayObject*, std::size_t> ListItems(const Value& v, const std::string& listName, ReadContext& ctx) {
    const ClassObject& list = ctx.Class(v, listName);
    int items = FindExact(*list.layout, "_items");
    int size = FindExact(*list.layout, "_size");
    if (items < 0 || size < 0) ctx.Fail("list without _items or _size");
    const auto* count = std::get_if<std::int32_t>(&list.values[static_cast<std::size_t>(size)]);
    if (!count || *count < 0) ctx.Fail("list size out of range");
    const Value& itemsValue = list.values[static_cast<std::size_t>(items)];
    if (std::holds_alternative<std::monostate>(itemsValue)) {
        if (*count != 0) ctx.Fail("list size out of range");
        return {nullptr, 0};
    }
    const ArrayObject& array = ctx.Array(itemsValue);
    if (static_cast<std::size_t>(*count) > array.values.size()) ctx.Fail("list size out of range");
    return {&array, static_cast<std::size_t>(*count)};
}



// layouts_ gets one cache slot per tape layout at the start, so a layout's index leads directly to
// its slot.
TapeContext::TapeContext(const Tape& tape, const ReadLimits& limits)
    : tape_(tape), limits_(limits), shared_(tape.objects.size()), layouts_(tape.layouts.size()) {
    building_.reserve(static_cast<std::size_t>(std::max(limits.maxDepth, 0)) + 1);
}

const TapeObject& TapeContext::Class(const Slot& v, const std::string& name) {
    if (v.kind != Slot::Kind::Ref) Fail();
    const TapeObject& obj = tape_.Object(v);
    if (obj.isArray) Fail();
    LayoutCache& layout = layouts_[obj.layout];
    // The names asked for are the schema's own strings: one found to match is
    // known by its address after.
    if (layout.matched == &name) return obj;
    if (layout.normalized.empty()) layout.normalized = NormalizeTypeName(tape_.layouts[obj.layout]->name);
    if (layout.normalized != name) Fail();
    // Keeps the address, so the string must outlive the context unchanged. Another string with
    // equal text still passes by comparison and then takes this place.
    layout.matched = &name;
    return obj;
}

const TapeObject& TapeContext::Array(const Slot& v) const {
    if (v.kind != Slot::Kind::Ref) Fail();
    const TapeObject& obj = tape_.Object(v);
    if (!obj.isArray) Fail();
    return obj;
}

const std::vector<int>& TapeContext::Match(const ClassSchema& schema, std::uint32_t layout) {
    auto& matches = layouts_[layout].matches;
    for (const auto& [known, match] : matches) {
        if (known == &schema) return match;
    }
    std::vector<int> match;
    match.reserve(schema.fields.size());
    // A missing member is stored as -1, so its absence is looked up only once too.
    for (const FieldDef& f : schema.fields) match.push_back(FindMember(*tape_.layouts[layout], f.name));
    return matches.emplace_back(&schema, std::move(match)).second;
}

// Remembers both positions per layout, including -1 for a member that is not there, which
// ListItems refuses.
std::pair<int, int> TapeContext::ListMembers(std::uint32_t layout) {
    auto& list = layouts_[layout].list;
    if (!list) {
        const ClassLayout& members = *tape_.layouts[layout];
        list.emplace(FindExact(members, "_items"), FindExact(members, "_size"));
    }
    return *list;
}

void TapeContext::Enter(const Slot& ref) {
    // The size field of a reference slot serves as the identity of its object here. The order of
    // checks is that of ReadContext::Enter: cycle, depth, total reads.
    if (std::find(building_.begin(), building_.end(), ref.size) != building_.end()) Fail();
    building_.push_back(ref.size);
    if (++depth_ > limits_.maxDepth) Fail();
    if (++reads_ > limits_.maxValues) Fail();
}

void TapeContext::Leave(const Slot& ref) {
    if (!building_.empty() && building_.back() == ref.size) building_.pop_back();
    --depth_;
}

void FillMembers(const ClassSchema& schema, void* record, const TapeObject& obj, TapeContext& ctx) {
    const std::vector<int>& match = ctx.Match(schema, obj.layout);
    for (std::size_t i = 0; i < schema.fields.size(); ++i) {
        if (match[i] < 0) continue;
        // Failures pass through without the field path that ReadMembers adds.
        schema.fields[i].fill(record, ctx.Value(obj, static_cast<std::size_t>(match[i])), ctx);
    }
}

std::pair<const TapeObject*, std::size_t> ListItems(const Slot& v, const std::string& listName, TapeContext& ctx) {
    const TapeObject& list = ctx.Class(v, listName);
    auto [items, size] = ctx.ListMembers(list.layout);
    if (items < 0 || size < 0) ctx.Fail();
    const Slot& count = ctx.Value(list, static_cast<std::size_t>(size));
    // The slot must be known to hold an Int32 before its payload is read as one. The sign is
    // tested next, because a negative count cast to size_t would turn into a huge one.
    if (count.kind != Slot::Kind::Primitive || count.primitive != PrimitiveType::Int32) ctx.Fail();
    const auto n = count.As<std::int32_t>();
    if (n < 0) ctx.Fail();
    const Slot& itemsValue = ctx.Value(list, static_cast<std::size_t>(items));
    if (itemsValue.kind == Slot::Kind::Null) {
        if (n != 0) ctx.Fail();
        return {nullptr, 0};
    }
    const TapeObject& array = ctx.Array(itemsValue);
    // A count equal to the array's length is a full list and passes; one more would send the
    // caller past the last element.
    if (static_cast<std::size_t>(n) > array.count) ctx.Fail();
    return {&array, static_cast<std::size_t>(n)};
}

} // namespace engine::serial
