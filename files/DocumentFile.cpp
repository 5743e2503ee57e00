#include "files/DocumentFile.h"

#include <cmath>
#include <optional>

#include "files/ModelBlockReader.h"
#include "files/ModelBlockWriter.h"
#include "files/PlateBlock.h"
#include "model/clsFrame.h"
#include "model/Functions.h"
#include "model/Global.h"
#include "platform/Utf8Text.h"

namespace quarnel::files {

std::function<std::unique_ptr<ConstructionLayerBlock>()> DocumentFile::MesherFactory;
std::function<std::unique_ptr<DrawingLayerBlock>()> DocumentFile::LayerFactory;

namespace {

std::string Upper(const std::string& text) {
    std::string out = text;
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

void WriteView(DeckWriter& out, const ViewSettings& v) {
    out.Line(PrintBool(v.WCSOn));
    out.Line(PrintBool(v.WCSFollow));
    out.Line(PrintLong(v.WCSColor));
    for (float limit : {v.LimitLeft, v.LimitRight, v.LimitTop, v.LimitBottom})
        out.Line(PrintSingle(limit));
    out.Line(PrintBool(v.GridOn));
    out.Line(PrintSingle(v.GridStepX));
    out.Line(PrintSingle(v.GridStepY));
    out.Line(PrintBool(v.SnapOn));
    out.Line(PrintDouble(v.SnapStepX));
    out.Line(PrintDouble(v.SnapStepY));
    out.Line(PrintBool(v.OrthoOn));
    out.Line(PrintBool(v.OSnapOn));
    out.Line(PrintLong(v.GridColor));
    out.Line(PrintLong(v.BackColor));
    out.Line(PrintSingle(v.FontSize));
}

} // namespace

ViewSettings DocumentFile::ReadView(DeckReader& deck) {
    ViewSettings v;
    auto flag = [&] { return deck.BooleanLine(deck.NextLine()); };
    auto number = [&] { return deck.LineNumberValue(deck.NextLine()); };
    auto whole = [&] { return static_cast<int32_t>(std::lround(number())); };
    auto single = [&] { return static_cast<float>(number()); };
    v.WCSOn = flag();
    v.WCSFollow = flag();
    v.WCSColor = whole();
    v.LimitLeft = single();
    v.LimitRight = single();
    v.LimitTop = single();
    v.LimitBottom = single();
    v.GridOn = flag();
    v.GridStepX = single();
    v.GridStepY = single();
    v.SnapOn = flag();
    v.SnapStepX = number();
    v.SnapStepY = number();
    v.OrthoOn = flag();
    v.OSnapOn = flag();
    v.GridColor = whole();
    v.BackColor = whole();
    v.FontSize = single();
    return v;
}

namespace {

// After a grillage is read its automatic plate sections and loads are made
// again with the stored rounding step, by the model's AutoLoadsSections once
// the model offers it.
template <class Frame> void RegenerateAutoLoads(Frame& frame, float round) {
    if constexpr (requires { frame.AutoLoadsSections(round); }) {
        if (frame.StructureType() == 2) frame.AutoLoadsSections(round);
    }
}

} // namespace

std::unique_ptr<ConstructionLayerBlock> DocumentFile::NewMesher(const DocumentParts& doc) {
    return doc.newMesher ? doc.newMesher() : MesherFactory();
}

long DocumentFile::Version(DeckReader& deck, const std::string& line) {
    return std::lround(10 * deck.LineNumberValue(platform::Mid(line, 2)));
}

std::string DocumentFile::Compose(DocumentParts doc) {
    DeckWriter out;
    doc.frame.DeSelectAll();
    ModelBlockWriter::Save(out, doc.frame);
    out.Line(CurrentVersionLine);
    PlateBlock::Write(out, doc.frame);
    // A build without the construction layer writes no documents.
    if (!doc.mesher) RaiseError(ErrorNumber::InvalidCall);
    out.Line("MESHER");
    out.Line(PrintBool(doc.mesher->Visible));
    out.Line(PrintBool(doc.mesher->Locked));
    doc.mesher->Save(out);
    out.Line("IHAR");
    out.Line(PrintLong(static_cast<int64_t>(doc.layers.size())));
    for (const std::unique_ptr<DrawingLayerBlock>& layer : doc.layers) {
        layer->DeSelectAll();
        layer->Save(out);
    }
    WriteView(out, doc.view);
    out.Line(PrintBool(doc.frame.LockSections));
    out.Line(PrintSingle(doc.round));
    return out.Bytes();
}

bool DocumentFile::Save(const std::string& path, DocumentParts doc) {
    if (path.empty() || path == "Document") return false;
    return Guard([&] {
        const std::string bytes = Compose(doc);
        DeckWriter::WriteBytes(path, bytes);
        return true;
    });
}

void DocumentFile::Read(DeckReader& deck, DocumentParts doc, bool echo) {
    // The file is read into a model of its own and written in memory; the
    // document takes what that writing reads back as. So the document shows
    // what its next save will hold, every value derived on opening (the
    // automatic plate sections and loads) comes from the values as stored,
    // and a save followed by an open and a save gives the same file.
    if (deck.Binary())
        throw DocumentFormatError(ErrorNumber::TypeMismatch, "Файлът не е документ на Quarnel.", 0);
    clsFrame frame;
    frame.SetStructureType(doc.frame.StructureType()); // the kind when the kind line names none
    frame.LockSections = doc.frame.LockSections;
    std::unique_ptr<ConstructionLayerBlock> mesher = NewMesher(doc);
    std::vector<std::unique_ptr<DrawingLayerBlock>> layers;
    ViewSettings view = doc.view;
    float round = doc.round;
    const DocumentParts first{frame, mesher, layers, view, round, doc.newMesher};
    ReadAsWritten(deck, first, echo);
    std::string written;
    try {
        written = Compose(first);
    } catch (const DocumentFormatError&) {
        throw;
    } catch (const ProgramError& e) {
        // A value made from the stored ones lies beyond what a file holds
        // (a self weight of an area of 1E+30 m2 times 1E+30 kN/m3): the
        // document could not be saved, so it is not opened.
        DeckReader::FailAt(deck.LineNumber(), e.Number(),
                           "Документът не може да бъде записан (" + e.Description() + ")");
    }
    DeckReader saved(written);
    try {
        ReadAsWritten(saved, doc, false);
    } catch (const DocumentFormatError& e) {
        // The writer made a line its reader refuses: the document is not
        // opened, as it could not be saved.
        DeckReader::FailAt(deck.LineNumber(), e.Number(),
                           "Документът не може да бъде записан така, че да се прочете отново (" +
                               e.Description() + ")");
    }
}

void DocumentFile::ReadAsWritten(DeckReader& deck, DocumentParts doc, bool echo) {
    const ModelBlockImage model =
        ModelBlockReader::Parse(deck, doc.frame.StructureType(), false, echo);
    const long version = Version(deck, deck.NextLine());
    std::optional<PlateBlockImage> plates;
    std::unique_ptr<ConstructionLayerBlock> mesher;
    std::vector<std::unique_ptr<DrawingLayerBlock>> layers;
    ViewSettings view = doc.view;
    bool lockSections = doc.frame.LockSections;
    float round = doc.round;
    if (version < 50) {
        PlateBlock::CheckBeams(model, nullptr);
        layers.push_back(LayerFactory());
    } else {
        plates = PlateBlock::Parse(deck, model, echo);
        PlateBlock::CheckBeams(model, &*plates);
        std::string item = deck.NextItem();
        if (Upper(item) == "MESHER") {
            mesher = NewMesher(doc);
            if (version > 60) {
                mesher->Visible = deck.BooleanLine(deck.NextLine());
                mesher->Locked = deck.BooleanLine(deck.NextLine());
            }
            mesher->Read(deck, version);
            item = deck.NextLine();
        }
        if (Upper(platform::Trim(item)) == "IHAR")
            layers = ReadLayers(deck, echo, version, LayerFactory);
        view = ReadView(deck);
        lockSections = false;
        round = 0.05f;
        if (!deck.AtEnd()) {
            lockSections = deck.BooleanLine(deck.NextLine());
            round = static_cast<float>(deck.LineNumberValue(deck.NextLine()));
        }
    }

    // Everything was read: the document takes it.
    ModelBlockReader::Apply(model, doc.frame, true, false);
    if (plates) PlateBlock::Apply(*plates, doc.frame);
    if (mesher) {
        mesher->SetCases(doc.frame.CaseNames);
        mesher->SetCombos(doc.frame.ComboMatrix);
        doc.mesher = std::move(mesher);
    }
    doc.layers = std::move(layers);
    doc.view = view;
    doc.frame.LockSections = lockSections;
    doc.round = round;
    RegenerateAutoLoads(doc.frame, round);
}

bool DocumentFile::Open(const std::string& path, DocumentParts doc, bool echo) {
    return Guard([&] {
        DeckReader deck = DeckReader::FromFile(path);
        Read(deck, doc, echo);
        return true;
    });
}

} // namespace quarnel::files
