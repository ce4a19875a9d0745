// A numeric input field: its text, what kind of number it takes, the on-screen keyboard it asks
// for, and the listeners told when an edit ends. The text is whatever was typed or set; the
// parsing helpers decide whether it is a number and say plainly why not.
//
// Numbers are read in a culture's form, the invariant one unless told: surrounding white space,
// an optional sign, digits (a decimal may group its whole part with the group separator between
// digits: "1,250.5"), an optional fraction after the decimal separator and, for a decimal, an
// optional exponent ("1e-3"). Nothing else is a number.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "platform/ui/listener_list.h"
#include "platform/ui/number_culture.h"
#include "platform/ui/widget.h"

namespace Halbrook {

enum class InputContentType { Integer, Decimal };
inline constexpr std::array<const char*, 2> kInputContentTypeNames = {"Integer", "Decimal"};

enum class KeyboardType { Default, NumbersAndPunctuation };
inline constexpr std::array<const char*, 2> kKeyboardTypeNames = {"Default",
                                                                  "NumbersAndPunctuation"};

class InputField : public ComponentOf<InputField, Widget> {
  public:
    static constexpr const char* kTypeName = "InputField";
    using ListenerHandle = ListenerList<const std::string&>::Handle;

    std::string text;
    // Why the last text taken from this field was refused, shown with the field until the next
    // edit; empty when nothing was.
    std::string problem;
    InputContentType contentType = InputContentType::Decimal;
    KeyboardType keyboard = KeyboardType::NumbersAndPunctuation;

    ListenerHandle AddEndEditListener(std::function<void(const std::string&)> listener);
    bool RemoveEndEditListener(ListenerHandle handle);
    // The user is done editing: tells the listeners the text, while the field is enabled and on
    // an active object. Returns whether it told them.
    bool EndEdit();

    // Takes this frame's text entries that name its object (InputState::textEntries): each
    // replaces the text, as typing over the whole selected text does, and ends the edit.
    void Update() override;

    // This field's text as a number; std::invalid_argument names the field's object and what
    // is wrong with the text.
    int ReadInteger() const;
    float ReadDecimal(NumberCulture culture = {}) const;

    // Throw std::invalid_argument saying what is wrong with the text and where.
    static int ParseInteger(std::string_view text);
    static float ParseDecimal(std::string_view text, NumberCulture culture = {});
    // General number form with up to seven significant digits: 12 -> "12", 0.57 -> "0.57"
    // ("0,57" with a decimal comma), 1e-05 -> "1E-05", 123456789 -> "1.234568E+08".
    static std::string FormatDecimal(float value, NumberCulture culture = {});

    void VisitFields(FieldVisitor& visitor) override;

  protected:
    bool TakesTouches() const override { return true; }

  private:
    ListenerList<const std::string&> endEditListeners_;
};

}  // namespace Halbrook
