/*
 * Turns the support reactions of the VNK frames and the forces of the columns into the load cases
 * of the foundation slab. Load goes over the frames twice: the first pass checks each frame
 * against its listing and writes its support file, the second reads those files back and gathers
 * their loads per result case. AddColumnLoads then appends the column forces to the same `cases`,
 * and the slab document is replaced last, from the text built in memory. Run wraps Load and turns
 * what it throws into messages.
 */
#include "project/FoundationLoading.h"

#include "files/SafeFile.h"
#include "model/ErrorMessageText.h"
#include "model/Functions.h"
#include "model/Global.h"
#include "platform/Prompter.h"
#include "platform/Utf8Text.h"
#include "project/ColumnReactionsFile.h"
#include "project/FoundationStop.h"
#include "project/FoundationVariants.h"
#include "project/FrameGeometryReader.h"
#include "project/FrameReactions.h"
#include "project/ProjectDocumentNames.h"
#include "project/SupportCapture.h"
#include "project/TextLines.h"
#include "project/VLSSupportFile.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace quarnel::project {
namespace {

using Functions::FL;
using Functions::FormatFixed;

// Frame 3 gives "03", so its listing is p.p03 and its support file p.l03; 12 stays "12".
std::string Two(int number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

// Raises when the file cannot be opened, so callers read from the stream without testing it first.
std::ifstream Input(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) RaiseError(ErrorNumber::FileNotFound, "Не съществува файл " + path);
    return in;
}

// One VNK as the loading reads it: its frame and the case names of its listing.
struct VnkResults {
    FrameGeometry frame;
    FrameReactions reactions;
};

} // namespace

// Both arguments are held by reference and must outlive this object.
FoundationLoading::FoundationLoading(const ProjectData& data, platform::Prompter& prompter)
    : data_(data), prompter_(prompter) {}

// An answer of "-0.25" gives 0.25 and one of "0" gives 0.001, so a typed zero still leaves a small
// distance to match within.
std::optional<double> FoundationLoading::Tolerance(const std::optional<std::string>& answer) {
    if (!answer || platform::Trim(*answer).empty()) return std::nullopt;
    const double t = std::fabs(Functions::NumVal(*answer));
    return t == 0 ? 0.001 : t;
}

void FoundationLoading::Run() {
    const std::optional<double> tolerance = Guard([&] {
        return Tolerance(prompter_.Input(
            "Максимално разстояние от възел на фундамента до ВНК::", "Quarnel", "0.1"));
    });
    // An empty or cancelled answer ends the command here, before any file is opened.
    if (tolerance) Run(*tolerance);
}

void FoundationLoading::Run(double tolerance) {
    // All companion files take their names from the project's file name, so a project without the
    // project extension is turned away before Load.
    if (!HasProjectExtension(data_.FileName)) {
        Global::Message("'" + data_.FileName + "' не е записан. Запишете и стартирайте анализ.");
        return;
    }
    // FoundationStop is caught ahead of the general handler because its text already is the whole
    // message; anything else is worded by ErrorMessageText.
    try {
        Load(tolerance);
    } catch (const FoundationStop& stop) {
        Global::Message(stop.what());
    } catch (...) {
        Global::Message(ErrorMessageText(CurrentError()));
        // The failure may have come before p.bs0 was written, hence the test for it. Guard keeps
        // an error of this copy from leaving the handler.
        Guard([&] {
            if (std::filesystem::exists(Name("bs0"))) files::CopyWhole(Name("bs0"), Name("dbs0"));
        });
    }
}

std::string FoundationLoading::Name(const std::string& extension) const {
    return ProjectCompanionName(data_.FileName, extension);
}

