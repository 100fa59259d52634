/*
 * Walks a graph breadth first and emits it as one stream. The root and every ordinary object pass
 * through queue_, and writing one object may queue those it refers to. Value types skip the queue
 * and are written inside the record that first mentions them, so the write functions call each
 * other recursively. assigned_ records the stream id of an object before its own record is
 * written, which is what lets shared objects and cycles end in a back reference. Failed checks
 * throw WriteFailure, which WriteGraph turns into an error text.
 */
#include "engine/serial/NrbfWriter.h"

#include "engine/serial/detail/NrbfOut.h"

#include <deque>
#include <unordered_map>

namespace engine::serial {
namespace {

// Bounds the recursion from WriteObject through WriteReference and back. Only inline value types
// deepen it; queued objects start again at 0, so a long chain of ordinary references uses no extra
// stack.
constexpr int kMaxInlineDepth = 64;

class Writer {
public:
    explicit Writer(const Graph& graph) : graph_(graph) {}

    std::vector<std::uint8_t> Run() {
        out_.Header();
        if (const auto* s = std::get_if<std::string>(&graph_.root)) {
            out_.StringRecord(*s);
        } else if (const auto* ref = std::get_if<ObjectRef>(&graph_.root)) {
            // Entered before the root is written, so a member pointing back at the root becomes a
            // reference and not a second copy.
            assigned_[ref->id] = out_.NextId();
            queue_.push_back(ref->id);
        } else {
            throw WriteFailure("the root is neither an object nor a string");
        }
        while (!queue_.empty()) {
            std::int32_t id = queue_.front();
            queue_.pop_front();
            WriteObject(Lookup(id), assigned_.at(id), 0);
        }
        return out_.End();
    }

private:
    void Primitive(const Value& v, PrimitiveType type) {
        // The kinds must match exactly: an Int16 under a declared Int32 is refused, not widened.
        // Typed members carry no tag, so a wrong width would shift everything behind it.
        if (PrimitiveOf(v) != type) throw WriteFailure("value is not a " + std::string(PrimitiveTypeName(type)));
        std::visit([&](const auto& x) { out_.Primitive(x); }, v);
    }

    const Object& Lookup(std::int32_t id) const {
        const Object* obj = graph_.Find(id);
        if (!obj) throw WriteFailure("reference to missing object " + std::to_string(id));
        return *obj;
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
        // Without member types every value goes out as a tagged record through WriteValue; with
        // them, primitives are written bare.
        bool typed = !layout.memberTypes.empty();
        if (typed && layout.memberTypes.size() != layout.memberNames.size())
            throw WriteFailure("class " + layout.name + ": member types do not match its members");
        out_.ClassHeader(layout, id);
        for (std::size_t i = 0; i < obj.values.size(); ++i) {
            if (typed && layout.memberTypes[i].binaryType == BinaryType::Primitive) {
                Primitive(obj.values[i], layout.memberTypes[i].primitive);
            } else {
                WriteValue(obj.values[i], depth);
            }
        }
    }

    /// A member or element value written as a record of its own.
    void WriteValue(const Value& v, int depth) {
        if (std::holds_alternative<std::monostate>(v)) {
            out_.Put(RecordType::ObjectNull);
        } else if (const auto* s = std::get_if<std::string>(&v)) {
            out_.StringRecord(*s);
        } else if (const auto* ref = std::get_if<ObjectRef>(&v)) {
            WriteReference(*ref, depth);
        } else {
            out_.Put(RecordType::MemberPrimitiveTyped);
            PrimitiveType type = PrimitiveOf(v);
            out_.Put(static_cast<std::uint8_t>(type));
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
                std::int32_t id = out_.NextValueId();
                // Must precede the recursion: a value type that reaches itself then finds its id
                // and is written as a reference.
                assigned_[ref.id] = id;
                WriteObject(obj, id, depth + 1);
                return;
            }
            // The id is taken now but the object is written later, when the queue reaches it.
            // known is repointed because the reference below reads the id from it.
            known = assigned_.emplace(ref.id, out_.NextId()).first;
            queue_.push_back(ref.id);
        }
        out_.Put(RecordType::MemberReference);
        out_.Raw(known->second);
    }

    void WriteArray(const ArrayObject& array, std::int32_t id, int depth) {
        std::int64_t total = 1;
        for (std::int32_t length : array.lengths) {
            if (length < 0) throw WriteFailure("negative array length");
            // Testing after each factor keeps the product within 64 bits, as both operands stay
            // below 2^31. Lengths 3 and 4 need 12 values; a zero length needs none.
            total *= length;
            if (total > 0x7FFFFFFF) throw WriteFailure("array too large");
        }
        if (array.lengths.empty() || static_cast<std::int64_t>(array.values.size()) != total)
            throw WriteFailure("array lengths do not match its values");
        out_.ArrayHeader(id, array.arrayType, array.lengths, array.lowerBounds, array.elementType);
        if (array.elementType.binaryType == BinaryType::Primitive) {
            for (const Value& v : array.values) Primitive(v, array.elementType.primitive);
        } else {
            WriteElements(array.values, depth);
        }
    }

    void WriteElements(const std::vector<Value>& values, int depth) {
        for (std::size_t i = 0; i < values.size();) {
            // For a, null, null, null, b the first pass writes a, the second finds a run of 3 at
            // index 1 and moves i to 4, and the third writes b.
            std::size_t run = 0;
            while (i + run < values.size() && std::holds_alternative<std::monostate>(values[i + run])) ++run;
            if (run == 0) {
                WriteValue(values[i++], depth);
                continue;
            }
            out_.NullRun(run);
            i += run;
        }
    }

    const Graph& graph_;
    NrbfOut out_;
    std::unordered_map<std::int32_t, std::int32_t> assigned_; // graph id -> stream id
    std::deque<std::int32_t> queue_;
};

} // namespace

GraphWriteResult WriteGraph(const Graph& graph) {
    GraphWriteResult result;
    try {
        result.bytes = Writer(graph).Run();
    } catch (const WriteFailure& e) {
        // Other exceptions, such as a failed allocation, go on to the caller. bytes is still empty
        // here, since it is assigned only after Run returns.
        result.error = e.what();
    }
    return result;
}

} // namespace engine::serial
