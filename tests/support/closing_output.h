#pragma once
// An output for run_sim that closes part way, as a pipe whose reader has gone.
#include "sim_outcome.h"

#include <cerrno>
#include <cstdio>
#include <string>
#include <sys/types.h>
#include <vector>

namespace vibrano {

// An output that takes whole writes until it holds `limit` bytes, then fails
// every write as a pipe whose reader has gone.
class ClosingOutput {
public:
    explicit ClosingOutput(std::size_t limit)
        : limit_(limit), file_(fopencookie(this, "w", {nullptr, &take, nullptr, nullptr})) {}
    ~ClosingOutput() { std::fclose(file_); }
    ClosingOutput(const ClosingOutput&) = delete;
    ClosingOutput& operator=(const ClosingOutput&) = delete;

    std::FILE* file() const { return file_; }
    // The whole lines taken.
    std::vector<std::string> lines() const {
        return vibrano::lines(taken_.substr(0, taken_.rfind('\n') + 1));
    }

private:
    static ssize_t take(void* cookie, const char* text, std::size_t size) {
        auto* self = static_cast<ClosingOutput*>(cookie);
        if (self->taken_.size() >= self->limit_) {
            errno = EPIPE;
            return -1;
        }
        self->taken_.append(text, size);
        return ssize_t(size);
    }

    std::size_t limit_;
    std::string taken_;
    std::FILE* file_;
};

} // namespace vibrano
