// Moment and shear utilisation together at a point of a steel section.
#pragma once

// u the moment utilisation and v the shear utilisation of the point: the
// rule of class 2 (or high-strength steel), otherwise that of class 3.
inline double samverkan(double u, double v, int klass, bool hogfast) {
    if (klass == 2 || hogfast) return (u + 0.63 * v) / 1.38;
    return (u + 0.7 * v) / 1.35;
}
