/*
 * Runs the metal-strength list checks of its base class on the wire-drawing form Form7, opened by
 * the menu button Command6. The class only supplies that menu button, the form and a table pairing
 * each control name with its label text. Registering the class adds it to the single program that
 * runs every window test.
 */
#include "shell/metal_strength_list_window_test.h"
#include "window_test_registry.h"

namespace zedezuva {

class WireDrawingFormWindowTest : public MetalStrengthListWindowTest {
    Q_OBJECT

public:
    // The table follows the same control-and-name shape the travel test checks as accessible
    // names; Combo2 is the material list.
    WireDrawingFormWindowTest()
        : MetalStrengthListWindowTest({"Command6",
                                       "Form7",
                                       {{"Combo2", "Malzeme"},
                                        {"Text11", "Çekme mukavemeti kg/mm^2"},
                                        {"Text12", "0,2% Akma mukavemeti kg/mm^2"},
                                        {"Text2", "Giriş tel çapı d [mm]"},
                                        {"Text3", "Çıkış tel çapı [mm]"},
                                        {"Text4", "Tel çıkış hızı v [m/s]"},
                                        {"Text1", "Matris açısı  [derece]"},
                                        {"Text10", "Sarım tambur çapı [mm]"},
                                        {"Text6", "Tambur ile redüktör arası tahvil"},
                                        {"Text8", "Emniyet katsayısı"},
                                        {"Text9", "Toplam verim"},
                                        {"Text5", "Gerekli güç [kW]"},
                                        {"Text7", "Gerekli devir [d/d]"}}}) {}
};

// Static registration makes main create and run this class with the others.
static RegisterWindowTest<WireDrawingFormWindowTest> registerWireDrawingFormWindowTest;

}  // namespace zedezuva

#include "wire_drawing_form_window_test.moc"
