/*
 * Window tests for the screw conveyor form Form13, opened from the menu through Command8, and its
 * speed dialog Form14. The helpers open the form and read what a control is announced by. The
 * slots check the opening state, a keyboard calculation in both modes of Option1 and Option2, and
 * when the size list Combo3 does or does not write the diameter field. The dialog tests cover its
 * whole lifecycle: it disables Form13 while shown, keeps its choice across hiding, and goes away
 * on its close box or with Form13.
 */
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "window_fixture.h"
#include "window_test_registry.h"

namespace zedezuva {

class ScrewConveyorFormWindowTest : public QObject {
    Q_OBJECT

    static FormWindow* openScrewForm(testing::Windows& w) {
        // Returns null when Command8 did not open Form13, so callers can check it with QVERIFY.
        w.open("Command8");
        return w.window("Form13");
    }
    // What assistive technology announces a control of the screw form by.
    static QString spokenName(testing::Windows& w, const char* control) {
        // Only the control's own Name is read, with no Label relation, so each name checked
        // through it must be set on the control itself.
        return w.accessible("Form13", control)->text(QAccessible::Name);
    }

private slots:
    void opensFromTheMenuWithPicturesNamesAndFocus() {
        testing::Windows w;
        FormWindow* screw = openScrewForm(w);
        QVERIFY(screw && screw->isVisible());
        QVERIFY(!w.window("Form2"));
        QCOMPARE(screw->windowTitle(), QString("DORVAK ZEDEZUVA - Helezon Götürücüler"));
        QCOMPARE(screw->focusWidget(), screw->widgetFor("Combo1"));
        QVERIFY(!w.widget<QLabel>("Form13", "Picture1")->pixmap().isNull());
        // Each pair is a control and the name it must announce by itself, with no label's help.
        const std::pair<const char*, const char*> unlabelled[] = {
            {"Text10", "Helezon çapı D[mm]"},       {"Option2", "Helezon devri n [d/d]"},
            {"Option1", "Kapasite [ton/saat]"},     {"Command6", "Helezon adımı S [mm]"},
            {"Command5", "Yükleme verimi %"},       {"Command8", "Helezon adımı S [mm] Bilgi"},
            {"Command7", "Yükleme verimi % Bilgi"}, {"Command4", "Devir seçimi"},
        };
        for (const auto& [control, name] : unlabelled) {
            QCOMPARE(spokenName(w, control), QString(name));
        }
        for (const char* button : {"Command4", "Command5", "Command6", "Command7", "Command8"}) {
            // QVERIFY2 names the button whose icon is missing.
            QVERIFY2(!w.widget<QPushButton>("Form13", button)->icon().isNull(), button);
        }
        // Option2 starts chosen, and Text10 and Text3 start disabled.
        QVERIFY(w.widget<QRadioButton>("Form13", "Option2")->isChecked());
        QVERIFY(!w.widget<QRadioButton>("Form13", "Option1")->isChecked());
        QCOMPARE(spokenName(w, "Text2"), QString("Götürücünün  eğim açısı ß [degree]"));
        QVERIFY(!screw->widgetFor("Text10")->isEnabled());
        QVERIFY(!screw->widgetFor("Text3")->isEnabled());
    }

    void calculatesFromTheKeyboard() {
        testing::Windows w;
        openScrewForm(w);
        w.type("Form13", "Text1", "10");
        w.type("Form13", "Text4", "100");
        // From Text1 set to 10 and Text4 set to 100, the form gives 7,4 in Text3, 1,052 in Text5
        // and 100 in Text7.
        w.click("Form13", "Command1");
        QCOMPARE(w.box.take(), std::vector<std::string>{});
        QCOMPARE(w.widget<QLineEdit>("Form13", "Text3")->text(), QString("7,4"));
        auto* power = w.widget<QLineEdit>("Form13", "Text5");
        QCOMPARE(power->text(), QString("1,052"));
        // Unlike the power fields of the other forms, Text5 here stays editable.
        QVERIFY(!power->isReadOnly());
        QCOMPARE(w.widget<QLineEdit>("Form13", "Text7")->text(), QString("100"));

        w.click("Form13", "Option1");
        QVERIFY(w.widget<QRadioButton>("Form13", "Option1")->isChecked());
        QVERIFY(!w.widget<QRadioButton>("Form13", "Option2")->isChecked());
        // Choosing Option1 disables Text4 and Command4, but Text4 keeps its 100.
        QVERIFY(!w.widget<QLineEdit>("Form13", "Text4")->isEnabled());
        QVERIFY(!w.widget<QPushButton>("Form13", "Command4")->isEnabled());
        // This click warns, yet the calculation still runs: Text5 moves from 1,052 to 1,055.
        w.click("Form13", "Command1");
        QCOMPARE(w.box.take(), std::vector<std::string>{"Uyarı: Daha düşük helezon devri önerilir !"});
        QCOMPARE(w.widget<QLineEdit>("Form13", "Text4")->text(), QString("100"));
        QCOMPARE(w.widget<QLineEdit>("Form13", "Text5")->text(), QString("1,055"));
    }

