// The main window of the program with a new grillage holding a meshed plate
// of 8 m by 4 m in cells of 0.5 m whose joints are numbered in a shuffled
// order, for the scripted walk of renumber-walk.sh under Xvfb.
#include "drawing/windows/LayerView.h"
#include "mesher/windows/clsMesherView.h"
#include "mesher/windows/frmOptMesh.h"
#include "model/clsFrame.h"
#include "platform/QtPrompter.h"
#include "shell/frmDocument.h"
#include "shell/frmMain.h"
#include "shell/Global.h"

#include <QApplication>
#include <QTimer>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

namespace {

void MeshedPlate(clsFrame& frame) {
    constexpr int columns = 16, rows = 8;
    constexpr float cell = 0.5f;
    const int joints = (columns + 1) * (rows + 1);
    // number[k]: the joint number of grid point k (row by row from the
    // bottom left).
    std::vector<int> number(joints);
    std::iota(number.begin(), number.end(), 1);
    std::shuffle(number.begin(), number.end(), std::mt19937(7));
    std::vector<int> point(joints + 1);
    for (int k = 0; k < joints; ++k)
        point[number[k]] = k;
    for (int j = 1; j <= joints; ++j)
        frame.SetJoint(0, cell * float(point[j] % (columns + 1)), cell * float(point[j] / (columns + 1)));
    const auto at = [&](int c, int r) { return number[r * (columns + 1) + c]; };
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            LongList corners{at(c, r), at(c + 1, r), at(c + 1, r + 1), at(c, r + 1)};
            frame.SetArea(0, corners, 0, SingleList{0}, false);
        }
    frame.MakeElements(false);
    frame.DeSelectAll();
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    quarnel::platform::QtPrompter prompter;
    quarnel::shell::ShellServices services;
    services.prompter = &prompter;
    services.startDialog = [&prompter](quarnel::shell::frmMain& main) {
        prompter.SetParent(&main);
        main.Document().NewDocument(2);
    };
    quarnel::drawing::InstallDrawingLayers(services);
    quarnel::mesher::InstallConstructionLayer(services, prompter);
    quarnel::mesher::InstallOptimalNumbering(services);
    const auto main = quarnel::Global::Main(std::move(services));
    if (!main) return 1;
    QTimer::singleShot(500, main.get(), [&main] {
        quarnel::shell::frmDocument& document = main->Document();
        MeshedPlate(*document.Frame);
        document.Command("ZOOM LIMITS");
    });
    return application.exec();
}
