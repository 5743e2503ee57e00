// The design data files of a document over the frame of the golden design
// files (the first byte chooses the file: 0 the RC design data "m", 1 the
// steel design data "y", 2 the maximum reinforcement "c"; the rest is the
// file): a file is read, and the model saves it into a file that reads back
// and saves the same; or it is refused with a message and the model's design
// data are as they were. The model stays invariant-clean either way.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "design/model/DesignFileModel.h"
#include "design/model/MaxReinforcementFile.h"
#include "design/model/RcDesignDataFile.h"
#include "design/model/SteelDesignDataFile.h"
#include "fuzz/InstalledClasses.h"
#include "model/Global.h"
#include "model/clsFrame.h"
#include "support/RecordingMessageSink.h"

namespace {

using namespace quarnel;

[[noreturn]] void Fault(const std::string& what) {
    std::fprintf(stderr, "design file failure: %s\n", what.c_str());
    std::abort();
}

enum class Kind { Rc, Steel, MaxReinforcement };

// The model of the golden files with the data of the file's kind.
void Make(clsFrame& frame, Kind kind) {
    design_test::MakeGeometry(frame);
    if (kind == Kind::Steel)
        design_test::GiveSteelData(frame);
    else
        design_test::GiveRcData(frame);
}

// The file of the kind the model saves; a save that fails is a fault.
std::string Saved(const clsFrame& frame, Kind kind) {
    const std::string path = "fuzz_design.saved";
    const bool saved = kind == Kind::Rc      ? design::SaveDesign(frame, path)
                       : kind == Kind::Steel ? design::SaveSteel(frame, path)
                                             : design::SaveReinfocemnt(frame, path);
    if (!saved) Fault("the model read does not save");
    const std::string bytes = quarnel::testing::TempFolder::Read(path);
    std::remove(path.c_str());
    return bytes;
}

// Reads the bytes; false when the reader refused them.
bool Read(clsFrame& frame, Kind kind, const std::string& bytes) {
    files::DeckReader file(bytes);
    switch (kind) {
    case Kind::Rc: return design::ReadDesign(frame, file);
    case Kind::Steel: return design::ReadSteel(frame, file);
    case Kind::MaxReinforcement: design::ReadReinfocemnt(frame, file); return true;
    }
    return false;
}

void RequireInvariants(clsFrame& frame, const char* when) {
    for (const std::string& bad : model_test::CheckModelInvariants(frame))
        Fault(std::string(when) + ": model invariant: " + bad);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    quarnel::fuzz::InstallDocumentClassesOnce();
    const Kind kind = static_cast<Kind>(data[0] % 3);
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    quarnel::testing::RecordingMessageSink sink;
    Global::ScopedMessageSink scoped(sink);

    clsFrame frame;
    Make(frame, kind);
    const std::string before = Saved(frame, kind);
    sink.errorBoxes.clear();
    const bool read = Read(frame, kind, bytes);
    RequireInvariants(frame, "read");
    if (!read) {
        if (sink.errorBoxes.empty()) Fault("refused without a message");
        if (Saved(frame, kind) != before) Fault("a refused file changed the model");
        return 0;
    }
    // The maximum reinforcement keeps what was read before a stop: what the
    // model holds saves and reads back, whatever the file was.
    const std::string first = Saved(frame, kind);
    clsFrame again;
    Make(again, kind);
    if (!Read(again, kind, first)) Fault("its saved file does not read");
    RequireInvariants(again, "read again");
    if (Saved(again, kind) != first) Fault("the second save differs");
    return 0;
}
