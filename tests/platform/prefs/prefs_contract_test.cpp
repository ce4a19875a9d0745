// The rules every preference store keeps (prefs.h), run on each store.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/prefs/map_text_store.h"
#include "platform/prefs/memory_prefs.h"
#include "platform/prefs/sqlite_prefs.h"
#include "platform/prefs/temp_directory.h"
#include "platform/prefs/text_store_prefs.h"

namespace Halbrook {
namespace {

// Each of these store types offers Make, the one thing the fixture asks of it. A further store
// joins the contract by doing the same and being listed in Stores.
struct MemoryStore {
    std::unique_ptr<IPrefs> Make() { return std::make_unique<MemoryPrefs>(); }
};

struct SqliteStore {
    Testing::TempDirectory directory;
    std::unique_ptr<IPrefs> Make() {
        return std::make_unique<SqlitePrefs>(directory.File("prefs.db"));
    }
};

// The browser's store: local storage, here a map of texts.
struct TextStore {
    // MapTextStore fails the test on any byte outside printable ASCII, so on this store the odd
    // keys and texts below also require an encoding that can be undone.
    Testing::MapTextStore texts;
    std::unique_ptr<IPrefs> Make() { return std::make_unique<TextStorePrefs>(texts); }
};

template <class Store>
class PrefsContractTest : public ::testing::Test {
  protected:
    // Some tests provoke warnings on purpose, so echo is off until TearDown. Clearing the log lets
    // a test count its own entries from zero.
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
        prefs = store.Make();
    }
    void TearDown() override { Log::SetEcho(true); }

