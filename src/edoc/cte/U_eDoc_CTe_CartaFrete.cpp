// Freight letters of the selected CT-e (print log, reprint rule), the CT-e
// branch of "Documentos" and the inbound invoices of the letters.
#include "edoc/U_eDoc.h"

#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "edoc/U_eDocImpressaoDocumentos.h"
#include "framework/U_Preview.h"
#include "print/PageReport.h"
#include "print/ReportPrinter.h"
#include "ui/Abort.h"
#include "ui/Dialogs.h"

#include <QCheckBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

#include <memory>

namespace korva {

namespace {

const QString kNenhumSelecionado = QStringLiteral("Nenhum Documento Selecionado para ser Impresso!");

// The letters of the CT-e of one selection key; own-fleet carriers (the
// company's CNPJ) get none. The number: series and number read as a number,
// 13 digits.
const QString kSqlCartaFrete = QStringLiteral(R"sql(SELECT /*PRG# 8360*/ CF.SEQUENCIAL_CARTA_FRETE, CF.ID_CTE_CARTA_FRETE,
       C.ID_CTE, lpad(((C.SERIE || C.NUMERO_DOCUMENTO::bigint::text)::numeric)::text, 13, '0') NUMERO_CARTA,
       C.SERIE, C.NUMERO_DOCUMENTO, C.CHAVE_ACESSO, to_char(C.DATA_EMISSAO, 'DD/MM/YYYY') DATA_EMISSAO,
       VP.ID_CTE_VIAGEM, NULLIF(trim(VP.REGISTRO_CIOT), '') REGISTRO_CIOT,
       replace(replace(replace(to_char(coalesce(VP.TOTAL_SUBCONTRATACAO, 0), 'FM999,999,999,990.00'), ',', '#'), '.', ','), '#', '.') TOTAL_SUBCONTRATACAO, replace(replace(replace(to_char(coalesce(VP.VALOR_SEGURO, 0), 'FM999,999,999,990.00'), ',', '#'), '.', ','), '#', '.') VALOR_SEGURO,
       replace(replace(replace(to_char(coalesce(VP.VALOR_PEDAGIO, 0), 'FM999,999,999,990.00'), ',', '#'), '.', ','), '#', '.') VALOR_PEDAGIO, replace(replace(replace(to_char(coalesce(VP.VALOR_INSS, 0), 'FM999,999,999,990.00'), ',', '#'), '.', ','), '#', '.') VALOR_INSS,
       replace(replace(replace(to_char(coalesce(VP.VALOR_SISTSENAT, 0), 'FM999,999,999,990.00'), ',', '#'), '.', ','), '#', '.') VALOR_SISTSENAT, replace(replace(replace(to_char(coalesce(VP.VALOR_IRRF, 0), 'FM999,999,999,990.00'), ',', '#'), '.', ','), '#', '.') VALOR_IRRF,
       replace(replace(replace(to_char(coalesce(CF.ADIANTAMENTO, 0), 'FM999,999,999,990.00'), ',', '#'), '.', ','), '#', '.') ADIANTAMENTO, replace(replace(replace(to_char(coalesce(CF.OUTROS_DESCONTOS, 0), 'FM999,999,999,990.00'), ',', '#'), '.', ','), '#', '.') OUTROS_DESCONTOS,
       replace(replace(replace(to_char(coalesce(NVL(VP.TOTAL_SUBCONTRATACAO, 0) - NVL(VP.VALOR_INSS, 0) - NVL(VP.VALOR_SISTSENAT, 0)
         - NVL(CF.ADIANTAMENTO, 0) - NVL(VP.VALOR_PEDAGIO, 0) - NVL(VP.VALOR_IRRF, 0) - NVL(VP.VALOR_SEGURO, 0), 0), 'FM999,999,999,990.00'), ',', '#'), '.', ','), '#', '.')
         SALDO_RECEBER,
       session_user USUARIO, C.EMITENTE_ID_ENTIDADE, C.EMITENTE_RAZAO_SOCIAL, C.EMITENTE_CNPJ,
       C.EMITENTE_INSCRICAO_ESTADUAL,
       concat(C.EMITENTE_LOGRADOURO, ', ', C.EMITENTE_NUMERO, ' - ', C.EMITENTE_BAIRRO, ' - ', C.EMITENTE_CIDADE, '/',
              C.EMITENTE_UF) EMITENTE_LOGRADOURO_COMPLETO,
       concat(C.EMITENTE_CEP, ' - ', C.EMITENTE_CIDADE, '/', C.EMITENTE_UF) EMITENTE_CEP_COMPLETO,
       CASE C.TOMADOR_PAPEL WHEN 0 THEN C.REMETENTE_RAZAO_SOCIAL WHEN 1 THEN C.EXPEDIDOR_RAZAO_SOCIAL
                            WHEN 2 THEN C.RECEBEDOR_RAZAO_SOCIAL WHEN 3 THEN C.DESTINATARIO_RAZAO_SOCIAL
                            ELSE C.TOMADOR_RAZAO_SOCIAL END TOMADOR_RAZAO_SOCIAL,
       M.NOME MOTORISTA_NOME, M.CPF MOTORISTA_CPF,
       E.ID_ENTIDADE SUBCONTRATADO_ID_ENTIDADE, E.NOME SUBCONTRATADO_NOME, E.CPF_CNPJ SUBCONTRATADO_CPF_CNPJ,
       concat_ws(' - ', NULLIF(concat_ws(', ', E.ENDERECO, E.NUMERO), ''), NULLIF(concat_ws('/', E.CIDADE, E.UF), '')) SUBCONTRATADO_ENDERECO,
       E.FONE SUBCONTRATADO_FONE, E.RG_INSCRICAO SUBCONTRATADO_INSCRICAO,
       C.REMETENTE_RAZAO_SOCIAL, C.DESTINATARIO_RAZAO_SOCIAL, C.PRODUTO_PREDOMINANTE,
       replace(replace(replace(to_char(coalesce(C.VALOR_TOTAL_CARGA, 0), 'FM999,999,999,990.00'), ',', '#'), '.', ','), '#', '.') VALOR_TOTAL_CARGA,
       replace(replace(replace(to_char(coalesce(C.VALOR_PRESTACAO_SERVICO_TOTAL, 0), 'FM999,999,999,990.00'), ',', '#'), '.', ','), '#', '.') VALOR_PRESTACAO_SERVICO_TOTAL,
       (SELECT string_agg(ltrim(D.NUMERO_DOCUMENTO, '0'), ', ' ORDER BY D.ID_CTE_DOCUMENTO)
          FROM KORVA_FIS.CTE_DOCUMENTO D WHERE D.ID_CTE = C.ID_CTE) NOTAS,
       (SELECT string_agg(concat(V.PLACA, ' ', V.UF), ' / ' ORDER BY V.ID_CTE_VEICULO)
          FROM (SELECT * FROM KORVA_FIS.CTE_VEICULO V2 WHERE V2.ID_CTE = C.ID_CTE
                 ORDER BY V2.ID_CTE_VEICULO LIMIT 4) V) VEICULOS
  FROM KORVA_FIS.CTE_CARTA_FRETE CF
  JOIN KORVA_FIS.CTE C ON C.ID_CTE = CF.ID_CTE
  LEFT JOIN LATERAL (SELECT *
                       FROM KORVA_FIS.CTE_VIAGEM_PEDIDO P
                      WHERE P.ID_CTE = C.ID_CTE OR P.ID_CTE_VIAGEM_PEDIDO = C.ID_CTE_VIAGEM_PEDIDO
                      ORDER BY P.ID_CTE_VIAGEM_PEDIDO LIMIT 1) VP ON TRUE
  LEFT JOIN LATERAL (SELECT * FROM KORVA_FIS.CTE_MOTORISTA MO WHERE MO.ID_CTE = C.ID_CTE
                      ORDER BY MO.ID_CTE_MOTORISTA LIMIT 1) M ON TRUE
  LEFT JOIN KORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = CF.SUBCONTRATADO_ID_ENTIDADE
 WHERE C.ID_CTE IN (SELECT CI.NUMERO FROM KORVA.CLAUSULA_IN CI WHERE CI.CHAVE = :chave)
   AND NOT EXISTS (SELECT 1 FROM KORVA_FIS.EMPRESA EM
                    WHERE korva.so_numero(EM.CGC) = korva.so_numero(E.CPF_CNPJ))
 ORDER BY C.NUMERO_DOCUMENTO, CF.SEQUENCIAL_CARTA_FRETE)sql");

// One log row per letter of the CT-e of the key.
const QString kSqlRegistraEmissao = QStringLiteral(R"sql(INSERT /*PRG# 8361*/ INTO KORVA_FIS.CTE_CARTA_FRETE_EMISSAO
       (ID_CTE_CARTA_FRETE_EMISSAO, SEQUENCIAL_CARTA_FRETE, USUARIO, DATA)
SELECT nextval('KORVA_FIS.SQ_CTE_CARTA_FRETE_EMISSAO'), X.SEQUENCIAL_CARTA_FRETE, session_user, korva.sysdate()
  FROM (SELECT DISTINCT CF.SEQUENCIAL_CARTA_FRETE
          FROM KORVA_FIS.CTE_CARTA_FRETE CF
         WHERE CF.ID_CTE IN (SELECT CI.NUMERO FROM KORVA.CLAUSULA_IN CI WHERE CI.CHAVE = :chave)
           AND CF.SEQUENCIAL_CARTA_FRETE IS NOT NULL
         ORDER BY 1) X)sql");

// A null flag counts as not asked for, and a null issuer matches no row, so both give N = 0.
const QString kSqlRetiraCabecalho = QStringLiteral(R"sql(SELECT /*PRG# 8362*/ count(*) N
  FROM KORVA_VEN.PARAMETROS P
 WHERE P.SEQUENCIAL_TRANSPORTADORA = :emitente
   AND NVL(P.RETIRAR_CABECALHO_CARTA_FRETE, 0) = 1)sql");

// Three copies of 92 make a detail band 276 high; with the top and bottom margins of 8 a letter
// takes 292. Raising either constant must still fit the page.
constexpr int kVias = 3;
constexpr double kAlturaVia = 92;

// Builds the name of an element in one copy: "fldNumero" and 2 give "fldNumero2". These names are
// the only link between the layout and the code that later changes it through find, so both sides
// must spell them alike. The base name is read as Latin-1, so keep it plain ASCII.
QString via(const char* nome, int k)
{
    return QLatin1String(nome) + QString::number(k);
}

// The second-copy question: Yes/No and the draft box, ticked by default.
class TF_ReimpressaoCartaFrete : public QDialog {
public:
    TF_ReimpressaoCartaFrete(const QString& numeros, QWidget* parent) : QDialog(parent)
    {
        setObjectName(QStringLiteral("F_ReimpressaoCartaFrete"));
        setWindowTitle(QStringLiteral("Reimpressão de Carta frete"));
        resize(420, 150);
        auto* texto = new QLabel(QStringLiteral("Carta Frete  Nº [") + numeros + QStringLiteral("] já impressa.") +
                                     QLatin1Char('\n') + QStringLiteral("Deseja reimprimir?"),
                                 this);
        texto->setGeometry(8, 8, 404, 80);
        texto->setWordWrap(true);
        modoRascunho = new QCheckBox(QStringLiteral("Modo Rascunho."), this);
        modoRascunho->setObjectName(QStringLiteral("chkModoRascunho"));
        modoRascunho->setGeometry(8, 100, 300, 20);
        // Ticked by default, so a plain "Sim" gives a copy marked "Sem Valor" and writes no log
        // row; a valid reprint has to be chosen.
        modoRascunho->setChecked(true);
        auto* sim = new QPushButton(QStringLiteral("Sim"), this);
        auto* nao = new QPushButton(QStringLiteral("Não"), this);
        sim->setGeometry(250, 120, 75, 25);
        nao->setGeometry(335, 120, 75, 25);
        connect(sim, &QPushButton::clicked, this, &QDialog::accept);
        connect(nao, &QPushButton::clicked, this, &QDialog::reject);
    }
    // Owned by the dialog as its child; imprimeCartaFrete reads it after the dialog closes but
    // while the object still exists.
    QCheckBox* modoRascunho;
};

} // namespace

// Builds the layout on the first call and hands out the same report afterwards. Whatever differs
// between runs or letters (dataset, marks, titles, notices) must therefore be set again each time,
// as the elements keep their last values.
print::PageReport& TF_eDoc::relatorioCartaFrete()
{
    if (m_cartaFrete)
        return *m_cartaFrete;
    m_cartaFrete = std::make_shared<print::PageReport>();
    print::PageReport& r = *m_cartaFrete;
    r.title = QStringLiteral("Carta Frete");
    // A run may thus end with no pages, which emiteCartasFrete tests before printing or
    // previewing.
    r.printIfEmpty = false;
    r.margins = QMarginsF(10, 8, 10, 8);
    // All heights but the detail's are zero: a letter is drawn whole, with its three copies, in a
    // single detail band.
    r.pageHeader.height = 0;
    r.pageFooter.height = 0;
    r.columnHeader.height = 0;
    print::ReportBand& b = r.detail;
    b.height = kVias * kAlturaVia;
    const print::ReportFont normal;
    print::ReportFont negrito;
    negrito.bold = true;
    print::ReportFont titulo;
    titulo.pointSize = 14;
    titulo.bold = true;
    print::ReportFont marca;
    marca.pointSize = 60;
    marca.bold = true;
    // Places an element bound to a column: it has no text of its own and takes the value from the
    // dataset's row, so the field name must be a column of kSqlCartaFrete.
    const auto campo = [&b](const QString& nome, const QRectF& rect, const char* field,
                            const print::ReportFont& fonte = {}) {
        print::ReportElement* e = b.text(nome, rect, QString());
        e->field = QLatin1String(field);
        e->font = fonte;
        return e;
    };
    for (int k = 1; k <= kVias; ++k) {
        // Every position in the loop is relative to y: 0, 92 and 184 for the three copies. The box
        // is 2 shorter than the copy, which leaves the gap between them.
        const double y = (k - 1) * kAlturaVia;
        print::ReportElement borda;
        borda.kind = print::ReportElement::Kind::Box;
        borda.name = via("boxVia", k);
        borda.rect = QRectF(0, y, 190, kAlturaVia - 2);
        b.add(borda);
        print::ReportElement logo;
        logo.kind = print::ReportElement::Kind::Image;
        logo.name = via("imgLogo", k);
        logo.rect = QRectF(2, y + 2, 28, 14);
        b.add(logo);
        // The issuer's header, switched by the CIOT where the company asks.
        campo(via("lblEmitente", k), QRectF(32, y + 2, 100, 5), "EMITENTE_RAZAO_SOCIAL", negrito);
        b.text(via("lblCnpj", k), QRectF(32, y + 7, 10, 4), QStringLiteral("CNPJ"), normal);
        campo(via("fldCnpj", k), QRectF(42, y + 7, 35, 4), "EMITENTE_CNPJ");
        b.text(via("lblInscricao", k), QRectF(78, y + 7, 22, 4), QStringLiteral("Inscr. Estadual"), normal);
        campo(via("fldInscricao", k), QRectF(100, y + 7, 32, 4), "EMITENTE_INSCRICAO_ESTADUAL");
        b.text(via("lblEndereco", k), QRectF(32, y + 11, 15, 4), QStringLiteral("Endereço"), normal);
        campo(via("fldEndereco", k), QRectF(47, y + 11, 85, 4), "EMITENTE_LOGRADOURO_COMPLETO");
        b.text(via("lblCep", k), QRectF(32, y + 15, 10, 4), QStringLiteral("CEP"), normal);
        campo(via("fldCep", k), QRectF(42, y + 15, 90, 4), "EMITENTE_CEP_COMPLETO");
        b.text(via("lblAdiantamento", k), QRectF(2, y + 20, 60, 4), QStringLiteral("ADIANTAMENTO DE FRETE"), negrito);
        b.text(via("lblMotorista", k), QRectF(64, y + 20, 30, 4), QStringLiteral("MOTORISTA"), negrito);
        b.text(via("lblRodoviario", k), QRectF(96, y + 20, 40, 4), QStringLiteral("RODOVIARIO DE BENS"), negrito);
        // Title, number and copy.
        b.text(via("lblTitulo", k), QRectF(134, y + 2, 54, 7), QString(), titulo, Qt::AlignCenter);
        // This and the title above are left blank because ppCartaFreteBeforePrint writes them for
        // each letter.
        b.text(via("lblSubtitulo", k), QRectF(134, y + 9, 54, 5), QString(), negrito, Qt::AlignCenter);
        b.text(via("lblNumeroTitulo", k), QRectF(134, y + 14, 10, 5), QStringLiteral("Nº"), negrito);
        campo(via("fldNumero", k), QRectF(144, y + 14, 44, 5), "NUMERO_CARTA", titulo);
        b.text(via("lblVia", k), QRectF(134, y + 20, 54, 4), QStringLiteral("%1a. Via").arg(k), normal,
               Qt::AlignRight | Qt::AlignVCenter);
        // The freight.
        const auto linha = [&](const char* rotulo, const char* field, double x, double yy, double w) {
            // Label and value are named after the column. "CHAVE_ACESSO" in copy 2 gives
            // lblCHAVE_ACESSO2 at x 2, y 92 + 30 = 122, and fldCHAVE_ACESSO2 beside it at x 30.
            // The temporary byte array lives until the statement ends, and via copies its
            // characters. The label text is read as UTF-8, as it may carry accents.
            b.text(via(QByteArray("lbl").append(field).constData(), k), QRectF(x, y + yy, 28, 4),
                   QString::fromUtf8(rotulo), negrito);
            campo(via(QByteArray("fld").append(field).constData(), k), QRectF(x + 28, y + yy, w, 4), field);
        };
        linha("CT-e Série/Nº", "SERIE", 2, 26, 8);
        // The number shares the series' line: the series box runs from 30 to 38, so this one
        // starts at 40 and has no label of its own.
        campo(via("fldNUMERO_DOCUMENTO", k), QRectF(40, y + 26, 20, 4), "NUMERO_DOCUMENTO");
        linha("Emissão", "DATA_EMISSAO", 64, 26, 20);
        linha("Chave", "CHAVE_ACESSO", 2, 30, 90);
        linha("Tomador", "TOMADOR_RAZAO_SOCIAL", 2, 34, 90);
        linha("Remetente", "REMETENTE_RAZAO_SOCIAL", 2, 38, 62);
        linha("Destinatário", "DESTINATARIO_RAZAO_SOCIAL", 94, 38, 62);
        linha("Motorista", "MOTORISTA_NOME", 2, 42, 62);
        linha("CPF", "MOTORISTA_CPF", 94, 42, 40);
        linha("Contratado", "SUBCONTRATADO_NOME", 2, 46, 62);
        linha("CPF/CNPJ", "SUBCONTRATADO_CPF_CNPJ", 94, 46, 40);
        linha("Endereço", "SUBCONTRATADO_ENDERECO", 2, 50, 90);
        linha("Veículos", "VEICULOS", 2, 54, 90);
        linha("Produto", "PRODUTO_PREDOMINANTE", 2, 58, 62);
        linha("Notas", "NOTAS", 94, 58, 62);
        // The amounts arrive from the query as finished text. There '#' holds the place of the
        // thousands mark while the two signs are swapped: 1,234.50 becomes 1#234.50, then
        // 1#234,50, then 1.234,50. No number format is needed here.
        linha("Frete", "TOTAL_SUBCONTRATACAO", 2, 64, 25);
        linha("INSS", "VALOR_INSS", 58, 64, 25);
        linha("SEST/SENAT", "VALOR_SISTSENAT", 114, 64, 25);
        linha("IRRF", "VALOR_IRRF", 2, 68, 25);
        linha("Pedágio", "VALOR_PEDAGIO", 58, 68, 25);
        linha("Seguro", "VALOR_SEGURO", 114, 68, 25);
        linha("Adiantamento", "ADIANTAMENTO", 2, 72, 25);
        // Computed in the query, with nulls as zero: freight less INSS, SEST/SENAT, advance, toll,
        // IRRF and insurance. A freight of 1000 with 110, 25, 300, 50, 15 and 10 taken off prints
        // 490,00.
        linha("Saldo a Receber", "SALDO_RECEBER", 58, 72, 25);
        // The notice, rewritten per letter by its CIOT.
        print::ReportElement* aviso = b.text(via("memoAviso", k), QRectF(2, y + 77, 186, 12), QString(), negrito,
                                             Qt::AlignHCenter | Qt::AlignTop);
        aviso->wordWrap = true;
        // Created switched off; emiteCartasFrete turns it on or off in every copy before each run.
        print::ReportElement* semValor = b.text(via("lblSemValor", k), QRectF(20, y + 30, 150, 30),
                                                QStringLiteral("Sem Valor"), marca, Qt::AlignCenter);
        semValor->color = QColor(160, 160, 160);
        semValor->enabled = false;
    }
    // Alignment is set afterwards by name, because linha gives no way to choose it. Each name must
    // be a column that linha placed above, since the result of find is used without a test.
    for (const char* nome : {"TOTAL_SUBCONTRATACAO", "VALOR_INSS", "VALOR_SISTSENAT", "VALOR_IRRF", "VALOR_PEDAGIO",
                             "VALOR_SEGURO", "ADIANTAMENTO", "SALDO_RECEBER"})
        for (int k = 1; k <= kVias; ++k)
            b.find(via(QByteArray("fld").append(nome).constData(), k))->alignment = Qt::AlignRight | Qt::AlignVCenter;

    // The logo once per run; each letter's notice and header before it prints.
    print::ReportElement* logo = b.find(QStringLiteral("imgLogo1"));
    // The first copy's logo element carries the flag in its tag: 0 at the start of a run, 1 once
    // the image is loaded. A logo changed between two runs is thus picked up although the report
    // is kept.
    r.beforePrint = [logo] { logo->tag = 0; };
    // Called with the row about to be laid out, and also used to prepare it. The same band serves
    // every letter, so its texts must be rewritten before it is returned. The captured addresses
    // belong to the report in m_cartaFrete and must stay valid as long as it does.
    r.bandOfRow = [this, &b, logo](int linha) -> const print::ReportBand* {
        if (logo->tag == 0) {
            logo->tag = 1;
            // Without a logo a null image is assigned, which also clears one left from an earlier
            // run.
            const std::optional<QImage> imagem = LogotipoEmpresa();
            for (int k = 1; k <= kVias; ++k)
                b.find(via("imgLogo", k))->image = imagem.value_or(QImage());
        }
        ppCartaFreteBeforePrint(linha);
        return &b;
    };
    return r;
}

// Rewrites the shared band for one letter. Values are read by row number, without moving the
// dataset's cursor. A letter with a CIOT number is a transport contract and has the same notice in
// all three copies; without it each copy has its own.
void TF_eDoc::ppCartaFreteBeforePrint(int linha)
{
    print::ReportBand& b = m_cartaFrete->detail;
    db::Dataset& cartas = *m_cartaFrete->dataset;
    // A blank registration is already null in the query through NULLIF and trim, so testing for an
    // empty text covers both cases.
    const QString ciot = cartas.fieldByName(QStringLiteral("REGISTRO_CIOT")).displayTextAt(linha);
    const QString atencao = QStringLiteral("A T E N Ç Ã O");
    for (int k = 1; k <= kVias; ++k) {
        QStringList aviso;
        if (!ciot.isEmpty())
            aviso = {atencao, QStringLiteral("NÃO NEGOGIAVEL EM POSTOS DE COMBUSTÍVEIS"),
                     QStringLiteral("REGISTRO NO CIOT: ") + ciot};
        else if (k == 1)
            aviso = {atencao, QStringLiteral("VALIDO PARA TROCA EM POSTOS DE COMBUSTÍVEIS"),
                     QStringLiteral("EM ATÉ 10 DIAS DA EMISSÃO")};
        else if (k == 2)
            aviso = {atencao, QStringLiteral("NO PAGAMENTO DE ADIANTAMENTO CHECAR NOTA FISCAL,"),
                     QStringLiteral("PLACA E DADOS DO MOTORISTA")};
        else
            aviso = {atencao, QStringLiteral("NÃO VALE PARA RECEBIMENTO DE FRETE")};
        b.find(via("memoAviso", k))->text = aviso.join(QLatin1Char('\n'));
        print::ReportElement* titulo = b.find(via("lblTitulo", k));
        // Title, type size and subtitle are set in both cases, not only for a contract: the
        // elements are reused, and a freight letter after a contract must go back from 9 to 14
        // points and lose the subtitle.
        titulo->text = ciot.isEmpty() ? QStringLiteral("CARTA FRETE") : QStringLiteral("CONTRATO DE TRANSPORTES");
        // The contract's longer title in a smaller type, whole within its box.
        titulo->font.pointSize = ciot.isEmpty() ? 14 : 9;
        b.find(via("lblSubtitulo", k))->text = ciot.isEmpty() ? QString() : QStringLiteral("RODOVIÁRIO DE BENS");
    }
    // Asked for every letter, because the issuer is taken from the letter's own row.
    db::Query retira;
    retira.setSql(kSqlRetiraCabecalho);
    retira.paramByName(QStringLiteral("emitente"))
        .setValue(cartas.fieldByName(QStringLiteral("EMITENTE_ID_ENTIDADE")).valueAt(linha));
    retira.open();
    if (retira.fieldByName(QStringLiteral("N")).asInteger() > 0)
        configurarCabecalhoCartaFrete(!ciot.isEmpty());
}

// Switches the issuer's block in the three copies together: shown on a contract with CIOT, hidden
// on a plain freight letter. The names must exist in relatorioCartaFrete, as find's result is used
// directly; the title, number and copy mark are not touched.
void TF_eDoc::configurarCabecalhoCartaFrete(bool comCiot)
{
    print::ReportBand& b = m_cartaFrete->detail;
    for (int k = 1; k <= kVias; ++k)
        for (const char* nome : {"imgLogo", "lblEmitente", "lblCnpj", "fldCnpj", "lblInscricao", "fldInscricao",
                                 "lblEndereco", "fldEndereco", "lblCep", "fldCep", "lblAdiantamento",
                                 "lblMotorista", "lblRodoviario"})
            b.find(via(nome, k))->enabled = comCiot;
}

// Creates the query on first use, through the reference to the member, and returns it closed with
// its key set. The caller opens it once the key's rows are in place. Closing also drops the
// letters of an earlier run, which geraNotaEntradaCartaFrete would otherwise take for this one's.
db::Query* TF_eDoc::consultaCartaFrete(db::Query*& q, const char* nome, int chave)
{
    if (!q) {
        q = new db::Query(this);
        q->setObjectName(QLatin1String(nome));
        q->setSql(kSqlCartaFrete);
    }
    q->close();
    q->paramByName(QStringLiteral("chave")).setAsInteger(chave);
    return q;
}

// One run over the letters of a key: registrar writes the log rows, semValor marks the copies,
// imprimir chooses printer or preview. The query must have been prepared for the same key, since
// the log's INSERT reads its letters from that key by itself.
void TF_eDoc::emiteCartasFrete(db::Query& cartas, int chave, bool registrar, bool semValor, bool imprimir)
{
    print::PageReport& r = relatorioCartaFrete();
    // Set on every run, on or off, because the report is shared and a draft would leave its mark
    // on the next valid letter.
    for (int k = 1; k <= kVias; ++k)
        r.detail.find(via("lblSemValor", k))->enabled = semValor;
    r.dataset = &cartas;
    // The log rows and the letters go together: the rows are committed only
    // once the report is made and the printer took it (or the preview is about
    // to show it), so a letter that never printed does not reprint as a
    // second copy.
    db::Session& s = *db::Session::defaultSession();
    // A transaction is started only when there are log rows to write and none is open. If the
    // caller already has one, commit and rollback stay with the caller.
    const bool propria = registrar && !s.inTransaction();
    if (propria)
        s.startTransaction();
    QList<print::ReportPage> paginas;
    try {
        if (registrar) {
            db::Query registra;
            registra.setSql(kSqlRegistraEmissao);
            registra.paramByName(QStringLiteral("chave")).setAsInteger(chave);
            registra.execSQL();
        }
        // Opened inside the try, so a failing query also takes back the log rows just written.
        cartas.open();
        paginas = r.generate();
        // Printing comes before the commit: an error from the printer goes to the handler and the
        // log rows are rolled back.
        if (imprimir && !paginas.isEmpty())
            print::ReportPrinter::instance().print(paginas, r.title, 1);
        // The preview is shown only after this commit, so no transaction stays open while the user
        // looks at it.
        if (propria)
            s.commit();
    } catch (...) {
        if (propria && s.inTransaction())
            s.rollback();
        // Letters that did not print get no inbound invoice either.
        cartas.close();
        // Passed on after the cleanup, so imprimeCartaFrete stops here and does not go on to the
        // reprints.
        throw;
    }
    if (imprimir || paginas.isEmpty())
        return;
    previewRelatorioCTe(r);
}

// Splits the selected CT-e by IMPRESSA into two keys, 6 for first prints and 5 for letters already
// printed, then handles the first prints at once and the reprints by the user's right to a second
// copy. The two queries are left open for geraNotaEntradaCartaFrete.
void TF_eDoc::imprimeCartaFrete(bool p_imprimir)
{
    // Both keys are emptied first, or CT-e of an earlier run would be printed again with these.
    LimpaClausulaIn(5);
    LimpaClausulaIn(6);
    habilitarBotoes(false, false);
    const auto religa = qScopeGuard([this] { habilitarBotoes(true, false); });
    ui::Dialogs& d = ui::Dialogs::instance();
    db::Query& selecao = *selecionarCTe();
    if (selecao.isEmpty()) {
        d.warning(kNenhumSelecionado);
        return;
    }
    int novas = 0;
    int impressas = 0;
    for (selecao.first(); !selecao.eof(); selecao.next()) {
        // Only CT-e of FORMA_EMISSAO 1 are held back for not being 'A'; the other forms pass in
        // any state. The refused one is skipped with a warning and the rest go on.
        if (selecao.fieldByName(QStringLiteral("SITUACAO")).asString() != QLatin1String("A") &&
            selecao.fieldByName(QStringLiteral("FORMA_EMISSAO")).asInteger() == 1) {
            d.warning(QStringLiteral("O CT-e ") + selecao.fieldByName(QStringLiteral("NUMERO_DOCUMENTO")).asString() +
                      QStringLiteral(" Não esta com situação Autorizada! Por favor Verifique."));
            continue;
        }
        const double id = selecao.fieldByName(QStringLiteral("ID_CTE")).asFloat();
        if (selecao.fieldByName(QStringLiteral("IMPRESSA")).asInteger() == 1) {
            InsereClausulaIn(5, id);
            ++impressas;
        } else {
            InsereClausulaIn(6, id);
            ++novas;
        }
    }
    // Called even when there are no new letters: it closes the query, and a closed one is passed
    // over by geraNotaEntradaCartaFrete. The same holds for the reprint query below, which is why
    // its test for zero comes after the call.
    db::Query& novasCartas = *consultaCartaFrete(Q_CartaFreteNova, "Q_CartaFreteNova", 6);
    if (novas > 0)
        emiteCartasFrete(novasCartas, 6, true, false, p_imprimir);
    db::Query& reimpressas = *consultaCartaFrete(Q_CartaFreteImpressa, "Q_CartaFreteImpressa", 5);
    if (impressas == 0)
        return;
    // Opened before anything is asked, since the question shows the numbers. It can be empty
    // although CT-e were counted: a CT-e may have no letter, or only letters of the company's own
    // fleet.
    reimpressas.open();
    if (reimpressas.isEmpty())
        return;
    db::Query segundaVia;
    segundaVia.setSql(QStringLiteral("SELECT /*PRG# 8363*/ count(*) N FROM KORVA_FIS.PARAMETROS_USUARIO_2VIA "
                                     "WHERE USUARIO = trim(session_user)"));
    segundaVia.open();
    // A user without a row in that table is not asked: the letters come out marked "Sem Valor" and
    // no log row is written.
    if (segundaVia.fieldByName(QStringLiteral("N")).asInteger() == 0) {
        emiteCartasFrete(reimpressas, 5, false, true, p_imprimir);
        return;
    }
    QStringList numeros;
    for (reimpressas.first(); !reimpressas.eof(); reimpressas.next())
        numeros << QString::number(reimpressas.fieldByName(QStringLiteral("NUMERO_CARTA")).asString().toLongLong());
    TF_ReimpressaoCartaFrete pergunta(numeros.join(QStringLiteral(", ")), this);
    if (d.showModal(&pergunta) != QDialog::Accepted)
        return;
    const bool rascunho = pergunta.modoRascunho->isChecked();
    // The one tick drives two opposite arguments: a draft is marked and not logged, a valid second
    // copy is logged and has no mark.
    emiteCartasFrete(reimpressas, 5, !rascunho, rascunho, p_imprimir);
}

// Works on the letters the two queries still hold from imprimeCartaFrete, so it has to run after
// the printing and before they are closed or prepared again.
void TF_eDoc::geraNotaEntradaCartaFrete()
{
    const auto gera = [](double idCte) {
        db::Query bloco;
        bloco.setSql(QStringLiteral("SELECT /*PRG# 8364*/ KORVA_FIS.PKG_CTE__GERAR_NOTA_ENTRADA_CARTA_FRETE(:id_cte)"));
        bloco.paramByName(QStringLiteral("id_cte")).setAsFloat(idCte);
        bloco.execSQL();
    };
    // The null test is needed because consultaCartaFrete creates the queries only on first use;
    // nothing may have been printed yet.
    const auto usavel = [](db::Query* q) { return q && q->active() && !q->isEmpty(); };
    if (usavel(Q_CartaFreteNova))
        for (Q_CartaFreteNova->first(); !Q_CartaFreteNova->eof(); Q_CartaFreteNova->next())
            gera(Q_CartaFreteNova->fieldByName(QStringLiteral("ID_CTE")).asFloat());
    if (usavel(Q_CartaFreteImpressa))
        for (Q_CartaFreteImpressa->first(); !Q_CartaFreteImpressa->eof(); Q_CartaFreteImpressa->next()) {
            // A letter printed before may already have its inbound invoice, so it is looked up by
            // the letter's sequence, and the function is called only when the answer is null or
            // blank. First prints above go without this check.
            const QVariant nota = BuscaValor(QStringLiteral("KORVA_MAT.NOTA_ENTRADA"),
                                             QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"),
                                             QStringLiteral("SEQUENCIAL_CARTA_FRETE"), QString(),
                                             Q_CartaFreteImpressa->fieldByName(QStringLiteral("SEQUENCIAL_CARTA_FRETE"))
                                                 .value());
            if (nota.isNull() || nota.toString().isEmpty())
                gera(Q_CartaFreteImpressa->fieldByName(QStringLiteral("ID_CTE")).asFloat());
        }
}

void TF_eDoc::btnDocumentosCTe()
{
    chaveSelecaoCTe(16);
    {
        // The inner block ends the dialog before the invoices are made. F_eDocImpressaoDocumentos
        // only borrows the address; the guard is declared after tela, so it clears the pointer
        // before the dialog is destroyed, also when showModal raises.
        auto tela = std::make_unique<TF_eDocImpressaoDocumentos>(this);
        F_eDocImpressaoDocumentos = tela.get();
        const auto esquece = qScopeGuard([] { F_eDocImpressaoDocumentos = nullptr; });
        ui::Dialogs::instance().showModal(tela.get());
    }
    // Runs however the dialog was closed, as its result is not read; what the two letter queries
    // hold by then decides whether there is anything to do.
    geraNotaEntradaCartaFrete();
}

} // namespace korva
