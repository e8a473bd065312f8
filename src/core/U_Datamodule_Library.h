#pragma once

#include "db/Session.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace korva {

// The session data module: the module's one database object "Data_Base" on
// the host's connection, its parameter list and the interface language.
class TDataModule_Library {
public:
    TDataModule_Library();
    ~TDataModule_Library();

    // "Data_Base": every query of the module runs on it.
    db::Session& Database1() { return *m_database; }

    // Parameter list (lines "NAME=VALUE"); a name looked up finds its first line.
    QStringList Params;
    QString Param(const QString& nome) const;

    // Active interface language: 1 Portuguese, 2 Spanish, 3 English.
    int LinguagemAtiva() const;
    void SetLinguagemAtiva(int linguagem);

    // Reads and consumes the host's hand-over rows ("*BDE*" names); answers
    // the lines "NAME=VALUE", each followed by a line break.
    QString LeParametrosSessao();

    // Steps that run when the database object connects by itself (never on attach).
    void Database1AfterConnect(db::Session& database);

    // Makes the given company the company of the database session.
    void SetEmpresa(double codigo_empresa);

private:
    std::unique_ptr<db::Session> m_database;
};

// The module-lifetime instance (null before load and after release).
extern TDataModule_Library* DataModule_Library;

// Language number from a parameter text: 1 when missing or not an integer.
int LinguagemDoParametro(const QString& valor);

} // namespace korva
