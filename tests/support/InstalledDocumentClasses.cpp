// Linked into a GoogleTest program, this installs the classes of every
// document before the first test, through the routine the main program
// starts with.
#include <gtest/gtest.h>

#include "apps/startup/DocumentClasses.h"
#include "support/ScriptedPrompter.h"

namespace {

class InstalledDocumentClasses : public ::testing::Environment {
public:
    void SetUp() override { quarnel::startup::InstallDocumentClasses(prompter_); }

private:
    quarnel::testing::ScriptedPrompter prompter_;
};

[[maybe_unused]] ::testing::Environment* const kInstalled =
    ::testing::AddGlobalTestEnvironment(new InstalledDocumentClasses);

} // namespace
