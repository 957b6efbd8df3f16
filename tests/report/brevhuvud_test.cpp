// The page header: the cells of both layouts, the shrink rule of the title
// block, the project path, and the letterhead of brevmall.txt.
#include "support/utskrift.h"

#include <fstream>
#include <map>

namespace {

// A printer whose text widths at size 11 are given per text (others as the
// recording canvas measures them), in proportion to the size.
class Matt : public rt::RecordingCanvas {
public:
    std::map<std::string, double> bredd11;
    double textWidth(const std::string& t) const override {
        const auto it = bredd11.find(t);
        return it == bredd11.end() ? RecordingCanvas::textWidth(t) : it->second * fontSize / 11;
    }
};

class Huvud : public ::testing::Test {
protected:
    Huvud() : tjanster{host.dialogs, host.window, skrivare, host.files, host.clock, host.random} {}
    // A window on the measuring printer, started with the given brevmall.txt.
    Form1& starta(const std::vector<std::string>& brevmall = {}, bool engelsk = false) {
        if (!brevmall.empty()) host.writeFile("c:\\dudidor\\veltrum\\brevmall.txt", brevmall);
        if (engelsk) host.writeFile("c:\\dudidor\\veltrum\\LANG.txt", {"e"});
        f = std::make_unique<Form1>(tjanster);
        f->Form_Load();
        skrivare.scale(-55, -180, 670, 765);
        return *f;
    }
    const rt::DrawOp* op(const std::string& t) const { return skrivenText(skrivare, t); }

    TestHost host{false};
    Matt skrivare;
    rt::Services tjanster;
    std::unique_ptr<Form1> f;
};

TEST_F(Huvud, BothLayoutsPutTheirTextsInTheirCells) {
    struct Cell {
        const char* text;
        double x, y;  // top left; x < 0: centred on -x
    };
    struct Fall {
        std::vector<std::string> brevmall;
        bool engelsk;
        std::vector<Cell> celler;
        std::vector<const char*> saknas;
    };
    const Fall fall[] = {
        {{},
         false,
         {{"Sida", 553, -168}, {"Projekt", 253, -168}, {"Litt   ", 553, -138}, {"Utfärdare", 313, -108},
          {"Kontroll", 465, -108}, {"Fil", 5, -107}, {"Ärende", 253, -138}, {"Datum", 553, -108},
          {"Veltrum 8.0", 7, -134.5}, {"P", -390, -157}, {"L", -588, -127}, {"K", -370, -97}, {"D", -390, -127},
          {"2026-12-12", -595, -97}, {"1 (1)", -595, -157}},
         {}},
        {{"layout;-1"},
         false,
         {{"Projektnamn", 228, -138}, {"Del", 228, -108}, {"Blad", 534, -168}, {"Datum", 534, -138},
          {"Signatur", 534, -108}, {"Veltrum 8.0", 250, -165}, {"P", -390, -127}, {"K", -585, -97},
          {"D", -390, -97}, {"2026-12-12", -595, -127}, {"1 (1)", -585.5, -157}},
         {"L", "Fil", "Litt   ", "Kontroll"}},
        {{},
         true,
         {{"Page", 553, -168}, {"Project", 253, -168}, {"Job no.", 553, -138}, {"Issuer", 313, -108},
          {"Checked", 465, -108}, {"File", 5, -107}, {"Object", 253, -138}, {"Date", 553, -108}},
         {}},
        {{"layout;-1"},
         true,
         {{"Project", 228, -138}, {"Object", 228, -108}, {"Page", 534, -168}, {"Date", 534, -138},
          {"Issuer", 534, -108}},
         {"File", "Checked"}},
    };
    for (const Fall& c : fall) {
        std::filesystem::remove(host.host("c:\\dudidor\\veltrum\\brevmall.txt"));
        std::filesystem::remove(host.host("c:\\dudidor\\veltrum\\LANG.txt"));
        Form1& g = starta(c.brevmall, c.engelsk);
        g.projnamn = "P";
        g.littera = "L";
        g.konstruktor = "K";
        g.dokumentnamn = "D";
        skrivare.ops.clear();
        g.brevhuvud();
        for (const Cell& e : c.celler) {
            const rt::DrawOp* o = op(e.text);
            ASSERT_NE(o, nullptr) << e.text;
            // The recording printer: a character is half the font size wide.
            if (e.x >= 0) EXPECT_DOUBLE_EQ(o->x1, e.x) << e.text;
            else EXPECT_DOUBLE_EQ(o->x1 + 0.5 * o->fontSize * rt::Len(e.text) / 2, -e.x) << e.text;
            EXPECT_DOUBLE_EQ(o->y1, e.y) << e.text;
        }
        for (const char* t : c.saknas) EXPECT_EQ(op(t), nullptr) << t;
        const bool alternativ = !c.brevmall.empty();
        EXPECT_EQ(skrivare.fontSize, alternativ ? 11 : 9);
        EXPECT_EQ(skrivare.fontBold, !alternativ);
    }
}

// Measured once at the start size; each step smaller, never larger.
TEST_F(Huvud, TitleTextsShrinkByTheirWidthAtTheStartSize) {
    Form1& g = starta();
    struct Fall {
        std::string* falt;
        double bredd, storlek;
    };
    const Fall fall[] = {{&g.projnamn, 260, 11}, {&g.projnamn, 261, 10}, {&g.projnamn, 301, 9},
                         {&g.projnamn, 341, 8},  {&g.dokumentnamn, 265, 11}, {&g.dokumentnamn, 271, 10},
                         {&g.littera, 100, 11},  {&g.littera, 101, 10}};
    for (const Fall& c : fall) {
        g.projnamn = g.dokumentnamn = g.littera = "";
        *c.falt = "Text";
        skrivare.bredd11 = {{"Text", c.bredd}};
        skrivare.ops.clear();
        g.brevhuvud();
        const rt::DrawOp* o = op("Text");
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->fontSize, c.storlek) << c.bredd;
    }
}

