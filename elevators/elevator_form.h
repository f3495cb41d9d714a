// The bucket elevator form (Form11): required power, start-up power and speed
// of a bucket elevator, with its estimate buttons and capacity dialog.
#pragma once

#include <optional>
#include <string_view>

#include "shell/calculation_form.h"

namespace zedezuva {

class ElevatorCapacityForm;

// The bucket elevator form: required power, start-up power and output speed
// of a belt or chain bucket elevator, with estimates for the running weight
// and the take-up force and a capacity dialog.
class ElevatorForm : public CalculationForm {
public:
    static constexpr std::string_view kName = "Form11";

    explicit ElevatorForm(App& app);

    void load() override;

private:
    void elevatorKindClick();
    void bucketKindClick();
    void calculateClick();
    void capacityClick();
    // The estimates of the weight per metre and of the take-up force.
    void weightEstimateClick();
    void takeUpEstimateClick();

    // The capacity dialog, loaded (hidden) when it is not yet.
    ElevatorCapacityForm& capacityDialog();
    // The speed read with two decimals by the dialog and the estimates.
    std::optional<double> readSpeed(const char* notNumericMessage);
    std::optional<double> readCapacity();
};

}  // namespace zedezuva
