// "Comprovantes": the delivery receipts of the selected NF-e, in blocks of
// items, and the list of their stubs.
#include "edoc/U_eDoc.h"

#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Query.h"
#include "edoc/actions/U_eDoc_Impressao_Comprovantes.h"
#include "edoc/cte/U_eDoc_CTe_Relatorios.h"
#include "print/PageReport.h"
#include "print/ReportPrinter.h"
#include "ui/Abort.h"
#include "ui/Dialogs.h"

#include <QCheckBox>
#include <QDialog>
#include <QImage>
#include <QSet>

#include <algorithm>
#include <memory>

namespace korva {

namespace {

// SQL text that formats a numeric expression with dots for thousands and a decimal comma; null
// becomes 0,00. The '#' is a placeholder for the swap: 1234567.5 goes through 1,234,567.50, then
// 1#234#567.50, then 1#234#567,50, and ends as 1.234.567,50. Turning commas straight into dots
// would leave two kinds of dot that the next replace could not tell apart. The argument must be a
// string literal, since it is joined to its neighbours at compile time.
#define KORVA_VALOR(x) "replace(replace(replace(to_char(coalesce(" x ", 0), 'FM999,999,999,990.00'), ',', '#'), '.', ','), '#', '.')"

// Per block of :linhas items of each invoice of key 1: a header row ('H'),
// its items ('I') and a footer row ('F') with the invoice's titles and, on
// the last block, its totals. After every receipt, when the invoices' orders
// carry boxes of known slaughter, the traceability page: its title ('T') and
// one row per order, slaughter day and SIF ('R').
const QString kSqlComprovante = QStringLiteral(
    "WITH itens AS ("
    "  SELECT /*PRG# 8370*/ i.id_nota_fiscal, i.sequencia, i.codigo_produto, i.descricao, i.unidade_comercial,"
    "         coalesce(i.quantidade, 0) quantidade, coalesce(i.volumes, 0) volumes,"
    "         round((CASE WHEN upper(i.unidade_comercial) = 'KG' THEN coalesce(i.quantidade, 0)"
    "                     ELSE coalesce(i.volumes, 0) END) * coalesce(i.valor_unitario, 0)"
    "               + coalesce(i.valor_icms_st, 0), 2) valor,"
    "         row_number() OVER (PARTITION BY i.id_nota_fiscal ORDER BY i.sequencia) linha,"
    "         count(*) OVER (PARTITION BY i.id_nota_fiscal) quantidade_itens"
    "    FROM korva_nfe.item_nota_fiscal i"
    "   WHERE i.id_nota_fiscal IN (SELECT ci.numero FROM korva.clausula_in ci WHERE ci.chave = 1)),"
    " blocos AS ("
    "  SELECT x.*, ceil(x.linha / :linhas::numeric) bloco, ceil(x.quantidade_itens / :linhas::numeric) ultimo_bloco,"
    "         sum(CASE WHEN upper(x.unidade_comercial) = 'KG' THEN x.quantidade ELSE 0 END)"
    "           OVER (PARTITION BY x.id_nota_fiscal) peso_total,"
    "         sum(x.volumes) OVER (PARTITION BY x.id_nota_fiscal) volumes_total,"
    "         sum(x.valor) OVER (PARTITION BY x.id_nota_fiscal) valor_total"
    "    FROM itens x),"
    " linhas AS ("
    "  (SELECT DISTINCT ON (b.id_nota_fiscal, b.bloco) 'H' tipo, 0 ordem, b.*"
    "     FROM blocos b ORDER BY b.id_nota_fiscal, b.bloco, b.linha)"
    "  UNION ALL SELECT 'I', 1, b.* FROM blocos b"
    "  UNION ALL"
    "  (SELECT DISTINCT ON (b.id_nota_fiscal, b.bloco) 'F', 2, b.*"
    "     FROM blocos b ORDER BY b.id_nota_fiscal, b.bloco, b.linha DESC)),"
    " pedidos AS ("
    "  SELECT DISTINCT (SELECT ns.sequencial_pedido FROM korva_mat.nota_saida ns"
    "                    WHERE ns.id_nota_fiscal = i.id_nota_fiscal ORDER BY ns.sequencial_nota_saida LIMIT 1)"
    "         sequencial_pedido"
    "    FROM (SELECT DISTINCT id_nota_fiscal FROM itens) i),"
    " rastreio AS ("
    "  SELECT p.sequencial_pedido, le.data_abate::date data_abate, le.codigo_sif, count(*) caixas,"
    "         sum(coalesce(le.peso_liquido, 0)) peso"
    "    FROM pedidos p"
    "    JOIN korva_ven.item_pedido ip ON ip.sequencial_pedido = p.sequencial_pedido"
    "    JOIN korva_ven.item_reserva_caixa rc ON rc.sequencial_item_pedido = ip.sequencial_item_pedido"
    "     AND rc.data_cancelamento IS NULL"
    "    JOIN korva_pcp.lote_entrada le ON le.id_lote_entrada = rc.id_lote_entrada AND le.cancelado = 0"
    "   WHERE le.data_abate IS NOT NULL"
    "   GROUP BY p.sequencial_pedido, le.data_abate::date, le.codigo_sif)"
    "SELECT 0 GRUPO, l.ordem ORDEM, l.linha LINHA, l.tipo TIPO, l.id_nota_fiscal ID_NOTA_FISCAL, l.bloco::int BLOCO, l.ultimo_bloco::int ULTIMO_BLOCO,"
    "       (l.bloco = l.ultimo_bloco)::int ULTIMO, nf.numero NUMERO, nf.serie SERIE,"
    "       to_char(nf.data_emissao, 'DD/MM/YYYY') DATA_EMISSAO, nf.razao_social CLIENTE, em.razao_social EMPRESA,"
    "       (SELECT ns.sequencial_pedido FROM korva_mat.nota_saida ns WHERE ns.id_nota_fiscal = nf.id_nota_fiscal"
    "         ORDER BY ns.sequencial_nota_saida LIMIT 1) SEQUENCIAL_PEDIDO,"
    "       l.codigo_produto CODIGO_PRODUTO, l.descricao DESCRICAO, l.unidade_comercial UNIDADE,"
    "       replace(to_char(l.quantidade, 'FM999999990.000'), '.', ',') QUANTIDADE,"
    "       replace(to_char(l.volumes, 'FM999999990.###'), '.', ',') VOLUMES, " KORVA_VALOR("l.valor") " VALOR,"
    "       (SELECT string_agg(concat(d.numero, ' - ', to_char(d.data_vencimento, 'DD/MM/YYYY'), ' - ', "
    KORVA_VALOR("d.valor") "), '   ' ORDER BY d.data_vencimento, d.numero)"
    "          FROM korva_nfe.nota_fiscal_duplicata d WHERE d.id_nota_fiscal = nf.id_nota_fiscal) TITULOS,"
    "       l.quantidade_itens::int TOTAL_ITENS, replace(to_char(l.volumes_total, 'FM999999990.###'), '.', ',')"
    "       TOTAL_VOLUMES, replace(to_char(l.peso_total, 'FM999999990.000'), '.', ',') TOTAL_PESO,"
    "       " KORVA_VALOR("l.valor_total") " TOTAL_VALOR,"
    "       NULL::numeric PEDIDO_RASTREIO, NULL::text DATA_ABATE, NULL::text SIF, NULL::int CAIXAS,"
    "       NULL::text PESO_CAIXAS"
    "  FROM linhas l"
    "  JOIN korva_nfe.nota_fiscal nf ON nf.id_nota_fiscal = l.id_nota_fiscal"
    "  LEFT JOIN korva_fis.empresa em ON em.codigo_empresa = nf.codigo_empresa"
    " UNION ALL"
    " SELECT 1, 0, 0, 'T', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,"
    "        NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL"
    "   WHERE EXISTS (SELECT 1 FROM rastreio)"
    " UNION ALL"
    " SELECT 1, 1, row_number() OVER (ORDER BY r.sequencial_pedido, r.data_abate, r.codigo_sif), 'R', NULL, NULL,"
    "        NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,"
    "        NULL, r.sequencial_pedido, to_char(r.data_abate, 'DD/MM/YYYY'), r.codigo_sif::text, r.caixas::int,"
    "        replace(to_char(r.peso, 'FM999999990.000'), '.', ',')"
    "   FROM rastreio r"
    " ORDER BY GRUPO, NUMERO, ID_NOTA_FISCAL, BLOCO, ORDEM, LINHA");

// The stubs of the NF-e of key 13 of the permitted companies.
const QString kSqlCanhotos = QStringLiteral(
    "SELECT /*PRG# 8371*/ nf.id_nota_fiscal ID_NOTA_FISCAL, nf.documento_dest CNPJ_CLIENTE, nf.razao_social CLIENTE,"
    "       concat('SÉRIE : ', nf.serie) SERIE, concat('No. ', nf.numero) NUMERO,"
    "       to_char(nf.data_emissao, 'DD/MM/YYYY') DATA_EMISSAO, " KORVA_VALOR("nf.valor_total") " VALOR_TOTAL,"
    "       nf.placa_veiculo PLACA, ns.sequencial_romaneio ROMANEIO, korva_nfe.descricao_situacao(nf.situacao) SITUACAO,"
    "       nf.chave_acesso CHAVE_ACESSO, em.razao_social EMPRESA, ns.sequencial_pedido PEDIDO,"
    "       r.razao_social REPRESENTANTE, ec.descricao ESPECIE_COBRANCA"
    "  FROM korva_nfe.nota_fiscal nf"
    "  JOIN korva.empresas_permitidas p ON p.codigo_empresa = nf.codigo_empresa"
    "  LEFT JOIN korva_fis.empresa em ON em.codigo_empresa = nf.codigo_empresa"
    "  LEFT JOIN LATERAL (SELECT s.sequencial_romaneio, s.sequencial_pedido FROM korva_mat.nota_saida s"
    "                      WHERE s.id_nota_fiscal = nf.id_nota_fiscal ORDER BY s.sequencial_nota_saida LIMIT 1) ns"
    "    ON TRUE"
    "  LEFT JOIN korva_ven.pedido pe ON pe.sequencial_pedido = ns.sequencial_pedido"
    "  LEFT JOIN korva_fin.representante r ON r.codigo_representante = pe.codigo_representante"
    "  LEFT JOIN korva_fin.especie_cobranca ec ON ec.id_especie_cobranca = pe.id_especie_cobranca"
    " WHERE nf.id_nota_fiscal IN (SELECT ci.numero FROM korva.clausula_in ci WHERE ci.chave = 13)"
    " ORDER BY ns.sequencial_romaneio, nf.data_emissao, nf.numero");

#undef KORVA_VALOR

using namespace cte_relatorio;

// Code 128 widths (bar, space, ...) of the values 0 to 102, start C and stop.
constexpr const char* kCode128[] = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212", "221213", "221312",
    "231212", "112232", "122132", "122231", "113222", "123122", "123221", "223211", "221132", "221231", "213212",
    "223112", "312131", "311222", "321122", "321221", "312212", "322112", "322211", "212123", "212321", "232121",
    "111323", "131123", "131321", "112313", "132113", "132311", "211313", "231113", "231311", "112133", "112331",
    "132131", "113123", "113321", "133121", "313121", "211331", "231131", "213113", "213311", "213131", "311123",
    "311321", "331121", "312113", "312311", "332111", "314111", "221411", "431111", "111224", "111422", "121124",
    "121421", "141122", "141221", "112214", "112412", "122114", "122411", "142112", "142211", "241211", "221114",
    "413111", "241112", "134111", "111242", "121142", "121241", "114212", "124112", "124211", "411212", "421112",
    "421211", "212141", "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311",
    "113141", "114131", "311141", "411131"};
// Start C counts as 105 in the checksum and has no entry in the table above, whose last index is
// 102.
constexpr const char* kStartC = "211232";
// Seven widths instead of six: the extra one is the final bar that closes the code.
constexpr const char* kStop = "2331112";

// The access key as a Code 128 (set C) bar code, a pixel a module with the
// quiet zones; a text that is not an even run of digits gets none.
QImage codigoBarras(const QString& digitos)
{
    // isDigit() also accepts digits of other scripts, which lie above '9' in Unicode; the second
    // test turns them away. With ASCII pairs alone, each value below stays between 0 and 99, a
    // valid index of kCode128.
    if (digitos.isEmpty() || digitos.size() % 2 != 0 ||
        std::any_of(digitos.begin(), digitos.end(), [](QChar c) { return !c.isDigit() || c.unicode() > '9'; }))
        return QImage();
    QList<int> valores;
    // Set C packs two digits into one symbol, so "1234" becomes the values 12 and 34 and a key of
    // 44 digits takes 22 symbols.
    for (int i = 0; i < digitos.size(); i += 2)
        valores << digitos.mid(i, 2).toInt();
    // The checksum starts from the value of start C and adds each value times its position,
    // counted from 1. For "1234": 105 + 12 * 1 + 34 * 2 = 185, and 185 % 103 = 82, so kCode128[82]
    // is the check symbol.
    int soma = 105;
    for (int i = 0; i < valores.size(); ++i)
        soma += valores[i] * (i + 1);
    // The symbols are joined as one run of width digits in the order a scanner expects: start,
    // data, check, stop.
    QByteArray larguras(kStartC);
    for (int v : valores)
        larguras += kCode128[v];
    larguras += kCode128[soma % 103];
    larguras += kStop;
    // Ten blank modules on each side, the least quiet zone Code 128 asks for.
    constexpr int margem = 10;
    int total = 2 * margem;
    // The image is as wide as the widths add up to. A key of 44 digits needs 20 for the margins,
    // 11 for the start, 22 * 11 = 242 for the data, 11 for the check and 13 for the stop: 297
    // pixels.
    for (char c : larguras)
        total += c - '0';
    // One row of pixels is enough, because a bar code does not vary along its height.
    QImage imagem(total, 1, QImage::Format_Mono);
    // Index 1 is the white background and index 0 the bars, as the two colours set next define;
    // the loop below therefore draws bars and leaves spaces alone.
    imagem.fill(1);
    imagem.setColor(0, qRgb(0, 0, 0));
    imagem.setColor(1, qRgb(255, 255, 255));
    int x = margem;
    for (int i = 0; i < larguras.size(); ++i) {
        const int w = larguras[i] - '0';
        // Even positions are bars and odd ones spaces. This holds across the joined symbols
        // because each one before the stop has six widths, so the next starts on an even position
        // again.
        if (i % 2 == 0)
            for (int j = 0; j < w; ++j)
                imagem.setPixel(x + j, 0, 0);
        x += w;
    }
    return imagem;
}

} // namespace

