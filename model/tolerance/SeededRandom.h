#pragma once
// Random numbers that repeat exactly on every machine: the standard library's distributions
// may differ between library versions, so the generator and both distributions are written
// out here. Each build of a yield run draws from its own stream, seeded from the run's seed
// and the build's number, so a run gives the same builds however it is cut into pieces.
#include <cmath>
#include <cstdint>
#include <numbers>

class SeededRandom {
public:
    SeededRandom(std::uint64_t seed, std::uint64_t stream) : state_(Mix(seed ^ Mix(stream + 0x9E3779B97F4A7C15ull))) {}

    // SplitMix64 (Steele, Lea and Flood, "Fast splittable pseudorandom number generators",
    // OOPSLA 2014): passes BigCrush, and one 64-bit word of state is enough for a few dozen
    // draws per build.
    std::uint64_t Next()
    {
        state_ += 0x9E3779B97F4A7C15ull;
        return Mix(state_);
    }

    // Uniform in [0, 1) from the top 53 bits.
    double Uniform() { return double(Next() >> 11) * 0x1.0p-53; }

    // Uniform in [−1, 1].
    double Symmetric() { return 2 * Uniform() - 1; }

    // Standard normal by the Box–Muller transform; the second value of each pair is kept for
    // the next call.
    double Normal()
    {
        if (hasSpare_) {
            hasSpare_ = false;
            return spare_;
        }
        const double u = 1 - Uniform();  // in (0, 1]: the logarithm stays finite
        const double v = Uniform();
        const double radius = std::sqrt(-2 * std::log(u));
        spare_ = radius * std::sin(2 * std::numbers::pi * v);
        hasSpare_ = true;
        return radius * std::cos(2 * std::numbers::pi * v);
    }

private:
    static std::uint64_t Mix(std::uint64_t z)
    {
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    std::uint64_t state_;
    double spare_ = 0;
    bool hasSpare_ = false;
};
