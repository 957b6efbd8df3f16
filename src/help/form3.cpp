/*
 * Builds and drives the help window. The constructor places the option row, makes a menu item for
 * each help menu and topic, and wires their clicks. The first visa runs Form_Load, which reads the
 * settings files to set the options and then draws the description. Each option click rewrites its
 * settings file at once, so changes take effect only at the next start, and the main window is
 * reached through huvud_ for files, dialogs, the printer and showing it again.
 */
#include "help/form3.h"

#include "help/installningar.h"
#include "project/jamfor.h"
#include "shell/form1.h"

using namespace rt;

namespace {

// An A4 page in twips, the printer's own units.
constexpr double kSidbredd = 11906, kSidhojd = 16838;
constexpr double kVanster = 10;

}  // namespace

Form3::Form3(Form1& huvud, std::unique_ptr<Canvas> yta) : huvud_(huvud), yta_(std::move(yta)) {
    struct Knapp {
        ui::Control& c;
        const char* text;
        double left, width;
    };
    // The row of choices at the top of the help window, each wide enough
    // that its caption can be read.
    for (const Knapp& k : {Knapp{Option2, "English", 0, 1500}, Knapp{Option1, "Swedish", 1500, 1500},
                           Knapp{Check2, "No greek letters", 3000, 2200}, Knapp{Option3, "Big window", 5200, 1800},
                           Knapp{Option4, "Small window", 7000, 2000}, Knapp{Command1, "Jämför filer", 9000, 1500}}) {
        k.c.setCaption(k.text);
        k.c.move(k.left, 0, k.width, 400);
    }
    Check2.setToolTip("På vissa skrivare spårar utskriften ur när man kommer till grekiska bokstäver.");
    Option3.setToolTip("Visar Pk-punktlast nedanför Pk-linjelast");
    Option4.setToolTip("Välj Small window om du kör i litet fönster eller inte ser pk-punktlast");
    for (ui::Frame* f : {&sprakgrupp, &storleksgrupp}) f->setVisible(false);

    for (const Hjalpmeny& m : hjalpmenyer()) {
        // Menus are made before topics because a topic's parent is found by meny(a.meny), which
        // faults when that menu has not been added yet. A menu's own click does nothing.
        menyer_.push_back(std::make_unique<ui::MenuItem>(controls, m.namn, nullptr, m.rubrik));
        menyer_.back()->Click = [] {};
    }
    for (const Hjalpamne& a : hjalpamnen()) {
        menyer_.push_back(std::make_unique<ui::MenuItem>(controls, a.namn, &meny(a.meny), a.rubrik));
        // Topics with no text do nothing here; the commands among them get their real handlers
        // below.
        menyer_.back()->Click = [this, &a] { amne(a); };
    }
    meny("ejskriv").Click = [this] { ejskriv_Click(); };
    meny("skriv").Click = [this] { skriv_Click(); };
    meny("åter").Click = [this] { åter_Click(); };
    meny("alu").Click = [this] { alu_Click(); };
    Option1.Click = [this] { Option1_Click(); };
    Option2.Click = [this] { Option2_Click(); };
    Check2.Click = [this] { Check2_Click(); };
    Command1.Click = [this] { Command1_Click(); };
}

ui::MenuItem& Form3::meny(const std::string& namn) const {
    for (const auto& m : menyer_)
        if (m->name() == namn) return *m;
    // A wrong name is a fault, not an empty item, so every name looked up must be one of the menus
    // or topics added in the constructor.
    fault("no such menu item");
}

// The language of the run, for the messages the help window adds of its own
// (a settings file that cannot be written, the comparison's explanation);
// its topics and the description are Swedish.
bool Form3::engelska() const { return huvud_.engelska != 0; }

void Form3::visa() {
    // Form_Load runs once, at the first showing; later showings keep the options as the user left
    // them.
    if (!laddad_) {
        laddad_ = true;
        Form_Load();
    }
    synlig_ = true;
    if (onVisibleChanged) onVisibleChanged();
}

void Form3::dolj() {
    synlig_ = false;
    if (onVisibleChanged) onVisibleChanged();
    huvud_.visahuvud(true);
}

bool Form3::exist(const Files& files, const std::string& fil) {
    return step([&] { InFile in(files, fil); });
}

// The first line of a settings file; "" for a missing or empty file.
std::string Form3::forstarad(const std::string& namn) const {
    std::string rad;
    // When the file cannot be opened or read, step stops the lambda and rad stays empty, so a
    // missing file reads like an empty one.
    step([&] {
        InFile in(huvud_.files(), kInstallningsmapp + namn);
        rad = in.lineInput();
    });
    return rad;
}

bool Form3::skriv(const std::string& namn, const std::vector<std::string>& rader) {
    return skrivinstallning(huvud_.files(), huvud_.sys.dialogs, engelska(), namn, rader);
}

