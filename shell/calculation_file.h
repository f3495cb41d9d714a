#pragma once

// The calculation file (.zedezuva): a calculation form's inputs, its results
// and the inputs of the dialogs its "Hesapla" reads, kept as UTF-8 JSON so
// that a sizing can be saved, opened again and computed without a window.

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zedezuva {

class App;
class CalculationForm;

inline constexpr std::string_view kCalculationFileExtension = ".zedezuva";
inline constexpr std::string_view kCalculationFormat = "zedezuva-calculation";
// The newest format this program writes and opens.
inline constexpr int kCalculationFormatVersion = 1;
// A larger file is no calculation file and is not read.
inline constexpr std::uintmax_t kCalculationFileSizeLimit = 1024 * 1024;

// The moment `time` in local time, ISO 8601 with the offset from UTC, e.g.
// "2026-12-13T09:30:00+01:00".
std::string isoLocalTime(std::time_t time);

// The file's text for the form as it stands: format, version, form, caption,
// the time `saved`, every input by control name (texts as they stand, lists'
// texts, options and check boxes true or false), the result fields as shown,
// the inputs of each loaded dialog that the form's "Hesapla" reads, and the
// warnings and advice of its last "Hesapla" when there were any.
std::string calculationFileText(const CalculationForm& form, const std::string& saved);

// Writes the form's file to `path` without ever leaving a half-written file
// or damaging the one that was there, and remembers the file on the form.
// On failure returns the message that names the file and the system's
// reason; nothing else has changed.
std::optional<std::string> saveCalculation(CalculationForm& form, const std::filesystem::path& path);

// The name a file dialog proposes for the form's calculation file or sheet
// (`extension` ".zedezuva" or ".pdf"): the calculation file it came from
// with that extension, else the part of its caption after the program's
// name in the working folder ("Kaldırma Sistemleri.zedezuva").
std::filesystem::path proposedFileName(const CalculationForm& form, std::string_view extension);

// A calculation file opened, or the one message that says why not.
struct OpenedCalculation {
    CalculationForm* form = nullptr;
    std::string error;
};

// Reads and checks the whole file first: a file that cannot be read, is no
// UTF-8 JSON calculation of a format this program knows, names no
// calculation form, or names an input that form does not have or gives it a
// value of the wrong kind is refused with one message naming the file and
// the reason, and nothing changes. Otherwise the file's form is opened as its
// menu button opens it (the calculation form on screen goes back to the
// menu first) and its inputs are restored: first in reading order as the
// user fills a form (a list text that is an item is picked, any other typed;
// texts typed into enabled fields; options and check boxes clicked where
// they differ), then every saved text is written once more, so that no
// default written by a later choice stays. The dialogs the file holds are
// restored the same way, loaded but not shown. No message box is shown
// meanwhile, and the results stay empty until "Hesapla".
OpenedCalculation openCalculation(App& app, const std::filesystem::path& path);

}  // namespace zedezuva
