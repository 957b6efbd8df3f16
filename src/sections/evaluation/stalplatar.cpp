// The steel block's first steps: the typed dimensions of a steel row turned
// into one set of working plates, with the description lines of welded and
// hat sections and the remembered answers of the section prompts; then the
// yield strength of each plate's thickness class and the design strengths.
#include <cmath>

#include "shell/form1.h"

using namespace rt;

namespace {

// A value to one decimal, through a 16-bit integer.
double r1(double x) { return CInt(10 * x) / 10.0; }

// What the value-input dialog offers at the next set-up of a welded I or
// hat section: the plates of this one, its height at the welded I's height
// prompt and at the hat's (dimtext2 is the plates' second copy).
void svarsforslag(Form1& f, const std::string& plattor, double hojd, double hatthojd) {
    f.dimtext1 = plattor;
    f.dimtext2 = plattor;
    f.dimtext4 = Str(hojd);
    f.dimtext3 = Str(hatthojd);
}

std::string trimStr(double x) { return Trim(Str(x)); }

// Flange widths and thicknesses packed as width * 10000 + thickness.
void flanser(Stal& st, double c1, double c2) {
    st.b1 = Int(c1 / 10000);
    st.t1 = c1 - 10000 * st.b1;
    st.b2 = Int(c2 / 10000);
    st.t2 = c2 - 10000 * st.b2;
    st.t1s = st.t1;
    st.t2s = st.t2;
}

// Heights at the start and the end: H1 * 10000 + H2 (older projects) or
// H1 + H2 / 100000.
void hojder(Stal& st, double c4) {
    if (c4 > 100000) {
        st.H1 = Int(c4 / 10000);
        st.H2 = c4 - 10000 * st.H1;
    } else {
        st.H1 = Int(c4);
        step([&] { st.H2 = CInt((c4 - st.H1) * 100000); });
    }
}

// The yield strength of the thickness class of a plate t mm thick, relative
// to fyk1. A class the grade is not made in takes the lowest strength the
// grade lists, and is noted in `saknas`.
double fykvot(const Form1& f, double t, bool& saknas) {
    const int klass = t <= 16 ? f.fyk1 : t <= 35 ? f.fyk2 : t <= 40 ? f.fyk3 : t <= 50 ? f.fyk9 : t <= 63 ? f.fyk4
                    : t <= 70 ? f.fyk5 : t <= 80 ? f.fyk6 : t <= 100 ? f.fyk7 : f.fyk8;
    if (klass > 0) return static_cast<double>(klass) / f.fyk1;
    saknas = true;
    int minst = f.fyk1;
    for (int v : {f.fyk2, f.fyk3, f.fyk9, f.fyk4, f.fyk5, f.fyk6, f.fyk7, f.fyk8})
        if (v > 0 && v < minst) minst = v;
    return static_cast<double>(minst) / f.fyk1;
}

}  // namespace

// The flange and web lines of a welded or hat section and the first part of
// the flange prompt's default.
void Form1::flansrader(Stal& st) {
    step([&] {
        restrad(Str(r1(st.b1)) + "*" + trimStr(r1(st.t1)));
        restrad(Str(r1(st.b2)) + "*" + trimStr(r1(st.t2)));
        if (st.tw > 0) {
            restrad(" d=" + Str(r1(st.tw)));
            stalval = -1;
        }
        svarflans = Str(r1(st.b1)) + " " + trimStr(r1(st.t1)) + Str(r1(st.b2)) + " " + trimStr(r1(st.t2)) + " " +
                    Str(r1(st.tw));
    });
}

