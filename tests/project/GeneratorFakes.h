// Stand-ins for the floor plates' construction layers and the project
// window's pages in the tests of the building generators, and a project of
// a few storeys in a folder of the test's own.
#pragma once

#include "files/DeckDocument.h"
#include "files/DocumentStore.h"
#include "model/Global.h"
#include "project/GeneratorPages.h"
#include "project/PlateLayer.h"
#include "project/ProjectData.h"
#include "project/ProjectDocumentNames.h"
#include "support/RecordingMessageSink.h"
#include "support/ScriptedPrompter.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace quarnel::project::testing {

// The layer of one plate as member tables.
struct FakeLayer final : PlateLayer {
    std::map<int, std::vector<VLSMember>> members;
    std::vector<std::pair<int, int>> links;

    int GetMaxVLS() const override { return members.empty() ? 0 : members.rbegin()->first; }
    std::vector<VLSMember> GetVLS(int vnk) const override {
        const auto found = members.find(vnk);
        return found == members.end() ? std::vector<VLSMember>{} : found->second;
    }
    std::vector<std::pair<int, int>> GetLinks() const override { return links; }
};

// The plates' layers by document; a document not given does not exist.
struct FakeLayers final : PlateLayerSource {
    std::map<std::string, FakeLayer> documents;
    std::vector<std::string> read;

    bool Exists(const std::string& document) const override {
        return documents.count(document) != 0;
    }
    std::unique_ptr<PlateLayer> Read(const std::string& document) override {
        read.push_back(document);
        return std::make_unique<FakeLayer>(documents.at(document));
    }
};

struct FakePages final : GeneratorPages {
    int floors = 0, vls = 0, groups = 0;
    void FillFloorsPage() override { ++floors; }
    void FillVLSPages(bool withGroups) override {
        ++vls;
        if (withGroups) ++groups;
    }
};

// A document window that shows nothing.
struct QuietWindow final : files::DocumentWindow {
    void AddFileToList(const std::string&) override {}
    void DocumentShown() override {}
    void DocumentSaved() override {}
    void BackUpEverything() override {}
    void ZoomLimits() override {}
};

// A document written by a generator, read back on its own.
class Reopened {
public:
    explicit Reopened(const std::string& path) { opened = store.mFileOpen(path, false); }
    clsFrame& Frame() { return contents.Frame(); }
    bool opened = false;

private:
    QuietWindow window;
    quarnel::testing::ScriptedPrompter prompter;
    files::DeckDocument contents;
    files::DocumentStore store{contents, window, prompter};
};

// Members as the construction layer gives them (x, y in plan; angle in
// radians).
inline VLSMember Wall(float x, float y, float angle, float thickness, float length) {
    return {4, x, y, thickness, length, angle, length};
}
inline VLSMember Beam(float x, float y, float angle, float b, float h, float length) {
    return {2, x, y, b, h, angle, length};
}
inline VLSMember Column(float x, float y, float angle, float b, float h) {
    return {3, x, y, b, h, angle, h};
}

// A project p.dvk of storeys on plates in a folder of its own, its
// messages recorded.
class GeneratorTest : public ::testing::Test {
protected:
    // Storey k (from 1) on plate plates[k - 1] with height heights[k - 1].
    void Storeys(const std::vector<int>& plates, const std::vector<float>& heights) {
        data.NStoreys = static_cast<std::int32_t>(plates.size());
        data.Storeys.assign(plates.size() + 1, StoreyRecord{});
        for (std::size_t k = 0; k < plates.size(); ++k) {
            data.Storeys[k + 1].Plate = plates[k];
            data.Storeys[k + 1].Height = heights[k];
        }
        data.NPlates = *std::max_element(plates.begin(), plates.end());
    }
    std::string Plate(int p) const { return ProjectDocumentName(data.FileName, ProjectDocument::Plate, p); }
    std::string VLS(int h) const { return ProjectDocumentName(data.FileName, ProjectDocument::Vls, h); }
    bool Said(const std::string& text) const { return sink.Listed(text); }

    quarnel::testing::TempFolder folder;
    quarnel::testing::RecordingMessageSink sink;
    Global::ScopedMessageSink scoped{sink};
    quarnel::testing::ScriptedPrompter prompter;
    FakePages pages;
    ProjectData data = [this] {
        ProjectData d;
        d.FileName = folder.File("p.dvk");
        return d;
    }();
};

} // namespace quarnel::project::testing
