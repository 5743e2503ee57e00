/*
 * Carries out the project window's results commands: it shows the results report, writes the
 * column loads file and builds the 3-D view. Get3D is reached through the options dialog that
 * Show3D opens; it commits the tables, closes the open document, prepares the 3-D window and hands
 * over to Fill. Fill sets the panel first, then adds the frames through WindowTarget and after
 * them the mass centres, and resets the limits last. Both windows are held by reference, so they
 * must outlive this object.
 */
#include "project/windows/ProjectResults.h"

#include "files/ResultsHtml.h"
#include "files/windows/frmPreview.h"
#include "model/ErrorMessageText.h"
#include "model/Functions.h"
#include "model/Global.h"
#include "platform/ProgramFolder.h"
#include "project/BuildingScene.h"
#include "project/ColumnLoadsFile.h"
#include "project/ProjectResultsReport.h"
#include "project/windows/PirunPages.h"
#include "project/windows/frmPirun.h"
#include "shell/GroupListLock.h"
#include "shell/ThreeDPanel.h"
#include "shell/UpDown.h"
#include "shell/frmDocument.h"
#include "shell/frmMain.h"
#include "view/FrameScene.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>

namespace quarnel::project {

namespace {

// The view angles of the building, degrees.
constexpr int kAlpha = 30, kBeta = 60;
// The pens of the lines (green) and of the mass centres (red), red in the
// lowest byte.
constexpr std::int32_t kLineColour = 0x00FF00, kPointColour = 0x0000FF;
constexpr std::int32_t kLineWidth = 2, kPointWidth = 10;

// The 3-D window's scene and the main window's group list.
class WindowTarget final : public BuildingSceneTarget {
public:
    WindowTarget(shell::ThreeDWindow& window, shell::ThreeDPanel& panel)
        : window_(window), panel_(panel) {}

    view::Scene3D& Scene() override { return window_.Scene(); }
    void SetBoundSolidsOnly(bool on) override { window_.SetBoundSolidsOnly(on); }
    // A group enters the list ticked, and the list widget owns the entry once it is added.
    void AddGroup(const std::string& name) override {
        auto* entry = new QListWidgetItem(QString::fromStdString(name));
        entry->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        entry->setCheckState(Qt::Checked);
        panel_.lstSelect->addItem(entry);
    }
    std::vector<std::string> Draw(clsFrame& frame, const view::Scene3DOptions& options) override {
        return view::Get3D(frame, window_.Scene(), options);
    }

private:
    shell::ThreeDWindow& window_;
    shell::ThreeDPanel& panel_;
};

// A folder set on ResultsHtml wins; an empty one falls back to "report" under the program folder.
std::string StyleFolder() {
    return files::ResultsHtml::StyleFolder.empty() ? platform::ProgramFolder() + "/report"
                                                   : files::ResultsHtml::StyleFolder;
}

} // namespace

ProjectResults::ProjectResults(frmPirun& window, shell::frmMain& main)
    : window_(window), main_(main) {}

void ProjectResults::ReadResultsFile() {
    Global::Message("Пише се отчет за резултатите на сградата...");
    const std::string page = ProjectResultsReport(window_.Data()).ReadResultsFile(StyleFolder());
    // An empty page leaves nothing to show, so the preview keeps what it had and the closing
    // message is not given.
    if (page.empty()) return;
    main_.Document().Preview().Display(page);
    Global::Message("Край на отчета за резултатите.");
}

void ProjectResults::WriteColumnLoadsFile() {
    Guard([&] {
        Global::Message("Записват се усилията в колони, общи за няколко ВНК...");
        const float tolerance = static_cast<float>(
            Functions::NumVal(window_.Pages().txtTol->text().toStdString()));
        ColumnLoadsFile::Write(window_.Data(), tolerance);
        Global::Message("Край запис на усилията в колони.");
    });
}

void ProjectResults::Show3D() {
    if (shell::ThreeDWindow* window = main_.ThreeD()) window->Options(*this, true);
}

void ProjectResults::Get3D(float hMin, float hMax, float offset, bool areas, bool beams,
                           bool columns, bool vThick, bool pThick) {
    Guard([&] {
        shell::ThreeDWindow* shown = main_.ThreeD();
        if (shown == nullptr) return;
        Global::Message("Записват се всички ВНК файлове...");
        // Values still being typed must reach the data before the scene is built from it.
        window_.CommitTables();
        // No document stays open while the building is shown.
        if (!main_.Document().CloseDocument()) return;
        shell::ThreeDWindow& window = *shown;
        window.Init3D();
        window.Display();
        window.Remove();

        BuildingViewOptions options;
        options.Hmin = hMin;
        options.Hmax = hMax;
        options.Offset = offset;
        options.Areas = areas;
        options.Beams = beams;
        options.Columns = columns;
        options.VThick = vThick;
        options.PThick = pThick;
        // The switches, the turns, the building and its limits drawn once,
        // at the end.
        bool built = false;
        // Fill runs inside DrawOnce, so its result is carried out in a variable; for a project
        // without a name it stays false and the closing message is left out.
        window.DrawOnce([&] { built = Fill(window, options); });
        if (built) Global::Message("Край генериране на 3D.");
    });
}

bool ProjectResults::Fill(shell::ThreeDWindow& window, const BuildingViewOptions& options) {
    shell::ThreeDPanel& panel = *main_.ViewControl();
    // The four marks are cleared on the panel and in the window alike, so that the two start out
    // agreeing.
    for (QCheckBox* box : {panel.chkLines, panel.chkPoints, panel.chkLabels, panel.chkOutline})
        box->setChecked(false);
    panel.chkShade->setChecked(true);
    window.SetDrawLines(false);
    window.SetDrawPoints(false);
    window.SetDrawLabels(false);
    window.SetOutline(false);
    // Through the up-down controls, whose change turns the view.
    panel.udAlpha->SetValue(kAlpha);
    panel.udBeta->SetValue(kBeta);
    // Events already queued, such as those the angle controls have set off, are handled before the
    // group list is emptied and filled again.
    QCoreApplication::processEvents();
    panel.lstSelect->clear();

    const ProjectData& data = window_.Data();
    if (!data.Named()) return false;
    const BuildingScene building(data, options);
    {
        // The lock lasts for this block only, while the documents put their groups into the list.
        shell::GroupListLock lock(main_);
        WindowTarget target(window, panel);
        building.AddDocuments(target);
    }
    Global::Message("Генериране на 3D...");
    window.Start3D();
    window.SetLineColor(kLineColour);
    window.SetLineWidth(kLineWidth);
    window.SetPointColor(kPointColour);
    window.SetPointWidth(kPointWidth);
    building.AddMassCentres(window.Scene());
    window.ResetLimits3D();
    // The fit goes through the button's own action, as if it had been pressed, and after the
    // limits are reset; a panel without that button is left as it is.
    if (QAction* fit = panel.ViewButton("ZoomLimits")) fit->trigger();
    return true;
}

} // namespace quarnel::project
