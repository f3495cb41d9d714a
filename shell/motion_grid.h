// The start-up and braking grid: one row a quantity, its label and a locked
// result box for the upward ("Yukarı") and downward ("Aşağı") direction.
//
// The grid knows no machine: the form gives the rows, their places and the
// grid's place.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "shell/control.h"

namespace zedezuva {

class Form;

inline constexpr std::string_view kUpWord = "Yukarı";
inline constexpr std::string_view kDownWord = "Aşağı";

// One quantity of the grid and the names of its controls.
struct MotionGridRow {
    std::string_view label;    // the row label's name
    std::string_view caption;  // as designed, a trailing blank included
    int top = 0;
    std::string_view upBox;
    std::string_view downBox;
    int places = 3;  // decimals a shown value is rounded to, half to even
};

// The column words written once, above their columns, in these two labels.
struct MotionGridHeader {
    std::string_view upLabel;
    std::string_view downLabel;
    int top = 0;
    int height = 0;
};

// The grid's place on the form, in twips. Row labels and boxes are rowHeight
// high. The column words stand either above the columns (`header`) or beside
// every box (`wordWidth` > 0): a label named after the box + "Word",
// wordWidth wide, 30 twips left of the box.
struct MotionGridLayout {
    int labelLeft = 0;
    int labelWidth = 0;
    int upLeft = 0;
    int downLeft = 0;
    int boxWidth = 0;
    int rowHeight = 0;
    Background boxBackground = Background::Window;
    std::optional<MotionGridHeader> header;
    int wordWidth = 0;
};

// A row's values; none where the estimate has no meaningful value.
struct MotionGridValues {
    std::optional<double> up;
    std::optional<double> down;
};

struct MotionGrid {
    MotionGridLayout layout;
    std::span<const MotionGridRow> rows;

    // The grid's controls in reading order, for the form to add. A box is
    // announced by its row's caption and its column's word
    // ("Kalkış zamanı [s] Yukarı").
    std::vector<Control> controls() const;
    // Writes each row's values, `values` being in row order: a value rounded
    // to the row's places, "---" for none.
    void show(Form& form, std::span<const MotionGridValues> values) const;
    // Empties every box.
    void clear(Form& form) const;
};

}  // namespace zedezuva