// Reads the flag from the order category of the invoice's outgoing note. A null flag, a note
// without a category and an invoice without a note all give 0, which btnComprovanteClick treats as
// "not allowed".
int TF_eDoc::geraDocSemValidadeFiscal(int id_nota_fiscal)
{
    db::Query q;
    q.setSql(QStringLiteral("SELECT /*PRG# 8372*/ NVL(CP.GERA_DOC_SEM_VALIDADE_FISCAL, 0) G"
                            "  FROM KORVA_MAT.NOTA_SAIDA NS"
                            "  JOIN KORVA_VEN.CATEGORIA_PEDIDO CP"
                            "    ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO"
                            " WHERE NS.ID_NOTA_FISCAL = :id_nota_fiscal"));
    q.paramByName(QStringLiteral("id_nota_fiscal")).setAsInteger(id_nota_fiscal);
    q.open();
    return q.isEmpty() ? 0 : q.fieldByName(QStringLiteral("G")).asInteger();
}

// Checks the whole selection first, then asks which documents to print, and prints the receipts
// before the list of stubs. The order matters, as both runs write to key 13 of clausula_in. The
// receipts query reads its invoices from key 1, so that key must hold their ids by the time
// imprimeComprovante runs.
void TF_eDoc::btnComprovanteClick(QObject*)
{
    try {
        ui::Dialogs& d = ui::Dialogs::instance();
        db::Query& selecao = *selecionarNFe();
        if (selecao.isEmpty()) {
            d.warning(QStringLiteral("Nenhum Documento Selecionado para Impressão do Comprovante!"));
            return;
        }
        QStringList recusadas;
        for (selecao.first(); !selecao.eof(); selecao.next()) {
            const QString situacao = selecao.fieldByName(QStringLiteral("SITUACAO")).asString();
            // The tests run from cheap to costly: geraDocSemValidadeFiscal opens a query, and it
            // is reached just for a document that is neither 'A' nor 'C' and has issue form 1.
            // Such a document is refused when its category flag is 0; any other issue form passes.
            if (situacao != QLatin1String("A") && situacao != QLatin1String("C") &&
                selecao.fieldByName(QStringLiteral("FORMA_EMISSAO")).asInteger() == 1 &&
                geraDocSemValidadeFiscal(selecao.fieldByName(QStringLiteral("ID_NOTA_FISCAL")).asInteger()) == 0)
                recusadas << selecao.fieldByName(QStringLiteral("NUMERO")).asString();
        }
        // A single refused document stops the run for the entire selection, and the message lists
        // the numbers of all the refused ones.
        if (!recusadas.isEmpty()) {
            // Nothing is printed: the warning does not claim the others were.
            d.warning(QStringLiteral("Os Documentos ") + recusadas.join(QStringLiteral(", ")) +
                      QStringLiteral(" não serão impressos pois não se encontram Autorizados, Cancelados ou "
                                     "Denegados!"));
            return;
        }
        // Clears what an earlier run left, since imprimeComprovante adds order numbers to this key
        // without emptying it.
        LimpaClausulaIn(13);
        // The dialog stays alive until this block ends, so its check boxes and vVisualiza can
        // still be read after it has closed.
        auto dialogo = std::make_unique<TF_eDoc_Impressao_Comprovantes>(this);
        if (d.showModal(dialogo.get()) != QDialog::Accepted)
            return;
        // This 13 is the number of items per block, not the clausula_in key of the same value. An
        // invoice of 30 items gives blocks of 13, 13 and 4.
        if (dialogo->cbxComprovanteEntrega->isChecked())
            imprimeComprovante(13, dialogo->vVisualiza);
        if (dialogo->cbxRelacaoCanhotos->isChecked())
            imprimirRelacaoCanhotos(dialogo->vVisualiza);
    } catch (const ui::SilentAbort&) {
        throw;
    } catch (...) {
        // The receipts stop without a message box; a failed print or preview is a red line.
        exibirLog(QStringLiteral("Falha na impressão dos comprovantes: ") + ui::exceptionText(std::current_exception()),
                  Qt::red);
    }
}

