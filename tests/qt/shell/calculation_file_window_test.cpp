/*
 * Window tests for the file actions of the calculation forms. These are saving, opening, print
 * preview and PDF export, reached by Ctrl+S, Ctrl+O, Ctrl+P and Ctrl+E and by a context menu.
 * DialogStandIns replaces the global fileActionDialogs hooks for the length of a test. It answers
 * each file dialog with a preset path, records what each was asked and keeps the sheet passed to
 * the preview. The helpers activate a window so its shortcuts fire, press keys, send right clicks
 * and read or choose context menu entries. fillHoist prepares Form1 with a successful calculation.
 */
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include "shell/calculation_form.h"
#include "shell/qt/calculation_file_actions.h"
#include "window_fixture.h"
#include "window_test_registry.h"

namespace zedezuva {

namespace {

// Stands in for the file dialogs and the print preview while it lives: it
// answers with the file a test sets and records what each was asked.
struct DialogStandIns {
    // The current hooks are copied before they are replaced, so the destructor can put them back
    // even when a test fails midway.
    DialogStandIns() : saved(fileActionDialogs()) {
        // The save hook records the proposed path and the filter and returns answer. An empty
        // answer is treated by the shell as a cancelled dialog.
        fileActionDialogs().saveFileName = [this](QWidget*, const QString&, const QString& proposed,
                                                  const QString& filter) {
            asked << "save " + proposed + " " + filter;
            return answer;
        };
        fileActionDialogs().openFileName = [this](QWidget*, const QString&, const QString& folder,
                                                  const QString& filter) {
            asked << "open " + folder + " " + filter;
            return answer;
        };
        // The preview hook only keeps a copy of the sheet, so a test can inspect it without a
        // window opening.
        fileActionDialogs().preview = [this](const CalculationSheet& sheet, QWidget*) { previewed = sheet; };
    }
    ~DialogStandIns() { fileActionDialogs() = saved; }
    // The hooks capture this, so a copy would leave them pointing at the original, which is why
    // copying is deleted.
    DialogStandIns(const DialogStandIns&) = delete;
    DialogStandIns& operator=(const DialogStandIns&) = delete;

    // Returns the requests recorded so far and empties the list, so each check sees only the
    // requests made since the last take().
    QStringList take() { return std::exchange(asked, {}); }

