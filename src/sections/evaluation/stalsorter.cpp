// The steel kinds before their properties are computed: the own values
// packed into a hat section's kind code, names and main dimensions, the
// strong or weak axis, and the description lines of the section.
#include <cmath>

#include "shell/form1.h"

using namespace rt;

namespace {

// Str without its first character: no leading blank, no minus sign.
std::string utanForsta(double v) { return Mid(Str(v), 2); }

}  // namespace

void Form1::hattsiffrorna(Snitt& s) {
    const double kod = styvtab(s.rad, 0);
    const double heltal = Int(kod);
    if (heltal != 14 && heltal != 15 && heltal != 17) return;
    const double frac = kod - heltal;
    hattsiffror = 0;
    if (frac <= 0) return;
    // The ten decimals read as one whole number, so that a digit stored
    // as 150 cannot read back as 149.
    const long long siffror = std::llround(frac * 1e10);
    s.m1 = static_cast<double>(siffror / 1000000);
    s.m2 = static_cast<double>(siffror / 100 % 10000);
    s.c1 = static_cast<double>(siffror / 10 % 10);
    s.c2 = static_cast<double>(siffror % 10);
    hattsiffror = -1;
}

void Form1::vinkelvisning() {
    klass3ok = -1;
    Option4.setValue(true);
    Option3.setValue(false);
    normalkr.setVisible(true);
}

void Form1::stalnamn(Snitt& s) {
    const int r = s.rad;
    if (profkod == 11) {
        step([&] {
            s.katalog = CInt(styvtab(r, 1));
            s.namn = profnamn(s.katalog);
        });
        stalsegm = -1;
        btgval = 0;
    }
    // The axis, for every kind: a negative column 3 asks for the weak axis.
    if (styvtab(r, 3) < 0) xled = lastlage != 0 ? -1 : 0;
    else xled = -1;
    const bool horisontella = akande != 0 && akmomy != 0;
    if (profkod == 12) s.namn = medd(263);
    if (profkod == 14) {
        s.namn = medd(370);
        if (horisontella) MsgBox("Horizontal moments does not work with HSQ");
    }
    if (profkod == 8 || profkod == 9) {
        const bool vkr = profkod == 8;
        s.namn = vkr ? "VKR" : "KKR";
        stalsegm = -1;
        btgval = 0;
        if (horisontella) MsgBox("Horizontal moments does not work with VKR");
        s.h = styvtab(r, 1);
        s.b = styvtab(r, 2);
        vaggt = styvtab(r, 3);
        if (vkr) step([&] { profkod = CInt(100 + Round(styvtab(r, 4))); });
        else profkod = 102;
        if (vaggt < 0) {
            s.namn = medd(253);
            platflagga = -1;
            profkod = 104;
            s.h = -s.h;
        }
        vaggt = -vaggt;
    }
    if (profkod == 10) {
        s.namn = "L";
        stalsegm = -1;
        btgval = 0;
        s.h = styvtab(r, 1);
        s.b = styvtab(r, 2);
        vaggt = styvtab(r, 3);
    }
    if (profkod == 12) s.tw = std::fabs(Int(10 * styvtab(r, 3)) / 10);
    const double heltal = Int(styvtab(r, 0));
    if (heltal == 14 || heltal == 15 || heltal == 17) {
        s.tw = std::fabs(Int(styvtab(r, 3)) / 2);
        s.twtot = 2 * s.tw;
        s.ensidig = heltal == 15;
    }
}

void Form1::beskrivning(Snitt& s) {
    if (s.namn == "VKR" || s.namn == medd(370)) vkrflagga = -1;
    if (s.namn == " h" || s.namn == " EI" || s.namn == medd(262) || s.namn == medd(360)) {
        if (s.namn == " EI") givenstyvhetrader(s);
        return;
    }
    if (s.namn == "VKR" && vaggt == 0) {
        rorrader(s);
        return;
    }
    const int r = s.rad;
    if (profkod == 11) {
        s.namn = UCase(s.namn);
        restrad(" " + s.namn);
        if (Left(s.namn, 2) == "HE" && styvtab(r, 3) > 0) {
            ralsbredd = styvtab(r, 3);
            ralshojd = -styvtab(r, 4);
            restrad(medd(310) + Str(ralsbredd) + "*" + Str(ralshojd));
        }
        if (Left(s.namn, 1) == "U") ulprofil = -1;
    } else if (profkod == 12) {
        if (s.tw > 0) restrad(" " + s.namn);
        else utanlivrad();
    } else if (profkod == 14 || profkod == 15 || profkod == 17) {
        hattrader(s);
    } else if (profkod == 16) {
        std::string t = " TRP" + s.platnamn;
        if (perforerad != 0) t += medd(186);
        restrad(t);
    } else if (platflagga == 0) {
        tolerok = s.namn == "KKR" && -vaggt > 4 ? -1 : 0;
        std::string t = " " + s.namn + " ";
        if ((s.namn == "VKR" || s.namn == "KKR") && tvsflagga == 0) {
            t += "(h*b*t)";
            tvsflagga = -1;
        }
        restrad(t + utanForsta(s.h));
        if (s.namn == "L") ulprofil = -1;
    }
    if (((s.namn == "VKR" || s.namn == "KKR") && vaggt != 0) || s.namn == "L") {
        restrad("*" + utanForsta(s.b) + "*");
        step([&] { restrad(utanForsta(CInt(avrfaktor * vaggt) / static_cast<double>(avrfaktor)) + " "); });
    }
}

void Form1::rorrader(Snitt& s) {
    // Here the two typed values are the outer diameter and the wall.
    const double d = s.h, t = s.b;
    rorflagga = -1;
    profkod = 102;
    if (t > 8) tolerok = -1;
    if (d == 2 * t) restrad(medd(38) + utanForsta(d) + " ");
    else restrad(medd(39) + utanForsta(d) + "/" + utanForsta(t) + " ");
    restrad(medd(248) + " b");
}

// A general I-section or a hat section without web.
void Form1::utanlivrad() {
    restrad(medd(301));
    Option3.setValue(false);
    Option4.setValue(true);
    vippstagning();
    utanliv = -1;
}

void Form1::hattrader(Snitt& s) {
    // The decimals of the web column: e / 1000 + F / 1000000.
    const double c3 = styvtab(s.rad, 3);
    const long long lastsiffror = std::llround((c3 - Int(c3)) * 1e6);
    flansexc = static_cast<double>(lastsiffror / 1000);
    flanslast = static_cast<double>(lastsiffror % 1000);
    if (s.tw == 0) {
        utanlivrad();
        return;
    }
    hattflagga = -1;
    hattval = -1;
    if (profkod == 15) {
        restrad(medd(371));
        s.ensidig = true;
        hatt17 = 0;
        vkrflagga = 0;
    } else if (profkod == 17) {
        restrad(medd(400));
        s.ensidig = false;
        hatt17 = -1;
        s.tw = 2 * s.tw;
    } else {
        restrad(" " + s.namn);
        hatt17 = 0;
    }
}
