#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

// Every window test class registers itself here; one program runs them all.
std::vector<std::function<std::unique_ptr<QObject>()>>& windowTests();

template <class T>
struct RegisterWindowTest {
    RegisterWindowTest() {
        windowTests().push_back([] { return std::make_unique<T>(); });
    }
};
