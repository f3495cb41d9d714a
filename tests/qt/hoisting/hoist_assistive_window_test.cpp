/*
 * Drives the hoist window Form1 and its brake dialog Form17 through Qt's accessibility interfaces,
 * the way assistive tools do; only the reeving slot types and clicks instead. Local helpers look
 * up a control's interface, replace a field's whole text through its editable-text interface, and
 * press a button through its press action while a QSignalSpy waits for the resulting click.
 * calculateHoistByDictation opens Form1 from Form2 and calculates from 1000, 300 and 0,5 before
 * the slots check the results.
 */
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>

#include "window_fixture.h"
#include "window_test_registry.h"

namespace zedezuva {

namespace {

QAccessibleInterface* accessible(testing::Windows& w, const char* form, const char* control) {
    return QAccessible::queryAccessibleInterface(w.window(form)->widgetFor(control));
}

// Replaces a field's text the way dictation tools do, through its editable text.
void dictate(testing::Windows& w, const char* form, const char* control, const QString& text) {
    QAccessibleInterface* field = accessible(w, form, control);
    // Replacing from 0 to the character count overwrites the whole text rather than inserting into
    // it.
    field->editableTextInterface()->replaceText(0, field->textInterface()->characterCount(), text);
}

void press(testing::Windows& w, const char* form, const char* button) {
    QSignalSpy clicked(w.widget<QPushButton>(form, button), &QPushButton::clicked);
    accessible(w, form, button)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // QTRY_COMPARE retries until the spy holds exactly one click, so a press that never reaches
    // clicked, or reaches it twice, fails.
    QTRY_COMPARE(clicked.count(), 1);
}

void calculateHoistByDictation(testing::Windows& w) {
    press(w, "Form2", "Command2");
    dictate(w, "Form1", "Text1", "1000");
    dictate(w, "Form1", "Text2", "300");
    dictate(w, "Form1", "Text4", "0,5");
    press(w, "Form1", "Command1");
}

}  // namespace

// The hoist form and its brake dialog driven through assistive technology alone.
class HoistAssistiveWindowTest : public QObject {
    Q_OBJECT

private slots:
    void dictatedFieldsAreCalculated() {
        testing::Windows w;
        calculateHoistByDictation(w);
        QCOMPARE(w.box.take(), std::vector<std::string>{});
        QCOMPARE(w.widget<QLineEdit>("Form1", "Text5")->text(), QString("7,36"));
        QCOMPARE(w.widget<QLineEdit>("Form1", "Text7")->text(), QString("31"));
    }

    void instantBrakingChosenByItsActionIsCalculated() {
        testing::Windows w;
        calculateHoistByDictation(w);
        press(w, "Form1", "Command4");
        for (const char* option : {"Option1", "Option2"}) {
            QCOMPARE(accessible(w, "Form17", option)->role(), QAccessible::RadioButton);
        }
        // The toggle action checks Option2, and radio exclusivity unchecks Option1.
        accessible(w, "Form17", "Option2")->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(!w.widget<QRadioButton>("Form17", "Option1")->isChecked());
        QVERIFY(w.widget<QRadioButton>("Form17", "Option2")->isChecked());
        press(w, "Form17", "Command1");
        QCOMPARE(w.box.take(), std::vector<std::string>{});
        // Braking time and distance, up and down, with instant switching.
        const std::pair<const char*, const char*> results[] = {
            {"Text1", "0,112"}, {"Text2", "0,178"}, {"Text12", "36,641"}, {"Text11", "124,278"}};
        for (const auto& [box, text] : results) QCOMPARE(w.widget<QLineEdit>("Form17", box)->text(), QString(text));
    }

    // A typed reeving stays as typed until "Hesapla" checks it; neither the
    // typing nor Enter takes the reeving's efficiency.
    void typedReevingStaysAsTyped() {
        // Neither text is an item: the list's item reads Tek Donam, which differs in case.
        const char* const typed[] = {"Tek", "tek donam"};
        for (const char* text : typed) {
            testing::Windows w;
            QTest::mouseClick(w.widget<QPushButton>("Form2", "Command2"), Qt::LeftButton);
            testing::typeInto(w.widget<QLineEdit>("Form1", "Text10"), "0,7");
            auto* reeving = w.widget<QComboBox>("Form1", "Combo1");
            // selectAll makes keyClicks replace the list's current text.
            reeving->lineEdit()->selectAll();
            QTest::keyClicks(reeving, text);
            QTest::keyClick(reeving, Qt::Key_Return);
            QCOMPARE(reeving->currentText(), QString(text));
            // The application's own record of Combo1 holds the typed text too.
            QCOMPARE(w.app.find("Form1")->control("Combo1").text, std::string(text));
            QCOMPARE(w.widget<QLineEdit>("Form1", "Text10")->text(), QString("0,7"));

            QTest::mouseClick(w.widget<QPushButton>("Form1", "Command1"), Qt::LeftButton);
            QCOMPARE(w.box.take(), std::vector<std::string>{"Uyarı: Lütfen geçerli bir donam sayısı seçiniz."});
            // Command1 refuses the typed reeving, resets the list to Tek Donam and still leaves
            // the efficiency at 0,7.
            QCOMPARE(reeving->currentText(), QString("Tek Donam"));
            QCOMPARE(w.widget<QLineEdit>("Form1", "Text10")->text(), QString("0,7"));
        }
    }
};

// Static RegisterWindowTest instance for this class, constructed before main runs.
static RegisterWindowTest<HoistAssistiveWindowTest> registerHoistAssistiveWindowTest;

}  // namespace zedezuva

#include "hoist_assistive_window_test.moc"
