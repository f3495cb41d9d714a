/*
 * Checks that every way a user can change a control reaches the form's handler exactly once, and
 * that the form's own writes run no handler. `ProbeForm` holds one control of each input kind and
 * counts how often each handler runs. `ProbeWindow` registers that form with an `App`, shows it
 * through a `WindowHost` and waits for the window to be active. Each table case acts on a fresh
 * `ProbeWindow`. The test then compares the form's `state` with the expected string and with the
 * widgets' `shown` summary, and compares both counters with the expected counts. Every mismatch is
 * collected so that a single run reports all failing cases.
 */
#include <QAbstractItemView>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <map>
#include <string>

#include "window_fixture.h"
#include "window_test_registry.h"

namespace zedezuva {

namespace {

using Counts = std::map<std::string, int>;

// A form with one control of every kind that takes input; it counts how
// often each handler runs. "Yaz" writes into every control itself.
class ProbeForm : public Form {
public:
    explicit ProbeForm(App& app) : Form(app, "Probe", "Probe", {0, 0, 6000, 4500}, FormRole::Menu) {
        addLabel("Label1", "Değer", {120, 120, 1200, 285});
        // Counts every change, so typing "12" one key at a time counts two.
        addTextBox("Text1", {1440, 120, 1500, 285}, "Label1").onChange = [this] { ++changes["Text1"]; };
        addLabel("Label2", "Liste", {120, 600, 1200, 285});
        // The list starts with the text "Bir" and `listIndex` 0, which matches its first item.
        Control& list = addComboBox("Combo1", {1440, 600, 1500, 315}, "Label2", "Bir");
        list.items = {"Bir", "İki", "Dort"};
        list.listIndex = 0;
        list.onClick = [this] { ++clicks["Combo1"]; };
        list.onChange = [this] { ++changes["Combo1"]; };
        addCheckBox("Check1", "Seç", {120, 1200, 2000, 285}).onClick = [this] { ++clicks["Check1"]; };
        // Both option buttons take the same argument 1; the `true` makes `Option1` start selected,
        // which gives the "10" ending of the starting state.
        addOptionButton("Option1", "Normal", {120, 1680, 2000, 285}, 1, true).onClick = [this] { ++clicks["Option1"]; };
        addOptionButton("Option2", "Ani", {120, 2160, 2000, 285}, 1, false).onClick = [this] { ++clicks["Option2"]; };
        // Writes into each control through the form, not the widgets; the last case expects only
        // this button's own click to be counted.
        addButton("Command1", "Yaz", {3600, 120, 1200, 500}).onClick = [this] {
            ++clicks["Command1"];
            control("Text1").text = "5";
            control("Combo1").setListText("İki");
            control("Check1").value = true;
            control("Option1").value = false;
            control("Option2").value = true;
        };
        addLabel("Label3", "Başka", {120, 2640, 1200, 285});
        // A second text box with no handler, used as somewhere to move the focus.
        addTextBox("Text2", {1440, 2640, 1500, 285}, "Label3");
    }
    void closeBox() override { app().unload(*this); }

    // "Text1|Combo1 text#index|Check1|Option1 Option2"
    std::string state() const {
        // For the starting form this gives "|Bir#0|0|10": empty text, list text "Bir" at index 0,
        // check box clear, `Option1` on and `Option2` off.
        const Control& list = control("Combo1");
        return control("Text1").text + "|" + list.text + "#" + std::to_string(list.listIndex) + "|" +
               std::to_string(control("Check1").value) + "|" + std::to_string(control("Option1").value) +
               std::to_string(control("Option2").value);
    }

    // Keyed by control name; `++` adds a key on first use, so an empty map means no handler ran.
    Counts clicks;
    Counts changes;
};

struct ProbeWindow {
    // `App` takes `box` and `starter`, and `host` takes `app`; members are built in declaration
    // order, so `box`, `starter`, `app` and `host` must stay in that order.
    ProbeWindow() : app(box, starter, "."), host(app) {
        app.registerForm("Probe", [](App& a) { return std::make_unique<ProbeForm>(a); });
        host.deliver([this] {
            form = &app.form<ProbeForm>("Probe");
            app.show(*form);
        });
        window = host.window("Probe");
        window->activateWindow();
        // Waits until the window is active so that key clicks and focus changes reach it.
        QVERIFY(QTest::qWaitForWindowActive(window));
    }
    template <class W>
    W* widget(const char* name) const {
        return qobject_cast<W*>(window->widgetFor(name));
    }
    // The same summary as ProbeForm::state, read from the widgets.
    QString shown() const {
        // Compared with `state()` to check that the widgets show the same values the form holds.
        auto* list = widget<QComboBox>("Combo1");
        return widget<QLineEdit>("Text1")->text() + "|" + list->currentText() + "#" +
               QString::number(list->currentIndex()) + "|" + QString::number(widget<QCheckBox>("Check1")->isChecked()) +
               "|" + QString::number(widget<QRadioButton>("Option1")->isChecked()) +
               QString::number(widget<QRadioButton>("Option2")->isChecked());
    }

