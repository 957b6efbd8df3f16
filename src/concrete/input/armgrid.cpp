// The reinforcement grid: the designed reinforcement texts of every section
// laid out for editing, read back as the given reinforcement of the next
// calculation.
#include <algorithm>
#include <cmath>
#include <vector>

#include "shell/form1.h"

using namespace rt;

namespace {

// The sections shown: forst..sist; section i has its top text in row 1 of
// its support column 2 (i - forst) + 1 + forskjutning and its bottom text
// (the span ending at support i) in row 2 of the column to the left. Column
// 0 names the rows: the window keeps it fixed, so it takes no text to edit.
// A cantilever's tip and a hidden end span's far support get no column.
struct Snittkolumner {
    int forst, sist, forskjutning, kolumner;
    int stodkolumn(int i) const { return 2 * (i - forst) + 1 + forskjutning; }
};

Snittkolumner snittkolumner(const Form1& f) {
    const bool vk = f.vkonsl != 0, hk = f.hkonsl != 0;
    Snittkolumner s{};
    s.forst = f.vkons != 0 || vk ? 1 : 0;
    s.sist = f.hkons != 0 || hk ? f.antfack - 1 : f.antfack;
    s.forskjutning = vk && f.vkons == 0 ? 1 : 0;
    s.kolumner = 2 * (s.sist - s.forst) + 2 + s.forskjutning;
    return s;
}

// A reinforcement text read: its area (m2, a slab m2 per metre), the bar
// count the area holds (raised to the minimum and to whole bars) and
// whether the text is written in the notation.
struct Armering {
    double area = 0;
    double antal = 0;
    bool ok = false;
};

// The numbers on either side of the letter of the notation, blanks aside,
// each read whole ("3f16mm" and "3xf16" are not written in it).
bool talKringBokstav(const std::string& t, const std::string& bokstav) {
    const std::string u = Replace(t, " ", "");
    const long p = InStr(u, bokstav);
    return p > 1 && ettTal(Left(u, p - 1)) && ettTal(Mid(u, p + 1));
}

// "n f d": n bars of d mm (a beam section), at least `minantal` whole bars;
// "d c s": bars of d mm at s mm (a slab); "-": none.
Armering armeringstext(const std::string& t, bool balk, double minantal) {
    Armering a;
    if (Trim(t) == "-") {
        a.ok = true;
        return a;
    }
    if (balk) {
        const long f = InStr(t, "f");
        const double typat = Val(t);
        const double d = Val(f > 0 ? Mid(t, f + 1) : t) / 1000;
        a.antal = std::ceil(std::max(typat, minantal));
        a.area = a.antal * 3.141 * d * d / 4;
        a.ok = f > 0 && typat > 0 && d > 0 && talKringBokstav(t, "f");
        return a;
    }
    const long c = InStr(t, "c");
    const double d = Val(t) / 1000, s = Val(c > 0 ? Mid(t, c + 1) : t);
    a.area = s > 0 ? 3141 * d * d / 4 / s : 0;
    a.ok = c > 0 && d > 0 && s > 0 && talKringBokstav(t, "c");
    return a;
}

}  // namespace

void Form1::armök_Click() {
    const Snittkolumner k = snittkolumner(*this);
    Grid3.setCols(k.kolumner);
    Grid3.setRow(0);
    Grid3.setCol(1);  // the grid shows its first support
    sistakom = "armökn";
    for (int c = 0; c < k.kolumner; ++c) Grid3.setColWidth(c, 675);
    gridBredd(Grid3, 50.0 * k.kolumner);
    Grid3.setCell(1, 0, Trim(medd(18)));
    Grid3.setCell(2, 0, Trim(medd(19)));
    for (int i = k.forst; i <= k.sist; ++i) {
        const int c = k.stodkolumn(i);
        Grid3.setCell(0, c, CStr(i + vkons));
        Grid3.setCell(1, c, Trim(armok(i)));
        if (c > 1) Grid3.setCell(2, c - 1, Trim(armuk(i)));
    }
    Grid3.setVisible(true);
    Command5.setVisible(true);
    runn.setVisible(false);
    run.setVisible(false);
    resgiltig = 0;
}

namespace {

struct Post {
    int snitt;
    bool topp;
    std::string text;
    double area;
};

std::string mm2(double area) { return CStr(Round(area * 1e6)); }

}  // namespace

