// Hostile input: damaged project files and typed numbers beyond what a beam
// can be. Every case is refused with a message and leaves the model as it
// was, or is read and calculated with finite results only; and every model
// the program holds reads back from its own save.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "support/balk.h"
#include "support/projekt.h"

namespace {

namespace fs = std::filesystem;

const fs::path kFixturer = fs::path(VELTRUM_FIXTURES) / "hostile-projects";

std::string bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The damaged files that once crashed, hung or half-read: a refusal names a
// line and keeps the saved form of the model byte for byte; a file read is
// calculated to finite results.
TEST(HostileInput, DamagedFilesAreRefusedWholeOrReadAndCalculatedFinite) {
    struct Fall {
        const char* fil;
        bool vagras;
    } fall[] = {
        {"file-hang-left-cantilever-1e300.vtb", true},     // tip 1e300 m left of the beam
        {"file-slow-left-cantilever-32768.vtb", true},     // tip 32768 m left of the beam
        {"file-slope-text-overflow-midread.vtb", true},    // slope of 1e999 degrees
        {"file-concrete-c32-overflow-midread.vtb", true},  // form-stripping strength 1e999
        {"filerun-nonfinite-nedb.vtb", true},              // a support at 1.6e301 m
        {"file-saved-by-program-moment-comment-a.vtb", false},
    };
    for (const Fall& c : fall) {
        TestHost h;
        Form1& f = *h.form;
        h.typeLine("5 5");
        f.konstruktor = "Kvar";
        const Rader fore = f.projektrader();
        fs::copy_file(kFixturer / c.fil, h.drive / "fil.vtb");
        h.forget();
        const bool last = f.lasprojektfil("c:\\fil.vtb");
        EXPECT_EQ(!last, c.vagras) << c.fil;
        if (!last) {
            ASSERT_EQ(h.dialogs.messages.size(), 1u) << c.fil;
            EXPECT_NE(h.dialogs.messages[0].text.find("lästes inte (rad "), std::string::npos) << c.fil;
            EXPECT_EQ(f.projektrader(), fore) << c.fil;
        }
    }
    // Every fixture: refused whole, or read and calculated to numbers only.
    for (const auto& e : fs::directory_iterator(kFixturer)) {
        TestHost h;
        Form1& f = *h.form;
        h.typeLine("5 5");
        const Rader fore = f.projektrader();
        fs::copy_file(e.path(), h.drive / "fil.vtb");
        h.forget();
        if (!f.lasprojektfil("c:\\fil.vtb")) {
            EXPECT_EQ(f.projektrader(), fore) << e.path();
            continue;
        }
        f.run_Click();
        // Results beyond the range of numbers stop the run: none are valid.
        EXPECT_TRUE(f.resgiltig == 0 || f.resultatandliga()) << e.path();
        for (const auto& m : h.dialogs.messages) EXPECT_EQ(m.text.find("Run-time"), std::string::npos) << e.path();
    }
}

// A fault in the reading pass (a handler the panel sections call) puts back
// the model as it was before the file.
TEST(HostileInput, AFailedReadPutsTheWholeWindowBack) {
    TestHost h;
    Form1& f = *h.form;
    h.typeLine("4 6");
    f.Combo1.setText("K40");
    const Rader fore = f.projektrader();
    // The grade combo faults while the concrete section sets it.
    f.Combo1.Change = [] { rt::fault("Overflow"); };
    Rader arm = {"arm", "C30/37"};
    for (int i = 0; i < 24; ++i) arm.push_back(" 1");
    EXPECT_FALSE(lasRader(h, medSektioner(arm)));
    EXPECT_EQ(f.projektrader(), fore);
    EXPECT_EQ(f.Combo1.text(), "K40");
    EXPECT_EQ(f.antfack, 2);
    EXPECT_EQ(f.stodx(2), 10);
}

// Typed numbers that once crashed, escaped as a run-time error or left
// infinite values: each is refused with its message, the saved form of the
// model stays byte for byte, and nothing in the results is infinite.
TEST(HostileInput, TypedNumbersBeyondTheBeamAreRefused) {
    struct Fall {
        const char* namn;
        const char* spann;  // the span list typed first ("" for none)
        std::function<void(Form1&)> kommando;
        std::vector<std::string> svar;
        std::string meddelande;
    };
    const std::vector<Fall> fall = {
        {"line load 1e308", "10", [](Form1& f) { f.trap_Click(); }, {"1e308"}, "Fel i in: \"1e308\" är ett för stort tal (högst 1e15)."},
        {"point loads 1e308", "10", [](Form1& f) { f.plast_Click(); }, {"1e308 5 5"}, "Fel i in: \"1e308\" är ett för stort tal (högst 1e15)."},
        {"partial coefficient 1e39", "10", [](Form1& f) { f.partial_Click(); }, {"1.3 1 1 1e39 1.15"},
         "Fel i in: \"1e39\" är ett för stort tal (högst 1e15)."},
        {"point moment 1e308", "10", [](Form1& f) { f.pmom_Click(); }, {"1e308 5"}, "Fel i in: \"1e308\" är ett för stort tal (högst 1e15)."},
        {"point moment 1e269", "10", [](Form1& f) { f.pmom_Click(); }, {"1e269 5"}, "Fel i in: \"1e269\" är ett för stort tal (högst 1e15)."},
        {"new spans 1e999", "10", [](Form1& f) { f.nyaspv_Click(); }, {"1e999"}, "Max l=900"},
        {"new spans 1e999*2", "10", [](Form1& f) { f.nyaspv_Click(); }, {"1e999*2"}, "Max 44 fack"},
        {"new spans 1e-308", "10", [](Form1& f) { f.nyaspv_Click(); }, {"3 1e-308 13"}, "Ett fack är kortare än .027 m"},
        {"span change 9e200", "3 5 13", [](Form1& f) { f.fackändr_Click(); }, {"2 9e200"}, "Fel i in: \"9e200\" är ett för stort tal (högst 1e15)."},
        {"span change 890", "3 5 13", [](Form1& f) { f.fackändr_Click(); }, {"2 890"}, "Max l=900"},
        // 3 + 1e-308 + 13 = 16 m: two point spacings are 16 / 600 = .027 m.
        {"span change 1e-308", "3 5 13", [](Form1& f) { f.fackändr_Click(); }, {"2 1e-308"}, "Ett fack är kortare än .027 m"},
        {"span change 40000", "3 5 13", [](Form1& f) { f.fackändr_Click(); }, {"40000 4"}, "Fack nr finns ej"},
        {"spring at support 40000", "5 5", [](Form1& f) { f.sprin_Click(); }, {"40000 2"}, "Stöd nr finns ej"},
        {"frame leg at support 40000", "5 5", [](Form1& f) { f.ben_Click(); }, {"40000 3"}, "Stöd nr finns ej"},
        {"frame leg at supports 1e999-2", "5 5", [](Form1& f) { f.ben_Click(); }, {"1e999-2 3"},
         "Fel i in: \"1e999-2\" är ett för stort tal (högst 1e15)."},
        {"frame leg before any span", "", [](Form1& f) { f.ben_Click(); }, {"1 3"}, "Stöd nr finns ej"},
        {"width at support 40000", "5 5", [](Form1& f) { f.uppstyv_Click(); }, {"40000 .3"}, "Stöd nr finns ej"},
        {"spring width at support 40000", "5 5", [](Form1& f) { f.uppfjä_Click(); }, {"40000 .3"}, "Stöd nr finns ej"},
        {"remove support 40000", "5 5 5", [](Form1& f) { f.bort_Click(); }, {"40000"}, "Stödet kan ej tas bort"},
        {"move support 40000", "5 5 5", [](Form1& f) { f.movee_Click(); }, {"40000", "1"}, "Stöd nr finns ej"},
        {"move support by 1e999", "5 5 5", [](Form1& f) { f.movee_Click(); }, {"2", "1e999"}, ""},
        {"hinge at code 2100", "10", [](Form1& f) { f.leds_Click(); }, {"2100"},
         "Läget 2100 ligger utanför balken, som är 10 m lång. Inget ändrades."},
        // Found by fuzzing: hidden end spans as long as the end spans make a
        // 351 m beam 3 x 351 = 1053 m long; a new support beyond 900 m; a new
        // support .005 m from one (10 / 600 = .017 m).
        {"springs behind a 351 m span", "351", [](Form1& f) { f.sprin_Click(); }, {"2"}, "Max l=900"},
        {"displacements behind a 351 m span", "351", [](Form1& f) { f.stdfrsk_Click(); }, {"5"}, "Max l=900"},
        {"new support at 1999 m", "51", [](Form1& f) { f.nyttstd_Click(); }, {"1999"}, "Max l=900"},
        {"new support .005 m from one", "5 5", [](Form1& f) { f.nyttstd_Click(); }, {"5.005"}, "Ett fack är kortare än .017 m"},
    };
    for (const Fall& c : fall) {
        TestHost h;
        Form1& f = *h.form;
        if (*c.spann != 0) h.typeLine(c.spann);
        const Rader fore = f.projektrader();
        h.forget();
        for (const std::string& s : c.svar) h.dialogs.inputs.push_back(s);
        EXPECT_NO_THROW(c.kommando(f)) << c.namn;
        EXPECT_FALSE(h.dialogs.messages.empty()) << c.namn;
        if (!c.meddelande.empty() && !h.dialogs.messages.empty()) {
            EXPECT_EQ(h.dialogs.messages.back().text, c.meddelande) << c.namn;
        }
        EXPECT_EQ(f.projektrader(), fore) << c.namn;
        EXPECT_TRUE(f.resultatandliga()) << c.namn;
    }
}

// The span list of the input line: numbers beyond a double, too many spans,
// spans too short for the division into points.
TEST(HostileInput, TypedSpanListsBeyondTheBeamAreRefused) {
    struct Fall {
        const char* rad;
        bool koordinater;
        std::string meddelande;
    } fall[] = {
        {"1e999", false, "Max l=900"},
        {"1e999*2", false, "Max 44 fack"},
        {"1e308 1e308", false, "Max l=900"},
        // Two point spacings of 1200 on a 16 m beam: 16 / 600 = .027 m.
        {"3 1e-308 13", false, "Ett fack är kortare än .027 m"},
        {"4e-86", false, "Ett fack är kortare än .01 m"},
        {"1e999", true, "Max l=900"},
    };
    for (const auto& c : fall) {
        TestHost h;
        Form1& f = *h.form;
        h.typeLine("5 5");
        if (c.koordinater) f.tot_Click();
        const Rader fore = f.projektrader();
        h.forget();
        EXPECT_NO_THROW(h.typeLine(c.rad)) << c.rad;
        ASSERT_FALSE(h.dialogs.messages.empty()) << c.rad;
        EXPECT_EQ(h.dialogs.messages.back().text, c.meddelande) << c.rad;
        if (!c.koordinater) {
            EXPECT_EQ(f.projektrader(), fore) << c.rad;
        }
    }
}

// A comment "a" of the moment grid and "Snö" of the line-load grid (and in
// a load cell) come back from save and open, and the file saved again is
// the same.
TEST(HostileInput, EveryGridCellSurvivesSaveAndOpen) {
    TestHost skrivare;
    Form1& s = *skrivare.form;
    skrivare.typeLine("6 6");
    s.pkmod = -1;
    s.nrader1 = 1;
    s.nrader2 = 0;
    const std::vector<std::string> rad1 = {"Snö", "1", "", "8", "", "", "", "", "", "", "Snö", "Snö"};
    for (int c = 0; c <= 11; ++c) s.Grid1.setCell(1, c, rad1[static_cast<size_t>(c)]);
    s.nrader5 = 1;
    const std::vector<std::string> rad5 = {"", "1", "", "8", "", "", "", "12", "a", "a"};
    for (int c = 0; c <= 9; ++c) s.Grid5.setCell(1, c, rad5[static_cast<size_t>(c)]);
    const Rader sparad = s.projektrader();

    TestHost h;
    Form1& f = *h.form;
    ASSERT_TRUE(lasRader(h, sparad));
    for (int c = 0; c <= 11; ++c) EXPECT_EQ(f.Grid1.cell(1, c), rad1[static_cast<size_t>(c)]) << c;
    for (int c = 0; c <= 9; ++c) EXPECT_EQ(f.Grid5.cell(1, c), rad5[static_cast<size_t>(c)]) << c;
    EXPECT_EQ(f.projektrader(), sparad);
}

// Open, save, open, save gives the same bytes: a comment "Snö" and the tag
// "åk" stay Windows-1252, and the concrete panel keeps its texts as typed
// (the loss to walls " 7.5" % once came back as 8 %). The first opening
// lets the concrete panel fill the boxes the writer left empty.
TEST(HostileInput, SaveOpenSaveGivesIdenticalBytes) {
    for (const char* forlust : {" 32768", " 7.5", " 102.5"}) {
        TestHost skrivare;
        Form1& s = *skrivare.form;
        skrivare.typeLine("4 6");
        s.nrader5 = 1;
        s.Grid5.setCell(1, 9, "Snö");
        s.akande = -1;
        s.btgval = -1;
        s.spannval = -1;
        s.Combo1.setText("C30/37");
        s.Combo11.setText(forlust);
        s.kortnamn = "balk";
        s.fullnamn = "c:\\balk.vtb";
        s.spar_Click();
        ASSERT_NE(bytes(skrivare.host("c:\\balk.vtb")).find("\r\nSn\xF6\r\n"), std::string::npos);

        // Opens the newest file and saves it under the next name.
        std::string fran = "balk";
        std::vector<std::string> sparade;
        for (const char* till : {"balk2", "balk3"}) {
            TestHost h;
            Form1& f = *h.form;
            const fs::path kalla = fran == "balk" ? skrivare.host("c:\\balk.vtb") : fs::path(fran);
            fs::copy_file(kalla, h.drive / "balk.vtb");
            ASSERT_TRUE(f.lasprojektfil("c:\\balk.vtb")) << forlust;
            EXPECT_EQ(f.Combo11.text(), forlust);
            EXPECT_EQ(f.Grid5.cell(1, 9), "Snö");
            f.kortnamn = till;
            f.fullnamn = std::string("c:\\") + till + ".vtb";
            f.spar_Click();
            sparade.push_back(bytes(h.host(f.fullnamn)));
            fran = (skrivare.drive / (std::string(till) + ".vtb")).string();
            fs::copy_file(h.host(f.fullnamn), fran, fs::copy_options::overwrite_existing);
        }
        EXPECT_EQ(sparade[1], sparade[0]) << forlust;
    }
}

}  // namespace

