/*
 * Gathers the column end forces of a project's frames at shared plan positions and prints the sums
 * as fixed-width text. Write drives the run: it builds one ColumnLoadsFile, passes it each frame's
 * ends through Add, and turns the gathered storeys into text after the last frame. The result-case
 * count is fixed in the constructor; the check in Add, the size of each position's sums and the
 * printed lines all depend on it. The order of the Add calls matters, since the first end to
 * arrive fixes where a position lies.
 */
#include "project/ColumnLoadsFile.h"

#include "files/ResultsReader.h"
#include "files/SafeFile.h"
#include "model/ErrorMessageText.h"
#include "model/Functions.h"
#include "model/clsFrame.h"
#include "platform/CodePage.h"
#include "project/ProjectDocumentNames.h"
#include "project/ProjectModelFile.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

namespace quarnel::project {

namespace {

constexpr double kPi = 3.14159265358979;

// The building cases of the case list: earthquake, wind, temperature.
constexpr std::int32_t kEarthquake = 1, kWind = 2, kBuildingCases = 3;

// Combos is indexed by case first and combination second. An entry outside the table counts as 0,
// so with a short row the case takes no part in that combination.
float Factor(const ProjectData& data, std::int32_t loadCase, std::int32_t combo) {
    if (loadCase < 0 || static_cast<std::size_t>(loadCase) >= data.Combos.size()) return 0;
    const std::vector<float>& row = data.Combos[static_cast<std::size_t>(loadCase)];
    return static_cast<std::size_t>(combo) < row.size() ? row[static_cast<std::size_t>(combo)] : 0;
}

std::string Printed(long value) {
    return " " + std::to_string(value) + " ";
}

std::string Fixed(double value) {
    return Functions::FormatFixed(value, 10, 3);
}

// The project file's name less its three-letter extension.
std::string Base(const std::string& project) {
    // The dot stays: house.dvk gives "house.", to which Write appends the new extension.
    return project.substr(0, project.size() - 3);
}

} // namespace

std::int32_t ResultCaseCount(const ProjectData& data) {
    std::int32_t count = std::max(data.CaseCount() - kBuildingCases, 0);
    if (data.EarthquakeOn) count += data.Modes;
    if (data.WindOn) count += 2;
    if (data.TemperatureOn) count += 1;
    for (std::int32_t k = 1; k <= data.ComboCount(); ++k) {
        // Earthquake is tested before wind, so a combination holding both adds 6, not 9. With 5
        // listed cases, 3 modes, earthquake and wind on, temperature off, one such combination and
        // one holding neither, the count is 2 + 3 + 2 + 6 + 1 = 14.
        if (Factor(data, kEarthquake, k) != 0)
            count += 6;
        else if (Factor(data, kWind, k) != 0)
            count += 3;
        else
            count += 1;
    }
    return count;
}

// The project data is kept by reference and must outlive the object.
ColumnLoadsFile::ColumnLoadsFile(const ProjectData& data, float tolerance)
    : data_(data), tolerance_(tolerance), cases_(ResultCaseCount(data)),
      storeys_(static_cast<std::size_t>(std::max(data.NStoreys, 0)) + 1) {}

void ColumnLoadsFile::Add(const std::vector<files::ColumnEnd>& ends, float x, float y,
                          float angle) {
    const double a = angle * kPi / 180;
    const float c = static_cast<float>(std::cos(a)), s = static_cast<float>(std::sin(a));
    for (std::size_t k = 1; k < ends.size(); ++k) {
        const files::ColumnEnd& end = ends[k];
        if (end.Stor < 1 || end.Stor > data_.NStoreys) continue;
        // Entry 0 of the results is passed over, so 14 result cases need 15 entries.
        if (static_cast<std::int32_t>(end.N.size()) <= cases_)
            RaiseError(ErrorNumber::SubscriptOutOfRange,
                       "Броят на резултатите на ВНК не отговаря на проекта");
        const float px = x + end.X * c, py = y + end.X * s;
        std::vector<Position>& positions = storeys_[static_cast<std::size_t>(end.Stor)];
        // A position keeps the coordinates of the end that started it. With a tolerance of 0.3 and
        // ends at X = 0, 0.2 and 0.4 on one Y, the second joins the first, but the third is 0.4
        // away and starts its own.
        auto found = std::find_if(positions.begin(), positions.end(), [&](const Position& p) {
            return std::fabs(px - p.X) < tolerance_ && std::fabs(py - p.Y) < tolerance_;
        });
        if (found == positions.end()) {
            Position p;
            p.X = px;
            p.Y = py;
            for (auto& side : p.Cases) side.assign(static_cast<std::size_t>(cases_) + 1, Sums{});
            positions.push_back(std::move(p));
            // push_back may move the vector's storage, which would leave the old iterator
            // dangling.
            found = positions.end() - 1;
        }
        std::vector<Sums>& side = found->Cases.at(static_cast<std::size_t>(end.Side));
        for (std::int32_t r = 1; r <= cases_; ++r) {
            Sums& sums = side[static_cast<std::size_t>(r)];
            const std::size_t i = static_cast<std::size_t>(r);
            sums[0] += end.N[i];
            sums[1] += end.M[i] * c;
            sums[2] += end.M[i] * s;
            sums[3] += end.Q[i] * c;
            sums[4] += end.Q[i] * s;
        }
    }
}

std::string ColumnLoadsFile::Text() const {
    std::string text = Printed(data_.NStoreys) + "\r\n" + Fixed(data_.Level) + "\r\n";
    double level = data_.Level;
    for (std::int32_t s = 1; s <= data_.NStoreys; ++s) {
        // Added before the storey is printed: a foundation level of -1.5 and heights of 3 give
        // floors at 1.5 and 4.5.
        level += data_.Storeys.at(static_cast<std::size_t>(s)).Height;
        const std::vector<Position>& positions = Storey(s);
        text += Printed(static_cast<long>(positions.size())) + "\r\n";
        for (const Position& p : positions) {
            text += Fixed(p.X) + Fixed(p.Y) + Fixed(level) + Functions::FL(cases_, 5) + "\r\n";
            for (std::int32_t r = 1; r <= cases_; ++r) {
                for (const std::vector<Sums>& side : p.Cases)
                    for (float value : side[static_cast<std::size_t>(r)]) text += Fixed(value);
                text += "\r\n";
            }
        }
    }
    return text;
}

void ColumnLoadsFile::Write(const ProjectData& data, float tolerance) {
    const std::string file = Base(data.FileName) + "lvk";
    std::error_code error;
    // The overload with an error code does not throw, so a first run with no old file goes on.
    std::filesystem::remove(file, error);
    ColumnLoadsFile loads(data, tolerance);
    for (std::int32_t i = 1; i <= data.NVLS; ++i) {
        const std::string document = ProjectDocumentName(data.FileName, ProjectDocument::Vls, i);
        clsFrame frame;
        ReadFrameModel(document, frame);
        const std::string listing = Functions::CompanionFile(document, 'p');
        std::ifstream in(listing, std::ios::binary);
        if (!in) RaiseError(ErrorNumber::FileNotFound, "Липсва файлът '" + listing + "'");
        if (!files::ReadPost(frame, in))
            RaiseError(ErrorNumber::TypeMismatch, "Файлът '" + listing + "' не може да се прочете");
        loads.Add(files::GetColumnLoads(frame), data.GetXVLS(i), data.GetYVLS(i),
                  data.GetAngleVLS(i));
    }
    // Reached only after every frame has been read; a failure above leaves no new file.
    files::ReplaceWhole(file, platform::EncodeText(loads.Text(), platform::CodePage::Windows1251));
}

} // namespace quarnel::project
