// The bucket elevator form opened from the menu, with its worked example and
// the capacity dialog whose fields its calculation reads.
#pragma once

#include <cstddef>
#include <string>

#include "elevators/elevator_capacity_form.h"
#include "elevators/elevator_form.h"
#include "form_fixture.h"

namespace zedezuva::testing {

struct ElevatorFixture : FormFixture<ElevatorForm> {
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
    // Required power, start-up power and speed.
    Texts results() const { return texts({"Text5", "Text11", "Text7"}); }

    // The capacity dialog, loaded (hidden) on first use like the form does.
    ElevatorCapacityForm& capacityDialog() { return p.app.form<ElevatorCapacityForm>(ElevatorCapacityForm::kName); }
    void typeInDialog(const char* field, const char* text) { p.app.typeText(capacityDialog(), field, text); }
    void clickInDialog(const char* button) { p.app.click(capacityDialog(), button); }
    bool dialogShown() const {
        const auto* d = dialog<ElevatorCapacityForm>();
        return d && d->visible();
    }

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
};

}  // namespace zedezuva::testing
