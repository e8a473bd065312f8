/*
 * Starts a local fake registry for a test and leads the program to it by two routes: KORVA_CONFIG
 * names a temporary settings file, and the UPDATE text from sqlEmpresa gives a company the address
 * and credentials. The order is inicia, then sqlEmpresa, then encerra.
 */
#pragma once

#include "support/FakeDocumentManager.h"

#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace korva::test {

// A fake document manager standing for the taxpayer registry, its queries
// with a short time limit; a company points at it through sqlEmpresa.
struct RegistroFalso {
    QTemporaryDir pasta;
    std::unique_ptr<FakeDocumentManager> manager;

    void inicia()
    {
        const QString ini = pasta.filePath(QStringLiteral("korva.ini"));
        QFile f(ini);
        if (f.open(QIODevice::WriteOnly))
            f.write("[sefaz]\ntempo_limite_ms=500\n");
        // Closing flushes the settings to disk before KORVA_CONFIG points at the file.
        f.close();
        qputenv("KORVA_CONFIG", ini.toUtf8());
        manager = std::make_unique<FakeDocumentManager>(FakeDocumentManager::Credentials{
            QStringLiteral("grupo"), QStringLiteral("11222333000181"), QStringLiteral("manager"),
            QStringLiteral("senha-manager")});
        manager->start();
    }
    void encerra()
    {
        manager.reset();
        qunsetenv("KORVA_CONFIG");
    }
    // Needs a started manager, since its port goes into the text; group, user and password must
    // equal the credentials given in inicia.
    QString sqlEmpresa(double empresa) const
    {
        return QStringLiteral("UPDATE korva_nfe.parametros SET cgc = '11222333000181', edoc_host = 'http://127.0.0.1', "
                              "edoc_porta = %1, edoc_grupo = 'grupo', edoc_usuario = 'manager', "
                              "edoc_senha = 'senha-manager' WHERE codigo_empresa = %2")
            .arg(manager->port())
            .arg(empresa);
    }
};

} // namespace korva::test
