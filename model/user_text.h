#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

namespace vibrano {

// The texts the programs show a user are written in English, each marked by
// user_text(context, source), which the window's translation tools collect
// as they collect Qt's own translate(context, source). A face that shows them
// in another language hands in its translator once (the window does); without
// one, as in the runner, every text is its English source, byte for byte.
using Translator = std::string (*)(const char* context, const char* source);

// Sets the translator of every later user_text; nullptr: English. Set before
// any thread asks for a text.
void set_translator(Translator translator);

// `source`, a UTF-8 text of `context`, in the user's language.
std::string user_text(const char* context, const char* source);

// `pattern` with %1 to %9 replaced by the arguments in that order, each put in
// as it stands (a "%1" inside an argument stays). A translation may put them
// in another order.
std::string fill(std::string_view pattern, std::initializer_list<std::string_view> arguments);

} // namespace vibrano
