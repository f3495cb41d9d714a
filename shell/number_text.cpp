#include "shell/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <system_error>

namespace zedezuva {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// Blanks (spaces and tabs) around a typed number are ignored; every later step
// works on the text without them.
std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

// The pieces of a text that passes the numeric grammar.
struct NumberParts {
    bool negative = false;
    std::string_view body;      // digits and grouping dots before the comma or exponent
    std::string_view fraction;  // digits after the comma (possibly empty)
    bool exponentNegative = false;
    std::string_view exponentDigits;  // empty when there is no exponent
};

// Splits a trimmed text along the numeric grammar: [sign] body [',' digits]
// or [sign] body exponent, the body being digits and grouping dots with at
// least one digit. std::nullopt when the text does not follow it.
std::optional<NumberParts> splitNumber(std::string_view text) {
    NumberParts parts;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        parts.negative = text[i] == '-';
        ++i;
    }
    const std::size_t bodyStart = i;
    bool bodyHasDigit = false;
    while (i < text.size() && (isDigit(text[i]) || text[i] == '.')) {
        bodyHasDigit = bodyHasDigit || isDigit(text[i]);
        ++i;
    }
    if (!bodyHasDigit) return std::nullopt;
    parts.body = text.substr(bodyStart, i - bodyStart);
    if (i == text.size()) return parts;

    if (text[i] == ',') {
        ++i;
        const std::size_t fractionStart = i;
        while (i < text.size() && isDigit(text[i])) ++i;
        parts.fraction = text.substr(fractionStart, i - fractionStart);
        if (i == text.size()) return parts;
    }

    if (text[i] == 'e' || text[i] == 'E') {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            parts.exponentNegative = text[i] == '-';
            ++i;
        }
        const std::size_t exponentStart = i;
        while (i < text.size() && isDigit(text[i])) ++i;
        if (i == exponentStart || i != text.size()) return std::nullopt;
        parts.exponentDigits = text.substr(exponentStart);
        return parts;
    }
    return std::nullopt;
}

std::string digitsWithoutDots(std::string_view body) {
    std::string digits;
    digits.reserve(body.size());
    for (char c : body) {
        if (c != '.') digits.push_back(c);
    }
    return digits;
}

// The value of a text that follows the numeric grammar: the double nearest to
// the written number (comma = decimal sign, dots skipped). std::nullopt when
// the magnitude is too large for a double; a magnitude too small to be told
// from zero gives a zero of the text's sign.
std::optional<double> valueOfParts(const NumberParts& parts) {
    const std::string integerDigits = digitsWithoutDots(parts.body);
    std::string plain = integerDigits;
    if (!parts.fraction.empty()) {
        plain.push_back('.');
        plain.append(parts.fraction);
    }
    if (!parts.exponentDigits.empty()) {
        plain.push_back('e');
        if (parts.exponentNegative) plain.push_back('-');
        plain.append(parts.exponentDigits);
    }

    double magnitude = 0.0;
    const auto [end, ec] =
        std::from_chars(plain.data(), plain.data() + plain.size(), magnitude, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        // Either too large or too small. Decide by the decimal exponent of the
        // first non-zero digit: from 10^0 on it can only be too large.
        const std::string allDigits = integerDigits + std::string(parts.fraction);
        const std::size_t firstNonZero = allDigits.find_first_not_of('0');
        if (firstNonZero == std::string::npos) {
            magnitude = 0.0;
        } else {
            constexpr std::int64_t cap = 1'000'000'000;  // far beyond any double exponent
            std::int64_t exponent = 0;
            for (char c : parts.exponentDigits) exponent = std::min(cap, exponent * 10 + (c - '0'));
            if (parts.exponentNegative) exponent = -exponent;
            const std::int64_t leading = static_cast<std::int64_t>(integerDigits.size()) -
                                         static_cast<std::int64_t>(firstNonZero) - 1 + exponent;
            if (leading >= 0) return std::nullopt;
            magnitude = 0.0;
        }
    } else if (ec != std::errc() || end != plain.data() + plain.size()) {
        return std::nullopt;  // cannot happen for a text that follows the grammar
    }
    if (!std::isfinite(magnitude)) return std::nullopt;
    return parts.negative ? -magnitude : magnitude;
}

std::optional<double> numericValue(std::string_view trimmed) {
    const auto parts = splitNumber(trimmed);
    if (!parts) return std::nullopt;
    return valueOfParts(*parts);
}

