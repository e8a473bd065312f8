#pragma once

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

namespace korva::test {

// The installation settings of one test: an INI file of its own, named by
// KORVA_CONFIG while the object lives; the previous value comes back after.
class ConfiguracaoTeste {
public:
    // The file is the user's own, readable by no one else (as the module asks
    // of a file with secrets), unless the test gives other permissions.
    explicit ConfiguracaoTeste(const QByteArray& ini,
                               QFile::Permissions permissoes = QFile::ReadOwner | QFile::WriteOwner)
        : m_anterior(qgetenv("KORVA_CONFIG"))
    {
        const QString arquivo = m_pasta.filePath(QStringLiteral("korva.ini"));
        QFile f(arquivo);
        m_valida = m_pasta.isValid() && f.open(QIODevice::WriteOnly) && f.write(ini) == ini.size();
        f.close();
        m_valida = m_valida && f.setPermissions(permissoes);
        qputenv("KORVA_CONFIG", arquivo.toUtf8());
    }
    ~ConfiguracaoTeste() { qputenv("KORVA_CONFIG", m_anterior); }
    ConfiguracaoTeste(const ConfiguracaoTeste&) = delete;
    ConfiguracaoTeste& operator=(const ConfiguracaoTeste&) = delete;

    bool valida() const { return m_valida; }
    QString arquivo() const { return m_pasta.filePath(QStringLiteral("korva.ini")); }

private:
    QTemporaryDir m_pasta;
    QByteArray m_anterior;
    bool m_valida = false;
};

} // namespace korva::test
