/*
 * Saves a calculation form as a JSON document and opens such a document again. Saving collects the
 * form's inputs and result fields, the inputs of the loaded dialogs its calculation reads, and the
 * messages of its last "Hesapla" click, then writes them with replaceFileContents. Opening reads
 * and checks the whole file first: size, UTF-8, JSON, format and version, then every input against
 * a fresh design of the form and of each dialog. Only after that does it change the running
 * program, by going back to the menu, clicking the form's menu button and replaying the inputs
 * with message boxes held. Every failure is returned as a reason in the program's language rather
 * than thrown.
 */
#include "shell/calculation_file.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <map>
#include <memory>
#include <variant>
#include <vector>

#include "shell/app.h"
#include "shell/atomic_file.h"
#include "shell/calculation_form.h"
#include "shell/main_menu_form.h"
#include "shell/path_text.h"
#include "shell/program_version.h"

namespace zedezuva {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

// A saved input: the text of a text box or list, or whether an option is
// selected or a check box ticked.
using SavedValue = std::variant<std::string, bool>;
using SavedInputs = std::map<std::string, SavedValue, std::less<>>;

// What a checked file asks to open.
struct CalculationContent {
    // Set from App::calculationKind; readContent refuses the file when it stays null, so a
    // returned content always has a kind.
    const App::CalculationKind* kind = nullptr;
    SavedInputs inputs;
    // Dialogs in the file's order, which ordered_json keeps, each with its checked inputs;
    // openCalculation restores them in this order after the form.
    std::vector<std::pair<std::string, SavedInputs>> dialogs;
};

// These two kinds save their bool `value`; every other input saves its text.
bool holdsChoice(const Control& control) {
    return control.kind == ControlKind::OptionButton || control.kind == ControlKind::CheckBox;
}

bool isResultField(const Control& control) {
    return control.kind == ControlKind::TextBox && control.style == ControlStyle::Result;
}

// Keys are control names in the form's control order; controls that are not inputs are skipped, so
// result fields are left to resultsOf.
Json inputsOf(const Form& form) {
    Json inputs = Json::object();
    for (const auto& control : form.controls()) {
        if (!control->isInput()) continue;
        if (holdsChoice(*control)) {
            inputs[control->name] = control->value;
        } else {
            inputs[control->name] = control->text;
        }
    }
    return inputs;
}

// Only text boxes in the Result style; readContent never reads "results" back, so they are written
// for the reader of the file alone.
Json resultsOf(const Form& form) {
    Json results = Json::object();
    for (const auto& control : form.controls()) {
        if (isResultField(*control)) results[control->name] = control->text;
    }
    return results;
}

std::string quoted(const fs::path& path) {
    return "\"" + pathText(path) + "\"";
}

// The system's reason for a failed save or read, in the program's language.
std::string systemReason(const std::error_code& error, bool writing) {
    // The system's own codes (Windows' error numbers among them) compared
    // as the portable conditions they stand for.
    const std::error_condition condition = error.default_error_condition();
    // Only portable conditions in this list get a translated reason; any other code falls back to
    // the system's own message. `writing` picks the wording where saving and reading differ:
    // ENOENT on a save means the folder is missing, on a read the file.
    if (condition.category() == std::generic_category()) {
        switch (condition.value()) {
            case EACCES:
            case EPERM: return writing ? "Bu klasöre yazma izni yok" : "Dosyayı okuma izni yok";
            case ENOENT: return writing ? "Klasör bulunamadı" : "Dosya bulunamadı";
            case ENOTDIR: return "Yoldaki bir ad klasör değil";
            case EISDIR: return writing ? "Bu adda bir klasör var" : "Bu bir klasör, dosya değil";
            case ENOSPC: return "Diskte yer kalmadı";
#ifdef EDQUOT
            case EDQUOT: return "Disk kotası doldu";
#endif
            case EROFS: return "Dosya sistemi salt okunur";
            case EFBIG: return "Dosya boyutu sınırı aşıldı";
            case ENAMETOOLONG: return "Dosya adı çok uzun";
            case EIO: return "Diske okuma ya da yazma hatası";
            case EBUSY: return "Dosya kullanımda";
            case EMFILE:
            case ENFILE: return "Çok fazla açık dosya var";
            default: break;
        }
    }
    return error.message();
}

// Strict UTF-8 check. For the bytes C3 A7, the lead C3 gives length 2 and code 0x03, the
// continuation A7 makes it (0x03 << 6) | 0x27 = 0xE7, which is at least 0x80 and passes; C0 80
// decodes to 0 and is refused as overlong.
bool isUtf8(std::string_view bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        int length = 0;
        char32_t code = 0;
        if (byte < 0x80) {
            ++i;
            continue;
        } else if ((byte & 0xE0) == 0xC0) {
            length = 2;
            code = byte & 0x1F;
        } else if ((byte & 0xF0) == 0xE0) {
            length = 3;
            code = byte & 0x0F;
        } else if ((byte & 0xF8) == 0xF0) {
            length = 4;
            code = byte & 0x07;
        } else {
            return false;
        }
        // A sequence cut off by the end of the bytes is refused.
        if (i + static_cast<std::size_t>(length) > bytes.size()) return false;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and code points beyond Unicode.
        constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        // kSmallest is indexed by the sequence length; its first two entries are never used.
        if (code < kSmallest[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return false;
        i += static_cast<std::size_t>(length);
    }
    return true;
}

// The file's bytes, or the reason they cannot be had.
std::variant<std::string, std::string> readBytes(const fs::path& path) {
    using Result = std::variant<std::string, std::string>;
    // Both alternatives are std::string, so the index, not the type, tells the bytes (0) from a
    // reason (1).
    auto refused = [](std::string reason) { return Result(std::in_place_index<1>, std::move(reason)); };
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (error) return refused(systemReason(error, false));
    if (fs::is_directory(status)) return refused("Bu bir klasör, dosya değil");
    if (!fs::is_regular_file(status)) return refused("Bu bir dosya değil");
    const std::uintmax_t size = fs::file_size(path, error);
    if (error) return refused(systemReason(error, false));
    // The size is checked before reading so that an oversized file is refused without being read.
    if (size > kCalculationFileSizeLimit)
        return refused("Dosya 1 MiB'tan büyük; bir hesap dosyası bu kadar büyük olamaz");

    // errno is cleared so that a failed open does not report an older error; when the stream sets
    // none, EIO is reported.
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) return refused(systemReason({errno != 0 ? errno : EIO, std::generic_category()}, false));
    // The file may have grown since its size was read.
    std::string bytes(static_cast<std::size_t>(kCalculationFileSizeLimit) + 1, '\0');
    // One byte more than the limit is read: a file that grew past the limit after its size was
    // taken fills the buffer and is refused below. A shorter file sets only eof and fail, not bad,
    // and gcount gives what was read.
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (in.bad()) return refused(systemReason({EIO, std::generic_category()}, false));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (bytes.size() > kCalculationFileSizeLimit)
        return refused("Dosya 1 MiB'tan büyük; bir hesap dosyası bu kadar büyük olamaz");
    return Result(std::in_place_index<0>, std::move(bytes));
}

// Checks the inputs of one form against its design; the reason of the first
// input that does not fit, if any.
std::optional<std::string> readInputs(const Json& json, const Form& design, SavedInputs& inputs) {
    // Every key must name an input of the design; the first that does not ends the check with its
    // reason. Inputs the file leaves out are not added and are not restored.
    for (const auto& [name, value] : json.items()) {
        if (!design.hasControl(name) || !design.control(name).isInput())
            return design.name() + " formunda \"" + name + "\" adlı bir girdi yok";
        // The expected JSON type follows the design's control kind, not the value found in the
        // file.
        if (holdsChoice(design.control(name))) {
            if (!value.is_boolean()) return "\"" + name + "\" girdisinin değeri true ya da false olmalı";
            inputs[name] = value.get<bool>();
        } else {
            if (!value.is_string()) return "\"" + name + "\" girdisinin değeri metin olmalı";
            inputs[name] = value.get<std::string>();
        }
    }
    return std::nullopt;
}

// The checked content of the file, or the reason it is refused.
std::variant<CalculationContent, std::string> readContent(App& app, const fs::path& path) {
    using Result = std::variant<CalculationContent, std::string>;
    auto refused = [](std::string reason) { return Result(std::in_place_index<1>, std::move(reason)); };

    auto bytes = readBytes(path);
    if (bytes.index() == 1) return refused(std::get<1>(bytes));
    const std::string& text = std::get<0>(bytes);
    // An empty file is refused here, before JSON parsing would report it as a syntax error.
    if (text.empty()) return refused("Dosya boş");
    if (!isUtf8(text)) return refused("Dosya UTF-8 ile yazılmamış");

    Json doc;
    try {
        doc = Json::parse(text);
    } catch (const Json::parse_error& e) {
        const std::size_t end = std::min<std::size_t>(e.byte, text.size());
        const auto line = 1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(end), '\n');
        return refused("Dosya geçerli bir JSON metni değil (satır " + std::to_string(line) + ")");
    }

