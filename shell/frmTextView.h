#pragma once

#include <QWidget>

#include <string>

class QPlainTextEdit;

namespace quarnel::shell {

// A text file of the program's code page (Windows-1251) shown read-only in a
// window of its own, in a fixed-width font, lines unwrapped: the reports the
// program writes beside a document for people to read.
class frmTextView final : public QWidget {
    Q_OBJECT

public:
    // Shows the file maximised, with the focus, in a window owned by
    // `owner`; a window that already shows the file reads it again and comes
    // to the front. Null, with a message, when the file cannot be read.
    static frmTextView* Display(QWidget& owner, const std::string& path);

    const std::string& Path() const { return path_; }
    QString Text() const;

private:
    frmTextView(QWidget& owner, std::string path);
    bool Load();

    std::string path_;
    QPlainTextEdit* txtText_;
};

} // namespace quarnel::shell
