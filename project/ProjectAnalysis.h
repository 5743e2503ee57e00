// The analysis of a building project through its three solver passes: kif
// route 1 condenses every VNK frame to its storeys, mezor solves the
// building system from the project file and those exchange files, kif route
// 2 finishes every frame with its share of the forces.
//
// RunAnalysis checks the project (the user may stop on its findings), empties
// the document window, saves the project, writes the two answer files beside
// it (p.1 and p.2 of the project file p.dvk) and job.bat in a run folder of
// its own, starts the script and hands its waits over: the script removes
// each answer file once the pass that reads it has ended normally, and the
// waits run the continuations then (mode 0: the results report after mezor,
// the column loads after route 2; mode 2: the column loads). A run that
// cannot be prepared whole is not started.
//
// Answer files (one answer a line, UTF-8, LF), one block per VNK, VNK 1
// first: the VNK document's path; an empty line; the route "1" or "2"; an
// empty line; in route 2 as many empty lines as kif asks per frame there
// (files::RouteTwoAnswers: the document's own load cases, from columns 31-35
// of its counts line, with the project's E, W and T); then "y", or for the
// last VNK the VNK count as a printed number (" 3 "), which ends kif.
//
// Failure rules: every failure is reported through Global::Message and ends
// the run before its script is started.
#pragma once

#include "files/AnalysisJob.h"
#include "project/ProjectData.h"
#include "project/RunWait.h"
#include "project/StagedJob.h"

#include <functional>
#include <string>
#include <vector>

namespace quarnel::platform {
class Prompter;
}

namespace quarnel::project {

class ProjectStore;

class ProjectAnalysis {
public:
    ProjectAnalysis(ProjectData& data, ProjectStore& store, platform::Prompter& prompter,
                    files::ProgramStarter& starter);

    // The folder of kif and mezor; by default the folder of the running program.
    std::string ProgramFolder;
    // The temporary folder under which the run folder is made.
    std::function<std::string()> TempFolder;
    // Empties the document window with its own question; false when it keeps
    // its document. By default there is none to empty.
    std::function<bool()> UnloadDocument = [] { return true; };
    // Takes over the waits of the run just started.
    std::function<void(const StagedJob& job, const files::RunFiles& run,
                       std::vector<RunWait::Step> steps)>
        Wait;
    // The continuations: the results report, the column loads file. Empty: none.
    std::function<void()> ReadResultsFile, WriteColumnLoadsFile;

    // Mode 0 the whole analysis, 1 the building system only (kif route 1 and
    // mezor), 2 the single VNK frames only (kif route 2).
    void RunAnalysis(int mode);
    // The project check into the log; true when it ran to its end.
    bool CheckProject(bool readPlates);
    // Writes both answer files; false, with the message, when either could
    // not be written whole.
    bool WriteCommandFiles();

    // The answer file p.1 or p.2 of route 1 or 2.
    std::string RouteFile(int route) const;
    // The passes of the mode.
    StagedJob Job(int mode) const;

private:
    std::string RouteOneLines() const;
    std::string RouteTwoLines() const;
    // The line that ends VNK i's block.
    std::string ClosingLine(std::int32_t i) const;
    std::vector<RunWait::Step> Steps(int mode) const;

    ProjectData& data_;
    ProjectStore& store_;
    platform::Prompter& prompter_;
    files::ProgramStarter& starter_;
};

} // namespace quarnel::project
