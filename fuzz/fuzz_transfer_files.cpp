// The three readers of the load transfer over any file, the first byte
// choosing the reader: 0 a VNK frame document, 1 a plate's joint names, 2 a
// plate's support reactions. Each reads the file or refuses it with its
// error (a frame with an impossible element with its message); a frame it
// reads whole names only its own joints, so the distribution can index by
// them.
#include <cstdint>
#include <sstream>
#include <string>

#include "fuzz/QuietMessages.h"
#include "model/ErrorMessageText.h"
#include "model/Global.h"
#include "project/ColumnList.h"
#include "project/FrameGeometryReader.h"
#include "project/PlateReactions.h"

namespace {

using namespace quarnel;
using namespace quarnel::project;

[[noreturn]] void Fault(const char* what) {
    fuzz::Fault("transfer reader failure", what);
}

void Frame(std::istream& in) {
    FrameGeometry frame;
    if (!ReadFrameGeometry(in, frame)) return;
    const auto joints = static_cast<std::int32_t>(frame.Joints.size());
    for (const FrameGeometry::Element& e : frame.Elements)
        if (e.First < 1 || e.First > joints || e.Second < 1 || e.Second > joints)
            Fault("an element names a joint the frame does not have");
}

void Names(std::istream& in) {
    std::vector<ColumnEntry> columns;
    ReadColumnNames(in, 1, 2, 3, columns);
    for (std::size_t c = 1; c < columns.size(); ++c)
        if (!(columns[c - 1].Name < columns[c].Name)) Fault("the columns are not sorted");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    static fuzz::QuietMessages quiet;
    Global::SetMessageSink(&quiet);
    std::istringstream in(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
    try {
        switch (data[0] % 3) {
        case 0:
            Frame(in);
            break;
        case 1:
            Names(in);
            break;
        default:
            ReadPlateReactions(in, 4, 1.5f);
            break;
        }
    } catch (const ProgramError&) {
        // refused with its error
    }
    return 0;
}
