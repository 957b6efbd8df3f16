// The built-in catalogues of rolled sections and profiled sheets.
#include <gtest/gtest.h>

#include <cmath>

#include "support/testhost.h"

namespace {

// Used only for the root-fillet area term below, where (4 - kPi) r^2 is the area the four fillets
// add to the plates.
constexpr double kPi = 3.14159265358979;

// Each test gets a fresh host. f binds to the host's form, so host must stay declared before f for
// member initialisation to find the form built.
class Catalogue : public ::testing::Test {
protected:
    TestHost host;
    Form1& f = *host.form;
};

TEST_F(Catalogue, FamiliesFillTheirRowsInAscendingSizes) {
    EXPECT_EQ(f.antprof, 120);
    EXPECT_EQ(f.antplat, 19);
    struct Familj {
        const char* namn;
        int forst, sist;
    };
    // The word "upe" names two separate row ranges, 73–82 and 117–119. Rows 120–122 fall outside
    // every range and are checked by name at the end.
    const Familj familjer[] = {{"hea", 1, 24}, {"heb", 25, 48}, {"hem", 49, 72}, {"upe", 73, 82},
                               {"u", 83, 98},  {"ipe", 99, 116}, {"upe", 117, 119}};
    for (const Familj& fam : familjer) {
        for (int i = fam.forst; i <= fam.sist; ++i) {
            const std::string namn = f.profnamn(i);
            EXPECT_EQ(namn.rfind(fam.namn, 0), 0u) << i;
            // The digit check keeps families apart: "upe80" starts with "u", but its character
            // after "u" is 'p', so it fails as a "u" row.
            EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(namn[std::string(fam.namn).size()]))) << namn;
            for (double v : {f.profh(i), f.profb(i), f.proftf(i), f.proftw(i), f.profr(i), f.profit(i)})
                EXPECT_GT(v, 0) << namn;
            EXPECT_GT(f.proftf(i), f.proftw(i) * 0.6) << namn;
            if (i > fam.forst) {
                // Heights must rise strictly only inside a family; the next family's first row may
                // be lower.
                EXPECT_GT(f.profh(i), f.profh(i - 1)) << namn;
            }
        }
    }
    EXPECT_EQ(f.profnamn(120), "upe80");
    EXPECT_EQ(f.profnamn(121), "upe330");
    EXPECT_EQ(f.profnamn(122), "upe360");
    EXPECT_EQ(f.profnamn(0), "");
    EXPECT_EQ(f.profnamn(123), "");
    EXPECT_EQ(f.profh(123), 0);
}

// The six values the catalogue takes from the producers' tables (see its
// rows): the torsion constants of the channels and three dimensions.
TEST_F(Catalogue, CorrectedRows) {
    // Rows 121 and 122 carry the same torsion constants as 117 and 118: 471 and 617.
    EXPECT_EQ(f.profit(79), 130);
    EXPECT_EQ(f.profit(117), 471);
    EXPECT_EQ(f.profit(118), 617);
    EXPECT_EQ(f.profit(121), 471);
    EXPECT_EQ(f.profit(122), 617);
    EXPECT_EQ(f.proftw(44), 16);
    EXPECT_EQ(f.profh(61), 377);
    EXPECT_EQ(f.profh(64), 478);
}

// Second moment of area, elastic modulus and weight of a rolled I-section
// with root fillets, against the producers' tables.
TEST_F(Catalogue, RolledSectionsGiveTheirStandardProperties) {
    struct Standard {
        int rad;
        const char* namn;
        double iy, wy, kgm;  // cm4, cm3, kg/m
    };
    const Standard tabell[] = {
        {6, "hea200", 3692, 388.6, 42.3},  {109, "ipe300", 8356, 557.1, 42.2}, {35, "heb300", 25170, 1678, 117},
        {44, "heb650", 210600, 6480, 225}, {61, "hem340", 76370, 4052, 248},   {64, "hem450", 131500, 5501, 263},
    };
    for (const Standard& s : tabell) {
        const int i = s.rad;
        ASSERT_EQ(f.profnamn(i), s.namn);
        // Dimensions are in mm. Iy comes out in mm4 and is divided by 1e4 for cm4; Wy = Iy / (h/2)
        // in mm3 is divided by 1e3 for cm3. Area in mm2 times 7850e-6 gives kg/m. Each must agree
        // within 1%.
        const double h = f.profh(i), b = f.profb(i), tf = f.proftf(i), tw = f.proftw(i), r = f.profr(i);
        const double hw = h - 2 * tf;
        const double iy = (b * h * h * h - (b - tw) * hw * hw * hw) / 12 + 0.03 * std::pow(r, 4) +
                          0.2146 * r * r * std::pow(hw - 0.4468 * r, 2);
        const double area = 2 * b * tf + hw * tw + (4 - kPi) * r * r;
        EXPECT_NEAR(iy / 1e4, s.iy, s.iy * 0.01) << s.namn;
        EXPECT_NEAR(iy / (h / 2) / 1e3, s.wy, s.wy * 0.01) << s.namn;
        EXPECT_NEAR(area * 7850e-6, s.kgm, s.kgm * 0.01) << s.namn;
    }
}

TEST_F(Catalogue, SheetTableAndList) {
    EXPECT_EQ(f.plattab(0, 8), "111M/1");
    EXPECT_EQ(f.plattab(2, 8), "2609");
    EXPECT_EQ(f.plattab(4, 10), "10.0");
    EXPECT_EQ(f.plattab(10, 19), "24.1");
    // Column 5 of each sheet row holds that row's own number, 1 to 19.
    for (int r = 1; r <= 19; ++r) EXPECT_EQ(rt::Val(f.plattab(5, r)), r);
    ASSERT_EQ(f.Combo34.listCount(), 19);
    EXPECT_EQ(f.Combo34.list(0), "200/0.85");
    EXPECT_EQ(f.Combo34.list(8), "111M/1.25");
    EXPECT_EQ(f.Combo34.list(9), "111/0.65");
    EXPECT_EQ(f.Combo34.list(10), "111/0.72");
    EXPECT_EQ(f.Combo34.list(18), "70/1");
}

}  // namespace
