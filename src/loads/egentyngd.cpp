// Self weight typed as rows of the line-load grid (load group "-1"), lumped
// onto the calculation points with the section weight.
#include "shell/form1.h"

using namespace rt;

namespace {

// A line load q1 at x1 to q2 at x2 on the beam's points, each point taking
// the load of its tributary length (half a spacing on either side).
void lumpa(Form1& f, double q1, double q2, double x1, double x2) {
    if (x2 > f.slutx) x2 = f.slutx;
    if (x1 < f.vkonsl) x1 = f.vkonsl;
    step([&] {
        const int forst = static_cast<int>(Int(Div(x1, f.steg) + 1.5));
        int sist = static_cast<int>(Int(Div(x2, f.steg) - 0.5));
        if (sist < forst) sist = forst;
        double k = 0, m = 0;
        if (forst != sist) {
            k = Div(f.steg * f.steg * (q2 - q1), x2 - x1);
            m = q1 * f.steg - k * x1 / f.steg;
        }
        for (int p = forst; p <= sist; ++p) step([&] { f.viktpkt(p) += m + p * k; });
        step([&] { f.viktpkt(forst - 1) += ((forst - 1) * k + m) * (forst - x1 / f.steg - 0.5); });
        step([&] { f.viktpkt(sist + 1) += ((sist + 1) * k + m) * (x2 / f.steg - sist - 0.5); });
    });
}

}  // namespace

double Form1::typadEgenfaktor() const { return negegen != 0 ? -1 : 1; }

void Form1::egentyngdrader() {
    for (int i = 1; i <= nrader1; ++i) {
        if (!step([&] {
                Grid1.setRow(i);
                Grid1.setCol(1);
            }))
            continue;
        if (Grid1.text() != "-1") continue;
        if (!egent0.checked() && egenvarnad == 0) {
            egenvarnad = -1;
            MsgBox("Obs! Om du väljer bort egentyngder kommer inte egentyngder i Pk-laster med");
        }
        // The numeric copy of the grid has room for rows 1..40 only.
        if (!decltype(grid1tab)::inBounds(i, 0)) continue;
        for (int c = 1; c <= 10; ++c) {
            if (c == 6) continue;
            step([&] {
                Grid1.setCol(c);
                const std::string t = Grid1.text();
                grid1tab(i, c) = c == 7 || c == 8 ? gridposition(i, t) : Val(t);
            });
        }
        lumpa(*this, grid1tab(i, 2) * grid1tab(i, 9), grid1tab(i, 2) * grid1tab(i, 10), grid1tab(i, 7), grid1tab(i, 8));
        grid1tab(i, 2) = 0;
        grid1tab(i, 3) = 0;
    }
}
