#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cmath>

#include "shell/qt/widget_style.h"
#include "window_fixture.h"
#include "window_test_registry.h"

namespace zedezuva {

namespace {

// The contrast of two colours as WCAG 2.1 measures it, from their relative
// luminance: 1 for equal colours up to 21 for black on white.
double luminance(const QColor& colour) {
    auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) + 0.0722 * linear(colour.blue());
}

double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

constexpr double kLeastContrast = 4.5;

const Background kBackgrounds[] = {Background::Window,    Background::ButtonFace, Background::Grey,
                                   Background::LightGrey, Background::Yellow,     Background::Menu,
                                   Background::Neutral};

// A pair that reads too faintly, as "what: ratio".
QString faint(const QString& what, const QColor& text, const QColor& background) {
    const double ratio = contrast(text, background);
    return ratio < kLeastContrast ? what + QString(": %1").arg(ratio, 0, 'f', 2) : QString();
}

// Whether a two-pixel frame of the highlight colour runs round the widget.
bool hasFocusFrame(QWidget* widget) {
    const QImage image = widget->grab().toImage();
    const QRgb highlight = widget->palette().color(QPalette::Highlight).rgb();
    const int w = image.width() / image.devicePixelRatio();
    const int h = image.height() / image.devicePixelRatio();
    const QPoint edges[] = {{0, h / 2}, {1, h / 2}, {w - 1, h / 2}, {w - 2, h / 2},
                            {w / 2, 0}, {w / 2, 1}, {w / 2, h - 1}, {w / 2, h - 2}};
    return std::all_of(std::begin(edges), std::end(edges),
                       [&](const QPoint& p) { return image.pixel(p * image.devicePixelRatio()) == highlight; });
}

}  // namespace

