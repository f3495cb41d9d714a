#pragma once

// The calculation files in the windows: save, open, print preview and PDF
// of a calculation form, and open on the menu, as shortcuts and in a context
// menu.

#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

#include "shell/calculation_sheet.h"

class QAction;
class QPoint;
class QWidget;

namespace zedezuva {

class App;
class CalculationForm;
class FormWindow;

// What the file actions ask of the user and the printer: Qt's file dialogs
// and print preview in the program; tests put stand-ins here, so that no
// dialog ever waits for a user.
struct FileActionDialogs {
    // The file to save to, `proposed` first; empty when the user cancels.
    std::function<QString(QWidget* parent, const QString& title, const QString& proposed, const QString& filter)>
        saveFileName;
    // The file to open, looked for in `folder` first; empty when cancelled.
    std::function<QString(QWidget* parent, const QString& title, const QString& folder, const QString& filter)>
        openFileName;
    // Shows the sheet's print preview, from which it is printed.
    std::function<void(const CalculationSheet& sheet, QWidget* parent)> preview;
};
FileActionDialogs& fileActionDialogs();

// The file actions of one window: on a calculation form "Kaydet…" (Ctrl+S),
// "Aç…" (Ctrl+O), "Yazdır…" (Ctrl+P) and "PDF olarak kaydet…" (Ctrl+E); on
// the menu "Aç…". They stand in a context menu that a right click, the menu
// key or Shift+F10 opens anywhere on the window; on a text field the field's
// own editing entries follow them. Failures are told by the App's message
// box. Other windows get none.
class CalculationFileActions : public QObject {
    Q_OBJECT
public:
    // Gives the window of the menu or of a calculation form its actions.
    static void attachTo(FormWindow& window, App& app, std::function<void(std::function<void()>)> deliver);

    // The context menu, opened at `globalPos` for the widget `at`.
    void showMenu(QWidget* at, const QPoint& globalPos);
    // The context menu while it is open, else null.
    QMenu* openMenu() const { return menu_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CalculationFileActions(FormWindow& window, App& app, bool calculation,
                           std::function<void(std::function<void()>)> deliver);
    QAction* addAction(const QString& text, const QKeySequence& shortcut, void (CalculationFileActions::*run)());
    // The window's calculation form while it is loaded, else null.
    CalculationForm* form() const;
    void save();
    void open();
    // "Hesapla" as its button runs it, so that a sheet never pairs the inputs
    // with results of other inputs; false when it refused (its warning shown)
    // and no sheet is to be made.
    bool calculateFirst();
    void print();
    void exportPdf();

    FormWindow& window_;
    App& app_;
    std::function<void(std::function<void()>)> deliver_;
    QList<QAction*> actions_;
    QPointer<QMenu> menu_;
};

}  // namespace zedezuva
