// Stands in for the catalogue program Tovu.exe in the Windows tests. It
// appends one line to the file that ZEDEZUVA_STAND_IN_RECORD names: its
// current folder (UTF-8), the number of its arguments and the window state
// it was asked to show (-1 when none), as "folder|arguments|show".

#include <windows.h>

#include <cstdio>
#include <string>

namespace {

std::string utf8(const std::wstring& text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1) return {};
    std::string bytes(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, bytes.data(), size, nullptr, nullptr);
    bytes.pop_back();  // the terminating zero
    return bytes;
}

}  // namespace

int main(int argc, char**) {
    wchar_t record[MAX_PATH];
    const DWORD recordLength = GetEnvironmentVariableW(L"ZEDEZUVA_STAND_IN_RECORD", record, MAX_PATH);
    if (recordLength == 0 || recordLength >= MAX_PATH) return 2;

    std::wstring folder(GetCurrentDirectoryW(0, nullptr), L'\0');
    folder.resize(GetCurrentDirectoryW(static_cast<DWORD>(folder.size()), folder.data()));

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    GetStartupInfoW(&startup);
    const int show = (startup.dwFlags & STARTF_USESHOWWINDOW) != 0 ? startup.wShowWindow : -1;

    const std::string line = utf8(folder) + "|" + std::to_string(argc - 1) + "|" + std::to_string(show) + "\n";
    FILE* file = _wfopen(record, L"ab");
    if (file == nullptr) return 1;
    const bool written = std::fwrite(line.data(), 1, line.size(), file) == line.size();
    return std::fclose(file) == 0 && written ? 0 : 1;
}