    FileActionDialogs saved;
    // answer is the path returned by both file dialogs, set before each action by the test.
    QString answer;
    QStringList asked;
    // previewed stays empty until a preview is asked for, so a refused calculation can be shown to
    // have made no sheet.
    std::optional<CalculationSheet> previewed;
};

// The filter offered by the save and open dialogs for calculation files.
constexpr const char* kFilter = "ZEDEZUVA hesabı (*.zedezuva)";

void activate(QWidget* window) {
    // Ctrl+ shortcuts reach only the active window, so the tests wait here until the window
    // manager has made it active.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

void press(QWidget* at, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
    QTest::keyClick(at, key, modifiers);
    // processEvents lets the work queued by the shortcut finish before the test checks anything.
    QCoreApplication::processEvents();
}

// A right click on a widget, as the window system reports it.
void rightClick(QWidget* at) {
    // The event is sent synchronously with the Mouse reason at (4, 4), in both widget and global
    // coordinates, as a right click would deliver it.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(4, 4), at->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(at, &event);
}

CalculationFileActions* actionsOf(FormWindow* window) {
    // Returns null for a null window or one without a CalculationFileActions child, such as a
    // dialog.
    return window ? window->findChild<CalculationFileActions*>() : nullptr;
}

// The entries of the open context menu as "text shortcut", separators as "-".
QStringList entries(QMenu* menu) {
    QStringList list;
    for (QAction* action : menu->actions()) {
        // Each entry is its text and shortcut joined by a space and trimmed, so an entry with no
        // shortcut has no trailing space.
        list << (action->isSeparator() ? QString("-")
                                       : (action->text() + " " + action->shortcut().toString()).trimmed());
    }
    return list;
}

// The open menu's entry of that text, triggered; the menu closes.
void choose(QMenu* menu, const QString& text) {
    for (QAction* action : menu->actions()) {
        if (action->text() != text) continue;
        // The menu is closed before the action is triggered, so the action does not run under an
        // open popup.
        menu->close();
        action->trigger();
        QCoreApplication::processEvents();
        return;
    }
    QFAIL(qPrintable("no entry " + text));
}

CalculationForm* formOf(testing::Windows& w, const char* name) {
    // dynamic_cast gives null when the loaded form is not a CalculationForm.
    return dynamic_cast<CalculationForm*>(w.app.find(name));
}

// Opens Form1 through Command2 and calculates from 1000, 300 and 0,5, leaving Text10 at its
// default. With that default, Text5 becomes 7,36.
void fillHoist(testing::Windows& w) {
    w.open("Command2");
    w.type("Form1", "Text1", "1000");
    w.type("Form1", "Text2", "300");
    w.type("Form1", "Text4", "0,5");
    w.click("Form1", "Command1");
}

}  // namespace

class CalculationFileWindowTest : public QObject {
    Q_OBJECT
private slots:
    void shortcutsSaveOpenPrintAndExportACalculation() {
        QTemporaryDir folder;
        DialogStandIns dialogs;
        testing::Windows w;
        fillHoist(w);
        FormWindow* hoist = w.window("Form1");
        activate(hoist);
        QWidget* field = hoist->widgetFor("Text1");
        field->setFocus();

        // Ctrl+S proposes the caption's name in the working folder; a name
        // typed without its extension gets it.
        dialogs.answer = folder.filePath("vinç");
        // The proposed path is the caption's name with the extension, in the form's working folder
        // uygpath. The answer "vinç" had no extension, so the written file is "vinç.zedezuva", and
        // the form records it as its calculation file.
        press(field, Qt::Key_S);
        const QString workingFolder = QString::fromStdString(formOf(w, "Form1")->uygpath());
        QCOMPARE(dialogs.take(),
                 QStringList{"save " + QDir(workingFolder).filePath("Kaldırma Sistemleri.zedezuva") + " " + kFilter});
        const QString file = folder.filePath("vinç.zedezuva");
        QVERIFY(QFile::exists(file));
        QCOMPARE(QString::fromStdString(formOf(w, "Form1")->calculationFile()), file);

        // Ctrl+P previews the sheet of the form as it stands.
        press(field, Qt::Key_P);
        QVERIFY(dialogs.previewed);
        QCOMPARE(QString::fromStdString(dialogs.previewed->caption), QString("DORVAK ZEDEZUVA - Kaldırma Sistemleri"));
        // The sheet carries only the file's name without its folder, and its first result is the
        // 7,36 shown in Text5.
        QCOMPARE(QString::fromStdString(dialogs.previewed->fileName), QString("vinç.zedezuva"));
        QCOMPARE(QString::fromStdString(dialogs.previewed->results.at(0).value), QString("7,36"));

        // Ctrl+E proposes the calculation's name as PDF and writes the sheet.
        dialogs.answer = folder.filePath("föy");
        press(field, Qt::Key_E);
        // The PDF is proposed beside the saved calculation as "vinç.pdf", not in the working
        // folder. The answer "föy" gets ".pdf" added, and the file starts with the PDF signature
        // "%PDF-".
        QCOMPARE(dialogs.take(), QStringList{"save " + folder.filePath("vinç.pdf") + " PDF belgesi (*.pdf)"});
        QFile pdf(folder.filePath("föy.pdf"));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QCOMPARE(pdf.read(5), QByteArray("%PDF-"));

        // Ctrl+O on the form: the hoist comes back anew from its file.
        w.type("Form1", "Text1", "2000");
        dialogs.answer = file;
        press(field, Qt::Key_O);
        QCOMPARE(dialogs.take(), QStringList{"open " + workingFolder + " " + kFilter});
        // Opening builds a new Form1 window, so the pointer differs from hoist. The results are
        // not restored, so Text5 is empty and the focus starts in Combo1.
        QVERIFY(w.window("Form1") && w.window("Form1") != hoist);
        QCOMPARE(w.widget<QLineEdit>("Form1", "Text1")->text(), QString("1000"));
        QCOMPARE(w.widget<QLineEdit>("Form1", "Text5")->text(), QString(""));
        QCOMPARE(w.window("Form1")->focusWidget(), w.window("Form1")->widgetFor("Combo1"));
        QVERIFY(w.box.take().empty());
    }

