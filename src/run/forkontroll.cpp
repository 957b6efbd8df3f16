// The checks between the run start and the case loop: constant stiffness
// under a normal force, the second-order ("Euler II") iteration, the support
// flags, the span ratios and the models the analysis cannot handle.
#include "shell/form1.h"

using namespace rt;

namespace {

// Ratio of the beam length to its shortest span and the span-ratio flags.
void spannkvot(Form1& f) {
    f.spankort11 = f.spankort13 = f.spankort9 = f.spankort8 = -1;
    f.fackkvot = 0;
    f.ledkvot = 0;
    f.stodx(0) = f.vkonsl;
    f.stodx(f.antfack) = f.slutx;
    const int forst = f.vkons != 0 && f.vkonsl != 0 ? 1 : 0;
    const int sista = f.hkons != 0 && f.hkonsl != 0 ? f.antfack - 2 : f.antfack - 1;
    double d = 1000;
    for (int i = forst; i <= sista; ++i) d = std::min(d, f.stodx(i + 1) - f.stodx(i));
    step([&] {
        const double r = Div(f.slutx - f.vkonsl, d);
        if (r > 11.5) f.spankort11 = 0;
        if (r > 9) f.spankort9 = 0;
        f.spankort13 = r < 18.7 ? 1 : 0;
        if (r > 10) f.ledkvot = -1;
        if (r > 90) f.fackkvot = -1;
        if (r > 8) f.spankort8 = 0;
    });
    f.stodx(0) = 0;
    f.stodx(f.antfack) = f.totlangd;
}

// A cantilever with a stretch beyond its tip (to the end of the model)
// shorter than a fifth of the cantilever.
bool kortande(const Form1& f) {
    if (f.hkonsl != 0 && f.totlangd - f.slutx < 0.2 * (f.slutx - f.stodx(f.antfack - 1))) return true;
    return f.vkonsl != 0 && f.vkonsl < 0.2 * (f.stodx(1) - f.vkonsl);
}

}  // namespace

bool Form1::forkontroller() {
    if (!konstantstyvhet()) return vagrakorning(medd(312));
    // The Euler load of an earlier run is no result of this one.
    eulerkvot = "";
    // Options the model cannot be calculated with end the command; the
    // model and the options stay as the user left them, so that every run
    // of the same beam meets the same refusal.
    if (euler.checked() && antfack > 1) return avbrytkorning("max one field!");
    // The natural frequency comes from the deflection of the one case of
    // direct loads; a travelling load has a case for every position.
    if (egensvang != 0 && akande != 0)
        return avbrytkorning(sprakval("Egensvängning fungerar inte med åkande laster",
                                      "Natural vibration does not work with travelling loads."));
    if (euler.checked() && (btgmaterial != 0 || travald != 0)) {
        MsgBox("Euler II only for steel and EI!");
        eulerBock(false);
    }
    if (euler.checked() && profkod == 10) {
        MsgBox("No L-profiles!");
        eulerBock(false);
    }
    if (euler.checked() && !andraordning()) return false;
    step([&] {
        stodsattval = 0;
        if (btgmaterial != 0)
            for (int i = 1; i <= antfack - 1; ++i)
                if (stodpost(2, i) != 0) stodsattval = -1;
    });
    step([&] { spannkvot(*this); });
    if (ledkvot != 0 && ledvidstod()) return vagrakorning(medd(153));
    if (ledkvot != 0 && fackkvot != 0) return vagrakorning(medd(152));
    step([&] {
        for (int i = 0; i <= antdel; ++i) {
            punktm(i) = 0;
            tempkrok(i) = 0;
        }
    });
    if (kortande(*this)) return vagrakorning(medd(145));
    return true;
}

bool Form1::konstantstyvhet() {
    if (nkaktiv == 0 || euler.checked() || (btgval != 0 && btgbjalke2 == 0)) return true;
    const int m = CInt(antdel / 2.0);
    eispann1 = eipkt(m);
    styv2spann1 = styv2pkt(m);
    if (antfack == 1 || (antfack == 2 && hkons != 0)) {
        for (int i = CInt(forstapkt + 1); i <= sistapkt - 1; ++i)
            if (eipkt(i) != eispann1 || styv2pkt(i) != styv2spann1) return false;
        return true;
    }
    const int k = CInt(stodx(1) / steg);
    eispann1 = eipkt(k - 2);
    styv2spann1 = styv2pkt(k - 2);
    eispann2 = eipkt(k + 2);
    styv2spann2 = styv2pkt(k + 2);
    const bool ror = rorflagga != 0;
    for (int i = 1; i <= k - 1; ++i)
        if (eipkt(i) != eispann1 || (ror && styv2pkt(i) != styv2spann1)) return false;
    for (int i = k + 1; i <= sistapkt - 1; ++i)
        if (eipkt(i) != eispann2 || (ror && styv2pkt(i) != styv2spann2)) return false;
    return true;
}

bool Form1::andraordning() {
    // The iteration pins both ends (a right cantilever becomes a pinned
    // beam of twice its length); the user's beam ends and stiffness line are
    // given back afterwards, also when an analysis stops the run.
    const int m = CInt(antdel / 2.0);
    double d1 = 0, dn = 0;
    {
        const Behall tillbaka(vinsp, hinsp, totlangd, hkonsl, slutx, eipkt);
        if (hkonsl != 0) {
            totlangd = 2 * hkonsl;
            hkonsl = 0;
            slutx = totlangd;
            for (int i = m; i <= antdel; ++i) eipkt(i) = eipkt(CInt(i - antdel / 2.0));
            for (int i = m; i <= antdel; ++i) eipkt(antdel - i) = eipkt(i);
        }
        vinsp = 0;
        hinsp = 0;
        for (int i = 0; i <= antdel; ++i) andraord(i) = 0;
        kör();
        d1 = nedb(m);
        for (int pass = 1; pass <= 12; ++pass) {
            for (int i = 0; i <= antdel; ++i) andraord(i) = Div(nedb(i), eipkt(i));
            kör();
        }
        dn = nedb(m);
    }
    // Without a first deflection to compare with, no ratio is shown.
    if (d1 == 0) return true;
    const double q = dn / d1;
    // No amplification at all ends the command quietly.
    if (q == 1) return false;
    eulerkvot = Str(q / (q - 1) / 100);
    tekfmt(eulerkvot);
    return true;
}

bool Form1::ledvidstod() const {
    bool nara = false, provad = false;
    for (int h = 0; h <= antled - 1; ++h)
        for (int j = 1; j <= antfack - 1; ++j) {
            provad = true;
            const double a = std::abs(ledpost(0, h) - stodx(j)) / slutx;
            if (a < 0.01 && a > 0.001) nara = true;
        }
    return nara || (fackkvot != 0 && provad);
}
