#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "support/balk.h"
#include "support/gridrad.h"
#include "support/projekt.h"

namespace {

// A continuous beam of three spans with a cantilever at each end, a fixed
// left end, hinges, springs, a settlement, a frame leg, widths, two sections,
// direct loads in every block of their tables, and a point-moment grid row.
void rikBalk(Form1& f) {
    balk(f, {1.5, 6, 7.25, 2});
    f.vkonsl = 1.5;
    f.hkonsl = 16.75;
    f.vinsp = 1;
    f.stodpost(1, 2) = 0.002;
    f.stodpost(2, 3) = -0.015;
    f.stodpost(3, 1) = 1e-5;
    f.stodpost(0, 1) = 3.2;
    f.hramben = 0;
    f.stodbredd(2) = 0.15;
    f.stodbred1(3) = 0.1;
    f.stodtext(0) = " Stöd 2 f= 2mm/kN";
    f.stodtext(1) = " Stöd 3 stödförskjutning -15mm";
    f.antstodtext = 2;
    f.ledpost(0, 0) = 4.5;
    f.ledpost(0, 1) = 11;
    f.ledpost(1, 1) = 12.5;
    f.antled = 2;
    f.ledtal = 2;
    f.styvtab(0, 0) = 7;
    f.styvtab(0, 1) = 21000;
    f.styvtab(0, 5) = 0;
    f.styvtab(0, 6) = 7.5;
    f.styvtab(1, 0) = 7;
    f.styvtab(1, 1) = 42000;
    f.styvtab(1, 5) = 7.5;
    f.styvtab(1, 6) = 16.75;
    f.antstyv = 2;
    // Two ordinary line loads, one in travelling group 1 and one in group 2.
    f.trapl(0) = {2, 3.5, 1.5, 7.5};
    f.trapl(1) = {-1.25, -1.25, 8, 9};
    f.trapl(-1) = {10, 10, 0, 0.5};
    f.trapl(-2) = {20, 20, 0, 1};
    f.ntrap = 2;
    f.ntrapg1 = -2;
    f.ntrapg2 = -3;
    // Three ordinary point loads and two in travelling group 1.
    for (int r = 0; r < 3; ++r) {
        f.plastl(r, 1) = 10 + r;
        f.plastl(r, 2) = 2 + r;
    }
    // The travelling rows as the picture has drawn them: 30 units up.
    f.plastl(-1, 0) = -30;
    f.plastl(-1, 1) = 50;
    f.plastl(-2, 0) = -30;
    f.plastl(-2, 1) = 50;
    f.plastl(-2, 2) = 1.8;
    f.nplast = 3;
    f.nplastg1 = -3;
    f.nplastg2 = -3;
    f.pmoml(0, 0) = -12.5;
    f.pmoml(0, 1) = 5;
    f.npmom = 1;
    f.parabl(0) = {4, 1.5, 7.5};
    f.npara = 1;
    f.krokl(0, 0) = 0.001;
    f.krokl(0, 1) = 1.5;
    f.krokl(0, 2) = 7.5;
    f.nkrok = 1;
    f.normkr1 = 120;
    f.normkr2 = -30;
    f.nkaktiv = -1;
    f.luttext = " Lutande 5 grader";
    f.lutcos = std::cos(5 * 0.0174533);
    f.fritext(0, 0) = "Vägg";
    f.fritext(0, 1) = " 3.5";
    f.fritextant = 1;
    f.akande = -1;
    f.akvanster1 = 2;
    f.akhoger1 = 3;
    f.aksteg1 = 0.25;
    f.akgamma1 = 1.3;
    f.akmomy = 0.6;
    f.nrader5 = 1;
    f.Grid5.setCell(1, 1, "1");
    f.Grid5.setCell(1, 3, "8");
    f.Grid5.setCell(1, 7, "12");
    f.Grid5.setCell(1, 9, "moment");
    f.konstruktor = "A. Konstruktör";
    f.littera = "4711";
    f.dokumentnamn = "Bjälklag";
    f.projnamn = "Kv. Ugglan";
}

// The rich beam on the load grids: a row in the line-load and in the
// point-load grid. Its direct loads are hidden while the grids carry the
// loads, and kept.
void rikGridbalk(Form1& f) {
    rikBalk(f);
    f.pkmod = -1;
    f.nrader1 = 1;
    const Rader rad1 = {"Snö", "6", "", "2", "0.7", "0.2", "3.5", "1.5", "", "7.5", "", "tak"};
    for (int c = 0; c < 12; ++c) f.Grid1.setCell(1, c, rad1[static_cast<size_t>(c)]);
    f.nrader2 = 1;
    const Rader rad2 = {"P-last", "p", "15", "", "", "", "", "9", "", "", "", ""};
    for (int c = 0; c < 12; ++c) f.Grid2.setCell(1, c, rad2[static_cast<size_t>(c)]);
}

TEST(ProjectFile, TheHeaderOfASmallBeamIsWrittenLineByLine) {
    TestHost h;
    Form1& f = *h.form;
    balk(f, {4, 5, 6});
    f.antdel = 1200;
    f.normnamn = "BKR";
    f.konstruktor = "KB";
    f.littera = "12";
    f.dokumentnamn = "Balk";
    f.projnamn = "Hus";
    const Rader rader = f.projektrader();
    const Rader huvud = {" 3 g", " 4", " 9", " 15",                       // spans and supports
                         " 0", " 0", " 0", " 0 trap", " 0", " 0", " 2",   // texts, loads, hinges, divisions
                         " 0 styv", " 0", " 0", " 0", " 0", " 0", " 0", " 0",  // sections and ends
                         "Balk", "12", "KB", "Hus"};
    ASSERT_GE(rader.size(), huvud.size());
    EXPECT_EQ(Rader(rader.begin(), rader.begin() + static_cast<long>(huvud.size())), huvud);
    // The sections after it: only those written always, and the mark of the
    // code's own partial coefficients.
    const Rader sektioner(rader.begin() + static_cast<long>(huvud.size()), rader.end());
    const Rader alltid = {f.egentyngd != 0 ? " ege1" : " ege0", "grr", "ch1", "ch8", "ofa1"};
    Rader utan;
    for (const std::string& s : sektioner)
        if (s != "ch1" && s != "ch8") utan.push_back(s);
    EXPECT_EQ(utan, (Rader{alltid[0], "grr", "bkr", "ofa1"}));
}

TEST(ProjectFile, PackedRowCountsOfTheTravellingGroups) {
    TestHost h;
    Form1& f = *h.form;
    rikBalk(f);
    const Rader rader = f.projektrader();
    // 3 ordinary point loads and 2 in group 1: 3 + 2 1000 + 2 1000000.
    auto it = std::find(rader.begin(), rader.end(), " 2002003");
    ASSERT_NE(it, rader.end());
    EXPECT_EQ(*(it + 1), "-30");  // row -2: its first column
    EXPECT_EQ(*(it + 2), " 50");
    EXPECT_EQ(*(it + 3), " 1.8");
    // 2 ordinary line loads, 1 in group 1, 2 in both groups.
    EXPECT_NE(std::find(rader.begin(), rader.end(), " 2001002 trap"), rader.end());
}

// The rich beam with its direct loads, and on the load grids: the grid beam
// reads back with its grid rows and its direct loads, hidden while the
// grids carry the loads, and kept whole.
TEST(ProjectFile, ARichBeamReadsBackAsItWasWritten) {
    for (const bool grid : {false, true}) {
        SCOPED_TRACE(grid ? "on the load grids" : "with direct loads");
        TestHost skrivare;
        Form1& a = *skrivare.form;
        (grid ? rikGridbalk : rikBalk)(a);
        const Rader rader = a.projektrader();

        TestHost h;
        Form1& f = *h.form;
        ASSERT_TRUE(lasRader(h, rader));
        EXPECT_EQ(f.antfack, 4);
        for (int k = 1; k <= 4; ++k) EXPECT_EQ(f.stodx(k), a.stodx(k)) << k;
        EXPECT_EQ(f.totlangd, 16.75);
        EXPECT_EQ(f.slutx, 16.75);
        EXPECT_EQ(f.antdel, f.antdelstd);
        EXPECT_DOUBLE_EQ(f.steg, 16.75 / f.antdelstd);
        EXPECT_EQ(f.vkonsl, 1.5);
        EXPECT_EQ(f.hkonsl, 16.75);
        EXPECT_EQ(f.vinsp, 1);
        EXPECT_EQ(f.inspv.caption(), f.medd(242));
        for (int k = 0; k <= 4; ++k) {
            for (int falt = 0; falt <= 3; ++falt) EXPECT_EQ(f.stodpost(falt, k), a.stodpost(falt, k)) << falt << " " << k;
            EXPECT_EQ(f.stodbredd(k), a.stodbredd(k));
            EXPECT_EQ(f.stodbred1(k), a.stodbred1(k));
        }
        EXPECT_EQ(f.ramben, -1);
        EXPECT_EQ(f.antstodtext, 2);
        EXPECT_EQ(f.stodtext(0), " Stöd 2 f= 2mm/kN");
        EXPECT_EQ(f.stodtext(1), " Stöd 3 stödförskjutning -15mm");
        EXPECT_EQ(f.fritextant, 1);
        EXPECT_EQ(f.fritext(0, 0), "Vägg");
        EXPECT_EQ(f.antled, 2);
        EXPECT_EQ(f.ledtal, 2);
        for (int i = 0; i < 2; ++i)
            for (int falt = 0; falt <= 1; ++falt) EXPECT_EQ(f.ledpost(falt, i), a.ledpost(falt, i));
        EXPECT_EQ(f.antstyv, 2);
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c <= 6; ++c) EXPECT_EQ(f.styvtab(r, c), a.styvtab(r, c)) << r << " " << c;
        // The direct loads, in their tables in every mode (hidden while the
        // grids carry the loads).
        EXPECT_EQ(f.ntrap, 2);
        EXPECT_EQ(f.ntrapg1, -2);
        EXPECT_EQ(f.ntrapg2, -3);
        for (int r = -2; r < f.ntrap; ++r) {
            EXPECT_EQ(f.trapl(r).q1, a.trapl(r).q1) << r;
            EXPECT_EQ(f.trapl(r).q2, a.trapl(r).q2) << r;
            EXPECT_EQ(f.trapl(r).x1, a.trapl(r).x1) << r;
            EXPECT_EQ(f.trapl(r).x2, a.trapl(r).x2) << r;
        }
        EXPECT_EQ(f.nplast, 3);
        EXPECT_EQ(f.nplastg1, -3);
        EXPECT_EQ(f.nplastg2, -3);
        for (int r = -2; r < 3; ++r)
            for (int c = 1; c <= 2; ++c) EXPECT_EQ(f.plastl(r, c), a.plastl(r, c)) << r;
        EXPECT_EQ(f.npmom, 1);
        EXPECT_EQ(f.pmoml(0, 0), -12.5);
        EXPECT_EQ(f.pmoml(0, 1), 5);
        EXPECT_EQ(f.npara, 1);
        EXPECT_EQ(f.parabl(0).q, 4);
        EXPECT_EQ(f.parabl(0).a2, 7.5);
        EXPECT_EQ(f.nkrok, 1);
        EXPECT_EQ(f.krokl(0, 0), 0.001);
        EXPECT_EQ(f.krokl(0, 2), 7.5);
        EXPECT_EQ(f.normkr1, 120);
        EXPECT_EQ(f.normkr2, -30);
        EXPECT_EQ(f.nkaktiv, -1);
        EXPECT_EQ(f.luttext, " Lutande 5 grader");
        EXPECT_DOUBLE_EQ(f.lutcos, std::cos(5 * 0.0174533));
        // The grids carry no travelling load; the groups and their settings
        // are kept for the return to the direct loads.
        EXPECT_EQ(f.akande, grid ? 0 : -1);
        EXPECT_EQ(f.aksteg1, 0.25);
        EXPECT_EQ(f.akgamma1, 1.3);
        EXPECT_DOUBLE_EQ(f.akmomy, 0.6);
        EXPECT_EQ(f.pkmod, grid ? -1 : 0);
        if (grid) {
            EXPECT_EQ(f.nrader1, 1);
            EXPECT_EQ(f.nrader2, 1);
        }
        EXPECT_EQ(f.nrader5, 1);
        for (int c = 0; c < 12; ++c) {
            EXPECT_EQ(f.Grid1.cell(1, c), a.Grid1.cell(1, c)) << c;
            EXPECT_EQ(f.Grid2.cell(1, c), a.Grid2.cell(1, c)) << c;
        }
        for (int c = 0; c < 10; ++c) EXPECT_EQ(f.Grid5.cell(1, c), a.Grid5.cell(1, c)) << c;
        EXPECT_EQ(f.konstruktor, "A. Konstruktör");
        EXPECT_EQ(f.littera, "4711");
        EXPECT_EQ(f.dokumentnamn, "Bjälklag");
        EXPECT_EQ(f.projnamn, "Kv. Ugglan");
        EXPECT_EQ(f.Text6.text(), "Kv. Ugglan");
        EXPECT_EQ(f.ledfaktor, 3000000);
        // Written again, the model gives the same file.
        const Rader igen = f.projektrader();
        ASSERT_EQ(igen.size(), rader.size());
        for (size_t i = 0; i < rader.size(); ++i) EXPECT_EQ(igen[i], rader[i]) << i;
    }
}

