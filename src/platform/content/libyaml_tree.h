// A YAML text read into yaml-cpp's nodes by libyaml's event parser, several times faster than
// yaml-cpp's own scanner (most of the game's start was spent there). The nodes carry no marks:
// a loader that meets a fault in them reads the file again with yaml-cpp to name the line.
// Anything it does not mirror exactly (a syntax error, an explicit tag, an alias it cannot
// resolve) gives no tree, and the caller falls back to yaml-cpp, which reports it as before; so
// does a text whose aliases stand for more than a given number of values.
#pragma once

#include <cstddef>
#include <string>

namespace YAML {
class Node;
}

namespace Halbrook {

// Sets `tree` to the first document of `text` as yaml-cpp would build it (an empty text is a
// null node); false, with `tree` untouched, when it leaves the text to yaml-cpp, or when the
// document stands for more than `maxValues` values (scalars, lists and maps, each alias counted
// as all the node it names stands for).
bool ReadYamlTree(const std::string& text, std::size_t maxValues, YAML::Node& tree);

}  // namespace Halbrook
