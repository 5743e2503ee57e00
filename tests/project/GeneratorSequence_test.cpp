// The generator sequence of the Floors page: which steps run for which
// boxes, what a missing step says, and the summary box of a failure.
#include "GeneratorFakes.h"
#include "project/BuildingCommands.h"
#include "project/GeneratorSequence.h"

namespace {

using namespace quarnel::project;
using quarnel::project::testing::GeneratorTest;
using Answer = quarnel::platform::Prompter::Answer;

// One object stands in for both the links and the load transfer commands, and the two lambdas in
// Run log into it too, so a single list shows the order across all four steps.
struct Steps final : LinksCommands, LoadTransferCommands {
    std::vector<std::string> calls;
    // True makes the step report failure; it is logged all the same, since each call is recorded
    // before its result is returned.
    bool massesFail = false, vlsFail = false, linksFail = false;
    bool GenerateLinks(float tolerance) override {
        calls.push_back("links " + std::to_string(tolerance));
        return linksFail;
    }
    bool LoadVLSFromPlates(float tolerance) override {
        calls.push_back("loads " + std::to_string(tolerance));
        return false;
    }
    void ShowColumnFile() override {}
};

class GeneratorSequenceTest : public GeneratorTest {
protected:
    // Two storeys of height 3 share plate 1, so Storeys sets NPlates to 1, well under the limit of
    // fifteen.
    GeneratorSequenceTest() { Storeys({1, 1}, {3, 3}); }
    bool Run(const GeneratorSequence::Steps& ticked, bool withLinks = true, bool withLoads = true) {
        GeneratorSequence::Generators generators;
        generators.Masses = [this] {
            steps.calls.push_back("masses");
            return steps.massesFail;
        };
        generators.VLS = [this](float t) {
            steps.calls.push_back("vls " + std::to_string(t));
            return steps.vlsFail;
        };
        // A null pointer stands for a step the build does not have; the sequence must then report
        // it and go on.
        generators.Links = withLinks ? &steps : nullptr;
        generators.LoadTransfer = withLoads ? &steps : nullptr;
        return GeneratorSequence(data, prompter, generators).Run(ticked);
    }
    // Only the load transfer is ticked here; the other three steps run by the defaults of Steps.
    // The tolerance 0.25 is exact in binary, so to_string logs it as "0.250000".
    static GeneratorSequence::Steps All() {
        GeneratorSequence::Steps all;
        all.LoadVLS = true;
        all.Tolerance = 0.25f;
        return all;
    }
    Steps steps;
};

TEST_F(GeneratorSequenceTest, EveryTickedStepRunsInOrderWithTheTolerance) {
    prompter.answers = {Answer::Yes};
    EXPECT_FALSE(Run(All()));
    EXPECT_EQ(steps.calls, (std::vector<std::string>{"masses", "vls 0.250000", "links 0.250000",
                                                     "loads 0.250000"}));
    EXPECT_EQ(prompter.questions, (std::vector<std::string>{kOverwriteAllVLS}));
    EXPECT_TRUE(prompter.criticals.empty());
    EXPECT_TRUE(Said("Генериране на модела..."));
}

TEST_F(GeneratorSequenceTest, NoToTheOverwriteQuestionRunsNothing) {
    prompter.answers = {Answer::No};
    // Declining is not a failure: the result is false, as after a good run.
    EXPECT_FALSE(Run(All()));
    EXPECT_TRUE(steps.calls.empty());
    // Without the frames there is no question.
    GeneratorSequence::Steps masses{true, false, false, false, 0.1f};
    // The list is still empty from the declined run, so the single "masses" below comes from this
    // one.
    EXPECT_FALSE(Run(masses));
    EXPECT_EQ(steps.calls, (std::vector<std::string>{"masses"}));
}

// A failure before the load transfer skips it; any failure gives the box.
TEST_F(GeneratorSequenceTest, AFailedFrameGeneratorSkipsTheLoadsAndShowsTheBox) {
    steps.vlsFail = true;
    prompter.answers = {Answer::Yes};
    EXPECT_TRUE(Run(All()));
    // The links still run after the failed frames; only the loads are dropped.
    EXPECT_EQ(steps.calls, (std::vector<std::string>{"masses", "vls 0.250000", "links 0.250000"}));
    EXPECT_EQ(prompter.criticals,
              (std::vector<std::string>{"Грешка при генериране на модела. Прегледай 'Съобщения'."}));
}

TEST_F(GeneratorSequenceTest, AStepNotInThisBuildIsSkippedWithAMessage) {
    prompter.answers = {Answer::Yes};
    // A step that is absent does not count as failed, so the result stays false and no critical
    // box appears.
    EXPECT_FALSE(Run(All(), false, false));
    EXPECT_EQ(steps.calls, (std::vector<std::string>{"masses", "vls 0.250000"}));
    EXPECT_TRUE(Said("Генераторът на връзки не е наличен"));
    EXPECT_TRUE(Said("Натоварването от плочите не е налично"));
    EXPECT_TRUE(prompter.criticals.empty());
}

TEST_F(GeneratorSequenceTest, MoreThanFifteenPlatesAreRefused) {
    // Sixteen is the first count refused. It is set directly while both storeys stay on plate 1,
    // so the refusal rests on NPlates and not on the plates in use.
    data.NPlates = 16;
    // With a Yes ready, the empty call list cannot be put down to a declined overwrite.
    prompter.answers = {Answer::Yes};
    Run(All());
    EXPECT_TRUE(steps.calls.empty());
    EXPECT_EQ(prompter.notices, (std::vector<std::string>{kTooManyPlates}));
}

} // namespace
