/*
 * Checks the message table and the form's medd texts in Swedish and English. It covers the set of
 * keys, the keys with no text in a language, exact texts with their padding blanks, the letterhead
 * variant, the big-text layout, what each sprak() fill rebuilds, and the English captions and tool
 * tips of named controls. English is switched on by writing lang.txt or c:\euro.txt before
 * start(), so those hosts are built unstarted. sprak() fills the texts again from the current
 * language and layout settings, and medd(k) returns a text that can be assigned to.
 */
#include <gtest/gtest.h>

#include <set>

#include "shell/messagetable.h"
#include "support/testhost.h"

namespace {

// Builds a run of n spaces. The expected texts keep their exact padding, so each is written as
// words plus a counted run of blanks, as with blanks(74) in medd(0).
std::string blanks(int n) { return std::string(static_cast<size_t>(n), ' '); }

// Starts the program in English through lang.txt.
void startEnglish(TestHost& h) {
    // lang.txt has to exist before start() reads it, so callers pass a host built with false.
    h.writeFile("c:\\dudidor\\veltrum\\lang.txt", {"e"});
    h.start();
}

}  // namespace

// Keys must rise strictly, so each appears once. 417 distinct keys from 0 to 417 means exactly one
// value in that range is missing, and that value is 338. Ten keys carry a big-text Swedish form.
// The four keys with a variant are the ones the letterhead test sees change with brevlayout.
TEST(MessageTable, HasEveryKeyOnceExcept338) {
    std::set<int> keys;
    int previous = -1;
    std::set<int> big, variant;
    for (const texts::Message& m : texts::messages()) {
        EXPECT_GT(m.key, previous);
        previous = m.key;
        keys.insert(m.key);
        if (m.svBig != nullptr) big.insert(m.key);
        if (m.svVariant != nullptr) variant.insert(m.key);
    }
    EXPECT_EQ(keys.size(), 417u);
    EXPECT_EQ(*keys.begin(), 0);
    EXPECT_EQ(*keys.rbegin(), 417);
    EXPECT_EQ(keys.count(338), 0u);
    EXPECT_EQ(big, (std::set<int>{0, 62, 63, 68, 93, 289, 290, 291, 293, 309}));
    EXPECT_EQ(variant, (std::set<int>{203, 204, 205, 207}));
}

// Reads every key from 0 to 417 through medd and collects those with an empty text. 338 is empty
// in both languages because it has no entry; every other empty key lacks a text in one language
// only.
TEST(MessageTable, KeysWithoutATextInOneLanguage) {
    TestHost sv;
    std::set<int> emptySv;
    for (int k = 0; k <= 417; ++k)
        if (sv.form->medd(k).empty()) emptySv.insert(k);
    EXPECT_EQ(emptySv, (std::set<int>{34, 70, 234, 277, 338}));

    TestHost en(false);
    startEnglish(en);
    std::set<int> emptyEn;
    for (int k = 0; k <= 417; ++k)
        if (en.form->medd(k).empty()) emptyEn.insert(k);
    // 322 ("För stor knäcklängd") has its English text: "Buckling length too large".
    EXPECT_EQ(emptyEn, (std::set<int>{100, 149, 216, 217, 338, 359, 391}));
    EXPECT_EQ(en.form->medd(322), "Buckling length too large");
}

