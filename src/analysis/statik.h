// The numerical kernels of the beam analysis, on plain arrays: the statics
// of the whole beam as one simply supported beam, and the equation solver.
// They allocate nothing: a calculation runs them thousands of times.
#pragma once

namespace analys {

// End reactions of the whole-beam statics, upward positive.
struct Reaktioner {
    double ra = 0, rb = 0;
};

// Statics over the points 0..antdel with spacing steg (totlangd = antdel *
// steg): p is the load per point, m1 and m2 moment loads per point (null for
// none; positive clockwise, the first result rises by them). r1 receives the
// running moment (or, on angle changes, the deflection), r2 the shear just
// right of each point (or the rotation). The lever arm of a point load is
// its index, so its moment is divided by antdel; moment loads are divided by
// the length. Faults (nothing written) on a zero antdel or totlangd or a
// load that is not finite; faults after the pass when a result overflowed.
Reaktioner statik(const double* p, const double* m1, const double* m2, double* r1, double* r2,
                  int antdel, double steg, double totlangd);

// Gauss elimination without row exchanges and back substitution of the
// equations 1..n of A x = b; A(i, j) is a[i * lda + j]. Element 0 of b and x
// and row and column 0 of A are not touched; A and b are overwritten. Every
// column takes part in the elimination of a row, those left of the pivot
// too, so that the overwritten A keeps the elimination's rounding residue
// below the diagonal rather than zeros.
// Returns false, leaving x as it was, when a pivot is zero to rounding
// (not above 16 n eps times the largest magnitude of its row as given) or
// not finite, or when the solution is not finite. 1 <= n <= 62.
[[nodiscard]] bool ekvlos(int n, double* b, double* a, long lda, double* x);

}  // namespace analys
