// The files of the floor plates that the building generators read (the
// first byte chooses: 0 a storey mass file, 1 a plate document; the rest is
// the file). A mass file gives its plate's four values or refuses a block
// cut short with error 62; a plate document gives its construction layer,
// an empty one without the line "MESHER", or is refused with a ProgramError;
// the layer's VNK give their members and contacts within its numbers.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "files/SafeFile.h"
#include "fuzz/InstalledClasses.h"
#include "model/ErrorMessageText.h"
#include "model/Global.h"
#include "platform/TextFileReader.h"
#include "project/MesherPlateLayers.h"
#include "project/StoreyMassesGenerator.h"
#include "support/RecordingMessageSink.h"
#include "support/ScriptedPrompter.h"

namespace {

using namespace quarnel;
using namespace quarnel::project;

[[noreturn]] void Fault(const std::string& what) {
    std::fprintf(stderr, "plate file failure: %s\n", what.c_str());
    std::abort();
}

void MassFile(const std::string& bytes) {
    platform::TextFileReader reader;
    reader.OpenBytes(bytes, platform::CodePage::Windows1251);
    std::vector<std::string> lines;
    while (const std::optional<std::string> line = reader.ReadRawLine())
        lines.push_back(*line);
    try {
        StoreyMassesGenerator::ReadMassLines(lines);
    } catch (const ProgramError& error) {
        if (error.Number() != ErrorNumber::InputPastEndOfFile) Fault(error.what());
    }
}

void PlateDocument(const std::string& bytes) {
    fuzz::InstallDocumentClassesOnce();
    const std::string path = std::filesystem::absolute("fuzz_plate.ds1").string();
    files::WriteWhole(path, bytes);
    testing::ScriptedPrompter prompter;
    MesherPlateLayers layers(prompter);
    std::unique_ptr<PlateLayer> layer;
    try {
        layer = layers.Read(path);
    } catch (const ProgramError&) {
        return; // refused
    }
    const int top = layer->GetMaxVLS();
    if (top < 0 || top > 255) Fault("a VNK number outside 0..255");
    for (int vnk = 1; vnk <= top; ++vnk)
        for (const VLSMember& m : layer->GetVLS(vnk))
            if (m.Kind != 2 && m.Kind != 3 && m.Kind != 4) Fault("a member of no kind");
    for (const auto& [a, b] : layer->GetLinks())
        if (a < 1 || a > top || b < 1 || b > top) Fault("a contact of a VNK the layer has not");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    testing::RecordingMessageSink sink;
    Global::ScopedMessageSink scoped(sink);
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] % 2 == 0)
        MassFile(bytes);
    else
        PlateDocument(bytes);
    return 0;
}
