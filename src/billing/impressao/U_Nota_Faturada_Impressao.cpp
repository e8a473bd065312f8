/*
 * Prints the invoices selected in the list and, for documents without fiscal validity, a report
 * built in memory. b_imprime_notaClick checks the selection, collects the keys, compares order and
 * title values, asks for the first number and then runs the electronic generator, the document
 * report and the configured layout as the environment demands. criaImpressao has to run first, as
 * it creates the queries and the report the press uses. The keys stored under key 0 of the clause
 * table link the steps: the report's query reads them, and the update that marks the documents as
 * printed reads them again.
 */
#include "billing/nota_faturada/U_Nota_Faturada.h"

#include "billing/execucao/U_Faturamento_Mensagem.h"
#include "billing/faturamento/U_Faturamento.h"
#include "billing/impressao/U_Numero_Nota.h"
#include "core/TabelaExportacoes.h"
#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Format.h"
#include "db/MemTable.h"
#include "db/Query.h"
#include "db/Session.h"
#include "edoc/U_NFe.h"
#include "framework/U_Preview.h"
#include "print/PageReport.h"
#include "ui/Abort.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"

#include <QPalette>
#include <QLabel>
#include <QPushButton>

namespace korva {

namespace {

const QString kSelecione = QStringLiteral("ATENÇÃO: É necessário selecionar a(s) nota(s) !");
const QString kNumeroInvalido = QStringLiteral("Número Inválido!");
const QString kNumeroExiste = QStringLiteral(" Já existe uma Nota impressa com este mesmo número!");
// %1 is the limit and %2 the number of selected invoices that would go to the generator.
const QString kMaisQueNfe = QStringLiteral("Selecione no máximo %1 notas para gerar as NF-e de uma vez "
                                           "(%2 selecionadas).");
const QString kValor = QStringLiteral("###,###,##0.00");
const QString kValorRelatorio = QStringLiteral("#,0.00;-#,0.00");

// One row for each document among the keys under key 0 whose category is marked as having no
// fiscal validity. The carrier is joined from the left, so a document without one still prints; a
// missing customer, load list, category or company drops it. The number is padded to eight digits,
// 123 becoming 00000123. The freight codes C and F become 1 and 2, which the legend in the footer
// explains. The departure time is the database's clock at the time of the print, not a stored
// value.
const QString kDoc = QString::fromUtf8(R"sql(select /*PRG#4492*/ n.sequencial_nota_saida,
       to_char(n.nota_saida,'FM00000000') nota_saida,
       n.serie serie,
       n.data_emissao,
       n.data_saida,
       to_char(korva.sysdate(),'HH24:MI') hora_saida,
       e.razao_social razao_social_empresa,
       concat(e.endereco,' ',e.numero,' - ',e.bairro) endereco_empresa,
       concat('CEP ',e.cep,'    ',e.cidade,' - ',e.uf) endereco_empresa_2,
       concat('Fone ',e.fone,'    Fax ',e.fax) fone_empresa,
       concat('Site ',e.home_page) site_empresa,
       c.codigo_cliente,
       c.razao_social razao_social_cliente,
       c.cgc cgc_cliente,
       c.inscricao_estadual inscricao_estadual_cliente,
       c.endereco endereco_cliente,
       c.numero numero_cliente,
       c.cep cep_cliente,
       c.bairro bairro_cliente,
       c.cidade cidade_cliente,
       c.uf uf_cliente,
       c.fone fone_cliente,
       t.razao_social razao_social_transportadora,
       decode(n.tipo_frete,'C',1,'F',2) tipo_frete,
       r.placa_veiculo,
       r.uf_placa,
       t.cgc cnpj_transportadora,
       concat(t.endereco,' ',t.numero) endereco_transportadora,
       t.cidade cidade_transportadora,
       t.uf uf_transportadora,
       t.inscricao_estadual ie_transportadora,
       n.quantidade_volumes,
       n.especie_volumes,
       n.marca,
       n.peso_bruto,
       n.peso_liquido,
       n.valor_total,
       n.total_produtos
  from korva_mat.nota_saida n
       left join korva_ven.transportadora t
              on t.sequencial_transportadora = n.sequencial_transportadora,
       korva_fin.cliente c,
       korva_ven.romaneio r,
       korva_ven.categoria_pedido cp,
       korva_fis.empresa e
 where n.codigo_cliente = c.codigo_cliente
   and n.sequencial_romaneio = r.sequencial_romaneio
   and n.sequencial_categoria_pedido = cp.sequencial_categoria_pedido
   and e.codigo_empresa = n.codigo_empresa
   and cp.gera_doc_sem_validade_fiscal = 1
   and n.sequencial_nota_saida         in (select numero from korva.clausula_in where chave = 0)
 order by n.nota_saida)sql");

// For the units m2 and lt the quantity takes the place of the net weight, in the weight column and
// in the total. With quantity 10, net weight 25 and unit value 2, an m2 item totals 20 and an item
// sold by weight 50.
const QString kItem = QString::fromUtf8(R"sql(select /*PRG#4492*/ pr.codigo_produto,
       pr.descricao,
       isp.quantidade,
       pr.codigo_unidade_medida,
       case when(trim(pr.codigo_unidade_medida) in ('m2','lt')) then isp.quantidade else isp.peso_liquido end peso,
       isp.valor_unitario,
       isp.situacao_tributaria_icms,
       isp.aliquota_icms_nfe,
       case when(trim(pr.codigo_unidade_medida) in ('m2','lt')) then isp.quantidade else isp.peso_liquido end * isp.valor_unitario total_item
  from korva_mat.item_saida_produto isp,
       korva_ven.produto pr
 where isp.sequencial_produto = pr.sequencial_produto
   and isp.sequencial_nota_saida = :sequencial_nota
 order by isp.sequencial_item_saida_produto)sql");

// A title counts when it is linked to the invoice or to its order, but a link that names another
// invoice is left out. The value is multiplied by its index on the invoice's date, or by 1 if
// there is none: 100 at 5.2 prints as 520. The sort is by the due date shown, then by title
// number.
const QString kTit = QString::fromUtf8(R"sql(select /*PRG#4492*/ t.numero_titulo ndup,
       case when ec.impressao_vencimento_fat = 'o' then t.data_vencimento_original
            else t.data_vencimento end dvenc,
       t.valor * nvl(korva_fin.valor_indice(t.codigo_indice, n.data_emissao),1) vdup
  from korva_mat.nota_saida n,
       korva_fin.relacionamento_titulo_receber r,
       korva_fin.titulo_receber t
       left join korva_fin.especie_cobranca ec
              on ec.id_especie_cobranca = t.id_especie_cobranca
 where n.sequencial_nota_saida = :sequencial_nota
   and (r.sequencial_pedido = n.sequencial_pedido
        or r.sequencial_nota_saida = n.sequencial_nota_saida)
   and nvl(r.sequencial_nota_saida, n.sequencial_nota_saida) = n.sequencial_nota_saida
   and r.sequencial_titulo_receber = t.sequencial_titulo_receber
 order by 2, 1)sql");

const QString kConferePedido = QString::fromUtf8(R"sql(SELECT ns.sequencial_pedido,
       ns.valor_total valor_1
  FROM korva_mat.nota_saida ns
 WHERE ns.sequencial_pedido = :sequencial_pedido)sql");

// valor is cut to whole units, valor_1 keeps the cents; the check in b_imprime_notaClick compares
// valor_1 with the column of the same name in kConferePedido.
const QString kConfereTitulo = QString::fromUtf8(R"sql(select /*PRG#4492*/ trunc(sum(t.valor)) valor, sum(t.valor) valor_1
  from korva_fin.relacionamento_titulo_receber r,
       korva_fin.titulo_receber t
 where r.sequencial_pedido = :sequencial_pedido
   and r.sequencial_titulo_receber = t.sequencial_titulo_receber)sql");

// Uses the same keys and the same category condition as kDoc, so that what is marked is what was
// printed. The keys under key 0 must not change between the two. Other selected invoices keep
// their status.
const QString kMarcaDocumentos = QString::fromUtf8(R"sql(update /*PRG 4492*/ korva_mat.nota_saida n set situacao = 'I'
 where n.sequencial_nota_saida in (select numero from korva.clausula_in where chave = 0)
   and n.sequencial_categoria_pedido in (select c.sequencial_categoria_pedido
                                           from korva_ven.categoria_pedido c
                                          where c.gera_doc_sem_validade_fiscal = 1))sql");

db::Query* consulta(QObject* pai, const char* nome, const QString& sql)
{
    // Owned by pai and left closed; the code that needs the rows opens it.
    auto* q = new db::Query(pai);
    q->setObjectName(QString::fromLatin1(nome));
    q->setSql(sql);
    return q;
}

QString texto(db::Dataset& q, const char* campo) { return q.fieldByName(QString::fromLatin1(campo)).asString(); }
double numero(db::Dataset& q, const char* campo) { return q.fieldByName(QString::fromLatin1(campo)).asFloat(); }

// Takes the branch as an argument because the press looks it up for the company of each invoice,
// and one selection may hold several companies.
bool Frigorifico(const QString& ramo) { return ramo == QStringLiteral("FRIG") || ramo == QStringLiteral("SOAP"); }

// While the selection is walked the list stays still; whichever way the walk
// ends, it is back on the row it started from.
struct Percurso {
    db::Dataset& q;
    db::Bookmark atual;
    // The bookmark is taken before anything moves, and the controls are switched off last.
    explicit Percurso(db::Dataset& d) : q(d), atual(d.bookmark()) { q.disableControls(); }
    ~Percurso()
    {
        // Row first, controls second: the grid wakes up on the original row and doesn't show the
        // last one visited.
        q.gotoBookmark(atual);
        q.enableControls();
    }
};

// Ends the life of one press's dialog, whichever way the press ends.
template <typename T>
struct Libera {
    // A reference to the global pointer itself, so that it can be set to null after the delete.
    // The dialogs have the screen as parent; without this they would pile up, one for each press,
    // until the screen is closed.
    T*& global;
    ~Libera()
    {
        delete global;
        global = nullptr;
    }
};

} // namespace

// The document report's pages: each document is a run of rows of one memory
// table, each row printed with the band of its kind.
struct TF_Nota_Faturada::RelatorioDocumentos {
    // The report reads linhas and its callbacks point to the bands, so all of it is kept together
    // and lives as long as m_relatorioDoc.
    print::PageReport relatorio;
    db::MemTable linhas;
    print::ReportBand cabecalho{QStringLiteral("cabecalhoDocumento")};
    print::ReportBand fatura{QStringLiteral("fatura")};
    print::ReportBand destinatario{QStringLiteral("destinatario")};
    print::ReportBand item{QStringLiteral("item")};
    print::ReportBand rodape{QStringLiteral("rodapeDocumento")};
    // The image's place in the header band; criaImpressao creates it empty and the first print
    // fills it.
    print::ReportElement* logo = nullptr;
    // Says that the logo has been looked up, even if none was found.
    bool logoCarregado = false;
};

namespace {

// The columns of the rows of the document report; every value is the text printed.
const char* const kColunas[] = {
    "TIPO", "NOTA_SAIDA", "SERIE", "RAZAO_SOCIAL_EMPRESA", "ENDERECO_EMPRESA", "ENDERECO_EMPRESA_2",
    "FONE_EMPRESA", "SITE_EMPRESA", "NDUP", "DVENC", "VDUP", "RAZAO_SOCIAL_CLIENTE", "DATA_EMISSAO",
    "CGC_CLIENTE", "ENDERECO_CLIENTE", "BAIRRO_CLIENTE", "CEP_CLIENTE", "CIDADE_CLIENTE", "FONE_CLIENTE",
    "UF_CLIENTE", "INSCRICAO_ESTADUAL_CLIENTE", "DATA_SAIDA", "HORA_SAIDA", "CODIGO_PRODUTO", "DESCRICAO",
    "QUANTIDADE", "PESO", "CODIGO_UNIDADE_MEDIDA", "VALOR_UNITARIO", "TOTAL_ITEM", "TOTAL_PRODUTOS",
    "RAZAO_SOCIAL_TRANSPORTADORA", "TIPO_FRETE", "PLACA_VEICULO", "UF_PLACA", "CNPJ_TRANSPORTADORA",
    "ENDERECO_TRANSPORTADORA", "UF_TRANSPORTADORA", "IE_TRANSPORTADORA", "CIDADE_TRANSPORTADORA",
    "QUANTIDADE_VOLUMES", "ESPECIE_VOLUMES", "MARCA", "PESO_BRUTO", "PESO_LIQUIDO",
};

// A fixed caption in small type, 3.5 high; campoDoc puts the value that belongs to it 3.5 lower.
void rotulo(print::ReportBand& b, const QString& nome, double x, double y, double w, const QString& t)
{
    b.text(nome, QRectF(x, y, w, 3.5), t, print::ReportFont{.pointSize = 6});
}

// Prints the column of that name from the row the band is printed for. The element is named after
// the column with "DB" in front.
void campoDoc(print::ReportBand& b, const char* coluna, double x, double y, double w,
           Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter)
{
    print::ReportElement e;
    e.name = QStringLiteral("DB") + QString::fromLatin1(coluna);
    e.rect = QRectF(x, y, w, 4);
    e.field = QString::fromLatin1(coluna);
    e.alignment = a;
    b.add(e);
}

constexpr Qt::Alignment kDireita = Qt::AlignRight | Qt::AlignVCenter;

} // namespace

// Runs before any print: MostraDocumentos and the value check use what is created here without
// testing for it. The layout is fixed once; only the rows change from one print to the next.
void TF_Nota_Faturada::criaImpressao()
{
    Q_Doc = consulta(this, "Q_Doc", kDoc);
    Q_Item = consulta(this, "Q_Item", kItem);
    Q_Tit = consulta(this, "Q_Tit", kTit);
    Q_ConferePedido = consulta(this, "Q_ConferePedido", kConferePedido);
    Q_ConfereTitulo = consulta(this, "Q_ConfereTitulo", kConfereTitulo);

    m_relatorioDoc = std::make_shared<RelatorioDocumentos>();
    RelatorioDocumentos& d = *m_relatorioDoc;
    // All columns are text, because dates and amounts are formatted before they are stored. TIPO
    // comes first in kColunas and so becomes column 0, which bandOfRow reads by position; a column
    // put in front of it would break the choice of bands.
    for (const char* c : kColunas)
        d.linhas.addFieldDef(QString::fromLatin1(c), db::DataType::String, 200);
    ppReport_Doc = &d.relatorio;
    print::PageReport& r = d.relatorio;
    r.title = QStringLiteral("Documentos");
    r.dataset = &d.linhas;
    r.printIfEmpty = false;
    // The bands for page and columns are off: all that is printed comes from the band chosen for
    // each row.
    r.pageHeader.enabled = false;
    r.columnHeader.enabled = false;
    r.pageFooter.enabled = false;
    // The rows are produced when the report is about to be generated, so each run shows the
    // current selection.
    r.beforePrint = [this] { ppReport_DocBeforePrint(); };
    // The lambda holds a plain reference to the structure, which is valid as long as
    // m_relatorioDoc keeps it alive.
    r.bandOfRow = [&d](int linha) -> const print::ReportBand* {
        const QString tipo = d.linhas.valueAt(linha, 0).toString();
        if (tipo == u'C')
            return &d.cabecalho;
        if (tipo == u'F')
            return &d.fatura;
        if (tipo == u'D')
            return &d.destinatario;
        if (tipo == u'I')
            return &d.item;
        // Stands for 'R', the only other kind written, but any unknown kind would land here too.
        return &d.rodape;
    };

    // Header of each document: the company, its logo, the number and series.
    print::ReportBand& c = d.cabecalho;
    // The elements at the right edge of this and the other bands end at 190, here 165 plus 25; new
    // ones need to keep to that to line up.
    c.height = 30;
    print::ReportElement logo;
    logo.kind = print::ReportElement::Kind::Image;
    logo.name = QStringLiteral("ppImage1");
    logo.rect = QRectF(0, 2, 35, 20);
    d.logo = c.add(logo);
    // Built by hand because campoDoc has no way to set a font: a text without content is given a
    // field, and so the company's name prints larger and bold.
    c.text(QStringLiteral("DBRAZAO_SOCIAL_EMPRESA"), QRectF(40, 2, 110, 5), {}, print::ReportFont{.pointSize = 10, .bold = true})
        ->field = QStringLiteral("RAZAO_SOCIAL_EMPRESA");
    campoDoc(c, "ENDERECO_EMPRESA", 40, 8, 110);
    campoDoc(c, "ENDERECO_EMPRESA_2", 40, 12, 110);
    campoDoc(c, "FONE_EMPRESA", 40, 16, 110);
    campoDoc(c, "SITE_EMPRESA", 40, 20, 110);
    rotulo(c, QStringLiteral("ppLabelNo"), 155, 4, 10, QStringLiteral("No."));
    campoDoc(c, "NOTA_SAIDA", 165, 4, 25, kDireita);
    rotulo(c, QStringLiteral("ppLabelSerie"), 155, 10, 10, QStringLiteral("Série"));
    campoDoc(c, "SERIE", 165, 10, 25, kDireita);
    // The caption stands at the foot of the header, since the title rows follow directly below it.
    // It prints even if the document has no titles.
    rotulo(c, QStringLiteral("ppLabelFatura"), 0, 25, 30, QStringLiteral("Fatura"));

    print::ReportBand& f = d.fatura;
    // Slightly more than the 4 of a field, so that consecutive titles stack as lines of a table.
    // The item band does the same.
    f.height = 4.5;
    campoDoc(f, "NDUP", 0, 0, 40);
    campoDoc(f, "DVENC", 45, 0, 25);
    campoDoc(f, "VDUP", 75, 0, 30, kDireita);

    // The addressee block and the head of the products.
    print::ReportBand& de = d.destinatario;
    de.height = 38;
    rotulo(de, QStringLiteral("ppLabelDestinatario"), 0, 1, 60, QStringLiteral("Destinatário"));
    // One caption with the column printed under it; the tables for addressee, products and carrier
    // all use it.
    struct Caixa {
        const char* rotulo;
        const char* coluna;
        double x, y, w;
    };
    const Caixa caixas[] = {
        {"Nome / Razão Social", "RAZAO_SOCIAL_CLIENTE", 0, 5, 120},
        {"C N P J / C P F", "CGC_CLIENTE", 122, 5, 40},
        {"Data da emissão", "DATA_EMISSAO", 164, 5, 26},
        {"Endereço", "ENDERECO_CLIENTE", 0, 13, 90},
        {"Bairro / Distrito", "BAIRRO_CLIENTE", 92, 13, 45},
        {"CEP", "CEP_CLIENTE", 139, 13, 23},
        {"Data saída", "DATA_SAIDA", 164, 13, 26},
        {"Município", "CIDADE_CLIENTE", 0, 21, 70},
        {"Fone / Fax", "FONE_CLIENTE", 72, 21, 40},
        {"U. F.", "UF_CLIENTE", 114, 21, 10},
        {"Inscrição Estadual", "INSCRICAO_ESTADUAL_CLIENTE", 126, 21, 36},
        {"Hora da saída", "HORA_SAIDA", 164, 21, 26},
    };
    // The value starts 3.5 below its caption and is 4 high: a box at 5 has its value from 8.5 to
    // 12.5, just clear of the next line of boxes at 13.
    for (const Caixa& k : caixas) {
        rotulo(de, QStringLiteral("ppLabel") + QString::fromLatin1(k.coluna), k.x, k.y, k.w, QString::fromUtf8(k.rotulo));
        campoDoc(de, k.coluna, k.x, k.y + 3.5, k.w);
    }
    rotulo(de, QStringLiteral("ppLabelProdutos"), 0, 29, 60, QStringLiteral("Dados do Produto"));
    // Used twice, for the headings here and for the item band below, so that a change of position
    // moves heading and values together.
    const Caixa titulos[] = {
        {"Cód. Prod.", "CODIGO_PRODUTO", 0, 33, 18},    {"Descrição dos Produtos", "DESCRICAO", 20, 33, 70},
        {"Quantidade", "QUANTIDADE", 92, 33, 18},      {"Peso", "PESO", 112, 33, 18},
        {"Unid.", "CODIGO_UNIDADE_MEDIDA", 132, 33, 10}, {"Valor Unitário", "VALOR_UNITARIO", 144, 33, 22},
        {"Valor Total", "TOTAL_ITEM", 168, 33, 22},
    };
    for (const Caixa& k : titulos)
        rotulo(de, QStringLiteral("ppTit") + QString::fromLatin1(k.coluna), k.x, k.y, k.w, QString::fromUtf8(k.rotulo));

    print::ReportBand& it = d.item;
    it.height = 4.5;
    // The headings' x and width are kept, but y is 0, as each item has a band of its own. From 92
    // on the columns hold numbers and align to the right, except for the unit, which is text.
    for (const Caixa& k : titulos)
        campoDoc(it, k.coluna, k.x, 0, k.w,
              k.x >= 92 && QByteArray(k.coluna) != "CODIGO_UNIDADE_MEDIDA" ? kDireita : Qt::AlignLeft | Qt::AlignVCenter);

    // The products' total, the carrier and the volumes.
    print::ReportBand& ro = d.rodape;
    ro.height = 36;
    rotulo(ro, QStringLiteral("ppLabelTotalProdutos"), 120, 1, 40, QStringLiteral("Valor Total de Produtos"));
    campoDoc(ro, "TOTAL_PRODUTOS", 160, 1, 30, kDireita);
    rotulo(ro, QStringLiteral("ppLabelTransportador"), 0, 6, 120, QStringLiteral("Transportador / Volumes Transportados"));
    const Caixa transporte[] = {
        {"Nome / Razão Social", "RAZAO_SOCIAL_TRANSPORTADORA", 0, 10, 80},
        {"Frete por conta", "TIPO_FRETE", 82, 10, 28},
        {"Placa", "PLACA_VEICULO", 112, 10, 20},
        {"UF", "UF_PLACA", 134, 10, 8},
        {"C N P J / C P F", "CNPJ_TRANSPORTADORA", 144, 10, 46},
        {"Endereço", "ENDERECO_TRANSPORTADORA", 0, 18, 80},
        {"Município", "CIDADE_TRANSPORTADORA", 82, 18, 50},
        {"UF", "UF_TRANSPORTADORA", 134, 18, 8},
        {"Inscrição Estadual", "IE_TRANSPORTADORA", 144, 18, 46},
        {"Quantidade", "QUANTIDADE_VOLUMES", 0, 26, 25},
        {"Espécie", "ESPECIE_VOLUMES", 27, 26, 40},
        {"Marca", "MARCA", 69, 26, 40},
        {"Número", "", 111, 26, 20},
        {"Peso Bruto", "PESO_BRUTO", 133, 26, 27},
        {"Peso Líquido", "PESO_LIQUIDO", 162, 26, 28},
    };
    for (const Caixa& k : transporte) {
        // The "Número" box has no column, so its name is made up. The position is added to each
        // name, as in ppLabelMARCA69 or ppLabelNUMERO111.
        const QString nome = *k.coluna ? QString::fromLatin1(k.coluna) : QStringLiteral("NUMERO");
        rotulo(ro, QStringLiteral("ppLabel") + nome + QString::number(int(k.x)), k.x, k.y, k.w,
               QString::fromUtf8(k.rotulo));
        // A box without a column gets its caption and stays blank below it.
        if (*k.coluna)
            campoDoc(ro, k.coluna, k.x, k.y + 3.5, k.w);
    }
    // The legend for the 1 or 2 that kDoc returns as the freight type, placed under that box.
    rotulo(ro, QStringLiteral("ppLabelEmitente"), 82, 17, 28, QStringLiteral("1 - Emitente"));
    rotulo(ro, QStringLiteral("ppLabelDestinatarioFrete"), 82, 20, 28, QStringLiteral("2 - Destinatário"));
}

void TF_Nota_Faturada::ppReport_DocBeforePrint()
{
    RelatorioDocumentos& d = *m_relatorioDoc;
    if (!d.logoCarregado) {
        // Set before the lookup, so a company without a logo isn't asked for it again at each
        // print.
        d.logoCarregado = true;
        if (const auto logo = LogotipoEmpresa())
            d.logo->image = *logo;
    }
    // Closed first, so that the keys now under key 0 are read and not the rows of the last print.
    Q_Doc->close();
    Q_Doc->open();

    db::MemTable& l = d.linhas;
    l.close();
    l.open();
    // Without this a second print would repeat the documents of the first in front of its own.
    l.emptyTable();
    const auto data = [](db::Dataset& q, const char* c) {
        db::Field& f = q.fieldByName(QString::fromLatin1(c));
        // An empty date prints as blank.
        return f.isNull() ? QString() : db::formatDateTime(db::FormatSettings::shortDateFormat, f.asDateTime());
    };
    const auto valor = [](db::Dataset& q, const char* c) { return db::formatFloat(kValorRelatorio, numero(q, c)); };
    // Adds one row. Only the columns passed in are set, and these have to be the ones the band of
    // that kind prints.
    const auto linha = [&l](const QString& tipo, const std::vector<std::pair<const char*, QString>>& valores) {
        l.append();
        l.fieldByName(QStringLiteral("TIPO")).setAsString(tipo);
        for (const auto& [c, v] : valores)
            l.fieldByName(QString::fromLatin1(c)).setAsString(v);
        l.post();
    };
    db::Query& doc = *Q_Doc;
    for (doc.first(); !doc.eof(); doc.next()) {
        // The document's titles and items, before its header prints.
        for (db::Query* q : {Q_Tit, Q_Item}) {
            q->close();
            // Both detail queries follow the document by hand: they are closed, given its key and
            // opened again.
            q->paramByName(QStringLiteral("sequencial_nota")).setAsFloat(numero(doc, "sequencial_nota_saida"));
            q->open();
        }
        linha(QStringLiteral("C"), {{"NOTA_SAIDA", texto(doc, "nota_saida")},
                                    {"SERIE", texto(doc, "serie")},
                                    {"RAZAO_SOCIAL_EMPRESA", texto(doc, "razao_social_empresa")},
                                    {"ENDERECO_EMPRESA", texto(doc, "endereco_empresa")},
                                    {"ENDERECO_EMPRESA_2", texto(doc, "endereco_empresa_2")},
                                    {"FONE_EMPRESA", texto(doc, "fone_empresa")},
                                    {"SITE_EMPRESA", texto(doc, "site_empresa")}});
        for (Q_Tit->first(); !Q_Tit->eof(); Q_Tit->next())
            linha(QStringLiteral("F"), {{"NDUP", texto(*Q_Tit, "ndup")},
                                        {"DVENC", data(*Q_Tit, "dvenc")},
                                        {"VDUP", valor(*Q_Tit, "vdup")}});
        // Written after the titles and before the items, because this band ends with the headings
        // of the product table.
        linha(QStringLiteral("D"), {{"RAZAO_SOCIAL_CLIENTE", texto(doc, "razao_social_cliente")},
                                    {"DATA_EMISSAO", data(doc, "data_emissao")},
                                    {"CGC_CLIENTE", texto(doc, "cgc_cliente")},
                                    {"ENDERECO_CLIENTE", (texto(doc, "endereco_cliente") + u' ' +
                                                          texto(doc, "numero_cliente")).trimmed()},
                                    {"BAIRRO_CLIENTE", texto(doc, "bairro_cliente")},
                                    {"CEP_CLIENTE", texto(doc, "cep_cliente")},
                                    {"CIDADE_CLIENTE", texto(doc, "cidade_cliente")},
                                    {"FONE_CLIENTE", texto(doc, "fone_cliente")},
                                    {"UF_CLIENTE", texto(doc, "uf_cliente")},
                                    {"INSCRICAO_ESTADUAL_CLIENTE", texto(doc, "inscricao_estadual_cliente")},
                                    {"DATA_SAIDA", data(doc, "data_saida")},
                                    {"HORA_SAIDA", texto(doc, "hora_saida")}});
        for (Q_Item->first(); !Q_Item->eof(); Q_Item->next())
            linha(QStringLiteral("I"), {{"CODIGO_PRODUTO", texto(*Q_Item, "codigo_produto")},
                                        {"DESCRICAO", texto(*Q_Item, "descricao")},
                                        {"QUANTIDADE", valor(*Q_Item, "quantidade")},
                                        {"PESO", valor(*Q_Item, "peso")},
                                        {"CODIGO_UNIDADE_MEDIDA", texto(*Q_Item, "codigo_unidade_medida")},
                                        {"VALOR_UNITARIO", valor(*Q_Item, "valor_unitario")},
                                        {"TOTAL_ITEM", valor(*Q_Item, "total_item")}});
        // The total of the products is the one stored in the invoice; it isn't added up from the
        // items above.
        linha(QStringLiteral("R"), {{"TOTAL_PRODUTOS", valor(doc, "total_produtos")},
                                    {"RAZAO_SOCIAL_TRANSPORTADORA", texto(doc, "razao_social_transportadora")},
                                    {"TIPO_FRETE", texto(doc, "tipo_frete")},
                                    {"PLACA_VEICULO", texto(doc, "placa_veiculo")},
                                    {"UF_PLACA", texto(doc, "uf_placa")},
                                    {"CNPJ_TRANSPORTADORA", texto(doc, "cnpj_transportadora")},
                                    {"ENDERECO_TRANSPORTADORA", texto(doc, "endereco_transportadora").trimmed()},
                                    {"CIDADE_TRANSPORTADORA", texto(doc, "cidade_transportadora")},
                                    {"UF_TRANSPORTADORA", texto(doc, "uf_transportadora")},
                                    {"IE_TRANSPORTADORA", texto(doc, "ie_transportadora")},
                                    {"QUANTIDADE_VOLUMES", texto(doc, "quantidade_volumes")},
                                    {"ESPECIE_VOLUMES", texto(doc, "especie_volumes")},
                                    {"MARCA", texto(doc, "marca")},
                                    {"PESO_BRUTO", valor(doc, "peso_bruto")},
                                    {"PESO_LIQUIDO", valor(doc, "peso_liquido")}});
    }
    // Leaves the table on its first row, where the report begins.
    l.first();
}

// Called by MostraDocumentos after a report was generated. The keys come from key 0, so it has to
// run before the next selection is stored there.
void TF_Nota_Faturada::ppReport_DocAfterPrint()
{
    db::Session::defaultSession()->exec(kMarcaDocumentos);
}

void TF_Nota_Faturada::MostraDocumentos()
{
    F_Preview = new TF_Preview(this);
    // Declared right after the preview is created, so that the preview is also deleted when
    // Execute throws.
    Libera<TF_Preview> libera{F_Preview};
    F_Preview->Execute(*ppReport_Doc);
    // Only a report that was generated has been printed to the screen.
    if (F_Preview->Executed)
        ppReport_DocAfterPrint();
}

// Everything up to the number dialog can still end the press without a print. The steps depend on
// one another: the walk fills the keys, the generator's list and the flag for documents without
// fiscal validity, and the printing part at the end uses all three.
void TF_Nota_Faturada::b_imprime_notaClick()
{
    ui::Dialogs& dialogs = ui::Dialogs::instance();
    db::Query& nf = *Q_Nota_Fiscal;
    const QString chave = QStringLiteral("SEQUENCIAL_NOTA_SAIDA");

    // Something selected, the current row among it.
    if (DBGrid1->selectedCount() == 0 || !DBGrid1->currentRowSelected()) {
        dialogs.information(kSelecione);
        DBGrid1->setFocus();
        return;
    }

    // The keys are copied before the walks, which move the current row.
    const QVariantList selecionadas = DBGrid1->selectedKeys();
    // True when the electronic generator takes part at all; which invoices go to it is decided one
    // by one in vaiParaNfe.
    const bool nfe = utiliza_nfe == 1 && (tipo_ambiente == 1 || tipo_ambiente == 2);
    // Reads the row the list stands on, so locate has to come first; vaiParaNfe works the same
    // way.
    const auto valida = [&nf] {
        const QString s = texto(nf, "Descricao_Situacao");
        return s != QStringLiteral("Cancelada") && s != QStringLiteral("Denegada");
    };
    // In environment 2 each invoice goes to the generator. In environment 1 those marked as having
    // no fiscal validity stay out and are printed by the document report instead.
    const auto vaiParaNfe = [&] {
        return utiliza_nfe == 1 &&
               (tipo_ambiente == 2 || (tipo_ambiente == 1 && numero(nf, "gera_doc_sem_validade_fiscal") == 0));
    };

    // The generator's key list holds 200 invoices: a larger selection is
    // refused before anything is handed over.
    if (nfe) {
        int paraNfe = 0;
        {
            // This walk only counts and changes nothing. Its block ends before the message, so the
            // list is back on its row when the user reads it.
            const Percurso percurso(nf);
            for (const QVariant& k : selecionadas)
                if (nf.locate(chave, k) && valida() && vaiParaNfe())
                    ++paraNfe;
        }
        // The limit applies to the invoices meant for the generator, not to the whole selection.
        // This test is also what keeps the index into nronf within its size further down.
        if (paraNfe > TNronf::Tamanho) {
            dialogs.information(kMaisQueNfe.arg(TNronf::Tamanho).arg(paraNfe));
            return;
        }
    }

    // The hand-over of the valid invoices and the value check.
    clausula_in.clear();
    LimpaClausulaIn(0);
    TNronf nronf;
    int count = 0;
    bool semValidadeFiscal = false;
    {
        const Percurso percurso(nf);
        for (const QVariant& k : selecionadas) {
            if (!nf.locate(chave, k) || !valida())
                continue;
            // The branch follows the invoice's own company and decides where its key goes: the
            // clause table under key 0 or the comma list.
            const QString ramoNota = RamoAtividade(numero(nf, "CODIGO_EMPRESA"));
            const double seq = numero(nf, "sequencial_nota_saida");
            if (Frigorifico(ramoNota))
                InsereClausulaIn(0, seq);
            else {
                if (!clausula_in.isEmpty())
                    clausula_in += u',';
                clausula_in += db::floatToStr(seq);
            }
            // The count goes up before it is used, so the first key is stored at index 1 and count
            // ends as the number of keys stored. gerarNFe receives both.
            if (vaiParaNfe())
                nronf[++count] = int(seq);
            // One such document is enough to have the report shown after the generator has run.
            if (utiliza_nfe == 1 && tipo_ambiente == 1 && numero(nf, "gera_doc_sem_validade_fiscal") == 1)
                semValidadeFiscal = true;

            if (Frigorifico(ramoNota) && texto(nf, "codigo_pais") == QStringLiteral("55") &&
                texto(nf, "operacao_pedido") != QStringLiteral("B") && numero(nf, "existe_titulo") != 0) {
                // Both queries are reopened for the order of the current row, one for the
                // invoice's value and one for the sum of the titles.
                for (db::Query* q : {Q_ConferePedido, Q_ConfereTitulo}) {
                    q->close();
                    q->paramByName(QStringLiteral("sequencial_pedido")).setAsFloat(numero(nf, "sequencial_pedido"));
                    q->open();
                }
                const double pedido = numero(*Q_ConferePedido, "valor_1");
                const double titulos = numero(*Q_ConfereTitulo, "valor_1");
                // Compared without tolerance: 1500.00 against 1499.99 already opens the dialog.
                if (pedido != titulos) {
                    F_Faturamento_Mensagem = new TF_Faturamento_Mensagem(this);
                    Libera<TF_Faturamento_Mensagem> libera{F_Faturamento_Mensagem};
                    TF_Faturamento_Mensagem& m = *F_Faturamento_Mensagem;
                    // Set up first as a question in red, with one button to go on and one to
                    // refuse.
                    m.BitBtn3->setVisible(true);
                    m.BitBtn2->setText(QStringLiteral("&Não"));
                    m.BitBtn2->move(320, m.BitBtn2->y());
                    QPalette vermelho = m.palette();
                    vermelho.setColor(QPalette::WindowText, Qt::red);
                    m.setPalette(vermelho);
                    m.Label1->setText(QStringLiteral("O Valor do Pedido ") + texto(nf, "sequencial_pedido") +
                                      QStringLiteral(" (R$ ") + db::formatFloat(kValor, pedido) +
                                      QStringLiteral(") não confere "));
                    m.Label2->setText(QStringLiteral("com o valor do Título (R$ ") + db::formatFloat(kValor, titulos) +
                                      QStringLiteral(")! Deseja continuar?"));
                    // With this setting on, the difference blocks the print: the question is
                    // dropped from the text, the button to go on is hidden and only the one to
                    // leave remains, moved to the middle and shown in black.
                    if (numero(*Q_Parametros, "travar_fat_valor_divergente") == 1) {
                        m.Label2->setText(QStringLiteral("com o valor do Título (R$ ") +
                                          db::formatFloat(kValor, titulos) + QStringLiteral(")!"));
                        m.BitBtn3->setVisible(false);
                        m.BitBtn2->setText(QStringLiteral("&Sair"));
                        m.BitBtn2->move(240, m.BitBtn2->y());
                        QPalette preto = m.palette();
                        preto.setColor(QPalette::WindowText, Qt::black);
                        m.setPalette(preto);
                    }
                    dialogs.showModal(&m);
                    // Ends the whole press, not just this invoice, before anything is printed. On
                    // the way out the dialog is deleted and the list returns to its row.
                    if (!m.confirma)
                        throw ui::SilentAbort();
                }
            }
        }
    }

    // The first form number.
    F_Numero_Nota = new TF_Numero_Nota(this);
    // Lives to the end of the method, because the printing part below still reads the dialog's ok.
    Libera<TF_Numero_Nota> libera{F_Numero_Nota};
    // True without electronic invoices and in environment 2. It decides where the suggested number
    // comes from, whether the number typed is checked and whether the configured layout prints; in
    // environment 2 the generator and the layout therefore both run.
    const bool semNfeOuHomologacao = utiliza_nfe == 0 || (utiliza_nfe == 1 && tipo_ambiente == 2);
    // The walk has ended, so this is the company of the row that was current when the button was
    // pressed.
    const bool frig = Frigorifico(RamoAtividade(numero(nf, "CODIGO_EMPRESA")));
    const double empresaTela = numero(*F_Faturamento->Q_Empresa, "codigo_empresa");
    if (controla_formulario > 0) {
        db::Query sugestao;
        // There are three sources for the suggestion: the highest number in the company's sequence
        // table plus 1; for "FRIG" and "SOAP" the highest number among invoices of the same
        // series, kind and company plus 1; and otherwise the database function for electronic
        // invoices.
        if (semNfeOuHomologacao && !frig) {
            sugestao.setSql(QStringList{QStringLiteral("Select /*PRG#4492*/ max(Sequencia_Nota) + 1 Nota_Saida "
                                                       "from Korva_Mat.Nota_Saida_Sequencia"),
                                        QStringLiteral(" Where Codigo_Empresa = :empresa ")});
            sugestao.paramByName(QStringLiteral("empresa")).setAsFloat(empresaTela);
        } else if (semNfeOuHomologacao) {
            sugestao.setSql(QStringList{
                QStringLiteral(" Select /*PRG#4492*/ max(Nota_Saida) + 1 Nota_Saida from korva_mat.nota_saida "),
                QStringLiteral("  Where serie = :serie "), QStringLiteral("    and especie = :especie "),
                QStringLiteral("    and codigo_empresa = :codigo_empresa ")});
            sugestao.paramByName(QStringLiteral("serie")).setAsString(texto(nf, "serie_categoria"));
            sugestao.paramByName(QStringLiteral("especie")).setAsString(texto(nf, "especie_categoria"));
            sugestao.paramByName(QStringLiteral("codigo_empresa")).setAsFloat(empresaTela);
        } else {
            sugestao.setSql(QStringList{
                QStringLiteral(" Select /*PRG#4492*/ korva_mat.gerar_numero_nfe(:codigo_empresa,'NS') Nota_Saida "),
                QStringLiteral("   from dual ")});
            sugestao.paramByName(QStringLiteral("codigo_empresa")).setAsFloat(empresaTela);
        }
        sugestao.open();
        // Stored before the dialog opens and compared with the typed number afterwards.
        v_numero_aux = numero(sugestao, "Nota_Saida");

        dialogs.showModal(F_Numero_Nota);
        bool convertido = false;
        // The number comes back as text in v_aux. If it can't be read as a number, the press ends
        // here and nothing is printed.
        const double lido = db::strToFloat(v_aux, &convertido);
        if (!convertido) {
            dialogs.warning(kNumeroInvalido);
            return;
        }
        numero_nota_inicial = lido;

        if (semNfeOuHomologacao) {
            // The suggestion passes without a question; with 501 suggested and 510 typed, the user
            // has to confirm. Any answer but Yes ends the press.
            if (v_numero_aux != numero_nota_inicial &&
                dialogs.message(QStringLiteral("A última Nota de Saída impressa foi a ") + db::floatToStr(v_numero_aux) +
                                    u'\r' + QStringLiteral("Confirma a Impressão da Nota de número: ") +
                                    db::floatToStr(numero_nota_inicial) + u'?',
                                ui::MsgType::Information, ui::Yes | ui::No) != ui::Yes)
                return;
            // A number counts as taken only within the same company, series and kind, so the same
            // number in another series is accepted.
            if (frig) {
                db::Query existe;
                existe.setSql(QStringList{QStringLiteral("select /*PRG#4492*/ 1 from korva_mat.nota_saida "),
                                          QStringLiteral(" where nota_saida = :nota "),
                                          QStringLiteral("   and codigo_empresa = :codigo_empresa "),
                                          QStringLiteral("   and serie = :serie "),
                                          QStringLiteral("   and especie = :especie ")});
                existe.paramByName(QStringLiteral("nota")).setAsFloat(numero_nota_inicial);
                existe.paramByName(QStringLiteral("codigo_empresa")).setAsFloat(empresaTela);
                existe.paramByName(QStringLiteral("serie")).setAsString(texto(nf, "serie_categoria"));
                existe.paramByName(QStringLiteral("especie")).setAsString(texto(nf, "especie_categoria"));
                existe.open();
                if (!existe.isEmpty()) {
                    dialogs.error(kNumeroExiste);
                    return;
                }
            }
        }
    }

    // Print. A failed print may have marked some invoices: the list shows
    // them as well.
    const double romaneioTela = numero(*F_Faturamento->Q_Romaneio, "sequencial_romaneio");
    // The load list's key was read before the block, since both ways out of it need the key to
    // reload the list.
    try {
        // Without form control no number was asked for, so nothing needs confirming; with it, the
        // dialog has to have been accepted. If neither holds, only the list is reloaded.
        if ((controla_formulario > 0 && F_Numero_Nota->ok) || controla_formulario == 0) {
            if (nfe) {
                F_NFe = new TF_NFe(this);
                // The generator's window is shown without blocking, and it is deleted as soon as
                // gerarNFe returns or throws.
                Libera<TF_NFe> liberaNfe{F_NFe};
                F_NFe->show();
                // Without form control there is no first number, and -1 is passed in its place.
                F_NFe->gerarNFe(nronf, count, QStringLiteral("F"),
                                controla_formulario > 0 ? numero_nota_inicial : -1.0, 1);
            }
            // Comes after the generator, so an exception there keeps the documents from being
            // shown and marked.
            if (nfe && semValidadeFiscal)
                MostraDocumentos();
            if (semNfeOuHomologacao) {
                TRepasseImpressao* repasse = F_Nota_Faturada;
                TabelaExportacoes::Imprime<RotinaNotaFaturada>(
                    BuscaConfig(QStringLiteral("imprime_nota_saida")).toString(), FalhasImpressao::NotaSaida,
                    &repasse);
            }
        }
    } catch (...) {
        // The error is passed on once the list is up to date, so the caller still learns of the
        // failure.
        Ativa_Query(romaneioTela);
        throw;
    }

    // The list shows what the print changed.
    Ativa_Query(romaneioTela);
}

} // namespace korva
