/*
 * Window tests for the rotary table form Form18, opened from the menu through Command9. They check
 * the fixed size and that Combo1 is the first tab stop. They check the picture and the label that
 * announces each field. They check that picking a table kind changes which fields are enabled and
 * that a calculation fills its results. Text typed into the bearing list Combo3 is refused and
 * reset. Command3 goes back to the menu, and the close box ends the program.
 */
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "shell/qt/widget_style.h"
#include "window_fixture.h"
#include "window_test_registry.h"

namespace zedezuva {

class RotaryTableWindowTest : public QObject {
    Q_OBJECT

private slots:
    void opensFixedWithItsPictureAndAnnouncedFields() {
        testing::Windows w;
        w.open("Command9");
        QVERIFY(w.window("Form18"));
        FormWindow* table = w.window("Form18");
        QVERIFY(!w.window("Form2"));
        QCOMPARE(table->windowTitle(), QString("DORVAK ZEDEZUVA - Döner Tablalar"));
        // Equal minimum and maximum sizes keep the window at one size.
        QCOMPARE(table->minimumSize(), table->maximumSize());
        // The kind list is the first control the keyboard reaches.
        QWidget* first = table->nextInFocusChain();
        // The walk starts after the window itself and skips widgets that are disabled or lack
        // TabFocus. If none qualifies, it wraps back to table and the comparison fails.
        while (first != table && !(first->isEnabled() && (first->focusPolicy() & Qt::TabFocus)))
            first = first->nextInFocusChain();
        QCOMPARE(first, table->widgetFor("Combo1"));
        auto* picture = w.widget<QLabel>("Form18", "Picture1");
        QVERIFY(!picture->pixmap().isNull());
        QCOMPARE(w.accessible("Form18", "Picture1")->text(QAccessible::Name), QString("Döner Tablalar"));

        const std::pair<const char*, const char*> fields[] = {
            {"Combo1", "Döner Tabla türünüzü seçiniz"},
            {"Combo2", "Destek tekeri-ray malzemesi "},
            {"Text1", "Yükün ağırlığı  m [kg]"},
            {"Text19", "İstenen kalkış zamanı [s]"},
            {"Text5", "Gerekli güç [kW]"},
            {"Combo6", "Seçilen güç [kW]"},
            {"Text13", "Kalkış zamanı [s]"},
        };
        for (const auto& [control, label] : fields) {
            // Each listed control needs exactly one Label relation with the expected caption.
            const auto labels = w.accessible("Form18", control)->relations(QAccessible::Label);
            QCOMPARE(labels.size(), 1);
            QCOMPARE(labels.first().first->text(QAccessible::Name), QString(label));
        }
        // Check3 starts checked, and Combo6 stays disabled while it is.
        QVERIFY(w.widget<QCheckBox>("Form18", "Check3")->isChecked());
        QVERIFY(!w.widget<QComboBox>("Form18", "Combo6")->isEnabled());
    }

    void pickedKindShowsItsPictureAndCalculationShowsResults() {
        testing::Windows w;
        w.open("Command9");
        QVERIFY(w.window("Form18"));
        // Picking item 3 of Combo1 enables Text15, disables Text2 and keeps a picture shown.
        w.pick("Form18", "Combo1", 3);
        QVERIFY(w.widget<QLineEdit>("Form18", "Text15")->isEnabled());
        QVERIFY(!w.widget<QLineEdit>("Form18", "Text2")->isEnabled());
        QVERIFY(!w.widget<QLabel>("Form18", "Picture1")->pixmap().isNull());

        // The inputs for kind 3, typed one by one into the fields of the form.
        const std::pair<const char*, const char*> texts[] = {
            {"Text10", "1000"}, {"Text12", "500"}, {"Text15", "250"}, {"Text16", "60"},  {"Text17", "1600"},
            {"Text18", "5"},    {"Text8", "1"},    {"Text1", "1000"}, {"Text11", "500"}, {"Text3", "1"},
        };
        for (const auto& [field, text] : texts) w.type("Form18", field, text);
        w.click("Form18", "Command1");
        QCOMPARE(w.box.take(), std::vector<std::string>{});
        auto* power = w.widget<QLineEdit>("Form18", "Text5");
        // Only non-emptiness is checked for Text5 and Text13. The exact values pinned are 5 in
        // Text7 and 0,18 in Combo6.
        QVERIFY(!power->text().isEmpty());
        QVERIFY(power->isReadOnly());
        QCOMPARE(power->palette().color(QPalette::Text), resultTextColour());
        QCOMPARE(w.widget<QLineEdit>("Form18", "Text7")->text(), QString("5"));
        QCOMPARE(w.widget<QComboBox>("Form18", "Combo6")->currentText(), QString("0,18"));
        QVERIFY(!w.widget<QLineEdit>("Form18", "Text13")->text().isEmpty());
    }

    void typedListTextIsRefusedOnHesapla() {
        testing::Windows w;
        w.open("Command9");
        QVERIFY(w.window("Form18"));
        auto* bearing = w.widget<QComboBox>("Form18", "Combo3");
        // "Kayar" is typed text rather than an item. The click warns, resets Combo3 to "Bilyalı /
        // Masuralı" and puts the focus back on it.
        w.typeIntoList("Form18", "Combo3", "Kayar");
        w.click("Form18", "Command1");
        QCOMPARE(w.box.take(), std::vector<std::string>{"Uyarı: Lütfen geçerli bir yataklama türü seçiniz!"});
        QCOMPARE(bearing->currentText(), QString("Bilyalı / Masuralı"));
        QCOMPARE(w.window("Form18")->focusWidget(), bearing);
    }

    void mainMenuAndCloseBox() {
        testing::Windows w;
        w.open("Command9");
        QVERIFY(w.window("Form18"));
        // Command3 unloads Form18 and shows the menu Form2 again.
        w.click("Form18", "Command3");
        QVERIFY(!w.window("Form18"));
        QVERIFY(w.window("Form2") && w.window("Form2")->isVisible());
        w.open("Command9");
        QVERIFY(w.window("Form18"));
        // The close box ends the program, and this slot checks only w.ended.
        w.window("Form18")->close();
        QVERIFY(w.ended);
    }
};

static RegisterWindowTest<RotaryTableWindowTest> registerRotaryTableWindowTest;

}  // namespace zedezuva

#include "rotary_table_window_test.moc"
