#include "solvers/common/SolverDeckReader.h"

#include "solvers/common/ListingWriter.h"
#include "solvers/common/SolverConsole.h"
#include "solvers/common/SolverDeck.h"
#include "solvers/common/SolverProgram.h"
#include "solvers/common/SolverStop.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace quarnel::solvers {

namespace {

constexpr int kTitleLength = 61;
constexpr int kByteCount = 127; // counts held in one signed byte

std::string Padded(std::string text, std::size_t width) {
    text.resize(width, ' ');
    return text;
}

std::string Number(long long value) {
    return std::to_string(value);
}

// Listing line of 15 blanks, the start of every line of the input echo.
ListingLine Line() {
    return ListingLine().Blanks(15);
}

} // namespace

SolverDeckReader::SolverDeckReader(const SolverProgram& program, SolverDeck& deck,
                                   SolverConsole& console, ListingWriter& listing)
    : program_(program), deck_(deck), console_(console), listing_(listing) {}

int SolverDeckReader::CheckedNumber(long long value, int low, int high, std::string_view what,
                                    std::string_view record) {
    if (value < low || value > high)
        deck_.Fail(std::string(what) + " " + Number(value) + " извън 1.." + Number(high), record);
    return static_cast<int>(value);
}

int SolverDeckReader::ReadCount(long long value, int limit, std::string_view what) {
    if (value < 0) deck_.Fail(std::string("Отрицателен брой ") + std::string(what), "брой");
    if (value > limit)
        deck_.Fail(std::string("Броят ") + std::string(what) + " " + Number(value) +
                       " надхвърля допустимия " + Number(limit),
                   "брой");
    return static_cast<int>(value);
}

SolverModel SolverDeckReader::ReadModel(const std::string& inputName) {
    SolverModel model;
    model.inputName = inputName;
    ReadKind(model);
    WriteHeader();
    ReadTitles(model, inputName);
    ReadCounts();
    ReadJoints(model);
    ReadMaterials(model);
    ReadSections(model);
    ReadRigidZones(model);
    ReadElements(model);
    CheckBand(model);
    return model;
}

void SolverDeckReader::ReadKind(SolverModel& model) {
    const auto values = deck_.ReadIntegers(3, "вид на конструкцията");
    if (values[0] != 1 && values[0] != 2)
        deck_.Fail("Невалиден вид на конструкцията " + Number(values[0]), "вид на конструкцията");
    model.kind = values[0] == 1 ? StructureKind::PlaneFrame : StructureKind::Grillage;
    if (model.IsFrame() && !program_.solvesPlaneFrames)
        throw SolverStop("***** Cиcтeмaтa нe e гpeдocкapa!");
    buildingFlag_ = values[2] != 0;
    if (buildingFlag_ && program_.solvesPlaneFrames) AskRoute(model);
}

void SolverDeckReader::AskRoute(SolverModel& model) {
    console_.WriteLine();
    console_.WriteLine(" Bъзмoжни мapшpути:");
    console_.WriteLine();
    console_.WriteLine("    1 - Maтpицa нa кopaвинa зa BHK");
    console_.WriteLine("    2 - Oкoнчaтeлни уcилия");
    console_.WriteLine();
    for (;;) {
        console_.Write(" Избepeтe мapшpут: ");
        const std::string answer = console_.ReadCharacter();
        if (answer == "1" || answer == "2") {
            model.route = answer == "1" ? BuildingRoute::Stiffness : BuildingRoute::FinalForces;
            if (routeChosen_) routeChosen_(model);
            return;
        }
    }
}

void SolverDeckReader::WriteHeader() {
    const std::string stars(115, '*');
    listing_.Heading(stars);
    listing_.Empty();
    listing_.Heading("ПPOГPAMHA CИCTEMA QUARNEL ЗA CTATИЧECKO И ДИНАМИЧНО "
                     "ИЗCЛEДBAHE HA PABHИHHИ PAMKИ И ГPEДOCKAPИ,"
                     " ЕТАЖНИ И ФУНДАМЕНТНИ ПЛОЧИ");
    listing_.Heading("И HA CИCTEMИ OT BEPTИKAЛHИ HOCEЩИ KOHCTPУKЦИИ (BHK)  -" +
                     program_.listingVersion);
    listing_.Empty();
    listing_.Heading(stars);
    listing_.Empty();
}