// Padding is part of each text. medd(0) holds 74 blanks between its two forms in the normal
// layout, and the English texts of keys 3 and 4 begin with one blank where the Swedish ones begin
// with two. engvar is -1 only on the English host.
TEST(MessageTable, ExactTexts) {
    TestHost h;
    Form1& f = *h.form;
    EXPECT_EQ(f.medd(0), "h b t eller" + blanks(74) + "h b t a1 a2 ");
    EXPECT_EQ(f.medd(2), "  Aktiv vänster");
    EXPECT_EQ(f.medd(3), "  Aktiv höger");
    EXPECT_EQ(f.medd(4), "  Aktiv växlande");
    // The prompt ends with its closing parenthesis, no stray quote after it.
    EXPECT_EQ(f.medd(62).substr(f.medd(62).size() - 11), "kapaciter.)");
    EXPECT_EQ(f.medd(118), "Linjelast");
    EXPECT_EQ(f.medd(119), "Punktlast");
    EXPECT_EQ(f.medd(195), " snözon:" + blanks(23) + "(obs! baka in my-faktorn i area)");
    EXPECT_EQ(f.medd(203), "Sida");
    EXPECT_EQ(f.medd(207), "Ärende");
    EXPECT_EQ(f.medd(254), "Uppsp kraft" + blanks(13));
    EXPECT_EQ(f.medd(314), "Litt   ");
    EXPECT_EQ(f.medd(414), "Klass 0: Inomhus i varaktigt uppvärmd byggnad utan luftbefuktning");

    TestHost e(false);
    startEnglish(e);
    Form1& g = *e.form;
    EXPECT_EQ(g.medd(2), "  Active left");
    EXPECT_EQ(g.medd(3), " Active right");
    EXPECT_EQ(g.medd(4), " Both active");
    EXPECT_EQ(g.medd(57), "Field number(s). An initial number >50 will give cellular- bodies e.g. 130 1 2. A negatinve "
                          "field number  will remove prestressed concrete in that field while 0 will remove in all fields.");
    EXPECT_EQ(g.medd(118), "Distr. load");
    EXPECT_EQ(g.medd(233), "Span breadths separated by space:");
    EXPECT_EQ(g.medd(276), "´Mounting stage ");
    EXPECT_EQ(g.medd(323), "To be given as bound load\"");
    // Key 34 has no Swedish text (see KeysWithoutATextInOneLanguage) but does have an English one.
    EXPECT_EQ(g.medd(34), " Concrete class ");
    EXPECT_EQ(g.engvar, -1);
    EXPECT_EQ(f.engvar, 0);
}

// The English texts the last round found in Swedish or misspelt: the job
// number of the title block, the calculator note (a page holds up to eight
// results, as the calculator page is sent at the eighth), the menu items of
// the reference lines and the partial coefficients.
TEST(MessageTable, EnglishTextsInEnglishSpelledRight) {
    TestHost e(false);
    startEnglish(e);
    Form1& g = *e.form;
    EXPECT_EQ(g.medd(314), "Job no.");
    EXPECT_EQ(g.medd(337), "Up to 8 results on each page. Choose print twice or exit the calculator to start printing!");
    EXPECT_EQ(g.modul.caption(), "Reference lines");
    EXPECT_EQ(g.partial.caption(), "Partial coefficients");
    EXPECT_EQ(g.bbrlast.caption(), "PC-loads (partial coefficient loads)");
    // Keys 155 and 385 only need to contain the phrase, so the rest of each text may change.
    for (int nr : {155, 385}) EXPECT_NE(g.medd(nr).find("partial coefficients according to"), std::string::npos);
    EXPECT_EQ(g.gridlastm.caption(), "Concentrated moment");
    EXPECT_EQ(g.gridrörlig.caption(), "Moments for patterned loading");
    EXPECT_EQ(g.nedrör.caption(), "Deflection for patterned loading");
    // Key 89 keeps its Swedish prefix "Gällande norm:" in front of the English sentence.
    EXPECT_EQ(g.medd(89), "Gällande norm: (Give a name for your partial coefficients to be saved with the beam!)");
    EXPECT_EQ(g.medd(199), " Distance ");
}

