/*
 * Prints delivery orders by flattening a joined query into a memory table of ready-made text rows,
 * which the report then walks. Imprime stores the invoice numbers under key 0 and runs the
 * preview; the report's beforePrint hook opens the query and fills m_linhas with head, item and
 * foot rows. While pages are made, bandOfRow picks a band from the row's TIPO and records the row
 * in m_linha, from which the page header takes its texts. The column names in kSql, kColunas and
 * the layout code have to agree, since values are found by name.
 */
#include "billing/impressao/U_Ordem_Carregamento.h"

#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Format.h"
#include "db/MemTable.h"
#include "db/Query.h"
#include "framework/U_Preview.h"
#include "ui/Dialogs.h"

namespace korva {

namespace {

const QString kNenhuma = QStringLiteral("Não há ordens de entrega a serem impressas !");
// The part after the semicolon formats negative numbers; both parts group thousands and show no
// decimals.
const QString kInteiro = QStringLiteral("#,0;-#,0");

// The load list, company, customer, item and product are inner joins, so an invoice without a load
// list yields no rows. Carrier, driver, rural property, unit and city are optional. The delivery
// address comes wholly from the rural property when the invoice has one, otherwise from the
// customer, so the two are never mixed. The driver's name falls back to the one typed on the load
// list. Sorting by sequencial_romaneio first is essential: RP_Ordem_CarregamentoBeforePrint starts
// a new group whenever that number changes between neighbouring rows.
const char* const kSql = R"sql(SELECT /*PRG#4492*/ emp.razao_social razao_social_empresa,
       emp.cgc cnpj_empresa,
       emp.inscricao_estadual inscricao_empresa,
       emp.fone fone_empresa,
       emp.fax fax_empresa,
       concat_ws(', ', emp.endereco, emp.numero) endereco_empresa,
       emp.cep cep_empresa,
       emp.cidade cidade_empresa,
       emp.uf uf_empresa,
       r.sequencial_romaneio,
       r.data_saida data_saida_romaneio,
       r.placa_veiculo,
       cli.razao_social razao_social_cliente,
       cli.fone fone_cliente,
       cli.cgc cnpj_cliente,
       cli.inscricao_estadual inscricao_cliente,
       CASE WHEN pro.id_propriedade_rural IS NOT NULL THEN pro.endereco
            ELSE concat_ws(', ', cli.endereco, cli.numero) END endereco_propriedade,
       CASE WHEN pro.id_propriedade_rural IS NOT NULL THEN pro.cep ELSE cli.cep END cep_propriedade,
       CASE WHEN pro.id_propriedade_rural IS NOT NULL THEN pro.cidade ELSE coalesce(cid.descricao, cli.cidade) END cidade_propriedade,
       CASE WHEN pro.id_propriedade_rural IS NOT NULL THEN pro.uf ELSE cli.uf END uf_propriedade,
       pro.complemento itinerario,
       t.sequencial_transportadora,
       t.razao_social razao_social_transportadora,
       concat_ws(', ', t.endereco, t.numero) endereco_transportadora,
       t.cidade cidade_transportadora,
       t.uf uf_transportadora,
       f.codigo_funcionario codigo_motorista,
       coalesce(f.nome, r.nome_motorista) nome_motorista,
       ent.cpf_cnpj cpf_motorista,
       n.nota_saida,
       p.descricao descricao_produto,
       u.descricao descricao_unidade,
       i.quantidade,
       CASE WHEN p.metodo_conversao_unidade = 'E' THEN i.quantidade / nvl(p.quantidade_caixa, 1)
            ELSE i.quantidade * nvl(p.quantidade_caixa, 1) END quantidade_convertida,
       p.embalagem,
       concat(rtrim(emp.cidade), ', ', to_char(r.data_saida, 'DD'), ' de ',
              CASE extract(month FROM r.data_saida)
                WHEN 1 THEN 'janeiro' WHEN 2 THEN 'fevereiro' WHEN 3 THEN 'março' WHEN 4 THEN 'abril'
                WHEN 5 THEN 'maio' WHEN 6 THEN 'junho' WHEN 7 THEN 'julho' WHEN 8 THEN 'agosto'
                WHEN 9 THEN 'setembro' WHEN 10 THEN 'outubro' WHEN 11 THEN 'novembro' WHEN 12 THEN 'dezembro' END,
              ' de ', to_char(r.data_saida, 'YYYY')) data_extenso,
       substr(korva_ven.pkg_item_pedido_lote__volumes(i.sequencial_item_pedido, p.codigo_material), 1, 50) volumes
  FROM korva_mat.nota_saida n
  JOIN korva_ven.romaneio r ON r.sequencial_romaneio = n.sequencial_romaneio
  JOIN korva_fis.empresa emp ON emp.codigo_empresa = n.codigo_empresa
  JOIN korva_fin.cliente cli ON cli.codigo_cliente = n.codigo_cliente
  JOIN korva_mat.item_saida_produto i ON i.sequencial_nota_saida = n.sequencial_nota_saida
  JOIN korva_ven.produto p ON p.sequencial_produto = i.sequencial_produto
  LEFT JOIN korva_mat.unidade_medida u ON u.codigo_unidade_medida = coalesce(i.codigo_unidade_medida, p.codigo_unidade_medida)
  LEFT JOIN korva_fin.cidade cid ON cid.codigo_cidade = cli.codigo_cidade
  LEFT JOIN korva_agr.propriedade_rural pro ON pro.id_propriedade_rural = n.id_propriedade_rural
  LEFT JOIN korva_ven.transportadora t ON t.sequencial_transportadora = n.sequencial_transportadora
  LEFT JOIN korva_rh.funcionario f ON f.codigo_funcionario = r.codigo_motorista
  LEFT JOIN korva_ven.entidade ent ON ent.id_entidade = f.id_entidade
 WHERE n.sequencial_nota_saida IN (SELECT c.numero FROM korva.clausula_in c WHERE c.chave = 0)
 ORDER BY r.sequencial_romaneio, n.nota_saida, p.descricao)sql";

// The rows of the report: a load list's head ("G"), its items ("D") and its
// foot ("R"); every value is the text printed.
const char* const kColunas[] = {
    "TIPO", "RAZAO_SOCIAL_EMPRESA", "CNPJ_EMPRESA", "INSCRICAO_EMPRESA", "FONE_EMPRESA", "FAX_EMPRESA",
    "ENDERECO_EMPRESA", "CEP_EMPRESA", "CIDADE_EMPRESA", "UF_EMPRESA", "SEQUENCIAL_ROMANEIO", "DATA_SAIDA_ROMANEIO",
    "PLACA_VEICULO", "RAZAO_SOCIAL_CLIENTE", "FONE_CLIENTE", "CNPJ_CLIENTE", "INSCRICAO_CLIENTE",
    "ENDERECO_PROPRIEDADE", "CEP_PROPRIEDADE", "CIDADE_PROPRIEDADE", "UF_PROPRIEDADE", "ITINERARIO",
    "RAZAO_SOCIAL_TRANSPORTADORA", "ENDERECO_TRANSPORTADORA", "CIDADE_TRANSPORTADORA", "UF_TRANSPORTADORA",
    "NOME_MOTORISTA", "CPF_MOTORISTA", "NOTA_SAIDA", "DESCRICAO_PRODUTO", "DESCRICAO_UNIDADE", "QUANTIDADE",
    "VOLUMES", "DATA_EXTENSO",
};

const print::ReportFont kRotulo{.pointSize = 8, .bold = true};
const print::ReportFont kValor{.pointSize = 8};
constexpr Qt::Alignment kDireita = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment kCentro = Qt::AlignHCenter | Qt::AlignVCenter;
// The page header's texts taken from the load list's rows (the logo's tag
// marks it loaded).
constexpr int kDoRomaneio = 2;

// Labels share the height of 4 used by campo, so a label and its value placed at the same y line
// up.
void rotulo(print::ReportBand& b, const QString& nome, double x, double y, double w, const QString& t)
{
    b.text(nome, QRectF(x, y, w, 4), t, kRotulo);
}

// Binds the element to a column of m_linhas, so the value follows the row being printed. Suits the
// group and detail bands; page header values go through valorCabecalho instead.
print::ReportElement* campo(print::ReportBand& b, const char* coluna, double x, double y, double w,
                            Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter)
{
    print::ReportElement e;
    e.name = QStringLiteral("DB") + QString::fromLatin1(coluna);
    e.rect = QRectF(x, y, w, 4);
    e.field = QString::fromLatin1(coluna);
    e.font = kValor;
    e.alignment = a;
    return b.add(e);
}

} // namespace

