// A step curve from the whole-number score to one of five values, one per score zone, whose
// values a remote setting may replace once early in the owner's life. Owners embed it as a
// record and edit it with themselves in the scene or template. The crusher's speed and every
// piece's spawn weight follow one, so it lives below both the run flow and the generation.
#pragma once

#include <array>
#include <string>

#include "platform/scene/field_range.h"

namespace Halbrook {
class FieldVisitor;
class IRemoteSettings;
}  // namespace Halbrook

namespace Halbrook::Flow {

class DifficultyCurve {
  public:
    static constexpr std::size_t kZoneCount = 5;
    // Lower bounds (exclusive) of the score zones.
    static constexpr std::array<int, kZoneCount> zones = {0, 200, 500, 1000, 2000};
    static constexpr char separator = ',';

    // `valueRange` is what every zone's value may be, from content and from remote settings alike.
    explicit DifficultyCurve(FieldRange valueRange) : valueRange(valueRange) {}

    // Empty or white space: no remote lookup.
    std::string remoteSettingsKey;
    std::array<float, kZoneCount> difficultyValues = {};
    FieldRange valueRange;

    // The value of the highest zone whose bound lies strictly below `score`; 0 when none does.
    float GetValue(float score) const;
    // Replaces the values, zone 0 first, from the comma-separated text stored under the key. An
    // item that is not a number, lies outside the value range, or is a sixth item, stops the
    // update there with an error logged; the values before it stay replaced.
    void CheckForRemoteUpdates(IRemoteSettings& remoteSettings);

    void VisitFields(FieldVisitor& visitor);

  private:
    // The current values in the remote text form, so that an absent setting parses back to them.
    std::string GetDefaultDifficultyValues() const;
};

}  // namespace Halbrook::Flow
