/*
 * Shows the ICMS, IPI and PIS/COFINS rules applied to an inbound item, each fetched by its own
 * rule id. montaTela builds three parallel chains once: a query, a data source on it, and a
 * vertical grid whose rows name the query's columns. ChamaTela stores the three ids and shows the
 * dialog; the show event then runs FormShow, which reopens the queries with those ids and sets the
 * rate formats. No layout manages the dialog's own children, so FormResize places them. One shared
 * instance serves the callers until LiberaRegrasImpostoEntrada deletes it.
 */
#include "inbound/tax_rules/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"

#include "db/Field.h"
#include "db/Query.h"
#include "db/Session.h"
#include "ui/DBVerticalGrid.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace korva {

TF_Nota_Entrada_Detalhe_Item_RegrasImposto* F_Nota_Entrada_Detalhe_Item_RegrasImposto = nullptr;

namespace {

// The category join is an inner one, so a rule without a category row gives no row at all, while
// the left join keeps a rule without an NCM. The CASE labels are null for a code not listed,
// except the last: a null or any difal_forma_calculo other than 'D' reads as 'Base Única (Por
// Fora)'.
const QString kSqlICMS = uR"sql(SELECT 0 selecionado, i.id_parametro_imp_ent_icms, i.sequencial_categoria_entrada,
       c.descricao descricao_categoria_entrada, i.uf_origem, i.uf_destino, i.natureza_estabelecimento,
       CASE i.natureza_estabelecimento WHEN 1 THEN 'Distribuidor' WHEN 2 THEN 'Fabricante'
            WHEN 3 THEN 'Operador Logístico' WHEN 4 THEN 'Importador' END descricao_natureza_estabelecimento,
       i.enquadramento_estabelecimento,
       CASE i.enquadramento_estabelecimento WHEN 1 THEN 'Consumidor' WHEN 2 THEN 'Simples Nacional' END
         descricao_enquadramento_estabelecimento,
       i.id_classificacao_fiscal, f.codigo_ncm, i.data_inicial, i.data_final, i.codigo_natureza_operacao,
       i.codigo_situacao_tributaria, i.aliquota, i.aliquota_reducao, i.perc_st_interno, i.perc_st_mva,
       i.perc_st_reducao, i.aliquota_diferimento, i.usuario_criacao, i.data_criacao, i.usuario_alteracao,
       i.data_alteracao, i.aliquota_diferencial, i.credita_icms, i.credita_icms_st, i.credita_diferencial_aliquota,
       i.formato_icms_st_retido, i.aliquota_origem, i.aliquota_icms_interno, i.difal_forma_calculo,
       CASE WHEN i.difal_forma_calculo = 'D' THEN 'Base Dupla (Por Dentro)' ELSE 'Base Única (Por Fora)' END
         descricao_difal_forma_calculo
  FROM korva_fis.parametro_imp_ent_icms i
  JOIN korva_mat.categoria_nota_entrada c ON c.sequencial_categoria = i.sequencial_categoria_entrada
  LEFT JOIN korva_fis.classificacao_fiscal f ON f.id_classificacao_fiscal = i.id_classificacao_fiscal
 WHERE i.id_parametro_imp_ent_icms = :id_parametro_imp_ent_icms)sql"_s;

// An entity may be several suppliers: the first one names it.
const QString kFornecedor = uR"sql(
  LEFT JOIN LATERAL (SELECT fo.razao_social, fo.cgc FROM korva_mat.fornecedor fo
                      WHERE fo.id_entidade = i.id_entidade ORDER BY fo.codigo_fornecedor LIMIT 1) fo ON true)sql"_s;

// kFornecedor refers to the alias i, so it must follow the FROM. It joins at most one supplier row
// and therefore cannot multiply the rule; without a supplier, razao_social and cgc are null.
const QString kSqlIPI =
    uR"sql(SELECT 0 selecionado, i.*, c.descricao descricao_categoria_entrada, fo.razao_social, fo.cgc,
       f.codigo_ncm
  FROM korva_fis.parametro_imp_ent_ipi i
  JOIN korva_mat.categoria_nota_entrada c ON c.sequencial_categoria = i.sequencial_categoria_entrada)sql"_s +
    kFornecedor + uR"sql(
  LEFT JOIN korva_fis.classificacao_fiscal f ON f.id_classificacao_fiscal = i.id_classificacao_fiscal
 WHERE i.id_parametro_imp_ent_ipi = :id_parametro_imp_ent_ipi)sql"_s;

