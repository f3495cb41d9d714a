// The lists of the travel drive form, each item with what it stands for.
//
// Every list opens with its first item, which is also what a refused text
// is put back to.
#pragma once

#include <span>
#include <string_view>

#include "shell/list_table.h"
#include "travel/travel_calc.h"

namespace zedezuva {

// What a drive kind changes on the form when it is picked.
struct TravelDriveKind {
    TravelDrive drive;
    std::string_view picture;
    bool usesReeving;  // the reeving list is enabled
    bool usesDrum;     // the drum diameter field is enabled
    std::string_view drumLabel;
    std::string_view ratioLabel;
};

std::span<const ListItem<TravelDriveKind>> travelDriveKinds();
// Rope falls N.
std::span<const ListItem<int>> travelReevings();
// Rolling-resistance lever arm f in cm of each rail and wheel material pair.
std::span<const ListItem<double>> railWheelMaterials();
// Factor on f for the rail condition (1 to 1,5).
std::span<const ListItem<double>> railConditions();
// Friction coefficient μ of the wheel axle bearings.
std::span<const ListItem<double>> axleBearings();

}  // namespace zedezuva
