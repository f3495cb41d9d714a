/*
 * Qt tests for the conveyor window Form3, opened from the menu window with Command1 and driven
 * through the fixture's open, type, pick and click helpers. They cover its fixed size, picture,
 * accessible names and label links; that only a picked load type changes which fields are enabled;
 * the capacity dialog Form15, which blocks Form3 until it hands its result into Text3; the
 * start-up dialog Form16, which writes a time and a power back; and that closing Form3 ends the
 * program even while a dialog is hidden. Every slot builds its own Windows, so no state carries
 * between tests.
 */
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "window_fixture.h"
#include "window_test_registry.h"

namespace zedezuva {

// Registered below, so it runs with the other window tests.
class ConveyorFormWindowTest : public QObject {
    Q_OBJECT

private slots:
    // The menu window Form2 is gone while Form3 is open and comes back when Command3 closes it.
    void opensFromTheMenuWithNamedControlsAndItsPicture() {
        testing::Windows w;
        w.open("Command1");
        FormWindow* conveyor = w.window("Form3");
        QVERIFY(conveyor && conveyor->isVisible());
        QVERIFY(!w.window("Form2"));
        QCOMPARE(conveyor->windowTitle(), QString("DORVAK ZEDEZUVA - Konveyörler"));
        // Equal minimum and maximum sizes mean the window cannot be resized.
        QCOMPARE(conveyor->minimumSize(), conveyor->maximumSize());
        QCOMPARE(conveyor->focusWidget(), conveyor->widgetFor("Text1"));
        QVERIFY(!w.widget<QLabel>("Form3", "Picture1")->pixmap().isNull());

        // The field's accessible name comes from its label.
        QCOMPARE(w.accessible("Form3", "Text1")->text(QAccessible::Name), QString("Eğim açısı [derece]"));
        // A list is labelled by its label as the label's buddy.
        QCOMPARE(w.widget<QLabel>("Form3", "Label12")->buddy(), conveyor->widgetFor("Combo4"));
        QCOMPARE(w.widget<QLabel>("Form3", "Label12")->text(), QString("Konveyör tipi"));
        QCOMPARE(w.accessible("Form3", "Command4")->text(QAccessible::Name), QString("Kapasite  [t/saat]"));
        QCOMPARE(w.accessible("Form3", "Check1")->text(QAccessible::Name),
                 QString("Seçilen motor gücünü göre yaklaşık motor kalkış süresini hesapla"));
        QVERIFY(!w.widget<QPushButton>("Form3", "Command4")->icon().isNull());
        // Combo4 starts disabled and the power field Text5 is output only.
        QVERIFY(!w.widget<QComboBox>("Form3", "Combo4")->isEnabled());
        QVERIFY(w.widget<QLineEdit>("Form3", "Text5")->isReadOnly());

        w.click("Form3", "Command3");
        QVERIFY(!w.window("Form3"));
        QVERIFY(w.window("Form2") && w.window("Form2")->isVisible());
    }

    // Typing a space into Combo2 leaves Text3 enabled; picking entry 1 disables Text3 and the
    // capacity button and enables Combo4 and Text13.
    void typingALoadTypeRunsNoChoiceButPickingDoes() {
        testing::Windows w;
        w.open("Command1");
        w.typeIntoList("Form3", "Combo2", " ");
        QVERIFY(w.widget<QLineEdit>("Form3", "Text3")->isEnabled());
        w.pick("Form3", "Combo2", 1);
        QVERIFY(!w.widget<QLineEdit>("Form3", "Text3")->isEnabled());
        QVERIFY(!w.widget<QPushButton>("Form3", "Command4")->isEnabled());
        QVERIFY(w.widget<QComboBox>("Form3", "Combo4")->isEnabled());
        QVERIFY(w.widget<QLineEdit>("Form3", "Text13")->isEnabled());
    }

