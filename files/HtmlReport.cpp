/*
 * Runs a text template of tags against the open model and writes an HTML report with one picture
 * page for each chosen image block. Generate picks the template and hands it to a ReportRun, which
 * sets up the paper, skips to <REPORT>, opens the page and then walks the blocks. Tags inside a
 * block change the display settings of the shared frame and window, and </IMAGE> exports the
 * picture and writes its page. Settings therefore carry over from block to block unless WritePage
 * resets them. After the run, failed or not, Generate closes the file before it shows it and
 * restores the font size.
 */
#include "files/HtmlReport.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>

#include "files/CoverBlock.h"
#include "files/DeckText.h"
#include "files/DeformedShape.h"
#include "files/HtmlPageFiles.h"
#include "files/PrintSettings.h"
#include "files/ResultDiagrams.h"
#include "model/clsFrame.h"
#include "model/ErrorMessageText.h"
#include "model/Functions.h"
#include "model/Global.h"
#include "model/HtmlText.h"
#include "platform/ApiIEPageSetup.h"
#include "platform/TextFileReader.h"
#include "platform/TextFileWriter.h"
#include "platform/Utf8Text.h"

namespace quarnel::files {

namespace fs = std::filesystem;

namespace {

// FindReportPageSize compares these names exactly, and Begin builds the stylesheet names from
// them: A4_Portrait needs report_print_A4_Portrait.css and report_screen_A4_Portrait.css in the
// program's report folder. A new row needs its own two stylesheets there.
constexpr ReportPageSize PageSizes[] = {
    {"A4_Portrait", 170, 220, 15, 20, 15, 15, 9, 1},
    {"A4_Landscape", 260, 120, 15, 15, 20, 15, 9, 2},
    {"A3_Portrait", 260, 330, 15, 20, 15, 15, 8, 1},
    {"A3_Landscape", 370, 220, 15, 15, 20, 15, 8, 2},
};

// The maker's web site, linked from every page header; without one the
// header's line names the program.
constexpr std::string_view MakerAddress = "";

// Generate shows this for any PermissionDenied of the run, whether the page itself could not be
// opened or CopyPageFile could not replace a file beside it.
constexpr std::string_view OpenElsewhere =
    "70: Грешка! файлът е отворен с друго приложение. Затворете и опитайте пак.";

// ---- Values of the template's tags -----------------------------------------

// A whole number 0 to 255, rounded as the template's byte fields are (halves
// to even); raises 13 for a text that is no number and 6 outside the range.
std::uint8_t WholeNumber(double value) {
    // In the default rounding mode 2.5 gives 2 and 3.5 gives 4; 255.4 passes as 255, while 255.5
    // becomes 256 and overflows. The range test is written as a negated "inside" so that a NaN,
    // for which every comparison is false, is refused too.
    const double whole = std::nearbyint(value);
    if (!(whole >= 0 && whole <= 255)) RaiseError(ErrorNumber::Overflow);
    return static_cast<std::uint8_t>(whole);
}

std::uint8_t WholeNumber(const std::string& line) {
    if (!IsNumberText(line)) RaiseError(ErrorNumber::TypeMismatch);
    return WholeNumber(Functions::NumVal(line));
}

// "True", "False" (any case) or a number, 0 meaning false.
bool TruthValue(const std::string& line) {
    std::string text = platform::Trim(line);
    // The cast to unsigned char matters: tolower is undefined for negative values, which Cyrillic
    // bytes would give where char is signed.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (text == "true") return true;
    if (text == "false") return false;
    if (!IsNumberText(text)) RaiseError(ErrorNumber::TypeMismatch);
    return Functions::NumVal(text) != 0;
}

double RealNumber(const std::string& line) {
    if (!IsNumberText(line)) RaiseError(ErrorNumber::TypeMismatch);
    return Functions::NumVal(line);
}

// Lets the template write its letter codes in either case, so "dc" works as "DC"; WritePage uses
// it for the image type as well.
std::string Letters(const std::string& line) {
    std::string text = line;
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

bool Holds(const std::string& letters, char letter) {
    return letters.find(letter) != std::string::npos;
}

// One run of the report: the template read, the page written, and the state
// kept across the pages.
class ReportRun {
public:
    // The run keeps references to all its arguments, so they must outlive it. The diagram scale
    // starts from the frame's present one and serves until a <SCALE> tag replaces it.
    ReportRun(clsFrame& frame, ReportWindow& window, const std::string& documentName,
              const ReportRequest& request, const std::string& programReportFolder)
        : frame_(frame), window_(window), documentName_(documentName), request_(request),
          programReportFolder_(programReportFolder), diagramScale_(frame.MaxOrdinate) {}

    // Reads the template and writes the report; raises on a failure.
    void Run(const std::string& rptFile) {
        if (!template_.Open(rptFile, platform::CodePage::Windows1251))
            RaiseError(ErrorNumber::PathFileAccessError);
        // The size is looked up before any output is opened, so an unknown name fails without
        // touching an earlier report.
        const ReportPageSize* size = FindReportPageSize(request_.PageSize);
        if (size == nullptr)
            RaiseError(ErrorNumber::InvalidCall, "Непознат размер на листа: " + request_.PageSize);
        platform::apiIEPageSetup(size->bottom, size->left, size->top, size->right,
                                 [](const std::string& text) { Global::Message(text); });
        // These are the program's shared print settings, and the run does not put the former ones
        // back.
        PrintSettings& print = ProgramPrintSettings();
        print.PaperSize = size->paper;
        print.Orientation = size->orientation;
        // The fit is worked out once, before any block is read, so all pictures of the report
        // share one size even if a block later changes the job or the scales.
        fit_ = FitPictureSize(frame_, window_, size->width, size->height, 2.0f);

        // Lines before <REPORT> are skipped. A template without that tag writes nothing and leaves
        // the output name empty, which Generate passes on to its caller.
        while (const std::optional<std::string> line = NextTag())
            if (*line == "<REPORT>") {
                Begin();
                Body();
                return;
            }
    }

    // Closes the output; false when it was not all written.
    bool Close() { return !writing_ || output_.Close(); }

    const std::string& OutputFile() const { return outputFile_; }

private:
    // ---- The template ----

    std::optional<std::string> NextLine() { return template_.ReadLine(); }
    // The next line without its surrounding blanks, as the tags are compared.
    std::optional<std::string> NextTag() {
        std::optional<std::string> line = NextLine();
        if (line) *line = platform::Trim(*line);
        return line;
    }
    // The value line after a tag; the template may not end there.
    std::string Value() {
        // Reading the value here also keeps it from being taken for a tag by the loop that called;
        // callers fetch it even where they then ignore it.
        std::optional<std::string> line = NextLine();
        if (!line) RaiseError(ErrorNumber::InputPastEndOfFile);
        return *line;
    }

    // ---- The page ----

    // Every line of the page is a step of the long work.
    void Line(std::string_view text) {
        output_.WriteLine(text);
        Global::KeepAlive();
    }
    void Lines(const std::vector<std::string>& lines) {
        for (const std::string& line : lines)
            Line(line);
    }

    void Begin() {
        outputFile_ = HtmlReport::OutputFile(documentName_, request_.FrontPage);
        const fs::path output(outputFile_);
        // For the document jobs/hall.dra without a front page the page is
        // jobs/report/hall.dra.p.html and this folder is hall.dra.p.html_files beside it. The
        // links use just the folder's name, so page and folder can be moved together.
        media_ = outputFile_ + "_files";
        folder_ = HtmlEscape(fs::path(media_).filename().string());
        std::error_code error;
        // This also creates the "report" folder above it, so it has to come before the page is
        // opened there. Folders that already exist are no error.
        fs::create_directories(media_, error);
        if (error) RaiseError(ErrorNumber::PathFileAccessError);
        if (!output_.Open(outputFile_, platform::CodePage::Windows1251))
            RaiseError(ErrorNumber::PermissionDenied);
        // Set only once the file is open, because from here on Close must report whether
        // everything was written.
        writing_ = true;

        const std::string print = "report_print_" + request_.PageSize + ".css";
        const std::string screen = "report_screen_" + request_.PageSize + ".css";
        Lines(PageHeadLines("Изчислителна записка"));
        Line("<link rel='StyleSheet' href='" + folder_ + "/" + print +
             "' type='text/css' media='all'>");
        // The screen stylesheet follows the one for all media, so its rules win on the screen
        // where both set the same property with equal weight.
        Line("<link rel='StyleSheet' href='" + folder_ + "/" + screen +
             "' type='text/css' media='screen'>");
        // A missing or locked file raises here, when the page already holds part of its head; the
        // run then stops without a body.
        for (const std::string& name : {print, screen, std::string("qnl.gif")})
            CopyPageFile(programReportFolder_, name, media_);
        Line("</HEAD>");
        Line("<BODY>");

        if (request_.FrontPage) {
            PageHeader(true);
            Lines(CoverBlock(CoverFieldsOf(frame_, documentName_), "Изчислителна записка"));
            // The cover shows a number for a positive first page; with 0 it stays blank and the
            // first block becomes page 1.
            PageFooter(request_.Page > 0 ? std::to_string(request_.Page) : std::string());
        }
    }

    void Body() {
        while (const std::optional<std::string> line = NextTag()) {
            if (*line == "</REPORT>") {
                Line("</BODY>");
                Line("</HTML>");
                return;
            }
            if (*line != "<IMAGE>") continue;
            // The number is read and dropped. Blocks are identified by their position: the second
            // <IMAGE> is block 2 and is chosen by Pages[1], whatever number stands in the
            // template.
            NextLine(); // the block's number in the template
            ++block_;
            // The lines of a block that is not chosen run through this loop as unknown tags up to
            // the next <IMAGE>, so none of its settings take effect. Blocks beyond the end of
            // Pages count as not chosen.
            if (block_ <= request_.Pages.size() && request_.Pages[block_ - 1]) Page();
        }
    }

    void Page() {
        while (const std::optional<std::string> line = NextTag()) {
            const std::string& tag = *line;
            if (tag == "<TITLE>") {
                ReadTitle();
            } else if (tag == "<SELECT>") {
                Select(platform::Trim(Value()));
            } else if (tag == "<JOINTS>") {
                const std::uint8_t v = WholeNumber(Value());
                // A number above 4 leaves the joint labels as they were.
                if (v <= 4) frame_.JointLabels = v;
            } else if (tag == "<ELEMENTS>") {
                std::uint8_t v = WholeNumber(Value());
                // Labels 5 and 6 exist for structure type 2 alone; elsewhere they switch the
                // labels off rather than keep the former choice. Numbers above 13 are ignored.
                if ((v == 5 || v == 6) && frame_.StructureType() != 2) v = 0;
                if (v <= 13) frame_.ElementLabels = v;
            } else if (tag == "<LOADS>") {
                Loads();
            } else if (tag == "<SYMBOLS>") {
                // The template gives a percentage: 150 becomes a picture scale of 1.5.
                frame_.PictureScale = static_cast<float>(RealNumber(Value()) / 100);
            } else if (tag == "<FONT>") {
                // Sizes are held within 2 to 72, so 0 gives 2 and 200 gives 72.
                window_.SetFontSize(std::clamp<float>(WholeNumber(Value()), 2, 72));
            } else if (tag == "<RESULTS>") {
                Results();
            } else if (tag == "<REINFORCEMENT>") {
                Reinforcement();
            } else if (tag == "</IMAGE>") {
                // The picture is taken at the end tag, when all settings of the block are in
                // place.
                WritePage();
                return;
            }
        }
    }

    void ReadTitle() {
        title_.clear();
        // Lines are read untrimmed to keep the blanks of the title. Each is escaped and followed
        // by a break, so "A" and "B" give "A<BR>B<BR>"; title_ is thus finished HTML and must not
        // be escaped again.
        while (const std::optional<std::string> line = NextLine()) {
            if (platform::Trim(*line) == "</TITLE>") return;
            title_ += HtmlEscape(*line) + "<BR>";
        }
    }

    // The two words must be in capitals; any other text goes to QSelByProp as a selection by
    // property.
    void Select(const std::string& what) {
        if (what == "ALL")
            frame_.SelectAll();
        else if (what == "NONE")
            frame_.DeSelectAll();
        else
            frame_.QSelByProp(what);
    }

    void Loads() {
        const bool grillage = frame_.StructureType() == 2;
        while (const std::optional<std::string> line = NextTag()) {
            const std::string& tag = *line;
            if (tag == "</LOADS>") return;
            if (tag == "<CASE>") {
                const std::uint8_t c = WholeNumber(Value());
                // Row 0 of the table is not counted, so three rows allow cases up to 2. The signed
                // cast comes before the subtraction so that an empty table gives -1 and not a huge
                // unsigned number.
                const auto cases = static_cast<std::int64_t>(frame_.GetCases().size()) - 1;
                if (c <= cases) frame_.VisibleCase = c;
            } else if (tag == "<TYPE>") {
                // A letter that is absent switches its load off: "DC" shows distributed and point
                // loads and hides heat and joint loads. The plate and equivalent switches are left
                // alone unless the structure is a grillage.
                const std::string types = Letters(Value());
                frame_.LoadDistributedOn = Holds(types, 'D');
                frame_.LoadPointOn = Holds(types, 'C');
                frame_.LoadHeatOn = Holds(types, 'T');
                if (grillage) {
                    frame_.LoadPlateOn = Holds(types, 'A');
                    frame_.LoadEquivOn = Holds(types, 'E');
                }
                frame_.LoadJointOn = Holds(types, 'J');
            } else if (tag == "<DIRECTION>") {
                const std::string directions = Letters(Value());
                frame_.LoadXOn = Holds(directions, 'X');
                frame_.LoadYOn = Holds(directions, 'Y');
                frame_.LoadZOn = Holds(directions, 'Z');
                if (grillage) frame_.LoadTOn = Holds(directions, 'T');
            } else if (tag == "<VALUES>") {
                frame_.LoadLabels = TruthValue(Value());
            } else if (tag == "<AVERAGE>") {
                // The value is read for any structure, so that a bad one is reported even where
                // the setting does not apply.
                const bool average = TruthValue(Value());
                if (grillage) frame_.AverageLoad = average;
            }
        }
    }

    // A mode outside 1 to 6, or results that cannot be read, leave the
    // block's lines to the page, which knows none of them.
    void Results() {
        const std::uint8_t mode = WholeNumber(Value());
        if (mode < 1 || mode > 6) return;
        // Success is judged by the job, which must be 1 afterwards. Later result blocks then skip
        // the reading, unless <REINFORCEMENT> has changed the job in between.
        if (frame_.Job() != 1) window_.ReadResults();
        if (frame_.Job() != 1) return;
        frame_.DisplayMode = mode;
        while (const std::optional<std::string> line = NextTag()) {
            const std::string& tag = *line;
            if (tag == "<CASE>") {
                // Kept for later blocks: a block without <CASE> uses the case of the last block
                // that had one, or 0 at the start.
                resultCase_ = WholeNumber(Value());
                frame_.VisiblePostCase = resultCase_;
            } else if (tag == "<VALUES>") {
                const std::string value = Value();
                frame_.DiagramValues = TruthValue(value);
                // In mode 1 the same value serves twice: 2 turns the values on and is also stored
                // as the displacement to show.
                if (frame_.DisplayMode == 1)
                    frame_.ShowDisplacement = WholeNumber(Functions::NumVal(value));
            } else if (tag == "<UNIT>") {
                frame_.DiagramPerMeter = TruthValue(Value());
            } else if (tag == "<SELECTION>") {
                frame_.ShowSelection = TruthValue(Value());
            } else if (tag == "<SCALE>") {
                diagramScale_ = static_cast<float>(Functions::NumVal(Value()));
            } else if (tag == "</RESULTS>") {
                // Nothing is computed before the end tag, so <CASE> and <SCALE> may stand in
                // either order. The scale is handed over first; after Diagrams, mode 1 adds the
                // deformed shape, modes 3 to 6 the diagram points, and mode 2 nothing more.
                frame_.MaxOrdinate = diagramScale_;
                Diagrams(frame_, resultCase_);
                if (frame_.DisplayMode == 1)
                    DeformedShape(frame_);
                else if (frame_.DisplayMode > 2)
                    DiagramPoints(frame_);
                return;
            }
        }
    }

    void Reinforcement() {
        const std::uint8_t mode = WholeNumber(Value());
        if (frame_.Job() != 2) {
            // The job is switched before the loading and falls back to 0, not to the former job,
            // when that fails. The remaining lines of the block then return to Page, which ignores
            // them.
            frame_.SetJob(2);
            if (!window_.LoadDesignData()) frame_.SetJob(0);
        }
        if (frame_.Job() != 2) return;
        AsLabels(frame_, mode);
        frame_.DisplayMode = 0;
        while (const std::optional<std::string> line = NextTag()) {
            if (*line == "</REINFORCEMENT>") return;
            if (*line == "<SELECTION>") frame_.ShowSelection = TruthValue(Value());
        }
    }

    void WritePage() {
        const std::string kind = Letters(request_.ImageType);
        const bool bitmap = kind == "BITMAP";
        std::string picture =
            media_ + "/IMAGE" + std::to_string(block_) + (bitmap ? ".bmp" : ".svg");
        // The pixel sizes are cut to whole numbers; the scale in fit_ already allows for the size
        // of the window.
        window_.ExportPicture(picture, kind, static_cast<int>(fit_.Width),
                              static_cast<int>(fit_.Height), fit_.Scale);
        Global::KeepAlive();
        if (bitmap) Functions::BmpToPng(picture);
        // Clears what this block switched on, so that the next one does not inherit its diagram,
        // selection or reinforcement labels. Load switches, labels and font size do carry over.
        frame_.DisplayMode = 0;
        frame_.ShowSelection = false;
        frame_.AsLabels = 0;

        PageHeader(!request_.FrontPage);
        // A title in the request replaces the title of every block. Without it, a block lacking
        // <TITLE> repeats the one before.
        if (!request_.Title.empty()) title_ = HtmlEscape(request_.Title);
        Line("<h3> " + title_ + " </h3>");
        std::error_code error;
        const std::string shown =
            fs::is_regular_file(picture, error) ? fs::path(picture).filename().string() : "";
        // Side is the name of the attribute, width or height: the tighter direction takes 95% and
        // the browser derives the other from the picture's proportions.
        Line("<img src= '" + folder_ + "/" + HtmlEscape(shown) + "' " + fit_.Side +
             " = '95%' border='0' alt=''>");
        std::string number;
        // With Page 5 and no front page block 1 is page 5; with a front page the cover is 5 and
        // block 1 is 6. Skipped blocks count too, so choosing blocks 1 and 3 alone gives 5 and 7.
        // A negative Page means no numbers.
        if (request_.Page >= 0)
            number = std::to_string(static_cast<std::int64_t>(block_) + request_.Page -
                                    (request_.FrontPage ? 0 : 1));
        PageFooter(number);
    }

    // The opening of a page: its division, the header table with the logo and
    // the title fields (input boxes, editable in the preview), the body.
    void PageHeader(bool firstPage) {
        const std::string address = HtmlEscape(MakerAddress);
        // Leaves two divisions open, the page and its body, which PageFooter closes; the two must
        // be called in pairs.
        Lines({
            firstPage ? "<div class='firstpage'>" : "<div class='page'>",
            "<table class='pageheader'>",
            "<tr><td rowspan='3' style='text-align: center;'>",
            "<img src='" + folder_ +
                "/qnl.gif' width='18pt' height='18pt' alt=''><span class='qnl'> QUARNEL </span><br>",
            "<i>Версия 6.6 за Windows</i><br>",
            address.empty() ? "Програмна система Quarnel<br>"
                            : "<a href='" + address + "' target='new'>" + address + "</a><br>",
            "</td>",
            Field("<td>Обект: ", "Site", 35, frame_.Obect) + "</td>",
            Field("<td>Съставил: ", "CalcsBy", 10, frame_.Data) + "</td></tr>",
            Field("<tr><td>Подобект: ", "Task", 35, frame_.Podobect) + "</td>",
            Field("<td>Проверил: ", "CheckedBy", 10, frame_.KTK) + "</td></tr>",
            Field("<tr><td>Клиент: ", "Client", 35, frame_.Shifur) + "</td>",
            Field("<td>Дата: ", "Date", 10, request_.sDate) + "</td></table>",
            "<div class='pagebody'>",
        });
    }

    // The end of a page: the footer with the document's name and the page
    // number (empty: none).
    void PageFooter(const std::string& pageText) {
        Lines({
            "</div>",
            "<table class='pagefooter'>",
            "<tr><td style='text-align: left;'>Файл: " + HtmlEscape(documentName_) + "</td>",
            Field("<td class='pagenum'>Страница: ", "Page", 3, pageText) + "</td></tr>",
            "</table>",
            "</div>",
        });
    }

    // The label is markup and carries the opening cell tag, while the value is plain text and is
    // escaped. The caller closes the cell.
    static std::string Field(std::string_view label, std::string_view name, int size,
                             const std::string& value) {
        return std::string(label) + "<input name='" + std::string(name) + "' size='" +
               std::to_string(size) + "' value='" + HtmlEscape(value) + "'></input>";
    }

    clsFrame& frame_;
    ReportWindow& window_;
    const std::string& documentName_;
    const ReportRequest& request_;
    const std::string& programReportFolder_;
    platform::TextFileReader template_;
    platform::TextFileWriter output_;
    bool writing_ = false;
    std::string outputFile_, media_, folder_;
    PictureFit fit_;
    // Blocks met so far, chosen or not, counted from 1; it selects the entry of Pages, names the
    // picture file and gives the page number.
    std::size_t block_ = 0;
    std::string title_;
    std::int32_t resultCase_ = 0;
    float diagramScale_;
};

} // namespace

// The result points into the static table, so it stays valid and must not be freed; an unknown
// name gives null.
const ReportPageSize* FindReportPageSize(std::string_view name) {
    for (const ReportPageSize& size : PageSizes)
        if (size.name == name) return &size;
    return nullptr;
}

// Example: 170 by 220 mm at 96 pixels per inch and scale 2 gives about 1285 by 1663 pixels, a
// ratio of 0.77. A model box of 11 by 5 has ratio 2.2, so the width governs and the height shrinks
// to 1285 * 5 / 11, about 584. In a window of 1000 by 500 the larger ratio is 1.285, and Scale
// becomes about 2.57.
PictureFit FitPictureSize(const clsFrame& frame, const ReportWindow& window, float widthMm,
                          float heightMm, float scale) {
    PictureFit fit;
    fit.Scale = scale;
    Guard([&] {
        const double pixelsPerMm = window.PixelsPerInch() / 25.4;
        fit.Width = static_cast<float>(widthMm * pixelsPerMm * scale);
        fit.Height = static_cast<float>(heightMm * pixelsPerMm * scale);
        float left = 1e20f, bottom = 1e20f, right = -1e20f, top = -1e20f;
        frame.Extents(left, bottom, right, top);
        // Room for what is drawn outside the model's outline: the diagrams when results are shown,
        // otherwise the symbols.
        const double margin = (frame.Job() == 1 ? frame.MaxOrdinate : frame.PictureScale) + 0.1;
        const double boxWidth = std::fabs(double(right) - left) + 2 * margin;
        double boxHeight = std::fabs(double(top) - bottom) + 2 * margin;
        if (boxHeight == 0) boxHeight = 1;
        const double page = double(fit.Width) / fit.Height, box = boxWidth / boxHeight;
        fit.Side = page < box ? "width" : "height";
        // The 0.25 keeps a very slender model from giving a sliver: a box ratio of 0.1 still gets
        // a picture a quarter as wide as it is high.
        if (page >= box)
            fit.Width = static_cast<float>(fit.Height * std::max(box, 0.25));
        else
            fit.Height = static_cast<float>(fit.Width * std::max(boxHeight / boxWidth, 0.25));
        // At least one pixel, so that a window without size does not cause a division by zero.
        const double windowWidth = std::max(window.WidthPixels(), 1);
        const double windowHeight = std::max(window.HeightPixels(), 1);
        fit.Scale = static_cast<float>(
            scale * std::max(fit.Width / windowWidth, fit.Height / windowHeight));
    });
    return fit;
}

HtmlReport::HtmlReport(clsFrame& frame, ReportWindow& window, std::string programReportFolder,
                       std::string templateFolder)
    : frame_(frame), window_(window), programReportFolder_(std::move(programReportFolder)),
      templateFolder_(std::move(templateFolder)) {}

// The suffix is added to the full name, extension included, and differs with the front page, so
// the two kinds of report do not overwrite each other.
std::string HtmlReport::OutputFile(const std::string& documentName, bool frontPage) {
    const fs::path document(documentName);
    return (document.parent_path() / "report" / document.filename()).string() +
           (frontPage ? ".r.html" : ".p.html");
}

std::string HtmlReport::Generate(const std::string& documentName, const ReportRequest& request) {
    std::error_code error;
    std::string rptFile = request.RptFile;
    // The user is asked when the request names no existing template. If that gives no file either,
    // the result is empty and no message appears.
    if (rptFile.empty() || !fs::is_regular_file(rptFile, error))
        rptFile = window_.ChooseTemplate(templateFolder_);
    if (rptFile.empty() || !fs::is_regular_file(rptFile, error)) return {};

    const float fontSize = window_.FontSize();
    ReportRun run(frame_, window_, documentName, request, programReportFolder_);
    bool failed = false;
    try {
        run.Run(rptFile);
    } catch (...) {
        failed = true;
        const ProgramError failure = CurrentError();
        Global::Message(failure.Number() == ErrorNumber::PermissionDenied
                            ? std::string(OpenElsewhere)
                            : ErrorMessageText(failure));
    }
    // Close stands first in the condition so that the file is closed even after a failure, before
    // it is displayed. The disk message is held back then, as the first error has already been
    // reported.
    if (!run.Close() && !failed) Global::Message(ErrorMessageText(ProgramError(ErrorNumber::DiskFull)));

    Guard([&] {
        window_.SetFontSize(fontSize);
        // A report with a front page leaves the window at the plain model, while one without keeps
        // the job that its last block set.
        if (request.FrontPage) {
            frame_.SetJob(0);
            frame_.ShowSelection = false;
            frame_.AsLabels = 0;
        }
        window_.ProcessEvents();
        if (!run.OutputFile().empty()) window_.Display(run.OutputFile());
        Global::HandOver(); // before the window's drawing
        window_.DeSelectAll();
        window_.Regen();
    });
    return run.OutputFile();
}

} // namespace quarnel::files
