#include "drawing/ColorScaleFile.h"

#include "model/ErrorMessageText.h"
#include "platform/TextFileReader.h"
#include "platform/TextFileWriter.h"

#include <filesystem>
#include <system_error>

namespace quarnel::drawing {

std::optional<std::string> SaveColorScale(const std::string& path,
                                          const ColorScaleEntries& entries) {
    platform::TextFileWriter file;
    if (!file.Open(path, platform::CodePage::Windows1251))
        return std::string(ClassicDescription(ErrorNumber::PathFileAccessError));
    for (const std::string& entry : entries)
        file.WriteLine(entry);
    if (!file.Close()) return std::string(ClassicDescription(ErrorNumber::DeviceIoError));
    return std::nullopt;
}

ColorScaleReading LoadColorScale(const std::string& path, ColorScaleEntries& entries) {
    ColorScaleReading reading;
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return reading;
    platform::TextFileReader file;
    if (!file.Open(path, platform::CodePage::Windows1251)) {
        reading.failure = std::string(ClassicDescription(ErrorNumber::PathFileAccessError));
        return reading;
    }
    while (reading.lines < ColorScaleSteps) {
        std::optional<std::string> line = file.ReadLine();
        if (!line) break;
        entries[reading.lines++] = std::move(*line);
    }
    return reading;
}

} // namespace quarnel::drawing
