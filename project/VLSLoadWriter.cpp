#include "project/VLSLoadWriter.h"

#include "files/DeckFields.h"
#include "files/DeckText.h"
#include "files/SafeFile.h"
#include "model/ErrorMessageText.h"
#include "model/Functions.h"
#include "platform/Utf8Text.h"
#include "project/ProjectDocumentNames.h"

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

namespace quarnel::project {
namespace {

using files::DeckReader;
using files::DeckWriter;

// The first three case entries of the project are the building cases E, W, T.
constexpr int kBuildingCases = 3;

const char* const kGroupEnd = "0";
const char* const kListEnd = "    0";
const char* const kProjectTag = " VL";

bool IsMarker(const std::string& line) {
    return !line.empty() && line[0] == '$';
}

// Lines up to and including the next "$".
void CopyPastMarker(DeckReader& in, DeckWriter& out) {
    std::string line;
    do {
        line = in.NextLine();
        out.Line(line);
    } while (!IsMarker(line));
}

// A load group, copied (or dropped) up to and including its line "0".
void CopyGroup(DeckReader& in, DeckWriter* out) {
    for (std::string line = in.NextLine();; line = in.NextLine()) {
        if (out) out->Line(line);
        if (line == kGroupEnd) return;
    }
}

// The number lines of a load record up to and including "    0".
std::vector<std::string> NumberLines(DeckReader& in) {
    std::vector<std::string> lines;
    do {
        lines.push_back(in.NextLine());
    } while (lines.back() != kListEnd);
    return lines;
}

// The records of a load group up to its line "0" (dropped): a record whose
// value line is longer than `handMade` characters and holds no "VL" was
// entered by hand and is written with its numbers, every other is dropped.
void KeepHandMadeLoads(DeckReader& in, DeckWriter& out, std::size_t handMade) {
    for (std::string line = in.NextLine(); line != kGroupEnd; line = in.NextLine()) {
        const std::vector<std::string> numbers = NumberLines(in);
        if (platform::Len(line) <= handMade || line.find("VL") != std::string::npos) continue;
        out.Line(line);
        for (const std::string& number : numbers)
            out.Line(number);
    }
}

// One project load: its value line tagged " VL", the joint or element it
// acts on and the end of the list.
void WriteProjectLoad(DeckWriter& out, const std::vector<float>& values, std::size_t item) {
    std::string line;
    for (float value : values)
        line += files::Fixed(value, 10, 3);
    out.Line(line + kProjectTag);
    out.Line(files::Whole(static_cast<long long>(item), 5));
    out.Line(kListEnd);
}

// A joint load is written when its force or its moment does not print as
// 0.000 in its F10.3 field: the written precision, whatever the units.
bool Prints(float value) {
    return Functions::NumVal(files::Fixed(value, 10, 3)) != 0;
}

// Line loads at or below this size are not written.
constexpr float kLineLoadLimit = 0.001f;

const std::vector<float>& CaseLoads(const std::vector<std::vector<float>>& accumulator, int k,
                                    std::size_t items) {
    static const std::vector<float> none;
    const std::size_t entry = static_cast<std::size_t>(k - 1);
    if (entry >= accumulator.size()) return none;
    if (accumulator[entry].size() < items) RaiseError(ErrorNumber::SubscriptOutOfRange);
    return accumulator[entry];
}

class Rewrite {
public:
    Rewrite(const ProjectData& data, const FrameGeometry& frame, DeckReader& in, DeckWriter& out)
        : data_(data), frame_(frame), in_(in), out_(out), cases_(data.CaseCount() - kBuildingCases),
          combos_(data.ComboCount()) {}

