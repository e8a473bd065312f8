/*
 * Writes invoices as plain text lines with printer escape codes into an in-memory job for one
 * port, and records their numbers in the database. For each invoice a Formularios object reads
 * items, discounts and titles from one ordered query and places them on forms of fixed length.
 * Position is kept only by counting written lines, so a line added or removed anywhere shifts all
 * that follows. The entry function runs the invoices in one transaction and sends the job after
 * the commit.
 */
#include "layouts/manual/U_Impressao_Nota_Avulsa_Dovraneta.h"

#include "core/TabelaExportacoes.h"
#include "core/U_KORVA_Texto.h"
#include "core/Utilitarios.h"
#include "db/Query.h"
#include "db/Session.h"
#include "layouts/manual/FamiliaNotaAvulsa.h"
#include "layouts/outbound/FamiliaNotaSaida.h"
#include "print/JobSink.h"
#include "print/PrintFormat.h"
#include "print/RawPrintJob.h"

namespace korva {

namespace {

using familia_nota_avulsa::AlinhaDireita;
using familia_nota_avulsa::CompletaDireita;
using familia_nota_avulsa::Numero;
using familia_nota_avulsa::Texto;

const QString kPorta = QStringLiteral("PRN");
// Counted lines of a form's item area.
constexpr int kItensPorPagina = 12;

QString Esc(char c) { return QString(QChar(0x1B)) + QLatin1Char(c); }

QStringList SqlNotas()
{
    // The invoices to print are the numbers stored in CLAUSULA_IN under key 0, so that table must
    // be filled before the call. An invoice without a matching client drops out through the inner
    // join, while a missing carrier or client type does not exclude it.
    return {QStringLiteral("SELECT N.SEQUENCIAL_NOTA_SAIDA, N.NOTA_SAIDA, N.CODIGO_EMPRESA, N.DATA_EMISSAO, N.VALOR_TOTAL,"),
            QStringLiteral("       N.OBSERVACOES_CORPO OBSERVACAO_NOTA,"),
            QStringLiteral("       KORVA_VEN.CODIGO_NATUREZA(N.SEQUENCIAL_NOTA_SAIDA) CODIGO_NATUREZA_OPERACAO,"),
            QStringLiteral("       C.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, concat(C.ENDERECO, ' ', C.NUMERO) ENDERECO_CLIENTE,"),
            QStringLiteral("       C.BAIRRO BAIRRO_CLIENTE, C.CEP CEP_CLIENTE, C.CIDADE CIDADE_CLIENTE, C.UF UF_CLIENTE,"),
            QStringLiteral("       C.CGC CGC_CLIENTE, C.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_CLIENTE, C.TIPO_PESSOA"),
            QStringLiteral("  FROM KORVA_MAT.NOTA_SAIDA N"),
            QStringLiteral("  JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE"),
            QStringLiteral("  LEFT JOIN KORVA_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = N.SEQUENCIAL_TRANSPORTADORA"),
            QStringLiteral("  LEFT JOIN KORVA_FIN.TIPO_CLIENTE TC ON TC.SEQUENCIAL_TIPO_CLIENTE = C.SEQUENCIAL_TIPO_CLIENTE"),
            QStringLiteral(" WHERE N.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM KORVA.CLAUSULA_IN WHERE CHAVE = 0)"),
            QStringLiteral("   AND N.ORIGEM = 'M'"),
            // The numbering follows the keys.
            QStringLiteral(" ORDER BY N.SEQUENCIAL_NOTA_SAIDA")};
}

// Items, discounts, titles (one line per due date and value), each in its order.
QStringList SqlLinhas()
{
    // The three branches share columns with different meanings. VALOR_UNITARIO holds the unit
    // price of an item, the percentage of a discount and the amount of a title; DESCRICAO holds a
    // title's due date, or C/APRES when it has none. RAMO keeps the branches in sequence, and
    // imprimeLinha chooses its format by TIPO.
    return {QStringLiteral("SELECT TIPO, DESCRICAO, QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL FROM ("),
            QStringLiteral(" SELECT 1 RAMO, I.SEQUENCIAL_ITEM_NOTA_SERVICO ORDEM, CAST(NULL AS timestamp) VENCIMENTO, 'I' TIPO,"),
            QStringLiteral("        I.DESCRICAO, I.QUANTIDADE, I.VALOR_UNITARIO, I.VALOR_TOTAL"),
            QStringLiteral("   FROM KORVA_MAT.ITEM_NOTA_SERVICO I WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA"),
            QStringLiteral(" UNION ALL"),
            QStringLiteral(" SELECT 2, D.ID_NOTA_SAIDA_DESCONTO, NULL, 'D',"),
            QStringLiteral("        CASE D.TIPO WHEN 'PR' THEN 'DESCONTO PROMOCIONAL' WHEN 'ES' THEN '(#) DESCONTO ESPECIAL'"),
            QStringLiteral("                    WHEN 'CO' THEN 'DESCONTO CONCEDIDO' WHEN 'TR' THEN 'DESCONTO PROMOCIONAL **'"),
            QStringLiteral("                    ELSE '' END,"),
            QStringLiteral("        0, D.PERCENTUAL, D.VALOR"),
            QStringLiteral("   FROM KORVA_MAT.NOTA_SAIDA_DESCONTO D WHERE D.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA"),
            QStringLiteral(" UNION ALL"),
            QStringLiteral(" SELECT 3, 0, T.DATA_VENCIMENTO, 'T', COALESCE(TO_CHAR(T.DATA_VENCIMENTO, 'DD/MM/YYYY'), 'C/APRES'),"),
            QStringLiteral("        0, COALESCE(T.VALOR, 0), 0"),
            QStringLiteral("   FROM KORVA_FIN.TITULO_RECEBER T"),
            QStringLiteral("   JOIN KORVA_FIN.RELACIONAMENTO_TITULO_RECEBER R"),
            QStringLiteral("     ON R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER"),
            QStringLiteral("  WHERE R.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA"),
            QStringLiteral("  GROUP BY T.DATA_VENCIMENTO, T.VALOR"),
            QStringLiteral(") L ORDER BY RAMO, ORDEM, VENCIMENTO NULLS LAST, VALOR_UNITARIO")};
}

QString Valor(const char* mascara, double v, int largura)
{
    // A fixed width keeps later columns in place: 42 with the mask #######0 and width 8 gives six
    // blanks and two digits.
    return AlinhaDireita(FormatFloat(QLatin1String(mascara), v), largura);
}

// One invoice's forms: the lines as the form's counter places them.
class Formularios {
public:
    // Keeps references to the job and the invoice query, so both must outlive the object and the
    // query must stay on its row until imprime has finished. The client document is worked out
    // once because each form's header repeats it.
    Formularios(print::RawPrintJob& job, db::Query& nota, double numero) : m_job(job), m_nota(nota), m_numero(numero)
    {
        const QString tipo = Texto(nota, "TIPO_PESSOA");
        m_documento = familia_nota_saida::DocumentoCliente(tipo, Texto(nota, "CGC_CLIENTE"));
    }

