// The settings files: the options file namn.txt with its writer and reader,
// the help counters of jalp.txt, the folder rules of genv.txt, the one-line
// settings and the file-existence test. A file that is missing or cannot be
// read leaves its variables as they were, with no message.
#include "shell/form1.h"

using namespace rt;

namespace {

const std::string kNamn = "c:\\dudidor\\veltrum\\namn.txt";
const std::string kJalp = "c:\\dudidor\\veltrum\\jalp.txt";

// The lines of a settings file read one by one. A read past the end gives
// the last line read again ("" when none was), as a short file has always
// been read.
class SettingsLines {
public:
    SettingsLines(const Files& files, const std::string& path) : lines_(files.readLines(path)) {}
    bool ended() const { return next_ >= lines_.size(); }
    const std::string& next() {
        if (!ended()) last_ = lines_[next_++];
        return last_;
    }

private:
    std::vector<std::string> lines_;
    size_t next_ = 0;
    std::string last_;
};

// An option word of the options file: `on` when the menu item is ticked.
std::string word(const ui::MenuItem& item, const char* on, const char* off) {
    return item.checked() ? on : off;
}

}  // namespace

double Form1::finnsfil(const std::string& path) {
    if (path.empty()) return 0;
    try {
        InFile f(files(), path);
        return -1;
    } catch (const Fault&) {
        return 0;
    }
}

void Form1::sparnamn() {
    step([&] {
        sigmastart = int16(sigmaval);
        std::vector<std::string> lines = {konstruktor, littera, dokumentnamn, projnamn, Str(sigmastart),
                                          CStr(mrdval), CStr(trapk), CStr(stalval)};
        for (int i = 0; i <= 5; ++i) lines.push_back(mall8(i));
        for (double v : {double(rbrukval), lasglid, friktkoef, vinkavv, linarea, linrelax}) lines.push_back(CStr(v));
        lines.push_back(Combo2.text());
        lines.push_back(lintyp);
        lines.push_back("Arial");
        // The user's choice: shear deformations set aside for a run (their
        // item unticked, skjuvval kept) are still chosen.
        lines.push_back(skjuv.checked() || skjuvval != 0 ? "skj" : "ejsk");
        lines.push_back(word(rittr, "rit", "erit"));
        lines.push_back(word(flytl, "fly", "efly"));
        lines.push_back(CStr(ylgrans));
        lines.push_back(word(nedrör, "nedrö", "ejnedrö"));
        lines.push_back(word(stort, "stor", "ejstor"));
        lines.push_back(permval != 0 ? "prm" : "eprm");
        lines.push_back(word(stort, "sto", "små"));
        lines.push_back(Combo22.text());
        files().writeLines(kNamn, lines);
    });
}

void Form1::lasnamn() {
    // The report prints in Arial, at least in size 8, also on a first start
    // without the settings file.
    step([&] { dev(0).fontName = "Arial"; });
    if (skrivstorlek <= 6) skrivstorlek = 8;
    if (finnsfil(kNamn) == 0) {
        lintyp = "BSTD1860";
        lasglid = 5;
        friktkoef = 0.05;
        vinkavv = 0.001;
        linrelax = 0.04;
        return;
    }
    step([&] {
        SettingsLines in(files(), kNamn);
        // Lines 1 to 4: a line missing at the end of the file changes nothing.
        for (std::string* s : {&konstruktor, &littera, &dokumentnamn, &projnamn}) {
            if (!in.ended()) *s = in.next();
        }
        // Lines 5 to 22.
        step([&] { sigmastart = int16(Val(in.next())); });
        for (int i = 0; i < 3; ++i) in.next();  // mrdval, trapk, stalval: not read back
        for (int i = 0; i <= 5; ++i) mall8(i) = in.next();
        step([&] { rbrukval = int16(Val(in.next())); });
        const auto orDefault = [&](double deflt) {
            const double v = Val(in.next());
            return v == 0 ? deflt : v;
        };
        lasglid = orDefault(5);
        friktkoef = orDefault(0.05);
        if (friktkoef == 0.06) friktkoef = 0.05;
        vinkavv = orDefault(0.001);
        linarea = orDefault(1.5);
        linrelax = orDefault(0.04);
        if (const std::string& grade = in.next(); !grade.empty()) {
            Combo2.setText(grade);
            Combo3.setText(grade);
        }
        if (const std::string& typ = in.next(); typfil == 0) lintyp = typ.empty() ? "BSTD1860" : typ;
        // Lines 23 to 32 only as far as the file goes.
        const std::function<void(const std::string&)> later[] = {
            // The report prints in Arial whatever the line says.
            [](const std::string&) {},
            [&](const std::string& s) { skjuvdeformationerValda(s == "skj"); },
            [&](const std::string& s) { rittrBock(s == "rit"); },
            [&](const std::string& s) { granslastBock(s == "fly"); },
            [&](const std::string& s) {
                if (Val(s) > 0) {
                    ylgrans = Val(s);
                    visayl.setChecked(true);
                }
            },
            [&](const std::string& s) {
                if (s == "nedrö") nedrör.setChecked(true);
            },
            [&](const std::string& s) {
                if (s == "stor") stort.setChecked(true);
            },
            [&](const std::string& s) {
                if (s == "prm") permval = -1;
            },
            [&](const std::string& s) { stort.setChecked(s == "sto"); },
            [&](const std::string& s) { Combo22.setText(s); },
        };
        for (const auto& apply : later) {
            if (in.ended()) break;
            apply(in.next());
        }
    });
}

void Form1::lasjalp() {
    if (finnsfil(kJalp) == 0) return;
    step([&] {
        SettingsLines in(files(), kJalp);
        for (int* counter : {&jalplinje, &jalppunkt, &jalpreserv, &jalpvind, &jalpkor, &jalptack}) {
            const std::string& line = in.next();
            step([&] { *counter = int16(Val(line)); });
        }
    });
}

void Form1::sparjalp() {
    step([&] {
        std::vector<std::string> lines;
        for (int counter : {jalplinje, jalppunkt, jalpreserv, jalpvind, jalpkor, jalptack})
            lines.push_back(Str(counter));
        files().writeLines(kJalp, lines);
    });
}

void Form1::lasgenv() {
    if (finnsfil("genv.txt") == 0) return;
    step([&] {
        SettingsLines in(files(), "genv.txt");
        // Groups of four lines, closed by a group whose sub-folder line reads
        // "0". A file without that line ends the list at its end; no more
        // than ten rules fit.
        for (int rule = 0; rule <= 9 && !in.ended(); ++rule) {
            genvtext(rule, 0) = in.next();
            const std::string& shortest = in.next();
            step([&] { genvlangd(rule, 0) = int16(Val(shortest)); });
            const std::string& longest = in.next();
            step([&] { genvlangd(rule, 1) = int16(Val(longest)); });
            genvtext(rule, 1) = in.next();
            antgenv = rule + 1;
            if (genvtext(rule, 1) == "0") break;
        }
    });
}
