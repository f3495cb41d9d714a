/*
 * Window tests for the rotary cylinder form Form6, opened from the menu through Command5. They
 * check the fixed window size and the focus in Combo1. They check the names and labels that
 * assistive technology gets. They check that text typed into the fill list Combo2 is refused on
 * calculation and reset to the default item, after which the same inputs calculate. They check
 * that clearing Check3 enables the motor lists. Command3 returns to the menu, while the close box
 * ends the whole program.
 */
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "shell/qt/widget_style.h"
#include "window_fixture.h"
#include "window_test_registry.h"

namespace zedezuva {

class RotaryCylinderWindowTest : public QObject {
    Q_OBJECT

private slots:
    void opensFixedWithFocusInTheDriveList() {
        testing::Windows w;
        w.open("Command5");
        QVERIFY(w.window("Form6"));
        FormWindow* drum = w.window("Form6");
        QVERIFY(!w.window("Form2"));
        QCOMPARE(drum->windowTitle(), QString("DORVAK ZEDEZUVA - Döner Silindirler"));
        // Equal minimum and maximum sizes fix the window, so a resize by 100 by 100 must leave its
        // size as it was.
        QCOMPARE(drum->minimumSize(), drum->maximumSize());
        const QSize before = drum->size();
        drum->resize(before + QSize(100, 100));
        QCOMPARE(drum->size(), before);
        // The focus starts in the drive list Combo1.
        QCOMPARE(drum->focusWidget(), drum->widgetFor("Combo1"));

        QVERIFY(!w.widget<QLabel>("Form6", "Picture1")->pixmap().isNull());
        // Picture1 and Check3 are announced by their own names rather than by a label.
        QCOMPARE(w.accessible("Form6", "Picture1")->text(QAccessible::Name), QString("Döner Silindirler"));
        QCOMPARE(w.accessible("Form6", "Check3")->text(QAccessible::Name), QString("Otomatik"));
        const std::pair<const char*, const char*> fields[] = {
            {"Combo1", "Tahrik yeri"},     {"Text12", "Destek açısı  [derece]"},    {"Combo5", "Teker-silindir durumu"},
            {"Text5", "Gerekli Güç [kW]"}, {"Combo7", "Seçilen motor devri [d/d]"},
        };
        for (const auto& [control, label] : fields) {
            // Each listed control must have exactly one Label relation, and it must carry the
            // expected caption.
            const auto labels = w.accessible("Form6", control)->relations(QAccessible::Label);
            QCOMPARE(labels.size(), 1);
            QCOMPARE(labels.first().first->text(QAccessible::Name), QString(label));
        }
    }

    void typedListTextIsRefusedAfterAMouseClickOnHesapla() {
        testing::Windows w;
        w.open("Command5");
        QVERIFY(w.window("Form6"));
        auto* fill = w.widget<QComboBox>("Form6", "Combo2");
        // "Dolu" is typed text rather than one of Combo2's items. The list still shows it and
        // Text1 becomes enabled.
        w.typeIntoList("Form6", "Combo2", "Dolu");
        QCOMPARE(fill->currentText(), QString("Dolu"));
        QVERIFY(w.widget<QLineEdit>("Form6", "Text1")->isEnabled());
        const std::pair<const char*, const char*> texts[] = {
            {"Text10", "300"}, {"Text12", "60"}, {"Text9", "100"}, {"Text2", "2000"}, {"Text4", "5"},
        };
        for (const auto& [field, text] : texts) w.type("Form6", field, text);
        // The click refuses the typed fill. It warns, resets Combo2 to its default item "2/8
        // dolu,ince cidarlı", moves the focus to Combo2 and leaves Text5 empty.
        w.click("Form6", "Command1");
        QCOMPARE(w.box.take(), std::vector<std::string>{"Uyarı: Doluluk oranı geçerli bir seçim değil !"});
        QCOMPARE(fill->currentText(), QString("2/8 dolu,ince cidarlı"));
        QCOMPARE(w.window("Form6")->focusWidget(), fill);
        QCOMPARE(w.widget<QLineEdit>("Form6", "Text5")->text(), QString());

        // After Combo2 is reset, only Text1, Text11 and Text3 still need values, and the second
        // click succeeds.
        w.type("Form6", "Text1", "5000");
        w.type("Form6", "Text11", "3000");
        w.type("Form6", "Text3", "0,9");
        w.click("Form6", "Command1");
        QCOMPARE(w.box.take(), std::vector<std::string>{});
        auto* power = w.widget<QLineEdit>("Form6", "Text5");
        // These inputs give 16,023 in Text5, 18,5 in Combo6 and 0,189 in Text13.
        QCOMPARE(power->text(), QString("16,023"));
        QVERIFY(power->isReadOnly());
        QCOMPARE(power->palette().color(QPalette::Text), resultTextColour());
        QCOMPARE(w.widget<QComboBox>("Form6", "Combo6")->currentText(), QString("18,5"));
        QCOMPARE(w.widget<QLineEdit>("Form6", "Text13")->text(), QString("0,189"));
    }

    void automaticBoxEnablesTheMotorLists() {
        testing::Windows w;
        w.open("Command5");
        QVERIFY(w.window("Form6"));
        auto* automatic = w.widget<QCheckBox>("Form6", "Check3");
        // Combo6 starts disabled while Check3 is checked.
        QVERIFY(!w.widget<QComboBox>("Form6", "Combo6")->isEnabled());
        // Clicking Check3's caption clears it and enables Combo6 and Combo7, and Combo6 then shows
        // "---".
        w.clickCaption("Form6", "Check3");
        QVERIFY(!automatic->isChecked());
        QVERIFY(w.widget<QComboBox>("Form6", "Combo6")->isEnabled());
        QVERIFY(w.widget<QComboBox>("Form6", "Combo7")->isEnabled());
        QCOMPARE(w.widget<QComboBox>("Form6", "Combo6")->currentText(), QString("---"));
    }

    void mainMenuAndCloseBox() {
        testing::Windows w;
        w.open("Command5");
        QVERIFY(w.window("Form6"));
        // Command3 unloads Form6 and shows the menu Form2 again.
        w.click("Form6", "Command3");
        QVERIFY(!w.window("Form6"));
        QVERIFY(w.window("Form2") && w.window("Form2")->isVisible());
        w.open("Command5");
        QVERIFY(w.window("Form6"));
        // The close box on the form ends the program: w.ended is set and the app stops running.
        w.window("Form6")->close();
        QVERIFY(w.ended);
        QVERIFY(!w.app.running());
    }
};

static RegisterWindowTest<RotaryCylinderWindowTest> registerRotaryCylinderWindowTest;

}  // namespace zedezuva

#include "rotary_cylinder_window_test.moc"
