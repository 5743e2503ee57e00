#pragma once

// The main window's side of building projects: what it asks of the project
// window (opening, creating, closing a project, the queries of the project
// file panel) answered by the one frmPirun, made as a project comes in and
// gone when it closes.

#include "shell/Neighbours.h"

namespace quarnel::platform {
class Prompter;
}

namespace quarnel::project {

class frmPirun;

class PirunProjectWindow final : public shell::ProjectWindow {
public:
    explicit PirunProjectWindow(platform::Prompter& prompter) : prompter_(prompter) {}

    void Attach(shell::frmMain& main) override { main_ = &main; }
    bool FileOpen(const std::string& file) override;
    void CreateProject() override;
    void Unload() override;

    std::string FileName() const override;
    void FileSave(const std::string& file) override;
    bool Visible() const override;
    void Show() override;
    float GetStoreyHeight(std::int32_t plate) const override;
    void GetLoadCasesCombos(clsFrame& frame) const override;
    float GetXVLS(std::int32_t i) const override;
    float GetYVLS(std::int32_t i) const override;
    float GetAngleVLS(std::int32_t i) const override;
    // The open project window's "Анализ фундаменти", its pages read back
    // first; false without a window or without the foundation commands.
    bool SolveFoundation() override;

private:
    // The open project window, else a new one.
    frmPirun& Window();

    platform::Prompter& prompter_;
    shell::frmMain* main_ = nullptr;
};

} // namespace quarnel::project
