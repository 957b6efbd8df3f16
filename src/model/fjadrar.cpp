// Springs and support displacements, and the reading of the support ranges
// that the support-property commands share.
#include "shell/form1.h"

#include <cmath>
#include <vector>

using namespace rt;

namespace {

constexpr int kMaxElement = 45;  // stodx has room for elements up to 45
constexpr int kTextRader = 30;   // the last row of stodtext

// Support displacements typed as a list, one per support.
bool frsklista(Form1& f, int antal) {
    // One value per support the user sees, from support 0 on.
    const int sista = f.synligafack();
    if (antal > sista + 1) {
        f.vagra("Fler värden än stöd", "More values than supports");
        return false;
    }
    if (!f.lastvarden(0, antal - 1)) return false;
    BArray<double, 0, kMaxElement> varde;
    for (int k = 0; k < antal; ++k) varde(k) = f.inltal(k);
    if (!f.doltspann(f.vkons == 0 && f.vkonsl == 0, f.hkons == 0 && f.hkonsl == 0 && varde(sista) != 0)) return false;
    for (int k = 0; k <= sista; ++k) {
        const int e = k - f.vkons;
        if (e >= f.forstastod() && e <= f.sistastod()) f.stodpost(2, e) = varde(k) / 1000;
    }
    return true;
}

// A description line of a support property on a beam of many spans.
void stodrad(Form1& f, int fran, int till, const std::string& txt) {
    if (f.synligafack() <= 10 || f.antstodtext > kTextRader) return;
    std::string rad = " Stöd " + CStr(fran + f.vkons);
    if (till != fran) rad += f.medd(7) + CStr(till + f.vkons);
    f.stodtext(f.antstodtext) = rad + txt;
    f.antstodtext += 1;
}

// Field falt of the records fran..till := v / 1000, hidden end spans added
// where the range reaches a free end; the range follows the elements.
bool stodvarden(Form1& f, int falt, int& fran, int& till, double v) {
    const bool vanster = fran == 0 && f.vkonsl == 0;
    const bool hoger = till == f.antfack && f.hkonsl == 0;
    if (!f.doltspann(vanster, hoger)) return false;
    if (vanster) {
        fran += 1;
        till += 1;
    }
    for (int k = fran; k <= till; ++k) f.stodpost(falt, k) = v / 1000;
    return true;
}

}  // namespace

void Form1::ingetstod() { vagra("Stöd nr finns ej", "No such support"); }

int Form1::stodomrade(int count, int forst, int sista, int& fran, int& till) {
    if (count == -1) {
        fran = forst;
        till = sista;
        return 0;
    }
    // "nr1-nr2": a range; a minus sign in front is no range. Each number is
    // a support's: a number read whole, and whole.
    const std::string t = inltext(0);
    const long p = InStr(t, "-");
    const std::string a = p > 1 ? Left(t, p - 1) : t, b = p > 1 ? Mid(t, p + 1) : t;
    if (!ettTal(a) || !ettTal(b)) {
        ingetTal(t);
        return -1;
    }
    // A number beyond 16 bits is no support.
    const double na = ValOr(a, HUGE_VAL), nb = ValOr(b, HUGE_VAL);
    fran = CIntOr(na, 32767) - vkons;
    till = CIntOr(nb, 32767) - vkons;
    if (na != Int(na) || nb != Int(nb) || fran < forst || till > sista || fran > till) {
        ingetstod();
        return -1;
    }
    return 1;
}

int Form1::forstastod() const { return vkonsl == 0 ? 0 : 1; }
int Form1::sistastod() const { return hkonsl == 0 ? antfack : antfack - 1; }

int Form1::balkmitt() const {
    return vkons != 0 || hkons != 0 ? CInt((vkonsl + slutx) / 2 / steg) : CInt(antdel / 2.0);
}

bool Form1::doltspann(bool vanster, bool hoger) {
    if (antfack + (vanster ? 1 : 0) + (hoger ? 1 : 0) > kMaxElement) {
        vagra("Max 44 fack", "Max 44 spans");
        return false;
    }
    // The beam with its hidden spans keeps within the bounds of a beam.
    const double v = vanster ? stodx(1) : 0;
    std::vector<double> xs;
    if (vanster) xs.push_back(v);
    for (int k = 1; k <= antfack; ++k) xs.push_back(stodx(k) + v);
    if (hoger && antfack >= 1) xs.push_back(xs.back() + stodx(antfack) - stodx(antfack - 1));
    if (!stodlagenok(xs)) return false;
    // The end support becomes interior behind an unloaded span as long as the
    // end span; every support keeps its record.
    if (vanster && stodvid(-stodx(1))) {
        vinsp = 0;
        vkons = -1;
        vkonsl = stodx(1);
        ledrakn += 1;
    }
    if (hoger && stodvid(2 * stodx(antfack) - stodx(antfack - 1))) {
        hinsp = 0;
        hkons = -1;
        hkonsl = stodx(antfack - 1);
        ledrakn += 1;
    }
    stodx(antfack) = totlangd;
    return true;
}

void Form1::sprin_Click() {
    Redigering r;
    r.ord = "sprin";
    r.vidAngra = VidAngra::IngenRitning;
    redigera(r, [&] {
        const int count = fraga(101);
        if (count == 20) return false;
        int fran = 0, till = 0;
        const int i = stodomrade(count, forstastod(), sistastod(), fran, till);
        if (i < 0 || !lastvarden(i, i)) return false;
        const double f = inltal(i);
        if ((f < 0.01 && f != 0) || f > 10) MsgBox(medd(160), mbOKOnly);
        if (!stodvarden(*this, 1, fran, till, f)) return false;
        stodrad(*this, fran, till, " f= " + CStr(f) + "mm/kN");
        return true;
    });
}

void Form1::stdfrsk_Click() {
    Redigering r;
    r.ord = "stdfrsk";
    redigera(r, [&] {
        const int count = fraga(291);
        if (count == 20) return false;
        try {
            if (count >= 1) return frsklista(*this, count + 2);
            int fran = 0, till = 0;
            const int i = stodomrade(count, forstastod(), sistastod(), fran, till);
            if (i < 0 || !lastvarden(i, i)) return false;
            double s = inltal(i);
            if (std::abs(s) < 1 && s != 0) MsgBox(medd(162), mbOKOnly);
            if (qflagga != 0) s = -std::abs(s);
            if (!stodvarden(*this, 2, fran, till, s)) return false;
            if (till != fran || qflagga == 0) stodrad(*this, fran, till, " s= " + CStr(s) + "mm");
            return true;
        } catch (const Fault&) {
            MsgBox("error", mbOKOnly);
            return false;
        }
    });
}
