/*
 * Runs a modal dialog that collects the choices for a report and hands them over as one
 * ReportRequest. The constructor builds the controls first and then fills them from the template
 * folder, the printer list and the program's print settings. File names, descriptions and printer
 * names are matched by row number, so the lists must be filled in the same order. Printer and page
 * choices go straight into the shared print settings, while the other choices stay in the controls
 * until the start button is pressed. That handler checks the paper, fills the request, closes the
 * dialog and then calls the generator.
 */
#include "files/windows/frmReportOptions.h"

#include "files/TemplateIndex.h"
#include "model/clsFrame.h"
#include "model/ErrorMessageText.h"
#include "model/Functions.h"
#include "platform/ApiShell.h"
#include "platform/Prompter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QGroupBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace quarnel::files {

namespace fs = std::filesystem;

namespace {

// Both overloads read the bytes as UTF-8, which the Cyrillic captions in this source need.
QString Text(const char* text) {
    return QString::fromUtf8(text);
}

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// The "*.rpt" files of the folder, by name without regard to letter case.
std::vector<std::string> TemplateFiles(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    // With the error code given, a folder that cannot be opened yields an end iterator: the loop
    // is skipped and the list comes back empty.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        const fs::path& path = entry.path();
        std::string extension = path.extension().string();
        // Lower-casing lets "A.RPT" pass as well. The unsigned char parameter matters because
        // std::tolower is undefined for negative values, which bytes above 127 can be.
        std::transform(extension.begin(), extension.end(), extension.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        // The file check drops a folder that happens to be named like "old.rpt".
        if (extension == ".rpt" && entry.is_regular_file(error))
            names.push_back(path.filename().string());
    }
    // Comparing as QString folds the case of Cyrillic letters too, which a byte comparison would
    // not do.
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return Text(a).compare(Text(b), Qt::CaseInsensitive) < 0;
    });
    return names;
}

} // namespace

frmReportOptions::frmReportOptions(bool printMode, clsFrame& frame, Services services,
                                   QWidget* owner)
    : QDialog(owner), printMode_(printMode), frame_(frame), services_(std::move(services)) {
    // The defaults must be in place before Form_Load, which asks the printer catalogue for its
    // names.
    if (!services_.printers) services_.printers = QtPrinters();
    if (!services_.dialogs) services_.dialogs = QtPrintDialogs();
    BuildControls();
    Guard([&] { Form_Load(); });
    // The date of the Bulgarian pages in the Bulgarian short format, whatever
    // the locale the program runs under (under C it would read "17 Dec 2026").
    txtDate->setText(QLocale(QLocale::Bulgarian, QLocale::Bulgaria)
                         .toString(QDate::currentDate(), QLocale::ShortFormat));
}

frmReportOptions::~frmReportOptions() = default;

// The services move into the dialog and live as long as it does. The generator is called from
// inside exec(), in the start button's handler, so the dialog and its services still exist while
// the report is built.
void frmReportOptions::ShowReport(clsFrame& frame, Services services, QWidget* owner) {
    frmReportOptions dialog(false, frame, std::move(services), owner);
    dialog.exec();
}

void frmReportOptions::ShowPrint(clsFrame& frame, Services services, QWidget* owner) {
    frmReportOptions dialog(true, frame, std::move(services), owner);
    dialog.exec();
}

