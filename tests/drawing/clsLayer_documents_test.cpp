// The drawing layers as the document file holds them: every golden document
// reads into real layers and writes back byte for byte, a damaged layer
// record is refused with the reader's message, and what stays selected in a
// hidden or locked layer survives a save and an open.
#include "drawing/clsLayer.h"

#include "files/DocumentHolder.h"
#include "model/Global.h"
#include "support/RecordingMessageSink.h"

#include <gtest/gtest.h>

namespace quarnel {
namespace {

using drawing::clsLayer;
using files::testing::DocumentHolder;
using files::testing::Fixture;
using files::testing::Lines;

void ExpectSameLines(const std::string& expected, const std::string& written) {
    const std::vector<std::string> e = Lines(expected), w = Lines(written);
    ASSERT_EQ(e.size(), w.size());
    for (std::size_t i = 0; i < e.size(); ++i)
        EXPECT_EQ(e[i], w[i]) << "line " << i + 1;
}

TEST(RealLayers, GoldenDocumentsWriteBackByteForByte) {
    const std::pair<const char*, const char*> documents[] = {
        {"portal.dra", "portal.dra"},
        {"grillage.dsk", "grillage.dsk"},
        {"plate.dsk", "plate.dsk"},
        {"building.d00", "building.d00"},
        {"old-grillage.dsk", "old-grillage.expected.dsk"},
        {"v55.dra", "v55.expected.dra"},
        {"v62.dra", "v62.expected.dra"},
    };
    for (const auto& [read, expected] : documents) {
        SCOPED_TRACE(read);
        quarnel::testing::RecordingMessageSink sink;
        Global::ScopedMessageSink scoped(sink);
        DocumentHolder doc;
        doc.Read(Fixture(read));
        for (const auto& layer : doc.layers)
            EXPECT_NE(dynamic_cast<clsLayer*>(layer.get()), nullptr);
        ExpectSameLines(Fixture(expected), doc.Write());
        EXPECT_TRUE(sink.errorBoxes.empty());
    }
}

TEST(RealLayers, AVersion62LayerIsReadWithoutTexts) {
    DocumentHolder doc;
    doc.Read(Fixture("v62.dra"));
    ASSERT_EQ(doc.layers.size(), 1u);
    const auto& layer = dynamic_cast<clsLayer&>(*doc.layers.front());
    EXPECT_EQ(layer.Points.Count(), 1);
    EXPECT_EQ(layer.Texts.Count(), 0);
}

TEST(RealLayers, SelectedObjectsOfHiddenAndLockedLayersSurviveASaveAndAnOpen) {
    DocumentHolder doc;
    doc.Read(Fixture("portal.dra"));
    doc.layers.clear();
    for (const bool hide : {true, false}) {
        auto layer = std::make_unique<clsLayer>();
        layer->Name = hide ? "скрит" : "заключен";
        layer->Points.Add("", 1, 2, 0);
        layer->Circles.Add("", 3, 4, 0.5f);
        layer->SelectAll();
        if (hide)
            layer->SetVisible(false);
        else
            layer->SetLocked(true);
        doc.layers.push_back(std::move(layer));
    }
    DocumentHolder back;
    back.Read(doc.Write());
    ASSERT_EQ(back.layers.size(), 2u);
    for (const auto& block : back.layers) {
        const auto& layer = dynamic_cast<clsLayer&>(*block);
        EXPECT_EQ(layer.Count(), 2) << layer.Name;
    }
}

TEST(RealLayers, ADamagedLayerRecordLeavesTheOpenDocumentAsItWas) {
    const std::string golden = Fixture("portal.dra");
    const std::vector<std::string> lines = Lines(golden);
    std::size_t ihar = 0;
    while (ihar < lines.size() && lines[ihar] != "IHAR")
        ++ihar;
    ASSERT_LT(ihar + 6, lines.size());
    std::vector<std::vector<std::string>> bad;
    auto changed = [&](std::size_t line, const std::string& text) {
        std::vector<std::string> l = lines;
        l[line] = text;
        bad.push_back(l);
    };
    changed(ihar + 5, "   16777215    x    12632256    0 ");   // a letter among the colours
    changed(ihar + 5, "   16777215    300    12632256    0 "); // a style beyond a byte
    changed(ihar + 6, " 9999");                                // a count past the lines
    changed(ihar + 6, "   -1");
    changed(ihar + 7, "99999     1.000");                    // a last vertex past the lines
    for (std::size_t cut = ihar + 2; cut < ihar + 25; ++cut) // cut inside each block
        bad.emplace_back(lines.begin(), lines.begin() + cut);
    DocumentHolder doc;
    doc.Read(Fixture("building.d00"));
    const std::string before = doc.Write();
    for (const auto& l : bad) {
        EXPECT_THROW(doc.Read(files::testing::Join(l)), files::DocumentFormatError) << l.size();
        EXPECT_TRUE(doc.Write() == before);
    }
}

} // namespace
} // namespace quarnel
