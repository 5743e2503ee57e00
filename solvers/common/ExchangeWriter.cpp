#include "solvers/common/ExchangeWriter.h"

#include "solvers/common/SolverStop.h"

#include <bit>

namespace quarnel::solvers {

void ExchangeWriter::Bytes(std::uint64_t value, int count) {
    char bytes[8];
    for (int i = 0; i < count; ++i)
        bytes[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    // Straight into the stream's buffer: a file holds its fields in their
    // hundreds of thousands.
    std::streambuf* buffer = out_->rdbuf();
    if (!buffer || buffer->sputn(bytes, count) != count) out_->setstate(std::ios::badbit);
}

void ExchangeWriter::Byte(std::uint8_t value) {
    Bytes(value, 1);
}

void ExchangeWriter::Int16(std::int16_t value) {
    Bytes(static_cast<std::uint16_t>(value), 2);
}

void ExchangeWriter::Real(double value) {
    Bytes(std::bit_cast<std::uint64_t>(value), 8);
}

ExchangeFile::ExchangeFile(std::filesystem::path file)
    : ExchangeWriter(ExchangeFileStream::stream), file_(std::move(file)), temporary_(file_.string() + ".tmp") {
    stream.open(temporary_, std::ios::binary | std::ios::trunc);
    if (!stream) throw SolverStop("***** Файлът " + file_.string() + " не може да се създаде!");
}

ExchangeFile::~ExchangeFile() {
    if (committed_) return;
    stream.close();
    std::error_code ignored;
    std::filesystem::remove(temporary_, ignored);
}

void ExchangeFile::Commit() {
    stream.close();
    std::error_code error;
    if (stream) std::filesystem::rename(temporary_, file_, error);
    if (!stream || error) throw SolverStop("***** Грешка при запис на файла " + file_.string() + "!");
    committed_ = true;
}

} // namespace quarnel::solvers
