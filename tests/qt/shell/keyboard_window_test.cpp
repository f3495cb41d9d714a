/*
 * Drives the program's real windows through a testing::Windows fixture and checks how they answer
 * the keyboard: the Tab order over a form's controls, Enter running a calculation or pressing a
 * button, and Escape closing dialogs or only a list's popup. The static helpers activate a form,
 * give a named control the focus and send it a key with QTest, then read back which control has
 * the focus. Each data-driven slot has a _data function that builds rows of menu buttons, form
 * names and WindowsStep lambdas, and the test function fetches a row and runs it on a fresh
 * Windows. The class is instantiated through a static RegisterWindowTest object.
 */
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

#include "window_fixture.h"
#include "window_test_registry.h"

// One step of a test on the whole program.
using WindowsStep = std::function<void(zedezuva::testing::Windows&)>;
// Registers WindowsStep with Qt's meta-type system so that addColumn<Step> and QFETCH can carry
// lambdas as test data.
Q_DECLARE_METATYPE(WindowsStep)

namespace zedezuva {

// The keyboard on the real windows: the Tab order, Enter and Escape.
class KeyboardWindowTest : public QObject {
    Q_OBJECT

    static void activate(FormWindow* window) {
        window->activateWindow();
        // Key events and focus changes act only on an active window. A failing QVERIFY returns
        // from this helper alone, and the failure is still recorded for the test.
        QVERIFY(QTest::qWaitForWindowActive(window));
    }
    // The control that has the focus, named as its form names it.
    static QString focused(FormWindow* window) {
        // The focus widget can be an inner part of a control, such as a combo box's editor, so the
        // loop climbs to the form's direct child that carries the form's name. It returns an empty
        // string when nothing has the focus.
        QWidget* widget = window->focusWidget();
        while (widget && widget->parentWidget() != window) widget = widget->parentWidget();
        return widget ? widget->objectName() : QString();
    }
    // The controls the focus visits from `first` when Tab is pressed until it
    // comes back there.
    static QStringList tabWalk(FormWindow* window, const char* first) {
        activate(window);
        window->widgetFor(first)->setFocus(Qt::OtherFocusReason);
        QStringList visited{focused(window)};
        // The cap of 100 presses ends the walk when the focus cycles without returning to `first`.
        // The test then fails on the comparison instead of hanging.
        for (int i = 0; i < 100; ++i) {
            // Each Tab is sent to whatever holds the focus now, so Qt's focus chain decides the
            // next control.
            QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
            const QString name = focused(window);
            // The walk stops before appending, so `first` appears once, at the head of the list.
            if (name == first) break;
            visited << name;
        }
        return visited;
    }
    static void press(FormWindow* window, const char* control, Qt::Key key) {
        // The control is looked up before activation. The key then goes to the current focus
        // widget, which can be a child of the control.
        QWidget* widget = window->widgetFor(control);
        activate(window);
        widget->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(window->focusWidget(), key);
    }
    // Only valid for fields that are QLineEdits.
    static QString text(testing::Windows& w, const char* form, const char* field) {
        return w.widget<QLineEdit>(form, field)->text();
    }

