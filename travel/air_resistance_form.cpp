/*
 * Builds the air-resistance dialog Form9, called from TravelForm, with two rows of a field and a
 * picture button that restores that field's default. takeOver fills both fields from the caller's
 * texts. Kabul checks the area, then the drag coefficient, and on success hands both texts back to
 * the travel form as Text11 and Text21. İptal hides the dialog and enables the caller without
 * handing anything back.
 */
#include "travel/air_resistance_form.h"

#include "shell/app.h"
#include "shell/number_text.h"
#include "travel/travel_form.h"

namespace zedezuva {

namespace {

// Title of every refusal box, which the test fixture records as "Message: <text>".
constexpr const char* kTitle = "Message";
// Defaults use a comma as decimal separator, as parseNumberText requires.
constexpr const char* kDefaultArea = "2,5";
constexpr const char* kDefaultDragCoefficient = "0,3";
constexpr const char* kAreaLabel = "Toplam projeksiyon alanı [m^2]";
constexpr const char* kDragLabel = "Cw Toplam direnç katsayısı";
constexpr const char* kAreaMessage = "Toplam Projeksiyon alanı sayısal bir değer olmalı !";

// A long label wraps onto two lines, centred on its field; the second
// label starts a little further right.
constexpr FieldColumn kAreaRow{90, 2385, 2520, 915, 330, 90, 510};
// Differs from kAreaRow only in its first two values, whose sum stays 2475.
constexpr FieldColumn kDragRow{120, 2355, 2520, 915, 330, 90, 510};

}  // namespace

AirResistanceForm::AirResistanceForm(App& app)
    : DialogForm(app, kName, "Hava Direnci", {0, 0, 4320, 2460}, TravelForm::kName) {
    // Looked up once and shared by both reset buttons.
    const std::string resetPicture = app.picturePath("geri.png");
    // Each row: label, field, and a picture button that puts the default
    // back, announced by the row's label.
    auto row = [&](const FieldColumn& column, const char* label, const char* caption, const char* field, int top,
                   const char* text, const char* reset, int resetTop) {
        Control& box = addField(column, field, label, caption, top, text);
        Control& button = addButton(reset, "", {3510, resetTop, 375, 375});
        button.picture = resetPicture;
        button.accessibleName = caption;
        // The default is captured, so a reset ignores whatever takeOver put in the field.
        button.onClick = [&box, text] { box.text = text; };
    };
    row(kAreaRow, "Label1", kAreaLabel, "Text1", 360, kDefaultArea, "Command6", 315);
    row(kDragRow, "Label2", kDragLabel, "Text2", 840, kDefaultDragCoefficient, "Command1", 855);
    addButton("Command2", "Kabul", {990, 1305, 1095, 375}).onClick = [this] { acceptClick(); };
    addButton("Command3", "İptal", {2295, 1305, 1095, 375}).onClick = [this] { hideAndEnableCaller(); };
}

// Copies the caller's texts unchecked; they are only validated on Kabul.
void AirResistanceForm::takeOver(const std::string& area, const std::string& dragCoefficient) {
    control("Text1").text = area;
    control("Text2").text = dragCoefficient;
}

// Checks in order: not numeric, then a dot, then the range predicate, which sees only a parsed
// value. On refusal it shows one message, puts the focus on the field and returns nothing.
std::optional<double> AirResistanceForm::read(std::string_view name, const char* notNumericMessage,
                                              bool (*refused)(double), const char* rangeMessage) {
    Control& field = control(name);
    const NumberText parsed = parseNumberText(field.text, 2);
    const char* refusal = nullptr;
    if (parsed.error == NumberTextError::NotNumeric) {
        refusal = notNumericMessage;
    } else if (parsed.error == NumberTextError::Dot) {
        refusal = "Lütfen . yerine , kullanın";
    } else if (refused(parsed.value)) {
        refusal = rangeMessage;
    }
    if (!refusal) return parsed.value;
    app().message(refusal, kTitle);
    app().setFocus(*this, field);
    return std::nullopt;
}

// An area must lie in (0, 50]: 0 and 50,5 are refused, 50 is accepted.
void AirResistanceForm::acceptClick() {
    // An area out of range is refused with the not-numeric wording.
    if (!read(
            "Text1", kAreaMessage, [](double a) { return a <= 0 || a > 50; }, kAreaMessage))
        return;
    // Runs only after the area passed, so at most one message appears; the coefficient must lie
    // within 0,25 to 0,9, both ends included.
    if (!read(
            "Text2", "Toplam direnç katsayısı sayısal bir değer olmalı!",
            [](double cw) { return cw < 0.25 || cw > 0.9; }, "Toplam direnç katsayısı 0,25 ile 0,9 arasında olmalı !"))
        return;
    // The texts as typed: the travel form reads them again itself.
    handBack({{"Text11", control("Text1").text}, {"Text21", control("Text2").text}});
}

}  // namespace zedezuva
