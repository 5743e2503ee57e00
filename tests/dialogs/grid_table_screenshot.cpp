// A table window as a user sees it while typing into a cell: a joint table
// with its header row and key column, the edit box open over a coordinate.
// Run under Xvfb by screenshot.sh; saves the window's picture.
#include "dialogs/clsTable.h"
#include "dialogs/FlexGrid.h"
#include "platform/QtPrompter.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc < 2) return 2;
    const QString picture = argv[1];

    using namespace quarnel::dialogs;
    QWidget window;
    window.resize(460, 260);
    auto* grid = new FlexGrid(&window);
    grid->setObjectName("Table");
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grid);
    auto* box = new QLineEdit(&window);
    box->setObjectName("txtEdit");
    box->hide();

    grid->SetCols(4);
    grid->SetRows(1);
    grid->SetFixedRows(1);
    grid->SetFixedCols(1);
    const char* headers[] = {"№", "X [m]", "Y [m]", "Опора"};
    for (int c = 0; c < 4; ++c)
        grid->SetTextMatrix(0, c, headers[c]);

    quarnel::platform::QtPrompter prompter(&window);
    clsTable table(prompter);
    table.Caption = "Възли";
    table.Container(&window);
    table.Fixed = true;
    const char* rows[][3] = {
        {"0", "0", "3"}, {"0", "3.5", "0"}, {"6", "3.5", "0"}, {"6", "0", "3"}};
    for (const auto& row : rows) {
        table.Add();
        const int r = grid->Rows() - 1;
        for (int c = 0; c < 3; ++c)
            grid->SetTextMatrix(r, c + 1, row[c]);
    }
    window.show();
    grid->SetCurrent(3, 2);
    grid->setFocus();
    table.EditCell();
    box->setText("3,75");

    QTimer::singleShot(500, [&] {
        window.grab().save(picture);
        application.quit();
    });
    return application.exec();
}
