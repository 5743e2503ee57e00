// The HTML calculation report of the open document ("Изчислителна записка"),
// made from a report template (".rpt", written by the report composer).
//
// A report is an optional front page with the title block of the model and
// one page for each produced page block of the template: its title and one
// picture of the whole model, drawn after the block has set the selection,
// the labels, the loads shown, the symbol and text sizes, the result
// diagrams or the reinforcement. The page blocks are counted from 1 over
// all blocks of the template, produced or not; block n gives the picture
// "IMAGE<n>". A drawing is printed the same way, from a one-page template
// without a front page.
//
// Files, for the document <folder>/<name>:
//   <folder>/report/<name>.r.html          with a front page
//   <folder>/report/<name>.p.html          without one
//   beside it the folder of that name followed by "_files": the style sheets
//   "report_print_<PageSize>.css" and "report_screen_<PageSize>.css" and the
//   logo "qnl.gif", copied from the program's report folder, and the
//   pictures ("IMAGE<n>.png", ".bmp" when the conversion failed, or ".svg"
//   for vector pictures).
// The page is Windows-1251 HTML 4.0 with CR LF lines; every text of the
// document in it is HTML-escaped.
//
// The run changes the model's display state and leaves most of it behind
// (labels, load switches, symbol size, result options, the selection of a
// page stay for the following pages); each page resets DisplayMode,
// ShowSelection and AsLabels; the end restores the text size, and a report
// with a front page returns to the pre-processor.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class clsFrame;

namespace quarnel::files {

// The document window as the report sees it.
class ReportWindow {
public:
    virtual ~ReportWindow() = default;

    // The whole model drawn into a picture of width × height pixels, kind
    // "BITMAP" a bitmap file, any other a vector picture (SVG), its texts the
    // view's text size × scale × 0.6; true when the file was written.
    virtual bool ExportPicture(const std::string& file, const std::string& kind, int width,
                               int height, float scale) = 0;
    // Reads the results of the saved document; the model is in the
    // post-processor stage on success. Failures are reported there.
    virtual bool ReadResults() = 0;
    // Loads the design data of the saved document; false, with its own
    // message, when nothing could be read.
    virtual bool LoadDesignData() = 0;
    // The view's text size.
    virtual float FontSize() const = 0;
    virtual void SetFontSize(float size) = 0;
    // The window's outer size in pixels.
    virtual int WidthPixels() const = 0;
    virtual int HeightPixels() const = 0;
    // The window's pixels per inch.
    virtual double PixelsPerInch() const = 0;
    // The template file chosen in the open-file dialog, started in `folder`;
    // empty when the user cancels.
    virtual std::string ChooseTemplate(const std::string& folder) = 0;
    // Lets pending window events run.
    virtual void ProcessEvents() = 0;
    // Shows the page in the preview window.
    virtual void Display(const std::string& file) = 0;
    // The DESELECTALL command of the window.
    virtual void DeSelectAll() = 0;
    // Draws the view again.
    virtual void Regen() = 0;
};

// The paper of a report: the picture area of a page and the printed margins,
// in millimetres, and the print settings' paper (8 A3, 9 A4) and
// orientation (1 portrait, 2 landscape).
struct ReportPageSize {
    std::string_view name;
    float width, height;
    float bottom, left, top, right;
    int32_t paper, orientation;
};

// The row of "A4_Portrait", "A4_Landscape", "A3_Portrait" or "A3_Landscape";
// null for any other name.
const ReportPageSize* FindReportPageSize(std::string_view name);

// What one run makes.
struct ReportRequest {
    // The template; empty or not an existing file asks for one.
    std::string RptFile;
    // A front page with the title block; picture pages numbered after it.
    bool FrontPage = true;
    // When not empty, the title of every picture page.
    std::string Title;
    // A name of FindReportPageSize.
    std::string PageSize = "A4_Portrait";
    // One entry per page block of the template, in template order; true
    // produces the block. A block without an entry is not produced.
    std::vector<bool> Pages;
    // "Bitmap" (pictures converted to PNG) or "Metafile" (vector pictures).
    std::string ImageType = "Bitmap";
    // The date field of the page headers; empty leaves it empty.
    std::string sDate;
    // The number of the first page; below 0 no page numbers.
    int32_t Page = 1;
};

// The picture's size for a page area: width and height in pixels, the side
// ("width" or "height") the page scales it by, and the text scale.
struct PictureFit {
    float Width = 0, Height = 0;
    std::string Side;
    float Scale = 0;
};

// Fits a picture of the page area (millimetres) to the model's proportions:
// the area in pixels of the window × `scale`; the model box is the joints'
// extent widened on every side by MaxOrdinate (post-processor) or
// PictureScale, plus 0.1; its shorter side is at least a quarter of the
// longer. The text scale is `scale` × the larger of the picture's width over
// the window's and its height over the window's.
PictureFit FitPictureSize(const clsFrame& frame, const ReportWindow& window, float widthMm,
                          float heightMm, float scale);

class HtmlReport {
public:
    // `programReportFolder`: the program's read-only report folder (style
    // sheets, logo); `templateFolder`: where the template dialog starts.
    HtmlReport(clsFrame& frame, ReportWindow& window, std::string programReportFolder,
               std::string templateFolder);

    // Builds the report of the document `documentName` and shows it. Every
    // failure is reported; the pages written before it stay and are shown.
    // Returns the page written, empty when none was begun.
    std::string Generate(const std::string& documentName, const ReportRequest& request);

    // The page of a document: <folder>/report/<name>.r.html (front page) or
    // .p.html.
    static std::string OutputFile(const std::string& documentName, bool frontPage);

private:
    clsFrame& frame_;
    ReportWindow& window_;
    std::string programReportFolder_;
    std::string templateFolder_;
};

} // namespace quarnel::files
