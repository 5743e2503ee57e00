#pragma once

#include <QDialog>

#include <cstdint>

class QListWidget;
class QListWidgetItem;
class QToolBar;
class QToolButton;

namespace quarnel::shell {

class frmMain;

// The start dialog, from which the user begins work: a new plane frame, a
// new grillage or plate, a new building project, one of the recent files or
// any file on disk. Frameless, centred, without a task-bar entry; a tool
// window, so that the main window's HideTools closes it too. Every choice
// closes it.
class frmStart : public QDialog {
    Q_OBJECT

public:
    explicit frmStart(frmMain& main);

    // Shows the dialog modally over the main window; returns when it is gone.
    static void Run(frmMain& main);

    // Esc: as the close button.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The first new task has the keyboard.
    void showEvent(QShowEvent* event) override;

private:
    void BuildTitle();
    // Button takes the keyboard by Tab and clicks with Enter or Space; Name
    // is what a screen reader says of it.
    void KeyboardButton(QWidget* button, const QString& name);
    void ToolbarClick(const QString& key);
    // A new document of the chosen kind, once the open one has been closed.
    void NewDocument();
    void OpenSelected();
    void cmdOpen_Click();
    void cmdExit_Click();

    frmMain& main_;
    std::int32_t kind_ = 1;
    QToolBar* tbr_ = nullptr;
    QListWidget* lstFiles_ = nullptr;
    QToolButton* cmdOpen_ = nullptr;
    QToolButton* cmdExit_ = nullptr;
};

} // namespace quarnel::shell
