#pragma once

#include <QWidget>

namespace quarnel::shell {
class frmDocument;
}

namespace quarnel::dialogs {

// A tool window over the open document: modeless, owned by the main window,
// kept out of the task bar, without minimise and maximise buttons, tagged so
// that the main window closes it before the next command's window opens, and
// gone once closed. Opening and closing it make every kind of model object
// pickable again.
class ToolWindow : public QWidget {
    Q_OBJECT

public:
    ToolWindow(shell::frmDocument& document, const char* name, const char* caption);

protected:
    // Fixes the window's size to what its controls need and puts it in the
    // middle of the screen or of the main window (a window's first place; a
    // pick cycle then keeps the place the user gave it).
    enum class Centre { OnScreen, OnOwner };
    void Place(Centre centre);
    // Fixes the window's size to what its controls and its whole title need.
    void FitSize();
    void closeEvent(QCloseEvent* event) override;

    shell::frmDocument& document_;

private:
    void ResetFilter();
};

} // namespace quarnel::dialogs
