#include "platform/audio/bank_synthesis.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <thread>

#include "platform/content/content_path.h"
#include "platform/content/sound_bank_loader.h"

namespace Halbrook {
namespace {

constexpr int kRate = 44100;

std::map<std::string, std::vector<std::int16_t>> ByName(std::vector<BankSynthesis::Sound> sounds) {
    std::map<std::string, std::vector<std::int16_t>> byName;
    for (BankSynthesis::Sound& sound : sounds)
        EXPECT_TRUE(byName.emplace(sound.name, std::move(sound.samples)).second)
            << sound.name << " came twice";
    return byName;
}

// The game's own bank, made on the workers: every sound once, each the very samples its recipe
// renders to, whether taken as they come or all at once.
TEST(BankSynthesisTest, EverySoundOfTheBankComesOnceAsItsRecipeRendersIt) {
    const SoundBank bank = SoundBankLoader::Load(ContentPath("sound_bank.yaml").string());
    std::vector<BankSynthesis::Sound> trickled;
    {
        BankSynthesis synthesis(bank, kRate);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!synthesis.Done() && std::chrono::steady_clock::now() < deadline) {
            synthesis.TakeFinished(trickled);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_TRUE(synthesis.Done());
    }
    std::vector<BankSynthesis::Sound> whole;
    BankSynthesis(bank, kRate).TakeAll(whole);

    const auto taken = ByName(std::move(trickled));
    ASSERT_EQ(taken.size(), bank.sounds.size());
    EXPECT_EQ(ByName(std::move(whole)), taken);
    for (const auto& [name, recipe] : bank.sounds) {
        ASSERT_TRUE(taken.count(name)) << name;
        EXPECT_EQ(taken.at(name), BankSynthesis::Render(recipe, kRate)) << name;
    }
}

}  // namespace
}  // namespace Halbrook
