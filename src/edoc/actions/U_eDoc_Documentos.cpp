/*
 * Prints and sends the documents that go with the selected invoices: boletos, duplicatas, credit
 * vouchers, the list of pending stubs and certificates. The collection type found by
 * tipoRemessaBoleto decides the route: "SM" goes through the boleto form, while "PM" and "PA" go
 * to the boleto service. Selections reach the SQL through numbered keys of KORVA.CLAUSULA_IN,
 * which are shared by the methods, so a key has to be cleared, filled, read and cleared again in
 * that order. Key 7 holds NF-e ids, 8 and 9 outbound invoices, 10 and 12 titles, 13 and 14 load
 * lists. The boleto object is also shared, and is made on first use.
 */
#include "edoc/actions/U_eDoc_Documentos.h"

#include "core/U_KORVA.h"
#include "core/U_KORVA_Fiscal.h"
#include "db/Field.h"
#include "db/Format.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "edoc/U_eDoc.h"
#include "edoc/actions/U_eDoc_Duplicatas.h"
#include "edoc/cte/U_eDoc_CTe_Relatorios.h"
#include "framework/U_Preview.h"
#include "print/PageReport.h"
#include "ui/Abort.h"
#include "ui/Dialogs.h"

#include <QApplication>
#include <QImage>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTabWidget>
#include <QThread>

using namespace Qt::StringLiterals;

namespace korva {

namespace {

db::Session& sessao() { return *db::Session::defaultSession(); }

// One row per outbound invoice of key 7's NF-e; duplicata "S" when the
// order's collection kind is of type "CA".
const QString kSqlDocumentosFinanceiros = uR"sql(SELECT /*PRG# 8152*/ NS.CODIGO_EMPRESA, R.DISTRIBUIR, NS.SEQUENCIAL_ROMANEIO,
       CASE WHEN EC.TIPO = 'CA' THEN 'S' ELSE 'N' END DUPLICATA, NS.SEQUENCIAL_NOTA_SAIDA,
       (SELECT COUNT(*)
          FROM KORVA_VEN.PEDIDO PM
          JOIN KORVA_FIN.CLIENTE CM ON CM.CODIGO_CLIENTE = PM.CODIGO_CLIENTE
          JOIN KORVA_FIN.REPRESENTANTE RM ON RM.CODIGO_REPRESENTANTE = PM.CODIGO_REPRESENTANTE
          JOIN KORVA_FIN.TIPO_COMISSAO TC ON TC.ID_TIPO_COMISSAO = RM.ID_TIPO_COMISSAO
         WHERE PM.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO
           AND RM.ID_ENTIDADE = CM.ID_ENTIDADE
           AND TC.COMPOSICAO = 'R') MARCHANT
  FROM KORVA_MAT.NOTA_SAIDA NS
  LEFT JOIN KORVA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO
  LEFT JOIN KORVA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO
  LEFT JOIN KORVA_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA
 WHERE NS.ID_NOTA_FISCAL IN (SELECT CI.NUMERO FROM KORVA.CLAUSULA_IN CI WHERE CI.CHAVE = 7)
 ORDER BY NS.SEQUENCIAL_NOTA_SAIDA DESC)sql"_s;

// The first open collection title of the boleto invoices (key 9) or of the
// current NF-e's titles (key 10), by invoice number and title.
const QString kSqlTipoRemessa = uR"sql(SELECT CC.TIPO_REMESSA
  FROM KORVA_FIN.TITULO_RECEBER TR
  JOIN KORVA_FIN.ESPECIE_COBRANCA E ON E.ID_ESPECIE_COBRANCA = TR.ID_ESPECIE_COBRANCA AND E.TIPO = 'CO'
  JOIN KORVA_FIN.RELACIONAMENTO_TITULO_RECEBER RT ON RT.SEQUENCIAL_TITULO_RECEBER = TR.SEQUENCIAL_TITULO_RECEBER
  JOIN KORVA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = RT.SEQUENCIAL_NOTA_SAIDA
  LEFT JOIN KORVA_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = TR.SEQUENCIAL_CONTA_CORRENTE
 WHERE TR.DATA_BAIXA IS NULL
   AND ((:CHAVE = 9 AND NS.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM KORVA.CLAUSULA_IN WHERE CHAVE = 9))
     OR (:CHAVE = 10 AND TR.SEQUENCIAL_TITULO_RECEBER IN (SELECT NUMERO FROM KORVA.CLAUSULA_IN WHERE CHAVE = 10)))
 ORDER BY NS.NOTA_SAIDA, TR.NUMERO_TITULO
 LIMIT 1)sql"_s;

