#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shell/calculation_form.h"
#include "shell/read_number_field.h"

namespace zedezuva {

struct TravelResult;

// The travel drive form: travel-resistance torque, output speed and power of
// a rail-bound machine pulled by rope, driven by rack or through a wheel,
// followed by the choice of a standard motor and brake with start-up and
// braking estimates for both directions on the slope.
class TravelForm : public CalculationForm {
public:
    static constexpr std::string_view kName = "Form4";

    explicit TravelForm(App& app);

    void load() override;

private:
    // Controls are added in visual order, which is also the tab order.
    void addLeftColumn();
    void addRightColumn();
    Control& addResult(const std::string& name, TwipsRect rect, const std::string& label);

    void driveKindClick();
    void axleEstimateClick();
    void efficiencyEstimateClick();
    void railConditionHelpClick();
    void airResistanceClick();
    void selectionSwitchClick();
    void calculateClick();
    void selectMotorAndBrake(const TravelResult& travel, double mass, double speed, double efficiency);
    void chooseMotorAutomatically(double requiredKw);
    void chooseBrakeAutomatically(double requiredKw);
    bool manualChoiceIsListed();

    // A numeric field read as usual; a field that is disabled cannot take
    // the focus after a refusal, which then stays where it was.
    std::optional<double> read(std::string_view field, const NumberFieldRule& rule);
    // Shows the warning for a list text that is no item and puts the default
    // item's text back, without the effects of picking it.
    void refuseListText(std::string_view list, const char* message, const char* title, const char* defaultText);
};

}  // namespace zedezuva