void frmReportOptions::BuildControls() {
    setObjectName("frmReportOptions");
    setWindowTitle(Text("Генератор записка"));
    // setWindowFlags replaces the whole set, so the title bar and the close button have to be
    // named again beside the fixed-size hint.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // Returns the pointer with its own type, so a control can be created, named and stored in one
    // expression. The controls are created without a parent; the layouts give them one, and with
    // it an owner.
    const auto named = [](auto* widget, const char* name) {
        widget->setObjectName(name);
        return widget;
    };

    auto* fraPaper = named(new QGroupBox(Text("Настройки на принтера")), "fraPaper");
    cmbPrinters = named(new QComboBox, "cmbPrinters");
    cmbPrinters->setMinimumWidth(190);
    lblPage = named(new QLabel, "lblPage");
    cmdSetPage = named(new QPushButton, "cmdSetPage");
    cmdSetPage->setIcon(services_.pageSetupPicture);
    cmdSetPage->setIconSize(QSize(22, 22));
    cmdSetPage->setFixedSize(34, 30);
    cmdSetPage->setToolTip(Text("Настройка на страницата"));
    auto* paper = new QGridLayout(fraPaper);
    paper->addWidget(cmbPrinters, 0, 0, 1, 2);
    paper->addWidget(lblPage, 1, 0);
    paper->addWidget(cmdSetPage, 1, 1);

    auto* fraPages = named(new QGroupBox(Text("Страници")), "fraPages");
    chkDate = named(new QCheckBox(Text("Дата")), "chkDate");
    chkDate->setChecked(true);
    txtDate = named(new QLineEdit, "txtDate");
    chkPages = named(new QCheckBox(Text("Номера стр. от")), "chkPages");
    chkPages->setChecked(true);
    txtStartPage = named(new QLineEdit(Text("1")), "txtStartPage");
    txtStartPage->setMaximumWidth(60);
    auto* pages = new QGridLayout(fraPages);
    pages->addWidget(chkDate, 0, 0);
    pages->addWidget(txtDate, 0, 1);
    pages->addWidget(chkPages, 1, 0);
    pages->addWidget(txtStartPage, 1, 1, Qt::AlignLeft);

    auto* fraImage = named(new QGroupBox(Text("Схеми")), "fraImage");
    // The two radio buttons exclude each other because the layout makes them children of the same
    // group box.
    optBitMap = named(new QRadioButton(Text("Bitmap/PNG")), "optBitMap");
    optBitMap->setChecked(true);
    optMetafile = named(new QRadioButton(Text("Metafile")), "optMetafile");
    chkColor = named(new QCheckBox(Text("Цветна скала за резултати")), "chkColor");
    auto* image = new QVBoxLayout(fraImage);
    image->addWidget(optBitMap);
    image->addWidget(optMetafile);
    image->addWidget(chkColor);

    auto* top = new QHBoxLayout;
    top->addWidget(fraPaper);
    top->addWidget(fraPages);
    top->addWidget(fraImage);

    fraTemplate = named(new QGroupBox(Text("Шаблони")), "fraTemplate");
    FileList = named(new QListWidget, "FileList");
    lstTemplate = named(new QListWidget, "lstTemplate");
    lstPages = named(new QListWidget, "lstPages");
    auto* lists = new QGridLayout(fraTemplate);
    const char* headings[] = {"  Файл", "  Описание", "  Страници"};
    const char* labelNames[] = {"lblFileList", "lblDesc", "lblPages"};
    QListWidget* listWidgets[] = {FileList, lstTemplate, lstPages};
    // Column i takes heading i in row 0 and list i in row 1, so the three arrays must keep the
    // same order.
    for (int i = 0; i < 3; ++i) {
        lists->addWidget(named(new QLabel(Text(headings[i])), labelNames[i]), 0, i);
        listWidgets[i]->setMinimumHeight(170);
        listWidgets[i]->setMinimumWidth(i == 2 ? 440 : 150);
        lists->addWidget(listWidgets[i], 1, i);
    }
    lists->setColumnStretch(0, 2);
    lists->setColumnStretch(1, 3);
    lists->setColumnStretch(2, 4);

    fraCaption = named(new QGroupBox(Text("Заглавие на схемата")), "fraCaption");
    txtCaption = named(new QLineEdit, "txtCaption");
    (new QVBoxLayout(fraCaption))->addWidget(txtCaption);

    cmdShowTitleInfo = named(new QPushButton(Text("Заглавна информация")), "cmdShowTitleInfo");
    // Since the button is disabled without a function, its click handler can call titleInformation
    // without testing it.
    cmdShowTitleInfo->setEnabled(static_cast<bool>(services_.titleInformation));
    cmdShowTemplate = named(new QPushButton(Text("Редактор шаблони")), "cmdShowTemplate");
    cmdOK = named(new QPushButton(Text("Старт")), "cmdOK");
    cmdOK->setDefault(true);
    cmdCancel = named(new QPushButton(Text("Отказ")), "cmdCancel");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdShowTitleInfo);
    buttons->addWidget(cmdShowTemplate);
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(fraTemplate);
    layout->addWidget(fraCaption);
    layout->addLayout(buttons);
    // The parts of the other mode are hidden, not left out. Form_Load can therefore fill the same
    // lists in both modes, and cmdOK_Click decides by printMode_ which controls to read.
    fraTemplate->setVisible(!printMode_);
    cmdShowTemplate->setVisible(!printMode_);
    fraCaption->setVisible(printMode_);
    if (printMode_) txtCaption->setFocus();
    // Ties the window to its layout's size hint, so it shrinks to fit when the template group is
    // hidden.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    // The activated signal comes from the user's choice and not from setCurrentIndex, so code that
    // selects an entry must call the handler itself, as ListPrinters does for the PDF entry.
    connect(cmbPrinters, &QComboBox::activated, this, [this](int index) { cmbPrinters_Click(index); });
    connect(cmdSetPage, &QPushButton::clicked, this, [this] { cmdSetPage_Click(); });
    // The signal comes on a change only. Both boxes start ticked and both fields start enabled, so
    // they agree from the beginning.
    connect(chkDate, &QCheckBox::toggled, txtDate, &QWidget::setEnabled);
    connect(chkPages, &QCheckBox::toggled, txtStartPage, &QWidget::setEnabled);
    connect(FileList, &QListWidget::currentRowChanged, this, [this] { FileList_Click(); });
    connect(lstTemplate, &QListWidget::currentRowChanged, this, [this] { lstTemplate_Click(); });
    for (QListWidget* list : {FileList, lstTemplate})
        connect(list, &QListWidget::itemDoubleClicked, this, [this] { cmdShowTemplate_Click(); });
    connect(cmdShowTemplate, &QPushButton::clicked, this, [this] { cmdShowTemplate_Click(); });
    connect(cmdShowTitleInfo, &QPushButton::clicked, this, [this] {
        Guard([&] { services_.titleInformation(*this); });
    });
}

