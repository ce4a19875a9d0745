// The remote settings document: one JSON object whose every value is a text, the key a curve
// or another setting asks for, the text what it is given:
//
//     {"crusherSpeed": "3,4,5,6.5,8", "cannonWeight": "1,2,2,3,3"}
//
// A document is taken whole or refused whole: one that is too large, is not JSON, is not an
// object, or holds a value that is not a text is refused, with the reason, and nothing of it
// is used.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>

namespace Halbrook {

class RemoteSettingsDocument {
  public:
    static constexpr std::size_t kSizeLimit = 64 * 1024;

    // The document written in `text`, or nullopt with `problem` saying why it is refused.
    static std::optional<RemoteSettingsDocument> Parse(const std::string& text,
                                                       std::string& problem);

    // The text under `key`, or nullptr when the document holds none.
    const std::string* Find(const std::string& key) const;
    std::size_t Size() const { return values_.size(); }
    // The document as written, to be kept as it came.
    const std::string& Text() const { return text_; }

  private:
    std::string text_;
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace Halbrook
