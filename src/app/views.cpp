/*
 * Qt widgets that mirror the controls of the model. Each view's refresh copies the control's
 * caption, text, list or value into its widget, and each user action goes to the control's user...
 * methods or events inside gate.run. Text boxes and combo boxes share TextEditing: ModelLineEdit
 * hands it the keys, it passes them to the control, does the clipboard keys by replacing the
 * selection through the model, and reports caret and selection moves back. A syncing_ flag in
 * several views keeps the signals a refresh sets off from flowing back to the model.
 */
#include "app/views.h"

#include <algorithm>

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>

#include "app/keys.h"
#include "platform/files.h"
#include "platform/text.h"

namespace app {

QString withoutAccessMark(const std::string& caption) {
    QString out;
    const QString c = QString::fromStdString(caption);
    for (qsizetype i = 0; i < c.size(); ++i) {
        // A "&" before another character is dropped and that character kept, so "Save &As" gives
        // "Save As" and "A && B" gives "A & B"; a lone "&" at the end is dropped.
        if (c[i] == '&' && i + 1 < c.size()) ++i;
        else if (c[i] == '&') continue;
        out += c[i];
    }
    return out;
}

namespace {

QString fromModel(const std::string& s) { return QString::fromStdString(s); }

// Only these keys, and mouse selection, are left to QLineEdit's own handling; they move the caret
// without changing the text.
bool isCaretKey(int key) {
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Home || key == Qt::Key_End;
}


// The first line of the clipboard: a one-line box takes no line breaks.
QString clipboardLine() {
    // Cuts at the first CR or LF: "ab\r\ncd" gives "ab"; a text with no break comes back whole.
    QString t = QApplication::clipboard()->text();
    const qsizetype end = t.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    return end < 0 ? t : t.left(end);
}

}  // namespace

// ---- line edit ----

ModelLineEdit::ModelLineEdit(QWidget* parent) : QLineEdit(parent) {
    // With no drops and no context menu, no edit can reach the widget except through onKey.
    setDragEnabled(false);
    setAcceptDrops(false);
    setContextMenuPolicy(Qt::NoContextMenu);
}

bool ModelLineEdit::event(QEvent* e) {
    // The window's menu shortcuts come first, so that F5 or Ctrl+Z works
    // while the input line has the focus; a key that is no shortcut comes
    // back as a key press. The box's editing keys are its own, also where
    // a menu item has them as its shortcut (Ctrl+A, Ctrl+X).
    if (e->type() == QEvent::ShortcutOverride) {
        // Accepting makes the key arrive here as a key press; ignoring lets the shortcut fire.
        // Returning true skips QLineEdit's own override handling, which would claim more keys for
        // the box.
        if (editingKey(*static_cast<QKeyEvent*>(e)) != 0) e->accept();
        else e->ignore();
        return true;
    }
    return QLineEdit::event(e);
}

void ModelLineEdit::keyPressEvent(QKeyEvent* e) {
    // A key onKey does not take is ignored and goes on to the parent, unless it is a caret key
    // without Alt.
    if (onKey && onKey(e)) {
        e->accept();
        return;
    }
    if (isCaretKey(e->key()) && !(e->modifiers() & Qt::AltModifier)) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    e->ignore();
}

void ModelLineEdit::inputMethodEvent(QInputMethodEvent* e) {
    // Composed characters arrive as if typed one by one.
    for (QChar c : e->commitString()) {
        // Key code 0 with the character as text, one event per committed character; the preedit
        // text is never shown, and accepting keeps QLineEdit from inserting the text itself.
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        if (onKey) onKey(&key);
    }
    e->accept();
}

void ModelLineEdit::mouseDoubleClickEvent(QMouseEvent* e) {
    // QLineEdit's own word selection runs first; the callback sees it.
    QLineEdit::mouseDoubleClickEvent(e);
    if (onDoubleClick) onDoubleClick();
}

void ModelLineEdit::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    // Set only for a mouse focus on a box that selects on entry. Press, move and release are then
    // swallowed, so the click leaves the entry selection alone; release or losing the focus clears
    // the flag.
    enteringClick_ = e->reason() == Qt::MouseFocusReason && selectsOnEntry && selectsOnEntry();
}

void ModelLineEdit::focusOutEvent(QFocusEvent* e) {
    enteringClick_ = false;
    QLineEdit::focusOutEvent(e);
}

void ModelLineEdit::mousePressEvent(QMouseEvent* e) {
    if (enteringClick_) {
        e->accept();
        return;
    }
    QLineEdit::mousePressEvent(e);
}

