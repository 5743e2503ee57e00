// Linked into a GoogleTest program, this makes the document file's drawing
// layers the program's own before the first test, as the main program does
// where it starts.
#include <gtest/gtest.h>

#include "drawing/clsLayer.h"

namespace {

class InstalledDrawingLayers : public ::testing::Environment {
public:
    void SetUp() override { quarnel::drawing::InstallDocumentLayers(); }
};

[[maybe_unused]] ::testing::Environment* const kInstalled =
    ::testing::AddGlobalTestEnvironment(new InstalledDrawingLayers);

} // namespace
