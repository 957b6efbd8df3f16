// The section set-up: asks for the dimensions of a section family and
// appends its rows to the section table. Every answer is checked before the
// table changes; a refused answer leaves the table as it was.
#include <algorithm>
#include <array>

#include "shell/form1.h"

using namespace rt;

namespace {

bool ord(const std::string& t, const char* a) { return sameText(t, a); }

// The words of the section answers that may stand where a value or a
// position may: the weak axis "y", the buckling-curve groups "b" and "c",
// the automatic choice of size "o", a sheet's "p" and safety classes. The
// place then reads as an empty one.
bool flaggord(const std::string& t) {
    for (const char* w : {"y", "b", "c", "o", "p", "k1", "k2", "k3"})
        if (sameText(t, w)) return true;
    return false;
}

// Tokens forst..sist of the answer as the ends of segments: each empty, one
// of the answer's words, or a position on the beam (a hinge or support the
// beam has); false after the message for the first that is none. The last
// ends the last segment only, and may lie beyond the end of the beam: the
// row then ends at the end, as a line load does (the token becomes the
// end's distance, so that a distance of 1000 m or more is not read as a
// code); a position that starts a segment lies on the beam.
bool segmentlagen(Form1& f, int forst, int sist) {
    for (int i = forst; i <= sist; ++i) {
        if (flaggord(f.inltext(i))) continue;
        double x = 0;
        if (i == sist && forst < sist) {
            const std::string typat = f.inltext(i);
            const bool bortom = f.balklage(i, x) == Lage::Utanfor && x > f.slutx;
            f.inltext(i) = typat;
            if (bortom) {
                f.inltal(i) = f.slutx - f.vkonsl;
                f.inltext(i) = Str(f.inltal(i));
                continue;
            }
        }
        if (!f.koordkoll(i, x, true)) return false;
    }
    return true;
}

// Tokens forst..sist of the answer as values: numbers read whole, empty or
// one of the answer's words.
bool segmentvarden(Form1& f, int forst, int sist) {
    for (int i = forst; i <= sist; ++i)
        if (!flaggord(f.inltext(i)) && !f.talEllerOrd(i, i)) return false;
    return true;
}

// Glulam stock heights by the remembered width.
std::string lagerhojder(const std::string& bredd) {
    if (bredd == "42") return ".    Lagerhöjder 180 och 225.";
    if (bredd == "56") return ".    Lagerhöjder 225 och 270.";
    if (bredd == "66") return ".    Lagerhöjd  315.";
    if (bredd == "90") return ".    Lagerhöjder 225, 315 och 405.";
    if (bredd == "115") return ".    Lagerhöjder 315, 405, 495  och 630.";
    return "";
}

// A value typed as d1-d2 (a tapered plate), or d for both ends.
bool avsmalning(const std::string& t, double& d1, double& d2) {
    const long streck = InStr(2, t, "-");
    d1 = Val(t);
    d2 = streck > 0 ? Val(Mid(t, streck + 1)) : d1;
    return streck > 0;
}

// The prompt for given capacities, the same in both languages.
const char* const kKapacitetsfraga =
    "Mrd, Vrd, (g)                                                                     eller Mrd, Mrd, Vrd, g                                                        eller  Mrd, Mrd, Vrd, tv-klass, tv-klass (g)                         (kNm, kN resp kg/m. Positivt moment först)";

// The width in mm of the beam's timber section, "" when it has none.
std::string trabredd(const Form1& f) {
    for (int r = 0; r < f.antstyv; ++r)
        if (f.styvtab(r, 0) == 6 && f.styvtab(r, 2) > 0) return CStr(Round(1000 * f.styvtab(r, 2), 1));
    return "";
}

std::string dimensionsfraga(Form1& f, const std::string& nyckel) {
    if (nyckel == " swe") return f.medd(68);
    if (f.valdkod == 6) {
        if (f.Combo22.text() == "L40" && f.engelska == 0) return f.medd(61) + lagerhojder(f.breddminne);
        return f.medd(56);
    }
    if (nyckel == " h") return f.medd(60);
    if (nyckel == "EI") return f.medd(62);
    if (nyckel == "VKR") return f.medd(63);
    if (nyckel == "KKR") return f.medd(0);
    if (nyckel == "L") return f.medd(64);
    if (nyckel == "trp") return f.medd(66);
    if (nyckel == "egepro") return f.medd(65);
    if (nyckel == "hatt") return f.medd(372);
    if (nyckel == "hea" || nyckel == "heb" || nyckel == "hem") return f.medd(309);
    return f.medd(67);
}

// Moves the tokens from index `fran` one place right; the count grows.
void flyttatoken(Form1& f, int fran, int& antal) {
    for (int i = std::min(antal + 1, 61); i >= fran; --i) {
        f.inltext(i + 1) = f.inltext(i);
        f.inltal(i + 1) = f.inltal(i);
    }
    ++antal;
}

// Given capacities of a given-stiffness row: the moment resistances, the
// shear resistance, the classes and the self weight go into the decimals of
// columns 1 to 3, then the section's name is asked. False when the values
// are cancelled, and with a message for values the decimals cannot hold.
bool kapaciteter(Form1& f, Rad7& rad) {
    int antal = 0;
    std::string fraga = kKapacitetsfraga;
    f.inmat(f.inltext, antal, fraga, f.kapminne);
    if (antal == 20 || !f.talEllerOrd(0, 5)) return false;
    const int n = antal + 2;
    double mpos = f.inltal(0), mneg = 0, vrdv = 0, kl1 = 1, kl2 = 1, g = 0;
    if (n == 2 || n == 3) {
        vrdv = f.inltal(1);
        g = f.inltal(2);
    } else if (n == 4) {
        mneg = f.inltal(1);
        vrdv = f.inltal(2);
        g = f.inltal(3);
    } else {
        mneg = f.inltal(1);
        vrdv = f.inltal(2);
        kl1 = f.inltal(3);
        kl2 = f.inltal(4);
        g = f.inltal(5);
    }
    auto fyrsiffrigt = [](double v) { return v >= 0 && v < 10000; };
    auto klass = [](double v) { return v >= 0 && v <= 4; };
    // An M- of 9999 reads back as "the same as M+".
    if (!fyrsiffrigt(mpos) || !fyrsiffrigt(mneg) || mneg == 9999 || !fyrsiffrigt(vrdv) || !fyrsiffrigt(g) || !klass(kl1) ||
        !klass(kl2)) {
        f.MsgBox(f.engelska != 0 ? "Mrd, Vrd and g from 0 to 9999, classes from 1 to 4!"
                             : "Mrd, Vrd och g från 0 till 9999, tvärsnittsklasser från 1 till 4!");
        return false;
    }
    rad[1] += Int(mpos) / 10000 + Int(mneg) / 100000000;
    rad[2] += Int(vrdv) / 10000 + Int(g) / 100000000;
    rad[3] += Int(kl1) / 10 + Int(kl2) / 100;
    std::string namnfraga = "Profilnamn", namn = f.egenprofil;
    int namnantal = 0;
    f.inmat(f.inltext, namnantal, namnfraga, namn);
    // The name is optional: an empty answer, which the input box cannot
    // tell from a cancel, keeps the name in force.
    if (namnantal != 20) f.egenprofil = namn;
    return true;
}

// Hollow sections, tubes, plates, angles and the kind of a given stiffness.
bool rorvarden(Form1& f, const std::string& nyckel, Rad7& rad, int& antal) {
    const bool ror = nyckel == "VKR" || nyckel == "KKR";
    // A dimension is a number, for a hollow section also two joined by
    // "-" (a tapered plate). The values and positions of EI are read as
    // heights are, and checked there.
    const bool ei = nyckel == "EI";
    for (int i = 0; i <= 1 && !ei; ++i) {
        const std::string& t = f.inltext(i);
        const long streck = ror ? InStr(2, t, "-") : 0;
        if (streck > 0 && ettTal(Left(t, streck - 1)) && ettTal(Mid(t, streck + 1))) continue;
        if (!segmentvarden(f, i, i)) return false;
    }
    rad[0] = nyckel == "KKR" ? 9 : 8;
    double h1 = 0, h2 = 0, b1 = 0, b2 = 0;
    const bool hSmal = ror && avsmalning(f.inltext(0), h1, h2);
    const bool bSmal = ror && avsmalning(f.inltext(1), b1, b2);
    if (f.inltal(0) < 0) {
        // A plate: -h b (a1 a2); the half height takes the third place.
        flyttatoken(f, 2, antal);
        f.inltal(2) = f.inltal(0) / 2;
        f.inltext(2) = Str(f.inltal(2));
        if (f.inltal(1) > 9999) {
            f.MsgBox("Max 9999 mm!");
            return false;
        }
        rad[1] = Int(f.inltal(0));
        rad[2] = Int(f.inltal(1));
        rad[3] = f.inltal(2);
    } else if (hSmal || bSmal) {
        // A tapered plate h1-h2 b1-b2 (a1 a2); a dimension typed once is
        // the same at both ends.
        if (h1 > 9999 || h2 > 9999 || b1 > 9999 || b2 > 9999) {
            f.MsgBox("Max 9999 mm!");
            return false;
        }
        flyttatoken(f, 2, antal);
        rad[1] = Int(b1) * 10000 + Int(b2);
        rad[2] = Int(h1) * 10000 + Int(h2);
        rad[3] = -5;
    } else {
        if (!ei && !segmentvarden(f, 2, 2)) return false;
        rad[1] = Int(f.inltal(0));
        rad[2] = Int(f.inltal(1));
        rad[3] = f.inltal(2);
    }
    if (!ei && !segmentlagen(f, 3, 4)) return false;
    if (ord(f.inltext(3), "c") || ord(f.inltext(5), "c")) rad[4] = 3;
    else if (ord(f.inltext(3), "b") || ord(f.inltext(5), "b")) rad[4] = 2;
    else rad[4] = 1;
    if (nyckel == "EI") rad[0] = 7;
    if (nyckel == "L") rad[0] = 10;
    return true;
}

// Removes token `vid`; the tokens after it move one place left.
void struktoken(Form1& f, int vid, int& antal) {
    for (int i = vid; i <= antal; ++i) {
        f.inltext(i) = f.inltext(i + 1);
        f.inltal(i) = f.inltal(i + 1);
    }
    f.inltext(antal + 1).clear();
    f.inltal(antal + 1) = 0;
    --antal;
}

// Deletes the older rows that lie inside the last row's stretch, unless a
// row holds a hinge or support code. A row of a longer beam (spans typed
// anew keep the rows) counts by the part that lies on this beam, so that a
// section over the whole beam replaces it; the T-beam rows count in spans.
void taborttackta(Form1& f) {
    for (int r = 0; r <= f.antstyv - 1; ++r)
        if (f.styvtab(r, 5) >= 1000 || f.styvtab(r, 6) >= 1000) return;
    bool tog = true;
    while (tog) {
        tog = false;
        for (int r = 0; r <= f.antstyv - 2; ++r) {
            const bool ispann = f.styvtab(r, 0) == 25 || f.styvtab(r, 0) == 26;
            const double fran = ispann ? f.styvtab(r, 5) : std::max(f.styvtab(r, 5), f.vkonsl);
            const double till = ispann ? f.styvtab(r, 6) : std::min(f.styvtab(r, 6), f.slutx);
            if (f.styvtab(f.antstyv - 1, 5) <= fran && f.styvtab(f.antstyv - 1, 6) >= till) {
                for (int k = r; k <= f.antstyv - 2; ++k)
                    for (int c = 0; c <= 6; ++c) f.styvtab(k, c) = f.styvtab(k + 1, c);
                --f.antstyv;
                tog = true;
                break;
            }
        }
    }
}

// H h B b (b1 a a1): the T-beam between two supports.
bool tbalkvarden(Form1& f, Rad7& rad) {
    if (!segmentvarden(f, 0, 6)) return false;
    // The first and the last support by their numbers (50 the right end).
    for (int i : {5, 6}) {
        const double k = f.inltal(i);
        if (k == 0 || (i == 6 && k == 50) || (k == Int(k) && k >= 0 && k <= f.antfack)) continue;
        f.lagevagran(Lage::Saknas, f.inltext(i), false);
        return false;
    }
    const double hh = f.inltal(0), hf = f.inltal(1), bf = f.inltal(2), bw = f.inltal(3), b1 = f.inltal(4);
    rad[1] = bf / 1000;
    rad[2] = bw / 1000;
    rad[3] = hf / 1000;
    // An inverted T (H typed negative) keeps its sign on the whole column.
    rad[4] = hh < 0 ? -(b1 - hh / 10000) : b1 + hh / 10000;
    rad[5] = f.inltal(5) == 0 ? (f.vkonsl != 0 ? -1 : 0) : f.inltal(5);
    rad[6] = f.inltal(6) == 0 ? 50 : f.inltal(6);
    return true;
}

}  // namespace