    // 1000 kg on a 300 mm drum at 0,5 m/s: 7,36 kW.
    static void fillHoist(testing::Windows& w) {
        // Opens the form through its menu button and types the inputs without clicking anything,
        // so callers decide what starts the calculation.
        w.open("Command2");
        w.type("Form1", "Text1", "1000");
        w.type("Form1", "Text2", "300");
        w.type("Form1", "Text4", "0,5");
    }
    // The bulk conveyor example: 10,119 kW.
    static void fillConveyor(testing::Windows& w) {
        w.open("Command1");
        // The array fixes the order in which the conveyor inputs are typed.
        const std::pair<const char*, const char*> fields[] = {
            {"Text1", "10"},   {"Text4", "1,5"}, {"Text3", "100"}, {"Text11", "10"},
            {"Text18", "108"}, {"Text17", "25"}, {"Text12", "50"}, {"Text2", "400"},
        };
        for (const auto& [field, value] : fields) w.type("Form3", field, value);
    }

private slots:
    // Inputs in reading order, a picture button after its field, then the
    // command buttons, then the results. Disabled inputs are passed over.
    void tabVisitsInputsThenCommandsThenResults_data() {
        QTest::addColumn<QString>("menuButton");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("order");
        // A row's order begins with the control the walk starts from, and names are given as
        // focused() reports them.
        QTest::newRow("conveyors") << "Command1"
                                   << "Form3"
                                   << QStringList{"Combo2",   "Text1",  "Text4",  "Text3",  "Command4", "Text11",
                                                  "Text18",   "Text17", "Text12", "Text2",  "Text6",    "Combo1",
                                                  "Combo3",   "Text8",  "Text9",  "Check1", "Command1", "Command2",
                                                  "Command3", "Text5",  "Text7",  "Text15", "Text16"};
        // Two columns: the left one down to the brake options, the right one
        // with the "?" after the rail condition it explains and the air
        // resistance button last; then the results of both columns.
        QTest::newRow("travel") << "Command3"
                                << "Form4"
                                << QStringList{"Combo1",   "Combo2",   "Text2",  "Text9",   "Text1",    "Text3",
                                               "Text4",    "Text6",    "Text8",  "Option2", "Combo3",   "Combo4",
                                               "Command4", "Check1",   "Combo5", "Check2",  "Command6", "Command1",
                                               "Command2", "Command3", "Text5",  "Text7",   "Text12",   "Text15",
                                               "Text16",   "Text17",   "Text18", "Text14",  "Text20",   "Text19"};
    }
    void tabVisitsInputsThenCommandsThenResults() {
        QFETCH(QString, menuButton);
        QFETCH(QString, form);
        QFETCH(QStringList, order);
        testing::Windows w;
        w.open(menuButton.toUtf8().constData());
        FormWindow* window = w.window(form.toUtf8().constData());
        // The QByteArray temporaries live until the end of the full expression, so the char
        // pointers stay valid during the call.
        QCOMPARE(tabWalk(window, order.first().toUtf8().constData()), order);
    }

    void enterInATextFieldCalculatesEnterInAListDoesNot() {
        testing::Windows w;
        fillHoist(w);
        FormWindow* hoist = w.window("Form1");
        // Return in an input field runs the calculation: 1000 kg gives 7,36.
        press(hoist, "Text4", Qt::Key_Return);
        QCOMPARE(text(w, "Form1", "Text5"), QString("7,36"));

        // A text typed into a list is left alone by Enter: only "Hesapla",
        // pressed from a text field with the keypad's Enter, refuses it.
        w.type("Form1", "Text1", "2000");
        w.typeIntoList("Form1", "Combo1", "Çift");
        // Return goes to whatever holds the focus after typeIntoList.
        QTest::keyClick(hoist->focusWidget(), Qt::Key_Return);
        QCOMPARE(w.widget<QComboBox>("Form1", "Combo1")->currentText(), QString("Çift"));
        // No message was collected, so Enter in the list raised no warning.
        QCOMPARE(w.box.take(), std::vector<std::string>{});
        // Text1 now holds 2000, yet the result is still 7,36, which proves no calculation ran.
        QCOMPARE(text(w, "Form1", "Text5"), QString("7,36"));
        press(hoist, "Text2", Qt::Key_Enter);
        // The keypad Enter from a text field does calculate, and the text typed into the list is
        // refused with this message.
        QCOMPARE(w.box.take(), std::vector<std::string>{"Uyarı: Lütfen geçerli bir donam sayısı seçiniz."});

        // From a result field too: the calculation runs again.
        press(hoist, "Text7", Qt::Key_Return);
        // Run again from a result field with 2000 kg, the result doubles from 7,36 to 14,71.
        QCOMPARE(text(w, "Form1", "Text5"), QString("14,71"));

        // Escape leaves a calculation form, whose close box would end the
        // program, as it is.
        press(hoist, "Text1", Qt::Key_Escape);
        // ended stays false, so Escape did not end the program.
        QVERIFY(!w.ended);
        QVERIFY(w.window("Form1")->isVisible());

        // Enter on a button presses it.
        press(hoist, "Command3", Qt::Key_Return);
        // Command3 closes Form1 and shows Form2.
        QVERIFY(!w.window("Form1"));
        QVERIFY(w.window("Form2")->isVisible());
    }

