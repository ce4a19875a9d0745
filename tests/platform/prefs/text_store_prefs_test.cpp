// What the store over a text store adds to the rules every store keeps: values outlive the
// store object (a reloaded page finds them), and entries it did not write are left alone.
#include "platform/prefs/text_store_prefs.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>

#include "platform/core/log.h"
#include "platform/prefs/map_text_store.h"

namespace Halbrook {
namespace {

TEST(TextStorePrefsTest, AFreshStoreOverTheSameTextsReadsWhatWasWritten) {
    Testing::MapTextStore texts;
    // A NaN with extra payload bits. NaN compares unequal even to itself, so the check further
    // down compares the bit patterns, which also shows that the payload survives being stored as
    // text.
    const float nan = std::bit_cast<float>(uint32_t{0x7fc01234});
    {
        TextStorePrefs before(texts);
        before.SetInt("HB_HIGHSCORE", std::numeric_limits<int>::min());
        before.SetFloat("flingForceInp", nan);
        before.SetInt("deleted", 4);
        before.DeleteKey("deleted");
        before.SetInt("with space", 9);
    }
    const TextStorePrefs after(texts);
    EXPECT_EQ(after.GetInt("HB_HIGHSCORE"), std::numeric_limits<int>::min());
    EXPECT_EQ(std::bit_cast<uint32_t>(after.GetFloat("flingForceInp")), 0x7fc01234u);
    EXPECT_FALSE(after.HasKey("deleted"));
    EXPECT_EQ(after.GetInt("with space"), 9);
    // The three are the score, the NaN and the key with a space; the deleted key must leave no
    // entry behind.
    EXPECT_EQ(texts.entries.size(), 3u);
}

// A second tab writes to the same storage: each read sees what is there now.
TEST(TextStorePrefsTest, ReadsSeeWhatAnotherWriterStoredSince) {
    Testing::MapTextStore texts;
    TextStorePrefs first(texts);
    TextStorePrefs second(texts);
    EXPECT_EQ(first.GetFloat("HB_HIGHSCORE", -1.0f), -1.0f);
    second.SetFloat("HB_HIGHSCORE", 51.0f);
    EXPECT_EQ(first.GetFloat("HB_HIGHSCORE"), 51.0f);
    second.DeleteKey("HB_HIGHSCORE");
    EXPECT_FALSE(first.HasKey("HB_HIGHSCORE"));
}

TEST(TextStorePrefsTest, EntriesNotInItsFormReadAsAbsentWithAWarning) {
    Log::SetEcho(false);
    Log::Clear();
    Testing::MapTextStore texts;
    const struct {
        const char* key;
        const char* text;
    } cases[] = {{"empty", ""},
                 {"noKind", "12"},
                 {"badInt", "i 12x"},
                 {"tooBig", "i 4294967296"},
                 {"shortFloat", "f 3f80"},
                 {"otherKind", "s 1"},
                 {"cutEscape", "t 3,4%2"},
                 {"badEscape", "t %zz"}};
    for (const auto& c : cases)
        texts.entries[TextStorePrefs::StoreKey(c.key)] = c.text;
    texts.entries["someone.else"] = "i 1";
    TextStorePrefs prefs(texts);
    for (const auto& c : cases) {
        EXPECT_FALSE(prefs.HasKey(c.key)) << c.key;
        EXPECT_EQ(prefs.GetInt(c.key, -5), -5) << c.key;  // read again: warned about once
    }
    EXPECT_FALSE(prefs.HasKey("someone.else"));
    size_t warnings = 0;
    for (const LogEntry& entry : Log::Entries())
        warnings += entry.level == LogLevel::Warning ? 1 : 0;
    EXPECT_EQ(warnings, std::size(cases));
    EXPECT_EQ(texts.entries.at("someone.else"), "i 1");
    Log::SetEcho(true);
}

}  // namespace
}  // namespace Halbrook
