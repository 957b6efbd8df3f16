#include "support/modell.h"

#include <cstring>

namespace {

template <class T>
bool sameBytes(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// The user's direct loads: their records under the counts (the travelling
// groups' rows of the line and point loads too) and the normal forces. The
// point moments' negative rows hold the prestressing tendon's equivalent
// moments, which follow from the model.
bool sameDirect(const LoadsState& a, const LoadsState& b) {
    if (a.ntrap != b.ntrap || a.nplast != b.nplast || a.npmom != b.npmom || a.normkr1 != b.normkr1 ||
        a.normkr2 != b.normkr2)
        return false;
    for (long r = a.trapl.lo; r < a.ntrap; ++r)
        if (!sameBytes(a.trapl(r), b.trapl(r))) return false;
    for (long r = a.plastl.lo1; r < a.nplast; ++r)
        for (int c = 0; c <= 2; ++c)
            if (!sameBytes(a.plastl(r, c), b.plastl(r, c))) return false;
    for (long r = 0; r < a.npmom; ++r)
        for (int c = 0; c <= 2; ++c)
            if (!sameBytes(a.pmoml(r, c), b.pmoml(r, c))) return false;
    return true;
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