double Form1::position(int token) {
    double x = 0;
    koordtolk(token, x);
    return x;
}

bool Form1::profval(std::string& nyckel) {
    resgiltig = 0;
    tjockvarn = 0;
    for (int i = 0; i <= 110; ++i) restext(i) = "";

    // The width of concrete and timber; the new row's first columns.
    Rad7 rad{};
    const bool arbtg = valdkod == 24;
    if (btgprof != 0 && nyckel == " h") {
        if (!breddsvar(nyckel, rad)) return false;
    } else if (nyckel == " h") {
        const double bredd = btgbredd == 0 ? 1 : btgbredd;
        btgbredd = bredd;
        rad = {valdkod, arbtg ? 10000000.0 : bredd, bredd, 0, 0, 0, 0};
    } else {
        // The steel families: the numbers of the previous answer.
        rad = {valdkod, inltal(0), inltal(1) / 1000, 0, 0, 0, 0};
    }
    if (rundsnitt != 0 && nyckel == " h") {
        rad[1] = 0;
        rad[2] = 0;
    }

    // The dimensions.
    std::string svar = nyckel == " swe" || nyckel == "EI" ? dimminne : std::string();
    if (nyckel == "trp") svar = Str(0) + " " + Str(slutx - vkonsl);
    std::string fraga = dimensionsfraga(*this, nyckel);
    int antal = 0;
    const bool plattor = nyckel == "egepro" || nyckel == "hatt";
    if (nyckel == "hatt") hattval = -1;
    if (plattor) dimlage1 = -1;
    inmat(inltext, antal, fraga, svar);
    dimlage1 = 0;
    // The dialog has written the answer back into its default.
    dimminne = svar;
    if (antal == 20) return false;
    // A "k" among the first seven tokens: given capacities follow. The
    // token itself is no value.
    bool kapacitet = false;
    for (int i = std::min(antal + 1, 6); i >= 0; --i) {
        if (ord(inltext(i), "k")) {
            struktoken(*this, i, antal);
            kapacitet = true;
        }
    }
    if (nyckel == "EI" && !rentInmat(antal)) return false;
    if (kapacitet && nyckel != "EI") {
        MsgBox(engelska != 0 ? "Capacities (k) can only be given with EI." : "Kapaciteter (k) anges bara med EI.");
        return false;
    }
    const int tokens = antal + 2;
    if (valdkod != 6) {
        if (ord(inltext(1), "o")) {
            if (!segmentvarden(*this, 2, 2)) return false;
            autodim = -1;
            nedbgrans = static_cast<float>(inltal(2) > 0 ? inltal(2) : 10);
        } else {
            autodim = 0;
        }
    }
    bool yled = ord(inltext(antal + 1), "y");

    // A profiled sheet.
    if (nyckel == "trp" && tokens >= 2) {
        return platrad(rad);
    }

    if (nyckel == " h" && std::fabs(inltal(0)) < 20) MsgBox(medd(121));

    // The values of the family and the segments they cover.
    std::array<Rad7, 21> nya{};
    int antalnya = 0;
    if (nyckel == "EI" || nyckel == "VKR" || nyckel == "KKR" || nyckel == "L") {
        if (!rorvarden(*this, nyckel, rad, antal)) return false;
    }
    if (nyckel == " swe") {
        if (!tbalkvarden(*this, rad)) return false;
        nya[antalnya++] = rad;
    } else if (nyckel == " h" || nyckel == "EI") {
        antalnya = hojdsegment(nyckel, rad, antal, nya);
        if (antalnya < 0) return false;
    } else if (nyckel == "egepro" || nyckel == "hatt") {
        antalnya = plattsnitt(nyckel, rad, antal, nya, yled);
        if (antalnya == 0) return false;
    } else if (nyckel == "VKR" || nyckel == "KKR" || nyckel == "L") {
        rad[5] = position(3);
        rad[6] = inltext(4).empty() && nyckel == "VKR" ? slutx : position(4);
        if (rad[5] < vkonsl) rad[5] = vkonsl;
        if (rad[6] < 1000 && rad[6] > slutx) rad[6] = slutx;
        if (rad[6] == vkonsl) rad[6] = slutx;
        nya[antalnya++] = rad;
    } else {
        if (!katalograd(nyckel, rad, antal)) return false;
        nya[antalnya++] = rad;
    }
    if (kapacitet) {
        for (int k = 0; k < antalnya; ++k)
            if (!kapaciteter(*this, nya[static_cast<size_t>(k)])) return false;
    }
    // A U channel cannot bend about its weak axis.
    if (yled && (nyckel == "upe" || nyckel == "u")) {
        MsgBox(medd(351));
        return false;
    }
    if (antstyv + antalnya > decltype(styvtab)::hi1 + 1) {
        tabellfull(static_cast<int>(decltype(styvtab)::hi1) + 1);
        return false;
    }

    // Append, inherit, turn to the weak axis, delete the covered rows.
    for (int k = 0; k < antalnya; ++k) {
        Rad7& r = nya[static_cast<size_t>(k)];
        if (r[6] == 0) r[6] = slutx;
        const int antny = antstyv;
        for (int c = 0; c <= 6; ++c) styvtab(antny, c) = r[static_cast<size_t>(c)];
        ++antstyv;
        if (styvtab(antny, 1) == 0 && antny > 0 && rundsnitt == 0 && nyckel != "egepro")
            for (int c = 0; c <= 2; ++c) styvtab(antny, c) = styvtab(antny - 1, c);
        if (yled && nyckel != " swe") styvtab(antny, 3) = styvtab(antny, 3) == 0 ? -1 : -styvtab(antny, 3);
        taborttackta(*this);
    }
    return true;
}

