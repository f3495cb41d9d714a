/*
 * Tests the hoist window Form1 in two classes, both registered at the end. HoistFormWindowTest
 * checks three things: that each field is linked to its label for assistive technology, that a
 * keyboard calculation fills the read-only results in the result colour and enables the brake
 * button, and that a refused entry warns and puts the focus back. HoistFormAssistiveWindowTest
 * works through the fixture's press, dictate and accessible helpers. It covers dictated input,
 * choosing instant braking in the brake dialog, and a typed reeving that Command1 refuses.
 */
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "shell/qt/widget_style.h"
#include "window_fixture.h"
#include "window_test_registry.h"

namespace zedezuva {

class HoistFormWindowTest : public QObject {
    Q_OBJECT

private slots:
    void fieldsAreAnnouncedByTheirLabels() {
        testing::Windows w;
        w.open("Command2");
        const std::pair<const char*, const char*> fields[] = {
            {"Combo1", "Donam Sayısı"},         {"Text1", "Toplam Ağırlık m [kg]"},
            {"Text4", "Kaldırma Hızı v [m/s]"}, {"Text6", "Tahrik sistemi ile kasnak arasındaki tahvil oranı"},
            {"Text10", "Toplam Verim"},         {"Text5", "Gerekli Güç [kW]"},
            {"Text7", "Gerekli Devir [d/d]"},   {"Text14", "Seçilen Motor Gücü [kW]"},
            {"Text13", "Seçilen Fren [Nm]"},
        };
        for (const auto& [control, label] : fields) {
            // QVERIFY2 names the control when Form1 lacks it.
            QVERIFY2(w.window("Form1")->widgetFor(control), control);
            QAccessibleInterface* field = w.accessible("Form1", control);
            // Assistive technology finds the describing label through the relation...
            const auto labels = field->relations(QAccessible::Label);
            // Exactly one label relation per field.
            QCOMPARE(labels.size(), 1);
            QCOMPARE(labels.first().first->text(QAccessible::Name), QString(label));
            // ...and text fields also carry it as their name (a combo box on
            // Linux is named by its current text).
            if (w.widget<QLineEdit>("Form1", control)) QCOMPARE(field->text(QAccessible::Name), QString(label));
        }
        // Text11 exists but is hidden.
        QVERIFY(!w.window("Form1")->widgetFor("Text11")->isVisible());
    }

    void calculationFromTheKeyboardShowsTheResults() {
        testing::Windows w;
        w.open("Command2");
        // Picking item 1 of the reeving list sets the efficiency Text10 to 0,9, which the test
        // then overwrites with 0,8.
        w.pick("Form1", "Combo1", 1);
        QCOMPARE(w.widget<QLineEdit>("Form1", "Text10")->text(), QString("0,9"));

        w.type("Form1", "Text1", "1000");
        w.type("Form1", "Text2", "300");
        w.type("Form1", "Text4", "0,5");
        w.type("Form1", "Text10", "0,8");
        auto* brake = w.widget<QPushButton>("Form1", "Command4");
        // Command4 stays disabled until a calculation succeeds.
        QVERIFY(!brake->isEnabled());
        w.click("Form1", "Command1");

        QCOMPARE(w.box.take(), std::vector<std::string>{});
        auto* power = w.widget<QLineEdit>("Form1", "Text5");
        QCOMPARE(power->text(), QString("7,36"));
        QVERIFY(power->isReadOnly());
        // Results are drawn in resultTextColour from the shell's widget style.
        QCOMPARE(power->palette().color(QPalette::Text), resultTextColour());
        // 63 comes from these inputs; the dictation slots leave Combo1 and Text10 as they start
        // and get 31.
        QCOMPARE(w.widget<QLineEdit>("Form1", "Text7")->text(), QString("63"));
        QVERIFY(brake->isEnabled());
    }

    void refusalWarnsAndPutsTheFocusBack() {
        testing::Windows w;
        w.open("Command2");
        w.type("Form1", "Text1", "1000");
        // 1.5 uses a point; the warning moves the focus to Text2, and no power is written.
        w.type("Form1", "Text2", "1.5");
        w.click("Form1", "Command1");
        QCOMPARE(w.box.take(), std::vector<std::string>{"Uyarı: Lütfen . yerine , kullanın."});
        QCOMPARE(w.window("Form1")->focusWidget(), w.window("Form1")->widgetFor("Text2"));
        QCOMPARE(w.widget<QLineEdit>("Form1", "Text5")->text(), QString());
    }
};

// The hoist form and its brake dialog driven through assistive technology alone.
class HoistFormAssistiveWindowTest : public QObject {
    Q_OBJECT

