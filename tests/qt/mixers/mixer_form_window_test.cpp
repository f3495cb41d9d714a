/*
 * Window tests for the mixer form Form5, opened from the menu through Command4. They check the
 * opening state: the title, the focus in the liquid list Combo2, and the label that announces each
 * field, which changes when Combo1 picks another blade kind. They check that an own-value liquid
 * opens the density field for typing and that a calculation fills read-only results. They check
 * that a refused input moves the focus to the refused field. The last slot types into the liquid
 * list's edit and checks that no typed text ever acts as a choice.
 */
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "window_fixture.h"
#include "window_test_registry.h"

namespace zedezuva {

class MixerFormWindowTest : public QObject {
    Q_OBJECT

    // The caption of the one label that announces a control.
    static QString labelOf(testing::Windows& w, const char* control) {
        const auto labels = w.accessible("Form5", control)->relations(QAccessible::Label);
        // An empty string when the count is not exactly one turns a missing or doubled label into
        // a plain QCOMPARE mismatch, and first() is never read from an empty list.
        return labels.size() == 1 ? labels.first().first->text(QAccessible::Name) : QString();
    }

private slots:
    void opensWithTheFocusInTheLiquidListAndFieldsNamedByTheirLabels() {
        testing::Windows w;
        w.open("Command4");
        FormWindow* form = w.window("Form5");
        QVERIFY(form);
        // Opening Form5 leaves no Form2 window behind.
        QVERIFY(!w.window("Form2"));
        QCOMPARE(form->windowTitle(), QString("DORVAK ZEDEZUVA - Sıvı Karıştırıcılar"));
        // The focus starts in the liquid list Combo2.
        QCOMPARE(form->focusWidget(), form->widgetFor("Combo2"));
        const std::pair<const char*, const char*> fields[] = {
            {"Combo2", "Karıştırılan sıvı"},
            {"Text11", "kg/m^3"},
            {"Combo1", "Kanat tipi"},
            {"Text10", "Kanat yüksekliği  w [mm]"},
            {"Text3", "Viskosite  kg/(m sn) 10^3"},
            {"Text6", "Tahrik sistemi ile karıştırıcı mili arası tahvil"},
            {"Text7", "Gerekli Devir [d/d]"},
        };
        for (const auto& [control, label] : fields) QCOMPARE(labelOf(w, control), QString(label));
        // While a listed liquid is chosen, the density field Text11 is disabled. The next slot
        // shows item 17 enabling it.
        QVERIFY(!form->widgetFor("Text11")->isEnabled());

        // The pitch label of a propeller is what the field is announced by.
        w.pick("Form5", "Combo1", 3);
        // Picking item 3 of Combo1 changes the caption that announces Text10 and also shows a
        // picture in Picture1.
        QCOMPARE(labelOf(w, "Text10"), QString("Hatve [mm]"));
        QVERIFY(!w.widget<QLabel>("Form5", "Picture1")->pixmap().isNull());
    }

    void ownValuesAreTypedIntoYellowFieldsAndComputed() {
        testing::Windows w;
        w.open("Command4");
        // Item 17 is the last of Combo2's 18 items. Choosing it enables Text11 with a pale yellow
        // base of (255, 255, 192) and disables Combo3.
        w.pick("Form5", "Combo2", 17);
        auto* density = w.widget<QLineEdit>("Form5", "Text11");
        QVERIFY(density->isEnabled());
        QCOMPARE(density->palette().color(QPalette::Base), QColor(255, 255, 192));
        QVERIFY(!w.widget<QComboBox>("Form5", "Combo3")->isEnabled());

        // The inputs are typed with w.type, and the viscosity 0,65 uses a comma as the decimal
        // separator.
        w.type("Form5", "Text2", "500");
        w.type("Form5", "Text1", "1500");
        w.type("Form5", "Text9", "100");
        w.type("Form5", "Text11", "890");
        w.type("Form5", "Text3", "0,65");
        w.click("Form5", "Command1");
        QCOMPARE(w.box.take(), std::vector<std::string>{});
        auto* power = w.widget<QLineEdit>("Form5", "Text5");
        // From these inputs the power in Text5 is 0,515 and is read-only, and Text10 is filled
        // with 62.
        QCOMPARE(power->text(), QString("0,515"));
        QVERIFY(power->isReadOnly());
        QCOMPARE(w.widget<QLineEdit>("Form5", "Text10")->text(), QString("62"));
    }

    void refusalPutsTheFocusIntoTheRefusedField() {
        testing::Windows w;
        w.open("Command4");
        w.type("Form5", "Text2", "500");
        // Text1 and Text2 both hold 500, which the click refuses. The focus is put on Text9 first,
        // so the check below shows that the refusal moves it to Text1.
        w.type("Form5", "Text1", "500");
        w.widget<QLineEdit>("Form5", "Text9")->setFocus();
        w.click("Form5", "Command1");
        QCOMPARE(w.box.take(), std::vector<std::string>{"Uyarı: Kazan çapı kanat çapından büyük olmalı!"});
        QCOMPARE(w.window("Form5")->focusWidget(), w.window("Form5")->widgetFor("Text1"));
    }

    void typedLiquidRunsNoChoice() {
        // Typing, Enter and leaving the box neither complete the text nor pick
        // an item, even for an item's exact text.
        for (const char* typed : {"Bal", "xyz", "su", "Ben"}) {
            testing::Windows w;
            w.open("Command4");
            auto* liquid = w.widget<QComboBox>("Form5", "Combo2");
            liquid->setFocus();
            testing::typeInto(liquid->lineEdit(), typed);
            QTest::keyClick(liquid->lineEdit(), Qt::Key_Return);
            w.widget<QLineEdit>("Form5", "Text9")->setFocus();
            // processEvents delivers the focus change to Text9 before the checks run.
            QCoreApplication::processEvents();
            QCOMPARE(liquid->currentText(), QString(typed));
            // The count stays 18, so Enter added no item, and Text11 keeping 1000 shows no
            // liquid's density was applied.
            QCOMPARE(liquid->count(), 18);
            QCOMPARE(w.widget<QLineEdit>("Form5", "Text11")->text(), QString("1000"));
            // The form's own model of Combo2 holds the typed text too, not just the Qt widget.
            QCOMPARE(w.app.find("Form5")->control("Combo2").text, std::string(typed));
        }
    }
};

static RegisterWindowTest<MixerFormWindowTest> registerMixerFormWindowTest;

}  // namespace zedezuva

#include "mixer_form_window_test.moc"
