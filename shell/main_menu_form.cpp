/*
 * Builds the main menu from a fixed table of ten picture buttons, each with the label naming its
 * kind of machine, and wires each button to the target the caller passes in for it. A button is
 * matched to its target by name and is enabled only when the App knows the target's form. A click
 * loads and shows that form, then hides and unloads the menu. Closing the menu only unloads it.
 */
#include "shell/main_menu_form.h"

#include <algorithm>

#include "shell/app.h"

namespace zedezuva {

namespace {

// One menu button with the label beside it that names its kind of machine.
struct MenuEntry {
    const char* button;
    int buttonLeft;
    int buttonTop;
    // Heights are kept per entry because Command3 is 915 high while every other button uses
    // kButtonHeight.
    int buttonHeight;
    const char* label;
    const char* labelText;
    int labelLeft;
    int labelTop;
    const char* picture;
};

// Shared by all ten entries; positions differ per entry, sizes do not, except the one button
// height.
constexpr int kButtonWidth = 1215;
constexpr int kButtonHeight = 975;
constexpr int kLabelWidth = 2895;
constexpr int kLabelHeight = 315;

// clang-format off
constexpr MenuEntry kEntries[] = {
    {"Command1",  495,  1140, kButtonHeight, "Label2",  "Konveyörler",         2040, 1440, "menu_konveyor.png"},
    {"Command2",  480,  2340, kButtonHeight, "Label3",  "Kaldırma Sistemleri", 1980, 2655, "menu_kaldirma.png"},
    {"Command3",  480,  3540, 915,           "Label4",  "Yürütme Sistemleri",  2070, 3900, "menu_yurutme.png"},
    {"Command4",  495,  4740, kButtonHeight, "Label5",  "Sıvı Karıştırıcılar", 1980, 5040, "menu_karistirici.png"},
    {"Command10", 480,  6000, kButtonHeight, "Label6",  "Dikey Elevatörler",   1980, 6255, "menu_elevator.png"},
    {"Command5",  5760, 1140, kButtonHeight, "Label7",  "Döner Silindirler",   7320, 1500, "menu_silindir.png"},
    {"Command6",  5760, 2340, kButtonHeight, "Label8",  "Soğuk Tel Çekme",     7290, 2610, "menu_tel.png"},
    {"Command7",  5760, 3540, kButtonHeight, "Label9",  "Soğuk Haddeleme",     7260, 3840, "menu_hadde.png"},
    {"Command8",  5760, 4800, kButtonHeight, "Label10", "Helezon Götürücüler", 7260, 5100, "menu_helezon.png"},
    {"Command9",  5760, 6030, kButtonHeight, "Label11", "Döner Tablalar",      7200, 6360, "menu_tabla.png"},
};
// clang-format on

}  // namespace

MainMenuForm::MainMenuForm(App& app, std::span<const MenuTarget> targets)
    : Form(app, kName, "DORVAK ZEDEZUVA Uygulama Programı v1.8", {0, 0, 10275, 7800}, FormRole::Menu) {
    setBackgroundPicture(app.picturePath("menu_arka.jpg"));
    addLabel("Label1", "DORVAK ZEDEZUVA - Uygulama Programı v1.8", {360, 240, 5895, 375}, ControlStyle::Title);
    for (const MenuEntry& e : kEntries) {
        Control& button = addButton(e.button, "", {e.buttonLeft, e.buttonTop, kButtonWidth, e.buttonHeight});
        button.picture = app.picturePath(e.picture);
        // A picture button is announced by the kind of machine it opens.
        button.accessibleName = e.labelText;
        // Linear search by button name; with duplicate names in `targets` the first one wins, and
        // a button with no target stays disabled.
        const auto target =
            std::find_if(targets.begin(), targets.end(), [&e](const MenuTarget& t) { return t.button == e.button; });
        // Kinds whose form is not part of the program stay greyed.
        button.enabled = target != targets.end() && app.isRegistered(target->form);
        // The target is copied into the handler, but its fields are string_views, so the texts
        // they view must outlive the menu.
        if (button.enabled) button.onClick = [this, t = *target] { open(t); };
        addLabel(e.label, e.labelText, {e.labelLeft, e.labelTop, kLabelWidth, kLabelHeight});
    }
}

void MainMenuForm::closeBox() {
    app().unload(*this);
}

// Order matters: the target form is loaded and shown before the menu is hidden and unloaded, and
// the focus is set last, by control name. An empty focus name leaves the new form's own first
// control focused.
void MainMenuForm::open(const MenuTarget& target) {
    App& a = app();
    Form& form = a.load(target.form);
    a.show(form);
    a.hide(*this);
    a.unload(*this);
    if (!target.focus.empty()) a.setFocus(form, form.control(target.focus));
}

}  // namespace zedezuva
