#include "files/windows/frmPreview.h"

#include <filesystem>

#include "files/PreviewPage.h"
#include "files/windows/PreviewPictures.h"
#include "model/ErrorMessageText.h"
#include "model/Global.h"
#include "model/HtmlText.h"
#include "platform/ApiIEPageSetup.h"
#include "platform/Prompter.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QDesktopServices>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
#include <QScreen>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolBar>
#include <QUrl>

#include <stdexcept>

namespace quarnel::files {

namespace {

QString Text(const char* text) {
    return QString::fromUtf8(text);
}

// The browser's print commands.
constexpr int PrintCommandId = 6, PrintPreviewCommandId = 7, PageSetupCommandId = 8;

struct Button {
    const char* key;
    const char* tip;
    const char* program; // the outside program of an opening button
};
constexpr Button Buttons[] = {
    {"PrintSetup", "Настройка на страницата", nullptr},
    {"PrintPreview", "Преглед преди печат", nullptr},
    {"Print", "Печат", nullptr},
    {"IE", "Отвори в уеб браузъра", "iexplore.exe"},
    {"Word", "Отвори в текстообработващата програма", "WinWord.exe"},
    {"OO", "Отвори в офис пакета", "soffice.exe"},
    {"Exit", "Затвори прегледа", nullptr},
};

// The height a report page keeps for its header, title and footer beside
// its picture.
constexpr double HeaderRoomMm = 60;

// The resolution a vector picture is printed at, in dots per inch.
constexpr double PrintDpi = 300;

// The resolution the viewer lays its pages out in.
double ScreenDpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->logicalDotsPerInchY() : 96.0;
}

// The box a picture of a page is fitted into, in the viewer's pixels: the
// printed page's area less the room of a report page's header, title and
// footer beside the picture.
QSizeF PictureBox(const QPageLayout& layout) {
    const QRectF area = layout.paintRect(QPageLayout::Millimeter);
    const double pixelsPerMm = ScreenDpi() / 25.4;
    return QSizeF(area.width() * pixelsPerMm,
                  std::max(area.height() - HeaderRoomMm, area.height() / 2) * pixelsPerMm);
}

} // namespace

frmPreview::frmPreview(QWidget* owner, platform::Prompter& prompter, ButtonPicture picture,
                       AppOpener openAppFile, std::unique_ptr<PrintDialogs> dialogs)
    : QMainWindow(owner, Qt::Window), prompter_(prompter), openAppFile_(std::move(openAppFile)),
      dialogs_(dialogs ? std::move(dialogs) : QtPrintDialogs()),
      printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)),
      page_(std::make_unique<PreviewPage>()) {
    setObjectName("frmPreview");
    setWindowTitle(Text("Преглед"));
    tbr_ = addToolBar(Text("Преглед"));
    tbr_->setObjectName("tbr");
    tbr_->setMovable(false);
    tbr_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    for (const Button& button : Buttons) {
        QAction* action = tbr_->addAction(picture(button.key), Text(button.tip));
        action->setObjectName(button.key);
        action->setProperty("Key", button.key);
        action->setToolTip(Text(button.tip));
        if (button.program != nullptr) action->setEnabled(static_cast<bool>(openAppFile_));
        const std::string key = button.key;
        connect(action, &QAction::triggered, this, [this, key] { ButtonClick(key); });
    }
    brwPreview_ = new QTextBrowser(this);
    brwPreview_->setObjectName("brwPreview");
    brwPreview_->setOpenLinks(false);
    connect(brwPreview_, &QTextBrowser::anchorClicked, this,
            [this](const QUrl& link) { Guard([&] { LinkClicked(link); }); });
    setCentralWidget(brwPreview_);
}

frmPreview::~frmPreview() = default;

void frmPreview::Display(const std::string& file) {
    try {
        fileShown_ = file;
        if (!isVisible() || isMinimized()) {
            // The whole screen also where no window manager maximises.
            if (const QScreen* screen = parentWidget() ? parentWidget()->screen() : this->screen())
                setGeometry(screen->availableGeometry());
            showMaximized();
        }
        // A page may be asked for at one of its anchors: "page.html#name".
        std::error_code error;
        const std::size_t mark = file.rfind('#');
        if (mark != std::string::npos && !std::filesystem::exists(file, error) &&
            std::filesystem::is_regular_file(file.substr(0, mark), error)) {
            ShowFile(file.substr(0, mark));
            brwPreview_->scrollToAnchor(QString::fromStdString(file.substr(mark + 1)));
        } else {
            ShowFile(file);
        }
    } catch (...) {
        // The viewer itself shows what it cannot read.
    }
}

void frmPreview::ShowFile(const std::string& file) {
    *page_ = ReadPreviewPage(file);
    QTextDocument* document = brwPreview_->document();
    document->setDefaultFont(QGuiApplication::font());
    brwPreview_->setLineWrapMode(QTextEdit::WidgetWidth);
    const QString folder = QString::fromStdString(page_->folder);
    brwPreview_->setSearchPaths({folder});
    document->setBaseUrl(QUrl::fromLocalFile(folder));
    switch (page_->kind) {
    case PreviewPage::Kind::Html:
        ShowPage();
        break;
    case PreviewPage::Kind::Text:
        // The columns of a listing stay in line.
        brwPreview_->setLineWrapMode(QTextEdit::NoWrap);
        document->setDefaultFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        brwPreview_->setPlainText(QString::fromStdString(page_->text));
        break;
    case PreviewPage::Kind::Missing:
        brwPreview_->setHtml(QString::fromStdString("<h3>Файлът не е намерен</h3><p>" +
                                                    HtmlEscape(file) + "</p>"));
        break;
    }
}

