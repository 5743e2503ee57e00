#pragma once

#include "model/clsFrame.h"
#include "shell/frmMain.h"
#include "shell/Neighbours.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace quarnel::testing {

// A project window that records what is asked of it. Its project is the
// fields below: the storey height of each plate, the plan place of each
// vertical structure (1 … n) and the load-case names it hands to a frame.
class RecordingProject : public shell::ProjectWindow {
public:
    explicit RecordingProject(shell::frmMain*& main) : main_(main) {}

    mutable std::vector<std::string> calls;
    std::string fileName = "Document";
    bool visible = false;
    std::map<std::int32_t, float> storeyHeights;
    std::vector<std::array<float, 3>> structures; // X, Y, angle of structure 1, 2, ...
    std::vector<std::string> caseNames;

    bool FileOpen(const std::string& file) override {
        calls.push_back("FileOpen " + file);
        return true;
    }
    void CreateProject() override {
        calls.push_back("CreateProject");
        main_->Project = true;
    }
    void Unload() override {
        calls.push_back("Unload");
        main_->Project = false;
    }
    std::string FileName() const override { return fileName; }
    void FileSave(const std::string& file) override { calls.push_back("FileSave " + file); }
    bool Visible() const override { return visible; }
    void Show() override {
        calls.push_back("Show");
        visible = true;
    }
    float GetStoreyHeight(std::int32_t plate) const override {
        calls.push_back("GetStoreyHeight " + std::to_string(plate));
        const auto found = storeyHeights.find(plate);
        return found == storeyHeights.end() ? 0.f : found->second;
    }
    void GetLoadCasesCombos(clsFrame& frame) const override {
        calls.push_back("GetLoadCasesCombos");
        frame.SetCases(caseNames);
    }
    float GetXVLS(std::int32_t i) const override { return Place(i, 0); }
    float GetYVLS(std::int32_t i) const override { return Place(i, 1); }
    float GetAngleVLS(std::int32_t i) const override { return Place(i, 2); }
    bool SolveFoundation() override {
        calls.push_back("SolveFoundation");
        return solvesFoundation;
    }
    bool solvesFoundation = false;

private:
    float Place(std::int32_t i, std::size_t what) const {
        if (i < 1 || i > std::int32_t(structures.size())) return 0;
        return structures[std::size_t(i - 1)][what];
    }

    shell::frmMain*& main_;
};

} // namespace quarnel::testing