// Builds the receipt report on the first call and returns the same object afterwards. Its query,
// bands and callbacks are reused by each run, so whatever changes between runs is reset in
// beforePrint or set again in bandOfRow.
print::PageReport& TF_eDoc::relatorioComprovante()
{
    if (m_comprovante)
        return *m_comprovante;
    Q_Comprovante = new db::Query(this);
    Q_Comprovante->setObjectName(QStringLiteral("Q_ComprovanteQuebra"));
    // The layout leans on the row order of this SQL. Within a block ORDEM puts the header (0)
    // before the items (1) and the footer (2); GRUPO 1 puts the traceability rows after every
    // receipt, with 'T' ahead of 'R'.
    Q_Comprovante->setSql(kSqlComprovante);
    m_comprovante = std::make_shared<print::PageReport>();
    print::PageReport& r = *m_comprovante;
    preparaRelatorio(r, QStringLiteral("ppComprovante"), Q_Comprovante, 5);
    // The block's header, its items and its footer, by the row's kind.
    auto cabecalho = std::make_shared<print::ReportBand>(QStringLiteral("cabecalho"));
    auto rodape = std::make_shared<print::ReportBand>(QStringLiteral("rodape"));
    cabecalho->height = 30;
    rodape->height = 30;
    // Items use the report's own detail band; the reference stays good inside bandOfRow because
    // the band belongs to the report.
    print::ReportBand& itens = r.detail;
    const print::ReportFont negrito = fonte(8, true);
    print::ReportElement* logo = logotipo(*cabecalho, QStringLiteral("imgLogo"), QRectF(0, 0, 28, 14));
    campo(*cabecalho, QStringLiteral("EMPRESA"), QRectF(30, 0, 110, 5), negrito);
    cabecalho->text(QStringLiteral("lblTitulo"), QRectF(30, 5, 110, 5), QStringLiteral("COMPROVANTE DE ENTREGA"),
                    fonte(10, true));
    // The text starts empty and is filled in by bandOfRow for each header row.
    print::ReportElement* via =
        cabecalho->text(QStringLiteral("lblVia"), QRectF(150, 0, 40, 5), QString(), negrito, Qt::AlignRight | Qt::AlignVCenter);
    cabecalho->text(QStringLiteral("lblNota"), QRectF(0, 16, 20, 5), QStringLiteral("NF-e:"), negrito);
    campo(*cabecalho, QStringLiteral("NUMERO"), QRectF(20, 16, 30, 5));
    campo(*cabecalho, QStringLiteral("DATA_EMISSAO"), QRectF(55, 16, 30, 5));
    campo(*cabecalho, QStringLiteral("CLIENTE"), QRectF(90, 16, 100, 5));
    cabecalho->text(QStringLiteral("lblBloco"), QRectF(150, 6, 20, 5), QStringLiteral("Folha"), negrito,
                    Qt::AlignRight | Qt::AlignVCenter);
    campo(*cabecalho, QStringLiteral("BLOCO"), QRectF(171, 6, 8, 5))->alignment = Qt::AlignRight | Qt::AlignVCenter;
    cabecalho->text(QStringLiteral("lblDe"), QRectF(179, 6, 4, 5), QStringLiteral("/"), negrito, Qt::AlignCenter);
    campo(*cabecalho, QStringLiteral("ULTIMO_BLOCO"), QRectF(183, 6, 7, 5));
    // One table gives the heading in the header band and the field in the item band the same x and
    // width, so the columns cannot drift apart. Positions are written as 0.0 and not 0: each tuple
    // must have the same type for the list to compile.
    for (const auto& [nome, titulo, x, w] :
         {std::tuple{"CODIGO_PRODUTO", "Código", 0.0, 20.0}, std::tuple{"DESCRICAO", "Descrição", 21.0, 89.0},
          std::tuple{"UNIDADE", "Un", 111.0, 10.0}, std::tuple{"QUANTIDADE", "Peso/Qtde", 122.0, 22.0},
          std::tuple{"VOLUMES", "Volumes", 145.0, 18.0}, std::tuple{"VALOR", "Valor", 164.0, 26.0}}) {
        cabecalho->text(QStringLiteral("lbl") + QLatin1String(nome), QRectF(x, 24, w, 5), QString::fromUtf8(titulo),
                        negrito);
        print::ReportElement* e = campo(itens, QLatin1String(nome), QRectF(x, 0, w, 5));
        // The columns from x = 122 on hold quantity, volumes and value; they align right so that
        // the digits line up. A column moved across this limit changes its alignment too.
        if (x >= 122)
            e->alignment = Qt::AlignRight | Qt::AlignVCenter;
    }
    rodape->text(QStringLiteral("lblTitulos"), QRectF(0, 1, 20, 5), QStringLiteral("Títulos:"), negrito);
    campo(*rodape, QStringLiteral("TITULOS"), QRectF(20, 1, 170, 5));
    // The dotted line shares its place, y = 7, with the totals below, so bandOfRow must enable one
    // or the other, never both.
    print::ReportElement* continua =
        rodape->text(QStringLiteral("lblContinua"), QRectF(0, 7, 190, 5), QStringLiteral("..............."));
    // Holds labels as well as fields, so that a footer without totals does not keep their
    // captions.
    std::vector<print::ReportElement*> totais;
    for (const auto& [nome, titulo, x] :
         {std::tuple{"TOTAL_ITENS", "Itens:", 0.0}, std::tuple{"TOTAL_VOLUMES", "Volumes:", 45.0},
          std::tuple{"TOTAL_PESO", "Peso:", 95.0}, std::tuple{"TOTAL_VALOR", "Total:", 140.0}}) {
        totais.push_back(rodape->text(QStringLiteral("lbl") + QLatin1String(nome), QRectF(x, 7, 16, 5),
                                      QString::fromUtf8(titulo), negrito));
        totais.push_back(campo(*rodape, QLatin1String(nome), QRectF(x + 16, 7, 28, 5)));
    }
    rodape->text(QStringLiteral("lblRecebemos"), QRectF(0, 14, 190, 5),
                 QStringLiteral("Recebemos os produtos constantes desta nota fiscal."));
    rodape->line(QStringLiteral("linAssinatura"), QRectF(110, 26, 80, 0));
    rodape->text(QStringLiteral("lblAssinatura"), QRectF(110, 26, 80, 4), QStringLiteral("Assinatura / Data"),
                 fonte(7), Qt::AlignCenter);

    // The traceability page: the slaughter days and SIF of the orders' boxes.
    auto tituloRastreio = std::make_shared<print::ReportBand>(QStringLiteral("tituloRastreabilidade"));
    auto rastreio = std::make_shared<print::ReportBand>(QStringLiteral("rastreabilidade"));
    tituloRastreio->height = 18;
    rastreio->height = 5;
    tituloRastreio->text(QStringLiteral("lblRastreabilidade"), QRectF(0, 0, 190, 6),
                         QStringLiteral("RESUMO DE RASTREABILIDADE"), fonte(10, true));
    tituloRastreio->text(QStringLiteral("lblRastreabilidadeLotes"), QRectF(0, 6, 190, 5),
                         QStringLiteral("Lotes de abate das caixas dos pedidos"), fonte(8));
    for (const auto& [nome, titulo, x, w] :
         {std::tuple{"PEDIDO_RASTREIO", "Pedido", 0.0, 30.0}, std::tuple{"DATA_ABATE", "Data de Abate", 31.0, 30.0},
          std::tuple{"SIF", "SIF", 62.0, 25.0}, std::tuple{"CAIXAS", "Caixas", 88.0, 25.0},
          std::tuple{"PESO_CAIXAS", "Peso Líquido (kg)", 114.0, 40.0}}) {
        tituloRastreio->text(QStringLiteral("lbl") + QLatin1String(nome), QRectF(x, 12, w, 5), QString::fromUtf8(titulo),
                             negrito);
        print::ReportElement* e = campo(*rastreio, QLatin1String(nome), QRectF(x, 0, w, 5));
        // From x = 88 on come the box count and the net weight, aligned right like the figures of
        // the receipt.
        if (x >= 88)
            e->alignment = Qt::AlignRight | Qt::AlignVCenter;
    }
    // It starts on a page of its own, after the last receipt.
    r.newPageBefore = [dados = Q_Comprovante](int row) {
        return dados->fieldByName(QStringLiteral("TIPO")).displayTextAt(row) == QLatin1String("T");
    };

    // The counter lives on the heap because beforePrint and bandOfRow share it and both run after
    // this method has returned.
    auto impressos = std::make_shared<int>(0);
    // The report object is kept between runs, so without this reset a second run would start with
    // the first one's logo flag and item count.
    r.beforePrint = [logo, impressos] {
        logo->tag = 0;
        *impressos = 0;
    };
    db::Query* dados = Q_Comprovante;
    // Chooses the band of a row and, before returning it, fills in the elements that vary. Header
    // and footer are single objects used again for each block, so these settings must be renewed
    // row by row.
    r.bandOfRow = [dados, cabecalho, rodape, &itens, logo, via, continua, totais, impressos, tituloRastreio,
                   rastreio](int row) -> const print::ReportBand* {
        const QString tipo = dados->fieldByName(QStringLiteral("TIPO")).displayTextAt(row);
        if (tipo == QLatin1String("T"))
            return tituloRastreio.get();
        if (tipo == QLatin1String("R"))
            return rastreio.get();
        if (tipo == QLatin1String("H")) {
            // The tag marks the logo as loaded, so LogotipoEmpresa is called once per run and not
            // for each header. Without a logo the image is a null one and the header is still
            // printed.
            if (logo->tag == 0) {
                logo->tag = 1;
                logo->image = LogotipoEmpresa().value_or(QImage());
            }
            via->text = *impressos == 0 ? QStringLiteral("1a. Via") : QStringLiteral("2a. Via");
            return cabecalho.get();
        }
        if (tipo == QLatin1String("I")) {
            ++*impressos;
            return &itens;
        }
        // The totals close the invoice's last block; the others go on.
        const bool ultimo = dados->fieldByName(QStringLiteral("ULTIMO")).valueAt(row).toInt() == 1;
        continua->enabled = !ultimo;
        // The totals are switched both on and off here, because the next invoice's first footer
        // uses the same elements as this one's last.
        for (print::ReportElement* e : totais)
            e->enabled = ultimo;
        return rodape.get();
    };
    return r;
}

