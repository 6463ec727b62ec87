#include "options/command_line.h"

namespace vibrano {
namespace {

// A UTF-8 byte that continues a character rather than starting one.
bool continues(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The name in `argument` after its `dashes`, up to an "=".
std::string_view name_after(std::string_view argument, std::size_t dashes) {
    const std::size_t equals = argument.find('=');
    return argument.substr(dashes, equals == std::string_view::npos ? equals : equals - dashes);
}

} // namespace

CommandLine::Option CommandLine::add(std::vector<std::string> names, bool takes_value) {
    options_.push_back({std::move(names), takes_value, false, {}});
    return options_.size() - 1;
}

std::string CommandLine::value(Option option) const {
    const std::vector<std::string>& given = options_[option].values;
    return given.empty() ? std::string() : given.back();
}

std::optional<CommandLine::Option> CommandLine::named(std::string_view name) const {
    for (Option o = 0; o < options_.size(); ++o)
        for (const std::string& n : options_[o].names)
            if (n == name) return o;
    return std::nullopt;
}

bool CommandLine::found(std::string_view name) {
    const std::optional<Option> option = named(name);
    if (option)
        options_[*option].set = true;
    else
        unknown_.emplace_back(name);
    return bool(option);
}

// The value of option `name` (nothing when it is unknown), found in `argument`
// after an "=" or else in the next argument, which `at` then moves to.
bool CommandLine::take_value(std::string_view name, const std::string& argument,
                             const std::vector<std::string>& arguments, std::size_t& at) {
    const std::optional<Option> option = named(name);
    if (!option) return true;
    Entry& entry = options_[*option];
    const std::size_t equals = argument.find('=');
    if (!entry.takes_value) {
        if (equals == std::string::npos) return true;
        value_error_ = "Unexpected value after '" + argument.substr(0, equals) + "'.";
        return false;
    }
    if (equals != std::string::npos) {
        entry.values.push_back(argument.substr(equals + 1));
        return true;
    }
    if (++at == arguments.size()) {
        value_error_ = "Missing value after '" + argument + "'.";
        return false;
    }
    entry.values.push_back(arguments[at]);
    return true;
}

// Switches run together after one dash, each a character ("-hh"). A known
// one that takes a value takes the rest of the argument, after an "=" if one
// follows it ("-k8", "-k=8"), or else the next argument; an "=" after a
// known switch ends them, and is then a value none of them takes.
bool CommandLine::read_letters(const std::string& argument,
                               const std::vector<std::string>& arguments, std::size_t& at) {
    bool understood = true;
    std::string_view letter;
    for (std::size_t start = 1, end = 1; start < argument.size(); start = end) {
        for (end = start + 1; end < argument.size() && continues(argument[end]);) ++end;
        letter = std::string_view(argument).substr(start, end - start);
        if (!found(letter)) {
            understood = false;
            continue;
        }
        Entry& entry = options_[*named(letter)];
        if (entry.takes_value) {
            if (end == argument.size()) break; // its value is the next argument
            entry.values.push_back(argument.substr(argument[end] == '=' ? end + 1 : end));
            return understood;
        }
        if (end < argument.size() && argument[end] == '=') break;
    }
    return take_value(letter, argument, arguments, at) && understood;
}

bool CommandLine::parse(const std::vector<std::string>& arguments) {
    bool understood = true;
    bool plain_only = false;
    for (std::size_t at = 1; at < arguments.size(); ++at) {
        const std::string& argument = arguments[at];
        if (plain_only || argument.size() < 2 || argument[0] != '-') {
            plain_.push_back(argument);
        } else if (argument == "--") {
            plain_only = true;
        } else if (argument[1] != '-' && single_dash_ == SingleDash::letters) {
            understood = read_letters(argument, arguments, at) && understood;
        } else {
            const std::string_view name = name_after(argument, argument[1] == '-' ? 2 : 1);
            understood = found(name) && take_value(name, argument, arguments, at) && understood;
        }
    }
    return understood;
}

} // namespace vibrano
