/*
 * Connects a document window's command words and menu items to the two design stages of its frame.
 * Entering a stage goes through EnterStage, with the frame's picks watched from then on; a run
 * writes a results page through WriteDesignResults, and the viewing methods find that page by
 * document name and job and hand it to the preview. The frame's AsLabels is the shared state of
 * the results drawing, and the menu's check mark has to be kept in step with it. The menu and
 * command handlers that use the frame do nothing when the document has none.
 */
#include "design/model/windows/DesignStageCommands.h"

#include <filesystem>
#include <memory>
#include <utility>

#include <QAction>

#include "design/model/AutoLeff.h"
#include "design/model/DesignDataFiles.h"
#include "design/model/DesignRun.h"
#include "design/model/DesignStage.h"
#include "design/model/MaterialQuantities.h"
#include "design/model/windows/DesignDataCommands.h"
#include "design/model/windows/frmSteelDesign.h"
#include "files/windows/frmPreview.h"
#include "model/clsFrame.h"
#include "model/ErrorMessageText.h"
#include "model/Functions.h"
#include "model/Global.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"
#include "shell/BusyWork.h"
#include "shell/frmDocument.h"
#include "shell/frmMain.h"
#include "shell/Global.h"
#include "shell/ShellServices.h"
#include "view/clsView.h"

