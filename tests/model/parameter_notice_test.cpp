#include "model_fixtures.h"

#include "model/oscillator.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace vibrano {
namespace {

using fixtures::loaded;
using fixtures::Texts;

TEST(DecimalCommaWarning, NamesTheFieldWhatWasTypedAndWhatItReadsAs) {
    struct Case {
        Texts texts;
        std::optional<std::string> told;
    };
    const std::string ends = ": the number ends at the comma, and decimals take a period.";
    const Case cases[] = {
        {{"1,5", "3", "1", "0"}, "Mass [kg]: \"1,5\" is read as 1" + ends},
        {{"5", "3", "0,25", "-3,0e2"},
         "xo [m]: \"0,25\" is read as 0" + ends + " vo [m/s]: \"-3,0e2\" is read as -3" + ends},
        {{"5", "1.25,75", "1", "0"}, "k [N/m]: \"1.25,75\" is read as 1.25" + ends},
        // Long texts are quoted in short, as refusals quote them.
        {{"5", "3", "1", std::string(50, '1') + ",5"},
         "vo [m/s]: \"" + std::string(39, '1') + "\u2026\" is read as 1.1111111111111111e+49" +
             ends},
        {{"5 kg", "1, 2", "&H1,5", "0"}, std::nullopt},
        {fixtures::start_texts, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(decimal_comma_warning(c.texts), c.told) << c.texts[0] << " " << c.texts[1];
    }
}

TEST(ParameterNotice, TellsOncePerParameterSetTheCommaFirst) {
    const Texts stiff = {"5", "3e6", "1", "0"};
    const Texts same_numbers = {"5.0", "3000000", "1", "0"};
    const Texts other_start = {"5", "3e6", "0.5", "0"};
    const Texts comma = {"5", "3", "1,5", "0"};
    const Texts comma_same_numbers = {"5", "3", "1,7", "0"};
    const Texts stiff_comma = {"5", "3e6", "1,5", "0"};
    const std::string stiff_told = *coarse_step_warning(loaded(stiff));
    const std::string comma_told = *decimal_comma_warning(comma);
    ParameterNotice notice;
    struct Load {
        const Texts& texts;
        std::optional<std::string> told;
    };
    const Load loads[] = {
        {stiff, stiff_told},
        {stiff, std::nullopt},
        {same_numbers, std::nullopt},
        {other_start, *coarse_step_warning(loaded(other_start))},
        {other_start, std::nullopt},
        {fixtures::start_texts, std::nullopt},
        {stiff, stiff_told}, // the parameters did not stay the same in between
        {comma, comma_told},
        {comma, std::nullopt},
        // Other texts, typed with a comma again: told, though the numbers are the same.
        {comma_same_numbers, *decimal_comma_warning(comma_same_numbers)},
        {fixtures::start_texts, std::nullopt},
        // Both, the comma first; then neither, as neither the texts nor the
        // numbers have changed, nor when only the comma has gone.
        {stiff_comma,
         *decimal_comma_warning(stiff_comma) + "\n\n" + *coarse_step_warning(loaded(stiff_comma))},
        {stiff_comma, std::nullopt},
        {stiff, std::nullopt},
    };
    int n = 0;
    for (const Load& l : loads) {
        EXPECT_EQ(notice.after_load(loaded(l.texts), l.texts), l.told) << "load " << ++n;
    }
}

} // namespace
} // namespace vibrano