// The window as it starts, before any span, reads back from its save: its
// points are not divided yet, and the file's reserved line gives the 1200
// points every beam gets (1200/600 = " 2"), as for a beam of 4 + 6 m.
TEST(HostileInput, AModelWithoutSpansReadsBackFromItsSave) {
    for (const char* spann : {"", "4 6"}) {
        TestHost skrivare;
        Form1& s = *skrivare.form;
        if (*spann != '\0') skrivare.typeLine(spann);
        const Rader sparad = s.projektrader();
        const size_t reserverad = 7 + static_cast<size_t>(s.antfack);  // after the supports
        ASSERT_GT(sparad.size(), reserverad);
        EXPECT_EQ(sparad[reserverad], " 2") << spann;
        TestHost h;
        ASSERT_TRUE(lasRader(h, sparad)) << spann;
        EXPECT_EQ(h.form->projektrader(), sparad) << spann;
    }
}

// More moment-grid rows than the grid shows at start, each with a comment:
// the file checks and reads whole (the check once looked at the comment
// cells before the rows were made), and saves again the same.
TEST(HostileInput, ManyCommentedMomentRowsReadBack) {
    TestHost skrivare;
    Form1& s = *skrivare.form;
    skrivare.typeLine("6 6");
    TestHost h;
    Form1& f = *h.form;
    const int n = f.Grid5.rows() + 2;
    s.nrader5 = n;
    s.Grid5.setRows(n + 1);
    for (int r = 1; r <= n; ++r) {
        const std::vector<std::string> rad = {"", "1", "", "8", "", "", "", rt::Str(r), "", "rad " + std::to_string(r)};
        for (int c = 0; c <= 9; ++c) s.Grid5.setCell(r, c, rad[static_cast<size_t>(c)]);
    }
    const Rader sparad = s.projektrader();
    ASSERT_TRUE(lasRader(h, sparad)) << h.messageTexts().back();
    for (int r = 1; r <= n; ++r) EXPECT_EQ(f.Grid5.cell(r, 9), "rad " + std::to_string(r));
    EXPECT_EQ(f.projektrader(), sparad);
}

// A file found by fuzzing whose calculation gave infinite reactions while
// its moments stayed finite (the row's text once cast infinity to an
// integer): its moment grid holds a moment of 6.7E+27 kNm in row 1 and a
// factor of -1E+300, so the run stops at that cell with its message and
// shows no value row, and nothing that is no number is computed.
TEST(HostileInput, InfiniteReactionsStopTheRun) {
    TestHost h;
    Form1& f = *h.form;
    h.typeLine("4 6");
    fs::copy_file(kFixturer / "filerun-infinite-reaction.vtb", h.drive / "fil.vtb");
    ASSERT_TRUE(f.lasprojektfil("c:\\fil.vtb"));
    h.forget();
    f.run_Click();
    EXPECT_EQ(f.resgiltig, 0);
    ASSERT_FALSE(h.messageTexts().empty());
    const std::string m = h.messageTexts().back();
    EXPECT_EQ(m.rfind("Rad 1, kolumn \"Bunden\" av ", 0), 0u) << m;
    EXPECT_NE(m.find("är ett för stort tal (högst 1e15)."), std::string::npos) << m;
    EXPECT_TRUE(f.resultatandliga());
}
