// A file as the preview window shows it, read and decoded to UTF-8.
//
// - A page (".htm", ".html", in any case) is decoded by the code page that
//   its meta line names: Windows-1251, the page of every page the program
//   writes, also when it names none; UTF-8 when it says so. The page's
//   folder is the base of its style sheets and pictures. Every page division
//   of a report (a "page" or "firstpage" division) after the first begins a
//   new printed page.
// - Any other file is a listing: Windows-1251 text, shown as it is.
// - A file that cannot be read is Missing.
//
// The viewer knows no sizes in per cent or with units on a picture: a size
// with a unit is read as its number (as web browsers do), a size in per cent
// is taken off the picture and kept as its share of the page, which the
// window fits the picture into.
//
// The viewer has no form fields, so every <input> of a page (the title
// fields of a report) becomes a link that shows the field's value; the
// viewer edits the values, and what is shown is what prints. The file is
// never changed.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace quarnel::files {

struct PreviewPage {
    enum class Kind { Missing, Html, Text };

    Kind kind = Kind::Missing;
    std::string folder; // the folder of the file, ending in "/"
    std::string text;   // a listing's text
    // A page: its text around the fields (one more part than fields) and the
    // fields' values as HTML text.
    std::vector<std::string> parts;
    std::vector<std::string> fields;

    // Every picture of the page, in order: the share of the page width
    // (or height) it is drawn at, 0 for a picture of its own size.
    struct ImageShare {
        bool height = false;
        double share = 0;
    };
    std::vector<ImageShare> images;

    // The prefix of a field's link, followed by the field's index.
    static constexpr const char* FieldLink = "field:";

    // The page with each field as its link.
    std::string Html() const;
    // The same page as printed: without the style sheets it links for the
    // screen only, so that those for print apply.
    std::string PrintHtml() const;
    // Gives field `index` a new value, plain text.
    void SetField(std::size_t index, const std::string& value);
    // The value of a field as plain text.
    std::string Field(std::size_t index) const;
};

PreviewPage ReadPreviewPage(const std::string& path);

} // namespace quarnel::files
