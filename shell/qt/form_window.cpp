#include "shell/qt/form_window.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QWindow>

#include "shell/app.h"
#include "shell/form.h"
#include "shell/qt/calculation_file_actions.h"
#include "shell/qt/form_keyboard.h"
#include "shell/qt/twips.h"
#include "shell/qt/widget_style.h"

namespace zedezuva {

namespace {

constexpr int kFormPointSize = 8;
constexpr int kTitlePointSize = 11;
// The list index a combo box had when its text was last mirrored or picked;
// a text change that comes with a new index is Qt showing a picked item.
constexpr const char* kKnownIndex = "knownIndex";

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

QStringList toList(const std::vector<std::string>& items) {
    QStringList list;
    for (const auto& item : items) list << qs(item);
    return list;
}

QStringList listOf(const QComboBox* box) {
    QStringList list;
    for (int i = 0; i < box->count(); ++i) list << box->itemText(i);
    return list;
}

QStringList listOf(const QListWidget* box) {
    QStringList list;
    for (int i = 0; i < box->count(); ++i) list << box->item(i)->text();
    return list;
}

void showPicture(QLabel* label, const std::string& path) {
    const QString file = qs(path);
    if (label->property("picturePath").toString() == file) return;
    label->setProperty("picturePath", file);
    QPixmap pixmap;
    // A missing or unreadable picture leaves the box empty.
    if (!file.isEmpty() && pixmap.load(file)) {
        label->setPixmap(pixmap.scaled(label->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    } else {
        label->clear();
    }
}

}  // namespace

FormWindow::FormWindow(App& app, Form& form, std::function<void(std::function<void()>)> deliver,
                       QWidget* transientParent)
    : QWidget(nullptr),
      app_(app),
      form_(&form),
      deliver_(std::move(deliver)),
      instanceId_(form.instanceId()),
      formName_(form.name()),
      isDialog_(transientParent != nullptr) {
    setObjectName(qs(form.name()));
    setAttribute(Qt::WA_DeleteOnClose, false);
    Qt::WindowFlags flags = (transientParent ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint |
                            Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (!transientParent) flags |= Qt::WindowMinimizeButtonHint;
    setWindowFlags(flags);
    setWindowTitle(qs(form.caption()));
    // The forms were laid out for a small dialog font.
    QFont font = this->font();
    font.setPointSize(kFormPointSize);
    setFont(font);
    // The window keeps its designed size: equal minimum and maximum.
    setFixedSize(form.sizeIsInner() ? innerSize(form.widthTwips(), form.heightTwips())
                                    : clientSizeOfWindow(form.widthTwips(), form.heightTwips()));
    build();
    // The menu and the calculation forms keep their calculations in files.
    CalculationFileActions::attachTo(*this, app, deliver_);
    mirror();
    // A dialog stays above its caller; it is not the caller's child, so each
    // window lives exactly as long as its form.
    if (transientParent) {
        winId();
        transientParent->winId();
        windowHandle()->setTransientParent(transientParent->windowHandle());
    }
}

QWidget* FormWindow::widgetFor(const std::string& controlName) const {
    auto it = widgets_.find(controlName);
    return it == widgets_.end() ? nullptr : it->second;
}

void FormWindow::build() {
    if (!form_->backgroundPicture().empty()) {
        auto* background = new QLabel(this);
        background->setObjectName("background");
        background->setGeometry(rect());
        background->setScaledContents(true);
        // The window's picture stands for the window itself.
        background->setAccessibleName(qs(form_->caption()));
        QPixmap pixmap;
        if (pixmap.load(qs(form_->backgroundPicture()))) background->setPixmap(pixmap);
        background_ = background;
    }
    for (const auto& control : form_->controls()) {
        QWidget* widget = createWidget(*control);
        widget->setObjectName(qs(control->name));
        widget->setGeometry(toPixels(control->rect));
        widgets_[control->name] = widget;
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) fitCaption(button);
        connectEvents(widget, *control);
    }
    // Labels announce the field they describe.
    for (const auto& control : form_->controls()) {
        if (control->buddy.empty()) continue;
        if (auto* label = qobject_cast<QLabel*>(widgetFor(control->buddy))) label->setBuddy(widgetFor(control->name));
    }
    new FormKeyboard(*this, app_, *form_, [this](std::function<void(Form&)> action) { run(std::move(action)); });
}

QWidget* FormWindow::createWidget(const Control& control) {
    switch (control.kind) {
        case ControlKind::Label: {
            auto* label = new QLabel(qs(control.caption), this);
            label->setWordWrap(true);
            label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            if (control.style == ControlStyle::Title) {
                label->setWordWrap(false);
                QFont font = label->font();
                font.setPointSize(kTitlePointSize);
                font.setBold(true);
                label->setFont(font);
            }
            return label;
        }
        case ControlKind::TextBox: {
            auto* edit = new QLineEdit(this);
            if (control.style == ControlStyle::Result) {
                QPalette palette = edit->palette();
                palette.setColor(QPalette::Text, textColour(ControlStyle::Result));
                edit->setPalette(palette);
            }
            return edit;
        }
        case ControlKind::ComboBox: {
            auto* box = new QComboBox(this);
            box->setEditable(true);
            // A typed text stays exactly as typed: no completion, no item
            // taken on Enter or on leaving the box.
            box->setInsertPolicy(QComboBox::NoInsert);
            box->setCompleter(nullptr);
            QObject::disconnect(box->lineEdit(), &QLineEdit::returnPressed, box, nullptr);
            QObject::disconnect(box->lineEdit(), &QLineEdit::editingFinished, box, nullptr);
            box->installEventFilter(this);
            box->lineEdit()->installEventFilter(this);
            return box;
        }
        case ControlKind::DriveList: return new QComboBox(this);
        case ControlKind::Button: {
            auto* button = new QPushButton(qs(control.caption), this);
            button->setAutoDefault(false);
            return button;
        }
        case ControlKind::OptionButton: {
            auto* option = new QRadioButton(qs(control.caption), this);
            QButtonGroup*& group = optionGroups_[control.optionGroup];
            if (!group) {
                group = new QButtonGroup(this);
                group->setExclusive(true);
            }
            group->addButton(option);
            return option;
        }
        case ControlKind::CheckBox: return new QCheckBox(qs(control.caption), this);
        case ControlKind::PictureBox: {
            auto* picture = new QLabel(this);
            picture->setFrameShape(QFrame::Box);
            picture->setAlignment(Qt::AlignCenter);
            return picture;
        }
        case ControlKind::Line: {
            auto* line = new QFrame(this);
            line->setFrameShape(QFrame::HLine);
            return line;
        }
        case ControlKind::FolderList:
        case ControlKind::FileList: return new QListWidget(this);
    }
    return new QWidget(this);
}

void FormWindow::run(std::function<void(Form&)> action) {
    if (mirroring_ || !form_) return;
    Form* form = form_;
    deliver_([form, action = std::move(action)] { action(*form); });
}

void FormWindow::connectEvents(QWidget* widget, const Control& control) {
    const std::string name = control.name;
    auto click = [this, name] { run([this, name](Form& f) { app_.click(f, name); }); };
    auto type = [this, name](const QString& text) {
        run([this, name, text](Form& f) { app_.typeText(f, name, text.toStdString()); });
    };
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        if (button->isCheckable()) {
            // Every change of a checkable button is one click for the form,
            // whether it came from the mouse, the keyboard or assistive
            // technology (whose toggle action emits no clicked signal). An
            // option counts when it becomes selected; the one it replaces
            // follows from that.
            const bool isOption = control.kind == ControlKind::OptionButton;
            connect(button, &QAbstractButton::toggled, this, [click, isOption](bool checked) {
                if (!isOption || checked) click();
            });
        } else {
            connect(button, &QAbstractButton::clicked, this, click);
        }
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        // Any change the form did not make itself, typed or set by assistive
        // technology, reaches the form.
        connect(edit, &QLineEdit::textChanged, this, type);
    } else if (auto* box = qobject_cast<QComboBox*>(widget)) {
        connectComboBox(box, name);
    } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
        auto row = [list](QListWidgetItem* item) { return list->row(item); };
        connect(list, &QListWidget::itemClicked, this, [this, name, row](QListWidgetItem* item) {
            const int index = row(item);
            run([this, name, index](Form& f) { app_.chooseItem(f, name, index); });
        });
        // Double-click, or Enter from the keyboard, opens a folder or takes a file.
        connect(list, &QListWidget::itemActivated, this, [this, name, row](QListWidgetItem* item) {
            const int index = row(item);
            run([this, name, index](Form& f) {
                app_.chooseItem(f, name, index);
                app_.doubleClick(f, name);
            });
        });
    }
}

void FormWindow::connectComboBox(QComboBox* box, const std::string& name) {
    auto choose = [this, name](int index) { run([this, name, index](Form& f) { app_.chooseItem(f, name, index); }); };
    // An item picked from the list: with the mouse, the arrow keys or the wheel.
    connect(box, &QComboBox::activated, this, choose);
    // A long item picked shows its beginning, as a text the form writes does.
    if (QLineEdit* edit = box->lineEdit()) connect(box, &QComboBox::activated, edit, [edit] { showBeginning(edit); });
    connect(box, &QComboBox::currentIndexChanged, this, [box](int index) { box->setProperty(kKnownIndex, index); });
    // Assistive technology picks an entry of the list, open or closed, by
    // selecting it without moving the list's cursor there, as the mouse and
    // keys do.
    QAbstractItemView* view = box->view();
    connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [box, view, choose](const QItemSelection& selected) {
                if (selected.indexes().isEmpty()) return;
                const QModelIndex picked = selected.indexes().first();
                if (picked == view->currentIndex()) return;
                box->hidePopup();
                choose(picked.row());
            });
    // Typing, or text set by assistive technology, in the edit part; the
    // text Qt shows for a picked item is not typing.
    if (!box->lineEdit()) return;
    connect(box->lineEdit(), &QLineEdit::textChanged, this, [this, box, name](const QString& text) {
        if (box->currentIndex() != box->property(kKnownIndex).toInt()) return;
        run([this, name, text](Form& f) { app_.typeText(f, name, text.toStdString()); });
    });
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) return true;
    }
    return QWidget::eventFilter(watched, event);
}

