// What an advertisement tells the game: it loaded or could not, it opened and started playing,
// it granted its reward, it closed, or the player left the game through it.
#pragma once

#include <string>

namespace Halbrook {

enum class AdEvent { Loaded, FailedToLoad, Opening, Started, Rewarded, Closed, LeavingApplication };

struct AdEventArgs {
    AdEvent event = AdEvent::Loaded;
    // Why a load failed; empty for the other events.
    std::string message;
};

}  // namespace Halbrook
