/*
 * Tests the travel window Form4, opened from the main menu button Command3, on a fresh Windows
 * fixture in each test. Every test drives real widgets by typing, clicking captions and picking
 * list items, then checks texts, enabled states, accessible names and the message boxes taken from
 * the fixture's recording box. A box a test leaves untaken is counted by the fixture's destructor
 * and makes the whole test program fail.
 */
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "window_fixture.h"
#include "window_test_registry.h"

namespace zedezuva {

// One slot per behaviour, each with its own program, so no state carries over between slots.
class TravelWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Checks the opening state, then that picking a drive kind renames fields and disables Combo2.
    void opensWithTheFocusInTheDriveKindAndEveryControlNamed() {
        testing::Windows w;
        w.open("Command3");
        FormWindow* travel = w.window("Form4");
        QVERIFY(travel && travel->isVisible());
        QCOMPARE(travel->windowTitle(), QString("DORVAK ZEDEZUVA - Yürütme Sistemleri"));
        // Focus is compared with the form's own widget for Combo1, so the first focus must land on
        // the drive-kind list and not on the first field.
        QCOMPARE(travel->focusWidget(), travel->widgetFor("Combo1"));
        // Pairs of control and the accessible name it must report; a check box's name joins its
        // field's label with its own caption, as Check1 does with Text10's label.
        const std::pair<const char*, const char*> names[] = {
            {"Text2", "Halat tamburu çapı D[mm]"},
            {"Text9", "Teker çapı  d [mm]"},
            {"Text6", "Tahrik sistemi ile tambur arasındaki tahvil oranı"},
            {"Text10", "Tekerlerin mil çapı [mm]"},
            {"Text13", "Tahrik verimi"},
            {"Text5", "Gerekli Güç [kW]"},
            {"Check1", "Tekerlerin mil çapı [mm] Tahmin Et"},
            {"Check2", "Tahrik verimi Tahmin Et"},
            {"Check3", "Seç"},
            {"Command4", "?"},
            {"Command6", "Hava Direnci"},
            {"Option2", "Normal  devreli fren"},
            {"Text12", "Kalkış zamanı [s] Yukarı"},
            {"Text15", "Kalkış zamanı [s] Aşağı"},
            {"Text19", "Frenleme yolu [mm] Aşağı"},
        };
        for (const auto& [control, expected] : names)
            QCOMPARE(w.accessible("Form4", control)->text(QAccessible::Name), QString(expected));
        // Text11 and Text21 hold the texts the air-resistance dialog hands back; they exist but
        // stay hidden.
        QVERIFY(!travel->widgetFor("Text11")->isVisible());
        QVERIFY(!travel->widgetFor("Text21")->isVisible());

        // The field names follow the drive kind.
        w.pick("Form4", "Combo1", 2);
        // pick() sets index 2 and emits activated as the mouse would; the form reacts to
        // activated.
        QCOMPARE(w.accessible("Form4", "Text2")->text(QAccessible::Name), QString("Dişli bölüm dairesi çapı D[mm]"));
        QCOMPARE(w.accessible("Form4", "Text6")->text(QAccessible::Name),
                 QString("Tahrik sistemi ile pinyon arası tahvil oranı"));
        QVERIFY(!w.widget<QComboBox>("Form4", "Combo2")->isEnabled());
    }

    // Check1 starts ticked, so the first caption click unticks it and frees Text10 for typing.
    void tickBoxesSwitchTheirFields() {
        testing::Windows w;
        w.open("Command3");
        auto* axle = w.widget<QLineEdit>("Form4", "Text10");
        w.clickCaption("Form4", "Check1");
        QVERIFY(!w.widget<QCheckBox>("Form4", "Check1")->isChecked());
        QVERIFY(axle->isEnabled());
        // With a wheel diameter given, ticking Check1 again fills Text10 with the estimate "2" and
        // locks it.
        w.type("Form4", "Text9", "7,5");
        w.clickCaption("Form4", "Check1");
        QCOMPARE(axle->text(), QString("2"));
        QVERIFY(!axle->isEnabled());

        // With Text9 empty, the second click tries to tick again and is refused with a message,
        // yet the box ends ticked.
        w.type("Form4", "Text9", "");
        w.clickCaption("Form4", "Check1");
        w.clickCaption("Form4", "Check1");
        // take() clears the recorded boxes, so the fixture's destructor does not report this one.
        QCOMPARE(w.box.take(), std::vector<std::string>{"ZEDEZUVA: Teker çapı girilmeden tahmin yapılamaz !"});
        QVERIFY(w.widget<QCheckBox>("Form4", "Check1")->isChecked());
    }

