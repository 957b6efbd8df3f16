// The material, section and option lines of the input page on the recording
// printer: the concrete block, the prestressing, the steel, timber and sheet
// lines, the notes, the load legend and the detailed block.
#include "support/utskrift.h"

#include <map>

#include "support/balk.h"

namespace {

class Indatamaterial : public ::testing::Test {
protected:
    void SetUp() override {
        balk(f, {5.0, 5.0}, 1200);
        f.hskala = 10;
        f.rittr.setChecked(false);
    }
    void sida() { skrivsida(f, p); }
    // The printed lines from y -70 down, each the texts at one y joined.
    std::vector<std::string> rader() const {
        std::map<double, std::string> per;
        for (const rt::DrawOp& o : p.ops)
            if (o.kind == rt::DrawOp::Text && o.y1 >= -70) per[o.y1] += o.text;
        std::vector<std::string> v;
        for (auto& [y, t] : per) v.push_back(t);
        return v;
    }
    bool rad(const std::string& t) const {
        const auto v = rader();
        return std::find(v.begin(), v.end(), t) != v.end();
    }
    std::string alla() const {
        std::string s;
        for (const std::string& r : rader()) s += r + "|";
        return s;
    }
    // A concrete beam as the concrete panel leaves it.
    void betongbalk() {
        f.btgval = -1;
        f.btgmaterial = -1;
        f.btgbjalke = -1;
        f.Check1.setValue(1);
        f.Check3.setValue(0);
        f.Combo7.setText("Btg II");
        f.Combo1.setText("C30/37");
        f.Combo4.setText("3");
        f.Combo32.setText("100");
        f.Combo2.setText("B500B");
        f.Combo3.setText("B500B");
        // The diameters first: a new diameter sets its cover.
        f.Combo5.setText("16");
        f.Combo6.setText("12");
        f.Combo8.setText("30");
        f.Combo9.setText("30");
        f.Combo25.setText("3");
        f.Combo16.setText("2");
        f.Combo28.setText("0");
        f.erfantok = 2.4;
        f.erfantuk = 3.1;
    }
    TestHost host;
    Form1& f = *host.form;
    rt::RecordingCanvas& p = host.printer;
};

// The Swedish line of a concrete beam: grade, safety class, one steel, one
// cover and the top bars that exceed the requirement (3 > 2.4; 2 < 3.1 at the
// bottom prints nothing), phi by the Greek rule in both ways.
TEST_F(Indatamaterial, ConcreteBeamLineWithAndWithoutGreek) {
    betongbalk();
    for (auto [font, fi] : {std::pair{"Symbol", "φ"}, std::pair{"Symb", "fi"}}) {
        f.grekfont = font;
        sida();
        EXPECT_TRUE(rad(std::string("Btg II C30/37 Säkerhetsklass 3 Arm B500B Täckskikt 30 Minantal 3") + fi + "16 ök"))
            << alla();
        EXPECT_EQ(p.fontName, "Arial");
    }
    // The accident class, the form stripping under load grids, two steels
    // typed as a yield strength and as a grade, two covers.
    f.Combo4.setText("0");
    f.Combo32.setText("70");
    f.pkmod = -1;
    f.Combo3.setText("500");
    f.Combo9.setText("25");
    f.Combo16.setText("4");
    f.Combo17.setText("1");
    f.Combo15.setText("1.0");
    f.Combo14.setText("2");
    f.Combo31.setText(f.medd(183));
    f.Combo30.setText("0.4");
    sida();
    const std::string s = alla();
    EXPECT_NE(s.find("Btg II C30/37Olyckslast Avformat för 70 tryckhållf.  Arm ök B500B Arm uk fst=500 Täck. ök 30 Täck. uk 25"),
              std::string::npos)
        << s;
    EXPECT_NE(s.find(" Minantal 3fi16 ök4fi12 uk"), std::string::npos) << s;
    // A zeta of "1" is not printed, "1.0" is; creep and the top shrinkage.
    EXPECT_EQ(s.find("bruks="), std::string::npos) << s;
    EXPECT_NE(s.find(" zetalångtids=1.0"), std::string::npos) << s;
    EXPECT_NE(s.find(" Kryptal=2 Krympmax ök= 0.4"), std::string::npos) << s;
}

// Typed strengths, a column, a slab and the natural-frequency option.
TEST_F(Indatamaterial, ConcreteVariants) {
    betongbalk();
    f.grekfont = "Symb";
    host.answer({"16.5 1.2 30000 .8 20000"});
    f.Combo1.setText("egen");
    sida();
    EXPECT_NE(alla().find(" Btg fcd= 16.5 ftd= 1.2 Eck= 30000 Avformat för ftd= .8 Eck= 20000 "), std::string::npos) << alla();
    f.direkt = -1;
    sida();
    EXPECT_EQ(alla().find("Avformat"), std::string::npos) << alla();
    f.direkt = 0;
    f.Combo1.setText("C30/37");

    // A column: no covers of its own line, its bars then the top cover.
    f.btgbjalke2 = -1;
    f.Combo25.setText("2");
    f.Combo16.setText("0");
    sida();
    EXPECT_NE(alla().find(" Arm B500B2fi16 per sida  Täckskikt 30"), std::string::npos) << alla();
    EXPECT_EQ(alla().find("Täckskikt 30 "), std::string::npos) << alla();
    f.btgbjalke2 = 0;

    // A slab: a spacing below the design's figure prints its line.
    f.btgbjalke = 0;
    f.Combo25.setText("150");
    f.Combo16.setText("300");
    f.maxccok = 200;
    f.maxccuk = 300;
    sida();
    EXPECT_NE(alla().find(" Min fi16c150 ök"), std::string::npos) << alla();
    EXPECT_EQ(alla().find(" uk"), std::string::npos) << alla();

    // The natural frequency keeps only the grade line, without its line end,
    // and drops the prestressing.
    f.btgbjalke = -1;
    f.egensvang = -1;
    f.spannval = -1;
    f.Combo12.setText(" 1");
    sida();
    EXPECT_EQ(alla().find("Arm"), std::string::npos) << alla();
    EXPECT_EQ(alla().find("vidhäftande"), std::string::npos) << alla();
}

// Prestressing: " 1" tendon in the singular, "1" in the plural; the forces
// rounded down; a prestressed beam without the concrete block still prints.
TEST_F(Indatamaterial, Prestressing) {
    f.spannval = -1;
    f.btgbjalke = -1;
    f.lintyp = "St1570";
    f.uppspkraft = 139.7;
    f.minlinkraft = 101.9;
    f.Combo35.setText("Fast");
    f.Combo11.setText("5");
    f.Combo13.setText("40");
    for (auto [antal, text] : {std::pair{" 1", " 1 lina av icke vidhäftande spännarmering St1570"},
                               std::pair{"1", "1 linor av icke vidhäftande spännarmering St1570"}}) {
        f.Combo12.setText(antal);
        sida();
        EXPECT_NE(alla().find(std::string(text) + "Fast Uppspänningskraft: 139   Min. linkraft i bruksstadie: 101"),
                  std::string::npos)
            << alla();
        EXPECT_NE(alla().find(" Förlust till väggar: 5%  Täckskikt 40 "), std::string::npos) << alla();
    }
    // Once the cable export has found the strands varying along the tendon,
    // the strand line is left out; the forces stay.
    f.linvarierar = -1;
    sida();
    EXPECT_EQ(alla().find("linor"), std::string::npos) << alla();
    EXPECT_NE(alla().find("Fast Uppspänningskraft: 139"), std::string::npos) << alla();
}

// Steel grade, safety class "O" (a letter) and "0" (the digit), close
// tolerances; timber; the profiled sheet.
TEST_F(Indatamaterial, SteelTimberAndSheet) {
    f.stalval = -1;
    f.Label33.setCaption(f.medd(211));
    f.Combo19.setText("S275J");
    f.Combo18.setText("O");
    f.Combo20.setText(f.medd(190));
    sida();
    EXPECT_TRUE(rad("Stål  S275J Säkerhetsklass O Snäva toleranser ")) << alla();
    f.Combo18.setText("0");
    sida();
    EXPECT_TRUE(rad("Stål  S275JOlyckslast Snäva toleranser ")) << alla();
    f.sigmaval = -1;
    sida();
    EXPECT_EQ(alla().find("S275J"), std::string::npos);
    f.stalval = 0;

    f.travald = -1;
    f.trarad = -1;
    f.pkmod = -1;
    f.Combo21.setText("2");
    f.Combo22.setText("C24");
    f.Combo23.setText("1");
    f.Combo24.setText(f.medd(190));
    sida();
    EXPECT_NE(alla().find(" Trä  Säkerhetsklass 2 C24 Klimatklass1 Tillverkningskontroll"), std::string::npos) << alla();
    f.travald = 0;

    f.trpflagga = -1;
    f.sakklass = 2;
    f.bredned = -1;
    sida();
    EXPECT_NE(alla().find(" Säkerhetsklass  2 Bred fläns ner"), std::string::npos) << alla();
    f.bredned = 0;
    sida();
    EXPECT_NE(alla().find(" Säkerhetsklass  2 Smal fläns ner"), std::string::npos) << alla();
    // A sheet of the 200 series (table number below 5) names no flange.
    f.trp200 = -1;
    sida();
    EXPECT_NE(alla().find(" Säkerhetsklass  2"), std::string::npos) << alla();
    EXPECT_EQ(alla().find("fläns ner"), std::string::npos) << alla();
}

// The legend's " q= " stays with its value past x 525; the slab element of
// span 2 prints as 2 behind a left cantilever too; 0.13 m of cellular plastic
// prints 130 mm; notes on shear, limit load and second order; the slope.
TEST_F(Indatamaterial, LegendSpansAndNotes) {
    f.nlasttext = 0;
    for (int i = 0; i < 26; ++i) f.lasttext(f.nlasttext++) = "Last" + std::to_string(i) + " ";  // 32 wide each
    f.lasttext(f.nlasttext++) = " q= ";
    f.lasttext(f.nlasttext++) = "10";
    sida();
    // Items of 4 × 6 = 24 (and 28) units from x 0: the line passes 525 at
    // item 21 and ends there; the second line reaches x 528 with " q= ".
    bool samman = false;
    for (const std::string& r : rader())
        if (r.find(" q= 10") != std::string::npos) samman = true;
    EXPECT_TRUE(samman) << alla();

    f.nlasttext = 0;
    f.vkonsl = 1;
    f.cellplast = -1;
    f.plattfack(2) = -1;
    f.cellplt = 0.13;
    f.cellfack(1) = 1;
    f.stalsegm = -1;
    f.euler.setChecked(true);
    f.eulerkvot = "1.05  ";
    f.luttext = " Lutning 5 grader";
    f.skjuv.setChecked(false);
    f.utanpunkt = 0;
    sida();
    EXPECT_NE(alla().find(" Spännarm. plattbärlag i fält 2  Cellplast t= 130  i fält 1 "), std::string::npos) << alla();
    EXPECT_NE(alla().find(" Skjuvning ej beaktad Euler II=1.05   Lutning 5 grader"), std::string::npos) << alla();
    // A concrete section sets the steel segment flag too, but is no steel
    // or timber section: no note on shear deformations.
    f.btgmaterial = -1;
    sida();
    EXPECT_NE(alla().find("  i fält 1  Euler II=1.05   Lutning 5 grader"), std::string::npos) << alla();
    EXPECT_EQ(alla().find("Skjuvning"), std::string::npos) << alla();
    f.btgmaterial = 0;
    f.utanpunkt = -1;
    sida();
    EXPECT_EQ(alla().find("Skjuvning"), std::string::npos) << alla();
}

// A slab element is named by the span number the user typed, the number that
// lies between the support numbers drawn at its ends, on the page and on
// the window alike. Spans 5 + 5 m whose first span becomes a left
// cantilever: the cantilever is span 1 (supports 0 at the tip, not drawn,
// and 1 at the root), the span that follows is span 2, between the drawn
// supports 1 and 2.
TEST(FackNummer, ASpanIsNumberedAsItsSupportsAreWithALeftCantilever) {
    TestHost host;
    Form1& f = *host.form;
    f.lutcos = 1;
    runHintsSeen(f);
    host.typeLine("5 5");
    f.konsv_Click();
    ASSERT_NE(f.vkonsl, 0);
    ASSERT_EQ(f.antfack, 2);
    host.dialogs.inputs.push_back("2");
    f.tbalk_Click();
    ASSERT_EQ(f.plattfack(2), -1);
    const std::string rubrik = f.medd(33);
    for (const bool papper : {true, false}) {
        rt::RecordingCanvas& c = papper ? host.printer : host.window;
        if (papper) {
            skrivsida(f, c);
        } else {
            c.ops.clear();
            f.ritindata(0, 0);
        }
        // The support numbers, drawn bold at y 152 under the beam.
        std::vector<std::pair<double, std::string>> stod;
        std::string fack;
        for (size_t i = 0; i < c.ops.size(); ++i) {
            const rt::DrawOp& o = c.ops[i];
            if (o.kind != rt::DrawOp::Text) continue;
            if (o.bold && o.y1 == 152) stod.emplace_back(o.x1, o.text);
            if (o.text == rubrik && i + 1 < c.ops.size()) fack = c.ops[i + 1].text;
        }
        std::sort(stod.begin(), stod.end());
        ASSERT_EQ(stod.size(), 2u) << papper;
        EXPECT_EQ(stod[0].second, " 1 ") << papper;
        EXPECT_EQ(stod[1].second, " 2 ") << papper;
        EXPECT_EQ(fack, " 2 ") << papper;
    }
}

// The detailed block: 26 table items print the heading and two rows that
// each end their line; the buckling texts need compression and their
// twelfth item ends its line; travelling loads drop the block.
TEST_F(Indatamaterial, DetailedBlock) {
    f.detaljutskr = -1;
    f.antvipptext = 26;
    for (int i = 0; i < 26; ++i) f.vipptext(i) = i < 13 ? "a" : "b";
    f.antstalrad = 13;
    for (int i = 0; i < 13; ++i) f.stalrad(i) = "k";
    f.normkr1 = -10;
    sida();
    EXPECT_TRUE(rad("Vippningskontroll:")) << alla();
    EXPECT_TRUE(rad(std::string(13, 'a'))) << alla();
    EXPECT_TRUE(rad(std::string(13, 'b'))) << alla();
    EXPECT_FALSE(rad("Knäckningskontroll:")) << alla();
    EXPECT_FALSE(p.fontBold);
    f.normkr1 = 10;
    sida();
    EXPECT_TRUE(rad("Knäckningskontroll:")) << alla();
    EXPECT_TRUE(rad(std::string(12, 'k'))) << alla();
    EXPECT_TRUE(p.fontBold);
    // indataslut is the y under the last line.
    EXPECT_DOUBLE_EQ(f.indataslut, static_cast<float>(p.currentY));
    f.akande = -1;
    sida();
    EXPECT_FALSE(rad("Vippningskontroll:")) << alla();
}

}  // namespace
