// The load-combination pass: the analysis of one load case under the span
// patterns of its free loads, folded into the envelopes and the support
// extremes of the run (mode 1), and the closing of the run's envelopes for
// the result screen (mode 0).
#include <cmath>

#include "shell/form1.h"

using namespace rt;

void Form1::kombkor(int mode) {
    kombflagga = -1;
    if (mode == 1 && btgval != 0) tväkoll();
    if (skjuv.checked() && ejskjuv != 0) skjuvBock(false);
    if (lastfallet.normkr1 > nkmax1) nkmax1 = lastfallet.normkr1;
    if (lastfallet.normkr2 > nkmax2) nkmax2 = lastfallet.normkr2;
    if (lastfallet.antpl2 != 0 || lastfallet.antbenl != 0) utanpunkt = 0;
    for (int i = 0; i <= lastfallet.npmom - 1; ++i)
        if (lastfallet.pmoml(i, 0) != 0) utanpunkt = 0;
    if (travald != 0)
        for (int i = 0; i <= antdel; ++i) tramom(i) = tratvar(i) = 0;
    solvny = -1;
    lastfaktor = 1;
    Grid1.setVisible(false);

    // The direct-load road: one analysis, or under limit-load theory the
    // search for the case's limit-load factor. A natural-frequency run
    // designs nothing (its loads change direction from span to span), so
    // it searches no limit load either.
    if ((pkmod == 0 && lastfallet.ntrapp == 0) || flytl.checked()) {
        double u = 0;
        if (flytl.checked() && egensvang == 0) {
            u = gransgren();
        } else {
            // Without the search the case is analysed, and shown, as in a
            // run without limit-load theory: with the user's hinges alone,
            // none of the plastic hinges of an earlier search.
            if (flytl.checked()) {
                gransrakn = 0;
                egnaleder();
            }
            kör(0);
        }
        gransbokforing(u);
    } else {
        kombmonster();
    }
    kombmerge();
    if (mode == 1) return;
    kombslut();
}

// At the start of every run: no support is yet known to carry a point load
// beside its spring, and no limit-load factor and no plastic hinge has been
// found (the result screen shows the hinges of the run, none of an earlier
// one).
void Form1::kombnoll() {
    fjadpunkt.clear();
    fjadlast = 0;
    gransfaktor = 0;
    gransutn = 0;
    gransutnmax = 0;
    antled0 = CInt(ledtal);
    gransorsakmax = Gransorsak::Ingen;
}

// The span lists of a pattern: the first list takes the downward free loads,
// the second the upward ones.
void Form1::extrnoll() {
    nkrad = 0;
    nextr = -1;
}

void Form1::extrforsta(int spann) {
    extrlista(nkrad) = spann;
    nkrad += 1;
}

void Form1::extrandra(int spann) {
    extrlista(nextr) = spann;
    nextr -= 1;
}

// Every second span from `fran` up to `till` into one list.
void Form1::varannat(int fran, int till, bool forst) {
    for (int s = fran; s <= till; s += 2) forst ? extrforsta(s) : extrandra(s);
}

// Every second span from `fran` down to the first span.
void Form1::varannatned(int fran, bool forst) {
    for (int s = fran; s >= 1 - vkons; s -= 2) forst ? extrforsta(s) : extrandra(s);
}

// Spans k and k + 1 loaded together in one list, the other spans in turn
// outwards from them; `sist` is the last span of the pattern.
void Form1::parmonster(int k, int sist, bool nedat) {
    extrnoll();
    auto par = [&](int s) { nedat ? extrforsta(s) : extrandra(s); };
    par(k);
    par(k + 1);
    varannatned(k - 2, nedat);
    varannat(k + 3, sist, nedat);
    varannatned(k - 1, !nedat);
    varannat(k + 2, sist, !nedat);
}

void Form1::kombmonster() {
    // Springy supports with a point load beside them get their shears from
    // the shear curve outside the load.
    auto fjader = [&](double x) {
        for (int k = 0; k <= antfack; ++k)
            if (std::abs(stodx(k) - x) < steg && stodpost(1, k) != 0) {
                fjadpunkt(k) = -1;
                fjadlast = -1;
            }
    };
    for (int i = 0; i <= lastfallet.antpl2 - 1; ++i) fjader(lastfallet.plastpk(i, 2));
    for (int i = 0; i <= lastfallet.antbenl - 1; ++i) fjader(lastfallet.punktl2(i, 2));

    const int forst = 1 - vkons, sist = antfack + hkons;
    // A and B: all spans, or every second span.
    extrnoll();
    if (helbrott != 0 || stodsattval != 0) {
        for (int s = forst; s <= sist; ++s) extrforsta(s);
        for (int s = forst + 1; s <= sist; ++s) extrandra(s);
    } else {
        varannat(forst, sist, true);
        varannat(forst + 1, sist, false);
    }
    if (stodsattval != 0) {
        sattningspass();
    } else {
        lastfaktor = 1;
        kör(0);
    }
    monster(Monster::A);
    kör(0);
    monster(Monster::B);
    if (antfack <= 1 || helbrott != 0) return;

    // C: the other spans of the alternation.
    extrnoll();
    varannat(forst + 1, sist, true);
    varannat(forst, sist, false);
    kör(0);
    monster(Monster::B);
    // D: the two spans beside each interior support, then alternately.
    for (int k = forst; k <= antfack - 1 + hkons; ++k) {
        parmonster(k, sist, true);
        kör(0);
        monster(Monster::D);
    }
    // E: the same with the upward loads, when there are any.
    if (neglast != 0)
        for (int k = forst; k <= antfack - 1 + hkons; ++k) {
            parmonster(k, sist - 1, false);
            kör(0);
            monster(Monster::E);
        }
}

