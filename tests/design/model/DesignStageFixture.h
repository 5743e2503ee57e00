// A saved frame in the document window of the program with the design
// stages installed: the fixed-fixed beam of the canned listing frame.pra (two
// elements, two combinations; no solver runs), saved as frame.dra in a
// folder of its own with the listing beside it.
#pragma once

#include "design/engines/clsDesign.h"
#include "design/model/DesignDataFiles.h"
#include "design/model/windows/DesignSectionPictures.h"
#include "design/model/windows/DesignStageCommands.h"
#include "dialogs/frmElement.h"
#include "files/ResultModels.h"
#include "model/clsFrame.h"
#include "shell/ShellFixture.h"
#include "sections/SectionEngine.h"
#include "shell/SolvedBeam.h"

#include <QStringList>

#include <filesystem>
#include <string>

namespace quarnel::testing {

// What a design run needs of the program: the section engine, the RC design
// and its section pictures.
inline void InstallDesignEngines() {
    sections::InstallSectionEngine();
    InstallRcDesign();
    design::InstallDesignSectionPictures();
}

// The design stages, and with inspector the element inspector too.
inline shell::ShellServices DesignServices(design::DesignDataFiles& files, bool inspector = false) {
    shell::ShellServices services;
    services.design = &files;
    design::InstallDesignStages(services);
    if (inspector) dialogs::frmElement::Install(services);
    return services;
}

// The beam of frame.pra saved as frame.dra in a folder of its own, with the
// listing beside it (not read): 6 m in two elements of the default RC
// section, the second with a rigid zone at its end, two load cases and two
// combinations. `services` adds to the design stages.
struct SavedFrame {
    design::DesignDataFiles files;
    SolvedBeam beam;
    ShellFixture& shell;
    shell::frmDocument& document;
    std::string file, listing, page, media;

    explicit SavedFrame(bool inspector = false)
        : SavedFrame([](shell::ShellServices&) {}, inspector) {}
    template <class More>
    explicit SavedFrame(More more, bool inspector = false)
        : beam(Services(files, inspector, more), "frame.dra"), shell(beam.shell),
          document(beam.document), file(beam.file), listing(beam.Listing()),
          page(Path("frame.ara.html")), media(page + "_files") {
        std::filesystem::copy_file(files_test::FixturePath("frame.pra"), listing);
    }

    std::string Path(const char* name) const { return beam.folder.filePath(name).toStdString(); }
    design::DesignStageCommands& Stages() const {
        return *design::DesignStageCommands::Of(document);
    }
    clsFrame& Frame() const { return *document.Frame; }
    ElementRecord& E(int32_t i) const { return Frame().ElementTable[static_cast<std::size_t>(i)]; }
    bool Reported(const QString& text) const { return shell.Messages().contains(text); }

private:
    template <class More>
    static shell::ShellServices Services(design::DesignDataFiles& files, bool inspector,
                                         More& more) {
        shell::ShellServices services = DesignServices(files, inspector);
        more(services);
        return services;
    }
};

} // namespace quarnel::testing
