/*
 * Holds one frame document in memory and fills it through the model, with a document store doing
 * the reading and writing. New or Open comes first, the Set methods then change the model that
 * Frame returns, and Save writes the result. The store needs a window to talk to, so it is given
 * one whose methods are empty.
 */
#include "project/VLSFrameDocument.h"

#include "model/Functions.h"
#include "model/clsFrame.h"
#include "project/ProjectData.h"

namespace quarnel::project {

// The document is shown nowhere: the store's calls to its window do nothing.
class VLSFrameDocument::Window final : public files::DocumentWindow {
public:
    void AddFileToList(const std::string&) override {}
    void DocumentShown() override {}
    void DocumentSaved() override {}
    void BackUpEverything() override {}
    void ZoomLimits() override {}
};

// The store is handed contents_ and the window, which are declared before store_ and so are built
// before it and destroyed after it.
VLSFrameDocument::VLSFrameDocument(platform::Prompter& prompter,
                                   std::function<std::string(std::int32_t kind)> templateFile)
    : window_(std::make_unique<Window>()), store_(contents_, *window_, prompter) {
    // A kind the program settings name no template for starts from the
    // program's own.
    if (templateFile)
        store_.TemplateFile = [given = std::move(templateFile),
                               own = store_.TemplateFile](std::int32_t kind) {
            std::string file = given(kind);
            return file.empty() ? own(kind) : file;
        };
}

// Defined here because the unique_ptr can delete a Window only where that class is complete.
VLSFrameDocument::~VLSFrameDocument() = default;

clsFrame& VLSFrameDocument::New() {
    store_.FileNew(3);
    return Frame();
}

bool VLSFrameDocument::Open(const std::string& path) {
    return store_.mFileOpen(path, false);
}

void VLSFrameDocument::SetTitles(const ProjectData& data, int vnk) {
    clsFrame& frame = Frame();
    frame.Obect = data.Obect;
    frame.Podobect = data.Podobect;
    frame.Shifur = data.Shifur;
    frame.Data = data.Data;
    frame.KTK = data.KTK;
    frame.Zadacha = "ВНК " + std::to_string(vnk);
    frame.Units = data.Units;
}

void VLSFrameDocument::SetMaterial(const ProjectData& data) {
    clsFrame& frame = Frame();
    // The rows a template brought are removed first, so the project's material is the only one.
    frame.RemoveProperties(pkMaterials);
    frame.AddMaterial(static_cast<float>(Functions::NumVal(data.ElasticityText)),
                      static_cast<float>(Functions::NumVal(data.PoissonText)),
                      static_cast<float>(Functions::NumVal(data.ExpansionText)), 25.0f, 0);
}

void VLSFrameDocument::SetSections(const std::vector<std::pair<float, float>>& sections) {
    clsFrame& frame = Frame();
    frame.RemoveProperties(pkTSections);
    for (const auto& [b, h] : sections)
        frame.AddTsection(b, h, 0, 0, 0, 0, 0);
}

void VLSFrameDocument::SetSupports(const std::vector<int>& joints) {
    // Joints 1, 4 and 9 give the list "1,4,9"; with no joints the list is empty and no support is
    // set.
    std::string list;
    for (const int j : joints)
        list += (list.empty() ? "" : ",") + std::to_string(j);
    clsFrame& frame = Frame();
    frame.QuickSelect(list, 2);
    if (!list.empty()) frame.SetProperty(pkSprings, 7, true);
}

bool VLSFrameDocument::Save(const std::string& path) {
    return store_.FileSave(path);
}

} // namespace quarnel::project
