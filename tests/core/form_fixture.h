#pragma once

// The shared fixture of the form tests: the program started, one calculation
// form opened from its menu button, and the user's actions on it.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "program_fixture.h"
#include "shell/message_box.h"

namespace zedezuva::testing {

using Shown = RecordingMessageBox::Shown;
// Message boxes shown, each as "title: text".
using Messages = std::vector<std::string>;
using Texts = std::vector<std::string>;

// One refusal of a click: the text typed into a field, and the one warning
// that refuses it.
struct Refusal {
    const char* field;
    const char* text;
    const char* message;
    const char* title = kWarningTitle;
};

// Empties every field that `order` lists after `field`: the fields a click
// reads after the refused one, broken so that only the first refusal may show.
inline void emptyFieldsAfter(std::span<const char* const> order, std::string_view field,
                             const std::function<void(const char* name)>& empty) {
    bool later = false;
    for (const char* name : order) {
        if (later) empty(name);
        if (name == field) later = true;
    }
}

template <class F>
struct FormFixture : ::testing::Test {
    FormFixture() : current(&p.open<F>()) {}

    F& form() const { return *current; }
    // "Ana Menü" and back: the form with its design defaults.
    void reopen() {
        click("Command3");
        current = &p.open<F>();
    }

    void type(std::string_view control, const std::string& text) { p.app.typeText(form(), control, text); }
    // Picks the item at `index` from a list, as the mouse does.
    void choose(std::string_view list, int index) { p.app.chooseItem(form(), list, index); }
    void click(std::string_view control) { p.app.click(form(), control); }
    void calculate() { click("Command1"); }
    std::string text(std::string_view control) const { return form().control(control).text; }
    const Control& at(std::string_view control) const { return form().control(control); }
    // The texts of several controls, in the order given.
    Texts texts(std::initializer_list<const char*> controls) const {
        Texts list;
        for (const char* c : controls) list.push_back(text(c));
        return list;
    }
    // The boxes shown since the last call.
    Messages messages() {
        Messages list;
        for (const Shown& s : std::exchange(p.box.shown, {})) list.push_back(s.title + ": " + s.text);
        return list;
    }
    // A dialog of the form when it is loaded, else null.
    template <class D>
    D* dialog() const {
        return dynamic_cast<D*>(p.app.find(D::kName));
    }

    // Each refusal in turn on a form that `fill` has filled with accepted
    // entries and on which `breakLater` has broken every field read after the
    // refused one: the click shows that one warning alone, puts the focus
    // into the field and leaves the results in `results` as they were.
    // `alsoAfter`, when given, checks more after each refused click.
    void expectRefusedInOrder(std::span<const Refusal> refusals, const std::function<void()>& fill,
                              const std::function<void(const Refusal&)>& breakLater,
                              std::initializer_list<const char*> results, std::string_view clicked = "Command1",
                              const std::function<void(const Refusal&)>& alsoAfter = {}) {
        fill();
        click(clicked);
        const Texts before = texts(results);
        for (const Refusal& r : refusals) {
            SCOPED_TRACE(std::string(r.field) + " = \"" + r.text + "\"");
            fill();
            breakLater(r);
            type(r.field, r.text);
            messages();
            click(clicked);
            EXPECT_EQ(messages(), Messages{std::string(r.title) + ": " + r.message});
            EXPECT_EQ(p.focused(), std::string(F::kName) + "." + r.field);
            EXPECT_EQ(texts(results), before) << "results stay as they were";
            if (alsoAfter) alsoAfter(r);
        }
    }

    Program p;
    F* current;
};

}  // namespace zedezuva::testing
