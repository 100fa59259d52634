/*
 * Turns event names, parameter keys and text values into the form sent to analytics. EventName
 * shortens and lower-cases a name; Parameters converts a whole list, keeping numbers as numbers
 * and passing texts through TextValue and SplitWords. All functions are free of state, and their
 * case rules cover ASCII letters only.
 */
#include "services/analytics/AnalyticsNaming.h"

namespace Base {
namespace {

constexpr std::string_view DotlessI = "\xC4\xB1"; // U+0131

bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsWordChar(char c) { return IsUpper(c) || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; }
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

std::string ReplaceDotlessI(std::string text) {
    // The search resumes one byte further on, just past the inserted "i", which is one byte where
    // the dotless letter had two.
    for (auto at = text.find(DotlessI); at != std::string::npos; at = text.find(DotlessI, at + 1))
        text.replace(at, DotlessI.size(), "i");
    return text;
}

/// The first `count` characters (UTF-8 sequences are never split).
std::string_view FirstCharacters(std::string_view text, std::size_t count) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsContinuationByte(text[i])) continue;
        // Cuts at the first byte of the character after the last one kept. With count 2, "aıb" is
        // cut at byte 3, where "b" begins, and gives "aı".
        if (characters++ == count) return text.substr(0, i);
    }
    return text;
}

} // namespace

std::string AnalyticsNaming::Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (IsUpper(c)) c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string AnalyticsNaming::EventName(std::string_view name) {
    return ReplaceDotlessI(Lower(FirstCharacters(name, MaxEventNameLength)));
}

std::string AnalyticsNaming::SplitWords(std::string_view text) {
    std::string out;
    out.reserve(text.size() * 2);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Looks at the source text and not at the output, so an added "_" never counts as the
        // previous character. "Big Car" becomes "big car", because a space does not continue a
        // word.
        if (i > 0 && IsUpper(text[i]) && IsWordChar(text[i - 1])) out += '_';
        out += text[i];
    }
    return ReplaceDotlessI(Lower(out));
}

std::string AnalyticsNaming::TextValue(std::string_view text) {
    // One "_" anywhere keeps the whole text, capitals included: "Race_Mode" stays as it is, while
    // "RaceMode" becomes "race_mode".
    if (text.find('_') != std::string_view::npos) return std::string(text);
    return SplitWords(text);
}

std::vector<engine::AnalyticsParameter> AnalyticsNaming::Parameters(const EventParameters& parameters) {
    std::vector<engine::AnalyticsParameter> out;
    out.reserve(parameters.size());
    for (const auto& [key, value] : parameters) {
        if (std::holds_alternative<std::monostate>(value)) continue;
        engine::AnalyticsValue sent;
        // A flag matches none of the tested types and falls to the last branch, which sends "True"
        // or "False" with the capital kept. Widening a float shows its rounding: 0.1f is sent as
        // about 0.100000001.
        if (auto* f = std::get_if<float>(&value))
            sent = static_cast<double>(*f);
        else if (auto* d = std::get_if<double>(&value))
            sent = *d;
        else if (auto* i = std::get_if<int>(&value))
            sent = static_cast<std::int64_t>(*i);
        else if (auto* l = std::get_if<std::int64_t>(&value))
            sent = *l;
        else if (auto* s = std::get_if<std::string>(&value))
            sent = TextValue(*s);
        else
            sent = EventValueText(value);
        out.push_back({Lower(key), std::move(sent)});
    }
    return out;
}

} // namespace Base
