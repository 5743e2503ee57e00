// A page of the steel-section library over any bytes: the page reads as a
// browser would forgive it, and every row of a table page, picked into a section of the page's shape, gives the section's
// dimensions and properties as finite numbers, or fails with a program
// error that the section window reports.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "model/ErrorMessageText.h"
#include "sections/SectionLibraryPage.h"
#include "sections/clsSection.h"

namespace {

using namespace quarnel;
using sections::SectionLibraryPage;

[[noreturn]] void Fault(const std::string& what) {
    std::fprintf(stderr, "section page failure: %s\n", what.c_str());
    std::abort();
}

void Pick(const SectionLibraryPage& page, const SectionLibraryPage::Row& row) {
    clsSection section;
    section.Add();
    section.SetShape(page.Shape());
    try {
        sections::ApplyLibraryColumns(section, page.Columns(row));
        section.Properties();
    } catch (const ProgramError&) {
        return; // reported by the window that picks
    }
    const SectionRecord& r = section.Row();
    for (double v : {r.H, r.S, r.B1, r.T1, r.b2, r.T2, r.ri, r.ro, r.A, r.Iy, r.Iz, r.It})
        if (!std::isfinite(v)) Fault("a picked section with a value that is not finite");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const SectionLibraryPage page =
        SectionLibraryPage::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (page.IsIndex() || !page.HasTable()) return 0;
    for (std::size_t i = 1; i < page.Rows().size(); ++i)
        Pick(page, page.Rows()[i]);
    return 0;
}
