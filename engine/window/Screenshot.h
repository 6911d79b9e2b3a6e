#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace engine {

// Writes RGBA pixels (top row first) as a PNG; false with the reason in `error`.
bool writePng(const std::string& file, const std::vector<uint8_t>& rgba, glm::ivec2 size, std::string& error);

}  // namespace engine
