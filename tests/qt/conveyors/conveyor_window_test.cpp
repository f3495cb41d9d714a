/*
 * Qt tests for the conveyor window Form3 that work its widgets directly: real mouse clicks and key
 * strokes through QTest, list choices through setCurrentIndex plus the activated signal, and
 * accessible names read through QAccessible. They cover opening from the menu window Form2 and the
 * window's design, that only a picked load type changes which fields are enabled, the capacity
 * dialog Form15 handing 790 back into Text3, the start-up dialog Form16 writing a time and power
 * back, and the program ending when Form3 closes while a dialog is hidden. Each slot owns its own
 * Windows.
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

class ConveyorWindowTest : public QObject {
    Q_OBJECT

    static void click(testing::Windows& w, const char* form, const char* button) {
        // A left-button click sent as mouse events, so the button's clicked handler runs as it
        // would for a user.
        QTest::mouseClick(w.widget<QPushButton>(form, button), Qt::LeftButton);
    }
    static void type(testing::Windows& w, const char* form, const char* field, const char* text) {
        // Types the text through the fixture so the field receives it as key input.
        testing::typeInto(w.widget<QLineEdit>(form, field), QString::fromUtf8(text));
    }
    // setCurrentIndex alone does not emit activated, which Qt sends only for a user's choice;
    // emitting it by hand runs the handler a real pick would.
    static void choose(testing::Windows& w, const char* form, const char* list, int index) {
        auto* box = w.widget<QComboBox>(form, list);
        box->setCurrentIndex(index);
        emit box->activated(index);
    }
    // Reads the name assistive tools would announce for the widget.
    static QString name(QWidget* widget) {
        return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
    }
    static QString text(testing::Windows& w, const char* form, const char* field) {
        return w.widget<QLineEdit>(form, field)->text();
    }
    // The worked bulk example: 10,119 kW at 71,62 rpm.
    static void fillBulkExample(testing::Windows& w) {
        const std::pair<const char*, const char*> fields[] = {
            {"Text1", "10"},   {"Text4", "1,5"}, {"Text3", "100"}, {"Text11", "10"},
            {"Text18", "108"}, {"Text17", "25"}, {"Text12", "50"}, {"Text2", "400"},
        };
        for (const auto& [field, value] : fields) type(w, "Form3", field, value);
    }

private slots:
    void opensFromTheMenuWithNamedControlsAndItsPicture() {
        testing::Windows w;
        // Command1 on the menu window opens the conveyor window.
        click(w, "Form2", "Command1");
        FormWindow* conveyor = w.window("Form3");
        QVERIFY(conveyor && conveyor->isVisible());
        QVERIFY(!w.window("Form2"));
        QCOMPARE(conveyor->windowTitle(), QString("DORVAK ZEDEZUVA - Konveyörler"));
        // Equal minimum and maximum sizes mean the window cannot be resized.
        QCOMPARE(conveyor->minimumSize(), conveyor->maximumSize());
        QCOMPARE(conveyor->focusWidget(), conveyor->widgetFor("Text1"));
        QVERIFY(!w.widget<QLabel>("Form3", "Picture1")->pixmap().isNull());

        QCOMPARE(name(w.widget<QLineEdit>("Form3", "Text1")), QString("Eğim açısı [derece]"));
        // A list is labelled by its label as the label's buddy.
        QCOMPARE(w.widget<QLabel>("Form3", "Label12")->buddy(), conveyor->widgetFor("Combo4"));
        QCOMPARE(w.widget<QLabel>("Form3", "Label12")->text(), QString("Konveyör tipi"));
        QCOMPARE(name(w.widget<QPushButton>("Form3", "Command4")), QString("Kapasite  [t/saat]"));
        QCOMPARE(name(w.widget<QCheckBox>("Form3", "Check1")),
                 QString("Seçilen motor gücünü göre yaklaşık motor kalkış süresini hesapla"));
        QVERIFY(!w.widget<QPushButton>("Form3", "Command4")->icon().isNull());
        // Combo4 starts disabled and the power field Text5 is output only.
        QVERIFY(!w.widget<QComboBox>("Form3", "Combo4")->isEnabled());
        QVERIFY(w.widget<QLineEdit>("Form3", "Text5")->isReadOnly());

        click(w, "Form3", "Command3");
        QVERIFY(!w.window("Form3"));
        QVERIFY(w.window("Form2") && w.window("Form2")->isVisible());
    }

    void typingALoadTypeRunsNoChoiceButPickingDoes() {
        testing::Windows w;
        click(w, "Form2", "Command1");
        auto* loadType = w.widget<QComboBox>("Form3", "Combo2");
        // Keys typed into the list's own edit field emit no activated signal, so no load-type
        // choice runs and Text3 stays enabled.
        QTest::keyClicks(loadType->lineEdit(), " ");
        QVERIFY(w.widget<QLineEdit>("Form3", "Text3")->isEnabled());
        // A real pick of entry 1 disables Text3 and the capacity button and enables Combo4 and
        // Text13.
        choose(w, "Form3", "Combo2", 1);
        QVERIFY(!w.widget<QLineEdit>("Form3", "Text3")->isEnabled());
        QVERIFY(!w.widget<QPushButton>("Form3", "Command4")->isEnabled());
        QVERIFY(w.widget<QComboBox>("Form3", "Combo4")->isEnabled());
        QVERIFY(w.widget<QLineEdit>("Form3", "Text13")->isEnabled());
    }

    void capacityDialogHandsItsResultBack() {
        testing::Windows w;
        click(w, "Form2", "Command1");
        type(w, "Form3", "Text1", "0");
        type(w, "Form3", "Text4", "1,5");
        click(w, "Form3", "Command4");
        FormWindow* dialog = w.window("Form15");
        QVERIFY(dialog && dialog->isVisible());
        QVERIFY(dialog->isDialog());
        QCOMPARE(dialog->windowTitle(), QString("DORVAK ZEDEZUVA - Kapasite Hesabı"));
        // Form3 stays disabled from the moment the capacity dialog opens until Command2 hides it.
        QVERIFY(!w.window("Form3")->isEnabled());
        QVERIFY(!w.widget<QLabel>("Form15", "Picture1")->pixmap().isNull());
        QCOMPARE(name(w.widget<QPushButton>("Form15", "Command6")), QString("Orta merdane eni [mm]"));

        choose(w, "Form15", "Combo2", 2);
        choose(w, "Form15", "Combo3", 2);
        QVERIFY(w.widget<QLineEdit>("Form15", "Text2")->isEnabled());
        // With both lists at entry 2, Command6 fills Text2 with 315.
        click(w, "Form15", "Command6");
        QCOMPARE(text(w, "Form15", "Text2"), QString("315"));
        type(w, "Form15", "Text3", "30");
        click(w, "Form15", "Command1");
        QCOMPARE(text(w, "Form15", "Text5"), QString("790"));
        // Calculating inside the dialog gives 790 but does not yet release Form3.
        QVERIFY(!w.window("Form3")->isEnabled());
        // Command2 hides the dialog, enables Form3 and copies the 790 into Form3's Text3.
        click(w, "Form15", "Command2");
        QVERIFY(!dialog->isVisible());
        QVERIFY(w.window("Form3")->isEnabled());
        QCOMPARE(text(w, "Form3", "Text3"), QString("790"));

        // Shown again as it was left; the close box unloads it.
        click(w, "Form3", "Command4");
        // The hidden dialog is shown again with its last result; close() removes it, so the lookup
        // then finds no window.
        QVERIFY(w.window("Form15")->isVisible());
        QCOMPARE(text(w, "Form15", "Text5"), QString("790"));
        w.window("Form15")->close();
        QVERIFY(!w.window("Form15"));
        QVERIFY(w.window("Form3")->isEnabled());
    }

    void startupDialogWritesTimeAndPowerIntoTheConveyorWindow() {
        testing::Windows w;
        click(w, "Form2", "Command1");
        fillBulkExample(w);
        // Clicked at (4, 4) near the top-left corner rather than at QTest's default centre point.
        QTest::mouseClick(w.widget<QCheckBox>("Form3", "Check1"), Qt::LeftButton, {}, QPoint(4, 4));
        QVERIFY(w.widget<QCheckBox>("Form3", "Check1")->isChecked());
        // With Check1 ticked, Command1 computes the power and then opens the start-up dialog
        // Form16.
        click(w, "Form3", "Command1");
        QCOMPARE(text(w, "Form3", "Text5"), QString("10,119"));
        FormWindow* dialog = w.window("Form16");
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(dialog->windowTitle(), QString("İlave bilgi"));
        QVERIFY(!w.window("Form3")->isEnabled());
        QVERIFY(!dialog->widgetFor("Text8")->isVisible());
        QCOMPARE(name(w.widget<QLineEdit>("Form16", "Text9")), QString("Bir motor gücü giriniz [kW]"));

        type(w, "Form16", "Text2", "5");
        type(w, "Form16", "Text4", "100");
        type(w, "Form16", "Text3", "200");
        type(w, "Form16", "Text9", "11");
        // Form16's Command1 writes a start-up time of 0,861 into Text15 and the entered motor
        // power of 11 into Text16.
        click(w, "Form16", "Command1");
        QVERIFY(!dialog->isVisible());
        QVERIFY(w.window("Form3")->isEnabled());
        QCOMPARE(text(w, "Form3", "Text15"), QString("0,861"));
        QCOMPARE(text(w, "Form3", "Text16"), QString("11"));

        // "İptal" after a new calculation: the start-up results stay empty.
        click(w, "Form3", "Command1");
        // A new calculation clears the earlier start-up time before the dialog shows.
        QCOMPARE(text(w, "Form3", "Text15"), QString());
        click(w, "Form16", "Command2");
        QVERIFY(!w.window("Form16")->isVisible());
        QVERIFY(w.window("Form3")->isEnabled());
        QCOMPARE(text(w, "Form3", "Text15"), QString());
    }

    void closeBoxEndsTheProgramWithAHiddenDialog() {
        testing::Windows w;
        click(w, "Form2", "Command1");
        type(w, "Form3", "Text1", "0");
        type(w, "Form3", "Text4", "1");
        click(w, "Form3", "Command4");
        // Command3 on Form15 only hides it; closing Form3 then still sets ended and stops the
        // application.
        click(w, "Form15", "Command3");
        QVERIFY(w.window("Form15") && !w.window("Form15")->isVisible());
        w.window("Form3")->close();
        QVERIFY(w.ended);
        QVERIFY(!w.app.running());
    }
};

// A static object registers this class with the window test runner.
static RegisterWindowTest<ConveyorWindowTest> registerConveyorWindowTest;

}  // namespace zedezuva

#include "conveyor_window_test.moc"
