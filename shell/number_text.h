// Number text of the core: reading numbers typed with a decimal comma and
// writing computed numbers back as text.
//
// The program is made for Turkish regional settings: the comma is the decimal
// sign and the dot is the digit-grouping sign. Everything here follows those
// settings by itself and never asks the machine's locale, so a Qt program
// (which switches the C library to the user's locale) or a test run on any
// machine reads and writes exactly the same texts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zedezuva {

// The numeric test of a typed text.
//
// Blanks (spaces and tabs) around the text are ignored. What remains must be:
// an optional sign '+' or '-', then a body of digits and grouping dots holding
// at least one digit, then either
//   - nothing,
//   - a comma followed by zero or more digits ("12," and "12,5" are numbers),
//   - an exponent: 'e' or 'E', an optional sign and one or more digits
//     ("1e3" and "-2E-4" are numbers), or
//   - both, as the program writes its extreme results ("1,5E+20").
// A typed field never takes the exponent form with a comma: the comma split
// cannot convert it, so reading the field refuses it as not numeric.
// Anything else is not a number: an empty text, a lone sign, letters, two
// commas, a text that begins with the comma (",5", "-,5"). A text whose value
// does not fit in a double ("1E400", four hundred digits) is not a number
// either; a value too small to be told from zero ("1E-400") is the number 0.
// A dotted text such as "1.5" passes this test; the dot test refuses it later.
bool isNumericText(std::string_view text);

// The comma split: the value of a field's text built from its integer part and
// `decimals` (2 or 3) single decimal digits taken one by one.
//
// Blanks around the text are dropped first, so a trailing blank is never a
// decimal position. Without a comma the whole text is converted as by
// localeTextToDouble. With a comma, let I be the part before the first comma
// (an optional sign, then digits; grouping dots among them are skipped), d1, d2,
// d3 the digits right after the comma and n the count of characters after it.
// The magnitude is formed left to right in double precision:
//   n = 0: I;   n = 1: I + d1/10;
//   two-decimal fields, n >= 2: (I + d1/10) + d2/100;
//   three-decimal fields, n = 2: (I + d1/10) + d2/100,
//                         n >= 3: ((I + d1/10) + d2/100) + d3/1000.
// Further decimals are cut off, not rounded ("2,349" gives 2,34 in a
// two-decimal field) and characters after the used decimals are not looked at.
// The sign applies to the whole value: "-1,5" is -1,5 and "-0,5" is -0,5.
// std::nullopt when the text cannot be split: an empty integer part (",5"),
// a sign alone before the comma ("-,5"), anything but digits and dots before
// the comma, a character that is not a digit at a used decimal position, or a
// value that does not fit in a double.
std::optional<double> commaSplit(std::string_view text, int decimals);

enum class NumberTextError { None, NotNumeric, Dot };

struct NumberText {
    NumberTextError error;
    double value;  // meaningful only when error == NumberTextError::None
};

// Steps 1-4 of reading a typed field, without the messages and the focus:
// the numeric test (NotNumeric), the dot test (any '.' in the text: Dot), then
// the comma split with `decimals` decimals. A text that passes the numeric test
// but that the split cannot convert counts as not numeric. The field's range
// rule is left to the caller.
NumberText parseNumberText(std::string_view text, int decimals);

// The regional text-to-number conversion of a whole text: the comma is the
// decimal sign, grouping dots are skipped, and the value is the double nearest
// to the written number ("7,36" -> 7.36, "91,2" -> 91.2, "1.000" -> 1000).
// std::nullopt when the text fails the numeric test. Used where a dialog reads
// back a number that the program itself wrote.
std::optional<double> localeTextToDouble(std::string_view text);

// The standard text form of a result: decimal comma, at most 15 significant
// digits (the value rounded to 15 digits, then trailing zeros dropped), no
// grouping, whole numbers without a comma (12 -> "12", 0.25 -> "0,25",
// -0.0 -> "0"). Magnitudes below 0,0001 or from 10^15 on (after rounding to
// 15 digits) are written in exponent form with an upper-case E and a signed
// exponent of at least two digits: "1E-05", "1,5E+20". Values that are not
// numbers at all are written "NaN", "Inf" and "-Inf" (ordinary inputs never
// produce them).
std::string formatNumber(double value);

// Rounding to `places` places: value * 10^places rounded to the nearest whole
// number, a tie going to the even one, then divided by 10^places
// (0.125 -> 0.12 and 0.375 -> 0.38 at 2 places, 2.5 -> 2 at 0 places).
// Negative values are rounded symmetrically; a negative `places` rounds to
// tens, hundreds, ... Infinities and NaN are returned unchanged.
double roundHalfEven(double value, int places);

// The text of a result rounded to `places` places (half to even), or "---"
// when the value is not a finite number, which only absurd entries (hundreds
// of digits, extreme exponents) can produce: no result ever reads "Inf" or
// "NaN".
std::string formatResult(double value, int places);
// The same without rounding: the value as it is, or "---".
std::string formatResult(double value);

// What a result field or a motor and brake list shows instead of a value.
inline constexpr std::string_view kNoEntryText = "---";

// The integer part of a result: the largest whole number not greater than the
// value (31.84 -> 31, -0.5 -> -1).
double integerPart(double value);

}  // namespace zedezuva
