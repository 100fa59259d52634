/*
 * Formats numbers in the .NET manner, fills composite patterns such as "{0:F2}" and parses numbers
 * strictly. Finite values, apart from integers without a format, become a Decimal first, so that
 * rounding, padding and grouping work on decimal digits and not on binary fractions. FormatDecimal
 * then chooses Fixed, General or Custom by the format string. Composite reaches the same path
 * through FormatArg::ToText.
 */
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

namespace engine {
namespace {

/// A decimal number: 0.d1 d2 d3 ... x 10^exponent, digits without leading zeros.
struct Decimal {
    bool negative = false;
    std::string digits; // empty for zero
    // Places the decimal point relative to the first digit: 123.45 is "12345" with exponent 3, and
    // 0.05 is "5" with exponent -1.
    int exponent = 0;

    bool IsZero() const { return digits.find_first_not_of('0') == std::string::npos; }
};

Decimal FromReal(double v, int significant) {
    Decimal d;
    d.negative = std::signbit(v);
    v = std::fabs(v);
    // Zero keeps no digits and exponent 0. A negative zero keeps its flag, but Fixed and General
    // print no sign for it.
    if (v == 0.0) return d;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", significant - 1, v);
    const std::string_view text(buf);
    const auto e = text.find('e');
    for (char c : text.substr(0, e)) {
        if (c != '.') d.digits.push_back(c);
    }
    // The printed form has its point after the first digit, Decimal before it, hence the extra
    // one: 1234.5 prints as 1.234500e+03 and becomes "12345" with exponent 4.
    d.exponent = std::atoi(buf + e + 1) + 1;
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    return d;
}

Decimal FromInteger(long long v) {
    Decimal d;
    d.negative = v < 0;
    // Negating in unsigned arithmetic keeps the lowest long long exact, where -v would overflow.
    const unsigned long long magnitude =
        v < 0 ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
    if (magnitude == 0) return d;
    d.digits = std::to_string(magnitude);
    // Must be set before the trailing zeros go: 1200 ends as "12" with exponent 4.
    d.exponent = static_cast<int>(d.digits.size());
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    return d;
}

/// Keeps `keep` digits, rounding the rest half away from zero.
void RoundToDigits(Decimal& d, int keep) {
    // The first digit lies beyond the rounding place, so nothing can round up: 0.004 to one
    // decimal has exponent -2 and keep -1, which gives zero.
    if (keep < 0) {
        d.digits.clear();
        d.exponent = 0;
        return;
    }
    if (static_cast<int>(d.digits.size()) <= keep) return;
    // The first dropped digit alone decides, and the sign is held apart, so 2.5 becomes 3 and -2.5
    // becomes -3.
    const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9') {
            d.digits[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        // The carry ran past the first digit, or no digit was kept. 9.96 to one decimal turns "99"
        // into "00", then "100" with exponent 2, which is 10. 0.05 to one decimal keeps nothing
        // and becomes "1" with exponent 0, which is 0.1.
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.exponent;
        } else {
            ++d.digits[static_cast<std::size_t>(i)];
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits.empty()) d.exponent = 0;
}

/// Digit at decimal position `pos` (0 = units, 1 = tens, -1 = tenths).
char DigitAt(const Decimal& d, int pos) {
    // For 123.45 the units are at index 3 - 1 - 0 = 2, the digit 3. Positions outside the stored
    // digits read as zero, which brings back the trimmed zeros.
    const int index = d.exponent - 1 - pos;
    if (index < 0 || index >= static_cast<int>(d.digits.size())) return '0';
    return d.digits[static_cast<std::size_t>(index)];
}

std::string Group(const std::string& integer) {
    std::string out;
    const int n = static_cast<int>(integer.size());
    for (int i = 0; i < n; ++i) {
        // A comma goes in wherever the digits still to come are a multiple of three: 1234567 gets
        // them before i = 1 and i = 4.
        if (i > 0 && (n - i) % 3 == 0) out.push_back(',');
        out.push_back(integer[static_cast<std::size_t>(i)]);
    }
    return out;
}

/// Fixed-point text of `d` rounded to `maxFrac` decimals, at least `minInt`
/// integer digits and `minFrac` decimals.
std::string Fixed(Decimal d, int minInt, int minFrac, int maxFrac, bool grouped) {
    // Digits before the point plus decimals gives the count to keep. Rounding may raise the
    // exponent, so the integer part is built only afterwards: 999.96 to one decimal becomes
    // 1000.0.
    RoundToDigits(d, d.exponent + maxFrac);
    std::string integer;
    // After rounding the leading digit is significant, so only minInt pads.
    for (int pos = std::max(d.exponent, minInt) - 1; pos >= 0; --pos) integer.push_back(DigitAt(d, pos));
    std::string fraction;
    // Writes all maxFrac decimals first; trailing zeros are then cut, but never below minFrac.
    for (int pos = -1; pos >= -maxFrac; --pos) fraction.push_back(DigitAt(d, pos));
    while (static_cast<int>(fraction.size()) > minFrac && fraction.back() == '0') fraction.pop_back();
    // The sign is judged after rounding, so -0.004 to two decimals reads "0.00" without a minus.
    std::string out = (d.negative && !d.IsZero()) ? "-" : "";
    out += grouped ? Group(integer) : integer;
    if (!fraction.empty()) out += "." + fraction;
    return out;
}

std::string General(Decimal d, int precision) {
    // Rounding comes first because it can change which notation applies: 99.6 to two digits
    // becomes 100, whose exp10 of 2 is no longer below the precision, so it prints as "1E+02".
    RoundToDigits(d, precision);
    if (d.IsZero()) return "0";
    const int exp10 = d.exponent - 1;
    // Plain notation covers magnitudes from 0.0001 up to, but not including, ten to the power of
    // the precision. 0.0001 has exp10 -4 and stays plain, while 0.00001 becomes "1E-05".
    if (exp10 > -5 && exp10 < precision) return Fixed(d, 1, 0, std::max(0, precision - d.exponent), false);
    std::string out = d.negative ? "-" : "";
    out.push_back(d.digits[0]);
    if (d.digits.size() > 1) out += "." + d.digits.substr(1);
    char buf[16];
    std::snprintf(buf, sizeof buf, "E%c%02d", exp10 < 0 ? '-' : '+', std::abs(exp10));
    return out + buf;
}

/// A custom pattern: literal text around one run of 0, #, "," and "." placeholders.
std::string Custom(const Decimal& d, std::string_view format) {
    const auto first = format.find_first_of("0#");
    // Without a placeholder the pattern is returned as it stands and the number doesn't appear.
    if (first == std::string_view::npos) return std::string(format);
    auto last = format.find_last_of("0#");
    // Everything from the first to the last placeholder describes the number; the rest is literal.
    // In "$#,##0.00" the prefix is "$", the integer part "#,##0" and the fraction "00", so 1234.5
    // gives "$1,234.50" and -1234.5 gives "-$1,234.50".
    const std::string_view body = format.substr(first, last - first + 1);
    const auto dot = body.find('.');
    const std::string_view integerPart = body.substr(0, dot);
    const std::string_view fractionPart = dot == std::string_view::npos ? std::string_view() : body.substr(dot + 1);
    const auto firstZero = integerPart.find('0');
    // From the first 0 onwards each # also demands a digit, so "0##" writes 5 as "005". With no 0
    // the minimum is none, and "#.##" writes 0.5 as ".5".
    const int minInt =
        firstZero == std::string_view::npos
            ? 0
            : static_cast<int>(std::count(integerPart.begin() + static_cast<long>(firstZero), integerPart.end(), '0') +
                               std::count(integerPart.begin() + static_cast<long>(firstZero), integerPart.end(), '#'));
    const auto lastZero = fractionPart.rfind('0');
    // Each place up to the last 0 is required, even one marked #: ".#0" always shows two decimals.
    const int minFrac = lastZero == std::string_view::npos ? 0 : static_cast<int>(lastZero + 1);
    const int maxFrac = static_cast<int>(
        std::count_if(fractionPart.begin(), fractionPart.end(), [](char c) { return c == '0' || c == '#'; }));
    const bool grouped = integerPart.find(',') != std::string_view::npos;
    std::string number = Fixed(d, minInt, minFrac, maxFrac, grouped);
    // The sign leads the whole text, literal prefix included.
    std::string out;
    if (!number.empty() && number[0] == '-') {
        out = "-";
        number.erase(0, 1);
    }
    out += format.substr(0, first);
    out += number;
    out += format.substr(last + 1);
    return out;
}

// Gives the number after the format letter, `fallback` for a lone letter, and -1 if the rest isn't
// a whole number from 0 to 99: "F2" gives 2, "F2x" and "F100" give -1.
int PrecisionOf(std::string_view format, int fallback) {
    if (format.size() <= 1) return fallback;
    int n = 0;
    const auto [p, ec] = std::from_chars(format.data() + 1, format.data() + format.size(), n);
    return (ec == std::errc() && p == format.data() + format.size() && n >= 0 && n <= 99) ? n : -1;
}

std::string FormatDecimal(const Decimal& d, std::string_view format, int defaultPrecision, bool isInteger) {
    if (format.empty()) return General(d, defaultPrecision);
    const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(format[0])));
    if (std::string_view("FNDGE").find(kind) != std::string_view::npos) {
        const int precision = PrecisionOf(format, -1);
        // A standard letter counts only alone or with a valid precision. Other text that starts
        // with one is read as a custom pattern, so "Gold 0" writes 50 as "Gold 50".
        if (format.size() == 1 || precision >= 0) {
            switch (kind) {
            case 'F': return Fixed(d, 1, precision < 0 ? 2 : precision, precision < 0 ? 2 : precision, false);
            case 'N': return Fixed(d, 1, precision < 0 ? 2 : precision, precision < 0 ? 2 : precision, true);
            case 'D':
                // The precision is a minimum digit count: "D3" writes 7 as "007", and a lone D
                // asks for one digit.
                if (isInteger) return Fixed(d, std::max(1, precision), 0, 0, false);
                break; // .NET refuses D for reals; the custom reading is the useful one
            case 'G': return General(d, precision <= 0 ? defaultPrecision : precision);
            default: break;
            }
        }
    }
    return Custom(d, format);
}