// Code 1 of enquadramento_estabelecimento reads 'Pessoa Jurídica' here but 'Consumidor' in the
// ICMS query, so the two CASE lists cannot be shared.
const QString kSqlPISCOFINS =
    uR"sql(SELECT 0 selecionado, i.*, c.descricao descricao_categoria_entrada, fo.razao_social,
       fo.cgc, f.codigo_ncm,
       CASE i.enquadramento_estabelecimento WHEN 1 THEN 'Pessoa Jurídica' WHEN 2 THEN 'Pessoa Física'
            WHEN 3 THEN 'Consumidor Final' END descricao_enquadramento_estabelecimento
  FROM korva_fis.parametro_imp_ent_piscofins i
  JOIN korva_mat.categoria_nota_entrada c ON c.sequencial_categoria = i.sequencial_categoria_entrada)sql"_s +
    kFornecedor + uR"sql(
  LEFT JOIN korva_fis.classificacao_fiscal f ON f.id_classificacao_fiscal = i.id_classificacao_fiscal
 WHERE i.id_parametro_imp_ent_piscofins = :id_parametro_imp_ent_piscofins)sql"_s;

const QString kDataHora = u"dd/mm/yyyy hh:nn"_s;
// The part after the semicolon is for negative values, which keep the same two decimals behind a
// minus sign.
const QString kTaxa = u",0.00;-,0.00"_s;
const QString kData = u"dd/mm/yyyy"_s;

using Row = ui::DBVerticalGrid::Row;

// The rows every grid ends with: who made and changed the rule, and when.
QList<Row> auditoria()
{
    return {{u"Usuário Criação"_s, u"USUARIO_CRIACAO"_s},
            {u"Data Criação"_s, u"DATA_CRIACAO"_s, kDataHora},
            {u"Usuário Alteração"_s, u"USUARIO_ALTERACAO"_s},
            {u"Data Alteração"_s, u"DATA_ALTERACAO"_s, kDataHora}};
}

QList<Row> linhasICMS()
{
    // The second value of a row has to be a column of kSqlICMS. Rows ending in false carry raw
    // codes, and a readable row such as Natureza or NCM gives the matching text. The query also
    // returns columns that no row uses, such as credita_icms.
    QList<Row> r = {
        {u"SELECIONADO"_s, u"SELECIONADO"_s, {}, false},
        {u"Código Regra"_s, u"ID_PARAMETRO_IMP_ENT_ICMS"_s},
        {u"Código Categoria"_s, u"SEQUENCIAL_CATEGORIA_ENTRADA"_s},
        {u"Categoria"_s, u"DESCRICAO_CATEGORIA_ENTRADA"_s},
        {u"UF Origem"_s, u"UF_ORIGEM"_s},
        {u"UF Destino"_s, u"UF_DESTINO"_s},
        {u"NATUREZA_ESTABELECIMENTO"_s, u"NATUREZA_ESTABELECIMENTO"_s, {}, false},
        {u"Natureza"_s, u"DESCRICAO_NATUREZA_ESTABELECIMENTO"_s},
        {u"ENQUADRAMENTO_ESTABELECIMENTO"_s, u"ENQUADRAMENTO_ESTABELECIMENTO"_s, {}, false},
        {u"Enquadramento"_s, u"DESCRICAO_ENQUADRAMENTO_ESTABELECIMENTO"_s},
        {u"ID_CLASSIFICACAO_FISCAL"_s, u"ID_CLASSIFICACAO_FISCAL"_s, {}, false},
        {u"NCM"_s, u"CODIGO_NCM"_s},
        {u"Data Inicial"_s, u"DATA_INICIAL"_s, kData},
        {u"Data Final"_s, u"DATA_FINAL"_s, kData},
        {u"CFOP"_s, u"CODIGO_NATUREZA_OPERACAO"_s},
        {u"CST"_s, u"CODIGO_SITUACAO_TRIBUTARIA"_s},
        {u"Alíquota"_s, u"ALIQUOTA"_s, kTaxa},
        {u"Redução"_s, u"ALIQUOTA_REDUCAO"_s, kTaxa},
        {u"ST Interna"_s, u"PERC_ST_INTERNO"_s, kTaxa},
        {u"ST MVA"_s, u"PERC_ST_MVA"_s, kTaxa},
        {u"ST Redução"_s, u"PERC_ST_REDUCAO"_s, kTaxa},
        {u"Alíquota Diferimento"_s, u"ALIQUOTA_DIFERIMENTO"_s, kTaxa},
    };
    // In this grid four more rows follow the audit rows, so the append order here is the display
    // order.
    r << auditoria();
    r << Row{u"Alíquota Origem"_s, u"ALIQUOTA_ORIGEM"_s, kTaxa}
      << Row{u"Alíq. ICMS Interno"_s, u"ALIQUOTA_ICMS_INTERNO"_s, kTaxa}
      << Row{u"Alíquota Diferencial"_s, u"ALIQUOTA_DIFERENCIAL"_s, kTaxa}
      << Row{u"Forma Cálculo"_s, u"DESCRICAO_DIFAL_FORMA_CALCULO"_s};
    return r;
}

