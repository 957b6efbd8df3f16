// The common tail of the section evaluation: stiffness, weight and shear
// stiffness per point, the stiffness of solid sections, the smoothed height
// line, the range line, the class-3 refusal, the material flags, aluminium
// or stainless steel and the cantilevers.
#include <cmath>

#include "shell/form1.h"

using namespace rt;

namespace {

// The height line may rise by at most a third of the point spacing per
// point, except at a hinge.
void hojdutjamning(Form1& f) {
    const double ramp = f.steg / 3;
    auto vidLed = [&](int i) {
        for (int k = 0; k <= 4; ++k)
            if (std::fabs(f.ledpost(0, k) - i * f.steg) < f.steg) return true;
        return false;
    };
    int forst = 0;
    if (!step([&] { forst = CInt(f.forstapkt); })) return;
    const int hi = static_cast<int>(decltype(f.hojdpkt)::hi);
    for (int i = forst + 1; i <= f.sistapkt - 1; ++i) {
        if (i < 0 || i + 1 > hi) continue;
        if (f.hojdpkt(i + 1) - f.hojdpkt(i) > ramp && f.hojdpkt(i) > 0 && !vidLed(i)) f.hojdpkt(i + 1) = f.hojdpkt(i) + ramp;
    }
    for (int i = f.sistapkt - 1; i >= forst + 1; --i) {
        if (i - 1 < 0 || i > hi) continue;
        if (f.hojdpkt(i - 1) - f.hojdpkt(i) > ramp && f.hojdpkt(i) > 0 && !vidLed(i)) f.hojdpkt(i - 1) = f.hojdpkt(i) + ramp;
    }
}

// The unloaded stretches outside the cantilever tips take the stiffness of
// the cantilever next to them.
void konsolstyvhet(Form1& f) {
    step([&] {
        const double v = f.eipkt(CInt(f.vkonsl / f.steg + 3));
        for (int i = 0; i <= CInt(f.vkonsl / f.steg - 1); ++i) f.eipkt(i) = v;
    });
    if (f.hkonsl == 0) return;
    step([&] {
        const double v = f.eipkt(CInt(f.hkonsl / f.steg - 3));
        const int sista = std::min(CInt(f.totlangd / f.steg), static_cast<int>(decltype(f.eipkt)::hi));
        for (int i = CInt(f.hkonsl / f.steg); i <= sista; ++i) f.eipkt(i) = v;
    });
}

}  // namespace

void Form1::snittsvans(Snitt& s) {
    if ((profkod == 11 || profkod == 12) && xled == 0 && s.harEI) svagaxel(s);
    const bool tbalken = s.namn == medd(262) || s.namn == medd(360);
    if (s.namn == " h") {
        solidstyvhet(s);
    } else if (!tbalken && s.harEI) {
        givenstyvhetpunkter(s);
    }
}

// A catalogue or general I-section bending about its weak axis: a channel is
// turned on its side, and the weak-axis resistance and modulus serve.
void Form1::svagaxel(Snitt& s) {
    Stal& st = s.st;
    double bmax = std::max(st.b1, st.b2);
    eiy = st.EIys;
    if (ulprofil != 0) {
        double b1 = st.H, t1 = st.tw, b2 = 0, t2 = 0, h = st.b2, tw = 2 * st.t2, twe = tw, a = 0, z0 = 0;
        double z = 0, w = 0, aw = 0, ei = 0, g = 0;
        plastval = 0;
        stalkoll(b1, t1, b2, t2, h, tw, twe, a, z, w, aw, ei, g, z0);
        plastval = -1;
        eiy = ei;
        bmax = st.H;
    }
    // The modulus in the unit of the strong axis's: 1000 mm3 times 0.001.
    step([&] { s.w = Finite(Div(2 * eiy / 0.21, bmax)) * 0.001; });
    const double mrdy = Val(Str(st.Zy2 * fyd / 1000000));
    int i0 = 0, i1 = -1;
    if (snittpunkter(s, i0, i1)) {
        for (int i = i0; i <= i1; ++i) {
            mrdpkt(i) = mrdy;
            mrdneg(i) = mrdy;
        }
    }
    restrad(medd(1));
    varsekt = -1;
}