    // 1000 kg on a 300 mm drum at 0,5 m/s, dictated and calculated: 7,36 kW.
    static void calculateByDictation(testing::Windows& w) {
        // Form2's Command2 opens Form1; the efficiency is not dictated.
        w.press("Form2", "Command2");
        w.dictate("Form1", "Text1", "1000");
        w.dictate("Form1", "Text2", "300");
        w.dictate("Form1", "Text4", "0,5");
        w.press("Form1", "Command1");
    }

private slots:
    void dictatedFieldsAreCalculated() {
        testing::Windows w;
        calculateByDictation(w);
        QCOMPARE(w.box.take(), std::vector<std::string>{});
        QCOMPARE(w.widget<QLineEdit>("Form1", "Text5")->text(), QString("7,36"));
        QCOMPARE(w.widget<QLineEdit>("Form1", "Text7")->text(), QString("31"));
    }

    void instantBrakingChosenByItsActionIsCalculated() {
        testing::Windows w;
        calculateByDictation(w);
        w.press("Form1", "Command4");
        for (const char* option : {"Option1", "Option2"}) {
            QCOMPARE(w.accessible("Form17", option)->role(), QAccessible::RadioButton);
        }
        // Toggling Option2 checks it and unchecks Option1.
        w.accessible("Form17", "Option2")->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(!w.widget<QRadioButton>("Form17", "Option1")->isChecked());
        QVERIFY(w.widget<QRadioButton>("Form17", "Option2")->isChecked());
        w.press("Form17", "Command1");
        QCOMPARE(w.box.take(), std::vector<std::string>{});
        // Braking time and distance, up and down, with instant switching.
        const std::pair<const char*, const char*> results[] = {
            {"Text1", "0,112"}, {"Text2", "0,178"}, {"Text12", "36,641"}, {"Text11", "124,278"}};
        for (const auto& [box, text] : results) QCOMPARE(w.widget<QLineEdit>("Form17", box)->text(), QString(text));
    }

    // A typed reeving stays as typed until "Hesapla" checks it; neither the
    // typing nor Enter takes the reeving's efficiency.
    void typedReevingStaysAsTyped() {
        // Neither text is an item: the list's item reads Tek Donam.
        const char* const typed[] = {"Tek", "tek donam"};
        for (const char* text : typed) {
            testing::Windows w;
            w.open("Command2");
            w.type("Form1", "Text10", "0,7");
            auto* reeving = w.widget<QComboBox>("Form1", "Combo1");
            w.typeIntoList("Form1", "Combo1", text);
            // Enter keeps the typed text and does not set Text10 from the reeving; the
            // application's record of Combo1 holds the text as typed.
            QTest::keyClick(reeving, Qt::Key_Return);
            QCOMPARE(reeving->currentText(), QString(text));
            QCOMPARE(w.app.find("Form1")->control("Combo1").text, std::string(text));
            QCOMPARE(w.widget<QLineEdit>("Form1", "Text10")->text(), QString("0,7"));

            w.click("Form1", "Command1");
            // Command1 refuses the reeving, resets the list to Tek Donam and leaves Text10 at 0,7.
            QCOMPARE(w.box.take(), std::vector<std::string>{"Uyarı: Lütfen geçerli bir donam sayısı seçiniz."});
            QCOMPARE(reeving->currentText(), QString("Tek Donam"));
            QCOMPARE(w.widget<QLineEdit>("Form1", "Text10")->text(), QString("0,7"));
        }
    }
};

// Each class gets its own static RegisterWindowTest instance, constructed before main runs.
static RegisterWindowTest<HoistFormWindowTest> registerHoistFormWindowTest;
static RegisterWindowTest<HoistFormAssistiveWindowTest> registerHoistFormAssistiveWindowTest;

}  // namespace zedezuva

#include "hoist_form_window_test.moc"
