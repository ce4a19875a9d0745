#include "shared/difficulty_curve.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <span>
#include <string_view>
#include <system_error>

#include "platform/core/log.h"
#include "platform/remote/remote_settings.h"
#include "platform/scene/field_visitor.h"
#include "shared/general_number_format.h"

namespace Halbrook::Flow {
namespace {

bool IsBlank(const std::string& text) {
    // True for an empty string as well. The unsigned char parameter keeps std::isspace defined for
    // bytes above 127.
    return std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::isspace(c) != 0; });
}

// The whole item must be one finite decimal number, read the same in every locale.
bool ParseItem(std::string_view item, float& value) {
    const char* end = item.data() + item.size();
    float parsed = 0.0f;
    const auto [stop, error] = std::from_chars(item.data(), end, parsed);
    // from_chars skips no leading space and stops at the first character it can't use, so " 5" and
    // "5x" both fail. It does accept "inf" and "nan", which the last test turns away.
    if (error != std::errc() || stop != end || !std::isfinite(parsed)) return false;
    value = parsed;
    return true;
}

}  // namespace

float DifficultyCurve::GetValue(float score) const {
    // Highest zone first: a score of 250 passes the bound 200 and gives difficultyValues[1], while
    // exactly 200 falls to difficultyValues[0].
    for (std::size_t i = kZoneCount; i-- > 0;) {
        if (score > static_cast<float>(zones[i])) return difficultyValues[i];
    }
    return 0.0f;
}

void DifficultyCurve::CheckForRemoteUpdates(IRemoteSettings& remoteSettings) {
    if (IsBlank(remoteSettingsKey)) return;
    const std::string text =
        remoteSettings.GetString(remoteSettingsKey, GetDefaultDifficultyValues());

    std::size_t itemStart = 0;
    for (std::size_t index = 0;; ++index) {
        const std::size_t itemEnd = std::min(text.find(separator, itemStart), text.size());
        const std::string_view item(text.data() + itemStart, itemEnd - itemStart);
        const auto fail = [&](const std::string& what) {
            Log::Error("Remote setting \"" + remoteSettingsKey + "\" = \"" + text + "\", item " +
                       std::to_string(index + 1) + " (\"" + std::string(item) + "\"): " + what);
        };
        if (index >= kZoneCount) {
            fail("there are only " + std::to_string(kZoneCount) +
                 " score zones; the rest of the text is ignored");
            return;
        }
        float value = 0.0f;
        if (!ParseItem(item, value)) {
            fail("not a decimal number; this zone and the ones after it keep their values");
            return;
        }
        if (!valueRange.Contains(value)) {
            fail(valueRange.Refusal(remoteSettingsKey, value) +
                 "; this zone and the ones after it keep their values");
            return;
        }
        difficultyValues[index] = value;
        if (itemEnd == text.size()) return;
        itemStart = itemEnd + 1;
    }
}

void DifficultyCurve::VisitFields(FieldVisitor& visitor) {
    visitor.Field("remoteSettingsKey", remoteSettingsKey);
    visitor.Field("difficultyValues", std::span<float>(difficultyValues), valueRange);
}

std::string DifficultyCurve::GetDefaultDifficultyValues() const {
    std::string text;
    for (std::size_t i = 0; i < kZoneCount; ++i) {
        if (i > 0) text += separator;
        text += FormatGeneralNumber(difficultyValues[i]);
    }
    return text;
}

}  // namespace Halbrook::Flow
