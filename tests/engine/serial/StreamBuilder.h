#pragma once
// Writes stream bytes by hand, record by record, for fixtures the reference
// serializer does not emit and for corrupt streams.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace interop {

struct StreamBuilder {
    std::vector<std::uint8_t> bytes;

    StreamBuilder& U8(std::uint8_t b) {
        bytes.push_back(b);
        return *this;
    }
    StreamBuilder& I32(std::int32_t v) {
        std::uint8_t b[4];
        std::memcpy(b, &v, 4);
        bytes.insert(bytes.end(), b, b + 4);
        return *this;
    }
    StreamBuilder& F64(double v) {
        std::uint8_t b[8];
        std::memcpy(b, &v, 8);
        bytes.insert(bytes.end(), b, b + 8);
        return *this;
    }
    /// A length-prefixed string (7-bit encoded length).
    StreamBuilder& Str(const std::string& s) {
        std::size_t n = s.size();
        do {
            std::uint8_t b = n & 0x7F;
            n >>= 7;
            U8(static_cast<std::uint8_t>(n ? b | 0x80 : b));
        } while (n);
        bytes.insert(bytes.end(), s.begin(), s.end());
        return *this;
    }
    /// Serialization header with root id 1.
    StreamBuilder& Header(std::int32_t rootId = 1) { return U8(0).I32(rootId).I32(-1).I32(1).I32(0); }
    StreamBuilder& Library(std::int32_t id, const std::string& name) { return U8(12).I32(id).Str(name); }
    StreamBuilder& End() { return U8(11); }
};

} // namespace interop
