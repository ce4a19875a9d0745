// The preference store over a store of texts (a browser's local storage): each value is one
// entry, "i <decimal>" for an integer, "f <8 hex digits>" for a float's 32-bit pattern, so
// a float reads back bit for bit (NaN payloads and -0 included), and "t <text>" for a text, its
// bytes outside printable ASCII (and "%") written as %XX. A key
// is kept under a prefix of the game's own, with every byte outside letters, digits and "_-."
// written as %XX, so any key (quotes, blanks, NUL, UTF-8) survives and no other page's entry is
// read. An entry that is not in this form is logged once and reads as absent.
//
// Every write reaches the store at once, so there is nothing to flush, and every read asks the
// store: another tab of the same page writes to it too (a high score set there is seen here).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>

#include "platform/prefs/prefs.h"
#include "platform/prefs/text_store.h"

namespace Halbrook {

class TextStorePrefs final : public IPrefs {
  public:
    // Keeps `store`, which must outlive it.
    explicit TextStorePrefs(ITextStore& store) : store_(store) {}

    bool HasKey(const std::string& key) const override;
    int GetInt(const std::string& key, int defaultValue = 0) const override;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const override;
    std::string GetText(const std::string& key,
                        const std::string& defaultValue = {}) const override;
    void SetInt(const std::string& key, int value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetText(const std::string& key, const std::string& value) override;
    void DeleteKey(const std::string& key) override;

    // The store's key for a preference key.
    static std::string StoreKey(const std::string& key);

  private:
    // In the order of PrefKind.
    using Stored = std::variant<int, float, std::string>;
    using Value = std::optional<Stored>;

    Value Lookup(const std::string& key) const;
    void Put(const std::string& key, const Stored& value);

    ITextStore& store_;
    // The entry last warned about for each key, so that one bad entry is logged once.
    mutable std::map<std::string, std::string, std::less<>> warned_;
};

}  // namespace Halbrook
