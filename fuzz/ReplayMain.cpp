// The replay driver of a fuzz harness for the test build: without libFuzzer
// it runs the harness once over each input named on its command line, so a
// harness broken or a kept crash input that crashes again fails the tests.
//   fuzz_<name> [--prefix=N] <file or folder>... [--prefix=] <file or folder>...
// After --prefix=N every input is preceded by the byte N (the byte by which
// some harnesses choose what the rest is read over); --prefix= ends that.
// A folder stands for the files in it, in the order of their names.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> Inputs(const fs::path& named) {
    if (!fs::is_directory(named)) return {named};
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(named))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// `prefix`: the bytes put before the file's (none, or the one byte a
// harness reads as its choice).
bool Replay(const fs::path& file, const std::string& prefix) {
    std::ifstream in(file, std::ios::binary);
    if (!fs::is_regular_file(file)) in.setstate(std::ios::failbit);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", file.c_str());
        return false;
    }
    std::string bytes = prefix;
    bytes.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    std::fprintf(stderr, "%s\n", file.c_str());
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    return true;
}

} // namespace

int main(int argc, char** argv) {
    std::string prefix;
    int replayed = 0;
    bool readable = true;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument.rfind("--prefix=", 0) == 0) {
            const std::string value = argument.substr(9);
            prefix.clear();
            if (!value.empty()) prefix.assign(1, static_cast<char>(std::stoi(value)));
            continue;
        }
        for (const fs::path& file : Inputs(argument)) {
            readable = Replay(file, prefix) && readable;
            ++replayed;
        }
    }
    std::fprintf(stderr, "%d inputs replayed\n", replayed);
    return readable && replayed > 0 ? 0 : 1;
}
