/*
 * Tests the folder locator window that opens when the catalogue folder points nowhere. Each test
 * first points that folder at a missing path, then opens the hoist form from the menu and presses
 * its second button. `init` and `cleanup` move the process into a temporary folder that holds one
 * subfolder, so the locator's first list entry is known in advance. The tests check the locator's
 * title, folder browsing, that it leaves the process directory alone, and what closing either
 * window does.
 */
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

#include "window_fixture.h"
#include "window_test_registry.h"

namespace zedezuva {

// The locator window opened by "Seç" when the catalogue program is nowhere.
class LocatorWindowTest : public QObject {
    Q_OBJECT

    QTemporaryDir work_;
    // The working directory from before each test, put back by `cleanup` so later tests start
    // where they began.
    QString previous_;

    // The order matters: `Form1` and its `Command2` exist only after the menu's `Command2` has
    // been clicked.
    static void openLocator(testing::Windows& w) {
        w.app.setCatalogueFolder("/nonexistent/DORVAK_Tovu");
        QTest::mouseClick(w.widget<QPushButton>("Form2", "Command2"), Qt::LeftButton);
        QTest::mouseClick(w.widget<QPushButton>("Form1", "Command2"), Qt::LeftButton);
    }

private slots:
    void init() {
        previous_ = QDir::currentPath();
        // On the second test `mkdir` finds the folder already there and does nothing.
        QDir(work_.path()).mkdir("Alt Klasör");
        QDir::setCurrent(work_.path());
    }
    void cleanup() { QDir::setCurrent(previous_); }

    void opensBesideAnEnabledCallerAndBrowsesByDoubleClick() {
        testing::Windows w;
        openLocator(w);
        FormWindow* locator = w.window("Form10");
        QVERIFY(locator && locator->isVisible());
        QCOMPARE(locator->windowTitle(), QString("Tovu.exe bulunamadı"));
        // The caller stays enabled, so the locator does not block it.
        QVERIFY(w.window("Form1")->isEnabled());

        auto* folders = w.widget<QListWidget>("Form10", "Dir1");
        QCOMPARE(folders->item(0)->text(), QDir::currentPath());
        const auto found = folders->findItems("Alt Klasör", Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        // Emitting `itemActivated` stands in for a double click on the entry.
        emit folders->itemActivated(found.first());
        QCOMPARE(folders->item(0)->text(), work_.path() + "/Alt Klasör");

        locator->close();
        QVERIFY(!w.window("Form10"));
        // Browsing moves only the list, not the process's current directory.
        QCOMPARE(QDir::currentPath(), work_.path());
        QVERIFY(!QFile::exists(work_.path() + "/dorpath.txt"));
    }

    // Closing `Form1` also takes the still-open locator down.
    void closingTheCallerWithTheLocatorOpenEndsTheProgram() {
        testing::Windows w;
        openLocator(w);
        w.window("Form1")->close();
        QVERIFY(w.ended);
        QVERIFY(!w.window("Form10"));
    }
};

// A static registrar that puts this class on the window test list when the program loads.
static RegisterWindowTest<LocatorWindowTest> registerLocatorWindowTest;

}  // namespace zedezuva

#include "locator_window_test.moc"
