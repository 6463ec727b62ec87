#pragma once
// A sweep's CSV read back: its rows split into columns, each row checked to
// have the header's columns.
#include "sim_outcome.h"

#include <gtest/gtest.h>

#include <charconv>
#include <optional>
#include <string>
#include <vector>

namespace vibrano {

inline const std::string sweep_header =
    "mass,k,x0,v0,friction,amplitude,vmax,amax,period,energy,measured_period,decay";

enum Column { Mass = 0, K = 1, X0 = 2, Period = 8, MeasuredPeriod = 10, Decay = 11 };

inline std::vector<std::string> fields(const std::string& line) {
    std::vector<std::string> result;
    std::size_t start = 0;
    for (std::size_t end; (end = line.find(',', start)) != std::string::npos; start = end + 1)
        result.push_back(line.substr(start, end - start));
    result.push_back(line.substr(start));
    return result;
}

inline std::optional<double> number(const std::string& text) {
    double value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || ptr != text.data() + text.size()) return {};
    return value;
}

// The rows of a sweep's CSV, the header checked and left out; every row must
// have the header's columns, an ordinary run's and an outgrown one's alike.
inline std::vector<std::vector<std::string>> table(const std::vector<std::string>& text) {
    std::vector<std::vector<std::string>> rows;
    EXPECT_FALSE(text.empty());
    if (text.empty()) return rows;
    EXPECT_EQ(text[0], sweep_header);
    const std::size_t columns = fields(sweep_header).size();
    for (std::size_t i = 1; i < text.size(); ++i) {
        rows.push_back(fields(text[i]));
        EXPECT_EQ(rows.back().size(), columns) << text[i];
    }
    return rows;
}

} // namespace vibrano
