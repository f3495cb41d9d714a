// The travel drive form ("Yürütme Sistemleri") and what its controls do.
#pragma once

#include <optional>
#include <string_view>

#include "shell/calculation_form.h"

namespace zedezuva {

struct TravelInput;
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

    void driveKindClick();
    void axleEstimateClick();
    void efficiencyEstimateClick();
    void railConditionHelpClick();
    void airResistanceClick();
    void selectionSwitchClick();
    void calculateClick();
    // Reads and checks every entry in reading order; nothing after a refusal.
    std::optional<TravelInput> readInput();
    // Chooses motor and brake and writes the lists and the estimates.
    void showDriveSelection(const TravelInput& in, const TravelResult& travel);
};

}  // namespace zedezuva
