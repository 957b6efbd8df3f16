// One row of result values under the diagrams: a short text under every
// support or in the middle of every span, moved apart where they would
// overlap.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "shell/form1.h"

using namespace rt;

namespace {

// The short text of a number of a value row: three significant digits with
// an exponent that is a multiple of 3, shown with the opposite sign from 1
// up; below 1 two decimals with the value's own sign; nothing for zero.
// The value itself changes where its text does: below 0.001 it becomes 0,
// and between 1000 and 10000 the rounded, sign-turned number the text shows.
std::string radtext(double& x, bool endecimal, int& tiopotens) {
    if (std::abs(x) < 0.001) {
        x = 0;
        return "";
    }
    double m = std::abs(x);
    int e = 3 * static_cast<int>(std::floor(std::log(m) / std::log(10.0) / 3));
    m /= std::pow(10.0, e);
    m = m < 10 ? Round(m, 2) : m < 100 ? Round(m, 1) : Round(m);
    if (m == 1000) {
        m = 1;
        e += 3;
    }
    if (e > 0) tiopotens = -1;
    std::string t = Str(x > 0 ? -m : m) + (e > 0 ? "+" + CStr(e) : "");
    if (std::abs(x) < 1) t = Str(Round(x, 2));
    t = Trim(t);
    if (endecimal && std::abs(x) > 1 && 10 * std::abs(x) <= 32767) t = Str(Round(x, 1)) + " ";
    if (std::abs(x) > 1000 && std::abs(x) <= 10000) {
        x = -10 * Round(x / 10);
        t = Str(x);
    }
    return t;
}

const char* const kCheckmapp = "c:\\dudidor\\veltrum\\verifik";

// The check file of the project being run, "verifik\a<N>ttest.txt".
std::string checkfil(const Form1& f) {
    return std::string(kCheckmapp) + "\\a" + Trim(Str(f.checknr)) + "ttest.txt";
}

// Writes the check file of the project being run; a file that cannot be
// written leaves the batch running.
void skrivCheckfil(Form1& f, const std::vector<std::string>& rader) {
    if (!f.files().exists(kCheckmapp)) step([&] { f.files().mkDir(kCheckmapp); });
    step([&] { f.files().writeLines(checkfil(f), rader); });
}

// The result lines follow the rows only when these ran to their end.
void closeCheckFile(Form1& f, bool resultatrader) {
    if (f.checkoppen == 0) return;
    f.checkoppen = 0;
    if (resultatrader)
        for (int i = 0; i <= f.antrestext - 1; ++i) step([&] { f.checkrader.push_back(f.restext(i)); });
    skrivCheckfil(f, f.checkrader);
    f.checkrader.clear();
}

// The check file of a project of the check batch,
// "verifik\a<N>ttest.txt": every text of the value rows in the order drawn,
// then the result lines. A file that cannot be written leaves the batch
// running. A file still open when the rows start (the rows asked for the
// screen again in the other layout) keeps the rows written so far, and the
// rows of the new pass follow them.
void openCheckFile(Form1& f) {
    if (f.checkoppen != 0) return;
    f.checkrader.clear();
    f.checkoppen = f.checklage != 0 ? -1 : 0;
}

}  // namespace

