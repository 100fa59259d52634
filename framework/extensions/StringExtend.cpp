#include "framework/extensions/StringExtend.h"

namespace Base::StringExtend {

namespace {
constexpr std::string_view DotlessI = "\xC4\xB1";  // U+0131 in UTF-8

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
} // namespace

std::string RegexToId(std::string_view name) {
    std::string id;
    id.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (name.substr(i, DotlessI.size()) == DotlessI) {
            id += 'i';
            i += DotlessI.size() - 1;
        } else if (c == ' ' || c == '-') {
            id += '_';
        } else {
            id += LowerAscii(c);
        }
    }
    return id;
}

} // namespace Base::StringExtend
