// The ends of the beam: cantilevers at the left and right end, fixed ends.
#include "shell/form1.h"

using namespace rt;

namespace {

// The undo copy, the dropped tendon coordinates and the end of every
// beam-end toggle; while the undo replays only the change itself runs.
Form1::Redigering andtoggel(const char* ord, Form1::Avslut avslut, double angerlas) {
    Form1::Redigering r;
    if (angerlas != -1) r.ord = ord;
    r.kopia = Form1::Kopia::EjVidAngra;
    r.geometri = true;
    r.avslut = avslut;
    r.vidAngra = Form1::VidAngra::Inget;
    return r;
}

// The fixed-end toggle of one end: its flag, its cantilever and its element.
void inspand(Form1& f, const char* ord, int& insp, double konsl, int element) {
    f.redigera(andtoggel(ord, Form1::Avslut::KorningEllerBild, f.angerlas), [&] {
        // A free end without a cantilever is fixed; otherwise the end is
        // freed, and a frame leg's rotational flexibility there goes with it.
        if (insp == 0 && konsl == 0) {
            insp = 1;
        } else {
            insp = 0;
            f.stodpost(3, element) = 0;
        }
        f.andmenyer();
        return true;
    });
}

// A cantilever that konsolMojlig does not allow is refused before the undo
// copy, with its message: the beam stays as it was.
bool konsolVagrad(Form1& f, bool vanster) {
    const bool ny = (vanster ? f.vkonsl : f.hkonsl) == 0;
    if (!ny || f.konsolMojlig(vanster)) return false;
    f.vagra("Balken har bara ett fack, och det är redan en konsol.",
            "The beam has a single span, and it is already a cantilever.");
    return true;
}

bool stodbort(Form1& f, int element) {
    f.inltal(0) = -element;
    f.inltal(1) = 0;
    return f.stodandr(f.inltal);
}

}  // namespace

bool Form1::stodvid(double c) {
    inltal(0) = 0;
    inltal(1) = c;
    return stodandr(inltal);
}

// A cantilever is made of the end span; a single span that is already the
// other end's cantilever leaves none: the beam would hang between two tips
// with no support under it.
bool Form1::konsolMojlig(bool vanster) const { return !(antfack == 1 && (vanster ? hkonsl : vkonsl) != 0); }

void Form1::konsv_Click() {
    if (konsolVagrad(*this, true)) return;
    redigera(andtoggel("", Avslut::KorningEllerRitning, angerlas), [&] {
        // A hidden end span is no cantilever of the user's.
        if (vkons != 0) return false;
        if (vkonsl == 0) {
            // The first span becomes the cantilever: a span as long as it is
            // added before it, and the old first support taken away.
            if (!stodvid(-stodx(1))) return false;
            vinsp = 0;
            stodbort(*this, 1);
            ledrakn += 1;
            vkonsl = antfack == 1 ? totlangd / 2 : stodx(1) / 2;
            stodx(antfack) = totlangd;
        } else {
            vkonsl = 0;
            ledrakn -= 1;
            konsvbort = -1;
            fackändr_Click();
            konsvbort = 0;
        }
        andmenyer();
        return true;
    });
}

void Form1::konsh_Click() {
    if (konsolVagrad(*this, false)) return;
    redigera(andtoggel("", Avslut::KorningEllerRitning, angerlas), [&] {
        if (hkons != 0) return false;
        if (hkonsl == 0) {
            if (!stodvid(2 * stodx(antfack) - stodx(antfack - 1))) return false;
            hinsp = 0;
            stodbort(*this, antfack - 1);
            ledrakn += 1;
            hkonsl = (stodx(antfack - 1) + totlangd) / 2;
        } else {
            // The free end moves back onto the root, the end support again.
            stodx(antfack) = hkonsl;
            totlangd = hkonsl;
            slutx = totlangd;
            steg = totlangd / antdel;
            hkonsl = 0;
            ledrakn -= 1;
        }
        // A single span that is free at the left is fixed there (a left
        // cantilever's end is freed, as the fixed-end toggle does), within
        // this command, so that undo gives the beam before it.
        if (antfack == 1 && vinsp == 0) {
            if (vkonsl == 0) vinsp = 1;
            else stodpost(3, 0) = 0;
        }
        andmenyer();
        return true;
    });
}

void Form1::inspv_Click() { inspand(*this, "inspv", vinsp, vkonsl, 0); }

void Form1::insph_Click() { inspand(*this, "insph", hinsp, hkonsl, antfack); }

bool Form1::konsolUtanFack() const {
    if (antfack != 1 || (vkonsl != 0) == (hkonsl != 0)) return false;
    const int rot = hkonsl != 0 ? 0 : 1;
    const bool fast = rot == 0 ? vinsp == 1 : hinsp == 1;
    return !fast && stodpost(3, rot) == 0;
}
