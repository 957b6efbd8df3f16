// Creation of the main window: the design captions, positions and
// visibility of its controls, and the wiring of their events to the handlers.
#include "shell/form1.h"

using namespace rt;

// Builds the window in a fixed order. design() sets every caption, position and visibility, then
// wireHandlers() attaches the handlers by control name, then the two key set-ups run, and last the
// file list gets its lister. wireHandlers finds each control in `controls` and calls fault for any
// name it cannot find, so every control its tables name must be findable once design has run.
Form1::Form1(Services& services) : sys(services) {
    design();
    wireHandlers();
    // F5 calculates whenever a calculation is offered: the concrete panel
    // hides "Beräkning" while the menu bar's "Beräkning F5" stays.
    runn.setSameCommand(run);
    // These run after the tables are wired. Wiring assigns each event's std::function, so anything
    // these assign to an event the tables also wire replaces the table's handler rather than
    // adding to it.
    stalfamiljtangenter();
    direktlasttangenter();
    // The lister captures this and asks files() on every call, so the listing shows the directory
    // as it is when File1 lists it, not as it was at construction. The pattern is passed on
    // unchanged.
    File1.lister = [this](const std::string& path, const std::string& pattern) {
        return files().fileNames(path, pattern);
    };
}

// The caption is stored before the listener is told, so a listener that reads the caption sees the
// new text. With no listener set, only the stored text changes. design() writes caption_ directly,
// so the first caption reaches no listener.
void Form1::setCaption(const std::string& s) {
    caption_ = s;
    if (onCaptionChanged) onCaptionChanged();
}

// An empty title becomes kAppTitle, so callers can pass "" to get the application's own title. The
// buttons code and the dialog's answer pass through unchanged.
int Form1::MsgBox(const std::string& txt, int buttons, const std::string& title) {
    return sys.dialogs.msgBox(txt, buttons, title.empty() ? kAppTitle : title);
}

// Uses the same empty-title rule as MsgBox. The default text and the position, in twips, go to the
// dialog as given, and the dialog's text comes back as the result.
std::string Form1::InputBox(const std::string& prompt, const std::string& title,
                            const std::string& deflt, double xTwips, double yTwips) {
    return sys.dialogs.inputBox(prompt, title.empty() ? kAppTitle : title, deflt, xTwips, yTwips);
}