// This round's: the column of the concrete notes, the help menu, the angle
// bar, the creep coefficient (labelled shrinkage), the name of the help
// file, and the coordinates command after a reset (an opened project),
// which took its Swedish caption back. "Spegla vänstra" has the one
// caption in both languages.
TEST(MessageTable, EnglishWordsOfThisRound) {
    TestHost e(false);
    startEnglish(e);
    Form1& g = *e.form;
    EXPECT_EQ(g.medd(297), "Concrete column, stayed in y-dir.");
    EXPECT_EQ(g.medd(397), "No concrete column with spring supports ");
    EXPECT_EQ(g.medd(48), " creep");
    EXPECT_EQ(g.jälp.caption(), "Help/Preferences");
    EXPECT_EQ(g.Lstål.caption(), "Angle bar");
    EXPECT_EQ(g.tot.caption(), "Coordinates");
    // ny_Click resets the form, and tot's English caption must still hold afterwards. A started
    // Swedish host shows Koordinater after the same reset.
    g.ny_Click();
    EXPECT_EQ(g.tot.caption(), "Coordinates");
    TestHost s;
    s.form->ny_Click();
    EXPECT_EQ(s.form->tot.caption(), "Koordinater");
}

// sprak() reads brevlayout, so each change is followed by a fill before medd is checked. Value 1
// gives the letterhead words and 0 the standard ones; in English, letterhead 1 gives Page and
// Object for keys 203 and 207.
TEST(MessageTable, LetterheadWordsFollowTheTitleBlockVariant) {
    TestHost h;
    Form1& f = *h.form;
    f.brevlayout = 1;
    f.sprak();
    EXPECT_EQ(f.medd(203), "Blad");
    EXPECT_EQ(f.medd(204), "Projektnamn");
    EXPECT_EQ(f.medd(205), "Signatur");
    EXPECT_EQ(f.medd(207), "Del");
    f.brevlayout = 0;
    f.sprak();
    EXPECT_EQ(f.medd(203), "Sida");
    EXPECT_EQ(f.medd(204), "Projekt");
    EXPECT_EQ(f.medd(205), "Utfärdare");
    EXPECT_EQ(f.medd(207), "Ärende");

    TestHost e(false);
    startEnglish(e);
    e.form->brevlayout = 1;
    e.form->sprak();
    EXPECT_EQ(e.form->medd(203), "Page");
    EXPECT_EQ(e.form->medd(207), "Object");
}

// sprak() reads the stort check. When it is checked, medd(0) widens from 74 to 102 blanks,
// Label3's "PK huvudlast" is followed by 26 blanks instead of 21, and Label41 and Label31 take
// their big captions. Unchecking and filling again does not bring back Label41's start-up caption.
// In English the big layout leaves medd(0) unchanged.
TEST(MessageTable, BigTextLayoutInSwedishOnly) {
    TestHost h;
    Form1& f = *h.form;
    const std::string normalLabel41 = f.Label41.caption();
    f.stort.setChecked(true);
    f.sprak();
    EXPECT_EQ(f.medd(0), "h b t eller" + blanks(102) + "h b t a1 a2 ");
    EXPECT_EQ(f.medd(68), "H h B b (b1 a a1), där a och a1 är stödnummer." + blanks(18) + "Skriv -H h B b för omvänd T-balk.");
    EXPECT_EQ(f.Label41.caption(), "Miljöklass" + blanks(19) + "Tillv.-kontroll ");
    EXPECT_EQ(f.Label31.caption(), "Sträcka vänster" + blanks(25) + "Sträcka höger" + blanks(25) + "Stegning");
    EXPECT_EQ(f.Label3.caption().substr(0, 12 + 26), "PK huvudlast" + blanks(26));
    f.stort.setChecked(false);
    f.sprak();
    EXPECT_EQ(f.medd(0), "h b t eller" + blanks(74) + "h b t a1 a2 ");
    EXPECT_EQ(f.Label3.caption().substr(0, 12 + 21), "PK huvudlast" + blanks(21));
    // The normal fill leaves these labels as the big fill left them.
    EXPECT_NE(f.Label41.caption(), normalLabel41);
    EXPECT_EQ(f.Label41.caption(), "Miljöklass" + blanks(19) + "Tillv.-kontroll ");

    TestHost e(false);
    startEnglish(e);
    const std::string english = e.form->medd(0);
    e.form->stort.setChecked(true);
    e.form->sprak();
    EXPECT_EQ(e.form->medd(0), english);
    EXPECT_EQ(english, "h b t or" + blanks(79) + "h b t a1 a2 ");
}

