/*
 * Runs the related-documents tab of an inbound invoice: it lists the references, adds, changes and
 * deletes them, and checks a row before it is posted. Two datasets share the state: the invoice
 * header, reached through Nota(), holds the kind and the manual apportionment flag, and
 * q_DocumentosRelacionados holds the rows. An add or change saves the header, lets the entry
 * screen work on the row dataset, whose events fill a new row, turn a typed number into a key and
 * refuse bad data by Abort, then reloads the list and locks or frees the kind. Deletes and whole
 * load lists go past that dataset with SQL of their own. The origin invoice's search is separate
 * and writes to the header alone.
 */
#include "inbound/detail/documentos/U_Nota_Entrada_Documentos.h"

#include "inbound/detail/AbaDetalhe.h"
#include "core/U_KORVA.h"
#include "core/U_KORVA_Fiscal.h"
#include "core/U_KORVA_Tela.h"
#include "db/Field.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "framework/C_PesquisaGlobal5.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "inbound/detail/documentos/U_Nota_Entrada_Detalhe_Documentos_Novo.h"
#include "inbound/detail/documentos/U_Nota_entrada_Detalhe_Documento_Referenciados_Novo.h"
#include "inbound/list/U_Nota_Entrada_Novo.h"
#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/DBCheckBox.h"
#include "ui/DBDateEdit.h"
#include "ui/DBEdit.h"
#include "ui/DBLookupComboBox.h"
#include "ui/DBTableView.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"
#include "ui/TeclaBusca.h"
#include "core/Utf8.h"

#include <QAbstractButton>
#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QTabWidget>
#include <QVBoxLayout>

#include <memory>

namespace korva {

namespace {

// A value as plain text, the decimal comma of the firm's locale.
QString texto(double v)
{
    // The fixed two decimals guarantee a point in the text, so the pattern strips zeros after it
    // and leaves those of the whole part alone: 100 becomes "100.00" and then "100", 10.5 becomes
    // "10.50", "10.5" and at last "10,5".
    return QString::number(v, 'f', 2).remove(QRegularExpression(QStringLiteral("\\.?0+$"))).replace(u'.', u',');
}

// Runs one statement on the default session with named values, the shared path for the direct
// reads and writes below. Since it uses the default session, a call made inside that session's
// transact belongs to that transaction.
db::Result le(const QString& sql, std::initializer_list<std::pair<const char*, QVariant>> valores)
{
    db::Params p;
    // The parameter's type follows the variant: a QString goes as text and whatever else goes as a
    // number. An empty QVariant therefore becomes a null number, which the optional load list
    // filter in sequencial_nota counts on.
    for (const auto& [nome, v] : valores)
        p.add(QString::fromLatin1(nome), v.userType() == QMetaType::QString ? db::DataType::String : db::DataType::Float)
            .setValue(v);
    return db::Session::defaultSession()->exec(sql, p);
}

// True when the dataset already accepts field changes. Callers test it before edit(), so a header
// being inserted or changed is not put into edit a second time.
bool editando(const db::Dataset& d)
{
    return d.state() == db::DatasetState::Edit || d.state() == db::DatasetState::Insert;
}

// One row per reference, every kind through outer joins; the label of the
// kind beside the stored code.
const char* const kSqlDocumentos = R"sql(SELECT /*PRG #1754*/ D.ID_NOTA_ENTRADA_DOCUMENTOS, D.SEQUENCIAL_NOTA_ENTRADA, D.TIPO,
       CASE D.TIPO WHEN 'I' THEN 'Inconsistência' WHEN 'E' THEN 'Entrada' WHEN 'S' THEN 'Saída'
                   WHEN 'P' THEN 'Nota Fiscal Produtor' WHEN 'C' THEN 'CT-e' ELSE 'Recebimento' END DESCRICAO_TIPO,
       CAST(CASE D.TIPO WHEN 'E' THEN NE.ESPECIE WHEN 'S' THEN NS.ESPECIE WHEN 'P' THEN D.NP_ESPECIE
                        WHEN 'C' THEN CT.ESPECIE WHEN 'R' THEN NFP.ESPECIE ELSE D.MODELO END AS varchar(5)) ESPECIE,
       CAST(CASE D.TIPO WHEN 'E' THEN NE.SERIE WHEN 'S' THEN NS.SERIE WHEN 'P' THEN D.NP_SERIE
                        WHEN 'C' THEN CT.SERIE WHEN 'R' THEN NFP.SERIE ELSE D.SERIE END AS varchar(5)) SERIE,
       CAST(CASE D.TIPO WHEN 'E' THEN NE.NOTA_ENTRADA WHEN 'S' THEN NS.NOTA_SAIDA
                        WHEN 'P' THEN D.NP_NUMERO_NOTA_FISCAL_PRODUTOR WHEN 'C' THEN CT.NUMERO_DOCUMENTO
                        WHEN 'R' THEN NFP.NUMERO_NOTA ELSE D.NUMERO_DOCUMENTO END AS numeric) NUMERO_DOCUMENTO,
       CASE D.TIPO WHEN 'E' THEN NE.DATA_EMISSAO WHEN 'S' THEN NS.DATA_EMISSAO WHEN 'P' THEN D.NP_DATA_EMISSAO
                   WHEN 'C' THEN CT.DATA_EMISSAO WHEN 'R' THEN NFP.DATA_EMISSAO ELSE D.DATA_EMISSAO END DATA_EMISSAO,
       CASE D.TIPO WHEN 'E' THEN NE.DATA_ENTRADA WHEN 'S' THEN NS.DATA_EMISSAO END DATA_ENTRADA,
       CAST(CASE D.TIPO WHEN 'E' THEN NVL(FN.RAZAO_SOCIAL, CN.RAZAO_SOCIAL) WHEN 'S' THEN CS.RAZAO_SOCIAL
                        WHEN 'P' THEN EP.NOME WHEN 'C' THEN NVL(HF.RAZAO_SOCIAL, HC.RAZAO_SOCIAL)
                        WHEN 'R' THEN FR.RAZAO_SOCIAL END AS varchar(100)) CLIENTE_FORNECEDOR,
       CAST(CASE D.TIPO WHEN 'E' THEN NE.VALOR_TOTAL WHEN 'S' THEN NS.VALOR_TOTAL WHEN 'P' THEN D.VALOR_RATEIO
                        WHEN 'C' THEN CT.VALOR_PRESTACAO_SERVICO_TOTAL WHEN 'R' THEN NVL(RG.VALOR_FRETE, 0)
                        ELSE 0 END AS numeric(15,2)) VALOR_TOTAL,
       CAST(CASE D.TIPO WHEN 'E' THEN NVL(FN.CGC, CN.CGC) WHEN 'R' THEN TO_CHAR(FR.CODIGO_FORNECEDOR)
                        WHEN 'C' THEN NVL(HF.CGC, HC.CGC) END AS varchar(20)) CODIGO_FORNECEDOR,
       EP.CODIGO_ENTIDADE,
       CAST(CASE WHEN D.TIPO = 'R' THEN FR.RAZAO_SOCIAL WHEN D.TIPO = 'E' THEN FN.RAZAO_SOCIAL
                 WHEN D.TIPO = 'I' THEN CASE WHEN D.MODELO = 'NFP' THEN 'NFP não encontrada' ELSE 'nfe não encontrada' END
            END AS varchar(100)) DESCRICAO_FORNECEDOR,
       CAST(CASE WHEN D.TIPO = 'R' THEN CONCAT(NFP.NUMERO_NOTA, ' - ', TO_CHAR(NFP.DATA_EMISSAO, 'DD/MM/YYYY')) END
            AS varchar(60)) DESCRICAO_NOTA,
       D.ID_RECEBIMENTO_GADO, D.ID_NOTA_FISCAL_PRODUTOR, D.NOTA_ENTRADA_RELACIONADA, D.NOTA_SAIDA_RELACIONADA,
       NS.SEQUENCIAL_NOTA_SAIDA, D.SEQUENCIAL_ROMANEIO,
       CAST(CASE D.TIPO WHEN 'S' THEN NVL(PD.VALOR_FRETE_PAGAR, 0) WHEN 'R' THEN NVL(RG.VALOR_FRETE, 0) ELSE 0 END
            AS numeric(15,2)) VALOR_FRETE,
       CAST(CASE D.TIPO WHEN 'E' THEN NE.CHAVE_ACESSO_NFE WHEN 'S' THEN NFS.CHAVE_ACESSO WHEN 'P' THEN D.NP_CHAVE_ACESSO
                        WHEN 'C' THEN CT.CHAVE_ACESSO ELSE D.CHAVE_ACESSO END AS varchar(44)) CHAVE_ACESSO,
       NVL(D.VALOR_RATEIO, 0) VALOR_RATEIO, D.NP_MODELO_DOCUMENTO_FISCAL, D.NP_ID_PROPRIEDADE_RURAL,
       PR.DESCRICAO DESC_PROPRIEDADE_RURAL, D.NP_ID_ENTIDADE, D.ID_CTE
  FROM KORVA_MAT.NOTA_ENTRADA_DOCUMENTOS D
  JOIN KORVA_MAT.NOTA_ENTRADA H ON H.SEQUENCIAL_NOTA_ENTRADA = D.SEQUENCIAL_NOTA_ENTRADA
  LEFT JOIN KORVA_MAT.FORNECEDOR HF ON HF.CODIGO_FORNECEDOR = H.CODIGO_FORNECEDOR
  LEFT JOIN KORVA_FIN.CLIENTE HC ON HC.CODIGO_CLIENTE = H.CODIGO_CLIENTE
  LEFT JOIN KORVA_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = D.NOTA_ENTRADA_RELACIONADA
  LEFT JOIN KORVA_MAT.FORNECEDOR FN ON FN.CODIGO_FORNECEDOR = NE.CODIGO_FORNECEDOR
  LEFT JOIN KORVA_FIN.CLIENTE CN ON CN.CODIGO_CLIENTE = NE.CODIGO_CLIENTE
  LEFT JOIN KORVA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = D.NOTA_SAIDA_RELACIONADA
  LEFT JOIN KORVA_FIN.CLIENTE CS ON CS.CODIGO_CLIENTE = NS.CODIGO_CLIENTE
  LEFT JOIN KORVA_NFE.NOTA_FISCAL NFS ON NFS.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL
  LEFT JOIN KORVA_VEN.PEDIDO PD ON PD.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO
  LEFT JOIN KORVA_PEC.NOTA_FISCAL_PRODUTOR NFP ON NFP.ID_NOTA_FISCAL_PRODUTOR = D.ID_NOTA_FISCAL_PRODUTOR
  LEFT JOIN LATERAL (SELECT R.VALOR_FRETE FROM KORVA_PEC.RECEBIMENTO_GADO R
                      WHERE R.ID_RECEBIMENTO_GADO = D.ID_RECEBIMENTO_GADO
                         OR (D.ID_RECEBIMENTO_GADO IS NULL AND R.ID_ORDEM_COMPRA_GADO = NFP.ID_ORDEM_COMPRA_GADO)
                      ORDER BY R.ID_RECEBIMENTO_GADO LIMIT 1) RG ON TRUE
  LEFT JOIN LATERAL (SELECT F.CODIGO_FORNECEDOR, F.RAZAO_SOCIAL FROM KORVA_MAT.FORNECEDOR F
                      WHERE F.ID_ENTIDADE = NFP.ID_ENTIDADE ORDER BY F.CODIGO_FORNECEDOR LIMIT 1) FR ON TRUE
  LEFT JOIN KORVA_VEN.ENTIDADE EP ON EP.ID_ENTIDADE = D.NP_ID_ENTIDADE
  LEFT JOIN KORVA_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = D.NP_ID_PROPRIEDADE_RURAL
  LEFT JOIN KORVA_FIS.CTE CT ON CT.ID_CTE = D.ID_CTE
 WHERE D.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
 ORDER BY D.ID_NOTA_ENTRADA_DOCUMENTOS)sql";

// The typed producer invoice's own columns only for kind 'P'.
const char* const kColunasProdutor =
    "CASE WHEN CAST(:TIPO AS varchar) = 'P' THEN CAST(:NP_MODELO_DOCUMENTO_FISCAL AS numeric) END,"
    " CASE WHEN CAST(:TIPO AS varchar) = 'P' THEN CAST(:ESPECIE AS varchar) END,"
    " CASE WHEN CAST(:TIPO AS varchar) = 'P' THEN CAST(:CHAVE_ACESSO AS varchar) END,"
    " CASE WHEN CAST(:TIPO AS varchar) = 'P' THEN CAST(:NUMERO_DOCUMENTO AS numeric) END,"
    " CASE WHEN CAST(:TIPO AS varchar) = 'P' THEN CAST(:SERIE AS varchar) END,"
    " CASE WHEN CAST(:TIPO AS varchar) = 'P' THEN CAST(:NP_ID_PROPRIEDADE_RURAL AS numeric) END,"
    " CASE WHEN CAST(:TIPO AS varchar) = 'P' THEN CAST(:NP_ID_ENTIDADE AS numeric) END,"
    " CASE WHEN CAST(:TIPO AS varchar) = 'P' THEN CAST(:DATA_EMISSAO AS timestamp) END";

// The insert for a new reference. The side that does not apply arrives as 0 from the before-post
// event, and NULLIF stores it as null, so no row points to an invoice with key 0. The producer
// columns take the row's general fields, ESPECIE into NP_ESPECIE for example, and stay null for
// kinds other than 'P'.
QString sqlInsere()
{
    return S("INSERT /*PRG #1754*/ INTO KORVA_MAT.NOTA_ENTRADA_DOCUMENTOS (ID_NOTA_ENTRADA_DOCUMENTOS,"
             " SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA_RELACIONADA, NOTA_SAIDA_RELACIONADA, ID_NOTA_FISCAL_PRODUTOR, TIPO,"
             " ID_RECEBIMENTO_GADO, VALOR_RATEIO, SEQUENCIAL_ROMANEIO, NP_MODELO_DOCUMENTO_FISCAL, NP_ESPECIE,"
             " NP_CHAVE_ACESSO, NP_NUMERO_NOTA_FISCAL_PRODUTOR, NP_SERIE, NP_ID_PROPRIEDADE_RURAL, NP_ID_ENTIDADE,"
             " NP_DATA_EMISSAO, ID_CTE) VALUES (:ID_NOTA_ENTRADA_DOCUMENTOS, :SEQUENCIAL_NOTA_ENTRADA,"
             " NULLIF(CAST(:NOTA_ENTRADA_RELACIONADA AS numeric), 0), NULLIF(CAST(:NOTA_SAIDA_RELACIONADA AS numeric), 0),"
             " :ID_NOTA_FISCAL_PRODUTOR, :TIPO, :ID_RECEBIMENTO_GADO, :VALOR_RATEIO, :SEQUENCIAL_ROMANEIO, ")
           + S(kColunasProdutor) + S(", :ID_CTE)");
}

// The update for a changed reference, found by the key it had before the edit. The producer
// columns are assigned together from one SELECT of the same CASE list, so a row whose kind is no
// longer 'P' has them set back to null. SEQUENCIAL_NOTA_ENTRADA is not in the SET list: a
// reference cannot move to another invoice this way.
QString sqlModifica()
{
    return S("UPDATE /*PRG #1754*/ KORVA_MAT.NOTA_ENTRADA_DOCUMENTOS SET"
             " NOTA_ENTRADA_RELACIONADA = NULLIF(CAST(:NOTA_ENTRADA_RELACIONADA AS numeric), 0),"
             " NOTA_SAIDA_RELACIONADA = NULLIF(CAST(:NOTA_SAIDA_RELACIONADA AS numeric), 0),"
             " ID_NOTA_FISCAL_PRODUTOR = :ID_NOTA_FISCAL_PRODUTOR, TIPO = :TIPO, ID_RECEBIMENTO_GADO = :ID_RECEBIMENTO_GADO,"
             " VALOR_RATEIO = :VALOR_RATEIO, SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO,"
             " (NP_MODELO_DOCUMENTO_FISCAL, NP_ESPECIE, NP_CHAVE_ACESSO, NP_NUMERO_NOTA_FISCAL_PRODUTOR, NP_SERIE,"
             " NP_ID_PROPRIEDADE_RURAL, NP_ID_ENTIDADE, NP_DATA_EMISSAO) = (SELECT ")
           + S(kColunasProdutor) + S("), ID_CTE = :ID_CTE WHERE ID_NOTA_ENTRADA_DOCUMENTOS = :OLD_ID_NOTA_ENTRADA_DOCUMENTOS");
}

} // namespace