// IPI and PIS/COFINS open alike: the rule, its category and the supplier.
QList<Row> cabecalhoFornecedor(const QString& chave)
{
    // chave names the rule's id column, the one part that differs between the two taxes. CNPJ and
    // Razão Social come from kFornecedor.
    return {{u"SELECIONADO"_s, u"SELECIONADO"_s, {}, false},
            {u"Código Regra"_s, chave},
            {u"Código Categoria"_s, u"SEQUENCIAL_CATEGORIA_ENTRADA"_s},
            {u"Categoria"_s, u"DESCRICAO_CATEGORIA_ENTRADA"_s},
            {u"Fornecedor"_s, u"ID_ENTIDADE"_s},
            {u"CNPJ"_s, u"CGC"_s},
            {u"Razão Social"_s, u"RAZAO_SOCIAL"_s}};
}

QList<Row> linhasIPI()
{
    QList<Row> r = cabecalhoFornecedor(u"ID_PARAMETRO_IMP_ENT_IPI"_s);
    r << Row{u"ID_CLASSIFICACAO_FISCAL"_s, u"ID_CLASSIFICACAO_FISCAL"_s, {}, false} << Row{u"NCM"_s, u"CODIGO_NCM"_s}
      << Row{u"Data Inicial"_s, u"DATA_INICIAL"_s, kData} << Row{u"Data Final"_s, u"DATA_FINAL"_s, kData}
      << Row{u"CST"_s, u"CODIGO_SITUACAO_TRIBUTARIA"_s} << Row{u"Alíquota"_s, u"ALIQUOTA"_s, kTaxa};
    r << auditoria();
    return r;
}

QList<Row> linhasPISCOFINS()
{
    QList<Row> r = cabecalhoFornecedor(u"ID_PARAMETRO_IMP_ENT_PISCOFINS"_s);
    r << Row{u"ENQUADRAMENTO_ESTABELECIMENTO"_s, u"ENQUADRAMENTO_ESTABELECIMENTO"_s, {}, false}
      << Row{u"Enquadramento"_s, u"DESCRICAO_ENQUADRAMENTO_ESTABELECIMENTO"_s}
      << Row{u"ID_CLASSIFICACAO_FISCAL"_s, u"ID_CLASSIFICACAO_FISCAL"_s, {}, false} << Row{u"NCM"_s, u"CODIGO_NCM"_s}
      << Row{u"Data Inicial"_s, u"DATA_INICIAL"_s, kData} << Row{u"Data Final"_s, u"DATA_FINAL"_s, kData}
      << Row{u"Base de Crédito"_s, u"CODIGO_BASE_CREDITO"_s} << Row{u"Tipo de Crédito"_s, u"CODIGO_TIPO_CREDITO"_s}
      << Row{u"CST"_s, u"CODIGO_SITUACAO_TRIBUTARIA"_s} << Row{u"Alíquota PIS"_s, u"ALIQUOTA_PIS"_s, kTaxa}
      << Row{u"Alíquota COFINS"_s, u"ALIQUOTA_COFINS"_s, kTaxa}
      << Row{u"Crédito Presumido"_s, u"CREDITO_PRESUMIDO"_s, kTaxa};
    r << auditoria();
    return r;
}

