/*
 * Keeps the loaded forms and routes user actions to their handlers. Forms are built on demand from
 * registered factories, get a rising instance id and are looked up by name. Unloading moves a form
 * to unloaded_, which is emptied only when no handler is running, so a handler that unloads its
 * own form keeps its object until it returns. Every user action runs through dispatch, which
 * tracks nesting depth. Messages pass through one sink that can be held, and a calculation's
 * Command1 click records its messages per form instance.
 */
#include "shell/app.h"

#include "shell/catalogue_launcher.h"
#include "shell/main_menu_form.h"
#include "shell/path_text.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace zedezuva {

namespace fs = std::filesystem;

App::App(MessageBox& messageBox, ProcessStarter& starter, std::string programFolder)
    : messageBox_(messageBox),
      starter_(starter),
      programFolder_(std::move(programFolder)),
      catalogueFolder_(kDefaultCatalogueFolder) {}

App::~App() = default;

// Assigning replaces any earlier factory registered under the same name.
void App::registerForm(std::string name, FormFactory factory) {
    factories_[std::move(name)] = std::move(factory);
}

bool App::isRegistered(std::string_view name) const {
    return factories_.find(name) != factories_.end();
}

std::vector<std::string> App::registeredForms() const {
    std::vector<std::string> names;
    for (const auto& entry : factories_) names.push_back(entry.first);
    return names;
}

// Builds a separate instance that is not added to forms_, gets no instance id here and has not had
// load called; an unknown name throws std::out_of_range.
std::unique_ptr<Form> App::makeDesign(std::string_view name) {
    auto factory = factories_.find(name);
    if (factory == factories_.end()) throw std::out_of_range("no form " + std::string(name));
    return factory->second(*this);
}

void App::addCalculationKind(CalculationKind kind) {
    calculationKinds_.push_back(std::move(kind));
}

// Linear search for the first kind whose form matches; nullptr when none does.
const App::CalculationKind* App::calculationKind(std::string_view form) const {
    for (const CalculationKind& kind : calculationKinds_) {
        if (kind.form == form) return &kind;
    }
    return nullptr;
}

void App::start() {
    // Loading inside dispatch means a form unloaded during the main menu's load is freed as soon
    // as it returns.
    dispatch([this] { show(load(MainMenuForm::kName)); });
}

Form& App::load(std::string_view name) {
    // A loaded form is returned as is, so a form's load runs only once while it stays loaded.
    if (Form* existing = find(name)) return *existing;
    auto factory = factories_.find(name);
    if (factory == factories_.end()) throw std::out_of_range("no form " + std::string(name));
    forms_.push_back(factory->second(*this));
    Form& form = *forms_.back();
    // Ids only grow, so a form loaded again after an unload gets a new id, and focus requests or
    // messages kept under the old id never match it.
    form.instanceId_ = nextInstanceId_++;
    form.load();
    return form;
}

Form* App::find(std::string_view name) const {
    for (const auto& f : forms_) {
        if (f->name() == name) return f.get();
    }
    return nullptr;
}

void App::show(Form& form) {
    form.visible_ = true;
}

void App::hide(Form& form) {
    form.visible_ = false;
}

void App::unload(Form& form) {
    auto it = std::find_if(forms_.begin(), forms_.end(), [&](const auto& f) { return f.get() == &form; });
    if (it == forms_.end()) return;
    (*it)->visible_ = false;
    // Focus requests and recorded messages are keyed by instance id, so they are dropped with the
    // form.
    if (focus_ && focus_->formId == (*it)->instanceId()) focus_.reset();
    calculationMessages_.erase((*it)->instanceId());
    // The form moves to unloaded_ instead of being destroyed, because a handler of this form may
    // still be running. unloaded_ is cleared only at dispatch depth zero.
    unloaded_.push_back(std::move(*it));
    forms_.erase(it);
    if (dispatchDepth_ == 0) unloaded_.clear();
}

void App::unload(std::string_view name) {
    if (Form* form = find(name)) unload(*form);
}

// Unloads from the back, and each call erases that element, so the loop ends once forms_ is empty.
void App::unloadAll() {
    while (!forms_.empty()) unload(*forms_.back());
}

void App::setEnabled(Form& form, bool enabled) {
    form.enabled_ = enabled;
}

std::vector<Form*> App::loadedForms() const {
    std::vector<Form*> result;
    for (const auto& f : forms_) result.push_back(f.get());
    return result;
}

void App::message(const std::string& text, const std::string& title) {
    // Every message clears the pending-refusal flag, held or not. So only the first message after
    // noteRefusal counts as the refusal, and it is shown but not recorded.
    const bool refusal = std::exchange(refusalMessagePending_, false);
    // Held messages are neither recorded nor shown.
    if (messagesHeld_) return;
    if (recordedMessages_ && !refusal) recordedMessages_->push_back(text);
    messageBox_.show(text, title);
}

