/*
 * Checks the vertical elevator window Form11 and its capacity dialog Form12 through the
 * testing::Windows fixture, which opens forms by a launching command and types into, clicks, picks
 * from and reads controls by form and control name. Each slot builds its own fixture, and the
 * slots share no state. The calculation slot shows the order the forms expect. Text4 is filled
 * first, and Command4 then opens the dialog and disables Form11. The dialog's own Command4 carries
 * its result back into Form11's Text3, and Form11's Command1 then fills Text5 and Text7. Warnings
 * are read as the list of message texts that w.box.take() returns.
 */
#include <QAccessible>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "window_fixture.h"
#include "window_test_registry.h"

namespace zedezuva {

class ElevatorFormWindowTest : public QObject {
    Q_OBJECT

private slots:
    void opensWithFocusInTheKindAndNamedControls() {
        testing::Windows w;
        w.open("Command10");
        FormWindow* form = w.window("Form11");
        QVERIFY(form && form->isVisible());
        QCOMPARE(form->windowTitle(), QString("DORVAK ZEDEZUVA - Dikey Elevatörler"));
        QCOMPARE(form->focusWidget(), form->widgetFor("Combo1"));
        QCOMPARE(w.accessible("Form11", "Text9")->text(QAccessible::Name), QString("Metre başına ağırlık [kg/m]"));
        QCOMPARE(w.accessible("Form11", "Text1")->text(QAccessible::Name), QString("Elevatör Yüksekliği  [m]"));
        // These buttons show no caption text, so their accessible name is the only label a screen
        // reader gets; each pair is a control name and the name it must announce.
        const std::pair<const char*, const char*> buttons[] = {
            {"Command4", "Kapasite [t/saat]"},
            {"Command6", "Metre başına ağırlık [kg/m]"},
            {"Command8", "Metre başına ağırlık [kg/m] Bilgi"},
            {"Command5", "Zincir/Kayış başına toplam gergi kuvveti[N]"},
            {"Command7", "Zincir/Kayış başına toplam gergi kuvveti[N] Bilgi"},
            {"Command9", "Gerekli Kalkış Gücü [kW] Bilgi"},
        };
        for (const auto& [button, label] : buttons) {
            // The labels are UTF-8 byte strings with Turkish letters, hence fromUtf8.
            QCOMPARE(w.accessible("Form11", button)->text(QAccessible::Name), QString::fromUtf8(label));
            QVERIFY(w.widget<QPushButton>("Form11", button)->text().isEmpty());
        }
        // The design pictures and button images are drawn; a picked kind
        // shows its own picture instead.
        auto* picture = w.widget<QLabel>("Form11", "Picture1");
        QVERIFY(!picture->pixmap().isNull());
        QVERIFY(!w.widget<QLabel>("Form11", "Picture2")->pixmap().isNull());
        QVERIFY(!w.widget<QPushButton>("Form11", "Command6")->icon().isNull());
        // The design picture is copied as a QImage before the pick, so the pixel comparison below
        // can show that the pick really replaced it.
        const QImage design = picture->pixmap().toImage();
        w.pick("Form11", "Combo1", 1);
        QVERIFY(!picture->pixmap().isNull());
        QVERIFY(picture->pixmap().toImage() != design);
    }

