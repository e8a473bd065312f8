/*
 * Prints one bank slip per record of a query from a layout table and stores the slip's number on
 * its title. All pages are composed and all titles updated inside one transaction before the
 * printer setup is shown. Declining the setup, previewing or failing rolls the updates back, so
 * numbers stay in the database only after a real print.
 */
#include "layouts/boleto/FamiliaBoleto.h"

#include "core/Excecao.h"
#include "core/U_KORVA.h"
#include "db/DbError.h"
#include "db/Field.h"
#include "db/Query.h"
#include "db/Session.h"
#include "print/PrintFormat.h"
#include "print/TRDprint.h"

#include <QStringList>

namespace korva::familia_boleto {

QString Boleto::texto(const char* campo) const { return q.fieldByName(QString::fromLatin1(campo)).asString(); }

double Boleto::valor(const char* campo) const { return q.fieldByName(QString::fromLatin1(campo)).asFloat(); }

QString Numero2(const Boleto& b, const char* campo) { return FormatNumber(b.valor(campo), 2); }

QString Moeda(const Boleto& b, const char* campo) { return FormatCurrency(b.valor(campo)); }

QString NumeroBanco(const Boleto& b) { return FormatNumber(b.numero, 0); }

namespace {

void Coloca(TRDprint& rd, const Campo& c, const QString& texto, int deslocamento)
{
    const int fim = c.coluna + deslocamento;
    // For a right-aligned field the column is where the text ends: 8 characters at column 60 start
    // at 53. The layout's shift moves both kinds alike.
    const int coluna = c.direita ? fim + 1 - int(texto.size()) : fim;
    if (c.fontes.empty())
        rd.Imp(c.linha, coluna, texto);
    else
        rd.ImpF(c.linha, coluna, texto, c.fontes);
}

// "Nota Fiscal: " and the title's remarks joined by "/", on two rows of the
// condensed font at the left edge.
void Observacoes(TRDprint& rd, const Boleto& b, int linha)
{
    // The remarks are printed only where a cooperative code above 0 is configured.
    const QVariant cooperativa = BuscaConfig(QStringLiteral("CODIGO_COOPERATIVA"));
    if (cooperativa.isNull() || cooperativa.toDouble() <= 0)
        return;
    db::Query obs;
    // The remarks in the order they were written.
    obs.setSql(QStringLiteral("SELECT Observacao2 FROM Korva_Fin.Titulo_Receber_Observacao "
                              "WHERE sequencial_titulo_receber = :seq ORDER BY id_titulo_receber_observacao"));
    obs.paramByName(QStringLiteral("seq")).setAsInteger(int(b.valor("SEQUENCIAL_TITULO_RECEBER")));
    obs.open();
    // Without remarks the "Nota Fiscal: " label is left out as well.
    if (obs.eof())
        return;
    QStringList partes;
    for (; !obs.eof(); obs.next())
        partes << obs.fieldByName(QStringLiteral("Observacao2")).asString();
    const QString texto = QStringLiteral("Nota Fiscal: ") + partes.join(u'/');
    const TFontes comp20{TFonte::comp20};
    rd.ImpF(linha, 1, texto.left(55), comp20);
    if (texto.size() > 55)
        rd.ImpF(linha + 1, 1, texto.mid(55, 111), comp20);
}

// Stores the number and the status 'I' in one statement, so a title cannot get one without the
// other. Runs inside the caller's transaction.
void GravaBoleto(double numero, double titulo)
{
    db::Query grava;
    grava.setSql(QStringLiteral("UPDATE KORVA_FIN.TITULO_RECEBER SET NUMERO_TITULO_BANCO = :numero_titulo_banco, "
                                "SITUACAO = 'I' WHERE SEQUENCIAL_TITULO_RECEBER = :sequencial_titulo_receber"));
    grava.paramByName(QStringLiteral("numero_titulo_banco")).setAsFloat(numero);
    grava.paramByName(QStringLiteral("sequencial_titulo_receber")).setAsFloat(titulo);
    try {
        grava.execSQL();
    } catch (const db::DbError& e) {
        // The unique index over a bank's and account's numbers: a first
        // number typed too low reaches one already printed.
        if (e.sqlState() != QLatin1String("23505"))
            throw;
        throw Exception(QStringLiteral("O nosso número %1 já é de outro título deste banco nesta conta: "
                                       "informe um primeiro número de boleto ainda não usado.")
                            .arg(FormatFloat(QStringLiteral("0"), numero)));
    }
}

} // namespace

// Both double pointers must lead to live objects, as they are dereferenced untested.
void ImprimeBoletos(db::Query** Query, TRDprint** RDprint, const LayoutBoleto& layout)
{
    db::Query& q = **Query;
    TRDprint& rd = **RDprint;
    db::Session& sessao = *db::Session::defaultSession();

    if (!q.active())
        q.open();
    // Read once, before first() moves the query; later numbers come from adding 1, so a first
    // number of 500 gives 500, 501, 502.
    double numero = q.fieldByName(QStringLiteral("numero_primeiro_boleto")).asFloat();
    q.first();
    // A layout without page settings leaves the printer's sizes as they are.
    if (layout.pagina) {
        rd.FonteTamanhoPadrao = layout.pagina->fonte;
        rd.TamanhoQteColunas = layout.pagina->colunas;
        rd.TamanhoQteLinhas = layout.pagina->linhas;
        if (layout.pagina->lpp)
            rd.TamanhoQteLPP = *layout.pagina->lpp;
    }
    rd.Abrir();
    try {
        sessao.startTransaction();
        while (!q.eof()) {
            const Boleto b{q, numero};
            for (const Campo& c : layout.campos)
                if (!c.condicao || c.condicao(b))
                    Coloca(rd, c, c.texto(b), layout.deslocamento);
            if (layout.linhaObservacoes > 0)
                Observacoes(rd, b, layout.linhaObservacoes);
            // Done while composing, so a number already in use stops the whole batch before the
            // user is asked to print.
            GravaBoleto(numero, b.valor("sequencial_titulo_receber"));
            q.next();
            numero += 1;
            // Avoids a blank last page: three slips need two page changes.
            if (q.eof())
                break;
            rd.Novapagina();
        }
        if (!rd.Setup()) {
            sessao.rollback();
            rd.Descartar();
            return;
        }
        if (rd.OpcoesPreview.Preview) {
            // A preview prints nothing, so it numbers nothing and offers no printing.
            const TBotaoImprimir botao = rd.OpcoesPreview.BotaoImprimir;
            // Switched off only around Fechar, then put back, because the printer object belongs
            // to the caller.
            rd.OpcoesPreview.BotaoImprimir = Inativo;
            sessao.rollback();
            rd.Fechar();
            rd.OpcoesPreview.BotaoImprimir = botao;
            return;
        }
        // Closed before the commit, so an exception while closing still rolls the numbers back.
        rd.Fechar();
        sessao.commit();
    } catch (...) {
        // The exception may come from startTransaction itself or after a rollback above, when no
        // transaction is open.
        if (sessao.inTransaction())
            sessao.rollback();
        rd.Descartar();
        throw;
    }
}

} // namespace korva::familia_boleto