// The width prompt of concrete and timber. False when the set-up ends.
bool Form1::breddsvar(std::string& nyckel, Rad7& rad) {
    int antal = 0;
    std::string fraga, svar;
    const bool arbtg = valdkod == 24;
    if (arbtg) {
        fraga = medd(220);
    } else {
        fraga = Combo22.text() == "L40" ? medd(404) : medd(84);
        // The width of the present timber section, or none: a width offered
        // on a new beam (42 or 45 mm) was taken by one stray Enter.
        svar = trabredd(*this);
        nyckel = " h";
    }
    inmat(inltext, antal, fraga, svar);
    if (antal == 20) return false;
    // A width, for timber also "r" (round) and "o" with a limit of the
    // deflection.
    if (!talEllerOrd(0, arbtg ? 0 : 2, {"r", "o"})) return false;
    if (arbtg) {
        if (inltal(0) == 1000 && btgbjalke2 == 0) MsgBox(medd(359).empty() ? "Run as a slab when b=1000" : medd(359));
        if (inltal(0) < 100 || inltal(0) > 10000) MsgBox(medd(121));
        rundsnitt = 0;
    } else {
        rundsnitt = ord(inltext(0), "r") ? -1 : 0;
        if (ord(inltext(1), "o")) {
            autodim = -1;
            nedbgrans = static_cast<float>(inltal(2) > 0 ? inltal(2) : 10);
        } else {
            autodim = 0;
        }
        if (rundsnitt == 0 && (inltal(0) < 10 || inltal(1) > 500)) MsgBox(medd(121));
        breddminne = inltext(0);
    }
    // A negative width is no section.
    if (inltal(0) < 0) {
        vagra("Försök igen från början!", "Try again from start!");
        return false;
    }
    if (!arbtg) valdkod = 6;
    const double bredd = inltal(0) / 1000;
    btgbredd = bredd;
    rad = {valdkod, arbtg ? 100000.0 : bredd, bredd, 0, 0, 0, 0};
    return true;
}

