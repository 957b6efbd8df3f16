// The whole-beam statics and the equation solver.
#include "analysis/statik.h"

#include <array>
#include <cmath>
#include <limits>

#include "platform/numeric.h"

namespace analys {

Reaktioner statik(const double* p, const double* m1, const double* m2, double* r1, double* r2,
                  int antdel, double steg, double totlangd) {
    if (antdel == 0 || totlangd == 0) rt::fault("Division by zero");
    // Either moment array may be null and then counts as zero, so this gives the point's total
    // moment load.
    auto mlast = [&](int i) { return (m1 ? m1[i] : 0.0) + (m2 ? m2[i] : 0.0); };
    double s = 0, t = 0, sm = 0;
    for (int i = 0; i <= antdel; ++i) {
        s += p[i];
        // Lever arms are counted in point spacings from point 0: a load of 10 at point 3 with
        // antdel 4 gives t = 30, and with no moment loads rb = 7.5 and ra = 2.5.
        t += i * p[i];
        sm += mlast(i);
    }
    if (!std::isfinite(s) || !std::isfinite(t) || !std::isfinite(sm)) rt::fault("Overflow");
    Reaktioner r;
    r.rb = t / antdel + sm / totlangd;
    r.ra = s - r.rb;
    // Running sums kept in registers: the arrays may share memory.
    double moment = mlast(0), tvar = r.ra - p[0];
    r1[0] = moment;
    r2[0] = tvar;
    for (int i = 1; i <= antdel; ++i) {
        // The shear just right of the previous point acts over one spacing, then this point's
        // moment load is added; only after that does the shear drop by this point's load.
        moment = moment + tvar * steg + mlast(i);
        tvar -= p[i];
        r1[i] = moment;
        r2[i] = tvar;
    }
    // A non-finite value anywhere in the pass carries through both running sums into the last
    // entries, so checking those two covers the whole result.
    if (!std::isfinite(r1[antdel]) || !std::isfinite(r2[antdel])) rt::fault("Overflow");
    return r;
}

bool ekvlos(int n, double* b, double* a, long lda, double* x) {
    constexpr int maxn = 62;
    if (n < 1 || n > maxn) return false;
    auto A = [&](int i, int j) -> double& { return a[i * lda + j]; };
    // The rounding floor of each row's pivot, from the row as given.
    std::array<double, maxn + 1> golv{};
    const double eps = std::numeric_limits<double>::epsilon();
    for (int i = 1; i <= n; ++i) {
        double storst = 0;
        for (int j = 1; j <= n; ++j) storst = std::fmax(storst, std::fabs(A(i, j)));
        // For n = 3 and a largest row entry of 100, the floor is 4800 eps, about 1.1e-12.
        golv[i] = 16 * n * eps * storst;
    }
    // The pivot as reduced so far is judged against the floor of its row as first given.
    auto duger = [&](int k) { return std::isfinite(A(k, k)) && std::fabs(A(k, k)) > golv[k]; };

    for (int k = 1; k <= n - 1; ++k) {
        if (!duger(k)) return false;
        for (int i = k + 1; i <= n; ++i) {
            const double f = A(i, k) / A(k, k);
            b[i] -= f * b[k];
            for (int j = 1; j <= n; ++j) A(i, j) -= f * A(k, j);
        }
    }
    if (!duger(n)) return false;

    // Back substitution into b's upper part, x written only when all is finite.
    b[n] = b[n] / A(n, n);
    // Row m = n - k takes its k already solved unknowns from b: for n = 3, row 2 uses b[3], then
    // row 1 uses b[2] and b[3].
    for (int k = 1; k <= n - 1; ++k) {
        const int m = n - k;
        double v = b[m];
        for (int j = 1; j <= k; ++j) v -= b[m + j] * A(m, m + j);
        b[m] = v / A(m, m);
    }
    for (int i = 1; i <= n; ++i)
        if (!std::isfinite(b[i])) return false;
    for (int i = 1; i <= n; ++i) x[i] = b[i];
    return true;
}

}  // namespace analys
