#include "files/ResultsReader.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>

#include "files/ResultQueries.h"
#include "files/ResultsHtml.h"
#include "files/ResultsListing.h"
#include "model/clsFrame.h"
#include "model/ErrorMessageText.h"
#include "model/Functions.h"
#include "model/Global.h"

namespace quarnel::files {

namespace {

namespace fs = std::filesystem;

// Texts of the building-system rows of a building frame's listing, in the
// solvers' mixed Latin and Cyrillic letters.
constexpr const char* kWindRow = "BЯTЪP ПO";
constexpr const char* kQuakeRow = "ЗEMETPЪC - ФOPMA";
constexpr const char* kTemperatureRow = "TEMПEPATУPA";
// An earthquake-form load case of the document: its name holds these Latin letters.
constexpr const char* kQuakeCase = "EMETP";

bool Contains(const std::string& text, const char* what) {
    return text.find(what) != std::string::npos;
}

int32_t CombinationCount(const clsFrame& frame) {
    return frame.ComboMatrix.size() > 1 ? Rows(frame.ComboMatrix[1]) : 0;
}

// Whether end `end` (0 or 1) of the element has a rigid zone.
bool RigidEnd(const clsFrame& frame, const ElementRecord& element, int end) {
    if (element.Offset < 1 || element.Offset > Rows(frame.OffsetTable)) return false;
    const RigidZoneRecord& zone = frame.OffsetTable[element.Offset];
    return end == 0 ? (zone.DX1 != 0 || zone.DY1 != 0) : (zone.DX2 != 0 || zone.DY2 != 0);
}

ListingShape ShapeOf(const clsFrame& frame) {
    ListingShape shape;
    shape.Grillage = frame.StructureType() == 2;
    shape.BuildingFrame = frame.StructureType() == 3;
    shape.Joints = Rows(frame.JointTable);
    shape.Elements = Rows(frame.ElementTable);
    for (int32_t e = 1; e <= shape.Elements; ++e)
        shape.RigidEnds.push_back(
            {RigidEnd(frame, frame.ElementTable[e], 0), RigidEnd(frame, frame.ElementTable[e], 1)});
    if (shape.BuildingFrame) {
        const int32_t m = CombinationCount(frame);
        for (int32_t c = 1; c <= m; ++c) {
            shape.QuakeCombination.push_back(Rows(frame.ComboMatrix) >= 1 &&
                                             frame.ComboMatrix[1][c] != 0);
            shape.WindCombination.push_back(Rows(frame.ComboMatrix) >= 2 &&
                                            frame.ComboMatrix[2][c] != 0);
        }
    }
    return shape;
}

void StoreCase(clsFrame& frame, const ListingCase& c, int32_t row, int32_t rows,
               std::map<int32_t, int32_t>& reactionRow) {
    for (const JointValues& d : c.Displacements) {
        auto& slot = frame.JointTable[d.Joint].Displacements[row];
        for (int k = 0; k < 3; ++k)
            slot[k] = d.Values[k] / 1000.0f;
    }
    for (const JointValues& r : c.Reactions) {
        auto [at, added] = reactionRow.try_emplace(r.Joint, Rows(frame.Reactions) + 1);
        if (added) {
            ReactionRecord record;
            record.Joint = r.Joint;
            record.Values.resize(rows + 1);
            frame.Reactions.push_back(std::move(record));
        }
        frame.Reactions[at->second].Values[row] = {r.Values[0], -r.Values[1], r.Values[2]};
    }
    for (const ElementEnds& f : c.Forces) {
        ElementRecord& element = frame.ElementTable[f.Element];
        for (int end = 0; end < 2; ++end) {
            element.EndM[row][end] = f.M[end];
            element.EndN[row][end] = f.N[end];
            element.EndQ[row][end] = f.Q[end];
        }
    }
}

// One component of a combination row from the values of the load cases 1..n,
// formed in double precision (the square of a value of 3E+38 is no Single).
// A result beyond single precision refuses the listing.
float Combine(const clsFrame& frame, int32_t row, const std::vector<bool>& quake,
              const std::vector<float>& values) {
    double squares = 0, linear = 0;
    for (std::size_t i = 1; i < values.size(); ++i) {
        const float f = GetCaseFactor(frame, row, static_cast<int32_t>(i));
        const double t = static_cast<double>(f) * values[i];
        if (quake[i])
            squares += (f > 0 ? 1.0 : f < 0 ? -1.0 : 0.0) * t * t;
        else
            linear += t;
    }
    const double root = std::sqrt(std::fabs(squares));
    const double value = (squares < 0 ? -root : root) + linear;
    if (!(std::fabs(value) <= std::numeric_limits<float>::max()))
        throw ListingFault(frame.PostCases[row].Name +
                           " дава стойност извън обхвата на числата. Резултатите са невалидни.");
    return static_cast<float>(value);
}

// Forms the combinations of displacements and reactions of a plane frame or
// grillage into rows n + 1 .. n + C.
void FormCombinations(clsFrame& frame, int32_t n, int32_t count) {
    std::vector<bool> quake(n + 1, false);
    for (int32_t i = 1; i <= n; ++i)
        quake[i] = Contains(frame.CaseNames[i], kQuakeCase);
    std::vector<float> values(n + 1);
    auto form = [&](std::vector<std::array<float, 3>>& slots) {
        slots.resize(n + count + 1);
        for (int32_t b = 1; b <= count; ++b)
            for (int k = 0; k < 3; ++k) {
                for (int32_t i = 1; i <= n; ++i)
                    values[i] = slots[i][k];
                slots[n + b][k] = Combine(frame, n + b, quake, values);
            }
    };
    for (int32_t j = 1; j <= Rows(frame.JointTable); ++j)
        form(frame.JointTable[j].Displacements);
    for (int32_t r = 1; r <= Rows(frame.Reactions); ++r)
        form(frame.Reactions[r].Values);
}

// The model without result rows, as before a listing was read.
void ForgetResults(clsFrame& frame) {
    frame.PostCases.assign(1, PostCaseRecord{});
    frame.Reactions.assign(1, ReactionRecord{});
    for (JointRecord& joint : frame.JointTable)
        joint.Displacements.assign(1, {});
    for (ElementRecord& element : frame.ElementTable) {
        element.EndM.assign(1, {});
        element.EndN.assign(1, {});
        element.EndQ.assign(1, {});
    }
}

void Store(clsFrame& frame, const ResultsListing& listing) {
    const int32_t cases = static_cast<int32_t>(listing.Cases.size());
    const int32_t rows = cases + static_cast<int32_t>(listing.ComboRows.size());

    frame.PostCases.assign(1, PostCaseRecord{});
    for (const ListingCase& c : listing.Cases)
        frame.PostCases.push_back({c.Name, 0, 0});
    for (const ListingComboRow& r : listing.ComboRows)
        frame.PostCases.push_back({r.Name, r.Combination, static_cast<uint8_t>(r.Line)});

    for (int32_t j = 1; j <= Rows(frame.JointTable); ++j)
        frame.JointTable[j].Displacements.assign(cases + 1, {});
    frame.Reactions.assign(1, ReactionRecord{});
    for (int32_t e = 1; e <= Rows(frame.ElementTable); ++e) {
        ElementRecord& element = frame.ElementTable[e];
        element.EndM.assign(rows + 1, {});
        element.EndN.assign(rows + 1, {});
        element.EndQ.assign(rows + 1, {});
    }

    std::map<int32_t, int32_t> reactionRow;
    for (int32_t k = 1; k <= cases; ++k)
        StoreCase(frame, listing.Cases[k - 1], k, cases, reactionRow);
    for (int32_t r = 1; r <= rows - cases; ++r) {
        const ListingComboRow& combo = listing.ComboRows[r - 1];
        for (int32_t e = 1; e <= Rows(frame.ElementTable); ++e)
            for (int end = 0; end < 2; ++end) {
                ElementRecord& element = frame.ElementTable[e];
                element.EndM[cases + r][end] = combo.Forces[e][end][0];
                element.EndN[cases + r][end] = combo.Forces[e][end][1];
                element.EndQ[cases + r][end] = combo.Forces[e][end][2];
            }
    }
}

bool ReadSound(clsFrame& frame, std::istream& in) {
    const ResultsListing listing = ResultsListing::Parse(in, ShapeOf(frame));
    const int32_t cases = static_cast<int32_t>(listing.Cases.size());
    if (cases < 1) {
        Global::Message("Не са намерени товарни състояния.");
        return false;
    }
    const bool building = frame.StructureType() == 3;
    const int32_t n = Rows(frame.CaseNames);
    if (!building && cases != n)
        throw ListingFault("Файлът с резултати съдържа " + std::to_string(cases) +
                           " товарни състояния, а моделът - " + std::to_string(n) +
                           ". Резултатите са невалидни.");
    Store(frame, listing);
    const int32_t m = CombinationCount(frame);
    if (m > 0 && listing.Combinations == 0 && !listing.Complete) {
        // The run stopped after its last load case, before the combinations.
        Global::Message("Файлът с резултати свършва преди комбинациите, без реда \"КРАЙ НА "
                        "ИЗЧИСЛЕНИЯТА\": решението е прекъснато. Комбинациите не са прочетени.");
    } else if (!building) {
        if (listing.Combinations == m)
            FormCombinations(frame, n, m);
        else
            Global::Message("Файлът с резултати съдържа " + std::to_string(listing.Combinations) +
                            " комбинации, а моделът - " + std::to_string(m) +
                            ". Преместванията и реакциите от комбинациите не са образувани.");
    }
    frame.VisiblePostCase = 1;
    frame.MaxOrdinate = 1.0f;
    return true;
}

} // namespace

std::string FileTimeText(fs::file_time_type time) {
    const auto system = std::chrono::file_clock::to_sys(time);
    const std::time_t t = std::chrono::system_clock::to_time_t(system);
    std::tm local{};
    localtime_r(&t, &local);
    char text[32];
    std::strftime(text, sizeof text, "%d.%m.%Y %H:%M:%S", &local);
    return text;
}

bool ReadPost(clsFrame& frame, std::istream& listing) {
    return Guard([&] {
        try {
            return ReadSound(frame, listing);
        } catch (const ListingFault& fault) {
            ForgetResults(frame);
            Global::Message(fault.what());
            return false;
        }
    });
}

float GetCaseFactor(const clsFrame& frame, int32_t row, int32_t loadCase) {
    if (row < 1 || row > Rows(frame.PostCases)) return 0;
    const PostCaseRecord& record = frame.PostCases[row];
    if (record.Line != 0) return 0;
    if (Contains(record.Name, kWindRow) || Contains(record.Name, kQuakeRow) ||
        Contains(record.Name, kTemperatureRow))
        return 0;
    if (record.Combination != 0) {
        if (loadCase < 1 || loadCase > Rows(frame.ComboMatrix) ||
            record.Combination > Rows(frame.ComboMatrix[loadCase]))
            return 0;
        return frame.ComboMatrix[loadCase][record.Combination];
    }
    return loadCase == row ? 1.0f : 0.0f;
}

bool ReadResults(clsFrame& frame, const std::string& documentName, bool saved) {
    if ((documentName.empty() || documentName == "Document") && saved) {
        Global::Message("Файлът с данни не е записан. Запишете и стартирайте анализ.");
        return false;
    }
    std::string listing;
    // A reading that fails leaves the stage, and so the menus, as they were.
    const int32_t stage = frame.Job();
    try {
        listing = Functions::CompanionFile(documentName, 'p');
        if (!fs::exists(listing)) {
            Global::Message("Файл с резултати не е намерен.");
            return false;
        }
        if (fs::exists(documentName) &&
            fs::last_write_time(listing) < fs::last_write_time(documentName))
            Global::Message("Файлът с резултати е по-стар от файла с данни. - " +
                            FileTimeText(fs::last_write_time(listing)));
        Global::Message("Чете се файл с резултати '" + listing + "'...");
        {
            std::ifstream in(listing, std::ios::binary);
            if (!in) RaiseError(ErrorNumber::PathFileAccessError);
            // The reader has given its reason.
            if (!ReadPost(frame, in)) return false;
        }
        frame.SetJob(1);
        if (frame.StructureType() == 3 && documentName.size() >= 3) {
            const std::string loads = documentName.substr(0, documentName.size() - 3) + "lvk";
            if (fs::exists(loads)) {
                Global::Message("Четат се усилията за колони, общи с други ВНК...");
                std::ifstream in(loads, std::ios::binary);
                ReadColumnLoads(frame, in);
            }
        }
        ResultsHtml::Write(frame, documentName, listing);
        Global::Message("Край четене на файл!");
        return true;
    } catch (...) {
        const ProgramError error = CurrentError();
        Global::Message(std::to_string(error.Number()) + ": Грешка при четене на файл " + listing +
                        ". ");
        frame.SetJob(stage);
        return false;
    }
}

std::string PostFileName(const std::string& documentName, bool saved, bool html) {
    const bool untitled = documentName.empty() || documentName == "Document";
    if (untitled || (!fs::exists(documentName) && saved)) {
        Global::Message("'" + documentName + "' не е записан. Запишете и стартирайте анализ.");
        return {};
    }
    return Guard([&]() -> std::string {
        std::string file = Functions::CompanionFile(documentName, 'p');
        if (html) file = ResultsHtml::PageName(file);
        if (!fs::exists(file)) {
            Global::Message("Файл с резултати не е намерен.");
            return {};
        }
        return file;
    });
}

} // namespace quarnel::files