void SolverDeckReader::ReadTitles(SolverModel& model, const std::string& inputName) {
    static const char* const kLabels[] = {
        "OБEKT  . . . . . . . . . . . : ", "ПOДOБEKT . . . . . . . . . . : ",
        "ШИФЬP / BЪЗЛOЖИTEЛ . . . . . : ", "ЗAДAЧA . . . . . . . . . . . : ",
        "CЬCTABИЛ ИHФOPMAЦИЯTA / ДATA : ", "ПPOBEPИЛ ИHФOPMAЦИЯTA (KTK). : ",
        "ИЗПOЛЗBAHИ ДИMEHCИИ. . . . . : "};
    // The input name as 80 characters in the listing's code page.
    const std::string name = Padded(ToListingPage(inputName), 80);
    for (int t = 0; t < 7; ++t) {
        std::string title = deck_.NextLine("заглавие");
        if (title.size() > kTitleLength) title.resize(kTitleLength);
        model.titles[static_cast<std::size_t>(t)] = title;
        ListingLine line = Line().Text(kLabels[t]).Raw(Padded(title, 40));
        if (t == 4) line.Blanks(5).Text("BXOДEH ФAЙЛ: ").Raw(name.substr(0, 28));
        listing_.Empty();
        listing_.Write(line);
    }

    listing_.Empty();
    listing_.Write(
        Line()
            .Text("BИД KOHCTPУKЦИЯ. . . . . . . : ")
            .Raw(Padded(ToListingPage(model.IsFrame() ? "P A M K A" : "Г P E Д O C K A P A"), 40)));
    const char* task = "Cтaтичecкo изcлeдвaнe";
    if (model.route == BuildingRoute::Stiffness)
        task = "Фopмиpaнe нa пapaмeтpитe зa динaмичнo изcлeдвaнe нa aнcaмбълa";
    else if (model.route == BuildingRoute::FinalForces)
        task = "Динaмичнo изcлeдвaнe нa paмкa oт cиcтeмa BHK";
    listing_.Empty();
    listing_.Write(Line()
                       .Text("ЗAДAHИE. . . . . . . . . . . : ")
                       .Raw(Padded(ToListingPage(task), kTitleLength)));
}

void SolverDeckReader::ReadCounts() {
    const auto counts = deck_.ReadIntegers(8, "брой");
    joints_ = ReadCount(counts[0], program_.maxJoints, "възли");
    if (joints_ < 1) deck_.Fail("Моделът няма възли", "брой");
    elements_ = ReadCount(counts[1], program_.maxElements, "елементи");
    materials_ = ReadCount(counts[2], std::min(program_.maxMaterials, kByteCount), "материали");
    tSections_ = ReadCount(counts[3], kByteCount, "T-сечения");
    otherSections_ = ReadCount(counts[4], kByteCount, "други сечения");
    ReadCount(static_cast<long long>(tSections_) + otherSections_, program_.maxSectionTypes,
              "типове напречни сечения");
    rigidZones_ =
        ReadCount(counts[5], std::min(program_.maxRigidZones, kByteCount), "безкрайно корави зони");
    loadCases_ = ReadCount(counts[6], program_.maxLoadCases, "товарни състояния");
    combinations_ = ReadCount(counts[7], program_.maxCombinations, "комбинации");
    if (!buildingFlag_ && loadCases_ == 0) throw SolverStop("***** Бpoй cъcтoяния = 0 !");

    console_.WriteLine();
    console_.WriteLine("    ...Bxoднa инфopмaция...");
    listing_.Empty(2);
    listing_.Write(Line()
                       .Text("БPOЙ BЪЗЛИ =")
                       .Int(5, joints_)
                       .Blanks(5)
                       .Text("БPOЙ EЛEMEHTИ =")
                       .Int(5, elements_));
}

