// The section size stepped from the input line: "+" and "-" one size up or
// down, "*" and "/" the width of timber and concrete; then a calculation.
#include "shell/form1.h"

#include <algorithm>
#include <array>

using namespace rt;

namespace {

// The catalogue rows of each rolled family in size order: HEA, HEB, HEM,
// UPE (upe80 stands after upe300 to upe400, and rows 121 and 122 repeat
// upe330 and upe360), U and IPE.
constexpr std::array<int, 14> kUpe = {120, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 117, 118, 119};
struct Familj {
    int forst, sist;
};
constexpr std::array<Familj, 5> kFamiljer = {{{1, 24}, {25, 48}, {49, 72}, {83, 98}, {99, 116}}};

}  // namespace

// The catalogue row one size up (t = 1) or down (t = -1) in the family of
// row r; the largest and the smallest size stay where they are, and so does
// a row outside the catalogue.
int Form1::katalogsteg(int r, int t) {
    for (const Familj& f : kFamiljer)
        if (r >= f.forst && r <= f.sist) return std::clamp(r + t, f.forst, f.sist);
    if (r == 121 || r == 122) r -= 4;
    const auto* p = std::find(kUpe.begin(), kUpe.end(), r);
    if (p == kUpe.end()) return r;
    const long k = std::clamp<long>(p - kUpe.begin() + t, 0, static_cast<long>(kUpe.size()) - 1);
    return kUpe[static_cast<size_t>(k)];
}

void Form1::hojdsteg(int t) {
    for (int i = 0; i <= antstyv - 1; ++i) {
        auto col = [&](int c) -> double& { return styvtab(i, c); };
        switch (static_cast<int>(col(0))) {
            case 11:  // rolled section: the catalogue index
                col(1) = katalogsteg(static_cast<int>(col(1)), t);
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
