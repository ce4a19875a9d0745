// Reading a content file from disk before it is parsed: only an ordinary file is read (a
// folder, a FIFO or a device is refused at once, so a load never hangs on one), and only up to
// a size no authored file comes near. A YAML text is also checked for what its aliases expand
// to before any node is built: a few lines of anchors and aliases can otherwise stand for
// millions of values, or for a node that contains itself.
#pragma once

#include <cstddef>
#include <string>

namespace Halbrook {

inline constexpr std::size_t kMaxContentFileBytes = 4 * 1024 * 1024;
// The most values (scalars, lists and maps, each alias counted as all it stands for) a YAML
// content file may expand to; the gameplay scene is a few thousand.
inline constexpr std::size_t kMaxYamlValues = 200000;

// The whole file; throws ContentError naming the file and what is wrong.
std::string ReadContentFile(const std::string& path);

// Throws ContentError with file and line for an alias inside the node it names, or once the
// document expands past kMaxYamlValues. A syntax error is left to the parser proper.
void CheckYamlAliases(const std::string& text, const std::string& file);

}  // namespace Halbrook