// Builds the queries, the tab's controls, the grid's menu, the origin search button and the quick
// entry, and wires them up. The detail screen must already have its Lista and dbNFOrigem, as both
// are dereferenced here, and it becomes the Qt parent that destroys this object.
TF_Nota_Entrada_Documentos::TF_Nota_Entrada_Documentos(TF_Nota_Entrada_Detalhe_Novo& detalhe, QWidget* aba)
    : QObject(&detalhe), m_detalhe(detalhe)
{
    setObjectName(QStringLiteral("Documentos"));
    q_DocumentosRelacionados = new db::Query(this);
    q_DocumentosRelacionados->setObjectName(QStringLiteral("q_DocumentosRelacionados"));
    // The select joins many tables, so the dataset is given its own insert and update, which write
    // to NOTA_ENTRADA_DOCUMENTOS alone. A field added to the select is not stored until it is
    // added to both statements too.
    q_DocumentosRelacionados->setSql(S(kSqlDocumentos));
    q_DocumentosRelacionados->setCachedUpdates(true);
    q_DocumentosRelacionados->updateSql().insertSQL = QStringList{sqlInsere()};
    q_DocumentosRelacionados->updateSql().modifySQL = QStringList{sqlModifica()};
    // The three events carry the rules for a row: formats after opening, defaults on insert,
    // checks before posting. The entry screen gets this same dataset, so its posts pass through
    // them as well.
    q_DocumentosRelacionados->afterOpen = [this](db::Dataset& d) { q_DocumentosRelacionadosAfterOpen(d); };
    q_DocumentosRelacionados->afterInsert = [this](db::Dataset& d) { q_DocumentosRelacionadosAfterInsert(d); };
    q_DocumentosRelacionados->beforePost = [this](db::Dataset& d) { q_DocumentosRelacionadosBeforePost(d); };
    ds_DocumentosRelacionados = new ui::DataSource(q_DocumentosRelacionados, this);
    Q_TipoDocRelacionados = new db::Query(this);
    Q_TipoDocRelacionados->setObjectName(QStringLiteral("Q_TipoDocRelacionados"));
    // The kinds come from a literal list, not a table. These two-letter codes belong to the
    // header's TIPO_DOCUMENTOS_RELACIONADOS; a row's own TIPO has one letter, 'E' or 'S' for
    // instance, and the two must not be compared with each other.
    Q_TipoDocRelacionados->setSql(S("SELECT CODIGO, DESCRICAO FROM (VALUES ('NE', 'Nota Entrada'), ('NS', 'Nota Saída'),"
                                    " ('RG', 'Recebimento de Gado'), ('NP', 'Nota Fiscal Produtor'), ('CT', 'CT-e'))"
                                    " T (CODIGO, DESCRICAO)"));
    DS_TipoDocRelacionados = new ui::DataSource(Q_TipoDocRelacionados, this);
    Q_TipoDocRelacionados->open();

    // The combo and the checkbox are bound to the header's source, not the rows': choosing a kind
    // or ticking the box changes the invoice itself and is stored when the header is saved.
    ui::DataSource* cabecalho = detalhe.Lista->DS_Nota_Entrada;
    auto* v = new QVBoxLayout(aba);
    auto* topo = new QHBoxLayout;
    topo->addWidget(new QLabel(S("Tipo Documento"), aba));
    dbcomboTipo = new ui::DBLookupComboBox(aba);
    dbcomboTipo->setObjectName(QStringLiteral("dbcomboTipo"));
    dbcomboTipo->setListSource(DS_TipoDocRelacionados);
    dbcomboTipo->setKeyField(QStringLiteral("CODIGO"));
    dbcomboTipo->setListField(QStringLiteral("DESCRICAO"));
    dbcomboTipo->setDataSource(cabecalho);
    dbcomboTipo->setDataField(QStringLiteral("TIPO_DOCUMENTOS_RELACIONADOS"));
    topo->addWidget(dbcomboTipo);
    checkRateioManual = new ui::DBCheckBox(QStringLiteral("Rateio Manual"), aba);
    checkRateioManual->setObjectName(QStringLiteral("checkRateioManual"));
    // The checkbox stores 1 and 0 because the rest of the class tests RATEIO_MANUAL as a number,
    // equal to 1 or different from 0.
    checkRateioManual->setValueChecked(QStringLiteral("1"));
    checkRateioManual->setValueUnchecked(QStringLiteral("0"));
    checkRateioManual->setDataSource(cabecalho);
    checkRateioManual->setDataField(QStringLiteral("RATEIO_MANUAL"));
    topo->addWidget(checkRateioManual);
    topo->addStretch(1);
    v->addLayout(topo);
    view_DocRelacionados = new ui::DBTableView(aba);
    view_DocRelacionados->setObjectName(QStringLiteral("view_DocRelacionados"));
    view_DocRelacionados->setDataSource(ds_DocumentosRelacionados);
    view_DocRelacionados->setReadOnly(true);
    // The first column set has to wait until the grid exists. The header may still be closed at
    // this point, which controlesDoTipo allows for.
    controlesDoTipo();
    v->addLayout(nota_entrada::GradeComBotoes(
                     aba, view_DocRelacionados,
                     {"b_addDocumentosRelacionados", "B_modificaRef", "b_delDocumentosRelacionados"},
                     {&b_addDocumentosRelacionados, &B_modificaRef, &b_delDocumentosRelacionados}),
                 1);

    // The menu actions end in the same click methods as the buttons. Those methods test their
    // button's enabled state first, so a shortcut does nothing while the button is disabled.
    PopupMenuDoc = nota_entrada::MenuDaGrade(view_DocRelacionados,
                                             {{"AdicionaDoc", "Adiciona", Qt::Key_Insert},
                                              {"ModificaDoc", "Modifica", Qt::ALT | Qt::Key_Return},
                                              {"ExcluiDoc", "Exclui", Qt::CTRL | Qt::Key_Delete}},
                                             {&AdicionaDoc, &ModificaDoc, &ExcluiDoc});
    // The menu's "Modifica" runs the add, as the grid's menu always did.
    ui::on(AdicionaDoc, &QAction::triggered, this, [this] { b_addDocumentosRelacionadosClick(); });
    ui::on(ModificaDoc, &QAction::triggered, this, [this] { b_addDocumentosRelacionadosClick(); });
    ui::on(ExcluiDoc, &QAction::triggered, this, [this] { b_delDocumentosRelacionadosClick(); });
    ui::on(b_addDocumentosRelacionados, &QAbstractButton::clicked, this, [this] { b_addDocumentosRelacionadosClick(); });
    ui::on(B_modificaRef, &QAbstractButton::clicked, this, [this] { B_modificaRefClick(); });
    ui::on(b_delDocumentosRelacionados, &QAbstractButton::clicked, this, [this] { b_delDocumentosRelacionadosClick(); });
    // The activated signal comes from a choice made by the user, not from an index set in code, so
    // moving to another invoice does not run the reset of the manual flag.
    ui::on(dbcomboTipo, &QComboBox::activated, this, [this] { dbcomboTipoCloseUp(); });
    ui::on(checkRateioManual, &QAbstractButton::clicked, this, [this] { checkRateioManualClick(); });

    // The origin invoice's search beside its field in the header.
    b_NF_Origem = new ui::SpeedButton(QStringLiteral("..."), detalhe.dbNFOrigem->parentWidget());
    b_NF_Origem->setObjectName(QStringLiteral("b_NF_Origem"));
    b_NF_Origem->setToolTip(S("Pesquisa NF Origem"));
    b_NF_Origem->setFixedWidth(24);
    // Looks through the parent's layout for the horizontal row that holds the origin field and
    // puts the button right after it. If the parent has no layout, or the field is not in such a
    // row, the button remains a plain child widget with no place in a layout.
    if (QLayout* l = detalhe.dbNFOrigem->parentWidget()->layout())
        for (int i = 0; i < l->count(); ++i)
            if (auto* caixa = qobject_cast<QHBoxLayout*>(l->itemAt(i)->layout()); caixa && caixa->indexOf(detalhe.dbNFOrigem) >= 0)
                caixa->insertWidget(caixa->indexOf(detalhe.dbNFOrigem) + 1, b_NF_Origem);
    ui::on(b_NF_Origem, &QAbstractButton::clicked, this, [this] { b_NF_OrigemClick(); });
    // The quick entry is the detail's too, shown by nothing of it.
    Rapida = new TF_Nota_Entrada_Detalhe_Documentos_Novo(&detalhe);
    // With a parent, the widget would be drawn inside the detail screen; the window flag makes it
    // a window of its own while the detail still owns and destroys it.
    Rapida->setWindowFlag(Qt::Window);
    // The quick entry writes its rows without this dataset, so it needs this call to have the list
    // read again.
    Rapida->ReabreDocumentos = [this] { reabre(); };
    ui::ligaTeclaBusca(detalhe.dbNFOrigem, b_NF_Origem, true);
}

