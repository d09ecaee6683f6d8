#pragma once
// The program's one random generator.
#include <functional>

namespace platform {

// Reseeds from a high-resolution clock, so reseeds in quick succession still differ.
void Randomize();
// Uniform in [0, 1), never 1.
float Rnd();
// Int(Rnd() * n) + 1: a slot from 1 to n, each equally likely.
int RandomSlot(int n);

// Tests feed fixed values; an empty feed restores the generator.
void SetRndFeed(std::function<float()> feed);

} // namespace platform
