/*
 * Reads the construction layer of a plate document and hands it out through the PlateLayer
 * interface. Read looks for the layer's marker, loads the layer if it is there and returns an
 * adapter that the caller owns. The adapter copies the layer's parallel arrays, whose entry 0 is
 * unused, into plain lists counted from 0.
 */
#include "project/MesherPlateLayers.h"

#include "files/DeckText.h"
#include "files/DocumentInsert.h"
#include "mesher/clsMesher.h"
#include "model/ErrorMessageText.h"

#include <filesystem>

namespace quarnel::project {
namespace {

// A construction layer read for the generators only: no view ever binds it.
class ReadLayer final : public mesher::clsMesher {
public:
    using clsMesher::clsMesher;
    void Viewer(view::clsView&) override {}
};

class MesherPlateLayer final : public PlateLayer {
public:
    explicit MesherPlateLayer(platform::Prompter& prompter) : layer(prompter) {}

    int GetMaxVLS() const override { return layer.GetMaxVLS(); }

    std::vector<VLSMember> GetVLS(int vnk) const override {
        std::vector<VLSMember> members;
        // The layer takes the number as one byte, so 256 would wrap round to 0 and ask for another
        // VNK. Numbers outside 1 to 255 give an empty list.
        if (vnk < 1 || vnk > 255) return members;
        std::vector<std::uint8_t> type{0};
        std::vector<float> x{0}, y{0}, b{0}, h{0}, alfa{0}, l{0};
        const std::int32_t count =
            layer.GetVLS(static_cast<std::uint8_t>(vnk), type, x, y, b, h, alfa, l);
        // Results start at entry 1. The checked at() raises if an array is shorter than the
        // returned count.
        for (std::size_t i = 1; i <= static_cast<std::size_t>(count); ++i)
            members.push_back({type.at(i), x.at(i), y.at(i), b.at(i), h.at(i), alfa.at(i), l.at(i)});
        return members;
    }

    std::vector<std::pair<int, int>> GetLinks() const override {
        std::vector<std::int32_t> vls1{0}, vls2{0};
        const std::int32_t count = layer.GetLinks(vls1, vls2);
        std::vector<std::pair<int, int>> links;
        for (std::size_t i = 1; i <= static_cast<std::size_t>(count); ++i)
            links.emplace_back(vls1.at(i), vls2.at(i));
        return links;
    }

    ReadLayer layer;
};

// Whether the lines still to come hold the construction layer's marker.
bool HasLayer(files::DeckReader deck) {
    long version = 0;
    try {
        // The search uses the by-value copy of the reader; Read passes its own one on to the
        // layer. The version is not used here.
        files::DocumentInsert::SkipToMarker(deck, "MESHER", version);
        return true;
    } catch (const ProgramError& error) {
        // Only running out of lines means that there is no layer. Any other error is passed on, so
        // a reading fault is not taken for a plate without a layer.
        if (error.Number() == ErrorNumber::InputPastEndOfFile && deck.AtEnd()) return false;
        throw;
    }
}

} // namespace

bool MesherPlateLayers::Exists(const std::string& document) const {
    std::error_code error;
    return std::filesystem::is_regular_file(document, error);
}

std::unique_ptr<PlateLayer> MesherPlateLayers::Read(const std::string& document) {
    auto plate = std::make_unique<MesherPlateLayer>(prompter_);
    files::DeckReader deck = files::DeckReader::FromFile(document);
    // Without the marker the plate is returned with its layer unread, not as null.
    if (HasLayer(deck)) plate->layer.ReadFromDocument(deck);
    return plate;
}

} // namespace quarnel::project
