#pragma once
// Holds one reference of a reference-counted component and releases it.

#include <utility>

template <class T>
class CGrauderPtr {
public:
    CGrauderPtr() = default;
    // Takes over a reference the caller holds (a factory's out pointer).
    explicit CGrauderPtr(T* owned) : m_p(owned) {}
    ~CGrauderPtr() { Reset(); }
    CGrauderPtr(const CGrauderPtr& other) : m_p(other.m_p)
    {
        if (m_p)
            m_p->AddRef();
    }
    CGrauderPtr(CGrauderPtr&& other) noexcept : m_p(std::exchange(other.m_p, nullptr)) {}
    CGrauderPtr& operator=(CGrauderPtr other) noexcept
    {
        std::swap(m_p, other.m_p);
        return *this;
    }

    void Reset(T* owned = nullptr)
    {
        if (m_p)
            m_p->Release();
        m_p = owned;
    }
    // For a factory's out pointer: releases what is held and gives the slot.
    T** Out()
    {
        Reset();
        return &m_p;
    }
    T* Get() const { return m_p; }
    T* operator->() const { return m_p; }
    explicit operator bool() const { return m_p != nullptr; }

private:
    T* m_p = nullptr;
};
