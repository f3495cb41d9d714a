/*
 * Builds a window's controls and answers questions about them. Each add helper fills a Control
 * with its kind and design values and hands it to add. add stores it on the heap, so the returned
 * reference and any references captured by handlers stay valid as more controls are added. Lookup
 * by name is a linear search. The Tab order is derived from the order in which controls were
 * declared, then adjusted by the moves recorded with tabAfter, applied in recording order.
 */
#include "shell/form.h"

#include <algorithm>
#include <stdexcept>

namespace zedezuva {

Form::Form(App& app, std::string_view name, std::string caption, TwipsRect size, FormRole role)
    : app_(app), name_(name), caption_(std::move(caption)), size_(size), role_(role) {}

Control& Form::control(std::string_view name) {
    for (auto& c : controls_) {
        // The search runs in declaration order, so when two controls share a name the earlier one
        // is found.
        if (c->name == name) return *c;
    }
    throw std::out_of_range(name_ + " has no control " + std::string(name));
}

const Control& Form::control(std::string_view name) const {
    // Reuses the non-const search: the control is only located, not changed, so the cast lets one
    // body serve both overloads.
    return const_cast<Form*>(this)->control(name);
}

bool Form::hasControl(std::string_view name) const {
    for (const auto& c : controls_) {
        if (c->name == name) return true;
    }
    return false;
}

std::vector<std::string> Form::tabOrder() const {
    std::vector<std::string> inputs;
    std::vector<std::string> buttons;
    std::vector<std::string> results;
    // A picture button goes with the field declared before it, which it
    // stands beside; one before any field goes with the inputs.
    std::vector<std::string>* lastField = &inputs;
    // Controls that fit no branch are left out of the order. Inputs, then captioned buttons, then
    // results are concatenated below.
    for (const auto& c : controls_) {
        const bool isBrowseList =
            c->kind == ControlKind::DriveList || c->kind == ControlKind::FolderList || c->kind == ControlKind::FileList;
        if (c->isPictureButton()) {
            lastField->push_back(c->name);
        } else if (c->kind == ControlKind::Button) {
            buttons.push_back(c->name);
        } else if (c->kind == ControlKind::TextBox && c->style == ControlStyle::Result) {
            results.push_back(c->name);
            // After a result field, a picture button that follows it joins the results rather than
            // the inputs.
            lastField = &results;
        } else if (c->isInput() || isBrowseList) {
            inputs.push_back(c->name);
            lastField = &inputs;
        }
    }
    std::vector<std::string> order = std::move(inputs);
    order.insert(order.end(), buttons.begin(), buttons.end());
    order.insert(order.end(), results.begin(), results.end());
    // Moves apply in the order tabAfter was called, each on the order left by the ones before, so
    // a later move can shift a control placed by an earlier one.
    for (const auto& [moved, after] : tabMoves_) {
        const auto from = std::find(order.begin(), order.end(), moved);
        // Both names must already be in the order. A misspelt name, or a control that no group
        // took, throws.
        if (from == order.end() || std::find(order.begin(), order.end(), after) == order.end())
            throw std::logic_error(name_ + " cannot tab from " + after + " to " + moved);
        order.erase(from);
        // after is searched again because the erase invalidated the iterators and may have shifted
        // its position by one.
        order.insert(std::find(order.begin(), order.end(), after) + 1, moved);
    }
    return order;
}

void Form::tabAfter(std::string control, std::string after) {
    tabMoves_.emplace_back(std::move(control), std::move(after));
}

Control& Form::add(Control control) {
    // Each control sits in its own heap block, so references returned here survive the vector
    // growing.
    controls_.push_back(std::make_unique<Control>(std::move(control)));
    return *controls_.back();
}

Control& Form::addLabel(std::string name, std::string caption, TwipsRect rect, ControlStyle style) {
    Control c;
    c.name = std::move(name);
    c.kind = ControlKind::Label;
    c.caption = std::move(caption);
    c.rect = rect;
    c.style = style;
    return add(std::move(c));
}

Control& Form::addTextBox(std::string name, TwipsRect rect, std::string buddy, std::string text, ControlStyle style) {
    Control c;
    c.name = std::move(name);
    c.kind = ControlKind::TextBox;
    c.rect = rect;
    c.buddy = std::move(buddy);
    c.text = std::move(text);
    c.style = style;
    // Result boxes are locked, yet tabOrder still reaches them through their Result style.
    c.locked = style == ControlStyle::Result;
    return add(std::move(c));
}

Control& Form::addComboBox(std::string name, TwipsRect rect, std::string buddy, std::string text) {
    Control c;
    c.name = std::move(name);
    c.kind = ControlKind::ComboBox;
    c.rect = rect;
    c.buddy = std::move(buddy);
    c.text = std::move(text);
    return add(std::move(c));
}

Control& Form::addButton(std::string name, std::string caption, TwipsRect rect) {
    Control c;
    c.name = std::move(name);
    c.kind = ControlKind::Button;
    c.caption = std::move(caption);
    c.rect = rect;
    return add(std::move(c));
}

Control& Form::addPictureBox(std::string name, TwipsRect rect) {
    Control c;
    c.name = std::move(name);
    c.kind = ControlKind::PictureBox;
    c.rect = rect;
    // A picture has no label: it is announced by what the window is about,
    // the part of the caption after the program's name.
    const std::string::size_type dash = caption_.rfind(" - ");
    // rfind takes the last " - ", so a caption "A - B - C" names the picture "C". A caption
    // without a dash names it whole.
    c.accessibleName = dash == std::string::npos ? caption_ : caption_.substr(dash + 3);
    return add(std::move(c));
}

Control& Form::addList(std::string name, ControlKind kind, TwipsRect rect, std::string accessibleName) {
    Control c;
    c.name = std::move(name);
    c.kind = kind;
    c.rect = rect;
    c.accessibleName = std::move(accessibleName);
    return add(std::move(c));
}

Control& Form::addOptionButton(std::string name, std::string caption, TwipsRect rect, int group, bool selected) {
    Control c;
    c.name = std::move(name);
    c.kind = ControlKind::OptionButton;
    c.caption = std::move(caption);
    c.rect = rect;
    c.optionGroup = group;
    c.value = selected;
    return add(std::move(c));
}

Control& Form::addCheckBox(std::string name, std::string caption, TwipsRect rect, bool checked) {
    Control c;
    c.name = std::move(name);
    c.kind = ControlKind::CheckBox;
    c.caption = std::move(caption);
    c.rect = rect;
    c.value = checked;
    return add(std::move(c));
}

Control& Form::addField(const FieldColumn& column, std::string name, std::string label, std::string caption, int top,
                        std::string text, ControlStyle style) {
    // The label's top is raised by labelRise above the field's: with top 600 and labelRise 45 the
    // label starts at 555. The label name is copied here because it is also moved into the text
    // box's buddy below.
    addLabel(label, std::move(caption),
             {column.labelLeft, top - column.labelRise, column.labelWidth, column.labelHeight});
    return addTextBox(std::move(name), {column.fieldLeft, top, column.fieldWidth, column.fieldHeight}, std::move(label),
                      std::move(text), style);
}

Control& Form::addListField(const FieldColumn& column, std::string name, std::string label, std::string caption,
                            int top, int width, std::string text) {
    addLabel(label, std::move(caption),
             {column.labelLeft, top - column.labelRise, column.labelWidth, column.labelHeight});
    // The width comes from the caller, not the column, while the left edge and height still follow
    // the column.
    return addComboBox(std::move(name), {column.fieldLeft, top, width, column.fieldHeight}, std::move(label),
                       std::move(text));
}

void Form::onPick(Control& combo, std::function<void()> effects) {
    // combo is captured by reference, which holds because controls stay heap-held for the form's
    // life. Any earlier onClick of the list is replaced.
    combo.onClick = [&combo, effects = std::move(effects)] {
        combo.fontName = "Batı";
        effects();
        // The charset font is switched only around effects, so the handlers it runs see "Batı".
        combo.fontName = "Türkçe";
    };
}

Control& Form::addLine(std::string name, TwipsRect rect) {
    Control c;
    c.name = std::move(name);
    c.kind = ControlKind::Line;
    c.rect = rect;
    return add(std::move(c));
}

}  // namespace zedezuva