// The rate fields' own display format, as the grids' rows give it too.
void formata(db::Query* q, std::initializer_list<const char*> campos)
{
    // A name missing from the result is skipped silently, so a misspelt column shows only as a
    // missing format. A new rate needs both kTaxa on its grid row and its name in FormShow's list.
    for (const char* c : campos)
        if (db::Field* f = q->findField(QString::fromLatin1(c)))
            f->setDisplayFormat(u"#,0.00"_s);
}

} // namespace

TF_Nota_Entrada_Detalhe_Item_RegrasImposto::TF_Nota_Entrada_Detalhe_Item_RegrasImposto(QWidget* parent)
    : QDialog(parent)
{
    montaTela();
}

TF_Nota_Entrada_Detalhe_Item_RegrasImposto::~TF_Nota_Entrada_Detalhe_Item_RegrasImposto() = default;

void TF_Nota_Entrada_Detalhe_Item_RegrasImposto::montaTela()
{
    setObjectName(u"F_Nota_Entrada_Detalhe_Item_RegrasImposto"_s);
    setWindowTitle(u"Regras de Impostos de Entrada"_s);
    // Qt holds back the resize event of a hidden widget until it is shown, so FormResize does not
    // run here, before ToolBar and the group boxes exist.
    resize(1008, 561);

    db::Session* sessao = db::Session::defaultSession();
    Q_ICMS = new db::Query(this, sessao);
    Q_ICMS->setSql(kSqlICMS);
    Q_IPI = new db::Query(this, sessao);
    Q_IPI->setSql(kSqlIPI);
    Q_PISCOFINS = new db::Query(this, sessao);
    Q_PISCOFINS->setSql(kSqlPISCOFINS);
    DS_ICMS = new ui::DataSource(Q_ICMS, this);
    DS_IPI = new ui::DataSource(Q_IPI, this);
    DS_PISCOFINS = new ui::DataSource(Q_PISCOFINS, this);

    ToolBar = new QWidget(this);
    auto* barra = new QHBoxLayout(ToolBar);
    barra->setContentsMargins(4, 2, 4, 2);
    B_Sair = new QPushButton(u"&Sair"_s, ToolBar);
    B_Sair->setObjectName(u"B_Sair"_s);
    B_Sair->setToolTip(u"Fechar a janela"_s);
    barra->addWidget(B_Sair);
    barra->addStretch();
    connect(B_Sair, &QPushButton::clicked, this, &QDialog::reject);

    // gb and grid are references to the members, so each call builds a panel and also sets its two
    // pointers. The inner layout sizes only the grid within its box.
    auto grupo = [this](QGroupBox*& gb, ui::DBVerticalGrid*& grid, const QString& titulo, ui::DataSource* ds,
                        const QList<Row>& linhas) {
        gb = new QGroupBox(titulo, this);
        auto* l = new QVBoxLayout(gb);
        l->setContentsMargins(2, 2, 2, 2);
        grid = new ui::DBVerticalGrid(gb);
        grid->setRows(linhas);
        grid->setDataSource(ds);
        l->addWidget(grid);
    };
    grupo(GB_ICMS, Grid_ICMS, u" ICMS "_s, DS_ICMS, linhasICMS());
    grupo(GB_IPI, Grid_IPI, u" IPI "_s, DS_IPI, linhasIPI());
    grupo(GB_PISCOFINS, Grid_PISCOFINS, u" PIS/COFINS "_s, DS_PISCOFINS, linhasPISCOFINS());
    // Places the panels before the first show; it needs the toolbar and all three group boxes to
    // be built.
    FormResize();
}

void TF_Nota_Entrada_Detalhe_Item_RegrasImposto::ChamaTela(double ID_ParametroICMS, double ID_ParametroIPI,
                                                           double ID_ParametroPISCOFINS)
{
    // The ids must be stored before the dialog is shown, because FormShow reads them from the show
    // event.
    vID_ParametroICMS = ID_ParametroICMS;
    vID_ParametroIPI = ID_ParametroIPI;
    vID_ParametroPISCOFINS = ID_ParametroPISCOFINS;
    ui::Dialogs::instance().showModal(this);
    // Closing only hides the dialog, as WA_DeleteOnClose is not set here, so the shared instance
    // stays usable for the next item.
    close();
}

