#pragma once

// The assembly of the program: every form it has, and which menu button
// opens which calculation form.

#include <span>
#include <string_view>

#include "shell/main_menu_form.h"

namespace zedezuva {

class App;

// Makes every form of the program known to the navigation.
void registerAllForms(App& app);

// The menu button that opens each calculation form, in menu order.
std::span<const MenuTarget> menuTargets();

}  // namespace zedezuva
