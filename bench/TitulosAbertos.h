#pragma once

#include "core/U_KORVA.h"
#include "db/Query.h"
#include "db/Session.h"
#include "support/TestDatabase.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace korva::bench {

// Company 1's open titles, the ones a list with "Abertos" shows on kHojeDosTitulos.
constexpr int kAbertos = 1000;
inline const QDateTime kHojeDosTitulos(QDate(2026, 12, 16), QTime(0, 0));

// A titles table as the set-up below fills it.
struct TabelaDeTitulos {
    const char* nome;     // in korva_fin; its key is sequencial_<nome>
    const char* parte;    // the supplier's or customer's column
    const char* pago;     // the settled value's column
    const char* proprias; // the table's own further columns
    const char* valores;  // and their values
};

// The national currency and nine companies the user works for.
inline QString empresasDoUsuario()
{
    return QStringLiteral(R"sql(
        INSERT INTO korva.config_korva (ativa_log_auditoria, moeda_nacional) VALUES (0, 1);
        INSERT INTO korva_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'Real', 'R$');
        INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) SELECT g, 'Empresa ' || g FROM generate_series(1, 9) g;
        INSERT INTO korva.usuario_empresa (usuario, codigo_empresa)
        SELECT upper('%1'), g FROM generate_series(1, 9) g ON CONFLICT DO NOTHING;
    )sql")
        .arg(test::testUser());
}

// Company 1, the user's, with species 1 (DM), 500 customers and bank 1's
// account 1: where the receivable titles are settled.
inline QString recebimentosDaEmpresa()
{
    return QStringLiteral(R"sql(
        INSERT INTO korva.config_korva (ativa_log_auditoria, moeda_nacional) VALUES (0, 1);
        INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Empresa 1');
        INSERT INTO korva.usuario_empresa (usuario, codigo_empresa) VALUES (upper('%1'), 1) ON CONFLICT DO NOTHING;
        INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES (1, 'DM', 'Duplicata');
        INSERT INTO korva_fin.cliente (codigo_cliente, razao_social) SELECT g, 'Cliente ' || g FROM generate_series(1, 500) g;
        INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES (1, 'Banco');
        INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia) VALUES (1, 1, '1');
        INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, numero_conta, codigo_empresa)
        VALUES (1, 1, '1', 1);
    )sql")
        .arg(test::testUser());
}

// Titles 1 to kAbertos are company 1's, open and due after today; the others
// of companies 2 to 9, the odd ones settled and a third of those company 1's
// too; of 50 suppliers or customers, species 1, the user's.
inline QString titulosAbertos(int titulos, const TabelaDeTitulos& t)
{
    return QStringLiteral(R"sql(
        INSERT INTO korva_fin.%1 (sequencial_%1, codigo_empresa, codigo_empresa_local, %2,
                                  sequencial_especie_titulo, numero_titulo, data_emissao,
                                  data_vencimento_original, data_vencimento, valor, %3,
                                  codigo_indice, origem, data_baixa, usuario_criacao, %4)
        SELECT g, CASE WHEN g <= %6 THEN 1 ELSE 2 + g % 8 END, CASE WHEN g <= %6 THEN 1 ELSE 2 + g % 8 END, 1 + g % 50,
               1, 'T-' || g, TIMESTAMP '2026-11-01', TIMESTAMP '2026-12-20' + (g % 60) * INTERVAL '1 day',
               TIMESTAMP '2026-12-20' + (g % 60) * INTERVAL '1 day', 100 + g % 900,
               CASE WHEN g <= %6 OR g % 2 = 0 THEN 0 ELSE 100 + g % 900 END, 1, 'D',
               CASE WHEN g > %6 AND g % 2 = 1 THEN TIMESTAMP '2026-12-01' END, upper('%8'), %5
          FROM generate_series(1, %7) g;
        UPDATE korva_fin.%1 SET codigo_empresa = 1, codigo_empresa_local = 1
         WHERE sequencial_%1 > %6 AND data_baixa IS NOT NULL AND sequencial_%1 % 3 = 0;
    )sql")
        .arg(QLatin1String(t.nome), QLatin1String(t.parte), QLatin1String(t.pago), QLatin1String(t.proprias),
             QLatin1String(t.valores))
        .arg(kAbertos)
        .arg(titulos)
        .arg(test::testUser());
}

// The list's text with its blocks on, every parameter cleared, then today
// and company 1.
inline void abertosDaEmpresa(db::Query& q, db::Session& session, const QString& sql, const QStringList& blocos)
{
    q.setSession(&session);
    q.setSql(AtivaBlocoTexto(sql, blocos, true));
    for (db::Param& p : q.params())
        p.clear();
    q.paramByName(QStringLiteral("HOJE")).setAsDateTime(kHojeDosTitulos);
    q.paramByName(QStringLiteral("EMPRESA")).setAsFloat(1);
}

} // namespace korva::bench