    void imprime()
    {
        db::Query linhas;
        linhas.setSql(SqlLinhas());
        linhas.paramByName(QStringLiteral("SEQ_NOTA")).setAsFloat(Numero(m_nota, "SEQUENCIAL_NOTA_SAIDA"));
        linhas.open();
        int n = 0;
        for (linhas.first(); !linhas.eof(); linhas.next())
            ++n;
        // Rounds up to whole forms: 24 rows give 2, 30 give 3 and none gives 0.
        m_paginasRestantes = n / kItensPorPagina + (n % kItensPorPagina != 0 ? 1 : 0);

        cabecalho(false);
        // The counter follows the body of the form and starts at 21 by convention, not as the
        // number of lines written so far; cabecalho writes 16.
        m_contador = 21;
        int linha = 0;
        for (linhas.first(); !linhas.eof(); linhas.next()) {
            ++linha;
            // The carried amount is written only when another row is at hand, and it uses one of
            // the new form's twelve lines.
            if (m_pendente && m_transportado != 0) {
                m_job.writeLine(Espacos(7) + QStringLiteral("DE TRANSPORTE") + Espacos(40) +
                                Valor("##,###,##0.00", m_transportado, 12));
                m_transportado = 0;
                m_pendente = false;
                ++m_itens;
            }
            ++m_itens;
            imprimeLinha(linhas);
            // A full page after the last row keeps the totals on its own form:
            // a form started with nothing to carry would be a line short and
            // move every form after it.
            if (m_itens == kItensPorPagina && linha < n) {
                m_pendente = true;
                m_job.writeLine(QString(QChar(0x1B)) + QChar(0x12) + Espacos(5) + QStringLiteral("A TRANSPORTAR") +
                                Espacos(40) + Valor("##,###,##0.00", m_transportado, 12));
                if (m_paginasRestantes != 0) {
                    // Sixteen header lines, twelve counted lines, the carry line and these seven
                    // make 36. The last form reaches the same 36 with 16 of header, 14 of body, 3
                    // from observacao and 3 at the end. Changing one sum without the other makes
                    // later forms drift on continuous paper.
                    pulaLinhas(7);
                    cabecalho(true);
                    // The increment at the end of this pass raises it to 22, which accounts for
                    // the DE TRANSPORTE line that opens the new form.
                    m_contador = 21;
                    --m_paginasRestantes;
                    m_itens = 0;
                }
            }
            ++m_contador;
        }
        for (; m_contador <= 34; ++m_contador)
            m_job.writeLine();
        observacao();
        // A counter of 35 becomes 41, which leaves three blank lines, 41 to 43, to reach the end
        // of the form.
        for (m_contador += 6; m_contador <= 43; ++m_contador)
            m_job.writeLine();
    }

private:
    void pulaLinhas(int quantidade)
    {
        for (int k = 0; k < quantidade; ++k)
            m_job.writeLine();
    }

