#pragma once

namespace engine {
class Picture;
class Resources;
}  // namespace engine

namespace atlas::art {

// A dark veil with a soft round hole in its middle, made in code once per resource store: drawn large
// over the screen, it dims everything but the spot under the hole. The hole's radius is kHoleShare of
// the picture's width.
engine::Picture* spotlight(engine::Resources& resources);
inline constexpr float kHoleShare = 0.04f;

}  // namespace atlas::art
