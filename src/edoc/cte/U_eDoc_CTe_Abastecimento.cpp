// The fuelling orders of the selected CT-e's trips, printed or previewed.
#include "edoc/U_eDoc.h"

#include "edoc/cte/U_eDoc_CTe_Relatorios.h"

#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Query.h"
#include "framework/U_Preview.h"
#include "print/PageReport.h"
#include "print/ReportPrinter.h"
#include "ui/Abort.h"
#include "ui/Dialogs.h"

#include <QScopeGuard>

#include <memory>

namespace korva {

namespace {

// Prints or previews one fuelling order per row for the trips of the selected CT-e.
// previewAbastecimentoViagem stores the selection under key 5, gets the report from
// relatorioAbastecimento and reopens Q_Abastecimento, whose SQL reads that key. The layout is
// built once and reused, while the rows are read anew on each call. This macro formats tax numbers
// inside that SQL: 14 digits such as 11222333000144 become 11.222.333/0001-44, 11 digits such as
// 11122233344 become 111.222.333-44, and other lengths stay as stored. Its argument must be a
// string literal, since it is joined to the neighbouring ones.
#define KORVA_CNPJ_CPF(x)                                                                                              \
    "CASE length(korva.so_numero(" x ")) WHEN 14 THEN regexp_replace(korva.so_numero(" x "), "                         \
    "'(\\d{2})(\\d{3})(\\d{3})(\\d{4})(\\d{2})', '\\1.\\2.\\3/\\4-\\5') WHEN 11 THEN "                                 \
    "regexp_replace(korva.so_numero(" x "), '(\\d{3})(\\d{3})(\\d{3})(\\d{2})', '\\1.\\2.\\3-\\4') ELSE " x " END"

// Open orders (not cancelled, not invoiced) of the trips of key 5's CT-e of
// electronic categories; PAG_PAR_IMPAR draws the line after every odd row.
const QString kSqlAbastecimento = QStringLiteral(
    "SELECT /*PRG# 8365*/ X.*, mod(row_number() OVER (ORDER BY X.CODIGO_ORDEM, X.ID_CTE_VIAGEM_ABASTECIMENTO), 2) "
    "PAG_PAR_IMPAR FROM (SELECT DISTINCT A.ID_CTE_VIAGEM_ABASTECIMENTO, A.CODIGO_ORDEM, A.ID_CTE_VIAGEM,"
    "       EM.NOME EMITENTE_NOME,"
    "       concat('CNPJ: ', " KORVA_CNPJ_CPF("EM.CPF_CNPJ") ", ' ', 'Insc. Estadual: ', EM.RG_INSCRICAO) EMITENTE_DOCUMENTOS,"
    "       concat_ws(' - ', NULLIF(concat_ws(', ', EM.ENDERECO, EM.NUMERO), ''), EM.BAIRRO,"
    "                 NULLIF(concat_ws('/', EM.CIDADE, EM.UF), ''))"
    "         EMITENTE_ENDERECO,"
    "       concat('Fone: ', EM.FONE) EMITENTE_FONE,"
    "       F.NOME FORNECEDOR_NOME, concat(F.CIDADE, ' - ', F.UF) FORNECEDOR_CIDADE, A.PLACA,"
    "       concat('Motorista: ', M.NOME) MOTORISTA, concat('CPF: ', " KORVA_CNPJ_CPF("M.CPF") ") MOTORISTA_CPF,"
    "       CASE WHEN NVL(A.COMPLETAR_TANQUE, 0) = 1 THEN 'COMPLETAR O TANQUE'"
    "            ELSE concat(replace(to_char(A.QUANTIDADE, 'FM999999990.00'), '.', ','), ' LITROS') END QUANTIDADE,"
    "       A.COMBUSTIVEL, A.GERENTE, to_char(korva.sysdate(), 'DD/MM/YYYY') DATA_ATUAL"
    "  FROM KORVA_FIS.CTE C"
    "  JOIN KORVA_FIS.CTE_VIAGEM_PEDIDO VP ON VP.ID_CTE = C.ID_CTE"
    "  JOIN KORVA_FIS.CTE_VIAGEM V ON V.ID_CTE_VIAGEM = VP.ID_CTE_VIAGEM"
    "  JOIN KORVA_FIS.CTE_VIAGEM_ABASTECIMENTO A ON A.ID_CTE_VIAGEM = V.ID_CTE_VIAGEM"
    "  LEFT JOIN KORVA_FIS.CATEGORIA_CTE CAT ON CAT.ID_CATEGORIA_CTE = C.ID_CATEGORIA_CTE"
    "  LEFT JOIN KORVA_VEN.ENTIDADE EM ON EM.ID_ENTIDADE = V.ID_EMITENTE"
    "  LEFT JOIN KORVA_VEN.ENTIDADE F ON F.ID_ENTIDADE = A.FORNECEDOR_ID_ENTIDADE"
    "  LEFT JOIN LATERAL (SELECT MO.NOME, MO.CPF FROM KORVA_FIS.CTE_MOTORISTA MO"
    "                      JOIN KORVA_FIS.CTE_VIAGEM_PEDIDO P ON P.ID_CTE = MO.ID_CTE"
    "                     WHERE P.ID_CTE_VIAGEM = V.ID_CTE_VIAGEM ORDER BY MO.ID_CTE_MOTORISTA LIMIT 1) M ON TRUE"
    " WHERE C.ID_CTE IN (SELECT CI.NUMERO FROM KORVA.CLAUSULA_IN CI WHERE CI.CHAVE = 5)"
    "   AND NVL(CAT.DOCUMENTO_MANUAL, 0) = 0"
    "   AND A.DATA_CANCELAMENTO IS NULL AND A.USUARIO_CANCELAMENTO IS NULL"
    "   AND A.SEQUENCIAL_NOTA_ENTRADA IS NULL) X"
    " ORDER BY X.CODIGO_ORDEM, X.ID_CTE_VIAGEM_ABASTECIMENTO");

#undef KORVA_CNPJ_CPF

} // namespace

// Builds the report and its query on the first call and returns the same object afterwards. The
// query is only prepared here, not opened: the caller must open it before generating pages.
print::PageReport& TF_eDoc::relatorioAbastecimento()
{
    if (m_abastecimento)
        return *m_abastecimento;
    Q_Abastecimento = new db::Query(this);
    Q_Abastecimento->setObjectName(QStringLiteral("Q_Abastecimento"));
    Q_Abastecimento->setSql(kSqlAbastecimento);
    m_abastecimento = std::make_shared<print::PageReport>();
    print::PageReport& r = *m_abastecimento;
    cte_relatorio::preparaRelatorio(r, QStringLiteral("Abastecimento da Viagem"), Q_Abastecimento, 62);
    print::ReportBand& b = r.detail;
    const print::ReportFont negrito = cte_relatorio::fonte(8, true);
    const print::ReportFont titulo = cte_relatorio::fonte(12, true);
    // Places a query field in the detail band and returns the element, so that a caller can still
    // change its alignment, as CODIGO_ORDEM and GERENTE do.
    const auto campo = [&b](const char* nome, const QRectF& rect, const print::ReportFont& f = {}) {
        return cte_relatorio::campo(b, QLatin1String(nome), rect, f);
    };
    // The image has no content yet; the pointer is kept so that bandOfRow can fill it when the
    // first row is asked for.
    print::ReportElement* imagem = cte_relatorio::logotipo(b, QStringLiteral("imgLogo"), QRectF(0, 2, 28, 14));
    campo("EMITENTE_NOME", QRectF(30, 2, 110, 5), negrito);
    campo("EMITENTE_DOCUMENTOS", QRectF(30, 7, 110, 4));
    campo("EMITENTE_ENDERECO", QRectF(30, 11, 110, 4));
    campo("EMITENTE_FONE", QRectF(30, 15, 110, 4));
    b.text(QStringLiteral("lblTitulo"), QRectF(140, 2, 50, 6), QStringLiteral("ORDEM DE ABASTECIMENTO"), titulo,
           Qt::AlignRight | Qt::AlignVCenter);
    b.text(QStringLiteral("lblOrdem"), QRectF(140, 9, 25, 5), QStringLiteral("Nº"), negrito,
           Qt::AlignRight | Qt::AlignVCenter);
    campo("CODIGO_ORDEM", QRectF(165, 9, 25, 5), titulo)->alignment = Qt::AlignRight | Qt::AlignVCenter;
    b.text(QStringLiteral("lblFornecedor"), QRectF(0, 22, 25, 5), QStringLiteral("Posto:"), negrito);
    campo("FORNECEDOR_NOME", QRectF(25, 22, 95, 5));
    campo("FORNECEDOR_CIDADE", QRectF(120, 22, 70, 5));
    b.text(QStringLiteral("lblPlaca"), QRectF(0, 28, 25, 5), QStringLiteral("Placa:"), negrito);
    campo("PLACA", QRectF(25, 28, 40, 5));
    // The query picks one driver per trip, the one with the lowest ID_CTE_MOTORISTA among the
    // trip's CT-e, so several drivers do not multiply the order.
    campo("MOTORISTA", QRectF(70, 28, 80, 5));
    campo("MOTORISTA_CPF", QRectF(150, 28, 40, 5));
    b.text(QStringLiteral("lblQuantidade"), QRectF(0, 34, 25, 5), QStringLiteral("Quantidade:"), negrito);
    // The text comes finished from the query: COMPLETAR_TANQUE equal to 1 gives "COMPLETAR O
    // TANQUE", otherwise a quantity of 1250.5 becomes "1250,50 LITROS".
    campo("QUANTIDADE", QRectF(25, 34, 70, 5), negrito);
    b.text(QStringLiteral("lblCombustivel"), QRectF(100, 34, 25, 5), QStringLiteral("Combustível:"), negrito);
    campo("COMBUSTIVEL", QRectF(125, 34, 65, 5));
    b.line(QStringLiteral("linAssinatura"), QRectF(110, 48, 80, 0));
    campo("GERENTE", QRectF(110, 49, 80, 4))->alignment = Qt::AlignCenter;
    campo("DATA_ATUAL", QRectF(0, 49, 40, 4));
    print::ReportElement* divisoria = b.line(QStringLiteral("linDivisoria"), QRectF(0, 60, 190, 0), 0.4);
    // The image's tag serves as a "logo loaded" flag. Clearing it here makes the next row fetch
    // the logo again, so a reused report picks up a changed one, while the remaining rows do not
    // load it again.
    r.beforePrint = [imagem] { imagem->tag = 0; };
    // The captured pointers refer to elements of this same report, so they are usable as long as
    // the report holding the lambda exists. Q_Abastecimento is reached through this, so the form
    // must outlive it as well.
    r.bandOfRow = [this, &b, imagem, divisoria](int linha) -> const print::ReportBand* {
        if (imagem->tag == 0) {
            imagem->tag = 1;
            // Without a company logo an empty image is set, and the rest of the order is still
            // laid out.
            imagem->image = LogotipoEmpresa().value_or(QImage());
        }
        // One divider element serves all rows, so it must be switched on or off for each of them.
        // Rows 1 and 3 have PAG_PAR_IMPAR 1 and show it; row 2 has 0 and hides it. The value is
        // read by row index, not from the query's current record.
        divisoria->enabled =
            Q_Abastecimento->fieldByName(QStringLiteral("PAG_PAR_IMPAR")).valueAt(linha).toInt() == 1;
        return &b;
    };
    return r;
}

void TF_eDoc::previewAbastecimentoViagem(bool p_imprimir)
{
    // Must come before the query is opened, because the SQL takes its CT-e from the entries of key
    // 5 in CLAUSULA_IN.
    chaveSelecaoCTe(5);
    print::PageReport& r = relatorioAbastecimento();
    // The query outlives the call and may still hold the rows of an earlier selection. Without
    // closing and reopening it, both the empty check and the pages would refer to those rows.
    Q_Abastecimento->close();
    Q_Abastecimento->open();
    if (Q_Abastecimento->isEmpty()) {
        ui::Dialogs::instance().warning(QStringLiteral("Não foi Encontrado Dados para a Impressão!"));
        return;
    }
    // Direct printing generates the pages here and returns, so the preview opens only when
    // p_imprimir is false.
    if (p_imprimir) {
        print::ReportPrinter::instance().print(r.generate(), r.title, 1);
        return;
    }
    previewRelatorioCTe(r);
}

} // namespace korva
