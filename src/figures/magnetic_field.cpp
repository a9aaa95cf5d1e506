#include "figures/magnetic_field.h"

#include <cmath>
#include <numbers>

namespace orbical {

namespace {

constexpr double to_radians = std::numbers::pi / 180.0;
constexpr double to_degrees = 180.0 / std::numbers::pi;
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

}  // namespace

bool magnetic_model_covers(double year) {
    return year >= wmm2025_epoch && year <= wmm2025_valid_until;
}

MagneticField::MagneticField(double year) {
    const double elapsed = year - wmm2025_epoch;
    const auto& s = schmidt().s;
    for (std::size_t i = 0; i < wmm2025_coefficient_count; ++i) {
        const GaussCoefficient& c = wmm2025_coefficients[i];
        g_[i] = (c.g + elapsed * c.dg) * s[i];
        h_[i] = (c.h + elapsed * c.dh) * s[i];
    }
}

double MagneticField::declination(double latitude, double longitude, double height_km) const {
    // Geodetic to geocentric spherical coordinates.
    const double phi = latitude * to_radians;
    const double sin_phi = std::sin(phi);
    const double cos_phi = std::cos(phi);
    const double normal_radius =
        semi_major_axis / std::sqrt(1.0 - eccentricity_squared * sin_phi * sin_phi);
    const double p = (normal_radius + height_km) * cos_phi;
    const double z = (normal_radius * (1.0 - eccentricity_squared) + height_km) * sin_phi;
    const double r = std::hypot(p, z);
    // The colatitude's cosine and sine; at a pole the sine is kept off 0, where the
    // declination has no meaning but must not be a NaN.
    const double cos_theta = z / r;
    const double sin_theta = std::max(p / r, 1e-12);
    const double lambda = longitude * to_radians;

    // Gauss-normalised P(n, m)(cos theta) and their derivatives in theta, by recursion.
    std::array<std::array<double, degree + 1>, degree + 1> pnm{}, dpnm{};
    pnm[0][0] = 1.0;
    for (int n = 1; n <= degree; ++n) {
        for (int m = 0; m <= n; ++m) {
            if (m == n) {
                pnm[n][n] = sin_theta * pnm[n - 1][n - 1];
                dpnm[n][n] = sin_theta * dpnm[n - 1][n - 1] + cos_theta * pnm[n - 1][n - 1];
            } else {
                const double k =
                    n == 1 ? 0.0
                           : ((n - 1.0) * (n - 1.0) - m * m) / ((2.0 * n - 1.0) * (2.0 * n - 3.0));
                const double before = n >= 2 ? pnm[n - 2][m] : 0.0;
                const double d_before = n >= 2 ? dpnm[n - 2][m] : 0.0;
                pnm[n][m] = cos_theta * pnm[n - 1][m] - k * before;
                dpnm[n][m] = cos_theta * dpnm[n - 1][m] - sin_theta * pnm[n - 1][m] - k * d_before;
            }
        }
    }

    std::array<double, degree + 1> cos_m{}, sin_m{};
    for (int m = 0; m <= degree; ++m) {
        cos_m[m] = std::cos(m * lambda);
        sin_m[m] = std::sin(m * lambda);
    }

    // North (x), east (y) and down (z) in the spherical frame.
    double north = 0.0, east = 0.0, down = 0.0;
    double radius_power = reference_radius / r * (reference_radius / r);
    for (int n = 1; n <= degree; ++n) {
        radius_power *= reference_radius / r;
        for (int m = 0; m <= n; ++m) {
            const std::size_t i = index(n, m);
            const double cosine_part = g_[i] * cos_m[m] + h_[i] * sin_m[m];
            const double sine_part = g_[i] * sin_m[m] - h_[i] * cos_m[m];
            north += radius_power * cosine_part * dpnm[n][m];
            east += radius_power * m * sine_part * pnm[n][m];
            down -= radius_power * (n + 1) * cosine_part * pnm[n][m];
        }
    }
    east /= sin_theta;
    // The north component turned from the geocentric to the geodetic frame; the east
    // component is the same in both, and only their ratio matters here.
    const double psi = std::asin(z / r) - phi;
    const double geodetic_north = north * std::cos(psi) - down * std::sin(psi);
    return std::atan2(east, geodetic_north) * to_degrees;
}

}  // namespace orbical
