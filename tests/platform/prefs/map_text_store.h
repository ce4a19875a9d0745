// A text store in memory standing in for a browser's local storage: it keeps what it is given
// and refuses, as a test failure, any key or text that is not printable ASCII.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "platform/prefs/text_store.h"

namespace Halbrook::Testing {

class MapTextStore final : public ITextStore {
  public:
    std::optional<std::string> Read(const std::string& key) const override {
        const auto found = entries.find(key);
        if (found == entries.end()) return std::nullopt;
        return found->second;
    }
    void Write(const std::string& key, const std::string& text) override {
        ExpectPrintable(key);
        ExpectPrintable(text);
        entries[key] = text;
    }
    void Erase(const std::string& key) override { entries.erase(key); }

    std::map<std::string, std::string> entries;

  private:
    static void ExpectPrintable(const std::string& text) {
        for (const char c : text)
            EXPECT_TRUE(c >= ' ' && c <= '~') << "byte " << int(c) << " in \"" << text << '"';
    }
};

}  // namespace Halbrook::Testing