// The results of one pattern into the envelopes and the support extremes.
void Form1::monster(Monster typ) {
    stodmom();
    if (typ == Monster::A || typ == Monster::B) {
        faktlage = 2;
        superpos();
    } else {
        for (int i = 0; i <= antdel; ++i) {
            if (moment(i) > mmax(i)) mmax(i) = moment(i);
            if (moment(i) < mmin(i)) mmin(i) = moment(i);
            if (tvarkr(i) > vmaxdim(i)) vmaxdim(i) = tvarkr(i);
            if (tvarkr(i) < vmindim(i)) vmindim(i) = tvarkr(i);
        }
    }
    trasteg(typ == Monster::A);
    if (fjadlast != 0) stodtvar();
    if (hinsp == 1) msstod(antfack) = moment(antdel);
    for (int k = 0; k <= antfack; ++k) {
        const double ms = typ == Monster::A ? extrapstodmom(k) : msstod(k);
        if (ms < msmin(k)) msmin(k) = ms;
        stodextrem(k);
    }
    const int n = antfack;
    if (typ == Monster::A) {
        if (std::abs(rmax(n)) > vvmax(n)) vvmax(n) = static_cast<float>(std::abs(rmax(n)));
    } else if (typ == Monster::E) {
        vvmax(n) = static_cast<float>(-rmax(n));
    } else {
        if (-rmax(n) > vvmax(n)) vvmax(n) = static_cast<float>(-rmax(n));
        if (rmin(n) > vvmax(n)) vvmax(n) = static_cast<float>(rmin(n));
    }
}

// The moment at support k from straight lines through the two points on
// each side, the more hogging of the two. A side whose points lie outside
// the calculation points is left out.
double Form1::extrapstodmom(int k) const {
    const double t = stodx(k) / steg;
    int j = static_cast<int>(Int(t));
    const bool vanstra = t - j < 0.5;
    if (vanstra) j -= 1;
    double m = msstod(k);
    bool finns = false;
    if (j - 1 >= 0 && j <= antdel) {
        m = moment(j) + (t - j) * (moment(j) - moment(j - 1));
        finns = true;
    }
    j += vanstra ? 2 : 3;
    j = std::min({j, sistapkt, antdel - 1});
    if (j >= 0) {
        const double mh = moment(j) - (t - j) * (moment(j) - moment(j + 1));
        if (!finns || mh < m) m = mh;
    }
    return m;
}

// Reactions, the shears beside the support and the moment of a restraint.
void Form1::stodextrem(int k) {
    if (stodreak(k) < rmax(k)) rmax(k) = stodreak(k);
    if (stodreak(k) > rmin(k)) rmin(k) = stodreak(k);
    if (static_cast<float>(std::abs(tvarv(k))) > vvmax(k)) vvmax(k) = static_cast<float>(std::abs(tvarv(k)));
    if (std::abs(tvarh(k)) > vhmax(k)) vhmax(k) = std::abs(tvarh(k));
    if (std::abs(inspmom(k)) > std::abs(inspmax(k))) inspmax(k) = inspmom(k);
}

// Timber: the largest moment and shear per point of the patterns, and the
// timber check of the pattern. The first pattern stores them scaled back for
// the slope.
void Form1::trasteg(bool skala) {
    if (travald == 0) return;
    for (int i = 0; i <= antdel; ++i) {
        const float m = static_cast<float>(std::abs(moment(i)));
        const float v = static_cast<float>(std::abs(tvarkr(i)));
        if (m > tramom(i)) tramom(i) = skala ? static_cast<float>(m / lutcos2) : m;
        if (v > tratvar(i)) tratvar(i) = skala ? static_cast<float>(v / lutcos) : v;
    }
    double tfak = 3;
    if (lastlage != -1 && alumval != -1) tradim(tfak);
    if (static_cast<float>(tfak) > tramax) tramax = static_cast<float>(tfak);
}

// The pass's shear envelope into the final one, and the support shears into
// the run's extremes.
void Form1::kombmerge() {
    for (int i = CInt(forstapkt); i <= sistapkt; ++i) {
        if (vmax(i) < vmaxdim(i)) vmax(i) = vmaxdim(i);
        if (vmin(i) > vmindim(i)) vmin(i) = vmindim(i);
    }
    for (int k = 0; k <= antfack; ++k) {
        if (rbrmin(k) < vhmax(k)) rbrmin(k) = vhmax(k);
        if (rbrmax(k) < vvmax(k)) rbrmax(k) = vvmax(k);
    }
}

// The end of the run's combinations: the envelopes of a concrete section
// alternative and the diagram values of the result screen.
void Form1::kombslut() {
    if (btgalt != 0) {
        for (int i = CInt(forstapkt); i <= sistapkt; ++i) {
            mmax(i) = mrdpos2(i);
            mmin(i) = mrdneg2(i);
            vmaxdim(i) = vmax2(i);
            vmindim(i) = vmin2(i);
        }
        for (int k = 0; k <= antfack - 1; ++k)
            for (long i = CLng(stodx(k) / steg); i <= CLng(stodx(k + 1) / steg); ++i) {
                if (mmax(i) > mfaltmax(k)) mfaltmax(k) = mmax(i);
                if (mmin(i) > mfaltmax(k)) mfaltmax(k) = mmin(i);
            }
    }
    kombmerge();
    if (trpflagga != 0) {
        momskala *= 1.5;
        momnoll = 489 - diaghojd;
    }
    ritsteg = CInt(antdel / 600.0);
    diagmax = 489 - diaghojd;
    if (pkmod != 0) {
        lastfallet.ntrap = 0;
        lastfallet.ntrapp = 0;
        lastfallet.ntrapls = 0;
    }
}
