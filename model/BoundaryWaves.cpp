#include "BoundaryWaves.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <numbers>
#include <utility>

namespace {

using Complex = std::complex<double>;

double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

// The normal component of the slowness of a wave of speed `c` that shares the horizontal
// slowness `p`: real while the wave propagates, imaginary (decaying away from the boundary)
// past its critical angle.
Complex NormalSlowness(double c, double p)
{
    const double squared = 1 / (c * c) - p * p;
    return squared >= 0 ? Complex(std::sqrt(squared), 0) : Complex(0, std::sqrt(-squared));
}

// Displacement (x along the boundary, z along its normal) and traction on the boundary
// (σzz, σxz, over iω) of a unit plane wave with slowness (p, sz): the four quantities the
// boundary keeps continuous.
std::array<Complex, 4> Boundary(const ElasticSolid& s, WaveMode mode, double p, Complex sz)
{
    const double mu = s.Density * s.Shear * s.Shear;
    const double lambda = s.Density * s.Longitudinal * s.Longitudinal - 2 * mu;
    // An L wave moves the solid along its slowness, a T wave across it, each with unit length.
    const double c = mode == WaveMode::Longitudinal ? s.Longitudinal : s.Shear;
    const Complex dx = mode == WaveMode::Longitudinal ? c * p : c * sz;
    const Complex dz = mode == WaveMode::Longitudinal ? c * sz : Complex(-c * p);
    return {dx, dz, lambda * p * dx + (lambda + 2 * mu) * sz * dz, mu * (sz * dx + p * dz)};
}

// Solves a·x = b by elimination with partial pivoting; false for a singular matrix.
bool Solve(std::array<std::array<Complex, 4>, 4>& a, std::array<Complex, 4>& b)
{
    for (int col = 0; col < 4; ++col) {
        int pivot = col;
        for (int row = col + 1; row < 4; ++row)
            if (std::abs(a[row][col]) > std::abs(a[pivot][col])) pivot = row;
        if (std::abs(a[pivot][col]) == 0) return false;
        std::swap(a[col], a[pivot]);
        std::swap(b[col], b[pivot]);
        for (int row = col + 1; row < 4; ++row) {
            const Complex k = a[row][col] / a[col][col];
            for (int j = col; j < 4; ++j) a[row][j] -= k * a[col][j];
            b[row] -= k * b[col];
        }
    }
    for (int row = 3; row >= 0; --row) {
        for (int j = row + 1; j < 4; ++j) b[row] -= a[row][j] * b[j];
        b[row] /= a[row][row];
    }
    return true;
}

bool Usable(const ElasticSolid& s)
{
    return s.Longitudinal > 0 && s.Shear > 0 && s.Density > 0 && s.Shear < s.Longitudinal && std::isfinite(s.Density) &&
        std::isfinite(s.Longitudinal);
}

}  // namespace

std::optional<double> SnellAngle(double fromSpeed, double toSpeed, double incidenceDegrees)
{
    if (!(fromSpeed > 0) || !(toSpeed > 0)) return std::nullopt;
    const double s = std::sin(Radians(incidenceDegrees)) * toSpeed / fromSpeed;
    if (!(s <= 1)) return std::nullopt;
    return std::asin(s) * 180.0 / std::numbers::pi;
}

std::optional<EnergySplit> BoundaryEnergy(const ElasticSolid& from, const ElasticSolid& to, WaveMode mode,
                                          double incidenceDegrees)
{
    if (!Usable(from) || !Usable(to) || !(incidenceDegrees >= 0 && incidenceDegrees <= 90)) return std::nullopt;
    const double cIn = mode == WaveMode::Longitudinal ? from.Longitudinal : from.Shear;
    const double angle = Radians(incidenceDegrees);
    // A grazing wave brings no energy to the boundary: the limit is its own reflection, whole.
    if (std::cos(angle) < 1e-12) {
        EnergySplit grazing;
        (mode == WaveMode::Longitudinal ? grazing.ReflectedL : grazing.ReflectedT) = 1;
        return grazing;
    }
    const double p = std::sin(angle) / cIn;
    const Complex qIn(std::cos(angle) / cIn, 0);
    // Outgoing waves: the reflected ones travel back (−q), the transmitted ones on (+q).
    // The reflection in the incident's own mode mirrors it: its slowness is the incident's,
    // which near grazing is more precise than √(1/c² − p²).
    const bool inL = mode == WaveMode::Longitudinal;
    const Complex qRL = inL ? qIn : NormalSlowness(from.Longitudinal, p);
    const Complex qRT = inL ? NormalSlowness(from.Shear, p) : qIn;
    const Complex qTL = NormalSlowness(to.Longitudinal, p), qTT = NormalSlowness(to.Shear, p);
    const std::array<std::array<Complex, 4>, 4> columns = {
        Boundary(from, WaveMode::Longitudinal, p, -qRL), Boundary(from, WaveMode::Shear, p, -qRT),
        Boundary(to, WaveMode::Longitudinal, p, qTL), Boundary(to, WaveMode::Shear, p, qTT)};
    // The incident and reflected waves on one side equal the transmitted ones on the other.
    std::array<std::array<Complex, 4>, 4> a{};
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) a[row][col] = col < 2 ? columns[col][row] : -columns[col][row];
    const std::array<Complex, 4> incident = Boundary(from, mode, p, qIn);
    std::array<Complex, 4> x = {-incident[0], -incident[1], -incident[2], -incident[3]};
    // Displacements are of order 1, stresses of order ρc²/c: each row scaled to its largest
    // entry keeps the pivoting honest near grazing incidence.
    for (int row = 0; row < 4; ++row) {
        double largest = 0;
        for (const Complex& v : a[row]) largest = std::max(largest, std::abs(v));
        if (largest > 0) {
            for (Complex& v : a[row]) v /= largest;
            x[row] /= largest;
        }
    }
    if (!Solve(a, x)) return std::nullopt;

    // The normal energy flux of a unit wave goes as ρ·c·cos θ = ρ·c²·q; an evanescent wave's q
    // has no real part.
    const double incidentFlux = from.Density * cIn * cIn * qIn.real();
    const auto share = [&](Complex amplitude, const ElasticSolid& s, double c, Complex q) {
        return incidentFlux > 0 ? std::norm(amplitude) * s.Density * c * c * q.real() / incidentFlux : 0.0;
    };
    EnergySplit e;
    e.ReflectedL = share(x[0], from, from.Longitudinal, qRL);
    e.ReflectedT = share(x[1], from, from.Shear, qRT);
    e.TransmittedL = share(x[2], to, to.Longitudinal, qTL);
    e.TransmittedT = share(x[3], to, to.Shear, qTT);
    return e;
}