    testing::ExpectedMessageBox box;
    testing::RecordingStarter starter;
    App app;
    WindowHost host;
    ProbeForm* form = nullptr;
    FormWindow* window = nullptr;
};

// Toggles the widget the way an assistive tool would, through its accessible action.
void accessibleToggle(QWidget* widget) {
    QAccessible::queryAccessibleInterface(widget)->actionInterface()->doAction(
        QAccessibleActionInterface::toggleAction());
}

// Clicks a check box or option on its caption, where the button reacts.
void clickCaption(QWidget* widget) {
    // Clicks 8 pixels in from the left edge, half way down the widget.
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(8, widget->height() / 2));
}

void typeIntoList(QComboBox* list, const QString& text) {
    list->setFocus();
    // Selecting first makes the typed text replace the current text instead of adding to it.
    list->lineEdit()->selectAll();
    QTest::keyClicks(list, text);
}

}  // namespace

class UserActionsWindowTest : public QObject {
    Q_OBJECT

private slots:
    void optionsAreAnnouncedAsRadioButtons() {
        ProbeWindow p;
        for (const char* name : {"Option1", "Option2"}) {
            // Both option buttons must be reported with the radio button role, and the check box
            // with the check box role.
            QCOMPARE(QAccessible::queryAccessibleInterface(p.widget<QWidget>(name))->role(), QAccessible::RadioButton);
        }
        QCOMPARE(QAccessible::queryAccessibleInterface(p.widget<QWidget>("Check1"))->role(), QAccessible::CheckBox);
    }