void ModelLineEdit::mouseMoveEvent(QMouseEvent* e) {
    if (enteringClick_) {
        e->accept();
        return;
    }
    QLineEdit::mouseMoveEvent(e);
}

void ModelLineEdit::mouseReleaseEvent(QMouseEvent* e) {
    if (enteringClick_) {
        enteringClick_ = false;
        e->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(e);
}

// ---- typed texts ----

TextEditing::TextEditing(ui::EditControl& c, EventGate& gate, ModelLineEdit& edit)
    : c_(c), gate_(gate), edit_(edit) {
    edit_.onKey = [this](QKeyEvent* e) { return key(e); };
    edit_.selectsOnEntry = [this] { return c_.selectsOnEntry(); };
    // Both signals lead to pushSelection, so a caret moved by a key or a drag with the mouse both
    // reach the control.
    QObject::connect(&edit_, &QLineEdit::cursorPositionChanged, &edit_, [this] { pushSelection(); });
    QObject::connect(&edit_, &QLineEdit::selectionChanged, &edit_, [this] { pushSelection(); });
}

bool TextEditing::key(QKeyEvent* e) {
    if (e->key() == Qt::Key_Delete && e->modifiers() == Qt::NoModifier) {
        gate_.run([this] {
            // With no selection and the caret before the end, one character after the caret is
            // selected, so Delete removes it; at the end nothing is selected and replaceSelection
            // changes nothing.
            if (c_.selLength() == 0 && c_.selStart() < rt::Len(c_.text())) c_.setSelLength(1);
        });
        replaceSelection(QString());
        return true;
    }
    // Taken before the key reaches the control. Mid counts from 1: selStart 2 and length 3 in
    // "abcdefg" give "cde".
    const QString selected = fromModel(rt::Mid(c_.text(), c_.selStart() + 1, c_.selLength()));
    const int editing = editingKey(*e);
    // Both codes go to the control first. With a selection, both put it on the clipboard and 24
    // also removes it; with none, the clipboard is left as it is.
    if (editing == 3 || editing == 24) {
        gate_.run([this, editing] { c_.userKey(editing); });
        if (!selected.isEmpty()) {
            QApplication::clipboard()->setText(selected);
            if (editing == 24) replaceSelection(QString());
        }
        return true;
    }
    if (editing == 22) {
        gate_.run([this] { c_.userKey(22); });
        // Only the clipboard's first line is put in place of the selection.
        replaceSelection(clipboardLine());
        return true;
    }
    // A Ctrl key that is no editing key goes on to the window's menus,
    // also where it arrives as a key press rather than as a shortcut.
    if (editing == 0 && isCtrlLetter(*e)) return false;
    // Any other editing code goes to the control as it is; a key with no code (negative) is not
    // taken.
    const int code = editing != 0 ? editing : keyAscii(*e);
    if (code < 0) return false;
    gate_.run([this, code] { c_.userKey(code); });
    return true;
}

// Works in code points, so positions count characters, not UTF-8 bytes. Start and length are
// clamped: for "abc" with selStart 5 and selLength 2, start is 3 and length 0, so "x" gives "abcx"
// with the caret at 4.
void TextEditing::replaceSelection(const QString& with) {
    gate_.run([this, &with] {
        std::u32string t = rt::codepoints(c_.text());
        const long start = std::min<long>(c_.selStart(), static_cast<long>(t.size()));
        const long length = std::min<long>(c_.selLength(), static_cast<long>(t.size()) - start);
        const std::u32string w = rt::codepoints(with.toStdString());
        // Nothing to remove and nothing to insert: the text is not set again.
        if (length == 0 && w.empty()) return;
        t.replace(static_cast<size_t>(start), static_cast<size_t>(length), w);
        const long caret = start + static_cast<long>(w.size());
        // The text is set through the concrete type that kind() names; the caret then goes after
        // the inserted text.
        if (c_.kind() == ui::Kind::ComboBox) static_cast<ui::ComboBox&>(c_).setText(rt::utf8(t));
        else static_cast<ui::TextBox&>(c_).setText(rt::utf8(t));
        c_.setSelStart(caret);
    });
}

void TextEditing::pushSelection() {
    // While refresh sets the widget, its intermediate caret and selection must not overwrite the
    // model's.
    if (syncing_) return;
    const long start = edit_.hasSelectedText() ? edit_.selectionStart() : edit_.cursorPosition();
    const long length = edit_.selectedText().size();
    // No set when the model already holds this caret and selection.
    if (start == c_.selStart() && length == c_.selLength()) return;
    c_.setSelStart(start);
    c_.setSelLength(length);
}

void TextEditing::refresh(const std::function<void()>& first) {
    syncing_ = true;
    if (first) first();
    const QString t = fromModel(c_.text());
    // Set only when it differs, so an equal text does not move the caret or send signals again.
    if (edit_.text() != t) edit_.setText(t);
    const int start = static_cast<int>(c_.selStart());
    const int length = static_cast<int>(c_.selLength());
    // setSelection leaves the caret at the selection's end; with no selection, the caret goes to
    // selStart.
    if (length > 0) edit_.setSelection(start, length);
    else {
        edit_.deselect();
        edit_.setCursorPosition(start);
    }
    syncing_ = false;
}

TextBoxView::TextBoxView(ui::TextBox& box, EventGate& gate, QWidget* parent)
    : ModelLineEdit(parent), ControlView(box), editing_(box, gate, *this) {
    onDoubleClick = [&box, &gate] { gate.run([&box] { box.userDblClick(); }); };
}

// ---- combo box ----

namespace {

// The drop-down button of a combo box kept narrow, in proportion to the
// text: the panels lay their boxes out for a narrow button, and a wider one
// would clip the text of a narrow box ("B500B", " 35").
class SmalPil : public QProxyStyle {
public:
    QRect subControlRect(ComplexControl cc, const QStyleOptionComplex* opt, SubControl sc,
                         const QWidget* w) const override {
        QRect r = QProxyStyle::subControlRect(cc, opt, sc, w);
        if (cc != CC_ComboBox || (sc != SC_ComboBoxArrow && sc != SC_ComboBoxEditField)) return r;
        const QRect pil = QProxyStyle::subControlRect(cc, opt, SC_ComboBoxArrow, w);
        // The arrow gets at most the style's width, and 9/10 of the font height but at least 9
        // pixels. Style arrow 20 and font height 14 give smal 12 and vinst 8: the arrow keeps its
        // outer 12 pixels and the edit field grows by 8.
        const int smal = std::min(pil.width(), std::max(9, opt->fontMetrics.height() * 9 / 10));
        const int vinst = pil.width() - smal;
        // Right to left, the arrow is at the left side and the field grows to the left.
        if (opt->direction == Qt::RightToLeft) {
            if (sc == SC_ComboBoxArrow) r.setRight(r.left() + smal - 1);
            else r.setLeft(r.left() - vinst);
        } else {
            if (sc == SC_ComboBoxArrow) r.setLeft(r.right() - smal + 1);
            else r.setRight(r.right() + vinst);
        }
        return r;
    }
};

QStyle* smalPil() {
    // One style for all combo boxes, made on first use. setStyle does not take ownership, so qApp
    // owns it.
    static QStyle* stil = [] {
        auto* s = new SmalPil;
        s->setParent(qApp);
        return s;
    }();
    return stil;
}

}  // namespace

ComboBoxView::ComboBoxView(ui::ComboBox& box, EventGate& gate, QWidget* parent)
    : QComboBox(parent), ControlView(box), box_(box), gate_(gate), edit_(new ModelLineEdit(this)),
      editing_(box, gate, *edit_) {
    setStyle(smalPil());
    setEditable(true);
    setLineEdit(edit_);
    // No completer and no inserting, so the items are only ever the model's list.
    setCompleter(nullptr);
    setInsertPolicy(QComboBox::NoInsert);
    connect(this, &QComboBox::activated, this, [this](int i) {
        // activated comes from the user's choice; syncing_ still keeps a refresh from reporting
        // it.
        if (!syncing_) gate_.run([this, i] { box_.userChoose(i); });
    });
    connect(view()->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (!syncing_ && box_.Scroll) gate_.run(box_.Scroll);
    });
}

