/*
 * Checks the motor and brake tables. Each list has a fixed length and order, ascending by value,
 * and every entry's text reads as its stored value. Lookups by text need an exact match. Motor
 * data is indexed by speed and power, by text or by value, and the two keys agree. Rules also
 * cover the automatic power choice and the brake proposal at and just above each listed value. The
 * two helpers turn list texts into numbers and produce boundary probes.
 */
#include "shell/motor_brake_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <string_view>

namespace zedezuva {
namespace {

// The value a list text stands for, read as a decimal-comma number.
double valueOfListText(std::string_view text) {
    // A comma becomes a dot before std::stod, so "18,5" reads as 18.5; a text with no leading
    // number makes stod throw.
    std::string dotted(text);
    for (char& c : dotted) {
        if (c == ',') c = '.';
    }
    return std::stod(dotted);
}

// Gives the smallest double greater than value, so each boundary can be probed right past a listed
// entry.
double justAbove(double value) {
    return std::nextafter(value, std::numeric_limits<double>::infinity());
}

TEST(MotorBrakeData, ListsHaveTheirComboOrderAndTextsMatchValues) {
    ASSERT_EQ(motorPowers().size(), 18u);
    ASSERT_EQ(motorPowerTexts().size(), 18u);
    EXPECT_EQ(motorPowerTexts().front(), "0,18");
    EXPECT_EQ(motorPowerTexts()[14], "18,5");
    EXPECT_EQ(motorPowerTexts().back(), "37");
    // Texts and entries must share indexes, and kw must rise strictly from one entry to the next.
    for (std::size_t i = 0; i < motorPowers().size(); ++i) {
        EXPECT_EQ(motorPowerTexts()[i], motorPowers()[i].text);
        // The comparison is exact, so each stored kw must equal the double read from its own text.
        EXPECT_EQ(valueOfListText(motorPowers()[i].text), motorPowers()[i].kw) << motorPowers()[i].text;
        if (i > 0) {
            EXPECT_LT(motorPowers()[i - 1].kw, motorPowers()[i].kw);
        }
    }

    ASSERT_EQ(motorSpeedTexts().size(), 3u);
    EXPECT_EQ(motorSpeedTexts()[0], "900");
    EXPECT_EQ(motorSpeedTexts()[1], "1400");
    EXPECT_EQ(motorSpeedTexts()[2], "2800");
    for (const MotorSpeed& speed : motorSpeeds()) {
        EXPECT_EQ(valueOfListText(speed.text), speed.rpm) << speed.text;
    }

    // Eleven brakes run from "4,5" to "400" N·m texts, each also with a lower instant than normal
    // reaction time.
    ASSERT_EQ(brakes().size(), 11u);
    ASSERT_EQ(brakeTexts().size(), 11u);
    EXPECT_EQ(brakeTexts().front(), "4,5");
    EXPECT_EQ(brakeTexts().back(), "400");
    for (std::size_t i = 0; i < brakes().size(); ++i) {
        const BrakeData& brake = brakes()[i];
        EXPECT_EQ(brakeTexts()[i], brake.text);
        EXPECT_EQ(valueOfListText(brake.text), brake.torque) << brake.text;
        if (i > 0) {
            EXPECT_LT(brakes()[i - 1].torque, brake.torque);
        }
        // Instant switching always reacts faster than normal switching.
        EXPECT_LT(brake.reactionInstant, brake.reactionNormal) << brake.text;
    }
}

TEST(MotorBrakeData, LookupsNeedTheExactText) {
    EXPECT_EQ(motorPowerKw("0,18"), 0.18);
    EXPECT_EQ(motorPowerKw("18,5"), 18.5);
    EXPECT_EQ(motorSpeedRpm("2800"), 2800.0);
    // A dot decimal, a leading zero, spaces, a trailing zero such as "0,180", "---", the empty
    // text and the unlisted "90" all give no value.
    for (std::string_view text : {"0.18", "018", " 4", "4 ", "", "---", "0,180", "90"}) {
        EXPECT_FALSE(motorPowerKw(text).has_value()) << '"' << text << '"';
    }
    for (std::string_view text : {"1400 ", "1.400", "1500", "---", ""}) {
        EXPECT_FALSE(motorSpeedRpm(text).has_value()) << '"' << text << '"';
    }
    for (std::string_view text : {"4.5", "45", " 8", "500", "---", ""}) {
        EXPECT_FALSE(brakeData(text).has_value()) << '"' << text << '"';
    }

    // "300" repeats the switching times of "150" with its own torque and inertia.
    auto brake300 = brakeData("300");
    ASSERT_TRUE(brake300.has_value());
    EXPECT_EQ(brake300->text, "300");
    EXPECT_EQ(brake300->torque, 300.0);
    EXPECT_EQ(brake300->inertia, 0.017);
    EXPECT_EQ(brake300->reactionNormal, 0.21);
    EXPECT_EQ(brake300->reactionInstant, 0.1);
    EXPECT_EQ(brake300->releaseTime, 0.06);
}

TEST(MotorBrakeData, MotorDataBySpeedAndPower) {
    // motorData has both a numeric and a text overload; both are exercised.
    auto fast37 = motorData(1400.0, 37.0);
    ASSERT_TRUE(fast37.has_value());
    EXPECT_EQ(fast37->startTorqueRatio, 1.7);
    EXPECT_EQ(fast37->rotorInertia, 0.26);

    auto fastest37 = motorData("2800", "37");
    ASSERT_TRUE(fastest37.has_value());
    EXPECT_EQ(fastest37->startTorqueRatio, 1.8);
    EXPECT_EQ(fastest37->rotorInertia, 0.11);

    // Rows and columns are not swapped: the smallest motor at 900 rpm.
    auto slow018 = motorData(900.0, 0.18);
    ASSERT_TRUE(slow018.has_value());
    EXPECT_EQ(slow018->startTorqueRatio, 1.4);
    EXPECT_EQ(slow018->rotorInertia, 0.00059);

    // Every listed pair has data, and text and value keys agree.
    for (const MotorSpeed& speed : motorSpeeds()) {
        for (const MotorPower& power : motorPowers()) {
            auto byValue = motorData(speed.rpm, power.kw);
            auto byText = motorData(speed.text, power.text);
            ASSERT_TRUE(byValue.has_value()) << speed.text << ' ' << power.text;
            ASSERT_TRUE(byText.has_value()) << speed.text << ' ' << power.text;
            EXPECT_EQ(byValue->startTorqueRatio, byText->startTorqueRatio);
            EXPECT_EQ(byValue->rotorInertia, byText->rotorInertia);
            EXPECT_GT(byValue->startTorqueRatio, 1.0);
            EXPECT_GT(byValue->rotorInertia, 0.0);
        }
    }

    // A speed or power that is not listed, or a dot-decimal or "---" text, gives no data.
    EXPECT_FALSE(motorData(1500.0, 37.0).has_value());
    EXPECT_FALSE(motorData(1400.0, 36.0).has_value());
    EXPECT_FALSE(motorData("1400", "0.18").has_value());
    EXPECT_FALSE(motorData("---", "37").has_value());
}

TEST(MotorBrakeData, AutomaticPowerChoiceTakesFirstPowerNotBelow) {
    const auto powers = motorPowers();
    for (std::size_t i = 0; i < powers.size(); ++i) {
        EXPECT_EQ(automaticMotorPowerText(powers[i].kw), powers[i].text);
        // There is no power after the last one, so just above 37 the expected text is
        // kNoEntryText, "---".
        const std::string_view next = i + 1 < powers.size() ? powers[i + 1].text : kNoEntryText;
        EXPECT_EQ(automaticMotorPowerText(justAbove(powers[i].kw)), next) << "just above " << powers[i].text;
    }

    struct Case {
        double kw;
        std::string_view text;
    };
    // Zero and negative values take the smallest motor; 0.1801 takes "0,25", 7.36 takes "7,5", and
    // anything over 37 gives "---".
    for (const Case& c : {Case{0.0, "0,18"}, Case{-5.0, "0,18"}, Case{0.1, "0,18"}, Case{0.1801, "0,25"},
                          Case{7.36, "7,5"}, Case{37.0, "37"}, Case{37.001, "---"}, Case{1000.0, "---"}}) {
        EXPECT_EQ(automaticMotorPowerText(c.kw), c.text) << c.kw;
    }
    EXPECT_EQ(kNoEntryText, "---");
}

TEST(MotorBrakeData, BrakeProposalTakesSmallestTorqueNotBelowElseLargest) {
    const auto list = brakes();
    for (std::size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(proposedBrakeText(list[i].torque), list[i].text);
        // Unlike the power choice, a torque above the largest brake still proposes the largest,
        // "400", rather than "---".
        const std::string_view next = i + 1 < list.size() ? list[i + 1].text : list.back().text;
        EXPECT_EQ(proposedBrakeText(justAbove(list[i].torque)), next) << "just above " << list[i].text;
    }

    struct Case {
        double torque;
        std::string_view text;
    };
    // 4.6 rounds up to "8", 300.5 to "400", and 5000 stays at "400".
    for (const Case& c : {Case{0.0, "4,5"}, Case{-1.0, "4,5"}, Case{4.6, "8"}, Case{100.41, "150"}, Case{300.0, "300"},
                          Case{300.5, "400"}, Case{5000.0, "400"}}) {
        EXPECT_EQ(proposedBrakeText(c.torque), c.text) << c.torque;
    }
}

}  // namespace
}  // namespace zedezuva
