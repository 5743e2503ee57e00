#include "project/ProjectFile.h"

#include "files/DeckText.h"
#include "model/ErrorMessageText.h"
#include "model/Functions.h"
#include "platform/Utf8Text.h"

#include <algorithm>
#include <cmath>

namespace quarnel::project {

using files::DeckReader;
using files::DeckWriter;
using Functions::FL;
using Functions::FormatFixed;

namespace {

constexpr std::int32_t kMaxPlates = 15; // one hexadecimal digit names a plate document

void Tell(const ProjectProgress& progress, const char* text) {
    if (progress) progress(text);
}

// The six title lines in the order of the file.
template <class Data> auto Titles(Data& data) {
    return std::array{&data.Obect, &data.Podobect, &data.Shifur,
                      &data.Zadacha, &data.Data,     &data.KTK};
}

// ---- Reading ----

// A count that sizes an array of records, each on at least one line of its
// own: refused when negative or larger than the lines that follow can hold.
std::int32_t CheckedCount(const DeckReader& file, long count, const char* what) {
    if (count < 0)
        file.Fail(ErrorNumber::InvalidCall, std::string("Отрицателен брой ") + what);
    if (count > file.LinesLeft())
        file.Fail(ErrorNumber::InputPastEndOfFile,
                  std::string("Брой ") + what + " " + std::to_string(count) +
                      " е по-голям от редовете след него (" + std::to_string(file.LinesLeft()) +
                      ")");
    return static_cast<std::int32_t>(count);
}

// The text of a number field, as the Floors page shows it: the field without
// its blanks ("0" for a field beyond the line).
std::string FieldText(const DeckReader& file, const std::string& line, long start, long width) {
    file.Field(line, start, width); // refuses a field that is no number
    const std::string text = platform::Trim(
        platform::Mid(line, static_cast<std::size_t>(start), static_cast<std::size_t>(width)));
    return text.empty() ? "0" : text;
}

float Single(double value) {
    return static_cast<float>(value);
}

void ReadHead(DeckReader& file, ProjectData& data, long& storeys, long& vls, long& groups) {
    const std::string counts = file.NextLine();
    storeys = file.WholeField(counts, 1, 5);
    vls = file.WholeField(counts, 6, 5);
    const std::string material = file.NextLine();
    data.ElasticityText = FieldText(file, material, 1, 10);
    data.PoissonText = FieldText(file, material, 11, 10);
    data.ExpansionText = FieldText(file, material, 21, 10);
    groups = file.WholeField(material, 31, 5);

    const std::string switches = file.NextLine();
    data.EarthquakeOn = switches.find('E') != std::string::npos;
    data.WindOn = switches.find('W') != std::string::npos;
    data.TemperatureOn = switches.find('T') != std::string::npos;

    const std::string seismic = file.NextLine();
    data.SeismicC = Single(file.Field(seismic, 1, 8));
    data.SeismicR = Single(file.Field(seismic, 9, 7));
    data.SeismicKc = Single(file.Field(seismic, 16, 7));
    data.SeismicOption = file.WholeField(seismic, 23, 5);
    data.Modes = file.WholeField(seismic, 28, 5);
    data.Damping = Single(file.Field(seismic, 33, 7));
    data.Beta0 = Single(file.Field(seismic, 40, 6));
    long start = 46;
    for (float* value : {&data.BetaMin, &data.BetaMax, &data.T1, &data.SpectrumA,
                         &data.SpectrumN, &data.SpectrumC}) {
        *value = Single(file.Field(seismic, start, 7));
        start += 7;
    }

    for (std::string* title : Titles(data))
        *title = file.NextLine();
    const std::string units = file.NextLine();
    for (std::int32_t set = 1; set <= 3; ++set)
        if (units == UnitsLine(data, set)) data.Units = set;
}

void ReadStoreys(DeckReader& file, ProjectData& data) {
    for (std::int32_t i = 1; i <= data.NStoreys; ++i) {
        const std::string line = file.NextLine();
        StoreyRecord& storey = data.Storeys[static_cast<std::size_t>(i)];
        storey.Q = Single(file.Field(line, 1, 10));
        storey.IQ = Single(file.Field(line, 11, 10));
        storey.XM = Single(file.Field(line, 21, 10));
        storey.YM = Single(file.Field(line, 31, 10));
        storey.Height = Single(file.Field(line, 41, 10));
    }
}

void ReadVls(DeckReader& file, ProjectData& data) {
    for (std::int32_t i = 1; i <= data.NVLS; ++i) {
        const std::string line = file.NextLine();
        VlsRecord& vls = data.VLS[static_cast<std::size_t>(i)];
        vls.LastStorey = file.WholeField(line, 1, 5);
        vls.X = Single(file.Field(line, 6, 10));
        vls.Y = Single(file.Field(line, 16, 10));
        vls.Angle = Single(file.Field(line, 26, 10));
        // Older files end their VNK lines before the shear wall's size.
        if (platform::Len(line) > 54) {
            vls.B = Single(file.Field(line, 36, 10));
            vls.L = Single(file.Field(line, 46, 10));
        }
    }
}

void ReadGroups(DeckReader& file, ProjectData& data) {
    for (std::int32_t g = 1; g <= data.NGroups; ++g) {
        const std::string line = file.NextLine();
        GroupRecord& group = data.Groups[static_cast<std::size_t>(g)];
        group.VLSCount = file.WholeField(line, 1, 3);
        group.LinkCount = CheckedCount(file, file.WholeField(line, 4, 3), "връзки");
        group.Links.assign(static_cast<std::size_t>(group.LinkCount) + 1, LinkRecord{});
        for (std::int32_t k = 1; k <= group.LinkCount; ++k) {
            const std::string text = file.NextLine();
            LinkRecord& link = group.Links[static_cast<std::size_t>(k)];
            link.VLS1 = file.WholeField(text, 1, 3);
            link.VLS2 = file.WholeField(text, 4, 3);
            link.C = Single(file.Field(text, 27, 10));
            link.NX = file.WholeField(text, 37, 5);
        }
    }
}

void ReadLoads(DeckReader& file, ProjectData& data) {
    const auto storeys = static_cast<std::size_t>(data.NStoreys);
    if (data.WindOn) {
        data.Wind.assign(storeys + 1, WindRecord{});
        for (std::size_t i = 1; i <= storeys; ++i) {
            const std::string line = file.NextLine();
            WindRecord& wind = data.Wind[i];
            long start = 1;
            for (float* value : {&wind.XFx, &wind.XFy, &wind.XMz, &wind.YFx, &wind.YFy, &wind.YMz}) {
                *value = Single(file.Field(line, start, 10));
                start += 10;
            }
        }
    }
    if (data.TemperatureOn)
        for (std::size_t i = 1; i <= storeys; ++i)
            data.Storeys[i].Temperature = Single(file.LineNumberValue(file.NextLine()));
}

void ReadPlates(DeckReader& file, ProjectData& data) {
    const std::vector<double> numbers = file.NumbersOfLine(file.NextLine());
    if (numbers.empty()) file.Fail(ErrorNumber::TypeMismatch, "Липсва броят на плочите");
    const double plates = numbers[0];
    if (plates < 0 || plates > kMaxPlates || plates != std::floor(plates))
        file.Fail(ErrorNumber::InvalidCall,
                  "Броят на плочите трябва да е цяло число от 0 до " + std::to_string(kMaxPlates));
    data.NPlates = static_cast<std::int32_t>(plates);
    data.ResizePlateFactors(data.NPlates);
    for (std::int32_t i = 1; i <= data.NStoreys; ++i)
        data.Storeys[static_cast<std::size_t>(i)].Plate = file.WholeLine(file.NextLine());
    data.Foundation = file.BooleanLine(file.NextLine());
}

void ReadCases(DeckReader& file, ProjectData& data) {
    const auto cases =
        static_cast<std::size_t>(CheckedCount(file, file.WholeLine(file.NextLine()), "случаи"));
    std::vector<std::string> names(cases + 1);
    for (std::size_t j = 1; j <= cases; ++j)
        names[j] = file.NextLine();
    const auto combos = static_cast<std::size_t>(
        CheckedCount(file, file.WholeLine(file.NextLine()), "комбинации"));
    std::vector<std::vector<float>> factors(cases + 1, std::vector<float>(combos + 1, 0.f));
    for (std::size_t i = 1; i <= combos; ++i) {
        const std::string line = file.NextLine();
        for (std::size_t j = 1; j <= cases; ++j)
            factors[j][i] = Single(file.Field(line, static_cast<long>(10 * j - 9), 10));
    }
    data.Cases = std::move(names);
    data.Combos = std::move(factors);
}

// ---- Writing ----

template <class Record> Record At(const std::vector<Record>& list, std::int32_t i) {
    return i >= 0 && static_cast<std::size_t>(i) < list.size() ? list[static_cast<std::size_t>(i)]
                                                              : Record{};
}

// A field of a line as FormatFixed and FL write it. A value that no text of
// the field's width can hold is refused: "#" marks or a wider text would
// leave a file that does not read back.
std::string Fitted(std::string text, long width, const std::string& value) {
    if (static_cast<long>(text.size()) > width || text.find('#') != std::string::npos)
        RaiseError(ErrorNumber::Overflow, "Стойността " + value + " не се побира в поле от " +
                                              std::to_string(width) + " знака");
    return text;
}

std::string F(float value, long width, long decimals) {
    return Fitted(FormatFixed(value, width, decimals), width, Functions::SingleText(value));
}

std::string F(double value, long width, long decimals) {
    return Fitted(FormatFixed(value, width, decimals), width,
                  Functions::SingleText(static_cast<float>(value)));
}

std::string I(std::int64_t value, long width) {
    return Fitted(FL(value, width), width, std::to_string(value));
}

// The modulus of elasticity as the file holds it: the number of the text,
// rounded to a whole.
std::int64_t WholeModulus(const std::string& text) {
    const double value = std::nearbyint(Functions::NumVal(text));
    if (!(std::fabs(value) < 1e15))
        RaiseError(ErrorNumber::Overflow, "Модулът на еластичност " + text + " е извън обхвата");
    return static_cast<std::int64_t>(value);
}

void WriteHead(DeckWriter& file, const ProjectData& data) {
    file.Line(I(data.NStoreys, 5) + I(data.NVLS, 5) + I(0, 5));
    file.Line(I(WholeModulus(data.ElasticityText), 10) +
              F(Functions::NumVal(data.PoissonText), 10, 3) +
              F(Functions::NumVal(data.ExpansionText), 10, 7) + I(data.NGroups, 5));
    file.Line(std::string(data.EarthquakeOn ? "E" : "*") + (data.WindOn ? "W" : "*") +
              (data.TemperatureOn ? "T" : "*"));
    file.Line(F(data.SeismicC, 8, 3) + F(data.SeismicR, 7, 3) + F(data.SeismicKc, 7, 3) +
              I(data.SeismicOption, 5) + I(data.Modes, 5) + F(data.Damping, 7, 3) +
              F(data.Beta0, 6, 3) + F(data.BetaMin, 7, 3) + F(data.BetaMax, 7, 3) +
              F(data.T1, 7, 3) + F(data.SpectrumA, 7, 3) + F(data.SpectrumN, 7, 3) +
              F(data.SpectrumC, 7, 3));
    for (const std::string* title : Titles(data))
        file.Line(*title);
    file.Line(UnitsLine(data, data.Units));
}

void WriteStoreys(DeckWriter& file, const ProjectData& data) {
    for (std::int32_t i = 1; i <= data.NStoreys; ++i) {
        const StoreyRecord s = At(data.Storeys, i);
        file.Line(F(s.Q, 10, 0) + F(s.IQ, 10, 0) + F(s.XM, 10, 3) + F(s.YM, 10, 3) +
                  F(s.Height, 10, 3) + F(0.f, 10, 3) + F(0.f, 10, 3) + F(s.Temperature, 10, 3));
    }
}

void WriteVls(DeckWriter& file, const ProjectData& data) {
    for (std::int32_t i = 1; i <= data.NVLS; ++i) {
        const VlsRecord v = At(data.VLS, i);
        file.Line(I(v.LastStorey, 5) + F(v.X, 10, 3) + F(v.Y, 10, 3) + F(v.Angle, 10, 3) +
                  F(v.B, 10, 3) + F(v.L, 10, 3));
    }
}

void WriteGroups(DeckWriter& file, const ProjectData& data) {
    for (std::int32_t g = 1; g <= data.NGroups; ++g) {
        const GroupRecord group = At(data.Groups, g);
        file.Line(I(group.VLSCount, 3) + I(group.LinkCount, 3));
        for (std::int32_t k = 1; k <= group.LinkCount; ++k) {
            const LinkRecord link = At(group.Links, k);
            file.Line(I(link.VLS1, 3) + I(link.VLS2, 3) + F(0.f, 10, 3) + F(0.f, 10, 3) +
                      F(link.C, 10, 0) + I(link.NX, 5));
        }
    }
}

void WriteLoads(DeckWriter& file, const ProjectData& data) {
    if (data.WindOn)
        for (std::int32_t i = 1; i <= data.NStoreys; ++i) {
            const WindRecord w = At(data.Wind, i);
            file.Line(F(w.XFx, 10, 3) + F(w.XFy, 10, 3) + F(w.XMz, 10, 3) + F(w.YFx, 10, 3) +
                      F(w.YFy, 10, 3) + F(w.YMz, 10, 3));
        }
    if (data.TemperatureOn)
        for (std::int32_t i = 1; i <= data.NStoreys; ++i)
            file.Line(F(At(data.Storeys, i).Temperature, 10, 3));
}

void WriteTail(DeckWriter& file, const ProjectData& data) {
    file.Line(FL(data.NPlates, 0));
    for (std::int32_t i = 1; i <= data.NStoreys; ++i)
        file.Line(FL(At(data.Storeys, i).Plate, 0));
    file.Line(files::PrintBool(data.Foundation));
    file.Line(F(data.Level, 6, 3));
    file.Line(FL(data.NColumns, 3));
    const std::int32_t cases = data.CaseCount();
    const std::int32_t combos = data.ComboCount();
    file.Line(FL(cases, 3));
    for (std::int32_t j = 1; j <= cases; ++j)
        file.Line(data.Cases[static_cast<std::size_t>(j)]);
    file.Line(FL(std::max(combos, 0), 3));
    for (std::int32_t i = 1; i <= combos; ++i) {
        std::string line;
        for (std::int32_t j = 1; j <= cases; ++j)
            line += F(At(At(data.Combos, j), i), 10, 3);
        file.Line(line);
    }
}

} // namespace

std::string UnitsLine(const ProjectData& data, std::int32_t units) {
    if (units < 1 || units > 3) return {};
    const auto k = static_cast<std::size_t>(units);
    return data.ForceUnits[k] + ", " + data.LengthUnits[k] + ", " + data.TemperatureUnits[k];
}

void ParseProject(std::string_view bytes, ProjectData& data, const ProjectProgress& progress) {
    DeckReader file(bytes);
    Tell(progress, "   Заглавна информация...");
    long storeys = 0, vls = 0, groups = 0;
    ReadHead(file, data, storeys, vls, groups);
    data.NStoreys = CheckedCount(file, storeys, "етажи");
    data.Storeys.assign(static_cast<std::size_t>(data.NStoreys) + 1, StoreyRecord{});
    Tell(progress, "   Етажи...");
    ReadStoreys(file, data);
    data.NVLS = CheckedCount(file, vls, "ВНК");
    data.VLS.assign(static_cast<std::size_t>(data.NVLS) + 1, VlsRecord{});
    Tell(progress, "   ВНК...");
    ReadVls(file, data);
    data.NGroups = CheckedCount(file, groups, "групи");
    data.Groups.assign(static_cast<std::size_t>(data.NGroups) + 1, GroupRecord{});
    Tell(progress, "   Групи...");
    ReadGroups(file, data);
    Tell(progress, "   Натоварване...");
    ReadLoads(file, data);
    if (!file.AtEnd()) ReadPlates(file, data);
    if (!file.AtEnd()) {
        data.Level = Single(file.LineNumberValue(file.NextLine()));
        data.NColumns = file.WholeLine(file.NextLine());
    }
    if (!file.AtEnd()) ReadCases(file, data);
}

std::string ComposeProject(const ProjectData& data, const ProjectProgress& progress) {
    DeckWriter file;
    Tell(progress, "   Заглавна информация...");
    WriteHead(file, data);
    Tell(progress, "   Етажи...");
    WriteStoreys(file, data);
    Tell(progress, "   ВНК...");
    WriteVls(file, data);
    Tell(progress, "   Групи...");
    WriteGroups(file, data);
    Tell(progress, "   Натоварване...");
    WriteLoads(file, data);
    WriteTail(file, data);
    return file.Bytes();
}

void DropIncompleteGroup(ProjectData& data) {
    data.NGroups = static_cast<std::int32_t>(data.Groups.size()) - 1;
    if (data.NGroups != 1) return;
    const GroupRecord& group = data.Groups[1];
    const LinkRecord link = At(group.Links, 1);
    if (group.LinkCount == 0 || (group.LinkCount == 1 && (link.VLS1 == 0 || link.VLS2 == 0))) {
        data.NGroups = 0;
        data.Groups.assign(1, GroupRecord{});
    }
}

} // namespace quarnel::project
