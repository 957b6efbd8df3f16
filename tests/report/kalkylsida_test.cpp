// The calculator page: results of the steel calculator collected on one page
// by the print command, sent at eight results, at a print without a new
// result, on leaving the calculator, when full, and before the program ends.
#include "support/utskrift.h"

#include "support/betong.h"
#include "support/stalbalk.h"

namespace {

class Kalkylsida : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(stalbalk::sexMeterUtanEgentyngd(host));
        stalbalk::ipeS355(host, "300");
        f.Check5.setValue(1);
        f.armdirekt_Click();
        ASSERT_EQ(f.direkt, -1);
        host.forget();
        p.ops.clear();
    }
    // The print that sends the page: the file panel asks for the document
    // header, and "Spara inte" prints.
    void skicka() {
        ASSERT_TRUE(f.filpanelOppen());
        host.click(f.Command4);
    }
    // A result of the calculator: the moment typed, Enter.
    void resultat(const std::string& moment = "90") {
        f.Text2.setText(moment);
        f.Text4.setText("");
        for (char c : std::string("0")) f.Text4.userKey(c);
        f.Text4.userKey(13);
        ASSERT_EQ(f.kalknytt, -1);
    }
    double forstaY() const {
        double y = 1e9;
        for (const rt::DrawOp& o : p.ops)
            if (o.kind == rt::DrawOp::Text && !o.text.empty()) y = std::min(y, o.y1);
        return y;
    }
    TestHost host;
    Form1& f = *host.form;
    rt::RecordingCanvas& p = host.printer;
};

// Eight results make one page, sent with the eighth: the header and no
// time. The ninth starts a new page one line under y −80. A print without a
// new result sends the page as it stands. Each page waits for the document
// header of the file panel, whose "Spara inte" prints it.
TEST_F(Kalkylsida, EightResultsAPage) {
    for (int k = 1; k <= 8; ++k) {
        resultat();
        f.preint_Click();
        EXPECT_EQ(p.documents, 0) << k;
    }
    ASSERT_TRUE(f.filpanelOppen());
    skicka();
    EXPECT_EQ(p.documents, 1);
    EXPECT_TRUE(skrev(p, "Veltrum 8.0"));
    EXPECT_TRUE(skrev(p, f.medd(53) + "53%"));  // 90 / 169.04 braced
    for (const std::string& t : p.texts()) {
        EXPECT_EQ(t.find(":00:"), std::string::npos) << t;
    }
    EXPECT_EQ(f.kalkantal, 0);
    EXPECT_EQ(f.direkt, -1);
    p.ops.clear();
    resultat();
    f.preint_Click();
    EXPECT_EQ(forstaY(), -72);
    EXPECT_EQ(p.documents, 1);
    f.preint_Click();
    skicka();
    EXPECT_EQ(p.documents, 2);
    // A print with no result at all: a page with the header alone.
    p.ops.clear();
    f.preint_Click();
    skicka();
    EXPECT_EQ(p.documents, 3);
    EXPECT_TRUE(skrev(p, "Veltrum 8.0"));
}

// The print that sends the page asks for the document header first and
// prints nothing yet; the header typed into the panel is on the page, and
// the page printed leaves no panel open: the calculator has its boxes
// back. "Avbryt" keeps the page and its results for a later print.
TEST_F(Kalkylsida, ThePageWaitsForItsHeaderAndLeavesNoPanelOpen) {
    resultat();
    const std::string moment = f.Text2.text();
    f.preint_Click();
    f.preint_Click();
    EXPECT_EQ(p.documents, 0);
    ASSERT_TRUE(f.filpanelOppen());
    host.click(f.command13);
    EXPECT_FALSE(f.filpanelOppen());
    EXPECT_EQ(f.kalkantal, 1);
    EXPECT_EQ(f.Text2.text(), moment);
    resultat("100");
    const std::string moment2 = f.Text2.text();
    f.preint_Click();
    f.preint_Click();
    EXPECT_EQ(p.documents, 0);
    f.Text6.setText("Bro 7");
    skicka();
    EXPECT_EQ(p.documents, 1);
    EXPECT_FALSE(f.filpanelOppen());
    EXPECT_TRUE(f.Text2.visible());
    EXPECT_EQ(f.Text2.text(), moment2);
    EXPECT_TRUE(skrev(p, "Bro 7"));
    EXPECT_TRUE(skrev(p, "1 (1)"));  // the page cell
    EXPECT_TRUE(skrev(p, f.medd(53) + "53%"));  // 90 / 169.04
    EXPECT_TRUE(skrev(p, f.medd(53) + "59%"));  // 100 / 169.04
}

