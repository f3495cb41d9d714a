#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>

#include "window_fixture.h"
#include "window_test_registry.h"

namespace zedezuva {

namespace {

// The labels and buttons of a window whose text does not fit their box: a
// long label wraps onto more lines and must have room for all of them.
QStringList cutOffLabels(const FormWindow& window) {
    QStringList cut;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->text().isEmpty() || label->isHidden()) continue;
        const QSize needed = label->wordWrap() ? QSize(label->width(), label->heightForWidth(label->width()))
                                               : label->sizeHint();
        if (needed.width() > label->width() || needed.height() > label->height())
            cut << label->objectName() + " \"" + label->text() + "\"";
    }
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (button->text().isEmpty() || button->isHidden()) continue;
        // A push button's size hint has a floor of its own; its text needs
        // only the text's width and the frame's margins.
        const int needed = qobject_cast<const QPushButton*>(button)
                               ? button->fontMetrics().horizontalAdvance(button->text()) + 4
                               : button->sizeHint().width();
        if (needed > button->width())
            cut << button->objectName() + " \"" + button->text() + "\"";
    }
    return cut;
}

}  // namespace

class WholeLabelsWindowTest : public QObject {
    Q_OBJECT

private slots:
    void everyLabelAndButtonOfEveryFormShowsItsWholeText() {
        QStringList cut;
        for (const std::string& name : testing::Windows().app.registeredForms()) {
            testing::Windows w;
            w.host.deliver([&w, &name] { w.app.load(name); });
            w.box.take();
            for (const QString& label : cutOffLabels(*w.window(name.c_str())))
                cut << QString::fromStdString(name) + "." + label;
        }
        QVERIFY2(cut.isEmpty(), qPrintable("cut off:\n" + cut.join("\n")));
    }
};

static RegisterWindowTest<WholeLabelsWindowTest> registerWholeLabelsWindowTest;

}  // namespace zedezuva

#include "whole_labels_window_test.moc"
