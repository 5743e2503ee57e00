/*
 * Builds a frame document for each VNK number from 1 to the highest one found on the plates that
 * the storeys name. Run first checks plate numbers and documents, then gathers the members by VNK
 * and plate. Place turns them from plan coordinates into coordinates along and off each VNK's own
 * axis, and only in that form do they reach the outlines and the frame builder. SaveFrame writes
 * each result, and the project's VNK table is replaced once all documents are saved. The result is
 * true when something went wrong and false otherwise.
 */
#include "project/VLSModelsGenerator.h"

#include "model/ErrorMessageText.h"
#include "model/Global.h"
#include "model/clsFrame.h"
#include "project/GeneratorPages.h"
#include "project/PlateLayer.h"
#include "project/ProjectData.h"
#include "project/ProjectDocumentNames.h"
#include "project/VLSFrameBuilder.h"
#include "project/VLSFrameDocument.h"
#include "project/VLSOutlines.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

namespace quarnel::project {
namespace {

constexpr std::uint8_t kBeam = 2, kColumn = 3;
constexpr int kMaxVLS = 99;

// Degrees to one decimal, halves to the even tenth.
float TenthsOfDegree(float radians) {
    // Scaling by 1800 / pi gives tenths of a degree: 0.5 rad becomes 286.48, rounds to 286 and
    // returns 28.6.
    return static_cast<float>(std::nearbyint(radians * 1800.0 / std::numbers::pi) / 10.0);
}

} // namespace

bool VLSModelsGenerator::Generate(const Options& options) {
    try {
        return Run(options);
    } catch (...) {
        // An exception from any step ends here as a message and counts as a failure, so none
        // leaves Generate.
        Global::Message(ErrorMessageText(CurrentError()));
        return true;
    }
}

bool VLSModelsGenerator::Run(const Options& options) {
    const float t = options.Tolerance;
    // 1. The plates the storeys name, each with its highest storey.
    PlateStoreys plateStorey;
    for (std::int32_t k = 1; k <= data_.NStoreys; ++k) {
        const std::int32_t p = data_.Storeys.at(static_cast<std::size_t>(k)).Plate;
        if (p > data_.NPlates) {
            Global::Message("Несъществуващ номер на плоча " + std::to_string(p) +
                            " посочен на етаж " + std::to_string(k));
            return true;
        }
        // Storeys run upwards, so a later one overwrites an earlier one: plates 2, 1, 1, 0 on
        // storeys 1 to 4 give plate 1 storey 3 and plate 2 storey 1. A storey with plate 0 names
        // no plate and is no error.
        if (p >= 1) plateStorey[p] = k;
    }
    if (plateStorey.empty()) return false;

    // 2. Every plate's document, before anything is read.
    for (const auto& [p, storey] : plateStorey) {
        const std::string document = ProjectDocumentName(data_.FileName, ProjectDocument::Plate, p);
        if (!layers_.Exists(document)) {
            Global::Message("Не съществува файл " + document);
            return true;
        }
    }

    // 3. The members of every VNK on every plate, and the contacts.
    Global::Message("Генериране на модели на ВНК...");
    outlines_.Clear();
    Members members;
    PlateContacts contacts;
    int count = 0;
    for (const auto& [p, storey] : plateStorey) {
        Global::Message("Чете се файл на плоча " + std::to_string(p) + " ...");
        const std::unique_ptr<PlateLayer> layer =
            layers_.Read(ProjectDocumentName(data_.FileName, ProjectDocument::Plate, p));
        const int m = layer->GetMaxVLS();
        if (m == 0) {
            Global::Message("Грешка! Няма зададени номера на ВНК на плоча " + std::to_string(p));
            return true;
        }
        // A project has at most 99 VNK documents.
        if (m > kMaxVLS) {
            Global::Message("Грешка! Номер на ВНК " + std::to_string(m) + " на плоча " +
                            std::to_string(p) + " е по-голям от " + std::to_string(kMaxVLS));
            return true;
        }
        count = std::max(count, m);
        for (int h = 1; h <= m; ++h) {
            std::vector<VLSMember> found = layer->GetVLS(h);
            // Only non-empty lists are stored, since Place takes the first member list of a VNK as
            // its reference.
            if (!found.empty()) members[h][p] = std::move(found);
        }
        if (options.Links) contacts[p] = layer->GetLinks();
    }

    // 4. Every VNK's row and frame.
    bool failed = false;
    // Entry 0 is unused, so that a row's index is its VNK number.
    std::vector<VlsRecord> rows(static_cast<std::size_t>(count) + 1);
    for (int h = 1; h <= count; ++h) {
        VlsRecord& row = rows[static_cast<std::size_t>(h)];
        // A number below the highest that no plate uses gets an empty map here; it skips Place but
        // still gets a row and a document.
        std::map<int, std::vector<VLSMember>>& plates = members[h];
        float c = 1, s = 0;
        // Must come before Store and Build, because it rewrites the members in place. A VNK out of
        // its plane marks the run as failed, yet its document is still written.
        if (!plates.empty() && !Place(h, plates, t, row, c, s)) failed = true;
        for (const auto& [p, list] : plates)
            outlines_.Store(h, p, list);
        std::vector<VLSFrameBuilder::Storey> storeys;
        for (std::int32_t k = 1; k <= data_.NStoreys; ++k) {
            const StoreyRecord& storey = data_.Storeys[static_cast<std::size_t>(k)];
            const auto on = plates.find(storey.Plate);
            // A storey without members of this VNK still passes its height with an empty list, so
            // the storeys above keep their levels. A plate shared by several storeys gives each a
            // copy of its members.
            storeys.push_back({storey.Height, on == plates.end() ? std::vector<VLSMember>{}
                                                                 : on->second});
        }
        const VLSFrame frame = VLSFrameBuilder(t, c, s).Build(data_.Level, storeys);
        row.LastStorey = frame.LastStorey;
        // Stops at the first document not saved: those of lower numbers are already written, while
        // the VNK table is still the old one.
        if (!SaveFrame(h, frame, options.Divisions)) return true;
    }

    // 5. The table and the groups.
    data_.NVLS = count;
    data_.VLS = std::move(rows);
    // Runs after the new table is in place, as it works on the project data.
    if (options.Links) VLSGroupsGenerator::Generate(data_, contacts, plateStorey);
    data_.Saved = false;
    // Every VNK document holds the project's cases and combinations now.
    data_.CasesChanged = false;
    pages_.FillVLSPages(options.Links);
    Global::Message("Край генериране на модели на ВНК.");
    return failed;
}

bool VLSModelsGenerator::Place(int vnk, std::map<int, std::vector<VLSMember>>& plates,
                               float tolerance, VlsRecord& row, float& cosine,
                               float& sine) const {
    // The reference: the lowest plate with members, its first member that is
    // not a beam, and the direction of its last wall or beam (of its first
    // column when it has neither).
    const std::vector<VLSMember>& reference = plates.begin()->second;
    // When the reference holds only beams, the row keeps its initial X and Y, and these serve as
    // the origin below.
    const auto point = std::find_if(reference.begin(), reference.end(),
                                    [](const VLSMember& m) { return m.Kind != kBeam; });
    if (point != reference.end()) {
        row.X = point->X;
        row.Y = point->Y;
        row.B = point->B;
        row.L = point->H;
    }
    bool set = false;
    float direction = 0;
    for (const VLSMember& m : reference) {
        // A column counts only while no direction is set; walls and beams always replace it.
        // Column 0, wall 90, column 45 degrees gives 90.
        if (m.Kind == kColumn && set) continue;
        direction = m.Angle;
        set = true;
    }
    row.Angle = TenthsOfDegree(direction);
    // Taken from the unrounded direction; only the angle stored in the row is rounded to tenths.
    cosine = std::cos(direction);
    sine = std::sin(direction);

    bool inPlane = true;
    for (auto& [p, list] : plates) {
        for (VLSMember& m : list) {
            const float dx = m.X - row.X, dy = m.Y - row.Y;
            // Both coordinates are computed before either is overwritten. With a direction of 90
            // degrees, dx = 3 and dy = 4 give along = 4 and off = -3.
            const float along = dx * cosine + dy * sine;
            const float off = dy * cosine - dx * sine;
            m.X = along;
            m.Y = off;
            if (std::fabs(off) > tolerance) {
                Global::Message("Предупреждение! ВНК " + std::to_string(vnk) +
                                " не е в една равнина на кофража на плоча " + std::to_string(p));
                inPlane = false;
            }
        }
    }
    return inPlane;
}

// Fills a new document in dependency order: joints, sections and rigid offsets go in before the
// elements that refer to them by number.
bool VLSModelsGenerator::SaveFrame(int vnk, const VLSFrame& frame, int divisions) {
    VLSFrameDocument document(prompter_, TemplateFile);
    clsFrame& f = document.New();
    document.SetTitles(data_, vnk);
    document.SetMaterial(data_);
    for (const VLSFrame::Joint& j : frame.Joints)
        f.SetJoint(0, j.X, j.Y);
    std::vector<std::pair<float, float>> sections;
    for (const VLSFrame::Section& s : frame.Sections)
        sections.emplace_back(s.B, s.H);
    document.SetSections(sections);
    f.RemoveProperties(pkOffsets);
    for (const VLSFrame::Zone& z : frame.Zones)
        f.AddOffset(z.Dx1, z.Dy1, z.Dx2, z.Dy2, z.A1, z.A2, 0, false);
    for (const VLSFrame::Element& e : frame.Elements)
        f.SetElement(0, e.First, e.Second, 3, 1, e.Section, e.Zone, 0);
    document.SetSupports(frame.Supports);
    f.Purge(pkJoints);
    f.Purge(pkOffsets);
    f.Purge(pkSections);
    data_.GetLoadCasesCombos(&f);
    // One division or fewer leaves the elements whole. The selection has to precede the split,
    // which is given only the number of parts.
    if (divisions > 1 && f.ElementCount() > 0) {
        f.QSelByProp("DIR=0");
        f.SplitElements(divisions);
    }
    if (f.JointCount() > 0) {
        // Carries the result of the start call into the end call, so both need the same list; a
        // frame without joints skips the pair.
        LongList profile;
        f.OptimiseMeshStart(profile);
        f.OptimiseMeshEnd(profile, 0, true, true);
    }
    return document.Save(ProjectDocumentName(data_.FileName, ProjectDocument::Vls, vnk));
}

} // namespace quarnel::project
