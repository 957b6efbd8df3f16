#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/files.h"
#include "platform/text.h"
#include "support/testhost.h"

using namespace rt;

TEST(Text, CountsAndCutsByCharacters) {
    EXPECT_EQ(Len("åäö"), 3);
    EXPECT_EQ(Left("åäöx", 2), "åä");
    EXPECT_EQ(Right("åäöx", 2), "öx");
    EXPECT_EQ(Mid("Kräm", 3, 1), "ä");
    EXPECT_EQ(Mid("Kräm", 9), "");
    EXPECT_EQ(InStr("Lastgrupp", "grupp"), 5);
    EXPECT_EQ(InStr(6, "a_b_c", "_"), 0);
    EXPECT_EQ(UCase("ångra"), "ÅNGRA");
    EXPECT_EQ(LCase("ÄÖ"), "äö");
    EXPECT_EQ(Trim("  a b  "), "a b");
    EXPECT_EQ(Asc("ä"), 228);
    EXPECT_EQ(Chr(229), "å");
    EXPECT_TRUE(sameText("lang.txt", "LANG.txt"));
    EXPECT_FALSE(sameText("lang.txt", "lang.tx"));
    EXPECT_FALSE(sameText("sst1.vtb", "sst10.vtb"));
    EXPECT_TRUE(sameText("Ånger.vtb", "åNGER.VTB"));
    EXPECT_FALSE(sameText("ånger.vtb", "anger.vtb"));
}

// A file written again replaces the old one; a link keeps pointing where
// it did, and the file it points to gets the new lines.
TEST(Files, AFileWrittenAgainIsReplacedAndALinkIsWrittenThrough) {
    TestHost h(false);
    h.files.mkDir("c:\\mapp");
    h.files.writeLines("c:\\mapp\\a.txt", {"1", "2", "3"});
    h.files.writeLines("c:\\mapp\\a.txt", {"4"});
    EXPECT_EQ(h.files.readLines("c:\\mapp\\a.txt"), (std::vector<std::string>{"4"}));
    std::filesystem::create_symlink(h.host("c:\\mapp\\a.txt"), h.host("c:\\mapp") / "l.txt");
    h.files.writeLines("c:\\mapp\\l.txt", {"5"});
    EXPECT_TRUE(std::filesystem::is_symlink(h.host("c:\\mapp") / "l.txt"));
    EXPECT_EQ(h.files.readLines("c:\\mapp\\a.txt"), (std::vector<std::string>{"5"}));
}

TEST(Files, WritesWindows1252WithCrLfAndReadsItBack) {
    TestHost h(false);
    h.files.mkDir("c:\\mapp");
    h.files.writeLines("c:\\mapp\\Ö.txt", {"åäö", "x"});
    std::ifstream in(h.host("c:\\mapp\\Ö.txt"), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes, "\xE5\xE4\xF6\r\nx\r\n");
    EXPECT_EQ(h.files.readLines("C:\\MAPP\\ö.TXT"), (std::vector<std::string>{"åäö", "x"}));
}

// A file is Windows-1252 unless it says it is UTF-8 with a byte-order mark,
// or holds a byte that Windows-1252 leaves undefined and is UTF-8 throughout:
// the bytes of "Snö" in UTF-8 are the Windows-1252 text "SnÃ¶".
TEST(Files, ReadsLfAndUtf8Too) {
    TestHost h(false);
    struct Fall {
        const char* bytes;
        std::vector<std::string> rader;
    } fall[] = {
        {"\xEF\xBB\xBF\xC3\xA5\xC3\xA4\xC3\xB6\nrad 2", {"åäö", "rad 2"}},
        {"Sn\xC3\xB6\r\n\xC3\xA5k", {"SnÃ¶", "Ã¥k"}},
        {"Sn\xF6\r\n\xE5k\r\n", {"Snö", "åk"}},
        {"\xC3\x81sa\nx", {"Ása", "x"}},  // 0x81 is undefined in Windows-1252
        {"\xEF\xBB\xBF\xF6", {"ö"}},     // a mark before Windows-1252 bytes
    };
    for (const Fall& f : fall) {
        std::ofstream(h.drive / "u.txt", std::ios::binary | std::ios::trunc) << f.bytes;
        EXPECT_EQ(h.files.readLines("c:\\u.txt"), f.rader) << f.bytes;
    }
}

TEST(Files, CurrentFolderAndPathsStayOnTheDrive) {
    TestHost h(false);
    h.files.mkDir("c:\\proj");
    h.files.chDir("c:\\proj");
    EXPECT_EQ(h.files.curDir(), "C:\\proj");
    h.files.writeLines("a.txt", {"1"});
    EXPECT_TRUE(h.files.exists("c:\\proj\\a.txt"));
    EXPECT_EQ(h.files.host("c:\\..\\..\\etc\\passwd"), h.drive / "etc" / "passwd");
    EXPECT_THROW(h.files.chDir("c:\\saknas"), Fault);
    EXPECT_THROW(h.files.mkDir("c:\\proj"), Fault);
    EXPECT_FALSE(Files::isPlainName("..\\x"));
    EXPECT_TRUE(Files::isPlainName("balk1.vtb"));
}

TEST(Files, InFileReadsLineByLineToItsEnd) {
    TestHost h(false);
    h.files.writeLines("c:\\f.txt", {"a", ""});
    InFile f(h.files, "c:\\f.txt");
    EXPECT_EQ(f.lineInput(), "a");
    EXPECT_EQ(f.lineInput(), "");
    EXPECT_TRUE(f.eof());
    EXPECT_THROW(f.lineInput(), Fault);
    EXPECT_THROW(InFile(h.files, "c:\\saknas.txt"), Fault);
}