// Only sets up the window. It writes captions and tooltips first, then geometry and visibility,
// and wires nothing. Positions are given as move(left, top, width, height); the panel sums in the
// comments below read them that way.
void Form1::design() {
    // The caption is assigned directly, bypassing setCaption, so onCaptionChanged is not called
    // while the window is being built.
    caption_ = "      Veltrum 8.0";

    // Swedish design captions and tooltips of the panels and the window's controls.
    // Captions given as message texts are written by the language fill.
    Option2.setCaption("Lastgrupp 2");
    // Both load-group options carry the same tooltip. The active one decides which group the point
    // loads go to.
    Option2.setToolTip("Ge puntlaster när denna ring är aktiverad.");
    Option1.setCaption("Lastgrupp 1");
    Option1.setToolTip("Ge puntlaster när denna ring är aktiverad.");
    Command6.setCaption("Klart");
    // Holds five headings, one for each of the boxes Text13, Text14, Text15, Text16 and Text17
    // placed under it. Its blanks line the headings up with the boxes' left edges, so a changed
    // box position needs the blanks adjusted too.
    Label3.setCaption("PK huvudlast                     Åktillskott i %                       PK sidolast                    PK-min sidolast               H-moment i %");
    // Holds two headings, over Text12 at the left and Text11 at the right. The second heading's
    // text says -1 there means overlap.
    Label35.setCaption("Eventuellt miniavstånd från grupp 1 vänster last til grupp 2 höger last.                                                               Miniavstånd från grupp 2 vänster last til grupp 1 höger last. (överlappning -1)");
    // Holds three headings, over Text10, Text8 and Text9 in that order from the left.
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
    // The steel panel has one button: Esc closes it as its OK does, as Esc
    // answers a message box that has only OK.
    Command9.setCancel(true);
    // So has the travelling-load panel: Esc acts as its button, "Avbryt"
    // while nothing was edited, "OK" after.
    Command6.setCancel(true);
    Label36.setCaption("  Snäva toleranser");
    Label32.setCaption("Säkerhetsklass");
    Command10.setCaption("OK");
    Label41.setCaption("Klimatklass             Tillv.-kontroll");
    Label38.setCaption("Säkerhetsklass                    Material");
    command13.setCaption("Avbryt");
    // Esc closes the file panel as "Avbryt" does, where it is shown.
    command13.setCancel(true);
    Command5.setCaption("OK");
    Command4.setCaption("English");
    Command3.setCaption("OK");
    Command1.setCaption("OK");
    Label22.setCaption("Filnamn");
    Label8.setCaption("Konstruktör");
    Label7.setCaption("Projekt");
    Label6.setCaption("Dokumentnamn");
    Label4.setCaption("Littera");
    // Two blanks, so the tip label shows nothing until other code writes its text.
    Label2.setCaption("  ");

    // The start screen: the tip label, the span prompt over the input line
    // and the language button; the sheet list below them.
    Label2.move(35, 50, 570, 24);
    // The span prompt's top is 86 and its height 12, so it ends at 98, just above the input line
    // Text3 at 100.
    Label1.move(35, 86, 400, 12);
    Text3.move(35, 100, 300, 16);
    Command4.move(327, 171.5, 80, 18);
    // Combo34 sits six units below Text3's bottom (100 + 16 = 116) and starts hidden.
    Combo34.move(35, 122, 140, 16);
    Combo34.setVisible(false);

    // Load grids (their tops are set again at the first focus of the input
    // line), the reinforcement grid with its OK button and the tendon grid
    // over the concrete panel.
    Grid1.move(4, 330, 561, 240);
    // Grid1's top plus height is 330 + 240 = 570, where Grid2 and Grid5 both begin. Those two
    // share one left and top, so they overlap if both are shown.
    Grid2.move(4, 570, 561, 170);
    Grid5.move(4, 570, 561, 100);
    Grid3.move(4, 300, 561, 150);
    Grid4.move(4, 262, 561, 130);
    // Every grid gets four rows and starts hidden. Grid3 and Grid4 are changed to three rows right
    // after, so their setRows must stay after this loop or the loop's four would win.
    for (ui::Grid* g : {&Grid1, &Grid2, &Grid3, &Grid4, &Grid5}) {
        g->setRows(4);
        g->setVisible(false);
    }
    Grid3.setRows(3);
    Grid4.setRows(3);
    // Only Grid3 and Grid4 get a column count here: twelve and six. The other grids keep whatever
    // columns they already have.
    Grid3.setCols(12);
    Grid4.setCols(6);
    // Placed just right of the grids' right edge (4 + 561 = 565) at top 302, level with Grid3's
    // top of 300. It is one of the controls hidden at the end of design().
    Command5.move(570, 302, 62, 18);

    // Panels along the bottom edge, hidden until their commands show them.
    Frame1.move(4, 330, 632, 176);
    // Every frame ends at the same bottom line: 330 + 176, 396 + 110 and 410 + 96 all give 506. A
    // frame whose height changes needs its top moved by the same amount to stay on that edge.
    Frame2.move(4, 396, 632, 110);
    Frame3.move(4, 410, 420, 96);
    Frame4.move(4, 410, 480, 96);
    // Frame1 alone gets an empty caption, so it shows no title text.
    Frame1.setCaption("");
    for (ui::Frame* f : {&Frame1, &Frame2, &Frame3, &Frame4}) f->setVisible(false);

    // Travelling loads: each row of fields under its heading label, whose
    // runs of blanks space the headings over the fields.
    Label27.move(6, 6, 300, 12);
    // Each heading label ends where its row of fields begins. Label31 ends at 44 + 11 = 55, where
    // Text10, Text8 and Text9 start. Label35 ends at 74 + 22 = 96, with its fields at 97. Label3
    // ends at 116 + 11 = 127, with its fields at 127.
    Label30.move(6, 20, 616, 22);
    Label31.move(6, 44, 616, 11);
    // These three fields are 90 wide, at lefts 6, 111 and 212, under the three headings of
    // Label31.
    Text10.move(6, 55, 90, 16);
    Text8.move(111, 55, 90, 16);
    Text9.move(212, 55, 90, 16);
    Label35.move(6, 74, 616, 22);
    Text12.move(6, 97, 90, 16);
    Text11.move(111, 97, 90, 16);
    Label3.move(6, 116, 616, 11);
    // The five fields are 90, 90, 80, 84 and 84 wide. Text13, Text15, Text16 and Text17 carry the
    // tooltips set above; Text14 has none.
    Text13.move(6, 127, 90, 16);
    Text14.move(104, 127, 90, 16);
    Text15.move(208, 127, 80, 16);
    Text16.move(296, 127, 84, 16);
    Text17.move(390, 127, 84, 16);
    // The two load-group options sit side by side below the factor fields.
    Option1.move(6, 150, 100, 16);
    Option2.move(111, 150, 100, 16);
    // Command6 is the panel's only button, set to answer Esc above. It sits at the right end of
    // the option row.
    Command6.move(548, 148, 76, 20);

    // Concrete: five rows of captioned boxes (general values, top and
    // bottom reinforcement, base reinforcement or strands, stirrups and
    // shrinkage), the check boxes and buttons on the right.
    panelLayout();

    // Steel: captions and boxes on the left, options on the right.
    Label32.move(6, 11, 80, 12);
    // Each steel caption is three units below its box's top (11 against 8, 31 against 28, 51
    // against 48), so the 12-high text sits level with the 16-high box. The boxes start at 90,
    // where the 80-wide captions from 6 end (the 84-wide Label36 ends at 90 too).
    Combo18.move(90, 8, 50, 16);
    Label33.move(6, 31, 80, 12);
    Combo19.move(90, 28, 90, 16);
    Label36.move(6, 51, 84, 12);
    Combo20.move(90, 48, 90, 16);
    // The right column starts at 196, past the widest box (90 + 90 = 180). Option3 and Option4
    // choose between showing Mrd and showing sigma.
    Check4.move(196, 8, 216, 16);
    Check5.move(196, 28, 216, 16);
    Option3.move(196, 48, 90, 16);
    Option4.move(290, 48, 100, 16);
    // The panel's one button, set in design() to answer Esc as well. It sits under the right
    // column, ending at 340 + 72 = 412, the right edge of Check4 and Check5 (196 + 216).
    Command9.move(340, 72, 72, 18);

    // Timber: the boxes under the heading labels, whose runs of blanks
    // space the headings over the boxes; the options on the right.
    Label38.move(6, 6, 230, 11);
    // Label38 ends at 6 + 11 = 17 and its boxes start at 18. Label41 ends at 40 + 11 = 51 and its
    // boxes start at 52. Each box lies under the matching run of its heading's text.
    Combo21.move(6, 18, 90, 16);
    Combo22.move(110, 18, 110, 16);
    Label41.move(6, 40, 230, 11);
    Combo23.move(6, 52, 60, 16);
    Combo24.move(79, 52, 60, 16);
    Combo29.move(240, 18, 110, 16);
    // The timber panel's OK sits at the right of the first row of boxes.
    Command10.move(396, 17, 76, 18);
    // Label37 heads the check box Check6 below it, in the right column at 240, matching Combo29
    // above.
    Label37.move(240, 40, 230, 11);
    Check6.move(240, 52, 230, 16);
    Check7.move(6, 74, 220, 16);
    Check8.move(240, 74, 230, 16);

    // The file panel, hidden until a project is saved or opened. The filter
    // box and the second OK button are never shown.
    filpanelplats(true);
    // Command3 and Text7 share the left edge 327 with the language button Command4.
    Command3.move(327, 214.3, 80, 18);
    Text7.move(327, 236, 80, 17);
    // Every control of the file panel starts hidden, along with Command5, the grids' OK button.
    // Showing the panel has to make the wanted ones visible one by one.
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &filpanelRam, &Drive1, &Dir1, &File1, &Label22, &Text1, &Label4, &Text4, &Label6, &Text5, &Label7,
             &Text6, &Label8, &Text7, &Command5, &command13, &Command1, &Command3, &Text2})
        c->setVisible(false);
    // Picture1 covers 640 by 480 from top 30 and starts hidden.
    Picture1.move(0, 30, 640, 480);
    Picture1.setVisible(false);
}

