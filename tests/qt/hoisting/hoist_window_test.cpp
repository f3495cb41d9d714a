/*
 * Window tests for the hoist form Form1, which is reached from the menu form Form2 through
 * Command2. Each slot builds its own testing::Windows, clicks through to the form and inspects the
 * real Qt widgets. The slots cover three things: the labels that describe the fields through
 * accessibility relations, a calculation typed from the keyboard whose results appear read-only in
 * the result colour, and a refused input that warns and returns the focus. Message boxes are
 * collected in w.box, and take() hands back the texts recorded so far, so an empty vector means no
 * box appeared.
 */
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "shell/qt/widget_style.h"
#include "window_fixture.h"
#include "window_test_registry.h"

namespace zedezuva {

class HoistWindowTest : public QObject {
    Q_OBJECT

private slots:
    void fieldsAreAnnouncedByTheirLabels() {
        testing::Windows w;
        QTest::mouseClick(w.widget<QPushButton>("Form2", "Command2"), Qt::LeftButton);
        // Each pair is a control's object name and the caption of the one label expected to
        // describe it.
        const std::pair<const char*, const char*> fields[] = {
            {"Combo1", "Donam Sayısı"},         {"Text1", "Toplam Ağırlık m [kg]"},
            {"Text4", "Kaldırma Hızı v [m/s]"}, {"Text6", "Tahrik sistemi ile kasnak arasındaki tahvil oranı"},
            {"Text10", "Toplam Verim"},         {"Text5", "Gerekli Güç [kW]"},
            {"Text7", "Gerekli Devir [d/d]"},   {"Text14", "Seçilen Motor Gücü [kW]"},
            {"Text13", "Seçilen Fren [Nm]"},
        };
        for (const auto& [control, label] : fields) {
            // QVERIFY2 puts the control's name in the failure message when widgetFor finds no such
            // widget.
            QWidget* widget = w.window("Form1")->widgetFor(control);
            QVERIFY2(widget, control);
            QAccessibleInterface* field = QAccessible::queryAccessibleInterface(widget);
            // Assistive technology finds the describing label through the relation...
            const auto labels = field->relations(QAccessible::Label);
            // Exactly one Label relation is required, and a failed QCOMPARE returns before
            // labels.first() is read.
            QCOMPARE(labels.size(), 1);
            QCOMPARE(labels.first().first->text(QAccessible::Name), QString(label));
            // ...and text fields also carry it as their name (a combo box on
            // Linux is named by its current text).
            if (qobject_cast<QLineEdit*>(widget)) QCOMPARE(field->text(QAccessible::Name), QString(label));
        }
        // Text11 is not in the list and must stay hidden, so it has no label to check.
        QVERIFY(!w.window("Form1")->widgetFor("Text11")->isVisible());
    }

    void calculationFromTheKeyboardShowsTheResults() {
        testing::Windows w;
        QTest::mouseClick(w.widget<QPushButton>("Form2", "Command2"), Qt::LeftButton);
        auto* combo = w.widget<QComboBox>("Form1", "Combo1");
        // QComboBox::setCurrentIndex does not emit activated, which Qt emits only for a user's
        // choice. The test emits it itself so the form handles item 1 as a real pick, which writes
        // 0,9 into Text10.
        combo->setCurrentIndex(1);
        emit combo->activated(1);
        QCOMPARE(w.widget<QLineEdit>("Form1", "Text10")->text(), QString("0,9"));

        // Decimals are typed with a comma. The 0,8 typed into Text10 overwrites the 0,9 that the
        // pick put there.
        testing::typeInto(w.widget<QLineEdit>("Form1", "Text1"), "1000");
        testing::typeInto(w.widget<QLineEdit>("Form1", "Text2"), "300");
        testing::typeInto(w.widget<QLineEdit>("Form1", "Text4"), "0,5");
        testing::typeInto(w.widget<QLineEdit>("Form1", "Text10"), "0,8");
        auto* brake = w.widget<QPushButton>("Form1", "Command4");
        // Command4 is disabled until a calculation has succeeded, and it is checked again
        // afterwards.
        QVERIFY(!brake->isEnabled());
        QTest::mouseClick(w.widget<QPushButton>("Form1", "Command1"), Qt::LeftButton);

        QCOMPARE(w.box.take(), std::vector<std::string>{});
        auto* power = w.widget<QLineEdit>("Form1", "Text5");
        // From 1000 in Text1, 0,5 in Text4 and 0,8 in Text10, the power comes out as 7,36 and
        // Text7 as 63.
        QCOMPARE(power->text(), QString("7,36"));
        QVERIFY(power->isReadOnly());
        // resultTextColour comes from widget_style, so every form shows results in the same
        // colour.
        QCOMPARE(power->palette().color(QPalette::Text), resultTextColour());
        QCOMPARE(w.widget<QLineEdit>("Form1", "Text7")->text(), QString("63"));
        QVERIFY(brake->isEnabled());
    }

    void refusalWarnsAndPutsTheFocusBack() {
        testing::Windows w;
        QTest::mouseClick(w.widget<QPushButton>("Form2", "Command2"), Qt::LeftButton);
        testing::typeInto(w.widget<QLineEdit>("Form1", "Text1"), "1000");
        // "1.5" uses a point where the form expects a comma, so the click below is refused with
        // the warning.
        testing::typeInto(w.widget<QLineEdit>("Form1", "Text2"), "1.5");
        QTest::mouseClick(w.widget<QPushButton>("Form1", "Command1"), Qt::LeftButton);
        QCOMPARE(w.box.take(), std::vector<std::string>{"Uyarı: Lütfen . yerine , kullanın."});
        // The focus goes back to the refused field Text2, and Text5 stays empty because nothing
        // was computed.
        QCOMPARE(w.window("Form1")->focusWidget(), w.window("Form1")->widgetFor("Text2"));
        QCOMPARE(w.widget<QLineEdit>("Form1", "Text5")->text(), QString());
    }
};

static RegisterWindowTest<HoistWindowTest> registerHoistWindowTest;

}  // namespace zedezuva

#include "hoist_window_test.moc"
