/*
 * Runs each registered window test class in one QApplication and fails if any test fails or any
 * message box went untaken.
 */
#include <QApplication>
#include <QTest>

#include "window_fixture.h"
#include "window_test_registry.h"

std::vector<std::function<std::unique_ptr<QObject>()>>& windowTests() {
    static std::vector<std::function<std::unique_ptr<QObject>()>> tests;
    return tests;
}

int& zedezuva::testing::unexpectedMessageBoxes() {
    static int count = 0;
    return count;
}

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // Closing a form's last window must not quit before later tests run.
    application.setQuitOnLastWindowClosed(false);
    int failures = 0;
    for (const auto& make : windowTests()) {
        auto test = make();
        failures += QTest::qExec(test.get(), argc, argv);
    }
    return failures == 0 && zedezuva::testing::unexpectedMessageBoxes() == 0 ? 0 : 1;
}
