#include "bench/LapackLibrary.h"

#include <dlfcn.h>

namespace quarnel::bench {

LapackLibrary::LapackLibrary(std::string name, const std::vector<std::string>& files)
    : name_(std::move(name)) {
    for (const std::string& file : files) {
        // The library's own calls go to its own functions first, never to a
        // LAPACK or BLAS that another part of the process brought in.
        void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_DEEPBIND);
        if (!handle) {
            error_ = dlerror();
            return;
        }
        handles_.push_back(handle);
    }
    dpbtrf_ = reinterpret_cast<Dpbtrf>(Symbol("dpbtrf_"));
    dpbtrs_ = reinterpret_cast<Dpbtrs>(Symbol("dpbtrs_"));
    if (!loaded()) error_ = "dpbtrf_ or dpbtrs_ not found in " + files.back();
}

void* LapackLibrary::Symbol(const char* symbol) const {
    return handles_.empty() ? nullptr : dlsym(handles_.back(), symbol);
}

std::string LapackLibrary::FileOf(const char* symbol) const {
    Dl_info info{};
    void* address = Symbol(symbol);
    if (!address || !dladdr(address, &info) || !info.dli_fname) return "(not found)";
    return info.dli_fname;
}

} // namespace quarnel::bench