void FoundationLoading::Load(double tolerance) {
    if (data_.NVLS < 1)
        throw FoundationStop("Грешка! Проектът няма ВНК: фундаментът не е натоварен.");
    // The building cases come first in the numbering: with 3 modes and wind but no temperature nB
    // is 5, and the frames' own cases start at 6.
    const int nB = BuildingResultCases(data_);
    // The first three case entries are the earthquake, the wind and the temperature, so a
    // CaseCount of 5 leaves 2 user cases.
    const int userCases = data_.CaseCount() - 3;
    int nR = 0;
    std::vector<std::string> names;
    for (int i = 1; i <= data_.NVLS; ++i) {
        Global::Message("Чете се файл с данни за ВНК " + std::to_string(i) + "...");
        VnkResults vnk;
        {
            // The inner block closes the frame document before its listing is read.
            std::ifstream document =
                Input(ProjectDocumentName(data_.FileName, ProjectDocument::Vls, i));
            if (!ReadFrameGeometry(document, vnk.frame))
                throw FoundationStop("Грешка! ВНК " + std::to_string(i) +
                                     " не е прочетен изцяло: фундаментът не е натоварен.");
        }
        const int cases = nB + vnk.frame.LoadCases;
        // The first frame sets nR and each later one must match it, since all frames add their
        // loads to the same list of cases.
        if (i > 1 && cases != nR)
            throw FoundationStop("Грешка! Рaзличен брой товарни състояния във ВНК " +
                                 std::to_string(i) + " ...");
        nR = cases;
        // The combination lines hold one factor per user case of the project, so a frame solved
        // with another number of cases would put factors and loads out of step.
        if (vnk.frame.LoadCases != userCases)
            throw FoundationStop("Грешка! ВНК " + std::to_string(i) + " има " +
                                 std::to_string(vnk.frame.LoadCases) +
                                 " товарни състояния, а проектът " + std::to_string(userCases) +
                                 ". Запишете проекта, за да се обновят ВНК, и ги решете отново.");
        Global::Message("Четат се реакции от ВНК " + std::to_string(i) + " ...");
        const std::string listing = Name("p" + Two(i));
        // Sizing must come before the reading: ReadFrameReactions stores names and reactions only
        // within the sizes set here, and raises for a joint above the frame's joint count.
        vnk.reactions.Size(nR, static_cast<int>(vnk.frame.Joints.size()));
        // A listing that cannot be read whole loads nothing: its error is
        // the command's end.
        const bool read = Guard(
            [&] {
                ReadFrameReactions(files::ReadWhole(listing), "RX        RY        RM",
                                   vnk.reactions);
                return true;
            },
            Boundary::InModule("Project"));
        if (!read) return;
        // Size sets ListedCases to 0, so a listing without its case count line is also stopped
        // here when nR is not 0.
        if (vnk.reactions.ListedCases != nR)
            throw FoundationStop("Грешка! Файлът с резултати " + listing + " съдържа " +
                                 std::to_string(vnk.reactions.ListedCases) +
                                 " товарни състояния, а ВНК " + std::to_string(i) + " - " +
                                 std::to_string(nR) + ". Решете отново ВНК.");
        // Each frame overwrites the names, so the slab gets those of the last frame.
        names = vnk.reactions.Names;
        files::WriteWhole(Name("l" + Two(i)), VLSSupportFile::Write(VLSSupportFile::FromFrame(
                                                  vnk.frame, vnk.reactions)));
    }
    const std::vector<std::string> variants = CombinationVariants(data_);

    Global::Message("Чете се файл с данни за фундаментна конструкция...");
    const std::string slabName = ProjectDocumentName(data_.FileName, ProjectDocument::Foundation);
    const FoundationDocument slab = FoundationDocument::Read(files::ReadWhole(slabName));
    std::vector<FoundationCaseLoads> cases(static_cast<std::size_t>(nR));
    // VLS is indexed by the frame number from 1, and at() throws when the project has no such
    // entry.
    for (int i = 1; i <= data_.NVLS; ++i)
        CaptureSupports(slab, data_.VLS.at(static_cast<std::size_t>(i)), i, tolerance,
                        VLSSupportFile::Read(files::ReadWhole(Name("l" + Two(i))), nR), cases);
    // Follows the supports, so in each case the column lines stand after the support lines.
    AddColumnLoads(slab, nB, cases);
    for (int d = 1; d <= nR; ++d) {
        const FoundationCaseLoads& loads = cases[static_cast<std::size_t>(d - 1)];
        files::WriteWhole(Name("lj" + std::to_string(d)), JoinLines(loads.Joint));
        files::WriteWhole(Name("ld" + std::to_string(d)), JoinLines(loads.Line));
    }

    Global::Message("Запис на товари...");
    // The copy must precede the replacement, otherwise p.bs0 would hold the new loads instead of
    // the slab as it was.
    files::CopyWhole(slabName, Name("bs0"));
    files::ReplaceWhole(slabName, slab.Rewrite(names, cases, variants));
    Global::Message("Край натоварване на фундаментна конструкция.");
}