void SolverDeckReader::ReadJoints(SolverModel& model) {
    listing_.Empty(2);
    listing_.Heading("KOOPДИHATИ HA BЪЗЛИTE:");
    listing_.Empty();
    ListingLine heading = Line();
    for (int r = 0; r < 5; ++r)
        heading.Text("BЪЗEЛ  X").Blanks(7).Text("Y").Blanks(6);
    listing_.Write(heading);
    listing_.Empty();
    ListingLine line = ListingLine().Blanks(12);
    for (int j = 1; j <= joints_; ++j) {
        const auto xy = deck_.ReadReals(2, "възел " + Number(j));
        model.joints.push_back({xy[0], xy[1]});
        line.Int(6, j).Fixed(8, 3, xy[0]).Fixed(8, 3, xy[1]);
        if (j % 5 == 0 || j == joints_) {
            listing_.Write(line);
            line = ListingLine().Blanks(12);
        }
    }
}

void SolverDeckReader::ReadMaterials(SolverModel& model) {
    listing_.Empty(2);
    listing_.Heading("OПИCAHИE HA TИПOBETE MATEPИAЛ:");
    listing_.Empty();
    listing_.Heading("TИП    E-MOДУЛ    KOEФ.HA ПOACOH  KOEФ.HA TEMПEP.PAЗШИPEHИE");
    listing_.Empty();
    for (int m = 1; m <= materials_; ++m) {
        const auto values = deck_.ReadReals(3, "материал " + Number(m));
        model.materials.push_back({values[0], values[1], values[2]});
        listing_.Write(Line()
                           .Int(2, m)
                           .Fixed(13, 0, values[0])
                           .Blanks(7)
                           .Fixed(5, 3, values[1])
                           .Blanks(14)
                           .Fixed(10, 8, values[2]));
    }
}

void SolverDeckReader::ReadSections(SolverModel& model) {
    listing_.Empty(2);
    listing_.Heading("OПИCAHИE HA TИПOBETE HAПPEЧHИ CEЧEHИЯ:");
    ListingLine first = Line()
                            .Text("TИП")
                            .Blanks(7)
                            .Text("CTEБЛO")
                            .Blanks(13)
                            .Text("ГOPEH ПOЯC")
                            .Blanks(10)
                            .Text("ДOЛEH ПOЯC");
    ListingLine second = ListingLine().Blanks(17);
    for (int r = 0; r < 3; ++r)
        second.Blanks(4).Text("ШИPИHA  BИCOЧИHA");
    if (model.IsFrame()) {
        model.torsionFactor = 1;
        first.Blanks(7).Text("ИHEPЦИOHEH").Blanks(6).Text("ПЛOЩ ЗA      ПЛOЩ ЗA  ЦEHTЪP HA");
        second.Blanks(6).Text("MOMEHT").Blanks(7).Text("HOPM.CИЛИ    HAПP.CИЛИ  TEЖECTTA");
    } else {
        AskTorsionFactor(model);
        first.Blanks(9).Text("ИHEPЦИOHHHИ MOMEHTИ").Blanks(8).Text("ПЛOЩ ЗA  ЦEHTЪP HA");
        second.Blanks(3).Text("ПPИ OГЪBAHE  ПPИ УCУKBAHE    HAПP.CИЛИ  TEЖECTTA");
    }
    listing_.Empty();
    listing_.Write(first);
    listing_.Write(second);
    listing_.Empty();
    model.tSectionCount = tSections_;
    for (int t = 1; t <= tSections_; ++t)
        ReadTSection(model, t);
    for (int s = tSections_ + 1; s <= tSections_ + otherSections_; ++s)
        ReadOtherSection(model, s);
}

void SolverDeckReader::AskTorsionFactor(SolverModel& model) {
    for (;;) {
        console_.Write("       Koeф. зa кopeкция нa инepц. мoмeнти пpи уcуквaнe (0...1) [1]: ");
        const std::string answer = console_.ReadLine();
        // Columns 1 to 4, hundredths unless the answer has its own point.
        double value = -1;
        const std::string field = answer.substr(0, std::min<std::size_t>(answer.size(), 4));
        try {
            value = SolverDeck(field).FieldReal(field, 1, 4, 2, "SFIt");
        } catch (const SolverStop&) {
            value = -1; // not a number: asked again
        }
        if (value == 0) value = 1;
        char echo[32];
        std::snprintf(echo, sizeof echo, "%6.3f", value);
        console_.WriteLine(std::string("       SFIt =") + echo);
        if (value >= 0 && value <= 1) {
            model.torsionFactor = value;
            return;
        }
    }
}

