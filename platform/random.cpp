// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/random.h"

#include "platform/replaceable.h"

#include <chrono>
#include <cmath>
#include <random>

namespace platform {
namespace {

static_assert(std::mt19937::max() == kEngineMax && std::mt19937::min() == 0);

std::mt19937& engine()
{
    static std::mt19937 e;
    return e;
}

struct RndFeed {
    using Signature = float();
};

struct SeedClock {
    using Signature = std::int64_t();
};

template <typename Clock>
std::int64_t reading()
{
    if (Replacement<SeedClock>())
        return Replacement<SeedClock>()();
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

} // namespace

void Randomize()
{
    const std::int64_t now = reading<std::chrono::high_resolution_clock>();
    const std::int64_t wall = reading<std::chrono::system_clock>();
    std::seed_seq seq{static_cast<unsigned>(now), static_cast<unsigned>(now >> 32),
                      static_cast<unsigned>(wall), static_cast<unsigned>(wall >> 32)};
    engine().seed(seq);
}

float Rnd()
{
    if (Replacement<RndFeed>())
        return Replacement<RndFeed>()();
    return UnitFromEngine(static_cast<std::uint32_t>(engine()()));
}

float UnitFromEngine(std::uint32_t output)
{
    // 24 random bits scaled by 2^-24: exactly representable, strictly below 1.
    return static_cast<float>(output >> 8) * (1.0f / 16777216.0f);
}

int RandomSlot(int n)
{
    // In double, so that r just below 1 times n stays below n for any 16-bit n.
    return static_cast<int>(std::floor(static_cast<double>(Rnd()) * n)) + 1;
}

void SetRndFeed(std::function<float()> f) { Replacement<RndFeed>() = std::move(f); }

void SetSeedClock(std::function<std::int64_t()> c) { Replacement<SeedClock>() = std::move(c); }

} // namespace platform