// A sheet row: its sheet, perforation, wide flange down and safety class.
// False when no sheet is chosen or the table is full.
bool Form1::platrad(Rad7& rad) {
    int blad = 0;
    for (int r = 1; r <= antplat; ++r) {
        if (plattab(0, r) == Combo34.text()) {
            blad = r;
            break;
        }
    }
    if (blad == 0) return false;
    if (antstyv > decltype(styvtab)::hi1) {
        tabellfull(static_cast<int>(decltype(styvtab)::hi1) + 1);
        return false;
    }
    if (!segmentlagen(*this, 0, 1)) return false;
    gridlast.setCaption(medd(174));
    gridlastpu.setCaption(medd(175));
    medd(118) = medd(174);
    medd(119) = medd(175);
    rad[2] = 0;
    rad[3] = 0;
    if (sakklass == 0) sakklass = 1;
    for (int i = 0; i <= 4; ++i) {
        const std::string& t = inltext(i);
        if (ord(t, "p")) rad[2] = -1;
        if (ord(t, "b")) rad[3] = -1;
        if (ord(t, "k1")) sakklass = 1;
        if (ord(t, "k2")) sakklass = 2;
        if (ord(t, "k3")) sakklass = 3;
    }
    double start = position(0), slutpos = position(1);
    if (slutpos == 0) slutpos = slutx;
    if (start == 0) start = vkonsl;
    rad = {16, static_cast<double>(blad), rad[2], rad[3], sakklass, start, slutpos};
    for (int r = 0; r <= antstyv - 1; ++r)
        if (Round(styvtab(r, 0)) == 16) styvtab(r, 4) = sakklass;
    for (int c = 0; c <= 6; ++c) styvtab(antstyv, c) = rad[static_cast<size_t>(c)];
    ++antstyv;
    return true;
}

