#pragma once

#include "shell/form.h"

namespace zedezuva {

// The main menu: ten picture buttons, one for each kind of machine.
class MainMenuForm : public Form {
public:
    explicit MainMenuForm(App& app);
    void closeBox() override;

private:
    void open(const char* target, const char* focusControl);
};

}  // namespace zedezuva
