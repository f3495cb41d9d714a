/*
 * Refuses a click whose results include an infinite or undefined number, noting it and showing one
 * warning.
 */
#include "shell/result_guard.h"

#include <cmath>

#include "shell/app.h"

namespace zedezuva {

bool allResultsFinite(Form& form, std::initializer_list<double> values, const char* message) {
    for (double v : values) {
        // The first bad value ends the check, so only one box appears.
        if (!std::isfinite(v)) {
            form.app().noteRefusal(form, message);
            form.app().message(message, kWarningTitle);
            return false;
        }
    }
    return true;
}

}  // namespace zedezuva
