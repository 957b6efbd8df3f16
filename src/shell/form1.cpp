// Creation of the main window: the design captions, positions and
// visibility of its controls, and the wiring of their events to the handlers.
#include "shell/form1.h"

using namespace vb;

Form1::Form1(Services& services) : sys(services) {
    design();
    wireHandlers();
    File1.lister = [this](const std::string& path, const std::string& pattern) {
        return files().fileNames(path, pattern);
    };
}

void Form1::setCaption(const std::string& s) {
    caption_ = s;
    if (onCaptionChanged) onCaptionChanged();
}

int Form1::MsgBox(const std::string& text, int buttons, const std::string& title) {
    return sys.dialogs.msgBox(text, buttons, title.empty() ? kAppTitle : title);
}

std::string Form1::InputBox(const std::string& prompt, const std::string& title,
                            const std::string& deflt, double xTwips, double yTwips) {
    return sys.dialogs.inputBox(prompt, title.empty() ? kAppTitle : title, deflt, xTwips, yTwips);
}

namespace {

// Places the controls of a panel in rows of `perRow` cells of the given size,
// starting below the panel's title line.
void flow(const std::vector<ui::Control*>& cs, int perRow, double w, double h) {
    int i = 0;
    for (ui::Control* c : cs) {
        c->move(6 + (i % perRow) * (w + 4), 14 + (i / perRow) * (h + 4), w, h);
        ++i;
    }
}

}  // namespace