// The events of the controls and their handlers, by the control's name in
// the window: one table row per event rather than one lambda per handler.
void Form1::wireHandlers() {
    // Each row names a control, a pointer to one of ui::Control's no-argument event members, and
    // the Form1 handler for it. A control can appear in several rows with different events, as
    // Combo1 does with Change, Click and LostFocus. If the same control and event appeared twice,
    // the later row would replace the earlier one. The tables are static, so they are built once
    // and shared by every Form1.
    static const struct {
        const char* control;
        // A pointer to a std::function data member lets the one loop below assign Click, Change,
        // DblClick, GotFocus, LostFocus, Scroll or SelChange alike.
        std::function<void()> ui::Control::*event;
        void (Form1::*handler)();
    } events[] = {
        {"alum", &ui::Control::Click, &Form1::alum_Click},
        {"arkiv", &ui::Control::Click, &Form1::arkiv_Click},
        {"arlaster", &ui::Control::Click, &Form1::arlaster_Click},
        {"armdirekt", &ui::Control::Click, &Form1::armdirekt_Click},
        {"armer", &ui::Control::Click, &Form1::armer_Click},
        {"armök", &ui::Control::Click, &Form1::armök_Click},
        {"auto", &ui::Control::Click, &Form1::auto_Click},
        {"avall", &ui::Control::Click, &Form1::avall_Click},
        {"avp", &ui::Control::Click, &Form1::avp_Click},
        {"avtrap", &ui::Control::Click, &Form1::avtrap_Click},
        {"ben", &ui::Control::Click, &Form1::ben_Click},
        {"bort", &ui::Control::Click, &Form1::bort_Click},
        {"btgbreddvar", &ui::Control::Click, &Form1::btgbreddvar_Click},
        {"btgE", &ui::Control::Click, &Form1::btgE_Click},
        {"btgmater", &ui::Control::Click, &Form1::btgmater_Click},
        {"btgpel", &ui::Control::Click, &Form1::btgpel_Click},
        {"btgplatta", &ui::Control::Click, &Form1::btgplatta_Click},
        {"Check2", &ui::Control::Click, &Form1::Check2_Click},
        {"Check3", &ui::Control::Click, &Form1::Check3_Click},
        {"Check4", &ui::Control::Click, &Form1::Check4_Click},
        {"Check5", &ui::Control::Click, &Form1::Check5_Click},
        {"Check6", &ui::Control::Click, &Form1::Check6_Click},
        {"Check7", &ui::Control::Click, &Form1::Check7_Click},
        {"Combo10", &ui::Control::Click, &Form1::Combo10_Click},
        {"Combo14", &ui::Control::Click, &Form1::Combo14_Click},
        {"Combo15", &ui::Control::Click, &Form1::Combo15_Click},
        {"Combo16", &ui::Control::Change, &Form1::Combo16_Change},
        {"Combo16", &ui::Control::Click, &Form1::Combo16_Click},
        {"Combo18", &ui::Control::Click, &Form1::Combo18_Click},
        {"Combo19", &ui::Control::Click, &Form1::Combo19_Click},
        {"Combo1", &ui::Control::Change, &Form1::Combo1_Change},
        {"Combo1", &ui::Control::Click, &Form1::Combo1_Click},
        {"Combo1", &ui::Control::LostFocus, &Form1::Combo1_LostFocus},
        {"Combo10", &ui::Control::LostFocus, &Form1::Combo10_LostFocus},
        {"Combo12", &ui::Control::Click, &Form1::Combo12_Click},
        {"Combo13", &ui::Control::Click, &Form1::Combo13_Click},
        {"Combo13", &ui::Control::GotFocus, &Form1::Combo13_GotFocus},
        {"Combo16", &ui::Control::LostFocus, &Form1::Combo16_LostFocus},
        {"Combo25", &ui::Control::LostFocus, &Form1::Combo25_LostFocus},
        {"Combo5", &ui::Control::Change, &Form1::Combo5_Change},
        {"Combo6", &ui::Control::Change, &Form1::Combo6_Change},
        {"Combo20", &ui::Control::Click, &Form1::Combo20_Click},
        {"Combo22", &ui::Control::Click, &Form1::Combo22_Click},
        {"Combo23", &ui::Control::Click, &Form1::Combo23_Click},
        {"Combo23", &ui::Control::LostFocus, &Form1::Combo23_LostFocus},
        {"Combo23", &ui::Control::Scroll, &Form1::Combo23_Scroll},
        {"Combo25", &ui::Control::Change, &Form1::Combo25_Change},
        {"Combo25", &ui::Control::Click, &Form1::Combo25_Click},
        {"Combo2", &ui::Control::Click, &Form1::Combo2_Click},
        {"Combo34", &ui::Control::Click, &Form1::Combo34_Click},
        {"Combo3", &ui::Control::Click, &Form1::Combo3_Click},
        {"Combo4", &ui::Control::Click, &Form1::Combo4_Click},
        {"Combo5", &ui::Control::Click, &Form1::Combo5_Click},
        {"Combo6", &ui::Control::Click, &Form1::Combo6_Click},
        {"Combo7", &ui::Control::Click, &Form1::Combo7_Click},
        {"Combo8", &ui::Control::Click, &Form1::Combo8_Click},
        {"Combo9", &ui::Control::Change, &Form1::Combo9_Change},
        {"Combo9", &ui::Control::Click, &Form1::Combo9_Click},
        {"Command10", &ui::Control::Click, &Form1::Command10_Click},
        {"command13", &ui::Control::Click, &Form1::command13_Click},
        {"Command1", &ui::Control::Click, &Form1::Command1_Click},
        {"Command2", &ui::Control::Click, &Form1::Command2_Click},
        {"Command3", &ui::Control::Click, &Form1::Command3_Click},
        {"Command4", &ui::Control::Click, &Form1::Command4_Click},
        {"Command5", &ui::Control::Click, &Form1::Command5_Click},
        {"Command6", &ui::Control::Click, &Form1::Command6_Click},
        {"Command8", &ui::Control::Click, &Form1::Command8_Click},
        {"Command9", &ui::Control::Click, &Form1::Command9_Click},
        {"datamoment", &ui::Control::Click, &Form1::datamoment_Click},
        {"datanedb", &ui::Control::Click, &Form1::datanedb_Click},
        {"dataskj", &ui::Control::Click, &Form1::dataskj_Click},
        {"datastyv", &ui::Control::Click, &Form1::datastyv_Click},
        {"datatvärk", &ui::Control::Click, &Form1::datatvärk_Click},
        {"datevinkelä", &ui::Control::Click, &Form1::datevinkelä_Click},
        {"datmomin", &ui::Control::Click, &Form1::datmomin_Click},
        {"detalj", &ui::Control::Click, &Form1::detalj_Click},
        {"Dir1", &ui::Control::Change, &Form1::Dir1_Change},
        {"Drive1", &ui::Control::Change, &Form1::Drive1_Change},
        {"egeneg", &ui::Control::Click, &Form1::egeneg_Click},
        {"egent0", &ui::Control::Click, &Form1::egent0_Click},
        {"egepro", &ui::Control::Click, &Form1::egepro_Click},
        {"egesväng", &ui::Control::Click, &Form1::egesväng_Click},
        {"egetstål", &ui::Control::Click, &Form1::egetstål_Click},
        {"emodul", &ui::Control::Click, &Form1::emodul_Click},
        {"euler", &ui::Control::Click, &Form1::euler_Click},
        {"fackändr", &ui::Control::Click, &Form1::fackändr_Click},
        {"File1", &ui::Control::DblClick, &Form1::File1_DblClick},
        {"flytl", &ui::Control::Click, &Form1::flytl_Click},
        {"förk", &ui::Control::Click, &Form1::förk_Click},
        {"Grid1", &ui::Control::Click, &Form1::Grid1_Click},
        {"Grid1", &ui::Control::DblClick, &Form1::Grid1_DblClick},
        {"Grid1", &ui::Control::SelChange, &Form1::Grid1_SelChange},
        {"Grid2", &ui::Control::Click, &Form1::Grid2_Click},
        {"Grid2", &ui::Control::DblClick, &Form1::Grid2_DblClick},
        {"Grid2", &ui::Control::SelChange, &Form1::Grid2_SelChange},
        {"Grid3", &ui::Control::DblClick, &Form1::Grid3_DblClick},
        {"Grid3", &ui::Control::SelChange, &Form1::Grid3_SelChange},
        {"Grid5", &ui::Control::Click, &Form1::Grid5_Click},
        {"Grid4", &ui::Control::DblClick, &Form1::Grid4_DblClick},
        {"Grid4", &ui::Control::SelChange, &Form1::Grid4_SelChange},
        {"gridlast", &ui::Control::Click, &Form1::gridlast_Click},
        {"gridlastm", &ui::Control::Click, &Form1::gridlastm_Click},
        {"gridlastpu", &ui::Control::Click, &Form1::gridlastpu_Click},
        {"gridrörlig", &ui::Control::Click, &Form1::gridrörlig_Click},
        {"hatt", &ui::Control::Click, &Form1::hatt_Click},
        {"hea", &ui::Control::Click, &Form1::hea_Click},
        {"heb", &ui::Control::Click, &Form1::heb_Click},
        {"hem", &ui::Control::Click, &Form1::hem_Click},
        {"influpp", &ui::Control::Click, &Form1::influpp_Click},
        {"infmom", &ui::Control::Click, &Form1::infmom_Click},
        {"inftvär", &ui::Control::Click, &Form1::inftvär_Click},
        {"insph", &ui::Control::Click, &Form1::insph_Click},
        {"inspv", &ui::Control::Click, &Form1::inspv_Click},
        {"ipe", &ui::Control::Click, &Form1::ipe_Click},
        {"jälp", &ui::Control::Click, &Form1::jälp_Click},
        {"kkrproil", &ui::Control::Click, &Form1::kkrproil_Click},
        {"konsh", &ui::Control::Click, &Form1::konsh_Click},
        {"konsv", &ui::Control::Click, &Form1::konsv_Click},
        {"krok", &ui::Control::Click, &Form1::krok_Click},
        {"ledallbort", &ui::Control::Click, &Form1::ledallbort_Click},
        {"ledbort", &ui::Control::Click, &Form1::ledbort_Click},
        {"ledflytt", &ui::Control::Click, &Form1::ledflytt_Click},
        {"leds", &ui::Control::Click, &Form1::leds_Click},
        {"linjemom", &ui::Control::Click, &Form1::linjemom_Click},
        {"linjenedb", &ui::Control::Click, &Form1::linjenedb_Click},
        {"linjetvär", &ui::Control::Click, &Form1::linjetvär_Click},
        {"Lstål", &ui::Control::Click, &Form1::Lstål_Click},
        {"lutbalk", &ui::Control::Click, &Form1::lutbalk_Click},
        {"modul", &ui::Control::Click, &Form1::modul_Click},
        {"movee", &ui::Control::Click, &Form1::movee_Click},
        {"nedrör", &ui::Control::Click, &Form1::nedrör_Click},
        {"normalkr", &ui::Control::Click, &Form1::normalkr_Click},
        {"ny", &ui::Control::Click, &Form1::ny_Click},
        {"nyaspv", &ui::Control::Click, &Form1::nyaspv_Click},
        {"nyttstd", &ui::Control::Click, &Form1::nyttstd_Click},
        {"om", &ui::Control::Click, &Form1::om_Click},
        {"Option1", &ui::Control::Click, &Form1::Option1_Click},
        {"Option2", &ui::Control::Click, &Form1::Option2_Click},
        {"Option3", &ui::Control::Click, &Form1::Option3_Click},
        {"Option4", &ui::Control::Click, &Form1::Option4_Click},
        {"partial", &ui::Control::Click, &Form1::partial_Click},
        {"plast", &ui::Control::Click, &Form1::plast_Click},
        {"plastflytt", &ui::Control::Click, &Form1::plastflytt_Click},
        {"plmbruk", &ui::Control::Click, &Form1::plmbruk_Click},
        {"plmlång", &ui::Control::Click, &Form1::plmlång_Click},
        {"pmom", &ui::Control::Click, &Form1::pmom_Click},
        {"preint", &ui::Control::Click, &Form1::preint_Click},
        {"rbruk", &ui::Control::Click, &Form1::rbruk_Click},
        {"rittr", &ui::Control::Click, &Form1::rittr_Click},
        {"run", &ui::Control::Click, &Form1::run_Click},
        {"runn", &ui::Control::Click, &Form1::runn_Click},
        {"s8", &ui::Control::Click, &Form1::s8_Click},
        {"skjuv", &ui::Control::Click, &Form1::skjuv_Click},
        {"slut", &ui::Control::Click, &Form1::slut_Click},
        {"spar", &ui::Control::Click, &Form1::spar_Click},
        {"sparsom", &ui::Control::Click, &Form1::sparsom_Click},
        {"sprickor", &ui::Control::Click, &Form1::sprickor_Click},
        {"sprin", &ui::Control::Click, &Form1::sprin_Click},
        {"stdfrsk", &ui::Control::Click, &Form1::stdfrsk_Click},
        {"stort", &ui::Control::Click, &Form1::stort_Click},
        {"styvbort", &ui::Control::Click, &Form1::styvbort_Click},
        {"styvplott", &ui::Control::Click, &Form1::styvplott_Click},
        {"stålkval", &ui::Control::Click, &Form1::stålkval_Click},
        {"symm", &ui::Control::Click, &Form1::symm_Click},
        {"tbalk", &ui::Control::Click, &Form1::tbalk_Click},
        {"Text2", &ui::Control::Change, &Form1::Text2_Change},
        {"Text3", &ui::Control::DblClick, &Form1::Text3_DblClick},
        {"Text3", &ui::Control::GotFocus, &Form1::Text3_GotFocus},
        {"Text4", &ui::Control::Change, &Form1::Text4_Change},
        {"Text4", &ui::Control::LostFocus, &Form1::Text4_LostFocus},
        {"Text5", &ui::Control::Change, &Form1::Text5_Change},
        {"Text6", &ui::Control::Change, &Form1::Text6_Change},
        {"Text6", &ui::Control::LostFocus, &Form1::Text6_LostFocus},
        {"tot", &ui::Control::Click, &Form1::tot_Click},
        {"trap", &ui::Control::Click, &Form1::trap_Click},
        {"traä", &ui::Control::Click, &Form1::traä_Click},
        {"trpp", &ui::Control::Click, &Form1::trpp_Click},
        {"träkval", &ui::Control::Click, &Form1::träkval_Click},
        {"ttbalk", &ui::Control::Click, &Form1::ttbalk_Click},
        {"tubes", &ui::Control::Click, &Form1::tubes_Click},
        {"tvär", &ui::Control::Click, &Form1::tvär_Click},
        {"unp", &ui::Control::Click, &Form1::unp_Click},
        {"uppfjä", &ui::Control::Click, &Form1::uppfjä_Click},
        {"uppstyv", &ui::Control::Click, &Form1::uppstyv_Click},
        {"usp", &ui::Control::Click, &Form1::usp_Click},
        {"visayl", &ui::Control::Click, &Form1::visayl_Click},
        {"zoombak", &ui::Control::Click, &Form1::zoombak_Click},
        {"åklast", &ui::Control::Click, &Form1::åklast_Click},
        {"ångra", &ui::Control::Click, &Form1::ångra_Click},
        {"ångrazoom", &ui::Control::Click, &Form1::ångrazoom_Click},
        {"öppna", &ui::Control::Click, &Form1::öppna_Click},
    };
    // Key handlers take the key by reference. Whatever a handler leaves in it is what the
    // control's KeyPress caller holds afterwards, so a handler can change or zero the key it was
    // given.
    static const struct {
        const char* control;
        void (Form1::*handler)(int& key);
    } keyPress[] = {
        {"Combo20", &Form1::Combo20_KeyPress},
        {"Combo5", &Form1::Combo5_KeyPress},
        {"Combo6", &Form1::Combo6_KeyPress},
        {"Combo11", &Form1::Combo11_KeyPress},
        {"Combo13", &Form1::Combo13_KeyPress},
        {"Combo14", &Form1::Combo14_KeyPress},
        {"Combo15", &Form1::Combo15_KeyPress},
        {"Combo17", &Form1::Combo17_KeyPress},
        {"Combo8", &Form1::Combo8_KeyPress},
        {"Combo9", &Form1::Combo9_KeyPress},
        {"Combo16", &Form1::Combo16_KeyPress},
        {"Combo25", &Form1::Combo25_KeyPress},
        {"Combo27", &Form1::Combo27_KeyPress},
        {"Combo28", &Form1::Combo28_KeyPress},
        {"Combo30", &Form1::Combo30_KeyPress},
        {"Combo32", &Form1::Combo32_KeyPress},
        {"Dir1", &Form1::Dir1_KeyPress},
        {"Drive1", &Form1::Drive1_KeyPress},
        {"File1", &Form1::File1_KeyPress},
        {"Grid1", &Form1::Grid1_KeyPress},
        {"Grid2", &Form1::Grid2_KeyPress},
        {"Grid3", &Form1::Grid3_KeyPress},
        {"Grid4", &Form1::Grid4_KeyPress},
        {"Grid5", &Form1::Grid5_KeyPress},
        {"Text10", &Form1::Text10_KeyPress},
        {"Text11", &Form1::Text11_KeyPress},
        {"Text12", &Form1::Text12_KeyPress},
        {"Text13", &Form1::Text13_KeyPress},
        {"Text14", &Form1::Text14_KeyPress},
        {"Text15", &Form1::Text15_KeyPress},
        {"Text16", &Form1::Text16_KeyPress},
        {"Text17", &Form1::Text17_KeyPress},
        {"Text1", &Form1::Text1_KeyPress},
        {"Text2", &Form1::Text2_KeyPress},
        {"Text3", &Form1::Text3_KeyPress},
        {"Text4", &Form1::Text4_KeyPress},
        {"Text5", &Form1::Text5_KeyPress},
        {"Text8", &Form1::Text8_KeyPress},
        {"Text9", &Form1::Text9_KeyPress},
    };
    // Mouse handlers receive the button, the shift state and the pointer's x and y unchanged.
    static const struct {
        const char* control;
        void (Form1::*handler)(int button, int shift, double x, double y);
    } mouseDown[] = {
        {"Grid1", &Form1::Grid1_MouseDown},
        {"Grid2", &Form1::Grid2_MouseDown},
        {"Grid3", &Form1::Grid3_MouseDown},
        {"Grid4", &Form1::Grid4_MouseDown},
        {"Grid5", &Form1::Grid5_MouseDown},
    };
    // Finds a control by its window name. A name with nothing behind it calls fault with a message
    // such as "no control Grid6 to wire".
    const auto control = [this](const char* name) -> ui::Control& {
        ui::Control* c = controls.find(name);
        if (!c) fault(std::string("no control ") + name + " to wire");
        return *c;
    };
    // The handler pointer is copied into the closure as h, so each closure calls its own handler
    // and never depends on the loop variable w. Every closure holds this, so these events may only
    // fire while this window exists.
    for (const auto& w : events) control(w.control).*w.event = [this, h = w.handler] { (this->*h)(); };
    // The key is forwarded by reference, so a handler's change to it reaches the control's caller.
    for (const auto& w : keyPress) control(w.control).KeyPress = [this, h = w.handler](int& k) { (this->*h)(k); };
    // The four mouse values are forwarded by value, in the same order the control passes them.
    for (const auto& w : mouseDown)
        control(w.control).MouseDown = [this, h = w.handler](int b, int s, double x, double y) {
            (this->*h)(b, s, x, y);
        };
}
