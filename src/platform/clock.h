// Clock and random numbers, replaceable in tests.
#pragma once

#include <ctime>
#include <random>

namespace rt {

class Clock {
public:
    virtual ~Clock() = default;
    // Local date and time now.
    virtual std::tm now() const;
};

class Random {
public:
    virtual ~Random() = default;
    // Rnd: a number in [0, 1).
    virtual double rnd();

private:
    std::mt19937 gen_{std::random_device{}()};
};

}  // namespace rt
