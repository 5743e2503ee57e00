#include "files/ModelBlockReader.h"

#include <algorithm>

#include "files/LoadCaseBlock.h"
#include "model/clsFrame.h"
#include "model/Functions.h"
#include "model/Global.h"
#include "platform/Utf8Text.h"

namespace quarnel::files {

namespace {

using platform::Len;

int32_t KindOfLine(const std::string& line) {
    if (line == "    1    0    0") return 1;
    if (line == "    2    0    0" || line == "    2    1    0") return 2;
    if (line == "    1    0    1") return 3;
    return 0;
}

long Count(DeckReader& deck, const std::string& line, long start, long width) {
    const long n = deck.WholeField(line, start, width);
    if (n < 0)
        deck.Fail(ErrorNumber::TypeMismatch, "Невалиден брой в колони " + std::to_string(start) +
                                                 "-" + std::to_string(start + width - 1));
    return n;
}

// A value kept within 1..limit (0..limit for `low` 0); a replaced value is
// reported with the element's number. A table without a row to put in its
// place (an element line without joints) refuses the line.
int32_t Limited(DeckReader& deck, ModelBlockImage& image, long value, long low, long limit,
                const char* message, long element) {
    if (limit < low) deck.Fail(ErrorNumber::SubscriptOutOfRange, message + std::to_string(element));
    if (value > limit || value < low) {
        image.Note(message + std::to_string(element));
        return static_cast<int32_t>(value > limit ? limit : low);
    }
    return static_cast<int32_t>(value);
}

ArbitrarySectionRecord ArbitraryLine(DeckReader& deck, const std::string& line) {
    ArbitrarySectionRecord r;
    r.B = static_cast<float>(deck.Field(line, 1, 10));
    r.H = static_cast<float>(deck.Field(line, 11, 10));
    r.y = static_cast<float>(deck.Field(line, 21, 10));
    r.I = static_cast<float>(deck.Field(line, 31, 15));
    r.A = static_cast<float>(deck.Field(line, 46, 15));
    r.Aq = static_cast<float>(deck.Field(line, 61, 12));
    return r;
}

// A library line of 141 characters is one whose caption is empty: a blank in
// column 73, the shape letter, eight numbers and " 0 " or " 1 ".
bool LibraryLayout(const std::string& line) {
    const std::string shape = platform::Mid(line, 74, 1), rotate = platform::Mid(line, 139, 3);
    if (platform::Mid(line, 73, 1) != " " || shape == " " || (rotate != " 0 " && rotate != " 1 "))
        return false;
    for (long f = 0; f < 8; ++f)
        if (!IsNumberText(platform::Mid(line, 75 + 8 * f, 8))) return false;
    return true;
}

SectionRecord LibraryLine(DeckReader& deck, const std::string& line) {
    SectionRecord s;
    const std::string shape = platform::Mid(line, 74, 1);
    s.Shape = shape.size() == 1 ? shape[0] : '?';
    double* dims[] = {&s.S, &s.H, &s.B1, &s.T1, &s.b2, &s.T2, &s.ri, &s.ro};
    for (int f = 0; f < 8; ++f)
        *dims[f] = deck.Field(line, 75 + 8 * f, 8);
    s.Rotate = deck.Field(line, 139, 2) != 0;
    s.Rolled = s.ri != 0 || s.ro != 0;
    s.Caption = platform::Mid(line, 142);
    return s;
}

void ParseSections(DeckReader& deck, long count, ModelBlockImage& image) {
    for (long i = 0; i < count; ++i) {
        const std::string line = deck.NextLine();
        const std::size_t length = Len(line);
        SectionLine s;
        if (length >= 142 || (length == 141 && LibraryLayout(line))) {
            s.library = true;
            s.steel = LibraryLine(deck, line);
            ++image.libraryCount;
        } else {
            s.arbitrary = ArbitraryLine(deck, line);
            if (length > 72) image.Note("Невалидно стоманено сечение");
        }
        image.sections.push_back(std::move(s));
    }
}

void ParseElements(DeckReader& deck, long count, long sectionCount, ModelBlockImage& image) {
    const long joints = static_cast<long>(image.joints.size());
    const long materials = static_cast<long>(image.materials.size());
    const long zones = static_cast<long>(image.zones.size());
    for (long j = 1; j <= count; ++j) {
        const std::string line = deck.NextLine();
        ElementLine e;
        e.End1 = Limited(deck, image, deck.WholeField(line, 6, 5), 1, joints,
                         "Несъществуващ първи възел на елемент ", j);
        e.End2 = Limited(deck, image, deck.WholeField(line, 11, 5), 1, joints,
                         "Несъществуващ втори възел на елемент ", j);
        const long type = deck.WholeField(line, 16, 5);
        if (type < 0 || type > 255) deck.Fail(ErrorNumber::Overflow, "Невалиден тип стави");
        e.Type1 = static_cast<uint8_t>(
            Limited(deck, image, type, 1, 3, "Несъществуващ тип стави на елемент ", j));
        e.Material = Limited(deck, image, deck.WholeField(line, 21, 5), 1, materials,
                             "Несъществуващ тип материал на елемент ", j);
        e.Section = Limited(deck, image, deck.WholeField(line, 26, 5), 1, sectionCount,
                            "Несъществуващ тип напречно сечение на елемент ", j);
        e.Offset = Limited(deck, image, deck.WholeField(line, 31, 5), 0, zones,
                           "Несъществуващ тип БКЗ на елемент ", j);
        e.Winkler = static_cast<float>(deck.Field(line, 36, 10));
        if (Len(line) > 59) e.Beam = static_cast<int32_t>(deck.WholeField(line, 56, 5));
        e.line = deck.LineNumber();
        image.elements.push_back(e);
    }
}

// The built-in row of a value line whose only non-zero values are -1 among
// Kx, Ky, Km (the sum of their positions, plus 1 for two or more); else 0.
int32_t BuiltInRow(const SpringRecord& k) {
    if (k.Kxy != 0 || k.Kxm != 0 || k.Kym != 0) return 0;
    int32_t sum = 0, fixed = 0;
    const float first[3] = {k.Kx, k.Ky, k.Km};
    for (int32_t p = 0; p < 3; ++p) {
        if (first[p] == -1) {
            sum += p + 1;
            ++fixed;
        } else if (first[p] != 0) {
            return 0;
        }
    }
    return fixed == 0 ? 0 : sum + (fixed >= 2 ? 1 : 0);
}

void ParseSupports(DeckReader& deck, ModelBlockImage& image) {
    const long joints = static_cast<long>(image.joints.size());
    std::vector<bool> listed(static_cast<std::size_t>(joints) + 1, false);
    for (std::string line = deck.NextLine(); line != "0"; line = deck.NextLine()) {
        SupportGroup g;
        float* values[] = {&g.values.Kx,  &g.values.Ky,  &g.values.Km,
                           &g.values.Kxy, &g.values.Kxm, &g.values.Kym};
        for (int f = 0; f < 6; ++f)
            *values[f] = static_cast<float>(deck.Field(line, 10 * f + 1, 10));
        g.builtInRow = BuiltInRow(g.values);
        for (std::string j = deck.NextLine(); j != "    0"; j = deck.NextLine()) {
            const long n = deck.WholeLine(j);
            if (n < 1 || n > joints) {
                image.Note("Несъществуващ възел " + std::to_string(n) + " в списъка с опори.");
                continue;
            }
            // A joint has one support: listed twice, the solvers would
            // restrain it by both rows and the program keep only one.
            if (listed[static_cast<std::size_t>(n)])
                deck.Fail(ErrorNumber::TypeMismatch,
                          "Възел " + std::to_string(n) + " е повторен в списъка с опори");
            listed[static_cast<std::size_t>(n)] = true;
            g.joints.push_back(static_cast<int32_t>(n));
        }
        image.supports.push_back(std::move(g));
    }
}

// A joint of a storey or group link: one of the model's joints, else the
// line is refused (a blank field, a joint beyond the table); a link to no
// joint would tie the storey to nothing.
int32_t LinkJoint(DeckReader& deck, long joint, long joints, const std::string& message) {
    if (joint < 1 || joint > joints)
        deck.Fail(ErrorNumber::SubscriptOutOfRange, message + std::to_string(joint));
    return static_cast<int32_t>(joint);
}

void ParseLinks(DeckReader& deck, ModelBlockImage& image) {
    const long joints = static_cast<long>(image.joints.size());
    if (platform::Left(deck.NextLine(), 1) != "$")
        deck.Fail(ErrorNumber::TypeMismatch, "Очаква се ред \"$\"");
    deck.SkipLine();
    const long floors = deck.WholeLine(deck.NextLine());
    if (floors < 0) deck.Fail(ErrorNumber::TypeMismatch, "Невалиден брой етажи");
    image.Progress("Връзки...");
    for (long i = 1; i <= floors; ++i) {
        const std::string line = deck.NextLine();
        FloorLinkRecord link;
        const long n = Count(deck, line, 4, 3);
        for (long c = 1; c <= n; ++c)
            AppendToArray(link.Joints, LinkJoint(deck, deck.WholeField(line, 5 * c + 2, 5), joints,
                                                 "Етаж " + std::to_string(i) +
                                                     " свързан с несъществуващ възел "));
        image.floors.push_back(std::move(link));
    }
    const long groups = deck.WholeLine(deck.NextLine());
    if (groups < 0) deck.Fail(ErrorNumber::TypeMismatch, "Невалиден брой връзки");
    for (long i = 1; i <= groups; ++i) {
        const std::string line = deck.NextLine();
        GroupLinkRecord link;
        link.Number = static_cast<int32_t>(deck.WholeField(line, 1, 3));
        link.X = static_cast<float>(deck.Field(line, 4, 10));
        const long n = Count(deck, line, 14, 3);
        for (long c = 1; c <= n; ++c)
            AppendToArray(link.Joints, LinkJoint(deck, deck.WholeField(line, 5 * c + 12, 5), joints,
                                                 "Връзка " + std::to_string(i) +
                                                     " зададена на несъществуващ възел "));
        image.groups.push_back(std::move(link));
    }
}

template <class T> void OneRow(std::vector<T>& table) {
    table.assign(1, T{});
}

// The section number of an element line in the model's numbering: the
// file's library sections stand after the rows the model had before.
int32_t ModelSection(const ModelBlockImage& image, int32_t section, int32_t firstLibraryRow) {
    return section > image.rcCount ? section + firstLibraryRow : section;
}

// The rows of the model's own tables in front of the file's: the file's
// numbers of library sections, rigid zones and springs are shifted by them.
struct OwnRows {
    int32_t library = 0, zones = 0;
};

void ApplyElements(const ModelBlockImage& image, clsFrame& frame, const OwnRows& own) {
    // The elements the file's replace no longer hold their loads.
    for (const ElementRecord& e : frame.ElementTable) {
        const std::pair<const LongList*, std::vector<LoadRecord>*> lists[] = {
            {&e.PointLoads, &frame.CLoadTable},
            {&e.DistLoads, &frame.DLoadTable},
            {&e.TempLoads, &frame.TLoadTable}};
        for (const auto& [list, table] : lists)
            for (std::size_t k = 1; k < list->size(); ++k)
                --(*table)[(*list)[k]].Use;
    }
    frame.ElementTable.assign(1, ElementRecord{});
    for (JointRecord& joint : frame.JointTable)
        joint.Use = 0;
    for (int32_t r = 1; r <= frame.SSections().Count(); ++r)
        frame.SSections().Row(r).Use = 0;
    for (RigidZoneRecord& zone : frame.OffsetTable)
        zone.Use = 0;
    for (std::size_t j = 0; j < image.elements.size(); ++j) {
        const ElementLine& e = image.elements[j];
        const int32_t i = static_cast<int32_t>(j + 1);
        frame.SetElement(i, e.End1, e.End2, e.Type1, e.Material,
                         ModelSection(image, e.Section, own.library),
                         e.Offset > 0 ? e.Offset + own.zones : 0, e.Winkler);
        frame.ElementTable[i].Beam = e.Beam;
    }
}

// The joints of the open model that the file's joints overwrite lose their
// supports and joint loads: they take the file's. The joints that stay keep
// theirs, but for the loads of cases the file's case list no longer has.
void ReleaseOverwrittenJoints(const ModelBlockImage& image, clsFrame& frame) {
    const int32_t fileJoints = static_cast<int32_t>(image.joints.size());
    const int32_t cases = static_cast<int32_t>(image.caseNames.size());
    for (int32_t j = 1; j <= Rows(frame.JointTable); ++j) {
        JointRecord& joint = frame.JointTable[j];
        if (j <= fileJoints) joint.Support = 0;
        LongList kept{0};
        for (std::size_t k = 1; k < joint.JLoads.size(); ++k) {
            LoadRecord& load = frame.JLoadTable[joint.JLoads[k]];
            if (j > fileJoints && load.LoadCase >= 1 && load.LoadCase <= cases)
                kept.push_back(joint.JLoads[k]);
            else
                --load.Use;
        }
        joint.JLoads = std::move(kept);
    }
}

void ApplySupports(const ModelBlockImage& image, clsFrame& frame) {
    for (const SupportGroup& g : image.supports) {
        int32_t row = g.builtInRow;
        if (row == 0) {
            const SpringRecord& k = g.values;
            frame.AddSpring(k.Kx, k.Ky, k.Km, k.Kxy, k.Kxm, k.Kym, 0);
            row = Rows(frame.SpringTable);
        }
        for (int32_t j : g.joints)
            frame.JointTable[j].Support = row;
    }
    // A built-in row may stand on several value lines: its use is every
    // joint of all of them.
    for (SpringRecord& spring : frame.SpringTable)
        spring.Use = 0;
    for (int32_t j = 1; j <= Rows(frame.JointTable); ++j)
        if (frame.JointTable[j].Support > 0) ++frame.SpringTable[frame.JointTable[j].Support].Use;
}

} // namespace

std::string ModelBlockReader::InsertRefusal(const std::string& kindLine, int32_t modelKind) {
    const int32_t kind = KindOfLine(kindLine);
    if (kind == 2 && modelKind != 2) return "Не може да вмъкнете гредоскара или плоча в този файл.";
    if ((kind == 1 || kind == 3) && modelKind == 2)
        return "Не може да вмъкнете рамка или ВНК в този файл.";
    return std::string();
}

void ModelBlockImage::Progress(const std::string& text) const {
    if (echo) Global::Message(text);
}

void ModelBlockImage::Note(const std::string& text) const {
    Global::Message(text);
}

ModelBlockImage ModelBlockReader::Parse(DeckReader& deck, int32_t modelKind, bool insert,
                                        bool echo) {
    ModelBlockImage image;
    image.echo = echo;
    image.Progress("Заглавна информация...");
    const std::string kindLine = deck.NextLine();
    image.kindLine = KindOfLine(kindLine);
    image.oldGrillage = kindLine == "    2    1    0";
    image.kind = insert || image.kindLine == 0 ? modelKind : image.kindLine;
    if (image.kind == 0) image.kind = 1;
    for (std::string& title : image.titles)
        title = deck.NextTitle();

    const std::string units = deck.NextLine();
    if (units == "kN, m, шC") {
        image.units = 1;
    } else if (units == "tf, m, шC") {
        image.units = 2;
    } else if (units == "kip, ft, шF") {
        image.units = 3;
    } else {
        image.Note("Невалидни мерни единици. Приети kN, m, шC.");
        image.units = 1;
    }

    const std::string counts = deck.NextLine();
    long n[8];
    for (int i = 0; i < 8; ++i)
        n[i] = Count(deck, counts, 5 * i + 1, 5);

    image.Progress("Възли...");
    for (long j = 0; j < n[0]; ++j) {
        const std::string line = deck.NextLine();
        image.joints.push_back({static_cast<float>(deck.ColumnValue(line, 1, 10)),
                                static_cast<float>(deck.ColumnValue(line, 11, 10))});
    }
    image.Progress("Материали...");
    for (long m = 0; m < n[2]; ++m) {
        const std::string line = deck.NextLine();
        MaterialRecord r;
        r.E = static_cast<float>(deck.Field(line, 1, 15));
        r.N = static_cast<float>(deck.Field(line, 16, 10));
        r.A = static_cast<float>(deck.Field(line, 26, 10));
        r.G = Len(line) >= 45 ? static_cast<float>(deck.Field(line, 36, 10)) : 0.0f;
        image.materials.push_back(r);
    }
    image.Progress("Напречни сечения...");
    for (long s = 0; s < n[3]; ++s) {
        const std::string line = deck.NextLine();
        float v[6];
        for (int f = 0; f < 6; ++f)
            v[f] = static_cast<float>(deck.Field(line, 10 * f + 1, 10));
        RcSectionRecord r;
        r.B = v[0], r.H = v[1], r.Bf2 = v[2], r.Hf2 = v[3], r.Bf1 = v[4], r.Hf1 = v[5];
        image.rcSections.push_back(r);
    }
    image.rcCount = static_cast<int32_t>(n[3]);
    ParseSections(deck, n[4], image);
    image.Progress("Безкрайно корави зони...");
    for (long z = 0; z < n[5]; ++z) {
        const std::string line = deck.NextLine();
        float v[6];
        for (int f = 0; f < 6; ++f)
            v[f] = static_cast<float>(deck.Field(line, 10 * f + 1, 10));
        image.zones.push_back(RigidZoneRecord{v[0], v[1], v[2], v[3], v[4], v[5], 0});
    }
    image.Progress("Елементи...");
    ParseElements(deck, n[1], n[3] + n[4], image);
    image.Progress("Опори...");
    ParseSupports(deck, image);
    ParseLinks(deck, image);
    LoadCaseBlock::Parse(deck, n[6], n[7], image);
    return image;
}

void ModelBlockReader::Apply(const ModelBlockImage& image, clsFrame& frame, bool readLoads,
                             bool insert) {
    if (!insert) {
        // A read starts from the empty model of its kind, also when the kind
        // line names none and the model keeps the kind it has.
        frame.SetStructureType(image.kind);
        frame.SSections().Clear();
    }
    std::string* titles[] = {&frame.Obect,   &frame.Podobect, &frame.Shifur,
                             &frame.Zadacha, &frame.Data,     &frame.KTK};
    for (int t = 0; t < 6; ++t)
        *titles[t] = image.titles[t];
    frame.Units = image.units;
    OneRow(frame.SectionTable);
    OneRow(frame.MaterialTable);
    OneRow(frame.TSectionTable);
    if (!insert) OneRow(frame.OffsetTable);
    if (insert) ReleaseOverwrittenJoints(image, frame);

    for (std::size_t j = 0; j < image.joints.size(); ++j)
        frame.SetJoint(static_cast<int32_t>(j + 1), image.joints[j][0], image.joints[j][1]);
    for (const MaterialRecord& m : image.materials)
        frame.AddMaterial(m.E, m.N, m.A, m.G, 0);
    for (const RcSectionRecord& r : image.rcSections)
        frame.AddTsection(r.B, r.H, r.Bf2, r.Hf2, r.Bf1, r.Hf1, 0);
    SteelSectionTable& steel = frame.SSections();
    const OwnRows own{steel.Count(), Rows(frame.OffsetTable)};
    for (const SectionLine& s : image.sections) {
        if (s.library) {
            steel.Add();
            const int32_t id = steel.Row().ID;
            steel.Row() = s.steel;
            steel.Row().ID = id;
        } else {
            const ArbitrarySectionRecord& a = s.arbitrary;
            frame.AddSection(a.I, a.A, a.Aq, a.B, a.H, a.y, 0);
        }
    }
    for (const RigidZoneRecord& z : image.zones)
        frame.AddOffset(z.DX1, z.DY1, z.DX2, z.DY2, z.A1, z.a2, 0, false);
    ApplyElements(image, frame, own);
    if (image.oldGrillage && !insert) frame.HasAutoLoads = true;
    // The automatic loads were made for the elements just replaced.
    if (insert) frame.HasAutoLoads = false;
    ApplySupports(image, frame);
    frame.FloorTable.assign(1, FloorLinkRecord{});
    frame.FloorTable.insert(frame.FloorTable.end(), image.floors.begin(), image.floors.end());
    frame.GroupTable.assign(1, GroupLinkRecord{});
    frame.GroupTable.insert(frame.GroupTable.end(), image.groups.begin(), image.groups.end());
    LoadCaseBlock::Apply(image, frame, readLoads);
    if (insert)
        for (int32_t kind = 3; kind <= 6; ++kind)
            frame.CompactLoadTable(kind);
    frame.DeSelectAll();
}

bool ModelBlockReader::Read(DeckReader& deck, clsFrame& frame, bool readLoads, bool echo,
                            bool insert) {
    if (insert) {
        const std::string refusal = InsertRefusal(deck.PeekLine(), frame.StructureType());
        if (!refusal.empty()) {
            Global::Message(refusal);
            return false;
        }
    }
    const ModelBlockImage image = Parse(deck, frame.StructureType(), insert, echo);
    Apply(image, frame, readLoads, insert);
    return true;
}

} // namespace quarnel::files
