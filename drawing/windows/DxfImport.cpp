#include "drawing/windows/DxfImport.h"

#include "drawing/DxfReader.h"
#include "drawing/DxfStructure.h"
#include "drawing/clsLayer.h"
#include "files/DeckText.h"
#include "files/SafeFile.h"
#include "model/ErrorMessageText.h"
#include "model/Functions.h"
#include "model/Global.h"
#include "model/clsFrame.h"
#include "platform/Prompter.h"
#include "platform/Utf8Text.h"
#include "shell/BusyWork.h"
#include "shell/frmDocument.h"
#include "shell/frmMain.h"
#include "view/clsView.h"

#include <QCursor>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace quarnel::drawing {

namespace {

constexpr view::Colour kGrey = view::Rgb(128, 128, 128);

// The layer colour of a DXF colour number; 7 is the colour that shows on
// the window's background.
view::Colour DxfColor(const DxfLayerEntry& entry, view::Colour background) {
    static constexpr view::Colour kColours[] = {
        view::Rgb(175, 0, 0), view::Rgb(255, 255, 0), view::Rgb(0, 255, 0),
        view::Rgb(0, 255, 255), view::Rgb(0, 0, 255), view::Rgb(255, 0, 255)};
    if (!entry.hasColour) return kGrey;
    if (entry.colour >= 1 && entry.colour <= 6) return kColours[entry.colour - 1];
    if (entry.colour == 7) return background == 0 ? view::Rgb(255, 255, 255) : view::Rgb(0, 0, 0);
    return kGrey;
}

// What the import adds to one document.
class Importer {
public:
    Importer(shell::frmDocument& document, double scale)
        : document_(document), scale_(static_cast<float>(scale)),
          structure_(*document.Frame, scale_) {}

    void Layer(const DxfLayerEntry& entry) {
        if (entry.name.empty() || SameLayerName(entry.name, "STRUCTURE")) return;
        Prepare(Find(entry.name), DxfColor(entry, document_.View().BackColor()));
    }

    void Entity(const DxfEntity& e) {
        if (OnStructureLayer(e)) {
            structure_.Add(e);
            return;
        }
        switch (e.kind) {
        case DxfEntity::Kind::Point:
            Current(e.layer).Points.Add("", Scaled(e.x[0]), Scaled(e.y[0]), 0, false);
            break;
        case DxfEntity::Kind::Line:
        case DxfEntity::Kind::Polyline: {
            if (e.x.size() < 2) return;
            clsLayer& layer = Of(e.layer);
            clsPoly& polys = e.closed ? layer.Polygons : layer.Polylines;
            polys.Add("", Scaled(e.x[0]), Scaled(e.y[0]));
            for (std::size_t i = 1; i < e.x.size(); ++i)
                polys.AddPoint(Scaled(e.x[i]), Scaled(e.y[i]), false);
            break;
        }
        case DxfEntity::Kind::Circle:
            Of(e.layer).Circles.Add("", Scaled(e.x[0]), Scaled(e.y[0]), Scaled(e.radius), false);
            break;
        case DxfEntity::Kind::Text:
            if (!e.text.empty())
                Of(e.layer).Texts.Add(e.text, Scaled(e.x[0]), Scaled(e.y[0]),
                                      static_cast<float>(e.rotation), false);
            break;
        }
    }

private:
    float Scaled(double value) const { return static_cast<float>(value) * scale_; }

    // The document's layer of the name, made when there is none.
    clsLayer& Find(const std::string& name) {
        for (const auto& layer : document_.Layers)
            if (SameLayerName(layer->Name, name)) return dynamic_cast<clsLayer&>(*layer);
        std::unique_ptr<shell::DrawingLayer> made = document_.Main().Services().newDrawingLayer();
        made->Name = name;
        return dynamic_cast<clsLayer&>(document_.AddLayer(std::move(made)));
    }

    // A layer as the import leaves it: bound, coloured, unfilled, locked.
    void Prepare(clsLayer& layer, view::Colour colour) {
        layer.Viewer(document_.View());
        layer.SetColor(colour);
        layer.SetFillColor(colour);
        layer.SetFillStyle(1);
        layer.SetLocked(true);
        prepared_.push_back(&layer);
    }