TEST(ProjectFile, TheSaveCommandWritesTheFileInWindows1252) {
    TestHost h;
    Form1& f = *h.form;
    rikGridbalk(f);
    f.kortnamn = "balk";
    f.fullnamn = "c:\\balk.vtb";
    f.spar_Click();
    ASSERT_EQ(f.filnamn, f.fullnamn);
    std::ifstream in(h.host(f.filnamn), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes.substr(0, 6), " 4 g\r\n");
    EXPECT_NE(bytes.find("Bj\xE4lklag\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("\r\n\xE5k\r\n"), std::string::npos);  // the tag "åk"
    EXPECT_EQ(h.files.readLines(f.filnamn), f.projektrader());
}

// The unchanged model of a refused file.
struct Spår {
    explicit Spår(const Form1& f)
        : antfack(f.antfack), stodx2(f.stodx(2)), ntrap(f.ntrap), antstyv(f.antstyv), konstruktor(f.konstruktor) {}
    bool operator==(const Spår&) const = default;
    int antfack;
    double stodx2;
    int ntrap, antstyv;
    std::string konstruktor;
};

TEST(ProjectFile, ADamagedFileIsRefusedAndTheModelStaysAsItWas) {
    TestHost skrivare;
    rikGridbalk(*skrivare.form);
    const Rader hel = skrivare.form->projektrader();
    const auto index = [&](const std::string& s) {
        return static_cast<size_t>(std::find(hel.begin(), hel.end(), s) - hel.begin());
    };
    struct Fall {
        const char* namn;
        Rader rader;
        size_t rad;  // the line named in the message
    };
    const auto utan = [&](size_t antal) { return Rader(hel.begin(), hel.begin() + static_cast<long>(antal)); };
    const auto med = [&](size_t i, const std::string& s) {
        Rader r = hel;
        r[i] = s;
        return r;
    };
    const std::vector<Fall> fall = {
        {"empty", {}, 1},
        {"header cut in the supports", utan(3), 4},
        {"header cut before the document lines", utan(index("Bjälklag")), index("Bjälklag") + 1},
        {"section cut in its payload", utan(index("s1") + 3), index("s1") + 4},
        {"a support coordinate that is no number", med(2, "sex"), 3},
        {"an empty line for a number", med(1, ""), 2},
        {"too many spans", med(0, " 50 g"), 1},
        {"more section rows than the table holds", med(index(" 2 styv"), " 25 styv"), 0},
        {"a count beyond 16 bits", med(index(" 2 styv"), " 70000 styv"), index(" 2 styv") + 1},
        {"a bad packed count", med(index(" 2001002 trap"), " 2001999999 trap"), index(" 2001002 trap") + 1},
        {"a grid count past the end", med(index("grid") + 1, " 40"), hel.size() + 1},
        // One span of 24 m with tips at 12 and 18: no support between them.
        {"a single span with both cantilevers",
         {" 1 g", " 24", " 0", " 0", " 0", " 0 trap", " 0", " 0", " 2", " 0 styv", " 12", " 18", " 0", " 0", " 0",
          " 0", " 0", "", "", "", ""},
         12},
    };
    for (const Fall& c : fall) {
        TestHost h;
        Form1& f = *h.form;
        balk(f, {5, 5});
        f.konstruktor = "Kvar";
        const Spår fore(f);
        EXPECT_FALSE(lasRader(h, c.rader)) << c.namn;
        EXPECT_EQ(Spår(f), fore) << c.namn;
        ASSERT_EQ(h.dialogs.messages.size(), 1u) << c.namn;
        const std::string text = "Projektfilen " + kFil + " är skadad och lästes inte (rad ";
        EXPECT_EQ(h.dialogs.messages[0].text.rfind(text, 0), 0u) << c.namn;
        if (c.rad != 0) {
            EXPECT_EQ(h.dialogs.messages[0].text, text + std::to_string(c.rad) + ").") << c.namn;
        }
    }
}

TEST(ProjectFile, HeaderEdgeCases) {
    TestHost h;
    Form1& f = *h.form;
    f.konstruktor = "Från inställningarna";
    // An older file: no "g", 600 divisions in the reserved line, no sections,
    // and an empty designer line.
    const Rader rader = {" 2", " 5", " 10", " 0", " 0", " 2002003", " 1", " 2", " 3", " 4", " 5", " 6",
                         " 7", " 8", " 9", " 10", " 11", " 12", " 13", " 14", " 15", " 0 trap", " 0",
                         " 0", " 1", " 0 styv", " 0", " 0", " 0", " 0", " 0", " 0", " 0", "d", "l", "", "p"};
    ASSERT_TRUE(lasRader(h, rader));
    EXPECT_EQ(f.antfack, 2);
    EXPECT_EQ(f.antdel, f.antdelstd);
    EXPECT_EQ(f.nplast, 3);
    EXPECT_EQ(f.nplastg1, -3);
    EXPECT_EQ(f.nplastg2, -3);
    // Column 0 is the marker's drawing offset: the redraw after reading
    // sets it to -30 for a travelling load.
    EXPECT_EQ(f.plastl(-2, 0), -30);
    EXPECT_EQ(f.plastl(2, 2), 15);
    EXPECT_EQ(f.konstruktor, "Från inställningarna");
    EXPECT_EQ(f.projnamn, "p");
}

TEST(ProjectFile, TheReaderClearsNothingThatTheFileDoesNotHold) {
    TestHost h;
    Form1& f = *h.form;
    f.normkr1 = 75;
    f.nkrok = 1;
    f.luttext = " Lutande 3 grader";
    Rader rader = medSektioner({});
    rader[0] = " 2.5 g";  // a count is rounded half to even
    ASSERT_TRUE(lasRader(h, rader));
    EXPECT_EQ(f.antfack, 2);
    EXPECT_EQ(f.normkr1, 75);
    EXPECT_EQ(f.nkrok, 1);
    EXPECT_EQ(f.luttext, " Lutande 3 grader");
}

TEST(ProjectFile, PartialCoefficients) {
    struct Fall {
        Rader rader;
        std::string namn;
        int egna;
    };
    const std::vector<Fall> fall = {
        {{"par", " 1.3", " 1", " 1", " 1.15", " .85", "EC"}, "", 0},
        {{"par", " 1.5", " 1", " 1", " 1.15", " .85", "BKR"}, "Not standard BKR ", -1},
        {{"par", " 1.35", " 1.5", " 1", " 1", " .9", "EN 1990"}, "EN 1990", -1},
    };
    for (const Fall& c : fall) {
        TestHost h;
        Form1& f = *h.form;
        ASSERT_TRUE(lasRader(h, medSektioner(c.rader)));
        EXPECT_EQ(f.normnamn, c.namn);
        EXPECT_EQ(f.egnapartial, c.egna);
        EXPECT_FLOAT_EQ(f.gammaneg, c.rader[5] == " .9" ? 0.9f : 0.85f);
    }
}

TEST(ProjectFile, TheLastMovingLoadTagDecidesAndSelfWeightTags) {
    TestHost h;
    Form1& f = *h.form;
    ASSERT_TRUE(lasRader(h, medSektioner({" ege-1", "grr", "ofa", "ch1"})));
    EXPECT_FALSE(f.gridrörlig.checked());
    EXPECT_EQ(f.negegen, -1);
    EXPECT_EQ(f.egentyngd, 0);
    EXPECT_TRUE(f.egeneg.checked());
    EXPECT_FALSE(f.egent0.checked());
    EXPECT_EQ(f.Check1.value(), 0);
}

TEST(ProjectFile, GridRowsOfOlderFilesAndTheRowMarker) {
    TestHost h;
    Form1& f = *h.form;
    // Row 1 of an older file: no marker, and an empty line before the psi of
    // its permanent load that is read again as column 4; row 2 written as
    // now, with an empty psi; row 3 restarted by a marker in its first cells.
    Rader grid = {"grid", " 3", " 0",
                  "Permanent", "p", "", "2", "", ".8", "", "", "", "", "", "",
                  "a", "Permanent", "p", "", "3", "", "", "", "", "", "", "",
                  "Vistelsel.", "a", "Vistelsel.", "2", "", "1.5", ".5", ".3", "", "", "", "", ""};
    ASSERT_TRUE(lasRader(h, medSektioner(grid)));
    EXPECT_EQ(f.Grid1.cell(1, 0), "Permanent");
    EXPECT_EQ(f.Grid1.cell(1, 1), "p");
    EXPECT_EQ(f.Grid1.cell(1, 3), "2");
    EXPECT_EQ(f.Grid1.cell(1, 4), ".8");
    EXPECT_EQ(f.Grid1.cell(2, 1), "p");
    EXPECT_EQ(f.Grid1.cell(2, 3), "3");
    EXPECT_EQ(f.Grid1.cell(2, 4), "");
    EXPECT_EQ(f.Grid1.cell(3, 0), "Vistelsel.");
    EXPECT_EQ(f.Grid1.cell(3, 1), "2");
    EXPECT_EQ(f.Grid1.cell(3, 3), "1.5");
    EXPECT_EQ(f.pkmod, -1);
    EXPECT_FALSE(f.plast.visible());
}

TEST(ProjectFile, APermanentRowWithAnEmptyPsiReadsBack) {
    TestHost skrivare;
    Form1& a = *skrivare.form;
    balk(a, {5, 5});
    a.pkmod = -1;
    a.nrader1 = 2;
    for (int r = 1; r <= 2; ++r) {
        a.Grid1.setCell(r, 0, "Permanent");
        a.Grid1.setCell(r, 1, "p");
        a.Grid1.setCell(r, 3, r == 1 ? "2" : "4");
    }
    TestHost h;
    ASSERT_TRUE(lasRader(h, a.projektrader()));
    EXPECT_EQ(h.form->Grid1.cell(2, 0), "Permanent");
    EXPECT_EQ(h.form->Grid1.cell(2, 3), "4");
    EXPECT_EQ(h.form->Grid1.cell(2, 4), "");
}

// Line-load grid rows left from grid mode, the loads now direct, and a moment
// row, each with a comment: the file keeps every row the user typed, and its
// comment with it.
TEST(ProjectFile, CommentsGoWithTheirGridRowsInEveryMode) {
    TestHost h;
    Form1& f = *h.form;
    balk(f, {5, 5});
    f.pkmod = 0;
    f.nrader1 = 2;
    f.Grid1.setCell(1, 1, "p");
    f.Grid1.setCell(1, 11, "gammal");
    f.nrader5 = 1;
    f.Grid5.setCell(1, 9, "vägg");
    const Rader rader = f.projektrader();
    auto komm = std::find(rader.begin(), rader.end(), "komm");
    ASSERT_NE(komm, rader.end());
    EXPECT_EQ(*(komm + 1), "gammal");
    EXPECT_EQ(*(komm + 2), "");
    EXPECT_EQ(*(komm + 3), "vägg");
    TestHost l;
    ASSERT_TRUE(lasRader(l, rader));
    EXPECT_EQ(l.form->Grid1.cell(1, 11), "gammal");
    EXPECT_EQ(l.form->Grid5.cell(1, 9), "vägg");
    EXPECT_EQ(l.form->nrader5, 1);
}

}  // namespace

namespace {

// Valid files of an older or shorter form are read with the defaults of
// the model; none of them is refused.
TEST(ProjectFile, OlderAndShorterValidFilesAreRead) {
    struct Fall {
        const char* namn;
        Rader rader;
        std::function<void(const Form1&)> ocksa;
    };
    const auto header = [](size_t i, const std::string& s) {
        Rader r = medSektioner({});
        r[i] = s;
        return r;
    };
    Rader tomaBlock = medSektioner({"grid", " -1", " 0", "gridm", " 0", "mod", " -2", "eu"});
    tomaBlock[3] = " -2";  // support lines
    tomaBlock[4] = " -1";  // free texts
    tomaBlock[7] = " -3";  // hinges
    Rader antal = medSektioner(armeringsrader("C30/37"));
    antal[22 + 11] = "x";  // the number of strands
    const std::vector<Fall> fall = {
        {"anything on the reserved line", header(9, "x 600"), nullptr},
        {"nothing after the header", medSektioner({}), nullptr},
        {"counts of 0 or less read no lines", tomaBlock,
         [](const Form1& f) {
             EXPECT_TRUE(f.euler.checked());  // the tag after the empty blocks
             EXPECT_EQ(f.nrader1, 0);
             EXPECT_EQ(f.nrader5, 0);
         }},
        {"unknown lines and tags between sections", medSektioner({"okänd", "stålkv", "8", "150", " 17", "eu"}),
         [](const Form1& f) { EXPECT_TRUE(f.euler.checked()); }},
        {"a strand count that is not a number", antal,
         [](const Form1& f) {
             EXPECT_EQ(f.Combo11.text(), "x");
             EXPECT_EQ(f.armtal11, 0);
         }},
    };
    for (const Fall& c : fall) {
        TestHost h;
        Form1& f = *h.form;
        f.konstruktor = "Från inställningarna";
        f.projnamn = "Förra";
        ASSERT_TRUE(lasRader(h, c.rader)) << c.namn << ": "
                                          << (h.dialogs.messages.empty() ? "" : h.dialogs.messages[0].text);
        EXPECT_EQ(f.antfack, 2) << c.namn;
        EXPECT_EQ(f.stodx(2), 10) << c.namn;
        // The calculation points come from the default division count,
        // whatever the reserved line holds.
        EXPECT_EQ(f.antdel, f.antdelstd) << c.namn;
        EXPECT_DOUBLE_EQ(f.steg, 10.0 / f.antdelstd) << c.namn;
        // Empty header text lines keep the texts in force.
        EXPECT_EQ(f.konstruktor, "Från inställningarna") << c.namn;
        EXPECT_EQ(f.projnamn, "Förra") << c.namn;
        EXPECT_EQ(f.antstodtext, 0) << c.namn;
        EXPECT_EQ(f.fritextant, 0) << c.namn;
        EXPECT_EQ(f.antled, 0) << c.namn;
        if (c.ocksa) {
            SCOPED_TRACE(c.namn);
            c.ocksa(f);
        }
    }
}

// A file with LF line ends, as another editor may leave it, reads as one
// with CR LF.
TEST(ProjectFile, LineFeedLineEndsAreRead) {
    TestHost skrivare;
    rikGridbalk(*skrivare.form);
    const Rader rader = skrivare.form->projektrader();
    TestHost h;
    h.writeFile(kFil, {});
    {
        std::ofstream ut(h.files.host(kFil), std::ios::binary);
        for (const std::string& r : rader) ut << rt::toCp1252(r) << '\n';
    }
    ASSERT_TRUE(h.form->lasprojektfil(kFil));
    EXPECT_EQ(h.form->projektrader(), rader);
}

}  // namespace
