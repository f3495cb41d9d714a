#pragma once

namespace zedezuva {

class App;

// Makes every form of the program known to the navigation.
void registerAllForms(App& app);

}  // namespace zedezuva
