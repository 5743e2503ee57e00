#include "mesher/windows/frmOptMesh.h"

#include "model/clsFrame.h"
#include "model/ErrorMessageText.h"
#include "model/Functions.h"
#include "shell/BusyWork.h"
#include "shell/frmDocument.h"
#include "shell/frmMain.h"
#include "shell/ScreenCentre.h"
#include "shell/ShellServices.h"

#include <QButtonGroup>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace quarnel::mesher {

namespace {

constexpr double TwipsPerInch = 1440;
// A row thinner than this on the screen shows no fill inside its outline.
constexpr double FilledRowPixels = 4;

QString Utf8(const char* text) {
    return QString::fromUtf8(text);
}
QString Utf8(const std::string& text) {
    return QString::fromStdString(text);
}

QRadioButton* Option(QWidget* parent, const char* name, const char* caption) {
    auto* option = new QRadioButton(Utf8(caption), parent);
    option->setObjectName(name);
    return option;
}

} // namespace

void frmOptMesh::ShowModal(shell::frmDocument& document) {
    if (!document.Frame) return;
    frmOptMesh dialog(&document.Main());
    dialog.document_ = &document;
    dialog.Display(*document.Frame);
    dialog.exec();
    if (!dialog.Renumbered()) return;
    // The renumbering takes no undo copy but changes the document.
    document.SetSaved(false);
    Guard([&] { document.Frame->Refresh(); });
}

