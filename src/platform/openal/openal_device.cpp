/*
 * Opens an OpenAL device with a context made current, either the default output or a loopback
 * device whose mix the caller pulls. After the constructor, device and context are either both set
 * or both null, and with no context the destructor and Render() do nothing. The loopback functions
 * are looked up at run time, and the render function is kept for the device's life.
 */
#include "platform/openal/openal_device.h"

#include <AL/al.h>
#include <AL/alc.h>
// The loopback extension is OpenAL Soft's; a browser's OpenAL may lack its header.
#if __has_include(<AL/alext.h>)
#include <AL/alext.h>
#endif

#include "platform/core/log.h"

namespace Halbrook {
namespace {

ALCdevice* Device(void* device) {
    return static_cast<ALCdevice*>(device);
}

}  // namespace

OpenAlDevice::OpenAlDevice(Output output) {
    if (output == Output::Loopback) {
        OpenLoopback();
    } else {
        device_ = alcOpenDevice(nullptr);
        if (device_ != nullptr) context_ = alcCreateContext(Device(device_), nullptr);
    }
    // Each early return of OpenLoopback() leaves the context null, so its failures end here too.
    if (context_ == nullptr ||
        alcMakeContextCurrent(static_cast<ALCcontext*>(context_)) != ALC_TRUE) {
        Log::Warning(output == Output::Loopback
                         ? "no OpenAL loopback device: the session's sound is not rendered"
                         : "no sound device: the game plays in silence");
        // The context goes before its device, since OpenAL will not close a device that still has
        // contexts.
        if (context_ != nullptr) alcDestroyContext(static_cast<ALCcontext*>(context_));
        if (device_ != nullptr) alcCloseDevice(Device(device_));
        context_ = device_ = nullptr;
        renderSamples_ = nullptr;
    }
}

void OpenAlDevice::OpenLoopback() {
#ifdef ALC_SOFT_loopback
    if (alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback") != ALC_TRUE) return;
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(
        alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    if (open == nullptr || render == nullptr) return;
    device_ = open(nullptr);
    if (device_ == nullptr) return;
    // Key and value pairs ended by a 0. Render() relies on this format: stereo shorts make two
    // samples a frame.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                 ALC_SHORT_SOFT, ALC_FREQUENCY, kSampleRate,
#ifdef ALC_SOFT_HRTF
                                 // Plain stereo panning: what a file is listened to on.
                                 ALC_HRTF_SOFT, ALC_FALSE,
#endif
                                 0};
    context_ = alcCreateContext(Device(device_), attributes);
    renderSamples_ = reinterpret_cast<void*>(render);
#endif
}

OpenAlDevice::~OpenAlDevice() {
    if (context_ == nullptr) return;
    // A context must not be current when it is destroyed.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(context_));
    alcCloseDevice(Device(device_));
}

void OpenAlDevice::Render(std::size_t frames, std::vector<std::int16_t>& out) {
    if (renderSamples_ == nullptr || frames == 0) return;
    const std::size_t start = out.size();
    // 735 frames add 1470 samples. The write position is taken from data() only after this, as
    // resizing may move the storage.
    out.resize(start + frames * 2);
#ifdef ALC_SOFT_loopback
    reinterpret_cast<LPALCRENDERSAMPLESSOFT>(renderSamples_)(Device(device_), out.data() + start,
                                                             static_cast<ALCsizei>(frames));
#endif
}

}  // namespace Halbrook
