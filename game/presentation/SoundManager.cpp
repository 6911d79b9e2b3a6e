/*
 * Creates one audio source per table entry and drives the sources by id, the shared position in
 * `sounds` and `defaultVolumes`. Calls for one sound go through source(), which refuses each id
 * until the list is filled; calls for all sounds skip null entries. The `muted` flag links the two
 * groups, because play and playAfter read it to choose the volume.
 */
#include "game/presentation/SoundManager.h"

#include <nlohmann/json.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/io/Resources.h"
#include "engine/io/Settings.h"

namespace atlas {

using engine::AudioSource;
using engine::Log;

SoundManager* SoundManager::instance = nullptr;

void SoundManager::created() {
  object().keepAcrossLoads();
  // No check for an earlier manager: the scene that holds it is loaded once per run.
  instance = this;
}

void SoundManager::destroyed() {
  // A manager that is no longer the current one must not clear its successor's pointer.
  if (instance == this) instance = nullptr;
}

void SoundManager::loadTable(const engine::Settings& settings, engine::Resources& resources) {
  const std::vector<std::string> clips = settings.getStrings("sound.clips");
  const std::vector<float> volumes = settings.getFloats("sound.defaultVolumes");
  const std::vector<bool> loops = settings.getBools("sound.loops");
  if (volumes.size() != clips.size() || loops.size() != clips.size())
    Log::error(
        "The sound table has {} clips, {} default volumes and {} loop flags; a missing volume is 1 and a "
        "missing loop flag is off",
        clips.size(), volumes.size(), loops.size());
  // Entries are appended, so ids match the table's indexes only if both lists start empty.
  for (size_t id = 0; id < clips.size(); ++id) {
    engine::Object& holder = object().createChild(fmt::format("Sound{}", id));
    AudioSource& source = holder.add<AudioSource>();
    source.clip = resources.audioClip(clips[id]);
    // A missing clip still gets a source, which keeps the later ids in step with the table.
    if (!source.clip) Log::error("Sound {}: there is no clip '{}' in the assets", id, clips[id]);
    source.loop = id < loops.size() && loops[id];
    sounds.push_back(&source);
    defaultVolumes.push_back(id < volumes.size() ? volumes[id] : 1.0f);
  }
}

AudioSource* SoundManager::source(int id) const {
  // The sign is tested before the cast, since a negative id would turn into a huge size_t.
  if (id >= 0 && static_cast<size_t>(id) < sounds.size() && sounds[id]) return sounds[id];
  Log::error("There is no sound with id {} (the list holds {})", id, sounds.size());
  return nullptr;
}

float SoundManager::defaultVolume(size_t id) const { return id < defaultVolumes.size() ? defaultVolumes[id] : 1.0f; }

// The id must have passed source() first, as nothing is checked here. Every play resets the
// volume: a sound with default 0.8 lowered to 0.3 returns to 0.8, or to 0 while muted.
void SoundManager::applyPlayVolume(int id) { sounds[id]->setVolume(muted ? 0.0f : defaultVolume(id)); }

void SoundManager::play(int id) {
  if (AudioSource* s = source(id)) {
    s->play();
    applyPlayVolume(id);
  }
}

void SoundManager::playAfter(int id, float seconds) {
  if (AudioSource* s = source(id)) {
    s->playDelayed(seconds);
    applyPlayVolume(id);
  }
}

void SoundManager::pause(int id) {
  if (AudioSource* s = source(id)) s->pause();
}

void SoundManager::stop(int id) {
  if (AudioSource* s = source(id)) s->stop();
}

void SoundManager::setSpeed(int id, float speed) {
  if (AudioSource* s = source(id)) s->setPitch(speed);
}

void SoundManager::setVolume(int id, float volume) {
  if (AudioSource* s = source(id)) s->setVolume(volume);
}

void SoundManager::stopAll() {
  for (AudioSource* s : sounds)
    if (s) s->stop();
}

// Only the volume drops, so nothing is stopped or paused; the flag keeps later plays silent too.
void SoundManager::muteAll() {
  for (AudioSource* s : sounds)
    if (s) s->setVolume(0.0f);
  muted = true;
}

// Volumes return to their defaults, so a value given earlier through setVolume is lost.
void SoundManager::unmuteAll() {
  for (size_t id = 0; id < sounds.size(); ++id)
    if (sounds[id]) sounds[id]->setVolume(defaultVolume(id));
  muted = false;
}

void SoundManager::inspect(nlohmann::json& out) const { out = {{"muted", muted}, {"sources", sounds.size()}}; }

}  // namespace atlas
