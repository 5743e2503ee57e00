// The Bulgarian locale of BulgarianLocaleFolder.h for a GoogleTest: the
// test fails when the locale cannot be made.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "support/BulgarianLocaleFolder.h"

namespace quarnel::testing {

inline void UseBulgarianLocale(const std::filesystem::path& folder) {
    ASSERT_TRUE(MakeBulgarianLocale(folder)) << "localedef could not make bg_BG.UTF-8";
}

} // namespace quarnel::testing
