// The printed report as the PDF printer writes it, read back with poppler:
// the value rows of a beam checked against the beam tables, the diagrams on
// the rendered page, and a calculator page of three steel results.
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <fstream>
#include <iterator>
#include <sstream>

#include "app/qtcanvas.h"
#include "app/qtwindow.h"
#include "support/betong.h"
#include "support/fullskiva.h"
#include "support/testhost.h"

namespace {

bool popplerFinns() {
    return std::system("command -v pdftotext >/dev/null && command -v pdftoppm >/dev/null && "
                       "command -v pdfinfo >/dev/null") == 0;
}

std::string filtext(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A program with the PDF printer, started as the program starts.
struct PdfProgram {
    TestHost host{false};
    app::PrinterCanvas printer{host.files, host.dialogs, host.clock, false};
    rt::Services services{host.dialogs, host.window, printer, host.files, host.clock, host.random};
    Form1 f{services};

    // Without Greek letters when the help window's option has written "g"
    // into grekisk.txt before the start.
    explicit PdfProgram(bool grekiska = true) {
        if (!grekiska) host.writeFile("c:\\dudidor\\veltrum\\grekisk.txt", {"g"});
        qtApp();
        f.Form_Load();
        f.Text3.setFocus();
        f.lutcos = 1;
        runHintsSeen(f);
    }
    // What a command writes to its standard output; the command must succeed.
    std::string utdata(const std::string& command) const {
        const std::filesystem::path out = host.drive / "out.txt";
        EXPECT_EQ(std::system((command + " > '" + out.string() + "' 2>&1").c_str()), 0) << command;
        return filtext(out);
    }
    // Two spans of 5 m typed on the input line, with a given EI of 1000 kNm2.
    void tvaFackMedGivetEI() {
        for (char c : std::string("5 5")) f.Text3.userKey(c);
        f.Text3.userKey(13);
        host.dialogs.inputs.push_back("1000");
        f.valdkod = 0;
        std::string ei = "EI";
        f.profval(ei);
    }
    // The same under 10 kN/m, calculated.
    void tvaFackUnder10() {
        tvaFackMedGivetEI();
        host.dialogs.inputs.push_back("10");
        f.trap_Click();
        f.run_Click();
        ASSERT_EQ(f.resgiltig, -1);
    }
    // Prints as the user does: the print asks for the document header, and
    // "Spara inte" prints; the PDF written.
    std::string skrivUt() {
        f.preint.userClick();
        f.Command4.userClick();
        return printer.lastPdf().string();
    }
    // Page 1 in grey at 50 dpi; the printable area lies inside 6 mm margins
    // of the A4 page and maps the frame -55..670 x -180..765.
    std::optional<Sidbild> sidbild(const std::string& pdf) const {
        utdata("pdftoppm -r 50 -gray -f 1 -l 1 '" + pdf + "' '" + (host.drive / "sida").string() + "'");
        return lasSidbild(host.drive);
    }
    int sidor(const std::string& pdf) const {
        const std::string info = utdata("pdfinfo '" + pdf + "'");
        const size_t k = info.find("\nPages:");
        return k == std::string::npos ? 0 : static_cast<int>(rt::Val(info.substr(k + 7)));
    }
};

// The words of the line of `text` that starts with the word `etikett`.
std::vector<std::string> rad(const std::string& text, const std::string& etikett) {
    std::istringstream rader(text);
    std::string linje;
    while (std::getline(rader, linje)) {
        std::istringstream ord(linje);
        std::vector<std::string> v;
        for (std::string w; ord >> w;) v.push_back(w);
        if (!v.empty() && v[0] == etikett) return {v.begin() + 1, v.end()};
    }
    return {};
}

// Two spans of 5 m with a given EI of 1000 kNm2 (no self weight) under
// 10 kN/m, printed. Beam tables for two equal spans under q:
//   support moment  -q L^2 / 8    = -10 x 25 / 8     = -31.25 -> "-31.2"
//                   (one decimal, the half to the even digit)
//   span moment     9 q L^2 / 128 = 9 x 10 x 25 / 128 = 17.58 -> "17.6"
//   end reactions   3 q L / 8     = 3 x 10 x 5 / 8   = 18.75  -> "18.8"
//   middle reaction 5 q L / 4     = 5 x 10 x 5 / 4   = 62.5
// One page; its moment and deflection diagrams leave dark pixels in the band
// y 290..500 of the page frame.
TEST(RapportPdf, TwoSpansWithTheirValueRowsAndDiagrams) {
    if (!popplerFinns()) GTEST_FAIL() << "poppler-utils are missing: scripts/install-deps.sh installs them";
    PdfProgram prog;
    prog.tvaFackUnder10();
    const std::string pdf = prog.skrivUt();
    ASSERT_FALSE(pdf.empty());
    EXPECT_EQ(prog.sidor(pdf), 1);

    const std::string text = prog.utdata("pdftotext -layout '" + pdf + "' -");
    EXPECT_EQ(rad(text, "Ms"), (std::vector<std::string>{"-31.2"})) << text;
    EXPECT_EQ(rad(text, "Mf"), (std::vector<std::string>{"17.6", "17.6"})) << text;
    EXPECT_EQ(rad(text, "R"), (std::vector<std::string>{"18.8", "62.5", "18.8"})) << text;
    EXPECT_NE(text.find("M"), std::string::npos);
    EXPECT_FALSE(rad(text, "y").empty()) << text;

    const std::optional<Sidbild> bild = prog.sidbild(pdf);
    ASSERT_TRUE(bild.has_value());
    const int morka = bild->morka(24, 624, 290, 500);
    // More than the beam's length in pixels: the diagrams, not one stray line.
    EXPECT_GT(morka, 2 * (bild->x(624) - bild->x(24)));
}

// The same report on a disk that holds no file beyond 2,000 bytes (the PDF
// is some ten times longer): the printout is told as not saved, names its
// file, and no PDF, whole or cut, is left in the folder.
TEST(RapportPdf, APrintoutTheDiskCannotHoldIsToldAndLeavesNoFile) {
    PdfProgram prog;
    prog.tvaFackUnder10();
    const std::vector<std::string> fore = mappnamn(prog.host, prog.host.files.curDir());
    prog.host.forget();
    {
        FullSkiva full(2000);
        EXPECT_EQ(prog.skrivUt(), "");
    }
    const std::vector<std::string> medd = prog.host.messageTexts();
    ASSERT_EQ(medd.size(), 1u);
    EXPECT_EQ(medd[0].rfind("Utskriften kunde inte sparas som PDF-fil:", 0), 0u) << medd[0];
    EXPECT_NE(medd[0].find(".pdf"), std::string::npos) << medd[0];
    EXPECT_EQ(mappnamn(prog.host, prog.host.files.curDir()), fore);
}

// Nine filled rows of line loads count n = 10 (the first empty row) + 1
// (no point loads) + 0 (no point moments) = 11 rows, more than ten: one PDF
// of two pages, the load table on page 2 under its heading, the row of
// group 3 with a permanent value only labelled "Last nr 3".
TEST(RapportPdf, NineLoadRowsPutTheLoadTableOnPageTwo) {
    if (!popplerFinns()) GTEST_FAIL() << "poppler-utils are missing: scripts/install-deps.sh installs them";
    PdfProgram prog;
    Form1& f = prog.f;
    prog.tvaFackMedGivetEI();
    f.gridlast_Click();
    f.Grid1.setRows(12);
    for (int r = 1; r <= 9; ++r) {
        f.Grid1.setCell(r, 1, r == 3 ? "3" : "1");
        f.Grid1.setCell(r, 2, r == 3 ? "2.5" : "1");
        if (r != 3) f.Grid1.setCell(r, 3, "1");
    }
    f.run_Click();
    ASSERT_EQ(f.pkmod, -1);
    const std::string pdf = prog.skrivUt();
    ASSERT_FALSE(pdf.empty());
    EXPECT_EQ(prog.sidor(pdf), 2);
    const std::string sida2 = prog.utdata("pdftotext -f 2 -l 2 '" + pdf + "' -");
    EXPECT_NE(sida2.find("Linjelast"), std::string::npos) << sida2;
    EXPECT_NE(sida2.find("Last nr 3"), std::string::npos) << sida2;
    EXPECT_NE(sida2.find("Veltrum 8.0"), std::string::npos) << sida2;
}

// Two spans of 5 m with a point load of 20 kN at 2.5 m typed into the
// point-load grid: on the printed page its arrow's shaft stands at x 24 +
// 600 x 2.5 / 10 = 174 of the frame, from y 120 down to the beam line at
// 143, where nothing else is drawn.
TEST(RapportPdf, TheGridPointLoadIsOnThePage) {
    if (!popplerFinns()) GTEST_FAIL() << "poppler-utils are missing: scripts/install-deps.sh installs them";
    PdfProgram prog;
    Form1& f = prog.f;
    prog.tvaFackMedGivetEI();
    f.gridlastpu_Click();
    // The group first; a right click empties the values it put in.
    for (const auto& [kolumn, text] : {std::pair{1, "1"}, {2, "20"}, {3, "0"}, {7, "2.5"}, {8, "1"}}) {
        if (kolumn > 1) f.Grid2.userPressCell(1, kolumn, 2);
        f.Grid2.userClickCell(1, kolumn);
        for (char c : std::string(text)) f.Grid2.userKey(static_cast<unsigned char>(c));
    }
    ASSERT_EQ(f.Grid2.cell(1, 2), "20");
    f.run_Click();
    ASSERT_EQ(f.resgiltig, -1);
    const std::string pdf = prog.skrivUt();
    ASSERT_FALSE(pdf.empty());
    const std::optional<Sidbild> bild = prog.sidbild(pdf);
    ASSERT_TRUE(bild.has_value());
    EXPECT_GT(bild->morka(172, 176, 123, 137), 0);
}

// The steel calculator on HEA200 in S275, safety class 3 with close
// tolerances (gamma_m 1.2), stayed against lateral-torsional buckling:
//   Mrd = Wpl fyd = 429.5 cm3 x 275 MPa / 1.2 = 98.4 kNm,
//   M = 50 kNm uses 100 x 50 / 98.4 = 50.8 %.
// Three results and a print without a new one, which asks for the document
// header, and "Spara inte": one PDF of one page with the header and no time
// of day.
TEST(RapportPdf, ThreeCalculatorResultsOnOnePage) {
    if (!popplerFinns()) GTEST_FAIL() << "poppler-utils are missing: scripts/install-deps.sh installs them";
    PdfProgram prog;
    Form1& f = prog.f;
    // The calculator checks a member of one span.
    for (char c : std::string("5")) f.Text3.userKey(c);
    f.Text3.userKey(13);
    f.Combo19.setText("S275J");
    f.Combo18.setText("3");
    f.Combo20.setText(f.medd(190));
    f.Command9_Click();
    prog.host.dialogs.inputs.push_back("200");
    f.valdkod = 0;
    std::string hea = "hea";
    f.profval(hea);
    f.projnamn = "Projekt A";
    f.littera = "K-01";
    f.dokumentnamn = "Balk 1";
    f.Check5.setValue(1);
    f.armdirekt_Click();
    ASSERT_EQ(f.direkt, -1);
    for (int k = 0; k < 3; ++k) {
        f.Text2.setText("50");
        f.Text4.setText("");
        f.Text4.userKey('0');
        f.Text4.userKey(13);
        ASSERT_EQ(f.kalknytt, -1) << k;
        f.preint_Click();
    }
    EXPECT_TRUE(prog.printer.lastPdf().empty());
    // The page waits for the document header: "Spara inte" prints it.
    f.preint_Click();
    EXPECT_TRUE(prog.printer.lastPdf().empty());
    f.Command4.userClick();
    const std::string pdf = prog.printer.lastPdf().string();
    ASSERT_FALSE(pdf.empty());
    EXPECT_EQ(prog.sidor(pdf), 1);
    const std::string text = prog.utdata("pdftotext -layout '" + pdf + "' -");
    for (const char* t : {"Veltrum 8.0", "Projekt A", "K-01", "Balk 1"}) EXPECT_NE(text.find(t), std::string::npos) << t;
    EXPECT_EQ(text.find("10:00"), std::string::npos) << text;
    int utnyttjad = 0;
    for (size_t k = text.find("Utnyttjad"); k != std::string::npos; k = text.find("Utnyttjad", k + 1)) {
        ++utnyttjad;
        EXPECT_NEAR(rt::Val(text.substr(k + 9)), 100 * 50 / 98.4, 1) << text.substr(k, 20);
    }
    EXPECT_EQ(utnyttjad, 3) << text;
}

// The words of the page with their boxes, in points from the page's top
// left corner, as pdftotext -bbox gives them.
struct Ord {
    double x0, y0;
    std::string text;
};

std::vector<Ord> ordrutor(const PdfProgram& prog, const std::string& pdf) {
    const std::string html = prog.utdata("pdftotext -f 1 -l 1 -bbox '" + pdf + "' -");
    static const std::regex ord(R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)"[^>]*>([^<]*)</word>)re");
    std::vector<Ord> ut;
    for (std::sregex_iterator it(html.begin(), html.end(), ord), slut; it != slut; ++it)
        ut.push_back({std::stod((*it)[1]), std::stod((*it)[2]), (*it)[3]});
    return ut;
}

// A point of the page frame (-55..670 x -180..765) in points of the A4
// page: the printable area lies inside margins of 6 mm.
double punktX(double fx) { return (6 + (fx + 55) / 725 * 198) * 72 / 25.4; }
double punktY(double fy) { return (6 + (fy + 180) / 945 * 285) * 72 / 25.4; }

// A concrete beam of 6 m, 300 x 600, under 30 kN/m, with its shear diagram,
// printed. The shear scale on the right: its ticks run from x 620 to 628 and
// the diagrams' right edge stands at 624, so its numbers and its letter
// start right of 628. The bars of the value rows carry the Greek phi
// ("4φ16"); with grekisk.txt holding "g" the sign stays the letter f.
TEST(RapportPdf, TheShearScaleStandsClearOfItsLinesAndTheBarsHaveThePhi) {
    if (!popplerFinns()) GTEST_FAIL() << "poppler-utils are missing: scripts/install-deps.sh installs them";
    for (const bool grekiska : {true, false}) {
        SCOPED_TRACE(grekiska);
        PdfProgram prog(grekiska);
        Form1& f = prog.f;
        for (char c : std::string("6")) f.Text3.userKey(c);
        f.Text3.userKey(13);
        prog.host.dialogs.inputs.assign({"30"});
        f.trap.userClick();
        prog.host.dialogs.inputs.assign({"300", "600"});
        f.btgE.userClick();
        fyllBetongpanel(f, "16", "30");
        f.Command2.userClick();
        f.tvär.userClick();
        ASSERT_EQ(f.plottvar, 1);
        f.run.userClick();
        const std::string pdf = prog.skrivUt();
        ASSERT_FALSE(pdf.empty());

        const std::vector<std::string> arm = rad(prog.utdata("pdftotext -layout '" + pdf + "' -"), "arm");
        ASSERT_EQ(arm.size(), 1u);
        const std::string tecken = grekiska ? "φ" : "f";
        EXPECT_NE(arm[0].find(tecken + "16"), std::string::npos) << arm[0];
        EXPECT_EQ(arm[0].find(grekiska ? "f" : "φ"), std::string::npos) << arm[0];

        int hoger = 0;
        for (const Ord& o : ordrutor(prog, pdf)) {
            if (o.x0 < punktX(600) || o.y0 < punktY(290) || o.y0 > punktY(500)) continue;
            ++hoger;
            EXPECT_GT(o.x0, punktX(628)) << o.text;
        }
        EXPECT_GE(hoger, 4);  // the numbers of the shear scale and its V
    }
}

}  // namespace
