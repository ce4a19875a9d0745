// Groups several preference writes into one transaction for as long as the batch lives, so
// saving the forty tuning values costs one durable commit instead of forty:
//
//     {
//         PrefsBatch batch(prefs);
//         prefs.SetFloat("flingForceInp", 2.5f);
//         prefs.SetFloat("trainSpeedInp", 8.0f);
//     }  // both handed over here, durable together at the next Flush()
//
// Writes made before an exception leaves the scope are kept: the batch commits on the way out.
#pragma once

#include "platform/prefs/prefs.h"

namespace Halbrook {

class PrefsBatch {
  public:
    explicit PrefsBatch(IPrefs& prefs) : prefs_(prefs) { prefs_.BeginBatch(); }
    ~PrefsBatch() { prefs_.EndBatch(); }
    PrefsBatch(const PrefsBatch&) = delete;
    PrefsBatch& operator=(const PrefsBatch&) = delete;

  private:
    IPrefs& prefs_;
};

}  // namespace Halbrook
