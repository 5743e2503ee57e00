// The code pages and the UTF-8 text helpers over any bytes: every byte of a
// page survives its decoding and encoding, decoding gives valid UTF-8 of one
// character a byte, encoding anything gives what encodes again the same, and
// the column helpers never leave the text.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "model/Functions.h"
#include "model/Global.h"
#include "platform/CodePage.h"
#include "platform/Utf8Text.h"
#include "support/RecordingMessageSink.h"

using namespace quarnel;
using platform::CodePage;

namespace {

void Require(bool holds) {
    if (!holds) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    for (CodePage page : {CodePage::Windows1251, CodePage::Mik}) {
        const std::string text = platform::DecodeText(bytes, page);
        Require(platform::IsValidUtf8(text));
        Require(platform::Len(text) == bytes.size());
        Require(platform::EncodeText(text, page) == bytes);
        // Any text, valid UTF-8 or not, encodes into what encodes again the same.
        const std::string encoded = platform::EncodeText(bytes, page);
        Require(platform::EncodeText(platform::DecodeText(encoded, page), page) == encoded);
    }
    std::string solverText = bytes;
    Functions::OEM2ANSI(solverText);
    Require(platform::IsValidUtf8(solverText));
    std::string dxfText = bytes;
    {
        quarnel::testing::RecordingMessageSink sink; // a pair it cannot convert is reported
        Global::ScopedMessageSink scoped(sink);
        Functions::Utf8ToAnsi(dxfText);
    }
    const std::size_t n = size > 0 ? data[0] % 16 : 0;
    const std::string text = platform::DecodeText(bytes, CodePage::Windows1251);
    Require(platform::Len(platform::Mid(text, n + 1, n)) <= n);
    Require(platform::Len(platform::Left(text, n)) <= n);
    Require(platform::Len(platform::Right(text, n)) <= n);
    Require(platform::Len(platform::PadRight(text, n)) == n);
    return 0;
}
