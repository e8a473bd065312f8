#pragma once

#include <QString>

namespace korva::host {

// Folders of the build this program came from: the source tree (db/ and
// scripts/ of the embedded database) and the folder of the module it built.
QString buildSourceDir();
QString buildLibraryDir();

} // namespace korva::host