// Collection kind, account and authorisation of the boleto titles of key 7's
// invoices: kinds of type "CO" with a bank, as the boleto form reads them
// (card or cash titles, and titles without a bank, get no boleto).
const QString kSqlHomologacao = uR"sql(SELECT DISTINCT TR.ID_ESPECIE_COBRANCA,
       COALESCE(TR.SEQ_CONTA_CORRESPONDENTE, TR.SEQUENCIAL_CONTA_CORRENTE, B.SEQUENCIAL_CONTA_CORRENTE) CONTA,
       CC.NUMERO_CONTA || '-' || CC.DIGITO NUMERO_CONTA, TR.SUPPLIER_CODIGO_AUTORIZACAO
  FROM KORVA_FIN.TITULO_RECEBER TR
  JOIN KORVA_FIN.RELACIONAMENTO_TITULO_RECEBER RT ON RT.SEQUENCIAL_TITULO_RECEBER = TR.SEQUENCIAL_TITULO_RECEBER
  JOIN KORVA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = RT.SEQUENCIAL_NOTA_SAIDA
  JOIN KORVA_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = TR.ID_ESPECIE_COBRANCA AND EC.TIPO = 'CO'
  JOIN KORVA_FIN.BANCO B ON B.CODIGO_BANCO = TR.CODIGO_BANCO
  LEFT JOIN KORVA_FIN.CONTA_CORRENTE CC
    ON CC.SEQUENCIAL_CONTA_CORRENTE = COALESCE(TR.SEQ_CONTA_CORRESPONDENTE, TR.SEQUENCIAL_CONTA_CORRENTE,
                                               B.SEQUENCIAL_CONTA_CORRENTE)
 WHERE NS.ID_NOTA_FISCAL IN (SELECT CI.NUMERO FROM KORVA.CLAUSULA_IN CI WHERE CI.CHAVE = 7))sql"_s;

// The account's text wins only when its flag is 1, and then even if that text is empty. A missing
// account leaves the flag null, which NVL turns into 0, so the bank's text is used.
const QString kSqlObsBancos = uR"sql(SELECT CASE WHEN NVL(C.UTILIZA_OBSERVACAO_BOLETO, 0) = 1 THEN C.OBSERVACAO_BOLETO
            ELSE B.OBSERVACAO_BOLETO END OBSERVACAO_BOLETO
  FROM KORVA_FIN.BANCO B
  LEFT JOIN KORVA_FIN.CONTA_CORRENTE C ON C.SEQUENCIAL_CONTA_CORRENTE = :SEQ_CONTA_CORRENTE_DEFAULT
 WHERE B.CODIGO_BANCO = :CODIGO_BANCO)sql"_s;

// Read from the table after the sending, instead of reusing the titles already in memory, so the
// integration id is the one stored by then.
const QString kSqlSolicita = uR"sql(SELECT TR.SEQUENCIAL_TITULO_RECEBER, TR.VALOR, TR.ID_INTEGRACAO_PLUGBOLETO
  FROM KORVA_FIN.TITULO_RECEBER TR
 WHERE TR.SEQUENCIAL_TITULO_RECEBER IN (SELECT CI.NUMERO FROM KORVA.CLAUSULA_IN CI WHERE CI.CHAVE = 12)
 ORDER BY TR.SEQUENCIAL_TITULO_RECEBER)sql"_s;

// certificados reads the columns by position: 0 is the name and 1 the city with its state. Keep
// that order when adding a column.
const QString kSqlEmpresa = uR"sql(SELECT E.RAZAO_SOCIAL, E.CIDADE || ' - ' || E.UF CIDADE
  FROM KORVA_FIS.EMPRESA E
 WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA)sql"_s;

// The unused credit voucher of the return whose inbound invoice is the NF-e's.
const QString kSqlVoucher = uR"sql(SELECT /*PRG# 8152*/ BO.ID_BOLETIM_OCORRENCIA_DEV, E.RAZAO_SOCIAL EMPRESA,
       C.RAZAO_SOCIAL CLIENTE, concat(NE.NOTA_ENTRADA, ' / ', NE.SERIE) NOTA_ENTRADA,
       concat(NS.NOTA_SAIDA, ' / ', NS.SERIE) NOTA_SAIDA, to_char(NE.DATA_ENTRADA, 'DD/MM/YYYY') DATA_ENTRADA,
       replace(replace(replace(to_char(coalesce(NE.VALOR_TOTAL, 0), 'FM999,999,999,990.00'), ',', '#'), '.', ','),
               '#', '.') VALOR_TOTAL
  FROM KORVA_VEN.BOLETIM_OCORRENCIA_DEV BO
  JOIN KORVA_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = BO.SEQUENCIAL_NOTA_ENTRADA
  LEFT JOIN KORVA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = BO.SEQUENCIAL_NOTA_SAIDA
  LEFT JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NE.CODIGO_CLIENTE
  LEFT JOIN KORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = NE.CODIGO_EMPRESA
 WHERE BO.OPCAO_DEVOLUCAO = 'C'
   AND NVL(BO.VOUCHER_UTILIZADO, 0) = 0
   AND NE.ID_NOTA_FISCAL = :ID_NOTA_FISCAL
 ORDER BY BO.ID_BOLETIM_OCORRENCIA_DEV)sql"_s;

