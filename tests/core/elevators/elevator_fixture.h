#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "program_fixture.h"

namespace zedezuva::testing {

using Shown = RecordingMessageBox::Shown;
using Messages = std::vector<Shown>;

// The elevator form opened from the menu, with helpers to fill and click it
// and its capacity dialog.
struct ElevatorFixture : ::testing::Test {
    explicit ElevatorFixture(std::string programFolder = {}) : p(std::move(programFolder)), form(p.open("Command10")) {}

    void type(const char* field, const char* text) { p.app.typeText(form, field, text); }
    // The worked example's inputs; the safety factor, ratio and efficiency
    // keep their defaults 1,2, 1 and 0,9.
    void fill(const char* v = "1", const char* q = "50", const char* h = "20", const char* weight = "20",
              const char* takeUp = "2000", const char* d = "500") {
        type("Text4", v);
        type("Text3", q);
        type("Text1", h);
        type("Text9", weight);
        type("Text10", takeUp);
        type("Text2", d);
    }
    void click(const char* button) { p.app.click(form, button); }
    void calculate() { click("Command1"); }
    std::string text(const char* field) const { return form.control(field).text; }
    std::vector<std::string> results() const { return {text("Text5"), text("Text11"), text("Text7")}; }

    // The capacity dialog, loaded (hidden) on first use like the form does.
    Form& dialog() { return p.app.load("Form12"); }
    void typeInDialog(const char* field, const char* text) { p.app.typeText(dialog(), field, text); }
    void clickInDialog(const char* button) { p.app.click(dialog(), button); }
    bool dialogShown() const {
        const Form* d = p.app.find("Form12");
        return d && d->visible();
    }
    Messages messages() { return std::exchange(p.box.shown, {}); }

    // Makes every field that `cases` (listed in read order, a field's cases
    // side by side) name after the field of `refused` unreadable, so that a
    // handler that read one of them too early would report the wrong refusal.
    template <class Case, std::size_t N>
    void breakLaterFields(const Case (&cases)[N], const Case& refused) {
        bool later = false;
        for (const Case& other : cases) {
            const bool sameField = std::string(other.form) == refused.form && std::string(other.field) == refused.field;
            if (later && !sameField) p.app.typeText(p.app.load(other.form), other.field, "x");
            later = later || &other == &refused;
        }
    }

    Program p;
    Form& form;
};

}  // namespace zedezuva::testing
