// The two rewrites of a VNK frame document over any file: the storey and
// group links, and the plate loads. Each either refuses the file or writes
// a document that the same rewrite, run again, reads and writes byte for
// byte the same (one set of links, one set of project loads); a load
// rewrite that fails leaves the document as it was.
#include <cstdint>
#include <filesystem>
#include <string>

#include "files/SafeFile.h"
#include "fuzz/QuietMessages.h"
#include "model/ErrorMessageText.h"
#include "model/Functions.h"
#include "model/Global.h"
#include "project/VLSLinksRewrite.h"
#include "project/VLSLoadWriter.h"

namespace {

using namespace quarnel;
using namespace quarnel::project;

[[noreturn]] void Fault(const char* what) {
    fuzz::Fault("VNK document rewrite", what);
}

// Five storeys of 3 m above the level 0, a link of 3 X at 2 m along.
std::string Linked(std::string_view bytes) {
    VLSLinksRewrite::Storeys storeys;
    storeys.Tolerance = 0.1f;
    storeys.Levels = {0, 3, 6, 9, 12, 15};
    storeys.Plates = {0, 1, 1, 2, 2, 3};
    const auto members = [](std::int32_t plate) { return plate != 2; };
    VLSLinksRewrite frame;
    frame.Parse(bytes);
    if (frame.FindStoreyJoints(5, storeys, members) != VLSLinksRewrite::Fault::None) return {};
    return frame.Compose({{1, 2.0f, frame.NearestJoints(2.0f, 3)}});
}

void CheckLinks(std::string_view bytes) {
    std::string once;
    try {
        once = Linked(bytes);
    } catch (const ProgramError&) {
        return; // refused
    }
    if (once.empty()) return;
    try {
        if (Linked(once) != once) Fault("the linked document links again otherwise");
    } catch (const ProgramError&) {
        Fault("the linked document does not read");
    }
}

// The frame as its counts line gives it, a few loads on each case.
FrameGeometry Loaded(std::string_view bytes, int cases) {
    FrameGeometry frame;
    std::size_t start = 0;
    for (int line = 1; line < 9 && start != std::string_view::npos; ++line)
        if ((start = bytes.find('\n', start)) != std::string_view::npos) ++start;
    const std::string counts(start == std::string_view::npos ? std::string_view{}
                                                             : bytes.substr(start, 40));
    const auto count = [&](long column, long most) {
        const double value = Functions::NumValMid(counts, column, 5);
        return value > 0 && value < most ? static_cast<int>(value) : 0;
    };
    frame.Joints.resize(static_cast<std::size_t>(count(1, 200)));
    frame.Elements.resize(static_cast<std::size_t>(count(6, 200)));
    frame.LoadCases = count(31, 20);
    frame.ClearLoads(cases);
    for (int k = 0; k < cases; ++k) {
        if (!frame.Joints.empty()) frame.JointForce[k][0] = 12.5f * (k + 1);
        if (!frame.Elements.empty()) frame.LineLoad[k].back() = -3.0f;
    }
    return frame;
}

void CheckLoads(std::string_view bytes) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::current_path() / "vnk-documents";
    fs::create_directories(folder);
    ProjectData data;
    data.FileName = (folder / "p.dvk").string();
    const std::string document = (folder / "p.d01").string();
    files::WriteWhole(document, bytes);
    const int cases = data.CaseCount() - 3;
    const VLSLoadWriter writer(data);
    FrameGeometry frame = Loaded(bytes, cases);
    if (!writer.Write(1, frame)) {
        if (files::ReadWhole(document) != bytes)
            Fault("a failed load rewrite changed the document");
        return;
    }
    const std::string once = files::ReadWhole(document);
    // Read again after the transfer: the document has the project's cases.
    frame.LoadCases = cases;
    if (!writer.Write(1, frame)) Fault("the loaded document does not load again");
    if (files::ReadWhole(document) != once) Fault("a second load rewrite changed the loads");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::QuietMessages quiet;
    static Global::ScopedMessageSink scoped{quiet};
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CheckLinks(bytes);
    CheckLoads(bytes);
    return 0;
}