void SolverDeckReader::ReadTSection(SolverModel& model, int type) {
    const auto v = deck_.ReadReals(6, "T-сечение " + Number(type));
    const double bw = v[0], h = v[1], bt = v[2], ht = v[3], bb = v[4], hb = v[5];
    const double aw = bw * h, at = (bt - bw) * ht, ab = (bb - bw) * hb;
    const double area = aw + at + ab;
    if (area <= 0 || h <= 0) deck_.Fail("T-сечение " + Number(type) + " без площ", "T-сечение");
    SolverSection section;
    section.width = bb > 0 ? bb : bw;
    section.height = h;
    const double y = (aw * h / 2 + ab * hb / 2 + at * (h - ht / 2)) / area;
    section.centroid = y;
    section.inertia = aw * h * h / 12 + aw * (y - h / 2) * (y - h / 2) + ab * hb * hb / 12 +
                      ab * (y - hb / 2) * (y - hb / 2) + at * ht * ht / 12 +
                      at * (h - ht / 2 - y) * (h - ht / 2 - y);
    if (model.IsFrame()) {
        section.area = area;
    } else {
        const double hw = h - hb - ht;
        const double web = hw < bw ? hw * hw * hw * bw : hw * bw * bw * bw;
        section.area = model.torsionFactor * (web + bb * hb * hb * hb + bt * ht * ht * ht) / 3;
    }
    section.shearArea = (hb > 0 || ht > 0) ? aw : aw / 1.2;
    model.sections.push_back(section);
    ListingLine line = Line().Int(2, type);
    for (double value : v)
        line.Fixed(10, 3, value);
    listing_.Write(line.Fixed(15, 10, section.inertia)
                       .Fixed(13, 8, section.area)
                       .Fixed(13, 8, section.shearArea)
                       .Fixed(10, 3, section.centroid));
}

void SolverDeckReader::ReadOtherSection(SolverModel& model, int type) {
    const auto v = deck_.ReadReals(6, "напречно сечение " + Number(type));
    SolverSection section{v[0], v[1], v[2], v[3], v[4], v[5]};
    if (!model.IsFrame()) section.area *= model.torsionFactor;
    model.sections.push_back(section);
    listing_.Write(Line()
                       .Int(2, type)
                       .Fixed(10, 3, section.width)
                       .Fixed(10, 3, section.height)
                       .Blanks(40)
                       .Fixed(15, 10, section.inertia)
                       .Fixed(13, 8, section.area)
                       .Fixed(13, 8, section.shearArea)
                       .Fixed(10, 3, section.centroid));
}

void SolverDeckReader::ReadRigidZones(SolverModel& model) {
    for (int z = 1; z <= rigidZones_; ++z) {
        const auto v = deck_.ReadReals(6, "безкрайно корава зона " + Number(z));
        model.rigidZones.push_back({v[0], v[1], v[2], v[3], v[4], v[5]});
    }
}

void SolverDeckReader::ReadElements(SolverModel& model) {
    listing_.Empty(2);
    listing_.Heading("OПИCAHИE HA EЛEMEHTИTE:");
    listing_.Empty();
    listing_.Write(Line()
                       .Text("EЛE-  BЪЗЛИ  ДЪЛЖИHA   TИП    TИП   TИП HAПP.")
                       .Blanks(6)
                       .Text("БEЗKPAЙHO KOPABИ ЗOHИ     BИHKЛEPOBA"));
    listing_.Write(Line().Text("MEHT").Blanks(23).Text(
        "MATEPИAЛ  CEЧEHИE    DXi     DYi     DXj     DYj   KOHCTAHTA"));
    listing_.Empty();
    console_.WriteLine("    ...Maтpици [ K ] нa eлeмeнтитe...");
    console_.Write("       ...Eлeмeнт     ...");
    for (int e = 1; e <= elements_; ++e) {
        console_.Counter(e);
        const SolverElement element = ReadElement(model, e);
        const int difference = std::abs(element.jointJ - element.jointI);
        if (difference > model.largestJointDifference) {
            model.largestJointDifference = difference;
            model.bandElement = e;
        }
        model.elements.push_back(element);
        WriteElement(model, model.elements.back());
    }
    console_.WriteLine();
}

