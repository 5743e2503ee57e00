// clsSteel: the coefficient tables of the stability checks — the two-way
// tables of the files beside the program and the one-way tables held here.
//
// A table file is a free-format list of numbers (separated by commas, blanks,
// tabs or line ends; decimal point): the row count R, the column count C, a
// corner value (ignored), the C column headings, then for each row its
// heading and its C values. Headings ascend. Nothing after the
// (R + 1)·(C + 1) numbers is read, so a file may name its source there.
#include "design/engines/clsSteel.h"

#include "design/engines/SteelTableFailure.h"
#include "model/ErrorMessageText.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <string_view>
#include <system_error>

namespace {

using namespace quarnel::ErrorNumber;

// The index of the last heading not above x (a run of equal headings gives
// its last), the first when x lies below them all; and the fraction of the
// way from it to the next heading, 0 at the last heading, between equal
// headings and below the first.
struct Base {
    size_t index = 0;
    float fraction = 0;
};

Base BaseOf(float x, const std::vector<float>& headings) {
    Base base;
    while (base.index + 1 < headings.size() && !(headings[base.index + 1] > x)) ++base.index;
    if (base.index + 1 < headings.size()) {
        const float lower = headings[base.index], upper = headings[base.index + 1];
        if (upper != lower) base.fraction = std::max(0.0f, (x - lower) / (upper - lower));
    }
    return base;
}

// Reads the numbers of a table file one by one.
class NumberFields {
public:
    NumberFields(std::string bytes, std::string name) : bytes_(std::move(bytes)), name_(std::move(name)) {}

    template <class Number> Number Next() {
        const size_t start = bytes_.find_first_not_of(kSeparators, at_);
        if (start == std::string::npos) Fail(InputPastEndOfFile);
        const size_t end = std::min(bytes_.find_first_of(kSeparators, start), bytes_.size());
        at_ = end;
        Number value{};
        const char* first = bytes_.data() + start;
        const char* last = bytes_.data() + end;
        if (*first == '+') ++first;
        const auto [ptr, ec] = std::from_chars(first, last, value);
        if (ec != std::errc() || ptr != last) Fail(TypeMismatch);
        return value;
    }
    [[noreturn]] void Fail(int number) const {
        quarnel::RaiseError(number, std::string(quarnel::ClassicDescription(number)) + " (" + name_ + ")");
    }

private:
    static constexpr const char* kSeparators = ", \t\r\n";
    std::string bytes_;
    std::string name_;
    size_t at_ = 0;
};

} // namespace

clsSteel::Table clsSteel::ReadTable(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    NumberFields fields({std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()}, path);
    if (!file) fields.Fail(FileNotFound);
    const auto rows = fields.Next<int32_t>();
    const auto columns = fields.Next<int32_t>();
    if (rows < 1 || columns < 1) fields.Fail(InvalidCall);
    Table table;
    fields.Next<float>(); // the corner
    for (int32_t j = 0; j < columns; ++j) table.columns.push_back(fields.Next<float>());
    for (int32_t i = 0; i < rows; ++i) {
        table.rows.push_back(fields.Next<float>());
        for (int32_t j = 0; j < columns; ++j) table.values.push_back(fields.Next<float>());
    }
    return table;
}

// The table of a file, read again when the file's time or size changed. A
// failure is raised anew on every look-up but shown only the first time for
// the file as it stands.
const clsSteel::Table& clsSteel::TableOf(const std::string& path) {
    std::error_code error;
    CachedTable state;
    state.exists = std::filesystem::is_regular_file(path, error);
    if (state.exists) {
        state.time = std::filesystem::last_write_time(path, error);
        state.size = std::filesystem::file_size(path, error);
    }
    auto found = tables_.find(path);
    if (found == tables_.end() || found->second.exists != state.exists || found->second.time != state.time ||
        found->second.size != state.size) {
        try {
            state.table = ReadTable(path);
        } catch (const quarnel::ProgramError& failure) {
            state.failure = std::to_string(failure.Number()) + ": " + failure.Description();
            tables_[path] = state;
            throw SteelTableFailure{state.failure, false};
        }
        found = tables_.insert_or_assign(path, std::move(state)).first;
    }
    if (!found->second.failure.empty()) throw SteelTableFailure{found->second.failure, true};
    return found->second.table;
}

// Below the first heading the first row or column is used, beyond the last
// the last one is held; inside the table the interpolation is bilinear.
float clsSteel::TableLookup(float x, float y, const std::string& path) {
    const Table& table = TableOf(path);
    const Base row = BaseOf(x, table.rows), column = BaseOf(y, table.columns);
    const size_t C = table.columns.size();
    const auto along = [&](size_t i) {
        const float* values = &table.values[i * C];
        const float t = values[column.index];
        return column.index + 1 < C ? t + column.fraction * (values[column.index + 1] - t) : t;
    };
    const float t = along(row.index);
    if (row.index + 1 == table.rows.size()) return t;
    return t + row.fraction * (along(row.index + 1) - t);
}

float clsSteel::Interpolate(float x, const std::vector<float>& xs, const std::vector<float>& ys) {
    if (xs.size() != ys.size() || xs.empty()) return 0;
    if (x < xs.front()) return ys.front();
    const Base base = BaseOf(x, xs);
    if (base.index + 1 == xs.size()) return ys.back();
    return ys[base.index] + base.fraction * (ys[base.index + 1] - ys[base.index]);
}

// The coefficient ccr of web stability by the flange restraint coefficient δ.
float clsSteel::CoefficientCcr(float delta) {
    return Interpolate(delta, {0.8f, 1, 2, 4, 6, 10, 30}, {30.0f, 31.5f, 33.3f, 34.6f, 34.8f, 35.1f, 35.5f});
}

// The coefficient c2 of web stability by the ratio a/hw of panel length to
// web depth.
float clsSteel::CoefficientC2(float ratio) {
    return Interpolate(ratio, {0.8f, 0.9f, 1.0f, 1.2f, 1.4f, 1.6f, 1.8f, 2.0f},
                       {30.0f, 37.0f, 39.2f, 45.2f, 52.8f, 62.0f, 72.6f, 84.7f});
}

// c1 of web stability by δ and a/hw, from "C1.txt".
float clsSteel::CoefficientC1(float delta, float ratio) {
    return TableLookup(delta, ratio, TableFolder + "/C1.txt");
}

// The limit of the ratio of local stress to bending stress of the web check,
// from the same table.
float clsSteel::LocalStressLimit(float delta, float ratio) {
    return CoefficientC1(delta, ratio);
}
