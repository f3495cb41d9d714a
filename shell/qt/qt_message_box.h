#pragma once

#include <functional>

#include "shell/message_box.h"

namespace zedezuva {

// A real modal message box: the text, the title, one OK button, no icon.
// Before it opens, the windows are brought up to date so that the user sees
// what the handler has done so far.
class QtMessageBox : public MessageBox {
public:
    void setBeforeShow(std::function<void()> beforeShow) { beforeShow_ = std::move(beforeShow); }
    void show(const std::string& text, const std::string& title) override;

private:
    std::function<void()> beforeShow_;
};

}  // namespace zedezuva