void TF_Nota_Entrada_Detalhe_Item_RegrasImposto::abre(db::Query* q, const char* parametro, double id)
{
    // The dialog is reused, so the result of the previous item is closed before the parameter
    // changes. The id is a double, which holds whole numbers exactly up to 2^53.
    q->close();
    q->paramByName(QString::fromLatin1(parametro)).setAsFloat(id);
    q->open();
}

void TF_Nota_Entrada_Detalhe_Item_RegrasImposto::FormShow()
{
    // Formatting follows opening because formata looks the fields up in the query's result. Both
    // are repeated at each show, so new ids always replace the rules seen before.
    abre(Q_ICMS, "id_parametro_imp_ent_icms", vID_ParametroICMS);
    abre(Q_IPI, "id_parametro_imp_ent_ipi", vID_ParametroIPI);
    abre(Q_PISCOFINS, "id_parametro_imp_ent_piscofins", vID_ParametroPISCOFINS);
    formata(Q_ICMS, {"ALIQUOTA", "ALIQUOTA_REDUCAO", "PERC_ST_INTERNO", "PERC_ST_MVA", "PERC_ST_REDUCAO",
                     "ALIQUOTA_DIFERIMENTO", "ALIQUOTA_DIFERENCIAL", "ALIQUOTA_ORIGEM", "ALIQUOTA_ICMS_INTERNO"});
    formata(Q_IPI, {"ALIQUOTA"});
    formata(Q_PISCOFINS, {"ALIQUOTA_PIS", "ALIQUOTA_COFINS", "CREDITO_PRESUMIDO"});
}

void TF_Nota_Entrada_Detalhe_Item_RegrasImposto::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Centres the dialog on the part of the screen not taken by panels or task bars. With 1920 x
    // 1040 available from the origin, the centre is (959, 519); a dialog of 1008 x 561 has its own
    // at (503, 280), so it moves to (456, 239).
    if (QScreen* tela = screen())
        move(tela->availableGeometry().center() - rect().center());
    FormShow();
}

void TF_Nota_Entrada_Detalhe_Item_RegrasImposto::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    FormResize();
}

// The toolbar on top, ICMS and IPI each a third of the width less a margin,
// PIS/COFINS filling the rest.
void TF_Nota_Entrada_Detalhe_Item_RegrasImposto::FormResize()
{
    const int barra = ToolBar->sizeHint().height();
    ToolBar->setGeometry(0, 0, width(), barra);
    // At the initial width of 1008 this gives (1008 - 100) / 3 = 302: ICMS starts at 0, IPI at
    // 302, and PIS/COFINS at 604 with the remaining 404 pixels. The 100 pixels and the division's
    // remainder thus go to the third panel.
    const int largura = (width() - 100) / 3;
    const int altura = height() - barra;
    GB_ICMS->setGeometry(0, barra, largura, altura);
    GB_IPI->setGeometry(largura, barra, largura, altura);
    GB_PISCOFINS->setGeometry(2 * largura, barra, std::max(0, width() - 2 * largura), altura);
}

TF_Nota_Entrada_Detalhe_Item_RegrasImposto& RegrasImpostoEntrada()
{
    // The dialog gets no parent, so no other Qt object deletes it; LiberaRegrasImpostoEntrada has
    // to.
    if (!F_Nota_Entrada_Detalhe_Item_RegrasImposto)
        F_Nota_Entrada_Detalhe_Item_RegrasImposto = new TF_Nota_Entrada_Detalhe_Item_RegrasImposto();
    return *F_Nota_Entrada_Detalhe_Item_RegrasImposto;
}

void LiberaRegrasImpostoEntrada()
{
    // Deleting a null pointer does nothing, so this may be called when the dialog was never
    // opened, or twice. Clearing the pointer lets a later RegrasImpostoEntrada build a new dialog;
    // references obtained earlier are invalid from here on.
    delete F_Nota_Entrada_Detalhe_Item_RegrasImposto;
    F_Nota_Entrada_Detalhe_Item_RegrasImposto = nullptr;
}

} // namespace korva