namespace quarnel::design {

namespace {

// DESIGN and STEEL ask this to see whether the picks are being watched already, so that a switch
// between the two stages does not subscribe a second time.
bool InDesignStage(const clsFrame& frame) {
    return frame.Job() == 2 || frame.Job() == 3;
}

// The report's way to the design data of its document.
class DocumentDesignData final : public shell::DesignData {
public:
    // A document window without a DesignStageCommands child gives false.
    bool LoadDesignData(shell::frmDocument& document) override {
        DesignStageCommands* stages = DesignStageCommands::Of(document);
        return stages != nullptr && stages->LoadDesignData();
    }
};

} // namespace

// The document window is the QObject parent: it deletes this object with itself, and Of finds the
// object among its children.
DesignStageCommands::DesignStageCommands(shell::frmDocument& document)
    : QObject(&document), document_(document) {
    setObjectName("DesignStageCommands");
    // Adapts a method without parameters to the command signature; whatever text comes with the
    // command word is dropped.
    const auto command = [&](const char* word, void (DesignStageCommands::*run)()) {
        document.RegisterCommand(word, [this, run](const std::string&) { (this->*run)(); });
    };
    command("DESIGN", &DesignStageCommands::Command_DESIGN);
    command("STEEL", &DesignStageCommands::Command_STEEL);
    command("DESIGNSTART", &DesignStageCommands::Command_DESIGNSTART);
    command("PREP", &DesignStageCommands::Command_PREP);
    const auto item = [&](const char* name, void (DesignStageCommands::*run)()) {
        document.BindMenuItem(name, [this, run] { (this->*run)(); });
    };
    item("mnuDesignSave", &DesignStageCommands::mnuDesignSave_Click);
    item("mnuSteelSave", &DesignStageCommands::mnuSteelSave_Click);
    item("mnuDesignView", &DesignStageCommands::mnuDesignView_Click);
    item("mnuSteelResultsHtml", &DesignStageCommands::mnuSteelResultsHtml_Click);
    item("mnuDesignAutoBuckling", &DesignStageCommands::mnuDesignAutoBuckling_Click);
    item("mnuSteelAutoBuckling", &DesignStageCommands::mnuSteelAutoBuckling_Click);
    item("mnuSteelResultsDraw", &DesignStageCommands::mnuSteelResultsDraw_Click);
    item("mnuDesignQuantities", &DesignStageCommands::mnuDesignQuantities_Click);
    // Only a checkable action can show the mark that Check sets later. An item the window lacks is
    // passed over.
    for (const char* checked : {"mnuSteelResultsDraw", "mnuDesignDrawColor", "mnuDesignDrawSelection"})
        if (QAction* action = document.MenuItem(checked)) action->setCheckable(true);
}

// The search stops at direct children, which is enough because the constructor makes the document
// the immediate parent.
DesignStageCommands* DesignStageCommands::Of(const shell::frmDocument& document) {
    return document.findChild<DesignStageCommands*>(QString(), Qt::FindDirectChildrenOnly);
}

void DesignStageCommands::Check(const char* item, bool on) const {
    if (QAction* action = document_.MenuItem(item)) action->setChecked(on);
}

// ---- The stages -----------------------------------------------------------------

void DesignStageCommands::EnterDesignMode() {
    // The automatic buckling lengths go along as a callback, which leaves the call to EnterStage.
    EnterStage(*document_.Frame, document_.FileName, 2, [this] { mnuDesignAutoBuckling_Click(); });
}

void DesignStageCommands::EnterSteelMode() {
    EnterStage(*document_.Frame, document_.FileName, 3, [this] { mnuSteelAutoBuckling_Click(); });
}

// Job 0 is outside both stages, and a change to it is what the JobChanged handler of WatchPicks
// waits for to end the watching of picks. Selection drawing and result labels are cleared before
// the view is regenerated, so neither flag carries over into the ordinary drawing.
void DesignStageCommands::ExitDesignMode() {
    clsFrame& frame = *document_.Frame;
    frame.ShowSelection = false;
    frame.AsLabels = 0;
    frame.SetJob(0);
    document_.View().Regen();
    Check("mnuSteelResultsDraw", false);
}

void DesignStageCommands::WatchPicks(clsFrame& frame) {
    // The pair of tokens is shared on the heap because the JobChanged handler needs both, yet the
    // second is known only once its own Subscribe has returned. A copy taken when the lambda is
    // made would hold 0 there.
    auto tokens = std::make_shared<std::pair<int, int>>();
    tokens->first = frame.Click.Subscribe(
        [this, &frame](std::int16_t button, std::int32_t, std::int32_t element) {
            const std::int32_t job = frame.Job();
            // Job 2 accepts a pick of no element, which opens the page at its top; job 3 needs an
            // element number above 0.
            if (button == 2 && frame.AsLabels != 0 && (job == 2 || (job == 3 && element > 0)))
                DesignViewResults(element);
        });
    tokens->second = frame.JobChanged.Subscribe([&frame, tokens](std::int32_t job) {
        // Going from 2 to 3 or back keeps both subscriptions; another job ends them, the handler
        // removing its own last because it still needs the tokens for the first call.
        if (job == 2 || job == 3) return;
        frame.Click.Unsubscribe(tokens->first);
        frame.JobChanged.Unsubscribe(tokens->second);
    });
}

void DesignStageCommands::Command_DESIGN() {
    Guard([&] {
        if (!document_.Frame) return;
        // The test has to come before the stage is entered: with job 2 or 3 already set it would
        // skip the subscription, and right-button picks would open no page.
        if (!InDesignStage(*document_.Frame)) WatchPicks(*document_.Frame);
        EnterDesignMode();
        clsFrame& frame = *document_.Frame;
        frame.ElementLabels = 0;
        frame.JointLabels = 3;
        frame.AsLabels = 0;
        // These two marks follow the flags as the frame holds them now, instead of being reset.
        Check("mnuDesignDrawColor", frame.ShowColorScale);
        Check("mnuDesignDrawSelection", frame.ShowSelection);
        document_.View().Regen();
    });
}

void DesignStageCommands::Command_STEEL() {
    Guard([&] {
        if (!document_.Frame) return;
        if (!InDesignStage(*document_.Frame)) WatchPicks(*document_.Frame);
        EnterSteelMode();
        document_.Frame->ElementLabels = 0;
        document_.Frame->JointLabels = 3;
        document_.View().Regen();
        Check("mnuSteelResultsDraw", false);
    });
}

// Inside a stage the design data is saved first, with the saver that fits the job, and only then
// does ExitDesignMode set the job to 0. Outside the stages the word is passed on to the document's
// own PREP.
void DesignStageCommands::Command_PREP() {
    Guard([&] {
        if (!document_.Frame) return;
        const std::int32_t job = document_.Frame->Job();
        if (job == 2 || job == 3) {
            if (job == 3)
                mnuSteelSave_Click();
            else
                mnuDesignSave_Click();
            ExitDesignMode();
        } else {
            document_.Command_PREP();
        }
    });
}

// ---- The run and its page -------------------------------------------------------

void DesignStageCommands::Command_DESIGNSTART() {
    Guard([&] {
        if (!document_.Frame) return;
        // Elsewhere the run would take the steel route over tables that are
        // not the steel grades.
        const std::int32_t job = document_.Frame->Job();
        if (job != 2 && job != 3) return;
        shell::frmMain& main = document_.Main();
        main.HideTools();
        // The page is not to be shown while it is written anew.
        document_.Preview().close();
        // The chosen options reach the run through a callback. DesignCheck takes four bools in a
        // row, so an exchanged pair would still compile; keep the order all combinations, selected
        // only, report, local buckling.
        frmSteelDesign::Ask(&main, job, [this](const DesignRunOptions& o) {
            DesignCheck(o.AllCombinations, o.SelectedOnly, o.ShowReport, o.AllowLocalBuckling);
        });
    });
}

void DesignStageCommands::DesignCheck(bool combAll, bool selection, bool viewReport,
                                      bool localBuck) {
    Guard([&] {
        if (!document_.Frame) return;
        clsFrame& frame = *document_.Frame;
        // Lives until the lambda ends, so it also spans the final message and the opening of the
        // page, and it ends on the early return as well.
        const shell::BusyWork busy(document_);
        // The braces hold three of the four choices; the report choice is used only below, after
        // the results are written.
        if (!WriteDesignResults(frame, document_.FileName, {combAll, selection, localBuck},
                                platform::ProgramFolder(), *document_.Main().Services().prompter))
            return;
        // AsLabels is set to 0 so that the toggle that follows lands on 1. A steel run therefore
        // ends with the drawing on, even if it was on before.
        if (frame.Job() != 2) {
            frame.AsLabels = 0;
            mnuSteelResultsDraw_Click();
        }
        Global::Message("Край на оразмеряване!");
        if (viewReport) DesignViewResults(0);
    });
}

bool DesignStageCommands::DocumentNamed() const {
    if (!DocumentOnDisk(document_.FileName) && document_.Saved()) {
        Global::Message("'" + document_.FileName + "' не е записан. Запишете и стартирайте анализ.");
        return false;
    }
    return true;
}

void DesignStageCommands::DesignViewResults(std::int32_t element) {
    Guard([&] {
        if (!document_.Frame || !DocumentNamed()) return;
        std::string page = DesignPageName(document_.FileName, document_.Frame->Job());
        std::error_code error;
        // With an error code passed in, a failed lookup does not throw but counts as no page
        // found.
        if (!std::filesystem::is_regular_file(page, error)) {
            Global::Message("Файл с резултати от оразмеряване не е намерен.");
            return;
        }
        // The anchor is added after the file test, since it is no part of the file's name. For
        // element 12 the page name gains "#", the ElementAnchor text and "12".
        if (element != 0) page += "#" + std::string(ElementAnchor) + std::to_string(element);
        document_.Preview().Display(page);
    });
}

void DesignStageCommands::mnuDesignView_Click() {
    Guard([&] {
        if (!DocumentNamed()) return;
        // Fixed to job 2, so the reinforced-concrete page opens whatever the current job is,
        // whereas DesignViewResults follows the frame's job.
        const std::string page = DesignPageName(document_.FileName, 2);
        std::error_code error;
        if (!std::filesystem::is_regular_file(page, error)) {
            Global::Message("Файл с резултати от оразмеряване не е намерен.");
            return;
        }
        document_.Preview().Display(page);
    });
}

void DesignStageCommands::mnuSteelResultsHtml_Click() {
    DesignViewResults(0);
}

bool DesignStageCommands::LoadDesignData() {
    if (!document_.Frame) return false;
    // The qualified name is needed to reach the free function, because the member of the same name
    // hides it. The buckling lengths and the run are passed as callbacks for the loader to use.
    return design::LoadDesignData(
        *document_.Frame, document_.FileName, [this] { mnuDesignAutoBuckling_Click(); },
        [this] { document_.Command("DESIGNSTART"); });
}

void DesignStageCommands::mnuDesignSave_Click() {
    Guard([&] {
        // Qualified for the same reason as in LoadDesignData: the plain name would mean this
        // method itself.
        if (document_.Frame) design::mnuDesignSave_Click(*document_.Frame, document_.FileName);
    });
}

void DesignStageCommands::mnuSteelSave_Click() {
    Guard([&] {
        if (document_.Frame) design::mnuSteelSave_Click(*document_.Frame, document_.FileName);
    });
}

// ---- Buckling lengths and the steel results drawing -------------------------------

void DesignStageCommands::mnuDesignAutoBuckling_Click() {
    Guard([&] {
        if (!document_.Frame) return;
        clsFrame& frame = *document_.Frame;
        bool braced = false;
        // The user is asked about bracing for structure type 3 only; other types are calculated as
        // not braced.
        if (frame.StructureType() == 3)
            braced = document_.Main().Services().prompter->Ask(
                         "Рамката укрепена ли е?\n(с напречни връзки, стени или др. корави "
                         "конструкции\nдиректно или чрез етажите)",
                         "Quarnel-изкълчвателни дължини", platform::Prompter::Buttons::YesNo) ==
                     platform::Prompter::Answer::Yes;
        AutoLeff(frame, braced);
        // Labels 15 and 5 show the buckling lengths in the concrete and the steel stage, the same
        // values that frmBuckling sets.
        frame.ElementLabels = frame.Job() == 2 ? 15 : 5;
        frame.Refresh();
    });
}

// The results drawing must go off first. Switching it off sets ElementLabels to 0, which would
// wipe out the length labels if it came after the calculation.
void DesignStageCommands::mnuSteelAutoBuckling_Click() {
    SteelResultsOff();
    mnuDesignAutoBuckling_Click();
}

// ElementLabels and VisibleCase are reset in both directions, so turning the drawing off does not
// bring the earlier labels back.
void DesignStageCommands::mnuSteelResultsDraw_Click() {
    Guard([&] {
        if (!document_.Frame) return;
        clsFrame& frame = *document_.Frame;
        frame.VisibleCase = 0;
        frame.ElementLabels = 0;
        frame.JointLabels = 3;
        frame.AsLabels = frame.AsLabels == 0 ? 1 : 0;
        Check("mnuSteelResultsDraw", frame.AsLabels != 0);
        document_.View().Regen();
    });
}

// The toggle is called only while the drawing is on; otherwise this would switch it on.
void DesignStageCommands::SteelResultsOff() {
    if (document_.Frame && document_.Frame->AsLabels != 0) mnuSteelResultsDraw_Click();
}

// ---- Material quantities ----------------------------------------------------------

void DesignStageCommands::mnuDesignQuantities_Click() {
    Guard([&] {
        if (!document_.Frame) return;
        float concrete = 0, steel = 0;
        // The totals come back through the two reference arguments.
        CalcQuantities(*document_.Frame, concrete, steel);
        const std::string& mask = Global::PrecisionFormat;
        Global::Message("");
        Global::Message("Количества ");
        Global::Message("");
        Global::Message("  - бетон: " + Functions::FormatDot(concrete, mask) + " m3");
        Global::Message("  - армировка: " + Functions::FormatDot(steel, mask) + " kg");
    });
}

void InstallDesignStages(shell::ShellServices& services) {
    // Static because services keeps only a pointer to it, which must stay valid after this
    // function returns.
    static DocumentDesignData designData;
    services.designData = &designData;
    services.documentCommands.push_back(
        [](shell::frmDocument& document) {
            // The result of new is not kept, since the constructor hands the object to the
            // document window as its parent.
            new DesignStageCommands(document);
            new DesignDataCommands(document);
        });
}

} // namespace quarnel::design
