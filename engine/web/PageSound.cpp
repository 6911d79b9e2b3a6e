#include "engine/web/PageSound.h"

#include <AL/alc.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

using DeviceCall = void (*)(ALCdevice*);

// The device-pause extension of the browser's OpenAL; false when there is no sound device.
bool call(const char* name) {
  ALCcontext* context = alcGetCurrentContext();
  ALCdevice* device = context ? alcGetContextsDevice(context) : nullptr;
  if (!device) return false;
  auto f = reinterpret_cast<DeviceCall>(alcGetProcAddress(device, name));
  if (!f) return false;
  f(device);
  return true;
}

}  // namespace

void PageSound::gesture() {
  if (started_) return;
  // Pausing and resuming inside the gesture resumes the browser's audio context, which it allows only now.
  started_ = call("alcDevicePauseSOFT") && call("alcDeviceResumeSOFT");
  if (started_) Log::info("Sound started at the first touch");
}

void PageSound::setHidden(bool hidden) {
  if (!started_) return;
  call(hidden ? "alcDevicePauseSOFT" : "alcDeviceResumeSOFT");
}

}  // namespace engine
