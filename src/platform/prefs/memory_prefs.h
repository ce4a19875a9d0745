// A preference store that lives in memory only, for tests and as the stand-in when no store
// can be opened on disk. Same kind rules as every store (prefs.h).
#pragma once

#include <map>
#include <string>
#include <variant>

#include "platform/prefs/prefs.h"

namespace Halbrook {

class MemoryPrefs final : public IPrefs {
  public:
    bool HasKey(const std::string& key) const override;
    int GetInt(const std::string& key, int defaultValue = 0) const override;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const override;
    void SetInt(const std::string& key, int value) override;
    void SetFloat(const std::string& key, float value) override;
    std::string GetText(const std::string& key,
                        const std::string& defaultValue = {}) const override;
    void SetText(const std::string& key, const std::string& value) override;
    void DeleteKey(const std::string& key) override;

  private:
    std::map<std::string, std::variant<int, float, std::string>, std::less<>> values_;
};

}  // namespace Halbrook
