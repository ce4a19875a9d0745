/*
 * Turns SDL events into the InputState the game reads. HandleEvent puts what it uses into queues,
 * pending flags or latest values, Advance moves the keyboard tilt on, and Fill takes at most one
 * mouse change and one finger event off the queues, so a burst spreads over several calls. finger_
 * and mousePosition_ follow the events as they arrive, while mouseHeld_ and fingerDown_ follow
 * what Fill has handed out; the two can differ while entries wait.
 */
#include "platform/desktop/sdl_input_source.h"

#include <SDL.h>

#include <utility>

#include "platform/core/log.h"

namespace Halbrook::Desktop {
namespace {

// SDL reports the push the sensor feels (up, at rest); the game reads the pull of gravity, in g.
Vec3 GravityFromSensor(const float data[3]) {
    return Vec3{-data[0], -data[1], -data[2]} / SDL_STANDARD_GRAVITY;
}

}  // namespace

// Devices are closed before their subsystems quit. The flag keeps the quit paired with a
// successful init, as SDL counts the users of a subsystem.
SdlInputSource::~SdlInputSource() {
    for (auto& [id, controller] : controllers_)
        SDL_GameControllerClose(static_cast<SDL_GameController*>(controller));
    for (auto& [id, sensor] : sensors_)
        SDL_SensorClose(static_cast<SDL_Sensor*>(sensor));
    if (subsystemsOpen_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR);
}

void SdlInputSource::OpenDevices() {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR) != 0) {
        Log::Warning(std::string("no game controllers or sensors: ") + SDL_GetError());
        return;
    }
    subsystemsOpen_ = true;
    // Controllers present now arrive as device-added events too.
    for (int i = 0; i < SDL_NumSensors(); ++i)
        OpenSensor(i);
}

void SdlInputSource::OpenController(int deviceIndex) {
    // Opening a controller that is already open returns the same one with its use count raised, so
    // the close below for a known id gives back just the extra use.
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (controller == nullptr) return;
    // A device index shifts as devices come and go; the instance id stays, and it is what the
    // removal event carries.
    const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    if (controllers_.count(id) != 0 || !SDL_GameControllerHasSensor(controller, SDL_SENSOR_ACCEL)) {
        SDL_GameControllerClose(controller);
        return;
    }
    // SDL leaves controller sensors off until asked, and sends no updates for them before that.
    SDL_GameControllerSetSensorEnabled(controller, SDL_SENSOR_ACCEL, SDL_TRUE);
    controllers_[id] = controller;
}

void SdlInputSource::OpenSensor(int deviceIndex) {
    if (SDL_SensorGetDeviceType(deviceIndex) != SDL_SENSOR_ACCEL) return;
    SDL_Sensor* sensor = SDL_SensorOpen(deviceIndex);
    if (sensor != nullptr) sensors_[SDL_SensorGetInstanceID(sensor)] = sensor;
}

void SdlInputSource::HandleEvent(const SDL_Event& event, bool keyboardTaken) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches come as touch events; SDL's mouse copies of them would be a second finger.
            if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID)
                break;
            // A real mouse button switches back from touch; motion alone does not.
            touchScreenInUse_ = false;
            // Converted when the event arrives, so a queued press keeps the place where it
            // happened.
            mousePosition_ = screen_.FromWindow(static_cast<float>(event.button.x),
                                                static_cast<float>(event.button.y));
            mousePresses_.push_back({event.type == SDL_MOUSEBUTTONDOWN, mousePosition_});
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            mousePosition_ = screen_.FromWindow(static_cast<float>(event.motion.x),
                                                static_cast<float>(event.motion.y));
            break;
        case SDL_FINGERDOWN:
            // Set before the check for a tracked finger, so a second finger counts as touch use
            // even though its events are dropped.
            touchScreenInUse_ = true;
            // Until the first finger lifts, others are ignored, and their moves and releases fail
            // the id checks below.
            if (finger_) break;
            finger_ = event.tfinger.fingerId;
            fingerEvents_.push_back(
                {TouchPhase::Began, screen_.FromFraction(event.tfinger.x, event.tfinger.y)});
            break;
        case SDL_FINGERMOTION:
            if (!finger_ || *finger_ != event.tfinger.fingerId) break;
            // Moves between two presses or releases add up to one.
            if (!fingerEvents_.empty() && fingerEvents_.back().phase == TouchPhase::Moved)
                fingerEvents_.pop_back();
            fingerEvents_.push_back(
                {TouchPhase::Moved, screen_.FromFraction(event.tfinger.x, event.tfinger.y)});
            break;
        case SDL_FINGERUP:
            if (!finger_ || *finger_ != event.tfinger.fingerId) break;
            // Cleared at once, so a new touch can be followed while this one's end still waits in
            // the queue.
            finger_.reset();
            fingerEvents_.push_back(
                {TouchPhase::Ended, screen_.FromFraction(event.tfinger.x, event.tfinger.y)});
            break;
        case SDL_WINDOWEVENT:
            // Going to the background pauses a run, as a phone's app does.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) focusLostPending_ = true;
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            HandleKey(event.key.keysym.scancode, event.type == SDL_KEYDOWN, event.key.repeat != 0,
                      keyboardTaken);
            break;
        case SDL_CONTROLLERDEVICEADDED:
            // For an added controller, which is a device index; for a removed one, below, it is
            // the instance id.
            OpenController(event.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED: {
            auto found = controllers_.find(event.cdevice.which);
            if (found == controllers_.end()) break;
            SDL_GameControllerClose(static_cast<SDL_GameController*>(found->second));
            controllers_.erase(found);
            // With no source left the last reading would stay in force for good; dropping it lets
            // Fill go back to the keyboard.
            if (controllers_.empty() && sensors_.empty()) deviceAcceleration_.reset();
            break;
        }
        case SDL_CONTROLLERSENSORUPDATE:
            if (event.csensor.sensor == SDL_SENSOR_ACCEL)
                deviceAcceleration_ = GravityFromSensor(event.csensor.data);
            break;
        case SDL_SENSORUPDATE:
            if (sensors_.count(event.sensor.which) != 0)
                deviceAcceleration_ = GravityFromSensor(event.sensor.data);
            break;
        default:
            break;
    }
}

