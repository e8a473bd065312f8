/*
 * Builds the conference copy of a DANFE: the SQL that fetches invoices, instalments and items, and
 * the report layout that prints them. Display formatting is split: most amounts, dates and tax ids
 * leave the database as finished text, while instalment dates and values are formatted in C++ when
 * the report reaches their invoice. The invoice query drives the report, and the row callback
 * moves it to the current invoice, then reruns the other two queries with that invoice's id.
 * Column aliases in the SQL are the link to the layout, which binds its elements by those names,
 * so renaming one means changing both sides.
 */
#include "edoc/U_NFe_Danfe.h"

#include "db/Field.h"
#include "db/Query.h"
#include "print/PageReport.h"

#include <QStringList>

namespace korva {

// Two decimals with a decimal comma and no thousands separator: 1234.5 gives "1234,50", and NULL
// gives "0,00" rather than a blank. The argument is pasted between adjacent string literals, so it
// must itself be a literal holding a SQL expression, not a C++ variable. The pattern has room for
// twelve integer digits; PostgreSQL prints # signs for anything larger.
#define KORVA_VIRGULA(x) "replace(to_char(coalesce(" x ", 0), 'FM999999999990.00'), '.', ',')"
// Punctuates a tax id by its length: 14 digits "12345678000195" become "12.345.678/0001-95", 11
// digits "12345678901" become "123.456.789-01". Any other length passes unchanged, and NULL stays
// NULL through the ELSE. The value must arrive as bare digits, since punctuation already present
// would change the length and miss both cases. The backslashes are doubled for C++; the database
// receives single ones.
#define KORVA_DOC(x)                                                                                                   \
    "CASE length(" x ") WHEN 14 THEN regexp_replace(" x ", '(\\d{2})(\\d{3})(\\d{3})(\\d{4})(\\d{2})', '\\1.\\2.\\3/\\4-\\5')" \
    " WHEN 11 THEN regexp_replace(" x ", '(\\d{3})(\\d{3})(\\d{3})(\\d{2})', '\\1.\\2.\\3-\\4') ELSE " x " END"

// The invoices to print are not parameters: their ids must already be in KORVA.CLAUSULA_IN under
// the given key when the query is opened. An id listed twice there still selects its invoice once,
// because IN only tests membership. The key is an int appended as digits, so no text from outside
// enters the statement.
QString SqlDanfeNotas(int chave)
{
    // concat skips NULL parts but keeps the separators, so an address without a number still reads
    // "street,  - district". The carrier is a LEFT JOIN so that an invoice without one still
    // prints, with those boxes blank. Weights are formatted without coalesce, so a missing weight
    // stays blank where a missing amount shows "0,00". hora_saida is the clock when the query
    // runs, not a value stored with the invoice. The sort uses the view's own v.numero, not the
    // zero-padded output column of the same name.
    return QStringLiteral(
    "SELECT /*PRG#4520*/ v.id_nota_fiscal, v.situacao, v.fantasia_emitente,"
    "       concat(v.endereco_emitente, ', ', v.numero_emitente, ' - ', v.bairro_emitente) endereco_emitente,"
    "       concat(v.cep_emitente, ' - ', v.cidade_emitente, ' - ', v.uf_emitente) cidade_emitente,"
    "       concat('Fone: ', v.fone_emitente) fone_emitente,"
    "       lpad(v.numero::bigint::text, 8, '0') numero, v.serie, v.tipo_nf::text tipo_nf,"
    "       v.razao_social, " KORVA_DOC("v.documento_dest") " documento_dest,"
    "       to_char(v.data_emissao, 'DD/MM/YYYY') data_emissao, concat(v.endereco_dest, ', ', v.numero_dest) endereco_dest,"
    "       v.bairro_dest, v.cep_dest, to_char(v.data_saida_entrada, 'DD/MM/YYYY') data_saida, v.cidade_dest,"
    "       v.fone_dest, v.uf_dest, v.ie_dest, to_char(korva.sysdate(), 'HH24:MI:SS') hora_saida,"
    "       CASE v.indicador_pagamento WHEN 0 THEN 'PAGAMENTO A VISTA' WHEN 1 THEN 'PAGAMENTO A PRAZO'"
    "            WHEN 2 THEN 'OUTROS' END pagamento,"
    "       " KORVA_VIRGULA("v.base_icms") " base_icms, " KORVA_VIRGULA("v.valor_icms") " valor_icms,"
    "       " KORVA_VIRGULA("v.base_icms_st") " base_icms_st, " KORVA_VIRGULA("v.valor_icms_st") " valor_icms_st,"
    "       " KORVA_VIRGULA("v.valor_produtos") " valor_produtos, " KORVA_VIRGULA("v.valor_frete") " valor_frete,"
    "       " KORVA_VIRGULA("v.valor_seguro") " valor_seguro, " KORVA_VIRGULA("v.valor_desconto") " valor_desconto,"
    "       " KORVA_VIRGULA("v.valor_outras_despesas") " valor_outras, " KORVA_VIRGULA("v.valor_ipi") " valor_ipi,"
    "       " KORVA_VIRGULA("v.valor_total") " valor_total,"
    "       t.razao_social transportadora, v.modalidade_frete::text modalidade_frete, v.placa_veiculo, v.uf_veiculo,"
    "       " KORVA_DOC("korva.so_numero(t.cgc)") " documento_transportadora,"
    "       concat(t.endereco, ' ', t.numero) endereco_transportadora, t.cidade cidade_transportadora,"
    "       t.uf uf_transportadora, t.inscricao_estadual ie_transportadora,"
    "       v.quantidade_volumes::bigint::text quantidade_volumes, v.especie_volumes, v.marca_volumes,"
    "       replace(to_char(v.peso_bruto, 'FM999999990.000'), '.', ',') peso_bruto,"
    "       replace(to_char(v.peso_liquido, 'FM999999990.000'), '.', ',') peso_liquido,"
    "       v.informacoes_complementares"
    "  FROM korva_nfe.vw_nfe2 v"
    "  LEFT JOIN korva_ven.transportadora t ON t.sequencial_transportadora = v.sequencial_transportadora"
    " WHERE v.id_nota_fiscal IN (SELECT NUMERO FROM KORVA.CLAUSULA_IN WHERE CHAVE = ") +
           QString::number(chave) + QStringLiteral(") ORDER BY v.numero, v.id_nota_fiscal");
}

// The same statement with the key fixed at 2; callers that keep their ids under another key build
// theirs with the function. It is filled during static initialization, so the initializer of a
// global in another source file must not depend on it.
const QString kSqlDanfeNotas = SqlDanfeNotas(2);

// Expects :id_nota_fiscal to be set before each opening. The due date and the value come back as
// typed data, since the row callback turns them into text. Sorting by due date, then number, fixes
// the order in which the instalments are strung together on the page.
const QString kSqlDanfeFaturas = QStringLiteral(
    "SELECT /*PRG#4520*/ d.numero, d.data_vencimento::date vencimento, d.valor"
    "  FROM korva_nfe.vw_fatura2 f JOIN korva_nfe.nota_fiscal_duplicata d ON d.id_nota_fiscal = f.id_nota_fiscal"
    " WHERE f.id_nota_fiscal = :id_nota_fiscal ORDER BY d.data_vencimento, d.numero");

// Also run once per invoice through :id_nota_fiscal. The aliases must match the field names in the
// column table of the layout. The unit price is the one figure not passed through the two-decimal
// macro: it keeps ten decimals as a number, because rounding it to cents could make quantity times
// price disagree with the line total.
const QString kSqlDanfeItens = QStringLiteral(
    "SELECT /*PRG#4520*/ i.codigo_produto, i.descricao, i.ncm, i.tag_icms cst, i.cfop, i.unidade_comercial,"
    "       " KORVA_VIRGULA("i.quantidade") " quantidade, i.valor_unitario::numeric(21,10) valor_unitario,"
    "       " KORVA_VIRGULA("i.valor_total") " valor_total, " KORVA_VIRGULA("i.base_icms") " base_icms,"
    "       " KORVA_VIRGULA("i.valor_icms") " valor_icms, " KORVA_VIRGULA("i.valor_ipi") " valor_ipi,"
    "       " KORVA_VIRGULA("i.aliquota_icms") " aliquota_icms, " KORVA_VIRGULA("i.aliquota_ipi") " aliquota_ipi"
    "  FROM korva_nfe.vw_item_nfe2 i WHERE i.id_nota_fiscal = :id_nota_fiscal ORDER BY i.sequencia");

namespace {

print::ReportFont fonte(double pontos, bool negrito = false)
{
    // Members not set here keep the defaults of ReportFont.
    print::ReportFont f;
    f.pointSize = pontos;
    f.bold = negrito;
    return f;
}

// A caption over a field of the band's row.
void campo(print::ReportBand& b, const QString& nome, const QString& titulo, double x, double y, double w,
           const QString& field)
{
    // The caption takes 3 units and the value the 4 below it, so a box is 7 high. That is why the
    // rows of boxes further down step by 7, as in y 24, 31, 38. The caption's element name is the
    // value's name plus "_T", which keeps the two distinct within the band.
    b.text(nome + QStringLiteral("_T"), QRectF(x, y, w, 3), titulo, fonte(5));
    print::ReportElement* e = b.text(nome, QRectF(x, y + 3, w, 4), {}, fonte(7));
    e->field = field;
}

} // namespace

// The caller supplies queries that already carry their SQL, and opens the invoice query itself;
// only the instalment and item queries are opened here, from the callback. The report stores the
// addresses of the queries and the callback captures them and the report by reference, so all four
// must outlive the printing, and a copy of the report would still act on the original. Elements
// are added without clearing what the bands already hold, so call it once per report.
void MontaDanfeConferencia(print::PageReport& r, db::Query& notas, db::Query& faturas, db::Query& itens,
                           const QString& tarja1, const QString& tarja2, const QString& tarja3)
{
    r.title = QStringLiteral("DANFE de conferência");
    r.dataset = &notas;
    r.printIfEmpty = false;
    print::ReportBand& d = r.detail;
    d.name = QStringLiteral("nota");
    // The layout is 190 wide, and its lowest element, the additional information box, ends at 108
    // + 36 = 144, inside this height. Anything placed lower needs a taller band.
    d.height = 150;

    // Issuer beside the logo (the screen that prints it loads it), number, entry or exit.
    print::ReportElement logo;
    logo.kind = print::ReportElement::Kind::Image;
    logo.name = QStringLiteral("ppImageLogo");
    logo.rect = QRectF(0, 0, 30, 18);
    d.add(logo);
    d.text(QStringLiteral("DBFANTASIA"), QRectF(32, 0, 78, 6), {}, fonte(11, true))->field =
        QStringLiteral("fantasia_emitente");
    d.text(QStringLiteral("DBENDERECO"), QRectF(32, 6, 78, 4), {}, fonte(7))->field = QStringLiteral("endereco_emitente");
    d.text(QStringLiteral("DBCIDADE"), QRectF(32, 10, 78, 4), {}, fonte(7))->field = QStringLiteral("cidade_emitente");
    d.text(QStringLiteral("DBFONE"), QRectF(32, 14, 78, 4), {}, fonte(7))->field = QStringLiteral("fone_emitente");
    d.text(QStringLiteral("LSaida"), QRectF(112, 0, 30, 4), QStringLiteral("Saída: 1"), fonte(7));
    d.text(QStringLiteral("LEntrada"), QRectF(112, 4, 30, 4), QStringLiteral("Entrada: 2"), fonte(7));
    d.text(QStringLiteral("DBTIPO"), QRectF(142, 0, 8, 8), {}, fonte(11, true))->field = QStringLiteral("tipo_nf");
    d.text(QStringLiteral("LNumero"), QRectF(112, 9, 12, 4), QStringLiteral("No."), fonte(8, true));
    d.text(QStringLiteral("DBNUMERO"), QRectF(124, 9, 30, 4), {}, fonte(8, true))->field = QStringLiteral("numero");
    d.text(QStringLiteral("LSerie"), QRectF(112, 13, 12, 4), QStringLiteral("Série:"), fonte(8, true));
    d.text(QStringLiteral("DBSERIE"), QRectF(124, 13, 30, 4), {}, fonte(8, true))->field = QStringLiteral("serie");

    // The stripe: what this copy is.
    d.text(QStringLiteral("ppLabel1"), QRectF(155, 0, 35, 6), tarja1, fonte(10, true), Qt::AlignCenter);
    d.text(QStringLiteral("ppLabel2"), QRectF(155, 6, 35, 6), tarja2, fonte(10, true), Qt::AlignCenter);
    d.text(QStringLiteral("ppLabel3"), QRectF(155, 12, 35, 6), tarja3, fonte(10, true), Qt::AlignCenter);

    d.text(QStringLiteral("LDestinatario"), QRectF(0, 20, 190, 4), QStringLiteral("Destinatário/Remetente"), fonte(7, true));
    campo(d, QStringLiteral("DBRAZAO"), QStringLiteral("NOME/RAZÂO SOCIAL"), 0, 24, 110, QStringLiteral("razao_social"));
    campo(d, QStringLiteral("DBDOCUMENTO"), QStringLiteral("CNPJ/CPF"), 110, 24, 45, QStringLiteral("documento_dest"));
    campo(d, QStringLiteral("DBEMISSAO"), QStringLiteral("DATA DA EMISSÂO"), 155, 24, 35, QStringLiteral("data_emissao"));
    campo(d, QStringLiteral("DBENDERECO_DEST"), QStringLiteral("ENDEREÇO"), 0, 31, 90, QStringLiteral("endereco_dest"));
    campo(d, QStringLiteral("DBBAIRRO"), QStringLiteral("BAIRRO/ DISTRITO"), 90, 31, 45, QStringLiteral("bairro_dest"));
    campo(d, QStringLiteral("DBCEP"), QStringLiteral("CEP"), 135, 31, 20, QStringLiteral("cep_dest"));
    campo(d, QStringLiteral("DBSAIDA"), QStringLiteral("DATA DE SAÍDA/ENTRADA"), 155, 31, 35, QStringLiteral("data_saida"));
    campo(d, QStringLiteral("DBMUNICIPIO"), QStringLiteral("MINICIPIO"), 0, 38, 70, QStringLiteral("cidade_dest"));
    campo(d, QStringLiteral("DBFONE_DEST"), QStringLiteral("FONE/FAX"), 70, 38, 35, QStringLiteral("fone_dest"));
    campo(d, QStringLiteral("DBUF"), QStringLiteral("UF"), 105, 38, 10, QStringLiteral("uf_dest"));
    campo(d, QStringLiteral("DBIE"), QStringLiteral("INSCRIÇÃO ESTADUAL"), 115, 38, 40, QStringLiteral("ie_dest"));
    campo(d, QStringLiteral("DBHORA"), QStringLiteral("HORA DE SAÍDA"), 155, 38, 35, QStringLiteral("hora_saida"));

    d.text(QStringLiteral("LFatura"), QRectF(0, 46, 60, 4), QStringLiteral("Fatura / Duplicata"), fonte(7, true));
    d.text(QStringLiteral("DBPAGAMENTO"), QRectF(60, 46, 60, 4), {}, fonte(7))->field = QStringLiteral("pagamento");
    // Has no bound field: the callback writes its text for each invoice through this pointer. The
    // pointer is kept while further elements are added to the band and until printing ends, so it
    // relies on the band leaving its elements where they are. Wrapping lets several instalments
    // share the 190 by 8 box.
    print::ReportElement* parcelas = d.text(QStringLiteral("Faturas"), QRectF(0, 50, 190, 8), {}, fonte(7));
    parcelas->wordWrap = true;

    d.text(QStringLiteral("LImposto"), QRectF(0, 59, 190, 4), QStringLiteral("Cálculo do Imposto"), fonte(7, true));
    campo(d, QStringLiteral("DBBASE_ICMS"), QStringLiteral("BASE DE CÁLCULO DO ICMS"), 0, 63, 38, QStringLiteral("base_icms"));
    campo(d, QStringLiteral("DBVALOR_ICMS"), QStringLiteral("VALOR DO ICMS"), 38, 63, 38, QStringLiteral("valor_icms"));
    campo(d, QStringLiteral("DBBASE_ST"), QStringLiteral("BASE DE CÁLCULO ICMS ST"), 76, 63, 38, QStringLiteral("base_icms_st"));
    campo(d, QStringLiteral("DBVALOR_ST"), QStringLiteral("VALOR DO ICMS ST"), 114, 63, 38, QStringLiteral("valor_icms_st"));
    campo(d, QStringLiteral("DBPRODUTOS"), QStringLiteral("VALOR TOTAL DOS PRODUTOS"), 152, 63, 38, QStringLiteral("valor_produtos"));
    campo(d, QStringLiteral("DBFRETE"), QStringLiteral("VALOR DO FRETE"), 0, 70, 32, QStringLiteral("valor_frete"));
    campo(d, QStringLiteral("DBSEGURO"), QStringLiteral("VALOR DO SEGURO"), 32, 70, 32, QStringLiteral("valor_seguro"));
    campo(d, QStringLiteral("DBDESCONTO"), QStringLiteral("DESCONTO"), 64, 70, 32, QStringLiteral("valor_desconto"));
    campo(d, QStringLiteral("DBOUTRAS"), QStringLiteral("OUTRAS DESPESAS"), 96, 70, 32, QStringLiteral("valor_outras"));
    campo(d, QStringLiteral("DBIPI"), QStringLiteral("VALOR DO IPI"), 128, 70, 30, QStringLiteral("valor_ipi"));
    campo(d, QStringLiteral("DBTOTAL"), QStringLiteral("VALOR TOTAL DA NOTA"), 158, 70, 32, QStringLiteral("valor_total"));

    d.text(QStringLiteral("LTransporte"), QRectF(0, 78, 190, 4), QStringLiteral("Transportador / Volumes Transportados"),
           fonte(7, true));
    campo(d, QStringLiteral("DBTRANSPORTADORA"), QStringLiteral("NOME/RAZÃO SOCIAL"), 0, 82, 80, QStringLiteral("transportadora"));
    campo(d, QStringLiteral("DBMODALIDADE"), QStringLiteral("FRETE POR CONTA"), 80, 82, 25, QStringLiteral("modalidade_frete"));
    campo(d, QStringLiteral("DBPLACA"), QStringLiteral("PLACA DO VEÍCULO"), 105, 82, 25, QStringLiteral("placa_veiculo"));
    campo(d, QStringLiteral("DBUF_PLACA"), QStringLiteral("UF"), 130, 82, 10, QStringLiteral("uf_veiculo"));
    campo(d, QStringLiteral("DBDOC_TRANSP"), QStringLiteral("CNPJ/CPF"), 140, 82, 50, QStringLiteral("documento_transportadora"));
    campo(d, QStringLiteral("DBEND_TRANSP"), QStringLiteral("ENDEREÇO"), 0, 89, 80, QStringLiteral("endereco_transportadora"));
    campo(d, QStringLiteral("DBMUN_TRANSP"), QStringLiteral("MUNICÍPIO"), 80, 89, 50, QStringLiteral("cidade_transportadora"));
    campo(d, QStringLiteral("DBUF_TRANSP"), QStringLiteral("UF"), 130, 89, 10, QStringLiteral("uf_transportadora"));
    campo(d, QStringLiteral("DBIE_TRANSP"), QStringLiteral("INSCRIÇÃO ESTADUAL"), 140, 89, 50, QStringLiteral("ie_transportadora"));
    campo(d, QStringLiteral("DBQUANTIDADE"), QStringLiteral("QUANTIDADE"), 0, 96, 30, QStringLiteral("quantidade_volumes"));
    campo(d, QStringLiteral("DBESPECIE"), QStringLiteral("ESPÉCIE"), 30, 96, 40, QStringLiteral("especie_volumes"));
    campo(d, QStringLiteral("DBMARCA"), QStringLiteral("MARCA"), 70, 96, 40, QStringLiteral("marca_volumes"));
    campo(d, QStringLiteral("DBPESO_BRUTO"), QStringLiteral("PESO BRUTO"), 110, 96, 40, QStringLiteral("peso_bruto"));
    campo(d, QStringLiteral("DBPESO_LIQUIDO"), QStringLiteral("PESO LÍQUIDO"), 150, 96, 40, QStringLiteral("peso_liquido"));

    d.text(QStringLiteral("LDadosAdicionais"), QRectF(0, 104, 190, 4), QStringLiteral("Dados Adicionais"), fonte(7, true));
    // Free text of unpredictable length, hence the small font and the wrapping. Its width of 130
    // leaves x 132 to 190 for the tax authority's box.
    print::ReportElement* inf = d.text(QStringLiteral("DBINFORMACOES"), QRectF(0, 108, 130, 36), {}, fonte(6));
    inf->field = QStringLiteral("informacoes_complementares");
    inf->wordWrap = true;
    d.text(QStringLiteral("LFisco"), QRectF(132, 108, 58, 4), QStringLiteral("Reservado ao Fisco"), fonte(6));

    // The items of the invoice.
    r.sub.dataset = &itens;
    print::ReportBand& h = r.sub.header;
    h.height = 9;
    h.text(QStringLiteral("LProdutos"), QRectF(0, 0, 190, 4), QStringLiteral("Dados do Produto/Serviço"), fonte(7, true));
    // One table entry feeds both the caption in the header and the cell in the item row, so the
    // two cannot drift apart. campo is at once the query's column name and the tail of the element
    // names.
    struct Coluna {
        const char* titulo;
        const char* campo;
        double x, w;
    };
    // Each x is the previous x plus its width (0 + 16 = 16, 16 + 52 = 68), and the last column
    // ends at 183 + 7 = 190, the page width used above. Widening one column means narrowing
    // another and shifting every x between them.
    static const Coluna colunas[] = {
        {"Cod. Prod.", "codigo_produto", 0, 16},       {"Descriçao do Produto/Serviço", "descricao", 16, 52},
        {"NCM/SH", "ncm", 68, 13},                     {"CST", "cst", 81, 7},
        {"CFOP", "cfop", 88, 8},                       {"Unid.", "unidade_comercial", 96, 8},
        {"Qtd.", "quantidade", 104, 14},               {"Vlr. Unit.", "valor_unitario", 118, 14},
        {"Vlr. Total", "valor_total", 132, 14},        {"BC. ICMS", "base_icms", 146, 12},
        {"Vlr. ICMS", "valor_icms", 158, 10},          {"Vlr. IPI", "valor_ipi", 168, 8},
        {"ICMS", "aliquota_icms", 176, 7},             {"IPI", "aliquota_ipi", 183, 7},
    };
    for (const Coluna& c : colunas) {
        // Captions sit at y 4, under the section title that occupies 0 to 4. The titles hold
        // accented letters and are decoded as UTF-8; the field names are plain ASCII, so Latin-1
        // is enough for them.
        h.text(QStringLiteral("L_") + QLatin1String(c.campo), QRectF(c.x, 4, c.w, 4), QString::fromUtf8(c.titulo), fonte(5));
        print::ReportElement* e =
            r.sub.detail.text(QStringLiteral("DB_") + QLatin1String(c.campo), QRectF(c.x, 0, c.w, 4), {}, fonte(6));
        e->field = QLatin1String(c.campo);
    }
    r.sub.detail.name = QStringLiteral("item");
    // Equal to the cell height, so item rows follow one another without a gap.
    r.sub.detail.height = 4;
    r.sub.footer.height = 4;

    // Each invoice reopens its instalments and items.
    r.bandOfRow = [&r, &notas, &faturas, &itens, parcelas](int row) -> const print::ReportBand* {
        // The report counts rows from 0 and the dataset from 1, so row 0 is record 1. The move
        // must come before the id is read, or the instalments and items would belong to another
        // invoice.
        notas.setRecNo(row + 1);
        const QVariant id = notas.fieldByName(QStringLiteral("id_nota_fiscal")).value();
        // Closed first so that opening again runs the query with the new id instead of keeping the
        // previous invoice's rows.
        faturas.close();
        faturas.paramByName(QStringLiteral("id_nota_fiscal")).setValue(id);
        faturas.open();
        QStringList texto;
        // A value of 1234.5 prints as "1234,50": QString::number writes a dot whatever the locale,
        // and the replace makes it a comma. Passing the three strings to a single arg call keeps a
        // percent sign inside the instalment number from being taken as a placeholder.
        for (faturas.first(); !faturas.eof(); faturas.next())
            texto << QStringLiteral("%1  %2  %3")
                         .arg(faturas.fieldByName(QStringLiteral("numero")).asString(),
                              faturas.fieldByName(QStringLiteral("vencimento")).asDateTime().toString(QStringLiteral("dd/MM/yyyy")),
                              QString::number(faturas.fieldByName(QStringLiteral("valor")).asFloat(), 'f', 2)
                                  .replace(u'.', u','));
        // Assigned even when the list is empty, so an invoice without instalments clears the text
        // left by the one before.
        parcelas->text = texto.join(QStringLiteral("    "));
        itens.close();
        itens.paramByName(QStringLiteral("id_nota_fiscal")).setValue(id);
        itens.open();
        // The same band serves every invoice; what differs is the data prepared above, which is
        // why both queries are reopened before returning.
        return &r.detail;
    };
}

} // namespace korva
