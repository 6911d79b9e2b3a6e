#pragma once
#include <string>
#include <vector>

namespace engine {
class Object;
class Picture;
}  // namespace engine

namespace atlas {

// One selectable character: the user-interface text id of its display name (in decimal), the scene
// objects that make up its look (shown only while this character is shown), and a picture of it.
struct Character {
  std::string name;
  std::vector<engine::Object*> objects;
  engine::Picture* tex = nullptr;
};

}  // namespace atlas