// Narrows the view to the text between blanks and drops one leading plus, which from_chars doesn't
// accept. Returns false if nothing is left.
bool Trim(std::string_view& text) {
    const auto begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string_view::npos) return false;
    text = text.substr(begin, text.find_last_not_of(" \t\r\n") - begin + 1);
    if (text[0] == '+') {
        text.remove_prefix(1);
        // Without this check "+-5" would lose its plus and parse as -5.
        if (!text.empty() && (text[0] == '-' || text[0] == '+')) return false;
    }
    return !text.empty();
}

template <typename T>
bool ParseReal(std::string_view text, T& value) {
    if (!Trim(text)) return false;
    // Only digits, one sign, a point and an exponent: no "inf", "nan" or hex.
    if (text.find_first_not_of("0123456789.-+eE") != std::string_view::npos) return false;
    T parsed{};
    const auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed, std::chars_format::general);
    // The whole text must be used up: "1.2.3" stops at the second point and is refused, as is a
    // number out of range for T. `value` is written only on success.
    if (ec != std::errc() || p != text.data() + text.size() || !std::isfinite(parsed)) return false;
    value = parsed;
    return true;
}

template <typename T>
bool ParseInteger(std::string_view text, T& value) {
    if (!Trim(text)) return false;
    T parsed{};
    const auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // A fraction is refused, not rounded: "12.0" stops at the point.
    if (ec != std::errc() || p != text.data() + text.size()) return false;
    value = parsed;
    return true;
}

} // namespace

