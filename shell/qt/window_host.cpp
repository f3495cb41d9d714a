/*
 * Keeps the windows in step with the App's loaded forms, matched by instance id. After each
 * action, sync drops windows of unloaded forms, creates windows for new ones, mirrors state and
 * visibility, applies a pending focus request, and signals the end once.
 */
#include "shell/qt/window_host.h"

#include <algorithm>

#include "shell/app.h"
#include "shell/qt/focus_frame_style.h"
#include "shell/qt/form_window.h"

namespace zedezuva {

WindowHost::WindowHost(App& app) : app_(app) {
    FocusFrameStyle::install();
}

// Detached first, so nothing a window does while being destroyed reaches its form.
WindowHost::~WindowHost() {
    for (FormWindow* w : windows_) {
        w->detach();
        delete w;
    }
}

// The action is usually a handler called from a window's own signal, so sync runs inside that
// window's event.
void WindowHost::deliver(const std::function<void()>& action) {
    action();
    sync();
}

FormWindow* WindowHost::window(const std::string& formName) const {
    for (FormWindow* w : windows_) {
        if (w->formName() == formName) return w;
    }
    return nullptr;
}

void WindowHost::sync() {
    const std::vector<Form*> forms = app_.loadedForms();
    auto isLoaded = [&](std::uint64_t id) {
        return std::any_of(forms.begin(), forms.end(), [id](Form* f) { return f->instanceId() == id; });
    };
    // Windows of unloaded forms go.
    for (auto it = windows_.begin(); it != windows_.end();) {
        if (isLoaded((*it)->instanceId())) {
            ++it;
            continue;
        }
        FormWindow* gone = *it;
        gone->detach();
        gone->hide();
        // Deleted later, not now: sync may be running inside this very window's event handler.
        gone->deleteLater();
        it = windows_.erase(it);
    }
    // Newly loaded forms get a window; a dialog stays above the window that
    // is on screen when it opens.
    for (Form* form : forms) {
        const bool known = std::any_of(windows_.begin(), windows_.end(),
                                       [form](FormWindow* w) { return w->instanceId() == form->instanceId(); });
        if (known) continue;
        QWidget* parent = nullptr;
        // The last visible non-dialog window in creation order wins; windows created earlier in
        // this loop are not yet shown, so they never become parents.
        if (form->role() == FormRole::Dialog || form->role() == FormRole::Locator) {
            for (FormWindow* w : windows_) {
                if (w->isVisible() && !w->isDialog()) parent = w;
            }
        }
        // Each window sends its user actions back through this host's deliver, so every action
        // ends in a full sync.
        auto* window = new FormWindow(
            app_, *form, [this](std::function<void()> action) { deliver(action); }, parent);
        windows_.push_back(window);
    }
    for (Form* form : forms) {
        for (FormWindow* w : windows_) {
            if (w->instanceId() != form->instanceId()) continue;
            // Mirrored before it is shown, so a window never appears with stale contents.
            w->mirror();
            if (form->visible() && !w->isVisible()) w->show();
            if (!form->visible() && w->isVisible()) w->hide();
        }
    }
    // The request is taken even when no window or widget matches it; it is then dropped.
    if (auto request = app_.takeFocusRequest()) {
        for (FormWindow* w : windows_) {
            if (w->instanceId() != request->formId) continue;
            if (QWidget* target = w->widgetFor(request->control)) {
                w->activateWindow();
                target->setFocus(Qt::OtherFocusReason);
            }
        }
    }
    // ended_ keeps the signal to one emission even though sync keeps running afterwards.
    if (!app_.running() && !ended_) {
        ended_ = true;
        emit programEnded();
    }
}

}  // namespace zedezuva
