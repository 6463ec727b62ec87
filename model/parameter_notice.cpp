/*
 * Builds the warnings shown after a parameter load. decimal_comma_warning checks each typed field
 * for a comma that cuts its number short. ParameterNotice remembers the previous texts and loaded
 * numbers so each warning appears only when its inputs change.
 */
#include "model/parameter_notice.h"

#include "model/number_text.h"
#include "model/parameters.h"
#include "model/quoted_text.h"
#include "model/user_text.h"

namespace vibrano {

std::optional<std::string> decimal_comma_warning(const std::array<std::string, 4>& texts) {
    std::string told;
    for (int field = 0; field < 4; ++field) {
        const std::string& typed = texts[static_cast<std::size_t>(field)];
        const std::optional<std::size_t> comma = decimal_comma_at(typed);
        if (!comma) continue;
        if (!told.empty()) told += ' ';
        told += fill(user_text("vibrano::ParameterNotice",
                               "%1: %2 is read as %3: the number ends at the comma, and "
                               "decimals take a period."),
                     {field_label(field), quote_typed(typed), shortest_text(parse_number(typed))});
    }
    if (told.empty()) return std::nullopt;
    return told;
}

std::optional<std::string> ParameterNotice::after_load(const OscillatorState& state,
                                                       const std::array<std::string, 4>& texts) {
    // Compared as loaded floats, so texts that differ but read the same, such as "1" and "1.0",
    // raise no new coarse-step warning.
    const std::array<float, 4> numbers{state.mass, state.stiffness, state.xo, state.vo};
    std::optional<std::string> commas, coarse;
    if (previous_texts_ != texts) commas = decimal_comma_warning(texts);
    if (previous_numbers_ != numbers) coarse = coarse_step_warning(state);
    // Both are stored even when nothing is warned, so repeating the same load stays silent.
    previous_texts_ = texts;
    previous_numbers_ = numbers;
    if (commas && coarse) return *commas + "\n\n" + *coarse;
    return commas ? commas : coarse;
}

} // namespace vibrano
