#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vibrano {

// A command line read by the rules both programs have always read it by, and
// told about in the same words ("Missing value after '--mass'."):
// - "--name VALUE" or "--name=VALUE"; the value is the next argument whatever
//   it is, so "--x0 -0.5" and "--mass --help" give values. A repeated
//   option keeps every value; the last is the one read.
// - "--" alone makes every argument after it a plain argument; "-" alone is one.
// - After a single dash, either one-letter switches run together ("-h", "-hh")
//   or one word ("-platform", "-help"), which is how the window looks at its
//   command line before Qt has taken its own options out.
// Reading goes on past anything not understood, so that every option given
// is known: the window answers --help even beside Qt's options.
class CommandLine {
public:
    enum class SingleDash { letters, word };
    using Option = std::size_t;

    explicit CommandLine(SingleDash single_dash = SingleDash::letters)
        : single_dash_(single_dash) {}

    // Adds an option of `names` (without their dashes); returns what reads it.
    // A name of one letter is a switch's (as h): letters take no value.
    Option add(std::vector<std::string> names, bool takes_value);

    // Reads `arguments`, the program's name first. False when an option is
    // unknown, or its value is missing or unexpected.
    bool parse(const std::vector<std::string>& arguments);

    // What parse found.
    bool is_set(Option option) const { return options_[option].set; }
    // Every value `option` was given, in order; the last, or "" for none.
    const std::vector<std::string>& values(Option option) const { return options_[option].values; }
    std::string value(Option option) const;
    // The names no option has, as given after the dashes, in order.
    const std::vector<std::string>& unknown_names() const { return unknown_; }
    // The arguments that are neither an option nor an option's value.
    const std::vector<std::string>& plain_arguments() const { return plain_; }
    // The last value missing or unexpected, in a sentence; empty when none.
    const std::string& value_error() const { return value_error_; }

private:
    struct Entry {
        std::vector<std::string> names;
        bool takes_value = false;
        bool set = false;
        std::vector<std::string> values;
    };

    std::optional<Option> named(std::string_view name) const;
    bool found(std::string_view name);
    bool take_value(std::string_view name, const std::string& argument,
                    const std::vector<std::string>& arguments, std::size_t& at);
    bool read_letters(const std::string& argument, const std::vector<std::string>& arguments,
                      std::size_t& at);

    SingleDash single_dash_;
    std::vector<Entry> options_;
    std::vector<std::string> unknown_, plain_;
    std::string value_error_;
};

} // namespace vibrano