void FormWindow::mirror() {
    if (!form_) return;
    mirroring_ = true;
    setEnabled(form_->enabled());
    // The form alone decides which options are selected, so its groups may
    // pass through any state while they are brought up to date.
    for (auto& [group, buttons] : optionGroups_) buttons->setExclusive(false);
    for (const auto& control : form_->controls()) {
        if (QWidget* widget = widgetFor(control->name)) mirrorControl(widget, *control);
    }
    for (auto& [group, buttons] : optionGroups_) buttons->setExclusive(true);
    mirroring_ = false;
}

void FormWindow::mirrorControl(QWidget* widget, const Control& control) {
    widget->setVisible(control.visible);
    widget->setEnabled(control.enabled);
    const QString accessibleName = qs(control.accessibleName);
    if (widget->accessibleName() != accessibleName) widget->setAccessibleName(accessibleName);

    if (auto* label = qobject_cast<QLabel*>(widget)) {
        if (control.kind == ControlKind::PictureBox) {
            showPicture(label, control.picture);
        } else if (label->text() != qs(control.caption)) {
            label->setText(qs(control.caption));
        }
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        if (edit->text() != qs(control.text)) {
            edit->setText(qs(control.text));
            showBeginning(edit);
        }
        edit->setReadOnly(control.locked);
        setBackground(edit, QPalette::Base, control.background);
        tipWholeText(edit);
    } else if (auto* box = qobject_cast<QComboBox*>(widget)) {
        const QSignalBlocker block(box);
        const QStringList items = toList(control.items);
        const QString shown = box->currentText();
        if (listOf(box) != items) {
            box->clear();
            box->addItems(items);
        }
        if (box->currentIndex() != control.listIndex) box->setCurrentIndex(control.listIndex);
        if (box->isEditable() && box->currentText() != qs(control.text)) box->setEditText(qs(control.text));
        box->setProperty(kKnownIndex, box->currentIndex());
        if (QLineEdit* edit = box->lineEdit(); edit && box->currentText() != shown) showBeginning(edit);
        tipWholeText(box);
        setBackground(box, QPalette::Base, control.background);
        // The edit part is reached on its own by assistive technology: it
        // carries the name of its list.
        if (QLineEdit* edit = box->lineEdit()) {
            QString name = accessibleName;
            if (name.isEmpty() && form_->hasControl(control.buddy)) name = qs(form_->control(control.buddy).caption);
            if (edit->accessibleName() != name) edit->setAccessibleName(name);
        }
    } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
        const QSignalBlocker block(list);
        const QStringList items = toList(control.items);
        if (listOf(list) != items) {
            list->clear();
            list->addItems(items);
        }
        if (list->currentRow() != control.listIndex) list->setCurrentRow(control.listIndex);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        if (button->text() != qs(control.caption)) {
            button->setText(qs(control.caption));
            fitCaption(button);
        }
        if (control.kind == ControlKind::Button) setBackground(button, QPalette::Button, control.background);
        if (control.isPictureButton() && button->toolTip() != accessibleName) button->setToolTip(accessibleName);
        if (button->isCheckable() && button->isChecked() != control.value) button->setChecked(control.value);
        if (!control.picture.empty() && button->property("picturePath").toString() != qs(control.picture)) {
            button->setProperty("picturePath", qs(control.picture));
            button->setIcon(QIcon(qs(control.picture)));
            button->setIconSize(button->size() - QSize(8, 8));
        }
    }
}

void FormWindow::closeEvent(QCloseEvent* event) {
    // The form decides what its close box does; the window closes when the
    // form is unloaded.
    event->ignore();
    if (!form_) return;
    Form* form = form_;
    deliver_([this, form] { app_.closeBox(*form); });
}

}  // namespace zedezuva