// Every text readable, whole and explained; the keyboard focus seen.
class LegibilityWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Every colour the window layer draws a text in, on every background it
    // gives a control: at least 4,5 : 1.
    void everyTextColourReadsOnEveryBackground() {
        // The measure itself: black on white, and the pure red that results
        // were once drawn in on their grey.
        QCOMPARE(contrast(Qt::black, Qt::white), 21.0);
        QVERIFY(contrast(Qt::red, backgroundColour(Background::Grey)) < 2.5);

        const QPalette palette = QApplication::palette();
        const std::pair<const char*, QColor> texts[] = {
            {"text", textColour(ControlStyle::Normal)},
            {"result", textColour(ControlStyle::Result)},
            {"caption", palette.color(QPalette::WindowText)},
            {"button", palette.color(QPalette::ButtonText)},
        };
        QStringList tooFaint;
        for (const auto& [what, colour] : texts) {
            for (Background background : kBackgrounds) {
                const QString pair = QString("%1 on background %2").arg(what).arg(static_cast<int>(background));
                tooFaint << faint(pair, colour, backgroundColour(background));
            }
        }
        tooFaint << faint("caption on the window", palette.color(QPalette::WindowText),
                          palette.color(QPalette::Window));
        tooFaint << faint("button face", palette.color(QPalette::ButtonText), palette.color(QPalette::Button));
        tooFaint << faint("tooltip", palette.color(QPalette::ToolTipText), palette.color(QPalette::ToolTipBase));
        tooFaint.removeAll(QString());
        QVERIFY2(tooFaint.isEmpty(), qPrintable(tooFaint.join(", ")));
    }

    // What each window really draws: every enabled text field, list,
    // caption and button of every form against its own background.
    void everyWindowDrawsItsTextsReadably() {
        const std::vector<std::string> forms = testing::Windows().app.registeredForms();
        QStringList tooFaint;
        for (const std::string& name : forms) {
            testing::Windows w;
            w.host.deliver([&w, &name] { w.app.load(name); });
            w.box.take();
            FormWindow* window = w.window(name.c_str());
            for (QWidget* widget : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (!widget->isEnabled() || widget->isHidden()) continue;
                const QPalette& p = widget->palette();
                const QString what = QString::fromStdString(name) + "." + widget->objectName();
                if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QComboBox*>(widget)) {
                    tooFaint << faint(what, p.color(QPalette::Text), p.color(QPalette::Base));
                } else if (qobject_cast<QPushButton*>(widget)) {
                    tooFaint << faint(what, p.color(QPalette::ButtonText), p.color(QPalette::Button));
                } else if (auto* label = qobject_cast<QLabel*>(widget); label && !label->text().isEmpty()) {
                    tooFaint << faint(what, p.color(QPalette::WindowText), p.color(QPalette::Window));
                } else if (qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget)) {
                    tooFaint << faint(what, p.color(QPalette::WindowText), p.color(QPalette::Window));
                }
            }
        }
        tooFaint.removeAll(QString());
        QVERIFY2(tooFaint.isEmpty(), qPrintable(tooFaint.join(", ")));
    }

    void longTextShowsItsBeginningAndItsWholeTextAsTooltip() {
        testing::Windows w;
        // A long result written by the calculation.
        w.open("Command2");
        w.type("Form1", "Text1", "100000000000000000000");
        w.type("Form1", "Text2", "300");
        w.type("Form1", "Text4", "0,5");
        w.click("Form1", "Command1");
        auto* power = w.widget<QLineEdit>("Form1", "Text5");
        QCOMPARE(power->text(), QString("7,35694087249369E+17"));
        QCOMPARE(power->cursorPosition(), 0);
        QCOMPARE(power->toolTip(), power->text());
        // One that fits has no tooltip.
        auto* speed = w.widget<QLineEdit>("Form1", "Text7");
        QCOMPARE(speed->text(), QString("31"));
        QCOMPARE(speed->toolTip(), QString());

        // Typing is left alone: the cursor stays where the user types.
        auto* mass = w.widget<QLineEdit>("Form1", "Text1");
        QCOMPARE(mass->cursorPosition(), mass->text().size());
        QCOMPARE(mass->toolTip(), mass->text());
        w.type("Form1", "Text1", "1000");
        QCOMPARE(mass->toolTip(), QString());
        w.click("Form1", "Command3");

        // A long item picked from a list, and one the form writes itself.
        w.open("Command1");
        w.pick("Form3", "Combo2", 1);
        auto* design = w.widget<QComboBox>("Form3", "Combo4");
        const int steel = design->findText("Çelik üzerinde plastik sürükleyen zincirli konveyör");
        QVERIFY(steel >= 0);
        w.pick("Form3", "Combo4", steel);
        QCOMPARE(design->lineEdit()->cursorPosition(), 0);
        QCOMPARE(design->toolTip(), design->currentText());
        w.pick("Form3", "Combo2", 0);
        QVERIFY(!design->isEnabled());
        QCOMPARE(design->currentText(), QString("Lastik bantlı merdaneli konveyör"));
        QCOMPARE(design->lineEdit()->cursorPosition(), 0);
    }

    // The capacity, estimate, information and reset buttons and the menu's
    // entries show no caption: their tooltip names them.
    void everyPictureButtonHasItsNameAsTooltip() {
        const std::vector<std::string> forms = testing::Windows().app.registeredForms();
        int pictureButtons = 0;
        for (const std::string& name : forms) {
            testing::Windows w;
            w.host.deliver([&w, &name] { w.app.load(name); });
            w.box.take();
            for (auto* button : w.window(name.c_str())->findChildren<QPushButton*>()) {
                const QString what = QString::fromStdString(name) + "." + button->objectName();
                if (!button->text().isEmpty()) {
                    QVERIFY2(button->toolTip().isEmpty(), qPrintable(what));
                    continue;
                }
                ++pictureButtons;
                QVERIFY2(!button->accessibleName().isEmpty(), qPrintable(what));
                QCOMPARE(button->toolTip(), button->accessibleName());
            }
        }
        QVERIFY(pictureButtons >= 10);
    }

    // A frame two pixels wide in the highlight colour round the control that
    // has the focus, and none round the others.
    void focusIsFramedOnEveryKindOfControl() {
        testing::Windows w;
        FormWindow* menu = w.window("Form2");
        menu->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(menu));
        auto* entry = w.widget<QPushButton>("Form2", "Command2");
        QVERIFY(!hasFocusFrame(entry));
        entry->setFocus(Qt::TabFocusReason);
        QVERIFY(hasFocusFrame(entry));

        w.open("Command2");
        FormWindow* hoist = w.window("Form1");
        hoist->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(hoist));
        for (const char* control : {"Combo1", "Text1", "Text5", "Command1"}) {
            QWidget* widget = hoist->widgetFor(control);
            widget->setFocus(Qt::TabFocusReason);
            QVERIFY2(hasFocusFrame(widget), control);
            QVERIFY2(!hasFocusFrame(hoist->widgetFor("Text2")), control);
        }
    }
};

static RegisterWindowTest<LegibilityWindowTest> registerLegibilityWindowTest;

}  // namespace zedezuva

#include "legibility_window_test.moc"
