#include "shell/DocumentCommands.h"

#include "files/DeckDocument.h"
#include "files/ResultsReader.h"
#include "model/clsFrame.h"
#include "model/ErrorMessageText.h"
#include "model/Global.h"
#include "shell/BusyWork.h"
#include "shell/frmDocument.h"
#include "shell/frmMain.h"
#include "shell/Global.h"
#include "shell/ProcessStarter.h"
#include "shell/ViewCommands.h"
#include "view/clsView.h"

namespace quarnel::shell {

namespace {

// The document's name and flags as the store has left them, into the window.
void TakeState(frmDocument& document, const files::DocumentStore& store) {
    document.FileName = store.FileName;
    document.SetSaved(store.Saved);
    document.Foundation = store.Foundation;
}

} // namespace

void ShowViewSettings(const files::ViewSettings& settings, view::clsView& v) {
    v.WCSOn = settings.WCSOn;
    v.WCSFollow = settings.WCSFollow;
    v.SetWCSColor(settings.WCSColor);
    v.LimitLeft = settings.LimitLeft;
    v.LimitRight = settings.LimitRight;
    v.LimitTop = settings.LimitTop;
    v.LimitBottom = settings.LimitBottom;
    v.GridOn = settings.GridOn;
    v.GridStepX = settings.GridStepX;
    v.GridStepY = settings.GridStepY;
    v.SnapOn = settings.SnapOn;
    v.SnapStepX = settings.SnapStepX;
    v.SnapStepY = settings.SnapStepY;
    v.OrthoOn = settings.OrthoOn;
    v.OSnapOn = settings.OSnapOn;
    v.SetGridColor(settings.GridColor);
    v.SetBackColor(settings.BackColor);
    v.SetFontSize(settings.FontSize);
}

// The document file's contents over the window's own objects: the model is
// the window's Frame, the construction layer its Mesher, the drawing layers
// its Layers, the view settings are those of its view, the rounding step its
// Round.
class DocumentCommands::Contents final : public files::DeckDocument {
public:
    explicit Contents(frmDocument& document) : DeckDocument(document.Frame), document_(document) {
        // A file is read into a layer of the window's own kind.
        if (const auto& make = document.Main().Services().newConstructionLayer)
            newMesher = [&make] { return make(); };
    }

    void InitDocument() override {
        document_.InitDocument();
        ResetBlocks();
        // The one view default the window's initialiser leaves alone.
        document_.View().SetFontSize(view.FontSize);
    }
    void Adopt(std::unique_ptr<clsFrame> model) override {
        document_.InitDocument(std::move(model));
    }
    void NewModel(std::int32_t kind) override {
        DeckDocument::NewModel(kind);
        // The new document's layer is the one the window made with its own
        // pen and fill colours.
        layers.clear();
        document_.Round = round;
    }
    void Read(const std::string& path, bool echo) override {
        DeckDocument::Read(path, echo);
        // The layer the file was read into is the window's from now on.
        if (auto* layer = dynamic_cast<ConstructionLayer*>(mesher.get())) {
            mesher.release();
            document_.Mesher.reset(layer);
            document_.AnswerMesherCopies();
        }
        TakeLayers();
        ToView();
        document_.Round = round;
        document_.SetViewers();
    }
    std::string Compose() override {
        FromView();
        round = document_.Round;
        const LentLayers lent(document_.Layers, layers);
        if (!document_.Mesher) return DeckDocument::Compose();
        // The file writes the window's own layer, lent for the writing.
        mesher.reset(document_.Mesher.release());
        const auto giveBack = [this] {
            document_.Mesher.reset(static_cast<ConstructionLayer*>(mesher.release()));
        };
        try {
            std::string bytes = DeckDocument::Compose();
            giveBack();
            return bytes;
        } catch (...) {
            giveBack();
            throw;
        }
    }

private:
    // The window's layers in the file's list for as long as it lives.
    class LentLayers {
    public:
        LentLayers(std::vector<std::unique_ptr<DrawingLayer>>& window,
                   std::vector<std::unique_ptr<files::DrawingLayerBlock>>& file)
            : window_(window), file_(file) {
            file_.assign(std::make_move_iterator(window_.begin()),
                         std::make_move_iterator(window_.end()));
            window_.clear();
        }
        ~LentLayers() {
            for (std::unique_ptr<files::DrawingLayerBlock>& layer : file_)
                window_.emplace_back(static_cast<DrawingLayer*>(layer.release()));
            file_.clear();
        }
        LentLayers(const LentLayers&) = delete;
        LentLayers& operator=(const LentLayers&) = delete;

