#include "engine/serial/NrbfWriter.h"

#include <cstring>
#include <deque>
#include <stdexcept>
#include <unordered_map>

namespace engine::serial {
namespace {

struct WriteFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

constexpr int kMaxInlineDepth = 64;

class Writer {
public:
    explicit Writer(const Graph& graph) : graph_(graph) {}

    std::vector<std::uint8_t> Run() {
        Put(RecordType::SerializedStreamHeader);
        Raw<std::int32_t>(1);  // root id
        Raw<std::int32_t>(-1); // header id
        Raw<std::int32_t>(1);
        Raw<std::int32_t>(0);
        if (const auto* s = std::get_if<std::string>(&graph_.root)) {
            WriteString(*s);
        } else if (const auto* ref = std::get_if<ObjectRef>(&graph_.root)) {
            assigned_[ref->id] = nextId_++;
            queue_.push_back(ref->id);
        } else {
            throw WriteFailure("the root is neither an object nor a string");
        }
        while (!queue_.empty()) {
            std::int32_t id = queue_.front();
            queue_.pop_front();
            WriteObject(Lookup(id), assigned_.at(id), 0);
        }
        Put(RecordType::MessageEnd);
        return std::move(out_);
    }

private:
    template <class T>
    void Raw(T value) {
        std::uint8_t buffer[sizeof(T)];
        std::memcpy(buffer, &value, sizeof(T));
        out_.insert(out_.end(), buffer, buffer + sizeof(T));
    }
    void Put(RecordType type) { out_.push_back(static_cast<std::uint8_t>(type)); }
    void Put(std::uint8_t b) { out_.push_back(b); }

    void String(std::string_view s) {
        if (s.size() > 0x7FFFFFFFu) throw WriteFailure("string too long");
        auto n = static_cast<std::uint32_t>(s.size());
        do {
            std::uint8_t b = n & 0x7F;
            n >>= 7;
            Put(static_cast<std::uint8_t>(n ? b | 0x80 : b));
        } while (n);
        out_.insert(out_.end(), s.begin(), s.end());
    }

    void Char(char16_t c) {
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

    void Primitive(const Value& v, PrimitiveType type) {
        if (PrimitiveOf(v) != type) throw WriteFailure("value is not a " + std::string(PrimitiveTypeName(type)));
        std::visit(
            [&](const auto& x) {
                using T = std::decay_t<decltype(x)>;
                if constexpr (std::is_same_v<T, bool>)
                    Put(static_cast<std::uint8_t>(x ? 1 : 0));
                else if constexpr (std::is_same_v<T, char16_t>)
                    Char(x);
                else if constexpr (std::is_same_v<T, Decimal>) {
                    if (!IsDecimalText(x.text)) throw WriteFailure("malformed decimal \"" + x.text + "\"");
                    String(x.text);
                } else if constexpr (std::is_same_v<T, TimeSpanValue>)
                    Raw(x.ticks);
                else if constexpr (std::is_same_v<T, DateTimeValue>)
                    Raw(static_cast<std::uint64_t>(x.ticks) | (static_cast<std::uint64_t>(x.kind & 3) << 62));
                else if constexpr (std::is_arithmetic_v<T>)
                    Raw(x);
            },
            v);
    }

    const Object& Lookup(std::int32_t id) const {
        const Object* obj = graph_.Find(id);
        if (!obj) throw WriteFailure("reference to missing object " + std::to_string(id));
        return *obj;
    }

    std::int32_t LibraryId(const std::string& name) {
        auto it = libraries_.find(name);
        if (it != libraries_.end()) return it->second;
        std::int32_t id = nextId_++;
        Put(RecordType::BinaryLibrary);
        Raw(id);
        String(name);
        libraries_[name] = id;
        return id;
    }

    /// Writes the library records a type needs before the record that uses it.
    void EnsureLibraries(const TypeInfo& type) {
        if (type.binaryType == BinaryType::Class) LibraryId(type.library);
    }

    void WriteTypeCodes(const TypeInfo& type) {
        switch (type.binaryType) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray: Put(static_cast<std::uint8_t>(type.primitive)); break;
        case BinaryType::SystemClass: String(type.className); break;
        case BinaryType::Class:
            String(type.className);
            Raw(libraries_.at(type.library));
            break;
        default: break;
        }
    }

