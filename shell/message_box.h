#pragma once

#include <string>

namespace zedezuva {

// Title of the validation warnings of the calculation forms.
inline constexpr const char* kWarningTitle = "Uyarı";
// Title of the message boxes that name no title of their own.
inline constexpr const char* kApplicationTitle = "ZEDEZUVA";

// Shows a modal message box with the text, the title, one OK button and no
// icon, and returns when the user has closed it. The window layer shows a
// real box; tests record the messages instead.
class MessageBox {
public:
    virtual ~MessageBox() = default;
    virtual void show(const std::string& text, const std::string& title) = 0;
};

}  // namespace zedezuva
