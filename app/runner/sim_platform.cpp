/*
 * Gives vibrano-sim its command line in UTF-8 and a byte-exact stdout; only the Windows branch
 * does work, rebuilding the arguments from the wide command line.
 */
#include "app/runner/sim_platform.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <shellapi.h>

#include <cstdio>
#endif

namespace vibrano {

#ifdef _WIN32

namespace {

std::string utf8_of(const wchar_t* wide) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    // With a length of -1 the count includes the terminating zero, so 1 means an empty string and
    // 0 a failed conversion; both give empty text.
    if (size <= 1) return {};
    std::string text(std::size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide, -1, text.data(), size, nullptr, nullptr);
    text.pop_back(); // the terminating zero, counted in size
    return text;
}

} // namespace

std::vector<std::string> program_arguments(int argc, char* argv[]) {
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    // If the wide command line cannot be split, the arguments fall back to argv as the C library
    // gave it.
    if (!wide) return {argv, argv + argc};
    std::vector<std::string> arguments;
    for (int i = 0; i < count; ++i) arguments.push_back(utf8_of(wide[i]));
    LocalFree(wide);
    return arguments;
}

void write_stdout_as_bytes() { _setmode(_fileno(stdout), _O_BINARY); }

#else

std::vector<std::string> program_arguments(int argc, char* argv[]) { return {argv, argv + argc}; }

void write_stdout_as_bytes() {}

#endif

} // namespace vibrano