void frmPreview::ShowPage() {
    brwPreview_->setHtml(QString::fromStdString(page_->Html()));
    FitImages();
}

void frmPreview::FitImages() {
    ApplySettings(ProgramPrintSettings(), *printer_);
    PreviewPictures pictures;
    QTextDocument& document = *brwPreview_->document();
    pictures.Place(document, *page_, PictureBox(printer_->pageLayout()));
    pictures.ForScreen(document, brwPreview_->devicePixelRatioF());
}

void frmPreview::LinkClicked(const QUrl& link) {
    if (link.scheme() == "field") {
        EditField(link.path().toULongLong());
        return;
    }
    if (link.isRelative() && link.path().isEmpty()) {
        brwPreview_->scrollToAnchor(link.fragment());
        return;
    }
    const QUrl target = QUrl::fromLocalFile(QString::fromStdString(page_->folder)).resolved(link);
    if (target.isLocalFile() && QFileInfo::exists(target.toLocalFile())) {
        Display(target.toLocalFile().toStdString());
        return;
    }
    QDesktopServices::openUrl(target);
}

void frmPreview::EditField(std::size_t index) {
    const std::optional<std::string> value =
        prompter_.Input("Нова стойност:", "Преглед", page_->Field(index));
    if (!value) return;
    page_->SetField(index, *value);
    ShowPage();
}

void frmPreview::ButtonClick(std::string_view key) {
    Guard([&] {
        if (key == "PrintSetup")
            PrintCommand(PageSetupCommandId);
        else if (key == "PrintPreview")
            PrintCommand(PrintPreviewCommandId);
        else if (key == "Print")
            PrintCommand(PrintCommandId);
        else if (key == "Exit")
            hide();
        else
            for (const Button& button : Buttons)
                if (button.program != nullptr && key == button.key && openAppFile_)
                    openAppFile_(button.program, fileShown_);
    });
}

bool frmPreview::CommandEnabled() const {
    return page_->kind != PreviewPage::Kind::Missing && !brwPreview_->document()->isEmpty();
}

void frmPreview::PrintCommand(int command) {
    try {
        if (CommandEnabled()) {
            RunCommand(command);
            return;
        }
        Global::Message(command == PrintCommandId ? "The Print command is currently disabled."
                        : command == PageSetupCommandId
                            ? "The Print Setup command is currently disabled."
                            : "The Print Preview command is currently disabled.");
    } catch (const std::exception& error) {
        Global::Message(std::string("Print command Error: ") + error.what());
    }
}

void frmPreview::RunCommand(int command) {
    PrintSettings& settings = ProgramPrintSettings();
    ApplySettings(settings, *printer_);
    switch (command) {
    case PageSetupCommandId:
        if (dialogs_->PageSetup(*printer_, this)) TakeSettings(*printer_, settings);
        break;
    case PrintPreviewCommandId:
        dialogs_->PrintPreview(*printer_, this, [this](QPrinter* printer) { PrintPages(printer); });
        break;
    default:
        if (dialogs_->Print(*printer_, this)) PrintPages(printer_.get());
        break;
    }
}

std::unique_ptr<QTextDocument> frmPreview::PrintedDocument(const QPageLayout& layout) const {
    const QTextDocument& shown = *brwPreview_->document();
    if (page_->kind != PreviewPage::Kind::Html)
        return std::unique_ptr<QTextDocument>(shown.clone());
    auto document = std::make_unique<QTextDocument>();
    document->setDefaultFont(shown.defaultFont());
    document->setBaseUrl(QUrl::fromLocalFile(QString::fromStdString(page_->folder)));
    document->setHtml(QString::fromStdString(page_->PrintHtml()));
    PreviewPictures pictures;
    pictures.Place(*document, *page_, PictureBox(layout));
    pictures.ForPrinting(*document, PrintDpi / ScreenDpi());
    return document;
}

void frmPreview::PrintPages(QPrinter* printer) const {
    const std::unique_ptr<QTextDocument> document = PrintedDocument(printer->pageLayout());
    // Laid out in the viewer's units, drawn scaled to the printer's.
    const double dpi = ScreenDpi();
    const QRectF area = printer->pageLayout().paintRect(QPageLayout::Inch);
    const QSizeF page(area.width() * dpi, area.height() * dpi);
    document->setPageSize(page);
    QPainter painter(printer);
    if (!painter.isActive()) throw std::runtime_error("the printer cannot be opened");
    const double scale = printer->logicalDpiY() / dpi;
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QAbstractTextDocumentLayout* layout = document->documentLayout();
    for (int p = 0; p < document->pageCount(); ++p) {
        if (p > 0) printer->newPage();
        painter.save();
        painter.translate(0, -p * page.height());
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = QRectF(0, p * page.height(), page.width(), page.height());
        painter.setClipRect(context.clip);
        layout->draw(&painter, context);
        painter.restore();
    }
}

} // namespace quarnel::files
