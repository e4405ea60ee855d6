#pragma once

#include <map>
#include <string>

namespace game {

// The content of C++ files, by path.
using Sources = std::map<std::string, std::string>;

// Reads out of the sources the English texts that they hand to the translation, each with a file that has it. A string
// literal counts when it is
// - an argument of `locText`, or of one of the few operations that call it for their caller;
// - the argument for a parameter named `label`, of a function that the same file or a header declares;
// - words rather than an identifier, in the declaration or statement after the comment "// Translated later."
std::map<std::string, std::string> phrasesIn(const Sources& sources);

} // namespace game
