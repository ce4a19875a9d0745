// The page's local storage (window.localStorage), which the browser keeps for the site between
// visits: where the game's preferences live on a browser. A browser that refuses it (private
// browsing on some phones, storage turned off) or has no room left for a write still plays: what
// could not be kept is held in memory for this visit, and the page is told once (its
// halbrook.storageRefused), so the player learns that this visit's progress will not be kept.
#pragma once

#include <map>
#include <string>

#include "platform/prefs/text_store.h"

namespace Halbrook::Web {

class LocalStorage final : public ITextStore {
  public:
    std::optional<std::string> Read(const std::string& key) const override;
    void Write(const std::string& key, const std::string& text) override;
    void Erase(const std::string& key) override;

  private:
    void Refused(const std::string& reason) const;

    // Entries the storage would not take, by key; an absent text is an erase it refused.
    std::map<std::string, std::optional<std::string>> unkept_;
    mutable bool told_ = false;
};

}  // namespace Halbrook::Web
