/*
 * Turns the rows collected in work_recebimento into a bank movement with its receipts, and
 * supplies the query that lists open titles. The work table is the link between the steps: its
 * titles are locked first, then its rows are stamped with the movement's key and date, and finally
 * they are copied to the receipts. The movement must exist before the receipts that carry its key.
 * A failure at any step undoes them all and reaches the caller as an exception.
 */
#include "finance/liquidacao/RecebimentoBanco.h"

#include "db/Params.h"
#include "db/Session.h"
#include "finance/liquidacao/TravaTitulos.h"
#include "ui/Abort.h"

#include <QDateTime>
#include <QList>

namespace korva {

// Each OR pair is in parentheses and the text ends inside the WHERE clause, so a filter can be
// appended starting with AND. With :EMPRESA = 0 the second half of its pair is true for each row,
// and the company no longer limits the list.
QString SqlTitulosAbertos()
{
    return QStringLiteral(
        "SELECT /*PRG# 4610*/ V.*,\n"
        "       korva_fin.pkg_titulo_receber__valor_multa(V.SEQUENCIAL_TITULO_RECEBER, :DATA_BASE::timestamp) VALOR_MULTA,\n"
        "       korva_fin.pkg_titulo_receber__valor_mora(V.SEQUENCIAL_TITULO_RECEBER, :DATA_BASE::timestamp) VALOR_MORA,\n"
        "       korva_fin.pkg_titulo_receber__valor_atualizado(V.SEQUENCIAL_TITULO_RECEBER, :DATA_BASE::timestamp)"
        " VALOR_ATUALIZADO\n"
        "  FROM KORVA_FIN.V_TITULO_RECEBER_ABERTO V\n"
        " WHERE (V.CODIGO_EMPRESA = :EMPRESA OR :EMPRESA::numeric = 0)\n"
        "   AND (V.CODIGO_EMPRESA_LOCAL = :LOCAL OR :LOCAL::numeric = 0)\n");
}

double GravaRecebimentoBanco(db::Session& s, const MovimentoRecebimento& m)
{
    // Remembers who opened the transaction; a caller's transaction is neither committed nor rolled
    // back here.
    const bool propria = !s.inTransaction();
    if (propria)
        s.startTransaction();
    double chave = m.chave;
    try {
        // The savepoint lets a failure undo these statements while the caller's earlier work in
        // the same transaction survives.
        s.savepointCall([&] {
            QList<double> titulos;
            const db::Result r = s.exec(QStringLiteral("SELECT sequencial_titulo_receber FROM work_recebimento"));
            for (int i = 0; i < r.rows(); ++i)
                titulos << r.text(i, 0).toDouble();
            TravaTitulosLiquidacao(s, titulos);
            // The text must be a whole number: "12" passes, "12a" and an empty text raise the
            // notice. This comes before the key is drawn, so a typing error uses up no sequence
            // number.
            bool inteiro = false;
            const int historico = m.historico.toInt(&inteiro);
            if (!inteiro)
                throw ui::Notice(QStringLiteral("'%1' is not a valid integer value").arg(m.historico));
            // A key reserved earlier is used as it is. Sequences do not roll back, so a later
            // failure leaves a gap in the numbering.
            if (chave == 0)
                chave = s.nextval(QStringLiteral("korva_fin.sq_movimento_bancario"));
            db::Params p;
            p.add(QStringLiteral("movimento")).setAsFloat(chave);
            p.add(QStringLiteral("conta")).setAsFloat(m.conta);
            p.add(QStringLiteral("data"), db::DataType::DateTime).setAsDateTime(QDateTime(m.data, QTime()));
            p.add(QStringLiteral("historico")).setAsInteger(historico);
            p.add(QStringLiteral("especie"), db::DataType::String).setAsString(m.especie);
            p.add(QStringLiteral("documento"), db::DataType::String).setAsString(m.documento);
            p.add(QStringLiteral("valor")).setAsFloat(m.valor);
            p.add(QStringLiteral("empresa")).setAsFloat(m.empresa);
            // The amount travels as a double and is rounded as numeric, so 150.456 is stored as
            // 150.46.
            s.exec(QStringLiteral("INSERT /*PRG# 4611*/ INTO korva_fin.movimento_bancario (sequencial_movimento_bancario,"
                                  " sequencial_conta_corrente, data, codigo_historico, codigo_especie_movimento, documento,"
                                  " origem, valor, codigo_empresa) VALUES (:movimento, :conta,"
                                  " date_trunc('day', :data::timestamp), :historico, :especie, :documento, 'R',"
                                  " round(:valor::numeric, 2), :empresa)"),
                   p);
            db::Params u;
            u.add(QStringLiteral("movimento")).setAsFloat(chave);
            u.add(QStringLiteral("data"), db::DataType::DateTime).setAsDateTime(QDateTime(m.data, QTime()));
            // Every work row of the session, as the dialog lists them.
            s.exec(QStringLiteral("UPDATE work_recebimento SET sequencial_movimento_bancario = :movimento,"
                                  " data = date_trunc('day', :data::timestamp)"),
                   u);
            // Key and date come from the work rows themselves, so the update above has to run
            // first.
            s.exec(QStringLiteral("INSERT /*PRG# 4611*/ INTO korva_fin.recebimento_titulo (sequencial_movimento_bancario,"
                                  " sequencial_titulo_receber, conta_acrescimo1, codigo_tipo_baixa, valor_bruto, valor_liquido,"
                                  " acrescimo1, acrescimo2, desconto1, desconto2, data, conta_acrescimo2, conta_desconto1,"
                                  " conta_desconto2)"
                                  " SELECT sequencial_movimento_bancario, sequencial_titulo_receber, conta_acrescimo1,"
                                  " codigo_tipo_baixa, valor_bruto, valor_liquido, acrescimo1, acrescimo2, desconto1, desconto2,"
                                  " data, conta_acrescimo2, conta_desconto1, conta_desconto2 FROM work_recebimento"
                                  " ORDER BY sequencial_titulo_receber"));
        });
        if (propria)
            s.commit();
    } catch (...) {
        // A failed commit may already have ended the transaction, so its state is asked before the
        // rollback.
        if (propria && s.inTransaction())
            s.rollback();
        throw;
    }
    // The lambda holds chave by reference, so a key drawn inside it is the one returned.
    return chave;
}

} // namespace korva