// The customers' outbound invoices, of the load lists of key 14, without a
// stub after the company's days: of orders, and of origins other than the run.
#define KORVA_CANHOTO_COLUNAS \
    "C.RAZAO_SOCIAL CLIENTE, NS.NOTA_SAIDA, NS.SERIE, to_char(NS.DATA_SAIDA, 'DD/MM/YYYY') DATA_SAIDA, " \
    "replace(replace(replace(to_char(coalesce(NS.VALOR_TOTAL, 0), 'FM999,999,999,990.00'), ',', '#'), '.', ','), " \
    "'#', '.') VALOR_TOTAL, E.RAZAO_SOCIAL EMPRESA, trim(upper(session_user)) USUARIO, NS.DATA_SAIDA ORDEM_DATA"
// Key 14 only supplies the customers; their invoices from other load lists are listed too. With
// CANHOTO_PENDENTE_DIAS at 5 an invoice appears once its exit is at least five days old, and a
// null counts as 0 days. A stub row whose number is blank still counts as no stub.
#define KORVA_CANHOTO_FILTRO \
    "  JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE" \
    "  JOIN KORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = NS.CODIGO_EMPRESA" \
    "  JOIN KORVA_VEN.PARAMETROS PV ON PV.CODIGO_EMPRESA = NS.CODIGO_EMPRESA AND PV.IMPRIME_CANHOTO_PENDENTE_FAT = 1" \
    " WHERE NS.CODIGO_CLIENTE IN (SELECT X.CODIGO_CLIENTE FROM KORVA_MAT.NOTA_SAIDA X" \
    "                              WHERE X.SEQUENCIAL_ROMANEIO IN (SELECT CI.NUMERO FROM KORVA.CLAUSULA_IN CI" \
    "                                                               WHERE CI.CHAVE = 14))" \
    "   AND korva.permissao_empresa(NS.CODIGO_EMPRESA) = 1" \
    "   AND NVL(NS.SITUACAO, 'I') <> 'C'" \
    "   AND NS.DATA_SAIDA <= korva.sysdate() - NVL(PV.CANHOTO_PENDENTE_DIAS, 0) * interval '1 day'" \
    "   AND NOT EXISTS (SELECT 1 FROM KORVA_MAT.NOTA_SAIDA_CANHOTO K" \
    "                    WHERE K.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA" \
    "                      AND nullif(trim(K.NUMERO_CANHOTO), '') IS NOT NULL)"
// UNION, not UNION ALL, because an invoice with an order and an origin other than "A" meets both
// halves and must be listed once. DATA_SAIDA is day-first text, where "02/03" would sort before
// "15/01", so ORDEM_DATA carries the real date for the ordering.
const QString kSqlCanhotosPendentes = QStringLiteral(
    "SELECT * FROM (SELECT /*PRG# 8152*/ " KORVA_CANHOTO_COLUNAS " FROM KORVA_MAT.NOTA_SAIDA NS" KORVA_CANHOTO_FILTRO
    "   AND NS.SEQUENCIAL_PEDIDO IS NOT NULL"
    " UNION"
    " SELECT " KORVA_CANHOTO_COLUNAS " FROM KORVA_MAT.NOTA_SAIDA NS" KORVA_CANHOTO_FILTRO
    "   AND NVL(NS.ORIGEM, ' ') <> 'A') R"
    " ORDER BY R.CLIENTE, R.ORDEM_DATA, R.NOTA_SAIDA");

// One of the service text's two criteria blocks left out.
QString semBloco(QString sql, const QString& bloco)
{
    // The lazy match stops at the first closing marker, and the dot option lets the block span
    // several lines. The block name enters the pattern unescaped, so it has to be plain text such
    // as "00".
    const QRegularExpression r(u"/\\*CRITERIO-"_s + bloco + u"\\(I\\)\\*/.*?/\\*CRITERIO-"_s + bloco +
                                   u"\\(F\\)\\*/"_s,
                               QRegularExpression::DotMatchesEverythingOption);
    // Works on the by-value copy, so the caller's text stays whole. When the markers are not found
    // the text comes back unchanged.
    return sql.remove(r);
}

void limpa(std::initializer_list<int> chaves)
{
    for (int c : chaves)
        LimpaClausulaIn(c);
}

} // namespace

// Keeps a reference to the centre and reads its tabs and datasets through it, so the centre has to
// outlive this object.
DocumentosCentro::DocumentosCentro(TF_eDoc& centro) : m_centro(centro) {}
DocumentosCentro::~DocumentosCentro() = default;

// Made at the first call and reused afterwards, so a run that needs no boleto does not build it.
BoletosCentro& DocumentosCentro::boletos()
{
    if (!m_boletos)
        m_boletos = criaBoletosCentro();
    return *m_boletos;
}