void ComboBoxView::refresh() {
    syncing_ = true;
    // Runs inside the text refresh: clear() and setCurrentIndex replace the line edit's text, and
    // the text refresh that follows puts the model's text and selection back without reporting
    // them.
    editing_.refresh([this] {
        // The items are rebuilt only when the count or any text differs from the model's list.
        bool same = count() == box_.listCount();
        for (int i = 0; same && i < count(); ++i) same = itemText(i) == fromModel(box_.list(i));
        if (!same) {
            clear();
            for (int i = 0; i < box_.listCount(); ++i) addItem(fromModel(box_.list(i)));
        }
        if (currentIndex() != box_.listIndex()) setCurrentIndex(box_.listIndex());
    });
    syncing_ = false;
}

// ---- buttons and labels ----

CheckBoxView::CheckBoxView(ui::CheckBox& box, EventGate& gate, QWidget* parent)
    : QCheckBox(parent), ControlView(box), box_(box) {
    // Tristate so that value 2 can be shown; the empty nextCheckState keeps a click from changing
    // the state itself.
    setTristate(true);
    connect(this, &QAbstractButton::clicked, this, [this, &gate] { gate.run([this] { box_.userClick(); }); });
}

void CheckBoxView::refresh() {
    setText(fromModel(box_.caption()));
    // 1 is checked, 2 partly checked, and any other value unchecked.
    setCheckState(box_.value() == 1 ? Qt::Checked : box_.value() == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

OptionButtonView::OptionButtonView(ui::OptionButton& button, EventGate& gate, QWidget* parent)
    : QRadioButton(parent), ControlView(button), button_(button) {
    // Not exclusive: the model unchecks the other option buttons, not Qt.
    setAutoExclusive(false);
    connect(this, &QAbstractButton::clicked, this, [this, &gate] { gate.run([this] { button_.userClick(); }); });
}

void OptionButtonView::refresh() {
    setText(fromModel(button_.caption()));
    setChecked(button_.value());
}

CommandButtonView::CommandButtonView(ui::CommandButton& button, EventGate& gate, QWidget* parent)
    : QPushButton(parent), ControlView(button) {
    // Never the default button that Enter presses.
    setAutoDefault(false);
    connect(this, &QAbstractButton::clicked, this, [&button, &gate] { gate.run([&button] { button.userClick(); }); });
}

void CommandButtonView::refresh() { setText(fromModel(control().caption())); }

LabelView::LabelView(ui::Control& label, EventGate& gate, QWidget* parent)
    : QLabel(parent), ControlView(label), gate_(gate) {
    // Plain text, so a caption with "<" is not taken for rich text.
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void LabelView::refresh() { showCaption(); }

void LabelView::showCaption() {
    QString t = withoutAccessMark(control().caption());
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Captions that space two texts apart with a run of blanks: where they
    // do not fit on one line, each text gets a line of its own.
    static const QRegularExpression gap(QStringLiteral(" {3,}(?=\\S)"));
    // The gap is three or more blanks followed by a non-blank, so trailing blanks never become a
    // line break. The width is measured without them.
    static const QRegularExpression trailing(QStringLiteral("\\s+$"));
    QString shown = t;
    shown.remove(trailing);
    // "A   B" that is too wide is shown as "A\nB"; when it fits, the caption is shown as it is,
    // trailing blanks included.
    if (fontMetrics().horizontalAdvance(shown) > contentsRect().width()) shown.replace(gap, QStringLiteral("\n"));
    else shown = t;
    if (text() != shown) setText(shown);
}

void LabelView::resizeEvent(QResizeEvent* e) {
    QLabel::resizeEvent(e);
    // Whether the caption fits depends on the width, so it is laid out again at every resize.
    showCaption();
}

void LabelView::mousePressEvent(QMouseEvent* e) {
    // The base handler is not called; other buttons do nothing.
    if (e->button() == Qt::LeftButton) gate_.run([this] { control().userClick(); });
}

void LabelView::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) gate_.run([this] { control().userDblClick(); });
}

FrameView::FrameView(ui::Frame& frame, QWidget* parent) : QGroupBox(parent), ControlView(frame) {
    setAutoFillBackground(true);
}

void FrameView::refresh() { setTitle(fromModel(control().caption())); }

PictureBoxView::PictureBoxView(ui::PictureBox& box, QWidget* parent) : QWidget(parent), ControlView(box) {
    // A white background of its own, painted by the widget.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
}

// ---- drive, folder and file lists ----

bool fireKeyPress(ui::Control& c, EventGate& gate, const QKeyEvent& e) {
    const int code = keyAscii(e);
    // A key with no code goes to the widget's own handling.
    if (code < 0) return false;
    gate.run([&c, code] {
        int k = code;
        if (c.KeyPress) c.KeyPress(k);
    });
    // True even when the control has no KeyPress handler, so any key with a code never reaches the
    // list's own handling.
    return true;
}

DriveListView::DriveListView(ui::DriveList& list, EventGate& gate, QWidget* parent)
    : QComboBox(parent), ControlView(list), list_(list), gate_(gate) {
    connect(this, &QComboBox::activated, this, [this](int i) {
        // The drive is set by the item's text.
        if (!syncing_) gate_.run([this, i] { list_.setDrive(itemText(i).toStdString()); });
    });
}

void DriveListView::refresh() {
    syncing_ = true;
    const QString d = fromModel(list_.drive());
    // One item, the model's drive, rebuilt only when its text differs.
    if (count() != 1 || itemText(0) != d) {
        clear();
        addItem(style()->standardIcon(QStyle::SP_DriveHDIcon), d);
    }
    syncing_ = false;
}

void DriveListView::keyPressEvent(QKeyEvent* e) {
    if (!fireKeyPress(list_, gate_, *e)) QComboBox::keyPressEvent(e);
}

DirListView::DirListView(ui::DirList& list, rt::Files& files, EventGate& gate, QWidget* parent)
    : QListWidget(parent), ControlView(list), list_(list), files_(files), gate_(gate) {
    connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        const std::string path = item->data(Qt::UserRole).toString().toStdString();
        gate_.run([this, path] { list_.setPath(path); });
    });
}