    void cabecalho(bool continuacao)
    {
        db::Query& q = m_nota;
        // In ESC/P, ESC 0 sets eight lines per inch and ESC 2 returns to six, while ESC G and ESC
        // H switch double-strike on and off around the number. Each code is written as a line of
        // its own and counts towards the header's sixteen.
        m_job.writeLine(Esc('0'));
        m_job.writeLine(Esc('2'));
        m_job.writeLine(Esc('G'));
        m_job.writeLine(QString(QChar(0x1B)) + QChar(0x12) + Espacos(69) + Valor("#######0", m_numero, 8));
        m_job.writeLine(Esc('H'));
        m_job.writeLine();
        m_job.writeLine(Espacos(60) + CompletaDireita(Texto(q, "CODIGO_NATUREZA_OPERACAO"), 7));
        m_job.writeLine(Espacos(60) + Texto(q, "DATA_EMISSAO"));
        pulaLinhas(2);
        m_job.writeLine(Espacos(8) + CompletaDireita(Texto(q, "RAZAO_SOCIAL_CLIENTE"), 44) +
                        Espacos(continuacao ? 13 : 4) + Texto(q, "CEP_CLIENTE"));
        m_job.writeLine(Espacos(8) + CompletaDireita(Texto(q, "ENDERECO_CLIENTE"), 35) + Espacos(13) +
                        CompletaDireita(Texto(q, "BAIRRO_CLIENTE"), 17));
        m_job.writeLine(Espacos(8) + CompletaDireita(Texto(q, "CIDADE_CLIENTE"), 27) + Espacos(21) +
                        Texto(q, "UF_CLIENTE"));
        m_job.writeLine(Espacos(8) + CompletaDireita(m_documento, 23) + Espacos(24) +
                        CompletaDireita(Texto(q, "INSCRICAO_ESTADUAL_CLIENTE"), 16));
        pulaLinhas(2);
    }

    void imprimeLinha(db::Query& l)
    {
        const QString tipo = Texto(l, "TIPO");
        if (tipo == QLatin1String("I")) {
            // The widths add up to 70 columns, and the discount line below also comes to 70, so
            // both amounts end in the same place.
            m_job.writeLine(u' ' + Valor("#,###,##0", Numero(l, "QUANTIDADE"), 8) + u' ' +
                            CompletaDireita(Texto(l, "DESCRICAO"), 38) + u' ' +
                            Valor("##,###,##0.0000", Numero(l, "VALOR_UNITARIO"), 9) + Espacos(2) +
                            Valor("#,###,##0.00", Numero(l, "VALOR_TOTAL"), 10));
            // Items alone feed the carried amount; discounts and titles leave it unchanged.
            m_transportado += Numero(l, "VALOR_TOTAL");
        } else if (tipo == QLatin1String("D")) {
            m_job.writeLine(Espacos(2) +
                            CompletaDireita(Texto(l, "DESCRICAO") + QStringLiteral(" (") +
                                                Valor("##0.00%", Numero(l, "VALOR_UNITARIO"), 7) + QStringLiteral(" )"),
                                            40) +
                            Espacos(16) + Valor("##,###,##0.00", Numero(l, "VALOR_TOTAL"), 12));
        } else {
            // The heading appears once per invoice, before its first title. It is not a row of the
            // query, so both counters must be raised here or the blank fill at the end would write
            // one line too many.
            if (m_primeiroTitulo) {
                m_primeiroTitulo = false;
                m_job.writeLine(Espacos(12) + QStringLiteral("VENCIMENTO(s):"));
                ++m_itens;
                ++m_contador;
            }
            m_job.writeLine(Espacos(13) + Texto(l, "DESCRICAO") + QStringLiteral("  -  ") +
                            Valor("##,###,##0.00", Numero(l, "VALOR_UNITARIO"), 12));
        }
    }

    void observacao()
    {
        // Both branches below write exactly three lines, which the counter jump in imprime relies
        // on. A line break left in the text would push the total and every later form down. The
        // text is cut into three pieces of 55, so characters past 165 are not printed.
        const QString o = UmaLinha(Texto(m_nota, "OBSERVACAO_NOTA"));
        const double total = Numero(m_nota, "VALOR_TOTAL");
        if (!o.isEmpty()) {
            m_job.writeLine(u' ' + o.left(55));
            m_job.writeLine(u' ' + CompletaDireita(o.mid(55, 55), 55));
            m_job.writeLine(u' ' + CompletaDireita(o.mid(110, 55), 55) + u' ' + Valor("#,###,##0.00", total, 12));
        } else {
            pulaLinhas(2);
            m_job.writeLine(Espacos(58) + Valor("#,###,##0.00", total, 12));
        }
    }

