/*
 * Turns the storey-0 joints of a frame into supports with one load per result case, and carries
 * them to text lines and back. Write and Read share one fixed-column layout, so a width changed in
 * one must change in the other. The text holds no count of cases: Read needs the same number that
 * the reactions had in FromFrame, or it would take load lines for heads.
 */
#include "project/VLSSupportFile.h"

#include "model/ErrorMessageText.h"
#include "model/Functions.h"
#include "project/TextLines.h"

namespace quarnel::project {

using Functions::FormatFixed;

std::vector<VLSSupportFile::Support> VLSSupportFile::FromFrame(const FrameGeometry& frame,
                                                               const FrameReactions& reactions) {
    std::vector<Support> supports;
    for (std::size_t j = 0; j < frame.Joints.size(); ++j) {
        if (frame.Joints[j].Storey != 0) continue;
        Support support;
        support.Joint = static_cast<std::int32_t>(j + 1);
        support.X = frame.Joints[j].X;
        support.Width = frame.Joints[j].ColumnWidth;
        bool loaded = false;
        for (const auto& values : reactions.Values) {
            // The reactions must belong to this very frame, because they are indexed by the
            // joint's position in it.
            const std::array<float, 3>& r = values[j];
            // Zero loads are stored too, so that entry k - 1 stays case k; r[1] = 120 and r[2] =
            // -15 give N = 120, M = 15.
            support.Loads.push_back({r[1], -r[2]});
            loaded = loaded || r[1] != 0 || r[2] != 0;
        }
        if (loaded) supports.push_back(std::move(support));
    }
    return supports;
}

std::string VLSSupportFile::Write(const std::vector<Support>& supports) {
    std::vector<std::string> lines;
    for (const Support& s : supports) {
        lines.push_back(Functions::FL(s.Joint, 4) + FormatFixed(s.X, 11, 3) +
                        FormatFixed(s.Width, 11, 3));
        for (const Load& load : s.Loads)
            lines.push_back(FormatFixed(load.N, 11, 3) + FormatFixed(load.M, 11, 3));
    }
    return JoinLines(lines);
}

std::vector<VLSSupportFile::Support> VLSSupportFile::Read(std::string_view bytes, int cases) {
    const std::vector<std::string> lines = SplitLines(bytes);
    std::vector<Support> supports;
    std::size_t i = 0;
    // Takes i by reference, so a message names the line being read at that moment, counted from 1.
    const auto where = [&i] { return "ред " + std::to_string(i + 1) + " на файла с опори на ВНК"; };
    while (i < lines.size()) {
        const std::string head = LineText(lines[i]);
        // Blank lines are skipped only before a head; inside a support each line counts as a load
        // line.
        if (head.find_first_not_of(' ') == std::string::npos) {
            ++i;
            continue;
        }
        Support s;
        s.Joint = static_cast<std::int32_t>(NumberField(head, 1, 4, where()));
        // Columns count from 1: the joint fills 1 to 4, X 5 to 15 and the width 16 to 26, as Write
        // lays them out.
        s.X = NumberField(head, 5, 11, where());
        s.Width = NumberField(head, 16, 11, where());
        for (int k = 0; k < cases; ++k) {
            if (++i >= lines.size())
                RaiseError(ErrorNumber::InputPastEndOfFile,
                           "Файлът с опори на ВНК свършва преди реакциите на възел " +
                               std::to_string(s.Joint));
            const std::string text = LineText(lines[i]);
            s.Loads.push_back(
                {NumberField(text, 1, 11, where()), NumberField(text, 12, 11, where())});
        }
        supports.push_back(std::move(s));
        ++i;
    }
    return supports;
}

} // namespace quarnel::project
