// The World Magnetic Model 2025's coefficients, as published by NOAA.
#pragma once

#include <array>
#include <cstddef>

namespace orbical {

struct GaussCoefficient {
    int n, m;
    double g, h;    // nT at the epoch
    double dg, dh;  // nT a year
};

constexpr int wmm2025_degree = 12;
constexpr double wmm2025_epoch = 2025.0;
constexpr double wmm2025_valid_until = 2030.0;
constexpr std::size_t wmm2025_coefficient_count = 90;  // n from 1 to 12, m from 0 to n

extern const std::array<GaussCoefficient, wmm2025_coefficient_count> wmm2025_coefficients;

}  // namespace orbical
