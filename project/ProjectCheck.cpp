/*
 * Compares the project's counts, storeys and groups with the frame documents on disk and logs what
 * disagrees. The steps in Run depend on their order: CheckGroups fills linkLists_ from the
 * project's links, and CheckVlsLinks later matches a frame's group links against that list by
 * position. CheckVls marks in storeyLinks_ the storeys a frame is tied to, and CheckSupport reads
 * those marks through Holds, so it has to follow the whole VNK loop.
 */
#include "project/ProjectCheck.h"

#include "files/DeckText.h"
#include "files/ModelBlockReader.h"
#include "files/PlateBlock.h"
#include "model/clsFrame.h"
#include "model/clsFrameCheck.h"
#include "model/ErrLog.h"
#include "model/ErrorMessageText.h"
#include "model/Global.h"
#include "platform/Utf8Text.h"
#include "project/ProjectDocumentNames.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <optional>

namespace quarnel::project {
namespace {

using ErrLog::LogError;
using ErrLog::LogHeading;
using ErrLog::LogWarning;

std::string N(std::int32_t value) {
    return std::to_string(value);
}

// The shortest text that reads back as the single-precision number.
std::string Shortest(float value) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

bool IsFile(const std::string& path) {
    // With the error_code overload a missing or unreachable path gives false instead of an
    // exception; a folder of that name gives false too.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// The model part of a document read into the frame: with `plates` the loads
// and, behind a version line of a plate document, the plate part with its
// automatic sections and loads. A document that cannot be read is a logged
// error; false then.
bool ReadDocument(const std::string& path, clsFrame& frame, bool plates) {
    try {
        files::DeckReader deck = files::DeckReader::FromFile(path);
        const files::ModelBlockImage model =
            files::ModelBlockReader::Parse(deck, frame.StructureType(), false, false);
        std::optional<files::PlateBlockImage> plate;
        // A deck that ends after the model part, or whose next line is none of the listed
        // versions, leaves plate empty; the model is then applied alone and no error is logged.
        if (plates && !deck.AtEnd()) {
            const std::string mark = platform::Trim(deck.NextLine());
            for (const char* version : {"V5.0", "V6.1", "V6.2", "V6.3", "V6.6"})
                if (mark == version) plate = files::PlateBlock::Parse(deck, model, false);
        }
        // Both parts are parsed before anything is applied, so a parse error in the plate part
        // does not leave half a document in the frame.
        files::ModelBlockReader::Apply(model, frame, plates, false);
        if (plate) {
            files::PlateBlock::Apply(*plate, frame);
            frame.LockSections = true;
            frame.AutoLoadsSections(0.05f);
        }
        return true;
    } catch (const ProgramError& error) {
        // A ProgramError becomes one finding and the check goes on. Exceptions of other types are
        // not caught here and reach the Guard in Run.
        LogError("Файлът " + path + " не може да бъде прочетен: " + error.Description());
        return false;
    }
}

// The direction of a VNK in plan, from its angle in degrees.
enum class Direction { X, Y, Oblique };
constexpr double kPi = 3.14159265358979;
double Radians(float degrees) {
    return degrees * kPi / 180;
}
// The limit 0.1 allows about 5.7 degrees off an axis: 5 degrees has sine 0.087 and is X, 6 degrees
// has 0.105 and is Oblique. The absolute value makes 180 degrees X as well.
Direction DirectionOf(float degrees) {
    if (std::abs(std::sin(Radians(degrees))) < 0.1) return Direction::X;
    if (std::abs(std::cos(Radians(degrees))) < 0.1) return Direction::Y;
    return Direction::Oblique;
}

} // namespace

ProjectCheck::ProjectCheck(const ProjectData& data) : data_(data) {}

bool ProjectCheck::Holds(std::int32_t i, std::int32_t storey) const {
    return storeyLinks_[static_cast<std::size_t>(i)][static_cast<std::size_t>(storey)];
}

bool ProjectCheck::Run(bool readPlates) {
    return Guard(
        [&] {
            // One place more than the count lets VNK numbers index directly from 1. A negative
            // count is raised to 0 first, since converted to size_t it would ask for an enormous
            // table.
            const std::size_t vls = static_cast<std::size_t>(std::max(data_.NVLS, 0)) + 1;
            storeyLinks_.assign(
                vls, std::vector<bool>(static_cast<std::size_t>(std::max(data_.NStoreys, 0)) + 1));
            linkLists_.assign(vls, {});
            referenceCases_ = 0;
            ErrLog::LogStart();
            LogHeading("Проект");
            CheckProjectData();
            CheckGroups();
            for (std::int32_t i = 1; i <= data_.NVLS; ++i) {
                const std::int32_t s = data_.VLS[static_cast<std::size_t>(i)].LastStorey;
                if (s < 1 || s > data_.NStoreys)
                    LogError("Непозволен номер на последен етаж " + N(s) + " на ВНК " + N(i));
            }
            for (std::int32_t i = 1; i <= data_.NVLS; ++i) {
                // Entries stand in group order, so front() has the lowest group that names the
                // VNK. Entries for groups 1, 2, 2 give two errors, each setting group 2 against
                // group 1. An empty list never reaches front().
                const auto& list = linkLists_[static_cast<std::size_t>(i)];
                for (const LinkEntry& entry : list)
                    if (entry.Group != list.front().Group)
                        LogError("ВНК " + N(i) + " участва едновременно в група " + N(entry.Group) +
                                 " и група  " + N(list.front().Group));
            }
            for (std::int32_t i = 1; i <= data_.NVLS; ++i)
                CheckVls(i);
            for (std::int32_t storey = 1; storey <= data_.NStoreys; ++storey)
                CheckSupport(storey);
            if (readPlates)
                for (std::int32_t p = data_.Foundation ? 0 : 1; p <= data_.NPlates; ++p)
                    CheckPlate(p);
            ErrLog::LogWrite();
            Global::Message("Край на проверката: " + N(*ErrLog::LogCount(3)) + " грешки, " +
                            N(*ErrLog::LogCount(2)) + " възможни грешки.");
            return true;
        },
        Boundary::InSub("CheckProject"));
}

void ProjectCheck::CheckProjectData() {
    if (data_.Modes > 3 * data_.NStoreys) LogError("Брой форми по-голям от брой етажи *3");
    LogHeading("Файл: " + data_.FileName);
    for (std::int32_t i = 1; i <= data_.NStoreys; ++i) {
        const std::int32_t p = data_.Storeys[static_cast<std::size_t>(i)].Plate;
        if (p < 0 || p > data_.NPlates)
            LogError("Несъществуващ номер на плоча " + N(p) + " посочен на етаж " + N(i));
    }
}

void ProjectCheck::CheckGroups() {
    for (std::int32_t i = 1; i <= data_.NGroups; ++i) {
        const GroupRecord& group = data_.Groups[static_cast<std::size_t>(i)];
        if (group.LinkCount < 1) LogError("Няма връзки в група " + N(i));
        if (group.VLSCount < 2) LogError("Брой ВНК < 2 в група " + N(i));
        for (std::int32_t k = 1; k <= group.LinkCount; ++k) {
            const LinkRecord& link = group.Links[static_cast<std::size_t>(k)];
            const std::string where = " в група " + N(i) + " връзка " + N(k);
            // A spring of 0 would be divided by in the building solution.
            if (link.C < 0 && link.C != -1)
                LogError("Отрицателна стойност на пружина " + Shortest(link.C) + where +
                         " различна от -1.");
            else if (link.C == 0)
                LogError("Нулева стойност на пружина " + Shortest(link.C) + where +
                         " различна от -1.");
            // A link is entered for both its VNK, with k, its number inside the group. Groups and
            // links are walked upwards, which gives the lists the order that CheckVlsLinks expects
            // in the frame.
            for (const std::int32_t vls : {link.VLS1, link.VLS2}) {
                // The number indexes linkLists_, so one outside 1..NVLS is reported and not
                // entered. A link with both numbers 0 gives two such errors and then the one for
                // equal VNK.
                if (vls < 1 || vls > data_.NVLS)
                    LogError("Непозволен номер на ВНК " + N(vls) + where);
                else
                    linkLists_[static_cast<std::size_t>(vls)].push_back({i, k, link.NX});
            }
            if (link.VLS1 == link.VLS2) LogError("ВНК1 = ВНК2" + where);
        }
    }
}

void ProjectCheck::CheckVls(std::int32_t i) {
    LogHeading("");
    LogHeading("");
    LogHeading("ВНК " + N(i));
    const std::string document = ProjectDocumentName(data_.FileName, ProjectDocument::Vls, i);
    // A missing or unreadable document leaves the VNK's storeyLinks_ row false, so it counts for
    // no storey in CheckSupport.
    if (!IsFile(document)) return LogError("Не съществува файл " + document);
    LogHeading("Файл: " + document);
    clsFrame frame;
    if (!ReadDocument(document, frame, false)) return;
    const std::int32_t n = frame.Count(pkFloors).value_or(0);
    const std::int32_t s = data_.VLS[static_cast<std::size_t>(i)].LastStorey;
    // The storeyLinks_ row ends at NStoreys, so marking a frame of 6 storeys in a project of 5
    // would write past it. The link check is skipped too, while the model and case checks below
    // still run.
    if (n > data_.NStoreys) {
        LogError("Несъответствие между номер на последен етаж за ВНК " + N(i) +
                 " > брой етажи в проект = " + N(data_.NStoreys));
    } else {
        if (n != s)
            LogError("Несъответствие между бр. етажи " + N(n) + " в данни за ВНК " + N(i) +
                     " и номер на последен етаж в проект = " + N(s));
        for (std::int32_t storey = 1; storey <= n; ++storey) {
            LongList joints;
            frame.GetFloor(storey, joints);
            if (Rows(joints) > 0)
                storeyLinks_[static_cast<std::size_t>(i)][static_cast<std::size_t>(storey)] = true;
        }
        CheckVlsLinks(i, frame);
    }
    ErrorCheck(frame);
    CheckCasesAndCombinations(i, frame);
}

void ProjectCheck::CheckVlsLinks(std::int32_t i, clsFrame& frame) {
    const auto& list = linkLists_[static_cast<std::size_t>(i)];
    const std::int32_t m = frame.Count(pkGroups).value_or(0);
    // Equal counts are the precondition for list[k - 1] below; on a mismatch the rest of the
    // comparison is given up.
    if (m != static_cast<std::int32_t>(list.size()))
        return LogError("Несъответствие между бр. групови връзки " + N(m) + " в данни за ВНК " +
                        N(i) + " и данни за групи в проект, където ВНК " + N(i) + " участва в " +
                        N(static_cast<std::int32_t>(list.size())) + " връзки.");
    for (std::int32_t k = 1; k <= m; ++k) {
        std::int32_t number = 0;
        float x = 0;
        LongList joints;
        frame.GetGroup(k, number, x, joints);
        // The k-th group of the frame is matched with the k-th entry, so order counts: for links 1
        // and 3 the frame must give 1, then 3. X is compared once the numbers agree, as otherwise
        // it would belong to another link.
        const LinkEntry& entry = list[static_cast<std::size_t>(k - 1)];
        if (number != entry.Link)
            LogError("Несъответствие между номер групова връзка " + N(number) + " в данни за ВНК " +
                     N(i) + " и данни за групи в проект.");
        else if (Rows(joints) != entry.X)
            LogError("Несъответствие между брой неизвестни X в данни за ВНК " + N(i) +
                     " и посочения в групова връзка " + N(number));
    }
}

void ProjectCheck::CheckCasesAndCombinations(std::int32_t i, clsFrame& frame) {
    const std::int32_t cases = Rows(frame.CaseNames);
    if (i == 1)
        referenceCases_ = cases;
    else if (cases != referenceCases_)
        LogError("Брой товарни състояния за ВНК " + N(i) + " = " + N(cases) + " е различен от " +
                 N(referenceCases_));
    const auto& factors = frame.ComboMatrix;
    const struct {
        bool on;
        const char* name;
    } building[] = {{data_.EarthquakeOn, "Е-земетръс"},
                    {data_.WindOn, "W-вятър"},
                    {data_.TemperatureOn, "T-температура"}};
    // Rows 1 to 3 of the matrix pair with building[0] to building[2]: with wind off, a factor of 1
    // at factors[2][1] reports W in combination 1. The size test keeps a matrix with fewer case
    // rows from being read past its end.
    for (std::int32_t k = 1; k <= frame.CombinationCount(); ++k)
        for (std::size_t c = 1; c <= 3 && c < factors.size(); ++c)
            if (!building[c - 1].on && factors[c][static_cast<std::size_t>(k)] != 0)
                LogError(std::string("Неактивно товарно състояние ") + building[c - 1].name +
                         " участва в комбинация " + N(k));
}

void ProjectCheck::CheckSupport(std::int32_t storey) {
    const std::int32_t count = data_.NVLS;
    const auto vls = [&](std::int32_t i) -> const VlsRecord& {
        return data_.VLS[static_cast<std::size_t>(i)];
    };
    const auto sinOf = [&](std::int32_t i) { return std::abs(std::sin(Radians(vls(i).Angle))); };
    const auto cosOf = [&](std::int32_t i) { return std::abs(std::cos(Radians(vls(i).Angle))); };
    std::int32_t cX = 0, cY = 0, cO = 0;
    // The pair pass: two VNK on one line of support count as one.
    std::vector<std::int32_t> mark(static_cast<std::size_t>(count) + 1, 0);
    for (std::int32_t j = 1; j < count; ++j)
        for (std::int32_t k = j + 1; k <= count; ++k) {
            if (!Holds(j, storey) || !Holds(k, storey) || mark[static_cast<std::size_t>(k)] != 0)
                continue;
            mark[static_cast<std::size_t>(k)] = j;
            const VlsRecord &a = vls(j), &b = vls(k);
            // The origins' Y must be exactly equal for two X walls to share a line. Two at angle 0
            // and Y = 6 give -1 here and +2 in the second pass, so cX ends at 1.
            if (sinOf(j) < 0.1 && a.Y == b.Y && sinOf(k) < 0.1) {
                --cX;
            } else if (cosOf(j) < 0.1 && a.X == b.X && cosOf(k) < 0.1) {
                --cY;
            } else if (a.X == b.X) {
                mark[static_cast<std::size_t>(k)] = 0;
            } else {
                // Equal X has left through the branch above, so the divisor is not zero. Origins
                // (0, 0) and (4, 4) with both angles 45 degrees give slope 1 against tangents of
                // 1, and the two oblique VNK count as one.
                const double slope = (double(b.Y) - a.Y) / (double(b.X) - a.X);
                if (std::abs(slope - std::tan(Radians(a.Angle))) < 0.1 &&
                    std::abs(slope - std::tan(Radians(b.Angle))) < 0.1)
                    --cO;
            }
        }
    for (std::int32_t i = 1; i <= count; ++i) {
        if (!Holds(i, storey)) continue;
        switch (DirectionOf(vls(i).Angle)) {
        case Direction::X:
            ++cX;
            break;
        case Direction::Y:
            ++cY;
            break;
        case Direction::Oblique:
            ++cO;
            break;
        }
    }
    // Without an oblique VNK both directions must occur, with three or more lines in total: cX =
    // 2, cY = 1 passes, while 3 and 0 or 1 and 1 are errors. One line of each kind gets the
    // warning, since three axes through one point cannot resist rotation about it.
    if (cO < 1 && !(cY >= 1 && cX >= 1 && cX + cY >= 3))
        LogError("Етаж " + N(storey) + " не е достатъчно подпрян хоризонтално от ВНК.");
    else if (cO == 1 && cY == 1 && cX == 1)
        LogWarning("Етаж " + N(storey) +
                   " е подпрян хоризонтално от три ВНК - недостатъчно ако осите им се пресичат "
                   "в една точка.");
}

void ProjectCheck::CheckPlate(std::int32_t p) {
    LogHeading("");
    LogHeading("");
    LogHeading("Плоча " + N(p));
    // ProjectDocumentName raises an error for a plate above 15. That happens outside the try in
    // ReadDocument, so it goes to Run's Guard and is not logged as a finding.
    const std::string document =
        p == 0 ? ProjectDocumentName(data_.FileName, ProjectDocument::Foundation)
               : ProjectDocumentName(data_.FileName, ProjectDocument::Plate, p);
    if (!IsFile(document)) return LogError("Не съществува файл " + document);
    LogHeading("Файл: " + document);
    clsFrame frame;
    if (ReadDocument(document, frame, true)) ErrorCheck(frame);
}

} // namespace quarnel::project