void DirListView::refresh() {
    // Always rebuilt from the path and the file system.
    clear();
    // The folders of the path, from the drive down: "C:\", "dudidor", ...
    std::string path = list_.path();
    while (path.size() > 3 && path.back() == '\\') path.pop_back();
    std::vector<std::pair<std::string, std::string>> chain;  // name, path
    size_t from = 0;
    for (size_t i = 0; i <= path.size(); ++i) {
        if (i < path.size() && path[i] != '\\') continue;
        // "C:\a\b" gives ("C:\", "C:\"), ("a", "C:\a"), ("b", "C:\a\b"); the drive's entry keeps
        // its backslash.
        if (i == 2 && from == 0) chain.push_back({path.substr(0, 2) + "\\", path.substr(0, 3)});
        else if (i > from) chain.push_back({path.substr(from, i - from), path.substr(0, i)});
        from = i + 1;
    }
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    int depth = 0;
    for (const auto& [name, full] : chain) {
        // Each level is indented two blanks more. The full path in UserRole is what a double click
        // opens.
        auto* item = new QListWidgetItem(open, QString(depth * 2, ' ') + fromModel(name), this);
        item->setData(Qt::UserRole, fromModel(full));
        ++depth;
    }
    // The current folder, the last entry of the chain, is the selected row.
    if (!chain.empty()) setCurrentRow(static_cast<int>(chain.size()) - 1);
    std::vector<std::string> subs;
    try {
        subs = files_.folderNames(path);
    } catch (const std::exception&) {
        // A folder that cannot be listed shows its chain alone.
    }
    // The root already ends in a backslash: "C:\" and "x" give "C:\x", "C:\a" gives "C:\a\x".
    const std::string base = path.size() > 0 && path.back() == '\\' ? path : path + "\\";
    for (const std::string& s : subs) {
        // Sub-folders are indented one level below the current folder.
        auto* item = new QListWidgetItem(closed, QString(depth * 2, ' ') + fromModel(s), this);
        item->setData(Qt::UserRole, fromModel(base + s));
    }
}