    void Run() {
        for (int line = 1; line <= 8; ++line)
            out_.Line(in_.NextLine());
        out_.Line(platform::PadRight(in_.NextLine(), 30) + files::Whole(cases_, 5) +
                  files::Whole(combos_, 5));
        CopyPastMarker(in_, out_); // the model data
        CopyPastMarker(in_, out_); // "EWT" and the links
        for (int k = 1; k <= cases_; ++k)
            WriteCase(k);
        WriteCombinations();
        // The old cases beyond the project's, then the old combinations up
        // to the version line; everything from it on stays.
        for (int k = cases_ + 1; k <= frame_.LoadCases; ++k)
            SkipCase();
        std::string line;
        do {
            if (in_.AtEnd()) return;
            line = in_.NextLine();
        } while (line.empty() || line[0] != 'V');
        out_.Line(line);
        while (!in_.AtEnd())
            out_.Line(in_.NextLine());
    }

private:
    void SkipCase() {
        in_.SkipLine();
        for (int group = 1; group <= 5; ++group)
            CopyGroup(in_, nullptr);
    }

    void WriteCase(int k) {
        const bool old = k <= frame_.LoadCases;
        if (old) in_.SkipLine();
        out_.Line(data_.Cases.at(static_cast<std::size_t>(k + kBuildingCases)));
        // 1. Temperature loads.
        if (old)
            CopyGroup(in_, &out_);
        else
            out_.Line(kGroupEnd);
        // 2. Joint loads.
        if (old) KeepHandMadeLoads(in_, out_, 29);
        WriteJointLoads(k);
        out_.Line(kGroupEnd);
        // 3 and 4. Distributed loads; the new line loads close group 4.
        if (old) KeepHandMadeLoads(in_, out_, 39);
        out_.Line(kGroupEnd);
        if (old) KeepHandMadeLoads(in_, out_, 39);
        WriteLineLoads(k);
        out_.Line(kGroupEnd);
        // 5. Point loads on elements.
        if (old)
            CopyGroup(in_, &out_);
        else
            out_.Line(kGroupEnd);
    }

    void WriteJointLoads(int k) {
        const std::size_t joints = frame_.Joints.size();
        const std::vector<float>& force = CaseLoads(frame_.JointForce, k, joints);
        const std::vector<float>& moment = CaseLoads(frame_.JointMoment, k, joints);
        if (force.empty() && moment.empty()) return;
        if (force.size() < joints || moment.size() < joints)
            RaiseError(ErrorNumber::SubscriptOutOfRange);
        for (std::size_t j = 0; j < joints; ++j)
            if (Prints(force[j]) || Prints(moment[j]))
                WriteProjectLoad(out_, {0.0f, force[j], moment[j]}, j + 1);
    }

    void WriteLineLoads(int k) {
        const std::size_t elements = frame_.Elements.size();
        const std::vector<float>& load = CaseLoads(frame_.LineLoad, k, elements);
        for (std::size_t e = 0; e < load.size() && e < elements; ++e)
            if (!(std::abs(load[e]) <= kLineLoadLimit))
                WriteProjectLoad(out_, {load[e], load[e], 0.0f, 0.0f}, e + 1);
    }

    void WriteCombinations() {
        for (int m = 1; m <= combos_; ++m) {
            std::string line;
            for (int j = 1; j <= cases_ + kBuildingCases; ++j)
                line += files::Fixed(
                    data_.Combos.at(static_cast<std::size_t>(j)).at(static_cast<std::size_t>(m)),
                    10, 3);
            out_.Line(line);
        }
    }

    const ProjectData& data_;
    const FrameGeometry& frame_;
    DeckReader& in_;
    DeckWriter& out_;
    const int cases_, combos_;
};

} // namespace

VLSLoadWriter::VLSLoadWriter(const ProjectData& data) : data_(data) {}

bool VLSLoadWriter::Write(int vnk, const FrameGeometry& frame) const {
    return Guard([&] {
        const std::string document = ProjectDocumentName(data_.FileName, ProjectDocument::Vls, vnk);
        const std::string backup = Functions::CompanionFile(document, 'b');
        files::CopyWhole(document, backup);
        DeckReader in = DeckReader::FromFile(backup);
        DeckWriter out;
        Rewrite(data_, frame, in, out).Run();
        files::ReplaceWhole(document, out.Bytes());
        return true;
    });
}

} // namespace quarnel::project
