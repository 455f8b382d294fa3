// The framework's message manager and its other singletons for the whole
// test program, created on the main thread before the first test.
#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

namespace {

class JuceEnvironment : public ::testing::Environment {
public:
    void SetUp() override { juce = std::make_unique<juce::ScopedJuceInitialiser_GUI>(); }
    void TearDown() override { juce.reset(); }

private:
    std::unique_ptr<juce::ScopedJuceInitialiser_GUI> juce;
};

const auto* const environment = ::testing::AddGlobalTestEnvironment(new JuceEnvironment());

} // namespace