    // Every dialog: Escape does what its close box does; Enter in a text
    // field presses its "Hesapla", or its accepting button where it has none.
    void everyDialogClosesOnEscapeAndPressesItsDefaultButtonOnEnter_data() {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("caller");
        using Step = WindowsStep;
        QTest::addColumn<Step>("open");
        // The field names a control that takes Return. Rows with an empty field skip the Enter
        // half entirely.
        QTest::addColumn<QString>("field");  // empty: the dialog has no text field
        QTest::addColumn<Step>("checkEnter");

        // Used by rows without a field. It is never called, because the test returns before Enter.
        const Step nothing = [](testing::Windows&) {};
        QTest::newRow("air resistance") << "Form9"
                                        << "Form4" << Step([](testing::Windows& w) {
                                               w.open("Command3");
                                               w.click("Form4", "Command6");
                                           })
                                        << "Text1" << Step([](testing::Windows& w) {
                                               // "Kabul" hands the values back.
                                               QVERIFY(!w.window("Form9")->isVisible());
                                               QVERIFY(w.window("Form4")->isEnabled());
                                           });
        QTest::newRow("locator") << "Form10"
                                 << "" << Step([](testing::Windows& w) {
                                        // The folder is set before the form opens, so the dialog
                                        // appears when Command2 is clicked.
                                        w.app.setCatalogueFolder("/nonexistent/DORVAK_Tovu");
                                        w.open("Command2");
                                        w.click("Form1", "Command2");
                                    })
                                 << "" << nothing;
        QTest::newRow("elevator capacity")
            << "Form12"
            << "Form11" << Step([](testing::Windows& w) {
                   w.open("Command10");
                   w.type("Form11", "Text4", "1");
                   w.click("Form11", "Command4");
                   // The option is chosen before Text3 is typed, so Enter computes with it.
                   w.click("Form12", "Option1");
                   w.type("Form12", "Text3", "2000");
               })
            << "Text3" << Step([](testing::Windows& w) { QCOMPARE(text(w, "Form12", "Text6"), QString("31")); });
        QTest::newRow("screw speed") << "Form14"
                                     << "Form13" << Step([](testing::Windows& w) {
                                            w.open("Command8");
                                            w.click("Form13", "Command4");
                                        })
                                     << "" << nothing;
        QTest::newRow("conveyor capacity")
            << "Form15"
            << "Form3" << Step([](testing::Windows& w) {
                   w.open("Command1");
                   w.type("Form3", "Text1", "0");
                   w.type("Form3", "Text4", "1,5");
                   w.click("Form3", "Command4");
                   // Lists are picked by index, not by their text.
                   w.pick("Form15", "Combo2", 2);
                   w.pick("Form15", "Combo3", 2);
                   w.click("Form15", "Command6");
                   w.type("Form15", "Text3", "30");
               })
            << "Text3" << Step([](testing::Windows& w) { QCOMPARE(text(w, "Form15", "Text5"), QString("790")); });
        QTest::newRow("conveyor start-up")
            << "Form16"
            << "Form3" << Step([](testing::Windows& w) {
                   fillConveyor(w);
                   w.clickCaption("Form3", "Check1");
                   w.click("Form3", "Command1");
                   const std::pair<const char*, const char*> fields[] = {
                       {"Text2", "5"}, {"Text4", "100"}, {"Text3", "200"}, {"Text9", "11"}};
                   for (const auto& [field, value] : fields) w.type("Form16", field, value);
               })
            << "Text9" << Step([](testing::Windows& w) {
                   // "Kabul" writes the start-up time and the power.
                   QVERIFY(!w.window("Form16")->isVisible());
                   QCOMPARE(text(w, "Form3", "Text15"), QString("0,861"));
                   QCOMPARE(text(w, "Form3", "Text16"), QString("11"));
               });
        QTest::newRow("brake selection") << "Form17"
                                         << "Form1"
                                         << Step([](testing::Windows& w) {
                                                fillHoist(w);
                                                w.click("Form1", "Command1");
                                                w.click("Form1", "Command4");
                                            })
                                         // Its only text fields are its results.
                                         << "Text3" << Step([](testing::Windows& w) {
                                                QCOMPARE(text(w, "Form17", "Text3"), QString("0,153"));
                                            });
    }
    // The Escape half runs in its own scope, so its Windows is destroyed before the Enter half
    // builds a fresh one from the same open step.
    void everyDialogClosesOnEscapeAndPressesItsDefaultButtonOnEnter() {
        QFETCH(QString, dialog);
        QFETCH(QString, caller);
        using Step = WindowsStep;
        QFETCH(Step, open);
        QFETCH(QString, field);
        QFETCH(Step, checkEnter);
        const QByteArray name = dialog.toUtf8();
        const QByteArray callerName = caller.toUtf8();
        {
            testing::Windows w;
            open(w);
            FormWindow* window = w.window(name);
            QVERIFY(window && window->isVisible());
            activate(window);
            // When nothing in the dialog has the focus, Escape is sent to the window itself, so
            // dialogs without a focusable control still receive it.
            QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, Qt::Key_Escape);
            // window(name) returns null once the dialog is gone.
            QVERIFY(!w.window(name));
            QVERIFY(!w.ended);
            // Closing the dialog must leave its calling form enabled again.
            if (!caller.isEmpty()) QVERIFY(w.window(callerName)->isEnabled());
        }
        if (field.isEmpty()) return;
        testing::Windows w;
        open(w);
        press(w.window(name), field.toUtf8().constData(), Qt::Key_Return);
        // Enter must not produce any message box.
        QCOMPARE(w.box.take(), std::vector<std::string>{});
        // The row-specific check of what the default button did.
        checkEnter(w);
    }

