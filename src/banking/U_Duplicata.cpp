/*
 * Lays out a page that carries the same receivable title twice, one copy above the other, fed by a
 * single query. The constructor prepares the query, its display formats and the page, calls
 * montaVia once per copy, and installs a row hook that changes the logo. Elements are tied to the
 * query by column name, so renaming a column in the SQL means renaming it in the format lists and
 * in montaVia too. The selection the query reads from korva.clausula_in has to be in place before
 * it is opened.
 */
#include "banking/U_Duplicata.h"

#include "db/Field.h"
#include "db/Query.h"

namespace korva {

namespace {

// Titles linked to the invoice carry their own value; titles linked only to
// the invoice's order stand for the whole invoice.
const QString kDuplicata = QString::fromUtf8(R"sql(select /*PRG# 9070*/
       e.razao_social empresa,
       concat(e.endereco, ' ', e.numero) endereco_empresa,
       e.bairro bairro_empresa,
       concat(e.cidade, '-', e.uf, '             Fone ', e.fone) cidade_fone_empresa,
       concat('Insc. CNPJ: ', e.cgc, '             Insc. Est.: ', e.inscricao_estadual) cnpj_insc_empresa,
       n.nota_saida numero_fatura,
       n.valor_total valor_fatura,
       t.numero_titulo numero_duplicata,
       v.valor valor_duplicata,
       t.data_emissao,
       t.data_vencimento,
       t.desconto,
       t.data_desconto,
       c.razao_social sacado,
       concat(c.endereco, ' ', c.numero) endereco,
       c.cidade,
       c.uf,
       c.cep,
       c.inscricao_estadual,
       korva.formata_cnpj(c.cgc) cnpj,
       concat('**', korva.extenso(v.valor), '**') valor_extenso,
       n.sequencial_nota_saida,
       t.sequencial_titulo_receber,
       e.logotipo,
       concat('Reconheço (cemos) a exatidão desta DUPLICATA DE VENDA MERCANTIL, na importância acima que pagarei à ',
              e.razao_social, '., ou à sua ordem na praça e vencimento acima indicados.') mensagem
  from korva_fin.titulo_receber t
  join korva_fin.relacionamento_titulo_receber r on r.sequencial_titulo_receber = t.sequencial_titulo_receber
  join korva_fin.especie_cobranca ec on ec.id_especie_cobranca = t.id_especie_cobranca
  join korva_mat.nota_saida n
    on n.sequencial_nota_saida = r.sequencial_nota_saida
    or (r.sequencial_nota_saida is null and n.sequencial_pedido = r.sequencial_pedido)
  cross join lateral (select case when r.sequencial_nota_saida is null then n.valor_total
                                  else t.valor end valor) v
  join korva_fin.cliente c on c.codigo_cliente = n.codigo_cliente
  join korva_fis.empresa e on e.codigo_empresa = t.codigo_empresa
 where t.codigo_empresa in (select codigo_empresa from korva.empresas_permitidas)
   and n.sequencial_nota_saida in (select numero from korva.clausula_in where chave = 8)
 order by sacado, numero_fatura, data_vencimento)sql");

// Grouped thousands with two decimals; the part after the semicolon is the form for negative
// amounts.
const QString kValor = QStringLiteral("#,0.00;-#,0.00");
const QString kData = QStringLiteral("dd/mm/yyyy");

print::ReportFont fonte(double pt = 10, bool negrito = false, bool italico = false)
{
    return print::ReportFont{.pointSize = pt, .bold = negrito, .italic = italico};
}

} // namespace

TDuplicataPadrao::TDuplicataPadrao(QObject* parent) : QObject(parent)
{
    // Parented to this object, so Qt deletes the query with it.
    Q_Duplicata = new db::Query(this);
    Q_Duplicata->setObjectName(QStringLiteral("Q_Duplicata"));
    Q_Duplicata->setSql(kDuplicata);
    // Display formats are set on every open: the fields come with the result.
    Q_Duplicata->afterOpen = [](db::Dataset& q) {
        for (const char* c : {"valor_fatura", "valor_duplicata", "desconto"})
            q.fieldByName(QString::fromLatin1(c)).setDisplayFormat(kValor);
        for (const char* c : {"data_emissao", "data_vencimento", "data_desconto"})
            q.fieldByName(QString::fromLatin1(c)).setDisplayFormat(kData);
    };

    print::PageReport& r = ppRpDuplicata;
    r.title = QStringLiteral("Duplicata");
    r.dataset = Q_Duplicata;
    r.margins = QMarginsF(6.35, 6.35, 6.35, 6.35);
    // An empty result prints no page instead of a blank form.
    r.printIfEmpty = false;
    // With the other bands off, an A4 page keeps 297 - 2 × 6.35 = 284.3 mm of height, enough for
    // the detail band once but not twice.
    r.pageHeader.enabled = false;
    r.columnHeader.enabled = false;
    r.pageFooter.enabled = false;
    // Taller than half the page's room: one title per page.
    r.detail.height = 278.871;
    montaVia(0, 1);
    montaVia(kSegundaVia, 2);
    // The logo is the row's company's.
    r.bandOfRow = [this](int linha) -> const print::ReportBand* {
        // A fresh image for each row: a null or unreadable logo leaves it empty, so the company of
        // the row before does not show through. The value is taken by row number, not from the
        // query's current position.
        QImage logo;
        const int i = Q_Duplicata->fieldByName(QStringLiteral("logotipo")).index();
        const QVariant v = Q_Duplicata->valueAt(linha, i);
        if (!v.isNull())
            logo.loadFromData(v.toByteArray());
        // Both copies share the row's logo. The pointers were collected by montaVia, so the band's
        // elements must stay where they are once the layout is built.
        for (print::ReportElement* e : m_logos)
            e->image = logo;
        return &ppRpDuplicata.detail;
    };
}

void TDuplicataPadrao::montaVia(double topo, int via)
{
    print::ReportBand& b = ppRpDuplicata.detail;
    const QString n = QString::number(via);
    // Fixed text. The copy number closes the name, as in "ppLabelFatura1" and "ppLabelFatura2", so
    // that the two copies do not share names. The element is returned so that a caller can still
    // change its alignment.
    auto rotulo = [&](const char* nome, double x, double y, double w, const QString& t,
                      const print::ReportFont& f = fonte()) {
        return b.text(QString::fromLatin1(nome) + n, QRectF(x, topo + y, w, 4.5), t, f);
    };
    // Text taken from a column. The name is built from the column, "cidade" giving "DBcidade2" in
    // the second copy, so a column shown twice within one copy needs a name of its own.
    auto campo = [&](const char* coluna, double x, double y, double w, const print::ReportFont& f = fonte(),
                     Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter, double h = 4.5) {
        print::ReportElement* e =
            b.text(QStringLiteral("DB") + QString::fromLatin1(coluna) + n, QRectF(x, topo + y, w, h), {}, f, a);
        e->field = QString::fromLatin1(coluna);
        return e;
    };
    const Qt::Alignment direita = Qt::AlignRight | Qt::AlignVCenter;
    const Qt::Alignment centro = Qt::AlignHCenter | Qt::AlignVCenter;

    // Only the place of the logo is set here; the image arrives with each row through the
    // bandOfRow hook.
    print::ReportElement logo;
    logo.kind = print::ReportElement::Kind::Image;
    logo.name = QStringLiteral("ppDBImageLogo") + n;
    logo.rect = QRectF(2.1, topo + 3.2, 51.9, 28.0);
    m_logos.append(b.add(logo));

    campo("empresa", 61.4, 3.2, 133, fonte(12, true, true), Qt::AlignLeft | Qt::AlignVCenter, 5.5);
    campo("endereco_empresa", 61.4, 9.2, 133);
    campo("cidade_fone_empresa", 61.4, 14.0, 133);
    campo("cnpj_insc_empresa", 61.4, 18.8, 133, fonte(10, false, true));
    rotulo("ppLabelDataEmissao", 61.4, 24.6, 38, QStringLiteral("DATA DE EMISSÃO:"), fonte(10, true));
    campo("data_emissao", 100.0, 24.1, 35, fonte(12, true), Qt::AlignLeft | Qt::AlignVCenter, 5.5);

    rotulo("ppLabelFatura", 2.1, 34.1, 51, QStringLiteral("F A T U R A"), fonte(10, true))->alignment = centro;
    rotulo("ppLabelDuplicata", 55.0, 34.1, 61, QStringLiteral("D U P L I C A T A"), fonte(10, true))->alignment =
        centro;
    rotulo("ppLabelVencimento", 118.0, 35.5, 30, QStringLiteral("VENCIMENTO"), fonte(10, true))->alignment = centro;
    print::ReportElement* uso = b.text(QStringLiteral("ppLabelUsoInstituicao") + n, QRectF(150.0, topo + 34.1, 46, 9.5),
                                       QStringLiteral("Para uso da Instituição Financeira"), fonte(), centro);
    // The sentence is wider than its 46 mm box, which is two lines high.
    uso->wordWrap = true;

    rotulo("ppLabelValorFatura", 2.1, 39.7, 30, QStringLiteral("Valor R$"))->alignment = centro;
    rotulo("ppLabelNumeroFatura", 33.0, 39.7, 20, QStringLiteral("Número"))->alignment = centro;
    rotulo("ppLabelValorDuplicata", 55.0, 39.7, 30, QStringLiteral("Valor R$"))->alignment = centro;
    rotulo("ppLabelOrdem", 86.0, 39.7, 30, QStringLiteral("N° Ordem"))->alignment = centro;
    campo("valor_fatura", 2.1, 45.8, 30, fonte(), direita);
    campo("numero_fatura", 33.0, 45.8, 20, fonte(), centro);
    // For a title linked only to the order the query gives the invoice total here, so this box and
    // the invoice's show the same amount.
    campo("valor_duplicata", 55.0, 45.8, 30, fonte(), direita);
    campo("numero_duplicata", 86.0, 45.8, 30, fonte(), centro);
    campo("data_vencimento", 118.0, 45.8, 30, fonte(11, true), centro);

    rotulo("ppLabelDesconto", 2.1, 53.7, 23, QStringLiteral("Desconto de "));
    campo("desconto", 25.5, 53.7, 25, fonte(), direita);
    rotulo("ppLabelAte", 52.0, 53.7, 8, QStringLiteral("até"));
    campo("data_desconto", 60.5, 53.7, 25);

    // Five rows follow at this step: 59.8, 64.6, 69.4, 74.2 and 79.0. The last ends at 83.5, and
    // the next block is fixed at 85.0, so a sixth row would need the blocks below moved down.
    const double passo = 4.8;
    double y = 59.8;
    rotulo("ppLabelSacado", 2.1, y, 28, QStringLiteral("Nome Sacado:"));
    campo("sacado", 31.0, y, 164, fonte(10, true));
    y += passo;
    rotulo("ppLabelEndereco", 2.1, y, 28, QStringLiteral("Endereço:"));
    campo("endereco", 31.0, y, 164, fonte(10, true));
    y += passo;
    rotulo("ppLabelMunicipio", 2.1, y, 28, QStringLiteral("Município:"));
    campo("cidade", 31.0, y, 70, fonte(10, true));
    rotulo("ppLabelEstado", 103.0, y, 15, QStringLiteral("Estado:"));
    campo("uf", 118.5, y, 12, fonte(10, true));
    rotulo("ppLabelCep", 132.0, y, 10, QStringLiteral("Cep:"));
    campo("cep", 142.5, y, 30, fonte(10, true));
    y += passo;
    rotulo("ppLabelPraca", 2.1, y, 28, QStringLiteral("Praça Pagto.:"));
    // Same column twice: names must differ.
    b.text(QStringLiteral("DBpraca") + n, QRectF(31.0, topo + y, 164, 4.5), {}, fonte(10, true))->field =
        QStringLiteral("cidade");
    y += passo;
    rotulo("ppLabelCnpj", 2.1, y, 28, QStringLiteral("Insc. CNPJ N°:"));
    campo("cnpj", 31.0, y, 70, fonte(10, true));
    rotulo("ppLabelInscricao", 103.0, y, 28, QStringLiteral("Inscr. Est. N°:"));
    campo("inscricao_estadual", 131.5, y, 50, fonte(10, true));

    rotulo("ppLabelValorPor", 2.1, 85.0, 28, QStringLiteral("VALOR POR"), fonte(10, true));
    rotulo("ppLabelExtenso", 2.1, 89.5, 28, QStringLiteral("EXTENSO"), fonte(10, true));
    // Two lines high and aligned to the top, so that the wrapped amount runs beside both caption
    // lines, at 85.0 and 89.5.
    campo("valor_extenso", 31.0, 85.0, 164, fonte(), Qt::AlignLeft | Qt::AlignTop, 9.0)->wordWrap = true;
    campo("mensagem", 2.1, 96.0, 193, fonte(), Qt::AlignLeft | Qt::AlignTop, 10.0)->wordWrap = true;

    rotulo("ppLabelDataAceite", 2.1, 110.0, 70, QStringLiteral("Em ______/_______/_______"));
    rotulo("ppLabelDataAceite2", 2.1, 114.8, 70, QStringLiteral("Data do Aceite"), fonte(8))->alignment = centro;
    rotulo("ppLabelAssinaturaSacado", 100.0, 110.0, 95, QStringLiteral("_______________________________________"))
        ->alignment = centro;
    rotulo("ppLabelAssinaturaSacado2", 100.0, 114.8, 95, QStringLiteral("Assinatura do Sacado"), fonte(8))
        ->alignment = centro;
    // The heading already uses this column, and campo would give both elements the same name;
    // hence the new name set afterwards.
    campo("empresa", 2.1, 120.0, 193, fonte(12, true), centro, 5.5)->name = QStringLiteral("DBempresaEmitente") + n;
    rotulo("ppLabelAssinaturaEmitente", 2.1, 127.0, 193,
           QStringLiteral("________________________________________________________________________"))
        ->alignment = centro;
    rotulo("ppLabelAssinaturaEmitente2", 2.1, 131.8, 193, QStringLiteral("Assinatura do emitente"), fonte(8))
        ->alignment = centro;

    // Any via other than 1 is labelled as the second copy.
    rotulo("ppLabelVia", 175.0, 134.5, 20, via == 1 ? QStringLiteral("1ª Via") : QStringLiteral("2ª Via"),
           fonte(8, true))
        ->alignment = direita;
}

} // namespace korva
