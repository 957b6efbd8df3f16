/*
 * Returns the local time through localtime_r, and uniform doubles in [0, 1) from a Mersenne
 * Twister.
 */
#include "platform/clock.h"

namespace rt {

std::tm Clock::now() const {
    std::time_t t = std::time(nullptr);
    std::tm out{};
    localtime_r(&t, &out);
    return out;
}

double Random::rnd() { return std::uniform_real_distribution<double>(0.0, 1.0)(gen_); }

}  // namespace rt