// The path of the project: none for a run copy, a name field left empty or
// no name; a long one in two lines at x 24. The drive letter is small however
// the project was opened ("C:" from the file panel, "c:" from the program).
TEST_F(Huvud, TheProjectPathFollowsTheShortName) {
    Form1& g = starta();
    g.filnamn = "C:\\projekt\\balk.vtb";
    struct Fall {
        const char* kortnamn;
        bool tryckt;
    };
    for (const Fall& c : {Fall{"sst4", false}, Fall{"SST4", true}, Fall{".vtb", false}, Fall{"", false},
                          Fall{"balk.vtb", true}}) {
        g.kortnamn = c.kortnamn;
        skrivare.ops.clear();
        g.brevhuvud();
        EXPECT_EQ(op("c:\\projekt\\balk.vtb") != nullptr, c.tryckt) << c.kortnamn;
        EXPECT_EQ(op(g.filnamn), nullptr) << c.kortnamn;
    }
    g.filnamn = std::string(51, 'a');
    g.kortnamn = "balk.vtb";
    skrivare.bredd11 = {{g.filnamn, 440 * 1.1}};  // 440 at size 10
    skrivare.ops.clear();
    g.brevhuvud();
    const rt::DrawOp* forsta = op(std::string(25, 'a'));
    const rt::DrawOp* andra = op(std::string(26, 'a'));
    ASSERT_NE(forsta, nullptr);
    ASSERT_NE(andra, nullptr);
    EXPECT_EQ(forsta->x1, 24);
    EXPECT_EQ(forsta->y1, -104);
    EXPECT_EQ(andra->x1, 24);
    EXPECT_EQ(andra->y1, -104 + 7);
    EXPECT_EQ(forsta->fontSize, 7);
}

