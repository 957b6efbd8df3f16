// The direct member check of the steel calculator: the typed moments,
// normal force, buckling lengths and shears of one simply supported span
// checked by the member check, the utilisation shown in Text6. Everything
// is read and checked before anything of the beam is written, so that a
// refusal leaves the beam as it was, the read-out blank and no result
// waiting for the report.
#include <algorithm>
#include <cmath>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "shell/form1.h"

using namespace rt;

namespace {

// The values of a field, at most 25, cut at runs of blanks (each a number,
// kalkylvarden has seen to that); an empty field reads one 0.
std::vector<double> kalktal(const std::string& text) {
    std::vector<double> v;
    std::size_t i = 0;
    const std::string t = Trim(text);
    while (v.size() < 25) {
        const std::size_t j = t.find(' ', i);
        v.push_back(Val(t.substr(i, j == std::string::npos ? std::string::npos : j - i)));
        if (j == std::string::npos) break;
        i = t.find_first_not_of(' ', j);
    }
    return v;
}

// The numbers written back into a box, a blank between each two (a
// negative number's text has no blank before its sign).
template <class... T>
std::string ekotext(T... x) {
    std::string text;
    ((text += (text.empty() ? "" : " ") + Trim(Str(x))), ...);
    return text;
}

// The largest force, moment or length the calculator takes (kN, kNm, m):
// far beyond any member it checks, and far enough below the range of a
// double that the check's products stay finite.
constexpr double kStorstaKalkyltal = 1e6;

// A value as the calculator takes it: a sign, digits with at most one
// point, and an exponent, with nothing after them.
bool arKalkyltal(const std::string& del) {
    static const std::regex tal(R"([+-]?(\d+\.?\d*|\.\d+)([eEdD][+-]?\d+)?)");
    return std::regex_match(del, tal);
}

// No result of a check: the utilisation emptied, no result waiting for the
// calculator page, and the picture drawn again without the read-out lines
// (lateral-torsional and buckling values) of the check or run before.
void stalUtanResultat(Form1& f) {
    f.Text6.setText("");
    f.kalknytt = 0;
    f.kontrollraderBort();
    f.ritindata(0, 0);
}

// The message of a refused or failed check, shown once no result stands
// beside it.
void kalkylvagran(Form1& f, const std::string& varfor) {
    stalUtanResultat(f);
    f.MsgBox(varfor);
}

// Why the calculator cannot check the present beam, "" when it can.
std::string kalkylhinder(Form1& f, bool mykrafter, double M0) {
    if (f.ulprofil != 0)
        return f.sprakval("Fungerar inte för U- och L-profiler",
                          "Does not work for channel and angle sections");
    if (f.antfack > 1 || f.vinsp == 1 || f.hinsp == 1 || f.vkonsl != 0 || f.hkonsl != 0) return f.medd(335);
    if (f.hattflagga != 0 || f.profkod == 14 || f.profkod == 15 || f.profkod == 17)
        return f.sprakval("Fungerar inte för hattbalkar och rälsbalkar",
                          "Does not work for hat and rail beams");
    if (!f.konstantsnitt()) return f.medd(161);
    // A tube or bar given by its diameter is checked about one axis only.
    if (f.rorflagga != 0 && mykrafter) return "Vrid axlarna och sätt My=0";
    if (f.Check5.value() == 1 && M0 > 0 && mykrafter) return f.medd(353);
    return "";
}

// The moments as the box's caption names them: unbraced "Mxmax Msxd Mxvipp
// My" (My the last value), braced "Mxmax Msxd" with My, which a braced
// member refuses, still read last. A value not typed is 0.
struct Momentruta {
    double mx = 0, msx = 0, mvipp = 0, my = 0;
};

Momentruta momentruta(const std::string& text, bool stagad) {
    const std::vector<double> m = kalktal(text);
    const std::size_t c = m.size();
    Momentruta r;
    r.mx = m[0];
    r.msx = c >= 2 ? m[1] : 0;
    r.mvipp = c >= 3 && !stagad ? m[2] : 0;
    r.my = c >= 4 ? m.back() : 0;
    return r;
}

// The N box as its caption names the values: unbraced "N (L-knx Lkny Vx
// Vy)", braced "N  Vx  Vy" (a braced member buckles over the span); Vy is
// the last value. A value not typed is 0, a length not typed the span.
struct Kraftruta {
    double N = 0, lx = 0, ly = 0, Vx = 0, Vy = 0;
};

Kraftruta kraftruta(const std::string& text, bool stagad) {
    const std::vector<double> k = kalktal(text);
    const std::size_t c = k.size();
    Kraftruta r;
    r.N = k[0];
    if (stagad) {
        r.Vx = c >= 2 ? k[1] : 0;
        r.Vy = c >= 3 ? k.back() : 0;
    } else {
        r.lx = c >= 2 ? k[1] : 0;
        r.ly = c >= 3 ? k[2] : 0;
        r.Vx = c >= 4 ? k[3] : 0;
        r.Vy = c >= 5 ? k.back() : 0;
    }
    return r;
}

// The N box's values written back in the order of its caption: every
// value unbraced; braced the normal force, and the shears when there are
// any.
std::string kraftEko(const Kraftruta& r, bool stagad) {
    if (!stagad) return ekotext(r.N, r.lx, r.ly, r.Vx, r.Vy);
    return r.Vx == 0 && r.Vy == 0 ? ekotext(r.N) : ekotext(r.N, r.Vx, r.Vy);
}

// Why a typed Mxvipp cannot stand beside its Mxmax, "" when it can. The
// moment for lateral-torsional buckling is the equivalent moment
// (0.8 M1 + 0.2 M2) of the largest moment M1 = Mxmax: of its sign and at
// most as large. One beyond it would make the moment line rise past Mxmax
// towards the far end, so that the check took a larger moment than the one
// typed; one of the other sign, a line far beyond it.
std::string vippmomentfel(const Form1& f, const Momentruta& m) {
    if (m.mvipp == 0) return "";
    const std::string vipp = Trim(Str(m.mvipp)), max = Trim(Str(m.mx));
    const auto text = [&f](const std::string& sv, const std::string& en) { return f.engelska != 0 ? en : sv; };
    if (m.mx == 0 || (m.mvipp > 0) == (m.mx > 0)) {
        if (std::fabs(m.mvipp) <= std::fabs(m.mx)) return "";
        return text("Mxvipp " + vipp + " är större än Mxmax " + max +
                              ": momentet för vippning är högst det största momentet. Ingen kontroll gjordes.",
                          "Mxvipp " + vipp + " is greater than Mxmax " + max +
                              ": the moment for lateral-torsional buckling is at most the largest moment. No check "
                              "was made.");
    }
    return text("Mxvipp " + vipp + " har inte samma tecken som Mxmax " + max +
                          ": momentet för vippning är högst det största momentet, med samma tecken. Ingen kontroll "
                          "gjordes.",
                      "Mxvipp " + vipp + " does not have the sign of Mxmax " + max +
                          ": the moment for lateral-torsional buckling is at most the largest moment, of the same "
                          "sign. No check was made.");
}

// The check itself: true when it ended, with a result or a message of why
// the beam cannot be checked; false when it failed on the way.
bool stålkontroll(Form1& f) {
    const double L = f.totlangd;
    const bool stagad = f.Check5.value() == 1;
    const Momentruta m = momentruta(f.Text2.text(), stagad);
    if (const std::string fel = vippmomentfel(f, m); !fel.empty()) {
        kalkylvagran(f, fel);
        return true;
    }
    double mx = m.mx, msx = m.msx != 0 ? m.msx : m.mx;
    float mvipp = static_cast<float>(m.mvipp != 0 ? m.mvipp : m.mx);
    const double my = m.my;
    const double M0 = m.mx;
    // A small Msxd or Mxvipp is raised to 0.6 and 0.8 of Mxmax, compared in
    // the direction of Mxmax's sign: a negative Mxmax is the mirror image.
    const double sida = mx < 0 ? -1 : 1;
    if (msx == 0) msx = mx;
    else if (0.6 * mx * sida > msx * sida) msx = 0.6 * mx;
    if (mvipp == 0) mvipp = static_cast<float>(mx);
    else if (static_cast<float>(0.8 * mx * sida) > static_cast<float>(mvipp * sida))
        mvipp = static_cast<float>(0.8 * mx);
    // The end moment M2 that makes 0.8 M1 + 0.2 M2 equal to Mxvipp.
    const double M2 = mx - 5 * (mx - mvipp);
    const int n = f.sistapkt - CInt(f.forstapkt);
    const double s = n != 0 ? (M2 - M0) / n : 0;
    // The normal force, the buckling lengths and the shears as the caption
    // of the box names them. A length acts only where the box shows it:
    // one not typed, or 0, is the span, whatever an earlier check (of this
    // beam or another) was given.
    const Kraftruta k = kraftruta(f.Text4.text(), stagad);
    const double N = k.N, Vx = k.Vx, Vy = k.Vy;
    const double lx = k.lx != 0 ? k.lx : L, ly = k.ly != 0 ? k.ly : L;

    const std::string hinder = kalkylhinder(f, my > 0 || Vy > 0, M0);
    if (!hinder.empty()) {
        kalkylvagran(f, hinder);
        return true;
    }
    f.mxmax = mx;
    f.msxd = msx;
    f.mxvipp = mvipp;
    f.mykalk = stagad && M0 > 0 ? 0 : my;
    f.normkr1 = N;
    f.lknx = lx;
    f.lkny = ly;
    f.vykalk = Vy;
    if (!stagad) {
        f.Text2.setText(ekotext(f.mxmax, f.msxd, f.mxvipp, f.mykalk));
    } else {
        f.Text2.setText(ekotext(f.mxmax, f.msxd));
    }
    f.Text4.setText(kraftEko({N, lx, ly, Vx, Vy}, stagad));
    for (int i = CInt(f.forstapkt); i <= f.sistapkt; ++i) {
        f.moment(i) = M0 + (i - f.forstapkt) * s;
        f.tvarkr(i) = Vx;
    }
    // The calculator has no lateral-torsional result of a run of its own.
    const double vippkorning = f.vippmax;
    f.vippmax = 0;
    double x1 = 0, x2 = L, u = 0;
    f.stålut(x1, x2, u, f.normkr1, x2);
    f.vippmax = vippkorning;
    // The lengths served this check alone (the member check takes them only
    // when it checks buckling).
    f.lknx = f.lkny = 0;
    if (!std::isfinite(u)) return false;
    f.kalkrubrik = f.Text5.text();
    f.kalknytt = -1;
    f.Text6.setText(kalkprocent(u));
    f.kalkutn = f.Text6.text();
    f.ritindata(0, 0);
    return true;
}

}  // namespace