// Heights of concrete and timber, a given stiffness, or the heights of a
// welded I or hat section, over one or more segments: values followed by
// positions. Returns the number of rows; -1, after the message, when a
// value or a position typed is none.
int Form1::hojdsegment(const std::string& nyckel, Rad7& rad, int antal, std::array<Rad7, 21>& nya) {
    const bool ei = nyckel == "EI";
    const bool plattor = nyckel == "egepro" || nyckel == "hatt";
    const int tokens = antal + 2;
    int p = antal < 2 ? 2 : antal - antal % 2;
    auto varde = [&](int t) { return ei ? Int(inltal(t)) : plattor ? inltal(t) : inltal(t) / 1000; };
    int antalnya = 0;
    auto lagg = [&](double v0, double v1, double x0, double x1) {
        if (x0 == x1 && x0 != vkonsl) return;
        if (x0 == vkonsl && x1 == vkonsl) x1 = slutx;
        if (x0 < vkonsl) x0 = vkonsl;
        if (x1 < 1000 && x1 > slutx) x1 = slutx;
        if (v1 == 0) v1 = v0;
        Rad7 r = rad;
        if (ei) {
            r[1] = v0;
            r[2] = v1;
            if (r[3] == 0) r[3] = 3;
            if (r[4] == 0) r[4] = 1;
        } else if (plattor) {
            r[4] = Int(v0) + v1 / 100000;
        } else {
            r[3] = v0;
            r[4] = btgbjalke2 != 0 ? -1 : v1;
        }
        r[5] = x0;
        r[6] = x1;
        if (antalnya <= 20) nya[static_cast<size_t>(antalnya++)] = r;
    };
    // The values and the positions typed, before any row: values, then
    // positions, then the exponent of EI.
    const bool giltigt = [&] {
        if (ei && tokens == 2) return segmentvarden(*this, 0, 1);
        if (ei && tokens == 7) return segmentvarden(*this, 0, 3) && segmentlagen(*this, 4, 5) && segmentvarden(*this, 6, 6);
        if (tokens == 3) return segmentvarden(*this, 0, 0) && segmentlagen(*this, 1, 2);
        return segmentvarden(*this, 0, p / 2) && segmentlagen(*this, p / 2 + 1, p + 1) &&
               (!ei || segmentvarden(*this, p + 2, p + 2));
    }();
    if (!giltigt) return -1;
    if (ei) {
        rad[3] = 0;
        rad[4] = 0;
    }
    if (ei && tokens == 2) {
        // EI GA/beta over the whole beam.
        rad[3] = 3;
        rad[4] = Int(inltal(1)) + Int(inltal(1)) / 100000000;
        lagg(varde(0), varde(0), vkonsl, slutx);
    } else if (ei && tokens == 7) {
        // EI1 EI2 GA1 GA2 a1 a2 n.
        rad[3] = inltal(6) == 0 ? 3 : Round(inltal(6));
        rad[4] = Int(inltal(2)) + Int(inltal(3)) / 100000000;
        lagg(varde(0), varde(1), position(4), position(5));
    } else if (tokens == 3) {
        lagg(varde(0), varde(0), position(1), position(2));
    } else {
        if (ei) rad[3] = inltal(p + 2) == 0 ? 3 : Round(inltal(p + 2));
        for (int s = 1; s <= p / 2; ++s) lagg(varde(s - 1), varde(s), position(s + p / 2), position(s + p / 2 + 1));
    }
    return antalnya;
}

