// Where the tests find their fixtures, the built programs and the folder
// their printed pages are kept in. The paths are compiled into one unit
// only, so that every other test source is the same in any clone of the
// sources and the compiler cache serves it.
#pragma once

#include <string>

namespace quarnel::testing {

// tests/data of the source tree.
const std::string& TestData();
// The folder of the built programs and of the files that ship beside them.
const std::string& ProgramDir();
// The build folder's "print-pages", where printed pages are kept as pictures.
const std::string& PrintPages();

}  // namespace quarnel::testing
