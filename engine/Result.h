// Result<T>: the outcome of a load or I/O call, either a value or a readable error message.
// Programmer errors are asserts and bad content is a log line; Result is the third tier,
// for work that can fail for reasons outside the program (files, databases, arguments).
#pragma once

#include <cassert>
#include <optional>
#include <string>
#include <utility>

namespace engine {

template <class T>
class Result {
public:
    Result(T value) : value_(std::move(value)) {}  // NOLINT: implicit on purpose
    static Result Fail(std::string error) {
        Result r;
        r.error_ = std::move(error);
        return r;
    }

    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }
    T& value() {
        assert(ok());
        return *value_;
    }
    const T& value() const {
        assert(ok());
        return *value_;
    }
    T* operator->() { return &value(); }
    const std::string& error() const { return error_; }

private:
    Result() = default;
    std::optional<T> value_;
    std::string error_;
};

// Status: a Result without a value.
class Status {
public:
    static Status Ok() { return Status(); }
    static Status Fail(std::string error) {
        Status s;
        s.error_ = std::move(error);
        s.ok_ = false;
        return s;
    }
    bool ok() const { return ok_; }
    explicit operator bool() const { return ok_; }
    const std::string& error() const { return error_; }

private:
    bool ok_ = true;
    std::string error_;
};

}  // namespace engine
