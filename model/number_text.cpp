#include "model/number_text.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace vibrano {
namespace {

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// Walks the text and hands out the characters that are not blanks.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}
    char peek() {
        while (pos_ < text_.size() && is_blank(text_[pos_])) ++pos_;
        return pos_ < text_.size() ? text_[pos_] : '\0';
    }
    void take() { ++pos_; }
    // Just past the last character taken.
    std::size_t at() const { return pos_; }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

char upper(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }

int digit_value(char c, int base) {
    int d = -1;
    if (c >= '0' && c <= '9')
        d = c - '0';
    else if (upper(c) >= 'A' && upper(c) <= 'F')
        d = upper(c) - 'A' + 10;
    return d < base ? d : -1;
}

// &H1F, &O17: an unsigned integer; huge ones just grow (the caller refuses them).
double read_radix(Reader& in, int base) {
    double value = 0;
    for (int d; (d = digit_value(in.peek(), base)) >= 0; in.take()) value = value * base + d;
    return value;
}

// A number read from a text, and where the reading stopped: just past the
// last character that became part of the number.
struct Reading {
    double value;
    std::size_t end;
};

// Sign, digits, one period, exponent: copied into a clean text for from_chars,
// which is exact and ignores the locale.
Reading read_decimal(Reader& in) {
    std::string clean;
    if (in.peek() == '+' || in.peek() == '-') {
        clean += in.peek();
        in.take();
    }
    std::size_t end = in.at();
    bool any_digit = false, seen_point = false;
    // The value is 0.ddd times 10 to the magnitude, before the E part: one
    // more for every digit before the point from the first significant one,
    // one less for every 0 after the point before the first significant one.
    long long magnitude = 0;
    bool significant = false;
    for (char c = in.peek();; c = in.peek()) {
        if (c >= '0' && c <= '9') {
            any_digit = true;
            if (c != '0') significant = true;
            if (significant && !seen_point) ++magnitude;
            if (!significant && seen_point) --magnitude;
        } else if (c == '.' && !seen_point) {
            seen_point = true;
        } else {
            break;
        }
        clean += c;
        in.take();
        end = in.at();
    }
    if (!any_digit) return {0, end};

    // An exponent beyond any text's digit count decides as well as its own
    // value: it is held at that, so that it never overflows.
    constexpr long long decisive_exponent = 100'000'000'000'000'000;
    long long exponent = 0;
    char e = upper(in.peek());
    if (e == 'E' || e == 'D') {
        in.take();
        std::string exp_text = "e";
        if (in.peek() == '+' || in.peek() == '-') {
            exp_text += in.peek();
            in.take();
        }
        bool exp_digits = false;
        for (char c = in.peek(); c >= '0' && c <= '9'; c = in.peek()) {
            exp_digits = true;
            exp_text += c;
            if (exponent < decisive_exponent) exponent = exponent * 10 + (c - '0');
            in.take();
        }
        if (exp_digits) {
            end = in.at();
            clean += exp_text;
            if (exp_text[1] == '-') exponent = -exponent;
        } else {
            exponent = 0;
        }
    }

    double value = 0;
    const char* first = clean.data();
    if (*first == '+') ++first;
    auto [ptr, ec] = std::from_chars(first, clean.data() + clean.size(), value);
    if (ec == std::errc::result_out_of_range) {
        bool negative = clean[0] == '-';
        bool huge = significant && magnitude + exponent > 0;
        value = huge ? std::numeric_limits<double>::infinity() : 0.0;
        if (negative) value = -value;
    }
    return {value, end};
}

// &H and &O texts are whole numbers of their own: none of them ends at a
// decimal point, so their reading has no end to look at.
constexpr std::size_t no_decimal_end = std::string_view::npos;

Reading read_number(std::string_view text) {
    Reader in(text);
    if (in.peek() == '&') {
        in.take();
        char kind = upper(in.peek());
        if (kind == 'H' || kind == 'O') {
            in.take();
            return {read_radix(in, kind == 'H' ? 16 : 8), no_decimal_end};
        }
        return {0, no_decimal_end};
    }
    return read_decimal(in);
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

} // namespace

double parse_number(std::string_view text) { return read_number(text).value; }

std::optional<std::size_t> decimal_comma_at(std::string_view text) {
    std::size_t at = read_number(text).end;
    if (at == no_decimal_end) return std::nullopt;
    // The reader skips blanks anywhere, so the first character it refused is
    // the first one after them.
    while (at < text.size() && is_blank(text[at])) ++at;
    if (at + 1 < text.size() && text[at] == ',' && is_digit(text[at + 1])) return at;
    return std::nullopt;
}

std::string format_fixed(double value, Pattern pattern) {
    const std::size_t decimals = pattern == Pattern::OneDecimal ? 1 : 2;
    if (!std::isfinite(value))
        return std::isnan(value) ? "NaN" : (value < 0 ? "-Infinity" : "Infinity");

    // The exact decimal expansion to 40 places settles every halfway case of a
    // double at one or two decimals, so rounding is done on the digits.
    char buf[512];
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::fixed, 40);
    std::string digits(buf, res.ptr);
    std::size_t point = digits.find('.');
    std::string kept = digits.substr(0, point) + digits.substr(point + 1, decimals);
    if (digits[point + 1 + decimals] >= '5') { // 5 and beyond, halfway included: away from zero
        std::size_t i = kept.size();
        for (; i > 0 && kept[i - 1] == '9'; --i) kept[i - 1] = '0';
        if (i == 0)
            kept.insert(kept.begin(), '1');
        else
            ++kept[i - 1];
    }
    std::string out = value < 0 ? "-" : "";
    out += kept.substr(0, kept.size() - decimals);
    out += '.';
    out += kept.substr(kept.size() - decimals);
    return out;
}

std::string shortest_text(double value) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    return std::string(text, written.ptr);
}

} // namespace vibrano
