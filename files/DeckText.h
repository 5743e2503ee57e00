// Line-by-line access to a document file held in memory, and the writer of
// one. The document file is Windows-1251 text with CR LF line ends; in memory
// every line is UTF-8 and every column counts characters.
//
// Reading never runs past what the file holds: every failure (an early end, a
// field that is no number, a number beyond single precision or a whole number
// beyond a Long, a reference to a row that does not exist) raises a
// DocumentFormatError that names the line where reading stopped.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/ErrorMessageText.h"

namespace quarnel::files {

// The version line this version writes after the model block.
inline constexpr std::string_view CurrentVersionLine = "V6.6";

// A malformed or truncated document: the error number (62 an early end of
// the file, 13 a value of the wrong form, 6 a number out of range, 9 a
// reference to a row that does not exist) and a description that ends with
// the number of the line.
class DocumentFormatError : public ProgramError {
public:
    DocumentFormatError(int number, const std::string& what, long line);
    long Line() const { return line_; }

private:
    long line_;
};

class DeckReader {
public:
    // `bytes` is the whole file as it lies on disk.
    explicit DeckReader(std::string_view bytes);
    // Reads the file; a file that cannot be opened raises 53.
    static DeckReader FromFile(const std::string& path);

    // The bytes hold a character no text file holds (a zero byte, a control
    // character other than tab, line and page ends and the DOS end-of-file
    // mark): a picture or a program, not a document.
    bool Binary() const { return binary_; }

    bool AtEnd() const { return next_ >= lines_.size(); }
    // The number of lines not taken yet.
    long LinesLeft() const { return static_cast<long>(lines_.size() - next_); }
    // The number (from 1) of the line taken last; 0 before the first.
    long LineNumber() const { return static_cast<long>(next_); }

    // The next line as UTF-8; at the end of the file raises 62.
    std::string NextLine();
    // The next line as a title. A file this version wrote is Windows-1251
    // throughout; in an older one a title may be in the old console page
    // (see Functions::OldPageText).
    std::string NextTitle();
    // The file holds this version's version line after the line taken last.
    bool WrittenByThisVersion();
    // The next line as UTF-8 without taking it; empty at the end.
    std::string PeekLine() const;
    // Skips the next line.
    void SkipLine() { NextLine(); }

    // Free-format input, as the plate block and the markers are read: items
    // are separated by blanks, commas or line ends. A text item runs to a
    // comma or the end of the line, blanks in front skipped.
    std::string NextItem();
    double NextNumber();
    long NextWhole();
    // The numbers of one line taken from this reader, in free format.
    std::vector<double> NumbersOfLine(std::string_view line) const;

    // Raises a DocumentFormatError at the line taken last, or at `line`.
    [[noreturn]] void Fail(int number, const std::string& what) const;
    [[noreturn]] static void FailAt(long line, int number, const std::string& what);

    // The field of `width` characters at the 1-based column `start` of a line
    // taken from this reader: 0 when the field lies beyond the end of the line
    // or is blank, its number otherwise; any other text raises 13.
    double Field(std::string_view line, long start, long width) const;
    // The characters of the field that lie in the line, read as a number.
    double ColumnValue(std::string_view line, long start, long width) const;
    // The same, rounded to a whole number.
    long WholeField(std::string_view line, long start, long width) const;
    // A whole line read as a number (blank: 0; any other text raises 13).
    double LineNumberValue(std::string_view line) const;
    long WholeLine(std::string_view line) const;
    // "True" or "False" (a number reads as non-zero = True); other text raises 13.
    bool BooleanLine(std::string_view line) const;

private:
    // The text as a number, refused with the line (and `where` in the
    // message) when it is no number or lies beyond single precision, the
    // range of every number the document stores.
    double Number(std::string_view text, const std::string& where) const;
    // A value read as a whole number, refused beyond a Long.
    long Whole(double value, const std::string& where) const;
    // Moves to the next line when the rest of the current one is used up.
    void SkipSeparators();
    std::string NextToken(bool text);

    std::vector<std::string> lines_; // the raw bytes of each line, without its end
    std::size_t next_ = 0;           // index of the next line to take
    std::string rest_;               // free format: what is left of a line begun
    bool inLine_ = false;            // free format: rest_ holds part of a line
    std::optional<bool> thisVersion_; // WrittenByThisVersion, once looked up
    bool binary_ = false;
};

// True when the text (blanks around it allowed) is one number of the form
// the readers accept: a sign, digits with one decimal point or comma, an
// optional exponent.
bool IsNumberText(std::string_view text);

// The number a field of a file holds, as its readers take it: 0 and the
// value for a text IsNumberText accepts (blank: 0) that lies within single
// precision, the range of every number the documents store; otherwise the
// error number to refuse it with, 13 (no number) or 6 (beyond the range).
int FileNumber(std::string_view text, double& value);

class DeckWriter {
public:
    void Line(std::string_view utf8);
    // The file's bytes: each line in Windows-1251 followed by CR LF.
    const std::string& Bytes() const { return bytes_; }
    // Writes bytes to a file; a failure raises 75.
    static void WriteBytes(const std::string& path, const std::string& bytes);

private:
    std::string bytes_;
};

// The print form of a number, as a line of the later blocks carries it: a
// blank (or the minus sign) in front, the digits, one blank behind. Reals take
// up to 7 (Single) or 15 (Double) significant digits, no zero before the
// decimal point of a value below 1 (" .5 "), an exponent from 1E+07 (Single)
// or 1E+15 (Double) on and below 1E-04; always a decimal point.
std::string PrintLong(std::int64_t value);
std::string PrintSingle(float value);
std::string PrintDouble(double value);
inline std::string PrintBool(bool value) {
    return value ? "True" : "False";
}

} // namespace quarnel::files
