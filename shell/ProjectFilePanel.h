#pragma once

#include "shell/PanelOpening.h"

#include <QWidget>

#include <string>

class QLabel;
class QTimer;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace quarnel::shell {

class frmMain;

// The project file panel on the right edge of the main window: the
// documents of the open building project, one entry a file. An entry's key
// (Qt::UserRole) is the full path of its file, "Project" for the project
// itself; its kind (KindRole) is 1 the project, 2 a plate (the foundation
// slab, text "Фундамент", and the floor plates, "Плоча - " and the number),
// 3 a frame of a vertical structure, whose key ends in its two-digit number.
// A click on an entry saves what is open and loads that file into the
// document window with the project data it needs, or brings the project
// window forward. The panel is fixed open or narrowed to a strip that opens
// while the pointer moves over it (PanelOpening).
class ProjectFilePanel : public QWidget {
    Q_OBJECT

public:
    static constexpr int KindRole = Qt::UserRole + 1;

    ProjectFilePanel(frmMain& main, QWidget* parent);

    // Appends an entry as the project window lists its files.
    QTreeWidgetItem* AddEntry(const std::string& key, const std::string& text, int kind);

    const PanelOpening& Opening() const { return opening_; }

    void cmdHideFiles_Click();
    void lvFiles_MouseMove();
    void Timer_Tick();
    void lvFiles_ItemClick(QTreeWidgetItem* entry);
    void lvFiles_MouseUp();

    QLabel* lblFiles;
    QToolButton* cmdHideFiles;
    QTreeWidget* lvFiles;
    QTimer* Timer;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The width, the button's caption and the timer by the opening state.
    void ShowOpening();
    // The open width: 1455 twips, or what the longest entry needs.
    int OpenPixels() const;
    // The steps of an entry click; an error leaves them to the caller.
    void OpenEntry(QTreeWidgetItem& entry);
    // The project data the loaded document needs, by its kind.
    void TakeProjectData(QTreeWidgetItem& entry);
    void SelectEntry(const std::string& key);

    frmMain& main_;
    PanelOpening opening_;
};

} // namespace quarnel::shell