SolverElement SolverDeckReader::ReadElement(const SolverModel& model, int number) {
    const std::string record = "елемент " + Number(number);
    const std::string line = deck_.NextLine(record);
    SolverElement element;
    element.label = Padded(line.size() > 1 ? line.substr(1, 4) : std::string(), 4);
    element.jointI = CheckedNumber(deck_.FieldInteger(line, 6, 5, record), 1, joints_,
                                   "Несъществуващ първи възел", record);
    element.jointJ = CheckedNumber(deck_.FieldInteger(line, 11, 5, record), 1, joints_,
                                   "Несъществуващ втори възел", record);
    element.release = CheckedNumber(deck_.FieldInteger(line, 16, 5, record), 1, 3,
                                    "Несъществуващ тип стави", record);
    element.material = CheckedNumber(deck_.FieldInteger(line, 21, 5, record), 1, materials_,
                                     "Несъществуващ тип материал", record);
    element.section =
        CheckedNumber(deck_.FieldInteger(line, 26, 5, record), 1, tSections_ + otherSections_,
                      "Несъществуващ тип напречно сечение", record);
    const long long zone = deck_.FieldInteger(line, 31, 5, record);
    element.rigidZone =
        zone == 0 ? 0 : CheckedNumber(zone, 1, rigidZones_, "Несъществуващ тип БКЗ", record);
    element.winkler = deck_.FieldReal(line, 36, 10, 0, record);
    if (model.OffsetLength(element) + model.RigidZoneOf(element).li +
            model.RigidZoneOf(element).lj <=
        0)
        deck_.Fail("Елемент с нулева дължина", record);
    return element;
}

void SolverDeckReader::WriteElement(const SolverModel& model, const SolverElement& element) {
    const SolverRigidZone zone = model.RigidZoneOf(element);
    ListingLine line = Line()
                           .Raw(element.label)
                           .Int(4, element.jointI)
                           .Int(4, element.jointJ)
                           .Fixed(8, 3, model.OffsetLength(element))
                           .Int(5, element.release)
                           .Int(7, element.material)
                           .Int(9, element.section);
    const bool offsets = zone.dxi != 0 || zone.dyi != 0 || zone.dxj != 0 || zone.dyj != 0;
    if (offsets || element.winkler > 0)
        line.Blanks(3)
            .Fixed(8, 3, zone.dxi)
            .Fixed(8, 3, zone.dyi)
            .Fixed(8, 3, zone.dxj)
            .Fixed(8, 3, zone.dyj)
            .Fixed(11, 0, element.winkler);
    listing_.Write(line);
}

void SolverDeckReader::CheckBand(const SolverModel& model) {
    if (model.BandSize() <= program_.workArraySize) return;
    listing_.Empty(2);
    listing_.Write(Line()
                       .Text("***** PAЗMEPЪT HA MATPИЦATA HA KOPABИHA E ПO-ГOЛЯM OT ")
                       .Int(6, program_.workArraySize));
    listing_.Empty();
    const SolverElement& element = model.Element(model.bandElement);
    listing_.Write(Line()
                       .Text("EЛEMEHT:")
                       .Int(4, model.bandElement)
                       .Blanks(5)
                       .Text("BЪЗЛИ:")
                       .Int(4, element.jointI)
                       .Int(4, element.jointJ)
                       .Blanks(5)
                       .Text("MAKCИMAЛHA PAЗЛИKA MEЖДУ HOMEPATA:")
                       .Int(4, model.largestJointDifference));
    listing_.Empty();
    char size[32];
    std::snprintf(size, sizeof size, "%7lld", program_.workArraySize);
    console_.WriteLine();
    throw SolverStop(std::string(" ***** Paзмepът нa [ K ] e пo-гoлям oт ") + size);
}

