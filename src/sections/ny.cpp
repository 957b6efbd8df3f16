// The sections' part of the reset "&Ny".
#include "shell/form1.h"

using namespace rt;

// No section: the section table keeps its rows, its count empties it; the
// material options go, and so do the marks of a hat section and of a
// channel or angle (the next beam's section sets them again); the kind is a
// new window's (a beam with no section has no self weight to note on its
// page); the steel families are offered again (Ctrl+E is HEA at once), as
// the steel grade dialog offers them.
void Form1::nySektioner() {
    step([&] {
        hattval = 0;
        ulprofil = 0;
        rostfritt = 0;
        klass3ok = 0;
        stalval = 0;
        hattsiffror = 0;
        profkod = 7;
        antstyv = 0;
        alum.setChecked(false);
    });
    step([&] {
        for (ui::MenuItem* m :
             {&egepro, &usp, &unp, &Lstål, &ipe, &hea, &kkrproil, &heb, &hem, &tubes, &hatt})
            m->setVisible(true);
    });
    step([&] {
        for (int i = 0; i <= 1202; ++i) styv2pkt(i) = 0;
    });
    step([&] {
        for (int i = 0; i <= antdel; ++i) {
            styvpkt(i) = 0;
            hojdpkt(i) = 0;
        }
    });
}
