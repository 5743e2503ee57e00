// The results report of a building project over any listing: the first
// byte chooses the project's storey count (1 to 4) and number of eigen
// forms (0 to 12), the rest is the listing. The report is written whole or
// ends with a read error, and nothing of the listing becomes markup.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "model/ErrorMessageText.h"
#include "platform/TextFileReader.h"
#include "platform/TextFileWriter.h"
#include "project/ProjectResultsReport.h"

using namespace quarnel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    project::ProjectData project;
    project.NStoreys = 1 + data[0] % 4;
    project.Storeys.assign(static_cast<std::size_t>(project.NStoreys) + 1, project::StoreyRecord{});
    project.Modes = (data[0] / 4) % 13;
    project.EarthquakeOn = project.Modes > 0;
    platform::TextFileReader listing;
    listing.OpenBytes(std::string(reinterpret_cast<const char*>(data) + 1, size - 1),
                      platform::CodePage::Windows1251);
    const char* name = "fuzz_results_report.html";
    {
        platform::TextFileWriter page;
        if (!page.Open(name, platform::CodePage::Windows1251)) std::abort();
        try {
            project::ProjectResultsReport(project).WriteResultsHtml(page, listing);
        } catch (const ProgramError& error) {
            if (error.Number() != ErrorNumber::InputPastEndOfFile) {
                std::fprintf(stderr, "the listing failed with %d\n", error.Number());
                std::abort();
            }
        }
        page.Close();
    }
    std::ifstream in(name, std::ios::binary);
    std::string text(std::istreambuf_iterator<char>(in), {});
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (text.find("<script") != std::string::npos || text.find("<img") != std::string::npos) {
        std::fprintf(stderr, "a text of the listing became markup\n");
        std::abort();
    }
    return 0;
}
