#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace zedezuva {

// Positions and sizes of controls and windows are kept in twips, as the
// forms were designed; 15 twips make one device-independent pixel.
inline constexpr int kTwipsPerPixel = 15;

struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

enum class ControlKind {
    Label,
    TextBox,
    ComboBox,
    Button,
    OptionButton,
    CheckBox,
    PictureBox,
    Line,
    DriveList,
    FolderList,
    FileList,
};

// How a control is drawn beyond its kind.
enum class ControlStyle {
    Normal,
    Title,   // a label in a large font
    Result,  // a locked text box with red text
};

enum class Background {
    Window,      // an input that the user may fill
    ButtonFace,  // an input greyed out by a choice
    Grey,        // red, green and blue 192
    LightGrey,   // red, green and blue 224
    Yellow,      // red 255, green 255, blue 192: a value of the user's own
    Menu,        // the system's menu background colour
    Neutral,     // a light neutral colour on which red result text reads well
};

// One control of a form: its design (kind, place, caption) and its live
// state (text, list, enabled, ...). The window layer mirrors this state into
// a real widget and reports the user's actions back.
struct Control {
    std::string name;
    ControlKind kind = ControlKind::Label;
    TwipsRect rect;
    ControlStyle style = ControlStyle::Normal;

    std::string caption;             // label, button, option and check box text
    std::string text;                // text box and combo box text
    std::vector<std::string> items;  // combo box and list box entries
    int listIndex = -1;              // selected entry of a list, -1 for none
    bool value = false;              // option button selected, check box ticked
    bool enabled = true;
    bool visible = true;
    bool locked = false;  // text box the user cannot edit
    Background background = Background::Window;
    std::string fontName;        // charset font name set by combo handlers
    std::string picture;         // full path of the picture shown; empty for none
    std::string buddy;           // name of the label that describes this control
    std::string accessibleName;  // name for assistive technology when not the buddy's caption
    int optionGroup = 0;         // option buttons of one group exclude each other

    // Shows `newText` in a list, selecting the entry it names (none when it
    // names no entry).
    void setListText(std::string newText) {
        text = std::move(newText);
        const auto it = std::find(items.begin(), items.end(), text);
        listIndex = it == items.end() ? -1 : static_cast<int>(it - items.begin());
    }

    // Enables an input with the window background, or disables it with the
    // grey that the form uses for inputs greyed out by a choice.
    void setInputEnabled(bool on, Background greyed = Background::ButtonFace) {
        enabled = on;
        background = on ? Background::Window : greyed;
    }

    // An input of the user's: a text box that shows no result, a list, an
    // option or a check box. Forms declare their controls in reading order,
    // so the inputs of a form in declaration order are its reading order.
    bool isInput() const {
        switch (kind) {
            case ControlKind::TextBox: return style != ControlStyle::Result;
            case ControlKind::ComboBox:
            case ControlKind::OptionButton:
            case ControlKind::CheckBox: return true;
            default: return false;
        }
    }

    // A button that shows a picture instead of a caption (a menu entry, a
    // capacity, estimate, information or reset button): it is announced by
    // its accessible name.
    bool isPictureButton() const { return kind == ControlKind::Button && caption.empty(); }

    // Event handlers of this control, each run by the form's event dispatch.
    std::function<void()> onClick;
    std::function<void()> onDoubleClick;
    std::function<void()> onChange;
};

}  // namespace zedezuva
