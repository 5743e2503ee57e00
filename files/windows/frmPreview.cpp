#include "files/windows/frmPreview.h"

#include "files/PreviewPage.h"
#include "files/PrintSettings.h"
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
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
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

class QtPrintDialogs final : public PrintDialogs {
public:
    bool PageSetup(QPrinter& printer, QWidget* owner) override {
        QPageSetupDialog dialog(&printer, owner);
        return dialog.exec() == QDialog::Accepted;
    }
    bool Print(QPrinter& printer, QWidget* owner) override {
        QPrintDialog dialog(&printer, owner);
        return dialog.exec() == QDialog::Accepted;
    }
    void PrintPreview(QPrinter& printer, QWidget* owner,
                      const std::function<void(QPrinter*)>& paint) override {
        QPrintPreviewDialog dialog(&printer, owner);
        QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, paint);
        dialog.exec();
    }
};

// The program's print settings into the printer, and back.
void ApplySettings(const PrintSettings& settings, QPrinter& printer) {
    if (!settings.OutputFile.empty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(settings.OutputFile));
    } else {
        printer.setOutputFormat(QPrinter::NativeFormat);
        if (!settings.Printer.empty()) printer.setPrinterName(QString::fromStdString(settings.Printer));
    }
    printer.setPageSize(QPageSize(settings.PaperSize == 8 ? QPageSize::A3 : QPageSize::A4));
    printer.setPageOrientation(settings.Orientation == 2 ? QPageLayout::Landscape
                                                         : QPageLayout::Portrait);
    const platform::PageMargins& margins = platform::ProgramPageMargins();
    printer.setPageMargins(QMarginsF(margins.left, margins.top, margins.right, margins.bottom),
                           QPageLayout::Millimeter);
}

void TakeSettings(const QPrinter& printer, PrintSettings& settings) {
    if (printer.outputFormat() == QPrinter::NativeFormat) {
        settings.Printer = printer.printerName().toStdString();
        settings.OutputFile.clear();
    } else {
        settings.OutputFile = printer.outputFileName().toStdString();
    }
    const QPageLayout layout = printer.pageLayout();
    settings.PaperSize = layout.pageSize().id() == QPageSize::A3 ? 8 : 9;
    settings.Orientation = layout.orientation() == QPageLayout::Landscape ? 2 : 1;
    const QMarginsF margins = layout.margins(QPageLayout::Millimeter);
    platform::ProgramPageMargins() = {margins.bottom(), margins.left(), margins.top(), margins.right()};
}

// The resolution the viewer lays its pages out in.
double ScreenDpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->logicalDotsPerInchY() : 96.0;
}

} // namespace

frmPreview::frmPreview(QWidget* owner, platform::Prompter& prompter, ButtonPicture picture,
                       AppOpener openAppFile, std::unique_ptr<PrintDialogs> dialogs)
    : QMainWindow(owner, Qt::Window), prompter_(prompter), openAppFile_(std::move(openAppFile)),
      dialogs_(dialogs ? std::move(dialogs) : std::make_unique<QtPrintDialogs>()),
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
        ShowFile(file);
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

void frmPreview::PrintPages(QPrinter* printer) const {
    std::unique_ptr<QTextDocument> document(brwPreview_->document()->clone());
    // Laid out in the viewer's units, drawn scaled to the printer's.
    const double dpi = ScreenDpi();
    const QRectF area = printer->pageLayout().paintRect(QPageLayout::Inch);
    const QSizeF page(area.width() * dpi, area.height() * dpi);
    document->setPageSize(page);
    QPainter painter(printer);
    if (!painter.isActive()) throw std::runtime_error("the printer cannot be opened");
    const double scale = printer->logicalDpiY() / dpi;
    painter.scale(scale, scale);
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
