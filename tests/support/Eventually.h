#pragma once

#include <chrono>
#include <thread>

namespace KZ16Testing {

// Polls done() every millisecond until it holds; false once patience has passed. For a state
// another thread reaches; a test that must wait for an event says so by its condition.
template <typename Done>
bool eventually(Done done, std::chrono::milliseconds patience = std::chrono::seconds(5)) {
    const auto until = std::chrono::steady_clock::now() + patience;
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

} // namespace KZ16Testing
