#include "platform/input/replay_script.h"

#include <bit>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <istream>
#include <string_view>

#include "platform/input/replay_error.h"

namespace Halbrook {
namespace {

constexpr std::string_view kBlanks = " \t\r\v\f";
// A message quotes at most this much of a refused token, so a huge line stays one short line.
constexpr std::size_t kQuotedLength = 40;
// Larger than any screen a phone or a monitor has.
constexpr int kLargestScreenSide = 16384;

struct Token {
    std::string_view text;
    std::size_t offset;  // where it starts in the line
};

// The last token usually touches the end of the line, where find_first_of returns npos; the min
// turns that into the line's size, and the next search then finds nothing and ends the loop. For
// "3 tilt 0.5" the offsets are 0, 2 and 7.
std::vector<Token> Tokenize(std::string_view content) {
    std::vector<Token> tokens;
    std::size_t start = content.find_first_not_of(kBlanks);
    while (start != std::string_view::npos) {
        const std::size_t end = std::min(content.find_first_of(kBlanks, start), content.size());
        tokens.push_back({content.substr(start, end - start), start});
        start = content.find_first_not_of(kBlanks, end);
    }
    return tokens;
}

// A token of 40 characters is quoted whole; one of 41 shows its first 40 and then "...' (41
// characters)".
std::string Quoted(std::string_view text) {
    if (text.size() <= kQuotedLength) return "'" + std::string(text) + "'";
    return "'" + std::string(text.substr(0, kQuotedLength)) + "...' (" +
           std::to_string(text.size()) + " characters)";
}

// What the frame being read has said so far, to refuse a frame that contradicts itself.
struct FrameSoFar {
    int64_t frame = -1;
    bool tilt = false;
    bool back = false;
    bool time = false;
    bool focusLost = false;
    bool device = false;
    bool screen = false;
    bool mouseActions[3] = {false, false, false};
    std::size_t events = 0;
    bool hasMouse = false;
    Vec2 mousePosition;
};

class LineReader {
  public:
    // The source name is held by reference and the content as a view, so both must outlive the
    // reader. Parse builds a new reader for each line.
    LineReader(const std::string& sourceName, int lineNumber, std::string_view content)
        : sourceName_(sourceName),
          lineNumber_(lineNumber),
          content_(content),
          tokens_(Tokenize(content)) {}

    bool Empty() const { return tokens_.empty(); }

    ReplayEvent Read(FrameSoFar& soFar) {
        ReplayEvent event;
        event.frame = Frame(tokens_[0].text);
        if (event.frame < soFar.frame) {
            Refuse("frame " + std::to_string(event.frame) + " comes after frame " +
                   std::to_string(soFar.frame) + "; frames must not decrease");
        }
        if (event.frame != soFar.frame) {
            soFar = FrameSoFar();
            soFar.frame = event.frame;
        }
        if (++soFar.events > ReplayScript::kMaxEventsPerFrame) {
            Refuse("frame " + std::to_string(event.frame) + " has more than " +
                   std::to_string(ReplayScript::kMaxEventsPerFrame) + " events");
        }
        if (tokens_.size() < 2) Refuse("missing event after the frame number");
        const std::string_view name = tokens_[1].text;
        if (name == "touch") {
            ReadTouch(event);
        } else if (name == "mouse") {
            ReadMouse(event, soFar);
        } else if (name == "tilt") {
            ReadTilt(event, soFar);
        } else if (name == "click") {
            if (tokens_.size() < 3) Refuse("click needs an object name");
            event.kind = ReplayEventKind::Click;
            // The name runs to the end of the line, so names with blanks replay as well.
            const std::string_view rest = content_.substr(tokens_[2].offset);
            event.objectName = std::string(rest.substr(0, rest.find_last_not_of(kBlanks) + 1));
        } else if (name == "text") {
            if (tokens_.size() < 3) Refuse("text needs a field name");
            event.kind = ReplayEventKind::Text;
            event.objectName = std::string(tokens_[2].text);
            // The text starts after the one blank behind the name and runs to the line's end.
            const std::size_t nameEnd = tokens_[2].offset + tokens_[2].text.size();
            if (nameEnd < content_.size()) event.text = std::string(content_.substr(nameEnd + 1));
            if (!event.text.empty() && event.text.back() == '\r') event.text.pop_back();
            // A text is typed on one line: the line break of another system is all it may end in.
            if (event.text.find('\r') != std::string::npos)
                Refuse("the text for " + Quoted(event.objectName) + " holds a line break");
            if (event.text.size() > ReplayScript::kMaxTypedText) {
                Refuse("the text for " + Quoted(event.objectName) + " is " + Quoted(event.text) +
                       "; a field takes at most " + std::to_string(ReplayScript::kMaxTypedText) +
                       " characters");
            }
        } else if (name == "time") {
            ExpectArguments(1, "time takes the frame's length in seconds: time <seconds>");
            if (soFar.time) Refuse("time is given twice for frame " + FrameText(event));
            soFar.time = true;
            event.kind = ReplayEventKind::Time;
            event.seconds = Number(2);
            if (event.seconds < 0.0f) Refuse("a frame cannot last " + Quoted(tokens_[2].text));
        } else if (name == "back") {
            ExpectArguments(0, "back takes nothing after it");
            if (soFar.back) Refuse("back is given twice for frame " + FrameText(event));
            soFar.back = true;
            event.kind = ReplayEventKind::Back;
        } else if (name == "focus") {
            ReadFocus(event, soFar);
        } else if (name == "device") {
            ReadDevice(event, soFar);
        } else if (name == "screen") {
            ReadScreen(event, soFar);
        } else {
            Refuse("unknown event " + Quoted(name));
        }
        return event;
    }