void DirListView::keyPressEvent(QKeyEvent* e) {
    if (!fireKeyPress(list_, gate_, *e)) QListWidget::keyPressEvent(e);
}

FileListView::FileListView(ui::FileList& list, EventGate& gate, QWidget* parent)
    : QListWidget(parent), ControlView(list), list_(list), gate_(gate) {
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        // clear and setCurrentRow in refresh also emit this, hence syncing_; row -1, an empty
        // list, is never sent.
        if (!syncing_ && row >= 0) gate_.run([this, row] { list_.setListIndex(row); });
    });
    connect(this, &QListWidget::itemDoubleClicked, this,
            [this] { gate_.run([this] { list_.userDblClick(); }); });
}

void FileListView::refresh() {
    syncing_ = true;
    bool same = count() == static_cast<int>(list_.files().size());
    // The items are rebuilt only when the count or any name differs from the model's files.
    for (int i = 0; same && i < count(); ++i) same = item(i)->text() == fromModel(list_.files()[static_cast<size_t>(i)]);
    if (!same) {
        clear();
        for (const std::string& f : list_.files()) addItem(fromModel(f));
    }
    setCurrentRow(list_.listIndex());
    syncing_ = false;
}

void FileListView::keyPressEvent(QKeyEvent* e) {
    if (!fireKeyPress(list_, gate_, *e)) QListWidget::keyPressEvent(e);
}

}  // namespace app
