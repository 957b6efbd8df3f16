// The editing pattern that every command of the beam model follows, and the
// checks and menu states that the commands share.
#include "shell/form1.h"

using namespace rt;

void Form1::redigera(const Redigering& r, const std::function<bool()>& andra) {
    if (!r.ord.empty()) sistakom = r.ord;
    // A command that ends without a change (a cancelled question, a refused
    // answer) leaves the model, the results and the menus as they were; the
    // undo copy stays.
    const bool andrad = alltEllerInget([&] {
        // The undo copy holds the model as it was before the command.
        if (r.kopia == Kopia::Alltid || (r.kopia == Kopia::EjVidAngra && angerlas != -1)) undokopia();
        if (r.inaktuell) resgiltig = 0;
        if (r.geometri) {
            linvald = 0;
            sprickorBock(false);
        }
        if (!andra()) return false;
        // Whatever the command moved, the loads stay on the beam, each with
        // its ends in order.
        avkortaLaster();
        return true;
    });
    if (!andrad) return;

    const bool replay = angerlas == -1;
    if (replay && r.vidAngra == VidAngra::Inget) return;
    const bool redraw = !(replay && r.vidAngra == VidAngra::IngenRitning);
    if (r.betong && btgval != 0) lasbetongpanel();
    switch (r.avslut) {
        case Avslut::Ritning:
        case Avslut::RitningKorning:
            forbered(0);
            ritindata(0, 0);
            if (r.avslut == Avslut::RitningKorning && autokor != 0) run_Click();
            break;
        case Avslut::KorningEllerRitning:
        case Avslut::KorningEllerBild:
            if (autokor != 0) {
                run_Click();
            } else if (redraw) {
                if (r.avslut == Avslut::KorningEllerRitning) forbered(0);
                ritindata(0, 0);
            }
            break;
        case Avslut::BildKorning:
            ritindata(0, 0);
            if (autokor != 0) run_Click();
            break;
        case Avslut::Korning:
            run_Click();
            break;
        case Avslut::Bild:
            ritindata(0, 0);
            break;
        case Avslut::Inget:
            break;
    }
}

int Form1::fraga(int nr) {
    int count = 0;
    std::string prompt = medd(nr), deflt;
    inmat(inltext, count, prompt, deflt);
    if (count != 20 && !rentInmat(count)) return 20;
    return count;
}

void Form1::vagra(const char* sv, const char* en) { MsgBox(engelska != 0 ? en : sv, mbOKOnly); }

void Form1::andmenyer() {
    konsv.setChecked(vkonsl != 0 && vkons == 0);
    konsh.setChecked(hkonsl != 0 && hkons == 0);
    inspv.setCaption(medd(vinsp == 1 ? 242 : 241));
    insph.setCaption(medd(hinsp == 1 ? 244 : 245));
}

bool Form1::stodordning() const {
    if (antfack < 1) return false;
    for (int k = 1; k <= antfack; ++k)
        if (!(stodx(k - 1) < stodx(k))) return false;
    if (vkonsl != 0 && !(vkonsl > stodx(0) && vkonsl <= stodx(1))) return false;
    if (hkonsl != 0 && !(hkonsl >= stodx(antfack - 1) && hkonsl < stodx(antfack))) return false;
    return true;
}

int Form1::synligafack() const { return antfack + vkons + hkons; }
