// The screw conveyor's calculation: capacity or speed, power and required
// output speed from the entries of the form, with its two warnings.
#pragma once

#include <string_view>

#include "screw_conveyors/screw_tables.h"

namespace zedezuva {

// The data of a screw conveyor as read from the form.
struct ScrewData {
    const ScrewMaterial* material;
    double diameter;    // D in mm
    double pitch;       // S in mm
    double length;      // L in m
    double beta;        // inclination ß in degrees
    double loading;     // loading efficiency φ in %
    double ratio;       // i between the drive output and the screw shaft
    double safety;      // SF
    double efficiency;  // η of the drive
};

// What a calculation gives, unrounded. With the speed given, `speed` is that
// speed; with the capacity given, `capacity` is that capacity.
struct ScrewResult {
    double speed;          // n in rpm
    double capacity;       // Q in t/h
    double power;          // P in kW
    double requiredSpeed;  // i · n in rpm
    bool loadingTooHigh;   // φ of 50 % and more
    bool speedTooHigh;     // n above the recommended maximum speed
};

ScrewResult computeScrewFromSpeed(const ScrewData& data, double speed);
ScrewResult computeScrewFromCapacity(const ScrewData& data, double capacity);

// The pitch proposed for a diameter D: 0,8 · D rounded to a whole number for
// D from 300 mm on and for abrasive materials, else D itself.
double proposedPitch(double diameter, std::string_view materialText);

}  // namespace zedezuva
