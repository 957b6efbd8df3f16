// The help command of the main window while a load grid or the
// reinforcement grid is shown.
#include "shell/form1.h"

namespace {

// One English text serves both load grids whenever the English option is set; only the Swedish
// help is split between the line-load and point-load grids.
constexpr const char* kGridHelpEnglish =
    "Click in the cells and write. Begin in the cell for loadgroup. Write 1 to 5 for load acc to "
    "Swedish code, p for permanent load, v for wind and s for snow. Your own loadcases can be "
    "numbered 8 to 9. Don´t forget psi and psi1 in your own loadcases! For loadarea (to reduce load "
    "up to 30%) see Swedish code. Axial forces are given by an n in the column for coordinates for "
    "poncual loads. If the n is followed by a number the load will acp with an excenticity for "
    "example n50 or n-80. Delete the name of the loadcase to delete all of the row. Rightclick to "
    "delete the cell or backspace to delete the last digit. Crl+c to copy one grid and crl+w to "
    "write. Several cells can be selected as in Excel. Then doubleclick to write. Shift+click in "
    "row 1 will hide the grid.";

// Swedish help for Grid1, the line-load grid, in which a click on column 1 draws that row's load
// group.
constexpr const char* kLineGridHelp =
    "Klicka i rutorna och skriv. Börja med rutorna för lastgrupp. Skriv 1 till 5 för last enl BKR, "
    "p för permanent,  v för vind och s för snö. Egna lastfall 8 till 9. Glöm inte att fylla i "
    "rutorna för psi och psi1 i egna lastfall! Med 'lastyta' menas belastande area enl BKR, för att "
    "reducera lasten. Radera lastfallsnamnet för att radera hela raden. Vänsterklicka i kolumn 1 så "
    "ser du det aktuella lastfalet grafiskt. Klickning med högerknappen raderar hela rutan och "
    "backspace sista siffran. Crl+c kopierar och crl+v skiver ut detta värde i andra celler. Håll "
    "nere shift när du klickar i rad 1 för att släcka fönstret. Flera celler kan väljas som i "
    "Excel. Sedan dubbelklickar du in dem. Ett t i rutan för b0 ger en triangulär last. Ett a i "
    "rutan för a1 ger likadana laster i varje fack. Ett p i samma ruta proportionerar trianglarna "
    "mot facken";

// Swedish help for Grid2; a leading "n" under a1 or a2 turns the entry into a normal force rather
// than a point load.
constexpr const char* kPointGridHelp =
    "Du kan ange två punktlaster på samma rad. Normalkraft vid stöd 1 erhålls om du under a1 "
    "skriver ett n. Normalkraft vid stöd 2 erhålls om du under a2 skriver ett n. Skriver du t ex "
    "n250 får du excentriciteten 250 mm ovanför balken.  Vänsterklicka i kolumn 1 så ser du det "
    "aktuella lastfalet grafiskt. Håll nere shift när du klickar i rad 1 för att släcka fönstret. "
    "Flera celler kan väljas som i Excel. Sedan dubbelklickar du in dem. ";

}  // namespace

// Picks the help by which grid is showing, checked in a fixed order: the load grids first, then
// Grid3, and otherwise the general help.
void Form1::jälp_Click() {
    // When Grid1 and Grid2 are both visible, Grid1 wins, so the line-grid text is shown.
    if (Grid1.visible() || Grid2.visible()) {
        if (engelska != 0) MsgBox(kGridHelpEnglish);
        else MsgBox(Grid1.visible() ? kLineGridHelp : kPointGridHelp);
    } else if (Grid3.visible()) {
        // Reached only when neither load grid is visible, even if Grid3 is open at the same time.
        MsgBox(medd(140));
    } else {
        // With no grid visible, the main window's ordinary help is shown.
        visahjalp();
    }
}
