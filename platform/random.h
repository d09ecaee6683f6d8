// SPDX-FileCopyrightText: The Jestorama developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program's one random generator.
#include <cstdint>
#include <functional>

namespace platform {

// Reseeds from a high-resolution clock, so reseeds in quick succession still differ.
void Randomize();
// Uniform in [0, 1), never 1.
float Rnd();
// The engine's largest output, and the conversion Rnd applies to each output:
// its top 24 bits scaled by 2^-24, exactly representable and below 1.
inline constexpr std::uint32_t kEngineMax = 0xFFFFFFFFu;
float UnitFromEngine(std::uint32_t output);
// Int(Rnd() * n) + 1: a slot from 1 to n, each equally likely.
int RandomSlot(int n);

// Tests feed fixed values; an empty feed restores the generator.
void SetRndFeed(std::function<float()> feed);
// Tests feed the clock readings Randomize seeds from (nanoseconds, one call
// per reading); an empty source restores the system clocks.
void SetSeedClock(std::function<std::int64_t()> clock);

} // namespace platform
