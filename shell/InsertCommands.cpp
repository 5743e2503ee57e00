#include "shell/InsertCommands.h"

#include "files/DocumentFile.h"
#include "files/DocumentInsert.h"
#include "model/clsFrame.h"
#include "model/ErrorMessageText.h"
#include "model/Functions.h"
#include "model/Global.h"
#include "platform/Prompter.h"
#include "shell/BusyWork.h"
#include "shell/DocumentCommands.h"
#include "shell/frmDocument.h"
#include "shell/frmMain.h"
#include "shell/Neighbours.h"
#include "shell/ShellServices.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace quarnel::shell {

struct InsertCommands::Parts {
    bool model = false, structure = false, drawing = false;
    long version = 0;
    std::optional<files::InsertedModel> frame;
    std::vector<std::pair<int32_t, std::string>> jointNames;
    // The construction layer's block, at its first line, and its flags.
    std::optional<files::DeckReader> layerBlock;
    bool layerVisible = true, layerLocked = false;
    std::vector<std::unique_ptr<DrawingLayer>> layers;
    std::optional<files::ViewSettings> view;
};

InsertCommands::InsertCommands(frmDocument& document) : document_(document) {
    const ShellServices& services = document.Main().Services();
    if (!services.newConstructionLayer || !services.newDrawingLayer) return;
    document.RegisterCommand("FILEIN", [this](const std::string&) { Command_FILEIN(); });
    document.BindMenuItem("mnuFileInsertModel", [this] { InsertFile(true, false, false); });
    document.BindMenuItem("mnuFileInsertStructure", [this] { InsertFile(false, true, false); });
    document.BindMenuItem("mnuFileInsertDrawing", [this] { InsertFile(false, false, true); });
}

void InsertCommands::Command_FILEIN() {
    InsertFile(true, true, true);
}

void InsertCommands::InsertFile(bool model, bool structure, bool drawing) {
    Guard([&] {
        if (!document_.Frame || !document_.Mesher) return;
        platform::Prompter::FileDialog dialog;
        dialog.title = "Open";
        dialog.filter = document_.StructureType() == 2
                            ? "Плоча/Скара (*.ds?)|*.ds?"
                            : "Рамка (*.dra)|*.dra|ВНК (*.d?" "?)|*.d?" "?"; // no trigraph
        const auto chosen = document_.Main().Services().prompter->OpenFileName(dialog);
        if (!chosen || chosen->empty()) return;
        const std::string& path = *chosen;
        const BusyWork busy(document_);
        Global::Message("Чете се файл " + path);
        Parts parts;
        parts.model = model;
        parts.structure = structure;
        parts.drawing = drawing;
        try {
            if (!ReadParts(path, parts)) return;
        } catch (const ProgramError& e) {
            // Nothing of the document has changed: say why, then the failure.
            Global::Message(e.Description());
            Global::Message(std::to_string(e.Number()) + ": Грешка при отваряне на файл " + path);
            return;
        }
        Apply(parts);
        Global::Message("Файл " + path + " прочетен успешно!");
        // Zooms to the limits and sets the status bar, menus and toolbars.
        document_.Form_Activate();
    });
}

bool InsertCommands::ReadParts(const std::string& path, Parts& parts) const {
    const ShellServices& services = document_.Main().Services();
    clsFrame& frame = *document_.Frame;
    files::DeckReader deck = files::DeckReader::FromFile(path);
    if (parts.model) {
        parts.frame = files::DocumentInsert::ReadModel(deck, frame.StructureType(), parts.version,
                                                       true);
        if (!parts.frame) return false;
    }
    if (parts.structure) {
        files::DocumentInsert::SkipToMarker(deck, "MESHER", parts.version);
        parts.layerVisible = document_.Mesher->Visible;
        parts.layerLocked = document_.Mesher->Locked;
        files::DocumentInsert::ReadLayerFlags(deck, parts.version, parts.layerVisible,
                                              parts.layerLocked);
        parts.layerBlock = deck;
        // Read once aside, so that a malformed block stops the insert here.
        services.newConstructionLayer()->Read(deck, parts.version);
    }
    if (parts.drawing) {
        files::DocumentInsert::SkipToMarker(deck, "IHAR", parts.version);
        parts.layers = files::DocumentFile::ReadLayers(deck, true, parts.version, [&] {
            std::unique_ptr<DrawingLayer> layer = services.newDrawingLayer();
            // Its undo copy is the empty layer: UNDO takes the insert back.
            layer->BackUp();
            return layer;
        });
        parts.view = files::DocumentFile::ReadView(deck);
    }
    const std::string names = Functions::CompanionFile(path, 'n');
    if (parts.model && frame.StructureType() == 2 && std::filesystem::exists(names)) {
        std::ifstream file(names, std::ios::binary);
        if (!file) RaiseError(ErrorNumber::FileNotFound);
        const auto joints = std::max<std::size_t>(Rows(frame.JointTable),
                                                  parts.frame->block.joints.size());
        parts.jointNames = clsFrame::JointNamesOf(file, static_cast<int32_t>(joints));
    }
    return true;
}

void InsertCommands::Apply(Parts& parts) {
    clsFrame& frame = *document_.Frame;
    if (parts.model) {
        // A hidden or locked model takes no undo copy: the model part shows
        // and unlocks it first, so that the copy covers what it replaces.
        frame.Visible = true;
        frame.Locked = false;
    }
    document_.BackUpWithSettings(ekEverything);
    if (parts.frame) {
        files::DocumentInsert::ApplyModel(*parts.frame, frame);
        frame.SetJointNames(parts.jointNames);
        if (frame.StructureType() == 2) frame.AutoLoadsSections(document_.Round);
    }
    if (parts.layerBlock) {
        ConstructionLayer& layer = *document_.Mesher;
        layer.Read(*parts.layerBlock, parts.version);
        layer.Visible = parts.layerVisible;
        layer.Locked = parts.layerLocked;
        // The layer's cases are the model's.
        layer.SetCases(frame.CaseNames);
        layer.SetCombos(frame.ComboMatrix);
    }
    document_.AppendLayers(std::move(parts.layers));
    if (parts.view) ShowViewSettings(*parts.view, document_.View());
    document_.SetViewers();
}

} // namespace quarnel::shell
