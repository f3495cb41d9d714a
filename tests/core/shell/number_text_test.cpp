/*
 * Checks the conversion between number texts and doubles. parseNumberText reads a typed field in
 * three steps: the numeric test (isNumericText), a refusal of any dot, and the comma split at a
 * given number of decimals; commaSplit is that split on its own. localeTextToDouble reads back
 * texts the program wrote, with a full, correctly rounded conversion. formatNumber, roundHalfEven,
 * formatResult and integerPart write results. Most tests walk a table under SCOPED_TRACE, and the
 * last one repeats a few checks under several C locales and then restores the locale it found.
 */
#include "shell/number_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace zedezuva {
namespace {

// ---------------------------------------------------------------------------
// Reading a typed field (numeric test, dot test, comma split)

struct ParseCase {
    std::string text;
    // How many decimals the comma split keeps. Later digits are dropped, not rounded: "12,559" at
    // 2 gives 12,55, and "0,001" at 2 gives 0.
    int decimals;
    // The error expected from parseNumberText; value is only compared when this is None.
    NumberTextError error;
    double value;  // checked with EXPECT_EQ (bit-exact up to the sign of zero) when error == None
};

// Label for SCOPED_TRACE, so a failing row names its text and decimals.
std::string describe(const ParseCase& c) {
    return "text \"" + c.text + "\" with " + std::to_string(c.decimals) + " decimals";
}

// Short aliases that keep each table row on one line.
constexpr auto None = NumberTextError::None;
constexpr auto NotNumeric = NumberTextError::NotNumeric;
constexpr auto Dot = NumberTextError::Dot;

// A function-local static, built on the first call and returned by reference to every later
// caller.
const std::vector<ParseCase>& parseCases() {
    // Expected values are written as the same digit-by-digit sum the split builds. For example
    // "12,55" is (12 + 5/10) + 5/100, which need not match the literal 12.55 bit for bit, so
    // EXPECT_EQ can compare exactly.
    static const std::vector<ParseCase> cases = {
        // Whole numbers and the comma split.
        {"12", 2, None, 12.0},
        {"12,", 2, None, 12.0},
        {"12,", 3, None, 12.0},
        {"12,5", 2, None, 12.0 + 5.0 / 10},
        {"12,5", 3, None, 12.0 + 5.0 / 10},
        {"12,55", 2, None, (12.0 + 5.0 / 10) + 5.0 / 100},
        {"12,55", 3, None, (12.0 + 5.0 / 10) + 5.0 / 100},
        {"12,559", 2, None, (12.0 + 5.0 / 10) + 5.0 / 100},
        {"12,559", 3, None, ((12.0 + 5.0 / 10) + 5.0 / 100) + 9.0 / 1000},
        {"12,5599", 3, None, ((12.0 + 5.0 / 10) + 5.0 / 100) + 9.0 / 1000},
        {"12,5599", 2, None, (12.0 + 5.0 / 10) + 5.0 / 100},
        {"2,349", 2, None, (2.0 + 3.0 / 10) + 4.0 / 100},
        {"1,05", 2, None, (1.0 + 0.0 / 10) + 5.0 / 100},
        {"1,05", 3, None, (1.0 + 0.0 / 10) + 5.0 / 100},
        {"0,8", 2, None, 0.0 + 8.0 / 10},
        {"0,001", 3, None, ((0.0 + 0.0 / 10) + 0.0 / 100) + 1.0 / 1000},
        {"0,001", 2, None, 0.0},
        {"007,5", 2, None, 7.0 + 5.0 / 10},
        // Signs: the sign belongs to the whole value.
        {"-3", 2, None, -3.0},
        {"+3", 2, None, 3.0},
        {"-1,5", 2, None, -(1.0 + 5.0 / 10)},
        {"-0,5", 2, None, -(0.0 + 5.0 / 10)},
        {"-12,559", 3, None, -(((12.0 + 5.0 / 10) + 5.0 / 100) + 9.0 / 1000)},
        {"+1,25", 2, None, (1.0 + 2.0 / 10) + 5.0 / 100},
        // Blanks around the text are ignored; a trailing blank is no decimal.
        {" 7,5 ", 2, None, 7.0 + 5.0 / 10},
        {"\t7,5\t", 3, None, 7.0 + 5.0 / 10},
        {"  12  ", 2, None, 12.0},
        {"7,5 ", 2, None, 7.0 + 5.0 / 10},
        // Exponent form (no comma).
        {"1e3", 2, None, 1000.0},
        {"1E3", 2, None, 1000.0},
        {"-2E-2", 2, None, -0.02},
        {"5e+1", 3, None, 50.0},
        // The dot test.
        {"1.5", 2, Dot, 0.0},
        {"1.000", 2, Dot, 0.0},
        {"1.000,5", 2, Dot, 0.0},
        {".5", 2, Dot, 0.0},
        {"1.5e3", 2, Dot, 0.0},
        {" 1.5 ", 3, Dot, 0.0},
        // Not numeric.
        {"", 2, NotNumeric, 0.0},
        {"   ", 2, NotNumeric, 0.0},
        {"abc", 2, NotNumeric, 0.0},
        {"12a", 2, NotNumeric, 0.0},
        {"1 2", 2, NotNumeric, 0.0},
        {"-", 2, NotNumeric, 0.0},
        {"+", 2, NotNumeric, 0.0},
        {",", 2, NotNumeric, 0.0},
        {",5", 2, NotNumeric, 0.0},
        {"-,5", 2, NotNumeric, 0.0},
        {".", 2, NotNumeric, 0.0},
        {"1,5,", 2, NotNumeric, 0.0},
        {"1,5,3", 2, NotNumeric, 0.0},
        {"1,5e3", 2, NotNumeric, 0.0},
        {"1,55E+20", 2, NotNumeric, 0.0},  // the exponent would be lost by the split
        {"1,5 5", 2, NotNumeric, 0.0},
        {"1e", 2, NotNumeric, 0.0},
        {"1e+", 2, NotNumeric, 0.0},
        {"e3", 2, NotNumeric, 0.0},
        {"--1", 2, NotNumeric, 0.0},
        {"1-", 2, NotNumeric, 0.0},
        {"0x10", 2, NotNumeric, 0.0},
        {"inf", 2, NotNumeric, 0.0},
        {"nan", 2, NotNumeric, 0.0},
        {"1E400", 2, NotNumeric, 0.0},
        {"-1e400", 2, NotNumeric, 0.0},
        {std::string(400, '9'), 2, NotNumeric, 0.0},
        {std::string(400, '9') + ",5", 2, NotNumeric, 0.0},
        {"12,5\xC2\xA0", 2, NotNumeric, 0.0},  // no-break space is not a blank
    };
    // The reference stays valid for the whole program because the vector is static.
    return cases;
}

TEST(NumberTextTest, ParseNumberTextTable) {
    for (const ParseCase& c : parseCases()) {
        SCOPED_TRACE(describe(c));
        // The same decimals are used for every call within one row.
        const NumberText result = parseNumberText(c.text, c.decimals);
        EXPECT_EQ(result.error, c.error);
        // The value is compared only when both the expected and the actual error are None, so a
        // wrong error does not also report a meaningless value.
        if (c.error == None && result.error == None) {
            EXPECT_EQ(result.value, c.value);
            // EXPECT_EQ treats -0.0 and 0.0 as equal, so the sign is checked apart. For example
            // "0,001" at 2 must give +0, and "-0,5" must keep its minus.
            EXPECT_EQ(std::signbit(result.value), std::signbit(c.value));
        }
        // Only the exponent form with a comma passes the numeric test and is
        // then refused by the split.
        const bool commaExponent =
            c.text.find(',') != std::string::npos && c.text.find_first_of("eE") != std::string::npos;
        // Dot rows such as "1.5" pass the numeric test, so isNumericText is true for every row
        // except NotNumeric ones, and is true again for the comma-exponent rows.
        EXPECT_EQ(isNumericText(c.text), c.error != NotNumeric || commaExponent);
    }
}

// The value compares equal to 0 whatever its sign, and formatNumber writes it without a minus.
TEST(NumberTextTest, NegativeZeroWithComma) {
    const NumberText result = parseNumberText("-0,0", 2);
    ASSERT_EQ(result.error, None);
    EXPECT_EQ(result.value, 0.0);
    EXPECT_EQ(formatNumber(result.value), "0");
}

TEST(NumberTextTest, LongIntegerPartIsCorrectlyRounded) {
    // 2^53 + 1 cannot be held; the nearest double (ties to even) is 2^53.
    EXPECT_EQ(parseNumberText("9007199254740993", 2).value, 9007199254740992.0);
    // A trailing comma sends the text through the split, and the integer part must still round the
    // same way.
    EXPECT_EQ(parseNumberText("9007199254740993,", 2).value, 9007199254740992.0);
    // 2^53 + 3 rounds up to 2^53 + 4.
    EXPECT_EQ(parseNumberText("9007199254740995,0", 2).value, 9007199254740996.0);
    // A 1 followed by 300 zeros. Adding 0.2 and then 0.05 to 1e300 leaves it unchanged, so the
    // split's result must equal 1e300 exactly.
    const std::string big = "1" + std::string(300, '0');
    const NumberText result = parseNumberText(big + ",25", 2);
    ASSERT_EQ(result.error, None);
    EXPECT_EQ(result.value, (1e300 + 2.0 / 10) + 5.0 / 100);
}

TEST(NumberTextTest, TinyExponentIsZero) {
    // Underflow still passes the numeric test and reads as zero, while overflow (the 1E999... case
    // below) fails it.
    EXPECT_TRUE(isNumericText("1E-400"));
    ASSERT_TRUE(localeTextToDouble("1E-400").has_value());
    EXPECT_EQ(*localeTextToDouble("1E-400"), 0.0);
    // On underflow the sign survives as -0.
    EXPECT_TRUE(std::signbit(*localeTextToDouble("-1E-400")));
    // A zero mantissa gives 0 even with an exponent far beyond the range of any integer type.
    EXPECT_EQ(*localeTextToDouble("0E999999999999999999999"), 0.0);
    EXPECT_FALSE(isNumericText("1E999999999999999999999"));
    EXPECT_EQ(*localeTextToDouble("1E-999999999999999999999"), 0.0);
    // Leading zeros in the mantissa do not change the outcome: underflow gives 0, overflow gives
    // no value.
    EXPECT_EQ(*localeTextToDouble("00001e-999999"), 0.0);
    EXPECT_FALSE(localeTextToDouble("00001e999999").has_value());
    // 10 * 10^307 fits, 10 * 10^308 does not.
    EXPECT_EQ(*localeTextToDouble("10e307"), 1e308);
    EXPECT_FALSE(localeTextToDouble("10e308").has_value());
    // 5E-324 rounds to the smallest subnormal, about 4.94e-324.
    EXPECT_EQ(*localeTextToDouble("5E-324"), std::numeric_limits<double>::denorm_min());
}

// ---------------------------------------------------------------------------
// The comma split on its own

struct SplitCase {
    std::string text;
    int decimals;
    // nullopt means commaSplit refuses the text.
    std::optional<double> value;
};

// The split alone accepts texts that parseNumberText refuses. Dots work as grouping, and
// characters beyond the used decimals are never read: "1,5x" is refused at 2 decimals but gives
// 1,5 at 1.
TEST(NumberTextTest, CommaSplitTable) {
    const std::vector<SplitCase> cases = {
        {"12", 2, 12.0},
        {"12,", 2, 12.0},
        {"12,559", 2, (12.0 + 5.0 / 10) + 5.0 / 100},
        {"12,559", 3, ((12.0 + 5.0 / 10) + 5.0 / 100) + 9.0 / 1000},
        {"-1,5", 2, -(1.0 + 5.0 / 10)},
        {"-0,5", 2, -(0.0 + 5.0 / 10)},
        {" 7,5 ", 2, 7.0 + 5.0 / 10},
        {"1e3", 2, 1000.0},
        {"1.000", 2, 1000.0},                          // without a comma: the regional conversion
        {"1.000,5", 2, 1000.0 + 5.0 / 10},             // grouping dots before the comma are skipped
        {"12,55x", 2, (12.0 + 5.0 / 10) + 5.0 / 100},  // beyond the used decimals: not looked at
        {",5", 2, std::nullopt},
        {"-,5", 2, std::nullopt},
        {"+,5", 2, std::nullopt},
        {".,5", 2, std::nullopt},
        {"a,5", 2, std::nullopt},
        {"1e3,5", 2, std::nullopt},
        {"1,x", 2, std::nullopt},
        {"1,5x", 2, std::nullopt},
        {"1,5x", 1, 1.0 + 5.0 / 10},
        {"1,5e3", 2, std::nullopt},
        {"1,5 5", 2, std::nullopt},
        {"", 2, std::nullopt},
        {"abc", 2, std::nullopt},
        {std::string(400, '9') + ",5", 2, std::nullopt},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE("text \"" + c.text + "\" with " + std::to_string(c.decimals) + " decimals");
        const std::optional<double> value = commaSplit(c.text, c.decimals);
        // ASSERT ends the test on a mismatch, so *c.value below is read only when it holds a
        // value.
        ASSERT_EQ(value.has_value(), c.value.has_value());
        if (value) {
            EXPECT_EQ(*value, *c.value);
        }
    }
}

// ---------------------------------------------------------------------------
// Reading back a number the program wrote

TEST(NumberTextTest, LocaleTextToDouble) {
    // The comma is the decimal mark, dots are grouping ("1.234.567,5" gives 1234567.5),
    // surrounding blanks are trimmed, and a trailing comma is allowed.
    EXPECT_EQ(localeTextToDouble("7,36"), std::optional<double>(7.36));
    EXPECT_EQ(localeTextToDouble("91,2"), std::optional<double>(91.2));
    EXPECT_EQ(localeTextToDouble("12"), std::optional<double>(12.0));
    EXPECT_EQ(localeTextToDouble("12,"), std::optional<double>(12.0));
    EXPECT_EQ(localeTextToDouble("-0,25"), std::optional<double>(-0.25));
    EXPECT_EQ(localeTextToDouble(" 31,8309886183791 "), std::optional<double>(31.8309886183791));
    EXPECT_EQ(localeTextToDouble("1.000"), std::optional<double>(1000.0));
    EXPECT_EQ(localeTextToDouble("1.234.567,5"), std::optional<double>(1234567.5));
    EXPECT_EQ(localeTextToDouble("1E-05"), std::optional<double>(1e-05));
    EXPECT_EQ(localeTextToDouble("+2e2"), std::optional<double>(200.0));
    // The full conversion is correctly rounded, unlike the digit-by-digit split.
    EXPECT_EQ(localeTextToDouble("0,123456789"), std::optional<double>(0.123456789));
    EXPECT_FALSE(localeTextToDouble("").has_value());
    EXPECT_FALSE(localeTextToDouble("abc").has_value());
    EXPECT_FALSE(localeTextToDouble(",5").has_value());
    // Unlike parseNumberText, this conversion takes an exponent after a comma.
    EXPECT_EQ(localeTextToDouble("1,5e3"), std::optional<double>(1500.0));
    EXPECT_EQ(localeTextToDouble("4,56E-05"), std::optional<double>(4.56e-05));
    EXPECT_FALSE(localeTextToDouble("1E400").has_value());
}

// Each text written by formatNumber must be read back by localeTextToDouble and then rewritten to
// the same text.
TEST(NumberTextTest, RoundTripOfWrittenResults) {
    // Every result the program writes reads back, the exponent forms too.
    const std::vector<double> values = {
        0.0,    12.0,    0.25,      1471.5,    31.830988618379067, 0.1 + 0.2,        -2.5, 7.36, 91.2, 1e-5, 1e15, 1e-4,
        1.5e20, 4.56e-5, 0.0001234, 2.0 / 3.0, -1234.5678,         999999999999999.0};
    for (double v : values) {
        const std::string text = formatNumber(v);
        SCOPED_TRACE(text);
        const std::optional<double> back = localeTextToDouble(text);
        ASSERT_TRUE(back.has_value());
        // 15 significant digits always read back to within half a unit of the 15th digit.
        EXPECT_NEAR(*back, v, std::fabs(v) * 1e-14);
        // Writing the read-back value must give the same text again, so repeated write and read
        // cycles do not drift.
        EXPECT_EQ(formatNumber(*back), text);
    }
}

// ---------------------------------------------------------------------------
// Writing results

TEST(NumberTextTest, FormatNumberTable) {
    // Results are written with a decimal comma and at most 15 significant digits
    // (31.830988618379067 becomes "31,8309886183791"). The E form carries a signed exponent of at
    // least two digits: 1e-5 gives "1E-05" while 0.0001 stays "0,0001", and 1e15 gives "1E+15"
    // while 999999999999999 stays plain. -0 is written "0".
    const std::vector<std::pair<double, std::string>> cases = {
        {12.0, "12"},
        {0.25, "0,25"},
        {1471.5, "1471,5"},
        {31.830988618379067, "31,8309886183791"},
        {0.1 + 0.2, "0,3"},
        {1e-5, "1E-05"},
        {123456789012345678.0, "1,23456789012346E+17"},
        {-2.5, "-2,5"},
        {0.0, "0"},
        {-0.0, "0"},
        {1.5e20, "1,5E+20"},
        {1e15, "1E+15"},
        {999999999999999.0, "999999999999999"},
        {1234567.0, "1234567"},
        {0.0001, "0,0001"},
        {0.00012345, "0,00012345"},
        {-0.00001, "-1E-05"},
        {1e300, "1E+300"},
        {2.0 / 3.0, "0,666666666666667"},
        {100.0, "100"},
        {7.36, "7,36"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {std::numeric_limits<double>::infinity(), "Inf"},
        {-std::numeric_limits<double>::infinity(), "-Inf"},
    };
    for (const auto& [value, text] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(formatNumber(value), text);
    }
}

// Ties go to the even digit: 0.125 becomes 0.12 and 0.375 becomes 0.38. Negative places round to
// the left of the point: 1234.5 at -1 is 123.45 tens, giving 1230, while 1235 at -1 is 123.5 tens,
// a tie that goes to 124, giving 1240.
TEST(NumberTextTest, RoundHalfEvenTable) {
    struct Case {
        double value;
        int places;
        double expected;
    };
    const std::vector<Case> cases = {
        {0.125, 2, 0.12},     {0.375, 2, 0.38},     {2.5, 0, 2.0},     {3.5, 0, 4.0},   {0.5, 0, 0.0},
        {1.5, 0, 2.0},        {7.3649, 2, 7.36},    {7.365, 2, 7.36},  // 7.365 is held as 7.36499...
        {-0.125, 2, -0.12},   {-0.375, 2, -0.38},   {-2.5, 0, -2.0},   {-3.5, 0, -4.0}, {-7.3649, 2, -7.36},
        {2.4, 0, 2.0},        {2.6, 0, 3.0},        {-2.6, 0, -3.0},   {12.0, 2, 12.0}, {31.8309886183791, 1, 31.8},
        {1234.5, -1, 1230.0}, {1235.0, -1, 1240.0}, {1e300, 2, 1e300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " at " + std::to_string(c.places) + " places");
        EXPECT_EQ(roundHalfEven(c.value, c.places), c.expected);
    }
    EXPECT_EQ(formatNumber(roundHalfEven(2.5, 1)), "2,5");
    // Whatever the sign of the zero -0.4 rounds to, it is written "0".
    EXPECT_EQ(formatNumber(roundHalfEven(-0.4, 0)), "0");
    // NaN and infinity pass through unchanged.
    EXPECT_TRUE(std::isnan(roundHalfEven(std::numeric_limits<double>::quiet_NaN(), 2)));
    EXPECT_EQ(roundHalfEven(std::numeric_limits<double>::infinity(), 2), std::numeric_limits<double>::infinity());
}

// formatResult rounds half to even at the given places and then writes the number; any non-finite
// value gives "---". 71.625 is held exactly, so it is a true tie and goes to 71,62.
TEST(NumberTextTest, ResultTextIsRoundedOrDashesWhenNotFinite) {
    EXPECT_EQ(formatResult(0.0306, 3), "0,031");
    EXPECT_EQ(formatResult(71.625, 2), "71,62");
    EXPECT_EQ(formatResult(std::numeric_limits<double>::infinity(), 3), "---");
    EXPECT_EQ(formatResult(-std::numeric_limits<double>::infinity(), 0), "---");
    EXPECT_EQ(formatResult(std::numeric_limits<double>::quiet_NaN(), 2), "---");
    // A huge finite value is still a result.
    EXPECT_EQ(formatResult(1.7e308, 3), "1,7E+308");
}

// integerPart rounds toward minus infinity, so negatives with a fraction go down: -0.5 gives -1
// and -31.84 gives -32.
TEST(NumberTextTest, IntegerPartTable) {
    EXPECT_EQ(integerPart(31.84), 31.0);
    EXPECT_EQ(integerPart(-0.5), -1.0);
    EXPECT_EQ(integerPart(12.0), 12.0);
    EXPECT_EQ(integerPart(-3.0), -3.0);
    EXPECT_EQ(integerPart(0.999), 0.0);
    EXPECT_EQ(integerPart(-31.84), -32.0);
}

// ---------------------------------------------------------------------------
// Independence of the machine's locale

TEST(NumberTextTest, IndependentOfTheCLocale) {
    // A Qt program switches the C library to the user's locale; nothing here may
    // change with it. Try a comma-decimal locale if the machine has one.
    const char* previous = std::setlocale(LC_ALL, nullptr);
    // The name is copied at once because a later setlocale call may overwrite the text it
    // returned; "C" stands in when the query gives null.
    const std::string saved = previous ? previous : "C";
    // Locales the machine lacks make setlocale return null and are skipped; "C" always exists, so
    // at least one pass runs.
    for (const char* name : {"tr_TR.UTF-8", "de_DE.UTF-8", "C.UTF-8", "C"}) {
        if (!std::setlocale(LC_ALL, name)) continue;
        SCOPED_TRACE(name);
        EXPECT_EQ(formatNumber(1471.5), "1471,5");
        EXPECT_EQ(formatNumber(1e-5), "1E-05");
        EXPECT_EQ(parseNumberText("12,55", 2).value, (12.0 + 5.0 / 10) + 5.0 / 100);
        EXPECT_EQ(parseNumberText("1.5", 2).error, Dot);
        EXPECT_EQ(localeTextToDouble("7,36"), std::optional<double>(7.36));
        EXPECT_EQ(localeTextToDouble("1e3"), std::optional<double>(1000.0));
    }
    // Puts back the locale the process had before, so later tests are not affected.
    std::setlocale(LC_ALL, saved.c_str());
}

}  // namespace
}  // namespace zedezuva
