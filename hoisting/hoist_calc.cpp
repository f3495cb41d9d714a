#include "hoisting/hoist_calc.h"

#include "shell/number_text.h"

namespace zedezuva {

HoistResult computeHoist(const HoistInput& in) {
    HoistResult r{};
    r.ropeForce = in.mass * 9.81 / in.falls;
    // D is in mm: the drum radius in m is D / 2000.
    r.drumTorque = r.ropeForce * in.drumDiameter / 2000;
    // 60000 turns m/s into mm/min; 3,1416 is the value of pi the results are built on.
    r.outputSpeed = ((60000 * in.speed / 3.1416) / in.drumDiameter) * in.transmission * in.falls;
    r.shownSpeed = integerPart(r.outputSpeed + 0.01);
    r.power =
        roundHalfEven((((r.drumTorque * r.outputSpeed / 9550) * in.safetyFactor) / in.efficiency) / in.transmission, 2);
    r.loadTerm = 91.2 * in.mass * (in.speed * in.speed);
    return r;
}

}  // namespace zedezuva
