// A YAML text read into yaml-cpp's nodes by libyaml's event parser, several times faster than
// yaml-cpp's own scanner (most of the game's start was spent there). The nodes carry no marks:
// a loader that meets a fault in them reads the file again with yaml-cpp to name the line.
// Anything it does not mirror exactly (a syntax error, an explicit tag, an alias it cannot
// resolve) gives no tree, and the caller falls back to yaml-cpp, which reports it as before.
#pragma once

#include <string>

namespace YAML {
class Node;
}

namespace Halbrook {

// Sets `tree` to the first document of `text` as yaml-cpp would build it (an empty text is a
// null node); false, with `tree` untouched, when it leaves the text to yaml-cpp.
bool ReadYamlTree(const std::string& text, YAML::Node& tree);

}  // namespace Halbrook