// The strength on the page is the design value the check uses, under its
// own name: IPE 300 in S355 (flanges 10.7 mm, fyk 355), safety class 3 and
// normal tolerances, gamma_m gamma_n = 1.1 x 1.2 = 1.32:
//   fyd = 355 / 1.32 = 268.9 -> " fyd= 269".
TEST_F(Kalkylsida, TheStrengthIsLabelledAsTheDesignValue) {
    resultat();
    f.preint_Click();
    const std::vector<std::string> t = p.texts();
    EXPECT_NE(std::find(t.begin(), t.end(), " fyd= 269"), t.end());
    for (const std::string& s : t) EXPECT_EQ(s.find("fyk"), std::string::npos) << s;
}

// The first result of the run tells, once, that results are collected on a
// page that goes out at a print without a new result or on leaving the
// calculator; later results and pages say nothing.
TEST_F(Kalkylsida, TheFirstResultTellsHowThePageGoesOut) {
    auto notiser = [&] {
        int n = 0;
        for (const auto& m : host.dialogs.messages) n += m.text == f.medd(337);
        return n;
    };
    resultat();
    f.preint_Click();
    EXPECT_EQ(p.documents, 0);
    EXPECT_EQ(notiser(), 1);
    resultat();
    f.preint_Click();
    f.preint_Click();
    skicka();
    EXPECT_EQ(p.documents, 1);
    resultat();
    f.preint_Click();
    f.armdirekt_Click();
    EXPECT_EQ(p.documents, 2);
    EXPECT_EQ(notiser(), 1);
}

// A result that runs past y 700 sends the page as a full one and goes on
// at the top of the next.
TEST_F(Kalkylsida, FullPageGoesOut) {
    resultat();
    f.antekvrad = 120;
    for (int i = 0; i < 120; ++i) f.ekvrad(i) = "rad " + std::to_string(i);
    f.preint_Click();
    EXPECT_EQ(p.documents, 1);
    const rt::DrawOp* sista = skrivenText(p, "rad 119");
    ASSERT_NE(sista, nullptr);
    EXPECT_LT(sista->y1, 700);
    for (const rt::DrawOp& o : p.ops) {
        if (o.kind == rt::DrawOp::Text) {
            EXPECT_LE(o.y1, 700) << o.text;
        }
    }
    EXPECT_EQ(f.kalkantal, 1);
}

// Leaving the calculator sends the open page with the header as it stands,
// leaving no panel open; so does the program's end. A print that waits for
// the header when the calculator is left is dropped with its panel, and
// the page goes out all the same.
TEST_F(Kalkylsida, LeavingAndEndingWriteThePage) {
    resultat();
    f.preint_Click();
    f.armdirekt_Click();
    EXPECT_EQ(p.documents, 1);
    EXPECT_EQ(f.direkt, 0);
    EXPECT_FALSE(f.filpanelOppen());
    f.armdirekt_Click();
    resultat();
    f.preint_Click();
    f.preint_Click();
    ASSERT_TRUE(f.filpanelOppen());
    f.armdirekt_Click();
    EXPECT_EQ(p.documents, 2);
    EXPECT_FALSE(f.filpanelOppen());
    EXPECT_EQ(f.utskrvantar, 0);
    f.armdirekt_Click();
    resultat();
    f.preint_Click();
    EXPECT_THROW(f.slut_Click(), rt::ProgramEnd);
    EXPECT_EQ(p.documents, 3);
}

}  // namespace