TOrdemCarregamento::TOrdemCarregamento(QObject* parent) : QObject(parent)
{
    // Parented to this object, as is the memory table, so Qt deletes both with it.
    Q_Ordem_Carregamento = new db::Query(this);
    Q_Ordem_Carregamento->setObjectName(QStringLiteral("Q_Ordem_Carregamento"));
    Q_Ordem_Carregamento->setSql(QString::fromUtf8(kSql));
    m_linhas = new db::MemTable(this);
    // Declares the fields in kColunas order, which puts TIPO at index 0, where bandOfRow reads it.
    // Dates and numbers are strings too, because they are formatted before they are stored.
    for (const char* c : kColunas)
        m_linhas->addFieldDef(QString::fromLatin1(c), db::DataType::String, 200);
    // Has to come after m_linhas is created, because the report keeps that pointer as its dataset.
    criaRelatorio();
}

TOrdemCarregamento::~TOrdemCarregamento() = default;

void TOrdemCarregamento::criaRelatorio()
{
    print::PageReport& r = RP_Ordem_Carregamento;
    r.title = QStringLiteral("Ordem de Entrega");
    r.dataset = m_linhas;
    r.printIfEmpty = false;
    // The column titles are part of the group head instead, so they appear under the customer's
    // data of each load list.
    r.columnHeader.enabled = false;
    r.pageFooter.enabled = false;
    r.detail.name = QStringLiteral("detail");
    // The hooks capture this and refer to bands that are members, so the report must not be run
    // after this object is gone.
    r.beforePrint = [this] { RP_Ordem_CarregamentoBeforePrint(); };
    r.bandOfRow = [this](int linha) -> const print::ReportBand* {
        // Remembered for beforePageHeader, which has no row argument of its own.
        m_linha = linha;
        const QString tipo = m_linhas->valueAt(linha, 0).toString();
        if (tipo == u'G')
            return &m_grupoCabecalho;
        if (tipo == u'R')
            return &m_grupoRodape;
        // Item rows, marked "D", and any other type land in the detail band.
        return &RP_Ordem_Carregamento.detail;
    };
    // The page header shows the load list of the row the page starts with.
    r.beforePageHeader = [this](print::ReportBand& cabecalho) {
        // Fills only elements tagged kDoRomaneio; the logo in the same band has tag 0 or 1 and is
        // left alone. The column name is the element's name without its first two characters:
        // "DBPLACA_VEICULO" would give "PLACA_VEICULO". A closed table or a row past the end gives
        // blank text rather than a read outside the data.
        for (const auto& e : cabecalho.elements())
            if (e->tag == kDoRomaneio)
                e->text = m_linhas->active() && m_linha < m_linhas->recordCount()
                              ? m_linhas->fieldByName(e->name.mid(2)).valueAt(m_linha).toString()
                              : QString();
    };

    print::ReportBand& c = r.pageHeader;
    c.height = 40;
    print::ReportElement logo;
    logo.kind = print::ReportElement::Kind::Image;
    logo.name = QStringLiteral("ppImage1");
    logo.rect = QRectF(0, 0, 35, 20);
    // The element is kept so that the image can be supplied later, when the first print starts.
    ppImage1 = c.add(logo);
    c.text(QStringLiteral("ppLabelTitulo"), QRectF(40, 0, 100, 8), QStringLiteral("Ordem de Entrega"),
           print::ReportFont{.pointSize = 14, .bold = true});
    // Unlike campo it sets no field: the tag tells beforePageHeader to write the text, and the
    // "DB" prefix on the name is what that hook strips off. Changing the prefix here means
    // changing the hook as well.
    const auto valorCabecalho = [&c](const char* coluna, double x, double y, double w,
                                     Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter) {
        print::ReportElement e;
        e.name = QStringLiteral("DB") + QString::fromLatin1(coluna);
        e.rect = QRectF(x, y, w, 4);
        e.font = kValor;
        e.alignment = a;
        e.tag = kDoRomaneio;
        return c.add(e);
    };
    rotulo(c, QStringLiteral("ppLabelNumero"), 145, 0, 10, QStringLiteral("Nº"));
    valorCabecalho("SEQUENCIAL_ROMANEIO", 155, 0, 35, kDireita);
    rotulo(c, QStringLiteral("ppLabelData"), 145, 5, 10, QStringLiteral("Data"));
    valorCabecalho("DATA_SAIDA_ROMANEIO", 155, 5, 35, kDireita);
    // Built directly because it needs a larger bold font than valorCabecalho gives. The name and
    // tag follow the same convention, so its empty text is replaced when the page header is made.
    c.text(QStringLiteral("DBRAZAO_SOCIAL_EMPRESA"), QRectF(40, 10, 150, 5), {},
           print::ReportFont{.pointSize = 10, .bold = true})
        ->tag = kDoRomaneio;
    struct Par {
        const char* rotulo;
        const char* coluna;
        double x, y, wr, wv;
    };
    // A row gives the label's position, then the label's width and the value's width. The value
    // begins where the label ends: CNPJ has its label at 40 with width 12, so its value starts at
    // 52 and is 50 wide, ending at 102, before the next label at 105.
    const Par empresa[] = {
        {"CNPJ:", "CNPJ_EMPRESA", 40, 16, 12, 50},        {"Insc.Est.:", "INSCRICAO_EMPRESA", 105, 16, 18, 67},
        {"Fone:", "FONE_EMPRESA", 40, 21, 12, 50},        {"Fax:", "FAX_EMPRESA", 105, 21, 18, 67},
        {"End.:", "ENDERECO_EMPRESA", 40, 26, 12, 90},    {"Cep:", "CEP_EMPRESA", 145, 26, 10, 35},
        {"Cidade:", "CIDADE_EMPRESA", 40, 31, 12, 90},    {"UF:", "UF_EMPRESA", 145, 31, 10, 35},
    };
    for (const Par& p : empresa) {
        // The captions are decoded as UTF-8 because some contain accents; the column names are
        // plain ASCII, so Latin-1 is enough.
        rotulo(c, QStringLiteral("ppLabel") + QString::fromLatin1(p.coluna), p.x, p.y, p.wr, QString::fromUtf8(p.rotulo));
        valorCabecalho(p.coluna, p.x + p.wr, p.y, p.wv);
    }
    c.line(QStringLiteral("ppLineCabecalho"), QRectF(0, 37, 190, 0), 0.4);

    // Head of a load list: the customer, where it goes, who carries it.
    print::ReportBand& g = m_grupoCabecalho;
    // Leaves room for the titles at 42 to 46 and the line at 46.5; moving either down needs a
    // taller band.
    g.height = 47;
    const Par grupo[] = {
        {"Cliente:", "RAZAO_SOCIAL_CLIENTE", 0, 1, 22, 110},  {"Fone:", "FONE_CLIENTE", 135, 1, 12, 43},
        {"Endereço:", "ENDERECO_PROPRIEDADE", 0, 6, 22, 110}, {"Cep:", "CEP_PROPRIEDADE", 135, 6, 12, 43},
        {"Cidade:", "CIDADE_PROPRIEDADE", 0, 11, 22, 110},    {"UF:", "UF_PROPRIEDADE", 135, 11, 12, 43},
        {"CNPJ:", "CNPJ_CLIENTE", 0, 16, 22, 60},             {"Insc.Est.:", "INSCRICAO_CLIENTE", 85, 16, 18, 60},
        {"Transportador:", "RAZAO_SOCIAL_TRANSPORTADORA", 0, 22, 22, 110},
        {"Endereço:", "ENDERECO_TRANSPORTADORA", 0, 27, 22, 80},
        {"Cidade:", "CIDADE_TRANSPORTADORA", 105, 27, 12, 43}, {"UF:", "UF_TRANSPORTADORA", 162, 27, 8, 20},
        {"Motorista:", "NOME_MOTORISTA", 0, 32, 22, 80},      {"CPF:", "CPF_MOTORISTA", 105, 32, 12, 43},
        {"Placa:", "PLACA_VEICULO", 162, 32, 12, 16},         {"Itinerário:", "ITINERARIO", 0, 37, 22, 168},
    };
    for (const Par& p : grupo) {
        rotulo(g, QStringLiteral("ppLabel") + QString::fromLatin1(p.coluna), p.x, p.y, p.wr, QString::fromUtf8(p.rotulo));
        campo(g, p.coluna, p.x + p.wr, p.y, p.wv);
    }
    struct Coluna {
        const char* titulo;
        const char* coluna;
        double x, w;
        Qt::Alignment a;
    };
    // The positions and widths are repeated by hand in the detail band below. Change both
    // together, or the titles no longer stand over their values.
    const Coluna colunas[] = {
        {"Nota", "NOTA_SAIDA", 0, 20, Qt::AlignLeft | Qt::AlignVCenter},
        {"Produto", "DESCRICAO_PRODUTO", 22, 78, Qt::AlignLeft | Qt::AlignVCenter},
        {"Unidade", "DESCRICAO_UNIDADE", 102, 22, Qt::AlignLeft | Qt::AlignVCenter},
        {"Quantidade", "QUANTIDADE", 126, 20, kDireita},
        {"Volumes", "VOLUMES", 150, 40, Qt::AlignLeft | Qt::AlignVCenter},
    };
    for (const Coluna& k : colunas)
        g.text(QStringLiteral("ppTitulo") + QString::fromLatin1(k.coluna), QRectF(k.x, 42, k.w, 4),
               QString::fromUtf8(k.titulo), kRotulo, k.a);
    g.line(QStringLiteral("ppLineGrupo"), QRectF(0, 46.5, 190, 0));

    print::ReportBand& d = r.detail;
    d.height = 5;
    campo(d, "NOTA_SAIDA", 0, 0.5, 20);
    campo(d, "DESCRICAO_PRODUTO", 22, 0.5, 78);
    campo(d, "QUANTIDADE", 126, 0.5, 20, kDireita);
    campo(d, "DESCRICAO_UNIDADE", 102, 0.5, 22);
    campo(d, "VOLUMES", 150, 0.5, 40);

    // Foot of a load list: the declaration, the date and the two signatures.
    print::ReportBand& f = m_grupoRodape;
    f.height = 52;
    f.line(QStringLiteral("ppLineRodape"), QRectF(0, 1, 190, 0));
    print::ReportElement* declaracao = f.text(
        QStringLiteral("ppLabelDeclaracao"), QRectF(0, 4, 190, 9),
        QStringLiteral("Declaro para os devidos fins, que retirei os produtos acima discriminados em perfeito estado "
                       "e condições de uso."),
        kValor);
    // The sentence may need more than one line, and its box is 9 high for that reason, against 4
    // for the single-line texts.
    declaracao->wordWrap = true;
    campo(f, "DATA_EXTENSO", 0, 16, 190, kCentro);
    // Two signature blocks, each 85 wide, starting at 5 and 100. The names and CNPJ below use the
    // same left edge and width, so that they centre under their line.
    f.line(QStringLiteral("ppLineEntrega"), QRectF(5, 33, 85, 0));
    f.line(QStringLiteral("ppLineCliente"), QRectF(100, 33, 85, 0));
    campo(f, "RAZAO_SOCIAL_EMPRESA", 5, 34, 85, kCentro);
    campo(f, "CNPJ_EMPRESA", 5, 38, 85, kCentro);
    f.text(QStringLiteral("ppLabelResponsavel"), QRectF(5, 42, 85, 4), QStringLiteral("Responsável pela Entrega"),
           kRotulo, kCentro);
    campo(f, "RAZAO_SOCIAL_CLIENTE", 100, 34, 85, kCentro);
    campo(f, "CNPJ_CLIENTE", 100, 38, 85, kCentro);
}

