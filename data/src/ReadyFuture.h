#pragma once

#include <future>
#include <stdexcept>
#include <string>

namespace Data {

// The outcome of an operation that has already run, as the file lists hand it to QML.
inline std::future<bool> readyFuture(bool value) {
    std::promise<bool> promise;
    promise.set_value(value);
    return promise.get_future();
}

// An operation that did its work but failed to keep it: QML receives the text as its error.
inline std::future<bool> failedFuture(const std::string& error) {
    std::promise<bool> promise;
    promise.set_exception(std::make_exception_ptr(std::runtime_error(error)));
    return promise.get_future();
}

} // namespace Data