std::string FormatArg::ToText(std::string_view format) const {
    switch (kind_) {
    case Kind::Integer: return TextFormat::Format(integer_, format);
    // Casting back picks the float overload with its seven digits; the double one would show 0.1f
    // as 0.100000001490116.
    case Kind::Float: return TextFormat::Format(static_cast<float>(real_), format);
    case Kind::Double: return TextFormat::Format(real_, format);
    case Kind::Text: return std::string(text_);
    }
    return {};
}

std::string TextFormat::Format(float value, std::string_view format) {
    if (!std::isfinite(value)) return ToString(value);
    return FormatDecimal(FromReal(value, 7), format, 7, false);
}

std::string TextFormat::Format(double value, std::string_view format) {
    if (!std::isfinite(value)) return ToString(value);
    return FormatDecimal(FromReal(value, 15), format, 15, false);
}

std::string TextFormat::Format(long long value, std::string_view format) {
    if (format.empty()) return std::to_string(value);
    // The largest long long has 19 digits, so with this default General neither rounds an integer
    // nor turns to exponent notation.
    return FormatDecimal(FromInteger(value), format, 19, true);
}

std::string TextFormat::ToString(float value) {
    if (!std::isfinite(value)) return ToString(static_cast<double>(value));
    return General(FromReal(value, 7), 7);
}

