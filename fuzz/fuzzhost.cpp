/*
 * Keeps two started test windows, each built once and put back before every input to its start
 * state: form variables through Helbild, the recorded window and printer drawings, the rt::Files
 * state, the scripted dialogs, and the folders and files of its drive. The round-trip check saves
 * a model's lines, opens them in window 1 and compares that window's save with the first. Any
 * fault is printed and aborts the run.
 */
#include "fuzzhost.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>

#include "shell/helbild.h"

namespace fs = std::filesystem;

namespace {

std::string bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A started window and everything it had when it had started.
class Startlage {
public:
    Startlage()
        : start_(*host_.form), fonster_(host_.window), skrivare_(host_.printer), filer_(host_.files),
          dialoger_(host_.dialogs) {
        // Folders are kept by path only and files by their full bytes, both relative to the drive
        // root, so aterstall can join them to the drive again.
        for (const auto& e : fs::recursive_directory_iterator(host_.drive)) {
            const fs::path namn = fs::relative(e.path(), host_.drive);
            if (e.is_directory()) mappar_.insert(namn);
            else innehall_[namn] = bytes(e.path());
        }
    }

    TestHost& aterstall() {
        // The drive: what the inputs added goes, what they changed comes back.
        std::vector<fs::path> bort;
        // Paths to drop are collected first and removed after the walk, because removing entries
        // during a recursive iteration would disturb the iterator.
        for (const auto& e : fs::recursive_directory_iterator(host_.drive)) {
            const fs::path namn = fs::relative(e.path(), host_.drive);
            if (e.is_directory() ? mappar_.count(namn) == 0 : innehall_.count(namn) == 0) bort.push_back(e.path());
        }
        for (const fs::path& p : bort) fs::remove_all(p);
        // Folders are recreated before any file is rewritten, so each rewritten file has its
        // parent folder.
        for (const fs::path& m : mappar_) fs::create_directories(host_.drive / m);
        // A file is rewritten only when its bytes differ, which leaves unchanged files untouched.
        for (const auto& [namn, b] : innehall_)
            if (bytes(host_.drive / namn) != b) std::ofstream(host_.drive / namn, std::ios::binary) << b;
        start_.aterstall(*host_.form);
        host_.window = fonster_;
        host_.printer = skrivare_;
        host_.files = filer_;
        host_.dialogs = dialoger_;
        return host_;
    }

private:
    TestHost host_;
    Helbild start_;
    rt::RecordingCanvas fonster_, skrivare_;
    rt::Files filer_;
    ScriptedDialogs dialoger_;
    std::set<fs::path> mappar_;
    std::map<fs::path, std::string> innehall_;
};

// The two saves side by side, numbered, for the report of a finding.
void visa(const std::vector<std::string>& forsta, const std::vector<std::string>& andra) {
    for (size_t n = 0; n < std::max(forsta.size(), andra.size()); ++n)
        std::fprintf(stderr, "%3zu %-30s| %s\n", n + 1, n < forsta.size() ? forsta[n].c_str() : "",
                     n < andra.size() ? andra[n].c_str() : "");
}

}  // namespace

TestHost& fonster(int nr) {
    // nr indexes this array directly, so only 0 and 1 are valid.
    static std::unique_ptr<Startlage> lagen[2];
    if (!lagen[nr]) {
        // The drives live in memory where the system has it: an input
        // writes, renames and removes a few dozen files, and on a busy disk
        // each of them waits for the disk's journal.
        if (fs::is_directory("/dev/shm")) setenv("TMPDIR", "/dev/shm", 0);
        lagen[nr] = std::make_unique<Startlage>();
    }
    return lagen[nr]->aterstall();
}

void fynd(const std::string& vad) {
    std::fprintf(stderr, "veltrum fuzz: %s\n", vad.c_str());
    std::abort();
}

void sparaoppnaspara(Form1& f) {
    const std::vector<std::string> forsta = f.projektrader();
    TestHost& h = fonster(1);
    h.writeFile("c:\\sparad.vtb", forsta);
    if (!h.form->lasprojektfil("c:\\sparad.vtb")) {
        visa(forsta, {});
        fynd("the program refuses its own save: " + h.messageTexts().back());
    }
    const std::vector<std::string> andra = h.form->projektrader();
    if (andra == forsta) return;
    visa(forsta, andra);
    size_t i = 0;
    while (i < forsta.size() && i < andra.size() && forsta[i] == andra[i]) ++i;
    const auto rad = [](const std::vector<std::string>& v, size_t n) { return n < v.size() ? v[n] : "(none)"; };
    fynd("save, open and save give different lines: line " + std::to_string(i + 1) + " \"" + rad(forsta, i) +
         "\" became \"" + rad(andra, i) + "\"");
}

void finitaresultat(const Form1& f) {
    // Results are checked only while resgiltig marks them valid.
    if (f.resgiltig != 0 && !f.resultatandliga()) fynd("valid results hold a value that is no number");
}
