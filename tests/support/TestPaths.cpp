#include "support/TestPaths.h"

namespace quarnel::testing {

const std::string& TestData() {
    static const std::string folder = QUARNEL_TEST_DATA;
    return folder;
}

const std::string& ProgramDir() {
    static const std::string folder = QUARNEL_PROGRAM_DIR;
    return folder;
}

const std::string& PrintPages() {
    static const std::string folder = QUARNEL_PRINT_PAGES;
    return folder;
}

}  // namespace quarnel::testing
