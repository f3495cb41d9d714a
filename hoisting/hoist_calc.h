// Computation of the hoisting drive form: rope force, drum torque, output
// speed and required power of a rope hoist, and the load term of its brake.
#pragma once

namespace zedezuva {

// The entries of one calculation. The form reads every number positive and
// the efficiency above 0 and at most 1, and the falls come from its reeving
// list, so no formula below divides by zero.
struct HoistInput {
    int falls;            // reeving factor z: 1, 2 or 4
    double mass;          // m [kg]
    double drumDiameter;  // D [mm]
    double speed;         // v [m/s]
    double transmission;  // i of an open transmission between drive and drum
    double safetyFactor;  // k
    double efficiency;    // η, 0 < η <= 1
};

struct HoistResult {
    double ropeForce;    // F [N]
    double drumTorque;   // M [Nm]
    double outputSpeed;  // n [1/min], unrounded
    double shownSpeed;   // integer part of n + 0,01
    double power;        // P [kW], rounded to two places (half to even)
    double loadTerm;     // 91,2 · m · v², handed to the brake selection
};

// Evaluated left to right in double precision, exactly as written, since the
// rounding of each step is part of the shown results:
//   F = m · 9,81 / z
//   M = F · D / 2000                       (D in mm: the drum radius in m is D / 2000)
//   n = ((60000 · v / 3,1416) / D) · i · z (60000 turns m/s into mm/min)
//   P = (((M · n / 9550) · k) / η) / i, rounded to 2 places
// A positive power below 0,005 kW rounds to 0. Only absurd entries (hundreds
// of digits) take a value beyond the range of a double.
HoistResult computeHoist(const HoistInput& in);

}  // namespace zedezuva
