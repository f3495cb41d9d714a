#pragma once

// The base of the dialogs that a calculation form opens: a dialog disables its
// caller while it is open and enables it again when it closes.

#include <string>
#include <string_view>

#include "shell/form.h"

namespace zedezuva {

// A dialog opened from a calculation form, which is disabled meanwhile. The
// close box unloads the dialog and enables the caller again.
class DialogForm : public Form {
public:
    DialogForm(App& app, std::string_view name, std::string caption, TwipsRect size, std::string_view caller);

    void closeBox() override;
    std::string_view caller() const { return caller_; }

protected:
    // "İptal": hides the dialog and enables the caller.
    void hideAndEnableCaller();

private:
    std::string_view caller_;
};

}  // namespace zedezuva
