/*
 * Sets up MetalStrengthListWindowTest for Form8, which Command7 opens from the menu. It hands the
 * base class each control's object name paired with a label caption. This class declares no test
 * slots of its own, so any test it runs comes from the base.
 */
#include "shell/metal_strength_list_window_test.h"
#include "window_test_registry.h"

namespace zedezuva {

class SheetRollingFormWindowTest : public MetalStrengthListWindowTest {
    Q_OBJECT

public:
    // The captions are compared as they stand, so their exact spacing, such as the double space in
    // "Sac eni  w [mm]", has to be kept.
    SheetRollingFormWindowTest()
        : MetalStrengthListWindowTest({"Command7",
                                       "Form8",
                                       {{"Combo2", "Sac malzemesi"},
                                        {"Text11", "Çekme mukavemeti [kg/mm^2]"},
                                        {"Text12", "0,2% Akma Gerilmesi [kg/mm^2]"},
                                        {"Text2", "Plaka girişkalınlığı h0 [mm]"},
                                        {"Text3", "Plaka çıkış kalınlığı h1 [mm]"},
                                        {"Text1", "Sac eni  w [mm]"},
                                        {"Text4", "Çıkış çekme hızı v [m/s]"},
                                        {"Text10", "Merdane çapları D [mm]"},
                                        {"Text6", "Redüktör ile merdane arası tahvil oranı"},
                                        {"Text8", "Emniyet katsayısı"},
                                        {"Text9", "Toplam verim"},
                                        {"Text5", "Gerekli güç [kW]"},
                                        {"Text7", "Gerekli hız [d/d]"}}}) {}
};

// A static object at namespace scope, so it is constructed during static initialization, before
// main runs.
static RegisterWindowTest<SheetRollingFormWindowTest> registerSheetRollingFormWindowTest;

}  // namespace zedezuva

#include "sheet_rolling_form_window_test.moc"
