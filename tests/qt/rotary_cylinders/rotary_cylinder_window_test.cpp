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

class RotaryCylinderWindowTest : public QObject {
    Q_OBJECT

    static void openCylinder(testing::Windows& w) {
        QTest::mouseClick(w.widget<QPushButton>("Form2", "Command5"), Qt::LeftButton);
        QVERIFY(w.window("Form6"));
    }

private slots:
    void opensFixedWithFocusInTheDriveList() {
        testing::Windows w;
        openCylinder(w);
        FormWindow* drum = w.window("Form6");
        QVERIFY(!w.window("Form2"));
        QCOMPARE(drum->windowTitle(), QString("DORVAK ZEDEZUVA - Döner Silindirler"));
        QCOMPARE(drum->minimumSize(), drum->maximumSize());
        const QSize before = drum->size();
        drum->resize(before + QSize(100, 100));
        QCOMPARE(drum->size(), before);
        QCOMPARE(drum->focusWidget(), drum->widgetFor("Combo1"));

        auto name = [](QWidget* widget) {
            return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
        };
        auto* picture = w.widget<QLabel>("Form6", "Picture1");
        QVERIFY(!picture->pixmap().isNull());
        QCOMPARE(name(picture), QString("Döner Silindirler"));
        QCOMPARE(name(w.widget<QCheckBox>("Form6", "Check3")), QString("Otomatik"));
        const std::pair<const char*, const char*> fields[] = {
            {"Combo1", "Tahrik yeri"},     {"Text12", "Destek açısı  [derece]"},    {"Combo5", "Teker-silindir durumu"},
            {"Text5", "Gerekli Güç [kW]"}, {"Combo7", "Seçilen motor devri [d/d]"},
        };
        for (const auto& [control, label] : fields) {
            const auto labels =
                QAccessible::queryAccessibleInterface(drum->widgetFor(control))->relations(QAccessible::Label);
            QCOMPARE(labels.size(), 1);
            QCOMPARE(labels.first().first->text(QAccessible::Name), QString(label));
        }
    }

    void typedListTextIsRefusedAfterAMouseClickOnHesapla() {
        testing::Windows w;
        openCylinder(w);
        auto* fill = w.widget<QComboBox>("Form6", "Combo2");
        testing::typeInto(fill->lineEdit(), "Dolu");
        QCOMPARE(fill->currentText(), QString("Dolu"));
        QVERIFY(w.widget<QLineEdit>("Form6", "Text1")->isEnabled());
        const std::pair<const char*, const char*> texts[] = {
            {"Text10", "300"}, {"Text12", "60"}, {"Text9", "100"}, {"Text2", "2000"}, {"Text4", "5"},
        };
        for (const auto& [field, text] : texts) testing::typeInto(w.widget<QLineEdit>("Form6", field), text);
        QTest::mouseClick(w.widget<QPushButton>("Form6", "Command1"), Qt::LeftButton);
        QCOMPARE(w.box.take(), std::vector<std::string>{"Uyarı: Doluluk oranı geçerli bir seçim değil !"});
        QCOMPARE(fill->currentText(), QString("2/8 dolu,ince cidarlı"));
        QCOMPARE(w.window("Form6")->focusWidget(), fill);
        QCOMPARE(w.widget<QLineEdit>("Form6", "Text5")->text(), QString());

        testing::typeInto(w.widget<QLineEdit>("Form6", "Text1"), "5000");
        testing::typeInto(w.widget<QLineEdit>("Form6", "Text11"), "3000");
        testing::typeInto(w.widget<QLineEdit>("Form6", "Text3"), "0,9");
        QTest::mouseClick(w.widget<QPushButton>("Form6", "Command1"), Qt::LeftButton);
        QCOMPARE(w.box.take(), std::vector<std::string>{});
        auto* power = w.widget<QLineEdit>("Form6", "Text5");
        QCOMPARE(power->text(), QString("16,023"));
        QVERIFY(power->isReadOnly());
        QCOMPARE(power->palette().color(QPalette::Text), resultTextColour());
        QCOMPARE(w.widget<QComboBox>("Form6", "Combo6")->currentText(), QString("18,5"));
        QCOMPARE(w.widget<QLineEdit>("Form6", "Text13")->text(), QString("0,189"));
    }

    void automaticBoxEnablesTheMotorLists() {
        testing::Windows w;
        openCylinder(w);
        auto* automatic = w.widget<QCheckBox>("Form6", "Check3");
        QVERIFY(!w.widget<QComboBox>("Form6", "Combo6")->isEnabled());
        QTest::mouseClick(automatic, Qt::LeftButton);
        QVERIFY(!automatic->isChecked());
        QVERIFY(w.widget<QComboBox>("Form6", "Combo6")->isEnabled());
        QVERIFY(w.widget<QComboBox>("Form6", "Combo7")->isEnabled());
        QCOMPARE(w.widget<QComboBox>("Form6", "Combo6")->currentText(), QString("---"));
    }

    void mainMenuAndCloseBox() {
        testing::Windows w;
        openCylinder(w);
        QTest::mouseClick(w.widget<QPushButton>("Form6", "Command3"), Qt::LeftButton);
        QVERIFY(!w.window("Form6"));
        QVERIFY(w.window("Form2") && w.window("Form2")->isVisible());
        openCylinder(w);
        w.window("Form6")->close();
        QVERIFY(w.ended);
        QVERIFY(!w.app.running());
    }
};

static RegisterWindowTest<RotaryCylinderWindowTest> registerRotaryCylinderWindowTest;

}  // namespace zedezuva

#include "rotary_cylinder_window_test.moc"