frmOptMesh::frmOptMesh(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint) {
    setObjectName("frmOptMesh");
    setWindowTitle(Utf8("Оптимално преномериране"));
    setProperty(shell::TagProperty, shell::ToolWindowTag);

    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSize(9);
    lblSizeOld_ = new QLabel(Utf8("Старо:"), this);
    lblSizeOld_->setObjectName("lblSizeOld");
    lblSizeNew_ = new QLabel(Utf8("Ново:"), this);
    lblSizeNew_->setObjectName("lblSizeNew");
    for (QLabel* label : {lblSizeOld_, lblSizeNew_})
        label->setFont(fixed);
    auto* lblStiff = new QLabel(Utf8(" Профил на матрицата на коравина:"), this);
    lblStiff->setObjectName("lblStiff");
    lblStiff->setAutoFillBackground(true);
    QPalette black = lblStiff->palette();
    black.setColor(QPalette::Window, Qt::black);
    black.setColor(QPalette::WindowText, Qt::white);
    lblStiff->setPalette(black);

    pcr_ = new QLabel(this);
    pcr_->setObjectName("pcr");
    const int side = static_cast<int>(std::ceil(PictureTwips * logicalDpiY() / TwipsPerInch));
    pcr_->setFixedSize(side, side);
    pcr_->setAutoFillBackground(true);
    QPalette background = pcr_->palette();
    background.setColor(QPalette::Window, QColor(64, 64, 64));
    pcr_->setPalette(background);

    auto* fraOptimize = new QGroupBox(Utf8("Преномериране"), this);
    fraOptimize->setObjectName("fraOptimize");
    optCorner_ = Option(fraOptimize, "optCorner", "От ъгъл:");
    auto* fraX = new QGroupBox(fraOptimize);
    fraX->setObjectName("fraX");
    optLeft_ = Option(fraX, "optLeft", "Ляво");
    optRight_ = Option(fraX, "optRight", "Дясно");
    auto* fraY = new QGroupBox(fraOptimize);
    fraY->setObjectName("fraY");
    optBottom_ = Option(fraY, "optBottom", "Долу");
    optTop_ = Option(fraY, "optTop", "Горе");
    optJoint_ = Option(fraOptimize, "optJoint", "От възел:");
    txtJoint_ = new QLineEdit("0", fraOptimize);
    txtJoint_->setObjectName("txtJoint");
    txtJoint_->setEnabled(false);
    // One choice in each pair; the pairs nest, so each has its own group.
    for (const auto& [first, second] : {std::pair{optCorner_, optJoint_}, {optLeft_, optRight_},
                                        {optBottom_, optTop_}}) {
        auto* pair = new QButtonGroup(this);
        pair->addButton(first);
        pair->addButton(second);
    }
    optCorner_->setChecked(true);
    optLeft_->setChecked(true);
    optBottom_->setChecked(true);
    auto* xLayout = new QVBoxLayout(fraX);
    xLayout->addWidget(optLeft_);
    xLayout->addWidget(optRight_);
    auto* yLayout = new QVBoxLayout(fraY);
    yLayout->addWidget(optBottom_);
    yLayout->addWidget(optTop_);
    auto* options = new QGridLayout(fraOptimize);
    options->addWidget(optCorner_, 0, 0, 1, 2);
    options->addWidget(fraX, 1, 0);
    options->addWidget(fraY, 1, 1);
    options->addWidget(optJoint_, 2, 0, 1, 2);
    options->addWidget(txtJoint_, 3, 0, 1, 2);
    for (QRadioButton* start : {optCorner_, optJoint_})
        connect(start, &QRadioButton::clicked, this, &frmOptMesh::UpdateStartControls);

    auto* cmdStart = new QPushButton(Utf8("Старт"), this);
    cmdStart->setObjectName("cmdStart");
    auto* cmdCancel = new QPushButton(Utf8("Изход"), this);
    cmdCancel->setObjectName("cmdCancel");
    connect(cmdStart, &QPushButton::clicked, this, &frmOptMesh::cmdStart_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* controls = new QVBoxLayout;
    controls->addWidget(fraOptimize);
    controls->addStretch(1);
    controls->addWidget(cmdStart);
    controls->addWidget(cmdCancel);
    auto* layout = new QGridLayout(this);
    layout->addWidget(lblSizeOld_, 0, 0);
    layout->addWidget(lblSizeNew_, 1, 0);
    layout->addWidget(lblStiff, 2, 0);
    layout->addWidget(pcr_, 3, 0);
    layout->addLayout(controls, 0, 1, 4, 1);
    layout->setVerticalSpacing(2);
    if (owner != nullptr) shell::CentreOnScreen(*this, *owner);
}

void frmOptMesh::Display(clsFrame& frame) {
    Guard([&] {
        frame_ = &frame;
        oldProfile_.assign(1, 0);
        newProfile_.assign(1, 0);
        frame.OptimiseMeshStart(oldProfile_);
        DrawProfiles();
    });
}

void frmOptMesh::cmdStart_Click() {
    Guard([&] {
        if (frame_ == nullptr) return;
        std::optional<shell::BusyWork> busy;
        if (document_ != nullptr) busy.emplace(*document_);
        newProfile_.assign(1, 0);
        // A whole number; one that is no joint number starts at the corner.
        const double typed = std::nearbyint(Functions::NumVal(txtJoint_->text().toStdString()));
        const std::int32_t joint =
            std::isfinite(typed) && std::fabs(typed) <= std::numeric_limits<std::int32_t>::max()
                ? static_cast<std::int32_t>(typed)
                : 0;
        frame_->OptimiseMeshEnd(newProfile_, joint, optLeft_->isChecked(),
                                optBottom_->isChecked());
        DrawProfiles();
    });
}

std::string frmOptMesh::ProfileText(std::int64_t n, std::int64_t w) {
    return "Ширина: " + Functions::FL(w, 4) + "; Размер: " +
           Functions::FL(3 * n * w - w * (w - 1) / 2, 8);
}

void frmOptMesh::DrawProfiles() {
    const qreal ratio = devicePixelRatioF();
    QPixmap picture(pcr_->size() * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(QColor(64, 64, 64));
    {
        QPainter painter(&picture);
        // Drawn in twips.
        const double scale = pcr_->width() / PictureTwips;
        painter.scale(scale, scale);
        const std::int32_t oldWidth = DrawProfile(painter, oldProfile_, QColor(100, 100, 100),
                                                  QColor(50, 50, 50), QColor(255, 255, 255));
        lblSizeOld_->setText(Utf8("Старо: " + ProfileText(Rows(oldProfile_), oldWidth)));
        const std::int32_t newWidth = DrawProfile(painter, newProfile_, QColor(0, 255, 0),
                                                  QColor(0, 100, 0), QColor(255, 0, 0));
        if (Rows(newProfile_) > 0)
            lblSizeNew_->setText(Utf8("Ново:  " + ProfileText(Rows(newProfile_), newWidth)));
        QPen diagonal(QColor(255, 255, 255), 2);
        diagonal.setCosmetic(true);
        painter.setPen(diagonal);
        painter.drawLine(QPointF(0, 0), QPointF(PictureTwips, PictureTwips));
    }
    pcr_->setPixmap(picture);
}

std::int32_t frmOptMesh::DrawProfile(QPainter& painter, const std::vector<std::int32_t>& profile,
                                     QColor outline, QColor fill, QColor edge) const {
    const std::int32_t n = Rows(profile);
    if (n <= 0) return 0;
    const double s = PictureTwips / n;
    const double rowPixels = s * logicalDpiY() / TwipsPerInch * devicePixelRatioF();
    if (rowPixels < FilledRowPixels) fill = outline;
    QPen pen(outline, 1);
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.setBrush(fill);
    std::int32_t w = 0;
    for (std::int32_t k = 1; k <= n; ++k) {
        const std::int32_t band = profile[static_cast<std::size_t>(k)];
        w = std::max(w, band);
        painter.drawRect(QRectF(QPointF(s * (k - 1), s * (k - 1)), QPointF(s * (band + k - 1), s * k)));
    }
    QPen edgePen(edge, 1);
    edgePen.setCosmetic(true);
    painter.setPen(edgePen);
    painter.drawLine(QPointF(s * w, 0), QPointF(s * w + PictureTwips, PictureTwips));
    return w;
}

void frmOptMesh::UpdateStartControls() {
    const bool corner = optCorner_->isChecked();
    for (QRadioButton* option : {optLeft_, optRight_, optTop_, optBottom_})
        option->setEnabled(corner);
    txtJoint_->setEnabled(optJoint_->isChecked());
    txtJoint_->setText(corner ? "0" : "1");
}

void InstallOptimalNumbering(shell::ShellServices& services) {
    services.optimalNumbering = [](shell::frmDocument& document) {
        frmOptMesh::ShowModal(document);
    };
}

} // namespace quarnel::mesher