void SolverDeckReader::AskElementPrints(const SolverModel& model,
                                        const std::function<void(int)>& print) {
    for (;;) {
        console_.WriteLine();
        console_.Write("       Maтpицa нa кopaвинa зa eлeмeнт N°: ");
        const std::string answer = console_.ReadLine();
        const std::string field = answer.substr(0, std::min<std::size_t>(answer.size(), 3));
        long long number = -1;
        try {
            number = SolverDeck(field).FieldInteger(field, 1, 3, "");
        } catch (const SolverStop&) {
            continue; // not a number: asked again
        }
        if (number == 0) return;
        if (number >= 1 && number <= model.ElementCount()) print(static_cast<int>(number));
    }
}

// ---- The rest of the deck ----------------------------------------------------

void SolverDeckReader::ReadLoadsAndSupports(SolverModel& model) {
    ReadSprings(model);
    if (model.route != BuildingRoute::None) {
        ReadBuildingBlock(model);
    } else {
        SkipToSeparator("разделител $");
        SkipToSeparator("разделител $");
    }
    for (int c = 1; c <= loadCases_; ++c) {
        model.loadCases.emplace_back();
        ReadLoadCase(model, model.loadCases.back());
    }
    ReadCombinations(model);
}

std::vector<int> SolverDeckReader::ReadNumberList(int count, std::string_view what,
                                                  std::string_view record) {
    std::vector<int> numbers;
    for (;;) {
        const long long value = deck_.ReadInteger(record);
        if (value <= 0) return numbers;
        numbers.push_back(CheckedNumber(value, 1, count, what, record));
    }
}

void SolverDeckReader::ReadSprings(SolverModel& model) {
    for (int group = 1;; ++group) {
        const std::string record = "пружинна група " + Number(group);
        const std::string line = deck_.NextLine(record);
        SpringGroup spring;
        bool allZero = true;
        for (int f = 0; f < 6; ++f) {
            double value = deck_.FieldReal(line, 1 + 10 * f, 10, 0, record);
            if (value != 0) allZero = false;
            if (value == -1) value = kRigidSpring;
            spring.constants[static_cast<std::size_t>(f)] = value;
        }
        // The block ends at an all-zero group line. The document writer also
        // writes a spring row whose constants are all zero, followed by its
        // joint list: such a line ends the block only when no joint list
        // (a number) follows it.
        if (allZero) {
            std::string next;
            const bool more = deck_.PeekLine(next);
            const auto first = next.find_first_not_of(" \t");
            const bool list = more && first != std::string::npos &&
                              (std::isdigit(static_cast<unsigned char>(next[first])) ||
                               next[first] == '-' || next[first] == '+');
            if (!list) return;
        }
        spring.joints = ReadNumberList(joints_, "Несъществуващ възел", record);
        if (!allZero) model.springs.push_back(std::move(spring));
    }
}

void SolverDeckReader::SkipToSeparator(std::string_view record) {
    for (;;)
        if (const std::string line = deck_.NextLine(record); !line.empty() && line[0] == '$')
            return;
}

void SolverDeckReader::ReadBuildingBlock(SolverModel& model) {
    deck_.NextLine("разделител $");
    deck_.NextLine("разделител $");
    // Storey and link numbers go into signed bytes of the exchange files, and
    // the storey matrix is packed in ascending storey order: the records must
    // come in that order, each storey once, each joint in one storey only.
    const int storeys = ReadCount(deck_.ReadInteger("брой етажи"), kByteCount, "етажи");
    std::vector<int> storeyOfJoint(static_cast<std::size_t>(joints_) + 1, 0);
    for (int s = 1; s <= storeys; ++s) {
        const std::string name = "етаж " + Number(s);
        SolverDeck::Record record(deck_, name);
        StoreyContact storey;
        storey.storey = CheckedNumber(record.Integer(), 1, kByteCount, "Номер на етаж", name);
        if (!model.storeys.empty() && storey.storey <= model.storeys.back().storey)
            deck_.Fail("Етаж " + Number(storey.storey) + " след етаж " +
                           Number(model.storeys.back().storey) +
                           ": етажите трябва да са във възходящ ред, всеки по веднъж",
                       name);
        const int count = ReadCount(record.Integer(), 50, "възли на етаж");
        for (long long j : record.Integers(count)) {
            const int joint = CheckedNumber(j, 1, joints_, "Несъществуващ възел", name);
            int& owner = storeyOfJoint[static_cast<std::size_t>(joint)];
            if (owner != 0)
                deck_.Fail("Възел " + Number(joint) + " е вече в етаж " + Number(owner), name);
            owner = storey.storey;
            storey.joints.push_back(joint);
        }
        model.storeys.push_back(std::move(storey));
    }
    const int links = ReadCount(deck_.ReadInteger("брой групови връзки"), 10, "групови връзки");
    int total = 0;
    for (int g = 1; g <= links; ++g) {
        const std::string name = "групова връзка " + Number(g);
        SolverDeck::Record record(deck_, name);
        GroupLink link;
        link.number =
            CheckedNumber(record.Integer(), 1, kByteCount, "Номер на групова връзка", name);
        link.x = record.Real();
        const int count = ReadCount(record.Integer(), 50, "възли на групова връзка");
        total += count;
        ReadCount(total, 500, "възли на груповите връзки");
        for (long long j : record.Integers(count))
            link.joints.push_back(CheckedNumber(j, 1, joints_, "Несъществуващ възел", name));
        model.groupLinks.push_back(std::move(link));
    }
    SkipToSeparator("разделител $");
}