    void onlyAPickedSizeWritesDiameterAndPitch() {
        testing::Windows w;
        openScrewForm(w);
        // Item 9 is the last of Combo3's 10 items. Picking it enables Text10, leaves it empty and
        // puts the focus there.
        w.pick("Form13", "Combo3", 9);
        auto* sizes = w.widget<QComboBox>("Form13", "Combo3");
        auto* diameter = w.widget<QLineEdit>("Form13", "Text10");
        QVERIFY(diameter->isEnabled());
        QCOMPARE(diameter->text(), QString());
        QCOMPARE(w.window("Form13")->focusWidget(), diameter);

        w.type("Form13", "Text10", "333");
        // Typing an item's exact text into the edit is not a pick, so Text10 keeps the 333 typed
        // by hand.
        testing::typeInto(sizes->lineEdit(), "200, DIN 15262");
        QCOMPARE(sizes->currentText(), QString("200, DIN 15262"));
        QCOMPARE(diameter->text(), QString("333"));
        QVERIFY(diameter->isEnabled());

        // A text ended with Enter and left stays as typed; the calculation's
        // reset to the default size writes neither D nor S.
        testing::typeInto(sizes->lineEdit(), "250");
        // Enter and the click into Text1 keep "250" as typed and add no item, so the count stays
        // 10.
        QTest::keyClick(sizes, Qt::Key_Return);
        QTest::mouseClick(w.widget<QLineEdit>("Form13", "Text1"), Qt::LeftButton);
        QCOMPARE(sizes->currentText(), QString("250"));
        QCOMPARE(sizes->count(), 10);
        QCOMPARE(diameter->text(), QString("333"));
        w.click("Form13", "Command1");
        // The calculation refuses "250" and resets Combo3 to "160, DIN 15262". Text10 keeps 333
        // and stays enabled, and Text9 stays empty.
        QCOMPARE(w.box.take(), std::vector<std::string>{"Uyarı: Lütfen geçerli bir helezon çapı seçiniz!"});
        QCOMPARE(sizes->currentText(), QString("160, DIN 15262"));
        QCOMPARE(diameter->text(), QString("333"));
        QCOMPARE(w.widget<QLineEdit>("Form13", "Text9")->text(), QString());
        QVERIFY(diameter->isEnabled());
    }

    void speedSelectionDialogLifecycle() {
        testing::Windows w;
        FormWindow* screw = openScrewForm(w);
        // Command4 shows Form14 as a dialog with Option1 chosen, and Form13 is disabled while it
        // is up.
        w.click("Form13", "Command4");
        FormWindow* dialog = w.window("Form14");
        QVERIFY(dialog && dialog->isVisible());
        QVERIFY(dialog->isDialog());
        QCOMPARE(dialog->windowTitle(), QString("Devir seçimi"));
        QVERIFY(!screw->isEnabled());
        QVERIFY(w.widget<QRadioButton>("Form14", "Option1")->isChecked());

        w.click("Form14", "Option2");
        // Option2 followed by Command1 hides the dialog, enables Form13 again and writes 65 into
        // Text4.
        w.click("Form14", "Command1");
        QVERIFY(!dialog->isVisible());
        QVERIFY(screw->isEnabled());
        QCOMPARE(w.widget<QLineEdit>("Form13", "Text4")->text(), QString("65"));

        w.click("Form13", "Command4");
        // When shown again, the dialog still has Option2 chosen, so a hidden dialog keeps its
        // choice.
        QVERIFY(w.widget<QRadioButton>("Form14", "Option2")->isChecked());
        QVERIFY(!w.widget<QRadioButton>("Form14", "Option1")->isChecked());
        // Command2 also hides the dialog and enables Form13 again.
        w.click("Form14", "Command2");
        QVERIFY(!w.window("Form14")->isVisible());
        QVERIFY(screw->isEnabled());

        w.click("Form13", "Command4");
        // The close box, unlike Command1 and Command2, removes Form14 altogether, and Form13 is
        // enabled again.
        w.window("Form14")->close();
        QVERIFY(!w.window("Form14"));
        QVERIFY(screw->isEnabled());

        w.click("Form13", "Command4");
        w.click("Form14", "Command2");
        // Command3 on Form13, with Form14 hidden, removes both windows and shows the menu Form2.
        w.click("Form13", "Command3");
        QVERIFY(!w.window("Form13"));
        QVERIFY(!w.window("Form14"));
        QVERIFY(w.window("Form2") && w.window("Form2")->isVisible());
    }

    void closeBoxEndsTheProgramAfterACancelledDialog() {
        testing::Windows w;
        openScrewForm(w);
        w.click("Form13", "Command4");
        w.click("Form14", "Command2");
        // A hidden Form14 left by Command2 does not stop Form13's close box from ending the
        // program.
        w.window("Form13")->close();
        QVERIFY(w.ended);
        QVERIFY(!w.app.running());
    }
};

static RegisterWindowTest<ScrewConveyorFormWindowTest> registerScrewConveyorFormWindowTest;

}  // namespace zedezuva

#include "screw_conveyor_form_window_test.moc"
