/*
 * Implements the control model. Each control registers itself with its window's Registry when it
 * is constructed, and every setter that changes a value calls changed(), which hands the control
 * to the registry's onChanged so the view can refresh it. Setters then fire the control's own
 * handlers where the model defines one, and the user... methods turn the view's clicks and keys
 * into the same setters and events. The registry also owns the focus, the Esc search and
 * snapshots: properties() nests each subclass's fields around its base's as std::any, and
 * restore() writes them back in creation order, notifying the view but firing no Click or Change.
 */
#include "platform/controls.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "platform/numeric.h"
#include "platform/text.h"

namespace ui {

using rt::fault;

// The map key is a view into the control's own name_ string; emplace keeps the first control when
// a name repeats.
void Registry::add(Control* c) {
    all_.push_back(c);
    byName_.emplace(c->name(), c);
}

Control* Registry::find(std::string_view name) const {
    const auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

void Registry::setFocus(Control* c) {
    if (c == focused_) return;
    Control* old = focused_;
    // focused_ is updated before any handler runs, so LostFocus and GotFocus handlers that read
    // focused() already see the new control.
    focused_ = c;
    // A grid that gets the focus enters its current cell, a box its text.
    if (c != nullptr && c->kind() == Kind::Grid) static_cast<Grid*>(c)->userSelectText();
    // entered() selects the whole text only when selectsOnEntry is set.
    if (c != nullptr && (c->kind() == Kind::TextBox || c->kind() == Kind::ComboBox))
        static_cast<EditControl*>(c)->entered();
    // LostFocus on the old control fires before GotFocus on the new one; passing nullptr clears
    // the focus and fires only LostFocus.
    if (old != nullptr && old->LostFocus) old->LostFocus();
    if (c != nullptr && c->GotFocus) c->GotFocus();
}

Control::Control(Registry& reg, std::string name, Kind kind, Control* container)
    : reg_(reg), name_(std::move(name)), kind_(kind), container_(container) {
    // Registering in the base constructor puts every control into all() in construction order, the
    // order that snapshots and the Esc search use.
    reg_.add(this);
}

void Control::changed() {
    // With no onChanged set, property changes notify nobody.
    if (reg_.onChanged) reg_.onChanged(*this);
}

void Control::setVisible(bool v) {
    // Each setter returns early on an unchanged value, so the view hears only of real changes.
    if (v == visible_) return;
    visible_ = v;
    changed();
}

void Control::setEnabled(bool v) {
    if (v == enabled_) return;
    enabled_ = v;
    changed();
}

void Control::setCaption(const std::string& s) {
    if (s == caption_) return;
    caption_ = s;
    changed();
}

void Control::setToolTip(const std::string& s) {
    if (s == toolTip_) return;
    toolTip_ = s;
    changed();
}

void Control::move(double left, double top, double width, double height) {
    // Negative sizes fault before anything is stored; otherwise changed() runs even when all four
    // values are the same.
    if (width < 0 || height < 0) fault("Invalid property value");
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    changed();
}

void Control::setFocus() {
    // Only the control's own flags are checked, not those of the frame it sits in.
    if (!visible_ || !enabled_) fault("Invalid procedure call or argument");
    reg_.setFocus(this);
}

void Control::userClick() { fire(Click); }

MenuItem::MenuItem(Registry& reg, std::string name, MenuItem* parent, std::string caption,
                   std::string shortcut, bool visible, bool checked)
    : Control(reg, std::move(name), Kind::Menu, parent), checked_(checked), shortcut_(std::move(shortcut)) {
    // Going through the setters after registration lets onChanged report a caption or hidden state
    // that differs from the defaults.
    setCaption(caption);
    setVisible(visible);
}

MenuItem* MenuItem::shortcutTarget() {
    // Example of the order: a shown, enabled item is its own target; a hidden one with a shown,
    // enabled twin yields the twin; a hidden, enabled one whose runsHidden_ returns true yields
    // itself; a disabled item without a usable twin yields nullptr.
    if (visible() && enabled()) return this;
    if (sameCommand_ != nullptr && sameCommand_->visible() && sameCommand_->enabled()) return sameCommand_;
    if (!visible() && enabled() && runsHidden_ && runsHidden_()) return this;
    return nullptr;
}

void MenuItem::setChecked(bool v) {
    if (v == checked_) return;
    checked_ = v;
    changed();
}

EditControl::EditControl(Registry& reg, std::string name, Kind kind, Control* container)
    : Control(reg, std::move(name), kind, container) {}

void EditControl::putText(const std::string& s, long caret) {
    // An identical text returns at once, keeping caret and selection and firing no Change.
    if (s == text_) return;
    text_ = s;
    const long n = rt::Len(text_);
    // Example: new text "abcd" with caret 10 puts selStart_ at 4 and cuts selLength_ to 0, so the
    // selection never runs past the end.
    selStart_ = std::clamp(caret, 0L, n);
    selLength_ = std::min(selLength_, n - selStart_);
    changed();
    // changed() comes before Change, so the view already shows the new text when the handler runs.
    fire(Change);
}

void EditControl::setSelStart(long v) {
    selStart_ = std::clamp(v, 0L, rt::Len(text_));
    // Moving the caret collapses the selection.
    selLength_ = 0;
    changed();
}

void EditControl::setSelLength(long v) {
    // The length is cut to the characters after the caret: with "hello" and selStart_ 3,
    // setSelLength(10) gives 2.
    selLength_ = std::clamp(v, 0L, rt::Len(text_) - selStart_);
    changed();
}

namespace {

// Text edited by a key at a caret and selection: returns the new text and
// moves the caret. Keys other than backspace and printable characters leave
// the text as it is.
std::string editText(const std::string& text, long& start, long& length, int key) {
    // Works on a char32_t copy of the text; start and length index into that copy.
    std::u32string t = rt::codepoints(text);
    // Backspace example: "ab" with start 2 and length 0 erases index 1, giving "a" and start 1; at
    // start 0 with no selection the text stays.
    if (key == 8) {
        if (length > 0) {
            t.erase(start, length);
        } else if (start > 0) {
            t.erase(start - 1, 1);
            --start;
        }
    } else if (key >= 32 && key <= 255) {
        // The key becomes text through rt::Chr and replaces the selection; the caret lands just
        // after the new character.
        std::u32string c = rt::codepoints(rt::Chr(key));
        t.replace(start, length, c);
        start += 1;
    } else {
        return text;
    }
    // Every handled key collapses the selection, even a backspace that removed nothing.
    length = 0;
    return rt::utf8(t);
}

constexpr int kSelectAll = 1;

}  // namespace

void EditControl::selectAll() {
    selStart_ = 0;
    selLength_ = rt::Len(text_);
    changed();
}

void EditControl::entered() {
    if (selectsOnEntry_) selectAll();
}

void EditControl::userKey(int key) {
    // KeyPress takes the key by reference: the checks below see whatever code the handler left, so
    // it can turn Ctrl+A into another key or cancel with 0.
    if (KeyPress) KeyPress(key);
    if (key == kSelectAll) {
        selectAll();
        return;
    }
    if (key == 0) return;
    // A key that types replaces the selection and leaves the caret after
    // it, also where the text it gives is the text there was ("0" typed
    // over a selected "0"): the next key goes after it, not over it.
    long start = selStart_, length = selLength_;
    std::string edited = editText(text_, start, length, key);
    const bool sameText = edited == text_;
    // A key that changes neither text nor caret, such as Enter (13), which editText leaves alone,
    // does nothing at all.
    if (sameText && start == selStart_ && length == selLength_) return;
    text_ = edited;
    selStart_ = start;
    selLength_ = length;
    changed();
    // Change fires only when the text really differs; a caret-only move still updates the view.
    if (!sameText) fire(Change);
}

TextBox::TextBox(Registry& reg, std::string name, Control* container)
    : EditControl(reg, std::move(name), Kind::TextBox, container) {}

ComboBox::ComboBox(Registry& reg, std::string name, Control* container)
    : EditControl(reg, std::move(name), Kind::ComboBox, container) {}

void ComboBox::setText(const std::string& s) { putText(s, rt::Len(s)); }

void ComboBox::setListIndex(int i) {
    // -1 is allowed and deselects without touching the text.
    if (i < -1 || i >= listCount()) fault("Invalid property value");
    listIndex_ = i;
    if (i >= 0) {
        // The text is assigned directly, not through putText, so Change does not fire even when
        // the text differs; only Click below does.
        text_ = list_[static_cast<size_t>(i)];
        selStart_ = rt::Len(text_);
        selLength_ = 0;
    }
    changed();
    fire(Click);
}

const std::string& ComboBox::list(int i) const {
    static const std::string empty;
    // Out-of-range indexes return a shared empty string instead of faulting, unlike setList.
    if (i < 0 || i >= listCount()) return empty;
    return list_[static_cast<size_t>(i)];
}

void ComboBox::setList(int i, const std::string& s) {
    if (i < 0 || i >= listCount()) fault("Invalid property array index");
    list_[static_cast<size_t>(i)] = s;
    changed();
}

void ComboBox::addItem(const std::string& s, int index) {
    // index may equal listCount, which inserts at the end; -1 appends.
    if (index < -1 || index > listCount()) fault("Invalid argument");
    if (index == -1) list_.push_back(s);
    else list_.insert(list_.begin() + index, s);
    // Inserting at or before the selected entry shifts the selection: listIndex 2 and an insert at
    // 1 give 3. Appends never move it.
    if (index != -1 && listIndex_ >= index) ++listIndex_;
    changed();
}

void ComboBox::removeItem(int index) {
    if (index < 0 || index >= listCount()) fault("Invalid argument");
    list_.erase(list_.begin() + index);
    // Removing the selected entry deselects it but leaves the text; removing one above it lowers
    // the index, 3 becoming 2 after removing 1.
    if (listIndex_ == index) listIndex_ = -1;
    else if (listIndex_ > index) --listIndex_;
    changed();
}

// List, selection and text are emptied together; neither Change nor Click fires.
void ComboBox::clear() {
    list_.clear();
    listIndex_ = -1;
    text_.clear();
    selStart_ = selLength_ = 0;
    changed();
}

CheckBox::CheckBox(Registry& reg, std::string name, Control* container)
    : Control(reg, std::move(name), Kind::CheckBox, container) {}

void CheckBox::setValue(int v) {
    // Out-of-range values fault before the no-change check.
    if (v < 0 || v > 2) fault("Invalid property value");
    if (v == value_) return;
    value_ = v;
    changed();
    fire(Click);
}

OptionButton::OptionButton(Registry& reg, std::string name, Control* container)
    : Control(reg, std::move(name), Kind::OptionButton, container) {}

void OptionButton::setValue(bool v) {
    // Clearing a button fires no Click and leaves the others alone.
    if (!v) {
        if (value_) {
            value_ = false;
            changed();
        }
        return;
    }
    // Buttons whose container pointers match form one group, so all buttons without a container
    // share a group. Cleared siblings are redrawn but get no Click.
    for (Control* c : reg_.all()) {
        if (c != this && c->kind() == Kind::OptionButton && c->container() == container()) {
            auto* o = static_cast<OptionButton*>(c);
            if (o->value_) {
                o->value_ = false;
                o->changed();
            }
        }
    }
    // No early return for true: Click fires also when the button was already set.
    value_ = true;
    changed();
    fire(Click);
}

CommandButton::CommandButton(Registry& reg, std::string name, Control* container)
    : Control(reg, std::move(name), Kind::CommandButton, container) {}

void CommandButton::setCancel(bool v) {
    if (v == cancel_) return;
    cancel_ = v;
    changed();
}

namespace {

// Shown and enabled, and so is every frame it sits in.
bool reachable(const Control& c) {
    // The walk starts at the control itself and follows container() to the top; any hidden or
    // disabled link makes it unreachable.
    for (const Control* k = &c; k != nullptr; k = k->container())
        if (!k->visible() || !k->enabled()) return false;
    return true;
}

}  // namespace

CommandButton* Registry::shownCancel() const {
    // Searches in creation order, so the first-created reachable cancel button wins.
    for (Control* c : all_)
        if (c->kind() == Kind::CommandButton && static_cast<CommandButton*>(c)->cancel() && reachable(*c))
            return static_cast<CommandButton*>(c);
    return nullptr;
}

bool Registry::userEscape() {
    CommandButton* b = shownCancel();
    if (b != nullptr) b->userClick();
    return b != nullptr;
}

Label::Label(Registry& reg, std::string name, Control* container)
    : Control(reg, std::move(name), Kind::Label, container) {}

Frame::Frame(Registry& reg, std::string name, Control* container)
    : Control(reg, std::move(name), Kind::Frame, container) {}

PictureBox::PictureBox(Registry& reg, std::string name, Control* container)
    : Control(reg, std::move(name), Kind::PictureBox, container) {}

DriveList::DriveList(Registry& reg, std::string name, Control* container)
    : Control(reg, std::move(name), Kind::DriveList, container) {}

void DriveList::setDrive(const std::string& d) {
    // No change check: assigning the same drive still notifies and fires Change.
    drive_ = d;
    changed();
    fire(Change);
}

DirList::DirList(Registry& reg, std::string name, Control* container)
    : Control(reg, std::move(name), Kind::DirList, container) {}

void DirList::setPath(const std::string& p) {
    path_ = p;
    changed();
    fire(Change);
}

FileList::FileList(Registry& reg, std::string name, Control* container)
    : Control(reg, std::move(name), Kind::FileList, container) {}

void FileList::setPath(const std::string& p) {
    path_ = p;
    // Setting the path or the pattern relists the files at once.
    refresh();
}

void FileList::setPattern(const std::string& p) {
    pattern_ = p;
    refresh();
}

void FileList::refresh() {
    // Without a lister the list is empty. The selection resets to -1 and Click does not fire.
    files_ = lister ? lister(path_, pattern_) : std::vector<std::string>{};
    listIndex_ = -1;
    changed();
}

void FileList::setListIndex(int i) {
    // -1 deselects, and Click fires for it too.
    if (i < -1 || i >= static_cast<int>(files_.size())) fault("Invalid property value");
    listIndex_ = i;
    changed();
    fire(Click);
}

std::string FileList::fileName() const {
    return listIndex_ >= 0 ? files_[static_cast<size_t>(listIndex_)] : std::string();
}

Grid::Grid(Registry& reg, std::string name, Control* container)
    : Control(reg, std::move(name), Kind::Grid, container), widths_(2, 600) {}

void Grid::setRows(int n) {
    // At least the fixed header row and one more; setCols keeps the same rule for columns.
    if (n < 2) fault("Invalid property value");
    rows_ = n;
    // The current cell and selection are pulled inside the new bounds: with row_ 4, setRows(3)
    // makes it 2. cells_ is not trimmed, so texts beyond return when the grid grows again.
    row_ = std::min(row_, n - 1);
    selStartRow_ = std::min(selStartRow_, n - 1);
    selEndRow_ = std::min(selEndRow_, n - 1);
    changed();
}

void Grid::setCols(int n) {
    if (n < 2) fault("Invalid property value");
    cols_ = n;
    // New columns get 600 twips; shrinking drops the widths of removed columns, though their texts
    // stay in cells_.
    widths_.resize(static_cast<size_t>(n), 600);
    col_ = std::min(col_, n - 1);
    selStartCol_ = std::min(selStartCol_, n - 1);
    selEndCol_ = std::min(selEndCol_, n - 1);
    changed();
}

void Grid::checkCell(int r, int c) const {
    if (r < 0 || r >= rows_ || c < 0 || c >= cols_) fault("Subscript out of range");
}

void Grid::setRow(int r) {
    checkCell(r, col_);
    // Moving marks the cell as just entered, so the next typed key replaces its text; setting the
    // same row keeps the state.
    if (r != row_) entered_ = true;
    row_ = r;
    changed();
}

void Grid::setCol(int c) {
    checkCell(row_, c);
    if (c != col_) entered_ = true;
    col_ = c;
    changed();
}

const std::string& Grid::cell(int r, int c) const {
    static const std::string empty;
    checkCell(r, c);
    // Cells never written have no storage; reading them gives a shared empty string.
    if (static_cast<size_t>(r) >= cells_.size()) return empty;
    const auto& line = cells_[static_cast<size_t>(r)];
    if (static_cast<size_t>(c) >= line.size()) return empty;
    return line[static_cast<size_t>(c)];
}

void Grid::setCell(int r, int c, const std::string& s) {
    checkCell(r, c);
    // Grows the row list, and then that row, only as far as the written cell, so rows may have
    // different lengths.
    if (static_cast<size_t>(r) >= cells_.size()) cells_.resize(static_cast<size_t>(r) + 1);
    auto& line = cells_[static_cast<size_t>(r)];
    if (static_cast<size_t>(c) >= line.size()) line.resize(static_cast<size_t>(c) + 1);
    line[static_cast<size_t>(c)] = s;
    changed();
}

void Grid::clearRows(int first, int last) {
    // first > last clears nothing; each cell goes through setCell, so the view is notified once
    // per cell.
    for (int r = first; r <= last; ++r)
        for (int c = 0; c < cols_; ++c) setCell(r, c, "");
}

int Grid::colWidth(int c) const {
    if (c < 0 || c >= cols_) fault("Subscript out of range");
    return widths_[static_cast<size_t>(c)];
}

void Grid::setColWidth(int c, int twips) {
    if (c < 0 || c >= cols_) fault("Subscript out of range");
    widths_[static_cast<size_t>(c)] = twips;
    changed();
}

void Grid::setSelection(int r1, int c1, int r2, int c2) {
    checkCell(r1, c1);
    checkCell(r2, c2);
    // Corners may come in any order: (3,4) to (1,2) gives rows 1..3 and columns 2..4. Both corners
    // are checked before anything is stored.
    selStartRow_ = std::min(r1, r2);
    selEndRow_ = std::max(r1, r2);
    selStartCol_ = std::min(c1, c2);
    selEndCol_ = std::max(c1, c2);
    changed();
}

void Grid::userKey(int key) {
    // Esc: there is no cell edit to cancel; the key types nothing.
    if (key == 27) return;
    const int r = row_, c = col_;
    const bool copy = key == 3;
    const bool entered = entered_;
    // replaces_ is true only while KeyPress runs, and only if the cell was just entered; outside a
    // handler replacesText() is false.
    replaces_ = entered;
    if (KeyPress) KeyPress(key);
    replaces_ = false;
    // Example: after a click, typing '1' replaces the cell; then entered_ turns false and '2'
    // appends. It turns true again only if the handler moved the current cell, or for a copy on a
    // cell that was entered.
    entered_ = row_ != r || col_ != c || (copy && entered);
}

void Grid::userClickCell(int r, int c, int button, int shift) {
    checkCell(r, c);
    // MouseDown fires before the current cell moves, so its handler still sees the old cell;
    // userPressCell uses the opposite order.
    if (MouseDown) MouseDown(button, shift, 0, 0);
    entered_ = true;
    row_ = r;
    col_ = c;
    // A click collapses the selection to the clicked cell.
    setSelection(r, c, r, c);
    fire(SelChange);
    fire(Click);
}

void Grid::userPressCell(int r, int c, int button, int shift) {
    checkCell(r, c);
    entered_ = true;
    row_ = r;
    col_ = c;
    // The selection block stays as it was; only the current cell moves.
    changed();
    if (MouseDown) MouseDown(button, shift, 0, 0);
}

void Grid::userDblClickCell(int r, int c) {
    checkCell(r, c);
    entered_ = true;
    row_ = r;
    col_ = c;
    changed();
    fire(DblClick);
}

void Grid::userSelect(int r1, int c1, int r2, int c2) {
    entered_ = true;
    row_ = r1;
    col_ = c1;
    setSelection(r1, c1, r2, c2);
    fire(SelChange);
}

// The base's properties as one tuple; a kind of control adds its own.
namespace {

// Eget pairs the parent's snapshot with a tuple of the subclass's own fields; each subclass's
// properties() and restore() must build and cast exactly this shape.
template <class... T>
using Eget = std::pair<std::any, std::tuple<T...>>;

}  // namespace

std::any Control::properties() const {
    // Field order and types must match the cast in restore; a mismatch throws std::bad_any_cast.
    return std::tuple{visible_, enabled_, caption_, toolTip_, left_, top_, width_, height_};
}

void Control::restore(const std::any& p) {
    std::tie(visible_, enabled_, caption_, toolTip_, left_, top_, width_, height_) =
        std::any_cast<const std::tuple<bool, bool, std::string, std::string, double, double, double, double>&>(p);
    // changed() runs once, after all fields are back, and no Click or Change handler fires.
    changed();
}

std::vector<std::any> Registry::properties() const {
    std::vector<std::any> p;
    // One entry per control in all() order, then the focused control last.
    p.reserve(all_.size() + 1);
    for (const Control* c : all_) p.push_back(c->properties());
    p.emplace_back(focused_);
    return p;
}

void Registry::restore(const std::vector<std::any>& p) {
    // p.at throws std::out_of_range when the snapshot is shorter. The focus is set directly, so
    // neither GotFocus nor LostFocus fires.
    for (size_t i = 0; i < all_.size(); ++i) all_[i]->restore(p.at(i));
    focused_ = std::any_cast<Control*>(p.at(all_.size()));
}

std::any MenuItem::properties() const { return std::pair{Control::properties(), std::tuple{checked_, shortcut_}}; }

void MenuItem::restore(const std::any& p) {
    const auto& [base, own] = std::any_cast<const Eget<decltype(checked_), decltype(shortcut_)>&>(p);
    // The subclass's fields are written first and the base last, so the base's changed() call
    // reports the fully restored control.
    std::tie(checked_, shortcut_) = own;
    Control::restore(base);
}

std::any EditControl::properties() const {
    // Caret and selection are saved with the text, so a restore puts them back as they were,
    // without putText's clamping.
    return std::pair{Control::properties(), std::tuple{text_, selStart_, selLength_, selectsOnEntry_}};
}

void EditControl::restore(const std::any& p) {
    const auto& [base, own] = std::any_cast<
        const Eget<decltype(text_), decltype(selStart_), decltype(selLength_), decltype(selectsOnEntry_)>&>(p);
    std::tie(text_, selStart_, selLength_, selectsOnEntry_) = own;
    Control::restore(base);
}

std::any ComboBox::properties() const { return std::pair{EditControl::properties(), std::tuple{list_, listIndex_}}; }

void ComboBox::restore(const std::any& p) {
    // The combo's snapshot nests EditControl's, which nests Control's; each level unwraps one pair
    // and passes the rest down.
    const auto& [base, own] = std::any_cast<const Eget<decltype(list_), decltype(listIndex_)>&>(p);
    std::tie(list_, listIndex_) = own;
    EditControl::restore(base);
}

std::any CommandButton::properties() const { return std::pair{Control::properties(), std::tuple{cancel_}}; }

void CommandButton::restore(const std::any& p) {
    const auto& [base, own] = std::any_cast<const Eget<decltype(cancel_)>&>(p);
    std::tie(cancel_) = own;
    Control::restore(base);
}

std::any CheckBox::properties() const { return std::pair{Control::properties(), std::tuple{value_}}; }

void CheckBox::restore(const std::any& p) {
    const auto& [base, own] = std::any_cast<const Eget<decltype(value_)>&>(p);
    std::tie(value_) = own;
    Control::restore(base);
}

std::any OptionButton::properties() const { return std::pair{Control::properties(), std::tuple{value_}}; }

void OptionButton::restore(const std::any& p) {
    const auto& [base, own] = std::any_cast<const Eget<decltype(value_)>&>(p);
    std::tie(value_) = own;
    Control::restore(base);
}

std::any DriveList::properties() const { return std::pair{Control::properties(), std::tuple{drive_}}; }

void DriveList::restore(const std::any& p) {
    const auto& [base, own] = std::any_cast<const Eget<decltype(drive_)>&>(p);
    std::tie(drive_) = own;
    Control::restore(base);
}

std::any DirList::properties() const { return std::pair{Control::properties(), std::tuple{path_}}; }

void DirList::restore(const std::any& p) {
    const auto& [base, own] = std::any_cast<const Eget<decltype(path_)>&>(p);
    std::tie(path_) = own;
    Control::restore(base);
}

// files_ is saved, so restoring does not call lister again.
std::any FileList::properties() const { return std::pair{Control::properties(), std::tuple{path_, pattern_, files_, listIndex_}}; }

void FileList::restore(const std::any& p) {
    const auto& [base, own] = std::any_cast<const Eget<decltype(path_), decltype(pattern_), decltype(files_), decltype(listIndex_)>&>(p);
    std::tie(path_, pattern_, files_, listIndex_) = own;
    Control::restore(base);
}

// entered_ and replaces_ are not part of the snapshot and keep their current values across a
// restore.
std::any Grid::properties() const { return std::pair{Control::properties(), std::tuple{rows_, cols_, row_, col_, selStartRow_, selEndRow_, selStartCol_, selEndCol_, cells_, widths_}}; }

void Grid::restore(const std::any& p) {
    const auto& [base, own] = std::any_cast<const Eget<decltype(rows_), decltype(cols_), decltype(row_), decltype(col_), decltype(selStartRow_), decltype(selEndRow_), decltype(selStartCol_), decltype(selEndCol_), decltype(cells_), decltype(widths_)>&>(p);
    std::tie(rows_, cols_, row_, col_, selStartRow_, selEndRow_, selStartCol_, selEndCol_, cells_, widths_) = own;
    Control::restore(base);
}

}  // namespace ui
