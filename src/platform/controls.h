// The control model: plain objects under the names the procedures use
// (Text3, Combo19, Grid1), with their properties and events. Setting a
// property in code fires the control's event, and the procedures rely on it
// (a check box's value fires Click, a text fires Change, a list index fires
// Click, a folder list's path fires Change). The view (the
// Qt window, or nothing in tests) listens to property changes through the
// registry and forwards the user's actions to the `user...` methods.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ui {

enum class Kind {
    Menu,
    TextBox,
    ComboBox,
    CheckBox,
    OptionButton,
    CommandButton,
    Label,
    Frame,
    Grid,
    DriveList,
    DirList,
    FileList,
    PictureBox,
};

class Control;
class CommandButton;

// The controls of one window in creation order.
class Registry {
public:
    void add(Control* c);
    const std::vector<Control*>& all() const { return all_; }
    // The control of a name (the first made, where two share it).
    Control* find(std::string_view name) const;

    // Told of every property change (the view refreshes the control).
    std::function<void(Control&)> onChanged;

    // Every control's properties, and putting them all back without events:
    // an operation that is refused returns the window to where it was.
    std::vector<std::any> properties() const;
    void restore(const std::vector<std::any>& p);

    // Esc in the window: clicks the first cancel button that is shown (the
    // button and every frame it sits in visible and enabled). False when
    // none is shown.
    bool userEscape();
    CommandButton* shownCancel() const;

    Control* focused() const { return focused_; }
    // Moves the focus, firing LostFocus on the old and GotFocus on the new
    // control when it changes.
    void setFocus(Control* c);

private:
    std::vector<Control*> all_;
    // The controls by name: a window is wired, and captioned in its
    // language, by name, a few hundred look-ups at every start.
    std::unordered_map<std::string_view, Control*> byName_;
    Control* focused_ = nullptr;
};

class Control {
public:
    Control(Registry& reg, std::string name, Kind kind, Control* container = nullptr);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& name() const { return name_; }
    Kind kind() const { return kind_; }
    // The frame (or parent menu) the control sits in, or nullptr.
    Control* container() const { return container_; }

    bool visible() const { return visible_; }
    void setVisible(bool v);
    bool enabled() const { return enabled_; }
    void setEnabled(bool v);
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& s);
    const std::string& toolTip() const { return toolTip_; }
    void setToolTip(const std::string& s);

    // Position and size in the window's user units (x 0..640, y 30..510);
    // for a control inside a frame, relative to the frame's top-left corner.
    double left() const { return left_; }
    double top() const { return top_; }
    double width() const { return width_; }
    double height() const { return height_; }
    void move(double left, double top, double width, double height);
    void setLeft(double v) { move(v, top_, width_, height_); }
    void setTop(double v) { move(left_, v, width_, height_); }
    void setWidth(double v) { move(left_, top_, v, height_); }
    void setHeight(double v) { move(left_, top_, width_, v); }

    // SetFocus in code: fires GotFocus when the focus moves here.
    void setFocus();

    // The program's handlers; an empty function is no handler.
    std::function<void()> Click, DblClick, Change, GotFocus, LostFocus, Scroll, SelChange;
    std::function<void(int& key)> KeyPress;
    std::function<void(int button, int shift, double x, double y)> MouseDown, MouseUp;

    // The user clicked the control (a menu item, a button, a label).
    virtual void userClick();

    // The properties as they stand, and putting them back without events.
    virtual std::any properties() const;
    virtual void restore(const std::any& p);
    void userDblClick() { fire(DblClick); }

protected:
    void changed();
    static void fire(const std::function<void()>& f) {
        if (f) f();
    }
    Registry& reg_;

private:
    friend class Registry;
    std::string name_;
    Kind kind_;
    Control* container_;
    bool visible_ = true;
    bool enabled_ = true;
    std::string caption_, toolTip_;
    double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
};

class MenuItem : public Control {
public:
    std::any properties() const override;
    void restore(const std::any& p) override;
    // `parent` is the menu it opens from, nullptr for the menu bar.
    MenuItem(Registry& reg, std::string name, MenuItem* parent, std::string caption,
             std::string shortcut = "", bool visible = true, bool checked = false);
    MenuItem* parent() const { return static_cast<MenuItem*>(container()); }
    bool checked() const { return checked_; }
    void setChecked(bool v);
    // The keyboard shortcut as written in the menu ("Ctrl+Z", "F5"), or "".
    const std::string& shortcut() const { return shortcut_; }
    // Another item that runs the same command: while this item is hidden
    // and that one is shown, the shortcut reaches that one, since the
    // command can run.
    void setSameCommand(MenuItem& other) { sameCommand_ = &other; }
    // A command that can run while its item is hidden (an item the menu
    // offers only later, as the steel section families of a new window):
    // while `kan` says so, the shortcut reaches the hidden item.
    void setRunsHidden(std::function<bool()> kan) { runsHidden_ = std::move(kan); }
    // Whether the shortcut may reach the item while it is hidden, at some
    // state of the program: a window keeps the key for it then.
    bool mayRunHidden() const { return static_cast<bool>(runsHidden_); }
    // The item that the shortcut reaches now: this one while it is shown
    // and enabled, else the shown item of the same command, else this one
    // while hidden and enabled when its command can run, else none.
    MenuItem* shortcutTarget();

private:
    bool checked_;
    std::string shortcut_;
    MenuItem* sameCommand_ = nullptr;
    std::function<bool()> runsHidden_;
};