// Scancodes name places on the keyboard, so A and D stay where they are on a US layout whatever
// the user's layout is.
void SdlInputSource::HandleKey(int scancode, bool down, bool repeat, bool keyboardTaken) {
    // Releases always count, so that a key let go while typing does not stay held.
    if (down && (keyboardTaken || repeat)) return;
    switch (scancode) {
        case SDL_SCANCODE_LEFT:
        case SDL_SCANCODE_A:
            leftHeld_ = down;
            break;
        case SDL_SCANCODE_RIGHT:
        case SDL_SCANCODE_D:
            rightHeld_ = down;
            break;
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK:
            // Set on the press alone, and repeats were turned away above, so holding the key gives
            // one back press.
            if (down) backPending_ = true;
            break;
        default:
            break;
    }
    keyboardTilt_.SetKeys(leftHeld_, rightHeld_);
}

void SdlInputSource::Advance(float seconds) {
    keyboardTilt_.Advance(seconds);
}

void SdlInputSource::Fill(int64_t /*frame*/, InputState& state) {
    // Has to come first: the helpers below set mouseDown and mouseUp only on a change, and they
    // append to touches.
    state.ClearFrameEvents();
    state.screenWidth = screen_.Width();
    state.screenHeight = screen_.Height();
    FillMouse(state);
    FillTouch(state);
    // Reading a pending flag also clears it, so the game sees it in one frame; several presses
    // between two calls count as one.
    state.backPressed = std::exchange(backPending_, false);
    state.focusLost = std::exchange(focusLostPending_, false);
    state.touchScreen = touchScreenInUse_;
    // The keyboard wins while it is active, even with an accelerometer present. With no reading at
    // all its value is used as it stands, on x alone.
    if (keyboardTilt_.Active() || !deviceAcceleration_) {
        state.acceleration = {keyboardTilt_.Value(), 0.0f, 0.0f};
    } else {
        state.acceleration = *deviceAcceleration_;
    }
}

// Takes one queued change per call. With a press at (10, 10) and a release at (40, 10) waiting,
// the first call reports mouseDown at (10, 10), the second mouseUp at the current pointer
// position.
void SdlInputSource::FillMouse(InputState& state) {
    if (!mousePresses_.empty()) {
        const Press press = mousePresses_.front();
        mousePresses_.pop_front();
        // A release without its press (the press went to another window) changes nothing.
        if (press.down != mouseHeld_) {
            mouseHeld_ = press.down;
            state.mouseDown = press.down;
            state.mouseUp = !press.down;
        }
        // While more changes wait, the pointer stands where this one happened.
        state.mousePosition = mousePresses_.empty() ? mousePosition_ : press.position;
    } else {
        state.mousePosition = mousePosition_;
    }
    state.mouseHeld = mouseHeld_;
}

// A tap that begins and ends between two calls gives Began in the first, Ended in the second and
// no touch in the third. A finger held without events is reported as Stationary at its last place.
void SdlInputSource::FillTouch(InputState& state) {
    if (fingerEvents_.empty()) {
        if (fingerDown_) state.touches.push_back({TouchPhase::Stationary, fingerPosition_});
        return;
    }
    const FingerEvent event = fingerEvents_.front();
    fingerEvents_.pop_front();
    // Follows the event handed out rather than finger_, which may already be empty while Began is
    // being reported.
    fingerDown_ = event.phase != TouchPhase::Ended;
    fingerPosition_ = event.position;
    state.touches.push_back({event.phase, event.position});
}

}  // namespace Halbrook::Desktop
