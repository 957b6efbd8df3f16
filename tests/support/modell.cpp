#include "support/modell.h"

#include <cstring>

namespace {

template <class T>
bool sameBytes(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// The user's direct loads: their ordinary records and normal forces, in
// their tables or set aside while the load grids carry the loads (the
// tables then hold the grids' working copy, which is no part of the model).
// Only the records under the counts count. The point moments' negative rows
// hold the prestressing tendon's equivalent moments, which follow from the
// model; the travelling groups' rows of the line and point loads are the
// user's.
Direktposter direktlaster(const LoadsState& l) {
    return l.direktundan == -1 ? l.direktdolda : direktposter(l);
}

bool sameDirect(const LoadsState& a, const LoadsState& b) {
    const Direktposter x = direktlaster(a), y = direktlaster(b);
    if (x.linjelaster.size() != y.linjelaster.size()) return false;
    for (size_t i = 0; i < x.linjelaster.size(); ++i)
        if (!sameBytes(x.linjelaster[i], y.linjelaster[i])) return false;
    for (long r = a.trapl.lo; r < 0; ++r)
        if (!sameBytes(a.trapl(r), b.trapl(r))) return false;
    for (long r = a.plastl.lo1; r < 0; ++r)
        for (int c = 0; c <= 2; ++c)
            if (!sameBytes(a.plastl(r, c), b.plastl(r, c))) return false;
    return x.punktlaster == y.punktlaster && x.punktmoment == y.punktmoment && x.normkr1 == y.normkr1 &&
           x.normkr2 == y.normkr2;
}

}  // namespace

bool sameModel(const Snapshot& s, const Form1& f) {
    const ModelState& m = f;
    const LoadsState& l = f;
    const SectionsState& q = f;
    // Texts are compared one by one; the rest as numbers.
    for (int k = 0; k <= 30; ++k)
        if (m.stodtext(k) != s.modell.stodtext(k)) return false;
    if (m.luttext != s.modell.luttext) return false;
    return m.antfack == s.modell.antfack && sameBytes(m.stodx, s.modell.stodx) &&
           m.totlangd == s.modell.totlangd && m.slutx == s.modell.slutx && m.vkonsl == s.modell.vkonsl &&
           m.hkonsl == s.modell.hkonsl && m.vkons == s.modell.vkons && m.hkons == s.modell.hkons &&
           m.vinsp == s.modell.vinsp && m.hinsp == s.modell.hinsp &&
           sameBytes(m.stodpost, s.modell.stodpost) && sameBytes(m.stodbredd, s.modell.stodbredd) &&
           sameBytes(m.stodbred1, s.modell.stodbred1) && sameBytes(m.plattfack, s.modell.plattfack) &&
           sameBytes(m.cellfack, s.modell.cellfack) && sameBytes(m.ledpost, s.modell.ledpost) &&
           m.antled == s.modell.antled && m.ledrakn == s.modell.ledrakn && m.ledtal == s.modell.ledtal &&
           m.lutcos == s.modell.lutcos && m.antstodtext == s.modell.antstodtext &&
           sameDirect(l, s.laster) && sameBytes(l.parabl, s.laster.parabl) && l.npara == s.laster.npara &&
           sameBytes(l.krokl, s.laster.krokl) && sameBytes(q.styvtab, s.sektioner.styvtab) &&
           q.antstyv == s.sektioner.antstyv;
}
