// What the main window's 3-D panel does to the 3-D window: the display
// switches, the view toolbar, the view angles, the limits box and the list
// of the scene's groups (entry k−1 is group k).
#pragma once

#include <QObject>

#include <string_view>

class QListWidgetItem;

namespace quarnel::shell {
class frmMain;
class ThreeDPanel;
} // namespace quarnel::shell

namespace quarnel::view3d {

class frm3D;

class ThreeDPanelHandlers : public QObject {
    Q_OBJECT

public:
    // Binds the panel of the main window to the window.
    ThreeDPanelHandlers(shell::frmMain& main, frm3D& window);

    // The view turned to the angles in the panel's boxes (degrees), then
    // fitted into the window when "Мащабирай при ротация" is checked.
    void RotateToAngles();
    // With the list locked: every entry checked, unchecked or inverted;
    // then one redraw.
    void SelectAll();
    void SelectNone();
    void InvertSelection();
    // With the list locked, every entry whose text holds the word is
    // inverted; then one redraw.
    void ToggleGroups(std::string_view word);
    // The scene's extents (the limits box with them) and visibility again,
    // then a redraw; the panel's limit boxes keep their text.
    void Redraw3D();

private:
    void ViewButton_Click(std::string_view key);
    void SetLimits_Click();
    void Group_Changed(QListWidgetItem* item);
    // Sets every entry's check as `checked` gives it from the old one, with
    // the list locked, then redraws once.
    template <class Rule> void ChangeEntries(Rule&& checked);

    shell::frmMain& main_;
    shell::ThreeDPanel& panel_;
    frm3D& window_;
};

} // namespace quarnel::view3d