  private:
    // Being noreturn, it lets callers use a parsed value straight after the check that refuses a
    // missing one.
    [[noreturn]] void Refuse(const std::string& problem) const {
        throw ReplayError(sourceName_ + ":" + std::to_string(lineNumber_) + ": " + problem);
    }

    static std::string FrameText(const ReplayEvent& event) { return std::to_string(event.frame); }

    // `count` leaves out the frame number and the event name, hence the 2: touch expects 3
    // arguments, so 5 tokens. Readers call this before they index into the tokens.
    void ExpectArguments(std::size_t count, const std::string& usage) const {
        if (tokens_.size() != count + 2) Refuse(usage);
    }

    // from_chars stops at the first character it cannot use, so the end pointer is compared as
    // well: "5x" parses as 5 but is refused. It takes no leading plus sign either. The limit
    // itself, 20736000, is still accepted.
    int64_t Frame(std::string_view text) const {
        int64_t frame = -1;
        const auto result = std::from_chars(text.data(), text.data() + text.size(), frame);
        if (result.ec != std::errc() || result.ptr != text.data() + text.size() || frame < 0)
            Refuse("frame " + Quoted(text) + " is not a non-negative whole number");
        if (frame > ReplayScript::kLastPlayableFrame) {
            Refuse("frame " + Quoted(text) + " is beyond the last frame a replay may hold, " +
                   std::to_string(ReplayScript::kLastPlayableFrame));
        }
        return frame;
    }

    // The caller must have checked that the token exists. "1e99" is reported as out of range,
    // while "1e99x" fails the end check and counts as no number. from_chars also reads "inf" and
    // "nan", which is why the finite check follows.
    float Number(std::size_t index) const {
        const std::string_view text = tokens_[index].text;
        float value = 0.0f;
        const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
        if (result.ec == std::errc::result_out_of_range && result.ptr == text.data() + text.size())
            Refuse(Quoted(text) + " is out of the range of a float");
        if (result.ec != std::errc() || result.ptr != text.data() + text.size())
            Refuse(Quoted(text) + " is not a number");
        if (!std::isfinite(value)) Refuse(Quoted(text) + " is not a finite number");
        return value;
    }

    void ReadTouch(ReplayEvent& event) const {
        ExpectArguments(3, "touch takes a phase and a position: touch <phase> <x> <y>");
        const auto phase = ParseTouchPhase(tokens_[2].text);
        if (!phase) {
            Refuse("unknown touch phase " + Quoted(tokens_[2].text) +
                   " (began, moved, stationary, ended or cancelled)");
        }
        event.kind = ReplayEventKind::Touch;
        event.touchPhase = *phase;
        event.position = {Number(3), Number(4)};
    }

    // Down, held and up may share a frame, one line each, as long as they agree on the position.
    // The state of the frame is updated only after the checks have passed.
    void ReadMouse(ReplayEvent& event, FrameSoFar& soFar) const {
        ExpectArguments(3, "mouse takes an action and a position: mouse <action> <x> <y>");
        const auto action = ParseMouseAction(tokens_[2].text);
        if (!action)
            Refuse("unknown mouse action " + Quoted(tokens_[2].text) + " (down, held or up)");
        event.kind = ReplayEventKind::Mouse;
        event.mouseAction = *action;
        event.position = {Number(3), Number(4)};
        bool& given = soFar.mouseActions[static_cast<std::size_t>(*action)];
        if (given) {
            Refuse(std::string("mouse ") + MouseActionName(*action) + " is given twice for frame " +
                   FrameText(event));
        }
        // Compares the bits, so 0 and -0 count as different positions. The result matters only
        // once hasMouse is set, as the stored position is a mere default before that.
        const bool samePosition =
            std::bit_cast<uint64_t>(event.position) == std::bit_cast<uint64_t>(soFar.mousePosition);
        if (soFar.hasMouse && !samePosition)
            Refuse("frame " + FrameText(event) + " already has the mouse at another position");
        given = true;
        soFar.hasMouse = true;
        soFar.mousePosition = event.position;
    }

