#pragma once
#include <string>
#include <string_view>

namespace engine {

// Shader values are addressed by small integer ids made from their names ("_MainTex", "_Color"), so that
// per-frame code compares ints instead of strings. The same name gives the same id for the whole run.
class ShaderProperty {
 public:
  static int id(std::string_view name);
  // The name an id was made from; empty for an id never handed out.
  static const std::string& name(int id);
};

}  // namespace engine
