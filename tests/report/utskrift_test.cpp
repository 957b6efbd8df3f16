// The print command: when it runs the calculation, when it waits for the
// document header, what it prints on page 1, when the load tables get a page
// of their own, and where the running text goes.
#include "support/utskrift.h"

#include <cmath>
#include <filesystem>

namespace {

class Utskrift : public ::testing::Test {
protected:
    void SetUp() override {
        provbalk(f, host.dialogs);
        f.run_Click();
        ASSERT_EQ(f.resgiltig, -1);
        host.forget();
        p.ops.clear();
    }
    TestHost host;
    Form1& f = *host.form;
    rt::RecordingCanvas& p = host.printer;
};

// The first print asks for the document header; the second prints once.
// qflagga, the example batch and lastlage print at once; a read-out on show
// is taken off the screen and the print goes on.
TEST_F(Utskrift, WaitsForTheHeaderOnceUnlessABypassHolds) {
    struct Fall {
        const char* namn;
        int qflagga;
        double exempelkor, lastlage;
        int markorvarde;
        int dokumentForst;  // documents after the first print
        bool ritatForst;    // anything drawn after the first print
    };
    const Fall fall[] = {
        {"panel first", 0, 0, 0, 0, 0, false},
        {"qflagga", -1, 0, 0, 0, 1, true},
        {"example batch", 0, -1, 0, 0, 1, true},
        {"lastlage", 0, 0, -1, 0, 1, true},
        {"read-out on show", -1, 0, 0, -1, 1, true},
    };
    for (const Fall& c : fall) {
        p.ops.clear();
        p.documents = 0;
        f.utskrvantar = 0;
        f.qflagga = c.qflagga;
        f.exempelkor = c.exempelkor;
        f.lastlage = c.lastlage;
        f.markorvarde = c.markorvarde;
        f.preint_Click();
        EXPECT_EQ(p.documents, c.dokumentForst) << c.namn;
        EXPECT_EQ(!p.ops.empty(), c.ritatForst) << c.namn;
        EXPECT_EQ(f.markorvarde, 0) << c.namn;
        if (c.dokumentForst == 0) {
            EXPECT_EQ(f.utskrvantar, -1) << c.namn;
            // The panel's OK starts the print again: it prints.
            f.preint_Click();
            EXPECT_EQ(p.documents, 1) << c.namn;
            EXPECT_EQ(f.utskrvantar, 0) << c.namn;
            EXPECT_TRUE(skrev(p, "Veltrum 8.0")) << c.namn;
        }
    }
    EXPECT_EQ(p.pages, 0);  // every report above is one page
}

// A blank in the input line repeats the print, which is one more job.
TEST_F(Utskrift, ABlankInTheInputLineRepeatsThePrint) {
    f.qflagga = -1;
    f.preint_Click();
    ASSERT_EQ(p.documents, 1);
    EXPECT_EQ(f.sistakom, "print");
    host.typeLine(" ", false);
    EXPECT_EQ(p.documents, 2);
}

// Stale results run the calculation once, before the panel: the print after
// the panel uses the same run. A run that stops prints nothing.
TEST_F(Utskrift, AStaleRunRunsOnceAndARefusedRunPrintsNothing) {
    f.qflagga = 0;
    f.resgiltig = 0;
    f.preint_Click();
    EXPECT_EQ(f.resgiltig, -1);
    EXPECT_EQ(f.utskrvantar, -1);
    // A run clears the equilibrium error; the print shows the one set here.
    f.jamvfel = 0.0123;
    f.preint_Click();
    ASSERT_EQ(p.documents, 1);
    const rt::DrawOp* varning = skrivenText(p, " Jämviktskontroll, rel. fel=");
    ASSERT_NE(varning, nullptr);
    EXPECT_EQ(varning->x1, 0);
    EXPECT_EQ(varning->y1, 0);
    EXPECT_TRUE(skrev(p, "12.3e-3  "));

    // A run that is refused: second-order theory over two spans.
    p.ops.clear();
    p.documents = 0;
    f.euler.setChecked(true);
    f.qflagga = -1;
    f.resgiltig = 0;
    host.forget();
    f.preint_Click();
    EXPECT_EQ(host.dialogs.messages.size(), 1u);
    EXPECT_EQ(p.documents, 0);
    EXPECT_TRUE(p.ops.empty());
}

TEST_F(Utskrift, TheEquilibriumWarningNeedsMoreThanFiveThousandths) {
    f.qflagga = -1;
    f.jamvfel = 0.005;
    f.preint_Click();
    EXPECT_EQ(skrivenText(p, " Jämviktskontroll, rel. fel="), nullptr);
}

// Page 1: the header, the time in the footer at (600, 710), the span
// lengths and the loads' values, and the result text with Mrd = Wpl fyd =
// 429.5 cm3 x 275 / 1.2 MPa = 98.4 kNm.
TEST_F(Utskrift, PageOneCarriesTheBeamTheResultsTheHeaderAndTheTime) {
    f.qflagga = -1;
    f.preint_Click();
    ASSERT_EQ(p.documents, 1);
    EXPECT_EQ(p.pages, 0);
    for (const char* t : {"Veltrum 8.0", "Projekt A", "K-01", "Balk 1", "AB", "2026-12-12", "5", " 20", " 2.5"})
        EXPECT_TRUE(skrev(p, t)) << t;
    const rt::DrawOp* tid = skrivenText(p, "10:00:00");
    ASSERT_NE(tid, nullptr);
    EXPECT_EQ(tid->x1, 600);
    EXPECT_EQ(tid->y1, 710);
    EXPECT_EQ(tid->fontSize, 8);
    bool mrd = false;
    for (const std::string& t : p.texts()) {
        const size_t k = t.find("Mrd=");
        if (k == std::string::npos) continue;
        mrd = true;
        EXPECT_NEAR(rt::Val(t.substr(k + 4)), 429.5 * 275 / 1.2 / 1000, 0.005 * 98.4) << t;
    }
    EXPECT_TRUE(mrd);
    // The main window shows its results again.
    EXPECT_EQ(f.resgiltig, -1);
}

// A q-project (a project saved in itself) prints at once, without the
// panel, and shows no value rows of support moments, span moments or
// reactions, on the screen as on its printed report; the beam's report
// through the panel has them.
TEST_F(Utskrift, AQProjectPrintsNoValueRows) {
    f.preint_Click();
    host.click(f.Command4);
    ASSERT_EQ(p.documents, 1);
    for (const char* t : {"Ms", "Mf", "R"}) EXPECT_TRUE(skrev(p, t)) << t;
    p.ops.clear();
    f.qflagga = -1;
    host.window.ops.clear();
    f.resrad2(1);
    for (const char* t : {"Ms", "Mf", "R"}) EXPECT_FALSE(skrev(host.window, t)) << t;
    f.preint_Click();
    ASSERT_EQ(p.documents, 2);
    for (const char* t : {"Ms", "Mf", "R"}) EXPECT_FALSE(skrev(p, t)) << t;
}

// Load-combination rows: each count is the first row without a load group,
// so n filled line-load rows and an empty point-load grid count n + 1 + 1
// (the point-moment grid unused, 0). Eight rows (10) stay on page 1, nine
// (11) send page 1 first and the tables start page 2 at (0, 0); every page
// has its header and time, and its page cell says which page of how many
// it is: "1 (1)", or "1 (2)" and "2 (2)".
TEST_F(Utskrift, MoreThanTenLoadRowsGiveAPageOfTheirOwn) {
    for (int n : {8, 9}) {
        p.ops.clear();
        p.pages = p.documents = 0;
        f.pkmod = -1;
        f.Grid1.setRows(n + 3);
        for (int r = 1; r <= n; ++r) {
            f.Grid1.setCell(r, 1, "1");
            f.Grid1.setCell(r, 2, "1");
        }
        f.qflagga = -1;
        f.preint_Click();
        EXPECT_EQ(f.nrader1, n + 1);
        EXPECT_EQ(f.nrader2, 1);
        EXPECT_EQ(f.nrader5, 0);
        const bool sida2 = n + 2 > 10;
        EXPECT_EQ(p.documents, 1) << n;
        EXPECT_EQ(p.pages, sida2 ? 1 : 0) << n;
        int rubriker = 0, tider = 0;
        for (const std::string& t : p.texts()) {
            rubriker += t == "Veltrum 8.0";
            tider += t == "10:00:00";
        }
        EXPECT_EQ(rubriker, sida2 ? 2 : 1) << n;
        EXPECT_EQ(tider, sida2 ? 2 : 1) << n;
        std::vector<std::string> sidor;
        for (const rt::DrawOp& o : p.ops)
            if (o.kind == rt::DrawOp::Text && o.x1 > 550 && o.y1 == -157) sidor.push_back(o.text);
        const std::vector<std::string> vantade = sida2 ? std::vector<std::string>{"1 (2)", "2 (2)"}
                                                       : std::vector<std::string>{"1 (1)"};
        EXPECT_EQ(sidor, vantade) << n;
        EXPECT_EQ(p.currentX, 0);
        EXPECT_EQ(p.currentY, 0);
    }
}

// An ended print line starts again at x 0, the left edge of the body, not at
// the scale's edge -55; a new page starts at (0, 0).
TEST(Skrivare, LinesEndAtZeroAndPagesStartAtZero) {
    rt::RecordingCanvas p;
    p.scale(-55, -180, 670, 765);
    p.fontSize = 8;
    p.currentX = 300;
    p.currentY = 20;
    p.print("rad");
    EXPECT_EQ(p.currentX, 0);
    EXPECT_EQ(p.currentY, 28);
    p.currentX = 400;
    p.newPage();
    EXPECT_EQ(p.currentX, 0);
    EXPECT_EQ(p.currentY, 0);
    // A coordinate that is not finite never reaches the device.
    p.ops.clear();
    p.line(0, 0, std::nan(""), 1);
    p.circle(INFINITY, 0, 2);
    EXPECT_TRUE(p.ops.empty());
}

// Greek letters: the printer provides "Symbol" and reads it back, so the key
// letters print as Greek letters in the report font; "Symb" reads back the
// face used, so the words print. Either way the font is Arial afterwards.
TEST(Skrivare, GreekLettersOrTheirWords) {
    TestHost host;
    Form1& f = *host.form;
    rt::RecordingCanvas& p = host.printer;
    p.fontName = "Courier New";
    for (const char* grek : {"Symbol", "Symb"}) {
        f.grekfont = grek;
        f.grekisk(p, " y", "  psi", false);
        EXPECT_EQ(p.fontName, "Arial");
    }
    ASSERT_EQ(p.ops.size(), 2u);
    EXPECT_EQ(p.ops[0].text, " \u03C8");
    EXPECT_EQ(p.ops[0].fontName, "Arial");
    EXPECT_EQ(p.ops[1].text, "  psi");
    // Every key letter and what it draws.
    p.fontName = "Symbol";
    p.print("y s f z j g 1.=");
    EXPECT_EQ(p.ops.back().text, "\u03C8 \u03C3 \u03C6 \u03B6 \u03D5 \u03B3 1.=");
    // A serif name reads back the serif face, names without regard to case.
    p.fontName = "New times roman";
    EXPECT_EQ(p.fontInUse(), "Times New Roman");
    p.fontName = "arial";
    EXPECT_EQ(p.fontInUse(), "Arial");
}

// A box of the file panel filled as a user does: all its text selected and
// the new text typed over it.
void skrivIn(ui::TextBox& ruta, const std::string& text) {
    ASSERT_TRUE(ruta.visible()) << ruta.name();
    ruta.setSelStart(0);
    ruta.setSelLength(static_cast<long>(ruta.text().size()));
    for (char32_t ch : rt::codepoints(text)) ruta.userKey(rt::Asc(rt::utf8(std::u32string(1, ch))));
}

// The usual road of a print: "&Utskrift" (F1) opens the save-as panel with
// its Avbryt; the document header typed there prints on the page. OK saves
// the project under the typed name and prints it with its path; "Spara inte"
// prints without saving; Avbryt drops the print, and the next print asks
// again.
TEST(UtskriftGenomPanelen, OkSavesAndPrintsSparaIntePrintsAvbrytDropsThePrint) {
    enum class Knapp { Ok, SparaInte, Avbryt };
    for (Knapp knapp : {Knapp::Ok, Knapp::SparaInte, Knapp::Avbryt}) {
        SCOPED_TRACE(static_cast<int>(knapp));
        TestHost host;
        Form1& f = *host.form;
        rt::RecordingCanvas& p = host.printer;
        provbalk(f, host.dialogs);
        host.runCalculation();
        ASSERT_EQ(f.resgiltig, -1);
        std::filesystem::create_directories(host.host("c:\\proj"));
        host.forget();
        p.ops.clear();

        host.choose(f.preint);
        EXPECT_EQ(p.documents, 0);  // nothing printed while the panel is open
        for (const ui::Control* c : std::initializer_list<const ui::Control*>{
                 &f.Dir1, &f.File1, &f.Text1, &f.Text6, &f.Text4, &f.Text5, &f.Text2, &f.Command1, &f.Command4,
                 &f.command13})
            EXPECT_TRUE(c->visible()) << c->name();
        EXPECT_EQ(f.command13.caption(), "Avbryt");
        EXPECT_EQ(f.Text6.text(), "Projekt A");  // the header in force is offered
        f.Dir1.setPath("c:\\proj");
        skrivIn(f.Text1, "balk7");
        skrivIn(f.Text6, "Bro över ån");
        skrivIn(f.Text4, "K-02");
        skrivIn(f.Text5, "Balk 2");
        skrivIn(f.Text2, "CD");
        host.click(knapp == Knapp::Ok ? static_cast<ui::Control&>(f.Command1)
                   : knapp == Knapp::SparaInte ? static_cast<ui::Control&>(f.Command4)
                                               : static_cast<ui::Control&>(f.command13));

        for (const ui::Control* c : std::initializer_list<const ui::Control*>{&f.Dir1, &f.File1, &f.Text1, &f.Command1,
                                                                              &f.command13})
            EXPECT_FALSE(c->visible()) << c->name();
        EXPECT_EQ(f.utskrvantar, 0);
        EXPECT_TRUE(host.messageTexts().empty()) << host.messageTexts().front();
        const bool sparad = std::filesystem::exists(host.host("c:\\proj\\balk7.vtb"));
        EXPECT_EQ(sparad, knapp == Knapp::Ok);
        if (knapp == Knapp::Avbryt) {
            EXPECT_EQ(p.documents, 0);
            EXPECT_TRUE(p.ops.empty());
            host.choose(f.preint);  // the next print asks again
            EXPECT_TRUE(f.command13.visible());
            EXPECT_EQ(p.documents, 0);
            continue;
        }
        // One job, page 1 with the typed header, and the path of the saved
        // project in its cell.
        EXPECT_EQ(p.documents, 1);
        EXPECT_EQ(p.pages, 0);
        for (const char* t : {"Veltrum 8.0", "Bro över ån", "K-02", "Balk 2", "CD", "10:00:00"})
            EXPECT_TRUE(skrev(p, t)) << t;
        EXPECT_EQ(skrev(p, "c:\\proj\\balk7.vtb"), knapp == Knapp::Ok);
        if (knapp == Knapp::Ok) {
            // The file holds the header that was printed.
            const std::vector<std::string> rader = host.readFile("c:\\proj\\balk7.vtb");
            for (const char* t : {"Bro över ån", "K-02", "Balk 2", "CD"})
                EXPECT_NE(std::find(rader.begin(), rader.end(), t), rader.end()) << t;
            EXPECT_EQ(f.caption(), "Veltrum 8.0 balk7");
        }
    }
}

}  // namespace