    void WriteObject(const Object& obj, std::int32_t id, int depth) {
        if (depth > kMaxInlineDepth) throw WriteFailure("value types nested too deep");
        if (const auto* c = obj.AsClass())
            WriteClass(*c, id, depth);
        else
            WriteArray(*obj.AsArray(), id, depth);
    }

    void WriteClass(const ClassObject& obj, std::int32_t id, int depth) {
        const ClassLayout& layout = *obj.layout;
        if (obj.values.size() != layout.memberNames.size())
            throw WriteFailure("class " + layout.name + ": member count does not match its values");
        bool typed = !layout.memberTypes.empty();
        if (typed && layout.memberTypes.size() != layout.memberNames.size())
            throw WriteFailure("class " + layout.name + ": member types do not match its members");
        auto known = layoutIds_.find(obj.layout.get());
        if (known != layoutIds_.end()) {
            Put(RecordType::ClassWithId);
            Raw(id);
            Raw(known->second);
        } else {
            WriteLayout(layout, id, typed);
            layoutIds_[obj.layout.get()] = id;
        }
        for (std::size_t i = 0; i < obj.values.size(); ++i) {
            if (typed && layout.memberTypes[i].binaryType == BinaryType::Primitive) {
                Primitive(obj.values[i], layout.memberTypes[i].primitive);
            } else {
                WriteValue(obj.values[i], depth);
            }
        }
    }

    void WriteLayout(const ClassLayout& layout, std::int32_t id, bool typed) {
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
            for (const TypeInfo& t : layout.memberTypes) Put(static_cast<std::uint8_t>(t.binaryType));
            for (const TypeInfo& t : layout.memberTypes) WriteTypeCodes(t);
        }
        if (!system) Raw(libraryId);
    }

    void WriteString(const std::string& s) {
        if (auto it = strings_.find(s); it != strings_.end()) {
            Put(RecordType::MemberReference);
            Raw(it->second);
            return;
        }
        std::int32_t id = nextId_++;
        strings_[s] = id;
        Put(RecordType::BinaryObjectString);
        Raw(id);
        String(s);
    }

    /// A member or element value written as a record of its own.
    void WriteValue(const Value& v, int depth) {
        if (std::holds_alternative<std::monostate>(v)) {
            Put(RecordType::ObjectNull);
        } else if (const auto* s = std::get_if<std::string>(&v)) {
            WriteString(*s);
        } else if (const auto* ref = std::get_if<ObjectRef>(&v)) {
            WriteReference(*ref, depth);
        } else {
            Put(RecordType::MemberPrimitiveTyped);
            PrimitiveType type = PrimitiveOf(v);
            Put(static_cast<std::uint8_t>(type));
            Primitive(v, type);
        }
    }

    void WriteReference(ObjectRef ref, int depth) {
        const Object& obj = Lookup(ref.id);
        auto known = assigned_.find(ref.id);
        if (known == assigned_.end()) {
            if (const auto* c = obj.AsClass(); c && c->valueType) {
                // Inline at its first use; a later use (never made by the runtime,
                // but possible in a read graph) refers back to it.
                std::int32_t id = nextValueId_--;
                assigned_[ref.id] = id;
                WriteObject(obj, id, depth + 1);
                return;
            }
            known = assigned_.emplace(ref.id, nextId_++).first;
            queue_.push_back(ref.id);
        }
        Put(RecordType::MemberReference);
        Raw(known->second);
    }