// Rounds a whole-number candidate to the nearest whole number, a tie going to
// the even one, independent of the floating-point rounding mode.
double nearestWholeTiesEven(double x) {
    if (!std::isfinite(x) || std::fabs(x) >= 4503599627370496.0) return x;  // 2^52: already whole
    const double below = std::floor(x);
    const double fraction = x - below;  // exact for |x| < 2^52
    double result = below;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0)) result = below + 1.0;
    return result == 0.0 ? std::copysign(0.0, x) : result;
}

}  // namespace

bool isNumericText(std::string_view text) {
    return numericValue(trimBlanks(text)).has_value();
}

std::optional<double> localeTextToDouble(std::string_view text) {
    return numericValue(trimBlanks(text));
}

std::optional<double> commaSplit(std::string_view text, int decimals) {
    const std::string_view trimmed = trimBlanks(text);
    const std::size_t comma = trimmed.find(',');
    if (comma == std::string_view::npos) return localeTextToDouble(trimmed);

    // The integer part: an optional sign, then digits (grouping dots skipped).
    std::string_view head = trimmed.substr(0, comma);
    bool negative = false;
    if (!head.empty() && (head.front() == '+' || head.front() == '-')) {
        negative = head.front() == '-';
        head.remove_prefix(1);
    }
    if (!std::all_of(head.begin(), head.end(), [](char c) { return isDigit(c) || c == '.'; })) return std::nullopt;
    const std::string integerDigits = digitsWithoutDots(head);
    if (integerDigits.empty()) return std::nullopt;  // ",5", "-,5", ".,5"
    double magnitude = 0.0;
    const auto [end, ec] = std::from_chars(integerDigits.data(), integerDigits.data() + integerDigits.size(), magnitude,
                                           std::chars_format::general);
    if (ec != std::errc() || end != integerDigits.data() + integerDigits.size()) return std::nullopt;

    // The decimals, one digit at a time, added left to right; the rest is cut off.
    // An exponent after the comma would be silently lost that way: such a text
    // cannot be split.
    const std::string_view tail = trimmed.substr(comma + 1);
    if (tail.find_first_of("eE") != std::string_view::npos) return std::nullopt;
    const std::size_t used = std::min(tail.size(), static_cast<std::size_t>(std::max(decimals, 0)));
    double divisor = 1.0;
    for (std::size_t i = 0; i < used; ++i) {
        if (!isDigit(tail[i])) return std::nullopt;
        divisor *= 10.0;
        magnitude = magnitude + static_cast<double>(tail[i] - '0') / divisor;
    }
    if (!std::isfinite(magnitude)) return std::nullopt;
    // The sign belongs to the whole value, not only to the integer part.
    return negative ? -magnitude : magnitude;
}

NumberText parseNumberText(std::string_view text, int decimals) {
    const std::string_view trimmed = trimBlanks(text);
    if (!isNumericText(trimmed)) return {NumberTextError::NotNumeric, 0.0};
    // The dot is the grouping sign, so "1.5" is a number, but the program
    // refuses it so that nobody mistakes it for one and a half.
    if (trimmed.find('.') != std::string_view::npos) return {NumberTextError::Dot, 0.0};
    const auto value = commaSplit(trimmed, decimals);
    if (!value) return {NumberTextError::NotNumeric, 0.0};
    return {NumberTextError::None, *value};
}

std::string formatNumber(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Inf" : "-Inf";
    if (value == 0.0) return "0";  // also for -0.0

    // Shortest text with at most 15 significant digits, as "%.15g" gives it:
    // exponent form below 1E-04 and from 1E+15 on.
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    if (ec != std::errc()) return "NaN";  // cannot happen: 64 characters always suffice
    std::string text(buffer, end);
    for (char& c : text) {
        if (c == '.')
            c = ',';
        else if (c == 'e')
            c = 'E';
    }
    return text;
}

double roundHalfEven(double value, int places) {
    double scale = 1.0;
    for (int i = 0; i < std::abs(places) && std::isfinite(scale); ++i) scale *= 10.0;
    if (!std::isfinite(value) || !std::isfinite(scale)) return value;
    if (places >= 0) {
        const double scaled = value * scale;
        if (!std::isfinite(scaled)) return value;  // no digits left to round away
        return nearestWholeTiesEven(scaled) / scale;
    }
    return nearestWholeTiesEven(value / scale) * scale;
}

double integerPart(double value) {
    return std::floor(value);
}

std::string formatResult(double value, int places) {
    const double rounded = roundHalfEven(value, places);
    return formatResult(rounded);
}

std::string formatResult(double value) {
    return std::isfinite(value) ? formatNumber(value) : std::string(kNoEntryText);
}

}  // namespace zedezuva