// Prints or previews the receipts, with linhas items at most on each block. As a side effect it
// adds the receipts' order numbers to key 13 of clausula_in.
void TF_eDoc::imprimeComprovante(int linhas, bool Visualiza)
{
    print::PageReport& r = relatorioComprovante();
    // The query object is kept from earlier runs and may still be open; closing it first makes
    // open() read the invoices now under key 1 with the new block size.
    Q_Comprovante->close();
    Q_Comprovante->paramByName(QStringLiteral("linhas")).setAsInteger(linhas);
    Q_Comprovante->open();
    // The orders of the receipts, once each, as the receipts' traceability reads them.
    QSet<double> pedidos;
    // Reads by row number, which leaves the query's current record out of the matter.
    for (int row = 0; row < Q_Comprovante->recordCount(); ++row) {
        const QVariant pedido = Q_Comprovante->fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).valueAt(row);
        // Header rows repeat the order once per block, so an invoice of three blocks would insert
        // it three times without the set. Invoices without an order have a null here and are
        // skipped.
        if (Q_Comprovante->fieldByName(QStringLiteral("TIPO")).displayTextAt(row) == QLatin1String("H") &&
            !pedido.isNull() && !pedidos.contains(pedido.toDouble())) {
            pedidos.insert(pedido.toDouble());
            InsereClausulaIn(13, pedido.toDouble());
        }
    }
    // The receipt rows all stem from invoice items, so a selection of invoices without items ends
    // here with nothing printed and no message.
    if (Q_Comprovante->isEmpty())
        return;
    if (Visualiza)
        previewRelatorioCTe(r);
    else
        print::ReportPrinter::instance().print(r.generate(), r.title, 1);
}