// Runs in both languages. medd(118) is overwritten and Combo35's text is changed, then the form is
// filled twice. Afterwards each concrete list must hold exactly three entries, so the second fill
// added none. Combo35 must be back on its first item, and medd(118) must equal medd(175).
// Combo31's third entry is empty.
TEST(MessageTable, EveryFillRebuildsTheConcreteListsAndResetsTheLoadKinds) {
    for (bool english : {false, true}) {
        TestHost h(false);
        if (english) startEnglish(h);
        else h.start();
        Form1& f = *h.form;
        f.medd(118) = "Ytlast";
        f.Combo35.setText("annat");
        f.sprak();
        f.sprak();
        ASSERT_EQ(f.Combo35.listCount(), 3);
        ASSERT_EQ(f.Combo31.listCount(), 3);
        EXPECT_EQ(f.Combo35.list(0), f.medd(176));
        EXPECT_EQ(f.Combo35.list(1), f.medd(178));
        EXPECT_EQ(f.Combo35.list(2), f.medd(181));
        EXPECT_EQ(f.Combo35.text(), f.medd(176));
        EXPECT_EQ(f.Combo31.list(0), f.medd(183));
        EXPECT_EQ(f.Combo31.list(1), f.medd(182));
        EXPECT_EQ(f.Combo31.list(2), "");
        EXPECT_EQ(f.medd(118), f.medd(175));
        EXPECT_EQ(f.Check8.caption(), f.medd(368));
        EXPECT_EQ(f.Label33.caption(), f.medd(211));
        EXPECT_EQ(f.Label1.caption(), f.medd(169));
    }
}

TEST(EnglishCaptions, EveryNamedControlExists) {
    TestHost h;
    for (const texts::Caption& c : texts::englishCaptions()) EXPECT_NE(h.form->controls.find(c.control), nullptr) << c.control;
    for (const texts::ToolTip& t : texts::englishToolTips()) EXPECT_NE(h.form->controls.find(t.control), nullptr) << t.control;
    for (const texts::SwedishCaption& c : texts::swedishCaptions())
        EXPECT_NE(h.form->controls.find(c.control), nullptr) << c.control;
}

// The same English captions are expected whether c:\euro.txt or lang.txt holds "e", and Command4
// is hidden in English.
TEST(EnglishCaptions, FromEuroOrLangFile) {
    for (const char* file : {"c:\\euro.txt", "c:\\dudidor\\veltrum\\lang.txt"}) {
        TestHost h(false);
        h.writeFile(file, {"e"});
        h.start();
        Form1& f = *h.form;
        EXPECT_EQ(f.egetstål.caption(), "Other profiles") << file;
        EXPECT_EQ(f.Label16.caption(), "   Cover") << file;
        EXPECT_EQ(f.Label17.caption(), "   Cover") << file;
        EXPECT_EQ(f.Label12.caption(), "Safety class") << file;
        EXPECT_FALSE(f.Command4.visible()) << file;
        EXPECT_EQ(f.arkiv.caption(), "File");
        EXPECT_EQ(f.run.caption(), "Run F5");
        EXPECT_EQ(f.flytl.caption(), "Plastic analysis ");
        EXPECT_EQ(f.gridlast.caption(), "Distr. load");
        EXPECT_EQ(f.gridlastpu.caption(), "Concentr. load");
        EXPECT_EQ(f.plmlång.caption(), "Show exploitation");
        EXPECT_EQ(f.Label1.caption(), "Span breadths separated by space:");
        EXPECT_EQ(f.Check4.caption(), " Stayed by concentrated loads");
        // Items without an English caption keep their Swedish one.
        EXPECT_EQ(f.data.caption(), "&Data");
        EXPECT_EQ(f.auto_.caption(), "Aut&o");
        EXPECT_EQ(f.emodul.caption(), "&EI");
        EXPECT_EQ(f.symm.caption(), "Spegla vänstra");
        EXPECT_EQ(f.linjemom.caption(), "&Moment");
        EXPECT_EQ(f.Command2.caption(), "OK");
        // Shortcuts and check marks stay.
        EXPECT_EQ(f.ångra.shortcut(), "Ctrl+Z");
        EXPECT_TRUE(f.rittr.checked());
    }
}

