/*
 * Passes sound requests on to the shared manager once it has been found. The lookup starts in
 * created and fills `sound`, which each call tests first. Only play has a waiting path.
 */
#include "game/presentation/SoundCaller.h"

#include "game/presentation/SoundManager.h"

namespace atlas {

void SoundCaller::created() { startRoutine(findManager()); }

// Looks just once: the frame's wait gives a manager created in the same frame time to set its
// instance.
engine::Routine SoundCaller::findManager() {
  co_await engine::nextFrame();
  sound = SoundManager::instance;
}

engine::Routine SoundCaller::playOnceFound(int id) {
  // Checked once a frame from the next frame on; with no manager at all it keeps waiting.
  co_await engine::until([this] { return sound != nullptr; });
  sound->play(id);
}

void SoundCaller::play(int id) {
  if (sound) {
    sound->play(id);
  } else {
    // Each early call starts its own routine, so two early requests lead to two plays.
    startRoutine(playOnceFound(id));
  }
}

void SoundCaller::playAfter(int id, float seconds) {
  if (sound) sound->playAfter(id, seconds);
}

void SoundCaller::pause(int id) {
  if (sound) sound->pause(id);
}

void SoundCaller::stop(int id) {
  if (sound) sound->stop(id);
}

void SoundCaller::setSpeed(int id, float speed) {
  if (sound) sound->setSpeed(id, speed);
}

void SoundCaller::setVolume(int id, float volume) {
  if (sound) sound->setVolume(id, volume);
}

void SoundCaller::stopAll() {
  if (sound) sound->stopAll();
}

void SoundCaller::muteAll() {
  if (sound) sound->muteAll();
}

void SoundCaller::unmuteAll() {
  if (sound) sound->unmuteAll();
}

}  // namespace atlas