// Fills the keys for the tab in front: 13 and 9 on the load lists, 10 on the NF-e. On another tab
// it touches no key. What it fills stays filled, so clearing is left to the callers.
void DocumentosCentro::chavesDaAba()
{
    QWidget* aba = m_centro.PageControl1->currentWidget();
    if (aba == m_centro.tsRomaneio) {
        // Q_NotasPlugBoleto: the list's load lists, a child under its master.
        LimpaClausulaIn(13);
        db::Query& r = *m_centro.Q_Romaneio;
        // Values are read by row index, so the list's current row does not move under the user. A
        // closed dataset adds nothing and leaves key 13 empty.
        for (int i = 0; r.active() && i < r.recordCount(); ++i)
            InsereClausulaIn(13, r.fieldByName(u"SEQUENCIAL_ROMANEIO"_s).valueAt(i).toDouble());
        LimpaClausulaIn(9);
        // Key 13 must be filled before this runs, as key 9 is derived from it. If list 20 has
        // master 10 and only 10 is on screen, the invoices of 20 still come in through the master;
        // if 20 itself is on screen, the second condition finds them.
        sessao().exec(uR"sql(INSERT INTO KORVA.CLAUSULA_IN (CHAVE, NUMERO)
SELECT DISTINCT 9, NS.SEQUENCIAL_NOTA_SAIDA
  FROM KORVA_MAT.NOTA_SAIDA NS
  LEFT JOIN KORVA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO
 WHERE NVL(R.SEQUENCIAL_ROMANEIO_MESTRE, NS.SEQUENCIAL_ROMANEIO) IN (SELECT NUMERO FROM KORVA.CLAUSULA_IN WHERE CHAVE = 13)
    OR NS.SEQUENCIAL_ROMANEIO IN (SELECT NUMERO FROM KORVA.CLAUSULA_IN WHERE CHAVE = 13))sql"_s);
    } else if (aba == m_centro.tsNFe) {
        // Q_NotaSaidaPlugBoleto: the titles of the current NF-e's invoice.
        LimpaClausulaIn(10);
        db::Params p;
        // Uses the current row of Q_NFe, not the ticked ones.
        p.add(u"ID"_s).setAsFloat(m_centro.Q_NFe->fieldByName(u"ID_NOTA_FISCAL"_s).asFloat());
        sessao().exec(uR"sql(INSERT INTO KORVA.CLAUSULA_IN (CHAVE, NUMERO)
SELECT DISTINCT 10, RT.SEQUENCIAL_TITULO_RECEBER
  FROM KORVA_FIN.RELACIONAMENTO_TITULO_RECEBER RT
  JOIN KORVA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = RT.SEQUENCIAL_NOTA_SAIDA
 WHERE NS.ID_NOTA_FISCAL = :ID)sql"_s,
                      p);
    }
}

// Asking for the type has a side effect: it refills key 9 or 10 from the tab in front, replacing
// what the key held. "SM" is the default for another tab, for no open title and for an account
// without a type.
QString DocumentosCentro::tipoRemessaBoleto()
{
    chavesDaAba();
    QWidget* aba = m_centro.PageControl1->currentWidget();
    if (aba != m_centro.tsRomaneio && aba != m_centro.tsNFe)
        return u"SM"_s;
    db::Params p;
    // The bound value switches on one half of the condition in the query, so a leftover in the
    // other key has no effect.
    p.add(u"CHAVE"_s).setAsInteger(aba == m_centro.tsRomaneio ? 9 : 10);
    const db::Result r = sessao().exec(kSqlTipoRemessa, p);
    const QString tipo = r.rows() > 0 ? r.text(0, 0).trimmed() : QString();
    return tipo.isEmpty() ? u"SM"_s : tipo;
}

// The dataset is reopened first so that the status and LINHA_DIGITAVEL are current. A type other
// than "SM", "PM" or "PA" does nothing.
void DocumentosCentro::iniciarGeracaoBoletos(db::Query& notas)
{
    notas.close();
    notas.open();
    const QString tipo = tipoRemessaBoleto();
    if (tipo == u"SM"_s) {
        // The row the cursor is on after opening decides for the whole set: with a line already
        // filled there, all go as Reenviar, otherwise as Enviar. A dataset without the column
        // counts as Enviar.
        const bool linha = notas.findField(u"LINHA_DIGITAVEL"_s) &&
                           !notas.fieldByName(u"LINHA_DIGITAVEL"_s).asString().trimmed().isEmpty();
        gerarBoletosNotas(notas, linha ? BoletosCentro::Reenviar : BoletosCentro::Enviar);
    } else if (tipo == u"PM"_s || tipo == u"PA"_s) {
        enviarBoletosServico();
    }
}

