// Qt widgets over the controls of the control model. The model is the only
// source of truth: a widget shows what its control holds and hands every
// action of the user to the control's `user...` methods, through the event
// gate, so that the control model's events fire as they do in tests.
#pragma once

#include <functional>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "app/gate.h"
#include "platform/controls.h"

namespace rt {
class Files;
}

namespace app {

// What every control's widget does; geometry, visibility, enabled state and
// tooltip are kept by the window for all of them alike.
class ControlView {
public:
    explicit ControlView(ui::Control& c) : control_(c) {}
    virtual ~ControlView() = default;
    ControlView(const ControlView&) = delete;
    ControlView& operator=(const ControlView&) = delete;

    ui::Control& control() const { return control_; }
    virtual QWidget* widget() = 0;
    // Shows the control's content: caption, text, list, value.
    virtual void refresh() = 0;
    // Sizes in pixels that follow the window's scale (pixels per user unit).
    virtual void rescale(double) {}
    // True for a view whose refresh is costly: it is refreshed once after a
    // burst of changes rather than at each.
    virtual bool deferred() const { return false; }

private:
    ui::Control& control_;
};

// A caption with the access letter marked by "&", as a plain text.
QString withoutAccessMark(const std::string& caption);

// A line edit that does not edit itself: keys go to `onKey` (true when it
// took the key); only caret movement and mouse selection are its own. The
// editing keys (select all, copy, cut, paste) come to it before the
// window's menu shortcuts; every other shortcut goes first.
class ModelLineEdit : public QLineEdit {
public:
    explicit ModelLineEdit(QWidget* parent = nullptr);
    std::function<bool(QKeyEvent*)> onKey;
    std::function<void()> onDoubleClick;
    // Whether the box selects its text when the focus comes to it: the
    // click that brings the focus then leaves the selection as it is
    // instead of placing the caret.
    std::function<bool()> selectsOnEntry;

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    bool enteringClick_ = false;  // the click that brought the focus is on its way
};

// A line edit over a typed text of the model (a text box, a combo box's
// text): keys go to the control, which edits its text at its own caret
// and selection; the view shows them and reports where the user puts the
// caret or drags a selection. The clipboard keys work on the selection.
class TextEditing {
public:
    TextEditing(ui::EditControl& c, EventGate& gate, ModelLineEdit& edit);
    bool key(QKeyEvent* e);
    // Shows the control's text and selection; `first` runs before, with
    // the line edit's own changes not reported back to the model.
    void refresh(const std::function<void()>& first = {});

private:
    void pushSelection();
    // Puts a text in place of the selection, through the model.
    void replaceSelection(const QString& with);
    ui::EditControl& c_;
    EventGate& gate_;
    ModelLineEdit& edit_;
    bool syncing_ = false;
};

class TextBoxView : public ModelLineEdit, public ControlView {
public:
    TextBoxView(ui::TextBox& box, EventGate& gate, QWidget* parent);
    QWidget* widget() override { return this; }
    void refresh() override { editing_.refresh(); }

private:
    TextEditing editing_;
};

class ComboBoxView : public QComboBox, public ControlView {
public:
    ComboBoxView(ui::ComboBox& box, EventGate& gate, QWidget* parent);
    QWidget* widget() override { return this; }
    void refresh() override;

private:
    ui::ComboBox& box_;
    EventGate& gate_;
    ModelLineEdit* edit_;
    TextEditing editing_;
    bool syncing_ = false;
};

class CheckBoxView : public QCheckBox, public ControlView {
public:
    CheckBoxView(ui::CheckBox& box, EventGate& gate, QWidget* parent);
    QWidget* widget() override { return this; }
    void refresh() override;

protected:
    void nextCheckState() override {}  // the model decides

private:
    ui::CheckBox& box_;
};

class OptionButtonView : public QRadioButton, public ControlView {
public:
    OptionButtonView(ui::OptionButton& button, EventGate& gate, QWidget* parent);
    QWidget* widget() override { return this; }
    void refresh() override;

protected:
    void nextCheckState() override {}  // the model decides

private:
    ui::OptionButton& button_;
};

class CommandButtonView : public QPushButton, public ControlView {
public:
    CommandButtonView(ui::CommandButton& button, EventGate& gate, QWidget* parent);
    QWidget* widget() override { return this; }
    void refresh() override;
};

class LabelView : public QLabel, public ControlView {
public:
    LabelView(ui::Control& label, EventGate& gate, QWidget* parent);
    QWidget* widget() override { return this; }
    void refresh() override;
    void rescale(double) override { showCaption(); }

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void showCaption();
    EventGate& gate_;
};

class FrameView : public QGroupBox, public ControlView {
public:
    FrameView(ui::Frame& frame, QWidget* parent);
    QWidget* widget() override { return this; }
    void refresh() override;
};

class PictureBoxView : public QWidget, public ControlView {
public:
    PictureBoxView(ui::PictureBox& box, QWidget* parent);
    QWidget* widget() override { return this; }
    void refresh() override {}
};

// The drive list: the one drive of the drive mapping.
class DriveListView : public QComboBox, public ControlView {
public:
    DriveListView(ui::DriveList& list, EventGate& gate, QWidget* parent);
    QWidget* widget() override { return this; }
    void refresh() override;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    ui::DriveList& list_;
    EventGate& gate_;
    bool syncing_ = false;
};

// The folder list: the folders from the drive down to the current one, then
// its sub-folders; a double click opens a folder.
class DirListView : public QListWidget, public ControlView {
public:
    DirListView(ui::DirList& list, rt::Files& files, EventGate& gate, QWidget* parent);
    QWidget* widget() override { return this; }
    void refresh() override;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    ui::DirList& list_;
    rt::Files& files_;
    EventGate& gate_;
};

class FileListView : public QListWidget, public ControlView {
public:
    FileListView(ui::FileList& list, EventGate& gate, QWidget* parent);
    QWidget* widget() override { return this; }
    void refresh() override;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    ui::FileList& list_;
    EventGate& gate_;
    bool syncing_ = false;
};

// Fires a control's KeyPress for a key typed into a list box or combo box.
// Returns true when the key was one that fires it.
bool fireKeyPress(ui::Control& c, EventGate& gate, const QKeyEvent& e);

}  // namespace app