    void escapeInAnOpenListOnlyClosesItsPopup() {
        testing::Windows w;
        fillHoist(w);
        w.click("Form1", "Command1");
        w.click("Form1", "Command4");
        FormWindow* dialog = w.window("Form17");
        activate(dialog);
        auto* power = w.widget<QComboBox>("Form17", "Combo1");
        power->setFocus();
        power->showPopup();
        // The popup is a separate top-level window holding the list view.
        QWidget* popup = power->view()->window();
        // QTRY_VERIFY polls, because the popup is shown and hidden through the event loop.
        QTRY_VERIFY(popup->isVisible());
        // The first Escape goes to the open list's view and must close only the popup.
        QTest::keyClick(power->view(), Qt::Key_Escape);
        QTRY_VERIFY(!popup->isVisible());
        QVERIFY(w.window("Form17") && w.window("Form17")->isVisible());
        // Closing the popup keeps the current item at 7,5.
        QCOMPARE(power->currentText(), QString("7,5"));
        // With the popup closed, the same key on the combo box itself closes the dialog.
        QTest::keyClick(power, Qt::Key_Escape);
        QVERIFY(!w.window("Form17"));
    }
};

// The static object is built when the program loads, so the test class needs no explicit call to
// be instantiated.
static RegisterWindowTest<KeyboardWindowTest> registerKeyboardWindowTest;

}  // namespace zedezuva

#include "keyboard_window_test.moc"