    void theMenuOpensAFileAndTellsWhyABadOneIsRefused() {
        QTemporaryDir folder;
        DialogStandIns dialogs;
        testing::Windows w;
        FormWindow* menu = w.window("Form2");
        activate(menu);

        QFile bad(folder.filePath("boş.zedezuva"));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.close();
        dialogs.answer = bad.fileName();
        press(menu, Qt::Key_O);
        // The menu form's open dialog starts in the process's current folder.
        QCOMPARE(dialogs.take(), QStringList{"open " + QDir::currentPath() + " " + kFilter});
        // An empty file is refused with a message naming its path, and the menu stays open.
        QCOMPARE(w.box.take(),
                 std::vector<std::string>{"ZEDEZUVA: \"" + bad.fileName().toStdString() + "\" açılamadı: Dosya boş."});
        QVERIFY(w.window("Form2") && w.window("Form2")->isVisible());

        QFile good(folder.filePath("tabla.zedezuva"));
        QVERIFY(good.open(QIODevice::WriteOnly));
        // A minimal calculation file that names Form18 as its form and sets one input, Text10.
        good.write(R"({"format": "zedezuva-calculation", "formatVersion": 1, "form": "Form18",
                       "inputs": {"Text10": "1000"}})");
        good.close();
        dialogs.answer = good.fileName();
        rightClick(menu->widgetFor("Label2"));
        QMenu* context = actionsOf(menu)->openMenu();
        QVERIFY(context);
        // On the menu form the context menu holds only the open entry, since there is no
        // calculation to save or print.
        QCOMPARE(entries(context), QStringList{"Aç… Ctrl+O"});
        choose(context, "Aç…");
        // Choosing it replaces the menu with Form18, filled from the file.
        QVERIFY(!w.window("Form2"));
        QCOMPARE(w.widget<QLineEdit>("Form18", "Text10")->text(), QString("1000"));
    }

    void everyCalculationFormHasTheContextMenuOnRightClickMenuKeyAndShiftF10() {
        DialogStandIns dialogs;
        testing::Windows w;
        for (const MenuTarget& target : menuTargets()) {
            // When the previous round left a calculation form open, Command3 on the first loaded
            // form goes back to the menu before the next target is opened.
            if (!w.window("Form2")) w.click(w.app.loadedForms().front()->name().c_str(), "Command3");
            w.open(std::string(target.button).c_str());
            FormWindow* window = w.window(std::string(target.form).c_str());
            QVERIFY(window);
            activate(window);
            rightClick(window);
            QMenu* menu = actionsOf(window)->openMenu();
            QVERIFY2(menu, target.form.data());
            // Every calculation form offers the same four entries in this order, each with its
            // shortcut.
            QCOMPARE(entries(menu),
                     (QStringList{"Kaydet… Ctrl+S", "Aç… Ctrl+O", "Yazdır… Ctrl+P", "PDF olarak kaydet… Ctrl+E"}));
            // Each shortcut must be shown in the context menu rather than left to the platform's
            // default.
            for (QAction* action : menu->actions()) QVERIFY(action->isShortcutVisibleInContextMenu());
            menu->close();
            QCoreApplication::processEvents();
        }

        // The keyboard opens it at the field with the focus, where the
        // field's own editing entries follow.
        FormWindow* table = w.window("Form18");
        activate(table);
        // Shift+F10 and the Menu key both open the menu at the focused Text10.
        for (auto [key, modifiers] : {std::pair{Qt::Key_F10, Qt::KeyboardModifiers(Qt::ShiftModifier)},
                                      {Qt::Key_Menu, Qt::KeyboardModifiers(Qt::NoModifier)}}) {
            QWidget* field = table->widgetFor("Text10");
            field->setFocus();
            press(field, key, modifiers);
            QMenu* menu = actionsOf(table)->openMenu();
            QVERIFY(menu);
            const QStringList shown = entries(menu);
            // The four file entries come first, then a separator, then more than one of the
            // field's own editing entries.
            QCOMPARE(shown.mid(0, 5),
                     (QStringList{"Kaydet… Ctrl+S", "Aç… Ctrl+O", "Yazdır… Ctrl+P", "PDF olarak kaydet… Ctrl+E", "-"}));
            QVERIFY(shown.size() > 6);
            menu->close();
            QCoreApplication::processEvents();
        }

        // An entry does what its shortcut does: on the empty table form its
        // "Hesapla" refuses the first field, and no sheet is made.
        rightClick(table->widgetFor("Text10"));
        // Yazdır… calculates first, and on the empty Form18 the first field is refused, so no
        // sheet reaches the preview.
        choose(actionsOf(table)->openMenu(), "Yazdır…");
        QVERIFY(!dialogs.previewed);
        QCOMPARE(w.box.take(), std::vector<std::string>{"Uyarı: Tabla çapı sayısal bir değer olmalı!"});
    }