std::string TextFormat::ToString(double value) {
    // Only non-finite values get words here, and the Format overloads send them to ToString
    // whatever the format string says.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    return General(FromReal(value, 15), 15);
}

std::string TextFormat::Composite(std::string_view pattern, std::initializer_list<FormatArg> args) {
    std::string out;
    const std::vector<FormatArg> list(args);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // A doubled brace stands for one literal brace, so "{{0}}" yields "{0}" and no argument is
        // used.
        if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
            out.push_back(c);
            ++i;
            continue;
        }
        const auto close = c == '{' ? pattern.find('}', i) : std::string_view::npos;
        // A closing brace on its own, or an opening one that is never closed, is copied as
        // ordinary text.
        if (close == std::string_view::npos) {
            out.push_back(c);
            continue;
        }
        // An item reads index, optional width, optional format. "{0,8:F2}" splits into head "0,8"
        // and format "F2", so 3.14159 becomes "3.14" with four spaces before it; a width of -8
        // puts them after it.
        const std::string_view item = pattern.substr(i + 1, close - i - 1);
        const auto colon = item.find(':');
        const std::string_view head = item.substr(0, colon);
        const std::string_view format = colon == std::string_view::npos ? std::string_view() : item.substr(colon + 1);
        const auto comma = head.find(',');
        int index = -1;
        int width = 0;
        const bool indexOk = ParseInteger(head.substr(0, comma), index);
        // An unreadable width leaves `width` at 0, which means no padding.
        if (comma != std::string_view::npos) ParseInteger(head.substr(comma + 1), width);
        if (!indexOk || index < 0 || index >= static_cast<int>(list.size())) {
            // An item with a bad or too large index stays in the output, braces included: "{5}"
            // with two arguments remains "{5}".
            out += pattern.substr(i, close - i + 1);
        } else {
            std::string text = list[static_cast<std::size_t>(index)].ToText(format);
            const std::size_t pad = static_cast<std::size_t>(std::abs(width));
            if (text.size() < pad) {
                text =
                    width > 0 ? std::string(pad - text.size(), ' ') + text : text + std::string(pad - text.size(), ' ');
            }
            out += text;
        }
        // The loop's own increment then steps past the closing brace.
        i = close;
    }
    return out;
}

std::size_t TextFormat::CodePointCount(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text) {
        // UTF-8 continuation bytes have the top bits 10 and are skipped, so a two-byte letter
        // counts once.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    }
    return count;
}

std::string TextFormat::ToLowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        // Bytes of multi-byte UTF-8 characters lie outside this range and pass through unchanged.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

std::string TextFormat::ToUpperAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

// All four parsers accept surrounding blanks and one leading plus, and leave `value` untouched
// when they return false.
bool TextFormat::TryParseFloat(std::string_view text, float& value) { return ParseReal(text, value); }
bool TextFormat::TryParseDouble(std::string_view text, double& value) { return ParseReal(text, value); }
bool TextFormat::TryParseInt(std::string_view text, int& value) { return ParseInteger(text, value); }
bool TextFormat::TryParseLong(std::string_view text, long long& value) { return ParseInteger(text, value); }

} // namespace engine
