#pragma once

#include "shell/Neighbours.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QPoint;
class QWidget;
class clsFrame;

namespace quarnel::platform {
class AppLauncher;
class Prompter;
}

namespace quarnel::files {
class DesignCompanions;
class ProgramStarter;
}

namespace quarnel::shell {

class frmMain;

// What the program plugs into its windows: the prompter of every question and
// dialog, and the classes of the subsystems named in Neighbours.h. A member
// left empty means the subsystem is not part of this build.
struct ShellServices {
    platform::Prompter* prompter = nullptr; // required
    // Starts the report composer; null takes the desktop's own launcher.
    platform::AppLauncher* launcher = nullptr;
    // Runs the analysis script; null takes the document window's own.
    files::ProgramStarter* starter = nullptr;
    // The folder of kif and zup; empty takes the folder of the program.
    std::string solverFolder;
    // The design data files of the documents (read on opening, written by
    // SAVE and PREP in a design stage); without it they are left alone.
    files::DesignCompanions* design = nullptr;
    // The design data of a saved document, loaded for the reinforcement
    // pictures of a report; without it nothing is loaded.
    DesignData* designData = nullptr;
    // The command sets of the later subsystems (the member design), each
    // registered on the document window as it is made, through its
    // RegisterCommand and BindMenuItem; what they make lives as long as the
    // window.
    std::vector<std::function<void(frmDocument&)>> documentCommands;
    // The 3-D window, made once as the main window loads (a child of its MDI
    // area, which owns it); without it there is no 3-D view.
    std::function<ThreeDWindow*(frmMain&)> threeD;
    // Building projects; without it they do not open.
    ProjectWindow* project = nullptr;
    // Required: the construction layer of every document and a new drawing
    // layer, of the kinds the document file reads (the program installs the
    // construction layer's and drawing::InstallDrawingLayers the drawing
    // layers').
    std::function<std::unique_ptr<ConstructionLayer>()> newConstructionLayer;
    std::function<std::unique_ptr<DrawingLayer>()> newDrawingLayer;
    // File ▸ New: the start dialog, shown modally over the main window.
    std::function<void(frmMain&)> startDialog;
    // The candidate picker of a click that hits several joints or several
    // elements: shown modally over the main window, it leaves in the list
    // (entries 1..n, entry 0 unused) only the candidates the user ticked.
    // Without it every candidate stays.
    std::function<void(frmDocument&, std::vector<std::int32_t>& candidates,
                       const std::string& label)>
        candidatePicker;
    // The selection-by-list window over the document's model, shown without
    // waiting, for the list of the key: "JOI" joints, "ELE" elements, "TYP"
    // element types, "MAT" materials, "SEC" sections, "OFF" rigid offsets,
    // "BEA" beam types.
    std::function<void(frmDocument&, const std::string& key)> selectionList;
    // The layer manager of the document's drawing layers, shown without
    // waiting, owned by the main window.
    std::function<void(frmDocument&)> layerManager;
    // The property tables window over the document's model, shown without
    // waiting, for the table of the kind (clsFrame PropertyKind: 9 spring
    // supports, 10 materials, 11 arbitrary sections, 12 regular sections,
    // 13 rigid end zones, 16 concretes, 17 and 18 reinforcing steels, 20
    // structural steels). Callers close the other tool windows first and
    // set the model's pick filter and labels as their command needs.
    std::function<void(frmDocument&, std::int32_t kind)> propertyTables;
    // The joint table window over the document's model, shown without
    // waiting.
    std::function<void(frmDocument&)> jointTable;
    // The storey links and the group links of a building frame, each a
    // table shown without waiting, owned by the main window.
    std::function<void(frmDocument&)> storeyLinks;
    std::function<void(frmDocument&)> groupLinks;
    // The load-case table of the document, shown without waiting, owned by
    // the main window; the same shown modally over `owner` (the "+" of a load
    // dialog), returning once it has closed.
    std::function<void(frmDocument&)> loadCases;
    std::function<void(frmDocument&, QWidget& owner)> loadCasesModal;
    // The combination table of the document, shown without waiting, owned
    // by the main window.
    std::function<void(frmDocument&)> combinations;
    // The load windows over the document's model, shown without waiting,
    // owned by the main window: loads on joints, point loads, distributed
    // loads and temperature loads on elements, and area loads on the plate areas (mesher false) or the
    // preliminary loads of the construction layer (mesher true). Callers
    // close the other tool windows first and set the model's pick filter and
    // load display as their command needs.
    std::function<void(frmDocument&)> jointLoads;
    std::function<void(frmDocument&)> pointLoads;
    std::function<void(frmDocument&)> lineLoads;
    std::function<void(frmDocument&)> temperatureLoads;
    std::function<void(frmDocument&, bool mesher)> plateLoads;
    // The plate-type table of the document's model, shown without waiting,
    // owned by the main window.
    std::function<void(frmDocument&)> plateTypes;
    // The beam-type table of the document's model (the beams under its
    // plates), shown without waiting, owned by the main window.
    std::function<void(frmDocument&)> beamTypes;
    // The preliminary-section table of the document's construction layer,
    // owned by the main window: shown without waiting, or with `modal`
    // shown modally with one new row ready, returning once it has closed.
    std::function<void(frmDocument&, bool modal)> preliminarySections;
    // The hatch palette: shown modally over `owner` with its top-left corner
    // at `place` (screen pixels), opening on `code` (or, without one, on the
    // code its last showing handed back); it hands back the fill code chosen
    // (0 solid, 1 hollow, 2..7 hatched).
    std::function<std::int32_t(QWidget& owner, QPoint place, std::optional<std::int32_t> code)>
        hatchPalette;
    // The support-kinds tool window and the end-release picker over the
    // document, shown without waiting, owned by the main window.
    std::function<void(frmDocument&)> supportKinds;
    std::function<void(frmDocument&)> releaseTypes;
    // Opens a file with an outside program named as "iexplore.exe",
    // "WinWord.exe" or "soffice.exe" (the preview window's buttons, which
    // stay disabled without it).
    std::function<void(const std::string& program, const std::string& file)> openAppFile;
    // The replication dialog over the document's selection: shown modally
    // over the main window, it moves, rotates, scales or mirrors the
    // selection with copies.
    std::function<void(frmDocument&)> replicate;
    // The same dialog, not shown: the selection moves once, without copies,
    // by the operation of the word (MOVE, ROTATE, SCALE, MIRROR).
    std::function<void(frmDocument&, const std::string& word)> transform;
    // The options dialog over the document and the program's settings,
    // filled from them and shown modally over the main window.
    std::function<void(frmDocument&)> options;
    // The optimal joint renumbering dialog over the document's model, shown
    // modally over the main window (NUM).
    std::function<void(frmDocument&)> optimalNumbering;
    // The match-properties dialog, shown modally over the main window: it
    // copies properties of the source element to the selected elements.
    std::function<void(frmDocument&, std::int32_t source)> matchProperties;
    // The prestressing-cable data window over the document's drawing layers,
    // shown without waiting, owned by the main window.
    std::function<void(frmDocument&)> cableData;
    // DXFOUT in the RC design stage: the export options, the file name and
    // the DXF file of the elements with the design values shown.
    std::function<void(frmDocument&)> dxfExport;
    // DXFIN in the editing stage: a DXF file read into locked drawing layers
    // of the document, its "STRUCTURE" lines into elements of the model.
    std::function<void(frmDocument&)> dxfImport;
    // The element and joint inspector: handed the document's model whenever
    // the window is activated, names itself after a document or binds a new
    // model, and null before the model goes; it shows a joint or element
    // picked with the right button, modally over the main window.
    std::function<void(frmDocument&, clsFrame* frame)> inspector;
    // SECTION S or STEEL: the steel-section list of the document, shown
    // without waiting, owned by the main window; it closes the other tool
    // windows and sets the model's section labels and pick filter itself.
    std::function<void(frmDocument&)> steelSections;
};

} // namespace quarnel::shell