    const std::string notOurs = "Bu bir ZEDEZUVA hesap dosyası değil";
    if (!doc.is_object()) return refused(notOurs);
    const auto format = doc.find("format");
    if (format == doc.end() || !format->is_string() || format->get<std::string>() != kCalculationFormat)
        return refused(notOurs);
    const auto version = doc.find("formatVersion");
    // Versions from 1 up to kCalculationFormatVersion are accepted; a larger one gets its own
    // reason, naming both numbers.
    if (version == doc.end() || !version->is_number_integer() || version->get<std::int64_t>() < 1)
        return refused("Dosyanın biçim sürümü (\"formatVersion\") geçersiz");
    if (version->get<std::int64_t>() > kCalculationFormatVersion)
        return refused("Dosya programın daha yeni bir sürümüyle kaydedilmiş (biçim sürümü " +
                       std::to_string(version->get<std::int64_t>()) + "); bu sürüm en çok biçim sürümü " +
                       std::to_string(kCalculationFormatVersion) + "'i açabilir");

    const auto form = doc.find("form");
    if (form == doc.end() || !form->is_string()) return refused("Dosyada form adı (\"form\") yok");
    CalculationContent content;
    const std::string formName = form->get<std::string>();
    content.kind = app.calculationKind(formName);
    // The form must be both a calculation kind and registered, since makeDesign below builds it
    // from its registered factory.
    if (!content.kind || !app.isRegistered(formName)) return refused("\"" + formName + "\" bir hesap formu değil");

