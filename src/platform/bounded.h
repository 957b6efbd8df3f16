// Arrays with declared lower and upper bounds. An index outside them is a
// fault, never a silent write. A floating index is rounded half to even, as
// every conversion of a number to a whole number is (CInt).
#pragma once

#include <array>
#include <string>
#include <type_traits>

#include "platform/numeric.h"

namespace rt {

namespace detail {

template <class I>
long index(I i) {
    if constexpr (std::is_floating_point_v<I>) {
        return CLng(static_cast<double>(i));
    } else {
        return static_cast<long>(i);
    }
}

[[noreturn]] inline void outOfRange() { fault("Subscript out of range"); }

}  // namespace detail

template <class T, long Lo, long Hi>
class BArray {
    static_assert(Hi >= Lo, "empty bounds");

public:
    static constexpr long lo = Lo;
    static constexpr long hi = Hi;
    static constexpr long size = Hi - Lo + 1;

    template <class I>
    T& operator()(I i) {
        return a_[slot(i)];
    }
    template <class I>
    const T& operator()(I i) const {
        return a_[slot(i)];
    }
    template <class I>
    T& operator[](I i) {
        return a_[slot(i)];
    }
    template <class I>
    const T& operator[](I i) const {
        return a_[slot(i)];
    }
    template <class I>
    static bool inBounds(I i) {
        long k = detail::index(i);
        return k >= Lo && k <= Hi;
    }

    // Erase: every element back to its empty value.
    void clear() { a_.fill(T{}); }
    void fill(const T& v) { a_.fill(v); }
    // The elements in order, element Lo first (for kernels on plain arrays).
    T* data() { return a_.data(); }
    const T* data() const { return a_.data(); }

private:
    template <class I>
    static size_t slot(I i) {
        long k = detail::index(i);
        if (k < Lo || k > Hi) detail::outOfRange();
        return static_cast<size_t>(k - Lo);
    }
    std::array<T, static_cast<size_t>(size)> a_{};
};

// Two-dimensional table: first index Lo1..Hi1, second Lo2..Hi2.
template <class T, long Lo1, long Hi1, long Lo2, long Hi2>
class BArray2 {
    static_assert(Hi1 >= Lo1 && Hi2 >= Lo2, "empty bounds");

public:
    static constexpr long lo1 = Lo1, hi1 = Hi1, lo2 = Lo2, hi2 = Hi2;

    template <class I, class J>
    T& operator()(I i, J j) {
        return a_[slot(i, j)];
    }
    template <class I, class J>
    const T& operator()(I i, J j) const {
        return a_[slot(i, j)];
    }
    template <class I, class J>
    static bool inBounds(I i, J j) {
        long a = detail::index(i), b = detail::index(j);
        return a >= Lo1 && a <= Hi1 && b >= Lo2 && b <= Hi2;
    }

    void clear() { a_.fill(T{}); }
    // The elements row by row (first index), element (Lo1, Lo2) first.
    T* data() { return a_.data(); }
    const T* data() const { return a_.data(); }
    static constexpr long rowLength = Hi2 - Lo2 + 1;

private:
    static constexpr long n2 = Hi2 - Lo2 + 1;
    template <class I, class J>
    static size_t slot(I i, J j) {
        long a = detail::index(i), b = detail::index(j);
        if (a < Lo1 || a > Hi1 || b < Lo2 || b > Hi2) detail::outOfRange();
        return static_cast<size_t>((a - Lo1) * n2 + (b - Lo2));
    }
    std::array<T, static_cast<size_t>((Hi1 - Lo1 + 1) * (Hi2 - Lo2 + 1))> a_{};
};

}  // namespace rt
