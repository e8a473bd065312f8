/*
 * Supplies the SQL behind the bank settlement and writes its result. SqlTitulosAbertos gives the
 * text of the open-title list, and PreparaMovimento gives the movement dataset its select and its
 * three update statements. GravaRecebimentoBanco then inserts one movement through that dataset
 * and the receipts by plain SQL. It takes titles and amounts from work_recebimento, so those rows
 * must be filled, and PreparaMovimento must have run on the dataset, before it is called.
 */
#include "finance/titulo_receber/liquidacao/RecebimentoBanco.h"

#include "core/Utilitarios.h"
#include "db/Field.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "finance/titulo_receber/liquidacao/ApoioRecebimento.h"
#include "finance/titulo_receber/liquidacao/TravaTitulos.h"
#include "ui/Abort.h"

#include <QDateTime>
#include <QList>

namespace korva {

QString SqlTitulosAbertos()
{
    // DIAS_ATRASO never goes below zero: due on the 10th with a base date of the 15th gives 5, due
    // on the 20th gives 0. The text ends inside its WHERE clause, so an appended filter has to
    // begin with AND.
    return QStringLiteral(
        "SELECT /*PRG# 4610*/ V.*,\n"
        "       greatest(date_trunc('day', :DATA_BASE::timestamp)::date - V.DATA_VENCIMENTO::date, 0) DIAS_ATRASO,\n"
        "       korva_fin.pkg_titulo_receber__valor_multa(V.SEQUENCIAL_TITULO_RECEBER, :DATA_BASE::timestamp) VALOR_MULTA,\n"
        "       korva_fin.pkg_titulo_receber__valor_mora(V.SEQUENCIAL_TITULO_RECEBER, :DATA_BASE::timestamp) VALOR_MORA,\n"
        "       korva_fin.pkg_titulo_receber__valor_atualizado(V.SEQUENCIAL_TITULO_RECEBER, :DATA_BASE::timestamp)"
        " VALOR_ATUALIZADO\n"
        "  FROM KORVA_FIN.V_TITULO_RECEBER_ABERTO V\n"
        " WHERE (V.CODIGO_EMPRESA = :EMPRESA OR :EMPRESA::numeric = 0)\n"
        "   AND (V.CODIGO_EMPRESA_LOCAL = :LOCAL OR :LOCAL::numeric = 0)\n");
}

void PreparaMovimento(db::Query& q)
{
    // Opened with a null key this select matches nothing, which is how the screen gets an open,
    // empty dataset to insert into.
    q.setSql(QStringLiteral(
        "SELECT /*PRG# 4611*/ SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_COBRANCA, CODIGO_OBJETO_CUSTO,"
        " SEQUENCIAL_CONTA_CORRENTE, DATA, CODIGO_EMPENHO, CODIGO_HISTORICO, CODIGO_ESPECIE_MOVIMENTO, DOCUMENTO,"
        " COMPLEMENTO, NOMINAL, VALOR, DATA_CONCILIACAO, ORIGEM, USUARIO_ESTORNO, JUSTIFICATIVA_ESTORNO, DATA_ESTORNO,"
        " CODIGO_EMPRESA FROM KORVA_FIN.MOVIMENTO_BANCARIO"
        " WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :sequencial_movimento_bancario"));
    q.setCachedUpdates(true);
    const QString colunas = QStringLiteral(
        "SEQUENCIAL_COBRANCA = :SEQUENCIAL_COBRANCA, CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO,"
        " SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE, DATA = date_trunc('day', :DATA::timestamp),"
        " CODIGO_EMPENHO = :CODIGO_EMPENHO, CODIGO_HISTORICO = :CODIGO_HISTORICO,"
        " CODIGO_ESPECIE_MOVIMENTO = :CODIGO_ESPECIE_MOVIMENTO, DOCUMENTO = :DOCUMENTO, COMPLEMENTO = :COMPLEMENTO,"
        " NOMINAL = :NOMINAL, VALOR = :VALOR, DATA_CONCILIACAO = date_trunc('day', :DATA_CONCILIACAO::timestamp),"
        " ORIGEM = :ORIGEM, USUARIO_ESTORNO = :USUARIO_ESTORNO, JUSTIFICATIVA_ESTORNO = :JUSTIFICATIVA_ESTORNO,"
        " DATA_ESTORNO = date_trunc('day', :DATA_ESTORNO::timestamp)");
    // The SET list leaves out the key and CODIGO_EMPRESA, so an edit can't move a movement to
    // another company. The row is found by the key's value before the edit (OLD_), and the dates
    // are cut to the day just as in the insert.
    q.updateSql().modifySQL = {QStringLiteral("UPDATE KORVA_FIN.MOVIMENTO_BANCARIO SET ") + colunas +
                               QStringLiteral(" WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :OLD_SEQUENCIAL_MOVIMENTO_BANCARIO")};
    q.updateSql().deleteSQL = {QStringLiteral("DELETE FROM KORVA_FIN.MOVIMENTO_BANCARIO"
                                              " WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :OLD_SEQUENCIAL_MOVIMENTO_BANCARIO")};
    q.updateSql().insertSQL = {QStringLiteral(
        "INSERT /*PRG# 4611*/ INTO KORVA_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_COBRANCA,"
        " CODIGO_OBJETO_CUSTO, SEQUENCIAL_CONTA_CORRENTE, DATA, CODIGO_EMPENHO, CODIGO_HISTORICO,"
        " CODIGO_ESPECIE_MOVIMENTO, DOCUMENTO, COMPLEMENTO, NOMINAL, VALOR, DATA_CONCILIACAO, ORIGEM, USUARIO_ESTORNO,"
        " JUSTIFICATIVA_ESTORNO, DATA_ESTORNO, CODIGO_EMPRESA) VALUES (:SEQUENCIAL_MOVIMENTO_BANCARIO,"
        " :SEQUENCIAL_COBRANCA, :CODIGO_OBJETO_CUSTO, :SEQUENCIAL_CONTA_CORRENTE, date_trunc('day', :DATA::timestamp),"
        " :CODIGO_EMPENHO, :CODIGO_HISTORICO, :CODIGO_ESPECIE_MOVIMENTO, :DOCUMENTO, :COMPLEMENTO, :NOMINAL, :VALOR,"
        " date_trunc('day', :DATA_CONCILIACAO::timestamp), :ORIGEM, :USUARIO_ESTORNO, :JUSTIFICATIVA_ESTORNO,"
        " date_trunc('day', :DATA_ESTORNO::timestamp), :CODIGO_EMPRESA)")};
}

// The order matters: lock and check the titles, validate the history code, draw the key, insert
// the movement, stamp the work rows, copy them to receipts. An exception at any step leaves
// through EmTransacao, so nothing may be caught here without being rethrown.
double GravaRecebimentoBanco(db::Session& s, db::Query& mov, const MovimentoRecebimento& m)
{
    // Captured by reference in the lambda, so a key drawn inside it is also the one returned.
    double chave = m.chave;
    recebimento::EmTransacao(s, !s.inTransaction(), [&] {
        QList<double> titulos;
        const db::Result r = s.exec(QStringLiteral("SELECT sequencial_titulo_receber FROM work_recebimento"));
        for (int i = 0; i < r.rows(); ++i)
            titulos << r.text(i, 0).toDouble();
        TravaTitulosLiquidacao(s, titulos);
        bool inteiro = false;
        // Checked before the key is drawn, so a bad code uses up no sequence number. Empty text
        // fails here too, since toInt then reports no integer.
        const int historico = m.historico.toInt(&inteiro);
        if (!inteiro)
            throw ui::Notice(QStringLiteral("'%1' is not a valid integer value").arg(m.historico));
        if (chave == 0)
            chave = s.nextval(QStringLiteral("korva_fin.sq_movimento_bancario"));
        // The movement goes through the screen's dataset; its company, when the
        // screen's event has not set it, is the caller's.
        mov.insert();
        mov.fieldByName(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO")).setAsFloat(chave);
        mov.fieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).setAsFloat(m.conta);
        mov.fieldByName(QStringLiteral("DATA")).setAsDateTime(QDateTime(m.data, QTime()));
        mov.fieldByName(QStringLiteral("CODIGO_HISTORICO")).setAsInteger(historico);
        mov.fieldByName(QStringLiteral("CODIGO_ESPECIE_MOVIMENTO")).setAsString(m.especie);
        mov.fieldByName(QStringLiteral("DOCUMENTO")).setAsString(m.documento);
        mov.fieldByName(QStringLiteral("ORIGEM")).setAsString(QStringLiteral("R"));
        mov.fieldByName(QStringLiteral("VALOR")).setAsFloat(Centavos(m.valor));
        // The screen's afterInsert may already have set the company from the current work row's
        // title, and that value wins over m.empresa.
        if (mov.fieldByName(QStringLiteral("CODIGO_EMPRESA")).isNull())
            mov.fieldByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(m.empresa);
        try {
            mov.post();
            mov.applyUpdates();
            mov.commitUpdates();
        } catch (...) {
            // Drops the pending insert from the dataset's cache. Undoing the transaction does not
            // touch that cache, and the failed row would otherwise still be waiting there at the
            // next attempt.
            mov.cancelUpdates();
            throw;
        }
        db::Params u;
        u.add(QStringLiteral("movimento")).setAsFloat(chave);
        // The movement's date replaces the date in the work rows too, so the receipts copied below
        // carry the same day as the movement.
        u.add(QStringLiteral("data"), db::DataType::DateTime).setAsDateTime(QDateTime(m.data, QTime()));
        // Every work row of the session, as the dialog lists them.
        s.exec(QStringLiteral("UPDATE work_recebimento SET sequencial_movimento_bancario = :movimento,"
                              " data = date_trunc('day', :data::timestamp)"),
               u);
        // Copies the amounts from the work rows and not from m.valor. With three work rows and key
        // 845, the update above turns their movement number from 1 into 845, and three receipts
        // sharing 845 are written here. Once this is committed, a filter on movement number 1 no
        // longer finds those rows.
        s.exec(QStringLiteral("INSERT /*PRG# 4611*/ INTO korva_fin.recebimento_titulo (sequencial_movimento_bancario,"
                              " sequencial_titulo_receber, conta_acrescimo1, codigo_tipo_baixa, valor_bruto, valor_liquido,"
                              " acrescimo1, acrescimo2, desconto1, desconto2, data, conta_acrescimo2, conta_desconto1,"
                              " conta_desconto2)"
                              " SELECT sequencial_movimento_bancario, sequencial_titulo_receber, conta_acrescimo1,"
                              " codigo_tipo_baixa, valor_bruto, valor_liquido, acrescimo1, acrescimo2, desconto1, desconto2,"
                              " data, conta_acrescimo2, conta_desconto1, conta_desconto2 FROM work_recebimento"
                              " ORDER BY sequencial_titulo_receber"));
    });
    return chave;
}

} // namespace korva