bool TOrdemCarregamento::Imprime(const QList<double>& notas, QWidget* dono)
{
    // Cleared before anything is inserted, so invoices from an earlier print do not join this one.
    // With an empty list the key is left empty as well.
    LimpaClausulaIn(0);
    for (double nota : notas)
        InsereClausulaIn(0, nota);
    if (notas.isEmpty()) {
        ui::Dialogs::instance().information(kNenhuma);
        return false;
    }
    // Drops any rows still held, so the print cannot show the result for an earlier set of
    // invoices.
    Q_Ordem_Carregamento->close();
    F_Preview = new TF_Preview(dono);
    // Deletes the preview when the function is left, also by an exception, and resets the global
    // so that it does not dangle.
    struct Libera {
        ~Libera()
        {
            delete F_Preview;
            F_Preview = nullptr;
        }
    } libera;
    F_Preview->Execute(RP_Ordem_Carregamento);
    Q_Ordem_Carregamento->close();
    return true;
}

void TOrdemCarregamento::RP_Ordem_CarregamentoBeforePrint()
{
    // The logo once per instance; a failure leaves the image empty.
    if (ppImage1->tag == 0) {
        // Marked before the attempt, so a logo that fails to load is not tried again on later
        // prints by this instance.
        ppImage1->tag = 1;
        try {
            if (const auto logo = LogotipoEmpresa())
                ppImage1->image = *logo;
        } catch (const std::exception&) {
        }
    }
    db::Query& q = *Q_Ordem_Carregamento;
    // Closed and reopened so that each print reads the invoices now under key 0.
    q.close();
    q.open();

    db::MemTable& l = *m_linhas;
    l.close();
    l.open();
    // The table lives as long as this object; without emptying it, a second print would follow the
    // rows of the first.
    l.emptyTable();
    // A null becomes an empty string, so missing optional data such as the carrier prints as
    // blank.
    const auto texto = [&q](const char* c) {
        const db::Field& f = q.fieldByName(QString::fromLatin1(c));
        return f.isNull() ? QString() : f.asString().trimmed();
    };
    // Writes one row of the given type from the query's current record, so the caller has to
    // position the query first.
    const auto linha = [&](const QString& tipo) {
        l.append();
        l.fieldByName(QStringLiteral("TIPO")).setAsString(tipo);
        // Starts at 1 because TIPO, at index 0, is not a column of the query.
        for (size_t k = 1; k < std::size(kColunas); ++k)
            l.fieldByName(QString::fromLatin1(kColunas[k])).setAsString(texto(kColunas[k]));
        // The loop has already copied these three columns as raw text; they are now overwritten
        // with their formatted form. A missing date stays blank.
        const db::Field& saida = q.fieldByName(QStringLiteral("DATA_SAIDA_ROMANEIO"));
        l.fieldByName(QStringLiteral("DATA_SAIDA_ROMANEIO"))
            .setAsString(saida.isNull() ? QString()
                                        : db::formatDateTime(db::FormatSettings::shortDateFormat, saida.asDateTime()));
        l.fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))
            .setAsString(db::formatFloat(kInteiro, q.fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).asFloat()));
        l.fieldByName(QStringLiteral("QUANTIDADE"))
            .setAsString(db::formatFloat(kInteiro, q.fieldByName(QStringLiteral("QUANTIDADE")).asFloat()));
        l.post();
    };
    // Holds the load list of the group now open, and empty means none yet. Two items on load list
    // 10 and one on 11 give the rows G, D, D, R, G, D, R.
    QString romaneio;
    for (q.first(); !q.eof(); q.next()) {
        const QString atual = texto("SEQUENCIAL_ROMANEIO");
        if (atual != romaneio) {
            if (!romaneio.isEmpty()) {
                // The change is noticed on the new group's first record, but the foot must carry
                // the values of the old group. Stepping back one record supplies them, and next
                // returns to where the loop was.
                q.prior();
                linha(QStringLiteral("R"));
                q.next();
            }
            romaneio = atual;
            linha(QStringLiteral("G"));
        }
        linha(QStringLiteral("D"));
    }
    if (!romaneio.isEmpty()) {
        // The loop ends past the last record, so the query moves back onto it to give the last
        // foot its values. With no records there is no open group and no foot.
        q.last();
        linha(QStringLiteral("R"));
    }
    l.first();
    // The first page header is to read the first row, not one left from an earlier print.
    m_linha = 0;
}

} // namespace korva