// In English some tool tips are replaced, some are cleared to empty and some stay in Swedish. A
// Swedish host shows Check3's Swedish tip and no tip on Label10.
TEST(EnglishCaptions, ToolTips) {
    TestHost h(false);
    startEnglish(h);
    Form1& f = *h.form;
    EXPECT_EQ(f.Check3.toolTip(), "Reduces reinforcement by 5%");
    EXPECT_EQ(f.Label24.toolTip(), "Safety factor for concrete tension (crack width)");
    EXPECT_EQ(f.Label10.toolTip(), "Reinforcement in upper edge");
    EXPECT_EQ(f.Label11.toolTip(), "Reinforcement in lower edge");
    // The controls are cast to ui::Control* so that one initializer list can hold both checkboxes
    // and labels.
    for (ui::Control* c : {static_cast<ui::Control*>(&f.Check1), static_cast<ui::Control*>(&f.Label23),
                           static_cast<ui::Control*>(&f.Label25), static_cast<ui::Control*>(&f.Label42),
                           static_cast<ui::Control*>(&f.Label48), static_cast<ui::Control*>(&f.Label49),
                           static_cast<ui::Control*>(&f.Label50)})
        EXPECT_EQ(c->toolTip(), "") << c->name();
    // Kept in Swedish.
    EXPECT_EQ(f.Text13.toolTip(), "Partialkoefficient när denna last är huvudlast.");
    EXPECT_EQ(f.Command8.toolTip().substr(0, 8), "Om dutar");
    EXPECT_EQ(f.Grid5.toolTip(), "Kolumn för \"a\" är koordinat , och kolumn för \"area * l\" är belastande area gånger hävarm.");

    TestHost sv;
    EXPECT_EQ(sv.form->Check3.toolTip(), "Minskar armering 5%");
    EXPECT_EQ(sv.form->Label10.toolTip(), "");
}

TEST(EnglishCaptions, GridHeadersAtTheNextFill) {
    TestHost h(false);
    startEnglish(h);
    Form1& f = *h.form;
    // The start-up writes the Swedish headers after the first fill.
    EXPECT_EQ(f.Grid1.cell(0, 0), "Linjelast");
    EXPECT_EQ(f.Grid1.cell(0, 2), "Bunden");
    // Only this further fill turns the header row (row 0) of the three grids into English. It must
    // also leave Grid1's current column at 11 and the other two grids at column 0.
    f.sprak();
    struct Cell { ui::Grid* g; int col; const char* text; } cells[] = {
        {&f.Grid1, 0, "Distr. load"}, {&f.Grid1, 1, "Group"}, {&f.Grid1, 2, "Bound"}, {&f.Grid1, 3, "Free"},
        {&f.Grid1, 4, "  psi"}, {&f.Grid1, 6, "load area"}, {&f.Grid1, 11, "Comment"},
        {&f.Grid2, 0, "Concentr. load"}, {&f.Grid2, 6, "load area"}, {&f.Grid2, 11, "Comment"}, {&f.Grid2, 7, "a1"},
        {&f.Grid5, 0, "Conc. M"}, {&f.Grid5, 3, "Free"}, {&f.Grid5, 6, "l-area"}, {&f.Grid5, 9, "Comment"},
    };
    for (const Cell& c : cells) EXPECT_EQ(c.g->cell(0, c.col), c.text) << c.g->name() << " " << c.col;
    EXPECT_EQ(f.Grid1.row(), 0);
    EXPECT_EQ(f.Grid1.col(), 11);
    EXPECT_EQ(f.Grid2.col(), 0);
    EXPECT_EQ(f.Grid5.col(), 0);
}
