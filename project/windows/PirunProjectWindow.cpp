/*
 * Answers the main window's requests about the building project by passing them on to the one
 * frmPirun. Opening and creating go through Window(), which may make the project window; the other
 * calls look up the current one and do without it, giving an empty name, false or the answers of
 * an empty project. Attach has to come before the first opening or creating.
 */
#include "project/windows/PirunProjectWindow.h"

#include "model/ErrorMessageText.h"
#include "project/windows/frmPirun.h"

#include <QMdiSubWindow>

namespace quarnel::project {
namespace {

// The window's frame in the main window's MDI area, else the window itself.
QWidget& Frame(frmPirun& window) {
    // The cast also gives null when the window has no parent, so the window itself is returned
    // then.
    QWidget* frame = qobject_cast<QMdiSubWindow*>(window.parentWidget());
    return frame ? *frame : window;
}

} // namespace

frmPirun& PirunProjectWindow::Window() {
    if (main_ == nullptr) RaiseError(ErrorNumber::ObjectNotSet);
    return frmPirun::Open(prompter_, *main_);
}

bool PirunProjectWindow::FileOpen(const std::string& file) {
    frmPirun& window = Window();
    // A window already visible before the failed read stays open.
    if (window.Store().FileOpen(file)) return true;
    // Nothing read: the new window goes without a trace.
    if (!window.isVisible()) Frame(window).close();
    return false;
}

void PirunProjectWindow::CreateProject() {
    Window().CreateProject();
}

void PirunProjectWindow::Unload() {
    // Closes the MDI frame where there is one, so no empty frame is left around a closed window.
    if (frmPirun* window = frmPirun::Current()) Frame(*window).close();
}

std::string PirunProjectWindow::FileName() const {
    frmPirun* window = frmPirun::Current();
    return window ? window->Data().FileName : std::string();
}

void PirunProjectWindow::FileSave(const std::string& file) {
    if (frmPirun* window = frmPirun::Current()) window->Store().FileSave(file);
}

bool PirunProjectWindow::Visible() const {
    const frmPirun* window = frmPirun::Current();
    return window && window->isVisible();
}

void PirunProjectWindow::Show() {
    frmPirun* window = frmPirun::Current();
    if (!window) return;
    QWidget& frame = Frame(*window);
    frame.show();
    frame.raise();
    window->show();
    window->setFocus();
}

namespace {

// The data of the open project; an empty project when none is open.
const ProjectData& OpenData() {
    // Static, so the reference returned stays valid after the call.
    static const ProjectData none;
    frmPirun* window = frmPirun::Current();
    return window ? window->Data() : none;
}

} // namespace

float PirunProjectWindow::GetStoreyHeight(std::int32_t plate) const {
    return OpenData().GetStoreyHeight(plate);
}

void PirunProjectWindow::GetLoadCasesCombos(clsFrame& frame) const {
    OpenData().GetLoadCasesCombos(&frame);
}

float PirunProjectWindow::GetXVLS(std::int32_t i) const {
    return OpenData().GetXVLS(i);
}

float PirunProjectWindow::GetYVLS(std::int32_t i) const {
    return OpenData().GetYVLS(i);
}

float PirunProjectWindow::GetAngleVLS(std::int32_t i) const {
    return OpenData().GetAngleVLS(i);
}

bool PirunProjectWindow::SolveFoundation() {
    frmPirun* window = frmPirun::Current();
    if (window == nullptr || window->Building().Foundation == nullptr) return false;
    // Runs the same command as the window's button. True means that it was started, not that the
    // analysis succeeded.
    window->ButtonClick("RunFound");
    return true;
}

} // namespace quarnel::project
