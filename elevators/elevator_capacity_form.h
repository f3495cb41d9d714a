// The bucket elevator's capacity dialog (Form12): one bucket's load and the
// capacity, and the material, a and L that the elevator form reads from it.
#pragma once

#include <optional>
#include <string_view>

#include "elevators/elevator_calc.h"
#include "shell/dialog_form.h"

namespace zedezuva {

// The bucket inputs that the elevator form reads from this dialog.
struct BucketFields {
    const ElevatorMaterial* material;
    double spacing;  // a [m]
    double length;   // L [m]
};

// How the elevator form words its refusals of a and L.
struct BucketFieldMessages {
    const char* spacingNotNumeric;
    const char* spacingNotPositive;
    const char* lengthNotNumeric;
    const char* lengthNotPositive;
};

// "Kapasite hesabı": the capacity of a bucket elevator from the material, the
// bucket spacing, one bucket's load (weight or volume) and the fill ratio at
// the elevator form's speed. It also holds the material, a and L that the
// elevator form reads. It stays loaded while hidden, keeping its texts and
// mode, until the elevator form goes back to the menu.
class ElevatorCapacityForm : public DialogForm {
public:
    static constexpr std::string_view kName = "Form12";

    explicit ElevatorCapacityForm(App& app);

    void load() override;

    // Reads material, a and L for the elevator form. A refusal shows its
    // warning, shows this dialog without disabling the elevator form and puts
    // the focus into the refused field.
    std::optional<BucketFields> readForCaller(const BucketFieldMessages& messages);

private:
    void weightMode(bool on);
    void proposeFillRatio();
    void calculateClick();
    void acceptClick();
    // The material list's text when it names a material; otherwise the list
    // is put back to "Kuru kum" after the warning.
    const ElevatorMaterial* readMaterial();
};

}  // namespace zedezuva
