#include "figures/magnetic_field.h"

#include <cmath>

#include "figures/angles.h"

namespace orbical {

namespace {

constexpr int degree = wmm2025_degree;
constexpr double reference_radius = 6371.2;  // km, the model's
// WGS 84.
constexpr double semi_major_axis = 6378.137;  // km
constexpr double flattening = 1 / 298.257223563;
constexpr double eccentricity_squared = flattening * (2 - flattening);

constexpr std::size_t index(int n, int m) {
    return static_cast<std::size_t>(n * (n + 1) / 2 + m - 1);
}

// The Schmidt factors that turn Gauss-normalised Legendre functions into the
// semi-normalised ones the coefficients are given for.
struct SchmidtFactors {
    std::array<double, wmm2025_coefficient_count> s{};
    SchmidtFactors() {
        double previous = 1.0;
        for (int n = 1; n <= degree; ++n) {
            previous *= (2.0 * n - 1.0) / n;
            double factor = previous;
            s[index(n, 0)] = factor;
            for (int m = 1; m <= n; ++m) {
                factor *= std::sqrt((n - m + 1.0) * (m == 1 ? 2.0 : 1.0) / (n + m));
                s[index(n, m)] = factor;
            }
        }
    }
};

const SchmidtFactors& schmidt() {
    static const SchmidtFactors factors;
    return factors;
}

// The Legendre recursion's factors ((n-1)^2 - m^2) / ((2n-1)(2n-3)), for m up to n - 2.
struct RecursionFactors {
    double k[degree + 1][degree + 1]{};
    RecursionFactors() {
        for (int n = 2; n <= degree; ++n)
            for (int m = 0; m <= n - 2; ++m)
                k[n][m] = ((n - 1.0) * (n - 1.0) - m * m) / ((2.0 * n - 1.0) * (2.0 * n - 3.0));
    }
};

const RecursionFactors& recursion_factors() {
    static const RecursionFactors factors;
    return factors;
}

}  // namespace

bool magnetic_model_covers(double year) {
    return year >= wmm2025_epoch && year <= wmm2025_valid_until;
}

MagneticField::MagneticField(double year) {
    // Kept order by order (m, then n), as declination sums them.
    const double elapsed = year - wmm2025_epoch;
    const auto& s = schmidt().s;
    std::size_t i = 0;
    for (int m = 0; m <= degree; ++m)
        for (int n = std::max(m, 1); n <= degree; ++n, ++i) {
            const GaussCoefficient& c = wmm2025_coefficients[index(n, m)];
            g_[i] = (c.g + elapsed * c.dg) * s[index(n, m)];
            h_[i] = (c.h + elapsed * c.dh) * s[index(n, m)];
        }
}

double MagneticField::declination(double latitude, double longitude, double height_km) const {
    return horizontal_field(latitude, longitude, height_km).declination;
}

HorizontalField MagneticField::horizontal_field(double latitude, double longitude,
                                                double height_km) const {
    // Geodetic to geocentric spherical coordinates.
    const double phi = latitude * to_radians;
    const double sin_phi = std::sin(phi);
    const double cos_phi = std::cos(phi);
    const double normal_radius =
        semi_major_axis / std::sqrt(1.0 - eccentricity_squared * sin_phi * sin_phi);
    const double p = (normal_radius + height_km) * cos_phi;
    const double z = (normal_radius * (1.0 - eccentricity_squared) + height_km) * sin_phi;
    const double r = std::sqrt(p * p + z * z);
    // The colatitude's cosine and sine; at a pole the sine is kept off 0, where the
    // declination has no meaning but must not be a NaN.
    const double cos_theta = z / r;
    const double sin_theta = std::max(p / r, 1e-12);
    const double lambda = longitude * to_radians;

    // cos(m lambda) and sin(m lambda) by the angle-addition formulas.
    double cos_m[degree + 1], sin_m[degree + 1];
    cos_m[0] = 1.0;
    sin_m[0] = 0.0;
    const double cos_lambda = std::cos(lambda), sin_lambda = std::sin(lambda);
    for (int m = 1; m <= degree; ++m) {
        cos_m[m] = cos_m[m - 1] * cos_lambda - sin_m[m - 1] * sin_lambda;
        sin_m[m] = sin_m[m - 1] * cos_lambda + cos_m[m - 1] * sin_lambda;
    }
    // (a / r)^(n + 2).
    double radius_power[degree + 1];
    radius_power[0] = reference_radius / r * (reference_radius / r);
    for (int n = 1; n <= degree; ++n)
        radius_power[n] = radius_power[n - 1] * (reference_radius / r);

    // North (x), east (y) and down (z) in the spherical frame, order by order: for each m the
    // Gauss-normalised P(n, m)(cos theta) and its derivative in theta follow from the two
    // before them in n, starting from P(m, m) on the diagonal.
    const auto& k = recursion_factors().k;
    double north = 0.0, east = 0.0, down = 0.0;
    double diagonal = 1.0, diagonal_derivative = 0.0;  // P(m, m) and its derivative
    std::size_t i = 0;
    for (int m = 0; m <= degree; ++m) {
        if (m > 0) {
            diagonal_derivative = sin_theta * diagonal_derivative + cos_theta * diagonal;
            diagonal *= sin_theta;
        }
        double p_nm = diagonal, dp_nm = diagonal_derivative;  // at n = m
        double p_before = 0.0, dp_before = 0.0;               // at n - 1
        for (int n = m; n <= degree; ++n) {
            if (n > m) {
                const double next = cos_theta * p_nm - k[n][m] * p_before;
                const double d_next = cos_theta * dp_nm - sin_theta * p_nm - k[n][m] * dp_before;
                p_before = p_nm;
                dp_before = dp_nm;
                p_nm = next;
                dp_nm = d_next;
            }
            if (n == 0) continue;
            const double cosine_part = g_[i] * cos_m[m] + h_[i] * sin_m[m];
            const double sine_part = g_[i] * sin_m[m] - h_[i] * cos_m[m];
            ++i;
            north += radius_power[n] * cosine_part * dp_nm;
            east += radius_power[n] * m * sine_part * p_nm;
            down -= radius_power[n] * (n + 1) * cosine_part * p_nm;
        }
    }
    east /= sin_theta;
    // The north component turned from the geocentric to the geodetic frame; the east
    // component is the same in both.
    // psi = geocentric latitude - geodetic latitude, from their sines and cosines.
    const double sin_psi = z / r * cos_phi - p / r * sin_phi;
    const double cos_psi = p / r * cos_phi + z / r * sin_phi;
    const double geodetic_north = north * cos_psi - down * sin_psi;
    return {std::atan2(east, geodetic_north) * to_degrees, std::hypot(east, geodetic_north)};
}

}  // namespace orbical