    const auto inputs = doc.find("inputs");
    if (inputs == doc.end()) return refused("Dosyada girdiler (\"inputs\") yok");
    if (!inputs->is_object()) return refused("Girdiler (\"inputs\") bir nesne olmalı");
    // The design is a separate object that is never loaded, so checking touches no running form;
    // the temporary lives until the end of this statement.
    if (auto reason = readInputs(*inputs, *app.makeDesign(formName), content.inputs)) return refused(*reason);

    const auto dialogs = doc.find("dialogs");
    // "dialogs" is optional; each entry must be one of the dialogs that this kind's "Hesapla"
    // reads.
    if (dialogs != doc.end()) {
        if (!dialogs->is_object()) return refused("Pencereler (\"dialogs\") bir nesne olmalı");
        for (const auto& [name, json] : dialogs->items()) {
            const auto& read = content.kind->dialogsRead;
            if (std::find(read.begin(), read.end(), name) == read.end())
                return refused("\"" + name + "\", " + formName + " formunun hesabının okuduğu bir pencere değil");
            if (!json.is_object()) return refused("\"" + name + "\" penceresinin girdileri bir nesne olmalı");
            SavedInputs dialogInputs;
            if (auto reason = readInputs(json, *app.makeDesign(name), dialogInputs)) return refused(*reason);
            content.dialogs.emplace_back(name, std::move(dialogInputs));
        }
    }
    return Result(std::in_place_index<0>, std::move(content));
}

