/*
 * Produces the grid's labels and locked result boxes for a form to add, then writes values into
 * those boxes or empties them. show and clear find each box through form.control by the names in
 * `rows`, so they work only on a form that has added the controls this grid returned. Rows come
 * from the form; the layout fixes only positions, sizes and where the column words go.
 */
#include "shell/motion_grid.h"

#include <string>

#include "shell/form.h"
#include "shell/number_text.h"

namespace zedezuva {

namespace {

Control label(std::string name, std::string_view caption, TwipsRect rect) {
    Control c;
    c.name = std::move(name);
    c.kind = ControlKind::Label;
    c.caption = caption;
    c.rect = rect;
    return c;
}

// A locked result box, announced by its row and its column.
Control resultBox(std::string_view name, std::string_view rowCaption, std::string_view word, TwipsRect rect,
                  Background background) {
    while (!rowCaption.empty() && rowCaption.back() == ' ') rowCaption.remove_suffix(1);
    Control c;
    c.name = name;
    c.kind = ControlKind::TextBox;
    c.rect = rect;
    c.style = ControlStyle::Result;
    c.locked = true;
    c.background = background;
    // The caption's trailing blanks were trimmed above, so "Kalkış zamanı [s] " with "Yukarı"
    // becomes "Kalkış zamanı [s] Yukarı" with a single blank.
    c.accessibleName = std::string(rowCaption) + " " + std::string(word);
    return c;
}

// A missing value shows kNoEntryText; a present one is rounded to the row's places.
std::string valueText(const std::optional<double>& value, int places) {
    return value ? formatResult(*value, places) : std::string(kNoEntryText);
}

}  // namespace

std::vector<Control> MotionGrid::controls() const {
    const MotionGridLayout& l = layout;
    std::vector<Control> list;
    // With a header the column words appear once, above the columns, instead of beside every box.
    if (l.header) {
        list.push_back(
            label(std::string(l.header->upLabel), kUpWord, {l.upLeft, l.header->top, l.boxWidth, l.header->height}));
        list.push_back(label(std::string(l.header->downLabel), kDownWord,
                             {l.downLeft, l.header->top, l.boxWidth, l.header->height}));
    }
    for (const MotionGridRow& row : rows) {
        list.push_back(label(std::string(row.label), row.caption, {l.labelLeft, row.top, l.labelWidth, l.rowHeight}));
        const std::pair<std::string_view, std::string_view> cells[] = {{row.upBox, kUpWord}, {row.downBox, kDownWord}};
        for (const auto& [box, word] : cells) {
            // The column is chosen by comparing the word, so each row yields its up box first,
            // then its down box, in reading order.
            const int left = word == kUpWord ? l.upLeft : l.downLeft;
            // Example: an up box at left 3000 with wordWidth 600 gets its word label at 3000 − 600
            // − 30 = 2370, ending 30 twips before the box.
            if (l.wordWidth > 0) {
                list.push_back(label(std::string(box) + "Word", word,
                                     {left - l.wordWidth - 30, row.top, l.wordWidth, l.rowHeight}));
            }
            list.push_back(
                resultBox(box, row.caption, word, {left, row.top, l.boxWidth, l.rowHeight}, l.boxBackground));
        }
    }
    return list;
}

void MotionGrid::show(Form& form, std::span<const MotionGridValues> values) const {
    // Stops at the shorter of the two spans; rows beyond the given values keep their old text.
    for (std::size_t i = 0; i < rows.size() && i < values.size(); ++i) {
        form.control(rows[i].upBox).text = valueText(values[i].up, rows[i].places);
        form.control(rows[i].downBox).text = valueText(values[i].down, rows[i].places);
    }
}

void MotionGrid::clear(Form& form) const {
    for (const MotionGridRow& row : rows) {
        form.control(row.upBox).text.clear();
        form.control(row.downBox).text.clear();
    }
}

}  // namespace zedezuva