void Form3::Form_Load() {
    if (forstarad("grekisk.txt") == "g") Check2.setValue(1);
    const std::string fonster = forstarad("window.txt");
    // For example, "big" selects Option3, while "small" or any other text selects Option4. An
    // empty or missing file leaves both unset.
    if (!fonster.empty()) (fonster == "big" ? Option3 : Option4).setValue(true);
    hjengelska = forstarad("lang.txt") == "e";
    // While laddar is set, Option2_Click only rewrites lang.txt with "e" instead of ending the
    // program, so setting the option from the file cannot start the language change.
    laddar = true;
    (hjengelska ? Option2 : Option1).setValue(true);
    laddar = false;
    // The description is Swedish: an English help window points to the
    // manual instead and shows none.
    if (hjengelska) huvud_.sys.dialogs.msgBox("Read information in lorvan.rtf!", mbOKOnly, kAppTitle);
    else ritabeskrivning();
    // The menu's check mark mirrors whether ejskriv.txt exists, and ejskriv_Click relies on it to
    // know whether to delete or create the file.
    if (exist(huvud_.files(), kInstallningsmapp + std::string("ejskriv.txt"))) meny("ejskriv").setChecked(true);
}

// The general description on the window, under the row of options.
void Form3::ritabeskrivning() {
    Canvas& c = yta();
    c.scale(0, 0, kBredd, kHojd);
    c.cls();
    c.fontSize = 12;
    c.currentY = 500;
    // Starting at 500 and printing three empty lines moves the heading below the option row, whose
    // controls are 400 high.
    for (int i = 0; i < 3; ++i) c.print("");
    const Beskrivning& b = beskrivning(true);
    c.fontBold = true;
    c.currentX = kVanster;
    c.print(b.rubrik);
    c.fontSize = 9;
    c.fontBold = false;
    for (const char* rad : b.rader) {
        c.currentX = kVanster;
        c.print(rad);
    }
}

void Form3::Option1_Click() { skriv("lang.txt", {}); }

void Form3::Option2_Click() {
    if (laddar) {
        skriv("lang.txt", {"e"});
        return;
    }
    // A user's choice closes the calculation first. Then valjengelska writes lang.txt and ends the
    // program after the last undo copy; if lang.txt cannot be written, the program goes on.
    huvud_.kalkylstang();
    valjengelska(huvud_.files(), huvud_.sys.dialogs, engelska(), [this] { huvud_.slutkopia(); });
}

// Form_Load checks the box only for "g", so the "e" written here reads back as unchecked.
void Form3::Check2_Click() { skriv("grekisk.txt", {Check2.value() == 1 ? "g" : "e"}); }

void Form3::ejskriv_Click() {
    ui::MenuItem& m = meny("ejskriv");
    Dialogs& d = huvud_.sys.dialogs;
    if (m.checked()) {
        // A failed delete or write has already shown its message, and leaving the check mark
        // unchanged keeps it matching the file.
        if (!tabortinstallning(huvud_.files(), d, engelska(), "ejskriv.txt")) return;
        m.setChecked(false);
        d.msgBox("Starta om programmet så kan du spara igen.", mbOKOnly, kAppTitle);
    } else {
        if (!skriv("ejskriv.txt", {})) return;
        m.setChecked(true);
        d.msgBox("Starta om programmet så kan du inte längre spara.", mbOKOnly, kAppTitle);
    }
}

void Form3::åter_Click() {
    // The window hides before the write, so it closes even when window.txt cannot be written, and
    // only the failure message follows.
    dolj();
    if (!skriv("window.txt", {Option4.value() ? "small" : "big"})) return;
    huvud_.sys.dialogs.msgBox(hjengelska ? "Changes in window will work the next time you start the program"
                                         : "Eventuella ändringar av window träder ikraft nästa gång du startar programmet",
                              mbOKOnly, kAppTitle);
}

void Form3::amne(const Hjalpamne& a) {
    if (a.text == nullptr) return;
    huvud_.sys.dialogs.msgBox(a.text, mbOKOnly, kAppTitle);
}

void Form3::alu_Click() {
    for (const Hjalpamne& a : hjalpamnen())
        if (std::string(a.namn) == "alu") amne(a);
    dolj();
}

// The description on one page, in the printer's own scale whatever a report
// left set.
void Form3::skriv_Click() {
    Canvas& p = huvud_.dev(0);
    // A report may have left another scale or italics on the printer, so both are reset before
    // printing; endDoc sends the page.
    p.scale(0, 0, kSidbredd, kSidhojd);
    p.fontItalic = false;
    p.currentX = 0;
    p.currentY = 20;
    p.print("");
    p.fontSize = 12;
    p.fontBold = true;
    p.print("");
    p.print("");
    const Beskrivning& b = beskrivning(false);
    p.currentX = 1;
    p.print(b.rubrik);
    p.fontSize = 9;
    p.fontBold = false;
    for (const char* rad : b.rader) {
        p.currentX = 1;
        p.print(rad);
    }
    p.endDoc();
}

void Form3::Command1_Click() {
    huvud_.sys.dialogs.msgBox(
        engelska() ? "The check files of verifik are compared with those of oldverifik; lines that differ by more "
                     "than 1 % are written to jämför.txt."
                   : "Kontrollfilerna i verifik jämförs med dem i oldverifik; rader som skiljer mer än 1 % skrivs till "
                     "jämför.txt.",
        mbOKOnly, kAppTitle);
    // The explanation is shown before the comparison runs, and the word it returns is printed on
    // the help surface.
    const std::string ord = jamforfiler(huvud_.files());
    yta().print(ord);
    if (ord != "klart") Command1.setCaption("Klart");
}