void Form1::design() {
    caption_ = "      Veltrum 8.0";

    // Swedish design captions and tooltips of the panels and the window's controls.
    // Captions given as message texts are written by the language fill.
    Option2.setCaption("Lastgrupp 2");
    Option2.setToolTip("Ge puntlaster när denna ring är aktiverad.");
    Option1.setCaption("Lastgrupp 1");
    Option1.setToolTip("Ge puntlaster när denna ring är aktiverad.");
    Command6.setCaption("Klart");
    Label3.setCaption("PK huvudlast                     Åktillskott i %                       PK sidolast                    PK-min sidolast               H-moment i %");
    Label35.setCaption("Eventuellt miniavstånd från grupp 1 vänster last til grupp 2 höger last.                                                               Miniavstånd från grupp 2 vänster last til grupp 1 höger last. (överlappning -1)");
    Label31.setCaption("Sträcka vänster                    Sträcka höger                     Stegning");
    Label30.setCaption("Ge punkt och trapetslaster på vanligt sätt! Gruppen börjar åka från angivet avstånd till vänster och slutar på det angivna avståndet till höger.                                                                          ");
    Label27.setCaption("Åkande laster");
    Text13.setToolTip("Partialkoefficient när denna last är huvudlast.");
    Text15.setToolTip("Partialkoefficient när denna last ej är huvudlast.");
    Text16.setToolTip("Minsta partialkoefficient när denna last ej är huvudlast. Välj 0 om detta kan ge farligare lastställning.");
    Text17.setToolTip("Tillhörande moment i y-led i % av moment i x-led.");
    Grid5.setToolTip("Kolumn för \"a\" är koordinat , och kolumn för \"area * l\" är belastande area gånger hävarm.");
    Check3.setCaption("Prefab-kontroll");
    Check3.setToolTip("Minskar armering 5%");
    Check1.setToolTip("Höjer tvärkraftskapcitet för last nära stöd");
    Check2.setCaption("Spännarmering");
    Command8.setCaption("Linkoordinater");
    Command8.setToolTip("Om dutar bort linläge i en eller två punkter fås en rak linförning mellan intilliggande punkter");
    Command2.setCaption("OK");
    Label50.setCaption("Avformn.");
    Label50.setToolTip("Om plattan spricker upp vid avformning ligger dessa sprickor kvar i bruksstadiet.");
    Label49.setCaption("Max");
    Label49.setToolTip("Ger en krökningsradie som påverkar momentfördelningenn i bruksstadie");
    Label48.setCaption("Krymp");
    Label48.setToolTip("Påverkar nedböjning");
    Label45.setCaption("c");
    Label44.setCaption("Diameter");
    Label43.setCaption("Byglar");
    Label42.setCaption("Min antal");
    Label42.setToolTip("Denna minimiarmering anväds för att beräkna nedböjning och sprickvidd även om det erfordras mindre armering i brottstadie");
    Label26.setCaption("Zetabruk");
    Label26.setToolTip("Säkerhetsfaktor för betongens draghållfasthet i bruksstadie");
    Label25.setCaption("Min antal");
    Label25.setToolTip("Denna minimiarmering anväds för att beräkna nedböjning och sprickvidd även om det erfordras mindre armering i brottstadie");
    Label24.setCaption("Zetalång");
    Label24.setToolTip("Säkerhetsfaktor för betongens draghållfasthet för sprickvidd");
    Label23.setCaption("Kryptal");
    Label23.setToolTip("Påverkar nedböjning åch pelares bärförmåga");
    Label21.setCaption("Täckskikt");
    Label20.setCaption("Diameter");
    Label19.setCaption("     c  ");
    Label18.setCaption("Basarm uk");
    Label17.setCaption("Täckskikt");
    Label16.setCaption("Täckskikt");
    Label14.setCaption("Diameter");
    Label13.setCaption("Diameter");
    Label12.setCaption("Säk.klass");
    Label11.setCaption("Arm uk");
    Label10.setCaption("Arm ök");
    Option4.setCaption("Visar sigma");
    Option3.setCaption("Visar Mrd");
    Command9.setCaption("OK");
    Label36.setCaption("  Snäva toleranser");
    Label32.setCaption("Säkerhetsklass");
    Command10.setCaption("OK");
    Label41.setCaption("Klimatklass             Tillv.-kontroll");
    Label38.setCaption("Säkerhetsklass                    Material");
    command13.setCaption("Avbryt");
    Command5.setCaption("OK");
    Command4.setCaption("English");
    Command3.setCaption("OK");
    Command1.setCaption("OK");
    Label22.setCaption("Filnamn");
    Label8.setCaption("Konstruktör");
    Label7.setCaption("Projekt");
    Label6.setCaption("Dokumentnamn");
    Label4.setCaption("Littera");
    Label2.setCaption("  ");

    // The input line and the tip label along the top of the drawing.
    Text3.move(4, 32, 300, 14);
    Label2.move(310, 32, 250, 14);
    Command4.move(580, 32, 56, 14);

    // Load grids (their tops are set again at the first focus of the input
    // line), the reinforcement and tendon grids.
    Grid1.move(4, 330, 561, 240);
    Grid2.move(4, 570, 561, 170);
    Grid5.move(4, 570, 561, 100);
    Grid3.move(4, 300, 561, 150);
    Grid4.move(4, 300, 561, 150);
    for (ui::Grid* g : {&Grid1, &Grid2, &Grid3, &Grid4, &Grid5}) {
        g->setRows(4);
        g->setVisible(false);
    }
    Grid3.setCols(12);
    Grid4.setCols(6);

    // Panels, hidden until their commands show them.
    Frame1.move(4, 330, 632, 176);
    Frame2.move(4, 290, 632, 216);
    Frame3.move(4, 400, 420, 106);
    Frame4.move(4, 400, 480, 106);
    Frame1.setCaption("");
    for (ui::Frame* f : {&Frame1, &Frame2, &Frame3, &Frame4}) f->setVisible(false);

    flow({&Label27, &Label30}, 1, 616, 14);
    Label30.move(6, 30, 616, 24);
    Label31.move(6, 58, 616, 12);
    flow({&Text10, &Text8, &Text9}, 3, 90, 14);
    for (ui::Control* c : {&Text10, &Text8, &Text9}) c->setTop(72);
    Label35.move(6, 90, 616, 12);
    Text11.move(6, 104, 90, 14);
    Text12.move(100, 104, 90, 14);
    Label3.move(6, 122, 616, 12);
    int col = 0;
    for (ui::Control* c : {&Text13, &Text14, &Text15, &Text16, &Text17}) c->move(6 + 94 * col++, 136, 90, 14);
    Option1.move(6, 156, 90, 14);
    Option2.move(100, 156, 90, 14);
    Command6.move(560, 156, 60, 16);

    flow({&Label10, &Combo2, &Label13, &Combo5, &Label16, &Combo8, &Label11, &Combo3, &Label14,
          &Combo6, &Label17, &Combo9, &Label12, &Combo1, &Label23, &Combo14, &Label24, &Combo15,
          &Label25, &Combo16, &Label26, &Combo17, &Label42, &Combo4, &Label43, &Combo26, &Label44,
          &Combo27, &Label45, &Combo28, &Label48, &Combo25, &Label49, &Combo30, &Label50, &Combo32,
          &Label18, &Combo13, &Label19, &Combo10, &Label20, &Combo11, &Label21, &Combo12, &Combo7,
          &Combo31, &Combo35},
         8, 72, 14);
    Check1.move(6, 176, 150, 14);
    Check2.move(160, 176, 110, 14);
    Check3.move(274, 176, 110, 14);
    Command8.move(388, 176, 100, 16);
    Command2.move(560, 194, 60, 16);

    Label32.move(6, 14, 90, 14);
    Combo18.move(100, 14, 60, 14);
    Label33.move(6, 32, 90, 14);
    Combo19.move(100, 32, 120, 14);
    Label36.move(6, 50, 90, 14);
    Combo20.move(100, 50, 120, 14);
    Check4.move(230, 14, 180, 14);
    Check5.move(230, 32, 180, 14);
    Option3.move(230, 50, 90, 14);
    Option4.move(320, 50, 90, 14);
    Command9.move(350, 84, 60, 16);

    Label38.move(6, 14, 300, 12);
    Combo21.move(6, 28, 90, 14);
    Combo22.move(150, 28, 90, 14);
    Label41.move(6, 46, 300, 12);
    Combo23.move(6, 60, 90, 14);
    Combo24.move(150, 60, 90, 14);
    Combo29.move(250, 28, 110, 14);
    Label37.move(250, 46, 220, 12);
    Check6.move(250, 60, 220, 14);
    Check7.move(6, 80, 220, 14);
    Check8.move(250, 80, 220, 14);
    Command10.move(410, 28, 60, 16);

    // The file panel: folders and files, the document header fields and
    // its buttons, hidden until a project is saved or opened.
    Drive1.move(420, 60, 216, 14);
    Dir1.move(420, 78, 216, 110);
    File1.move(420, 192, 216, 110);
    Label22.move(420, 306, 70, 14);
    Text1.move(494, 306, 142, 14);
    Label4.move(420, 324, 70, 14);
    Text4.move(494, 324, 142, 14);
    Label6.move(420, 342, 70, 14);
    Text5.move(494, 342, 142, 14);
    Label7.move(420, 360, 70, 14);
    Text6.move(494, 360, 142, 14);
    Label8.move(420, 378, 70, 14);
    Text7.move(494, 378, 142, 14);
    Command5.move(420, 398, 60, 16);
    command13.move(486, 398, 60, 16);
    Command1.move(552, 398, 40, 16);
    Command3.move(596, 398, 40, 16);
    Text2.move(420, 420, 216, 14);
    Label1.move(420, 438, 216, 14);
    Combo34.move(420, 456, 216, 14);
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &Drive1, &Dir1, &File1, &Label22, &Text1, &Label4, &Text4, &Label6, &Text5, &Label7,
             &Text6, &Label8, &Text7, &Command5, &command13, &Command1, &Command3, &Text2, &Label1,
             &Combo34})
        c->setVisible(false);
    Picture1.move(0, 30, 640, 480);
    Picture1.setVisible(false);
}

