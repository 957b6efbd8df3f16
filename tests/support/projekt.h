// Project files in the tests: a file written from lines and read into a
// model, the header of a plain beam for files of a few sections, and the
// save-as panel used as the user uses it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "support/rader.h"
#include "support/testhost.h"

inline const std::string kFil = "c:\\projekt\\balk.vtb";
// The history folder of the first window on a drive.
inline const std::string kSenaste = "c:\\dudidor\\veltrum\\senaste\\";

// Writes the lines as a project file and reads it into the host's model.
// The reader is called as the open commands call it, so that the test sees
// whether it took the file whole or refused it.
inline bool lasRader(TestHost& h, const Rader& rader) {
    h.writeFile(kFil, rader);
    h.forget();
    return h.form->lasprojektfil(kFil);
}

// The header of a beam of 5 and 5 m with nothing on it, then the lines given.
inline Rader medSektioner(const Rader& sektioner) {
    Rader r = {" 2 g", " 5", " 10", " 0", " 0", " 0", " 0 trap", " 0", " 0", " 2", " 0 styv",
               " 0",   " 0", " 0",  " 0", " 0", " 0", " 0",      "",   "",   "",   ""};
    r.insert(r.end(), sektioner.begin(), sektioner.end());
    return r;
}

// The concrete section: 26 lines, the grade first.
inline Rader armeringsrader(const std::string& grad) {
    return {"arm", grad, "II",   "2",    "30", "25", "16", "12", "10", "8", "3f12", "4",  "10c200", "-",
            "",    "",   " 150", " 200", "12", " 0", " 0", "",   "",   "",  " .5",  " 1", "2.50"};
}

// The project file the window writes now, a number's leading blank aside
// (the panels write a value they computed with it, a typed one without):
// what a save, opened and saved again, must give back.
inline Rader filenNu(TestHost& h) {
    Form1& f = *h.form;
    const std::string namn = f.filnamn;
    f.filnamn = "c:\\nu.vtb";
    f.skrivprojekt();
    f.filnamn = namn;
    Rader r = h.readFile("c:\\nu.vtb");
    for (std::string& s : r)
        if (!s.empty() && s[0] == ' ') s.erase(0, 1);
    return r;
}

// The lines that follow a tag in a file, up to the next of the given tags
// or the end.
inline Rader efterTagg(const Rader& rader, const std::string& tagg, size_t antal) {
    for (size_t i = 0; i < rader.size(); ++i)
        if (rader[i] == tagg)
            return Rader(rader.begin() + static_cast<long>(i) + 1,
                         rader.begin() + static_cast<long>(std::min(rader.size(), i + 1 + antal)));
    return {};
}

// A beam of 5 and 5 m with 10 kN/m on it, typed as a user types it.
inline void lastadbalk(TestHost& h) {
    h.typeLine("5 5");
    h.answer({"10"});
    h.choose(h.form->trap);
}

// The save-as panel opened from the menu in the folder c:\proj. The folder
// list keeps its folder between panels, and a panel reads the job number of
// the folder it opens in: the folder is chosen first.
inline void sparsom(TestHost& h, const std::string& mapp = "c:\\proj") {
    std::filesystem::create_directories(h.host(mapp));
    Form1& f = *h.form;
    f.Dir1.setPath(mapp);
    h.choose(f.sparsom);
}

// The model saved as the name typed in the save-as panel, confirmed by OK.
inline void sparasom(TestHost& h, const std::string& namn, const std::string& mapp = "c:\\proj") {
    sparsom(h, mapp);
    h.form->Text1.setText(namn);
    h.click(h.form->Command1);
}

// The file of the given name chosen in the file list of the open panel.
inline void valjfil(Form1& f, const std::string& namn) {
    const auto& filer = f.File1.files();
    const auto it = std::find(filer.begin(), filer.end(), namn);
    ASSERT_NE(it, filer.end()) << namn;
    f.File1.setListIndex(static_cast<int>(it - filer.begin()));
}

// The project "namn.vtb" of the folder opened in the open panel of a fresh
// window on the drive of h (the run hints already seen there).
inline std::unique_ptr<TestHost> oppnadIFarsktFonster(TestHost& h, const std::string& namn,
                                                      const std::string& mapp = "c:\\proj") {
    auto o = std::make_unique<TestHost>(h.drive);
    Form1& f = *o->form;
    runHintsSeen(f);
    f.Dir1.setPath(mapp);
    o->choose(f.öppna);
    valjfil(f, namn + ".vtb");
    f.File1.userDblClick();
    return o;
}
