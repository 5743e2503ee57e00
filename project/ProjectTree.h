// The entries of the main window's project file panel for the open project:
// the project itself, the foundation slab (only with Foundation), the plate
// types 1..NPlates and the VNK 1..NVLS. The key of a document's entry is its
// full path, so that a click opens that file; the kind is the document kind
// with which the main window makes a document whose file does not exist yet
// (2 a plate or grillage, 3 a building frame; 1 the project entry, key
// "Project"); the panel pictures each entry by its kind.
#pragma once

#include "project/ProjectData.h"

#include <string>
#include <vector>

namespace quarnel::project {

struct ProjectTreeEntry {
    std::string Key;
    std::string Text;
    int Kind = 0;
    bool operator==(const ProjectTreeEntry&) const = default;
};

std::vector<ProjectTreeEntry> ProjectTreeEntries(const ProjectData& data);

} // namespace quarnel::project
