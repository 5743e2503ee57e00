#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace quarnel::bench {

// A LAPACK loaded from its own files, so that a benchmark times the library
// it names whatever the system's alternatives link the programs with. The
// files are opened in order (a BLAS before the LAPACK that needs it), each
// binding its calls to itself and to the files opened before it.
class LapackLibrary {
public:
    // Cholesky factorisation of a symmetric positive definite band matrix in
    // upper band storage, and the solution with it (Fortran calling
    // convention, with the hidden length of the character argument).
    using Dpbtrf = void (*)(const char* uplo, const int* n, const int* kd, double* ab,
                            const int* ldab, int* info, std::size_t uploLength);
    using Dpbtrs = void (*)(const char* uplo, const int* n, const int* kd, const int* nrhs,
                            const double* ab, const int* ldab, double* b, const int* ldb, int* info,
                            std::size_t uploLength);

    // The files stay loaded to the end of the process.
    LapackLibrary(std::string name, const std::vector<std::string>& files);
    LapackLibrary(const LapackLibrary&) = delete;
    LapackLibrary& operator=(const LapackLibrary&) = delete;

    const std::string& name() const { return name_; }
    bool loaded() const { return dpbtrf_ != nullptr && dpbtrs_ != nullptr; }
    // Why the library is not loaded.
    const std::string& error() const { return error_; }

    Dpbtrf dpbtrf() const { return dpbtrf_; }
    Dpbtrs dpbtrs() const { return dpbtrs_; }

    // A function of the library (null when it has none) and the file it was
    // found in.
    void* Symbol(const char* name) const;
    std::string FileOf(const char* symbol) const;

private:
    std::string name_;
    std::vector<void*> handles_;
    std::string error_;
    Dpbtrf dpbtrf_ = nullptr;
    Dpbtrs dpbtrs_ = nullptr;
};

} // namespace quarnel::bench
