#pragma once

// A VNK frame document outside the document window, opened from disk or
// made anew: a new building frame started from its template, as File > New
// starts one, given the project's material, its sections and its supports by
// the generators; either kind given the project's titles, and saved as the
// VNK's document through the document store (the old document kept as its
// "b" companion).

#include "files/DeckDocument.h"
#include "files/DocumentStore.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace quarnel::platform {
class Prompter;
}

namespace quarnel::project {

class ProjectData;

class VLSFrameDocument {
public:
    // `templateFile` names the template of a new document of a kind (empty:
    // the program's own template of the kind); none: the program's own.
    VLSFrameDocument(platform::Prompter& prompter,
                     std::function<std::string(std::int32_t kind)> templateFile = {});
    ~VLSFrameDocument();
    VLSFrameDocument(const VLSFrameDocument&) = delete;
    VLSFrameDocument& operator=(const VLSFrameDocument&) = delete;

    // A new building frame; its model.
    clsFrame& New();
    // The document at `path` in place of the one held, as File > Open reads
    // it without echo; false when it could not be read (the store said why).
    bool Open(const std::string& path);
    clsFrame& Frame() { return contents_.Frame(); }
    // The whole document, its construction layer with it.
    files::DeckDocument& Contents() { return contents_; }
    // The project's titles and units; the task is "ВНК " and the number.
    void SetTitles(const ProjectData& data, int vnk);
    // The one material of every VNK: E, Poisson's ratio and the coefficient
    // of thermal expansion as the project's texts give them, unit weight 25.
    void SetMaterial(const ProjectData& data);
    // The regular RC sections, b by h each, in place of the table's rows.
    void SetSections(const std::vector<std::pair<float, float>>& sections);
    // The joints get the seventh built-in support kind (fixed).
    void SetSupports(const std::vector<int>& joints);
    // True when the document is whole on disk; the store reports either way.
    bool Save(const std::string& path);

private:
    class Window;
    std::unique_ptr<Window> window_;
    files::DeckDocument contents_;
    files::DocumentStore store_;
};

} // namespace quarnel::project