// A rolled section of the catalogue, or a section of own values.
bool Form1::katalograd(const std::string& nyckel, Rad7& rad, int antal) {
    if (nyckel != "egest" && nyckel != "trp") {
        const std::string namn = nyckel + inltext(0);
        int hittad = 0;
        for (int r = 1; r <= antprof; ++r) {
            if (profnamn(r) == namn) {
                hittad = r;
                break;
            }
        }
        if (hittad == 0) {
            MsgBox(medd(139));
            return false;
        }
        rad[1] = hittad;
        rad[0] = 11;
    }
    const bool hela = antal < 1;
    // After "o" the third value is the limit of the deflection, read above.
    const bool optimering = ord(inltext(1), "o");
    if (inltal(1) < 0 && !optimering) {
        if (!segmentvarden(*this, 1, 2)) return false;
        // A rail b * h on the upper flange.
        const double b = -inltal(1), h = inltal(2);
        rad[3] = b;
        rad[4] = -h;
        if (h > b) MsgBox(medd(318));
        rad[5] = vkonsl;
        rad[6] = slutx;
        return true;
    }
    rad[3] = 0;
    rad[4] = 0;
    if (!optimering && !segmentlagen(*this, 1, 2)) return false;
    double x0 = position(1), x1 = position(2);
    if (hela || x1 == vkonsl) {
        x0 = vkonsl;
        x1 = slutx;
    }
    if (x0 < vkonsl) x0 = vkonsl;
    if (x1 < 1000 && x1 > slutx) x1 = slutx;
    rad[5] = x0;
    rad[6] = x1;
    return true;
}
