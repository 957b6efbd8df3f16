// The concrete panel: its layout in the frame, and its opening, which adapts
// it to a beam-type section, a column, a slab or prestressing.
#include "shell/form1.h"

#include <algorithm>

using namespace rt;

namespace {

// The frame's size in twips; its controls are laid out in twips and scaled
// into the frame's size in window units.
constexpr double kFrameTwipsWidth = 11160, kFrameTwipsHeight = 2100;
// Row tops of the five rows.
constexpr double kRad[] = {225, 600, 975, 1350, 1725};
// Height of a box and of a label of one line, or of two lines.
constexpr double kBoxHeight = 300, kLabelHeight = 270, kTwoLines = 400;

// The height of the section the stirrups are laid out for: the height at
// the middle of the beam or, where the section does not reach the middle
// (spans typed longer after the section was given), the greatest height of
// the beam, so that a point without section gives no spacing below zero.
double balkhojd(Form1& f) {
    const double mitt = f.hojdpkt(CLng(f.antdel / 2.0));
    if (mitt > 0) return mitt;
    double storst = 0;
    for (int i = 0; i <= f.antdel; ++i) storst = std::max(storst, f.hojdpkt(i));
    return storst;
}

// A control placed in the frame by its position and size in twips (a
// negative size keeps the control's own).
void placeInPanel(Form1& f, ui::Control& c, double left, double top, double width = -1, double height = -1) {
    const double sx = f.Frame2.width() / kFrameTwipsWidth, sy = f.Frame2.height() / kFrameTwipsHeight;
    if (width < 0) width = c.width() / sx;
    if (height < 0) height = c.height() / sy;
    c.move(left * sx, top * sy, width * sx, height * sy);
}

// The opening of a beam-type section.
void btgpanelbalk(Form1& f) {
    // Least numbers of bars: a column's count bars per edge and inner bars,
    // a beam's least top and bottom bars.
    if ((f.pelarantal != 0) != (f.btgbjalke2 != 0)) f.minantok = f.minantuk = 0;
    f.pelarantal = f.btgbjalke2 != 0 ? -1 : 0;
    if (f.btgbjalke2 == 0 && (f.minantuk < 1 || f.minantuk > 100)) f.minantuk = 2;
    if ((f.btgbjalke != 0 || f.btgsnitt != 0) && (f.minantok < 1 || f.minantok > 100)) f.minantok = 2;

    // The stirrup spacing at most 750 (h - 0.03) mm and 300 mm, cut down
    // to a multiple of 10 mm.
    step([&] {
        const double smax = 750 * (balkhojd(f) - 0.03);
        if (f.bygelcc == 0 || f.bygelcc > smax) f.bygelcc = smax;
        if (f.bygelcc > 300) f.bygelcc = 300;
        f.bygelcc = Int(f.bygelcc / 10) * 10;
    });

    f.Combo16.setText(Str(f.minantuk));
    f.Combo25.setText(Str(f.minantok));
    for (ui::ComboBox* c : {&f.Combo5, &f.Combo6})
        if (c->text().empty()) c->setText("16");
    if (f.Combo8.text().empty()) f.Combo8.setText("25");

    // The stirrup row: at most the kept spacing; a slab's cross-bar spacing
    // in the box gives way to the kept stirrup spacing.
    placeInPanel(f, f.Combo28, 4200, 1725);
    if (Val(f.Combo28.text()) > f.bygelcc || (f.panelbalk == 0 && f.spannval == 0)) f.Combo28.setText(Str(f.bygelcc));
    placeInPanel(f, f.Label45, 3825, 1725 + 30, 375, kLabelHeight);
    f.Label45.setCaption("c/c");
    placeInPanel(f, f.Combo32, 8520, 960);
    placeInPanel(f, f.Label50, 7680, 960 + 30);

    // Lists.
    for (const char* s : {"2", "3", "4", "5", "6", "8"}) f.Combo12.addItem(s);
    for (const char* s : {"", "2", "3", "4", "5", "6", "7", "8"}) f.Combo25.addItem(s);
    for (const char* s : {"0", "2", "3", "4", "5", "6", "8"}) f.Combo16.addItem(s);
    f.Label19.setCaption(f.medd(102));

    // Captions of a column.
    if (f.btgbjalke2 != 0) {
        f.Label42.setCaption(f.medd(294));
        f.Label25.setCaption(f.medd(266));
        f.Label11.setCaption(f.medd(265));
        // The longer caption starts further left; the row captions are
        // laid out 1500 twips wide, as the English column caption needs.
        placeInPanel(f, f.Label42, 5750, kRad[1] + 30, 1000);
    } else {
        f.Label42.setCaption(f.medd(92));
        f.Label25.setCaption(f.medd(92));
    }

    // Visibility.
    for (ui::Control* c : f.fjardeRaden()) c->setVisible(f.spannval != 0);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&f.Combo26, &f.Combo27, &f.Label43, &f.Label44})
        c->setVisible(true);
}