void frmReportOptions::Form_Load() {
    // Filling and selecting would otherwise run the click handlers while the lists are half built.
    // The pages are listed once, explicitly, after both selections are made.
    const QSignalBlocker files(FileList), descriptions(lstTemplate);
    for (const std::string& name : TemplateFiles(services_.templateFolder))
        FileList->addItem(Text(name));
    ListTemplates();
    // The second template is preselected when there is one: three files give row 1, a single file
    // gives row 0. With no files nothing becomes current and ListPages returns at once.
    const int chosen = FileList->count() >= 2 ? 1 : 0;
    FileList->setCurrentRow(chosen);
    lstTemplate->setCurrentRow(chosen);
    ListPages();
    ShowPaperSize();
    ListPrinters();
}

// Row i here describes row i of FileList. The click handlers rely on this when they copy a row
// number from one list to the other.
void frmReportOptions::ListTemplates() {
    lstTemplate->clear();
    for (int i = 0; i < FileList->count(); ++i) {
        const std::string name = FileList->item(i)->text().toStdString();
        const std::string description =
            TemplateDescription((fs::path(services_.templateFolder) / name).string());
        // A template without a description keeps its place by its name.
        lstTemplate->addItem(Text(description.empty() ? name : description));
    }
}

// Gives an empty path when no file is current, which StartComposer takes as "no template".
std::string frmReportOptions::SelectedTemplate() const {
    const QListWidgetItem* item = FileList->currentItem();
    if (item == nullptr) return {};
    return (fs::path(services_.templateFolder) / item->text().toStdString()).string();
}

