/*
 * Holds the fixed choice lists of the travel drive form as constant arrays in an unnamed namespace
 * and hands each out as a read-only span, so callers see the items in array order. Each item pairs
 * its shown text with its value.
 */
#include "travel/travel_tables.h"

namespace zedezuva {

namespace {

// Only Rope enables the reeving list; Rope and Rack enable the drum field while Wheel does not,
// and Rope and Wheel share one picture.
constexpr ListItem<TravelDriveKind> kDriveKinds[] = {
    {"Halat ile çekme",
     {TravelDrive::Rope, "araba.jpg", true, true, "Tambur Çapı D[mm]", "Tahrik sistemi ile tambur arası tahvil oranı"}},
    {"Tekerden Tahrik",
     {TravelDrive::Wheel, "araba.jpg", false, false, "Tambur Çapı D[mm]",
      "Tahrik sistemi ile tekerlek arası tahvil oranı"}},
    {"Kramiyer ile tahrik",
     {TravelDrive::Rack, "araba1.jpg", false, true, "Dişli bölüm dairesi çapı D[mm]",
      "Tahrik sistemi ile pinyon arası tahvil oranı"}},
};

constexpr ListItem<int> kReevings[] = {{"Tek donam", 1}, {"Çift donam", 2}, {"Dört donam", 4}};

constexpr ListItem<double> kMaterials[] = {
    {"Çelik - Çelik", 0.05},       {"Demir - Demir", 0.051},     {"Çelik - Tahta", 0.12},
    {"Tahta - Tahta", 6},          {"Granit - Demir", 8.5},      {"Tahta - Demir", 22},
    {"Çelik - Sert Lastik", 0.77}, {"Beton - Sert Lastik", 1.5}, {"Beton - Lastik", 2.5},
};

constexpr ListItem<double> kRailConditions[] = {{"İdeal", 1}, {"Kirli", 1.15}, {"Deforme", 1.3}, {"Çok Kötü", 1.5}};

constexpr ListItem<double> kBearings[] = {{"Bilyalı / Masuralı", 0.005}, {"Kaymalı Yataklı", 0.1}};

}  // namespace

// The arrays have static storage, so every returned span stays valid for the whole run.
std::span<const ListItem<TravelDriveKind>> travelDriveKinds() {
    return kDriveKinds;
}

std::span<const ListItem<int>> travelReevings() {
    return kReevings;
}

std::span<const ListItem<double>> railWheelMaterials() {
    return kMaterials;
}

std::span<const ListItem<double>> railConditions() {
    return kRailConditions;
}

std::span<const ListItem<double>> axleBearings() {
    return kBearings;
}

}  // namespace zedezuva
