/*
 * Runs run_sim in this process with its output and error streams going to temporary files, then
 * returns the exit code and both texts. The lines helper splits caught text at line feeds.
 */
#pragma once
// run_sim in-process, its streams caught in temporary files.
#include "sim/sim_command.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace vibrano {

struct Outcome {
    int code;
    std::string out, err;
};

inline std::string contents(std::FILE* file) {
    // Rewinds first, since run_sim leaves the position at the end of what it wrote. The file is
    // closed afterwards, so each one can be read only once.
    std::rewind(file);
    std::string text;
    char buf[1 << 14];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, file)) > 0;) text.append(buf, n);
    std::fclose(file);
    return text;
}

// The program's arguments, its name first.
inline std::vector<std::string> command(const std::vector<std::string>& args) {
    std::vector<std::string> arguments{"vibrano-sim"};
    arguments.insert(arguments.end(), args.begin(), args.end());
    return arguments;
}

inline Outcome sim(const std::vector<std::string>& args) {
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    const int code = run_sim(command(args), out, err);
    return {code, contents(out), contents(err)};
}

inline std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        result.push_back(text.substr(start, end - start));
    // For "a\nb\n" this gives {"a","b"} and start ends at 4, the size. For "a\nb" the text after
    // the last line feed is dropped and this check fails.
    EXPECT_EQ(start, text.size()) << "the last line has no line feed";
    return result;
}

} // namespace vibrano