    void WriteArray(const ArrayObject& array, std::int32_t id, int depth) {
        std::int64_t total = 1;
        for (std::int32_t length : array.lengths) {
            if (length < 0) throw WriteFailure("negative array length");
            total *= length;
            if (total > 0x7FFFFFFF) throw WriteFailure("array too large");
        }
        if (array.lengths.empty() || static_cast<std::int64_t>(array.values.size()) != total)
            throw WriteFailure("array lengths do not match its values");
        bool plain = array.arrayType == BinaryArrayType::Single && array.lengths.size() == 1;
        for (std::int32_t bound : array.lowerBounds) plain = plain && bound == 0;
        BinaryType element = array.elementType.binaryType;
        if (plain && element == BinaryType::Primitive) {
            Put(RecordType::ArraySinglePrimitive);
            Raw(id);
            Raw(array.lengths[0]);
            Put(static_cast<std::uint8_t>(array.elementType.primitive));
        } else if (plain && (element == BinaryType::String || element == BinaryType::Object)) {
            Put(element == BinaryType::String ? RecordType::ArraySingleString : RecordType::ArraySingleObject);
            Raw(id);
            Raw(array.lengths[0]);
        } else {
            WriteBinaryArrayHeader(array, id);
        }
        if (element == BinaryType::Primitive) {
            for (const Value& v : array.values) Primitive(v, array.elementType.primitive);
        } else {
            WriteElements(array.values, depth);
        }
    }

    void WriteBinaryArrayHeader(const ArrayObject& array, std::int32_t id) {
        EnsureLibraries(array.elementType);
        bool offsets = array.arrayType == BinaryArrayType::SingleOffset ||
                       array.arrayType == BinaryArrayType::JaggedOffset ||
                       array.arrayType == BinaryArrayType::RectangularOffset;
        if (offsets && array.lowerBounds.size() != array.lengths.size())
            throw WriteFailure("array lower bounds do not match its rank");
        Put(RecordType::BinaryArray);
        Raw(id);
        Put(static_cast<std::uint8_t>(array.arrayType));
        Raw(static_cast<std::int32_t>(array.lengths.size()));
        for (std::int32_t length : array.lengths) Raw(length);
        if (offsets) {
            for (std::int32_t bound : array.lowerBounds) Raw(bound);
        }
        Put(static_cast<std::uint8_t>(array.elementType.binaryType));
        WriteTypeCodes(array.elementType);
    }

    void WriteElements(const std::vector<Value>& values, int depth) {
        for (std::size_t i = 0; i < values.size();) {
            std::size_t run = 0;
            while (i + run < values.size() && std::holds_alternative<std::monostate>(values[i + run])) ++run;
            if (run == 0) {
                WriteValue(values[i++], depth);
                continue;
            }
            if (run == 1) {
                Put(RecordType::ObjectNull);
            } else if (run < 256) {
                Put(RecordType::ObjectNullMultiple256);
                Put(static_cast<std::uint8_t>(run));
            } else {
                Put(RecordType::ObjectNullMultiple);
                Raw(static_cast<std::int32_t>(run));
            }
            i += run;
        }
    }

    const Graph& graph_;
    std::vector<std::uint8_t> out_;
    std::int32_t nextId_ = 1;
    std::int32_t nextValueId_ = -1;
    std::unordered_map<std::int32_t, std::int32_t> assigned_; // graph id -> stream id
    std::deque<std::int32_t> queue_;
    std::unordered_map<std::string, std::int32_t> strings_;
    std::unordered_map<std::string, std::int32_t> libraries_;
    std::unordered_map<const ClassLayout*, std::int32_t> layoutIds_;
};

} // namespace

GraphWriteResult WriteGraph(const Graph& graph) {
    GraphWriteResult result;
    try {
        result.bytes = Writer(graph).Run();
    } catch (const WriteFailure& e) {
        result.error = e.what();
    } catch (const std::out_of_range&) {
        result.error = "type refers to a library that was never written";
    }
    return result;
}

} // namespace engine::serial