// Fills a form as the user would from top to bottom, then writes every saved
// text once more.
void restoreInputs(App& app, Form& form, const SavedInputs& saved) {
    // First pass: each saved value goes through the user's actions in control order, so the
    // controls' handlers run as they would for a user.
    for (const auto& control : form.controls()) {
        const auto it = saved.find(control->name);
        if (it == saved.end()) continue;
        Control& c = *control;
        if (const auto* text = std::get_if<std::string>(&it->second)) {
            const auto item = std::find(c.items.begin(), c.items.end(), *text);
            // A combo box text found among its items is chosen by index; any other text, or a text
            // for another kind of control, is typed.
            if (c.kind == ControlKind::ComboBox && item != c.items.end()) {
                app.chooseItem(form, c.name, static_cast<int>(item - c.items.begin()));
            } else {
                app.typeText(form, c.name, *text);
            }
        } else {
            const bool value = std::get<bool>(it->second);
            // An option is chosen by clicking it; the one it replaces follows.
            const bool click = c.kind == ControlKind::OptionButton ? value && !c.value : value != c.value;
            if (click) app.click(form, c.name);
        }
    }
    // Second pass: writes the saved values directly without running handlers, so that a value
    // changed by a later control's handler ends as saved.
    for (const auto& control : form.controls()) {
        const auto it = saved.find(control->name);
        if (it == saved.end()) continue;
        if (const auto* text = std::get_if<std::string>(&it->second)) {
            if (control->kind == ControlKind::ComboBox) {
                control->setListText(*text);
            } else {
                control->text = *text;
            }
        } else {
            control->value = std::get<bool>(it->second);
        }
    }
}

// Holds back message boxes for as long as it lives.
class MessageHold {
public:
    // Released when the hold leaves scope, on an exception too.
    explicit MessageHold(App& app) : app_(app) { app_.holdMessages(true); }
    ~MessageHold() { app_.holdMessages(false); }
    MessageHold(const MessageHold&) = delete;
    MessageHold& operator=(const MessageHold&) = delete;

private:
    App& app_;
};

}  // namespace

// Formats `time` as local ISO 8601 with its offset from UTC, such as 2000-01-01T01:00:00+03:00.
std::string isoLocalTime(std::time_t time) {
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &time);
#else
    localtime_r(&time, &local);
#endif
    std::tm utc{};
#ifdef _WIN32
    gmtime_s(&utc, &time);
#else
    gmtime_r(&time, &utc);
#endif
    // The offset from the two calendar times themselves: strftime's "%z"
    // gives a zone name instead on Windows. Local time is at most a day off.
    int days = local.tm_yday - utc.tm_yday;
    // Across a year boundary tm_yday jumps, so the year decides the day. Local Jan 1 01:00 against
    // UTC Dec 31 22:00 gives days = 1 and minutes = 1440 + (1 - 22) * 60 = 180, that is +03:00.
    if (local.tm_year != utc.tm_year) days = local.tm_year > utc.tm_year ? 1 : -1;
    const int minutes = days * 24 * 60 + (local.tm_hour - utc.tm_hour) * 60 + (local.tm_min - utc.tm_min);
    char text[40];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    char offset[16];
    // The sign is printed apart and the magnitude split, so -330 minutes becomes "-05:30".
    std::snprintf(offset, sizeof offset, "%c%02d:%02d", minutes < 0 ? '-' : '+', std::abs(minutes) / 60,
                  std::abs(minutes) % 60);
    return std::string(text) + offset;
}

