/*
 * Runs the transfer of plate loads for a project window and shows the resulting column file.
 * LoadVLSFromPlates lets the user edit the plate factors in a dialog, which writes them to the
 * project through SetPlateCoefficients, and then hands the same project data to PlateLoadTransfer.
 * ShowColumnFile only reads: it derives the file name from the project's and checks that the file
 * exists.
 */
#include "project/windows/LoadTransfer.h"

#include "model/Functions.h"
#include "model/Global.h"
#include "project/ColumnReactionsFile.h"
#include "project/ProjectDocumentNames.h"
#include "project/windows/frmPirun.h"
#include "project/windows/frmVLSLoad.h"
#include "project/windows/PirunPages.h"
#include "shell/frmTextView.h"

#include <QCoreApplication>
#include <QLineEdit>

#include <algorithm>
#include <filesystem>

namespace quarnel::project {
namespace {

constexpr float kLeastTolerance = 0.001f;

bool Exists(const std::string& path) {
    // With an error code the check does not throw on a file system error: it gives false, as it
    // does for a folder.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

} // namespace

LoadTransfer::LoadTransfer(frmPirun& window, QWidget& owner, platform::Prompter& prompter,
                           PlateLoadTransfer::LoadWriter writer)
    : window_(window), owner_(owner), prompter_(prompter), writer_(std::move(writer)) {}

void LoadTransfer::SetPlateCoefficients(const std::vector<float>& coefficients) {
    window_.Data().PlateFactors = coefficients;
}

bool LoadTransfer::LoadVLSFromPlates(float tolerance) {
    ProjectData& data = window_.Data();
    frmVLSLoad dialog(prompter_, &owner_);
    dialog.Cancelled = false;
    dialog.SetPlateCoefficients = [this](const std::vector<float>& c) { SetPlateCoefficients(c); };
    if (tolerance > 0)
        dialog.txtTol->setText(QString::fromStdString(frmVLSLoad::NumberText(tolerance)));
    // The factors are brought to the present plate count before the dialog starts from them.
    data.ResizePlateFactors(data.NPlates);
    dialog.Start(data.PlateFactors);
    dialog.exec();
    if (dialog.Cancelled) {
        Global::Message("Автоматично натоварване отказано от потребителя.");
        return true;
    }
    Global::Message("Автоматично натоварване на ВНК...");
    // Lets the message be painted before the transfer occupies the thread.
    QCoreApplication::processEvents();
    // Only 0 takes the dialog's number: a box with 0.0005 gives 0.001, one with 0.25 stays 0.25.
    if (tolerance == 0)
        tolerance =
            std::max(static_cast<float>(Functions::NumVal(dialog.txtTol->text().toStdString())),
                     kLeastTolerance);
    const bool failed = PlateLoadTransfer(data, writer_).Run(tolerance);
    // The transfer works on the project's own data, so the column count is shown anew even when it
    // failed.
    window_.Pages().txtNColumns->setText(QString::number(data.NColumns));
    return failed;
}

void LoadTransfer::ShowColumnFile() {
    const ProjectData& data = window_.Data();
    const bool named = HasProjectExtension(data.FileName) && (Exists(data.FileName) || !data.Saved);
    if (!named) {
        Global::Message("'" + data.FileName + "' не е записан. Запишете и стартирайте анализ.");
        return;
    }
    const std::string file = ColumnReactionsFileName(data.FileName);
    if (!Exists(file)) {
        Global::Message("Не са намерени усилия в колони. Стартирай 'Свали товари в/у ВНК'.");
        return;
    }
    shell::frmTextView::Display(owner_, file);
}

} // namespace quarnel::project
