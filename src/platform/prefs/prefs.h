// The persistent preference store: integers, 32-bit floats and texts by string key. A write is seen
// by every read at once; it is durable once Flush() returns after it. A batch's writes (PrefsBatch)
// become durable together, never one without the others.
//
// A key holds one value of one kind, the kind it was last written with: SetFloat on a key that
// holds an integer replaces it with a float. Reading a key as another kind (GetFloat on an
// integer key, GetInt on a float key, GetText on either) returns the default and logs a warning;
// the stored value is never converted, because a float read as an integer would be silently
// truncated and an integer above 2^24 does not survive as a float. HasKey is true whatever the
// kind. A text is kept byte for byte, NUL bytes included.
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
    virtual std::string GetText(const std::string& key,
                                const std::string& defaultValue = {}) const = 0;
    virtual void SetText(const std::string& key, const std::string& value) = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    // Sets the float under `key` to `value` only where that is higher than what the store holds
    // for it at that moment (a key without a float takes it). A store on disk compares against
    // the file itself, in one transaction, so two games on one file keep the higher value.
    virtual void RaiseFloat(const std::string& key, float value) {
        if (!HasKey(key) || GetFloat(key) < value) SetFloat(key, value);
    }

    // Writes between BeginBatch and the matching EndBatch are made durable together, in one
    // transaction. Batches nest; only the outermost EndBatch commits. Use PrefsBatch rather
    // than calling these directly. A store without transactions writes each value at once.
    virtual void BeginBatch() {}
    virtual void EndBatch() {}
    // Returns once every write made so far is durable, or has failed: false when one could
    // not be saved (the failure is logged). A store that writes at once has nothing to wait for.
    virtual bool Flush() { return true; }
};

}  // namespace Halbrook