// Keys are written in this order, which ordered_json keeps. Dialogs are saved only when loaded,
// and "dialogs" and "messages" are left out when empty. The dump indents by 2, keeps non-ASCII
// text as UTF-8 and replaces invalid UTF-8 instead of throwing; a newline ends the file.
std::string calculationFileText(const CalculationForm& form, const std::string& saved) {
    const App& app = form.app();
    Json doc;
    doc["format"] = kCalculationFormat;
    doc["formatVersion"] = kCalculationFormatVersion;
    doc["programVersion"] = kProgramVersion;
    doc["form"] = form.name();
    doc["caption"] = form.caption();
    doc["saved"] = saved;
    doc["inputs"] = inputsOf(form);
    doc["results"] = resultsOf(form);
    if (const App::CalculationKind* kind = app.calculationKind(form.name())) {
        Json dialogs = Json::object();
        for (const std::string& name : kind->dialogsRead) {
            if (const Form* dialog = app.find(name)) dialogs[name] = inputsOf(*dialog);
        }
        if (!dialogs.empty()) doc["dialogs"] = std::move(dialogs);
    }
    const std::vector<std::string> messages = app.calculationMessages(form);
    if (!messages.empty()) doc["messages"] = messages;
    return doc.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

// Null on success. Only after the file is written does the form record its absolute path, or the
// given one when the absolute path cannot be formed.
std::optional<std::string> saveCalculation(CalculationForm& form, const fs::path& path) {
    const std::string text = calculationFileText(form, isoLocalTime(std::time(nullptr)));
    if (const std::error_code error = replaceFileContents(path, text))
        return quoted(path) + " kaydedilemedi: " + systemReason(error, true) + ".";
    std::error_code ignored;
    const fs::path absolute = fs::absolute(path, ignored);
    form.setCalculationFile(pathText(absolute.empty() ? path : absolute));
    return std::nullopt;
}

// A form already tied to a file proposes that file with the new extension. Otherwise the name is
// the caption after its last " - ", so "A - B" gives "B" plus the extension, placed in the uygpath
// folder.
fs::path proposedFileName(const CalculationForm& form, std::string_view extension) {
    if (!form.calculationFile().empty()) return textPath(form.calculationFile()).replace_extension(extension);
    const std::string& caption = form.caption();
    const auto dash = caption.rfind(" - ");
    std::string name = dash == std::string::npos ? caption : caption.substr(dash + 3);
    // A caption's slash would make a folder of it.
    std::replace(name.begin(), name.end(), '/', '-');
    return textPath(form.uygpath()) / textPath(name + std::string(extension));
}

OpenedCalculation openCalculation(App& app, const fs::path& path) {
    auto checked = readContent(app, path);
    // Nothing in the running program has changed yet when a file is refused here.
    if (checked.index() == 1) return {nullptr, quoted(path) + " açılamadı: " + std::get<1>(checked) + "."};
    const CalculationContent& content = std::get<0>(checked);

    // The form opens as its menu button opens it, from the menu.
    for (Form* loaded : app.loadedForms()) {
        if (loaded->role() != FormRole::Calculation) continue;
        dynamic_cast<CalculationForm&>(*loaded).returnToMenu();
        break;
    }
    Form* menu = app.find(MainMenuForm::kName);
    if (!menu) {
        menu = &app.load(MainMenuForm::kName);
        app.show(*menu);
    }
    // The form is opened by clicking its menu button, so it loads and shows as it would from the
    // menu.
    app.click(*menu, content.kind->menuButton);
    auto* form = dynamic_cast<CalculationForm*>(app.find(content.kind->form));
    if (!form) return {nullptr, quoted(path) + " açılamadı: Form menüden açılamadı."};

    // Restoring moves no focus: the form keeps the one its menu button gave.
    const auto focus = app.focusRequest();
    {
        const MessageHold hold(app);
        restoreInputs(app, *form, content.inputs);
        for (const auto& [name, inputs] : content.dialogs) restoreInputs(app, app.load(name), inputs);
    }
    // Refusals and focus requests made while restoring are dropped so that a later takeRefusal or
    // takeFocusRequest does not report them; the menu's focus is given back only if it was for
    // this instance.
    app.takeRefusal();
    app.takeFocusRequest();
    if (focus && focus->formId == form->instanceId()) app.setFocus(*form, form->control(focus->control));

    std::error_code ignored;
    const fs::path absolute = fs::absolute(path, ignored);
    // Tying the form to the file makes proposedFileName offer the same file on the next save.
    form->setCalculationFile(pathText(absolute.empty() ? path : absolute));
    return {form, {}};
}

}  // namespace zedezuva
