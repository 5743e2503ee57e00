// Linked into a GoogleTest program, this makes the construction layer and
// the CAD drawing layers the classes of every document file's layer blocks
// before the first test, as the main program does where it starts.
#include <gtest/gtest.h>

#include "drawing/clsLayer.h"
#include "files/DocumentFile.h"
#include "mesher/clsMesher.h"
#include "support/ScriptedPrompter.h"

namespace {

// The construction layer of a document read or made without a view.
class DocumentLayer final : public quarnel::mesher::clsMesher {
public:
    using clsMesher::clsMesher;
    void Viewer(quarnel::view::clsView&) override {}
};

class InstalledLayers : public ::testing::Environment {
public:
    void SetUp() override {
        quarnel::files::DocumentFile::MesherFactory = [this] {
            return std::make_unique<DocumentLayer>(prompter_);
        };
        quarnel::drawing::InstallDocumentLayers();
    }

private:
    quarnel::testing::ScriptedPrompter prompter_;
};

[[maybe_unused]] ::testing::Environment* const kInstalled =
    ::testing::AddGlobalTestEnvironment(new InstalledLayers);

} // namespace