    // Declared before prefs so that it is destroyed after it: the directory or map behind the
    // preferences outlives them.
    Store store;
    std::unique_ptr<IPrefs> prefs;
};

using Stores = ::testing::Types<MemoryStore, SqliteStore, TextStore>;
TYPED_TEST_SUITE(PrefsContractTest, Stores);

TYPED_TEST(PrefsContractTest, IntegersRoundTripAcrossTheirWholeRange) {
    for (const int value :
         {0, -1, 1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        // The fixture is a template here, so its members are found only through this->.
        this->prefs->SetInt("Shadow_State", value);
        // The default 7 is none of the values written, so a lost value cannot pass as a stored
        // one.
        EXPECT_EQ(this->prefs->GetInt("Shadow_State", 7), value);
    }
}

TYPED_TEST(PrefsContractTest, FloatsReadBackBitForBit) {
    const float values[] = {0.1f,
                            -0.0f,
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::max(),
                            -std::numeric_limits<float>::infinity(),
                            std::bit_cast<float>(uint32_t{0x7fc01234}),  // NaN with a payload
                            std::bit_cast<float>(uint32_t{0xffffffff})};
    for (const float value : values) {
        this->prefs->SetFloat("HB_HIGHSCORE", value);
        // Compared as bits because == on floats would reject a NaN that came back intact and
        // accept 0.0 in place of -0.0.
        EXPECT_EQ(std::bit_cast<uint32_t>(this->prefs->GetFloat("HB_HIGHSCORE", 5.0f)),
                  std::bit_cast<uint32_t>(value));
    }
}

TYPED_TEST(PrefsContractTest, AbsentKeysGiveTheDefaultAndDeletedKeysAreGone) {
    EXPECT_FALSE(this->prefs->HasKey("IsSoundOn"));
    EXPECT_EQ(this->prefs->GetInt("IsSoundOn", 1), 1);
    EXPECT_EQ(this->prefs->GetFloat("flingForceInp", 2.5f), 2.5f);
    this->prefs->SetInt("IsSoundOn", 0);
    this->prefs->SetFloat("flingForceInp", 3.0f);
    EXPECT_TRUE(this->prefs->HasKey("IsSoundOn"));
    this->prefs->DeleteKey("IsSoundOn");
    EXPECT_FALSE(this->prefs->HasKey("IsSoundOn"));
    EXPECT_EQ(this->prefs->GetInt("IsSoundOn", 1), 1);
    // Deleting one key must leave the others alone.
    EXPECT_EQ(this->prefs->GetFloat("flingForceInp"), 3.0f);
}

TYPED_TEST(PrefsContractTest, ReadingTheOtherKindGivesTheDefaultWithAWarning) {
    this->prefs->SetInt("Tutorial_State", 2);
    this->prefs->SetFloat("HB_HIGHSCORE", 41.5f);
    EXPECT_EQ(this->prefs->GetFloat("Tutorial_State", -1.0f), -1.0f);
    EXPECT_EQ(this->prefs->GetInt("HB_HIGHSCORE", -1), -1);
    EXPECT_TRUE(this->prefs->HasKey("Tutorial_State"));
    std::vector<std::string> warnings;
    for (const LogEntry& entry : Log::Entries()) {
        if (entry.level == LogLevel::Warning) warnings.push_back(entry.message);
    }
    // Exactly two, one for each mismatched read; HasKey on a key of either kind adds none.
    // Stopping here also protects the indexing below.
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("'Tutorial_State' holds an integer"), std::string::npos);
    EXPECT_NE(warnings[1].find("'HB_HIGHSCORE' holds a float"), std::string::npos);
    // The stored values were not touched by the mismatched reads.
    EXPECT_EQ(this->prefs->GetInt("Tutorial_State"), 2);
    EXPECT_EQ(this->prefs->GetFloat("HB_HIGHSCORE"), 41.5f);
}

TYPED_TEST(PrefsContractTest, WritingTheOtherKindReplacesTheValue) {
    this->prefs->SetInt("Shadow_State", 2);
    this->prefs->SetFloat("Shadow_State", 0.5f);
    EXPECT_EQ(this->prefs->GetFloat("Shadow_State"), 0.5f);
    // The float took the integer's place: a key holds one value of one kind, so the old 2 must not
    // show up again.
    EXPECT_EQ(this->prefs->GetInt("Shadow_State", -3), -3);
}

TYPED_TEST(PrefsContractTest, TextsAreKeptByteForByteAndAreAKindOfTheirOwn) {
    // The length is given because the text contains a zero byte, at which a plain literal would
    // end: 23 characters of JSON, then the zero, a newline and 0xff make 26.
    const std::string document = std::string("{\"crusherSpeed\": \"3,4\"}\0\n\xff", 26);
    this->prefs->SetText("RemoteSettings", document);
    EXPECT_EQ(this->prefs->GetText("RemoteSettings", "none"), document);
    EXPECT_EQ(this->prefs->GetInt("RemoteSettings", -1), -1);
    EXPECT_EQ(this->prefs->GetText("absent", "none"), "none");
    this->prefs->SetInt("Shadow_State", 2);
    EXPECT_EQ(this->prefs->GetText("Shadow_State", "none"), "none");
    // Two reads of the wrong kind, two entries; asking for the absent key logged nothing.
    ASSERT_EQ(Log::Entries().size(), 2u);
    EXPECT_NE(Log::Entries()[0].message.find("'RemoteSettings' holds a text"), std::string::npos);
    EXPECT_NE(Log::Entries()[1].message.find("was read as a text"), std::string::npos);
    // Either way across the kinds, the last write wins.
    this->prefs->SetText("Shadow_State", "high");
    EXPECT_EQ(this->prefs->GetText("Shadow_State"), "high");
    this->prefs->SetFloat("RemoteSettings", 1.5f);
    EXPECT_EQ(this->prefs->GetFloat("RemoteSettings"), 1.5f);
    this->prefs->DeleteKey("Shadow_State");
    EXPECT_FALSE(this->prefs->HasKey("Shadow_State"));
}

TYPED_TEST(PrefsContractTest, KeysAreStoredAsWritten) {
    const std::string keys[] = {"it's",   "\"quoted\"", "x'); DROP TABLE prefs; --",
                                "",       "with space", std::string("nul\0inside", 10),
                                "ünïcödé"};
    int value = 0;
    for (const std::string& key : keys)
        this->prefs->SetInt(key, ++value);
    value = 0;
    for (const std::string& key : keys)
        EXPECT_EQ(this->prefs->GetInt(key, -1), ++value) << key;
    // Would be found if the key with the zero byte inside were cut off at that byte.
    EXPECT_FALSE(this->prefs->HasKey("nul"));
    EXPECT_TRUE(Log::Errors().empty());
}

}  // namespace
}  // namespace Halbrook
