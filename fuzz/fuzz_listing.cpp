// The result listing read over the model of a golden document (the first
// byte chooses the document, the rest is the listing): a listing is read or
// refused, never half stored; what is read leaves the model invariant-clean
// with finite results.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "files/DocumentHolder.h"
#include "files/ResultsReader.h"
#include "fuzz/InstalledClasses.h"
#include "model/Global.h"
#include "model/ModelInvariants.h"
#include "support/RecordingMessageSink.h"

namespace {

using namespace quarnel;

[[noreturn]] void Fault(const std::string& what) {
    std::fprintf(stderr, "listing failure: %s\n", what.c_str());
    std::abort();
}

template <class Slots> void RequireFinite(const Slots& slots, const char* what) {
    for (const auto& slot : slots)
        for (float v : slot)
            if (!std::isfinite(v)) Fault(std::string("a result that is not finite in ") + what);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    quarnel::fuzz::InstallDocumentClassesOnce();
    if (size < 1) return 0;
    static const char* const documents[] = {"portal.dra", "grillage.dsk", "plate.dsk",
                                            "building.d00"};
    quarnel::testing::RecordingMessageSink sink;
    Global::ScopedMessageSink scoped(sink);
    files::testing::DocumentHolder doc;
    doc.Read(files::testing::Fixture(documents[data[0] % 4]));
    clsFrame& frame = *doc.frame;
    std::istringstream listing(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
    const bool read = files::ReadPost(frame, listing);
    for (const std::string& bad : model_test::CheckModelInvariants(frame))
        Fault("model invariant: " + bad);
    if (!read) {
        if (Rows(frame.PostCases) != 0) Fault("a refused listing left result rows");
        return 0;
    }
    for (int32_t j = 1; j <= Rows(frame.JointTable); ++j)
        RequireFinite(frame.JointTable[j].Displacements, "displacements");
    for (int32_t r = 1; r <= Rows(frame.Reactions); ++r)
        RequireFinite(frame.Reactions[r].Values, "reactions");
    for (int32_t e = 1; e <= Rows(frame.ElementTable); ++e) {
        RequireFinite(frame.ElementTable[e].EndM, "moments");
        RequireFinite(frame.ElementTable[e].EndN, "axial forces");
        RequireFinite(frame.ElementTable[e].EndQ, "shear forces");
    }
    return 0;
}