void SolverDeckReader::ReadLoadCase(SolverModel& model, LoadCase& loadCase) {
    const int number = model.LoadCaseCount();
    const std::string title = deck_.NextLine("име на състояние " + Number(number));
    loadCase.title = Padded(title.substr(0, std::min<std::size_t>(title.size(), 40)), 40);
    const std::string suffix = " на състояние " + Number(number);

    for (int g = 1;; ++g) {
        const std::string record = "температура" + suffix;
        const std::string line = deck_.NextLine(record);
        TemperatureGroup group{
            deck_.FieldReal(line, 1, 10, 3, record), deck_.FieldReal(line, 11, 10, 3, record), {}};
        if (group.top == 0 && group.bottom == 0) break;
        group.elements = ReadNumberList(elements_, "Несъществуващ елемент", record);
        loadCase.temperatures.push_back(std::move(group));
    }
    for (;;) {
        const std::string record = "възлови товари" + suffix;
        const std::string line = deck_.NextLine(record);
        JointLoadGroup group;
        for (int f = 0; f < 3; ++f)
            group.values[static_cast<std::size_t>(f)] =
                deck_.FieldReal(line, 1 + 10 * f, 10, 3, record);
        if (group.values[0] == 0 && group.values[1] == 0 && group.values[2] == 0) break;
        group.joints = ReadNumberList(joints_, "Несъществуващ възел", record);
        loadCase.jointLoads.push_back(std::move(group));
    }
    for (int kind = 0; kind < 2; ++kind) {
        for (;;) {
            const std::string record = "разпределени товари" + suffix;
            const std::string line = deck_.NextLine(record);
            DistributedLoadGroup group;
            group.q1 = deck_.FieldReal(line, 1, 10, 3, record);
            group.q2 = deck_.FieldReal(line, 11, 10, 3, record);
            if (group.q1 == 0 && group.q2 == 0) break;
            group.start = deck_.FieldReal(line, 21, 10, 3, record);
            group.length = deck_.FieldReal(line, 31, 10, 3, record);
            group.elements = ReadNumberList(elements_, "Несъществуващ елемент", record);
            loadCase.distributed[static_cast<std::size_t>(kind)].push_back(std::move(group));
        }
    }
    for (;;) {
        const std::string record = "съсредоточени товари" + suffix;
        const std::string line = deck_.NextLine(record);
        ConcentratedLoadGroup group;
        for (int f = 0; f < 3; ++f)
            group.values[static_cast<std::size_t>(f)] =
                deck_.FieldReal(line, 1 + 10 * f, 10, 3, record);
        if (group.values[0] == 0 && group.values[1] == 0 && group.values[2] == 0) break;
        group.at = deck_.FieldReal(line, 31, 10, 3, record);
        group.elements = ReadNumberList(elements_, "Несъществуващ елемент", record);
        loadCase.concentrated.push_back(std::move(group));
    }
}

void SolverDeckReader::ReadCombinations(SolverModel& model) {
    const int columns = model.CombinationColumns();
    for (int k = 1; k <= combinations_; ++k)
        model.combinations.push_back(deck_.ReadReals(columns, "комбинация " + Number(k)));
}

} // namespace quarnel::solvers
