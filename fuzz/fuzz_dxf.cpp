// The DXF reader and the model's part of DXFIN over any file (bit 0 of the
// first byte: the texts are UTF-8; the rest is the file): a file is refused
// whole with its line and holds nothing, or every number it gives is finite
// within single precision, every entity has its points, and its STRUCTURE
// lines, added to the golden portal's model, leave the model
// invariant-clean.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

#include "drawing/DxfReader.h"
#include "drawing/DxfStructure.h"
#include "files/DocumentHolder.h"
#include "fuzz/InstalledClasses.h"
#include "model/Global.h"
#include "model/ModelInvariants.h"
#include "platform/Utf8Text.h"
#include "support/RecordingMessageSink.h"

namespace {

using namespace quarnel;
using drawing::DxfEntity;

[[noreturn]] void Fault(const std::string& what) {
    std::fprintf(stderr, "dxf failure: %s\n", what.c_str());
    std::abort();
}

void RequireSingle(double value, const char* what) {
    if (!(std::fabs(value) <= std::numeric_limits<float>::max()))
        Fault(std::string("a value beyond single precision in ") + what);
}

void RequireEntity(const DxfEntity& e, bool utf8) {
    if (e.x.size() != e.y.size()) Fault("an entity with unpaired coordinates");
    const std::size_t points = e.kind == DxfEntity::Kind::Line       ? 2
                               : e.kind == DxfEntity::Kind::Polyline ? e.x.size()
                                                                     : 1;
    if (e.x.size() != points) Fault("an entity without its points");
    for (double v : e.x) RequireSingle(v, "an X");
    for (double v : e.y) RequireSingle(v, "a Y");
    RequireSingle(e.radius, "a radius");
    RequireSingle(e.rotation, "a rotation");
    if (!utf8 && (!platform::IsValidUtf8(e.text) || !platform::IsValidUtf8(e.layer)))
        Fault("a Windows-1251 text that is no UTF-8");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    quarnel::fuzz::InstallDocumentClassesOnce();
    const bool utf8 = (data[0] & 1) != 0;
    const std::string_view file(reinterpret_cast<const char*>(data) + 1, size - 1);
    const drawing::DxfReading read = drawing::ReadDxf(file, utf8);
    if (!read.refusal.empty()) {
        if (read.refusal.find(" - ред ") == std::string::npos) Fault("refused without its line");
        if (!read.layers.empty() || !read.entities.empty()) Fault("a refused file holds entities");
        return 0;
    }
    for (const DxfEntity& e : read.entities)
        RequireEntity(e, utf8);

    quarnel::testing::RecordingMessageSink sink;
    Global::ScopedMessageSink scoped(sink);
    files::testing::DocumentHolder doc;
    doc.Read(files::testing::Fixture("portal.dra"));
    drawing::StructureLines structure(*doc.frame, 0.001f);
    for (const DxfEntity& e : read.entities)
        if (drawing::OnStructureLayer(e)) structure.Add(e);
    for (const std::string& bad : model_test::CheckModelInvariants(*doc.frame))
        Fault("model invariant: " + bad);
    return 0;
}
