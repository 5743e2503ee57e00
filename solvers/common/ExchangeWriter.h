#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>

namespace quarnel::solvers {

// A binary exchange file between the solvers, written from the front (the
// counterpart of ExchangeReader): fields without record marks, little-endian,
// every real an 8-byte IEEE double, put together byte by byte whatever the
// host.
//
// The file is written under a temporary name beside its own ("<name>.tmp")
// and takes its own name only at Commit(), so that a run that stops on the
// way never leaves a part-written file for the next program to take; an
// uncommitted file is removed when the writer goes.
class ExchangeWriter {
public:
    // SolverStop when the file cannot be created.
    explicit ExchangeWriter(std::filesystem::path file);
    ~ExchangeWriter();
    ExchangeWriter(const ExchangeWriter&) = delete;
    ExchangeWriter& operator=(const ExchangeWriter&) = delete;

    void Byte(std::int8_t value);
    void Int16(std::int16_t value);
    void Real(double value);

    // Completes the file and gives it its name, replacing a file of that
    // name; SolverStop when it cannot be written or renamed.
    void Commit();

private:
    void Bytes(std::uint64_t value, int count);

    std::filesystem::path file_;
    std::filesystem::path temporary_;
    std::ofstream out_;
    bool committed_ = false;
};

} // namespace quarnel::solvers
