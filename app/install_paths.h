// Where the game finds its content and keeps its progress when no option names them: beside a
// built binary, or as installed under a prefix (bin/ and share/abecedary/).
#pragma once
#include <string>

namespace app {

// content/ beside the binary (a build), else the installed share/abecedary beside its bin/, else
// the build's content folder.
std::string defaultContentDir();

// $XDG_DATA_HOME/abecedary, or ~/.local/share/abecedary when XDG_DATA_HOME is unset or relative;
// "" when neither is known. Progress an older build kept in the SDL preference folder is moved here
// first, so none is lost.
std::string defaultDataDir();

}  // namespace app
