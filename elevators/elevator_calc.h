// Computation of the bucket elevator form and its capacity dialog: required
// and start-up power, output speed, the two estimates and one bucket's load.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace zedezuva {

enum class ElevatorKind { Belt, SingleChain, DoubleChain };
enum class BucketKind { Deep, Shallow, V };

// A bulk material of the capacity dialog's list: its unit weight γ in kN/m³,
// the fill ratio proposed for it (null when none is proposed) and its
// material group (1 to 5) for the loading coefficient.
struct ElevatorMaterial {
    std::string_view text;
    double unitWeight;
    const char* proposedFillRatio;
    int group;
};

// The sixteen materials in list order, looked up by their exact text with
// findItem.
std::span<const ElevatorMaterial> elevatorMaterials();

// The factor k of the bucket ratio x = 0,244 · a / (L · v).
double ratioFactor(double x);

// Which slopes the speed table uses beyond a group's last speed band: the
// power calculation's or the take-up force estimate's steeper ones.
enum class SpeedTableUse { Power, TakeUpForce };

// The loading coefficient K [W per kg/s] of a material group at the speed v [m/s].
double groupCoefficient(int group, double speed, SpeedTableUse use);

struct ElevatorInput {
    double speed;           // v [m/s]
    double capacity;        // Q [t/h]
    double height;          // H [m]
    double weightPerMetre;  // q [kg/m] of belt or chains with empty buckets
    double takeUpForce;     // T [N] per belt or chain
    double drumDiameter;    // D [mm]
    double ratio;           // i between drum and drive
    double safetyFactor;    // S
    double efficiency;      // η
    int group;              // material group
    double spacing;         // a [m]
    double length;          // L [m]
};

struct ElevatorResult {
    double loadingTerm;  // P_K [W]
    double lossTerm;     // P_F [W]
    double liftingTerm;  // P_L [W]
    double power;        // required power [kW], rounded to two places
    double startPower;   // 1,5 × the rounded power, rounded to two places
    double shownSpeed;   // integer part of n + 0,01
};

ElevatorResult computeElevator(const ElevatorInput& in);

// True when the speed is too high for the kind: above 2,5 m/s for a belt,
// above 1,2 m/s for chains.
bool speedTooHigh(ElevatorKind kind, double speed);

// Factor of the weight-per-metre estimate; 0 when either kind is unknown.
double typeFactor(std::optional<ElevatorKind> elevator, std::optional<BucketKind> bucket);

// Weight per metre q [kg/m] estimated from the capacity Q [t/h]: whole, at least 15.
double weightPerMetreEstimate(double typeFactor, double capacity);

// Take-up force T [N] per belt or chain estimated from the loading term: whole, at least 300.
double takeUpForceEstimate(int group, double spacing, double length, double speed, double capacity);

// One full bucket: weight [kg] from volume [cm³] and back, for a unit weight γ [kN/m³].
double bucketWeight(double volume, double unitWeight);
double bucketVolume(double weight, double unitWeight);
// Capacity Q [t/h] of one bucket load of `weight` kg every `spacing` m at `speed` m/s.
double bucketCapacity(double weight, double fillRatio, double speed, double spacing);

}  // namespace zedezuva
