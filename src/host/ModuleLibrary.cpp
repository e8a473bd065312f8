/*
 * Loads the module with dlopen, finds its exports by name and unloads it. Function pointers
 * obtained through symbol are valid only until the library is closed.
 */
#include "host/ModuleLibrary.h"
#include "host/BuildPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <dlfcn.h>
#include <stdexcept>

namespace korva::host {

namespace {

constexpr const char* kModuleFile = "libfaturamento.so";

std::string lastError()
{
    const char* e = dlerror();
    return e ? e : "unknown dlopen error";
}

} // namespace

ModuleLibrary::ModuleLibrary(const QString& path)
{
    // An absolute path, so that no search path picks another copy.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // RTLD_NOW makes an unresolved function fail here instead of in the middle of a later call.
    m_handle = dlopen(QFile::encodeName(absolute).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!m_handle)
        throw std::runtime_error(lastError());
}

ModuleLibrary::~ModuleLibrary()
{
    close();
}

void ModuleLibrary::close()
{
    // Clearing the handle lets the destructor follow an explicit close without a second dlclose.
    if (m_handle) {
        dlclose(m_handle);
        m_handle = nullptr;
    }
}

// After close the handle is null, so this throws then too.
void* ModuleLibrary::address(const char* name) const
{
    dlerror();
    void* p = m_handle ? dlsym(m_handle, name) : nullptr;
    if (!p)
        throw std::runtime_error(std::string("export missing: ") + name);
    return p;
}

QString ModuleLibrary::defaultPath()
{
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(QLatin1StringView(kModuleFile));
    if (QFileInfo::exists(beside))
        return beside;
    return QDir(buildLibraryDir()).filePath(QLatin1StringView(kModuleFile));
}

} // namespace korva::host
