// The exchange files between the solvers, written field by field and read
// back across the reader's blocks: reals read and passed over in turn, the
// end of the file inside a field or a skip, a real that is not a number.
#include "solvers/common/ExchangeReader.h"
#include "solvers/common/ExchangeWriter.h"
#include "solvers/common/SolverStop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <unistd.h>

namespace quarnel::solvers {
namespace {

class ExchangeFileTest : public ::testing::Test {
protected:
    std::filesystem::path file = std::filesystem::temp_directory_path() /
                                 ("exchange-" + std::to_string(getpid()) + ".bin");
    void TearDown() override { std::filesystem::remove(file); }

    // A byte, a 16-bit count and `reals` reals, real i (from 0) being i + 0.25.
    void Write(int reals, double last) {
        std::ofstream out(file, std::ios::binary);
        ExchangeWriter writer(out);
        writer.Byte(200);
        writer.Int16(-1234);
        for (int i = 0; i + 1 < reals; ++i)
            writer.Real(i + 0.25);
        writer.Real(last);
    }
    ExchangeReader Reader() {
        return ExchangeReader(file, "the end", [](const std::string& value, long long place) {
            return value + " at " + std::to_string(place);
        });
    }
};

// 10,000 reals (80 kB): far more than one block of the reader.
TEST_F(ExchangeFileTest, FieldsReadAndPassedOverInTurnAreTheFieldsWritten) {
    Write(10000, 9999.25);
    ExchangeReader in = Reader();
    ASSERT_TRUE(in.IsOpen());
    EXPECT_EQ(in.Byte(), 200);
    EXPECT_EQ(in.Int16(), -1234);
    int at = 0;
    // Runs read and skipped of lengths that fall across the blocks anyhow.
    for (int step = 1; at < 10000; step = step * 7 % 4001 + 1) {
        const int read = std::min(step % 37 + 1, 10000 - at);
        for (int i = 0; i < read; ++i, ++at)
            ASSERT_EQ(in.Real(), at + 0.25) << "real " << at;
        const int skipped = std::min(step, 10000 - at);
        in.SkipReals(skipped);
        at += skipped;
    }
    try {
        in.Real();
        FAIL() << "a real past the end";
    } catch (const SolverStop& stop) {
        EXPECT_EQ(std::string(stop.what()), "the end");
    }
}

TEST_F(ExchangeFileTest, TheEndInsideAFieldOrASkipStopsTheRun) {
    Write(3, 2.25);
    {
        ExchangeReader in = Reader();
        in.Byte();
        in.Int16();
        in.SkipReals(3);
        EXPECT_THROW(in.Byte(), SolverStop);
    }
    {
        ExchangeReader in = Reader();
        in.Byte();
        in.Int16();
        EXPECT_THROW(in.SkipReals(4), SolverStop);
    }
    std::filesystem::resize_file(file, 3 + 8 * 3 - 1);
    ExchangeReader in = Reader();
    in.Byte();
    in.Int16();
    in.SkipReals(2);
    EXPECT_THROW(in.Real(), SolverStop);
}

TEST_F(ExchangeFileTest, ARealThatIsNotANumberIsNamedWithItsPlaceCountingThoseSkipped) {
    Write(5000, std::numeric_limits<double>::quiet_NaN());
    ExchangeReader in = Reader();
    in.Byte();
    in.Int16();
    in.SkipReals(4998);
    EXPECT_EQ(in.Real(), 4998.25);
    try {
        in.Real();
        FAIL() << "a NaN read";
    } catch (const SolverStop& stop) {
        EXPECT_EQ(std::string(stop.what()), "NaN at 5000");
    }
}

TEST_F(ExchangeFileTest, AMissingFileIsNotOpenAndEndsAtItsFirstField) {
    ExchangeReader in = Reader();
    EXPECT_FALSE(in.IsOpen());
    EXPECT_THROW(in.Byte(), SolverStop);
}

} // namespace
} // namespace quarnel::solvers
