// The building project reader over any file: it reads the project or
// refuses it with the line where reading stopped; a project it reads is
// written, read again and written byte for byte the same.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "files/DeckText.h"
#include "project/ProjectFile.h"

using namespace quarnel::project;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    ProjectData project;
    try {
        ParseProject(bytes, project);
    } catch (const quarnel::files::DocumentFormatError&) {
        return 0; // refused with its line
    }
    std::string written;
    try {
        written = ComposeProject(project);
    } catch (const quarnel::ProgramError&) {
        return 0; // a material text no field can hold
    }
    ProjectData again;
    try {
        ParseProject(written, again);
    } catch (const quarnel::ProgramError& error) {
        std::fprintf(stderr, "the written project does not read: %s\n", error.what());
        std::abort();
    }
    if (ComposeProject(again) != written) {
        std::fprintf(stderr, "the written project reads as another\n");
        std::abort();
    }
    return 0;
}