    void calculatesThroughTheCapacityDialog() {
        testing::Windows w;
        w.open("Command10");
        w.type("Form11", "Text4", "1");
        w.click("Form11", "Command4");
        FormWindow* dialog = w.window("Form12");
        QVERIFY(dialog && dialog->isVisible());
        // While the dialog is shown Form11 is disabled; it is enabled again only after the
        // dialog's Command4 below.
        QVERIFY(!w.window("Form11")->isEnabled());

        auto* weight = w.widget<QRadioButton>("Form12", "Option2");
        auto* volume = w.widget<QRadioButton>("Form12", "Option1");
        QCOMPARE(w.accessible("Form12", "Option2")->text(QAccessible::Name), QString("Yük ağırlığı [kg]"));
        QCOMPARE(w.accessible("Form12", "Option1")->text(QAccessible::Name), QString("Hacim V [cm^3]"));
        QCOMPARE(w.accessible("Form12", "Command1")->text(QAccessible::Name), QString("Doluluk oranı"));
        // Weight is the starting mode with Text3 disabled; choosing Option1 unchecks Option2,
        // enables Text3 and disables Text5, so the two fields swap which one takes input.
        QVERIFY(weight->isChecked());
        QVERIFY(!w.widget<QLineEdit>("Form12", "Text3")->isEnabled());
        w.click("Form12", "Option1");
        QVERIFY(volume->isChecked());
        QVERIFY(!weight->isChecked());
        QVERIFY(w.widget<QLineEdit>("Form12", "Text3")->isEnabled());
        QVERIFY(!w.widget<QLineEdit>("Form12", "Text5")->isEnabled());

        // From the volume 2000, Command2 writes 3,06 into Text5 and 31 into Text6, both with a
        // decimal comma.
        w.type("Form12", "Text3", "2000");
        w.click("Form12", "Command2");
        QCOMPARE(w.widget<QLineEdit>("Form12", "Text5")->text(), QString("3,06"));
        QCOMPARE(w.widget<QLineEdit>("Form12", "Text6")->text(), QString("31"));
        w.click("Form12", "Command4");
        // The dialog's Command4 hides the dialog, enables Form11 again and carries Text6's 31 into
        // Form11's Text3.
        QVERIFY(!dialog->isVisible());
        QVERIFY(w.window("Form11")->isEnabled());
        QCOMPARE(w.widget<QLineEdit>("Form11", "Text3")->text(), QString("31"));

        w.type("Form11", "Text1", "20");
        w.type("Form11", "Text9", "20");
        w.type("Form11", "Text10", "2000");
        w.type("Form11", "Text2", "500");
        w.click("Form11", "Command1");
        // An empty list means the calculation raised no warning box.
        QCOMPARE(w.box.take(), std::vector<std::string>{});
        // Q = 31: P = 3,7 kW (computed separately).
        QCOMPARE(w.widget<QLineEdit>("Form11", "Text5")->text(), QString("3,7"));
        QCOMPARE(w.widget<QLineEdit>("Form11", "Text7")->text(), QString("38"));
    }

    void refusedDialogFieldShowsTheDialogWithTheFocus() {
        testing::Windows w;
        w.open("Command10");
        w.type("Form11", "Text4", "1");
        w.type("Form11", "Text3", "50");
        w.click("Form11", "Command4");
        // 0.3 uses a point; the refusal appears only after Form11's Command5, which warns, shows
        // the dialog again with the focus on Text2 and, unlike the Command4 path, leaves Form11
        // enabled.
        w.type("Form12", "Text2", "0.3");
        w.click("Form12", "Command3");
        w.click("Form11", "Command5");
        QCOMPARE(w.box.take(), std::vector<std::string>{"Uyarı: Lütfen . yerine , kullanın."});
        FormWindow* dialog = w.window("Form12");
        QVERIFY(dialog->isVisible());
        QVERIFY(w.window("Form11")->isEnabled());
        QCOMPARE(dialog->focusWidget(), dialog->widgetFor("Text2"));

        // A material that is no item: the list shows "Kuru kum" again and
        // takes the focus, with the elevator window still enabled.
        w.type("Form12", "Text2", "0,25");
        auto* material = w.widget<QComboBox>("Form12", "Combo1");
        // typeIntoList types free text into the editable list; Kum is not one of its items.
        w.typeIntoList("Form12", "Combo1", "Kum");
        w.click("Form12", "Command3");
        // Command3 hides the dialog even with this material; the check waits for Form11's
        // Command5.
        QVERIFY(!dialog->isVisible());
        w.click("Form11", "Command5");
        QCOMPARE(w.box.take(), std::vector<std::string>{"Uyarı: Lütfen geçerli bir malzeme seçiniz!"});
        QVERIFY(dialog->isVisible());
        QVERIFY(w.window("Form11")->isEnabled());
        QCOMPARE(material->currentText(), QString("Kuru kum"));
        QCOMPARE(dialog->focusWidget(), dialog->widgetFor("Combo1"));
        // Form11's Command3 ends both windows, so window() returns null for the dialog as well as
        // for Form11.
        w.click("Form11", "Command3");
        QVERIFY(!w.window("Form12"));
        QVERIFY(!w.window("Form11"));
    }
};

// Static RegisterWindowTest instance for this class, constructed before main runs.
static RegisterWindowTest<ElevatorFormWindowTest> registerElevatorFormWindowTest;

}  // namespace zedezuva

#include "elevator_form_window_test.moc"
