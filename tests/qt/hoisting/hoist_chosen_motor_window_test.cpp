/*
 * Checks that the chosen motor and brake in Form1's Text14 and Text13 are filled when the brake
 * dialog is accepted, kept when a calculation is refused, and cleared when a new calculation
 * succeeds.
 */
#include <QLineEdit>
#include <QPushButton>

#include "window_fixture.h"
#include "window_test_registry.h"

namespace zedezuva {

// The motor and brake chosen in the brake dialog stand beside the hoist's
// results only as long as they belong to them.
class HoistChosenMotorWindowTest : public QObject {
    Q_OBJECT

    static QStringList chosen(testing::Windows& w) {
        return {w.widget<QLineEdit>("Form1", "Text14")->text(), w.widget<QLineEdit>("Form1", "Text13")->text()};
    }

private slots:
    void filledByAcceptEmptiedByANewCalculationKeptByARefusedOne() {
        testing::Windows w;
        w.open("Command2");
        w.type("Form1", "Text1", "1000");
        w.type("Form1", "Text2", "300");
        w.type("Form1", "Text4", "0,5");
        w.click("Form1", "Command1");
        QCOMPARE(chosen(w), (QStringList{"", ""}));
        w.click("Form1", "Command4");
        w.click("Form17", "Command2");  // "Kabul Et"
        QCOMPARE(chosen(w), (QStringList{"7,5", "150"}));

        // An empty drum diameter is refused, so the earlier choice stays.
        w.type("Form1", "Text2", "");
        w.click("Form1", "Command1");
        QCOMPARE(w.box.take(), std::vector<std::string>{"Uyarı: Tambur çapı sayısal bir değer olmalı!"});
        QCOMPARE(chosen(w), (QStringList{"7,5", "150"}));

        w.type("Form1", "Text2", "300");
        // Ten times the load gives 73,57 kW, a new result that empties both choice fields.
        w.type("Form1", "Text1", "10000");
        w.click("Form1", "Command1");
        QCOMPARE(w.widget<QLineEdit>("Form1", "Text5")->text(), QString("73,57"));
        QCOMPARE(chosen(w), (QStringList{"", ""}));
    }
};

static RegisterWindowTest<HoistChosenMotorWindowTest> registerHoistChosenMotorWindowTest;

}  // namespace zedezuva

#include "hoist_chosen_motor_window_test.moc"
