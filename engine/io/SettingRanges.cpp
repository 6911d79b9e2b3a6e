#include "engine/io/SettingRanges.h"

#include <array>

namespace engine {
namespace {

// One line per number of assets/settings.toml (times in seconds, angles in degrees, distances in world
// units). A number without a line is logged when the file is read.
constexpr std::array kRanges{
    SettingRange{"engine.fixedStep", 0.001, 0.1},
    SettingRange{"questions.choiceCount", 2, 4},  // the answer area holds four answers
    SettingRange{"progress.*.hours", 0.001, 8760},
    SettingRange{"economy.maxLives", 1, 99},
    SettingRange{"economy.dailySecondTry", 0, 99},  // jokers of each day of the streak
    SettingRange{"economy.dailyHalf", 0, 99},
    SettingRange{"economy.dailyTime", 0, 99},
    SettingRange{"menu.spinSensitivity", 0, 1},  // a share of the screen's width in one frame
    SettingRange{"menu.spinAcc", 0, 100000},
    SettingRange{"menu.spinFriction", 0, 100},
    SettingRange{"menu.statSpacing", 1, 2000},  // canvas units
    SettingRange{"menu.interstitialLimit", 1, 3600},
    SettingRange{"menu.rewardedLimit", 1, 3600},
    SettingRange{"menu.reviewLimit", 1, 3600},
    SettingRange{"menu.globe.fov", 1, 179},
    SettingRange{"menu.globe.radius", 0.01, 100},
    SettingRange{"menu.globe.depth", 0.1, 1000},
    SettingRange{"screen.baseRatio", 0.1, 10},  // width / height
    SettingRange{"screen.targetRatio", 0.1, 10},
    SettingRange{"sound.defaultVolumes", 0, 1},
    SettingRange{"scenery.mapAnimTime", 0, 60},
    SettingRange{"scenery.*.rotateSpeed", -360, 360},
    SettingRange{"scenery.*.acc", 0, 100},
    SettingRange{"scenery.*.startRot", -360, 360},
    SettingRange{"scenery.*.wait", 0.01, 3600},
    SettingRange{"scenery.*.distance", 0, 1000},
    SettingRange{"scenery.*.xLimits", -1000, 1000},
    SettingRange{"scenery.*.xExclusion", -1000, 1000},
    SettingRange{"race.maxTime", 1, 600},
    SettingRange{"race.rotMult", 0, 100},
    SettingRange{"race.speedStep", 0, 100},
    SettingRange{"race.planes.planeSpacing", 0, 90},
    SettingRange{"race.planes.distance", 0, 1000},
    SettingRange{"race.planes.xLimits", -100, 100},
    SettingRange{"race.nameTags.fadeSeconds", 0, 10},
    SettingRange{"race.nameTags.margin", 0, 1000},  // race canvas units
    SettingRange{"race.world.origin", -10000, 10000},
    SettingRange{"race.world.radius", 0.1, 1000},
    SettingRange{"race.world.sceneryItems", 0, 400},
    SettingRange{"race.world.clouds", 0, 200},
    SettingRange{"race.camera.flightNear", -10000, 10000},
    SettingRange{"race.camera.flightFar", -10000, 10000},
    SettingRange{"race.camera.flightAngles", -360, 360},
    SettingRange{"race.camera.flightFov", 1, 179},
    SettingRange{"race.camera.airportOffset", -10000, 10000},
    SettingRange{"race.camera.airportLookAt", -10000, 10000},
    SettingRange{"race.camera.podiumOffset", -10000, 10000},
    SettingRange{"race.camera.podiumLookAt", -10000, 10000},
    SettingRange{"race.airport.position", -100000, 100000},
    SettingRange{"race.podium.position", -100000, 100000},
    SettingRange{"race.podium.plateOffset", -100, 100},  // from the figure's step
    SettingRange{"race.podium.trophySpot", -100, 100},
    SettingRange{"outline.thickness", 0, 16},  // pixels
    SettingRange{"outline.depthCutoff", 0, 100},
    SettingRange{"outline.depthNormalCoeff", 0, 100},
    SettingRange{"outline.color", 0, 1},
    SettingRange{"outline.downsample", 1, 16},
    SettingRange{"render.scale", 0.1, 1},  // a share of the screen's width and height
    SettingRange{"render.minScale", 0.1, 1},
    SettingRange{"render.targetFps", 1, 1000},
    SettingRange{"render.maxFps", 1, 1000},
    SettingRange{"render.calmFps", 1, 1000},
    SettingRange{"render.calmAfterSeconds", 0, 3600},
    SettingRange{"ads.network.latency", 0, 60},
    SettingRange{"ads.network.fillRate", 0, 1},
    SettingRange{"ads.network.displayFailureRate", 0, 1},
    SettingRange{"ads.network.interstitialSeconds", 0, 60},
    SettingRange{"ads.network.rewardedSeconds", 0, 120},
    SettingRange{"ads.network.appOpenSeconds", 0, 60},
    SettingRange{"start.splashSeconds", 0, 30},
    SettingRange{"start.leaveSeconds", 0, 10},
    SettingRange{"charSelect.swipeSensitivity", 0, 1},  // a fraction of the screen's width
    SettingRange{"charSelect.chosenWaitMs", 0, 10000},
    SettingRange{"charSelect.cooldownSeconds", 0, 10},
    SettingRange{"charSelect.leaveSeconds", 0, 10},
    SettingRange{"charSelect.nameLimit", 1, 100},  // characters
    SettingRange{"charSelect.turnSeconds", 0.1, 600},
    SettingRange{"*.camera.position", -1000, 1000},  // the start and character screens
    SettingRange{"*.camera.lookAt", -1000, 1000},
    SettingRange{"*.camera.fov", 1, 179},
    SettingRange{"*.plane.position", -1000, 1000},
    SettingRange{"*.plane.rotation", -360, 360},
};

// True when the dotted `key` matches `pattern`, where a "*" part matches any one part.
bool matches(std::string_view pattern, std::string_view key) {
  while (true) {
    const size_t p = pattern.find('.'), k = key.find('.');
    const std::string_view partP = pattern.substr(0, p), partK = key.substr(0, k);
    if (partP != "*" && partP != partK) return false;
    if (p == std::string_view::npos || k == std::string_view::npos) return p == k;
    pattern.remove_prefix(p + 1);
    key.remove_prefix(k + 1);
  }
}

}  // namespace

const SettingRange* settingRange(std::string_view key) {
  for (const SettingRange& r : kRanges)
    if (matches(r.key, key)) return &r;
  return nullptr;
}

}  // namespace engine
