#include "host/BuildPaths.h"

// The one unit compiled with paths of its clone (see CMakeLists.txt): every
// other object is the same in every clone, so the compiler cache serves it.
namespace korva::host {

QString buildSourceDir()
{
    return QStringLiteral(KORVA_SOURCE_DIR);
}

QString buildLibraryDir()
{
    return QStringLiteral(KORVA_LIBRARY_DIR);
}

} // namespace korva::host
