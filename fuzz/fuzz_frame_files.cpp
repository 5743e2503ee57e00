// The small files a model reads beside its document (the first byte
// chooses: 0 the joint-names file over the golden grillage, 1 the frame's
// support-symbol file kif.sh, 2 the grillage's zup.sh; the rest is the
// file). Joint names are read up to a line the reader cannot take, and what
// the model then holds saves into a file that reads back and saves the same;
// the symbols are read within the bounds of a symbol.
// The model stays invariant-clean.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "files/DocumentHolder.h"
#include "fuzz/InstalledClasses.h"
#include "model/Global.h"
#include "model/ModelInvariants.h"
#include "model/clsFrame.h"
#include "support/RecordingMessageSink.h"

namespace {

using namespace quarnel;
namespace fs = std::filesystem;

[[noreturn]] void Fault(const std::string& what) {
    std::fprintf(stderr, "model file failure: %s\n", what.c_str());
    std::abort();
}

void RequireInvariants(clsFrame& frame) {
    for (const std::string& bad : model_test::CheckModelInvariants(frame))
        Fault("model invariant: " + bad);
}

std::string Names(const clsFrame& frame) {
    std::ostringstream text;
    frame.SaveJointNames(text);
    return text.str();
}

void JointNames(const std::string& bytes) {
    files::testing::DocumentHolder doc;
    doc.Read(files::testing::Fixture("grillage.dsk"));
    std::istringstream in(bytes);
    doc.frame->ReadJointNames(in);
    RequireInvariants(*doc.frame);
    const std::string first = Names(*doc.frame);
    files::testing::DocumentHolder again;
    again.Read(files::testing::Fixture("grillage.dsk"));
    std::istringstream written(first);
    again.frame->ReadJointNames(written);
    if (Names(*again.frame) != first) Fault("the joint names read back otherwise");
}

void Symbols(const std::string& bytes, bool grillage) {
    const fs::path folder = fs::absolute("fuzz_symbols");
    fs::create_directories(folder);
    std::ofstream(folder / (grillage ? "zup.sh" : "kif.sh"), std::ios::binary) << bytes;
    const std::string kept = clsFrame::SymbolFolder;
    clsFrame::SymbolFolder = folder.string();
    clsFrame frame;
    if (grillage) frame.SetStructureType(2);
    clsFrame::SymbolFolder = kept;
    fs::remove_all(folder);
    for (const SupportShape& shape : frame.SupportShapes())
        if (shape.Points.size() > 10001) Fault("a symbol beyond its points");
    RequireInvariants(frame);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    quarnel::fuzz::InstallDocumentClassesOnce();
    quarnel::testing::RecordingMessageSink sink;
    Global::ScopedMessageSink scoped(sink);
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 3) {
    case 0: JointNames(bytes); break;
    case 1: Symbols(bytes, false); break;
    default: Symbols(bytes, true); break;
    }
    return 0;
}