// Every value of a box, cut at its blanks, must read as a whole number
// text within the calculator's range: a text with letters ("tio",
// "4.9f163f16") is refused naming the box by its caption and the value, and
// so is a value beyond the range ("1e308", "1e309"). "" when every value
// reads.
std::string Form1::kalkylvardesfel(const ui::Label& rubrik, const std::string& varden) const {
    std::istringstream delar(varden);
    std::string del;
    while (delar >> del) {
        const std::string ruta = "\"" + Trim(rubrik.caption()) + "\"", varde = "\"" + del + "\"";
        if (!arKalkyltal(del))
            return engelska != 0 ? "The value " + varde + " in the box " + ruta +
                                       " cannot be read: type numbers separated by blanks."
                                 : "Värdet " + varde + " i rutan " + ruta +
                                       " kan inte läsas: skriv tal åtskilda av mellanslag.";
        if (!(std::fabs(ValOr(del, HUGE_VAL)) <= kStorstaKalkyltal))
            return engelska != 0 ? "The value " + varde + " in the box " + ruta +
                                       " is too large: the calculator takes forces, moments and lengths up to 1e6 "
                                       "(kN, kNm, m)."
                                 : "Värdet " + varde + " i rutan " + ruta +
                                       " är för stort: kalkylatorn tar krafter, moment och längder upp till 1e6 "
                                       "(kN, kNm, m).";
    }
    return "";
}

