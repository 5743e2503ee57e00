#include "files/ResultQueries.h"

#include <cmath>
#include <iterator>
#include <optional>

#include "files/ResultGeometry.h"
#include "model/clsFrame.h"
#include "model/ErrorMessageText.h"
#include "model/Functions.h"
#include "platform/CodePage.h"
#include "platform/TextFileReader.h"

namespace quarnel::files {

namespace {

constexpr double kPi = 3.14159265358979;

void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
    for (std::size_t at = 0; (at = text.find(what, at)) != std::string::npos; at += with.size())
        text.replace(at, what.size(), with);
}

std::string Cell(float value, const char* mask) {
    return "\t" + Functions::FormatDot(value, mask);
}

// Rows 1..R of a building frame up to its first combination row, all rows
// of any other model.
int32_t JointRowCount(const clsFrame& frame) {
    const int32_t rows = Rows(frame.PostCases);
    if (frame.StructureType() != 3) return rows;
    for (int32_t r = 1; r <= rows; ++r)
        if (frame.PostCases[r].Combination > 0) return r - 1;
    return rows;
}

// The vertical constant of the joint's support is not zero: a restraint or a
// spring holds it vertically.
bool HeldVertically(const clsFrame& frame, int32_t joint) {
    const int32_t support = frame.JointTable[joint].Support;
    return support >= 1 && support <= Rows(frame.SpringTable) && frame.SpringTable[support].Ky != 0;
}

// The next line of a text file of the project; the end of the file is an error.
std::string ReadLine(platform::TextFileReader& in) {
    std::optional<std::string> line = in.ReadLine();
    if (!line) RaiseError(ErrorNumber::InputPastEndOfFile);
    return *line;
}

// An element end meeting at a joint: End 0 when the joint is the element's
// End1, else 1.
struct JointEnd {
    int32_t Element = 0;
    int End = 0;
};

// The element ends at a joint, in the order of the model's joint-element
// index (which the caller has built).
std::vector<JointEnd> ElementsAtJoint(const clsFrame& frame, int32_t joint) {
    std::vector<JointEnd> ends;
    const JointIndexRecord& index = frame.JointIndex.at(joint);
    for (int32_t k = 1; k <= index.Count; ++k) {
        const int32_t e = index.List.at(k);
        ends.push_back({e, frame.ElementTable.at(e).End1 == joint ? 0 : 1});
    }
    return ends;
}

void WriteLine(std::ostream& out, const std::string& line) {
    out << platform::EncodeText(line, platform::CodePage::Windows1251) << "\r\n";
}

} // namespace

std::string GetPostCaseText(const clsFrame& frame, int32_t row) {
    std::string text = frame.PostCases.at(row).Name;
    ReplaceAll(text, "Комбинация", "Комб.");
    ReplaceAll(text, "ЗEMETPЪC", "Земетръс");
    ReplaceAll(text, "ФOPMA", "Форма");
    ReplaceAll(text, "\t", " ");
    return text;
}

void GetElementResults(const clsFrame& frame, int32_t element, ResultGrid& grid) {
    Guard([&] {
        std::string headings = "Състояние                |Възел  |M            |N            |Q    "
                               "        |Възел  |M            |N            |Q            ";
        if (frame.StructureType() == 2) ReplaceAll(headings, "|N", "|T");
        grid.Headings = headings;
        grid.Rows.clear();
        const ElementRecord& e = frame.ElementTable.at(element);
        for (int32_t r = 1; r <= Rows(frame.PostCases); ++r) {
            std::string line = GetPostCaseText(frame, r);
            for (int end = 0; end < 2; ++end) {
                line += "\t" + std::to_string(end == 0 ? e.End1 : e.End2);
                line += Cell(e.EndM.at(r)[end], "0.0") + Cell(e.EndN.at(r)[end], "0.0") +
                        Cell(e.EndQ.at(r)[end], "0.0");
            }
            grid.Rows.push_back(line);
        }
    });
}