    // The layer of an entity; one the layer table lacks is made grey.
    clsLayer& Of(const std::string& name) {
        clsLayer& layer = Find(name);
        if (std::find(prepared_.begin(), prepared_.end(), &layer) == prepared_.end())
            Prepare(layer, kGrey);
        return layer;
    }

    // Points go to the document's current drawing layer.
    clsLayer& Current(const std::string& name) {
        if (auto* current = dynamic_cast<clsLayer*>(document_.Layer)) return *current;
        return Of(name);
    }

    shell::frmDocument& document_;
    float scale_;
    StructureLines structure_;
    std::vector<clsLayer*> prepared_;
};

// The error text when a coordinate or radius of the file, scaled, leaves
// single precision; empty when every one stays in it.
std::string OutOfRangeScaled(const DxfReading& read, double scale) {
    const auto fits = [scale](double value) {
        return std::isfinite(static_cast<float>(value) * static_cast<float>(scale));
    };
    for (const DxfEntity& e : read.entities)
        if (!std::all_of(e.x.begin(), e.x.end(), fits) ||
            !std::all_of(e.y.begin(), e.y.end(), fits) || !fits(e.radius))
            return ErrorMessageText(ProgramError(
                ErrorNumber::Overflow, "Число извън обхвата след мащабиране с " +
                                           platform::Trim(files::PrintDouble(scale)) + "."));
    return {};
}

double AskScale(platform::Prompter& prompter) {
    const auto answer = prompter.Input("Коефициент за мащабиране:", "", "1");
    const double scale = answer ? Functions::NumVal(*answer) : 0;
    return scale == 0 ? 1 : scale;
}

// The questions, the reading and the import as the document's busy work;
// true when the view is to zoom to the limits.
bool ImportFile(shell::frmDocument& document, const std::string& path) {
    platform::Prompter& prompter = *document.Main().Services().prompter;
    const shell::BusyWork busy(document);
    const double scale = AskScale(prompter);
    const bool utf8 = prompter.Ask("Кодирането на текстовете е Unicode UTF-8?", "",
                                   platform::Prompter::Buttons::YesNo) ==
                      platform::Prompter::Answer::Yes;
    const DxfReading read = ReadDxf(files::ReadWhole(path), utf8);
    const std::string refusal = read.refusal.empty() ? OutOfRangeScaled(read, scale) : read.refusal;
    if (!refusal.empty()) {
        Global::Message(refusal + "Грешка при четене на DXF файл '" + path + "'.");
        return false;
    }
    // The model's lines and the layers' objects come under one undo copy,
    // with the colours and locks the import gives the layers.
    document.BackUpWithSettings(ekEverything);
    Importer importer(document, scale);
    for (const DxfLayerEntry& entry : read.layers)
        importer.Layer(entry);
    for (const DxfEntity& entity : read.entities) {
        importer.Entity(entity);
        Global::KeepAlive();
    }
    for (const std::string& failure : read.failures)
        Global::Message(failure);
    document.SetViewers();
    if (!read.stopped.empty()) {
        Global::Message(ErrorMessageText(ProgramError(ErrorNumber::InputPastEndOfFile, read.stopped)) +
                        "Грешка при четене на DXF файл '" + path + "'.");
    } else if (!read.failures.empty()) {
        Global::Message("Грешка при четене на DXF файл!");
    } else {
        Global::Message("DXF файл прочетен!");
    }
    return true;
}

} // namespace

void DxfIn(shell::frmDocument& document, const std::string& path) {
    if (ImportFile(document, path)) document.Command("ZOOM LIMITS");
}

void ImportDxf(shell::frmDocument& document) {
    platform::Prompter& prompter = *document.Main().Services().prompter;
    platform::Prompter::FileDialog open;
    open.title = "Open DXF";
    open.filter = "*.dxf|*.dxf";
    open.defaultExtension = "dxf";
    open.initialPath = std::filesystem::current_path().string();
    const auto path = prompter.OpenFileName(open);
    if (!path || !std::filesystem::exists(*path)) return;
    Global::Message("Чете се файл " + *path + ".");
    DxfIn(document, *path);
}

} // namespace quarnel::drawing