    // Fields are typed with commas as decimal separators; a dot would be refused.
    void calculationShowsPowerSpeedMotorAndEstimates() {
        testing::Windows w;
        w.open("Command3");
        for (auto [field, value] :
             {std::pair{"Text2", "300"}, {"Text9", "200"}, {"Text1", "5000"}, {"Text3", "5"}, {"Text4", "0,5"}}) {
            w.type("Form4", field, value);
        }
        w.click("Form4", "Command1");
        // An empty take() proves the valid inputs raised no message box.
        QCOMPARE(w.box.take(), std::vector<std::string>{});
        QCOMPARE(w.widget<QLineEdit>("Form4", "Text5")->text(), QString("3,297"));
        QCOMPARE(w.widget<QLineEdit>("Form4", "Text7")->text(), QString("31"));
        QCOMPARE(w.widget<QLineEdit>("Form4", "Text10")->text(), QString("67"));
        QCOMPARE(w.widget<QComboBox>("Form4", "Combo6")->currentText(), QString("4"));
        QCOMPARE(w.widget<QComboBox>("Form4", "Combo8")->currentText(), QString("60"));
        QCOMPARE(w.widget<QLineEdit>("Form4", "Text12")->text(), QString("0,366"));
        // After a calculation, Combo6 stays locked until Check3 is ticked.
        QVERIFY(w.widget<QCheckBox>("Form4", "Check3")->isEnabled());
        QVERIFY(!w.widget<QComboBox>("Form4", "Combo6")->isEnabled());
        w.clickCaption("Form4", "Check3");
        QVERIFY(w.widget<QComboBox>("Form4", "Combo6")->isEnabled());
    }

    // Opening Form9 disables Form4 until the dialog is accepted or closed.
    void airResistanceDialogDisablesTheTravelWindowWhileOpen() {
        testing::Windows w;
        w.open("Command3");
        w.click("Form4", "Command6");
        FormWindow* air = w.window("Form9");
        QVERIFY(air && air->isVisible());
        QCOMPARE(air->windowTitle(), QString("Hava Direnci"));
        QVERIFY(!w.window("Form4")->isEnabled());
        // The reset picture buttons have no text, so they carry their row's label as accessible
        // name.
        QCOMPARE(w.accessible("Form9", "Command6")->text(QAccessible::Name), QString("Toplam projeksiyon alanı [m^2]"));
        QCOMPARE(w.accessible("Form9", "Command1")->text(QAccessible::Name), QString("Cw Toplam direnç katsayısı"));

        w.type("Form9", "Text1", "3,5");
        // Accepting with a valid area hides the dialog and enables the travel window again.
        w.click("Form9", "Command2");
        QVERIFY(!air->isVisible());
        QVERIFY(w.window("Form4")->isEnabled());

        w.click("Form4", "Command6");
        // The typed 3,5 survives hiding, so reopening shows the same dialog and not a new one.
        QCOMPARE(w.widget<QLineEdit>("Form9", "Text1")->text(), QString("3,5"));
        // Closing the window destroys it, so window() returns null; the travel window is still
        // enabled again.
        w.window("Form9")->close();
        QVERIFY(!w.window("Form9"));
        QVERIFY(w.window("Form4")->isEnabled());
    }
};

// Built before main runs, this adds a factory for the test class to windowTests().
static RegisterWindowTest<TravelWindowTest> registerTravelWindowTest;

}  // namespace zedezuva

#include "travel_window_test.moc"
