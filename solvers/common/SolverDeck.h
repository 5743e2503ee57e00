#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace quarnel::solvers {

// The input deck of a solver run, read forward record by record.
//
// Lines end in CR LF or LF alike; their bytes stay those of the file (the
// document's single-byte code page). Two kinds of record:
// - free format: numbers separated by blanks or commas; a record that holds
//   fewer values than asked for continues on the next lines, and what follows
//   the last value asked for on its line is skipped;
// - fixed columns: a field of `width` characters from `column` (1-based);
//   blanks inside a field are ignored, a blank field is 0, and a real field
//   without a decimal point takes `implied` decimals.
// Every read names the record it reads; the end of the deck or a value that
// is no number stops the run with a message (marked "*****" unless the
// program sets its own mark) that names the record and the line.
class SolverDeck {
public:
    explicit SolverDeck(std::istream& in);
    explicit SolverDeck(std::string_view text);

    // The next line, whole.
    std::string NextLine(std::string_view record);
    // The next line without consuming it; false at the end of the deck.
    bool PeekLine(std::string& line) const;

    // One free-format record read value by value: values are taken from the
    // current line and the lines after it as needed; what remains on the
    // last line is skipped.
    class Record {
    public:
        Record(SolverDeck& deck, std::string_view name) : deck_(deck), name_(name) {}
        double Real();
        long long Integer();
        std::vector<long long> Integers(int count);

    private:
        const std::string& token();

        SolverDeck& deck_;
        std::string name_;
        std::vector<std::string> tokens_;
        std::size_t next_ = 0;
    };

    // Free-format records of `count` values.
    std::vector<double> ReadReals(int count, std::string_view record);
    std::vector<long long> ReadIntegers(int count, std::string_view record);
    long long ReadInteger(std::string_view record) { return ReadIntegers(1, record)[0]; }

    // Fixed-column fields of a line read with NextLine.
    double FieldReal(std::string_view line, int column, int width, int implied,
                     std::string_view record) const;
    long long FieldInteger(std::string_view line, int column, int width,
                           std::string_view record) const;

    // The 1-based number of the line read last.
    int LineNumber() const { return static_cast<int>(next_); }

    // Stops the run with the message mark + text + the record and the current
    // line.
    [[noreturn]] void Fail(std::string_view text, std::string_view record) const;
    // The mark that begins the stop messages ("***** " unless set; the
    // building solver's messages carry none).
    void SetMessageMark(std::string mark) { mark_ = std::move(mark); }

private:
    std::vector<std::string> lines_;
    std::string mark_ = "***** ";
    std::size_t next_ = 0;
};

} // namespace quarnel::solvers