// Handles only the "SM" route. Errors end up as a red line in the log and do not reach the caller,
// except a silent abort, which is passed on.
void DocumentosCentro::gerarBoletosNotas(db::Query& notas, BoletosCentro::Operacao operacao)
{
    try {
        LimpaClausulaIn(7);
        // Only rows whose SITUACAO starts with "A" enter key 7. If there are none, the query below
        // is empty, the count stays 0 and the method ends without a message.
        for (notas.first(); !notas.eof(); notas.next())
            if (notas.fieldByName(u"SITUACAO"_s).asString().startsWith(u'A'))
                InsereClausulaIn(7, notas.fieldByName(u"ID_NOTA_FISCAL"_s).asFloat());
        // Covers the early returns and exceptions below, so that the next run does not pick up
        // these invoices.
        const auto limpaChaves = qScopeGuard([] { limpa({7, 9}); });
        db::Query docs;
        docs.setSql(kSqlDocumentosFinanceiros);
        docs.open();
        int boleto = 0;
        double empresa = 0;
        for (; !docs.eof(); docs.next()) {
            // The last row read wins. The query sorts by invoice descending, so with invoices 310
            // and 305 the boleto form is prepared for the company of 305.
            empresa = docs.fieldByName(u"CODIGO_EMPRESA"_s).asFloat();
            if (docs.fieldByName(u"DUPLICATA"_s).asString() != u"S"_s) {
                InsereClausulaIn(9, docs.fieldByName(u"SEQUENCIAL_NOTA_SAIDA"_s).asFloat());
                ++boleto;
            }
        }
        if (tipoRemessaBoleto() != u"SM"_s || boleto == 0)
            return;
        m_centro.exibirLog(QString(), Qt::black);
        // Approval reads only the titles: the form is made when it holds.
        if (!boletosHomologados())
            return;
        // The company has to be set before the generation below, because the boleto object is
        // reused and may have been prepared for another one.
        boletos().preparar(empresa, 1);
        m_centro.exibirLog(u"Iniciando geração e envio dos Boletos..."_s, Qt::black);
        if (boletos().gerenciarGeracaoBoleto(operacao, true, false))
            m_centro.exibirLog(u"Geração dos Boletos Concluída..."_s, QColor(Qt::darkGreen));
        else
            m_centro.exibirLog(u"Falha no Envio dos Boletos!"_s, Qt::red);
    } catch (const ui::SilentAbort&) {
        // Caught ahead of std::exception so that a deliberate abort is not logged as a failure.
        throw;
    } catch (const std::exception& e) {
        m_centro.exibirLog(QString::fromUtf8(e.what()), Qt::red);
    }
}

// All titles must pass, and no title at all counts as not approved. The query is distinct, so
// several titles with the same kind, account and authorisation cost one check.
bool DocumentosCentro::boletosHomologados()
{
    const db::Result r = sessao().exec(kSqlHomologacao);
    if (r.rows() == 0)
        return false;
    for (int i = 0; i < r.rows(); ++i) {
        // A title that already carries an authorisation code needs no approval. With two rows, one
        // with a code and one without, only the second is checked, and it alone decides the
        // result.
        if (!r.text(i, 3).trimmed().isEmpty())
            continue;
        if (!BoletoHomologado(r.text(i, 2), r.text(i, 1).toDouble(), r.text(i, 0).toDouble()))
            return false;
    }
    return true;
}

// Numbers the titles if needed, sends them to the service, then fetches and prints what was sent.
// It works on the titles of the tab in front, not on the ticked rows.
void DocumentosCentro::enviarBoletosServico()
{
    // Declared before the keys are filled, so they are emptied even if filling them fails. Key 13
    // is included because chavesDaAba fills it on the load-list tab.
    const auto limpaChaves = qScopeGuard([] { limpa({9, 10, 12, 13}); });
    chavesDaAba();
    const bool romaneio = m_centro.PageControl1->currentWidget() == m_centro.tsRomaneio;
    db::Query titulos;
    // The load-list tab drops block "00" and keeps "01"; the NF-e tab does the opposite. The
    // appended ordering needs the service text to name its outer query q and to end without an
    // ORDER BY.
    titulos.setSql(semBloco(boletos().sqlTitulosServico(), romaneio ? u"00"_s : u"01"_s) +
                   u"\n order by q.nota_saida, q.sequencial_titulo_receber"_s);
    // Shared by both openings, so the second one runs with the same parameters as the first.
    const auto abre = [&] {
        titulos.close();
        titulos.paramByName(u"DATA_BASE"_s).setAsDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
        titulos.paramByName(u"OPCAO_VALOR"_s).setAsInteger(0);
        titulos.open();
    };
    abre();
    if (titulos.isEmpty())
        return;
    // The first title answers for the whole batch. A "." counts as no number, just like an empty
    // text, and sends each title through the numbering.
    const QString banco = titulos.fieldByName(u"NUMERO_TITULO_BANCO"_s).asString().trimmed();
    if (banco.isEmpty() || banco == u"."_s) {
        for (titulos.first(); !titulos.eof(); titulos.next()) {
            const double titulo = titulos.fieldByName(u"SEQUENCIAL_TITULO_RECEBER"_s).asFloat();
            try {
                // One transaction per title: if the third fails, the first two keep their numbers,
                // but nothing is sent.
                sessao().transact([&] {
                    sessao().call(u"korva_fin.pkg_titulo_receber__geranossonumero"_s, {titulo});
                });
            } catch (const std::exception& e) {
                // A title without its number would go unnumbered: nothing goes.
                m_centro.exibirLog(u"Falha ao gerar o nosso número do título "_s + db::floatToStr(titulo) + u": "_s +
                                       QString::fromUtf8(e.what()),
                                   Qt::red);
                return;
            }
        }
        // The rows in memory still lack the numbers just generated, and the service is given these
        // rows.
        abre();
    }
    db::Query obs;
    obs.setSql(kSqlObsBancos);
    // The note is read once, for the account and bank of the first title, and goes with the whole
    // batch.
    titulos.first();
    obs.paramByName(u"SEQ_CONTA_CORRENTE_DEFAULT"_s)
        .setAsFloat(titulos.fieldByName(u"SEQ_CONTA_CORRENTE_DEFAULT"_s).asFloat());
    obs.paramByName(u"CODIGO_BANCO"_s).setAsFloat(titulos.fieldByName(u"CODIGO_BANCO"_s).asFloat());
    m_centro.exibirLog(u"Incluindo Boletos no PlugBoleto. Por Favor, Aguarde..."_s, Qt::black);
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // The enclosing block ends right after the sending, so the normal cursor is back before
        // the PDFs are handled, and also if the sending throws.
        const auto cursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
        boletos().enviarServico(titulos, obs, m_centro.RichProgresso);
        QThread::msleep(150);
    }
    LimpaClausulaIn(12);
    // Puts the titles just sent into key 12, which is what kSqlSolicita reads.
    for (titulos.first(); !titulos.eof(); titulos.next())
        InsereClausulaIn(12, titulos.fieldByName(u"SEQUENCIAL_TITULO_RECEBER"_s).asFloat());
    db::Query solicita;
    solicita.setSql(kSqlSolicita);
    solicita.open();
    if (!solicita.isEmpty()) {
        boletos().gravarPdfServico(solicita);
        boletos().imprimirLoteServico(solicita);
    }
}