// Steps for a kind that has given its stiffness (EI1, EI2, n) and weight.
void Form1::givenstyvhetpunkter(Snitt& s) {
    int i0 = 0, i1 = -1;
    if (!snittpunkter(s, i0, i1)) return;
    if (s.ei2 == 0 || s.ei2 == s.ei1) {
        for (int i = i0; i <= i1; ++i) {
            // A given stiffness is the stiffness of the bending axis.
            const bool stark = xled != 0 || profkod == 7;
            eipkt(i) = (stark ? s.ei1 : eiy) / steg;
            wpkt(i) = stark ? s.w * 0.001 : s.w;
            // The weak axis's modulus for the stresses, in cm3.
            if (!stark) mlang(i) = 1000 * s.w;
            viktpkt(i) = s.g;
        }
    } else if (profkod != 16 && s.x0 != s.x1) {
        // EI = C (x - xa)^n between the two given values; a falling
        // stiffness is the rising one mirrored.
        double ei1 = s.ei1, ei2 = s.ei2;
        const bool spegel = ei2 < ei1;
        if (spegel) bytdbl(ei1, ei2);
        step([&] {
            const double q = std::pow(Div(ei2, ei1), 1.0 / s.n);
            const double xa = Div(s.x1 - q * s.x0, 1 - q);
            const double c = Finite(Div(ei1 / steg, std::pow(s.x0 - xa, s.n)));
            const double p0 = s.x0 / steg, p1 = s.x1 / steg;
            for (int i = i0; i <= i1; ++i) {
                const int j = spegel ? CInt(p0 + p1 - i) : i;
                step([&] { eipkt(i) = Finite(c * std::pow(j * steg - xa, s.n)); });
                viktpkt(i) = s.g;
            }
        });
    }
    if (s.visaga) {
        step([&] {
            const double dga = Div(steg * (s.ga2 - s.ga1), s.x1 - s.x0);
            const double p0 = s.x0 / steg;
            for (int i = i0; i <= std::min(i1, static_cast<int>(decltype(gapkt)::hi)); ++i)
                gapkt(i) = static_cast<float>((s.ga1 + (i - p0) * dga) * 300 / steg / antdel);
        });
    }
}

// A solid rectangle or circle of concrete or timber: its stiffness follows
// the height and width of every point of the beam.
void Form1::solidstyvhet(Snitt& s) {
    double e = styvtab(s.rad, 1);
    double g = 0;
    if (btgmaterial != 0) {
        std::string grad = Combo1.text();
        int flagga = 1;
        btgklass(grad, btgfcc, btgfct, flagga);
        const double phi = Val(Combo14.text());
        step([&] { e = Finite(Div(1000 * btge, (1 + btgflagga) * phi + 1)); });
        g = e / 2.3;
    }
    if (btgkorttid != 0) e = 1200 * btge;
    if (travald != 0) {
        e = traemod == 0 ? 10000000 : 1000 * traemod;
        g = e / 15;
    }
    if (sistapkt == 0) sistapkt = 1200;
    int i0 = 0, i1 = -1;
    if (snittpunkter(s, i0, i1))
        for (int i = i0; i <= i1; ++i) rithojd(i) = hojdpkt(i);
    if (s.rad == antstyv - 1) hojdutjamning(*this);

    int forst = 0;
    if (!step([&] { forst = CInt(forstapkt); })) return;
    for (int i = std::max(forst, 0); i <= std::min(sistapkt, static_cast<int>(decltype(eipkt)::hi)); ++i) {
        const double h = hojdpkt(i), b = styvpkt(i);
        step([&] {
            if (rundsnitt != 0) {
                eipkt(i) = 3.14 * e * std::pow(h, 4) / 64 / steg;
                if (travald != 0) gapkt(i) = static_cast<float>(3.14 * g * h * h * 3 / steg / antdel / 1.18 / 4);
                wpkt(i) = 1000000 * 3.14 * h * h * h / 32;
            } else {
                eipkt(i) = b * e * h * h * h / 12 / steg;
                styv2pkt(i) = b * b * b * e * h / 12 / steg;
                if (travald != 0) gapkt(i) = static_cast<float>(b * g * h * 610 / 120 / steg / antdel / 1.2);
                wpkt(i) = 1000000 * b * h * h / 6;
            }
            // Timber's modulus (cm3) for the stresses; concrete has its own line.
            if (travald != 0) mlang(i) = wpkt(i);
        });
    }
}