    void aFailedSaveIsToldAndACancelledOneDoesNothing() {
        QTemporaryDir folder;
        DialogStandIns dialogs;
        testing::Windows w;
        fillHoist(w);
        FormWindow* hoist = w.window("Form1");
        activate(hoist);

        // The folder "yok" does not exist, so saving fails with a message, and no calculation file
        // is recorded.
        dialogs.answer = folder.filePath("yok/vinç.zedezuva");
        press(hoist, Qt::Key_S);
        QCOMPARE(w.box.take(), std::vector<std::string>{"ZEDEZUVA: \"" + dialogs.answer.toStdString() +
                                                        "\" kaydedilemedi: Klasör bulunamadı."});
        QVERIFY(formOf(w, "Form1")->calculationFile().empty());

        // An empty answer acts as a cancelled dialog. Ctrl+S and Ctrl+O then do nothing beyond
        // asking.
        dialogs.answer.clear();
        press(hoist, Qt::Key_S);
        press(hoist, Qt::Key_O);
        // The 3 requests are the failed save, the cancelled save and the cancelled open, since the
        // first request was never taken.
        QCOMPARE(dialogs.take().size(), 3);
        QVERIFY(w.box.take().empty());
        // The cancelled open leaves the same Form1 window in place.
        QCOMPARE(w.window("Form1"), hoist);
    }

    void aSheetFirstCalculatesAndARefusalMakesNone() {
        QTemporaryDir folder;
        DialogStandIns dialogs;
        testing::Windows w;
        fillHoist(w);
        FormWindow* hoist = w.window("Form1");
        activate(hoist);
        QWidget* field = hoist->widgetFor("Text1");
        field->setFocus();

        // A changed input: the sheet carries the results of the new input.
        w.type("Form1", "Text1", "2000");
        press(field, Qt::Key_P);
        QVERIFY(dialogs.previewed);
        QCOMPARE(QString::fromStdString(dialogs.previewed->results.at(0).value), QString("14,71"));
        QCOMPARE(w.widget<QLineEdit>("Form1", "Text5")->text(), QString("14,71"));

        // A refused input: its warning as from the button, and no sheet.
        dialogs.previewed.reset();
        // "bin" is not a number, so both Ctrl+P and Ctrl+E stop at the calculation. No preview is
        // made, no dialog is asked and no PDF is written.
        w.type("Form1", "Text1", "bin");
        press(field, Qt::Key_P);
        QVERIFY(!dialogs.previewed);
        dialogs.answer = folder.filePath("föy");
        press(field, Qt::Key_E);
        QVERIFY(dialogs.take().isEmpty());
        QVERIFY(!QFile::exists(folder.filePath("föy.pdf")));
        const std::vector<std::string> refusal{"Uyarı: Toplam ağırlık sayısal bir değer olmalı!"};
        // One warning for each key, the same as Command1 would show.
        QCOMPARE(w.box.take(), std::vector<std::string>({refusal[0], refusal[0]}));
        // The refused calculation leaves the previous result 14,71 in Text5.
        QCOMPARE(w.widget<QLineEdit>("Form1", "Text5")->text(), QString("14,71"));
    }

    void aFormThatADialogHasDisabledWaitsForTheDialog() {
        DialogStandIns dialogs;
        testing::Windows w;
        fillHoist(w);
        // Command4 on Form1 opens Form17, which disables Form1 and has no file actions of its own.
        w.click("Form1", "Command4");
        FormWindow* hoist = w.window("Form1");
        QVERIFY(!hoist->isEnabled());
        QVERIFY(!actionsOf(w.window("Form17")));
        // Each Ctrl+ action of the disabled form is triggered directly, without the keyboard. None
        // asks a dialog or makes a sheet while the dialog is up.
        for (Qt::Key key : {Qt::Key_S, Qt::Key_O, Qt::Key_P, Qt::Key_E}) {
            for (QAction* action : hoist->actions()) {
                if (action->shortcut() == QKeySequence(Qt::CTRL | key)) action->trigger();
            }
        }
        QVERIFY(dialogs.take().isEmpty());
        QVERIFY(!dialogs.previewed);
    }
};

// A static object at namespace scope, constructed during static initialization, like the
// registrations of the other window tests.
static RegisterWindowTest<CalculationFileWindowTest> registered;

}  // namespace zedezuva

#include "calculation_file_window_test.moc"