    // A single number is the x axis alone: "tilt 0.5" gives (0.5, 0, 0). Two numbers are refused,
    // since they would leave one axis open.
    void ReadTilt(ReplayEvent& event, FrameSoFar& soFar) const {
        if (tokens_.size() != 3 && tokens_.size() != 5)
            Refuse("tilt takes one number or three: tilt <ax> [<ay> <az>]");
        if (soFar.tilt) Refuse("tilt is given twice for frame " + FrameText(event));
        soFar.tilt = true;
        event.kind = ReplayEventKind::Tilt;
        event.acceleration = tokens_.size() == 3 ? Vec3(Number(2), 0.0f, 0.0f)
                                                 : Vec3(Number(2), Number(3), Number(4));
    }

    void ReadFocus(ReplayEvent& event, FrameSoFar& soFar) const {
        ExpectArguments(1, "focus takes what became of it: focus lost");
        if (tokens_[2].text != "lost") {
            Refuse("unknown focus change " + Quoted(tokens_[2].text) +
                   " (only lost: the game hears of the focus going, not of it coming back)");
        }
        if (soFar.focusLost) Refuse("focus lost is given twice for frame " + FrameText(event));
        soFar.focusLost = true;
        event.kind = ReplayEventKind::Focus;
    }

    void ReadDevice(ReplayEvent& event, FrameSoFar& soFar) const {
        ExpectArguments(1, "device takes the device in use: device <touch|desktop>");
        const auto touchScreen = ParseDevice(tokens_[2].text);
        if (!touchScreen)
            Refuse("unknown device " + Quoted(tokens_[2].text) + " (touch or desktop)");
        if (soFar.device) Refuse("device is given twice for frame " + FrameText(event));
        soFar.device = true;
        event.kind = ReplayEventKind::Device;
        event.touchScreen = *touchScreen;
    }

    void ReadScreen(ReplayEvent& event, FrameSoFar& soFar) const {
        if (tokens_.size() != 4 && tokens_.size() != 8)
            Refuse(
                "screen takes a size and, if any, the safe area's insets: "
                "screen <width> <height> [<left> <top> <right> <bottom>]");
        if (soFar.screen) Refuse("screen is given twice for frame " + FrameText(event));
        soFar.screen = true;
        event.kind = ReplayEventKind::Screen;
        event.screen.width = Side(2);
        event.screen.height = Side(3);
        if (tokens_.size() == 8) {
            float insets[4];
            for (std::size_t i = 0; i < 4; ++i) {
                insets[i] = Number(4 + i);
                if (insets[i] < 0.0f)
                    Refuse("a safe-area inset cannot be " + Quoted(tokens_[4 + i].text));
            }
            event.screen.safeArea = {insets[0], insets[1], insets[2], insets[3]};
        }
    }

    // A screen's width or height: a whole number of pixels, 1 to kLargestScreenSide.
    int Side(std::size_t index) const {
        const std::string_view text = tokens_[index].text;
        int side = 0;
        const auto result = std::from_chars(text.data(), text.data() + text.size(), side);
        if (result.ec != std::errc() || result.ptr != text.data() + text.size() || side < 1 ||
            side > kLargestScreenSide)
            Refuse("a screen side of " + Quoted(text) +
                   " is not a whole number of pixels from 1 to " +
                   std::to_string(kLargestScreenSide));
        return side;
    }

    const std::string& sourceName_;
    int lineNumber_;
    std::string_view content_;
    std::vector<Token> tokens_;
};

// One line into `line`, its end of line taken off; false at the end of the input. Stops once the
// line is longer than kMaxLineLength, leaving it that long: the rest is never read.
bool ReadLine(std::istream& in, std::string& line) {
    line.clear();
    for (int c = in.get(); c != std::char_traits<char>::eof(); c = in.get()) {
        if (c == '\n') return true;
        line += static_cast<char>(c);
        if (line.size() > ReplayScript::kMaxLineLength) return true;
    }
    return !line.empty();
}

}  // namespace

ReplayScript ReplayScript::Load(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw ReplayError(path + ": cannot open (" + std::strerror(errno) + ")");
    return Parse(file, path);
}

ReplayScript ReplayScript::Parse(std::istream& in, const std::string& sourceName) {
    ReplayScript script;
    FrameSoFar soFar;
    std::string line;
    for (int lineNumber = 1; ReadLine(in, line); ++lineNumber) {
        if (line.size() > kMaxLineLength) {
            throw ReplayError(sourceName + ":" + std::to_string(lineNumber) +
                              ": the line is longer than " + std::to_string(kMaxLineLength) +
                              " characters: " + Quoted(line.substr(0, kQuotedLength)) + "...");
        }
        const std::string_view content = std::string_view(line).substr(0, line.find('#'));
        LineReader reader(sourceName, lineNumber, content);
        if (!reader.Empty()) script.events_.push_back(reader.Read(soFar));
    }
    if (in.bad()) throw ReplayError(sourceName + ": read error");
    return script;
}

}  // namespace Halbrook
