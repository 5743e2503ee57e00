#include "apps/startup/DocumentClasses.h"

#include <memory>

#include "design/engines/clsDesign.h"
#include "design/model/SteelReportTables.h"
#include "drawing/clsLayer.h"
#include "files/DocumentFile.h"
#include "mesher/clsMesher.h"
#include "sections/SectionEngine.h"

namespace quarnel::startup {

namespace {

// The construction layer of a document read without a window to show it.
class UnviewedLayer final : public mesher::clsMesher {
public:
    using clsMesher::clsMesher;
    void Viewer(view::clsView&) override {}
};

} // namespace

void InstallDocumentClasses(platform::Prompter& prompter) {
    sections::InstallSectionEngine();
    InstallRcDesign();
    design::InstallSectionPropertyRows();
    files::DocumentFile::MesherFactory = [&prompter] {
        return std::make_unique<UnviewedLayer>(prompter);
    };
    drawing::InstallDocumentLayers();
}

} // namespace quarnel::startup
