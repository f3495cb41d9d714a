#pragma once

#include <span>
#include <string_view>

#include "shell/form.h"

namespace zedezuva {

// What one menu button opens: the form, and the control that takes the
// focus (empty for the form's first one).
struct MenuTarget {
    std::string_view button;
    std::string_view form;
    std::string_view focus;
};

// The main menu: ten picture buttons, one for each kind of machine. The
// program tells it which form each button opens; a button without a
// registered form stays greyed.
class MainMenuForm : public Form {
public:
    static constexpr std::string_view kName = "Form2";

    MainMenuForm(App& app, std::span<const MenuTarget> targets);
    void closeBox() override;

private:
    void open(const MenuTarget& target);
};

}  // namespace zedezuva