void GetJointResults(const clsFrame& frame, int32_t joint, ResultGrid& grid) {
    Guard([&] {
        const bool grillage = frame.StructureType() == 2;
        const bool supported = frame.JointTable.at(joint).Support != 0;
        const char* columns = supported ? (grillage ? "|Mx          |My          |Fz          "
                                                    : "|Fx          |Fy          |Mz          ")
                                        : (grillage ? "|Rx          |Ry          |Uz          "
                                                    : "|Ux          |Uy          |Rz          ");
        grid.Headings = std::string("Състояние                ") + columns;
        grid.Rows.clear();
        const auto values = [](const std::array<float, 3>& v, float scale) {
            return Cell(v[0] * scale, "0.00") + Cell(v[1] * scale, "0.00") +
                   Cell(v[2] * scale, "0.00");
        };
        for (int32_t r = 1; r <= JointRowCount(frame); ++r) {
            const std::string text = GetPostCaseText(frame, r);
            if (!supported) {
                const auto& slots = frame.JointTable[joint].Displacements;
                grid.Rows.push_back(r <= Rows(slots) ? text + values(slots[r], 1000) : text);
                continue;
            }
            bool found = false;
            for (int32_t k = 1; k <= Rows(frame.Reactions); ++k) {
                const ReactionRecord& reaction = frame.Reactions[k];
                if (reaction.Joint != joint) continue;
                found = true;
                grid.Rows.push_back(
                    r <= Rows(reaction.Values) ? text + values(reaction.Values[r], 1) : text);
            }
            if (!found) grid.Rows.push_back(text);
        }
    });
}

void SaveReactions(clsFrame& frame, std::ostream& out) {
    Guard([&] {
        frame.IndexJointElements();
        const int32_t cases = Rows(frame.CaseNames);
        WriteLine(out, Functions::FL(cases, 5));
        for (int32_t i = 1; i <= cases; ++i) {
            WriteLine(out, frame.CaseNames[i]);
            WriteLine(out, Functions::FL(Rows(frame.Reactions), 5));
            for (int32_t k = 1; k <= Rows(frame.Reactions); ++k) {
                const ReactionRecord& reaction = frame.Reactions[k];
                const JointRecord& joint = frame.JointTable.at(reaction.Joint);
                WriteLine(out, Functions::FL(reaction.Joint, 5) +
                                   Functions::FormatFixed(joint.X, 10, 3) +
                                   Functions::FormatFixed(joint.Y, 10, 3));
                const auto& v = reaction.Values.at(i);
                WriteLine(out, Functions::FormatFixed(v[0], 10, 3) +
                                   Functions::FormatFixed(v[1], 10, 3) +
                                   Functions::FormatFixed(v[2], 10, 3));
                const std::vector<JointEnd> ends = ElementsAtJoint(frame, reaction.Joint);
                WriteLine(out, " " + std::to_string(ends.size()) + " ");
                for (const JointEnd& at : ends) {
                    const ElementRecord& e = frame.ElementTable[at.Element];
                    const float angle = e.AxisAngle;
                    const float sign = angle > -45 && angle <= 135 ? 1.0f : -1.0f;
                    const JointRecord& other = frame.JointTable.at(at.End == 0 ? e.End2 : e.End1);
                    double dx = other.X - joint.X, dy = other.Y - joint.Y;
                    const double length = std::sqrt(dx * dx + dy * dy);
                    if (length > 0) {
                        dx /= length;
                        dy /= length;
                    }
                    WriteLine(out, Functions::FormatFixed(sign * e.EndQ.at(i)[at.End], 10, 3) +
                                       Functions::FormatFixed(dx, 10, 3) +
                                       Functions::FormatFixed(dy, 10, 3));
                }
            }
        }
    });
}

