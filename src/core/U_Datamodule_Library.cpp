/*
 * Holds the module's database session and the settings read as NAME=VALUE lines.
 * LeParametrosSessao turns the hand-over rows into such lines. Params must be filled before
 * Database1AfterConnect runs, because that step looks up the company there; SetEmpresa changes the
 * company later on the same session.
 */
#include "core/U_Datamodule_Library.h"

#include "core/Configuracao.h"
#include "db/Format.h"
#include "db/Query.h"
#include "ui/Language.h"

namespace korva {

TDataModule_Library* DataModule_Library = nullptr;

TDataModule_Library::TDataModule_Library() : m_database(std::make_unique<db::Session>()) {}

TDataModule_Library::~TDataModule_Library()
{
    // The connection is the host's: detach without closing it.
    if (db::Session::defaultSession() == m_database.get())
        db::Session::setDefaultSession(nullptr);
    m_database->detach();
}

// The equals sign is part of the prefix, so PORT does not match the line PORTA=1. A missing name
// and an empty value both answer an empty string.
QString TDataModule_Library::Param(const QString& nome) const
{
    const QString prefixo = nome + u'=';
    for (const QString& linha : Params)
        if (linha.startsWith(prefixo, Qt::CaseInsensitive))
            return linha.mid(prefixo.size());
    return {};
}

int TDataModule_Library::LinguagemAtiva() const { return ui::Language::active(); }

void TDataModule_Library::SetLinguagemAtiva(int linguagem) { ui::Language::setActive(linguagem); }

int LinguagemDoParametro(const QString& valor)
{
    bool ok = false;
    const int n = valor.trimmed().toInt(&ok);
    return ok ? n : 1;
}

QString TDataModule_Library::LeParametrosSessao()
{
    db::Query q(nullptr, m_database.get());
    // The n_value order becomes the line order. A row *BDE*PORT with value 7 gives the line
    // PORT=7.
    q.setSql(QStringLiteral("select * from korva.korva_session where name like '*BDE*%' order by n_value"));
    q.open();
    QString resultado;
    for (q.first(); !q.eof(); q.next()) {
        QString nome = q.fieldByName(QStringLiteral("NAME")).asString();
        nome.remove(QStringLiteral("*BDE*"));
        resultado += nome + u'=' + q.fieldByName(QStringLiteral("C_VALUE")).asString() + u'\n';
    }
    q.close();
    // Deleting after the read makes the hand-over single use: the same rows are not answered
    // twice.
    q.setSql(QStringLiteral("delete from korva.korva_session where name like '*BDE*%'"));
    q.execSQL();
    return resultado;
}

void TDataModule_Library::Database1AfterConnect(db::Session& database)
{
    // PostgreSQL roles carry no password of their own: the installation's
    // role password setting is optional and not sent.
    database.exec(QStringLiteral("SET ROLE korva_user"));
    database.exec(QStringLiteral("SELECT korva.set_nls_parameters()"));
    bool ok = false;
    // A text that does not read as a number selects company 1.
    double empresa = db::strToFloat(Param(QStringLiteral("DEFAULT COMPANY")), &ok);
    if (!ok)
        empresa = 1;
    db::Params p;
    p.add(QStringLiteral("empresa")).setAsFloat(empresa);
    database.exec(QStringLiteral("SELECT korva.pkg_korva__set_empresa(:empresa)"), p);
}

void TDataModule_Library::SetEmpresa(double codigo_empresa)
{
    db::Params p;
    p.add(QStringLiteral("empresa")).setAsFloat(codigo_empresa);
    m_database->exec(QStringLiteral("SELECT korva.pkg_korva__set_empresa(:empresa)"), p);
}

} // namespace korva
