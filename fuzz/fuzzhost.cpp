#include "fuzzhost.h"

#include <cstdio>
#include <cstdlib>

void fynd(const std::string& vad) {
    std::fprintf(stderr, "veltrum fuzz: %s\n", vad.c_str());
    std::abort();
}

void sparaoppnaspara(Form1& f) {
    const std::vector<std::string> forsta = f.projektrader();
    TestHost h;
    h.writeFile("c:\\sparad.vtb", forsta);
    if (!h.form->lasprojektfil("c:\\sparad.vtb")) fynd("the program refuses its own save");
    if (h.form->projektrader() != forsta) fynd("save, open and save give different lines");
}

void finitaresultat(const Form1& f) {
    if (f.resgiltig != 0 && !f.resultatandliga()) fynd("valid results hold a value that is no number");
}
