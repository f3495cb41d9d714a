/*
 * Runs the same checks on the two cold forming forms, `Form7` and `Form8`, by looping over the
 * `kForms` table. Each loop pass builds a fresh `testing::Windows` and opens the form from the
 * menu. The checks cover focus at open, the accessible label of each field, and that typed text in
 * the material list is never treated as a choice. They also cover where the focus goes after a
 * refused calculation, and that picking the "own value" entry unlocks the strength field. The
 * `open`, `field` and `calculate` helpers take a table entry, so each check reads the same for
 * both forms.
 */
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "window_fixture.h"
#include "window_test_registry.h"

namespace zedezuva {

namespace {

// One form under test: the `Form2` button that opens it, its window name, and pairs of a control
// name and the label text it must be announced by.
struct MetalFormWindow {
    const char* menuButton;
    const char* form;
    std::vector<std::pair<const char*, const char*>> labels;
};

// Both forms share the material list `Combo2`, the strength fields `Text11` and `Text12`, and the
// calculate button `Command1`, so one set of checks fits both.
const MetalFormWindow kForms[] = {
    {"Command6",
     "Form7",
     {{"Combo2", "Malzeme"},
      {"Text11", "Çekme mukavemeti kg/mm^2"},
      {"Text12", "0,2% Akma mukavemeti kg/mm^2"},
      {"Text2", "Giriş tel çapı d [mm]"},
      {"Text3", "Çıkış tel çapı [mm]"},
      {"Text4", "Tel çıkış hızı v [m/s]"},
      {"Text1", "Matris açısı  [derece]"},
      {"Text10", "Sarım tambur çapı [mm]"},
      {"Text6", "Tambur ile redüktör arası tahvil"},
      {"Text8", "Emniyet katsayısı"},
      {"Text9", "Toplam verim"},
      {"Text5", "Gerekli güç [kW]"},
      {"Text7", "Gerekli devir [d/d]"}}},
    {"Command7",
     "Form8",
     {{"Combo2", "Sac malzemesi"},
      {"Text11", "Çekme mukavemeti [kg/mm^2]"},
      {"Text12", "0,2% Akma Gerilmesi [kg/mm^2]"},
      {"Text2", "Plaka girişkalınlığı h0 [mm]"},
      {"Text3", "Plaka çıkış kalınlığı h1 [mm]"},
      {"Text1", "Sac eni  w [mm]"},
      {"Text4", "Çıkış çekme hızı v [m/s]"},
      {"Text10", "Merdane çapları D [mm]"},
      {"Text6", "Redüktör ile merdane arası tahvil oranı"},
      {"Text8", "Emniyet katsayısı"},
      {"Text9", "Toplam verim"},
      {"Text5", "Gerekli güç [kW]"},
      {"Text7", "Gerekli hız [d/d]"}}},
};

}  // namespace

class MetalFormsWindowTest : public QObject {
    Q_OBJECT

    static void open(testing::Windows& w, const MetalFormWindow& f) {
        QTest::mouseClick(w.widget<QPushButton>("Form2", f.menuButton), Qt::LeftButton);
        // Lets the menu finish closing and the form come up before the test looks for its window.
        QCoreApplication::processEvents();
    }
    static QLineEdit* field(testing::Windows& w, const MetalFormWindow& f, const char* name) {
        return w.widget<QLineEdit>(f.form, name);
    }
    static void calculate(testing::Windows& w, const MetalFormWindow& f) {
        QTest::mouseClick(w.widget<QPushButton>(f.form, "Command1"), Qt::LeftButton);
    }

private slots:
    void opensWithTheFocusInTheListAndEveryFieldAnnouncedByItsLabel() {
        for (const MetalFormWindow& f : kForms) {
            testing::Windows w;
            open(w, f);
            FormWindow* window = w.window(f.form);
            QVERIFY(window && window->isVisible());
            QCOMPARE(window->focusWidget(), window->widgetFor("Combo2"));
            // Each control needs exactly one label relation; `QVERIFY2` names the failing control
            // in its message.
            for (const auto& [control, label] : f.labels) {
                QAccessibleInterface* a = QAccessible::queryAccessibleInterface(window->widgetFor(control));
                const auto related = a->relations(QAccessible::Label);
                QVERIFY2(related.size() == 1, control);
                QCOMPARE(related.first().first->text(QAccessible::Name), QString(label));
            }
            // Both strength fields start disabled: their values come from the list, not from
            // typing.
            QVERIFY(!field(w, f, "Text11")->isEnabled());
            QVERIFY(!field(w, f, "Text12")->isEnabled());
            // The illustration drawn for the form is found beside the program.
            QVERIFY(!w.widget<QLabel>(f.form, "Picture1")->pixmap().isNull());
        }
    }