// Nothing is freed by hand: the queries and sources are children of this object, the tab's
// controls are children of the tab, and the quick entry is a child of the detail screen.
TF_Nota_Entrada_Documentos::~TF_Nota_Entrada_Documentos() = default;

// The header dataset itself. It differs from nota() by the capital letter alone: this one gives
// the query to read and edit, the other gives the invoice's key.
db::Query& TF_Nota_Entrada_Documentos::Nota() const
{
    return *m_detalhe.Lista->Q_Nota_Entrada;
}

// The key of the current invoice, read from the header each time and not kept, so it follows the
// header when that moves to another record.
QVariant TF_Nota_Entrada_Documentos::nota() const
{
    return Nota().fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value();
}

// The header's two-letter kind. It reads a field of the header query, so controlesDoTipo, which
// can run while that query is closed, asks whether it is active first.
QString TF_Nota_Entrada_Documentos::tipo() const
{
    return Nota().fieldByName(QStringLiteral("TIPO_DOCUMENTOS_RELACIONADOS")).asString();
}

// Loads the rows of the current invoice again and hands the quick entry the same invoice and
// category, so both work on one header. The query is closed first and the parameter set before
// opening; rows stored by direct SQL show up in the list through this call.
void TF_Nota_Entrada_Documentos::reabre()
{
    Rapida->SequencialNotaEntrada = nota().toDouble();
    Rapida->SequencialCategoria = Nota().fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA")).asFloat();
    q_DocumentosRelacionados->close();
    q_DocumentosRelacionados->paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(nota());
    q_DocumentosRelacionados->open();
}

void TF_Nota_Entrada_Documentos::q_DocumentosRelacionadosAfterOpen(db::Dataset& d)
{
    // These three fields show two decimals, 5 as "5.00". The formats are set on the open dataset's
    // fields, hence in the after-open event and not in the constructor.
    for (const char* c : {"VALOR_TOTAL", "VALOR_FRETE", "VALOR_RATEIO"})
        d.fieldByName(QLatin1String(c)).setDisplayFormat(QStringLiteral("0.00"));
}

