#pragma once

// The base of the dialogs that a calculation form opens: a dialog disables its
// caller while it is open and enables it again when it closes.

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "shell/form.h"

namespace zedezuva {

// A dialog opened from a calculation form, which is disabled meanwhile. The
// close box unloads the dialog and enables the caller again.
class DialogForm : public Form {
public:
    // `name` and `caller` are forms' name constants.
    DialogForm(App& app, std::string_view name, std::string caption, TwipsRect size, std::string_view caller);

    void closeBox() override;
    // The dialog's "Hesapla" where it calculates, else its accepting button:
    // the first captioned button that is not "İptal".
    std::string defaultButton() const override;
    std::string_view caller() const { return caller_; }

protected:
    // "İptal": hides the dialog and enables the caller.
    void hideAndEnableCaller();
    // The accepting button: enables the caller, writes each text into the
    // caller's field of that name, and hides the dialog.
    void handBack(std::initializer_list<std::pair<std::string_view, std::string>> fields);

private:
    std::string_view caller_;
};

}  // namespace zedezuva