void Form1::skrivrad(int mode, int device, const std::vector<double>& mitt) {
    tiopotens = 0;
    const int vfri = vkons != 0 ? 1 : 0;
    const int forst = mode == 0 ? vfri : 1 + vfri;
    const int sista = hkons != 0 ? antfack - 1 : antfack;
    std::array<std::string, 51> txt{};
    std::array<double, 51> bredd{};
    Canvas& w = dev(1);
    const double medellangd = (slutx - vkonsl) / (antfack + vkons + hkons);
    for (int i = vfri; i <= sista; ++i) {
        step([&] {
            if (textlage != 0) {
                const std::string& t = radtxt(i);
                const bool blank = t != medd(55) && std::abs(Val(t)) < 0.001 &&
                                   (t.empty() || (t[0] != 'f' && t[0] != 'c')) && medellangd > 1;
                if (blank) {
                    radtxt(i) = "";
                    radtal(i) = 0;
                }
                txt[i] = radtxt(i);
            } else {
                txt[i] = radtext(radtal(i), endecimal != 0, tiopotens);
            }
        });
        bredd[i] = std::max(w.textWidth(txt[i]) / 8, 2.0);
    }
    auto tp = [&](int i) -> double& { return textpos(i); };
    auto finns = [&](int i) { return i >= 0 && i <= antfack; };
    if (mode == 0) {
        for (int i = 1; i <= antfack - 1; ++i)
            tp(i) = 2.7 - bredd[i] / 2 + 75 * (stodx(i) - vkonsl) / (slutx - vkonsl);
        tp(0) = 2.5;
        tp(antfack) = (nkaktiv != 0 ? 76.4 : 79.4) - bredd[antfack];
    } else if (mode == 1) {
        std::array<double, 51> gammal{};
        for (int i = 0; i <= antfack; ++i) gammal[i] = tp(i);
        for (int i = 1; i <= antfack; ++i)
            tp(i) = i < static_cast<int>(mitt.size()) && !std::isnan(mitt[i])
                        ? 2.7 - bredd[i] / 2 + 75 * (mitt[i] - vkonsl) / (slutx - vkonsl)
                        : (gammal[i - 1] + gammal[i]) / 2;
        tp(0) = tp(1);
    }
    // Three crowded texts: the middle one stays, its neighbours move out.
    for (int k = mode; k <= antfack - 2; ++k)
        if (tp(k) + bredd[k] + 1 > tp(k + 1) && tp(k + 1) + bredd[k + 1] + 1 > tp(k + 2)) {
            tp(k) = tp(k + 1) - bredd[k] - 0.45;
            tp(k + 2) = tp(k + 1) + bredd[k + 1] + 0.45;
        }
    const double t0 = std::floor(tp(0));
    if (t0 < 2.3)
        for (int i = 0; i <= 2; ++i)
            if (finns(i)) tp(i) += 2.3 - t0;
    const double slack = 80 - tp(antfack) - bredd[antfack];
    if (slack < 0)
        for (int i = antfack - 2; i <= antfack; ++i)
            if (finns(i)) tp(i) += slack;
    // Two overlapping texts move apart, each half the overlap and a little.
    for (int k = mode; k <= antfack - 1; ++k) {
        const double gap = tp(k + 1) - tp(k) - bredd[k];
        if (gap >= 0) continue;
        tp(k) += gap / 2 - 0.15;
        tp(k + 1) += -gap / 2 + 0.15;
        if (tp(antfack) > 81 - bredd[antfack] && finns(antfack - 1)) {
            tp(antfack - 1) = tp(antfack) - bredd[antfack - 1] - 1;
            tp(antfack) = 81 - bredd[antfack];
            if (finns(antfack - 2) && bredd[antfack - 2] + 1 > tp(antfack - 1) - tp(antfack - 2))
                tp(antfack - 2) = tp(antfack - 1) - bredd[antfack - 2] - 1;
        }
        if (tp(0) < 2.3) {
            tp(1) = tp(1) - tp(0) + 3;
            tp(0) = 3;
            if (finns(2) && bredd[1] + 1 > tp(2) - tp(1)) tp(2) = tp(1) + bredd[1] + 1;
        }
    }
    Canvas& d = dev(device);
    for (int k = forst; k <= sista; ++k) {
        double x = 8 * tp(k) + (forst < k && k < sista ? 3 * radskift : 0);
        if (k == forst && etikettslut > 0 && !txt[k].empty()) x = std::max(x, etikettslut + d.textWidth(" "));
        const bool sarskild = (textlage != 0 && !radtxt(k).empty() && radtxt(k)[0] == 'f') || txt[k] == medd(55);
        if (checkoppen != 0) checkrader.push_back(txt[k]);
        d.currentX = x;
        if (device == 0) {
            d.print(txt[k], false);
            if (sarskild) d.fontName = grekfont;
        } else if (x > 30 || !(doljvanster != 0 && vkons != 0)) {
            if (sarskild) d.fontName = radfont;
            d.print(txt[k], false);
        }
    }
}

// The rows of one layout with the check file around them; a pass that
// fails leaves no file open for the next project of the batch.
void Form1::raderMedCheckfil(bool (Form1::*rader)(int), int device) {
    openCheckFile(*this);
    bool klar = false;
    Aterstall avbrott([&] {
        if (!klar) checkoppen = 0;
    });
    const bool hel = (this->*rader)(device);
    klar = true;
    closeCheckFile(*this, hel);
}

// The check folder holds what this batch wrote: the file an earlier batch
// left for the project goes before its run, which writes it anew when it
// draws its rows.
void Form1::checkfilBort() {
    if (files().exists(checkfil(*this))) step([&] { files().kill(checkfil(*this)); });
}

// A project of the batch that was not calculated (missing, refused as
// damaged, or its run stopped) has a check file of one line that says so.
// The line holds no character that starts a number, so the comparison
// reports it against every value of a file that has them and passes it
// against the same line.
void Form1::checkfilEjBeraknad() { skrivCheckfil(*this, {sprakval("Ej beräknad", "Not calculated")}); }
