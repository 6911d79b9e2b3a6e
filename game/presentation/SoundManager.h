#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class AudioSource;
class Resources;
class Settings;
}  // namespace engine

namespace atlas {

// Every sound of the game, addressed by its sound id (the index into `sounds`). One manager lives for
// the whole run; scene code reaches it through a SoundCaller. Muting is global and silences every source
// until unmuted; it is not saved between runs.
class SoundManager : public engine::Component {
 public:
  static SoundManager* instance;

  std::vector<engine::AudioSource*> sounds;
  std::vector<float> defaultVolumes;  // the volume of each source when played unmuted
  bool muted = false;

  // Fills the list from the designer table `sound` (clips, defaultVolumes, loops; index = id): one child
  // object "Sound<id>" with its own source per entry, so logs and the sound record name the id.
  void loadTable(const engine::Settings& settings, engine::Resources& resources);

  void play(int id);
  void playAfter(int id, float seconds);
  void pause(int id);
  void stop(int id);
  void setSpeed(int id, float speed);
  // Also while muted: the source is audible until the next muteAll or play.
  void setVolume(int id, float volume);
  void stopAll();
  void muteAll();
  void unmuteAll();

  std::string typeName() const override { return "SoundManager"; }
  void inspect(nlohmann::json& out) const override;

 protected:
  void created() override;
  void destroyed() override;

 private:
  // The source of `id`, or null (logged) for an id outside the list.
  engine::AudioSource* source(int id) const;
  // A list filled by hand may have fewer volumes than sources: those play at full volume.
  float defaultVolume(size_t id) const;
  void applyPlayVolume(int id);
};

}  // namespace atlas
