#include "support/modell.h"

#include <cstring>

namespace {

template <class T>
bool sameBytes(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// The user's point moments: rows 0 and up. The rows below hold the
// prestressing tendon's equivalent moments, which follow from the model.
bool sameMoments(const LoadsState& a, const LoadsState& b) {
    for (int r = 0; r <= a.pmoml.hi1; ++r)
        for (int c = 0; c <= a.pmoml.hi2; ++c)
            if (std::memcmp(&a.pmoml(r, c), &b.pmoml(r, c), sizeof(double)) != 0) return false;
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
           sameBytes(l.trapl, s.laster.trapl) && l.ntrap == s.laster.ntrap &&
           sameBytes(l.plastl, s.laster.plastl) && l.nplast == s.laster.nplast && sameMoments(l, s.laster) &&
           l.npmom == s.laster.npmom && sameBytes(l.parabl, s.laster.parabl) && l.npara == s.laster.npara &&
           l.normkr1 == s.laster.normkr1 && l.normkr2 == s.laster.normkr2 &&
           sameBytes(l.krokl, s.laster.krokl) && sameBytes(q.styvtab, s.sektioner.styvtab) &&
           q.antstyv == s.sektioner.antstyv;
}