    void typingEnterAndLeavingTheListAreNeverAChoice() {
        for (const MetalFormWindow& f : kForms) {
            testing::Windows w;
            open(w, f);
            auto* list = w.widget<QComboBox>(f.form, "Combo2");
            // Picking "Bronz" with the keyboard is a choice.
            list->setFocus();
            // Eight Down presses from the first entry land on "Bronz", which is a real pick and
            // writes 43 into `Text11`.
            for (int i = 0; i < 8; ++i) QTest::keyClick(list, Qt::Key_Down);
            QCOMPARE(list->currentText(), QString("Bronz"));
            QCOMPARE(field(w, f, "Text11")->text(), QString("43"));

            // Typed texts, some ended with Enter, then the focus leaves the box.
            const std::pair<const char*, bool> entries[] = {{"Fosfor Bronzu", true},
                                                            {"fosfor bronzu", false},
                                                            {"fosfor bronzu", true},
                                                            {"Bronz ", true},
                                                            {"Demir", true}};
            // Each pass types into the list, sometimes presses Enter, then clicks `Text2` to
            // leave. The list must keep the text exactly as typed, including "fosfor bronzu" in
            // lower case and "Bronz " with its trailing space. It must add no item (count stays
            // 12) and must leave `Text11` at 43 and disabled.
            for (const auto& [typed, enter] : entries) {
                list->setFocus();
                testing::typeInto(list->lineEdit(), typed);
                if (enter) QTest::keyClick(list, Qt::Key_Return);
                QTest::mouseClick(field(w, f, "Text2"), Qt::LeftButton);
                QCOMPARE(list->currentText(), QString(typed));
                QCOMPARE(list->count(), 12);
                QCOMPARE(field(w, f, "Text11")->text(), QString("43"));
                QVERIFY(!field(w, f, "Text11")->isEnabled());
            }
            // "Demir" is refused at the calculation and the list shows the
            // default, without writing its strength.
            calculate(w, f);
            QCOMPARE(w.box.take(), std::vector<std::string>{"Uyarı: Malzeme seçimi geçerli değil !"});
            QCOMPARE(list->currentText(), QString("Çelik St37"));
            // The 43 is still the value left by the "Bronz" pick; resetting the list to the
            // default does not rewrite it.
            QCOMPARE(field(w, f, "Text11")->text(), QString("43"));
        }
    }

    void refusalPutsTheFocusIntoTheRefusedFieldFromElsewhere() {
        for (const MetalFormWindow& f : kForms) {
            testing::Windows w;
            open(w, f);
            FormWindow* window = w.window(f.form);
            QTest::mouseClick(field(w, f, "Text9"), Qt::LeftButton);
            QCOMPARE(window->focusWidget(), window->widgetFor("Text9"));
            // A decimal point instead of a comma is refused, and the focus moves from `Text9` into
            // the refused `Text2`.
            testing::typeInto(field(w, f, "Text2"), "1.5");
            calculate(w, f);
            QCOMPARE(w.box.take(), std::vector<std::string>{"Uyarı: Lütfen . yerine , kullanın."});
            QCOMPARE(window->focusWidget(), window->widgetFor("Text2"));

            // A refused material text moves no focus: it stays in Text9 when
            // the button is pressed without taking the focus.
            testing::typeInto(w.widget<QComboBox>(f.form, "Combo2")->lineEdit(), "Demir");
            // `Text2` gets a valid value, so the material text is what the calculation refuses.
            field(w, f, "Text2")->setText("2");
            field(w, f, "Text9")->setFocus();
            // `click()` presses the button without taking the focus, so any focus change after
            // this comes from the refusal alone.
            w.widget<QPushButton>(f.form, "Command1")->click();
            QCOMPARE(w.box.take(), std::vector<std::string>{"Uyarı: Malzeme seçimi geçerli değil !"});
            QCOMPARE(window->focusWidget(), window->widgetFor("Text9"));
        }
    }

    void ownValueMakesTheStrengthEditableAndFocusesIt() {
        for (const MetalFormWindow& f : kForms) {
            testing::Windows w;
            open(w, f);
            auto* list = w.widget<QComboBox>(f.form, "Combo2");
            // `setCurrentIndex` alone does not emit `activated`, so emitting it by hand makes
            // these look like user picks. Index 8 is "Bronz" and index 11 is the last of the 12
            // entries.
            list->setCurrentIndex(8);
            emit list->activated(8);
            list->setCurrentIndex(11);
            emit list->activated(11);
            QLineEdit* strength = field(w, f, "Text11");
            QVERIFY(strength->isEnabled());
            // The strength field keeps the 43 from the earlier pick, but is now enabled and holds
            // the focus.
            QCOMPARE(strength->text(), QString("43"));
            QCOMPARE(w.window(f.form)->focusWidget(), strength);
        }
    }
};

// A static registrar that puts this class on the window test list when the program loads.
static RegisterWindowTest<MetalFormsWindowTest> registerMetalFormsWindowTest;

}  // namespace zedezuva

#include "metal_forms_window_test.moc"
