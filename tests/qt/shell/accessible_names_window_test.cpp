#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QTemporaryDir>

#include "window_fixture.h"
#include "window_test_registry.h"

namespace zedezuva {

namespace {

// The name assistive technology announces for a control: its own name, and
// for a text field or list the caption of the label that describes it.
QString announcedName(QWidget* widget) {
    QAccessibleInterface* control = QAccessible::queryAccessibleInterface(widget);
    QString name = control->text(QAccessible::Name);
    if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QComboBox*>(widget)) {
        name = widget->accessibleName();
        for (const auto& [label, relation] : control->relations(QAccessible::Label))
            name += label->text(QAccessible::Name);
    }
    return name.trimmed();
}

// The text boxes, lists, buttons, options, check boxes and shown pictures of
// a window that would be announced without a name. A control the form keeps hidden (such
// as a field that only carries a value between forms) is never announced.
QStringList unnamedControls(const FormWindow& window) {
    QStringList unnamed;
    for (QWidget* widget : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const auto* label = qobject_cast<QLabel*>(widget);
        const bool isPicture = label && !label->pixmap().isNull();
        const bool takesInput = qobject_cast<QLineEdit*>(widget) || qobject_cast<QComboBox*>(widget) ||
                                qobject_cast<QAbstractButton*>(widget);
        if (!(takesInput || isPicture) || widget->isHidden()) continue;
        if (announcedName(widget).isEmpty()) unnamed << widget->objectName();
        // The edit part of a list is announced on its own.
        auto* list = qobject_cast<QComboBox*>(widget);
        if (list && list->lineEdit() && announcedName(list->lineEdit()).isEmpty())
            unnamed << widget->objectName() + " edit";
    }
    unnamed.sort();
    return unnamed;
}

// A form with named and unnamed controls of every kind.
class NamingProbeForm : public Form {
public:
    NamingProbeForm(App& app, const std::string& picture)
        : Form(app, "Naming", "Program - Naming", {0, 0, 6000, 4500}, FormRole::Menu) {
        addLabel("Label1", "", {120, 120, 1200, 285});
        addTextBox("Text1", {1440, 120, 1500, 285}, "Label1");
        addTextBox("Text2", {1440, 480, 1500, 285}, "").accessibleName = "Ad";
        addLabel("Label2", "Soyad", {120, 840, 1200, 285});
        addTextBox("Text3", {1440, 840, 1500, 285}, "Label2");
        addComboBox("Combo1", {1440, 1200, 1500, 315}, "", "Bir");
        addLabel("Label3", "Liste", {120, 1560, 1200, 285});
        addComboBox("Combo2", {1440, 1560, 1500, 315}, "Label3");
        addButton("Command1", "", {3600, 120, 1200, 500});
        addButton("Command2", "", {3600, 720, 1200, 500}).accessibleName = "Resim";
        addButton("Command3", " ", {3600, 1320, 1200, 500});
        addOptionButton("Option1", "", {120, 2160, 2000, 285}, 1, true);
        addOptionButton("Option2", "Ani", {120, 2520, 2000, 285}, 1, false);
        addCheckBox("Check1", "", {120, 2880, 2000, 285});
        addCheckBox("Check2", "Seç", {120, 3240, 2000, 285});
        addTextBox("Text4", {3600, 1920, 1500, 285}, "").visible = false;
        addPictureBox("Picture1", {3600, 2400, 900, 900}).picture = picture;
        Control& unnamed = addPictureBox("Picture2", {4560, 2400, 900, 900});
        unnamed.picture = picture;
        unnamed.accessibleName.clear();
    }
    void closeBox() override { app().unload(*this); }
};

}  // namespace

class AccessibleNamesWindowTest : public QObject {
    Q_OBJECT

private slots:
    void unnamedControlsAreFound() {
        QTemporaryDir folder;
        const QString picture = folder.filePath("resim.png");
        QPixmap pixmap(16, 16);
        pixmap.fill(Qt::blue);
        QVERIFY(pixmap.save(picture));
        testing::ExpectedMessageBox box;
        testing::RecordingStarter starter;
        App app(box, starter, ".");
        WindowHost host(app);
        app.registerForm("Naming",
                         [&picture](App& a) { return std::make_unique<NamingProbeForm>(a, picture.toStdString()); });
        host.deliver([&app] { app.show(app.load("Naming")); });
        FormWindow& window = *host.window("Naming");
        QCOMPARE(unnamedControls(window), QStringList({"Check1", "Combo1", "Combo1 edit", "Command1", "Command3",
                                                       "Option1", "Picture2", "Text1"}));
        // A picture is announced by what its window is about.
        QCOMPARE(announcedName(window.widgetFor("Picture1")), QString("Naming"));
    }

    void everyControlOfEveryFormHasAName() {
        const std::vector<std::string> forms = testing::Windows().app.registeredForms();
        QVERIFY(std::find(forms.begin(), forms.end(), "Form2") != forms.end());
        for (const std::string& name : forms) {
            testing::Windows w;
            w.host.deliver([&w, &name] { w.app.load(name); });
            w.box.take();
            FormWindow* window = w.window(name.c_str());
            QVERIFY2(window, name.c_str());
            const QStringList unnamed = unnamedControls(*window);
            QVERIFY2(unnamed.isEmpty(), qPrintable(QString::fromStdString(name) + ": " + unnamed.join(", ")));
        }
    }
};

static RegisterWindowTest<AccessibleNamesWindowTest> registerAccessibleNamesWindowTest;

}  // namespace zedezuva

#include "accessible_names_window_test.moc"
