// Support widths: stiff widths, over which moments are rounded, and springy
// widths, over which loads and reactions are spread.
#include "shell/form1.h"

using namespace rt;

namespace {

constexpr double kMaxAndel = 0.05;  // half width over the adjacent span: a tenth of the span

bool breddok(Form1& f, int k, double h) {
    // The span to the right of the last element does not exist.
    const bool ok = h / (f.stodx(k) - f.stodx(k - 1)) <= kMaxAndel &&
                    (k == f.antfack || h / (f.stodx(k + 1) - f.stodx(k)) <= kMaxAndel);
    if (!ok) f.MsgBox("Too wide support. Max L/10.", mbOKOnly);
    return ok;
}

}  // namespace

bool Form1::breddsvar(bool styv, int& fran, int& till, double& h) {
    tot.setChecked(true);
    const int count = fraga(91);
    if (count == 20) return false;
    // The end supports the user sees, also behind hidden end spans.
    int forst = -vkons, sista = antfack + hkons;
    if (count == -1 && styv && trpflagga == 0) {
        // End supports get a stiff width only on a frame leg.
        if (stodpost(0, forst) == 0) forst += 1;
        if (stodpost(0, sista) == 0) sista -= 1;
    }
    const int i = count == -1 ? 0 : 1;
    if (count != -1 && stodomrade(count, forst, sista, fran, till) < 0) return false;
    if (count == -1) {
        fran = forst;
        till = sista;
    }
    if (!lastvarden(i, i)) return false;
    const double w = inltal(i);
    if (w < 0) {
        vagra("Bredden får ej vara negativ", "The width can't be negative");
        return false;
    }
    if (w < 20 && w != 0) MsgBox(medd(121), mbOKOnly);
    h = w / 2000;
    return true;
}

void Form1::bredd(bool styv, int k, double h) {
    (styv ? stodbredd : stodbred1)(k) = h;
    (styv ? stodbred1 : stodbredd)(k) = 0;
}

void Form1::uppstyv_Click() {
    redigera({.ord = "uppbredd"}, [&] {
        int fran = 0, till = 0;
        double h = 0;
        if (!breddsvar(true, fran, till, h)) return false;
        for (int k = fran; k <= till; ++k)
            if (trpflagga != 0 || k == 0 || breddok(*this, k, h)) bredd(true, k, h);
        return true;
    });
}

void Form1::uppfjä_Click() {
    redigera({.ord = "uppbred1"}, [&] {
        int fran = 0, till = 0;
        double h = 0;
        if (!breddsvar(false, fran, till, h)) return false;
        if (h != 0 && h < totlangd / 600) {
            MsgBox(medd(279) + Str(totlangd * 2000 / 600), mbOKOnly);
            return false;
        }
        if (travald == 0) {
            if (fran == forstapkt) fran += 1;
            if (till == antfack) till -= 1;
        }
        for (int k = fran; k <= till; ++k) {
            // Element 0 left in the range is the free end of a left
            // cantilever or hidden span: it has no width.
            if (travald == 0 && (k == 0 || !breddok(*this, k, h))) continue;
            bredd(false, k, h);
        }
        for (int k = 0; k <= antfack; ++k)
            if (stodpost(3, k) != 0) stodbred1(k) = 0;
        return true;
    });
}
