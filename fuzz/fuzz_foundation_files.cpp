// The readers of the foundation commands over any file, the first byte
// choosing the reader: 0 a VNK's route 2 listing for its reactions, 1 a
// VNK's support file, 2 a foundation slab read and written anew, 3 its
// seismic variant, 4 the merge of two foundation listings (the same file
// as both), 5 the column forces of a column reactions file. Each reads the
// file or refuses it with its error or its stop; a slab it reads names only
// its own joints, and a rewrite keeps the slab's lines before its load block.
#include <cstdint>
#include <string>

#include "fuzz/QuietMessages.h"
#include "model/ErrorMessageText.h"
#include "model/Global.h"
#include "project/FoundationDocument.h"
#include "project/FoundationForces.h"
#include "project/FoundationLoading.h"
#include "project/FoundationStop.h"
#include "project/FrameReactions.h"
#include "project/SeismicFoundation.h"
#include "project/VLSSupportFile.h"

namespace {

using namespace quarnel;
using namespace quarnel::project;

[[noreturn]] void Fault(const char* what) {
    fuzz::Fault("foundation reader failure", what);
}

void Slab(const std::string& bytes) {
    const FoundationDocument slab = FoundationDocument::Read(bytes);
    const auto joints = static_cast<std::int32_t>(slab.Joints.size());
    for (const FoundationDocument::Element& e : slab.Elements)
        if (e.First < 1 || e.First > joints || e.Second < 1 || e.Second > joints)
            Fault("an element names a joint the slab does not have");
    std::vector<FoundationCaseLoads> cases(2);
    cases[0].Joint = {"     0.000     0.000     1.000", "    1", "    0"};
    const std::string written = slab.Rewrite({"A", "B"}, cases, {"     1.000     1.000"});
    if (written.rfind("    2    0    0\r\n", 0) != 0) Fault("the kind line is not a grillage's");
}

void Columns(const std::string& bytes) {
    ColumnEntry column;
    column.Name = "K1";
    column.Joint = {1};
    const auto forces = FoundationLoading::ColumnForces(bytes, {column, column}, 1, 4, 3);
    if (forces.size() != 2 || forces[0].size() != 4)
        Fault("the forces are not per column and case");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    static fuzz::QuietMessages quiet;
    Global::SetMessageSink(&quiet);
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    try {
        switch (data[0] % 6) {
        case 0: {
            FrameReactions table;
            table.Size(3, 4);
            ReadFrameReactions(bytes, "RX        RY        RM", table);
            break;
        }
        case 1:
            VLSSupportFile::Read(bytes, 2);
            break;
        case 2:
            Slab(bytes);
            break;
        case 3:
            SeismicFoundation(bytes, 3);
            break;
        case 4:
            CombineFoundationForces(bytes, bytes);
            break;
        default:
            Columns(bytes);
            break;
        }
    } catch (const ProgramError&) {
        // refused with its error
    } catch (const FoundationStop&) {
        // stopped with its message
    }
    return 0;
}
