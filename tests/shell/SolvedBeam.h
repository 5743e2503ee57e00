// The fixed-fixed beam of tests/data/results/frame.pra in a real document
// window: 6 m in two elements (joints 1 (0, 0) and 3 (6, 0) fixed, 2 (3, 0)),
// q = 10 kN/m in case 1 and 5 kN/m in case 2, two combinations; saved
// (beam.dra unless named) in a folder of its own, its listing put beside it
// and read with POST.
#pragma once

#include "files/ResultModels.h"
#include "model/clsFrame.h"
#include "model/Functions.h"
#include "shell/frmDocument.h"
#include "shell/Global.h"
#include "shell/ShellFixture.h"

#include <QTemporaryDir>

#include <filesystem>
#include <string>

namespace quarnel::testing {

struct SolvedBeam {
    static constexpr int32_t FixedSupport = 7; // restrained in every direction

    QTemporaryDir folder;
    ShellFixture shell;
    shell::frmDocument& document;
    std::string file;

    explicit SolvedBeam(shell::ShellServices services = {}, const char* name = "beam.dra")
        : shell(std::move(services)), document(shell.main->Document()) {
        Global::TempDir = folder.path().toStdString();
        document.NewDocument(1);
        clsFrame& f = *document.Frame;
        files_test::AddJoint(f, 0, 0, FixedSupport);
        files_test::AddJoint(f, 3, 0);
        files_test::AddJoint(f, 6, 0, FixedSupport);
        const int32_t zone = f.AddOffset(0, 0, -0.3f, 0, 0, 0, 0, false);
        files_test::AddElement(f, 1, 2);
        files_test::AddElement(f, 2, 3, zone);
        files_test::SetCasesAndCombos(f, {"Вертикален товар", "Полезен товар"},
                                      {{1.1f, 1.3f}, {1.0f, 0.0f}});
        // The listing's q = 10 and 5 kN/m over both elements, in the sense
        // its shear forces fall in (from +qL/2 to -qL/2 along each span).
        f.SelectAll();
        f.SetDLoad(1, 2, 10, 10, 0, 0, true, false);
        f.SetDLoad(2, 2, 5, 5, 0, 0, true, false);
        f.DeSelectAll();
        file = folder.filePath(name).toStdString();
        shell.prompter.fileNames = {file};
        document.Command("SAVEAS");
    }

    std::string Listing() const { return Functions::CompanionFile(file, 'p'); }
    void Post() {
        std::filesystem::copy_file(files_test::FixturePath("frame.pra"), Listing());
        document.Command("POST");
    }
};

} // namespace quarnel::testing
