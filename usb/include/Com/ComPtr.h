#pragma once

#include <utility>

namespace Com {

// Holds one reference to a COM object and releases it when it goes.
template <typename T>
class ComPtr {
public:
    ComPtr() = default;
    // Takes over a reference the caller already holds.
    static ComPtr adopt(T* object) {
        ComPtr held;
        held.m_object = object;
        return held;
    }
    // Adds a reference of its own.
    static ComPtr share(T* object) {
        if (object != nullptr) {
            object->AddRef();
        }
        return adopt(object);
    }

    ComPtr(const ComPtr& other)
        : m_object(other.m_object) {
        if (m_object != nullptr) {
            m_object->AddRef();
        }
    }
    ComPtr(ComPtr&& other) noexcept
        : m_object(std::exchange(other.m_object, nullptr)) {}
    ComPtr& operator=(ComPtr other) noexcept {
        std::swap(m_object, other.m_object);
        return *this;
    }
    ~ComPtr() { reset(); }

    void reset() {
        if (T* object = std::exchange(m_object, nullptr)) {
            object->Release();
        }
    }
    // Gives up the reference to the caller.
    T* detach() { return std::exchange(m_object, nullptr); }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    explicit operator bool() const { return m_object != nullptr; }
    // For out parameters: releases what is held and returns where to store a new reference.
    T** put() {
        reset();
        return &m_object;
    }

private:
    T* m_object = nullptr;
};

} // namespace Com
