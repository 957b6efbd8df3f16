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

    // The start screen: the tip label, the span prompt over the input line
    // and the language button; the sheet list below them.
    Label2.move(35, 50, 570, 24);
    Label1.move(35, 86, 400, 12);
    Text3.move(35, 100, 300, 16);
    Command4.move(327, 171.5, 80, 18);
    Combo34.move(35, 122, 140, 16);
    Combo34.setVisible(false);

    // Load grids (their tops are set again at the first focus of the input
    // line), the reinforcement grid with its OK button and the tendon grid
    // over the concrete panel.
    Grid1.move(4, 330, 561, 240);
    Grid2.move(4, 570, 561, 170);
    Grid5.move(4, 570, 561, 100);
    Grid3.move(4, 300, 561, 150);
    Grid4.move(4, 262, 561, 130);
    for (ui::Grid* g : {&Grid1, &Grid2, &Grid3, &Grid4, &Grid5}) {
        g->setRows(4);
        g->setVisible(false);
    }
    Grid3.setCols(12);
    Grid4.setCols(6);
    Command5.move(570, 302, 62, 18);

    // Panels along the bottom edge, hidden until their commands show them.
    Frame1.move(4, 330, 632, 176);
    Frame2.move(4, 396, 632, 110);
    Frame3.move(4, 410, 420, 96);
    Frame4.move(4, 410, 480, 96);
    Frame1.setCaption("");
    for (ui::Frame* f : {&Frame1, &Frame2, &Frame3, &Frame4}) f->setVisible(false);

    // Travelling loads: each row of fields under its heading label, whose
    // runs of blanks space the headings over the fields.
    Label27.move(6, 6, 300, 12);
    Label30.move(6, 20, 616, 22);
    Label31.move(6, 44, 616, 11);
    Text10.move(6, 55, 90, 16);
    Text8.move(111, 55, 90, 16);
    Text9.move(212, 55, 90, 16);
    Label35.move(6, 74, 616, 22);
    Text12.move(6, 97, 90, 16);
    Text11.move(111, 97, 90, 16);
    Label3.move(6, 116, 616, 11);
    Text13.move(6, 127, 90, 16);
    Text14.move(104, 127, 90, 16);
    Text15.move(208, 127, 80, 16);
    Text16.move(296, 127, 84, 16);
    Text17.move(390, 127, 84, 16);
    Option1.move(6, 150, 100, 16);
    Option2.move(111, 150, 100, 16);
    Command6.move(548, 148, 76, 20);

    // Concrete: five rows of captioned boxes (general values, top and
    // bottom reinforcement, base reinforcement or strands, stirrups and
    // shrinkage), the check boxes and buttons in a column on the right.
    const auto pair = [](ui::Control& label, ui::Control& box, int column, double top) {
        const double left = 6 + 108 * column;
        label.move(left, top + 3, 48, 12);
        box.move(left + 50, top, 54, 16);
    };
    Combo7.move(6, 8, 48, 16);
    Combo1.move(56, 8, 54, 16);
    pair(Label12, Combo4, 1, 8);
    pair(Label26, Combo17, 2, 8);
    pair(Label24, Combo15, 3, 8);
    pair(Label23, Combo14, 4, 8);
    pair(Label10, Combo2, 0, 28);
    pair(Label13, Combo5, 1, 28);
    pair(Label16, Combo8, 2, 28);
    pair(Label42, Combo25, 3, 28);
    Combo35.move(438, 28, 104, 16);
    pair(Label11, Combo3, 0, 48);
    pair(Label14, Combo6, 1, 48);
    pair(Label17, Combo9, 2, 48);
    pair(Label25, Combo16, 3, 48);
    pair(Label50, Combo32, 4, 48);
    pair(Label18, Combo10, 0, 68);
    pair(Label20, Combo11, 1, 68);
    pair(Label21, Combo13, 2, 68);
    pair(Label19, Combo12, 3, 68);
    pair(Label43, Combo26, 0, 88);
    pair(Label44, Combo27, 1, 88);
    pair(Label45, Combo28, 2, 88);
    pair(Label48, Combo30, 3, 88);
    pair(Label49, Combo31, 4, 88);
    Command2.move(548, 7, 78, 18);
    Check1.move(548, 28, 80, 16);
    Check3.move(548, 48, 80, 16);
    Check2.move(548, 68, 80, 16);
    Command8.move(548, 87, 78, 18);

    // Steel: captions and boxes on the left, options on the right.
    Label32.move(6, 11, 80, 12);
    Combo18.move(90, 8, 50, 16);
    Label33.move(6, 31, 80, 12);
    Combo19.move(90, 28, 90, 16);
    Label36.move(6, 51, 84, 12);
    Combo20.move(90, 48, 90, 16);
    Check4.move(196, 8, 216, 16);
    Check5.move(196, 28, 216, 16);
    Option3.move(196, 48, 90, 16);
    Option4.move(290, 48, 100, 16);
    Command9.move(340, 72, 72, 18);

    // Timber: the boxes under the heading labels, whose runs of blanks
    // space the headings over the boxes; the options on the right.
    Label38.move(6, 6, 230, 11);
    Combo21.move(6, 18, 90, 16);
    Combo22.move(110, 18, 110, 16);
    Label41.move(6, 40, 230, 11);
    Combo23.move(6, 52, 60, 16);
    Combo24.move(79, 52, 60, 16);
    Combo29.move(240, 18, 110, 16);
    Command10.move(396, 17, 76, 18);
    Label37.move(240, 40, 230, 11);
    Check6.move(240, 52, 230, 16);
    Check7.move(6, 74, 220, 16);
    Check8.move(240, 74, 230, 16);

    // The file panel: the document header fields with their captions on
    // the left, the drive and folder lists, the file list and the buttons,
    // hidden until a project is saved or opened. The filter box and the
    // second OK button are never shown.
    const auto field = [](ui::Control& label, ui::Control& box, double top, double width) {
        label.move(63.8, top + 3.5, 68, 14);
        box.move(134, top, width, 17);
    };
    field(Label7, Text6, 152, 190);
    field(Label6, Text5, 172.8, 190);
    field(Label8, Text2, 193.5, 91);
    field(Label22, Text1, 214.3, 91);
    field(Label4, Text4, 234.5, 91);
    Drive1.move(231, 193, 91, 17);
    Dir1.move(231, 213, 91, 200);
    File1.move(134, 256.4, 91, 200);
    Command1.move(327, 150.5, 80, 18);
    command13.move(327, 193, 80, 18);
    Command3.move(327, 214.3, 80, 18);
    Text7.move(327, 236, 80, 17);
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &Drive1, &Dir1, &File1, &Label22, &Text1, &Label4, &Text4, &Label6, &Text5, &Label7,
             &Text6, &Label8, &Text7, &Command5, &command13, &Command1, &Command3, &Text2})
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
    Text11.KeyPress = [this](int& k) { Text11_KeyPress(k); };
    Text12.KeyPress = [this](int& k) { Text12_KeyPress(k); };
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
