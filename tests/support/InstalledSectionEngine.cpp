// Linked into a GoogleTest program, this installs the section engine before
// the first test, as the main program does where it starts.
#include <gtest/gtest.h>

#include "sections/SectionEngine.h"

namespace {

class InstalledSectionEngine : public ::testing::Environment {
public:
    void SetUp() override { quarnel::sections::InstallSectionEngine(); }
};

[[maybe_unused]] ::testing::Environment* const kInstalled =
    ::testing::AddGlobalTestEnvironment(new InstalledSectionEngine);

} // namespace
