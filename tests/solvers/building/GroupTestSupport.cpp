#include "solvers/building/GroupTestSupport.h"

#include <cstdio>
#include <stdexcept>

extern "C" void dposv_(const char* uplo, const int* n, const int* nrhs, double* a, const int* lda,
                       double* b, const int* ldb, int* info);
extern "C" void dpotrf_(const char* uplo, const int* n, double* a, const int* lda, int* info);

namespace quarnel::solvers::building::testing {

namespace {

std::string Number(int vnk) {
    return std::string(vnk < 10 ? "0" : "") + std::to_string(vnk);
}

std::vector<double> ColumnMajor(const Dense& a) {
    std::vector<double> values;
    for (std::size_t c = 0; c < a.size(); ++c)
        for (std::size_t r = 0; r < a.size(); ++r)
            values.push_back(a[r][c]);
    return values;
}

} // namespace

Dense DenseZero(std::size_t rows, std::size_t columns) {
    return Dense(rows, std::vector<double>(columns, 0.0));
}

void GroupFrame::Write(const std::filesystem::path& folder, int vnk) const {
    std::vector<double> matrix = k;
    for (const std::vector<double>& vector : g)
        matrix.insert(matrix.end(), vector.begin(), vector.end());
    for (const std::vector<double>& state : held)
        matrix.insert(matrix.end(), state.begin(), state.end());
    WriteBytes(folder / ("house.k" + Number(vnk)),
               VlsMatrixBytes(n, Unknowns(), static_cast<int>(held.size()), matrix));
    std::vector<double> link;
    for (int t = 0; t < n; ++t)
        for (const std::vector<double>& vector : g)
            link.push_back(-vector[static_cast<std::size_t>(t)]);
    for (std::size_t u = 0; u < g.size(); ++u)
        for (std::size_t r = u + 1; r-- > 0;)
            link.push_back(f[r][u]);
    for (const std::vector<double>& state : v0)
        link.insert(link.end(), state.begin(), state.end());
    WriteBytes(folder / ("house.v" + Number(vnk)), VlsLinkBytes(n, Unknowns(), links, link));
}

std::string GroupText(int nvg, const std::vector<LinkLine>& links) {
    char line[96];
    std::snprintf(line, sizeof line, "%3d%3zu\r\n", nvg, links.size());
    std::string text = line;
    for (const LinkLine& link : links) {
        std::snprintf(line, sizeof line, "%3d%3d%10.2f%10.2f%10.0f%5d\r\n", link.vnk1, link.vnk2,
                      link.d1, link.d2, link.c, link.lnx);
        text += line;
        for (std::size_t i = 0; i < link.listed.size(); ++i) {
            std::snprintf(line, sizeof line, "%3d", link.listed[i]);
            text += line;
            if (i % 20 == 19 || i + 1 == link.listed.size()) text += "\r\n";
        }
    }
    return text;
}

std::vector<double> SolveDense(Dense a, const std::vector<double>& b) {
    const int n = static_cast<int>(a.size());
    const int one = 1;
    std::vector<double> values = ColumnMajor(a);
    std::vector<double> x = b;
    int info = 0;
    dposv_("U", &n, &one, values.data(), &n, x.data(), &n, &info);
    if (info != 0) throw std::runtime_error("SolveDense: not positive definite");
    return x;
}

bool PositiveDefinite(Dense a) {
    const int n = static_cast<int>(a.size());
    std::vector<double> values = ColumnMajor(a);
    int info = 0;
    dpotrf_("U", &n, values.data(), &n, &info);
    return info == 0;
}

} // namespace quarnel::solvers::building::testing
