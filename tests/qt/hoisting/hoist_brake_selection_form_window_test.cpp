/*
 * Tests the brake selection dialog Form17 that Form1's Command4 opens after a hoist calculation.
 * It checks that Form1 is disabled while the dialog is up, which motor and brake are preselected,
 * and that the result grid is read-only after Command1. It also checks how accept, cancel and the
 * window's close box hand control back to Form1.
 */
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "window_fixture.h"
#include "window_test_registry.h"

namespace zedezuva {

class HoistBrakeSelectionFormWindowTest : public QObject {
    Q_OBJECT

    // Opens the hoist form, calculates 1000 kg on a 300 mm drum at 0,5 m/s
    // (7,36 kW) and clicks "Fren Seçimi".
    static void openBrakeDialog(testing::Windows& w) {
        w.open("Command2");
        w.type("Form1", "Text1", "1000");
        w.type("Form1", "Text2", "300");
        w.type("Form1", "Text4", "0,5");
        w.click("Form1", "Command1");
        w.click("Form1", "Command4");
    }

private slots:
    void opensOverTheDisabledHoistWindowWithANamedResultGrid() {
        testing::Windows w;
        openBrakeDialog(w);
        FormWindow* dialog = w.window("Form17");
        QVERIFY(dialog && dialog->isVisible());
        QVERIFY(dialog->isDialog());
        QCOMPARE(dialog->windowTitle(), QString("Fren seçimi"));
        QVERIFY(!w.window("Form1")->isEnabled());
        // For the 7,36 kW calculation the dialog preselects 7,5 in Combo1 and 150 in Combo2.
        QCOMPARE(w.widget<QComboBox>("Form17", "Combo1")->currentText(), QString("7,5"));
        QCOMPARE(w.widget<QComboBox>("Form17", "Combo2")->currentText(), QString("150"));
        QVERIFY(!dialog->widgetFor("Text5")->isVisible());

        // Command1 fills the grid; each box must be read-only, named after its heading and not
        // empty, e.g. Text3 reads 0,153.
        w.click("Form17", "Command1");
        const std::pair<const char*, const char*> grid[] = {
            {"Text3", "Kalkış zamanı [s] Yukarı"},   {"Text4", "Kalkış zamanı [s] Aşağı"},
            {"Text10", "Kalkış yolu [mm] Yukarı"},   {"Text9", "Kalkış yolu [mm] Aşağı"},
            {"Text1", "Frenleme zamanı [s] Yukarı"}, {"Text2", "Frenleme zamanı [s] Aşağı"},
            {"Text12", "Frenleme yolu [mm] Yukarı"}, {"Text11", "Frenleme yolu [mm] Aşağı"},
        };
        for (const auto& [box, name] : grid) {
            auto* edit = w.widget<QLineEdit>("Form17", box);
            // Naming the box in the failure message shows which control is missing.
            QVERIFY2(edit, box);
            QCOMPARE(w.accessible("Form17", box)->text(QAccessible::Name), QString(name));
            QVERIFY(edit->isReadOnly());
            QVERIFY2(!edit->text().isEmpty(), box);
        }
        QCOMPARE(w.widget<QLineEdit>("Form17", "Text3")->text(), QString("0,153"));
    }

    void acceptWritesTheChoiceIntoTheHoistWindow() {
        testing::Windows w;
        openBrakeDialog(w);
        // Item 12 of Combo1 is 11; accepting with Command2 writes it to Text14 and Combo2's 150 to
        // Text13.
        w.pick("Form17", "Combo1", 12);
        w.click("Form17", "Command2");
        QVERIFY(!w.window("Form17")->isVisible());
        QVERIFY(w.window("Form1")->isEnabled());
        QCOMPARE(w.widget<QLineEdit>("Form1", "Text14")->text(), QString("11"));
        QCOMPARE(w.widget<QLineEdit>("Form1", "Text13")->text(), QString("150"));
    }

    void cancelAndCloseBoxEnableTheHoistWindow() {
        testing::Windows w;
        openBrakeDialog(w);
        w.click("Form17", "Command3");
        QVERIFY(!w.window("Form17")->isVisible());
        QVERIFY(w.window("Form1")->isEnabled());

        w.click("Form1", "Command4");
        QVERIFY(w.window("Form17")->isVisible());
        QVERIFY(!w.window("Form1")->isEnabled());
        // Closing through the window removes the dialog, so window() returns null, whereas
        // Command3 only hid it; Text14 stays empty since nothing was accepted.
        w.window("Form17")->close();
        QVERIFY(!w.window("Form17"));
        QVERIFY(w.window("Form1")->isEnabled());
        QCOMPARE(w.widget<QLineEdit>("Form1", "Text14")->text(), QString());
    }
};

static RegisterWindowTest<HoistBrakeSelectionFormWindowTest> registerHoistBrakeSelectionFormWindowTest;

}  // namespace zedezuva

#include "hoist_brake_selection_form_window_test.moc"
