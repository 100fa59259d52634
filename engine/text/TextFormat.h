#pragma once
// Number text in the invariant culture, as the game writes it: custom
// patterns such as "#0", "#00.0", "#0.00", "0.0" and "000", the standard
// forms "F<n>", "N<n>" (with "," group separators), "D<n>" and "G<n>", the
// default text of floats and doubles, and composite patterns such as
// "{0:D2}:{1:D2}:{2:D3}". Values are first taken to 7 significant digits
// (float) or 15 (double), then rounded half away from zero, so 2.25 and 2.35
// give "2.3" and "2.4" with "#0.0". A result that rounds to zero carries no
// minus sign. ASCII-only case changes, and invariant parsing.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

/// One argument of a composite pattern.
class FormatArg {
public:
    FormatArg(int v) : kind_(Kind::Integer), integer_(v) {}
    FormatArg(long v) : kind_(Kind::Integer), integer_(v) {}
    FormatArg(long long v) : kind_(Kind::Integer), integer_(v) {}
    FormatArg(float v) : kind_(Kind::Float), real_(v) {}
    FormatArg(double v) : kind_(Kind::Double), real_(v) {}
    FormatArg(std::string_view v) : kind_(Kind::Text), text_(v) {}
    FormatArg(const char* v) : kind_(Kind::Text), text_(v) {}
    FormatArg(const std::string& v) : kind_(Kind::Text), text_(v) {}

    /// The argument in `format` (its default text when empty).
    std::string ToText(std::string_view format) const;

private:
    enum class Kind { Integer, Float, Double, Text };
    Kind kind_;
    long long integer_ = 0;
    double real_ = 0.0;
    std::string_view text_;
};

class TextFormat {
public:
    static std::string Format(float value, std::string_view format);
    static std::string Format(double value, std::string_view format);
    static std::string Format(long long value, std::string_view format);
    static std::string Format(int value, std::string_view format) {
        return Format(static_cast<long long>(value), format);
    }

    /// Default texts: 7 significant digits for floats, 15 for doubles, with an
    /// exponent ("1.234568E+08") for very large or small values.
    static std::string ToString(float value);
    static std::string ToString(double value);
    static std::string ToString(long long value) { return std::to_string(value); }
    static std::string ToString(int value) { return std::to_string(value); }

    /// "{index[,width][:format]}" items filled from `args`; "{{" and "}}" are
    /// braces. An index without an argument is left as written.
    static std::string Composite(std::string_view pattern, std::initializer_list<FormatArg> args);

    /// Characters of UTF-8 `text` as code points: every byte that does not
    /// continue a sequence (10xxxxxx) starts one, so a malformed byte counts
    /// as one character.
    static std::size_t CodePointCount(std::string_view text);

    static std::string ToLowerAscii(std::string_view text);
    static std::string ToUpperAscii(std::string_view text);

    /// Invariant parsing: optional blanks around, optional sign, digits, an
    /// optional "." fraction and exponent. False (value unchanged) otherwise,
    /// also for values out of range, infinities and NaN.
    static bool TryParseFloat(std::string_view text, float& value);
    static bool TryParseDouble(std::string_view text, double& value);
    static bool TryParseInt(std::string_view text, int& value);
    static bool TryParseLong(std::string_view text, long long& value);
};

} // namespace engine