    // Form15 is a dialog: Form3 stays disabled from opening it until Command2 hides it.
    void capacityDialogHandsItsResultBack() {
        testing::Windows w;
        w.open("Command1");
        w.type("Form3", "Text1", "0");
        w.type("Form3", "Text4", "1,5");
        w.click("Form3", "Command4");
        FormWindow* dialog = w.window("Form15");
        QVERIFY(dialog && dialog->isVisible());
        QVERIFY(dialog->isDialog());
        QCOMPARE(dialog->windowTitle(), QString("DORVAK ZEDEZUVA - Kapasite Hesabı"));
        QVERIFY(!w.window("Form3")->isEnabled());
        QVERIFY(!w.widget<QLabel>("Form15", "Picture1")->pixmap().isNull());
        QCOMPARE(w.accessible("Form15", "Command6")->text(QAccessible::Name), QString("Orta merdane eni [mm]"));

        w.pick("Form15", "Combo2", 2);
        w.pick("Form15", "Combo3", 2);
        QVERIFY(w.widget<QLineEdit>("Form15", "Text2")->isEnabled());
        // With both lists at entry 2, Command6 fills Text2 with 315.
        w.click("Form15", "Command6");
        QCOMPARE(w.widget<QLineEdit>("Form15", "Text2")->text(), QString("315"));
        w.type("Form15", "Text3", "30");
        w.click("Form15", "Command1");
        // Calculating inside the dialog gives 790 but does not yet release Form3.
        QCOMPARE(w.widget<QLineEdit>("Form15", "Text5")->text(), QString("790"));
        QVERIFY(!w.window("Form3")->isEnabled());
        // Command2 hides the dialog, enables Form3 and copies the 790 into Form3's Text3.
        w.click("Form15", "Command2");
        QVERIFY(!dialog->isVisible());
        QVERIFY(w.window("Form3")->isEnabled());
        QCOMPARE(w.widget<QLineEdit>("Form3", "Text3")->text(), QString("790"));

        // Shown again as it was left; the close box unloads it.
        w.click("Form3", "Command4");
        // The hidden dialog is shown again with its last result; close() removes it, so the lookup
        // then finds no window.
        QVERIFY(w.window("Form15")->isVisible());
        QCOMPARE(w.widget<QLineEdit>("Form15", "Text5")->text(), QString("790"));
        w.window("Form15")->close();
        QVERIFY(!w.window("Form15"));
        QVERIFY(w.window("Form3")->isEnabled());
    }

    // With Check1 ticked, Command1 computes the power and then opens the start-up dialog Form16.
    void startupDialogWritesTimeAndPowerIntoTheConveyorWindow() {
        testing::Windows w;
        w.open("Command1");
        // The worked bulk example: 10,119 kW at 71,62 rpm.
        const std::pair<const char*, const char*> fields[] = {
            {"Text1", "10"},   {"Text4", "1,5"}, {"Text3", "100"}, {"Text11", "10"},
            {"Text18", "108"}, {"Text17", "25"}, {"Text12", "50"}, {"Text2", "400"},
        };
        for (const auto& [field, value] : fields) w.type("Form3", field, value);
        w.click("Form3", "Check1");
        QVERIFY(w.widget<QCheckBox>("Form3", "Check1")->isChecked());
        w.click("Form3", "Command1");
        QCOMPARE(w.widget<QLineEdit>("Form3", "Text5")->text(), QString("10,119"));
        FormWindow* dialog = w.window("Form16");
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(dialog->windowTitle(), QString("İlave bilgi"));
        QVERIFY(!w.window("Form3")->isEnabled());
        QVERIFY(!dialog->widgetFor("Text8")->isVisible());
        QCOMPARE(w.accessible("Form16", "Text9")->text(QAccessible::Name), QString("Bir motor gücü giriniz [kW]"));

        w.type("Form16", "Text2", "5");
        w.type("Form16", "Text4", "100");
        w.type("Form16", "Text3", "200");
        w.type("Form16", "Text9", "11");
        // Form16's Command1 writes a start-up time of 0,861 into Text15 and the entered motor
        // power of 11 into Text16.
        w.click("Form16", "Command1");
        QVERIFY(!dialog->isVisible());
        QVERIFY(w.window("Form3")->isEnabled());
        QCOMPARE(w.widget<QLineEdit>("Form3", "Text15")->text(), QString("0,861"));
        QCOMPARE(w.widget<QLineEdit>("Form3", "Text16")->text(), QString("11"));

        // "İptal" after a new calculation: the start-up results stay empty.
        w.click("Form3", "Command1");
        // A new calculation clears the earlier start-up time before the dialog shows.
        QCOMPARE(w.widget<QLineEdit>("Form3", "Text15")->text(), QString());
        w.click("Form16", "Command2");
        QVERIFY(!w.window("Form16")->isVisible());
        QVERIFY(w.window("Form3")->isEnabled());
        QCOMPARE(w.widget<QLineEdit>("Form3", "Text15")->text(), QString());
    }

    // Command3 on Form15 only hides it; closing Form3 then still sets ended and stops the
    // application.
    void closeBoxEndsTheProgramWithAHiddenDialog() {
        testing::Windows w;
        w.open("Command1");
        w.type("Form3", "Text1", "0");
        w.type("Form3", "Text4", "1");
        w.click("Form3", "Command4");
        w.click("Form15", "Command3");
        QVERIFY(w.window("Form15") && !w.window("Form15")->isVisible());
        w.window("Form3")->close();
        QVERIFY(w.ended);
        QVERIFY(!w.app.running());
    }
};

// A static object registers this class with the window test runner.
static RegisterWindowTest<ConveyorFormWindowTest> registerConveyorFormWindowTest;

}  // namespace zedezuva

#include "conveyor_form_window_test.moc"