// Walks from the current row, so callers must go to the first row beforehand, and it leaves the
// cursor at the end. It warns and returns false instead of aborting, so the result has to be
// tested.
bool DocumentosCentro::verificaSelecaoAutorizada(db::Query& selecao)
{
    QStringList recusadas;
    bool alguma = false;
    for (; !selecao.eof(); selecao.next()) {
        alguma = true;
        const QString situacao = selecao.fieldByName(u"SITUACAO"_s).asString();
        // "D" or "P" passes only when FORMA_EMISSAO is not 1. So "A" passes with any form, "D"
        // with 1 is refused, and "C" is refused whatever the form.
        const bool contingencia = selecao.fieldByName(u"FORMA_EMISSAO"_s).asInteger() != 1;
        if (situacao == u"A"_s || ((situacao == u"D"_s || situacao == u"P"_s) && contingencia))
            continue;
        recusadas << selecao.fieldByName(u"NUMERO"_s).asString();
    }
    ui::Dialogs& d = ui::Dialogs::instance();
    if (!recusadas.isEmpty()) {
        d.warning(u"Não é permitido a impressão dos Documentos da(s) nota(s) "_s + recusadas.join(u',') +
                  u" pois somente é permitido a impressão de Documentos de notas fiscais Autorizadas ou Emitidas em "
                  u"Contingência! "_s);
        return false;
    }
    if (!alguma) {
        d.warning(u"Atenção! Selecione uma nota para prosseguir! "_s);
        return false;
    }
    return true;
}

