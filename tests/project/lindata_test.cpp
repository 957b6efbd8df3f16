// The file for the cable program, "lindata.lin": written by the result
// screen of a prestressed beam's calculation, one value a line.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "support/gridrad.h"
#include "support/rader.h"
#include "support/testhost.h"

namespace {

const std::string kLindata = "c:\\dudidor\\veltrum\\lindata.lin";

// Two spans of 8 m, a 300 x 600 concrete beam with 2 strands BSTD1860 at
// 208 kN, the automatic tendon profile; draw-in 5 mm and no friction,
// wobble, relaxation, shrinkage or creep; 10 kN/m on the whole beam in the
// load grid. Chosen as a user does.
void spannbalk(TestHost& h) {
    Form1& f = *h.form;
    h.typeSpans({8, 8});
    h.answer({"300", "600"});
    h.choose(f.btgE);
    h.click(f.Check2);
    h.answer({"BSTD1860", "5 0 0 0"});
    f.Combo10.userChoose(0);  // "ändra": the strand type and the four loss values
    f.Combo10.userChoose(3);  // "208"
    f.Combo12.userChoose(0);  // "2"
    f.Combo14.setText("0");
    f.Combo30.setText("0");
    h.click(f.Command2);
    gridlinje(f, 1, "0", "10", "0", "1", 16);
}

class Lindata : public ::testing::Test {
protected:
    Rader kor() {
        host.forget();
        host.runCalculation();
        EXPECT_TRUE(host.messageTexts().empty()) << host.messageTexts().front();
        return host.readFile(kLindata);
    }
    // The four lines of station i.
    static Rader station(const Rader& r, int i) { return Rader(r.begin() + 22 + 4 * i, r.begin() + 26 + 4 * i); }