bool Form1::kalkylvarden(const ui::Label& rubrik, const std::string& varden) {
    const std::string fel = kalkylvardesfel(rubrik, varden);
    if (!fel.empty()) MsgBox(fel);
    return fel.empty();
}

std::string kalkprocent(double u) { return std::to_string(CLng(u * 100)) + "%"; }

void Form1::stålkalkyl() {
    Text2.setText(Trim(Text2.text()));
    Text5.setText(Trim(Text5.text()));
    // Nothing of the check before stands beside this one or its refusal.
    stalUtanResultat(*this);
    if (!kalkylvarden(Label8, Text2.text()) || !kalkylvarden(Label4, Text4.text())) return;
    // A check that fails on the way (a number too large for a step of the
    // member check) leaves the beam and the boxes as they were before it,
    // and no result.
    const bool klar = alltEllerInget([this] {
        try {
            return stålkontroll(*this);
        } catch (const Fault&) {
            return false;
        }
    });
    if (!klar)
        kalkylvagran(*this, engelska != 0 ? "The check could not be calculated for the values \"" + Text2.text() + "\" and \"" +
                                         Text4.text() + "\"."
                                   : "Kontrollen kunde inte räknas för värdena \"" + Text2.text() + "\" och \"" +
                                         Text4.text() + "\".");
}

// The bracing ticked or unticked in the calculator: the captions change,
// and the boxes are written in the order of the new captions with the
// values they show, so that each keeps its meaning. Ticked, the moments
// keep Mxmax and Msxd and the N box the normal force and the shears (a
// braced member buckles over the span); unticked, the N box takes the span
// as both buckling lengths before the shears. A box whose text does not
// read is left for Enter to refuse.
void Form1::kalkylStagning() {
    const bool stagad = Check5.value() == 1;
    if (!Trim(Text2.text()).empty() && kalkylvardesfel(Label8, Text2.text()).empty() && stagad) {
        const Momentruta m = momentruta(Text2.text(), false);
        Text2.setText(m.msx != 0 ? ekotext(m.mx, m.msx) : ekotext(m.mx));
    }
    if (!Trim(Text4.text()).empty() && kalkylvardesfel(Label4, Text4.text()).empty()) {
        Kraftruta k = kraftruta(Text4.text(), !stagad);
        if (!stagad) k.lx = k.ly = totlangd;
        Text4.setText(kraftEko(k, stagad));
    }
}