    // Every way a user changes a control reaches the form exactly once;
    // the form's own writes run no handler.
    void eachUserActionReachesTheFormOnce() {
        // `act` is the user action to perform; `state` is the expected `ProbeForm::state` string,
        // and the two maps are the expected handler counts.
        struct Case {
            const char* what;
            std::function<void(ProbeWindow&)> act;
            std::string state;
            Counts clicks;
            Counts changes;
        };
        const Case cases[] = {
            {"check box by mouse",
             [](ProbeWindow& p) { clickCaption(p.widget<QWidget>("Check1")); },
             "|Bir#0|1|10",
             {{"Check1", 1}},
             {}},
            {"check box by space bar",
             [](ProbeWindow& p) { QTest::keyClick(p.widget<QWidget>("Check1"), Qt::Key_Space); },
             "|Bir#0|1|10",
             {{"Check1", 1}},
             {}},
            {"check box by accessible toggle",
             [](ProbeWindow& p) { accessibleToggle(p.widget<QWidget>("Check1")); },
             "|Bir#0|1|10",
             {{"Check1", 1}},
             {}},
            {"check box toggled twice",
             [](ProbeWindow& p) {
                 // An accessible toggle and then a mouse click return the box to clear, with two
                 // clicks counted.
                 accessibleToggle(p.widget<QWidget>("Check1"));
                 clickCaption(p.widget<QWidget>("Check1"));
             },
             "|Bir#0|0|10",
             {{"Check1", 2}},
             {}},
            {"option by mouse",
             [](ProbeWindow& p) { clickCaption(p.widget<QWidget>("Option2")); },
             "|Bir#0|0|01",
             {{"Option2", 1}},
             {}},
            {"option by space bar",
             [](ProbeWindow& p) { QTest::keyClick(p.widget<QWidget>("Option2"), Qt::Key_Space); },
             "|Bir#0|0|01",
             {{"Option2", 1}},
             {}},
            {"option by accessible toggle",
             [](ProbeWindow& p) { accessibleToggle(p.widget<QWidget>("Option2")); },
             "|Bir#0|0|01",
             {{"Option2", 1}},
             {}},
            {"selected option toggled",
             [](ProbeWindow& p) { accessibleToggle(p.widget<QWidget>("Option1")); },
             "|Bir#0|0|10",
             {},
             {}},
            {"text typed",
             [](ProbeWindow& p) { QTest::keyClicks(p.widget<QWidget>("Text1"), "12"); },
             "12|Bir#0|0|10",
             {},
             {{"Text1", 2}}},
            {"text set as accessible value",
             [](ProbeWindow& p) {
                 // Setting the value as a whole counts as one change.
                 QAccessible::queryAccessibleInterface(p.widget<QWidget>("Text1"))->setText(QAccessible::Value, "7");
             },
             "7|Bir#0|0|10",
             {},
             {{"Text1", 1}}},
            {"text inserted as accessible editable text",
             [](ProbeWindow& p) {
                 auto* field = QAccessible::queryAccessibleInterface(p.widget<QWidget>("Text1"));
                 field->editableTextInterface()->insertText(0, "3,5");
             },
             "3,5|Bir#0|0|10",
             {},
             {{"Text1", 1}}},
            {"list text typed, Enter and leaving the list",
             [](ProbeWindow& p) {
                 // Typing "bi" over "Bir" counts two changes, one per key. Neither Enter nor
                 // leaving the list adds a change or a click, and index -1 shows the text matches
                 // no item.
                 typeIntoList(p.widget<QComboBox>("Combo1"), "bi");
                 QTest::keyClick(p.widget<QComboBox>("Combo1"), Qt::Key_Return);
                 p.widget<QWidget>("Text2")->setFocus();
             },
             "|bi#-1|0|10",
             {},
             {{"Combo1", 2}}},
            {"list text typed exactly as an item, then leaving the list",
             [](ProbeWindow& p) {
                 // The text "Dort" matches the item at index 2, but typing it is still four
                 // changes and no click.
                 typeIntoList(p.widget<QComboBox>("Combo1"), "Dort");
                 QTest::keyClick(p.widget<QComboBox>("Combo1"), Qt::Key_Enter);
                 p.widget<QWidget>("Text2")->setFocus();
             },
             "|Dort#2|0|10",
             {},
             {{"Combo1", 4}}},
            {"list text set as accessible editable text",
             [](ProbeWindow& p) {
                 auto* field = QAccessible::queryAccessibleInterface(p.widget<QComboBox>("Combo1")->lineEdit());
                 // Replacing the three characters of "Bir" with "İ" in one edit counts one change.
                 field->editableTextInterface()->replaceText(0, 3, "İ");
             },
             "|İ#-1|0|10",
             {},
             {{"Combo1", 1}}},
            {"list item picked with the arrow key",
             [](ProbeWindow& p) { QTest::keyClick(p.widget<QComboBox>("Combo1"), Qt::Key_Down); },
             "|İki#1|0|10",
             {{"Combo1", 1}},
             {}},
            {"list item picked by its accessible action",
             [](ProbeWindow& p) {
                 // The accessible pick on the open popup chooses item 2 ("Dort") and must close
                 // the popup.
                 auto* list = p.widget<QComboBox>("Combo1");
                 list->showPopup();
                 auto* entries = QAccessible::queryAccessibleInterface(list->view());
                 entries->child(2)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
                 QVERIFY(!list->view()->isVisible());
             },
             "|Dort#2|0|10",
             {{"Combo1", 1}},
             {}},
            {"entry of the closed list picked by its accessible action",
             [](ProbeWindow& p) {
                 // The same action also works while the list is closed; item 1 is "İki".
                 auto* entries = QAccessible::queryAccessibleInterface(p.widget<QComboBox>("Combo1")->view());
                 entries->child(1)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
             },
             "|İki#1|0|10",
             {{"Combo1", 1}},
             {}},
            {"open list walked with the mouse and the arrow keys, then Enter",
             [](ProbeWindow& p) {
                 auto* list = p.widget<QComboBox>("Combo1");
                 list->showPopup();
                 QAbstractItemView* entries = list->view();
                 // Hovering over item 2 and pressing Up leaves item 1 highlighted; only Return
                 // picks it, hence the empty click count checked first.
                 QTest::mouseMove(entries->viewport(), entries->visualRect(entries->model()->index(2, 0)).center());
                 QTest::keyClick(entries, Qt::Key_Up);
                 QCOMPARE(p.form->clicks, Counts{});
                 QTest::keyClick(entries, Qt::Key_Return);
             },
             "|İki#1|0|10",
             {{"Combo1", 1}},
             {}},
            {"the form's own writes",
             [](ProbeWindow& p) { QTest::mouseClick(p.widget<QWidget>("Command1"), Qt::LeftButton); },
             "5|İki#1|1|01",
             {{"Command1", 1}},
             {}},
        };
        // Collected across all cases so that one run reports every failing case, not just the
        // first.
        QStringList faults;
        for (const Case& c : cases) {
            // A fresh window per case keeps counts and state from leaking between cases.
            ProbeWindow p;
            c.act(p);
            const QString state = QString::fromStdString(p.form->state());
            // Fails if the form differs from the expected state, or if the window shows something
            // other than what the form holds.
            if (state != QString::fromStdString(c.state) || p.shown() != state)
                faults << QString("%1: form %2, window %3").arg(c.what, state, p.shown());
            // Any missing or extra handler run shows up as a mismatch in one of the two count
            // maps.
            if (p.form->clicks != c.clicks || p.form->changes != c.changes)
                faults << QString("%1: handlers").arg(c.what);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
    }
};

// A static registrar that puts this class on the window test list when the program loads.
static RegisterWindowTest<UserActionsWindowTest> registerUserActionsWindowTest;

}  // namespace zedezuva

#include "user_actions_window_test.moc"