void frmReportOptions::ListPages() {
    if (FileList->currentItem() == nullptr) return;
    const std::optional<std::vector<std::string>> titles = TemplatePageTitles(SelectedTemplate());
    if (!titles) return;
    lstPages->clear();
    for (const std::string& title : *titles) {
        auto* item = new QListWidgetItem(Text(title), lstPages);
        // Pages start ticked, and choosing another template rebuilds the list, so earlier ticks
        // are not carried over. Row i later becomes Pages[i] of the request.
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
}

void frmReportOptions::ListPrinters() {
    printerNames_ = services_.printers->Names();
    cmbPrinters->clear();
    for (const std::string& name : printerNames_)
        cmbPrinters->addItem(Text(name));
    // The PDF entry follows the printers, so its index equals the size of printerNames_: with two
    // printers they have 0 and 1, and PDF has 2.
    cmbPrinters->addItem(Text(PdfEntry));
    const PrintSettings& settings = ProgramPrintSettings();
    const std::string current =
        settings.Printer.empty() ? services_.printers->DefaultName() : settings.Printer;
    const auto found = std::find(printerNames_.begin(), printerNames_.end(), current);
    // An output file in the settings takes precedence over a printer name. When the printer is
    // found it is just selected, without running the click handler, so the paper settings stay as
    // they are.
    if (settings.OutputFile.empty() && found != printerNames_.end()) {
        cmbPrinters->setCurrentIndex(static_cast<int>(found - printerNames_.begin()));
        return;
    }
    // No printer to print on: the reports go into a PDF file.
    cmbPrinters->setCurrentIndex(cmbPrinters->count() - 1);
    cmbPrinters_Click(cmbPrinters->count() - 1);
}

// Orientation 1 reads as portrait and any other value as landscape: A3 with orientation 2 gives
// "A3_Landscape". The same text goes into the request as PageSize, so changing it affects more
// than the label.
std::string frmReportOptions::PaperLabel(const PrintSettings& settings) {
    const std::string paper = settings.PaperSize == PrintSettings::A3   ? "A3"
                              : settings.PaperSize == PrintSettings::A4 ? "A4"
                                                                        : "Нестандартна";
    return paper + "_" + (settings.Orientation == 1 ? "Portrait" : "Landscape");
}

void frmReportOptions::ShowPaperSize() {
    lblPage->setText(Text(PaperLabel(ProgramPrintSettings())));
}

void frmReportOptions::cmbPrinters_Click(int index) {
    Guard([&] {
        PrintSettings& settings = ProgramPrintSettings();
        // An index within printerNames_ is a printer; anything else is treated as the PDF entry.
        // Each branch clears the other's field, so Printer and OutputFile are not both left set.
        if (index >= 0 && index < static_cast<int>(printerNames_.size())) {
            settings.Printer = printerNames_[static_cast<std::size_t>(index)];
            settings.OutputFile.clear();
            services_.printers->Paper(settings.Printer, settings.PaperSize, settings.Orientation);
        } else {
            settings.Printer.clear();
            // A file name already in the settings is kept; the default in the home folder fills in
            // only when there is none.
            if (settings.OutputFile.empty())
                settings.OutputFile = QDir::home().filePath("Quarnel.pdf").toStdString();
        }
        ShowPaperSize();
    });
}

void frmReportOptions::cmdSetPage_Click() {
    Guard([&] {
        PrintSettings& settings = ProgramPrintSettings();
        // The page setup works on a temporary printer. The program's settings are written back
        // only if PageSetup returns true, and otherwise remain unchanged.
        QPrinter printer;
        ApplySettings(settings, printer);
        if (services_.dialogs->PageSetup(printer, this)) TakeSettings(printer, settings);
        ShowPaperSize();
    });
}

void frmReportOptions::FileList_Click() {
    Guard([&] {
        const int index = FileList->currentRow();
        if (index != lstTemplate->currentRow() && index < lstTemplate->count()) {
            // The other list follows silently, so lstTemplate_Click does not run in reply to a
            // move made here.
            const QSignalBlocker quiet(lstTemplate);
            lstTemplate->setCurrentRow(index);
        }
        ListPages();
    });
}

// Moves the file list and leaves the rest to its handler. Clicking description 2 sets file row 2,
// FileList_Click then finds both rows equal, skips the copying and lists the pages.
void frmReportOptions::lstTemplate_Click() {
    const int index = lstTemplate->currentRow();
    if (index != FileList->currentRow() && index < FileList->count())
        FileList->setCurrentRow(index); // runs the file list's click
}

void frmReportOptions::cmdShowTemplate_Click() {
    Guard([&] {
        if (services_.launcher == nullptr) return;
        StartComposer(*services_.launcher, *services_.prompter, services_.programReportFolder,
                      SelectedTemplate());
    });
}

void frmReportOptions::StartComposer(platform::AppLauncher& launcher,
                                     platform::Prompter& prompter,
                                     const std::string& programReportFolder,
                                     const std::string& templateFile) {
    const std::string program = (fs::path(programReportFolder) / "report").string();
    std::vector<std::string> arguments;
    // An empty name is left out altogether, since passing it would give the composer an empty
    // argument.
    if (!templateFile.empty()) arguments.push_back(templateFile);
    if (!launcher.Start(program, arguments))
        prompter.Warn("Програмата за шаблони '" + program + "' не е намерена.", "Quarnel");
}

void frmReportOptions::cmdOK_Click() {
    Guard([&] {
        const PrintSettings& settings = ProgramPrintSettings();
        // Tested before anything else, so on other paper the dialog stays open with its entries
        // and the frame is not touched.
        if (settings.PaperSize != PrintSettings::A3 && settings.PaperSize != PrintSettings::A4) {
            services_.prompter->Inform("Трябва да изберете лист А3 или А4", "Генератор записка");
            return;
        }
        ReportRequest request;
        request.FrontPage = !printMode_;
        if (printMode_) {
            request.RptFile = (fs::path(services_.programReportFolder) / "blank.rpt").string();
            // One ticked page, matching the one-page template of print mode.
            request.Pages = {true};
            request.Title = txtCaption->text().toStdString();
        } else {
            request.RptFile = SelectedTemplate();
            for (int i = 0; i < lstPages->count(); ++i)
                request.Pages.push_back(lstPages->item(i)->checkState() == Qt::Checked);
        }
        request.ImageType = optMetafile->isChecked() ? "Metafile" : "Bitmap";
        request.sDate = chkDate->isChecked() ? txtDate->text().toStdString() : "";
        // Stays -1 when page numbers are switched off.
        request.Page = -1;
        if (chkPages->isChecked()) {
            // Rounds to a whole number, with halves going to the even neighbour in the default
            // rounding mode: 2.5 gives 2 and 3.5 gives 4.
            const double first = std::nearbyint(Functions::NumVal(txtStartPage->text().toStdString()));
            // The negated comparison also catches NaN, which a plain "greater than" would let
            // through. The cast below is undefined for values outside the range of int32_t.
            if (!(std::fabs(first) <= 2147483647.0)) RaiseError(ErrorNumber::Overflow);
            request.Page = static_cast<int32_t>(first);
        }
        // The colour scale travels through the frame and not through the request, so it must be
        // set before the generator runs.
        frame_.ShowColorScale = chkColor->isChecked();
        // Closes the dialog first, and processing the pending events lets it vanish from the
        // screen before the generator starts. The request already holds copies of the typed texts.
        accept();
        QCoreApplication::processEvents();
        request.PageSize = PaperLabel(ProgramPrintSettings());
        if (services_.generate) services_.generate(request);
    });
}

} // namespace quarnel::files
