#include "report/windows/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDrag>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScrollBar>

#include <algorithm>
#include <filesystem>

#include "files/DeckText.h"
#include "files/SafeFile.h"
#include "model/ErrorMessageText.h"
#include "platform/Prompter.h"
#include "report/ReportTemplate.h"
#include "report/windows/frmPage.h"

namespace quarnel::report {

namespace fs = std::filesystem;

namespace {

constexpr const char* Title = "Report";
constexpr const char* TemplateFilter = "Темплейт (*.rpt)|*.rpt";
constexpr int Margin = 8; // the list's left edge, and the gaps around the controls (pixels)

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

bool IsFile(const std::string& path) {
    std::error_code error;
    return !path.empty() && fs::is_regular_file(path, error);
}

std::string Entry(long n, const std::string& heading) {
    return std::to_string(n) + ": " + heading;
}

// The heading of a page block as its entry shows it: the lines between the
// block's "<TITLE>" and "</TITLE>", each followed by one blank.
std::string BlockHeading(const std::vector<std::string>& block) {
    std::string heading;
    auto line = std::find(block.begin(), block.end(), "<TITLE>");
    if (line == block.end()) return heading;
    while (++line != block.end() && *line != "</TITLE>")
        heading += *line + " ";
    return heading;
}

// The heading typed in the page dialog as its entry shows it: on one line.
std::string TypedHeading(std::string heading) {
    std::replace(heading.begin(), heading.end(), '\n', ' ');
    return heading;
}

void WriteLines(const std::string& path, const std::vector<std::string>& lines) {
    files::DeckWriter out;
    for (const std::string& line : lines)
        out.Line(line);
    files::WriteWhole(path, out.Bytes());
}

} // namespace

frmMain::frmMain(platform::Prompter& prompter, std::string workFolder, std::string reportFolder,
                 PageDialogShow showPage)
    : WorkFolder(std::move(workFolder)), prompter_(prompter),
      reportFolder_(std::move(reportFolder)), showPage_(std::move(showPage)) {
    if (!showPage_) showPage_ = [](frmPage& page) { page.exec(); };
    setObjectName("frmMain");
    auto* client = new QWidget(this);
    setCentralWidget(client);
    client->installEventFilter(this);

    lblTitle_ = new QLabel(" Заглавие", client);
    txtTitle_ = new QLineEdit(client);
    txtTitle_->setObjectName("txtTitle");
    connect(txtTitle_, &QLineEdit::textEdited, this, [this] { changed_ = true; });

    lstPages_ = new QListWidget(client);
    lstPages_->setObjectName("lstPages");
    lstPages_->setSelectionMode(QAbstractItemView::SingleSelection);
    lstPages_->setUniformItemSizes(true);
    lstPages_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    lstPages_->viewport()->setAcceptDrops(true);
    lstPages_->viewport()->installEventFilter(this);
    connect(lstPages_, &QListWidget::itemDoubleClicked, this,
            [this] { Command([this] { EditPage(); }); });

    // The floating image of a dragged entry, in the selection colours.
    txtDrag_ = new QLineEdit(client);
    txtDrag_->setObjectName("txtDrag");
    txtDrag_->setReadOnly(true);
    txtDrag_->setFrame(false);
    txtDrag_->setFocusPolicy(Qt::NoFocus);
    txtDrag_->setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette selection = txtDrag_->palette();
    selection.setColor(QPalette::Base, selection.color(QPalette::Highlight));
    selection.setColor(QPalette::Text, selection.color(QPalette::HighlightedText));
    txtDrag_->setPalette(selection);
    txtDrag_->hide();

    BuildMenus();
    resize(520, 420);
}

void frmMain::BuildMenus() {
    struct Item {
        const char* name;
        const char* text;
        QKeySequence shortcut;
        std::function<void()> command;
    };
    const auto fill = [this](QMenu* menu, std::initializer_list<Item> items) {
        for (const Item& item : items) {
            QAction* action = menu->addAction(item.text);
            action->setObjectName(item.name);
            action->setShortcut(item.shortcut);
            connect(action, &QAction::triggered, this,
                    [this, command = item.command] { Command(command); });
        }
    };
    fill(menuBar()->addMenu("&Файл"),
         {{"mnuFileNew", "&Нов", QKeySequence("Ctrl+N"),
           [this] {
               if (MayDiscard()) New();
           }},
          {"mnuFileOpen", "&Отвори", QKeySequence("Ctrl+O"), [this] { Open(); }},
          {"mnuFileSave", "&Запис", QKeySequence("Ctrl+S"), [this] { Save(); }},
          {"mnuFileSaveAs", "Запис &като...", QKeySequence("Ctrl+T"), [this] { SaveAs(); }}});
    mnuPage_ = menuBar()->addMenu("&Страници");
    fill(mnuPage_,
         {{"mnuPageAdd", "&Добави", QKeySequence("Ctrl+A"), [this] { AddPage(); }},
          {"mnuPageInsert", "&Вмъкни", QKeySequence("Ctrl+I"), [this] { InsertPage(); }},
          {"mnuPageEdit", "&Промени", QKeySequence("Ctrl+E"), [this] { EditPage(); }},
          {"mnuPageDelete", "&Изтрий", QKeySequence(Qt::Key_Delete), [this] { DeletePage(); }},
          {"mnuPageMoveUp", "Мести на&горе", QKeySequence("Ctrl+U"), [this] { MoveUp(); }},
          {"mnuPageMoveDown", "Мести &надолу", QKeySequence("Ctrl+D"), [this] { MoveDown(); }}});
    QAction* exit = menuBar()->addAction("&Изход");
    exit->setObjectName("mnuExit");
    connect(exit, &QAction::triggered, this, &QWidget::close);
}

void frmMain::LayOut() {
    const QSize client = centralWidget()->size();
    const int boxHeight = txtTitle_->sizeHint().height();
    const int labelWidth = lblTitle_->sizeHint().width();
    lblTitle_->setGeometry(Margin, Margin, labelWidth, boxHeight);
    const int titleLeft = Margin + labelWidth + Margin / 2;
    txtTitle_->setGeometry(titleLeft, Margin, std::abs(client.width() - titleLeft - Margin),
                           boxHeight);
    const int listTop = Margin + boxHeight + Margin;
    lstPages_->setGeometry(Margin, listTop, std::abs(client.width() - 2 * Margin),
                           std::abs(client.height() - listTop - Margin));
}

void frmMain::Command(const std::function<void()>& body) {
    try {
        body();
    } catch (...) {
        Fail(ErrorMessageText(CurrentError()));
    }
}

void frmMain::Report(const std::string& text) {
    prompter_.Inform(text, Title);
}

void frmMain::Fail(const std::string& text) {
    prompter_.Critical(text, Title);
}

bool frmMain::MayDiscard() {
    if (!changed_) return true;
    switch (prompter_.Ask("Шаблонът е променен. Да бъде ли записан?", Title,
                          platform::Prompter::Buttons::YesNoCancel)) {
    case platform::Prompter::Answer::Yes:
        return Save();
    case platform::Prompter::Answer::No:
        return true;
    default:
        return false;
    }
}

// ---- the template ----

std::string frmMain::TemplateName() const {
    return IsFile(TemplateFile) ? fs::path(TemplateFile).filename().string() : "";
}

std::string frmMain::PageFileName(long n) const {
    return WorkFolder + "/" + TemplateName() + "." + std::to_string(n);
}

void frmMain::UpdateCaption() {
    setWindowTitle(Q("Шаблон Записка - " + TemplateName()));
}

void frmMain::Start(const std::string& argument) {
    New();
    if (argument.empty()) return;
    if (!IsFile(argument)) {
        Report("Шаблонът " + argument + " не е намерен.");
        return;
    }
    TemplateFile = argument;
    Command([this] { OpenTemplate(); });
}

void frmMain::New() {
    TemplateFile = WorkFolder + "/new.rpt";
    IsNew = true;
    PageFiles.clear();
    lstPages_->clear();
    changed_ = false;
    UpdateCaption();
}

void frmMain::Open() {
    if (!MayDiscard()) return;
    const std::optional<std::string> path = prompter_.OpenFileName(
        {"Отвори", TemplateFilter, "rpt", reportFolder_ + "/Default.rpt", false});
    if (!path) return;
    TemplateFile = *path;
    OpenTemplate();
}

void frmMain::OpenTemplate() {
    txtTitle_->clear();
    const TemplateContent content = ReadTemplate(files::ReadWhole(TemplateFile));
    if (content.hasReport) {
        lstPages_->clear();
        PageCount = 0;
        PageFiles.clear();
        txtTitle_->setText(Q(content.title));
        for (const TemplatePage& page : content.pages) {
            const long n = ++PageCount;
            const std::string path = PageFileName(n);
            PageFiles[n] = path;
            std::vector<std::string> block = page.lines;
            if (block.size() > 1) block[1] = files::PrintLong(n);
            WriteLines(path, block);
            if (page.complete) InsertEntry(lstPages_->count(), n, BlockHeading(block));
        }
    }
    IsNew = false;
    changed_ = false;
    UpdateCaption();
    if (lstPages_->count() > 0) Select(0);
    if (lstPages_->isVisible()) lstPages_->setFocus();
}

bool frmMain::Save() {
    if (IsNew) return SaveAs();
    try {
        std::vector<std::vector<std::string>> pages;
        for (int i = 0; i < lstPages_->count(); ++i) {
            const long n = lstPages_->item(i)->data(ItemNumberRole).toLongLong();
            const auto file = PageFiles.find(n);
            if (file != PageFiles.end() && IsFile(file->second))
                pages.push_back(TextLines(files::ReadWhole(file->second)));
            else
                Report("Страница " + std::to_string(i + 1) + " не е намерена!");
        }
        files::ReplaceWhole(TemplateFile, TemplateBytes(txtTitle_->text().toStdString(), pages));
        changed_ = false;
        return true;
    } catch (...) {
        Fail("Шаблонът " + TemplateFile + " не е записан.\n" + ErrorMessageText(CurrentError()));
        return false;
    }
}

bool frmMain::SaveAs() {
    const std::optional<std::string> path = prompter_.SaveFileName(
        {"Запис като...", TemplateFilter, "rpt", reportFolder_ + "/Default.rpt", true});
    if (!path) return false;
    TemplateFile = *path;
    IsNew = false;
    const bool saved = Save();
    UpdateCaption();
    return saved;
}

void frmMain::closeEvent(QCloseEvent* event) {
    if (MayDiscard())
        event->accept();
    else
        event->ignore();
}

// ---- the pages ----

int frmMain::Selected() const {
    return lstPages_->currentItem() && lstPages_->currentItem()->isSelected()
               ? lstPages_->currentRow()
               : -1;
}

void frmMain::Select(int row) {
    lstPages_->setCurrentRow(row);
}

void frmMain::InsertEntry(int row, long n, const std::string& heading) {
    auto* item = new QListWidgetItem(Q(Entry(n, heading)));
    item->setData(ItemNumberRole, static_cast<qlonglong>(n));
    lstPages_->insertItem(row, item);
}

std::optional<std::string> frmMain::RunPage(long n, const std::string& pageFile, bool parse) {
    frmPage page(prompter_, this);
    page.PageFile = pageFile;
    page.PageNum = n;
    if (parse) page.Parse();
    page.setWindowTitle(Q("Страница " + std::to_string(n)));
    showPage_(page);
    if (!page.IsOK) return std::nullopt;
    return TypedHeading(page.Heading());
}

void frmMain::NewPageAt(int row) {
    const long n = PageCount + 1;
    const std::string pageFile = PageFileName(n);
    const std::optional<std::string> heading = RunPage(n, pageFile, false);
    if (!heading) return;
    PageCount = n;
    PageFiles[n] = pageFile;
    InsertEntry(row, n, *heading);
    changed_ = true;
}

void frmMain::AddPage() {
    NewPageAt(lstPages_->count());
    Select(lstPages_->count() - 1);
}

void frmMain::InsertPage() {
    const int row = Selected();
    if (row < 0) return AddPage();
    NewPageAt(row);
    Select(row);
}

void frmMain::EditPage() {
    const int row = Selected();
    if (row < 0) return;
    QListWidgetItem* item = lstPages_->item(row);
    const long n = item->data(ItemNumberRole).toLongLong();
    if (n == 0) return;
    const std::optional<std::string> heading = RunPage(n, PageFiles[n], true);
    if (!heading) return;
    item->setText(Q(Entry(n, *heading)));
    changed_ = true;
}

void frmMain::DeletePage() {
    const int row = Selected();
    if (row < 0) return;
    delete lstPages_->takeItem(row);
    changed_ = true;
    if (lstPages_->count() == 0)
        lstPages_->setCurrentRow(-1);
    else
        Select(std::min(row, lstPages_->count() - 1));
}

void frmMain::MoveUp() {
    const int row = Selected();
    if (row <= 0) return;
    int source = row, target = row - 1;
    MoveListItem(source, target);
    Select(row - 1);
}

void frmMain::MoveDown() {
    const int row = Selected();
    if (row < 0 || row >= lstPages_->count() - 1) return;
    int source = row, target = row + 2;
    MoveListItem(source, target);
    Select(row + 1);
}

void frmMain::MoveListItem(int& source, int& target) {
    auto* moved = new QListWidgetItem(lstPages_->item(source)->text());
    lstPages_->insertItem(target, moved);
    // An insertion at or above the source pushes it down by one.
    if (target <= source) ++source;
    moved->setData(ItemNumberRole, lstPages_->item(source)->data(ItemNumberRole));
    delete lstPages_->takeItem(source);
    if (source < target) --target;
    changed_ = true;
}

void frmMain::CopyPage(int source, int target) {
    const long n = PageCount + 1;
    const QListWidgetItem* original = lstPages_->item(source);
    const auto from = PageFiles.find(original->data(ItemNumberRole).toLongLong());
    if (from == PageFiles.end() || !IsFile(from->second)) return;
    const std::string copy = PageFileName(n);
    files::CopyWhole(from->second, copy);
    if (!IsFile(copy)) return;
    PageCount = n;
    PageFiles[n] = copy;
    const std::string text = original->text().toStdString();
    auto* entry = new QListWidgetItem(Q(std::to_string(n) + ":" + text.substr(text.find(':') + 1)));
    entry->setData(ItemNumberRole, static_cast<qlonglong>(n));
    lstPages_->insertItem(target, entry);
    changed_ = true;
}

// ---- drag and drop ----

int frmMain::DropTarget(int y) const {
    const int rowHeight = std::max(1, lstPages_->sizeHintForRow(0));
    const double rows = double(y + lstPages_->verticalScrollBar()->value()) / rowHeight - 0.5;
    return std::clamp(static_cast<int>(rows), 0, lstPages_->count());
}

void frmMain::Drop(int y, bool copy) {
    EndDrag();
    const int row = Selected();
    if (row < 0) return;
    int target = DropTarget(y);
    if (target == row) return;
    if (copy) {
        CopyPage(row, target);
    } else {
        int source = row;
        MoveListItem(source, target);
    }
    Select(target);
}

void frmMain::StartDrag() {
    const int row = Selected();
    if (row < 0) return;
    txtDrag_->setText(lstPages_->item(row)->text());
    FollowDrag(pressedAt_.y());
    txtDrag_->show();
    txtDrag_->raise();
    auto* drag = new QDrag(lstPages_);
    auto* data = new QMimeData;
    data->setText(txtDrag_->text());
    drag->setMimeData(data);
    drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
    EndDrag(); // however the drag ended
}

void frmMain::FollowDrag(int y) {
    const int twips10 = 10 * logicalDpiY() / 1440;
    const int height = std::max(lstPages_->sizeHintForRow(0), txtDrag_->sizeHint().height());
    const int inList = lstPages_->viewport()->mapTo(lstPages_, QPoint(0, y)).y();
    txtDrag_->setGeometry(lstPages_->x(), lstPages_->y() + inList - height - twips10,
                          lstPages_->width(), height);
}

void frmMain::EndDrag() {
    txtDrag_->clear();
    txtDrag_->hide();
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    if (watched == centralWidget()) {
        if (event->type() == QEvent::Resize) LayOut();
        return false;
    }
    if (watched != lstPages_->viewport()) return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::RightButton) {
            mnuPage_->popup(mouse->globalPosition().toPoint());
            return true; // the selection stays
        }
        pressedAt_ = mouse->position().toPoint();
        return false;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (!(mouse->buttons() & Qt::LeftButton) || !lstPages_->itemAt(pressedAt_)) return false;
        if ((mouse->position().toPoint() - pressedAt_).manhattanLength() >=
            QApplication::startDragDistance())
            StartDrag();
        return true; // a held button drags the entry, it does not select others
    }
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (drag->source() != lstPages_) return false;
        FollowDrag(drag->position().toPoint().y());
        drag->setDropAction(drag->modifiers() == Qt::ControlModifier ? Qt::CopyAction
                                                                     : Qt::MoveAction);
        drag->accept();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        if (drop->source() != lstPages_) return false;
        const Qt::DropAction action =
            drop->modifiers() == Qt::ControlModifier ? Qt::CopyAction : Qt::MoveAction;
        Command([&] { Drop(drop->position().toPoint().y(), action == Qt::CopyAction); });
        drop->setDropAction(action);
        drop->accept();
        return true;
    }
    default:
        return false;
    }
}

} // namespace quarnel::report