    private:
        std::vector<std::unique_ptr<DrawingLayer>>& window_;
        std::vector<std::unique_ptr<files::DrawingLayerBlock>>& file_;
    };

    // The layers just read become the window's.
    void TakeLayers() {
        std::vector<std::unique_ptr<DrawingLayer>> taken;
        for (std::unique_ptr<files::DrawingLayerBlock>& layer : layers) {
            // The document file's layers are the window's kind (one
            // installation gives both); anything else is a fault of the build.
            if (dynamic_cast<DrawingLayer*>(layer.get()) == nullptr)
                throw ProgramError(ErrorNumber::TypeMismatch, "Слоят не е слой за чертане");
            taken.emplace_back(static_cast<DrawingLayer*>(layer.release()));
        }
        layers.clear();
        document_.TakeLayers(std::move(taken));
    }

    void ToView() { ShowViewSettings(view, document_.View()); }
    void FromView() {
        const view::clsView& v = document_.View();
        view.WCSOn = v.WCSOn;
        view.WCSFollow = v.WCSFollow;
        view.WCSColor = v.WCSColor();
        view.LimitLeft = v.LimitLeft;
        view.LimitRight = v.LimitRight;
        view.LimitTop = v.LimitTop;
        view.LimitBottom = v.LimitBottom;
        view.GridOn = v.GridOn;
        view.GridStepX = v.GridStepX;
        view.GridStepY = v.GridStepY;
        view.SnapOn = v.SnapOn;
        view.SnapStepX = v.SnapStepX;
        view.SnapStepY = v.SnapStepY;
        view.OrthoOn = v.OrthoOn;
        view.OSnapOn = v.OSnapOn;
        view.GridColor = v.GridColor();
        view.BackColor = v.BackColor();
        view.FontSize = v.FontSize();
    }

    frmDocument& document_;
};

// What the store asks of the window around opening and saving.
class DocumentCommands::Duties final : public files::DocumentWindow {
public:
    explicit Duties(frmDocument& document) : document_(document) {}

    // The store whose name and state the window shows.
    const files::DocumentStore* store = nullptr;

