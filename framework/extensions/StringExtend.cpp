/*
 * Builds an id from a display name in one pass over its lower-cased bytes.
 */
#include "framework/extensions/StringExtend.h"

#include "engine/text/TextFormat.h"

namespace Base::StringExtend {

namespace {
constexpr std::string_view DotlessI = "\xC4\xB1"; // U+0131 in UTF-8
} // namespace

std::string RegexToId(std::string_view name) {
    const std::string lower = engine::TextFormat::ToLowerAscii(name);
    std::string id;
    id.reserve(name.size());
    const std::string_view text = lower;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // The dotless i takes two bytes, so it is compared as a pair before the single-character
        // cases.
        if (text.substr(i, DotlessI.size()) == DotlessI) {
            id += 'i';
            // Skips the second byte; the loop's own increment passes the first.
            i += DotlessI.size() - 1;
        } else if (c == ' ' || c == '-') {
            id += '_';
        } else {
            id += c;
        }
    }
    return id;
}

} // namespace Base::StringExtend