// The opening of a slab.
void btgpanelplatta(Form1& f) {
    if (f.Combo5.text().empty()) f.Combo5.setText("10");
    if (f.Combo6.text().empty()) f.Combo6.setText("8");

    if (f.minccok == 0) f.minccok = 300;
    if (f.minccuk == 0) f.minccuk = 300;
    if (f.Combo4.text() == "nskr") {
        double mode = 1;
        f.btgmatdata(mode);
    }
    f.Combo16.setText(Str(f.minccuk));
    f.Combo25.setText(Str(f.minccok));

    // The cross bars in the third row; the demoulding strength takes the
    // stirrups' place.
    placeInPanel(f, f.Combo28, 8490, 975);
    if (f.spannval == 0) f.Label45.setCaption(f.medd(179));
    placeInPanel(f, f.Label45, 7650, 975, 840, kTwoLines);
    if (f.spannval == 0) f.Combo28.setText(Str(f.plattcc));
    placeInPanel(f, f.Combo32, 975, 1725);
    placeInPanel(f, f.Label50, 75, 1725 + 30);
    if (Val(f.Combo28.text()) == 0) f.Combo28.setText("");

    // Lists.
    for (const char* s : {"", "100", "150", "200", "250", "300"}) f.Combo16.addItem(s);
    for (const char* s : {"100", "125", "150", "200", "250", "300", "400", "500", "800"}) f.Combo12.addItem(s);
    for (const char* s : {"", "100", "200", "300", "400"}) f.Combo25.addItem(s);

    f.Label19.setCaption("   c");
    f.Label42.setCaption(f.medd(94));
    f.Label25.setCaption(f.medd(94));

    for (ui::Control* c : std::initializer_list<ui::Control*>{&f.Label43, &f.Label44, &f.Combo26, &f.Combo27})
        c->setVisible(false);
}

}  // namespace

