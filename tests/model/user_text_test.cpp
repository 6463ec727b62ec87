// The engine's texts for the user: patterns filled in the order a translation
// asks for, and every text through the translator the window hands in, with
// English where none is.
#include "model_fixtures.h"

#include "model/oscillator.h"
#include "model/user_text.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace vibrano {
namespace {

TEST(Fill, PutsTheArgumentsWhereThePatternSays) {
    struct Case {
        const char* pattern;
        std::initializer_list<std::string_view> arguments;
        const char* filled;
    };
    const Case cases[] = {
        {"%1: %2", {"Mass [kg]", "too large"}, "Mass [kg]: too large"},
        {"%2 (%1)", {"a", "b"}, "b (a)"}, // a translation's own order
        {"%1 and %1", {"x"}, "x and x"},  // used twice
        {"%1 %", {"0.1"}, "0.1 %"},       // a percent sign of its own
        {"%1", {"%2 stays"}, "%2 stays"}, // an argument is not read again
        {"%3 is not given", {"a", "b"}, "%3 is not given"},
        {"no %0 nor %a", {"x"}, "no %0 nor %a"},
    };
    for (const Case& c : cases) EXPECT_EQ(fill(c.pattern, c.arguments), c.filled) << c.pattern;
}

// A translation of a few texts, in the order a German sentence wants them.
std::map<std::pair<std::string, std::string>, std::string> translations;

std::string translated(const char* context, const char* source) {
    const auto found = translations.find({context, source});
    return found != translations.end() ? found->second : source;
}

class Translated : public ::testing::Test {
protected:
    void SetUp() override {
        translations = {
            {{"vibrano::Parameters", "Mass [kg]"}, "Masse [kg]"},
            {{"vibrano::Parameters", "%1: %2"}, "%2 (%1)"},
            {{"vibrano::Parameters", "%1 reads as 0; the mass must not be 0."},
             "%1 wird als 0 gelesen; die Masse darf nicht 0 sein."},
            {{"vibrano::Report", "period = %1 s"}, "Schwingungsdauer = %1 s"},
            {{"vibrano::Damping", "undamped"}, "ungedämpft"},
        };
        set_translator(&translated);
    }
    void TearDown() override { set_translator(nullptr); }
};

TEST_F(Translated, TheEngineSpeaksTheTranslatorsLanguage) {
    OscillatorState state;
    EXPECT_EQ(load_parameters(state, {"0", "3", "1", "0"})->message,
              "\"0\" wird als 0 gelesen; die Masse darf nicht 0 sein. (Masse [kg])");
    EXPECT_EQ(field_label(MassField), "Masse [kg]");
    EXPECT_NE(report_texts(fixtures::loaded({"2", "8", "0.5", "-1"}))
                  .summary.find("\rSchwingungsdauer = 3.14 s\r"),
              std::string::npos)
        << "the number keeps its period";
    EXPECT_EQ(regime_name(DampingRegime::undamped), "ungedämpft");
    // Texts without a translation stay English.
    EXPECT_EQ(regime_name(DampingRegime::overdamped), "overdamped");
}

TEST_F(Translated, WithoutATranslatorEveryTextIsEnglish) {
    set_translator(nullptr);
    OscillatorState state;
    EXPECT_EQ(load_parameters(state, {"0", "3", "1", "0"})->message,
              "Mass [kg]: \"0\" reads as 0; the mass must not be 0.");
    EXPECT_EQ(regime_name(DampingRegime::undamped), "undamped");
}

} // namespace
} // namespace vibrano