namespace {

// The concrete block of a calculator result: the Swedish line starts with
// the class; equal covers print one; a long-term moment adds creep and
// zeta; the top bars in the beam notation. Accident class "0" ends the line
// after "Olyckslast"; a steel typed as a number gets "fst=".
TEST(Btgtexta, ConcreteBlock) {
    TestHost host;
    Form1& f = *host.form;
    rt::RecordingCanvas& p = host.printer;
    p.scale(-55, -180, 670, 765);
    p.fontSize = 8;
    f.Combo1.setText("C30/37");
    f.Combo7.setText("Btg II");
    f.Combo4.setText("3");
    f.Combo2.setText("B500B");
    f.Combo3.setText("B500B");
    f.Check3.setValue(0);
    f.Combo5.setText("16");  // a new diameter sets its cover: the covers after it
    f.Combo8.setText("25");
    f.Combo9.setText("25");
    f.Combo14.setText("2");
    f.Combo15.setText("1.5");
    f.Combo25.setText("3");
    f.Combo28.setText("200");
    f.btgbjalke = -1;
    f.btgmlang = "20";
    auto rad = [&] {
        std::string s;
        double y = 0;
        for (const rt::DrawOp& o : p.ops) {
            if (o.kind != rt::DrawOp::Text) continue;
            if (o.y1 != y) s += "|";
            y = o.y1;
            s += o.text;
        }
        return s;
    };
    for (auto [font, z, fi] : {std::tuple{"Symbol", " ζ=1.5", "φ"}, std::tuple{"Symb", " zeta=1.5", "fi"}}) {
        f.grekfont = font;
        p.ops.clear();
        p.currentX = p.currentY = 0;
        f.btgtexta();
        EXPECT_EQ(rad(), std::string("Btg II C30/37 Säkerhetsklass 3 Arm B500B Täckskikt 25 Kryptal=2") + z + " 3" + fi +
                             "16 ök");
    }
    f.Combo4.setText("0");
    f.Combo3.setText("500");
    f.btgmlang = "0";
    p.ops.clear();
    p.currentX = p.currentY = 0;
    f.btgtexta();
    const std::string s = rad();
    EXPECT_NE(s.find("C30/37Olyckslast|"), std::string::npos) << s;
    EXPECT_NE(s.find(" Arm ök B500B Arm uk fst=500"), std::string::npos) << s;
    EXPECT_EQ(s.find("Kryptal"), std::string::npos) << s;
}

// The concrete calculator's result on the page with a long-term moment: the
// crack width and its terms come from the long-term moment typed.
// 300 x 500 beam, M 120 kNm designs 2.5f20, three bars of 20 mm; M-long 90:
//   per metre M = 90 / 0.3 = 300 kNm, As = 3 x 3.141 x 0.02^2 / 4 / 0.3
//   = 0.003141 m2, d = 0.5 - 0.04 - 0.01 = 0.45 m, bar spacing 100 mm,
//   rho = 0.3141e-3 / (0.45 x 0.1) = 0.006980, alpha = Es / (Ec / (1 + 2))
//   = 200 / 10.833 = 18.46, alpha rho = 0.12886,
//   xi = -0.12886 + sqrt(0.12886^2 + 2 x 0.12886) = 0.3949,
//   sigma_s = 300 / (0.003141 x 0.45 x (1 - 0.3949 / 3)) = 244.4 MPa,
//   eps = 244.4 / 200000 = 1.222e-3 -> "1.22e-3".
// The width (mm) agrees with its printed terms: wk = 1.7 ny srm eps with
// srm in mm, within the rounding of the terms.
TEST(KalkylsidaBetong, TheCrackWidthAndItsTerms) {
    TestHost host;
    Form1& f = *host.form;
    btgbalk::balk(host, {4});
    f.armdirekt.setCaption("Betongkalkylator");
    f.armdirekt_Click();
    ASSERT_EQ(f.direkt, -1);
    host.forget();
    f.Text2.setText("");
    for (char c : std::string("120 90")) f.Text2.userKey(static_cast<unsigned char>(c));
    f.Text2.userKey(13);
    f.preint_Click();
    f.preint_Click();
    host.click(f.Command4);
    ASSERT_EQ(host.printer.documents, 1);
    std::string rad;
    for (const std::string& t : host.printer.texts())
        if (t.rfind(" wk=", 0) == 0) rad = t;
    ASSERT_FALSE(rad.empty());
    auto term = [&](const std::string& namn) { return rt::Val(rad.substr(rad.find(namn) + namn.size())); };
    const double wk = term("wk="), ny = term("ny="), srm = term("srm="), eps = term("eps=");
    EXPECT_NE(rad.find("eps= 1.22e-3)"), std::string::npos) << rad;
    EXPECT_GE(ny, 0.4) << rad;
    EXPECT_LE(ny, 1) << rad;
    EXPECT_GT(srm, 0) << rad;
    EXPECT_NEAR(wk, 1.7 * ny * srm * eps, 0.01) << rad;
}


// A VKR 100x100x5 in S355 (class 3, "nej", braced) under 10 kNm and a
// tension of 10 kN: the tension alone gives -10e3 / A = -10e3 / 1878.5
// = -5.3 MPa (A = 4 * 90 * 5 + 3.14 * 5^2 = 1878.5 mm2), the moment over the
// elastic modulus W = 56.29 cm3 (2 I / h of the kernel, see the stress
// table) 10e3 / 56.29 = 177.7 MPa, so the upper fibre is in compression and
// the member is not wholly in tension: the page carries the member's
// values after its lines, the area first (18.8 cm2).
TEST(KalkylsidaVkr, AMomentWithASmallTensionKeepsTheMembersValues) {
    TestHost host;
    Form1& f = *host.form;
    ASSERT_NO_FATAL_FAILURE(stalbalk::sexMeterUtanEgentyngd(host));
    stalbalk::s355(host);
    host.dialogs.inputs.push_back("100 100 5");
    f.tubes_Click();
    f.Check5.setValue(1);
    f.armdirekt_Click();
    ASSERT_EQ(f.direkt, -1);
    EXPECT_NEAR(f.w1pkt(600), 56.29, 0.01);
    EXPECT_NEAR(f.w2pkt(600), 56.29, 0.01);
    host.forget();
    f.Text2.setText("10");
    f.Text4.setText("");
    for (char c : std::string("-10")) f.Text4.userKey(static_cast<unsigned char>(c));
    f.Text4.userKey(13);
    ASSERT_EQ(f.kalknytt, -1);
    f.preint_Click();
    f.preint_Click();
    host.click(f.Command4);
    ASSERT_EQ(host.printer.documents, 1);
    EXPECT_TRUE(skrev(host.printer, " A=18.8  ")) << ::testing::PrintToString(host.printer.texts());
}

}  // namespace
