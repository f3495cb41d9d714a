// The screw conveyor form (Form13), with the reads of its entries that its
// speed selection dialog shares.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "shell/calculation_form.h"
#include "shell/read_number_field.h"

namespace zedezuva {

// The screw conveyor form: from the material, the screw size and either the
// screw speed or the wanted capacity it computes the other one of the two,
// the required power and the required output speed of the gear unit.
class ScrewConveyorForm : public CalculationForm {
public:
    static constexpr std::string_view kName = "Form13";

    explicit ScrewConveyorForm(App& app);

    void load() override;

    // The checks that the calculation and the speed selection share. Each
    // shows its own warning on a refusal and returns false or nothing.
    // A material or screw size that is no item puts the list's default back.
    bool acceptsMaterial();
    bool acceptsScrewSize();
    // D from its field; a text that is no number empties the field.
    std::optional<double> readDiameter(const std::function<bool(double)>& refused, const std::string& rangeMessage);
    // ß in degrees, from 0 to 90.
    std::optional<double> readInclination();

private:
    void screwSizePicked();
    void givenQuantityClick(bool speedGiven);
    void calculateClick();
    void speedSelectionClick();
    void pitchProposalClick();
    void loadingProposalClick();

    std::optional<double> read(const char* field, const NumberFieldRule& rule, bool emptyWhenNotNumeric = false);
};

}  // namespace zedezuva
