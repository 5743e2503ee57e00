#include "shell/ThreeDCommands.h"

#include "model/ErrorMessageText.h"
#include "model/Global.h"
#include "model/clsFrame.h"
#include "shell/BusyWork.h"
#include "shell/GroupListLock.h"
#include "shell/ThreeDPanel.h"
#include "shell/UpDown.h"
#include "shell/frmDocument.h"
#include "shell/frmMain.h"
#include "view/FrameScene.h"

#include <QCheckBox>
#include <QListWidget>

namespace quarnel::shell {

namespace {

// The kind of model seen from below, with columns under it.
constexpr std::int32_t GrillageKind = 2;
// The height of the columns drawn under a grillage, model units.
constexpr float GrillageColumnHeight = 3.0f;
// The view angles of a new picture, degrees; a grillage is seen from below.
constexpr int StartAlpha = 30;
constexpr int StartBeta = 30, StartBetaBelow = 330;

} // namespace

ThreeDCommands::ThreeDCommands(frmDocument& document) : document_(document) {
    document.RegisterCommand("VIEW3D", [this](const std::string&) { Command_VIEW3D(); });
}

void ThreeDCommands::Command_VIEW3D() {
    Guard([&] {
        ThreeDWindow* window = document_.Main().ThreeD();
        if (!document_.Frame || window == nullptr || !document_.MenuItemEnabled("mnuView3D"))
            return;
        window->Options(*this, false);
    });
}

void ThreeDCommands::Get3D(float hMin, float hMax, float offset, bool, bool, bool, bool, bool) {
    Guard([&] {
        frmMain& main = document_.Main();
        ThreeDWindow* shown = main.ThreeD();
        if (!document_.Frame || shown == nullptr) return;
        const BusyWork busy(document_);
        Global::Message("Формира се 3D образ...");
        clsFrame& frame = *document_.Frame;
        ThreeDWindow& window = *shown;
        const bool grillage = frame.StructureType() == GrillageKind;

        window.Init3D();
        window.Display();
        window.Remove();
        window.SetBoundSolidsOnly(true);

        view::Scene3DOptions options;
        options.A = grillage ? GrillageColumnHeight : 0;
        options.Alone = true;
        options.Hmin = hMin;
        options.Hmax = hMax;
        options.Offset = offset;
        options.Areas = options.Beams = options.Columns = true;
        options.Thick = true;
        const std::vector<std::string> names = view::Get3D(frame, window.Scene(), options);
        window.SetLineColor(frame.ElementColor);
        window.SetLineWidth(2);
        window.SetPointColor(frame.JointColor);
        window.SetPointWidth(6);

        ThreeDPanel& panel = *main.ViewControl();
        {
            GroupListLock lock(main);
            panel.lstSelect->clear();
            for (std::size_t key = 1; key < names.size(); ++key) {
                auto* entry = new QListWidgetItem(QString::fromStdString(names[key]));
                entry->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
                entry->setCheckState(Qt::Checked);
                panel.lstSelect->addItem(entry);
            }
        }
        window.Start3D();
        Global::KeepAlive();

        // The switches, the turns and the limits drawn once, at the end.
        window.DrawOnce([&] {
            panel.chkLines->setChecked(false);
            panel.chkPoints->setChecked(false);
            panel.chkLabels->setChecked(false);
            panel.chkOutline->setChecked(true);
            // A new scene is shaded: its box says so.
            panel.chkShade->setChecked(true);
            window.SetDrawLines(false);
            window.SetDrawPoints(false);
            window.SetDrawLabels(false);
            window.SetOutline(true);
            Global::KeepAlive();
            // Through the up-down controls, whose change turns the view.
            panel.udBeta->SetValue(grillage ? StartBetaBelow : StartBeta);
            panel.udAlpha->SetValue(StartAlpha);
            Global::KeepAlive();
            window.ResetLimits3D();
        });
        Global::Message("Край формиране на 3D.");
    });
}

} // namespace quarnel::shell