void Form1::panelLayout() {
    struct Plats {
        ui::Control& c;
        double left;
        int rad;
        double width;
        double dy = 0, height = 0;
    };
    const Plats platser[] = {
        // Row 1: class, grade, safety class, zeta factors, creep, load on top.
        {Combo7, 75, 0, 900},     {Combo1, 1050, 0, 900},    {Label12, 1970, 0, 930, 30},
        {Combo4, 2900, 0, 650},   {Label26, 3650, 0, 800, 30}, {Combo17, 4450, 0, 550},
        {Label24, 5100, 0, 800, 30}, {Combo15, 5900, 0, 550}, {Label23, 6550, 0, 600, 30},
        {Combo14, 7150, 0, 550},  {Check1, 7710, 0, 1230},   {Command2, 8950, 0, 1000, -20, 340},
        // Row 2: top reinforcement, the anchorage side, prefab control.
        {Label10, 75, 1, 1500, 30}, {Combo2, 1600, 1, 850},  {Label13, 2550, 1, 750, 30},
        {Combo5, 3300, 1, 600},   {Label16, 4000, 1, 800, 30}, {Combo8, 4800, 1, 600},
        {Label42, 5900, 1, 850, 30}, {Combo25, 6750, 1, 650}, {Combo35, 7680, 1, 1800},
        {Check3, 9530, 1, 1610},
        // Row 3: bottom reinforcement and the demoulding strength.
        {Label11, 75, 2, 1500, 30}, {Combo3, 1600, 2, 850},  {Label14, 2550, 2, 750, 30},
        {Combo6, 3300, 2, 600},   {Label17, 4000, 2, 800, 30}, {Combo9, 4800, 2, 600},
        {Label25, 5900, 2, 850, 30}, {Combo16, 6750, 2, 650}, {Label50, 7680, 2, 840, 15},
        {Combo32, 8520, 2, 800, -15},
        // Row 4: slab base reinforcement or the strands.
        {Label18, 75, 3, 1500, 30}, {Combo10, 1600, 3, 850}, {Label20, 2550, 3, 1400, 45},
        {Combo11, 4000, 3, 550},  {Label21, 4650, 3, 800, 30}, {Combo13, 5450, 3, 550},
        {Label19, 6100, 3, 800, 30}, {Combo12, 6900, 3, 650}, {Check2, 9400, 3, 1740},
        // Row 5: stirrups, shrinkage, tendon coordinates.
        {Label43, 75, 4, 850, 30}, {Combo26, 975, 4, 850},   {Label44, 1950, 4, 750, 30},
        {Combo27, 2700, 4, 550},  {Label45, 3825, 4, 375, 30}, {Combo28, 4200, 4, 650},
        {Label48, 5000, 4, 650, 30}, {Combo30, 5650, 4, 550}, {Label49, 6300, 4, 450, 30},
        {Combo31, 6750, 4, 650},  {Command8, 7920, 4, 1650, -20, 340},
    };
    for (const Plats& p : platser) {
        const bool box = p.c.kind() != ui::Kind::Label;
        const double h = p.height != 0 ? p.height : box ? kBoxHeight : kLabelHeight;
        placeInPanel(*this, p.c, p.left, kRad[p.rad] + p.dy, p.width, h);
    }
}

// The menus of a concrete section: the reinforcement calculator and the
// material panel offered, the normal force and the timber and steel sections
// not.
void Form1::btgmenyer() {
    step([&] {
        armdirekt.setCaption(medd(331));
        armdirekt.setVisible(true);
    });
    normalkr.setVisible(false);
    btgmater.setVisible(true);
    for (ui::MenuItem* m : {&traä, &egepro, &ipe, &usp, &unp, &hea, &hatt, &kkrproil, &heb, &hem, &tubes, &Lstål})
        m->setVisible(false);
}

