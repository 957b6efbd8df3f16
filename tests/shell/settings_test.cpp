#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "support/balk.h"
#include "support/testhost.h"

namespace {

// Paths as the program sees them; h.host turns such a path into its real location on disk.
const std::string kNamn = "c:\\dudidor\\veltrum\\namn.txt";
const std::string kJalp = "c:\\dudidor\\veltrum\\jalp.txt";

// The 32 lines of an options file with everything off and nothing typed.
std::vector<std::string> plainOptions() {
    return {"", "", "", "", " 0", "0", "0", "0", "", "", "", "", "", "", "0", "5", ".05", ".001", "1.5", ".04",
            "", "BSTD1860", "Arial", "ejsk", "erit", "efly", "0", "ejnedrö", "ejstor", "eprm", "små", ""};
}

// An options file whose line `n` (1-based) reads `text`.
std::vector<std::string> optionsWith(int n, const std::string& text) {
    std::vector<std::string> lines = plainOptions();
    // n must lie in 1..32, because operator[] does not check the index.
    lines[static_cast<size_t>(n - 1)] = text;
    return lines;
}

std::string bytesOf(const std::filesystem::path& p) {
    // Binary mode keeps the CR LF line ends and single-byte characters exactly as written. A file
    // that cannot be opened yields an empty string.
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST(Settings, FreshInstallation) {
    TestHost h;
    Form1& f = *h.form;
    // A fresh installation shows exactly one notice, and later counts in this test are compared
    // with it.
    ASSERT_EQ(h.dialogs.messages.size(), 1u);
    EXPECT_TRUE(h.files.exists("c:\\dudidor\\veltrum\\nytt.txt"));
    for (const char* folder : {"c:\\dudidor", "c:\\dudidor\\veltrum", "c:\\dudidor\\veltrum\\senaste"})
        EXPECT_TRUE(h.files.dirExists(folder)) << folder;
    EXPECT_EQ(f.engelska, 0);
    EXPECT_EQ(f.lintyp, "BSTD1860");
    EXPECT_EQ(f.lasglid, 5);
    EXPECT_EQ(f.friktkoef, 0.05);
    EXPECT_EQ(f.vinkavv, 0.001);
    EXPECT_EQ(f.linrelax, 0.04);
    // Unlike the other prestressing values, linarea stays 0 when there is no options file.
    // OptionsFileLayout sets 1.5 by hand to match plainOptions.
    EXPECT_EQ(f.linarea, 0);
    // The report's font size is set without the settings file too: a first
    // start prints its report texts in size 8.
    EXPECT_EQ(f.skrivstorlek, 8);
    EXPECT_EQ(f.grekfont, "Symbol");
    EXPECT_EQ(f.antgenv, 0);
    EXPECT_EQ(f.jalplinje, 0);

    // A calculation writes the options file; the next start reads it and
    // shows no notice.
    f.sparnamn();
    // The nytt.txt written by the first start is what keeps this second load from showing the
    // notice again.
    Form1 again(h.services);
    again.Form_Load();
    EXPECT_EQ(h.dialogs.messages.size(), 1u);
    EXPECT_EQ(again.skrivstorlek, 8);
    EXPECT_EQ(again.dev(0).fontName, "Arial");
}

TEST(Settings, OptionsFileLayout) {
    TestHost h;
    Form1& f = *h.form;
    f.skjuv.setChecked(false);
    f.rittr.setChecked(false);
    f.linarea = 1.5;
    f.sparnamn();
    EXPECT_EQ(h.files.readLines(kNamn), plainOptions());
    const std::string bytes = bytesOf(h.host(kNamn));
    // Each non-ASCII letter must be stored as a single byte between CR LF pairs, not as a
    // multi-byte sequence.
    EXPECT_NE(bytes.find("\r\nsm\xe5\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("\r\nejnedr\xf6\r\n"), std::string::npos);
}

TEST(Settings, OptionsWrittenThenReadBack) {
    TestHost h;
    Form1& f = *h.form;
    f.konstruktor = "Anna";
    f.littera = "L1";
    f.dokumentnamn = "Dok";
    f.projnamn = "Bro";
    // The stored sigmaval comes back as sigmastart, not as sigmaval. It only takes effect at the
    // first focus checked below.
    f.sigmaval = -1;
    for (int i = 0; i <= 5; ++i) f.mall8(i) = std::string(1, static_cast<char>('a' + i));
    // rbrukval -1 comes back both as the value and as the menu caption "Visa Th o Tv".
    f.rbrukval = -1;
    f.lasglid = 6;
    f.friktkoef = 0.07;
    f.vinkavv = 0.002;
    f.linarea = 1.4;
    f.linrelax = 0.03;
    // One saved line fills both Combo2 and Combo3 on load.
    f.Combo2.setText("B500B");
    f.lintyp = "ASTM1860";
    f.skjuv.setChecked(false);
    f.rittr.setChecked(false);
    f.flytl.setChecked(true);
    // A nonzero ylgrans is saved, and on load it also checks visayl.
    f.ylgrans = 400;
    f.nedrör.setChecked(true);
    f.stort.setChecked(true);
    f.permval = -1;
    f.Combo22.setText("L40");
    f.sparnamn();

    Form1 g(h.services);
    g.Form_Load();
    EXPECT_EQ(g.konstruktor, "Anna");
    EXPECT_EQ(g.littera, "L1");
    EXPECT_EQ(g.dokumentnamn, "Dok");
    EXPECT_EQ(g.projnamn, "Bro");
    EXPECT_EQ(g.sigmastart, -1);
    for (int i = 0; i <= 5; ++i) EXPECT_EQ(g.mall8(i), f.mall8(i));
    EXPECT_EQ(g.rbrukval, -1);
    EXPECT_EQ(g.rbruk.caption(), "Visa Th o Tv");
    EXPECT_EQ(g.lasglid, 6);
    EXPECT_EQ(g.friktkoef, 0.07);
    EXPECT_EQ(g.vinkavv, 0.002);
    EXPECT_EQ(g.linarea, 1.4);
    EXPECT_EQ(g.linrelax, 0.03);
    EXPECT_EQ(g.Combo2.text(), "B500B");
    EXPECT_EQ(g.Combo3.text(), "B500B");
    EXPECT_EQ(g.lintyp, "ASTM1860");
    EXPECT_FALSE(g.skjuv.checked());
    EXPECT_FALSE(g.rittr.checked());
    EXPECT_TRUE(g.flytl.checked());
    EXPECT_EQ(g.ylgrans, 400);
    EXPECT_TRUE(g.visayl.checked());
    EXPECT_TRUE(g.nedrör.checked());
    EXPECT_TRUE(g.stort.checked());
    EXPECT_EQ(g.permval, -1);
    EXPECT_EQ(g.Combo22.text(), "L40");
    // The big-text option is in force at the first fill.
    EXPECT_EQ(g.medd(0).size(), std::string("h b t eller").size() + 102 + std::string("h b t a1 a2 ").size());

    // The stored stress display selects "Visar sigma" at the first focus,
    // which also switches limit-load theory off.
    g.Text3.setFocus();
    // Setting the focus on Text3 turns the stored sigmastart -1 into sigmaval -1 and selects
    // Option4. It also clears flytl, hides normalkr and sets Combo24 to "ja".
    EXPECT_TRUE(g.Option4.value());
    EXPECT_EQ(g.sigmaval, -1);
    EXPECT_FALSE(g.flytl.checked());
    EXPECT_FALSE(g.normalkr.visible());
    EXPECT_EQ(g.Combo24.text(), "ja");
}

TEST(Settings, PrestressingLinesWithDefaults) {
    struct Case {
        int line;
        std::string text;
        double Form1::*value;
        double expected;
    } cases[] = {
        {17, "0.06", &Form1::friktkoef, 0.05}, {17, "0.07", &Form1::friktkoef, 0.07}, {17, "0", &Form1::friktkoef, 0.05},
        {17, "", &Form1::friktkoef, 0.05},     {16, "0", &Form1::lasglid, 5},     {16, "8", &Form1::lasglid, 8},
        {18, "x", &Form1::vinkavv, 0.001}, {19, "0", &Form1::linarea, 1.5}, {20, "0", &Form1::linrelax, 0.04},
    };
    for (const Case& c : cases) {
        // Every case uses a new, unstarted host, so no file or value carries over from the case
        // before.
        TestHost h(false);
        h.writeFile(kNamn, optionsWith(c.line, c.text));
        h.start();
        EXPECT_EQ(h.form.get()->*c.value, c.expected) << c.line << " '" << c.text << "'";
    }
}

TEST(Settings, OptionWords) {
    {
        TestHost h(false);
        h.writeFile(kNamn, optionsWith(24, "ejsk"));
        h.start();
        EXPECT_FALSE(h.form->skjuv.checked());
        EXPECT_EQ(h.form->skjuvval, 0);
        h.form->sparnamn();
        EXPECT_EQ(h.files.readLines(kNamn)[23], "ejsk");
    }
    {
        TestHost h(false);
        h.writeFile(kNamn, optionsWith(24, "skj"));
        h.start();
        EXPECT_TRUE(h.form->skjuv.checked());
        EXPECT_EQ(h.form->skjuvval, -1);
    }
    {
        // Shear deformations kept from the last session act as the menu's
        // choice does: a clamped steel beam of three spans takes the
        // single-span method that carries them.
        TestHost h(false);
        h.writeFile(kNamn, optionsWith(24, "skj"));
        h.start();
        Form1& f = *h.form;
        balk(f, {5, 6, 4});
        f.stalval = -1;
        f.vinsp = 1;
        EXPECT_TRUE(f.enfacksmetod());
    }
    for (const char* limit : {"-400", "400"}) {
        TestHost h(false);
        h.writeFile(kNamn, optionsWith(27, limit));
        h.start();
        const bool set = std::string(limit) == "400";
        EXPECT_EQ(h.form->visayl.checked(), set) << limit;
        EXPECT_EQ(h.form->ylgrans, set ? 400 : 0) << limit;
    }
    {
        // Line 31 is read last and decides the big-text option.
        TestHost h(false);
        std::vector<std::string> lines = optionsWith(29, "stor");
        lines[30] = "små";
        h.writeFile(kNamn, lines);
        h.start();
        EXPECT_FALSE(h.form->stort.checked());
    }
}

TEST(Settings, ShortOptionsFile) {
    {
        // 22 lines: the options of the missing lines keep their design values.
        TestHost h(false);
        std::vector<std::string> lines = plainOptions();
        lines.resize(22);
        h.writeFile(kNamn, lines);
        h.start();
        Form1& f = *h.form;
        EXPECT_TRUE(f.skjuv.checked());
        EXPECT_TRUE(f.rittr.checked());
        EXPECT_FALSE(f.flytl.checked());
        EXPECT_FALSE(f.visayl.checked());
        EXPECT_EQ(f.ylgrans, 0);
        EXPECT_FALSE(f.stort.checked());
        EXPECT_EQ(f.Combo22.text(), "");
        EXPECT_EQ(f.dev(0).fontName, "Arial");
        EXPECT_EQ(f.lintyp, "BSTD1860");
    }
    {
        // 16 lines: lines 17 to 22 read as the last line read.
        TestHost h(false);
        std::vector<std::string> lines = optionsWith(16, "7");
        lines.resize(16);
        h.writeFile(kNamn, lines);
        h.start();
        Form1& f = *h.form;
        EXPECT_EQ(f.lasglid, 7);
        EXPECT_EQ(f.friktkoef, 7);
        EXPECT_EQ(f.vinkavv, 7);
        EXPECT_EQ(f.linarea, 7);
        EXPECT_EQ(f.linrelax, 7);
        EXPECT_EQ(f.Combo2.text(), "7");
        EXPECT_EQ(f.Combo3.text(), "7");
        EXPECT_EQ(f.lintyp, "7");
    }
    {
        // 3 lines: the header lines present are read, the fourth keeps its value.
        TestHost h(false);
        h.writeFile(kNamn, {"Anna", "L1", "Dok"});
        h.start();
        Form1& f = *h.form;
        EXPECT_EQ(f.konstruktor, "Anna");
        EXPECT_EQ(f.dokumentnamn, "Dok");
        EXPECT_EQ(f.projnamn, "");
        EXPECT_EQ(f.sigmastart, 0);
        EXPECT_EQ(f.mall8(0), "Dok");
        EXPECT_EQ(f.lasglid, 5);
        EXPECT_EQ(f.lintyp, "Dok");
    }
}

TEST(Settings, TendonTypeFile) {
    {
        // TYP.txt gives the type; the options file's type line is then not used.
        TestHost h(false);
        h.writeFile("c:\\TYP.txt", {"SIS1770"});
        h.writeFile("c:\\genv.txt", {"c:\\proj", "3", "40", "\\calc", "0"});
        h.writeFile(kNamn, optionsWith(22, "ASTM1860"));
        h.start();
        EXPECT_EQ(h.form->lintyp, "SIS1770");
        EXPECT_EQ(h.form->typfil, -1);
        EXPECT_EQ(h.form->antgenv, 2);
    }
    {
        // Without an options file the default type wins.
        TestHost h(false);
        // The lower-case typ.txt is still found, as typfil -1 shows, because finnsfil ignores
        // case.
        h.writeFile("c:\\typ.txt", {"SIS1770"});
        h.start();
        EXPECT_EQ(h.form->lintyp, "BSTD1860");
        EXPECT_EQ(h.form->typfil, -1);
    }
}

TEST(Settings, HelpCounters) {
    {
        TestHost h(false);
        // The six lines feed the six counters in this order.
        h.writeFile(kJalp, {"3", "4", "5", "6", "7", "8"});
        h.start();
        Form1& f = *h.form;
        EXPECT_EQ(f.jalplinje, 3);
        EXPECT_EQ(f.jalppunkt, 4);
        EXPECT_EQ(f.jalpreserv, 5);
        EXPECT_EQ(f.jalpvind, 6);
        EXPECT_EQ(f.jalpkor, 7);
        EXPECT_EQ(f.jalptack, 8);
        f.jalpkor = 10;
        f.sparjalp();
        // sparjalp writes each counter with a leading space, so 10 becomes " 10".
        EXPECT_EQ(h.files.readLines(kJalp), (std::vector<std::string>{" 3", " 4", " 5", " 6", " 10", " 8"}));
    }
    {
        TestHost h(false);
        // With two lines, jalptack repeats the last line read, 2, the same way the options file
        // behaves.
        h.writeFile(kJalp, {"1", "2"});
        h.start();
        EXPECT_EQ(h.form->jalplinje, 1);
        EXPECT_EQ(h.form->jalppunkt, 2);
        EXPECT_EQ(h.form->jalptack, 2);
    }
}

TEST(Settings, FolderRules) {
    {
        TestHost h(false);
        // genv.txt holds groups of four lines: a text, two numbers and a text. They go to
        // genvtext(i,0), genvlangd(i,0), genvlangd(i,1) and genvtext(i,1). The closing "0" is
        // counted as a second entry, so antgenv is 2. Its missing lines repeat "0", giving
        // genvlangd 0 and genvtext "0".
        h.writeFile("c:\\genv.txt", {"c:\\proj", "3", "40", "\\calc", "0"});
        h.start();
        Form1& f = *h.form;
        EXPECT_EQ(f.antgenv, 2);
        EXPECT_EQ(f.genvtext(0, 0), "c:\\proj");
        EXPECT_EQ(f.genvlangd(0, 0), 3);
        EXPECT_EQ(f.genvlangd(0, 1), 40);
        EXPECT_EQ(f.genvtext(0, 1), "\\calc");
        EXPECT_EQ(f.genvtext(1, 0), "0");
        EXPECT_EQ(f.genvlangd(1, 0), 0);
        EXPECT_EQ(f.genvtext(1, 1), "0");
    }
    {
        // Without the closing "0" the list ends with the file.
        TestHost h(false);
        h.writeFile("c:\\genv.txt", {"c:\\proj", "3", "40", "\\calc"});
        h.start();
        EXPECT_EQ(h.form->antgenv, 1);
        EXPECT_EQ(h.form->genvtext(0, 1), "\\calc");
    }
    {
        // More rules than fit: the first ten are kept.
        TestHost h(false);
        std::vector<std::string> lines;
        // Twelve four-line rules are built, two more than fit.
        for (int i = 0; i < 12; ++i) {
            for (const std::string& s : {"c:\\p" + std::to_string(i), std::string("1"), std::string("99"), std::string("\\s")})
                lines.push_back(s);
        }
        h.writeFile("c:\\genv.txt", lines);
        h.start();
        EXPECT_EQ(h.form->antgenv, 10);
        EXPECT_EQ(h.form->genvtext(9, 0), "c:\\p9");
    }
    {
        TestHost h(false);
        // An empty file loads no rules at all.
        h.writeFile("c:\\genv.txt", {});
        h.start();
        EXPECT_EQ(h.form->antgenv, 0);
    }
}

TEST(Settings, OneLineFiles) {
    // Each case gives the content of grekisk.txt and the Greek font expected. Only "g" changes it,
    // to "Symb"; "e" or no file at all leaves "Symbol".
    struct Case {
        const char* grekisk;  // nullptr: no file
        const char* font;
    } cases[] = {{nullptr, "Symbol"}, {"g", "Symb"}, {"e", "Symbol"}};
    for (const Case& c : cases) {
        TestHost h(false);
        if (c.grekisk != nullptr) h.writeFile("c:\\dudidor\\veltrum\\grekisk.txt", {c.grekisk});
        h.start();
        EXPECT_EQ(h.form->grekfont, c.font) << (c.grekisk ? c.grekisk : "none");
    }
    TestHost h(false);
    // window.txt reading "small" sets litenfonster to -1.
    h.writeFile("c:\\dudidor\\veltrum\\window.txt", {"small"});
    h.start();
    EXPECT_EQ(h.form->litenfonster, -1);
}

TEST(Settings, Finnsfil) {
    TestHost h;
    Form1& f = *h.form;
    // finnsfil gives -1 for an existing file whatever the case of its letters. It gives 0 for a
    // folder, an empty path or a file that does not exist.
    EXPECT_EQ(f.finnsfil("c:\\dudidor\\veltrum\\nytt.txt"), -1);
    EXPECT_EQ(f.finnsfil("C:\\DUDIDOR\\VELTRUM\\NYTT.TXT"), -1);
    EXPECT_EQ(f.finnsfil("c:\\dudidor\\veltrum"), 0);
    EXPECT_EQ(f.finnsfil(""), 0);
    EXPECT_EQ(f.finnsfil("c:\\saknas\\nytt.txt"), 0);
}

TEST(Settings, WritingToAMissingFolderIsNotReported) {
    TestHost h;
    // The whole folder tree is removed after the first start. Both saves then fail without a
    // dialog and create no file.
    std::filesystem::remove_all(h.host("c:\\dudidor"));
    h.form->sparnamn();
    h.form->sparjalp();
    EXPECT_EQ(h.dialogs.messages.size(), 1u);  // the first-run notice only
    EXPECT_FALSE(h.files.exists(kNamn));
}