// Fills key 13 with the selected invoices, builds the report on first use, and prints or previews
// one band per stub.
void TF_eDoc::imprimirRelacaoCanhotos(bool Visualiza)
{
    // imprimeComprovante may have just put order numbers under this same key. Left there, they
    // would be read as invoice ids and could bring in stubs of invoices that were not selected.
    LimpaClausulaIn(13);
    db::Query& selecao = *selecionarNFe();
    for (selecao.first(); !selecao.eof(); selecao.next())
        InsereClausulaIn(13, selecao.fieldByName(QStringLiteral("ID_NOTA_FISCAL")).asFloat());
    // Layout and query are built once; the steps after this block run each time.
    if (!m_canhotos) {
        Q_Canhotos = new db::Query(this);
        Q_Canhotos->setObjectName(QStringLiteral("Q_Canhotos"));
        Q_Canhotos->setSql(kSqlCanhotos);
        m_canhotos = std::make_shared<print::PageReport>();
        preparaRelatorio(*m_canhotos, QStringLiteral("ppCanhotos"), Q_Canhotos, 39);
        print::ReportBand& b = m_canhotos->detail;
        const print::ReportFont negrito = fonte(8, true);
        campo(b, QStringLiteral("EMPRESA"), QRectF(0, 0, 120, 5), negrito);
        campo(b, QStringLiteral("SERIE"), QRectF(150, 0, 40, 5), negrito);
        campo(b, QStringLiteral("NUMERO"), QRectF(150, 5, 40, 5), negrito);
        campo(b, QStringLiteral("CLIENTE"), QRectF(0, 5, 100, 5));
        campo(b, QStringLiteral("CNPJ_CLIENTE"), QRectF(100, 5, 45, 5));
        campo(b, QStringLiteral("DATA_EMISSAO"), QRectF(0, 10, 25, 5));
        campo(b, QStringLiteral("VALOR_TOTAL"), QRectF(25, 10, 30, 5))->alignment = Qt::AlignRight | Qt::AlignVCenter;
        campo(b, QStringLiteral("PLACA"), QRectF(60, 10, 25, 5));
        campo(b, QStringLiteral("ROMANEIO"), QRectF(85, 10, 20, 5));
        campo(b, QStringLiteral("PEDIDO"), QRectF(105, 10, 20, 5));
        campo(b, QStringLiteral("SITUACAO"), QRectF(125, 10, 25, 5));
        campo(b, QStringLiteral("REPRESENTANTE"), QRectF(0, 15, 100, 5));
        campo(b, QStringLiteral("ESPECIE_COBRANCA"), QRectF(100, 15, 50, 5));
        // The logo helper serves here to create an image element; its picture comes from
        // bandOfRow, row by row.
        print::ReportElement* barras = logotipo(b, QStringLiteral("imgCodigoBarras"), QRectF(0, 20, 130, 12));
        campo(b, QStringLiteral("CHAVE_ACESSO"), QRectF(0, 32, 130, 4), fonte(8));
        b.line(QStringLiteral("linCorte"), QRectF(0, 37, 190, 0));
        db::Query* dados = Q_Canhotos;
        // One image element serves all the stubs, so the bar code is replaced before each band is
        // returned. An invoice whose access key is blank or malformed gets a null image instead of
        // the previous stub's bars.
        m_canhotos->bandOfRow = [dados, barras, &b](int row) -> const print::ReportBand* {
            barras->image = codigoBarras(dados->fieldByName(QStringLiteral("CHAVE_ACESSO")).displayTextAt(row));
            return &b;
        };
    }
    // Key 13 has changed since any earlier run, so the query is read afresh.
    Q_Canhotos->close();
    Q_Canhotos->open();
    // Invoices of companies outside empresas_permitidas are dropped by the query, so even a filled
    // selection can end here without a list.
    if (Q_Canhotos->isEmpty())
        return;
    if (Visualiza)
        previewRelatorioCTe(*m_canhotos);
    else
        print::ReportPrinter::instance().print(m_canhotos->generate(), m_canhotos->title, 1);
}

} // namespace korva