    TestHost host;
    Form1& f = *host.form;
};

// The profile: high points 0.05 m under the top (cover 40 mm + 10), low
// points 0.55 m; the free ends at mid-height 0.3 m with the first and last
// two stations moved to 0.1, 0.2 and 0.4 / 0.8 / 0.9 of the end spans.
// The draw-in spreads to x(8) = 15.2 m: 2 x 208 - 5 x 19.6 x 1.5 x 2 / 15.2
// = 396.66 kN, above 2 x 195.3 = 390.6 kN, so every force becomes 390.6 kN
// and the tensioning force rnd(208 x 390.6 / 396.66) = rnd(204.82) = 205.
// Elongation: 390.6 kN x tendon length / (1.5 x 19.6 x 2) = rnd(107.15).
// After the losses, with E = 32000 MPa (C28/35) and Ac = 0.18 m2:
// 390.6 x 0.996 - 2 x 390.6 x 19.6 x 1.5 / (0.18 x 32000) = 385.0502 kN,
// 192.5251 kN per strand.
TEST_F(Lindata, TwoSpansAsTheCableProgramReadsThem) {
    spannbalk(host);
    std::filesystem::create_directories(host.host("c:\\proj"));
    f.Dir1.setPath("c:\\proj");
    f.sparsom.userClick();
    f.Text1.setText("bro1");
    f.Text6.setText("Bro över ån");
    f.Text4.setText("1234567");
    f.Text5.setText("K20-3");
    f.Text2.setText("A. Berg");
    f.Command1.userClick();
    const Rader r = kor();
    ASSERT_EQ(f.btge, 32000);
    ASSERT_EQ(r.size(), 22u + 4 * (4 * 2 + 2));
    EXPECT_EQ(Rader(r.begin(), r.begin() + 22),
              (Rader{" 208", " 0", "Bro över ån", "K20-3", "1234567", "A. Berg", "", " 205", " 16.13", " 107", " 5 ",
                     " 0 ", " 0 ", " 0 ", " 1.5 ", " .6 ", " 2 ", " 0 ", " 0 ", " 0 ", " 0 ", "-1 "}));
    // Line 9, the tendon length to the hundredth.
    double langd = 0;
    for (int i = 1; i <= 9; ++i) langd += std::hypot(f.linpos(i) - f.linpos(i - 1), f.linkoord(i) - f.linkoord(i - 1));
    EXPECT_NEAR(langd, 16.13, 0.005);

    // Station x, level, force per strand of the next station, strands.
    const std::string kraft = " 192.5251125 ";
    EXPECT_EQ(station(r, 0), (Rader{" 0 ", " .3 ", kraft, " 2 "}));
    EXPECT_EQ(station(r, 2), (Rader{" 1.6 ", " .55 ", kraft, " 2 "}));
    // The two stations beside the middle support carry its x.
    EXPECT_EQ(station(r, 4), (Rader{" 8 ", " .05 ", kraft, " 2 "}));
    EXPECT_EQ(station(r, 5), (Rader{" 8 ", " .05 ", kraft, " 2 "}));
    EXPECT_EQ(station(r, 7), (Rader{" 14.4 ", " .55 ", kraft, " 2 "}));
    EXPECT_EQ(station(r, 9), (Rader{" 16 ", " .3 ", " 0 ", " 2 "}));
}

// Line 2 tells whether the strands vary along the tendon.
TEST_F(Lindata, StrandsThatVaryAlongTheTendon) {
    spannbalk(host);
    EXPECT_EQ(kor()[1], " 0");
    // Three strands typed for station 4 in the tendon grid.
    auto antal = [&](const std::string& t) {
        host.choose(f.btgmater);
        host.click(f.Command8);
        host.pressCell(f.Grid4, 2, 5);
        host.typeCell(f.Grid4, 2, 5, t);
        host.click(f.Command2);
    };
    antal("3");
    Rader r = kor();
    EXPECT_EQ(r[1], "-1");
    EXPECT_EQ(station(r, 4)[3], " 2 ");  // the file's strands are those of the station before
    EXPECT_EQ(station(r, 5)[3], " 3 ");
    antal("2");
    EXPECT_EQ(kor()[1], " 0");
    EXPECT_EQ(f.linvarierar, 0);
}

// Values the file cannot hold as the lines were formed before: the strand
// list showing its entry for the loss values, a long tendon, a tendon
// length halfway between hundredths; a beam with a hidden left end span;
// more stations than the station copy holds; a file that cannot be written.
TEST_F(Lindata, EveryLineIsWritten) {
    spannbalk(host);
    kor();
    f.Combo10.setText(f.medd(172));
    f.linsumma = 400.125;  // 40012.5 hundredths: the even 40012
    f.sparlindata();
    Rader r = host.readFile(kLindata);
    ASSERT_EQ(r.size(), 62u);
    EXPECT_EQ(r[0], "");
    EXPECT_EQ(r[8], " 400.12");
    f.linsumma = 0.375;  // 37.5 hundredths: the even 38
    f.sparlindata();
    EXPECT_EQ(host.readFile(kLindata)[8], " .38");

    // Three spans, the first a hidden end span: two spans of stations.
    f.antfack = 3;
    f.vkons = -1;
    for (int pass = 0; pass < 2; ++pass) {
        f.sparlindata();
        r = host.readFile(kLindata);
        ASSERT_EQ(r.size(), 62u);
        EXPECT_EQ(r[16], " 2 ");
        EXPECT_EQ(r[17], "-1 ");
        EXPECT_EQ(f.antfack, 3);
    }

    // 35 spans: stations past the 101 entries of the station copy have no
    // x; the strands are compared as far as their table reaches.
    f.vkons = 0;
    f.antfack = 35;
    ASSERT_NO_THROW(f.sparlindata());
    r = host.readFile(kLindata);
    ASSERT_EQ(r.size(), 22u + 4 * (4 * 35 + 2));
    EXPECT_EQ(r[22 + 4 * 101], "");
    EXPECT_EQ(r[22 + 4 * 101 + 1], " 0 ");

    // A folder where the file should be: nothing written, nothing said.
    std::filesystem::remove(host.host(kLindata));
    std::filesystem::create_directory(host.host(kLindata));
    host.forget();
    f.sparlindata();
    EXPECT_TRUE(std::filesystem::is_directory(host.host(kLindata)));
    EXPECT_TRUE(host.messageTexts().empty());
}

}  // namespace
