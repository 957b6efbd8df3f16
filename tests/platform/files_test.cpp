// Files are written whole or not at all: a disk that cannot hold the new
// lines (a file-size limit stands in for a full disk), or a fault while the
// lines are made, leaves the old file as it was and no stray file beside it;
// what a save killed half way leaves goes at the next start. A file is read
// from one open. A folder is held by one holder at a time, also where the
// file system cannot lock.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>

#include "platform/files.h"
#include "support/fullskiva.h"
#include "support/projekt.h"

using namespace rt;
namespace fs = std::filesystem;

namespace {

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

// The moment a file holding "gammal" has been opened for reading, another
// program replaces it with one holding "ny": the lines and the fingerprint
// read are both those of "gammal", the fingerprint the one its writer got;
// the next read gives "ny". A missing file and a folder fault.
TEST(WholeFiles, TheLinesAndTheirFingerprintComeFromOneRead) {
    TestHost h(false);
    OutFile gammal(h.files, "c:\\a.txt");
    gammal.print("gammal");
    gammal.close();
    h.afterOpening("c:\\a.txt", [&] { h.files.writeLines("c:\\a.txt", {"ny"}); });
    std::uint64_t kannetecken = 0;
    EXPECT_EQ(h.files.readLines("c:\\a.txt", kannetecken), Rader{"gammal"});
    EXPECT_EQ(kannetecken, gammal.fingerprint());
    EXPECT_EQ(h.files.readLines("c:\\a.txt", kannetecken), Rader{"ny"});
    EXPECT_EQ(kannetecken, h.files.fingerprint("c:\\a.txt"));
    EXPECT_NE(kannetecken, gammal.fingerprint());
    h.files.mkDir("c:\\mapp");
    for (const char* fel : {"c:\\saknas.txt", "c:\\mapp"}) {
        EXPECT_THROW(h.files.readLines(fel, kannetecken), Fault) << fel;
        EXPECT_THROW(h.files.fingerprint(fel), Fault) << fel;
    }
}

// One window at a time holds a folder; the lock goes with its holder, and
// is no longer held once the folder is removed, even when a folder of the
// name is made again. A missing folder cannot be held by anyone and counts
// as free. On a file system that cannot lock, a marker file holds the folder
// the same way; a marker left by a process that was killed holds nothing.
TEST(WholeFiles, AFolderLockIsHeldByOneHolderAtATime) {
    for (const bool laser : {true, false}) {
        SCOPED_TRACE(laser ? "locks" : "cannot lock");
        TestHost h(false);
        if (!laser)
            h.files.disk.flock = [](int, int) {
                errno = ENOLCK;
                return -1;
            };
        h.files.mkDir("c:\\mapp");
        {
            FolderLock forsta(h.files, "c:\\mapp");
            EXPECT_FALSE(forsta.taken());
            EXPECT_TRUE(forsta.held());
            EXPECT_TRUE(FolderLock(h.files, "c:\\mapp").taken());
            FolderLock flyttad = std::move(forsta);
            EXPECT_TRUE(flyttad.held());
            EXPECT_TRUE(FolderLock(h.files, "c:\\mapp").taken());
            fs::remove_all(h.host("c:\\mapp"));
            EXPECT_FALSE(flyttad.held());
            h.files.mkDir("c:\\mapp");
            FolderLock ny(h.files, "c:\\mapp");
            EXPECT_TRUE(ny.held());
            EXPECT_FALSE(flyttad.held());
        }
        EXPECT_FALSE(FolderLock(h.files, "c:\\mapp").taken());
        EXPECT_FALSE(FolderLock(h.files, "c:\\saknas").taken());
        // A process that takes the folder and is killed.
        const pid_t barn = ::fork();
        if (barn == 0) {
            FolderLock las(h.files, "c:\\mapp");
            ::kill(::getpid(), las.held() ? SIGKILL : SIGTERM);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(barn, &status, 0), barn);
        ASSERT_EQ(WTERMSIG(status), SIGKILL);
        EXPECT_EQ(mappnamn(h, "c:\\mapp").size(), laser ? 0u : 1u);
        EXPECT_TRUE(FolderLock(h.files, "c:\\mapp").held());
    }
}

// On a file system that cannot lock, two programs start at once after a
// holder was killed: both find its marker. The second clears it only after
// the first has already cleared it and taken the folder with a marker of its
// own; the second finds that marker, not the old one, and leaves it. One
// holds the folder, the other counts it taken, and no marker is left aside.
TEST(WholeFiles, TwoStartsAfterAKilledHolderTakeTheFolderOnce) {
    TestHost h(false);
    h.files.disk.flock = [](int, int) {
        errno = ENOLCK;
        return -1;
    };
    h.files.mkDir("c:\\mapp");
    const pid_t barn = ::fork();
    if (barn == 0) {
        FolderLock las(h.files, "c:\\mapp");
        ::kill(::getpid(), las.held() ? SIGKILL : SIGTERM);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(barn, &status, 0), barn);
    ASSERT_EQ(WTERMSIG(status), SIGKILL);
    // The first start runs whole while the second is about to clear the
    // killed holder's marker.
    std::optional<FolderLock> forsta;
    bool startad = false;
    h.files.disk.rename = [&](const char* fran, const char* till) {
        if (!startad) {
            startad = true;
            forsta.emplace(h.files, "c:\\mapp");
        }
        return ::rename(fran, till);
    };
    FolderLock andra(h.files, "c:\\mapp");
    ASSERT_TRUE(forsta);
    EXPECT_TRUE(forsta->held());
    EXPECT_TRUE(andra.taken());
    EXPECT_FALSE(andra.held());
    EXPECT_EQ(mappnamn(h, "c:\\mapp"), std::vector<std::string>{"~veltrum.lock"});
}

// A save killed after its new file was written, before the file took its name
// (in a program folder, a history folder and a project folder): each new
// file, and one of the longer name an earlier save gave it, stays beside the
// file, which is whole. The next start removes those in the program and
// history folders; the first save or open in the project folder removes those
// there. A new file of a save that still runs (this process's) stays.
TEST(WholeFiles, AKilledSaveLeavesNothingAfterTheNextStart) {
    TestHost h(false);
    const std::vector<std::string> mappar = {"c:\\dudidor\\veltrum", "c:\\dudidor\\veltrum\\senaste",
                                             "c:\\proj"};
    for (const std::string& m : mappar) {
        fs::create_directories(h.host(m));
        h.files.writeLines(m + "\\balk.vtb", {"gammal"});
    }
    const pid_t barn = ::fork();
    if (barn == 0) {
        OutFile a(h.files, mappar[0] + "\\balk.vtb"), b(h.files, mappar[1] + "\\balk.vtb");
        OutFile c(h.files, mappar[2] + "\\balk.vtb");
        for (OutFile* ut : {&a, &b, &c}) ut->print("ny");
        a.close([] { ::kill(::getpid(), SIGKILL); });
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(barn, &status, 0), barn);
    ASSERT_EQ(WTERMSIG(status), SIGKILL);
    const std::string egen = "~veltrum." + std::to_string(::getpid()) + "-9999.tmp";
    for (const std::string& m : mappar) {
        std::ofstream(h.host(m) / ("~balk.vtb." + std::to_string(barn) + "-7.tmp")) << "ny";
        std::ofstream(h.host(m) / egen) << "ny";
        // The file, the two new files of the killed save and that of the
        // running one (and the history folder in the program folder).
        EXPECT_EQ(mappnamn(h, m).size(), m == mappar[0] ? 5u : 4u) << m;
        EXPECT_EQ(h.files.readLines(m + "\\balk.vtb"), Rader{"gammal"});
    }
    h.start();
    EXPECT_EQ(mappnamn(h, mappar[0]), (Rader{"balk.vtb", "nytt.txt", "senaste", egen}));
    EXPECT_EQ(mappnamn(h, mappar[1]), (Rader{"balk.vtb", egen}));
    EXPECT_EQ(mappnamn(h, mappar[2]).size(), 4u);
    h.typeLine("5 5");
    sparasom(h, "annan");
    const Rader projektmapp = {"annan.vtb", "balk.vtb", "littera.txt", egen};
    EXPECT_EQ(mappnamn(h, mappar[2]), projektmapp);
    std::ofstream(h.host(mappar[2]) / ("~annan.vtb." + std::to_string(barn) + "-8.tmp")) << "ny";
    Form1& f = *h.form;
    h.choose(f.öppna);
    valjfil(f, "annan.vtb");
    f.File1.userDblClick();
    EXPECT_EQ(f.antfack, 2);
    EXPECT_EQ(mappnamn(h, mappar[2]), projektmapp);
}
