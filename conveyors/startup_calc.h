// Computation of the conveyor start-up time dialog: how long the conveyor
// needs to reach its speed with a motor of the chosen power.
#pragma once

#include <optional>

namespace zedezuva {

// The carrying rollers and drums of a rubber belt conveyor. Counts are whole
// numbers held as doubles, so no count is too large to hold.
struct RotatingParts {
    double rollerMass;   // m_r [kg] of one carrying roller
    double rollerCount;  // N_r
    double drumMass;     // m_d [kg] of one drum
    double drumCount;    // N_d
};

struct StartupInput {
    double rollerDiameter;  // d_R [mm]
    double movingMass;      // m [kg]
    double speedPerForce;   // v / F [m/s per N]
    double drumDiameter;    // D [mm]
    double requiredPower;   // P [kW]
    double motorPower;      // P_m [kW], above P
    // Set for the rubber belt only: its rollers and drums add their inertia
    // and its motor is taken with 1,8 times its power.
    std::optional<RotatingParts> rubberBelt;
};

// Inertia of `count` rollers or drums of one mass on one diameter, rounded to
// a whole number (half to even).
double roundedInertia(double diameter, double mass, double count);

// The start-up time t [s]; std::nullopt when it has no finite, non-negative
// value (a motor power not really above the required power).
std::optional<double> computeStartupTime(const StartupInput& in);

}  // namespace zedezuva
