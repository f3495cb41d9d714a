#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "shell/control.h"
#include "shell/field_column.h"

namespace zedezuva {

class App;

// What a window is to the navigation: the menu, a calculation form, a dialog
// opened from a calculation form, or the catalogue locator.
enum class FormRole { Menu, Calculation, Dialog, Locator };

// One window of the program: its design, its controls and its handlers.
// A form object lives from its load to its unload; loading it again builds a
// new object, so every visit starts with the design defaults.
class Form {
public:
    Form(App& app, std::string_view name, std::string caption, TwipsRect size, FormRole role);
    virtual ~Form() = default;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string& name() const { return name_; }
    const std::string& caption() const { return caption_; }
    FormRole role() const { return role_; }
    // Outer window size in twips, which the window keeps whatever the user does.
    int widthTwips() const { return size_.width; }
    int heightTwips() const { return size_.height; }
    // True when the size is the inner area rather than the outer window.
    bool sizeIsInner() const { return sizeIsInner_; }
    std::uint64_t instanceId() const { return instanceId_; }

    Control& control(std::string_view name);
    const Control& control(std::string_view name) const;
    bool hasControl(std::string_view name) const;
    const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }

    bool visible() const { return visible_; }
    bool enabled() const { return enabled_; }
    const std::string& backgroundPicture() const { return backgroundPicture_; }

    // The order in which Tab moves through the window: the inputs in reading
    // order, each picture button right after the field it stands beside, then
    // the captioned buttons, then the result fields (read-only, still reached
    // so that they can be read out and copied). Forms declare their controls
    // in reading order; tabAfter() corrects a form where they are not.
    std::vector<std::string> tabOrder() const;
    // The button that Enter in a text field presses as if clicked; empty for
    // none.
    virtual std::string defaultButton() const { return {}; }
    // Escape does what the close box does on a dialog and on the locator; on
    // the menu and a calculation form, whose close box ends the program, it
    // does nothing.
    bool closesOnEscape() const { return role_ == FormRole::Dialog || role_ == FormRole::Locator; }

    // The load handler, run once right after the form is created.
    virtual void load() {}
    // The window's close box.
    virtual void closeBox() = 0;

    App& app() { return app_; }
    const App& app() const { return app_; }

protected:
    Control& add(Control control);
    Control& addLabel(std::string name, std::string caption, TwipsRect rect, ControlStyle style = ControlStyle::Normal);
    // A text box described by the label `buddy`; a Result text box is locked.
    Control& addTextBox(std::string name, TwipsRect rect, std::string buddy, std::string text = {},
                        ControlStyle style = ControlStyle::Normal);
    Control& addComboBox(std::string name, TwipsRect rect, std::string buddy, std::string text = {});
    Control& addButton(std::string name, std::string caption, TwipsRect rect);
    // A picture, announced by the part of the caption after the program's name.
    Control& addPictureBox(std::string name, TwipsRect rect);
    // A drive, folder or file list, announced by `accessibleName`.
    Control& addList(std::string name, ControlKind kind, TwipsRect rect, std::string accessibleName);
    Control& addOptionButton(std::string name, std::string caption, TwipsRect rect, int group, bool selected);
    Control& addCheckBox(std::string name, std::string caption, TwipsRect rect, bool checked = false);
    // A horizontal dividing line.
    Control& addLine(std::string name, TwipsRect rect);
    // A label and its text box on one row of a column; the row's top is the
    // field's top.
    Control& addField(const FieldColumn& column, std::string name, std::string label, std::string caption, int top,
                      std::string text = {}, ControlStyle style = ControlStyle::Normal);
    // A label and its list on one row of a column, the list `width` wide.
    Control& addListField(const FieldColumn& column, std::string name, std::string label, std::string caption, int top,
                          int width, std::string text);

    // Runs `effects` when an item is picked from the list `combo`, between
    // setting its charset font to "Batı" and back to "Türkçe", as every list's
    // click handler does unless its form says otherwise.
    void onPick(Control& combo, std::function<void()> effects);

    // Moves `control` in the Tab order to right after `after`.
    void tabAfter(std::string control, std::string after);

    void setBackgroundPicture(std::string path) { backgroundPicture_ = std::move(path); }
    void setSizeIsInner() { sizeIsInner_ = true; }

private:
    friend class App;

    App& app_;
    std::string name_;
    std::string caption_;
    TwipsRect size_;
    FormRole role_;
    bool sizeIsInner_ = false;
    std::uint64_t instanceId_ = 0;
    bool visible_ = false;
    bool enabled_ = true;
    std::string backgroundPicture_;
    std::vector<std::unique_ptr<Control>> controls_;
    std::vector<std::pair<std::string, std::string>> tabMoves_;
};

}  // namespace zedezuva
