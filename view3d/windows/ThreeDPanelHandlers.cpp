/*
 * Turns the signals of the panel's controls into calls on the 3-D window, its view and its scene.
 * The text boxes are read at the moment of use, so no copy of their values is kept here. A group's
 * check mark travels from the list through Group_Changed to the scene; the bulk buttons take the
 * same path entry by entry, with the redraw held back until the whole list is done.
 */
#include "view3d/windows/ThreeDPanelHandlers.h"

#include "model/ErrorMessageText.h"
#include "model/Functions.h"
#include "shell/GroupListLock.h"
#include "shell/ThreeDPanel.h"
#include "shell/UpDown.h"
#include "shell/frmMain.h"
#include "view/clsView.h"
#include "view3d/windows/frm3D.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolBar>

namespace quarnel::view3d {

namespace {

double BoxValue(const QLineEdit* box) {
    return Functions::NumVal(box->text().toStdString());
}

} // namespace

// The window is the QObject parent and deletes this object, which also ends the connections made
// below. The panel must exist by now, as the pointer from ViewControl() is dereferenced at once.
ThreeDPanelHandlers::ThreeDPanelHandlers(shell::frmMain& main, frm3D& window)
    : QObject(&window), main_(main), panel_(*main.ViewControl()), window_(window) {
    // The display switches.
    const auto bindSwitch = [this](QCheckBox* box, auto set) {
        // Unlike toggled, clicked is not sent by setChecked, so code that sets a box does not
        // switch the window through here.
        connect(box, &QCheckBox::clicked, this,
                [this, set](bool checked) { Guard([&] { set(window_, checked); }); });
    };
    bindSwitch(panel_.chkPerspective, [](frm3D& w, bool on) { w.SetPerspective(on); });
    bindSwitch(panel_.chkPoints, [](frm3D& w, bool on) { w.SetDrawPoints(on); });
    bindSwitch(panel_.chkLabels, [](frm3D& w, bool on) { w.SetDrawLabels(on); });
    bindSwitch(panel_.chkLines, [](frm3D& w, bool on) { w.SetDrawLines(on); });
    bindSwitch(panel_.chkOutline, [](frm3D& w, bool on) { w.SetOutline(on); });
    bindSwitch(panel_.chkShade, [](frm3D& w, bool on) { w.SetShade(on); });

    connect(panel_.tbr3DView, &QToolBar::actionTriggered, this, [this](QAction* button) {
        // The key is a view of a temporary string that lives until the call returns; the handler
        // must not keep it.
        ViewButton_Click(button->property(shell::KeyProperty).toString().toStdString());
    });

    // The view angles: Enter in a box or a step of its up-down control.
    for (QLineEdit* box : {panel_.txtAlpha, panel_.txtBeta})
        connect(box, &QLineEdit::returnPressed, this, [this] { RotateToAngles(); });
    for (shell::UpDown* upDown : {panel_.udAlpha, panel_.udBeta})
        connect(upDown, &shell::UpDown::Changed, this, [this] { RotateToAngles(); });

    connect(panel_.cmdSetLimits, &QPushButton::clicked, this, [this] { SetLimits_Click(); });
    // Has no Guard here because ResetLimits3D runs its own steps inside one.
    connect(panel_.cmdResetLimits, &QPushButton::clicked, this,
            [this] { window_.ResetLimits3D(); });

    // itemChanged also comes from changes made by code, which is how ChangeEntries reaches the
    // scene.
    connect(panel_.lstSelect, &QListWidget::itemChanged, this,
            [this](QListWidgetItem* item) { Group_Changed(item); });
    connect(panel_.cmd3DAll, &QPushButton::clicked, this, [this] { SelectAll(); });
    connect(panel_.cmd3DNone, &QPushButton::clicked, this, [this] { SelectNone(); });
    connect(panel_.cmd3DInvert, &QPushButton::clicked, this, [this] { InvertSelection(); });
    // The lambda keeps only the view, not the characters, so the word must outlive the connection,
    // as a string literal does.
    const auto bindWord = [this](QPushButton* button, std::string_view word) {
        connect(button, &QPushButton::clicked, this, [this, word] { ToggleGroups(word); });
    };
    bindWord(panel_.cmd3DVLS, "ВНК");
    bindWord(panel_.cmd3DPlates, "Плоча");
    bindWord(panel_.cmd3DBeams, "Греди");
    bindWord(panel_.cmd3DColumns, "Колони");
}

// A key that matches none of these does nothing.
void ThreeDPanelHandlers::ViewButton_Click(std::string_view key) {
    Guard([&] {
        if (key == "ZoomIn") window_.ViewZoomIn();
        else if (key == "ZoomOut") window_.ViewZoomOut();
        else if (key == "ZoomLimits") window_.ViewZoomLimits();
        else if (key == "ZoomWindow") window_.ViewZoomWindow();
        else if (key == "Pan") window_.ViewPan();
    });
}

void ThreeDPanelHandlers::RotateToAngles() {
    Guard([&] {
        const auto alpha = static_cast<float>(BoxValue(panel_.txtAlpha));
        const auto beta = static_cast<float>(BoxValue(panel_.txtBeta));
        view::clsView& view = window_.View();
        view.Rotate3D(alpha, beta);
        // Projects the scene at the new angles first, because ZoomLimits fits the limits that this
        // projection leaves in the view.
        view.Change();
        if (panel_.chkFit->isChecked())
            view.ZoomLimits();
        else
            view.Regen();
    });
}

void ThreeDPanelHandlers::SetLimits_Click() {
    Guard([&] {
        // frm3D::Limits updates the view itself, so no redraw follows here.
        window_.Limits(BoxValue(panel_.txtXmin), BoxValue(panel_.txtXmax),
                       BoxValue(panel_.txtYmin), BoxValue(panel_.txtYmax),
                       BoxValue(panel_.txtZmin), BoxValue(panel_.txtZmax));
    });
}

void ThreeDPanelHandlers::Group_Changed(QListWidgetItem* item) {
    Guard([&] {
        QListWidget& list = *panel_.lstSelect;
        // Rows count from 0 and the scene's keys from 1, so the first entry shows or hides key 1.
        window_.ShowKey(list.row(item) + 1, item->checkState() == Qt::Checked);
        // While the list is locked the scene still learns of the change above; only the costly
        // redraw is left to whoever holds the lock.
        if (!main_.SelectLock) Redraw3D();
        list.viewport()->update();
    });
}

template <class Rule> void ThreeDPanelHandlers::ChangeEntries(Rule&& checked) {
    Guard([&] {
        {
            // The inner block ends the lock before Redraw3D, so the single redraw comes after the
            // last entry has been set.
            shell::GroupListLock lock(main_);
            QListWidget& list = *panel_.lstSelect;
            for (int i = 0; i < list.count(); ++i) {
                QListWidgetItem& item = *list.item(i);
                // Only a full check counts as the old state being on; a partly checked entry is
                // passed as false.
                const bool now = checked(item.text(), item.checkState() == Qt::Checked);
                // An entry that keeps its state sends no itemChanged, so only real changes go
                // through Group_Changed.
                item.setCheckState(now ? Qt::Checked : Qt::Unchecked);
            }
        }
        Redraw3D();
    });
}

void ThreeDPanelHandlers::SelectAll() {
    ChangeEntries([](const QString&, bool) { return true; });
}

void ThreeDPanelHandlers::SelectNone() {
    ChangeEntries([](const QString&, bool) { return false; });
}

void ThreeDPanelHandlers::InvertSelection() {
    ChangeEntries([](const QString&, bool was) { return !was; });
}

void ThreeDPanelHandlers::ToggleGroups(std::string_view word) {
    // The length is passed because a string_view need not end in a null character.
    const QString part = QString::fromUtf8(word.data(), static_cast<qsizetype>(word.size()));
    // The match is case-sensitive and may fall anywhere in the text; entries without the word get
    // their old state back. Pressing the same button twice restores the list.
    ChangeEntries([&](const QString& text, bool was) { return text.contains(part) ? !was : was; });
}

void ThreeDPanelHandlers::Redraw3D() {
    Guard([&] {
        // Also renews the view's front and back extents, from which PointerAngles takes its unit
        // for a right-button drag. UpdateView stays last so that the picture is projected and
        // drawn after the scene has been brought up to date.
        window_.Extents();
        window_.Solid().Bounds();
        window_.UpdateView();
    });
}

} // namespace quarnel::view3d