// A typed text with a caret and a selection: the text box and the text part
// of a combo box. A key the user types goes to KeyPress first, which may
// change or cancel it (key 0), then edits the text: a character takes the
// place of the selection, a backspace removes the selection or the
// character before the caret, Ctrl+A (key 1) selects the whole text.
class EditControl : public Control {
public:
    std::any properties() const override;
    void restore(const std::any& p) override;
    const std::string& text() const { return text_; }
    long selStart() const { return selStart_; }
    long selLength() const { return selLength_; }
    void setSelStart(long v);
    void setSelLength(long v);
    // A key typed by the user (Windows-1252 code; 8 backspace, 13 Enter).
    void userKey(int key);
    // A box that selects its whole text when the focus comes to it (by a
    // click, Tab or code), so that the first key typed takes the place of
    // a text the program filled in.
    bool selectsOnEntry() const { return selectsOnEntry_; }
    void setSelectsOnEntry(bool v) { selectsOnEntry_ = v; }
    // The focus has come to the box.
    void entered();

protected:
    EditControl(Registry& reg, std::string name, Kind kind, Control* container);
    // The text replaced, the caret at `caret` (clamped); fires Change when
    // the text differs.
    void putText(const std::string& s, long caret);
    void selectAll();
    std::string text_;
    long selStart_ = 0, selLength_ = 0;
    bool selectsOnEntry_ = false;
};

// Text box; a text set in code leaves the caret where it was, within the
// new text.
class TextBox : public EditControl {
public:
    TextBox(Registry& reg, std::string name, Control* container = nullptr);
    // Fires Change when the text differs.
    void setText(const std::string& s) { putText(s, selStart_); }
};

// Combo box with a typed text and a list; a text set in code or chosen
// from the list puts the caret at its end.
class ComboBox : public EditControl {
public:
    std::any properties() const override;
    void restore(const std::any& p) override;
    ComboBox(Registry& reg, std::string name, Control* container = nullptr);
    // Fires Change when the text differs.
    void setText(const std::string& s);
    int listIndex() const { return listIndex_; }
    // Fires Click; the text becomes the entry's (-1 leaves the text).
    void setListIndex(int i);
    int listCount() const { return static_cast<int>(list_.size()); }
    const std::string& list(int i) const;
    void setList(int i, const std::string& s);
    void addItem(const std::string& s, int index = -1);
    void removeItem(int index);
    void clear();
    // The user picked an entry from the list.
    void userChoose(int i) { setListIndex(i); }

private:
    std::vector<std::string> list_;
    int listIndex_ = -1;
};

class CheckBox : public Control {
public:
    std::any properties() const override;
    void restore(const std::any& p) override;
    CheckBox(Registry& reg, std::string name, Control* container = nullptr);
    int value() const { return value_; }
    // 0 unchecked, 1 checked, 2 grayed; fires Click when the value changes.
    void setValue(int v);
    void userClick() override { setValue(value_ == 1 ? 0 : 1); }

private:
    int value_ = 0;
};

class OptionButton : public Control {
public:
    std::any properties() const override;
    void restore(const std::any& p) override;
    OptionButton(Registry& reg, std::string name, Control* container = nullptr);
    bool value() const { return value_; }
    // Setting true clears the other option buttons of the same container
    // and fires Click.
    void setValue(bool v);
    void userClick() override { setValue(true); }

private:
    bool value_ = false;
};

class CommandButton : public Control {
public:
    std::any properties() const override;
    void restore(const std::any& p) override;
    CommandButton(Registry& reg, std::string name, Control* container = nullptr);
    // A cancel button: Esc in the window clicks it while it is shown.
    bool cancel() const { return cancel_; }
    void setCancel(bool v);

private:
    bool cancel_ = false;
};

class Label : public Control {
public:
    Label(Registry& reg, std::string name, Control* container = nullptr);
};

class Frame : public Control {
public:
    Frame(Registry& reg, std::string name, Control* container = nullptr);
};

