#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <ostream>

namespace quarnel::solvers {

// Writes the fields of a binary exchange file between the solvers, the
// counterpart of ExchangeReader: no record marks, little-endian, every real an
// 8-byte IEEE double. Fields are put together byte by byte, so the layout
// never depends on the host.
class ExchangeWriter {
public:
    explicit ExchangeWriter(std::ostream& out) : out_(&out) {}

    void Byte(std::uint8_t value);
    void Int16(std::int16_t value);
    void Real(double value);

private:
    void Bytes(std::uint64_t value, int count);

    std::ostream* out_;
};

// The stream of an exchange file, made before the writer that uses it.
struct ExchangeFileStream {
    std::ofstream stream;
};

// A whole exchange file, written under a temporary name beside its own
// ("<name>.tmp") and taking its own name only at Commit(), so that a run
// that stops on the way never leaves a part-written file for the next
// program to take; an uncommitted file is removed when the writer goes.
class ExchangeFile : private ExchangeFileStream, public ExchangeWriter {
public:
    // SolverStop when the file cannot be created.
    explicit ExchangeFile(std::filesystem::path file);
    ~ExchangeFile();
    ExchangeFile(const ExchangeFile&) = delete;
    ExchangeFile& operator=(const ExchangeFile&) = delete;

    // Completes the file and gives it its name, replacing a file of that
    // name; SolverStop when it cannot be written or renamed.
    void Commit();

private:
    std::filesystem::path file_;
    std::filesystem::path temporary_;
    bool committed_ = false;
};

} // namespace quarnel::solvers
