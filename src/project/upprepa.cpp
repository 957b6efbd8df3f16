// The space bar in the input line: the last command again.
#include "shell/form1.h"

#include <utility>

// Runs again the command whose word is stored in sistakom. angerkopia(kommando) stores that word
// just before it makes its undo copy, so the space bar repeats the last command that went through
// angerkopia.
void Form1::upprepa() {
    // The words that the commands store in sistakom, and their handlers.
    static const std::pair<const char*, void (Form1::*)()> kommandon[] = {
        {"ledflytt", &Form1::ledflytt_Click},     {"hatt", &Form1::hatt_Click},
        {"tubes_Click", &Form1::tubes_Click},     {"kkrproil_Click", &Form1::kkrproil_Click},
        {"tbalk_Click", &Form1::tbalk_Click},     {"normalkr", &Form1::normalkr_Click},
        {"datastyv", &Form1::datastyv_Click},     {"bbalk", &Form1::btgE_Click},
        {"btgplatta", &Form1::btgplatta_Click},   {"egeprof", &Form1::egepro_Click},
        {"pmom_Click", &Form1::pmom_Click},       {"plast_Click", &Form1::plast_Click},
        {"trap_Click", &Form1::trap_Click},       {"bort", &Form1::bort_Click},
        {"L", &Form1::Lstål_Click},               {"datamoment", &Form1::datamoment_Click},
        {"datanedb", &Form1::datanedb_Click},     {"datatvärk", &Form1::datatvärk_Click},
        {"datevinkelä", &Form1::datevinkelä_Click}, {"ben", &Form1::ben_Click},
        {"armökn", &Form1::armök_Click},          {"emodul", &Form1::emodul_Click},
        {"fackändr", &Form1::fackändr_Click},     {"hea", &Form1::hea_Click},
        {"heb", &Form1::heb_Click},               {"hem", &Form1::hem_Click},
        {"usp", &Form1::usp_Click},               {"influpp", &Form1::influpp_Click},
        {"infmom", &Form1::infmom_Click},         {"inftvär", &Form1::inftvär_Click},
        {"ipe", &Form1::ipe_Click},               {"krok", &Form1::krok_Click},
        {"leds", &Form1::leds_Click},             {"move", &Form1::movee_Click},
        {"nyttstd", &Form1::nyttstd_Click},       {"nyaspv", &Form1::nyaspv_Click},
        {"plastflytt", &Form1::plastflytt_Click}, {"print", &Form1::preint_Click},
        {"sprin", &Form1::sprin_Click},           {"stdfrsk", &Form1::stdfrsk_Click},
        {"traä", &Form1::traä_Click},             {"uppbred1", &Form1::uppfjä_Click},
        {"uppbredd", &Form1::uppstyv_Click},      {"modul_Click", &Form1::modul_Click},
    };
    // The table is searched in order, and the first entry whose word equals sistakom exactly runs.
    // The comparison is case-sensitive std::string equality. A word with no entry, including an
    // empty sistakom, does nothing. Words need not match their handler names: "bbalk" runs
    // btgE_Click and "print" runs preint_Click. The table is the only place that links a word to
    // its handler.
    for (const auto& [ord, kommando] : kommandon)
        if (sistakom == ord) {
            (this->*kommando)();
            // Stops after one handler. Otherwise, a handler that changes sistakom could match a
            // later entry and run a second command in the same key press.
            return;
        }
}