void Form1::snittslut(Snitt& s) {
    // The range line of a segment that does not cover the whole beam.
    double x0 = std::max(s.x0, vkonsl), x1 = std::min(s.x1, slutx);
    if (std::fabs(x1 - slutx) > 0.01 || x0 - vkonsl > 0.01) {
        const double e = std::fabs(x1 - totlangd) < 0.01 && hkonsl != 0 ? hkonsl : x1;
        step([&] {
            const double a = CInt((x0 - vkonsl) * avrfaktor) / static_cast<double>(avrfaktor);
            const double b = CInt((e - vkonsl) * avrfaktor) / static_cast<double>(avrfaktor);
            restrad(medd(5) + CStr(a) + medd(7) + CStr(b));
        });
    }
    // A steel section that is not even of class 3, once in a calculation.
    if (s.cls4 && klass3fel == 0 && klass3ok == 0) {
        MsgBox("The profile does not even belong to class 3!");
        preint.setVisible(false);
        klass3fel = -1;
    }
    // One material; a timber panel that an opened project applied is not
    // this steel beam's.
    if (stalval != 0) {
        btgmaterial = 0;
        travald = 0;
        traklar = 0;
        btgbjalke2 = 0;
    }
    if (btgmaterial != 0) {
        stalval = 0;
        travald = 0;
    }
    // The concrete design and the calculator's concrete variant follow.
    btgmaterial = btgmaterial != 0 ? -1 : 0;
    if (travald != 0) {
        btgmaterial = 0;
        stalval = 0;
        btgbjalke2 = 0;
    }
    int forst = 0, sista = -1;
    step([&] {
        forst = std::max(CInt(forstapkt), 0);
        sista = std::min(sistapkt, static_cast<int>(decltype(viktpkt)::hi));
    });
    // Aluminium and stainless steel, for the points this row wrote.
    if (rostfritt != 0) {
        int i0 = 0, i1 = -1;
        if (snittpunkter(s, i0, i1)) {
            for (int i = std::max(i0, forst); i <= std::min(i1, sista); ++i) {
                if (emodalu == 70000000) viktpkt(i) = viktpkt(i) * 2.7 / 7.8;
                eipkt(i) = eipkt(i) * emodalu / 210000000;
            }
        }
    }
    // The cantilevers, after the conversion so that they take the values
    // of the points they copy.
    konsolstyvhet(*this);
    // Tubes and bars resist alike in both directions.
    if (profkod > 100 || rorflagga != 0) {
        for (int i = forst; i <= sista; ++i) {
            mrdpos2(i) = mrdpkt(i);
            mrdneg2(i) = mrdpkt(i);
        }
    }
    // Open steel sections checked by their elastic stresses.
    if (klass3ok != 0 && stalval != 0 && profkod < 100) elastiskW(s);
}

// The elastic section modulus (1000 mm3) of an open steel section for the
// check by stresses: the smaller of its fibre moduli, or about the weak axis
// that of its flanges.
void Form1::elastiskW(Snitt& s) {
    const Stal& st = s.st;
    int i0 = 0, i1 = -1;
    if (!snittpunkter(s, i0, i1)) return;
    const double bmax = st.b1 >= st.b2 ? st.b1 : st.b2;
    double wy = 0;
    if (xled == 0 && !step([&] { wy = Finite(Div(std::pow(st.b2, 3) * st.t2 + std::pow(st.b1, 3) * st.t1, 6 * bmax)); }))
        return;
    for (int i = i0; i <= i1; ++i) {
        if (xled != 0) {
            wpkt(i) = w1pkt(i) < w2pkt(i) && avskalad == 0 ? w1pkt(i) : w2pkt(i);
            if (profkod == 10) wpkt(i) *= 0.98;
        } else {
            wpkt(i) = wy / 1000;
        }
        mlang(i) = wpkt(i);  // here in cm3 already
    }
}
