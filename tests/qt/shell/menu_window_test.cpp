/*
 * Tests `Form2`, the menu window shown first, and the message box the program shows. It checks the
 * menu's title and fixed size, and the accessible names and icons of its picture buttons. It
 * follows the path to the hoist form (`Form1`) and back, and checks that closing the hoist form
 * ends the program. Each test builds its own `testing::Windows`, so no window state carries over
 * between tests. The last test drives the real `QtMessageBox` rather than the fixture's box.
 */
#include <QAccessible>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "shell/qt/qt_message_box.h"
#include "window_fixture.h"
#include "window_test_registry.h"

namespace zedezuva {

class MenuWindowTest : public QObject {
    Q_OBJECT
private slots:
    void menuIsTheFixedSizeFirstWindow() {
        testing::Windows w;
        FormWindow* menu = w.window("Form2");
        QVERIFY(menu);
        QVERIFY(menu->isVisible());
        QCOMPARE(menu->windowTitle(), QString("DORVAK ZEDEZUVA Uygulama Programı v1.8"));
        // Equal minimum and maximum sizes lock the size; the resize on the next lines must then
        // change nothing.
        QCOMPARE(menu->minimumSize(), menu->maximumSize());
        QVERIFY(!(menu->windowFlags() & Qt::WindowMaximizeButtonHint));
        // A resize attempt leaves the size alone.
        const QSize before = menu->size();
        menu->resize(before + QSize(100, 100));
        QCOMPARE(menu->size(), before);
    }

    void pictureButtonsAreNamedByTheirLabels() {
        testing::Windows w;
        auto* hoist = w.widget<QPushButton>("Form2", "Command2");
        QVERIFY(hoist);
        // The button shows a picture, so the name a screen reader hears has to come from its
        // accessible name.
        QCOMPARE(QAccessible::queryAccessibleInterface(hoist)->text(QAccessible::Name), QString("Kaldırma Sistemleri"));
        QVERIFY(!hoist->icon().isNull());
        QVERIFY(hoist->isEnabled());
        QVERIFY(w.widget<QPushButton>("Form2", "Command1")->isEnabled());
        // `Command3` is enabled exactly when `Form4` is registered with the app, whichever way
        // that goes.
        QCOMPARE(w.widget<QPushButton>("Form2", "Command3")->isEnabled(), w.app.isRegistered("Form4"));
        QCOMPARE(w.widget<QLabel>("Form2", "Label3")->text(), QString("Kaldırma Sistemleri"));
    }

    void hoistButtonOpensTheHoistFormAndClosesTheMenu() {
        testing::Windows w;
        QTest::mouseClick(w.widget<QPushButton>("Form2", "Command2"), Qt::LeftButton);
        // Lets queued events run so that the menu's closing has taken effect before `Form2` is
        // looked up.
        QCoreApplication::processEvents();
        QVERIFY(!w.window("Form2"));
        FormWindow* hoist = w.window("Form1");
        QVERIFY(hoist && hoist->isVisible());
        QCOMPARE(hoist->windowTitle(), QString("DORVAK ZEDEZUVA - Kaldırma Sistemleri"));
        // The hoist form opens with the keyboard focus in its `Combo1` list.
        QCOMPARE(hoist->focusWidget(), hoist->widgetFor("Combo1"));

        // `Command3` on the hoist form closes it and brings the menu back.
        QTest::mouseClick(w.widget<QPushButton>("Form1", "Command3"), Qt::LeftButton);
        QVERIFY(!w.window("Form1"));
        QVERIFY(w.window("Form2") && w.window("Form2")->isVisible());
    }

    void closeBoxEndsTheProgram() {
        testing::Windows w;
        QTest::mouseClick(w.widget<QPushButton>("Form2", "Command2"), Qt::LeftButton);
        w.window("Form1")->close();
        QVERIFY(w.ended);
        // After the close box, both the fixture's flag and the app report that the program has
        // stopped.
        QVERIFY(!w.app.running());
    }

    // `show` blocks in the message box's own modal loop, so a zero-delay timer inside that loop
    // reads the box and accepts it.
    void realMessageBoxHasTitleTextOkAndNoIcon() {
        QtMessageBox box;
        bool beforeShowRan = false;
        box.setBeforeShow([&] { beforeShowRan = true; });
        QString title, text;
        // Starts as `Warning` so that a `NoIcon` result proves the icon was actually read from the
        // box.
        QMessageBox::Icon icon = QMessageBox::Warning;
        QList<QAbstractButton*> buttons;
        QTimer::singleShot(0, [&] {
            auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(shown);
            title = shown->windowTitle();
            text = shown->text();
            icon = shown->icon();
            buttons = shown->buttons();
            QCOMPARE(shown->standardButton(buttons.value(0)), QMessageBox::Ok);
            shown->accept();
        });
        box.show("Hız sayısal bir değer olmalı!", "Uyarı");
        // The before-show hook has to have run by the time `show` returns.
        QVERIFY(beforeShowRan);
        QCOMPARE(title, QString("Uyarı"));
        QCOMPARE(text, QString("Hız sayısal bir değer olmalı!"));
        QCOMPARE(icon, QMessageBox::NoIcon);
        QCOMPARE(buttons.size(), 1);
    }
};

static RegisterWindowTest<MenuWindowTest> registerMenuWindowTest;

}  // namespace zedezuva

#include "menu_window_test.moc"