void Form1::btgmater_Click() {
    const bool balktyp = CLng(btgbjalke) != 0 || CLng(btgsnitt) != 0 || CLng(btgbjalke2) != 0;
    const bool stanger = btgbjalke != 0 || btgsnitt != 0;

    btgmenyer();
    runn.setVisible(false);

    // Shrinkage side and demoulding strength.
    Combo31.setText(krympsida == 1 ? medd(183) : krympsida == 0 ? std::string() : medd(182));
    if (Combo32.text().empty()) Combo32.setText(balktyp ? "100%" : "70%");

    // The lists refilled for the mode are emptied.
    for (ui::ComboBox* c : {&Combo16, &Combo11, &Combo25, &Combo12, &Combo10}) c->clear();

    Frame2.setVisible(true);
    // Concrete for another material: the results of that are stale.
    if (btgval == 0) resgiltig = 0;
    btgval = -1;
    step([&] { Command2.setFocus(); });

    // Fixed defaults.
    const std::pair<ui::ComboBox*, const char*> standard[] = {
        {&Combo1, "C25/30"}, {&Combo2, "B500B"}, {&Combo3, "B500B"}, {&Combo4, "3"}, {&Combo7, "Btg II"}};
    for (const auto& [c, t] : standard)
        if (c->text().empty()) c->setText(t);
    for (const char* k : {"I", "II", "III"})
        if (Combo7.text() == k) Combo7.setText(std::string("Btg ") + k);

    if (balktyp)
        btgpanelbalk(*this);
    else
        btgpanelplatta(*this);

    // The fourth row without and with prestressing.
    spanngrad = spannval != 0 ? -1 : 0;
    if (spannval == 0) {
        for (const char* s : {"5", "6", "7", "8", "9", "10"}) Combo11.addItem(s);
        Label19.setCaption("   c");
        step([&] { Command2.setFocus(); });
        Label18.setCaption(medd(180));
        Command8.setVisible(false);
        pkstart = 0;
        Label25.setVisible(true);
        Combo10.setText("");
        Combo11.setText("");
        Label20.setCaption("Diameter");
        placeInPanel(*this, Label20, 2550, 1395, -1, kLabelHeight);
        if (stanger) {
            // Hidden, the row holds a new window's texts, not those a slab
            // or prestressing left: the slab keeps its own in bastext.
            for (ui::Control* c : fjardeRaden()) c->setVisible(false);
            Combo12.setText("");
            Combo13.setText("20");
        } else {
            Combo10.setText(bastext1);
            Combo11.setText(bastext2);
            Combo12.setText(bastext3);
            Combo13.setText(bastext4);
        }
    } else {
        Label20.setCaption(medd(103));
        // Two lines, ending where the fifth row begins.
        placeInPanel(*this, Label20, 2550, kRad[4] - kTwoLines, -1, kTwoLines);
        Label18.setCaption(medd(104));
        Command8.setVisible(true);
        Combo7.setText("Btg I");
        if (Combo1.text() == "C20/25" || Combo1.text() == "C25/30" || Combo1.text() == "K30") Combo1.setText("C28/35");
        for (const char* s : {"10", "20", "30"}) Combo11.addItem(s);
        Combo10.addItem(medd(172));
        for (const char* s : {"194", "198", "208"}) Combo10.addItem(s);
        if (spvarde1 != 0)
            Combo10.setText(Str(spvarde1));
        else if (lintyp == "ASTM1860")
            Combo10.setText("194");
        else if (lintyp == "SIS1770")
            Combo10.setText("198");
        else if (lintyp == "BSTD1860")
            Combo10.setText("208");
        Combo11.setText(spvarde2 == 0 ? std::string() : Str(spvarde2));
        Combo12.setText(spvarde3 == 0 ? std::string() : Str(spvarde3));
        Combo13.setText(spvarde4 == 0 ? std::string("40") : Str(spvarde4));
        if (stanger) Label19.setCaption(medd(102));
        step([&] { Combo12.setFocus(); });
    }

    // Covers at least the minimum for the bars; the cover suggestion.
    const double f = stanger ? 0.5 : 0;
    const double c = tackskikt(f, Val(Combo6.text()));
    if (Val(Combo9.text()) <= c) Combo9.setText(Str(c));
    tackber = tackskikt(f, Val(Combo5.text()));
    if (Val(Combo8.text()) < tackber) Combo8.setText(Str(tackber));
    if (stanger) tackber = 5 * Int((10 + Val(Combo27.text())) / 5 + 0.9) + Val(Combo6.text()) / 2;

    if (Combo30.text().empty()) Combo30.setText(".4");

    // The kind whose values the panel now holds: after a beam-type section
    // or prestressing the next slab shows its own values.
    panelbalk = balktyp ? -1 : 0;
    if (balktyp || spannval != 0) plattpanel = 0;
}

void Form1::btgpanelLast(const std::function<void()>& atgard) {
    ui::ComboBox* const lasta[] = {&Combo1, &Combo7, &Combo8, &Combo9};
    std::vector<std::string> texter, fjarde;
    for (const ui::ComboBox* c : lasta) texter.push_back(c->text());
    for (const ui::ComboBox* c : {&Combo10, &Combo11, &Combo12, &Combo13}) fjarde.push_back(c->text());
    step(atgard);
    // An empty box takes the opening's default; a class written without its
    // "Btg" the opening's spelling.
    for (size_t i = 0; i < texter.size(); ++i)
        if (!texter[i].empty() && (lasta[i] != &Combo7 || Left(texter[i], 4) == "Btg ")) lasta[i]->setText(texter[i]);
    // The fourth row that a beam-type section hides holds the file's texts,
    // empty or not: no one's values, but the file's.
    if (!Combo13.visible()) {
        size_t i = 0;
        for (ui::ComboBox* c : {&Combo10, &Combo11, &Combo12, &Combo13}) c->setText(fjarde[i++]);
    }
}

double Form1::tackskikt(double f, double diameter) const {
    return 5 * Int(((1 + f) * diameter + 10) / 5 + 0.9);
}

std::vector<ui::Control*> Form1::fjardeRaden() {
    return {&Label18, &Label20, &Label21, &Label19, &Combo10, &Combo11, &Combo12, &Combo13};
}
