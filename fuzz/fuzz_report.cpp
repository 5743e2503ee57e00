// The report templates and the composer's page files over any bytes: a
// template's title and page blocks, written again, read back the same; a
// page block read without a failure writes a block that reads into the same
// page and writes the same again; the report dialog's index of a template
// (its description and page titles) reads it without fault; every text
// read is UTF-8.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "files/TemplateIndex.h"
#include "platform/Utf8Text.h"
#include "report/ReportPageFile.h"
#include "report/ReportTemplate.h"

namespace {

using namespace quarnel;

[[noreturn]] void Fault(const std::string& what) {
    std::fprintf(stderr, "report file failure: %s\n", what.c_str());
    std::abort();
}

void RequireUtf8(const std::string& text, const char* what) {
    if (!platform::IsValidUtf8(text)) Fault(std::string(what) + " is no UTF-8");
}

void Template(const std::string& bytes) {
    const report::TemplateContent content = report::ReadTemplate(bytes);
    RequireUtf8(content.title, "a title");
    std::vector<std::vector<std::string>> pages;
    for (const report::TemplatePage& page : content.pages) {
        for (const std::string& line : page.lines)
            RequireUtf8(line, "a page line");
        if (page.complete) pages.push_back(page.lines);
    }
    if (!content.hasReport) return;
    const report::TemplateContent again =
        report::ReadTemplate(report::TemplateBytes(content.title, pages));
    if (again.title != content.title) Fault("the title reads back otherwise");
    if (again.pages.size() != pages.size()) Fault("the pages read back otherwise");
    for (std::size_t i = 0; i < pages.size(); ++i)
        if (again.pages[i].lines != pages[i] || !again.pages[i].complete)
            Fault("page " + std::to_string(i + 1) + " reads back otherwise");
}

void Index(const std::string& bytes) {
    const std::string path = "fuzz_report.rpt";
    std::ofstream(path, std::ios::binary) << bytes;
    RequireUtf8(files::TemplateDescription(path), "a description");
    if (const auto titles = files::TemplatePageTitles(path))
        for (const std::string& title : *titles)
            RequireUtf8(title, "a page title");
    std::filesystem::remove(path);
}

void PageFile(const std::string& bytes, char separator) {
    report::ReportPage page;
    const report::PageReading reading = report::ReadPageBlock(bytes, page, separator);
    if (reading.failure) return; // the page keeps what was read: it is not written
    const std::optional<std::string> block = report::PageBlock(page, 1, separator);
    if (!block) return; // refused: a negative value was read
    report::ReportPage again;
    if (report::ReadPageBlock(*block, again, separator).failure)
        Fault("a written page block does not read");
    if (report::PageBlock(again, 1, separator) != block) Fault("the page block reads back otherwise");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    Template(bytes);
    Index(bytes);
    PageFile(bytes, size > 0 && data[0] % 2 == 1 ? ',' : '.');
    return 0;
}
