/*
 * Loads the external library named by the settings, finds its envioXML routine, passes it four
 * texts in Windows-1252 and converts the answer back. Each failure on the way, from a missing file
 * to a null answer, is raised as a runtime_error. The library stays loaded for one call only, so
 * the answer is copied before the handle goes.
 */
#include "integrations/safetrace/EnvioSafeTrace.h"

#include "core/Configuracao.h"
#include "db/Format.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>
#include <stdexcept>

namespace korva {

namespace {

using EnvioXML = const char* (*)(const char*, const char*, const char*, const char*);

// Frees the library in every case.
class Biblioteca {
public:
    // RTLD_NOW resolves the functions at loading, so an unmet dependency fails here and not in the
    // middle of the call.
    explicit Biblioteca(const QString& arquivo)
        : m_h(dlopen(QFile::encodeName(arquivo).constData(), RTLD_NOW | RTLD_LOCAL))
    {
    }
    ~Biblioteca()
    {
        if (m_h)
            dlclose(m_h);
    }
    // Copies are forbidden because two owners of one handle would close it twice.
    Biblioteca(const Biblioteca&) = delete;
    Biblioteca& operator=(const Biblioteca&) = delete;
    void* handle() const { return m_h; }

private:
    void* m_h;
};

QString erroSistema()
{
    const char* e = dlerror();
    return e ? QString::fromLocal8Bit(e) : QString();
}

[[noreturn]] void falha(const QString& texto)
{
    throw std::runtime_error(texto.toStdString());
}

} // namespace

QString BibliotecaSafeTrace::arquivoBiblioteca()
{
    // A setting of blanks counts as unset and falls back to the default beside the program.
    const QString configurado = LeConfiguracao(QStringLiteral("safetrace/biblioteca")).toString().trimmed();
    if (!configurado.isEmpty())
        return configurado;
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("libDLLSafeTrace.so"));
}

QString BibliotecaSafeTrace::ChamaEnvioXML(const QString& url, const QString& xml, const QString& usuario,
                                           const QString& senha)
{
    const QString arquivo = arquivoBiblioteca();
    if (!QFileInfo(arquivo).isFile())
        falha(QStringLiteral("DLLSafeTrace não localizada na raiz da aplicação! "
                             "Por favor verifique."));
    // Drops an error left by an earlier call, so the text read below belongs to this one.
    dlerror();
    Biblioteca biblioteca(arquivo);
    if (!biblioteca.handle())
        falha(erroSistema());
    auto envio = reinterpret_cast<EnvioXML>(dlsym(biblioteca.handle(), "envioXML"));
    if (!envio)
        falha(QStringLiteral("Falha na comunicação com o WebService Safe Trace ") + erroSistema());
    // The converted texts need names: the routine receives bare pointers into them, which must
    // outlive the call.
    const QByteArray u = db::toWindows1252(url);
    const QByteArray x = db::toWindows1252(xml);
    const QByteArray us = db::toWindows1252(usuario);
    const QByteArray s = db::toWindows1252(senha);
    const char* resposta = envio(u.constData(), x.constData(), us.constData(), s.constData());
    if (!resposta)
        falha(QStringLiteral("Falha na comunicação com o WebService Safe Trace sem "
                             "resposta da biblioteca"));
    // The library owns its answer until the next call or its unloading.
    return db::fromWindows1252(QByteArray(resposta));
}

} // namespace korva