// Rebuilds the grid's whole column list from the header's kind, freight flag and apportionment
// flag. Call it after one of these changes or after the parameters open; with the header closed it
// falls back to the plain columns.
void TF_Nota_Entrada_Documentos::controlesDoTipo()
{
    const bool ativo = Nota().active();
    const QString t = ativo ? tipo() : QString();
    // The freight column needs the outbound kind, a header marked as freight and the company's
    // parameter turned on. The order of the tests matters: the parameter field is read after the
    // query is known to be open and to have a row.
    const bool frete = ativo && t == QLatin1String("NS") && Nota().fieldByName(QStringLiteral("EH_FRETE")).asFloat() == 1
                       && m_detalhe.Q_Parametros->active() && !m_detalhe.Q_Parametros->isEmpty()
                       && m_detalhe.Q_Parametros->fieldByName(QStringLiteral("FECHAMENTO_FRETE_FATURAMENTO")).asFloat() == 1;
    // The select fills DATA_ENTRADA for rows of kind 'E' and 'S' alone, so for CT-e that column
    // would be blank and the issue date takes its place.
    const bool emissao = t == QLatin1String("CT");
    const bool rateio = ativo && Nota().fieldByName(QStringLiteral("RATEIO_MANUAL")).asFloat() == 1;
    QList<ui::DatasetModel::Column> cs;
    // Each call appends one column, so the order of the calls below is the order of the list given
    // to the grid. A hidden column is still added, with visible set to false.
    const auto coluna = [&cs](const char* campo, const char* titulo, int largura, bool visivel) {
        ui::DatasetModel::Column c;
        c.fieldName = QLatin1String(campo);
        c.title = S(titulo);
        c.readOnly = true;
        c.width = largura;
        c.visible = visivel;
        cs << c;
    };
    coluna("VALOR_RATEIO", "Rateio", 80, rateio);
    coluna("DESCRICAO_TIPO", "Tipo", 90, true);
    coluna("ESPECIE", "Espécie", 60, true);
    coluna("SERIE", "Série", 50, true);
    coluna("NUMERO_DOCUMENTO", "Documento", 80, true);
    coluna("DATA_ENTRADA", "Data Entrada", 90, !emissao);
    coluna("DATA_EMISSAO", "Data Emissão", 90, emissao);
    coluna("CLIENTE_FORNECEDOR", "Cliente/Fornecedor", 220, true);
    coluna("VALOR_TOTAL", "Valor Documento", 100, true);
    coluna("VALOR_FRETE", "Valor Frete", 90, frete);
    coluna("SEQUENCIAL_ROMANEIO", "Romaneio", 80, true);
    view_DocRelacionados->setColumns(cs);
}

// Applies the chosen kind: manual apportionment exists for "NE" alone, so any other kind hides the
// box and resets the flag. A flag left at 1 would make the before-post event demand an apportioned
// value with no box on screen to turn it off. travaTipo calls this too when the list becomes
// empty.
void TF_Nota_Entrada_Documentos::dbcomboTipoCloseUp()
{
    db::Query& n = Nota();
    if (tipo() != QLatin1String("NE")) {
        checkRateioManual->setVisible(false);
        checkRateioManual->setEnabled(false);
        // The header goes into edit only if there is a flag to reset. Otherwise choosing a kind or
        // deleting the last row would open an edit for no change.
        if (n.fieldByName(QStringLiteral("RATEIO_MANUAL")).asFloat() != 0) {
            if (!editando(n))
                n.edit();
            n.fieldByName(QStringLiteral("RATEIO_MANUAL")).setAsFloat(0);
        }
    } else {
        checkRateioManual->setVisible(true);
        checkRateioManual->setEnabled(true);
    }
    // Runs last because the apportionment column is decided by the flag that may just have been
    // set to 0.
    controlesDoTipo();
}

// The bound checkbox takes care of the field; what is left is to show or hide the apportionment
// column.
void TF_Nota_Entrada_Documentos::checkRateioManualClick()
{
    controlesDoTipo();
}

