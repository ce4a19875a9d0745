// The persistent preference store: integers and 32-bit floats by string key. Every write is
// durable when it returns.
#pragma once

#include <string>

namespace Halbrook {

class IPrefs {
  public:
    virtual ~IPrefs() = default;
    virtual bool HasKey(const std::string& key) const = 0;
    virtual int GetInt(const std::string& key, int defaultValue = 0) const = 0;
    virtual float GetFloat(const std::string& key, float defaultValue = 0.0f) const = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void DeleteKey(const std::string& key) = 0;
};

}  // namespace Halbrook