class PictureBox : public Control {
public:
    PictureBox(Registry& reg, std::string name, Control* container = nullptr);
    // The picture it holds (the bytes of its file), or none.
    std::shared_ptr<const std::string> picture;
};

class DriveList : public Control {
public:
    std::any properties() const override;
    void restore(const std::any& p) override;
    DriveList(Registry& reg, std::string name, Control* container = nullptr);
    const std::string& drive() const { return drive_; }
    // Fires Change.
    void setDrive(const std::string& d);

private:
    std::string drive_ = "c:";
};

class DirList : public Control {
public:
    std::any properties() const override;
    void restore(const std::any& p) override;
    DirList(Registry& reg, std::string name, Control* container = nullptr);
    const std::string& path() const { return path_; }
    // Fires Change, also when the same folder is assigned again.
    void setPath(const std::string& p);

private:
    std::string path_;
};

class FileList : public Control {
public:
    std::any properties() const override;
    void restore(const std::any& p) override;
    FileList(Registry& reg, std::string name, Control* container = nullptr);
    const std::string& path() const { return path_; }
    void setPath(const std::string& p);
    const std::string& pattern() const { return pattern_; }
    void setPattern(const std::string& p);
    // The listed file names; refreshed from `lister` on every path or
    // pattern change.
    const std::vector<std::string>& files() const { return files_; }
    int listIndex() const { return listIndex_; }
    void setListIndex(int i);
    // The selected file name, or "".
    std::string fileName() const;
    void refresh();
    std::function<std::vector<std::string>(const std::string& path, const std::string& pattern)>
        lister;

private:
    std::string path_, pattern_ = "*.*";
    std::vector<std::string> files_;
    int listIndex_ = -1;
};

// The grid control: text cells, a fixed header row and label column, a
// current cell and a selection block, column widths in twips. It has no cell
// editor: every key but Esc goes to KeyPress, whose handler writes the cell.
class Grid : public Control {
public:
    std::any properties() const override;
    void restore(const std::any& p) override;
    Grid(Registry& reg, std::string name, Control* container = nullptr);

    int rows() const { return rows_; }
    int cols() const { return cols_; }
    // Cells keep their texts when the grid grows or shrinks and grows again.
    void setRows(int n);
    void setCols(int n);
    int fixedRows() const { return 1; }
    int fixedCols() const { return 1; }

    // The current cell; faults outside the grid.
    int row() const { return row_; }
    int col() const { return col_; }
    void setRow(int r);
    void setCol(int c);
    // Text of the current cell.
    const std::string& text() const { return cell(row_, col_); }
    void setText(const std::string& s) { setCell(row_, col_, s); }
    // Any cell, without moving the current cell.
    const std::string& cell(int r, int c) const;
    void setCell(int r, int c, const std::string& s);
    // Empties every cell of the rows first..last, header column included;
    // faults, as setCell does, at a row outside the grid.
    void clearRows(int first, int last);

    // Column width in twips; 1 hides the column.
    int colWidth(int c) const;
    void setColWidth(int c, int twips);

    // The selection block.
    int selStartRow() const { return selStartRow_; }
    int selEndRow() const { return selEndRow_; }
    int selStartCol() const { return selStartCol_; }
    int selEndCol() const { return selEndCol_; }
    void setSelection(int r1, int c1, int r2, int c2);

    // Whether the key being handled finds the current cell just entered (by
    // a click, an arrow key, a drag, the focus coming to the grid or a move
    // in code) or its text selected with Ctrl+A: its character then takes
    // the place of the cell's text.
    // A key that leaves the current cell where it was edits it further; a
    // copy (Ctrl+C, key 3) changes nothing.
    bool replacesText() const { return replaces_; }

    // The user's actions. A click makes the clicked cell current (the label
    // column and header row included), fires MouseDown, SelChange and Click.
    void userKey(int key);
    // Ctrl+A: the current cell's text selected; KeyPress does not fire.
    void userSelectText() { entered_ = true; }
    void userClickCell(int r, int c, int button = 1, int shift = 0);
    // A button other than the left pressed over a cell (the view sends right
    // and middle presses here): the cell under the pointer becomes current,
    // then MouseDown fires; no SelChange and no Click follow.
    void userPressCell(int r, int c, int button, int shift = 0);
    void userDblClickCell(int r, int c);
    // Drag-selects a block and fires SelChange.
    void userSelect(int r1, int c1, int r2, int c2);

private:
    void checkCell(int r, int c) const;
    int rows_ = 2, cols_ = 2;
    int row_ = 1, col_ = 1;
    int selStartRow_ = 1, selEndRow_ = 1, selStartCol_ = 1, selEndCol_ = 1;
    bool entered_ = true, replaces_ = false;
    std::vector<std::vector<std::string>> cells_;  // grown on demand
    std::vector<int> widths_;
};

}  // namespace ui