// Prepares the tab when it is shown. The parameters come first, then the rows, then the locks,
// because the column choice at the end reads the parameters and the locks depend on whether rows
// exist.
void TF_Nota_Entrada_Documentos::abaAtivada()
{
    // The company's parameters are read once and stay open for later visits to the tab. The
    // company code has to be set before the query opens.
    if (!m_detalhe.Q_Parametros->active()) {
        m_detalhe.Q_Parametros->paramByName(QStringLiteral("CODIGO_EMPRESA"))
            .setValue(Nota().fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
        m_detalhe.Q_Parametros->open();
    }
    // Rows already loaded are kept when the user comes back to the tab; they are read again by an
    // explicit reabre.
    if (!q_DocumentosRelacionados->active())
        reabre();
    const bool vazia = q_DocumentosRelacionados->isEmpty();
    checkRateioManual->setVisible(tipo() == QLatin1String("NE"));
    // With references present, the kind and the manual flag are frozen, since the existing rows
    // were entered under them. This method does not enable the two again; travaTipo does that once
    // the list is empty.
    if (!vazia) {
        dbcomboTipo->setEnabled(false);
        checkRateioManual->setEnabled(false);
    }
    controlesDoTipo();
}

// Enables or disables the tab for the detail screen's state, given in Ativa, combined with the
// category's permission to type and the invoice's situation. BuscaValor's answer counts as
// permission when it is 1.
void TF_Nota_Entrada_Documentos::ativaDesativaTela(bool Ativa)
{
    // Typed references only where the category lets the invoice be typed.
    const bool manual = BuscaValor(QStringLiteral("KORVA_MAT.CATEGORIA_NOTA_ENTRADA"),
                                   QStringLiteral("PERMITIR_DIGITACAO_MANUAL"), QStringLiteral("SEQUENCIAL_CATEGORIA"),
                                   QString(), Nota().fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA")).value())
                            .toInt()
                        == 1;
    // Only a closed invoice keeps them by the screen's state; a cancelled or
    // denied one still relates documents where its category allows typing.
    const bool fechada = Nota().fieldByName(QStringLiteral("SITUACAO")).asString() == QLatin1String("F");
    // With typing allowed and Ativa false, an invoice in situation 'F' gets the tab disabled and
    // one in situation 'A' gets it enabled. With typing not allowed, both are disabled.
    HabilitaControles(m_detalhe.tsDocumentosRelacionados, fechada ? Ativa && manual : manual);
    // isHidden tells whether the field itself was hidden. isVisible would also be false while a
    // parent is not on screen yet, and the button would then vanish beside a field that is about
    // to appear.
    b_NF_Origem->setVisible(!m_detalhe.dbNFOrigem->isHidden());
    b_NF_Origem->setEnabled(Ativa);
    // Has to follow HabilitaControles, which works on the tab as a whole: the lock on the kind and
    // the flag is put back when the invoice already has references.
    if (Ativa && q_DocumentosRelacionados->active() && !q_DocumentosRelacionados->isEmpty()) {
        dbcomboTipo->setEnabled(false);
        checkRateioManual->setEnabled(false);
    }
}

// Saves the invoice before a reference is added or changed and leaves the header in edit. The
// stored copy matters: retornaValorPendenteRel reads the invoice's total from the table, so an
// unsaved total would give a wrong pending value.
void TF_Nota_Entrada_Documentos::gravaCabecalho()
{
    db::Query& n = Nota();
    if (!editando(n))
        n.edit();
    m_detalhe.Grava();
    // Saving can take the dataset out of edit, so its state is tested again and not assumed.
    if (!editando(n))
        n.edit();
}

// After an add, change or delete: the kind is locked while the invoice has rows.
static void travaTipo(TF_Nota_Entrada_Documentos& t)
{
    // Reads the row dataset, so it must run after reabre; before it, the answer would be about the
    // list as it was prior to the change.
    const bool vazia = t.q_DocumentosRelacionados->isEmpty();
    t.dbcomboTipo->setEnabled(vazia);
    // The flag is freed only if its box is on screen, because a hidden box means a kind without
    // manual apportionment.
    t.checkRateioManual->setEnabled(vazia && t.checkRateioManual->isVisible());
    // With the last reference gone, the kind's rules are applied afresh: "NE" shows and enables
    // the box again, another kind clears the flag.
    if (vazia)
        t.dbcomboTipoCloseUp();
}

// Adds a reference through the entry screen: save the header, let the screen insert and post on
// the shared dataset, then reload and set the lock. The reload happens whether or not the user
// stored something, so a cancelled entry leaves no trace in the list.
void TF_Nota_Entrada_Documentos::b_addDocumentosRelacionadosClick()
{
    if (!b_addDocumentosRelacionados->isEnabled())
        return;
    gravaCabecalho();
    auto tela = std::make_unique<TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo>(m_detalhe, ds_DocumentosRelacionados);
    tela->NovoRegistro(*q_DocumentosRelacionados);
    // The screen is destroyed before reabre closes the dataset, because it was given the source of
    // that same dataset.
    tela.reset();
    reabre();
    travaTipo(*this);
}

// Changes the current reference by the same path as an add, but on the existing row. A closed or
// empty list ends it quietly, as there is no row to work on.
void TF_Nota_Entrada_Documentos::B_modificaRefClick()
{
    if (!B_modificaRef->isEnabled() || !q_DocumentosRelacionados->active() || q_DocumentosRelacionados->isEmpty())
        return;
    db::Query& n = Nota();
    // Rows of kind 'I' are those the message describes, imported without a match in the system,
    // and have to be deleted and entered again. The test comes before gravaCabecalho, which itself
    // puts the header into edit and would change the answer.
    if (q_DocumentosRelacionados->fieldByName(QStringLiteral("TIPO")).asString() == QLatin1String("I")
        && n.state() == db::DatasetState::Edit) {
        ui::Dialogs::instance().warning(
            S("Operação Não Permitida! Não é possível alterar este registro pois não foi encontrado no sistema após a "
              "importação!Por favor, exclua e lance-o novamente!"));
        return;
    }
    gravaCabecalho();
    auto tela = std::make_unique<TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo>(m_detalhe, ds_DocumentosRelacionados);
    tela->AlteraRegistro(*q_DocumentosRelacionados);
    tela.reset();
    reabre();
    travaTipo(*this);
}

// Deletes the current reference after the user confirms. Unlike an add or a change, it does not
// save the header first.
void TF_Nota_Entrada_Documentos::b_delDocumentosRelacionadosClick()
{
    if (!b_delDocumentosRelacionados->isEnabled() || !q_DocumentosRelacionados->active()
        || q_DocumentosRelacionados->isEmpty())
        return;
    if (!ui::Dialogs::instance().question(S("Confirma exclusão do registro?")))
        return;
    db::Session* s = db::Session::defaultSession();
    s->transact([&] {
        // The row is removed in the table by its key, not through the dataset, which still shows
        // it until the reload below. The key is read while the dataset is open on that row.
        le(S("DELETE /*PRG #1754*/ FROM KORVA_MAT.NOTA_ENTRADA_DOCUMENTOS WHERE ID_NOTA_ENTRADA_DOCUMENTOS = :ID"),
           {{"ID", q_DocumentosRelacionados->fieldByName(QStringLiteral("ID_NOTA_ENTRADA_DOCUMENTOS")).asFloat()}});
    });
    reabre();
    travaTipo(*this);
}

// What is left of the invoice's total to apportion, used as the suggestion for a new row. Both
// figures come from the tables: a total of 1000 with rows of 300 and 450 gives 250. An invoice
// without rows gives its full total.
double TF_Nota_Entrada_Documentos::retornaValorPendenteRel()
{
    const db::Result r = le(S("SELECT /*PRG #1754*/ N.VALOR_TOTAL - NVL((SELECT SUM(NVL(D.VALOR_RATEIO, 0))"
                              " FROM KORVA_MAT.NOTA_ENTRADA_DOCUMENTOS D WHERE D.SEQUENCIAL_NOTA_ENTRADA ="
                              " N.SEQUENCIAL_NOTA_ENTRADA), 0) FROM KORVA_MAT.NOTA_ENTRADA N"
                              " WHERE N.SEQUENCIAL_NOTA_ENTRADA = :NOTA"),
                            {{"NOTA", nota().toDouble()}});
    const double pendente = r.rows() > 0 ? r.text(0, 0).toDouble() : 0;
    // Rows that add up to more than the total suggest 0, never a negative value: 1000 less 1200
    // would be -200.
    return pendente > 0 ? pendente : 0;
}

// Refuses a row whose apportioned value would take the sum of the references above the invoice's
// total. It counts the other stored rows and adds the value now in the dataset.
void TF_Nota_Entrada_Documentos::validaValorRateioDocRel()
{
    db::Query& d = *q_DocumentosRelacionados;
    // The current row is left out by its key, as its old stored value would otherwise be counted
    // next to the new one. A new row already has its key from the after-insert event, and no
    // stored row matches it.
    const db::Result r = le(S("SELECT /*PRG #1754*/ NVL(SUM(NVL(VALOR_RATEIO, 0)), 0) FROM KORVA_MAT.NOTA_ENTRADA_DOCUMENTOS"
                              " WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA AND ID_NOTA_ENTRADA_DOCUMENTOS <> :ID"),
                            {{"NOTA", nota().toDouble()},
                             {"ID", d.fieldByName(QStringLiteral("ID_NOTA_ENTRADA_DOCUMENTOS")).asFloat()}});
    // In cents: equal is accepted, one cent more is not.
    const qint64 soma = qRound64(r.text(0, 0).toDouble() * 100)
                        + qRound64(d.fieldByName(QStringLiteral("VALOR_RATEIO")).asFloat() * 100);
    // Rounding to whole cents keeps binary fractions out of the comparison. With a total of
    // 100.00, others at 70.00 and this row at 30.00 give 10000 against 10000 and pass; 30.01 gives
    // 10001 and is refused.
    const qint64 total = qRound64(Nota().fieldByName(QStringLiteral("VALOR_TOTAL")).asFloat() * 100);
    if (total < soma) {
        ui::Dialogs::instance().information(
            S("Atenção! O valor do Rateio dos documentos referenciados de Entrada R$ %1 ultrapassou o valor da nota "
              "Fiscal R$ %2! Por Favor Verifique!")
                .arg(texto(soma / 100.0), texto(total / 100.0)));
        ui::Abort();
    }
}

// Fills a new row before the user sees it: its key, the invoice it belongs to, a suggested
// apportioned value and, for the kind "NP", the producer invoice's defaults.
void TF_Nota_Entrada_Documentos::q_DocumentosRelacionadosAfterInsert(db::Dataset& d)
{
    db::Query& n = Nota();
    // The key is taken at insert and not left to the database, because the check of the
    // apportioned sum compares the stored rows with it before this row is posted.
    d.fieldByName(QStringLiteral("ID_NOTA_ENTRADA_DOCUMENTOS"))
        .setAsFloat(ProximoSequencial(QStringLiteral("KORVA_MAT.SQ_NOTA_ENTRADA_DOCUMENTOS")));
    d.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(nota());
    if (n.fieldByName(QStringLiteral("RATEIO_MANUAL")).asFloat() == 1)
        d.fieldByName(QStringLiteral("VALOR_RATEIO")).setAsFloat(retornaValorPendenteRel());
    if (tipo() == QLatin1String("NP")) {
        d.fieldByName(QStringLiteral("ESPECIE")).setAsString(QStringLiteral("NFP"));
        const db::Field& fornecedor = n.fieldByName(QStringLiteral("CODIGO_FORNECEDOR"));
        const db::Field& propriedade = n.fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL"));
        // Supplier and property are copied together or not at all, since verificaProdutor later
        // demands that the property belong to the entity given. The user can still change them in
        // the row.
        if (!fornecedor.isNull() && !propriedade.isNull()) {
            d.fieldByName(QStringLiteral("CODIGO_ENTIDADE")).setValue(fornecedor.value());
            d.fieldByName(QStringLiteral("CLIENTE_FORNECEDOR")).setValue(n.fieldByName(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR")).value());
            d.fieldByName(QStringLiteral("NP_ID_PROPRIEDADE_RURAL")).setValue(propriedade.value());
            d.fieldByName(QStringLiteral("DESC_PROPRIEDADE_RURAL")).setValue(n.fieldByName(QStringLiteral("DESC_PROPRIEDADE_RURAL")).value());
        }
        d.fieldByName(QStringLiteral("DATA_EMISSAO")).setValue(n.fieldByName(QStringLiteral("DATA_EMISSAO")).value());
        // The kind 'P' is set here because the before-post event assigns 'E', 'S' or 'R' and has
        // no branch for it. Without it the insert's CASE list would store the producer columns as
        // null.
        d.fieldByName(QStringLiteral("TIPO")).setAsString(QStringLiteral("P"));
        d.fieldByName(QStringLiteral("NP_MODELO_DOCUMENTO_FISCAL")).setAsFloat(4);
    }
}

// Finds the key of the invoice whose number, series and species stand in the current row, on the
// inbound or outbound side. It returns the key, or -1 after telling the user why and moving the
// focus to the number. Callers must test for -1 before they use the result.
double TF_Nota_Entrada_Documentos::sequencial_nota(TTipo_Nota tipo_nota)
{
    db::Query& d = *q_DocumentosRelacionados;
    ui::Dialogs& dlg = ui::Dialogs::instance();
    const bool entrada = tipo_nota == TTipo_Nota::tn_Entrada;
    const QString numeroTexto = d.fieldByName(QStringLiteral("NUMERO_DOCUMENTO")).asString().trimmed();
    bool ok = false;
    // Text that is not a number leaves ok false and is sent as null. An SQL equality with null
    // matches no row, so such input ends in the not-found message.
    const double n = numeroTexto.toDouble(&ok);
    const QString serie = d.fieldByName(QStringLiteral("SERIE")).asString().trimmed();
    const QString especie = d.fieldByName(QStringLiteral("ESPECIE")).asString().trimmed();
    db::Result r;
    if (entrada) {
        // The number must match, while series, species and CGC narrow the search only when filled
        // in. The CGC is compared with both the supplier's and the client's, because an inbound
        // invoice can come from either.
        r = le(S("SELECT /*PRG #1754*/ DISTINCT N.SEQUENCIAL_NOTA_ENTRADA, NVL(N.SITUACAO, 'A')"
                 " FROM KORVA_MAT.NOTA_ENTRADA N"
                 " LEFT JOIN KORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR"
                 " LEFT JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE"
                 " WHERE N.NOTA_ENTRADA = :NUMERO AND (NVL(CAST(:SERIE AS varchar), '') = '' OR N.SERIE = :SERIE)"
                 " AND (NVL(CAST(:ESPECIE AS varchar), '') = '' OR UPPER(N.ESPECIE) = UPPER(:ESPECIE))"
                 " AND (NVL(CAST(:CGC AS varchar), '') = '' OR F.CGC = :CGC OR C.CGC = :CGC)"),
               {{"NUMERO", ok ? QVariant(n) : QVariant()},
                {"SERIE", serie},
                {"ESPECIE", especie},
                {"CGC", d.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).asString().trimmed()}});
    } else {
        // A load list in the row limits the outbound search to its invoices; a null one drops the
        // condition. This is how number and load list typed together lead to one invoice.
        const db::Field& romaneio = d.fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"));
        r = le(S("SELECT /*PRG #1754*/ N.SEQUENCIAL_NOTA_SAIDA, NVL(N.SITUACAO, 'A') FROM KORVA_MAT.NOTA_SAIDA N"
                 " WHERE N.NOTA_SAIDA = :NUMERO AND (CAST(:ROMANEIO AS numeric) IS NULL OR N.SEQUENCIAL_ROMANEIO = :ROMANEIO)"
                 " AND (NVL(CAST(:SERIE AS varchar), '') = '' OR N.SERIE = :SERIE) AND (NVL(CAST(:ESPECIE AS varchar), '') = '' OR UPPER(N.ESPECIE) = UPPER(:ESPECIE))"),
               {{"NUMERO", ok ? QVariant(n) : QVariant()},
                {"ROMANEIO", romaneio.isNull() ? QVariant() : QVariant(romaneio.asFloat())},
                {"SERIE", serie},
                {"ESPECIE", especie}});
    }
    auto* tela = F_Nota_entrada_Detalhe_Documento_Referenciados_Novo;
    // The entry screen may not be open, and its field may be on the page not shown or disabled; in
    // these cases the message stands without a change of focus.
    const auto foca = [&] {
        if (!tela)
            return;
        ui::DBEdit* e = entrada ? tela->edt_numero_nota_ne : tela->edt_numero_nota_ns;
        if (e->isVisible() && e->isEnabled())
            e->setFocus();
    };
    const QString lado = entrada ? S("entrada") : S("saída");
    if (r.rows() == 0) {
        dlg.information(S("A nota de %1 informada não foi localizada. Por favor, verifique os dados!").arg(lado));
        foca();
        return -1;
    }
    // Several matches are never settled by taking the first one: the user has to pick the invoice
    // through the search.
    if (r.rows() > 1) {
        dlg.information(S("Existe mais de uma nota de %1 cadastrada com os parametros informados. \rPor favor, localize a "
                          "nota desejada pelo botão de pesquisa!")
                            .arg(lado));
        foca();
        return -1;
    }
    const double chave = r.text(0, 0).toDouble();
    // An invoice cannot be related to itself. The typed number, series and species are cleared so
    // the same values are not sent again; the outbound side skips this test because its keys
    // belong to another table.
    if (entrada && chave == nota().toDouble()) {
        dlg.information(S("Operação não permitida! A Nota Fiscal que está sendo editada não pode ser relacionada a ela mesma!"));
        for (const char* c : {"NUMERO_DOCUMENTO", "SERIE", "ESPECIE"})
            d.fieldByName(QLatin1String(c)).clear();
        foca();
        return -1;
    }
    const QString situacao = r.text(0, 1);
    // A situation starting with 'C' or 'R' marks a cancelled or denied invoice. A null one was
    // read as 'A' by the query and passes.
    if (situacao.startsWith(u'C') || situacao.startsWith(u'R')) {
        dlg.information(S("Operação não permitida! Nota Fiscal Cancelada ou Denegada!"));
        foca();
        return -1;
    }
    return chave;
}

// Tells whether the given invoice may still be related to the current one; if a stored row has it
// already, it shows the message and returns false. The query does not leave out the row being
// edited.
bool TF_Nota_Entrada_Documentos::verificaNotaRelacionada(const QVariant& nota_relacionada)
{
    auto* tela = F_Nota_entrada_Detalhe_Documento_Referenciados_Novo;
    // The page open on the entry screen decides which column is searched, the same test the
    // before-post event uses to choose its branch. Without a screen the outbound column is used.
    const bool entrada = tela && tela->pc_Notas->currentWidget() == tela->ts_nota_entrada;
    const db::Result r =
        le(S("SELECT 1 FROM KORVA_MAT.NOTA_ENTRADA_DOCUMENTOS WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA AND %1 = :RELACIONADA")
               .arg(entrada ? S("NOTA_ENTRADA_RELACIONADA") : S("NOTA_SAIDA_RELACIONADA")),
           {{"NOTA", nota().toDouble()}, {"RELACIONADA", nota_relacionada.toDouble()}});
    if (r.rows() > 0) {
        ui::Dialogs::instance().information(S("Documento já relacionado!"));
        return false;
    }
    return true;
}

// Whether the category lets the outbound invoice or load list be related:
// always, as the category's own flag was never enforced here.
bool TF_Nota_Entrada_Documentos::verificaRomaneioRelacionado(const QVariant&, const QVariant&)
{
    return true;
}

// Relates every available outbound invoice of a load list, one row for each, written straight to
// the table. Lists that have the given one as their master count too; cancelled and denied
// invoices and those already related are skipped. Because of that, running it again after a
// partial failure adds just the missing ones.
void TF_Nota_Entrada_Documentos::insereNotasRomaneio(db::Dataset& d, double romaneio)
{
    auto* tela = F_Nota_entrada_Detalhe_Documento_Referenciados_Novo;
    const double chave = nota().toDouble();
    const db::Result r =
        le(S("SELECT /*PRG #1754*/ N.SEQUENCIAL_NOTA_SAIDA,"
             " CASE WHEN R.SEQUENCIAL_ROMANEIO_MESTRE IS NOT NULL AND NVL(R.TRANSBORDO_CARGA, 0) = 1"
             " THEN R.SEQUENCIAL_ROMANEIO_MESTRE ELSE R.SEQUENCIAL_ROMANEIO END"
             " FROM KORVA_MAT.NOTA_SAIDA N JOIN KORVA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = N.SEQUENCIAL_ROMANEIO"
             " WHERE (R.SEQUENCIAL_ROMANEIO = :ROMANEIO OR R.SEQUENCIAL_ROMANEIO_MESTRE = :ROMANEIO)"
             " AND NVL(N.SITUACAO, 'A') NOT IN ('C', 'R')"
             " AND NOT EXISTS (SELECT 1 FROM KORVA_MAT.NOTA_ENTRADA_DOCUMENTOS X WHERE X.SEQUENCIAL_NOTA_ENTRADA = :NOTA"
             " AND X.NOTA_SAIDA_RELACIONADA = N.SEQUENCIAL_NOTA_SAIDA)"
             " ORDER BY N.SEQUENCIAL_NOTA_SAIDA"),
           {{"ROMANEIO", romaneio}, {"NOTA", chave}});
    // Stops before the first write, so an unknown list, or one with nothing left to relate,
    // changes nothing in the table.
    if (r.rows() == 0) {
        ui::Dialogs::instance().information(S("Não existem notas disponíveis para o romaneio informado!"));
        ui::Abort();
    }
    // Each reference is stored by itself: those stored before a failure stay.
    db::Session* s = db::Session::defaultSession();
    try {
        for (int i = 0; i < r.rows(); ++i) {
            // An open transaction is committed so that the transact below stands alone. This also
            // commits whatever the session had pending when the method was called.
            if (s->inTransaction())
                s->commit();
            s->transact([&] {
                le(S("INSERT /*PRG #1754*/ INTO KORVA_MAT.NOTA_ENTRADA_DOCUMENTOS (ID_NOTA_ENTRADA_DOCUMENTOS,"
                     " SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA_RELACIONADA, NOTA_SAIDA_RELACIONADA, TIPO, SEQUENCIAL_ROMANEIO)"
                     " VALUES (NEXTVAL('KORVA_MAT.SQ_NOTA_ENTRADA_DOCUMENTOS'), :NOTA, NULL, :SAIDA, 'S', :ROMANEIO)"),
                   {{"NOTA", chave}, {"SAIDA", r.text(i, 0).toDouble()}, {"ROMANEIO", r.text(i, 1).toDouble()}});
            });
        }
    } catch (...) {
        // The screen closes; the error reaches the user.
        if (tela) {
            // The close is queued because the screen is still in the middle of its own save; it
            // runs from the event loop once the exception has passed. The screen is the call's
            // context object, so Qt drops the call if the screen is destroyed before.
            tela->fecharAposGravar = true;
            QMetaObject::invokeMethod(tela, [tela] { tela->close(); }, Qt::QueuedConnection);
        }
        // Passing the error on also ends the post that led here, so the dataset's own row is not
        // stored after a failed list.
        throw;
    }
    // The loop has committed the transaction that may have been open around the post, so a new one
    // is started before control goes back to it.
    s->startTransaction();
    d.fieldByName(QStringLiteral("TIPO")).setAsString(QStringLiteral("S"));
    if (tela)
        tela->fecharAposGravar = true;
}

// The gate each post passes through. The page open on the entry screen decides the kind: inbound,
// outbound, or neither, which covers producer invoices. A refusal ends in Abort, and the code
// after it relies on Abort not returning, as there is no return beside it. The checks on
// apportionment and producer data follow for the kinds they concern.
void TF_Nota_Entrada_Documentos::q_DocumentosRelacionadosBeforePost(db::Dataset& d)
{
    ui::Dialogs& dlg = ui::Dialogs::instance();
    db::Query& n = Nota();
    auto* tela = F_Nota_entrada_Detalhe_Documento_Referenciados_Novo;
    d.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(nota());
    // Without an entry screen there is no page, so both invoice branches are skipped and the row's
    // own fields decide.
    QWidget* pagina = tela ? tela->pc_Notas->currentWidget() : nullptr;
    // Taken once at the start, as some checks below apply to a new row and not to a changed one.
    const bool inserindo = d.state() == db::DatasetState::Insert;
    if (tela && pagina == tela->ts_nota_entrada) {
        // A typed number or an invoice already picked by search is enough; it is refused when both
        // are absent.
        if (tela->edt_numero_nota_ne->text().trimmed().isEmpty() && tela->nota_entrada_relacionada.isNull()) {
            dlg.information(S("Operação não permitida! Uma nota de entrada deve ser informada!"));
            ui::Abort();
        }
        // A key already held by the screen is used as it is. The lookup by number runs when there
        // is none, and its result is kept on the screen for the steps below.
        if (tela->nota_entrada_relacionada.isNull()) {
            const double chave = sequencial_nota(TTipo_Nota::tn_Entrada);
            if (chave == -1)
                ui::Abort();
            tela->nota_entrada_relacionada = chave;
        }
        // Checked on insert alone: on a change, the duplicate query would find the row's own
        // stored reference and refuse it.
        if (inserindo && !verificaNotaRelacionada(tela->nota_entrada_relacionada))
            ui::Abort();
        d.fieldByName(QStringLiteral("TIPO")).setAsString(QStringLiteral("E"));
        if (inserindo)
            d.fieldByName(QStringLiteral("NOTA_ENTRADA_RELACIONADA")).setValue(tela->nota_entrada_relacionada);
        // The 0 clears the opposite side; the insert and update statements turn it into null.
        d.fieldByName(QStringLiteral("NOTA_SAIDA_RELACIONADA")).setAsFloat(0);
    } else if (tela && pagina == tela->ts_nota_saida) {
        const QString romaneio = tela->edt_romaneio_ns->text().trimmed();
        const QString numeroNs = tela->edt_numero_nota_ns->text().trimmed();
        if (romaneio.isEmpty() && numeroNs.isEmpty()) {
            dlg.information(S("Operação não permitida! Um romaneio ou uma nota de saída deve ser informada!"));
            ui::Abort();
        }
        // A load list without an invoice number means the whole list. If both are filled in, the
        // other branch relates the one invoice and the list just narrows the lookup.
        if (!romaneio.isEmpty() && numeroNs.isEmpty()) {
            // The load list's number as the platform reads it: anything else stops here.
            bool ok = false;
            const double r = romaneio.toDouble(&ok);
            if (!ok)
                ui::Abort();
            if (!verificaRomaneioRelacionado(tela->nota_saida_relacionada, r))
                ui::Abort();
            insereNotasRomaneio(d, r);
        } else {
            if (tela->nota_saida_relacionada.isNull()) {
                const double chave = sequencial_nota(TTipo_Nota::tn_Saida);
                if (chave == -1)
                    ui::Abort();
                tela->nota_saida_relacionada = chave;
            }
            if (!verificaNotaRelacionada(tela->nota_saida_relacionada))
                ui::Abort();
            if (!verificaRomaneioRelacionado(tela->nota_saida_relacionada, d.fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).value()))
                ui::Abort();
            d.fieldByName(QStringLiteral("TIPO")).setAsString(QStringLiteral("S"));
            d.fieldByName(QStringLiteral("NOTA_SAIDA_RELACIONADA")).setValue(tela->nota_saida_relacionada);
            d.fieldByName(QStringLiteral("NOTA_ENTRADA_RELACIONADA")).setAsFloat(0);
        }
    } else if (!d.fieldByName(QStringLiteral("ID_NOTA_FISCAL_PRODUTOR")).isNull()) {
        // The row points to a stored producer invoice, which makes it kind 'R'. It has neither an
        // inbound nor an outbound invoice, so both are set to 0 and stored as null.
        d.fieldByName(QStringLiteral("TIPO")).setAsString(QStringLiteral("R"));
        d.fieldByName(QStringLiteral("NOTA_ENTRADA_RELACIONADA")).setAsFloat(0);
        d.fieldByName(QStringLiteral("NOTA_SAIDA_RELACIONADA")).setAsFloat(0);
    }
    if (n.fieldByName(QStringLiteral("RATEIO_MANUAL")).asFloat() == 1) {
        // With manual apportionment on, zero counts as not filled in. This comes before the sum
        // check, which would accept a zero as it adds nothing.
        if (d.fieldByName(QStringLiteral("VALOR_RATEIO")).asFloat() == 0) {
            dlg.error(S("Atenção! Quando a opção Rateio Manual estiver selecionada para os documentos referenciados é "
                        "obrigatório preencher o Valor de Rateio!"));
            ui::Abort();
        }
        validaValorRateioDocRel();
    }
    // Property and fiscal model belong to a typed producer invoice. For the other kinds they are
    // cleared from the row, and "NP" goes through the full check instead.
    if (tipo() != QLatin1String("NP")) {
        d.fieldByName(QStringLiteral("NP_ID_PROPRIEDADE_RURAL")).clear();
        d.fieldByName(QStringLiteral("NP_MODELO_DOCUMENTO_FISCAL")).clear();
    } else {
        verificaProdutor(d);
    }
}

// The typed producer invoice: property of the farmer, every field, and for
// an NF-e its key against the property's (or the farmer's) CNPJ and state.
void TF_Nota_Entrada_Documentos::verificaProdutor(db::Dataset& d)
{
    ui::Dialogs& dlg = ui::Dialogs::instance();
    // Both helpers shorten the checks below. recusa shows the message and aborts, so the tests are
    // tried in order and the user is told of the first problem found, one at a time.
    const auto campo = [&d](const char* c) -> db::Field& { return d.fieldByName(QLatin1String(c)); };
    const auto recusa = [&dlg](const char* texto) {
        dlg.information(S(texto));
        ui::Abort();
    };
    // The property must belong to the entity whose code is in the row, and that entity must have a
    // relationship of the type coded 5. One query covers both, so an unknown property and a
    // property of somebody else get the same answer.
    const db::Result p = le(S("SELECT 1 FROM KORVA_PEC.PROPRIEDADE_RURAL P JOIN KORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = P.ID_ENTIDADE"
                              " JOIN KORVA_VEN.RELACIONAMENTO_ENTIDADE R ON R.ID_ENTIDADE = E.ID_ENTIDADE"
                              " JOIN KORVA_VEN.TIPO_ENTIDADE T ON T.ID_TIPO_ENTIDADE = R.ID_TIPO_ENTIDADE"
                              " AND T.CODIGO_TIPO_ENTIDADE = 5"
                              " WHERE P.ID_PROPRIEDADE_RURAL = :PROPRIEDADE AND E.CODIGO_ENTIDADE = :ENTIDADE"),
                            {{"PROPRIEDADE", campo("NP_ID_PROPRIEDADE_RURAL").asFloat()},
                             {"ENTIDADE", campo("CODIGO_ENTIDADE").asFloat()}});
    // The property and its description are cleared together, so the screen does not keep showing a
    // name without its key.
    if (p.rows() == 0) {
        campo("NP_ID_PROPRIEDADE_RURAL").clear();
        campo("DESC_PROPRIEDADE_RURAL").clear();
        recusa("Propriedade Rural inválida para o Pecuarista informado ! ");
    }
    if (campo("NP_MODELO_DOCUMENTO_FISCAL").isNull())
        recusa("O modelo do documento fiscal deve ser informado ! ");
    if (campo("ESPECIE").asString().trimmed().isEmpty())
        recusa("A Espécie deve ser informada ! ");
    if (campo("NUMERO_DOCUMENTO").isNull())
        recusa("O número do documento fiscal deve ser informado ! ");
    if (campo("SERIE").asString().trimmed().isEmpty())
        recusa("A Série deve ser informada ! ");
    if (campo("CODIGO_ENTIDADE").isNull())
        recusa("O Pecuarista deve ser informado ! ");
    if (campo("NP_ID_PROPRIEDADE_RURAL").isNull())
        recusa("A Propriedade Rural deve ser informada ! ");
    if (campo("DATA_EMISSAO").isNull())
        recusa("A Data de Emissão deve ser informada ! ");
    // The comparison is exact, capitals included. Another species, such as the default "NFP", has
    // no access key to check and is finished here.
    if (campo("ESPECIE").asString() != QLatin1String("NFe"))
        return;
    const QString chave = campo("CHAVE_ACESSO").asString().trimmed();
    if (chave.isEmpty())
        recusa("A chave de acesso deve ser informada quando espécie for NFe! ");
    // Reads the state's code and the document the key must carry. The first one present wins: the
    // property's CNPJ, then the farmer's CPF or CNPJ according to POSSUI_CNPJ, then the digits of
    // the entity's document. The outer joins keep the row when the postal code or the city is not
    // registered.
    const db::Result r =
        le(S("SELECT /*PRG #1754*/ ES.CODIGO_ORGAO_SEFAZ,"
             " COALESCE(NULLIF(P.CNPJ_PROPRIEDADE, ''),"
             " CASE WHEN NVL(PC.POSSUI_CNPJ, 0) = 0 THEN PC.CPF_CNPJ ELSE PC.CNPJ END,"
             " REGEXP_REPLACE(E.CPF_CNPJ, '[^0-9]', '', 'g'))"
             " FROM KORVA_PEC.PROPRIEDADE_RURAL P JOIN KORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = P.ID_ENTIDADE"
             " LEFT JOIN KORVA_PEC.PECUARISTA PC ON PC.ID_ENTIDADE = P.ID_ENTIDADE"
             " LEFT JOIN KORVA_FIN.CEP CP ON CP.CEP = P.CEP"
             " LEFT JOIN KORVA_FIN.CIDADE CI ON CI.CODIGO_CIDADE = CP.CODIGO_CIDADE"
             " LEFT JOIN KORVA_MAT.ESTADO ES ON ES.UF = CI.UF"
             " WHERE P.ID_PROPRIEDADE_RURAL = :PROPRIEDADE LIMIT 1"),
           {{"PROPRIEDADE", campo("NP_ID_PROPRIEDADE_RURAL").asFloat()}});
    // A state that could not be found becomes 0 and is passed on as such to ValidaChaveAcesso.
    const int uf = r.rows() > 0 ? r.text(0, 0).toInt() : 0;
    const QString documento = r.rows() > 0 ? r.text(0, 1) : QString();
    // An NF-e key starts with two digits for the state and four for year and month, so the
    // issuer's document is the 14 digits from index 6 to 19. A key cut short yields fewer digits
    // and fails the comparison with a full CNPJ.
    const QString daChave = chave.mid(6, 14);
    if (daChave != documento) {
        dlg.error(S("O CNPJ %1 informado na chave de acesso diverge do CNPJ cadastrado na Propriedade rural ou Entidade %2 !")
                      .arg(daChave, documento));
        ui::Abort();
    }
    auto* tela = F_Nota_entrada_Detalhe_Documento_Referenciados_Novo;
    // The date comes from the screen's editor when the screen is open, and from the row's field
    // otherwise.
    const QDate emissao = tela ? tela->AdrockDBDateTimeEdit2->date() : campo("DATA_EMISSAO").asDateTime().date();
    // Checks the key against the row's own data, state, document, date, series and number, and
    // returns the problems as text. An empty text means the key is accepted; anything else is
    // shown and stops the post.
    const QString problemas = ValidaChaveAcesso(chave, uf, documento, emissao, 55, campo("SERIE").asString().toInt(),
                                                int(campo("NUMERO_DOCUMENTO").asFloat()), QString());
    if (!problemas.isEmpty()) {
        dlg.error(problemas);
        ui::Abort();
    }
}

// ---- Origin invoice ---------------------------------------------------------------

void TF_Nota_Entrada_Documentos::b_NF_OrigemClick()
{
    // The search key on the field can lead here as well as the button, so the disabled state is
    // tested in the method too.
    if (!b_NF_Origem->isEnabled())
        return;
    TF_Nota_Entrada_Detalhe_Novo& d = m_detalhe;
    // Moving the focus first makes the control the user was in lose it before the header's company
    // and party are read for the search.
    d.dbNFOrigem->setFocus();
    db::Query& n = Nota();
    // The party field is bound to either the client or the supplier, and its data field tells
    // which. The answer chooses the query, the code to filter by and the field written at the end.
    const bool cliente = d.DBEdit1->dataField().compare(QLatin1String("CODIGO_FORNECEDOR"), Qt::CaseInsensitive) != 0;
    QString sql;
    double codigo = 0;
    if (cliente) {
        sql = S("SELECT /*PRG #1754*/ N.NOTA_ENTRADA \"N° NF\", N.SERIE \"Série\","
                " NVL(N.CODIGO_CLIENTE, N.CODIGO_FORNECEDOR) \"Cliente\", NVL(C.RAZAO_SOCIAL, F.RAZAO_SOCIAL) \"Razão Social\","
                " N.SEQUENCIAL_NOTA_ENTRADA \"Chave NF\" FROM KORVA_MAT.NOTA_ENTRADA N"
                " JOIN KORVA_MAT.CATEGORIA_NOTA_ENTRADA T ON T.SEQUENCIAL_CATEGORIA = N.SEQUENCIAL_CATEGORIA"
                " LEFT JOIN KORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR"
                " LEFT JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE WHERE N.CODIGO_EMPRESA = :EMPRESA");
        // A code of 0 means no party was given yet: the filter is left out and the search lists
        // the company's invoices of all parties.
        codigo = n.fieldByName(QStringLiteral("CODIGO_CLIENTE")).asFloat();
        if (codigo > 0)
            sql += S(" AND NVL(N.CODIGO_CLIENTE, N.CODIGO_FORNECEDOR) = :CODIGO");
    } else {
        // The CGC is added after the invoice's key so that the key stays fifth, as in the client
        // query. Both share the Open call below, whose result is used as that key, so the column
        // order must be kept.
        sql = S("SELECT /*PRG #1754*/ N.NOTA_ENTRADA \"N° NF\", N.SERIE \"Série\","
                " NVL(N.CODIGO_FORNECEDOR, N.CODIGO_CLIENTE) \"Fornecedor\", NVL(F.RAZAO_SOCIAL, C.RAZAO_SOCIAL) \"Razão Social\","
                " N.SEQUENCIAL_NOTA_ENTRADA \"Chave NF\", NVL(F.CGC, C.CGC) \"CGC\" FROM KORVA_MAT.NOTA_ENTRADA N"
                " JOIN KORVA_MAT.CATEGORIA_NOTA_ENTRADA T ON T.SEQUENCIAL_CATEGORIA = N.SEQUENCIAL_CATEGORIA"
                " LEFT JOIN KORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR"
                " LEFT JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE WHERE N.CODIGO_EMPRESA = :EMPRESA");
        codigo = n.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).asFloat();
        if (codigo > 0)
            sql += S(" AND NVL(N.CODIGO_FORNECEDOR, N.CODIGO_CLIENTE) = :CODIGO");
    }
    // The search screen is created on first use and kept in the global for later searches.
    if (!F_PesquisaGlobal5)
        F_PesquisaGlobal5 = new TF_PesquisaGlobal5();
    db::Params valores;
    valores.add(QStringLiteral("EMPRESA")).setAsFloat(n.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat());
    valores.add(QStringLiteral("CODIGO")).setAsFloat(codigo);
    const QVariant v = F_PesquisaGlobal5->Open(sql, 5, 1, 1, pgWordSearch, {}, valores);
    // No choice comes back as null or as empty text; the header is left as it was.
    if (v.isNull() || v.toString().isEmpty())
        return;
    const db::Result r = le(S("SELECT /*PRG #1754*/ NOTA_ENTRADA, SERIE, CODIGO_CLIENTE, CODIGO_FORNECEDOR"
                              " FROM KORVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :CHAVE"),
                            {{"CHAVE", v.toDouble()}});
    if (r.rows() == 0)
        return;
    // The header goes into edit only after an invoice was chosen and read again, so a cancelled
    // search does not mark it as changed.
    if (!editando(n))
        n.edit();
    n.fieldByName(QStringLiteral("NOTA_COMPLEMENTO")).setValue(r.isNull(0, 0) ? QVariant() : QVariant(r.text(0, 0).toDouble()));
    n.fieldByName(QStringLiteral("SERIE_COMPLEMENTO")).setAsString(r.text(0, 1));
    if (cliente) {
        n.fieldByName(QStringLiteral("CODIGO_CLIENTE"))
            .setValue(r.isNull(0, 2) ? QVariant() : QVariant(r.text(0, 2).toDouble()));
    } else {
        // An invoice without a supplier gives its client's code, the same fallback the supplier
        // query uses to list and filter. With neither, the field is set to null.
        const QString codigo = r.isNull(0, 3) ? r.text(0, 2) : r.text(0, 3);
        n.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).setValue(codigo.isEmpty() ? QVariant() : QVariant(codigo.toDouble()));
    }
    // The party's exit checks the code as a user's typing would.
    if (d.DBEdit1->onExit)
        d.DBEdit1->onExit(d.DBEdit1);
}

} // namespace korva