void Form1::stalplatar(Snitt& s) {
    Stal& st = s.st;
    st = Stal{};
    const int r = s.rad;
    const double c1 = styvtab(r, 1), c2 = styvtab(r, 2), c3 = styvtab(r, 3), c4 = styvtab(r, 4);
    if (profkod > 100) {
        // Hollow sections, tubes, bars and plates.
        st.H1 = c2;
        st.b1 = c1;
        if (s.namn == "VKR" || s.namn == "KKR") std::swap(st.H1, st.b1);
        st.t1 = c3;
        if (c3 == 0) {
            s.namn = "rör";
            st.t1 = st.b1;
            st.b1 = c2;
            st.H1 = c1;
        }
        st.t2 = st.t1;
        st.b2 = st.b1;
        st.tw = st.t1;
        st.H2 = st.H1;
        st.twt = 2 * st.t1;
    } else if (profkod == 10) {
        stalsegm = -1;
        btgval = 0;
        st.H1 = st.H2 = c1;
        st.b2 = c2;
        st.t1 = st.t2 = st.tw = st.twt = st.b1 = st.t1s = st.t2s = c3;
    } else if (profkod == 12) {
        flanser(st, c1, c2);
        const double w = std::fabs(c3);
        st.tw = Int(10 * w) / 10;
        step([&] { st.a = CInt((w - st.tw) * 100000); });
        hojder(st, c4);
        st.twt = st.tw;
        promptsatt = -1;
        flansrader(st);
        if (st.a != 0) restrad(" a=" + Str(st.a));
        step([&] { svarflans += " " + Str(r1(st.a)); });
        st.a *= 1.41;
        hojdrader(st);
        svarsforslag(*this, svarflans, st.H1, r1(st.H1 - st.t1));
    } else if (profkod == 14 || profkod == 15 || profkod == 17) {
        flanser(st, c1, c2);
        st.tw = std::fabs(Int(c3));
        hojder(st, c4);
        st.twt = s.twtot;
        if (hattnorm == 0) {
            hattnorm = -1;
            styvtab(r, 4) = Int(st.H1) + st.H2 / 100000;
        }
        promptsatt = -1;
        flansrader(st);
        svarflans += profkod == 15 ? " e" : (hatt17 != 0 ? " r" : "");
        const bool lika = st.b1 == st.b2;
        hojdrader(st, lika ? st.t2 : 0);
        svarsforslag(*this, svarflans, hatt17 != 0 ? st.H1 + st.t2 : st.H1, st.H1);
        if (!lika && flansexc != 0) step([&] { restrad(" e=" + Str(CInt(flansexc))); });
        if (!(flanslast == 50 || (flanslast == 100 && profkod == 15)))
            step([&] { restrad(Str(CInt(flanslast)) + medd(412)); });
    } else if (profkod == 11) {
        const int n = s.katalog;
        st.b1 = st.b2 = profb(n);
        st.H1 = st.H2 = profh(n);
        st.tw = st.twt = proftw(n);
        st.t1 = st.t2 = st.t1s = st.t2s = proftf(n);
        st.a = profr(n);
        if (promptsatt == 0) {
            step([&] {
                const std::string flans = Str(r1(st.b1)) + " " + trimStr(r1(st.t1)) + Str(r1(st.b1)) + " " +
                                          trimStr(r1(st.t1));
                svarflans = flans + Str(r1(st.tw)) + " " + trimStr(CInt(4.1 * st.a) / 10.0);
                svarsforslag(*this, svarflans, r1(st.H1), r1(st.H1 - st.t1));
            });
        }
        gitseg = profit(n) * 0.081;
        if (Left(UCase(s.namn), 1) == "U") st.a = st.a / 1.4;
    }
    // Thicknesses are positive; a solid plate is as thick as its width.
    st.t1 = std::fabs(st.t1);
    st.t2 = std::fabs(st.t2);
    if (platflagga != 0) {
        // A plate of varying size takes the strength of the thinnest class.
        st.t1 = konstantplatta(s) ? s.b : 0;
        eiw = 0;
    }
}

// The height line of a welded or hat section (a hat section with equal
// flanges shows its height over the lower flange) and the end height of a
// varying one.
void Form1::hojdrader(Stal& st, double tillagg) {
    if (st.H1 < 15000) step([&] { st.H1 = r1(st.H1); });
    if (st.H2 < 15000) step([&] { st.H2 = r1(st.H2); });
    restrad(" H=" + Str(st.H1 + tillagg));
    if (st.H2 != st.H1) {
        step([&] { restrad(medd(9) + Str(CInt(st.H2))); });
        st.hv = true;
    }
}

// Returns false when there is no grade to compute with.
bool Form1::flytgranser(Snitt& s) {
    Stal& st = s.st;
    if (fyk1 <= 0 || gammafakt <= 0) return false;
    st.fyk = fyk1;
    // A round bar (its wall half its diameter) is looked up by its diameter.
    const bool stang = s.namn == "rör" && 2 * st.t1 == st.H1;
    if (stang) st.t1 *= 2;
    bool saknas = false;
    fykvot2 = fykvot(*this, st.t2, saknas);
    fykvot1 = fykvot(*this, st.t1, saknas);
    fykvotw = fykvot(*this, st.tw, saknas);
    if (st.a == 0) st.a = 4;
    if (stang) st.t1 /= 2;
    if (saknas && klass3ok == 0 && tjockvarn == 0) {
        MsgBox(medd(135));
        tjockvarn = -1;
    }
    fyd = st.fyk / gammafakt;
    st.t1e = st.t1;
    rotefy = std::sqrt(210000.0 / st.fyk);
    st.tw = st.twt;
    st.twe = st.tw;
    fydint = CInt(fyd);
    st.k1 = std::sqrt(210000.0 / st.fyk / fykvot1);
    st.kw = std::sqrt(210000.0 / st.fyk / fykvotw);
    st.k2 = std::sqrt(210000.0 / st.fyk / fykvot2);
    return true;
}

// A solid plate of one size; larger numbers are packed ranges.
bool Form1::konstantplatta(const Snitt& s) const { return std::fabs(s.h) < 3999 && s.b < 3999; }
