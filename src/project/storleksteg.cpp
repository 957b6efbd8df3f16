// The section size stepped from the input line: "+" and "-" one size up or
// down, "*" and "/" the width of timber and concrete; then a calculation.
#include "shell/form1.h"

#include <algorithm>
#include <array>

using namespace vb;

namespace {

// Catalogue indices that "+" and "-" leave alone: the first index of HEA,
// HEB, HEM, UPE, U and IPE and the last of UPE and IPE.
constexpr std::array<double, 8> kGruppgranser = {1, 25, 49, 73, 82, 83, 99, 116};

}  // namespace

void Form1::hojdsteg(int t) {
    for (int i = 0; i <= antstyv - 1; ++i) {
        auto col = [&](int c) -> double& { return styvtab(i, c); };
        switch (static_cast<int>(col(0))) {
            case 11:  // rolled section: the catalogue index
                if (std::find(kGruppgranser.begin(), kGruppgranser.end(), col(1)) == kGruppgranser.end())
                    col(1) += t;
                break;
            case 6:  // timber
                col(3) += 0.045 * t;
                col(4) += 0.045 * t;
                break;
            case 24:  // concrete beam or slab
                if (col(1) == 10000000) {
                    col(3) += 0.01 * t;
                    col(4) += 0.01 * t;
                } else {
                    col(3) += 0.05 * t;
                    if (col(4) > 0) col(4) += 0.05 * t;
                }
                break;
            case 26:  // concrete T-beam
                col(4) += 0.005 * t;
                break;
            case 12:
            case 14:
            case 15:
            case 17:  // hat sections and the general I-section
                col(4) += 20.0002 * t;
                break;
            case 9:  // KKR
                col(3) += t;
                break;
            case 8:  // VKR
                if (col(1) > 0 && styvtab(0, 3) > 0) col(3) += t;
                if (col(1) < 0) {
                    if (-col(1) < styvtab(0, 2)) {
                        col(1) -= t;
                        col(3) -= 0.5 * t;
                    } else {
                        col(2) += t;
                    }
                }
                break;
            default:
                break;
        }
    }
    run_Click();
}

void Form1::breddsteg(int t) {
    for (int i = 0; i <= antstyv - 1; ++i) {
        auto col = [&](int c) -> double& { return styvtab(i, c); };
        switch (static_cast<int>(col(0))) {
            case 6:
                col(2) += 0.025 * t;
                col(1) += 0.025 * t;
                break;
            case 24:
                col(2) += 0.05 * t;
                if (col(1) != 100000) col(1) += 0.05 * t;
                break;
            case 26:
                col(2) += 0.05 * t;
                break;
            default:
                break;
        }
    }
    run_Click();
}
