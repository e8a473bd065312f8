#pragma once

#include <QString>

namespace korva::host {

// The module loaded with dlopen, closed (dlclose) when this object ends or
// at close(). Hosts close it before their application object ends.
class ModuleLibrary {
public:
    explicit ModuleLibrary(const QString& path);
    ~ModuleLibrary();
    ModuleLibrary(const ModuleLibrary&) = delete;
    ModuleLibrary& operator=(const ModuleLibrary&) = delete;

    // The export of that name as a function of type Fn; throws when missing.
    template <typename Fn>
    Fn symbol(const char* name) const
    {
        return reinterpret_cast<Fn>(address(name));
    }

    void close();

    // libfaturamento.so beside the program, else in the build's library folder.
    static QString defaultPath();

private:
    void* address(const char* name) const;

    void* m_handle = nullptr;
};

} // namespace korva::host
