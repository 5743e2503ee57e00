#include "project/BuildingScene.h"

#include "model/Functions.h"
#include "model/Global.h"
#include "model/clsFrame.h"
#include "project/ProjectDocumentNames.h"
#include "project/ProjectModelFile.h"

#include <filesystem>

namespace quarnel::project {

namespace {

// How far beyond the height limits a mass centre is still drawn.
constexpr float kMassMargin = 0.5f;

bool Exists(const std::string& file) {
    std::error_code error;
    return std::filesystem::is_regular_file(file, error);
}

} // namespace

BuildingScene::BuildingScene(const ProjectData& data, const BuildingViewOptions& options)
    : data_(data), options_(options) {}

float BuildingScene::Level(std::int32_t storey) const {
    float level = data_.Level;
    for (std::int32_t i = 1; i <= storey && static_cast<std::size_t>(i) < data_.Storeys.size(); ++i)
        level += data_.Storeys[static_cast<std::size_t>(i)].Height;
    return level;
}

void BuildingScene::AddDocuments(BuildingSceneTarget& target) const {
    for (std::int32_t i = 1; i <= data_.NVLS; ++i) AddVLS(target, i);
    if (!(options_.Areas || options_.Beams || options_.Columns)) return;
    target.SetBoundSolidsOnly(false);
    for (std::int32_t storey = data_.Foundation ? 0 : 1; storey <= data_.NStoreys; ++storey)
        if (storey == 0 || data_.Storeys.at(static_cast<std::size_t>(storey)).Plate > 0)
            AddPlate(target, storey);
}

void BuildingScene::AddVLS(BuildingSceneTarget& target, std::int32_t i) const {
    const std::string file = ProjectDocumentName(data_.FileName, ProjectDocument::Vls, i);
    if (!Exists(file)) {
        Global::Message("Не е намерен файл с данни за ВНК " + std::to_string(i) + " - " + file +
                        ".");
        return;
    }
    clsFrame frame;
    ReadFrameModel(file, frame);
    view::Scene3D& scene = target.Scene();
    scene.AddKey();
    view::Scene3DOptions o;
    o.X = data_.GetXVLS(i);
    o.Y = data_.GetYVLS(i);
    o.Z = 0;
    o.A = data_.GetAngleVLS(i);
    o.Alone = false;
    o.Hmin = options_.Hmin;
    o.Hmax = options_.Hmax;
    o.Offset = options_.Offset;
    o.Areas = o.Beams = o.Columns = false;
    o.Thick = options_.VThick;
    target.Draw(frame, o);
    scene.AddLabel(" ВНК" + std::to_string(i), o.X, o.Y, data_.Level, VLSLabelColour);
    target.AddGroup("ВНК - " + std::to_string(i));
}

void BuildingScene::AddPlate(BuildingSceneTarget& target, std::int32_t storey) const {
    const std::size_t s = static_cast<std::size_t>(storey);
    const std::string file =
        storey == 0 ? ProjectDocumentName(data_.FileName, ProjectDocument::Foundation)
                    : ProjectDocumentName(data_.FileName, ProjectDocument::Plate,
                                          data_.Storeys.at(s).Plate);
    if (!Exists(file)) {
        Global::Message("Не е намерен файл с данни за плоча на етаж " + std::to_string(storey) +
                        " - " + file + ".");
        return;
    }
    clsFrame frame;
    ReadPlateModel(file, Functions::CompanionFile(file, 'n'), frame);
    // The foundation's columns reach the first storey; a storey of height 0
    // takes the height of the one below.
    const auto height = [&](std::size_t i) {
        return i < data_.Storeys.size() ? data_.Storeys[i].Height : 0.0f;
    };
    float columns = storey == 0 ? height(1) : height(s);
    if (storey > 0 && columns == 0) columns = height(s - 1);
    view::Scene3DOptions o;
    o.X = 0;
    o.Y = 0;
    o.Z = Level(storey);
    o.A = columns;
    o.Alone = false;
    o.Hmin = options_.Hmin;
    o.Hmax = options_.Hmax;
    o.Offset = options_.Offset;
    o.Areas = options_.Areas;
    o.Beams = options_.Beams;
    o.Columns = options_.Columns;
    o.Thick = options_.PThick;
    const std::vector<std::string> names = target.Draw(frame, o);
    for (std::size_t k = 1; k < names.size(); ++k) target.AddGroup(names[k]);
}

void BuildingScene::AddMassCentres(view::Scene3D& scene) const {
    for (std::int32_t i = 1; i <= data_.NStoreys; ++i) {
        const float level = Level(i);
        if (!(options_.Hmin - kMassMargin < level && level < options_.Hmax + kMassMargin)) continue;
        const StoreyRecord& s = data_.Storeys.at(static_cast<std::size_t>(i));
        scene.AddPoint(s.XM, s.YM, level);
        scene.AddLabel("   M" + std::to_string(i), s.XM, s.YM, level, MassLabelColour);
    }
}

} // namespace quarnel::project