    void AddFileToList(const std::string& path) override { document_.Main().AddFileToList(path); }
    void DocumentShown() override {
        // The window shows the name and state the store has just given it.
        TakeState(document_, *store);
        // Shown by the caller (the main window may not be on screen yet).
        if (document_.isHidden()) return;
        document_.Form_Activate();
        document_.SetForm();
    }
    void DocumentSaved() override {
        TakeState(document_, *store);
        if (!document_.isHidden()) document_.SetForm();
    }
    void BackUpEverything() override {
        if (document_.Frame) document_.Frame->BackUp(10);
    }
    void ZoomLimits() override { document_.viewCommands_->Command_ZOOM("LIMITS"); }

private:
    frmDocument& document_;
};

// Hands the window's document state to the store for one operation and takes
// it back afterwards, however the operation ends.
class DocumentCommands::StateHandover {
public:
    StateHandover(frmDocument& document, files::DocumentStore& store)
        : document_(document), store_(store) {
        store_.FileName = document_.FileName;
        store_.Saved = document_.Saved();
        store_.ModelSaved = document_.SavedOnStageEntry();
        store_.Foundation = document_.Foundation;
    }
    ~StateHandover() { TakeState(document_, store_); }
    StateHandover(const StateHandover&) = delete;
    StateHandover& operator=(const StateHandover&) = delete;

private:
    frmDocument& document_;
    files::DocumentStore& store_;
};

DocumentCommands::DocumentCommands(frmDocument& document, files::ProgramStarter* starter)
    : document_(document) {
    contents_ = std::make_unique<Contents>(document);
    duties_ = std::make_unique<Duties>(document);
    platform::Prompter& prompter = *document.Main().Services().prompter;
    store_ = std::make_unique<files::DocumentStore>(*contents_, *duties_, prompter);
    duties_->store = store_.get();
    store_->Design = document.Main().Services().design;
    // The templates the program settings name (the options dialog may change them).
    store_->TemplateFile = Global::TemplateDocument;
    store_->NewDocumentFolder = [&document] { return document.Main().DocumentFolder(); };
    if (starter == nullptr) {
        ownStarter_ = std::make_unique<ProcessStarter>();
        starter = ownStarter_.get();
    }
    run_ = std::make_unique<files::AnalysisRun>(*store_, *contents_, prompter, *starter);
    run_->TempFolder = [] { return Global::TempDir; };
    if (!document.Main().Services().solverFolder.empty())
        run_->SolverFolder = document.Main().Services().solverFolder;
    run_->SolveFoundation = [&document] {
        ProjectWindow* project = document.Main().Services().project;
        return project != nullptr && project->SolveFoundation();
    };
    run_->AutoLoadsSections = [this] {
        if (document_.Frame) document_.Frame->AutoLoadsSections(document_.Round);
    };
}

DocumentCommands::~DocumentCommands() = default;

void DocumentCommands::Register() {
    const auto own = [this](const char* word, void (DocumentCommands::*command)()) {
        document_.RegisterCommand(word,
                                  [this, command](const std::string&) { (this->*command)(); });
    };
    own("NEW", &DocumentCommands::Command_NEW);
    own("OPEN", &DocumentCommands::Command_OPEN);
    own("SAVE", &DocumentCommands::Command_SAVE);
    own("SAVEAS", &DocumentCommands::Command_SAVEAS);
    own("RUN", &DocumentCommands::Command_RUN);
    own("POST", &DocumentCommands::Command_POST);
    document_.BindMenuItem("mnuErrors", [this] { CheckModel(); });
    for (int i = 1; i <= 10; ++i)
        document_.BindMenuItem("mnuFileList(" + std::to_string(i) + ")",
                               [this, i] { document_.Main().mnuFileList_Click(i); });
}

void DocumentCommands::FileNew(std::int32_t kind) {
    const StateHandover handover(document_, *store_);
    store_->FileNew(kind);
}

bool DocumentCommands::FileOpen(const std::string& file) {
    const StateHandover handover(document_, *store_);
    return store_->FileOpen(file);
}

bool DocumentCommands::FileSave(const std::string& file) {
    bool saved = false;
    OnDocument([&] {
        store_->FileName = file;
        saved = store_->FileSave(file);
    });
    return saved;
}

void DocumentCommands::Command_NEW() {
    frmMain& main = document_.Main();
    if (main.Services().startDialog) main.Services().startDialog(main);
}

void DocumentCommands::Command_OPEN() {
    document_.Main().mnuFileOpen_Click();
}

template <class Step> void DocumentCommands::OnDocument(Step step) {
    if (!document_.Frame) return;
    const StateHandover handover(document_, *store_);
    step();
}

void DocumentCommands::Command_SAVE() {
    OnDocument([this] {
        const BusyWork busy(document_);
        store_->Command_SAVE();
    });
}

void DocumentCommands::Command_SAVEAS() {
    OnDocument([this] {
        const BusyWork busy(document_);
        store_->Command_SAVEAS();
    });
}

void DocumentCommands::Command_RUN() {
    // The save, the model check and the writing of the job; the solver then
    // runs in a program of its own.
    OnDocument([this] {
        const BusyWork busy(document_);
        run_->Command_RUN();
    });
}

void DocumentCommands::CheckModel() {
    OnDocument([this] {
        const BusyWork busy(document_);
        run_->CheckModel();
    });
}

void DocumentCommands::Command_POST() {
    if (!document_.Frame) return;
    clsFrame& frame = *document_.Frame;
    if (const auto refusal = run_->PostRefusal(document_.FileName)) {
        Global::Message(*refusal);
        return;
    }
    const BusyWork busy(document_);
    if (!files::ReadResults(frame, document_.FileName, document_.Saved())) return;
    // Element labels off, support symbols, no load case drawn; joints,
    // elements and areas may all be picked.
    frame.ElementLabels = 0;
    frame.JointLabels = 3;
    frame.VisibleCase = 0;
    frame.Filter(true, true, true);
    document_.View().Regen();
    document_.ShowResults();
}

} // namespace quarnel::shell