    print::RawPrintJob& m_job;
    db::Query& m_nota;
    double m_numero;
    QString m_documento;
    double m_paginasRestantes = 0;
    int m_contador = 0;
    int m_itens = 0;
    double m_transportado = 0;
    bool m_pendente = false;
    bool m_primeiroTitulo = true;
};

// Runs inside the caller's transaction, so a later failure undoes it. With controle the invoice
// receives the number just printed; without it the stored number was printed and only the shared
// marking is applied.
void Marca(double sequencial, bool controle, double numero)
{
    db::Query marca;
    if (!controle) {
        familia_nota_avulsa::MarcaSimples(sequencial, false);
        return;
    }
    marca.setSql(QStringList{QStringLiteral("UPDATE KORVA_MAT.NOTA_SAIDA "),
                             QStringLiteral("   SET SITUACAO = 'I', SERIE = 'U', NOTA_SAIDA = :2 "),
                             QStringLiteral(" WHERE SEQUENCIAL_NOTA_SAIDA = :1 ")});
    marca.paramByName(QStringLiteral("1")).setAsFloat(sequencial);
    marca.paramByName(QStringLiteral("2")).setAsFloat(numero);
    marca.execSQL();
}

// Writes an absolute value rather than adding to the counter, so it depends on the lock taken
// before the counter was read. Without that lock a parallel run could be overwritten.
void MoveContador(double empresa, double ultimo)
{
    db::Query q;
    q.setSql(QStringList{QStringLiteral("UPDATE KORVA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = :ultimo"),
                         QStringLiteral(" WHERE CODIGO_EMPRESA = :empresa")});
    q.paramByName(QStringLiteral("ultimo")).setAsFloat(ultimo);
    q.paramByName(QStringLiteral("empresa")).setAsFloat(empresa);
    q.execSQL();
}

} // namespace

// The forms go to the port whole, from memory: no file in the working folder
// and no command interpreter. The port is asked first; the invoices' marks
// are one transaction committed right before the bytes are handed over, so
// a failure on the way leaves nothing marked and nothing sent.
void impressao_nota_avulsa_dovraneta(QObject* Owner, TRDprint* RD)
{
    (void)Owner;
    (void)RD;
    print::JobSink::instance().check(print::Destination{.spooler = false, .porta = kPorta});
    print::RawPrintJob job(kPorta);
    db::Session& sessao = *db::Session::defaultSession();
    // True when this run assigns the numbers itself. That choice decides how the transaction
    // starts, where each number comes from, what Marca writes and whether the counter moves.
    const bool controle = !familia_nota_avulsa::NumeraSobTrava();
    try {
        // The running number starts after the first invoice's company
        // counter, read under its lock; the counter moves to the last used.
        if (controle)
            familia_nota_saida::TravaSequencia(sessao);
        else
            sessao.startTransaction();
        db::Query nota;
        nota.setSql(SqlNotas());
        nota.open();
        double numero = 0;
        double empresa = 0;
        bool primeira = true;
        for (nota.first(); !nota.eof(); nota.next()) {
            if (!controle)
                numero = Numero(nota, "NOTA_SAIDA");
            else if (primeira) {
                empresa = Numero(nota, "CODIGO_EMPRESA");
                // Read for the first invoice only; the ones after it take the following numbers in
                // key order.
                numero = familia_nota_saida::ProximaNota(empresa);
            }
            primeira = false;
            // A new object for each invoice starts the line counters, the carried amount and the
            // title heading afresh.
            Formularios(job, nota, numero).imprime();
            Marca(Numero(nota, "SEQUENCIAL_NOTA_SAIDA"), controle, numero);
            if (controle)
                ++numero;
        }
        // The number has already moved past the last one used. Starting at 101, three invoices
        // leave it at 104 and the counter is set to 103. With no invoices, primeira is still true
        // and the counter is left alone.
        if (controle && !primeira)
            MoveContador(empresa, numero - 1);
        sessao.commit();
    } catch (...) {
        // The failure may have come before the transaction opened or after it ended, so the
        // rollback depends on one being active. Rethrowing also skips the send.
        if (sessao.inTransaction())
            sessao.rollback();
        throw;
    }
    // Placed after the commit and outside the try block, so an exception from here no longer
    // undoes the marks or the counter.
    job.send();
}

} // namespace korva

KORVA_EXPORTACAO(C, impressao_nota_avulsa_dovraneta);
