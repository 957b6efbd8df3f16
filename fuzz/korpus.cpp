// Writes the seed corpus of the project reader: a few beams typed, loaded
// and saved through the file panel as a user does, so that the seeds are
// files the program itself writes.
//   fuzz_korpus <folder>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/testhost.h"

namespace {

namespace fs = std::filesystem;

// Saves the model through the save-as panel under c:\korpus\<namn>.vtb.
void spara(TestHost& h, const std::string& namn) {
    Form1& f = *h.form;
    fs::create_directories(h.host("c:\\korpus"));
    h.choose(f.sparsom);
    f.Dir1.setPath("c:\\korpus");
    f.Text1.setText(namn);
    h.click(f.Command1);
}

struct Modell {
    const char* namn;
    std::function<void(TestHost&)> bygg;
};

// Spans with line and point loads, calculated.
void balk(TestHost& h) {
    h.typeLine("5 5");
    h.answer({"10"});
    h.choose(h.form->trap);
    h.answer({"20 2.5"});
    h.choose(h.form->plast);
    h.runCalculation();
}

// Cantilevers at both ends, a point moment, a hinge and a spring.
void konsol(TestHost& h) {
    h.typeLine("2 6 3");
    h.choose(h.form->konsv);
    h.choose(h.form->konsh);
    h.answer({"5"});
    h.choose(h.form->trap);
    h.answer({"10 4"});
    h.choose(h.form->pmom);
    h.answer({"1 2"});
    h.choose(h.form->sprin);
    h.runCalculation();
}

// Load-grid rows with comments, a category label and a wind row.
void grid(TestHost& h) {
    h.typeLine("6 6");
    Form1& f = *h.form;
    f.pkmod = -1;
    f.nrader1 = 2;
    const std::vector<std::vector<std::string>> rader1 = {
        {"Permanent", "p", "", "4", "", "", "", "", "", "", "egentyngd", ""},
        {"Snö", "1", "", "8", "", "", "", "", "", "", "Snö", "tak"},
    };
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c <= 11; ++c) f.Grid1.setCell(r + 1, c, rader1[r][c]);
    f.nrader5 = 1;
    const std::vector<std::string> rad5 = {"", "1", "", "8", "", "", "", "12", "a", "a"};
    for (int c = 0; c <= 9; ++c) f.Grid5.setCell(1, c, rad5[c]);
}

// A concrete beam with its panel's values.
void betong(TestHost& h) {
    h.typeLine("4 6");
    Form1& f = *h.form;
    f.btgval = -1;
    f.spannval = -1;
    f.Combo1.setText("C30/37");
    f.Combo11.setText(" 7.5");
    h.answer({"12"});
    h.choose(f.trap);
}

// A steel beam: HEA 200 in S275, safety class 3, the code's own partial
// coefficients under a name, and a document header.
void stal(TestHost& h) {
    h.typeLine("5 5");
    Form1& f = *h.form;
    f.Combo19.setText("S275J");
    f.Combo18.setText("3");
    h.answer({"10"});
    h.choose(f.trap);
    h.answer({"1.35 1 1 0.9 1.2", "EN 1990"});
    h.choose(f.partial);
    f.projnamn = "Projekt A";
    f.littera = "K-01";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_korpus <folder>\n");
        return 2;
    }
    const fs::path ut = argv[1];
    fs::create_directories(ut);
    const Modell modeller[] = {{"balk", balk}, {"konsol", konsol}, {"grid", grid}, {"betong", betong}, {"stal", stal}};
    for (const Modell& m : modeller) {
        TestHost h;
        m.bygg(h);
        spara(h, m.namn);
        const fs::path fil = h.host(std::string("c:\\korpus\\") + m.namn + ".vtb");
        if (!fs::exists(fil)) {
            std::fprintf(stderr, "fuzz_korpus: %s was not saved\n", m.namn);
            return 1;
        }
        fs::copy_file(fil, ut / fil.filename(), fs::copy_options::overwrite_existing);
    }
    return 0;
}
