#pragma once
#include <memory>

namespace engine {
class Mesh;
}

// The buildings that ride on the turning world, in vertex colours, standing on y = 0 with their fronts
// towards -z, each about one unit across so that neighbours one to two units apart do not touch.
namespace atlas::art {

// Two small houses with pitched roofs, a chimney, a door and windows.
std::shared_ptr<engine::Mesh> houses();
// A slim block of flats, about 2.4 high, with bands of windows and a roof-top antenna.
std::shared_ptr<engine::Mesh> tower();
// A round hall under a teal dome with a golden spire.
std::shared_ptr<engine::Mesh> dome();

}  // namespace atlas::art
