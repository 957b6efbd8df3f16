// Long-term loads of the point-load grid: normal forces with their
// eccentricity moments, and point loads.
#include "shell/form1.h"

using namespace rt;

void Form1::nklång(double& pelarfall) {
    for (int i = 1; i <= nrader2; ++i) {
        nkrad = 0;
        const double b = grid2tab(i, 2), f = grid2tab(i, 3), f1 = grid2tab(i, 5);
        const double longTerm = b + f * f1;
        // A normal force counts with its free part only on a column.
        const double axial = pelarfall != 0 ? longTerm : b * f1;

        const double c1 = grid2tab(i, 7), a1 = grid2tab(i, 8);
        if (c1 > 11100) {
            const double n = axial * a1;
            (antfack == 1 ? lastfallet.normkr1 : lastfallet.normkr2) += n;
            const double e1 = c1 - 11110;
            if (e1 != 0) {
                lastfallet.pmoml(lastfallet.npmom, 0) = -n * e1;
                lastfallet.pmoml(lastfallet.npmom, 1) = hkonsl != 0 ? slutx - steg : stodx(1);
                lastfallet.npmom += 1;
            }
        } else if (c1 < 1000) {
            lastfallet.plastpk(lastfallet.antpl2, 1) = longTerm * a1;
            lastfallet.plastpk(lastfallet.antpl2, 2) = c1;
            lastfallet.antpl2 += 1;
        }

        const double c2 = grid2tab(i, 9), a2 = grid2tab(i, 10);
        if (c2 > 21100) {
            const double n = axial * a2;
            lastfallet.normkr1 += n;
            const double e2 = c2 - 21110;
            if (e2 != 0 && hinsp == 0) {
                lastfallet.pmoml(lastfallet.npmom, 0) = -n * e2;
                // Support 2, or the beam end when the beam has one span.
                lastfallet.pmoml(lastfallet.npmom, 1) = stodx(std::min(2, antfack));
                lastfallet.pmoml(lastfallet.npmom, 2) = 0;
                lastfallet.npmom += 1;
            }
        }
        if (c2 < 1000) {
            lastfallet.plastpk(lastfallet.antpl2, 1) = longTerm * a2;
            lastfallet.plastpk(lastfallet.antpl2, 2) = c2;
            lastfallet.antpl2 += 1;
        }
    }
}
