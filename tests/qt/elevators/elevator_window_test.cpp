/*
 * Exercises the vertical elevator window Form11 and its capacity dialog Form12 with real Qt input.
 * Three private helpers send a left mouse click through QTest, read a widget's accessible name and
 * type UTF-8 text through testing::typeInto. The testing::Windows fixture only looks up windows
 * and widgets by form and control name, and Form11 is opened from Form2's Command10. In the
 * calculation slot the order matters: Text4 is filled, Form11's Command4 opens the dialog and
 * disables Form11, the dialog's Command4 carries its result into Form11's Text3, and Form11's
 * Command1 then fills Text5 and Text7.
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

class ElevatorWindowTest : public QObject {
    Q_OBJECT

    static void click(testing::Windows& w, const char* form, const char* button) {
        // QAbstractButton covers both push and radio buttons, so Option1 is clicked the same way
        // as the commands.
        QTest::mouseClick(w.widget<QAbstractButton>(form, button), Qt::LeftButton);
    }
    static QString name(QWidget* widget) {
        // The name a screen reader announces, taken from the widget's accessibility interface.
        return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
    }
    static void type(testing::Windows& w, const char* form, const char* field, const char* text) {
        testing::typeInto(w.widget<QLineEdit>(form, field), QString::fromUtf8(text));
    }

private slots:
    void opensWithFocusInTheKindAndNamedControls() {
        testing::Windows w;
        click(w, "Form2", "Command10");
        FormWindow* form = w.window("Form11");
        QVERIFY(form && form->isVisible());
        QCOMPARE(form->windowTitle(), QString("DORVAK ZEDEZUVA - Dikey Elevatörler"));
        QCOMPARE(form->focusWidget(), form->widgetFor("Combo1"));
        QCOMPARE(name(form->widgetFor("Text9")), QString("Metre başına ağırlık [kg/m]"));
        QCOMPARE(name(form->widgetFor("Text1")), QString("Elevatör Yüksekliği  [m]"));
        const std::pair<const char*, const char*> buttons[] = {
            {"Command4", "Kapasite [t/saat]"},
            {"Command6", "Metre başına ağırlık [kg/m]"},
            {"Command8", "Metre başına ağırlık [kg/m] Bilgi"},
            {"Command5", "Zincir/Kayış başına toplam gergi kuvveti[N]"},
            {"Command7", "Zincir/Kayış başına toplam gergi kuvveti[N] Bilgi"},
            {"Command9", "Gerekli Kalkış Gücü [kW] Bilgi"},
        };
        for (const auto& [button, label] : buttons) {
            QCOMPARE(name(form->widgetFor(button)), QString::fromUtf8(label));
            // Empty button text shows that the label exists only as the accessible name.
            QVERIFY(w.widget<QPushButton>("Form11", button)->text().isEmpty());
        }
        // The design pictures and button images are drawn; a picked kind
        // shows its own picture instead.
        auto* picture = w.widget<QLabel>("Form11", "Picture1");
        QVERIFY(!picture->pixmap().isNull());
        QVERIFY(!w.widget<QLabel>("Form11", "Picture2")->pixmap().isNull());
        QVERIFY(!w.widget<QPushButton>("Form11", "Command6")->icon().isNull());
        const QImage design = picture->pixmap().toImage();
        auto* kind = w.widget<QComboBox>("Form11", "Combo1");
        // setCurrentIndex alone does not emit activated, which QComboBox sends only for user
        // picks, so the signal is raised by hand to make the window react as to a real pick.
        kind->setCurrentIndex(1);
        emit kind->activated(1);
        QVERIFY(!picture->pixmap().isNull());
        QVERIFY(picture->pixmap().toImage() != design);
    }

    void calculatesThroughTheCapacityDialog() {
        testing::Windows w;
        click(w, "Form2", "Command10");
        type(w, "Form11", "Text4", "1");
        click(w, "Form11", "Command4");
        FormWindow* dialog = w.window("Form12");
        QVERIFY(dialog && dialog->isVisible());
        // Form11 stays disabled while the dialog is shown.
        QVERIFY(!w.window("Form11")->isEnabled());

        auto* weight = w.widget<QRadioButton>("Form12", "Option2");
        auto* volume = w.widget<QRadioButton>("Form12", "Option1");
        QCOMPARE(name(weight), QString("Yük ağırlığı [kg]"));
        QCOMPARE(name(volume), QString("Hacim V [cm^3]"));
        QCOMPARE(name(dialog->widgetFor("Command1")), QString("Doluluk oranı"));
        QVERIFY(weight->isChecked());
        QVERIFY(!w.widget<QLineEdit>("Form12", "Text3")->isEnabled());
        // Option1 unchecks Option2, enables the volume field Text3 and disables Text5.
        click(w, "Form12", "Option1");
        QVERIFY(volume->isChecked());
        QVERIFY(!weight->isChecked());
        QVERIFY(w.widget<QLineEdit>("Form12", "Text3")->isEnabled());
        QVERIFY(!w.widget<QLineEdit>("Form12", "Text5")->isEnabled());

        type(w, "Form12", "Text3", "2000");
        // From the volume 2000, Command2 writes 3,06 into Text5 and 31 into Text6, with decimal
        // commas.
        click(w, "Form12", "Command2");
        QCOMPARE(w.widget<QLineEdit>("Form12", "Text5")->text(), QString("3,06"));
        QCOMPARE(w.widget<QLineEdit>("Form12", "Text6")->text(), QString("31"));
        // The dialog's Command4 hides it, enables Form11 and carries Text6's 31 into Form11's
        // Text3.
        click(w, "Form12", "Command4");
        QVERIFY(!dialog->isVisible());
        QVERIFY(w.window("Form11")->isEnabled());
        QCOMPARE(w.widget<QLineEdit>("Form11", "Text3")->text(), QString("31"));

        type(w, "Form11", "Text1", "20");
        type(w, "Form11", "Text9", "20");
        type(w, "Form11", "Text10", "2000");
        type(w, "Form11", "Text2", "500");
        click(w, "Form11", "Command1");
        // No message texts means the calculation was accepted without a warning.
        QCOMPARE(w.box.take(), std::vector<std::string>{});
        // Q = 31: P = 3,7 kW (computed separately).
        QCOMPARE(w.widget<QLineEdit>("Form11", "Text5")->text(), QString("3,7"));
        QCOMPARE(w.widget<QLineEdit>("Form11", "Text7")->text(), QString("38"));
    }

    void refusedDialogFieldShowsTheDialogWithTheFocus() {
        testing::Windows w;
        click(w, "Form2", "Command10");
        type(w, "Form11", "Text4", "1");
        type(w, "Form11", "Text3", "50");
        click(w, "Form11", "Command4");
        // A point instead of a comma; the warning comes only after Form11's Command5, which shows
        // the dialog again with the focus on Text2 while Form11 stays enabled.
        type(w, "Form12", "Text2", "0.3");
        click(w, "Form12", "Command3");
        click(w, "Form11", "Command5");
        QCOMPARE(w.box.take(), std::vector<std::string>{"Uyarı: Lütfen . yerine , kullanın."});
        FormWindow* dialog = w.window("Form12");
        QVERIFY(dialog->isVisible());
        QVERIFY(w.window("Form11")->isEnabled());
        QCOMPARE(dialog->focusWidget(), dialog->widgetFor("Text2"));

        // A material that is no item: the list shows "Kuru kum" again and
        // takes the focus, with the elevator window still enabled.
        type(w, "Form12", "Text2", "0,25");
        auto* material = w.widget<QComboBox>("Form12", "Combo1");
        // lineEdit() is non-null only for an editable combo box, so Combo1 must accept free text;
        // Kum matches none of its items.
        testing::typeInto(material->lineEdit(), "Kum");
        click(w, "Form12", "Command3");
        QVERIFY(!dialog->isVisible());
        click(w, "Form11", "Command5");
        QCOMPARE(w.box.take(), std::vector<std::string>{"Uyarı: Lütfen geçerli bir malzeme seçiniz!"});
        QVERIFY(dialog->isVisible());
        QVERIFY(w.window("Form11")->isEnabled());
        QCOMPARE(material->currentText(), QString("Kuru kum"));
        QCOMPARE(dialog->focusWidget(), dialog->widgetFor("Combo1"));
        // Form11's Command3 ends both windows, so window() finds neither the dialog nor Form11.
        click(w, "Form11", "Command3");
        QVERIFY(!w.window("Form12"));
        QVERIFY(!w.window("Form11"));
    }
};

// Static RegisterWindowTest instance for this class, constructed before main runs.
static RegisterWindowTest<ElevatorWindowTest> registerElevatorWindowTest;

}  // namespace zedezuva

#include "elevator_window_test.moc"