// Prints, in turn, the duplicatas, the boletos, the voucher and the pending stubs of the selected
// notes. The service route replaces all of that and returns early.
void DocumentosCentro::documentosNotas()
{
    // Asked before keys are filled below, since on the load-list tab the question itself rewrites
    // key 9.
    const QString tipo = tipoRemessaBoleto();
    if (tipo == u"PM"_s || tipo == u"PA"_s) {
        enviarBoletosServico();
        return;
    }
    if (tipo != u"SM"_s)
        return;
    // The plants abroad print on forms: the buttons of the form panel.
    const bool formulario = BuscaConfig(u"CODIGO_PAIS_EMPRESA"_s).toInt() == 5860;
    // Keeps the choice of panel in one place, so the buttons that are enabled at the end are the
    // same ones that were disabled.
    const auto habilita = [this, formulario](bool habilitar) {
        if (formulario)
            m_centro.habilitaControlesImpressao(habilitar, false);
        else
            m_centro.habilitarBotoes(habilitar, false);
    };
    habilita(false);
    const auto religa = qScopeGuard([&habilita] { habilita(true); });
    db::Query& selecao = *m_centro.selecionarNFe();
    LimpaClausulaIn(7);
    for (selecao.first(); !selecao.eof(); selecao.next())
        InsereClausulaIn(7, selecao.fieldByName(u"ID_NOTA_FISCAL"_s).asFloat());
    // Guards run in reverse order of declaration, so the keys are emptied before the buttons come
    // back.
    const auto limpaChaves = qScopeGuard([] { limpa({7, 8, 9}); });
    db::Query docs;
    docs.setSql(kSqlDocumentosFinanceiros);
    docs.open();
    // On the load-list tab key 9 still holds the invoices put there by tipoRemessaBoleto. Left in
    // place, they would be mixed with those of the selected notes.
    limpa({8, 9});
    int duplicatas = 0;
    int boleto = 0;
    double empresa = 0;
    for (; !docs.eof(); docs.next()) {
        empresa = docs.fieldByName(u"CODIGO_EMPRESA"_s).asFloat();
        const bool duplicata = docs.fieldByName(u"DUPLICATA"_s).asString() == u"S"_s;
        // Each invoice goes to exactly one key: "S" to 8 for the duplicatas, anything else to 9
        // for the boletos. The counters follow the same split.
        InsereClausulaIn(duplicata ? 8 : 9, docs.fieldByName(u"SEQUENCIAL_NOTA_SAIDA"_s).asFloat());
        ++(duplicata ? duplicatas : boleto);
    }
    ui::Dialogs& d = ui::Dialogs::instance();
    if (duplicatas > 0) {
        // No configured layout prints no duplicata and the run goes on. A layout without a known
        // export ends the whole run, boletos and voucher included.
        const QString layout = BuscaConfig(u"IMPRIME_DUPLICATA"_s).toString().trimmed().toUpper();
        if (layout == u"PADRAO"_s) {
            boletos().preparar(empresa, 0);
            boletos().visualizarDuplicatas();
        } else if (!layout.isEmpty()) {
            const QString exportacao = ExportacaoDuplicataCentro(layout);
            if (exportacao.isEmpty()) {
                d.warning(u"Layout de Duplicata ("_s + layout +
                          u") não homologado para o eDoc! Verifique os parametros de configuração do sistema."_s);
                return;
            }
            ImprimeDuplicatasCentro(exportacao, docs);
        }
    }
    // The loop that filled key 7 left the cursor at the end, and the check below reads only from
    // the current row onwards.
    selecao.first();
    if (!verificaSelecaoAutorizada(selecao))
        return;
    if (boleto > 0) {
        // Settled titles skip only the boletos; the voucher and the stub list still follow.
        if (TF_eDoc::titulosReceberBaixados())
            d.information(u"Os Títulos a Receber estão baixados! Para reimprimir os boletos precisa ser feito direto "
                          u"no programa de Títulos a Receber."_s);
        else if (boletosHomologados()) {
            boletos().preparar(empresa, 0);
            boletos().gerenciarGeracaoBoleto(BoletosCentro::Visualizar, true, false);
        }
    }
    // The voucher is looked for only for the last NF-e.
    selecao.last();
    voucher(selecao.fieldByName(u"ID_NOTA_FISCAL"_s).asFloat());
    // The stub list reads key 14 and needs none of these. The guard clears them again on leaving,
    // which does no harm.
    limpa({7, 8, 9});
    try {
        canhotosPendentes();
    } catch (const ui::SilentAbort&) {
        throw;
    } catch (const std::exception&) {
        // The stub list does not stop the documents.
    }
}

// The load lists must already be in key 14; with the key empty no customer is found and the result
// is false. True means that a preview was shown.
bool DocumentosCentro::canhotosPendentes()
{
    db::Query dados;
    dados.setSql(kSqlCanhotosPendentes);
    dados.open();
    if (dados.isEmpty())
        return false;
    using namespace cte_relatorio;
    print::PageReport r;
    // The report keeps working with the dataset through this pointer, so the query is declared
    // before the report and outlives it.
    preparaRelatorio(r, u"ppRelatorio"_s, &dados, 5);
    // Leaves room for the column titles, which start at 16 and are 5 high, ending at 21.
    r.pageHeader.height = 22;
    const print::ReportFont negrito = fonte(8, true);
    // The header names the first row's company and the user.
    dados.first();
    r.pageHeader.text(u"EMPRESA"_s, QRectF(0, 0, 190, 5), dados.fieldByName(u"EMPRESA"_s).asString(), fonte(10, true));
    r.pageHeader.text(u"lblTitulo"_s, QRectF(0, 6, 140, 6), u"Relação de Notas com Canhotos Pendentes"_s, fonte(12, true));
    r.pageHeader.text(u"USUARIO"_s, QRectF(140, 6, 50, 6), dados.fieldByName(u"USUARIO"_s).asString(), fonte(8),
                      Qt::AlignRight | Qt::AlignVCenter);
    // One table drives both the titles and the detail fields, so a column moved here stays
    // aligned. The columns leave a gap of 1, as in 0 + 95 followed by 96, and the last ends at 157
    // + 33 = 190, the width of the header.
    for (const auto& [nome, titulo, x, w] :
         {std::tuple{"CLIENTE", "Cliente", 0.0, 95.0}, std::tuple{"NOTA_SAIDA", "Nota", 96.0, 22.0},
          std::tuple{"SERIE", "Série", 119.0, 12.0}, std::tuple{"DATA_SAIDA", "Saída", 132.0, 24.0},
          std::tuple{"VALOR_TOTAL", "Valor", 157.0, 33.0}}) {
        r.pageHeader.text(u"lbl"_s + QLatin1String(nome), QRectF(x, 16, w, 5), QString::fromUtf8(titulo), negrito);
        print::ReportElement* e = campo(r.detail, QLatin1String(nome), QRectF(x, 0, w, 5));
        // Only the value column starts at 157 or beyond, so it alone is right-aligned.
        if (x >= 157)
            e->alignment = Qt::AlignRight | Qt::AlignVCenter;
    }
    F_Preview = new TF_Preview(&m_centro);
    // Owns the preview although it also has a Qt parent: deleting a child takes it off the
    // parent's list, so it is not deleted twice. The guard declared next runs first and clears the
    // global pointer before the object goes.
    std::unique_ptr<TF_Preview> libera(F_Preview);
    const auto esquece = qScopeGuard([] { F_Preview = nullptr; });
    F_Preview->Execute(r);
    return true;
}

