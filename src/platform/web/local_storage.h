// The page's local storage (window.localStorage), which the browser keeps for the site between
// visits: where the game's preferences live on a browser. A browser that refuses it (private
// browsing on some phones) reads as empty and forgets every write, and the game plays on.
#pragma once

#include "platform/prefs/text_store.h"

namespace Halbrook::Web {

class LocalStorage final : public ITextStore {
  public:
    std::optional<std::string> Read(const std::string& key) const override;
    void Write(const std::string& key, const std::string& text) override;
    void Erase(const std::string& key) override;
};

}  // namespace Halbrook::Web