// The letterhead: text pieces with their positions, a rule's own width, a
// white piece, the product line's placement; a picture instead of them.
TEST_F(Huvud, TheTextLetterheadDrawsItsPiecesInOrder) {
    Form1& g = starta({"' office name and two lines", "produkt;137;-160;16", "text;Ett;size=10;at=8 -160;nl",
                       "text;Två;x=8;nl", "text;Tre;x=8", "text;X;shift=-4 0;white", "text;Y",
                       "linje;8;215;-155;5", "band;0;-140;225;-121"});
    skrivare.ops.clear();
    g.brevhuvud();
    const rt::DrawOp *ett = op("Ett"), *tva = op("Två"), *tre = op("Tre"), *x = op("X"), *y = op("Y");
    ASSERT_TRUE(ett && tva && tre && x && y);
    EXPECT_EQ(ett->x1, 8);
    EXPECT_EQ(ett->y1, -160);
    EXPECT_EQ(tva->y1, -150);
    EXPECT_EQ(tre->y1, -140);
    EXPECT_EQ(tre->x1, 8);
    EXPECT_TRUE(ett->bold);
    EXPECT_EQ(ett->fontName, "Helvetica");
    // X overlaps the last letter of Tre by 4 units, in white; Y is black.
    EXPECT_DOUBLE_EQ(x->x1, 8 + 0.5 * 10 * 3 - 4);
    EXPECT_EQ(x->color, rt::paletteColor(15));
    EXPECT_EQ(y->color, rt::paletteColor(0));
    const rt::DrawOp* produkt = op("Veltrum 8.0");
    EXPECT_EQ(produkt->x1, 137);
    EXPECT_EQ(produkt->y1, -160);
    EXPECT_EQ(produkt->fontSize, 16);
    int breda = 0, band = 0;
    for (const rt::DrawOp& o : skrivare.ops) {
        breda += o.kind == rt::DrawOp::Line && o.width == 5;
        band += o.kind == rt::DrawOp::FilledBox && o.color == 0;
    }
    EXPECT_EQ(breda, 1);
    EXPECT_EQ(band, 1);
    // The title block's rules keep the width in force before the letterhead.
    EXPECT_EQ(skrivare.ops.back().width, 1);
}

void skrivBild(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
}

TEST_F(Huvud, APictureLetterheadIsStretchedAndKeptWhenItsFileGoes) {
    Form1& g = starta({"logga;logga.png;2;-168;100;60", "text;Inte;at=8 -160"});
    const std::filesystem::path bild = host.host("C:\\logga.png");
    // Without the file nothing is painted.
    skrivare.ops.clear();
    g.brevhuvud();
    auto bilder = [&] {
        std::vector<rt::DrawOp> v;
        for (const rt::DrawOp& o : skrivare.ops)
            if (o.kind == rt::DrawOp::Image) v.push_back(o);
        return v;
    };
    EXPECT_TRUE(bilder().empty());
    skrivBild(bild, std::string("\x89PNG\r\n\x1A\n", 8) + "data");
    skrivare.ops.clear();
    g.brevhuvud();
    ASSERT_EQ(bilder().size(), 1u);
    const rt::DrawOp b = bilder()[0];
    EXPECT_EQ(b.x1, 2);
    EXPECT_EQ(b.y1, -168);
    EXPECT_EQ(b.x2, 102);
    EXPECT_EQ(b.y2, -108);
    EXPECT_EQ(op("Inte"), nullptr);
    // The file gone: the picture held is painted again.
    std::filesystem::remove(bild);
    skrivare.ops.clear();
    g.brevhuvud();
    ASSERT_EQ(bilder().size(), 1u);
    EXPECT_EQ(*bilder()[0].picture, std::string("\x89PNG\r\n\x1A\n", 8) + "data");
}

// An unreadable line: one message at start, and an empty setting.
TEST_F(Huvud, AnUnreadableSettingLeavesTheLetterheadEmpty) {
    Form1& g = starta({"layout;-1", "text;Kontoret;at=8 -165", "linje;8;x;-155"});
    // The notice of a first start comes first.
    ASSERT_EQ(host.dialogs.messages.size(), 2u);
    EXPECT_NE(host.dialogs.messages[1].text.find("brevmall.txt, rad 3"), std::string::npos);
    EXPECT_EQ(g.brevlayout, 0);
    skrivare.ops.clear();
    g.brevhuvud();
    EXPECT_EQ(op("Kontoret"), nullptr);
    EXPECT_EQ(op("Veltrum 8.0")->x1, 7);
    EXPECT_EQ(op("Veltrum 8.0")->y1, -134.5);
    EXPECT_EQ(op("Veltrum 8.0")->fontSize, 18);
}

}  // namespace

// The footer of page 1 shows the path in the same form as the title block.
TEST_F(Huvud, ThePathHasTheSmallDriveLetterInEveryForm) {
    Form1& g = starta();
    for (const char* vag : {"C:\\dudidor\\veltrum\\balk.vtb", "c:\\dudidor\\veltrum\\balk.vtb"}) {
        g.filnamn = vag;
        EXPECT_EQ(g.utskriftsvag(), "c:\\dudidor\\veltrum\\balk.vtb") << vag;
    }
}
