#include "platform/random.h"

#include "platform/replaceable.h"

#include <chrono>
#include <cmath>
#include <random>

namespace platform {
namespace {

std::mt19937& engine()
{
    static std::mt19937 e;
    return e;
}

struct RndFeed {
    using Signature = float();
};

} // namespace

void Randomize()
{
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    const auto wall = std::chrono::system_clock::now().time_since_epoch().count();
    std::seed_seq seq{static_cast<unsigned>(now), static_cast<unsigned>(now >> 32),
                      static_cast<unsigned>(wall), static_cast<unsigned>(wall >> 32)};
    engine().seed(seq);
}

float Rnd()
{
    if (Replacement<RndFeed>())
        return Replacement<RndFeed>()();
    // 24 random bits scaled by 2^-24: exactly representable, strictly below 1.
    return static_cast<float>(engine()() >> 8) * (1.0f / 16777216.0f);
}

int RandomSlot(int n)
{
    // In double, so that r just below 1 times n stays below n for any 16-bit n.
    return static_cast<int>(std::floor(static_cast<double>(Rnd()) * n)) + 1;
}

void SetRndFeed(std::function<float()> f) { Replacement<RndFeed>() = std::move(f); }

} // namespace platform