std::vector<std::string> App::calculationMessages(const Form& form) const {
    const auto it = calculationMessages_.find(form.instanceId());
    return it == calculationMessages_.end() ? std::vector<std::string>{} : it->second;
}

void App::noteRefusal(const Form& form, const Control& control, const std::string& message) {
    refusal_ = Refusal{form.name(), control.name, message};
    refusalMessagePending_ = true;
}

void App::noteRefusal(const Form& form, const std::string& message) {
    refusal_ = Refusal{form.name(), {}, message};
    refusalMessagePending_ = true;
}

void App::setFocus(Form& form, const Control& control) {
    focus_ = FocusRequest{form.instanceId(), control.name};
}

std::optional<App::FocusRequest> App::takeFocusRequest() {
    auto request = focus_;
    focus_.reset();
    return request;
}

std::string App::picturePath(std::string_view fileName) const {
    std::error_code ec;
    fs::path local = fs::current_path(ec) / textPath(fileName);
    // The current folder is tried before the program folder. An error getting the current path
    // goes straight to the program folder, and if neither file exists the result is an empty path.
    if (!ec && fs::is_regular_file(local, ec)) return pathText(local);
    fs::path beside = textPath(programFolder_) / textPath(fileName);
    if (fs::is_regular_file(beside, ec)) return pathText(beside);
    return {};
}

void App::click(Form& form, std::string_view name) {
    // The messages of a calculation's "Hesapla" are kept for its sheet.
    const bool calculates = form.role() == FormRole::Calculation && name == "Command1" &&
                            recordedMessages_ == std::nullopt && form.control(name).enabled && form.enabled();
    if (calculates) recordedMessages_.emplace();
    const std::uint64_t id = form.instanceId();
    // The destructor stores the messages even when the handler throws. It stores them only if a
    // form with this id is still loaded, since the handler may have unloaded it.
    struct Recording {
        App& app;
        bool on;
        std::uint64_t id;
        ~Recording() {
            if (!on) return;
            const auto loaded = std::any_of(app.forms_.begin(), app.forms_.end(),
                                            [this](const auto& f) { return f->instanceId() == id; });
            if (loaded) app.calculationMessages_[id] = std::move(*app.recordedMessages_);
            app.recordedMessages_.reset();
        }
    } recording{*this, calculates, id};
    dispatch([&] {
        Control& c = form.control(name);
        if (!c.enabled || !form.enabled()) return;
        // Clearing every option of the same group first leaves exactly one set, and the handler
        // then sees the new choice.
        if (c.kind == ControlKind::OptionButton) {
            for (auto& other : form.controls()) {
                if (other->kind == ControlKind::OptionButton && other->optionGroup == c.optionGroup)
                    other->value = false;
            }
            c.value = true;
        } else if (c.kind == ControlKind::CheckBox) {
            c.value = !c.value;
        }
        if (c.onClick) c.onClick();
    });
}

void App::doubleClick(Form& form, std::string_view name) {
    dispatch([&] {
        Control& c = form.control(name);
        if (!c.enabled || !form.enabled()) return;
        if (c.onDoubleClick) c.onDoubleClick();
    });
}

void App::chooseItem(Form& form, std::string_view name, int index) {
    dispatch([&] {
        Control& c = form.control(name);
        if (!c.enabled || !form.enabled()) return;
        // An index outside the items does nothing; a combo box's text follows the chosen item
        // before any handler runs.
        if (index < 0 || index >= static_cast<int>(c.items.size())) return;
        c.listIndex = index;
        if (c.kind == ControlKind::ComboBox) c.text = c.items[static_cast<std::size_t>(index)];
        // Drive lists fire onChange and other lists fire onClick, never both.
        if (c.kind == ControlKind::DriveList) {
            if (c.onChange) c.onChange();
        } else if (c.onClick) {
            c.onClick();
        }
    });
}

void App::typeText(Form& form, std::string_view name, std::string text) {
    dispatch([&] {
        Control& c = form.control(name);
        // Locked or disabled controls ignore typing; a combo box sets its text through
        // setListText, and onChange fires only after the text is stored.
        if (c.locked || !c.enabled || !form.enabled()) return;
        if (c.kind == ControlKind::ComboBox) {
            c.setListText(std::move(text));
        } else {
            c.text = std::move(text);
        }
        if (c.onChange) c.onChange();
    });
}

void App::closeBox(Form& form) {
    dispatch([&] { form.closeBox(); });
}

// The depth counts nested dispatches. Unloaded forms are freed only when the outermost dispatch
// ends, whether it returns or throws; an exception is rethrown after that cleanup.
void App::dispatch(const std::function<void()>& handler) {
    ++dispatchDepth_;
    try {
        handler();
    } catch (...) {
        --dispatchDepth_;
        if (dispatchDepth_ == 0) unloaded_.clear();
        throw;
    }
    --dispatchDepth_;
    if (dispatchDepth_ == 0) unloaded_.clear();
}

}  // namespace zedezuva