// Returns false when the NF-e has no unused credit return, and no preview opens then. It reads no
// key: the id comes in as a parameter.
bool DocumentosCentro::voucher(double id_nota_fiscal)
{
    db::Query dados;
    dados.setSql(kSqlVoucher);
    dados.paramByName(u"ID_NOTA_FISCAL"_s).setAsFloat(id_nota_fiscal);
    dados.open();
    if (dados.isEmpty())
        return false;
    using namespace cte_relatorio;
    print::PageReport r;
    preparaRelatorio(r, u"ppVoucher"_s, &dados, 120);
    r.paperSize = QSizeF(127, 297);
    print::ReportBand& b = r.detail;
    const print::ReportFont negrito = fonte(10, true);
    print::ReportElement* logo = logotipo(b, u"imgLogo"_s, QRectF(0, 0, 40, 20));
    // The content keeps to a width of 107: here 42 + 65, and 41 + 66 in the rows below.
    campo(b, u"EMPRESA"_s, QRectF(42, 2, 65, 6), fonte(9, true));
    b.text(u"lblTitulo"_s, QRectF(0, 24, 107, 8), u"VOUCHER DE CRÉDITO"_s, fonte(14, true), Qt::AlignCenter);
    // Five rows at steps of 8 start at 38, 46, 54, 62 and 70 and end at 76, clear of the signature
    // line at 100. A new row has to fit in that gap.
    int y = 38;
    for (const auto& [nome, titulo] : {std::pair{"CLIENTE", "Cliente:"}, std::pair{"NOTA_ENTRADA", "Nota de Devolução:"},
                                       std::pair{"NOTA_SAIDA", "Nota de Origem:"},
                                       std::pair{"DATA_ENTRADA", "Data da Devolução:"},
                                       std::pair{"VALOR_TOTAL", "Valor do Crédito: R$"}}) {
        b.text(u"lbl"_s + QLatin1String(nome), QRectF(0, y, 40, 6), QString::fromUtf8(titulo), negrito);
        campo(b, QLatin1String(nome), QRectF(41, y, 66, 6), fonte(10));
        y += 8;
    }
    b.line(u"linAssinatura"_s, QRectF(20, 100, 67, 0));
    b.text(u"lblAssinatura"_s, QRectF(20, 101, 67, 5), u"Assinatura"_s, fonte(8), Qt::AlignCenter);
    // The logo is read once per run.
    r.beforePrint = [logo] { logo->tag = 0; };
    // Returns the same band for each row; the callback serves to load the logo when the first row
    // is printed. The tag is set before reading, so a missing logo leaves an empty image and is
    // not looked for again in that run. The captured band belongs to the report, which has to stay
    // alive while this is used.
    r.bandOfRow = [logo, &b](int) -> const print::ReportBand* {
        if (logo->tag == 0) {
            logo->tag = 1;
            logo->image = LogotipoEmpresa().value_or(QImage());
        }
        return &b;
    };
    F_Preview = new TF_Preview(&m_centro);
    // Same ownership as in the stub list: the global pointer is cleared first, then the preview is
    // deleted, also when Execute throws.
    std::unique_ptr<TF_Preview> libera(F_Preview);
    const auto esquece = qScopeGuard([] { F_Preview = nullptr; });
    F_Preview->Execute(r);
    return true;
}

// Opens one certificate per selected note, but only if the whole selection passes: a single
// refused note stops them all.
void DocumentosCentro::certificados()
{
    db::Query& selecao = *m_centro.selecionarNFe();
    selecao.first();
    if (!verificaSelecaoAutorizada(selecao))
        return;
    // The check has left the cursor at the end, so the walk must start over.
    for (selecao.first(); !selecao.eof(); selecao.next()) {
        // A fresh record for each note, so a company that is not found does not inherit the name
        // and city of the previous one.
        CertificadoNota nota;
        nota.SequencialNotaSaida = selecao.fieldByName(u"SEQUENCIAL_NOTA"_s).asFloat();
        nota.NotaSaida = selecao.fieldByName(u"NUMERO"_s).asFloat();
        nota.CodigoEmpresa = selecao.fieldByName(u"CODIGO_EMPRESA"_s).asFloat();
        db::Params p;
        p.add(u"CODIGO_EMPRESA"_s).setAsFloat(nota.CodigoEmpresa);
        const db::Result e = sessao().exec(kSqlEmpresa, p);
        if (e.rows() > 0) {
            nota.NomeEmpresa = e.text(0, 0);
            nota.Cidade = e.text(0, 1);
        }
        abreCertificadoCentro(nota);
    }
}

} // namespace korva
