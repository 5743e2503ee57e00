#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace quarnel::solvers {

// A binary exchange file between the solvers, read from the front: a stream
// of fields without record marks, little-endian, every real an 8-byte IEEE
// double. Fields are put together byte by byte, so the layout never depends
// on the host. A file that ends inside a field stops the run (SolverStop) with
// the message given at opening; so does a real that is not a finite number
// (NaN or infinite), which no solver writes, with the message that
// `badReal` makes of its text ("NaN", "+Inf", "-Inf") and its place among
// the file's reals (from 1).
class ExchangeReader {
public:
    using BadRealMessage = std::function<std::string(const std::string& value, long long place)>;

    // False from IsOpen() when the file cannot be opened.
    ExchangeReader(const std::filesystem::path& file, std::string endMessage,
                   BadRealMessage badReal);

    bool IsOpen() const { return file_.is_open(); }

    std::uint8_t Byte();
    std::int16_t Int16();
    double Real();
    // Passes over `count` reals.
    void SkipReals(long long count);

private:
    std::uint64_t Bytes(int count);
    // Makes at least `count` bytes ready in the buffer, or stops the run.
    void Need(int count);

    // The file is read in blocks into `buffer_` (the stream itself keeps
    // none), and reals passed over are sought past: a run reads the same
    // files many times, a field at a time.
    std::filebuf file_;
    std::vector<unsigned char> buffer_;
    std::size_t next_ = 0; // the first byte of buffer_ not yet read
    std::size_t end_ = 0;  // the end of the bytes in buffer_
    std::streamoff unread_ = 0; // the bytes of the file after those in buffer_
    std::string endMessage_;
    BadRealMessage badReal_;
    long long reals_ = 0; // the reals read or passed over
};

// The message of kif and zup for a real that is not a finite number:
// "***** Файлът <file> е повреден: стойността NaN (реално число 3) не е число!".
ExchangeReader::BadRealMessage StarredBadReal(const std::string& file);

} // namespace quarnel::solvers
