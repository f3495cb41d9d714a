#pragma once

#include <cmath>
#include <initializer_list>

namespace zedezuva {

// Shown instead of results that would not be numbers: typed values so large
// (in exponent form) that the arithmetic overflows.
inline constexpr const char* kTooLargeMessage = "Girilen değerler hesap için çok büyük!";

inline bool allFinite(std::initializer_list<double> values) {
    for (double v : values) {
        if (!std::isfinite(v)) return false;
    }
    return true;
}

}  // namespace zedezuva
