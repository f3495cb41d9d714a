// The estimate buttons of the bucket elevator form, which fill the weight per
// metre and the take-up force for a user without data of his own.
#include "elevators/elevator_calc.h"
#include "elevators/elevator_capacity_form.h"
#include "elevators/elevator_form.h"
#include "elevators/elevator_kinds.h"
#include "shell/result_guard.h"
#include "shell/app.h"
#include "shell/number_text.h"

namespace zedezuva {

void ElevatorForm::weightEstimateClick() {
    const auto capacity = readCapacity();
    if (!capacity) return;
    // A typed kind that is no item gives the factor 0, hence the least estimate.
    const double factor =
        typeFactor(kindOf(kElevatorKinds, control("Combo1").text), kindOf(kBucketKinds, control("Combo3").text));
    // Finite for every capacity a double can hold.
    control("Text9").text = formatNumber(weightPerMetreEstimate(factor, *capacity));
}

void ElevatorForm::takeUpEstimateClick() {
    const auto speed = readSpeed("Hız sayısal bir değer olmalı!");
    if (!speed) return;
    const auto bucket = capacityDialog().readForCaller(
        {"a Uzunluğu sayısal bir değer olmalı!", "a Uzunluğu pozitif bir değer olmalı!",
         "L Uzunluğu sayısal bir değer olmalı!", "L Uzunluğu pozitif bir değer olmalı!"});
    if (!bucket) return;
    const auto capacity = readCapacity();
    if (!capacity) return;
    const double force =
        takeUpForceEstimate(bucket->material->group, bucket->spacing, bucket->length, *speed, *capacity);
    if (!allResultsFinite(*this, {force})) return;
    control("Text10").text = formatNumber(force);
}

}  // namespace zedezuva
