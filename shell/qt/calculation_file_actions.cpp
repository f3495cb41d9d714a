/*
 * Gives the window of a menu or calculation form file actions (save, open, print, PDF export) with
 * window-wide shortcuts and a context menu. attachTo decides which forms get them and creates an
 * object whose Qt parent is the window. Each action finds the window's live form again through
 * form(), asks for a file through the replaceable fileActionDialogs, and passes saving, opening,
 * calculating and error messages to the deliver function given at attach time. An event filter on
 * the window and its children opens the shared menu and keeps text fields from taking the actions'
 * keys.
 */
#include "shell/qt/calculation_file_actions.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

#include <ctime>
#include <filesystem>

#include "shell/app.h"
#include "shell/calculation_file.h"
#include "shell/calculation_form.h"
#include "shell/message_box.h"
#include "shell/qt/form_window.h"
#include "shell/path_text.h"
#include "shell/qt/qt_path.h"
#include "shell/qt/sheet_printer.h"

namespace zedezuva {

namespace {

constexpr const char* kCalculationFilter = "ZEDEZUVA hesabı (*.zedezuva)";
constexpr const char* kPdfFilter = "PDF belgesi (*.pdf)";

// A name typed without the extension gets it.
QString withExtension(QString path, const QString& extension) {
    // The check ignores case, so "Hesap.ZEDEZUVA" stays as typed and "hesap" becomes
    // "hesap.zedezuva".
    if (!path.endsWith(extension, Qt::CaseInsensitive)) path += extension;
    return path;
}

}  // namespace

// The returned reference can be changed, so the save dialog, open dialog and preview can be
// replaced. By default they call the Qt file dialogs and previewSheet.
FileActionDialogs& fileActionDialogs() {
    static FileActionDialogs dialogs{
        [](QWidget* parent, const QString& title, const QString& proposed, const QString& filter) {
            return QFileDialog::getSaveFileName(parent, title, proposed, filter);
        },
        [](QWidget* parent, const QString& title, const QString& folder, const QString& filter) {
            return QFileDialog::getOpenFileName(parent, title, folder, filter);
        },
        [](const CalculationSheet& sheet, QWidget* parent) { previewSheet(sheet, parent); },
    };
    return dialogs;
}

void CalculationFileActions::attachTo(FormWindow& window, App& app,
                                      std::function<void(std::function<void()>)> deliver) {
    const Form* form = app.find(window.formName());
    // Any other role, or a name the app does not know, leaves the window without file actions.
    if (!form || (form->role() != FormRole::Menu && form->role() != FormRole::Calculation)) return;
    // The window becomes the Qt parent and owns the object, so no pointer is kept here.
    new CalculationFileActions(window, app, form->role() == FormRole::Calculation, std::move(deliver));
}

CalculationFileActions::CalculationFileActions(FormWindow& window, App& app, bool calculation,
                                               std::function<void(std::function<void()>)> deliver)
    : QObject(&window), window_(window), app_(app), deliver_(std::move(deliver)) {
    setObjectName("calculationFileActions");
    // A menu form gets only Open. A calculation form gets all four actions, which makes up the
    // menu in this order.
    if (calculation) addAction("Kaydet…", QKeySequence(Qt::CTRL | Qt::Key_S), &CalculationFileActions::save);
    addAction("Aç…", QKeySequence(Qt::CTRL | Qt::Key_O), &CalculationFileActions::open);
    if (calculation) {
        addAction("Yazdır…", QKeySequence(Qt::CTRL | Qt::Key_P), &CalculationFileActions::print);
        addAction("PDF olarak kaydet…", QKeySequence(Qt::CTRL | Qt::Key_E), &CalculationFileActions::exportPdf);
    }

    // The keyboard opens the context menu at the field that has the focus.
    auto* keyboardMenu = new QAction(this);
    // This action is parented to this object, so the key filter below also protects Shift+F10 and
    // the Menu key. It is not in actions_, so it never shows in the menu.
    keyboardMenu->setShortcuts({QKeySequence(Qt::SHIFT | Qt::Key_F10), QKeySequence(Qt::Key_Menu)});
    keyboardMenu->setShortcutContext(Qt::WindowShortcut);
    window_.addAction(keyboardMenu);
    connect(keyboardMenu, &QAction::triggered, this, [this] {
        QWidget* at = window_.focusWidget() ? window_.focusWidget() : &window_;
        showMenu(at, at->mapToGlobal(at->rect().center()));
    });

    window_.installEventFilter(this);
    // Only widgets that exist when the object is built get the filter.
    for (QWidget* child : window_.findChildren<QWidget*>()) child->installEventFilter(this);
}

QAction* CalculationFileActions::addAction(const QString& text, const QKeySequence& shortcut,
                                           void (CalculationFileActions::*run)()) {
    auto* action = new QAction(text, this);
    action->setShortcut(shortcut);
    // The action is added to the window, so its shortcut works anywhere in the window without the
    // menu being open.
    action->setShortcutContext(Qt::WindowShortcut);
    action->setShortcutVisibleInContextMenu(true);
    window_.addAction(action);
    connect(action, &QAction::triggered, this, [this, run] {
        // A window that a dialog has disabled waits for the dialog.
        if (window_.isEnabled()) (this->*run)();
    });
    actions_.append(action);
    return action;
}

bool CalculationFileActions::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ContextMenu) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget) showMenu(widget, static_cast<QContextMenuEvent*>(event)->globalPos());
        // The event is consumed only when the watched object is a widget. Anything else goes on to
        // the base filter.
        return widget != nullptr;
    }
    // A text field keeps no key of these actions for its own editing.
    if (event->type() == QEvent::ShortcutOverride) {
        const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
        for (QAction* action : window_.actions()) {
            // Only this object's own actions count, so shortcuts the window gets from elsewhere
            // are left to the focused widget.
            if (action->parent() == this && action->shortcuts().contains(pressed)) {
                // The override is ignored and the field never sees it, so the key reaches the
                // window action instead of the field's own editing.
                event->ignore();
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

void CalculationFileActions::showMenu(QWidget* at, const QPoint& globalPos) {
    // While menu_ is still set, a further request does not open a second menu.
    if (menu_) return;
    QMenu* menu = nullptr;
    if (auto* edit = qobject_cast<QLineEdit*>(at)) {
        menu = edit->createStandardContextMenu();
        QAction* first = menu->actions().value(0);
        // In a line edit, the file actions come first, then a separator, then the field's standard
        // edit entries.
        menu->insertActions(first, actions_);
        menu->insertSeparator(first);
    } else {
        menu = new QMenu(&window_);
        menu->addActions(actions_);
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu_ = menu;
    menu->popup(globalPos);
}

CalculationForm* CalculationFileActions::form() const {
    Form* form = app_.find(window_.formName());
    // The form is returned only when the name still leads to this window's own instance. A menu
    // form, which is not a CalculationForm, gives nullptr.
    if (!form || form->instanceId() != window_.instanceId()) return nullptr;
    return dynamic_cast<CalculationForm*>(form);
}

void CalculationFileActions::save() {
    CalculationForm* calculation = form();
    if (!calculation) return;
    const QString chosen = fileActionDialogs().saveFileName(
        &window_, "Hesabı kaydet", toQString(proposedFileName(*calculation, kCalculationFileExtension)),
        kCalculationFilter);
    // The dialog may take a while, so the form is looked up again and the save is dropped if it
    // has gone.
    if (chosen.isEmpty() || !(calculation = form())) return;
    const std::filesystem::path file = toPath(withExtension(chosen, ".zedezuva"));
    App& app = app_;
    // The work captures the app, the form pointer and the path, not this object.
    deliver_([&app, calculation, file] {
        if (const auto error = saveCalculation(*calculation, file)) app.message(*error, kApplicationTitle);
    });
}

void CalculationFileActions::open() {
    const CalculationForm* calculation = form();
    // Without a live calculation form, as in a menu window, the dialog starts in the current
    // directory.
    const QString folder = calculation ? toQString(textPath(calculation->uygpath())) : QDir::currentPath();
    const QString chosen = fileActionDialogs().openFileName(&window_, "Hesap dosyası aç", folder, kCalculationFilter);
    if (chosen.isEmpty()) return;
    const std::filesystem::path file = toPath(chosen);
    App& app = app_;
    deliver_([&app, file] {
        const OpenedCalculation opened = openCalculation(app, file);
        if (!opened.form) app.message(opened.error, kApplicationTitle);
    });
}

bool CalculationFileActions::calculateFirst() {
    CalculationForm* calculation = form();
    if (!calculation) return false;
    // The flag starts as refused and is read as soon as deliver_ returns. A calculation that
    // deliver_ has not run by then stops the print or export.
    bool refused = true;
    deliver_([calculation, &refused] { refused = calculation->calculate().has_value(); });
    // A refusal has shown its warning; the form may also have gone meanwhile.
    return !refused && form() != nullptr;
}

void CalculationFileActions::print() {
    if (!calculateFirst()) return;
    // Because calculateFirst checked form(), form() is not nullptr here. The sheet carries the
    // current time.
    fileActionDialogs().preview(buildCalculationSheet(*form(), sheetDateTime(std::time(nullptr))), &window_);
}

void CalculationFileActions::exportPdf() {
    if (!calculateFirst()) return;
    CalculationForm* calculation = form();
    const QString chosen = fileActionDialogs().saveFileName(
        &window_, "Föyü PDF olarak kaydet", toQString(proposedFileName(*calculation, ".pdf")), kPdfFilter);
    if (chosen.isEmpty() || !(calculation = form())) return;
    const QString path = withExtension(chosen, ".pdf");
    // renderSheetToPdf returning true means the PDF was written. Only a failure goes on to the
    // message.
    if (renderSheetToPdf(buildCalculationSheet(*calculation, sheetDateTime(std::time(nullptr))), path)) return;
    App& app = app_;
    const std::string message = "\"" + path.toStdString() + "\" kaydedilemedi: PDF dosyası yazılamadı.";
    deliver_([&app, message] { app.message(message, kApplicationTitle); });
}

}  // namespace zedezuva
