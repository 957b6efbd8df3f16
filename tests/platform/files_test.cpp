// Files are written whole or not at all: a disk that cannot hold the new
// lines (a file-size limit stands in for a full disk), or a fault while the
// lines are made, leaves the old file as it was and no stray file beside it.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/files.h"
#include "support/fullskiva.h"
#include "support/testhost.h"

using namespace rt;
namespace fs = std::filesystem;

namespace {

using Rader = std::vector<std::string>;

// 100 lines of 8 characters and CR LF: 1,000 bytes.
Rader tusenByte() { return Rader(100, "12345678"); }

}  // namespace

// The old file holds "gammal" CR LF, 8 bytes; a limit of 500 bytes lets the
// new file begin but not end, a limit of 0 not even begin. A new name on a
// full disk is not made at all.
TEST(WholeFiles, ADiskThatCannotHoldTheLinesLeavesTheOldFile) {
    for (rlim_t grans : {rlim_t{0}, rlim_t{500}}) {
        TestHost h(false);
        h.files.mkDir("c:\\mapp");
        h.files.writeLines("c:\\mapp\\a.txt", {"gammal"});
        {
            FullSkiva full(grans);
            EXPECT_THROW(h.files.writeLines("c:\\mapp\\a.txt", tusenByte()), Fault) << grans;
            EXPECT_THROW(h.files.appendLines("c:\\mapp\\a.txt", tusenByte()), Fault) << grans;
            EXPECT_THROW(h.files.writeLines("c:\\mapp\\ny.txt", tusenByte()), Fault) << grans;
        }
        EXPECT_EQ(filbytes(h.host("c:\\mapp\\a.txt")), "gammal\r\n") << grans;
        EXPECT_EQ(mappnamn(h, "c:\\mapp"), std::vector<std::string>{"a.txt"}) << grans;
    }
}

// A file whose lines stop half way (a fault before close) is discarded.
TEST(WholeFiles, AFileNotClosedIsNotWritten) {
    TestHost h(false);
    h.files.writeLines("c:\\a.txt", {"gammal"});
    {
        OutFile ut(h.files, "c:\\a.txt");
        ut.print("ny");
    }
    EXPECT_EQ(h.files.readLines("c:\\a.txt"), Rader{"gammal"});
    EXPECT_EQ(mappnamn(h, "c:\\"), std::vector<std::string>{"a.txt"});
}

// An append adds its lines to the old ones; the rotation that close runs
// sees the old file still in place, and runs only for lines written whole.
TEST(WholeFiles, AppendAndTheStepBeforeTheNewFileTakesItsName) {
    TestHost h(false);
    h.files.writeLines("c:\\a.txt", {"1"});
    h.files.appendLines("c:\\a.txt", {"2", "3"});
    EXPECT_EQ(h.files.readLines("c:\\a.txt"), (Rader{"1", "2", "3"}));

    Rader sagsFore;
    OutFile ut(h.files, "c:\\a.txt");
    ut.print("4");
    ut.close([&] { sagsFore = h.files.readLines("c:\\a.txt"); });
    EXPECT_EQ(sagsFore, (Rader{"1", "2", "3"}));
    EXPECT_EQ(h.files.readLines("c:\\a.txt"), Rader{"4"});

    bool korde = false;
    {
        FullSkiva full;
        OutFile ut2(h.files, "c:\\a.txt");
        ut2.print("5");
        EXPECT_THROW(ut2.close([&] { korde = true; }), Fault);
    }
    EXPECT_FALSE(korde);
    EXPECT_EQ(h.files.readLines("c:\\a.txt"), Rader{"4"});
}

// One window at a time holds a folder; the lock goes with its holder. A
// missing folder cannot be held by anyone and counts as free.
TEST(WholeFiles, AFolderLockIsHeldByOneHolderAtATime) {
    TestHost h(false);
    h.files.mkDir("c:\\mapp");
    {
        FolderLock forsta(h.files, "c:\\mapp");
        EXPECT_FALSE(forsta.taken());
        EXPECT_TRUE(FolderLock(h.files, "c:\\mapp").taken());
        FolderLock flyttad = std::move(forsta);
        EXPECT_TRUE(FolderLock(h.files, "c:\\mapp").taken());
    }
    EXPECT_FALSE(FolderLock(h.files, "c:\\mapp").taken());
    EXPECT_FALSE(FolderLock(h.files, "c:\\saknas").taken());
}
