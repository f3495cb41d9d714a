#pragma once

namespace zedezuva {

struct HoistInput {
    int falls;            // reeving factor z: 1, 2 or 4
    double mass;          // m [kg]
    double drumDiameter;  // D [mm]
    double speed;         // v [m/s]
    double transmission;  // i of an open transmission between drive and drum
    double safetyFactor;  // k
    double efficiency;    // total efficiency
};

struct HoistResult {
    double ropeForce;    // F [N]
    double drumTorque;   // M [Nm]
    double outputSpeed;  // n [1/min]
    double shownSpeed;   // integer part of n + 0,01
    double power;        // P [kW], rounded to two places
    double loadTerm;     // 91,2 · m · v², handed to the brake selection
};

HoistResult computeHoist(const HoistInput& in);

}  // namespace zedezuva
