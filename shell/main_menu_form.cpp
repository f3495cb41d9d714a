#include "shell/main_menu_form.h"

#include "shell/app.h"

namespace zedezuva {

namespace {

struct MenuEntry {
    const char* button;
    TwipsRect buttonRect;
    const char* label;
    const char* labelText;
    int labelLeft;
    int labelTop;
    const char* picture;
    const char* target;
    const char* focus;  // control that receives the focus, or null for the form's first one
};

constexpr int kButtonWidth = 1215;
constexpr int kButtonHeight = 975;
constexpr int kLabelWidth = 2895;
constexpr int kLabelHeight = 315;

const MenuEntry kEntries[] = {
    {"Command1",
     {495, 1140, kButtonWidth, kButtonHeight},
     "Label2",
     "Konveyörler",
     2040,
     1440,
     "menu_konveyor.png",
     "Form3",
     "Text1"},
    {"Command2",
     {480, 2340, kButtonWidth, kButtonHeight},
     "Label3",
     "Kaldırma Sistemleri",
     1980,
     2655,
     "menu_kaldirma.png",
     "Form1",
     "Combo1"},
    {"Command3",
     {480, 3540, kButtonWidth, 915},
     "Label4",
     "Yürütme Sistemleri",
     2070,
     3900,
     "menu_yurutme.png",
     "Form4",
     "Combo1"},
    {"Command4",
     {495, 4740, kButtonWidth, kButtonHeight},
     "Label5",
     "Sıvı Karıştırıcılar",
     1980,
     5040,
     "menu_karistirici.png",
     "Form5",
     "Combo2"},
    {"Command10",
     {480, 6000, kButtonWidth, kButtonHeight},
     "Label6",
     "Dikey Elevatörler",
     1980,
     6255,
     "menu_elevator.png",
     "Form11",
     "Combo1"},
    {"Command5",
     {5760, 1140, kButtonWidth, kButtonHeight},
     "Label7",
     "Döner Silindirler",
     7320,
     1500,
     "menu_silindir.png",
     "Form6",
     "Combo1"},
    {"Command6",
     {5760, 2340, kButtonWidth, kButtonHeight},
     "Label8",
     "Soğuk Tel Çekme",
     7290,
     2610,
     "menu_tel.png",
     "Form7",
     "Combo2"},
    {"Command7",
     {5760, 3540, kButtonWidth, kButtonHeight},
     "Label9",
     "Soğuk Haddeleme",
     7260,
     3840,
     "menu_hadde.png",
     "Form8",
     "Combo2"},
    {"Command8",
     {5760, 4800, kButtonWidth, kButtonHeight},
     "Label10",
     "Helezon Götürücüler",
     7260,
     5100,
     "menu_helezon.png",
     "Form13",
     "Combo1"},
    {"Command9",
     {5760, 6030, kButtonWidth, kButtonHeight},
     "Label11",
     "Döner Tablalar",
     7200,
     6360,
     "menu_tabla.png",
     "Form18",
     nullptr},
};

}  // namespace

MainMenuForm::MainMenuForm(App& app)
    : Form(app, "Form2", "DORVAK ZEDEZUVA Uygulama Programı v1.8", {0, 0, 10275, 7800}, FormRole::Menu) {
    setBackgroundPicture(app.picturePath("menu_arka.jpg"));
    addLabel("Label1", "DORVAK ZEDEZUVA - Uygulama Programı v1.8", {360, 240, 5895, 375}, ControlStyle::Title);
    for (const MenuEntry& e : kEntries) {
        Control& button = addButton(e.button, "", e.buttonRect);
        button.picture = app.picturePath(e.picture);
        // A picture button is announced by the kind of machine it opens.
        button.accessibleName = e.labelText;
        // Kinds whose form is not part of the program yet stay greyed.
        button.enabled = app.isRegistered(e.target);
        button.onClick = [this, &e] { open(e.target, e.focus); };
        addLabel(e.label, e.labelText, {e.labelLeft, e.labelTop, kLabelWidth, kLabelHeight});
    }
}

void MainMenuForm::closeBox() {
    app().unload(*this);
}

void MainMenuForm::open(const char* target, const char* focusControl) {
    App& a = app();
    Form& form = a.load(target);
    a.show(form);
    a.hide(*this);
    a.unload(*this);
    if (focusControl) a.setFocus(form, form.control(focusControl));
}

}  // namespace zedezuva