void ReadColumnLoads(clsFrame& frame, std::istream& file) {
    Guard([&] {
        platform::TextFileReader in;
        in.OpenBytes(std::string(std::istreambuf_iterator<char>(file), {}),
                     platform::CodePage::Windows1251);
        const int32_t storeys = static_cast<int32_t>(Functions::NumVal(ReadLine(in)));
        const double base = Functions::NumVal(ReadLine(in));
        const double angle = frame.AngleVLS * kPi / 180;
        const double c = std::cos(angle), s = std::sin(angle);
        std::vector<bool> taken(Rows(frame.ElementTable) + 1, false);
        double lower = base; // the lower level of the storey being read
        int32_t lines = 0;   // value lines of the last column line
        for (int32_t storey = 1; storey <= storeys; ++storey) {
            const int32_t columns = static_cast<int32_t>(Functions::NumVal(ReadLine(in)));
            double top = lower;
            for (int32_t k = 0; k < columns; ++k) {
                const std::string line = ReadLine(in);
                const double x = Functions::NumValMid(line, 1, 10);
                const double y = Functions::NumValMid(line, 11, 10);
                top = Functions::NumValMid(line, 21, 10);
                lines = static_cast<int32_t>(Functions::NumValMid(line, 31, 5));
                const double off = std::fabs((y - frame.YVLS) * c - (x - frame.XVLS) * s);
                std::vector<int32_t> column;
                if (off < 0.1) {
                    const double p = (x - frame.XVLS) * c + (y - frame.YVLS) * s;
                    for (int32_t e = 1; e <= Rows(frame.ElementTable); ++e) {
                        if (taken[e]) continue;
                        const auto ends = MovedEnds(frame, e);
                        bool inside = true;
                        for (const Point& end : ends)
                            inside = inside && std::fabs(end.X - p) < 0.1 && end.Y < top + 0.1 &&
                                     end.Y > base - 0.2;
                        if (!inside) continue;
                        taken[e] = true;
                        column.push_back(e);
                    }
                }
                for (int32_t v = 1; v <= lines; ++v) {
                    const std::string values = ReadLine(in);
                    const double a = Functions::NumValMid(values, 1, 10);
                    const double b = Functions::NumValMid(values, 51, 10);
                    for (int32_t e : column) {
                        const auto ends = MovedEnds(frame, e);
                        for (int end = 0; end < 2; ++end)
                            frame.ElementTable[e].EndN.at(v)[end] = static_cast<float>(
                                top != lower ? a + (ends[end].Y - lower) * (b - a) / (top - lower)
                                             : (a + b) / 2);
                    }
                }
            }
            lower = top;
        }
        frame.IndexJointElements();
        for (int32_t k = 1; k <= Rows(frame.Reactions); ++k) {
            ReactionRecord& reaction = frame.Reactions[k];
            if (!HeldVertically(frame, reaction.Joint)) continue;
            for (int32_t j = 1; j <= lines; ++j) {
                if (frame.StructureType() == 3 && frame.PostCases.at(j).Combination > 0) break;
                double sum = 0;
                for (const JointEnd& at : ElementsAtJoint(frame, reaction.Joint)) {
                    const ElementRecord& e = frame.ElementTable[at.Element];
                    sum += std::sin(e.AxisAngle * kPi / 180) * e.EndN.at(j)[at.End];
                }
                reaction.Values.at(j)[1] = static_cast<float>(sum);
            }
        }
    });
}

std::vector<ColumnEnd> GetColumnLoads(const clsFrame& frame) {
    return Guard([&] {
        std::vector<int32_t> storey(Rows(frame.JointTable) + 1, 0);
        const int32_t floors = Rows(frame.FloorTable);
        for (int32_t s = 1; s <= floors; ++s)
            for (int32_t k = 1; k <= Rows(frame.FloorTable[s].Joints); ++k)
                storey.at(frame.FloorTable[s].Joints[k]) = s;
        std::vector<ColumnEnd> records(1);
        const int32_t rows = Rows(frame.PostCases);
        for (int32_t i = 1; i <= Rows(frame.ElementTable); ++i) {
            const ElementRecord& e = frame.ElementTable[i];
            const auto ends = MovedEnds(frame, i);
            if (std::fabs(ends[0].X - ends[1].X) >= 0.1) continue;
            const int32_t joints[2] = {e.End1, e.End2};
            for (int k = 0; k < 2; ++k) {
                const int other = 1 - k;
                if (storey[joints[k]] == 0 && !HeldVertically(frame, joints[k])) continue;
                ColumnEnd record;
                if (ends[k].Y + 0.2 < ends[other].Y && storey[joints[k]] < floors) {
                    record.Stor = storey[joints[other]];
                    record.Side = 0;
                } else if (ends[other].Y + 0.2 < ends[k].Y) {
                    record.Stor = storey[joints[k]];
                    record.Side = 1;
                } else {
                    continue;
                }
                record.X = (ends[0].X + ends[1].X) / 2;
                record.N.assign(rows + 1, 0);
                record.M.assign(rows + 1, 0);
                record.Q.assign(rows + 1, 0);
                for (int32_t r = 1; r <= rows; ++r) {
                    record.N[r] = e.EndN.at(r)[k];
                    record.M[r] = e.EndM.at(r)[k];
                    record.Q[r] = e.EndQ.at(r)[k];
                }
                records.push_back(std::move(record));
            }
        }
        return records;
    });
}

float GetG(const clsFrame& frame) {
    return Guard([&] { return frame.MaterialTable.at(1).G; });
}

} // namespace quarnel::files
