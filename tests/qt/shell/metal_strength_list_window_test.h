// The window tests that the cold forming forms (wire drawing, sheet rolling)
// share: their metal list and strength field, focus and labels.
#pragma once

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QPushButton>

#include <string>
#include <utility>
#include <vector>

#include "window_fixture.h"

namespace zedezuva {

// One cold forming form: its menu button, its name and the label that
// announces each of its fields.
struct MetalFormWindow {
    const char* menuButton;
    const char* form;
    std::vector<std::pair<const char*, const char*>> labels;
};

// Each form's test derives from this one with its own MetalFormWindow.
class MetalStrengthListWindowTest : public QObject {
    Q_OBJECT

public:
    explicit MetalStrengthListWindowTest(MetalFormWindow form) : f_(std::move(form)) {}

private:
    QLineEdit* field(testing::Windows& w, const char* name) const { return w.widget<QLineEdit>(f_.form, name); }

    MetalFormWindow f_;

private slots:
    void opensWithTheFocusInTheListAndEveryFieldAnnouncedByItsLabel() {
        testing::Windows w;
        w.open(f_.menuButton);
        FormWindow* window = w.window(f_.form);
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->focusWidget(), window->widgetFor("Combo2"));
        for (const auto& [control, label] : f_.labels) {
            const auto related = w.accessible(f_.form, control)->relations(QAccessible::Label);
            QVERIFY2(related.size() == 1, control);
            QCOMPARE(related.first().first->text(QAccessible::Name), QString(label));
        }
        QVERIFY(!field(w, "Text11")->isEnabled());
        QVERIFY(!field(w, "Text12")->isEnabled());
        // The illustration drawn for the form is found beside the program.
        QVERIFY(!w.widget<QLabel>(f_.form, "Picture1")->pixmap().isNull());
    }

    void typingEnterAndLeavingTheListAreNeverAChoice() {
        testing::Windows w;
        w.open(f_.menuButton);
        auto* list = w.widget<QComboBox>(f_.form, "Combo2");
        // Picking "Bronz" with the keyboard is a choice.
        list->setFocus();
        for (int i = 0; i < 8; ++i) QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(list->currentText(), QString("Bronz"));
        QCOMPARE(field(w, "Text11")->text(), QString("43"));

        // Typed texts, some ended with Enter, then the focus leaves the box.
        const std::pair<const char*, bool> entries[] = {{"Fosfor Bronzu", true},
                                                        {"fosfor bronzu", false},
                                                        {"fosfor bronzu", true},
                                                        {"Bronz ", true},
                                                        {"Demir", true}};
        for (const auto& [typed, enter] : entries) {
            list->setFocus();
            testing::typeInto(list->lineEdit(), typed);
            if (enter) QTest::keyClick(list, Qt::Key_Return);
            QTest::mouseClick(field(w, "Text2"), Qt::LeftButton);
            QCOMPARE(list->currentText(), QString(typed));
            QCOMPARE(list->count(), 12);
            QCOMPARE(field(w, "Text11")->text(), QString("43"));
            QVERIFY(!field(w, "Text11")->isEnabled());
        }
        // "Demir" is refused at the calculation and the list shows the
        // default, without writing its strength.
        w.click(f_.form, "Command1");
        QCOMPARE(w.box.take(), std::vector<std::string>{"Uyarı: Malzeme seçimi geçerli değil !"});
        QCOMPARE(list->currentText(), QString("Çelik St37"));
        QCOMPARE(field(w, "Text11")->text(), QString("43"));
    }

    void refusalPutsTheFocusIntoTheRefusedFieldFromElsewhere() {
        testing::Windows w;
        w.open(f_.menuButton);
        FormWindow* window = w.window(f_.form);
        QTest::mouseClick(field(w, "Text9"), Qt::LeftButton);
        QCOMPARE(window->focusWidget(), window->widgetFor("Text9"));
        w.type(f_.form, "Text2", "1.5");
        w.click(f_.form, "Command1");
        QCOMPARE(w.box.take(), std::vector<std::string>{"Uyarı: Lütfen . yerine , kullanın."});
        QCOMPARE(window->focusWidget(), window->widgetFor("Text2"));

        // A refused material text moves no focus: it stays in Text9 when
        // the button is pressed without taking the focus.
        testing::typeInto(w.widget<QComboBox>(f_.form, "Combo2")->lineEdit(), "Demir");
        field(w, "Text2")->setText("2");
        field(w, "Text9")->setFocus();
        w.widget<QPushButton>(f_.form, "Command1")->click();
        QCOMPARE(w.box.take(), std::vector<std::string>{"Uyarı: Malzeme seçimi geçerli değil !"});
        QCOMPARE(window->focusWidget(), window->widgetFor("Text9"));
    }

    void ownValueMakesTheStrengthEditableAndFocusesIt() {
        testing::Windows w;
        w.open(f_.menuButton);
        w.pick(f_.form, "Combo2", 8);
        w.pick(f_.form, "Combo2", 11);
        QLineEdit* strength = field(w, "Text11");
        QVERIFY(strength->isEnabled());
        QCOMPARE(strength->text(), QString("43"));
        QCOMPARE(w.window(f_.form)->focusWidget(), strength);
    }
};

}  // namespace zedezuva
