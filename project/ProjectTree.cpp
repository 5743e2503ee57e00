/*
 * Builds the panel's list from the project data alone, in a fixed order: project, foundation,
 * plates, VNK. With a foundation, NPlates = 2 and NVLS = 1 it returns five entries of kinds 1, 2,
 * 2, 2, 3; a zero count adds none.
 */
#include "project/ProjectTree.h"

#include "project/ProjectDocumentNames.h"

namespace quarnel::project {

std::vector<ProjectTreeEntry> ProjectTreeEntries(const ProjectData& data) {
    std::vector<ProjectTreeEntry> entries{{"Project", "Проект", 1}};
    const std::string& project = data.FileName;
    if (data.Foundation)
        entries.push_back(
            {ProjectDocumentName(project, ProjectDocument::Foundation), "Фундамент", 2});
    for (std::int32_t i = 1; i <= data.NPlates; ++i)
        entries.push_back({ProjectDocumentName(project, ProjectDocument::Plate, i),
                           "Плоча - " + std::to_string(i), 2});
    for (std::int32_t i = 1; i <= data.NVLS; ++i)
        entries.push_back({ProjectDocumentName(project, ProjectDocument::Vls, i),
                           "ВНК - " + std::to_string(i), 3});
    return entries;
}

} // namespace quarnel::project