void Form1::wireHandlers() {
    alum.Click = [this] { alum_Click(); };
    arkiv.Click = [this] { arkiv_Click(); };
    arlaster.Click = [this] { arlaster_Click(); };
    armdirekt.Click = [this] { armdirekt_Click(); };
    armer.Click = [this] { armer_Click(); };
    armök.Click = [this] { armök_Click(); };
    auto_.Click = [this] { auto_Click(); };
    avall.Click = [this] { avall_Click(); };
    avp.Click = [this] { avp_Click(); };
    avtrap.Click = [this] { avtrap_Click(); };
    ben.Click = [this] { ben_Click(); };
    bort.Click = [this] { bort_Click(); };
    btgbreddvar.Click = [this] { btgbreddvar_Click(); };
    btgE.Click = [this] { btgE_Click(); };
    btgmater.Click = [this] { btgmater_Click(); };
    btgpel.Click = [this] { btgpel_Click(); };
    btgplatta.Click = [this] { btgplatta_Click(); };
    Check2.Click = [this] { Check2_Click(); };
    Check3.Click = [this] { Check3_Click(); };
    Check4.Click = [this] { Check4_Click(); };
    Check5.Click = [this] { Check5_Click(); };
    Check6.Click = [this] { Check6_Click(); };
    Check7.Click = [this] { Check7_Click(); };
    Combo10.Click = [this] { Combo10_Click(); };
    Combo14.Click = [this] { Combo14_Click(); };
    Combo15.Click = [this] { Combo15_Click(); };
    Combo16.Change = [this] { Combo16_Change(); };
    Combo16.Click = [this] { Combo16_Click(); };
    Combo18.Click = [this] { Combo18_Click(); };
    Combo19.Click = [this] { Combo19_Click(); };
    Combo1.Change = [this] { Combo1_Change(); };
    Combo1.Click = [this] { Combo1_Click(); };
    Combo20.Click = [this] { Combo20_Click(); };
    Combo20.KeyPress = [this](int& k) { Combo20_KeyPress(k); };
    Combo22.Click = [this] { Combo22_Click(); };
    Combo23.Click = [this] { Combo23_Click(); };
    Combo23.LostFocus = [this] { Combo23_LostFocus(); };
    Combo23.Scroll = [this] { Combo23_Scroll(); };
    Combo25.Change = [this] { Combo25_Change(); };
    Combo25.Click = [this] { Combo25_Click(); };
    Combo2.Click = [this] { Combo2_Click(); };
    Combo34.Click = [this] { Combo34_Click(); };
    Combo3.Click = [this] { Combo3_Click(); };
    Combo4.Click = [this] { Combo4_Click(); };
    Combo5.Click = [this] { Combo5_Click(); };
    Combo6.Click = [this] { Combo6_Click(); };
    Combo7.Click = [this] { Combo7_Click(); };
    Combo8.Click = [this] { Combo8_Click(); };
    Combo9.Change = [this] { Combo9_Change(); };
    Combo9.Click = [this] { Combo9_Click(); };
    Command10.Click = [this] { Command10_Click(); };
    command13.Click = [this] { command13_Click(); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command4.Click = [this] { Command4_Click(); };
    Command5.Click = [this] { Command5_Click(); };
    Command6.Click = [this] { Command6_Click(); };
    Command8.Click = [this] { Command8_Click(); };
    Command9.Click = [this] { Command9_Click(); };
    datamoment.Click = [this] { datamoment_Click(); };
    datanedb.Click = [this] { datanedb_Click(); };
    dataskj.Click = [this] { dataskj_Click(); };
    datastyv.Click = [this] { datastyv_Click(); };
    datatvärk.Click = [this] { datatvärk_Click(); };
    datevinkelä.Click = [this] { datevinkelä_Click(); };
    datmomin.Click = [this] { datmomin_Click(); };
    detalj.Click = [this] { detalj_Click(); };
    Dir1.Change = [this] { Dir1_Change(); };
    Dir1.KeyPress = [this](int& k) { Dir1_KeyPress(k); };
    Drive1.Change = [this] { Drive1_Change(); };
    Drive1.KeyPress = [this](int& k) { Drive1_KeyPress(k); };
    egeneg.Click = [this] { egeneg_Click(); };
    egent0.Click = [this] { egent0_Click(); };
    egepro.Click = [this] { egepro_Click(); };
    egesväng.Click = [this] { egesväng_Click(); };
    egetstål.Click = [this] { egetstål_Click(); };
    emodul.Click = [this] { emodul_Click(); };
    euler.Click = [this] { euler_Click(); };
    fackändr.Click = [this] { fackändr_Click(); };
    File1.DblClick = [this] { File1_DblClick(); };
    File1.KeyPress = [this](int& k) { File1_KeyPress(k); };
    flytl.Click = [this] { flytl_Click(); };
    förk.Click = [this] { förk_Click(); };
    Grid1.Click = [this] { Grid1_Click(); };
    Grid1.DblClick = [this] { Grid1_DblClick(); };
    Grid1.KeyPress = [this](int& k) { Grid1_KeyPress(k); };
    Grid1.MouseDown = [this](int b, int s, double x, double y) { Grid1_MouseDown(b, s, x, y); };
    Grid1.SelChange = [this] { Grid1_SelChange(); };
    Grid2.Click = [this] { Grid2_Click(); };
    Grid2.DblClick = [this] { Grid2_DblClick(); };
    Grid2.KeyPress = [this](int& k) { Grid2_KeyPress(k); };
    Grid2.MouseDown = [this](int b, int s, double x, double y) { Grid2_MouseDown(b, s, x, y); };
    Grid2.SelChange = [this] { Grid2_SelChange(); };
    Grid3.DblClick = [this] { Grid3_DblClick(); };
    Grid3.KeyPress = [this](int& k) { Grid3_KeyPress(k); };
    Grid3.MouseDown = [this](int b, int s, double x, double y) { Grid3_MouseDown(b, s, x, y); };
    Grid3.SelChange = [this] { Grid3_SelChange(); };
    Grid4.DblClick = [this] { Grid4_DblClick(); };
    Grid4.KeyPress = [this](int& k) { Grid4_KeyPress(k); };
    Grid4.MouseDown = [this](int b, int s, double x, double y) { Grid4_MouseDown(b, s, x, y); };
    Grid4.SelChange = [this] { Grid4_SelChange(); };
    Grid5.KeyPress = [this](int& k) { Grid5_KeyPress(k); };
    gridlast.Click = [this] { gridlast_Click(); };
    gridlastm.Click = [this] { gridlastm_Click(); };
    gridlastpu.Click = [this] { gridlastpu_Click(); };
    gridrörlig.Click = [this] { gridrörlig_Click(); };
    hatt.Click = [this] { hatt_Click(); };
    hea.Click = [this] { hea_Click(); };
    heb.Click = [this] { heb_Click(); };
    hem.Click = [this] { hem_Click(); };
    influpp.Click = [this] { influpp_Click(); };
    infmom.Click = [this] { infmom_Click(); };
    inftvär.Click = [this] { inftvär_Click(); };
    insph.Click = [this] { insph_Click(); };
    inspv.Click = [this] { inspv_Click(); };
    ipe.Click = [this] { ipe_Click(); };
    jälp.Click = [this] { jälp_Click(); };
    kkrproil.Click = [this] { kkrproil_Click(); };
    konsh.Click = [this] { konsh_Click(); };
    konsv.Click = [this] { konsv_Click(); };
    krok.Click = [this] { krok_Click(); };
    ledallbort.Click = [this] { ledallbort_Click(); };
    ledbort.Click = [this] { ledbort_Click(); };
    ledflytt.Click = [this] { ledflytt_Click(); };
    leds.Click = [this] { leds_Click(); };
    linjemom.Click = [this] { linjemom_Click(); };
    linjenedb.Click = [this] { linjenedb_Click(); };
    linjetvär.Click = [this] { linjetvär_Click(); };
    Lstål.Click = [this] { Lstål_Click(); };
    lutbalk.Click = [this] { lutbalk_Click(); };
    modul.Click = [this] { modul_Click(); };
    movee.Click = [this] { movee_Click(); };
    nedrör.Click = [this] { nedrör_Click(); };
    normalkr.Click = [this] { normalkr_Click(); };
    ny.Click = [this] { ny_Click(); };
    nyaspv.Click = [this] { nyaspv_Click(); };
    nyttstd.Click = [this] { nyttstd_Click(); };
    om.Click = [this] { om_Click(); };
    Option1.Click = [this] { Option1_Click(); };
    Option2.Click = [this] { Option2_Click(); };
    Option3.Click = [this] { Option3_Click(); };
    Option4.Click = [this] { Option4_Click(); };
    partial.Click = [this] { partial_Click(); };
    plast.Click = [this] { plast_Click(); };
    plastflytt.Click = [this] { plastflytt_Click(); };
    plmbruk.Click = [this] { plmbruk_Click(); };
    plmlång.Click = [this] { plmlång_Click(); };
    pmom.Click = [this] { pmom_Click(); };
    preint.Click = [this] { preint_Click(); };
    rbruk.Click = [this] { rbruk_Click(); };
    rittr.Click = [this] { rittr_Click(); };
    run.Click = [this] { run_Click(); };
    runn.Click = [this] { runn_Click(); };
    s8.Click = [this] { s8_Click(); };
    skjuv.Click = [this] { skjuv_Click(); };
    slut.Click = [this] { slut_Click(); };
    spar.Click = [this] { spar_Click(); };
    sparsom.Click = [this] { sparsom_Click(); };
    sprickor.Click = [this] { sprickor_Click(); };
    sprin.Click = [this] { sprin_Click(); };
    stdfrsk.Click = [this] { stdfrsk_Click(); };
    stort.Click = [this] { stort_Click(); };
    styvbort.Click = [this] { styvbort_Click(); };
    styvplott.Click = [this] { styvplott_Click(); };
    stålkval.Click = [this] { stålkval_Click(); };
    symm.Click = [this] { symm_Click(); };
    tbalk.Click = [this] { tbalk_Click(); };
    Text10.KeyPress = [this](int& k) { Text10_KeyPress(k); };
    Text13.KeyPress = [this](int& k) { Text13_KeyPress(k); };
    Text14.KeyPress = [this](int& k) { Text14_KeyPress(k); };
    Text15.KeyPress = [this](int& k) { Text15_KeyPress(k); };
    Text16.KeyPress = [this](int& k) { Text16_KeyPress(k); };
    Text1.KeyPress = [this](int& k) { Text1_KeyPress(k); };
    Text2.Change = [this] { Text2_Change(); };
    Text2.KeyPress = [this](int& k) { Text2_KeyPress(k); };
    Text3.DblClick = [this] { Text3_DblClick(); };
    Text3.GotFocus = [this] { Text3_GotFocus(); };
    Text3.KeyPress = [this](int& k) { Text3_KeyPress(k); };
    Text4.Change = [this] { Text4_Change(); };
    Text4.KeyPress = [this](int& k) { Text4_KeyPress(k); };
    Text4.LostFocus = [this] { Text4_LostFocus(); };
    Text5.Change = [this] { Text5_Change(); };
    Text5.KeyPress = [this](int& k) { Text5_KeyPress(k); };
    Text6.Change = [this] { Text6_Change(); };
    Text6.LostFocus = [this] { Text6_LostFocus(); };
    Text8.KeyPress = [this](int& k) { Text8_KeyPress(k); };
    Text9.KeyPress = [this](int& k) { Text9_KeyPress(k); };
    tot.Click = [this] { tot_Click(); };
    trap.Click = [this] { trap_Click(); };
    traä.Click = [this] { traä_Click(); };
    trpp.Click = [this] { trpp_Click(); };
    träkval.Click = [this] { träkval_Click(); };
    ttbalk.Click = [this] { ttbalk_Click(); };
    tubes.Click = [this] { tubes_Click(); };
    tvär.Click = [this] { tvär_Click(); };
    unp.Click = [this] { unp_Click(); };
    uppfjä.Click = [this] { uppfjä_Click(); };
    uppstyv.Click = [this] { uppstyv_Click(); };
    usp.Click = [this] { usp_Click(); };
    visayl.Click = [this] { visayl_Click(); };
    zoombak.Click = [this] { zoombak_Click(); };
    åklast.Click = [this] { åklast_Click(); };
    ångra.Click = [this] { ångra_Click(); };
    ångrazoom.Click = [this] { ångrazoom_Click(); };
    öppna.Click = [this] { öppna_Click(); };
}