void Form1::Command5_Click() {
    const bool eng = engelska != 0;
    const bool balk = balksektion();
    const Snittkolumner k = snittkolumner(*this);
    auto plats = [&](int i, bool topp) {
        const std::string nr = CStr(i + vkons);
        if (topp) return eng ? "over support " + nr : "över stöd " + nr;
        return eng ? "in span " + nr : "i fack " + nr;
    };
    const std::string enhet = balk ? " mm2" : " mm2/m";

    // Every text is read and checked before anything is stored: a refused
    // text leaves the grid open for correction.
    std::vector<Post> poster;
    auto las = [&](int i, bool topp, const std::string& t) {
        if (t.empty()) return true;
        const Armering a = armeringstext(t, balk, Val((topp ? Combo25 : Combo16).text()));
        if (!a.ok) {
            const std::string form = balk ? (eng ? "number f diameter, e.g. 3f16" : "antal f diameter, t ex 3f16")
                                          : (eng ? "diameter c spacing, e.g. 10c150" : "diameter c avstånd, t ex 10c150");
            MsgBox(eng ? "The reinforcement \"" + t + "\" " + plats(i, topp) + " is not written as " + form + "."
                       : "Armeringen \"" + t + "\" " + plats(i, topp) + " är inte skriven som " + form + ".");
            return false;
        }
        if (!topp && 1.01 * a.area < areauk0(i)) {
            MsgBox(eng ? "The bottom reinforcement " + plats(i, topp) + " (" + mm2(a.area) + enhet +
                             ") is less than the designed " + mm2(areauk0(i)) + enhet + "."
                       : "Underkantsarmeringen " + plats(i, topp) + " (" + mm2(a.area) + enhet +
                             ") är mindre än den beräknade " + mm2(areauk0(i)) + enhet + ".");
            return false;
        }
        // The text says the bars the area holds.
        std::string lagrad = t;
        if (balk && a.antal != Val(t)) lagrad = Str(a.antal) + "f" + Mid(t, InStr(t, "f") + 1);
        poster.push_back({i, topp, lagrad, a.area});
        return true;
    };
    for (int i = k.forst; i <= k.sist; ++i) {
        const int c = k.stodkolumn(i);
        if (!las(i, true, Grid3.cell(1, c))) return;
        if (c > 1 && !las(i, false, Grid3.cell(2, c - 1))) return;
    }

    Grid3.setVisible(false);
    Command5.setVisible(false);
    givenarm = -1;
    for (int i = 0; i <= antfack; ++i) {
        arms1(i) = 1000;
        arms2(i) = 1000;
    }
    for (const Post& p : poster) {
        (p.topp ? armok : armuk)(p.snitt) = p.text;
        (p.topp ? armareaok : armareauk)(p.snitt) = p.area;
    }
    antdel = antdelstd;
    steg = totlangd / antdel;
    sprickpkt.clear();
    armer.setChecked(true);
    antrestext = 0;
    for (int r = 0; r <= antstyv - 1; ++r) step([&] { tvarsnitt(r); });
    double noll = 0;
    btgdim(noll);
    flytlAv();
    run_Click();
    runn.setVisible(true);
    run.setVisible(true);
    armer.setChecked(false);
}

void Form1::Grid3_KeyPress(int& KeyAscii) {
    if (KeyAscii == 44) KeyAscii = 46;
    // Before the first right click a beam's cell takes the bar count in
    // front of the letter f: typed characters go first, Backspace takes the
    // first one off.
    const bool antal = grid3rens == 0 && balksektion();
    if (antal && KeyAscii == 8) {
        step([&] { Grid3.setText(Mid(Grid3.text(), 2)); });
    } else if (antal && KeyAscii != 3 && KeyAscii != 22) {
        step([&] { Grid3.setText(Chr(KeyAscii) + Grid3.text()); });
    } else {
        cellredigering(Grid3, KeyAscii, klipp3);
    }
    sprickpkt.clear();
}

void Form1::Grid3_MouseDown(int Button, int, double, double) {
    if (Button != 2) return;
    Grid3.setText("");
    grid3rens = -1;
}

void Form1::Grid3_SelChange() { gridkopia(Grid3); }
void Form1::Grid3_DblClick() { gridklistra(Grid3); }
