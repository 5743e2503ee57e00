#include "shell/PictureCommands.h"

#include "model/clsFrame.h"
#include "model/ErrorMessageText.h"
#include "model/Global.h"
#include "shell/frmDocument.h"
#include "view/CadDrawing.h"
#include "view/clsView.h"

#include <algorithm>
#include <array>
#include <optional>

namespace quarnel::shell {

namespace {

// What a picture changes, kept when it starts and put back however it ends.
class PictureSettings {
public:
    explicit PictureSettings(frmDocument& document)
        : document_(document), view_(document.View()), fontSize_(view_.FontSize()) {
        clsFrame& frame = *document.Frame;
        colours_ = {frame.JointColor,   frame.ElementColor, frame.LoadColor,
                    frame.SupportColor, frame.OffsetColor,  frame.BeamColor};
    }
    ~PictureSettings() {
        Guard([&] {
            if (view_.Capturing()) view_.AbandonPicture();
            if (!changed_) return;
            view_.SetFontSize(fontSize_);
            clsFrame& frame = *document_.Frame;
            frame.JointColor = colours_[0];
            frame.ElementColor = colours_[1];
            frame.LoadColor = colours_[2];
            frame.SupportColor = colours_[3];
            frame.OffsetColor = colours_[4];
            frame.BeamColor = colours_[5];
            if (document_.Mesher) document_.Mesher->Black = false;
            document_.SetViewers();
        });
    }
    PictureSettings(const PictureSettings&) = delete;
    PictureSettings& operator=(const PictureSettings&) = delete;

    // The model and the construction layer in black, the texts scaled.
    void ForPicture(float scale) {
        changed_ = true;
        clsFrame& frame = *document_.Frame;
        for (std::int32_t* colour : {&frame.JointColor, &frame.ElementColor, &frame.LoadColor,
                                     &frame.SupportColor, &frame.OffsetColor, &frame.BeamColor})
            *colour = 0;
        if (document_.Mesher) document_.Mesher->Black = true;
        view_.SetFontSize(fontSize_ * scale * 0.6f);
        if (view_.FontSize() < 2) view_.SetFontSize(2);
        document_.SetViewers();
    }

private:
    frmDocument& document_;
    view::clsView& view_;
    float fontSize_;
    std::array<std::int32_t, 6> colours_{};
    bool changed_ = false;
};

} // namespace

PictureCommands::PictureCommands(frmDocument& document) : document_(document) {
    document.RegisterCommand("COPYIMAGE",
                             [this](const std::string& argument) { Command_COPYIMAGE(argument); });
    document.RegisterCommand("ACAD", [this](const std::string&) { DrawInCadProgram("AutoCAD"); });
    document.RegisterCommand("ZWCAD", [this](const std::string&) { DrawInCadProgram("ZWCAD"); });
}

void PictureCommands::DrawInCadProgram(const std::string& program) {
    Guard([&] {
        if (document_.Frame) view::AcadDraw(*document_.Frame, program);
    });
}

bool PictureCommands::ExportPicture(const std::string& file, const std::string& kind, int width,
                                    int height, float scale, bool wholeModel) {
    return Guard([&] {
        view::clsView& view = document_.View();
        clsFrame& frame = *document_.Frame;
        float left, bottom, right, top;
        if (wholeModel) {
            left = bottom = 1e20f;
            right = top = -1e20f;
            frame.Extents(left, bottom, right, top);
            if (document_.Mesher) document_.Mesher->Extents(left, bottom, right, top);
            // The drawing layers count only when the model and the
            // construction layer give no complete box.
            if (left == 1e20f || bottom == 1e20f || right == -1e20f || top == -1e20f)
                for (const auto& layer : document_.Layers)
                    layer->Extents(left, bottom, right, top);
        } else {
            const view::ViewTransform& screen = view.Transform();
            left = screen.ScaleLeft();
            top = screen.ScaleTop();
            right = left + screen.ScaleWidth();
            bottom = top + screen.ScaleHeight();
        }
        view.ZoomWindow(left, bottom, right, top, false);
        // Before each of the two drawings, the picture's and the window's.
        Global::HandOver();

        const bool bitmap = kind == "BITMAP";
        std::optional<PictureSettings> settings(std::in_place, document_);
        if (!(bitmap ? view.StartBitMap(width, height) : view.StartMetaFile(width, height) != 0))
            return false;
        settings->ForPicture(scale);

        float margin = 0.001f;
        if (wholeModel) {
            margin = frame.PictureScale * 1.5f;
            if (frame.Job() == 1 && margin < frame.MaxOrdinate) margin = frame.MaxOrdinate;
            margin += 0.15f;
        }
        view.ZoomWindow(left - margin, bottom - margin, right + margin, top + margin, true);
        const bool saved = bitmap ? view.SaveBitMap(file) : view.SaveMetaFile(file);
        settings.reset();
        Global::HandOver();
        view.ZoomWindow(left - margin, bottom - margin, right + margin, top + margin, true);
        return saved;
    });
}

void PictureCommands::Command_COPYIMAGE(const std::string& argument) {
    Guard([&] {
        if (!document_.MenuItemEnabled("mnuEditCopyBitmap")) return;
        const std::string kind = argument.empty() ? "BITMAP" : argument;
        const QSize size = document_.size();
        if (!ExportPicture("", kind, size.width(), size.height(), 2.0f, false)) {
            Global::Message("Грешка при копиране на екрана.");
            return;
        }
        Global::Message(
            kind == "BITMAP"
                ? "Екранът копиран в буфер като Bitmap. Използвайте Ctrl+V за вмъкване."
                : "Екранът копиран в буфер като Metafile. Използвайте Ctrl+V за вмъкване.");
    });
}

} // namespace quarnel::shell