void FoundationLoading::AddColumnLoads(const FoundationDocument& slab, int buildingCases,
                                       std::vector<FoundationCaseLoads>& cases) const {
    const std::string columnFile = ColumnReactionsFileName(data_.FileName);
    const std::string jointNames = Name("ns0");
    // Column forces are optional: without either file the slab is loaded from the frames alone,
    // with no message.
    if (!std::filesystem::exists(columnFile) || !std::filesystem::exists(jointNames)) return;
    const int nR = static_cast<int>(cases.size());
    std::vector<ColumnEntry> columns;
    {
        std::ifstream in = Input(jointNames);
        ReadColumnNames(in, 0, 0, nR, columns);
    }
    if (columns.empty()) return;
    const std::vector<std::vector<double>> forces =
        ColumnForces(files::ReadWhole(columnFile), columns, buildingCases, nR, data_.NStoreys);
    const auto joints = static_cast<std::int32_t>(slab.Joints.size());
    // Starts after the building cases, because ColumnForces leaves their entries at 0. With 5
    // building cases of 7 it handles cases 6 and 7.
    for (int d = buildingCases + 1; d <= nR; ++d)
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const std::int32_t joint = columns[c].Joint[0];
            const double value = forces[c][static_cast<std::size_t>(d - 1)];
            // The joint is tested inside the case loop, so a wrong joint or a zero force is
            // reported once per case and the other columns are still loaded.
            if (joint < 1 || joint > joints)
                Global::Message("Внимание! Несъществуващ възел " + std::to_string(joint) +
                                " зададен на колона " + columns[c].Name + ".");
            else if (value == 0)
                Global::Message("Внимание! Няма натоварване на колона " + columns[c].Name + ".");
            else {
                // One load takes three lines: the values, with the force as the third after two
                // zeros, then the joint, then a zero.
                auto& lines = cases[static_cast<std::size_t>(d - 1)].Joint;
                lines.push_back(FormatFixed(0.0, 10, 3) + FormatFixed(0.0, 10, 3) +
                                FormatFixed(value, 10, 3));
                lines.push_back(FL(joint, 5));
                lines.push_back(FL(0, 5));
            }
        }
}

// Scans for "CTO" headings and takes the names from the second line after each, the storey rows
// right below that. Columns or cases not found keep the 0 they start with.
std::vector<std::vector<double>>
FoundationLoading::ColumnForces(const std::string& bytes, const std::vector<ColumnEntry>& columns,
                                int buildingCases, int cases, int storeys) {
    std::vector<std::vector<double>> forces(columns.size(),
                                            std::vector<double>(static_cast<std::size_t>(cases)));
    const std::vector<std::string> lines = SplitLines(bytes);
    int d = buildingCases;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (LineText(lines[i]).find("CTO") == std::string::npos) continue;
        // Headings past the last case are ignored. With 5 building cases the first heading is case
        // 6, stored at entry 5.
        if (++d > cases) break;
        if (i + 2 >= lines.size()) break;
        const std::string header = LineText(lines[i + 2]);
        const std::string where = "ред " + std::to_string(i + 3) + " на файла с усилия в колони";
        for (int s = 1; s <= storeys && i + 2 + static_cast<std::size_t>(s) < lines.size(); ++s) {
            const std::string row = LineText(lines[i + 2 + static_cast<std::size_t>(s)]);
            // Groups are 10 characters apart. The group at 1 has its name in columns 10 to 19 and
            // its value in 4 to 13; the one at 11 has them in 20 to 29 and 14 to 23.
            for (std::size_t c = 0; c < columns.size(); ++c)
                for (std::size_t at = 1; at + 10 <= platform::Len(header); at += 10) {
                    std::string name = platform::Mid(header, at + 9, 10);
                    while (!name.empty() && name.back() == ' ')
                        name.pop_back();
                    if (name != columns[c].Name) continue;
                    // A blank cell keeps the value of a row above, and a filled one replaces it,
                    // so the lowest printed storey wins.
                    if (!platform::Trim(platform::Mid(row, at + 3, 10)).empty())
                        forces[c][static_cast<std::size_t>(d - 1)] =
                            NumberField(row, at + 3, 10, where);
                }
        }
        // Together with the loop's own step this lands after the storey rows: a heading at index
        // 10 with 4 storeys has rows 13 to 16, and the scan goes on at 17.
        i += 2 + static_cast<std::size_t>(storeys);
    }
    return forces;
}

} // namespace quarnel::project
