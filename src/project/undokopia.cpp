// The undo copy: the model written into the history folder before an edit,
// and what the copies leave when a command is put back.
#include "shell/form1.h"
#include "platform/step.h"

void Form1::undokopia() {
    angerkopiaOmarkerad();
    andradSedanStart = true;
}

void Form1::undokopia(const std::vector<std::string>& rader) {
    const rt::Behall behall(kopiansRader);
    kopiansRader = &rader;
    undokopia();
}

void Form1::angerkopiaOmarkerad() {
    histspar = -1;
    angerspar = -1;
    spar_Click();
    angerspar = 0;
    histspar = 0;
}

void Form1::historikkopia() {
    histspar = -1;
    spar_Click();
    histspar = 0;
}

void Form1::angerkopia(const std::string& kommando) {
    sistakom = kommando;
    undokopia();
}

// Every undo copy holds a beam as it stood before an edit, so the beam left
// on the screen is in none of them once the window has edited or undone.
// The end of the program writes it as the newest copy (a history copy, not a
// save of the project): the next session's undo gives it back first.
void Form1::slutkopia() {
    if (andradSedanStart) undokopia();
}

void Form1::behallAngerkopior(const std::function<void()>& aterstall) {
    const bool angra = ångra.visible();
    const auto kopior = angerkopior;
    const int egna = egnaAngerkopior;
    const std::string mapp = historikMapp;
    aterstall();
    ångra.setVisible(angra);
    angerkopior = kopior;
    egnaAngerkopior = egna;
    historikMapp = mapp;
}
