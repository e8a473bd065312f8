// The item screen's fixed assets ("Patrimônio"), their CIAP credit parcels and
// the item's batches with their expiry dates.
#include "inbound/item/U_Nota_Entrada_Detalhe_Item_Novo.h"

#include "core/U_KORVA.h"
#include "core/U_KORVA_Tela.h"
#include "db/Field.h"
#include "db/Query.h"
#include "db/Session.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/DetailSave.h"
#include "framework/NumEdit.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "inbound/detail/itens/U_Nota_Entrada_Itens.h"
#include "inbound/item/U_Nota_Entrada_Detalhe_Item_NovoControles.h"
#include "inbound/item/U_Nota_Entrada_Detalhe_Item_PatrimonioSql.h"
#include "inbound/item/rules/U_ValidacaoItemEntrada.h"
#include "inbound/list/U_Nota_Entrada_Novo.h"
#include "print/PrintFormat.h"
#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/DBCheckBox.h"
#include "ui/DBComboBox.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"

#include <QAction>
#include <QApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>

#include <functional>
#include <tuple>

namespace korva {

namespace {

// Reads one asset by its code for DBEdit29Exit and DBEdit35Exit. The left joins keep the asset in
// the result when it has no brand, model, cost object or place. The DESC_ aliases and the two
// CODIGO_ columns carry the names of the item's own fields, so DBEdit29Exit can copy them with one
// name for both sides.
const char* const kSqlBem = R"sql(SELECT /*PRG #1757*/ B.ID_BEM, B.DESCRICAO, B.COMPLEMENTO, B.ID_CATEGORIA, B.ID_MARCA_BEM,
       B.ID_MODELO_BEM, B.NUMERO_SERIE, B.VALOR_BASE_DEPRECIACAO, B.VIDA_UTIL, B.TAXA_DEPRECIACAO,
       B.VALOR_DEPRECIACAO_ACUMULADA, B.CODIGO_OBJETO_CUSTO, B.ID_LOCAL, B.RESPONSAVEL, C.DESCRICAO DESC_CATEGORIA,
       M.CODIGO_MARCA_BEM, M.DESCRICAO DESC_MARCA_BEM, MO.CODIGO_MODELO_BEM, MO.DESCRICAO DESC_MODELO_BEM,
       O.DESCRICAO DESC_OBJETO_CUSTO, L.DESCRICAO DESC_LOCAL
  FROM KORVA_FIS.BEM B
  LEFT JOIN KORVA_FIS.CATEGORIA C ON C.ID_CATEGORIA = B.ID_CATEGORIA
  LEFT JOIN KORVA_FIS.MARCA_BEM M ON M.ID_MARCA_BEM = B.ID_MARCA_BEM
  LEFT JOIN KORVA_FIS.MODELO_BEM MO ON MO.ID_MODELO_BEM = B.ID_MODELO_BEM
  LEFT JOIN KORVA_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = B.CODIGO_OBJETO_CUSTO
  LEFT JOIN KORVA_FIS.LOCAL L ON L.ID_LOCAL = B.ID_LOCAL
 WHERE B.CODIGO_BEM = :CODIGO_BEM)sql";

// SEQ is a row number computed by the query in ID order, for display. The left join keeps a row
// whose ID_BEM is still null, which then shows no asset code.
const char* const kSqlSeriePlaca = R"sql(SELECT /*PRG #1757*/ ROW_NUMBER() OVER (ORDER BY I.ID_ITEM_ENTRADA_BEM) SEQ,
       I.ID_ITEM_ENTRADA_BEM, I.SEQUENCIAL_ITEM_ENTRADA, I.ID_BEM, I.NUMERO_SERIE, I.NUMERO_PLACA_REGISTRO, B.CODIGO_BEM
  FROM KORVA_MAT.ITEM_ENTRADA_BEM I
  LEFT JOIN KORVA_FIS.BEM B ON B.ID_BEM = I.ID_BEM
 WHERE I.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA
 ORDER BY I.ID_ITEM_ENTRADA_BEM)sql";

// Year and month of a parcel: the entry date plus its place in parcel order.
const char* const kSqlCiapBem = R"sql(SELECT /*PRG #1757*/ I.ID_ITEM_ENTRADA_BEM_CIAP, I.SEQUENCIAL_ITEM_ENTRADA, I.NUMERO_PARCELA,
       TO_CHAR(ADD_MONTHS(CAST(:DATA_AQUISICAO AS date),
                          (ROW_NUMBER() OVER (ORDER BY I.NUMERO_PARCELA) - 1)::integer), 'YYYY') ANO,
       TO_CHAR(ADD_MONTHS(CAST(:DATA_AQUISICAO AS date),
                          (ROW_NUMBER() OVER (ORDER BY I.NUMERO_PARCELA) - 1)::integer), 'MM') MES,
       I.VALOR, SUM(I.VALOR) OVER () TOTAL_PARCELAS
  FROM KORVA_MAT.ITEM_ENTRADA_BEM_CIAP I
 WHERE I.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA
 ORDER BY I.NUMERO_PARCELA)sql";

// The item's own batches, and those of other entries handed to it.
const char* const kSqlLoteValidade = R"sql(SELECT /*PRG #1757*/ PR.CODIGO_PRODUTO, PR.DESCRICAO, U.DESCRICAO DESCRICAO_UNIDADE_MEDIDA,
       LV.ID_LOTE_VALIDADE, LV.SEQUENCIAL_ITEM_ENTRADA, LV.SEQUENCIAL_PRODUTO, LV.QUANTIDADE, LV.DATA_VALIDADE,
       LV.NUMERO_LOTE_FABRICA, LV.DOCUMENTO, LV.REFERENCIA, LV.ID_ITEM_COMPRA, LV.ID_DEVOLUCAO_CLIENTE_ITEM,
       LV.ETIQUETA_IMPRESSA, LV.REFERENCIA2, LV.CODIGO_UNIDADE_MEDIDA
  FROM KORVA_MAT.LOTE_VALIDADE LV
  LEFT JOIN KORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = LV.SEQUENCIAL_PRODUTO
  LEFT JOIN KORVA_MAT.UNIDADE_MEDIDA U ON U.CODIGO_UNIDADE_MEDIDA = PR.CODIGO_UNIDADE_MEDIDA
 WHERE LV.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA
   AND NOT EXISTS (SELECT 1 FROM KORVA_MAT.LOTE_VALIDADE_TRANSFERENCIA T
                    WHERE T.ID_LOTE_VALIDADE = LV.ID_LOTE_VALIDADE
                      AND T.SEQUENCIAL_ITEM_ENTRADA = LV.SEQUENCIAL_ITEM_ENTRADA)
UNION ALL
SELECT PR.CODIGO_PRODUTO, PR.DESCRICAO, U.DESCRICAO, LV.ID_LOTE_VALIDADE,
       NVL(LV.SEQUENCIAL_ITEM_ENTRADA, LVT.SEQUENCIAL_ITEM_ENTRADA), LV.SEQUENCIAL_PRODUTO, LVT.QUANTIDADE,
       LV.DATA_VALIDADE, LV.NUMERO_LOTE_FABRICA, LV.DOCUMENTO, LV.REFERENCIA, LV.ID_ITEM_COMPRA,
       LV.ID_DEVOLUCAO_CLIENTE_ITEM, LV.ETIQUETA_IMPRESSA, LV.REFERENCIA2, LV.CODIGO_UNIDADE_MEDIDA
  FROM KORVA_MAT.LOTE_VALIDADE_TRANSFERENCIA LVT
  JOIN KORVA_MAT.LOTE_VALIDADE LV ON LV.ID_LOTE_VALIDADE = LVT.ID_LOTE_VALIDADE
  LEFT JOIN KORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = LV.SEQUENCIAL_PRODUTO
  LEFT JOIN KORVA_MAT.UNIDADE_MEDIDA U ON U.CODIGO_UNIDADE_MEDIDA = PR.CODIGO_UNIDADE_MEDIDA
 WHERE LVT.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA
 ORDER BY 4)sql";

// The batches' total in the material's stock unit.
const char* const kSqlTotalLote = R"sql(SELECT /*PRG #1757*/ NVL(SUM(Q), 0) QUANTIDADE
  FROM (SELECT KORVA_VEN.PKG_CONTA_CORRENTE_PRODUTO__QUANTIDADE_CONVERTIDA(LV.SEQUENCIAL_PRODUTO, LV.QUANTIDADE) Q
          FROM KORVA_MAT.LOTE_VALIDADE LV
         WHERE LV.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA
        UNION ALL
        SELECT KORVA_VEN.PKG_CONTA_CORRENTE_PRODUTO__QUANTIDADE_CONVERTIDA(LV.SEQUENCIAL_PRODUTO, LVT.QUANTIDADE)
          FROM KORVA_MAT.LOTE_VALIDADE_TRANSFERENCIA LVT
          JOIN KORVA_MAT.LOTE_VALIDADE LV ON LV.ID_LOTE_VALIDADE = LVT.ID_LOTE_VALIDADE
         WHERE LVT.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA) T)sql";

// The full update of a batch. The OLD_ parameter stands for the key of the row before the edit.
// arrumaLotes chooses between this text and the next one by the invoice's origin.
const char* const kModificaLote = R"sql(UPDATE /*PRG #1757*/ KORVA_MAT.LOTE_VALIDADE
   SET SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO, QUANTIDADE = :QUANTIDADE, DATA_VALIDADE = :DATA_VALIDADE,
       NUMERO_LOTE_FABRICA = :NUMERO_LOTE_FABRICA, DOCUMENTO = :DOCUMENTO, REFERENCIA = :REFERENCIA,
       REFERENCIA2 = :REFERENCIA2
 WHERE ID_LOTE_VALIDADE = :OLD_ID_LOTE_VALIDADE)sql";
// Writes just the expiry date. It pairs with BloqueiaColunasLote, which leaves that one column
// editable, so the grid and the SQL agree on what may change.
const char* const kModificaLoteRetorno = R"sql(UPDATE /*PRG #1757*/ KORVA_MAT.LOTE_VALIDADE
   SET DATA_VALIDADE = :DATA_VALIDADE
 WHERE ID_LOTE_VALIDADE = :OLD_ID_LOTE_VALIDADE)sql";

// Positions in the DBGrid2 column list that montaPatrimonio sets, counted from 0: batch number,
// code, product and unit come first, so the quantity is 4. Reordering that list means changing
// these constants, and also the literal 9 in DBGrid2ColExit.
constexpr int kColunaQtde = 4;
constexpr int kColunaValidade = 5;
constexpr int kColunaLoteFabrica = 6;

// Reads a null field as 0 so that sums and comparisons need no null test of their own. It can't
// tell an empty field from a typed zero; code that cares tests isNull itself.
double nulo0(const QVariant& v)
{
    return v.isNull() ? 0.0 : v.toDouble();
}

// Hides the tab without removing the page, so indexOf still finds the page later and the other
// pages keep their positions.
void mostra(QTabWidget* pc, QWidget* pagina, bool visivel)
{
    pc->setTabVisible(pc->indexOf(pagina), visivel);
}

// Enabled with the window colour, or disabled with the menu colour.
void janela(QWidget* w, bool habilitado)
{
    AplicaEstadoEdicao(w, habilitado ? EstadoEdicao::Editavel : EstadoEdicao::Desabilitado);
}

// Formats a code as whole digits. The default number format would turn 1234567 into 1.23457e+06,
// which is useless as an asset code.
QString numero(double v)
{
    return QString::number(v, 'f', 0);
}

// Runs work in the open transaction, or in one of its own that it commits:
// what it did is committed only by whoever began the transaction.
void naTransacao(db::Session* s, const std::function<void()>& work)
{
    // In an open transaction the work joins it, and an exception simply travels up to whoever
    // opened it. Starting another one here would take the commit decision away from that caller.
    if (s->inTransaction()) {
        work();
        return;
    }
    s->transact(work);
}

} // namespace

// ---- Building -----------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Item_Novo::montaPatrimonio()
{
    // Builds datasets first, then the pages, then the handlers. The order matters: the data
    // sources need their queries, and the handler and search sections use the control pointers set
    // by the page section. Controls used here without being created, such as tsBem, chkGerarCIAP,
    // DBGrid2 and Q_SeriePlaca, must already exist when this runs.
    ui::DataSource* ds = m_itens;
    // The screen is the parent of each query made here, so it also deletes them.
    auto query = [this](const char* nome, const char* sql) {
        auto* q = new db::Query(this);
        q->setObjectName(QLatin1String(nome));
        q->setSql(QString::fromUtf8(sql));
        return q;
    };
    using item_tela::botao;
    using item_tela::pagina;
    using item_tela::rotulo;
    // Binds the edit to the item's row through m_itens, so what is typed goes into the item's
    // field and is saved with the item.
    auto edit = [ds](QWidget* pai, const char* nome, const char* campo, int x, int y, int w = 90) {
        return item_tela::edit(ds, pai, nome, campo, x, y, w);
    };
    // A description shown beside its code.
    auto texto = [&edit](QWidget* pai, const char* nome, const char* campo, int x, int y, int w) {
        // Read-only and out of the tab order, so the keyboard goes from code to code. The text is
        // filled by the exit handler of the code beside it.
        ui::DBEdit* e = edit(pai, nome, campo, x, y, w);
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        return e;
    };
    // F3 clicks the field's search button while it is enabled.
    auto f3 = [this](ui::DBEdit* e, ui::SpeedButton* b) {
        // The button is stored as a plain QObject pointer under the property name that eventFilter
        // reads back. The name and the stored type must stay the same in both places.
        e->installEventFilter(this);
        e->setProperty("botaoF3", QVariant::fromValue(static_cast<QObject*>(b)));
    };
    // A code under its caption, its search button and, beside, its description.
    struct Codigo {
        // The three controls made by codigo. The description stays null when no name is given for
        // it, as with the responsible person.
        ui::DBEdit* edit;
        ui::SpeedButton* botao;
        ui::DBEdit* texto;
    };
    // The coordinates are those of the edit. The caption goes 16 pixels above, the button 2 pixels
    // after the edit and the description 28 after it: for the category, x 8 and width 70 put the
    // button at 80 and the description at 106.
    auto codigo = [&](QWidget* pai, const QString& titulo, int x, int y, int w, const char* nomeEdit, const char* campo,
                      const char* nomeBotao, const char* nomeTexto = nullptr, const char* campoTexto = nullptr,
                      int larguraTexto = 0) {
        rotulo(pai, titulo, x, y - 16);
        Codigo c{edit(pai, nomeEdit, campo, x, y, w), botao(pai, nomeBotao, QStringLiteral("..."), x + w + 2, y), nullptr};
        if (nomeTexto)
            c.texto = texto(pai, nomeTexto, campoTexto, x + w + 28, y, larguraTexto);
        f3(c.edit, c.botao);
        return c;
    };

    // Datasets.
    Q_Bem = query("Q_Bem", kSqlBem);
    // The query object exists before this method and gets its text here, while Q_Bem above is
    // created here.
    Q_SeriePlaca->setSql(QString::fromUtf8(kSqlSeriePlaca));
    Q_SeriePlaca->setCachedUpdates(true);
    // SEQ and CODIGO_BEM are missing on purpose: the first is computed and the second belongs to
    // the joined asset table, so neither is a column of the row being updated.
    Q_SeriePlaca->updateSql().modifySQL = QStringList{QStringLiteral(
        "UPDATE /*PRG #1757*/ KORVA_MAT.ITEM_ENTRADA_BEM SET SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA,"
        " ID_BEM = :ID_BEM, NUMERO_SERIE = :NUMERO_SERIE, NUMERO_PLACA_REGISTRO = :NUMERO_PLACA_REGISTRO"
        " WHERE ID_ITEM_ENTRADA_BEM = :OLD_ID_ITEM_ENTRADA_BEM")};
    DS_SeriePlaca = new ui::DataSource(Q_SeriePlaca, this);
    // Insert and delete are refused, so the grid can edit the existing rows but not change how
    // many there are. No insert or delete SQL is set for this dataset here either.
    Q_SeriePlaca->beforeInsert = [](db::Dataset&) { ui::Abort(); };
    Q_SeriePlaca->beforeDelete = [](db::Dataset&) { ui::Abort(); };
    // The update writes the item's key as well, so it is set from the current item before each
    // post.
    Q_SeriePlaca->beforePost = [this](db::Dataset& d) {
        d.fieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"))
            .setValue(Item().fieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).value());
    };
    // Sends each edited row as soon as it is posted, without waiting for the item to be saved.
    // applyUpdates has to come first; commitUpdates closes the batch of changes it has sent.
    Q_SeriePlaca->afterPost = [](db::Dataset& d) {
        d.applyUpdates();
        d.commitUpdates();
    };

    Q_CiapBem = query("Q_CiapBem", kSqlCiapBem);
    Q_CiapBem->setCachedUpdates(true);
    // The value is the one column written back. The year, the month and the total are computed by
    // the query and have no column behind them.
    Q_CiapBem->updateSql().modifySQL = QStringList{QStringLiteral(
        "UPDATE /*PRG #1757*/ KORVA_MAT.ITEM_ENTRADA_BEM_CIAP SET VALOR = :VALOR"
        " WHERE ID_ITEM_ENTRADA_BEM_CIAP = :OLD_ID_ITEM_ENTRADA_BEM_CIAP")};
    DS_CiapBem = new ui::DataSource(Q_CiapBem, this);
    // Binding at open time lets abreCiap just close and open the query, and the parcels follow the
    // current item. The date feeds the month calculation: with an entry in November, the third
    // parcel in order adds two months and shows month 01 of the next year.
    Q_CiapBem->beforeOpen = [this](db::Dataset&) {
        Q_CiapBem->paramByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"))
            .setValue(Item().fieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).value());
        Q_CiapBem->paramByName(QStringLiteral("DATA_AQUISICAO"))
            .setValue(Nota().fieldByName(QStringLiteral("DATA_ENTRADA")).value());
    };
    // The total is summed again from the rows on screen, because TOTAL_PARCELAS was computed when
    // the query was opened and doesn't follow an edited value.
    Q_CiapBem->afterPost = [this](db::Dataset& d) {
        d.applyUpdates();
        d.commitUpdates();
        double soma = 0;
        for (int r = 0; r < d.recordCount(); ++r)
            soma += nulo0(d.fieldByName(QStringLiteral("VALOR")).valueAt(r));
        lblTotalCiap->setText(FormatFloat(QStringLiteral("R$ ,0.000;-R$ ,0.000"), soma));
    };
    // Each row carries the same TOTAL_PARCELAS, so reading the current row is enough. Without
    // parcels there is no row to read, hence the explicit zero.
    Q_CiapBem->afterOpen = [this](db::Dataset& d) {
        lblTotalCiap->setText(FormatFloat(QStringLiteral("R$ ,0.000;-R$ ,0.000"),
                                          d.isEmpty() ? 0.0 : nulo0(d.fieldByName(QStringLiteral("TOTAL_PARCELAS")).value())));
    };

    // The description shown in the grid is left out of these statements: it belongs to the cost
    // object and is filled for display by beforePost.
    Q_Localizacao_Bem->updateSql().insertSQL = QStringList{QStringLiteral(
        "INSERT /*PRG #1757*/ INTO KORVA_FIS.LOCALIZACAO_BEM (ID_LOCALIZACAO_BEM, SEQUENCIAL_ITEM_ENTRADA,"
        " CODIGO_OBJETO_CUSTO, QUANTIDADE) VALUES (:ID_LOCALIZACAO_BEM, :SEQUENCIAL_ITEM_ENTRADA,"
        " :CODIGO_OBJETO_CUSTO, :QUANTIDADE)")};
    Q_Localizacao_Bem->updateSql().modifySQL = QStringList{QStringLiteral(
        "UPDATE /*PRG #1757*/ KORVA_FIS.LOCALIZACAO_BEM SET CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO,"
        " QUANTIDADE = :QUANTIDADE WHERE ID_LOCALIZACAO_BEM = :OLD_ID_LOCALIZACAO_BEM")};
    Q_Localizacao_Bem->updateSql().deleteSQL = QStringList{QStringLiteral(
        "DELETE /*PRG #1757*/ FROM KORVA_FIS.LOCALIZACAO_BEM WHERE ID_LOCALIZACAO_BEM = :OLD_ID_LOCALIZACAO_BEM")};
    // The key comes from the sequence when the row is inserted, not when it is saved. The update
    // and the delete find the row by this key, so it must be there before the first post.
    Q_Localizacao_Bem->afterInsert = [this](db::Dataset& d) {
        d.fieldByName(QStringLiteral("ID_LOCALIZACAO_BEM")).setAsFloat(ProximoSequencial(QStringLiteral("korva_fis.sq_localizacao_bem")));
        d.fieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"))
            .setValue(Item().fieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).value());
    };
    // Used after a post and after a delete alike. The change is sent first, then the total is
    // summed from the rows that remain in the dataset.
    auto gravaLocalizacao = [this](db::Dataset& d) {
        d.applyUpdates();
        d.commitUpdates();
        double soma = 0;
        for (int r = 0; r < d.recordCount(); ++r)
            soma += nulo0(d.fieldByName(QStringLiteral("QUANTIDADE")).valueAt(r));
        lblTotalLocalizacao->setText(FormatFloat(QStringLiteral("0"), soma));
    };
    Q_Localizacao_Bem->afterPost = gravaLocalizacao;
    Q_Localizacao_Bem->afterDelete = gravaLocalizacao;
    // The cost object typed in a location row brings its description.
    Q_Localizacao_Bem->beforePost = [](db::Dataset& d) {
        // An emptied code also empties the description, so the grid doesn't keep the name of the
        // previous cost object.
        db::Field& codigo = d.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"));
        d.fieldByName(QStringLiteral("DESCRICAO"))
            .setValue(codigo.isNull() ? QVariant()
                                      : BuscaValor(QStringLiteral("KORVA_GER.OBJETO_CUSTO"), QStringLiteral("DESCRICAO"),
                                                   QStringLiteral("CODIGO_OBJETO_CUSTO"), QString(), codigo.value()));
    };

    Q_LoteValidade->setSql(QString::fromUtf8(kSqlLoteValidade));
    // The product's code, description and unit aren't written: they come from joined tables, and
    // SEQUENCIAL_PRODUTO is the link that brings them back on the next read.
    Q_LoteValidade->updateSql().insertSQL = QStringList{QStringLiteral(
        "INSERT /*PRG #1757*/ INTO KORVA_MAT.LOTE_VALIDADE (ID_LOTE_VALIDADE, SEQUENCIAL_ITEM_ENTRADA,"
        " SEQUENCIAL_PRODUTO, QUANTIDADE, DATA_VALIDADE, NUMERO_LOTE_FABRICA, DOCUMENTO, REFERENCIA, REFERENCIA2)"
        " VALUES (:ID_LOTE_VALIDADE, :SEQUENCIAL_ITEM_ENTRADA, :SEQUENCIAL_PRODUTO, :QUANTIDADE, :DATA_VALIDADE,"
        " :NUMERO_LOTE_FABRICA, :DOCUMENTO, :REFERENCIA, :REFERENCIA2)")};
    Q_LoteValidade->updateSql().deleteSQL = QStringList{QStringLiteral(
        "DELETE /*PRG #1757*/ FROM KORVA_MAT.LOTE_VALIDADE WHERE ID_LOTE_VALIDADE = :OLD_ID_LOTE_VALIDADE")};
    // The starting choice. arrumaLotes replaces it according to the invoice's origin.
    Q_LoteValidade->updateSql().modifySQL = QStringList{QString::fromUtf8(kModificaLote)};
    Q_TotalLote->setSql(QString::fromUtf8(kSqlTotalLote));
    // The label joins the converted total and the item's unit code, and is refreshed each time
    // Q_TotalLote is opened again.
    Q_TotalLote->afterOpen = [this](db::Dataset& d) {
        lblTotalLote->setText(QStringLiteral("%1 %2").arg(
            FormatFloat(QStringLiteral("###,###,##0.000"), nulo0(d.fieldByName(QStringLiteral("QUANTIDADE")).value())),
            Item().fieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).asString()));
    };
    // The format is set after each open, when the result's fields are there. findField is used so
    // that a result without the column is passed over instead of failing.
    Q_LoteValidade->afterOpen = [](db::Dataset& d) {
        if (db::Field* f = d.findField(QStringLiteral("QUANTIDADE")))
            f->setDisplayFormat(QStringLiteral("###,###,##0.000"));
    };
    // Until b_AdicionaLoteClick sets the tag to 1, a new row is refused. This keeps the grid from
    // starting a batch by itself, without the product and the number that the button's method
    // fills in.
    Q_LoteValidade->beforeInsert = [this](db::Dataset&) {
        if (tagLoteValidade == 0)
            ui::Abort();
    };
    // Checks a batch before it is posted. Each refusal shows its message, selects the column to
    // correct and ends in ui::Abort, which stops the post; the checks below rely on recusa not
    // returning.
    Q_LoteValidade->beforePost = [this](db::Dataset& d) {
        auto f = [&d](const char* c) -> db::Field& { return d.fieldByName(QLatin1String(c)); };
        auto recusa = [this](const QString& texto, int coluna) {
            ui::Dialogs::instance().error(texto);
            // A negative column means that no grid column can correct the problem, so the
            // selection stays where it is.
            if (coluna >= 0)
                DBGrid2->setSelectedIndex(coluna);
            ui::Abort();
        };
        // The add button posts a new batch with quantity 0 and no expiry date, to be completed
        // afterwards, and these checks would refuse that post. b_ModificaLoteClick sets the flag
        // to false and so turns them on.
        if (!ClickAdiciona) {
            if (nulo0(f("QUANTIDADE").value()) == 0)
                recusa(QStringLiteral("Quantidade do Lote não pode ser zero! "), kColunaQtde);
            if (f("DATA_VALIDADE").isNull())
                recusa(QStringLiteral("Data de Validade não pode ser nula! "), kColunaValidade);
            if (f("NUMERO_LOTE_FABRICA").isNull() || f("NUMERO_LOTE_FABRICA").asString().isEmpty())
                recusa(QStringLiteral("Número do Lote não pode ser nulo! "), kColunaLoteFabrica);
            // An expiry date equal to DataServidor() is refused too: it has to be later.
            if (DataServidor() >= f("DATA_VALIDADE").asDateTime())
                recusa(QStringLiteral("Data de Validade tem que ser maior que a Data Atual !"), kColunaValidade);
        }
        // This stands outside the flag's condition because even a batch just added must belong to
        // an item.
        if (f("SEQUENCIAL_ITEM_ENTRADA").isNull())
            recusa(QStringLiteral("Sequencial Item Entrada não pode ser nulo !"), -1);
    };
    Q_LoteValidade->afterPost = [this](db::Dataset& d) {
        // A batch without a product code is taken out again, and the abort ends the post before
        // the lines below run.
        if (d.fieldByName(QStringLiteral("CODIGO_PRODUTO")).asString().isEmpty()) {
            d.remove();
            ui::Abort();
        }
        d.applyUpdates();
        d.commitUpdates();
        // The total is read again after the row has been sent, because the query sums the batches
        // in the database, converted to the stock unit. The comparison below is in that unit, and
        // a total exactly equal to the item's QUANTIDADE_UND is accepted.
        reabreItem(Q_TotalLote, "SEQUENCIAL_ITEM_ENTRADA", Item().fieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).value());
        if (Item().fieldByName(QStringLiteral("QUANTIDADE_UND")).asFloat() <
            Q_TotalLote->fieldByName(QStringLiteral("QUANTIDADE")).asFloat()) {
            ui::Dialogs::instance().error(QStringLiteral("Quantidade do Lote não pode ser maior que a Quantidade da Nota !"));
            ui::Abort();
        }
    };
    Q_LoteValidade->afterDelete = [](db::Dataset& d) {
        d.applyUpdates();
        d.commitUpdates();
    };

    // The asset page.
    lblCodigoBem = rotulo(tsBem, QStringLiteral("Código do Bem"), 8, 4);
    // This edit and DBEdit29 share the same place. arrumaPatrimonio shows this one for operations
    // A and T, where the code belongs to a new asset, and the other for R, where an existing asset
    // is picked.
    DBEdit34 = edit(tsBem, "DBEdit34", "CODIGO_BEM_INICIAL", 8, 20);
    DBEdit29 = edit(tsBem, "DBEdit29", "CODIGO_BEM", 8, 20);
    SpeedButton8 = botao(tsBem, "SpeedButton8", QStringLiteral("..."), 100, 20);
    f3(DBEdit29, SpeedButton8);
    rotulo(tsBem, QStringLiteral("Descrição"), 130, 4);
    DBEdit30 = edit(tsBem, "DBEdit30", "DESCRICAO_BEM", 130, 20, 300);
    DBEdit30->setCharCase(ui::CharCase::Upper);
    rotulo(tsBem, QStringLiteral("Complemento"), 440, 4);
    DBEdit21 = edit(tsBem, "DBEdit21", "COMPLEMENTO_BEM", 440, 20, 200);
    // Category, brand and model sit on a panel of their own so that arrumaPatrimonio can hide them
    // together for operation R.
    pnlCategoria = new QWidget(tsBem);
    pnlCategoria->setObjectName(QStringLiteral("pnlCategoria"));
    pnlCategoria->setGeometry(0, 44, 640, 96);
    Codigo c = codigo(pnlCategoria, QStringLiteral("Categoria do Bem"), 8, 18, 70, "DBEdit22", "ID_CATEGORIA_BEM",
                      "SpeedButton3", "DBTextCategoria", "DESC_CATEGORIA", 190);
    // The three controls are unpacked into the class's own fields, which the handlers and the
    // search table below use. The same variable is then reused for the next code.
    std::tie(DBEdit22, SpeedButton3, DBTextCategoria) = std::tuple{c.edit, c.botao, c.texto};
    c = codigo(pnlCategoria, QStringLiteral("Marca"), 8, 60, 70, "DBEdit25", "CODIGO_MARCA_BEM", "B_Marca", "DBTextMarca",
               "DESC_MARCA_BEM", 190);
    std::tie(DBEdit25, B_Marca, DBTextMarca) = std::tuple{c.edit, c.botao, c.texto};
    c = codigo(pnlCategoria, QStringLiteral("Modelo"), 310, 60, 70, "DBEdit24", "CODIGO_MODELO_BEM", "SpeedButton4",
               "DBTextModelo", "DESC_MODELO_BEM", 220);
    std::tie(DBEdit24, SpeedButton4, DBTextModelo) = std::tuple{c.edit, c.botao, c.texto};

    pnlCIAP = new QWidget(tsBem);
    pnlCIAP->setObjectName(QStringLiteral("pnlCIAP"));
    pnlCIAP->setGeometry(650, 0, 330, 140);
    chkGerarCIAP->setParent(pnlCIAP);
    chkGerarCIAP->setGeometry(8, 2, 120, 19);
    // Giving a Qt widget a new parent hides it, so it must be shown again explicitly.
    chkGerarCIAP->show();
    lblValorCredito = rotulo(pnlCIAP, QStringLiteral("Valor ICMS Unitário"), 8, 27);
    DBValorCredito = edit(pnlCIAP, "DBValorCredito", "VALOR_BASE_CIAP_BEM", 130, 24);
    lblNumeroParcela = rotulo(pnlCIAP, QStringLiteral("Nº Parcelas"), 8, 51);
    cbNumeroParcela = new ui::DBComboBox(pnlCIAP);
    cbNumeroParcela->setObjectName(QStringLiteral("cbNumeroParcela"));
    cbNumeroParcela->setEditable(false);
    {
        // The empty first line makes each line's index equal to its number of parcels: index 12 is
        // the text 12. cbNumeroParcelaChange takes the index as the count, so this list must stay
        // without gaps and start with the empty line.
        QStringList itens{QString()};
        for (int n = 1; n <= 48; ++n)
            itens << QString::number(n);
        cbNumeroParcela->addItems(itens);
    }
    cbNumeroParcela->setMaxVisibleItems(13);
    cbNumeroParcela->setDataSource(ds);
    cbNumeroParcela->setDataField(QStringLiteral("NUMERO_PARCELA_CIAP_BEM"));
    cbNumeroParcela->setGeometry(130, 48, 60, 21);
    lblValorParcela = rotulo(pnlCIAP, QStringLiteral("Valor Parcela"), 8, 75);
    // This value isn't bound to a field of the item. It is computed or typed on screen and handed
    // to the database routine by bGerarParcelasClick.
    edtValorParcela = new TNumEdit(pnlCIAP);
    edtValorParcela->setObjectName(QStringLiteral("edtValorParcela"));
    edtValorParcela->SetDecimals(3);
    edtValorParcela->SetShowSeparator(true);
    edtValorParcela->setGeometry(130, 72, 90, 21);
    lblValorOriginal = rotulo(pnlCIAP, QStringLiteral("Valor Original CIAP"), 8, 99);
    DBValorOriginal = edit(pnlCIAP, "DBValorOriginal", "VALOR_ORIGINAL_CIAP_BEM", 130, 96);
    bGerarParcelas = botao(pnlCIAP, "bGerarParcelas", QStringLiteral("Gerar Parcelas"), 230, 96, 96);

    // Placed at the present index of tsAgregado, so the depreciation tab comes just before it.
    tsDepreciacao = pagina(pcPatrimonio, "tsDepreciacao", QStringLiteral("Depreciação"), pcPatrimonio->indexOf(tsAgregado));
    rotulo(tsDepreciacao, QStringLiteral("Taxa (% a.a.)"), 8, 4);
    DBEdit31 = edit(tsDepreciacao, "DBEdit31", "TAXA_DEPRECIACAO_BEM", 8, 20);
    rotulo(tsDepreciacao, QStringLiteral("Vida Útil (anos)"), 110, 4);
    DBEdit32 = edit(tsDepreciacao, "DBEdit32", "VIDA_UTIL_BEM", 110, 20);
    pnlBaseDepreciacao = new QWidget(tsDepreciacao);
    pnlBaseDepreciacao->setObjectName(QStringLiteral("pnlBaseDepreciacao"));
    pnlBaseDepreciacao->setGeometry(210, 0, 300, 48);
    rotulo(pnlBaseDepreciacao, QStringLiteral("Base Depreciação"), 8, 4);
    DBEdit26 = edit(pnlBaseDepreciacao, "DBEdit26", "VALOR_BASE_DEPRECIACAO_BEM", 8, 20);
    lblAcumulada = rotulo(pnlBaseDepreciacao, QStringLiteral("Acumulada"), 110, 4);
    DBEdit27 = edit(pnlBaseDepreciacao, "DBEdit27", "VALOR_DEPRECIACAO_ACUMULADA", 110, 20);

    c = codigo(tsAgregado, QStringLiteral("Bem a ser Agregado"), 8, 20, 90, "DBEdit35", "CODIGO_AGREGADO", "SpeedButton9",
               "DBTextAgregado", "DESC_AGREGADO", 300);
    std::tie(DBEdit35, SpeedButton9, DBTextAgregado) = std::tuple{c.edit, c.botao, c.texto};

    // Where the assets stand.
    grdLocalizacao->setGeometry(4, 30, 960, 74);
    grdLocalizacao->setReadOnly(false);
    {
        // The column list is copied, changed and given back: the grid takes the change from
        // setColumns, not from the copy. The same pattern is used wherever a column is locked or
        // opened.
        QList<ui::DatasetModel::Column> c = grdLocalizacao->columns();
        c[1].readOnly = true;
        grdLocalizacao->setColumns(c);
    }
    b_AdicionaHistorico = botao(tsObjetoCusto, "b_AdicionaHistorico", QStringLiteral("Adiciona"), 4, 4, 70);
    b_ExcluiHistorico = botao(tsObjetoCusto, "b_ExcluiHistorico", QStringLiteral("Exclui"), 80, 4, 70);
    lblTotalLocalizacao = rotulo(tsObjetoCusto, QStringLiteral("0"), 860, 106, 100);
    lblTotalLocalizacao->setObjectName(QStringLiteral("lblTotalLocalizacao"));
    lblTotalLocalizacao->setAlignment(Qt::AlignRight);
    tsLocal = pagina(pcLocalizacao, "tsLocal", QStringLiteral("Local"));
    c = codigo(tsLocal, QStringLiteral("Objeto Custo"), 8, 20, 70, "DBEdit23", "CODIGO_OBJETO_CUSTO_BEM", "SpeedButton7",
               "DBTextObjetoCusto", "DESC_OBJETO_CUSTO", 220);
    std::tie(DBEdit23, SpeedButton7, DBTextObjetoCusto) = std::tuple{c.edit, c.botao, c.texto};
    c = codigo(tsLocal, QStringLiteral("Local"), 340, 20, 70, "DBEdit28", "ID_LOCAL_BEM", "SpeedButton5", "DBTextLocal",
               "DESC_LOCAL", 220);
    std::tie(DBEdit28, SpeedButton5, DBTextLocal) = std::tuple{c.edit, c.botao, c.texto};
    c = codigo(tsLocal, QStringLiteral("Responsável"), 8, 62, 290, "DBEdit33", "RESPONSAVEL_BEM", "SpeedButton6");
    std::tie(DBEdit33, SpeedButton6) = std::tuple{c.edit, c.botao};
    rotulo(tsLocal, QStringLiteral("Observação"), 340, 46);
    DBEdit36 = edit(tsLocal, "DBEdit36", "OBSERVACAO_LOCAL_BEM", 340, 62, 318);

    tsSeriePlaca = pagina(pcPatrimonio, "tsSeriePlaca", QStringLiteral("Série e Placa (Registro)"));
    dbgSeriePlaca = new ui::DBGrid(tsSeriePlaca);
    dbgSeriePlaca->setObjectName(QStringLiteral("dbgSeriePlaca"));
    dbgSeriePlaca->setDataSource(DS_SeriePlaca);
    dbgSeriePlaca->setColumns({{QStringLiteral("SEQ"), QStringLiteral("Seq"), true},
                               {QStringLiteral("CODIGO_BEM"), QStringLiteral("Código Bem"), true},
                               {QStringLiteral("NUMERO_SERIE"), QStringLiteral("Número de Série")},
                               {QStringLiteral("NUMERO_PLACA_REGISTRO"), QStringLiteral("Número Placa (Registro)")}});
    dbgSeriePlaca->setGeometry(4, 4, 960, 130);

    tsCiap = pagina(pcPatrimonio, "tsCiap", QStringLiteral("CIAP"));
    dbgCiap = new ui::DBGrid(tsCiap);
    dbgCiap->setObjectName(QStringLiteral("dbgCiap"));
    dbgCiap->setDataSource(DS_CiapBem);
    dbgCiap->setColumns({{QStringLiteral("NUMERO_PARCELA"), QStringLiteral("Parcela"), true},
                         {QStringLiteral("ANO"), QStringLiteral("Ano"), true},
                         {QStringLiteral("MES"), QStringLiteral("Mês"), true},
                         {QStringLiteral("VALOR"), QStringLiteral("Valor"), true}});
    dbgCiap->setGeometry(4, 4, 500, 110);
    // Starts disabled, with the value column read-only. cbGerarCIAPClick enables the grid when
    // CIAP is checked, and the value becomes editable just for operation T.
    dbgCiap->setEnabled(false);
    lblTotalCiap = rotulo(tsCiap, QString(), 380, 116, 124);
    lblTotalCiap->setObjectName(QStringLiteral("lblTotalCiap"));
    lblTotalCiap->setAlignment(Qt::AlignRight);

    // The batch page.
    DBGrid2->setColumns({{QStringLiteral("ID_LOTE_VALIDADE"), QStringLiteral("Nº Lote"), true},
                         {QStringLiteral("CODIGO_PRODUTO"), QStringLiteral("Código"), true},
                         {QStringLiteral("DESCRICAO"), QStringLiteral("Produto"), true},
                         {QStringLiteral("DESCRICAO_UNIDADE_MEDIDA"), QStringLiteral("Unidade")},
                         {QStringLiteral("QUANTIDADE"), QStringLiteral("Qtde")},
                         {QStringLiteral("DATA_VALIDADE"), QStringLiteral("Validade")},
                         {QStringLiteral("NUMERO_LOTE_FABRICA"), QStringLiteral("N° Lote Fábrica")},
                         {QStringLiteral("DOCUMENTO"), QStringLiteral("At./Cert.")},
                         {QStringLiteral("REFERENCIA"), QStringLiteral("Pureza")},
                         {QStringLiteral("REFERENCIA2"), QStringLiteral("Germinação")}});
    DBGrid2->setReadOnly(false);
    DBGrid2->setGeometry(4, 32, 996, 140);
    lblTotalLote = rotulo(TabLoteValidade, QString(), 800, 174, 200);
    lblTotalLote->setObjectName(QStringLiteral("lblTotalLote"));
    lblTotalLote->setAlignment(Qt::AlignRight);
    {
        // The menu owns the two actions. The right-click list itself is built by Qt from the
        // actions added to the grid, as the ActionsContextMenu policy asks.
        auto* menu = new QMenu(DBGrid2);
        Adiciona2 = menu->addAction(QStringLiteral("Adiciona"));
        Adiciona2->setObjectName(QStringLiteral("Adiciona2"));
        Adiciona2->setShortcut(QKeySequence(Qt::Key_Insert));
        Exclui2 = menu->addAction(QStringLiteral("Exclui"));
        Exclui2->setObjectName(QStringLiteral("Exclui2"));
        Exclui2->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
        for (QAction* a : {Adiciona2, Exclui2}) {
            // Both this grid and the location grid use Insert and Ctrl+Delete. Limiting each
            // shortcut to the widget that has the focus keeps them from clashing and leaves the
            // keys free in the edits.
            a->setShortcutContext(Qt::WidgetShortcut);
            DBGrid2->addAction(a);
        }
        DBGrid2->setContextMenuPolicy(Qt::ActionsContextMenu);
        // The action isn't disabled together with the button, so it checks the button's state
        // before doing the same work.
        ui::on(Adiciona2, &QAction::triggered, this, [this] {
            if (b_AdicionaLote->isEnabled())
                b_AdicionaLoteClick();
        });
        ui::on(Exclui2, &QAction::triggered, this, [this] {
            if (b_ExcluiLote->isEnabled())
                b_ExcluiLoteClick();
        });
    }
    {
        // These two actions exist already and get the same keys as the batch grid. The focus
        // decides which grid answers.
        MenuItem1->setShortcut(QKeySequence(Qt::Key_Insert));
        MenuItem2->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
        for (QAction* a : {MenuItem1, MenuItem2}) {
            a->setShortcutContext(Qt::WidgetShortcut);
            grdLocalizacao->addAction(a);
        }
        grdLocalizacao->setContextMenuPolicy(Qt::ActionsContextMenu);
        ui::on(MenuItem1, &QAction::triggered, this, [this] { b_AdicionaHistoricoClick(); });
        ui::on(MenuItem2, &QAction::triggered, this, [this] { b_ExcluiHistoricoClick(); });
    }

    // Handlers.
    DBEdit34->onEnter = [this](QObject*) { DBEdit34Enter(); };
    DBEdit34->onExit = [this](QObject*) { DBEdit34Exit(); };
    DBEdit29->onExit = [this](QObject*) { DBEdit29Exit(); };
    DBEdit35->onExit = [this](QObject*) { DBEdit35Exit(); };
    DBEdit22->onExit = [this](QObject*) { DBEdit22Exit(); };
    DBEdit25->onExit = [this](QObject*) { DBEdit25Exit(); };
    DBEdit24->onExit = [this](QObject*) { DBEdit24Exit(); };
    DBEdit31->onExit = [this](QObject*) { DBEdit31Exit(); };
    DBEdit23->onExit = [this](QObject*) { DBEdit23Exit(); };
    DBEdit28->onExit = [this](QObject*) { DBEdit28Exit(); };
    DBValorCredito->onEnter = [this](QObject*) { DBValorCreditoEnter(); };
    DBValorCredito->onExit = [this](QObject*) { DBValorCreditoExit(); };
    cbNumeroParcela->onExit = [this](QObject*) { cbNumeroParcelaExit(); };
    // The activated signal comes from a choice made by the user, not from the code setting the
    // current line. Loading an item therefore doesn't recompute its parcels.
    ui::on(cbNumeroParcela, &QComboBox::activated, this, [this](int) { cbNumeroParcelaChange(); });
    // The clicked signal, unlike toggled, isn't sent when the data binding changes the box.
    // Otherwise just moving to an item without CIAP could run the path that clears its values.
    ui::on(chkGerarCIAP, &QCheckBox::clicked, this, [this] { cbGerarCIAPClick(); });
    ui::on(bGerarParcelas, &QAbstractButton::clicked, this, [this] { bGerarParcelasClick(); });
    ui::on(b_AdicionaHistorico, &QAbstractButton::clicked, this, [this] { b_AdicionaHistoricoClick(); });
    ui::on(b_ExcluiHistorico, &QAbstractButton::clicked, this, [this] { b_ExcluiHistoricoClick(); });
    ui::on(b_AdicionaLote, &QAbstractButton::clicked, this, [this] { b_AdicionaLoteClick(); });
    ui::on(b_ModificaLote, &QAbstractButton::clicked, this, [this] { b_ModificaLoteClick(); });
    ui::on(b_ExcluiLote, &QAbstractButton::clicked, this, [this] { b_ExcluiLoteClick(); });
    // The current tab also changes while pages are being added or hidden. Before the screen is
    // visible such changes must not open queries or save the item.
    ui::on(pcPatrimonio, &QTabWidget::currentChanged, this, [this](int) {
        if (isVisible())
            pcPatrimonioChange();
    });
    // The focus is watched for the whole application to find the moment it enters the tab from
    // outside. Moving between two controls inside the tab has both flags true and does nothing.
    ui::on(qApp, &QApplication::focusChanged, this, [this](QWidget* antes, QWidget* agora) {
        const bool dentro = agora && TabSheet1->isAncestorOf(agora);
        const bool estava = antes && TabSheet1->isAncestorOf(antes);
        if (dentro && !estava && isVisible())
            TabSheet1Enter();
    });
    // The grid reports cell changes, and this turns them into leaving a column. Moving up or down
    // within one column isn't a column exit, and the first selection has no previous cell.
    ui::on(DBGrid2->selectionModel(), &QItemSelectionModel::currentChanged, this,
           [this](const QModelIndex& agora, const QModelIndex& antes) {
               if (antes.isValid() && agora.column() != antes.column())
                   DBGrid2ColExit(antes.column());
           });

    // The searches: the rows offered, the result and default columns, the field written.
    struct Busca {
        // The two column numbers count from 1 in the SELECT list: the asset searches list the
        // description first and return column 2, the code. A null sql means that the text depends
        // on the item and is built at the click. A null last member means that nothing has to be
        // looked up after the choice.
        ui::SpeedButton* botao;
        const char* sql;
        int resultado, padrao;
        const char* campo;
        ui::DBEdit* edit;
        void (TF_Nota_Entrada_Detalhe_Item_Novo::*saida)();
    };
    const Busca buscas[] = {
        {SpeedButton8,
         "SELECT /*PRG #1757*/ DESCRICAO \"Descrição\", CODIGO_BEM \"Código\" FROM KORVA_FIS.BEM WHERE DATA_BAIXA IS NULL",
         2, 1, "CODIGO_BEM", DBEdit29, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit29Exit},
        {SpeedButton9,
         "SELECT /*PRG #1757*/ DESCRICAO \"Descrição\", CODIGO_BEM \"Código\" FROM KORVA_FIS.BEM WHERE DATA_BAIXA IS NULL",
         2, 1, "CODIGO_AGREGADO", DBEdit35, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit35Exit},
        {SpeedButton3, "SELECT /*PRG #1757*/ ID_CATEGORIA \"Categoria\", DESCRICAO \"Descrição\" FROM KORVA_FIS.CATEGORIA",
         1, 2, "ID_CATEGORIA_BEM", DBEdit22, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit22Exit},
        {B_Marca, "SELECT /*PRG #1757*/ CODIGO_MARCA_BEM \"Código\", DESCRICAO \"Marca\" FROM KORVA_FIS.MARCA_BEM", 1, 2,
         "CODIGO_MARCA_BEM", DBEdit25, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit25Exit},
        {SpeedButton4, nullptr, 1, 2, "CODIGO_MODELO_BEM", DBEdit24, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit24Exit},
        {SpeedButton7,
         "SELECT /*PRG #1757*/ DESCRICAO \"Objeto Custo\", CODIGO_OBJETO_CUSTO \"Código\" FROM KORVA_GER.OBJETO_CUSTO"
         " WHERE ATIVO = 1",
         2, 1, "CODIGO_OBJETO_CUSTO_BEM", DBEdit23, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit23Exit},
        {SpeedButton5, nullptr, 2, 1, "ID_LOCAL_BEM", DBEdit28, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit28Exit},
        {SpeedButton6, "SELECT /*PRG #1757*/ CODIGO_FUNCIONARIO \"Código\", NOME \"Nome\" FROM KORVA_RH.FUNCIONARIO", 2,
         2, "RESPONSAVEL_BEM", DBEdit33, nullptr},
    };
    for (const Busca& b : buscas) {
        // Each entry is captured by value because the array is local to this method and is gone by
        // the time a button is clicked.
        ui::on(b.botao, &QAbstractButton::clicked, this, [this, b] {
            QString sql = b.sql ? QString::fromUtf8(b.sql) : QString();
            QVariantMap valores;
            auto item = [this](const char* c) { return Item().fieldByName(QLatin1String(c)).value(); };
            // Models are offered for the item's brand only. Without a brand the parameter is null,
            // the comparison matches nothing and the list comes out empty.
            if (b.botao == SpeedButton4) {
                sql = QStringLiteral("SELECT /*PRG #1757*/ CODIGO_MODELO_BEM \"Código\", DESCRICAO \"Modelo\""
                                     " FROM KORVA_FIS.MODELO_BEM WHERE ID_MARCA_BEM = :ID_MARCA_BEM");
                valores.insert(QStringLiteral("ID_MARCA_BEM"), item("ID_MARCA_BEM"));
            } else if (b.botao == SpeedButton5 && DBEdit23->isEnabled()) {
                // The cost object edit is enabled for operation R, where the asset has a single
                // cost object. The search then offers that object's places plus those tied to no
                // cost object.
                sql = QStringLiteral("SELECT /*PRG #1757*/ DESCRICAO \"Local\", ID_LOCAL \"Código\" FROM KORVA_FIS.LOCAL"
                                     " WHERE CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO OR CODIGO_OBJETO_CUSTO IS NULL");
                valores.insert(QStringLiteral("CODIGO_OBJETO_CUSTO"), item("CODIGO_OBJETO_CUSTO_BEM"));
            } else if (b.botao == SpeedButton5) {
                // Otherwise the item has its locations in a list, so the places of every cost
                // object in that list are offered, again with those tied to none.
                sql = QStringLiteral("SELECT /*PRG #1757*/ DESCRICAO \"Local\", ID_LOCAL \"Código\" FROM KORVA_FIS.LOCAL"
                                     " WHERE CODIGO_OBJETO_CUSTO IN (SELECT LB.CODIGO_OBJETO_CUSTO"
                                     " FROM KORVA_FIS.LOCALIZACAO_BEM LB"
                                     " WHERE LB.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA)"
                                     " OR CODIGO_OBJETO_CUSTO IS NULL");
                valores.insert(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), item("SEQUENCIAL_ITEM_ENTRADA"));
            }
            pesquisa(sql, valores, b.resultado, b.padrao, b.campo, b.edit, b.saida);
        });
    }
}

bool TF_Nota_Entrada_Detalhe_Item_Novo::eventFilter(QObject* objeto, QEvent* evento)
{
    // F3 is consumed even when the button is disabled, so the key doesn't travel on to something
    // else. An object without the botaoF3 property yields a null pointer and falls through to the
    // base class.
    if (evento->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_F3) {
        if (auto* b = qobject_cast<ui::SpeedButton*>(objeto->property("botaoF3").value<QObject*>())) {
            if (b->isEnabled())
                b->click();
            return true;
        }
    }
    return TF_DetailGrid2::eventFilter(objeto, evento);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::pesquisa(const QString& sql, const QVariantMap& valores, int resultado,
                                                  int padrao, const char* campo, ui::DBEdit* edit,
                                                  void (TF_Nota_Entrada_Detalhe_Item_Novo::*saida)())
{
    // The dialog is created on first use and then shared by later searches, so its query is closed
    // and given new text and values each time.
    if (!F_PesquisaGlobal2)
        F_PesquisaGlobal2 = new TF_PesquisaGlobal2();
    // The values bound; the dialog's own text keeps them by name.
    F_PesquisaGlobal2->Query->close();
    F_PesquisaGlobal2->Query->setSql(sql);
    for (auto it = valores.begin(); it != valores.end(); ++it)
        F_PesquisaGlobal2->Query->paramByName(it.key()).setValue(it.value());
    const QVariant v = F_PesquisaGlobal2->Open(sql, resultado, padrao, 1, pgWordSearch);
    // A null result means that nothing was chosen, and the field keeps what it had.
    if (v.isNull())
        return;
    // The choice is written only while the item is being edited; outside an edit the search serves
    // just for looking.
    if (!DetailSave::editing(MainTable))
        return;
    // The field must be written before the exit handler is called, because the handler reads the
    // code from the field. It is called directly since setting the focus on the edit doesn't leave
    // it, and the description would stay old until the user moved on.
    Item().fieldByName(QLatin1String(campo)).setValue(v);
    edit->setFocus();
    if (saida)
        (this->*saida)();
}

// ---- The tab by the category's operation ----------------------------------

void TF_Nota_Entrada_Detalhe_Item_Novo::arrumaPatrimonio()
{
    // Sets which controls show and accept input, from the category's operation and the item's
    // current values. It must run again when one of these changes. Operations A and T make new
    // assets, while R works on one that exists already.
    if (controle_patrimonial != 1)
        return;
    db::Query& item = Item();
    auto campo = [&item](const char* c) -> db::Field& { return item.fieldByName(QLatin1String(c)); };
    const QString op = vOperacaoControlePatrimonial;
    const bool aquisicao = op == QLatin1String("A");
    const bool novoBem = aquisicao || op == QLatin1String("T");
    const bool retorno = op == QLatin1String("R");
    // Whether the screen accepts changes is taken from the save button, so the asset controls
    // follow the same state as the rest of the item.
    const bool somenteLeitura = !B_Grava->isEnabled();

    DBEdit34->setVisible(novoBem);
    // The first code can be typed only while it is still empty; once the item has one, the edit
    // stays visible but locked.
    janela(DBEdit34, novoBem && !somenteLeitura && campo("CODIGO_BEM_INICIAL").asString().trimmed().isEmpty());
    DBEdit29->setVisible(retorno);
    SpeedButton8->setVisible(retorno);
    // The same rule for R: the asset can be picked while none is set, and is then fixed for this
    // item.
    const bool semBem = campo("CODIGO_BEM").isNull();
    janela(DBEdit29, retorno && !somenteLeitura && semBem);
    SpeedButton8->setEnabled(retorno && !somenteLeitura && semBem);
    janela(DBEdit30, !retorno && !somenteLeitura);
    pnlCategoria->setVisible(!retorno);
    // The tab needs both a new asset and the item's CALCULAR_DEPRECIACAO at 1, which DBEdit22Exit
    // takes from the category.
    const bool deprecia = !retorno && campo("CALCULAR_DEPRECIACAO").asInteger() == 1;
    mostra(pcPatrimonio, tsDepreciacao, deprecia);
    pnlBaseDepreciacao->setVisible(deprecia);
    lblAcumulada->setVisible(!aquisicao);
    DBEdit27->setVisible(!aquisicao);
    // Aggregating to another asset is offered for A when the item stands for exactly one unit,
    // since the item holds a single ID_AGREGADO.
    mostra(pcPatrimonio, tsAgregado, aquisicao && campo("QUANTIDADE_CONVERSAO").asFloat() == 1);
    mostra(pcLocalizacao, tsObjetoCusto, novoBem);
    if (novoBem)
        pcLocalizacao->setCurrentWidget(tsObjetoCusto);
    // With R the cost object is a single field on the place tab; with A and T the list on the cost
    // object tab takes its role.
    for (QWidget* w : std::initializer_list<QWidget*>{DBEdit23, SpeedButton7, DBTextObjetoCusto})
        w->setVisible(retorno);
    janela(DBEdit23, retorno && !somenteLeitura);
    SpeedButton7->setEnabled(retorno && !somenteLeitura);
    mostra(pcPatrimonio, tsSeriePlaca, novoBem);
    mostra(pcPatrimonio, tsCiap, novoBem);
    pnlCIAP->setVisible(novoBem);
    if (novoBem) {
        // A rate set on the category rules the item, so rate and useful life are locked. With no
        // category rate, which nulo0 turns into 0, both can be typed.
        const double taxa = nulo0(BuscaValor(QStringLiteral("KORVA_FIS.CATEGORIA"), QStringLiteral("TAXA_DEPRECIACAO"),
                                             QStringLiteral("ID_CATEGORIA"), QString(), campo("ID_CATEGORIA_BEM").value()));
        janela(DBEdit31, taxa == 0 && !somenteLeitura);
        janela(DBEdit32, taxa == 0 && !somenteLeitura);
        // The box's click once, clearing nothing.
        tagGerarCIAP = 0;
        cbGerarCIAPClick();
        // Back to 1 so that unchecking the box by hand does clear the CIAP fields, save the item
        // and delete its parcels.
        tagGerarCIAP = 1;
    }
    double soma = 0;
    for (int r = 0; r < Q_Localizacao_Bem->recordCount(); ++r)
        soma += nulo0(Q_Localizacao_Bem->fieldByName(QStringLiteral("QUANTIDADE")).valueAt(r));
    lblTotalLocalizacao->setText(FormatFloat(QStringLiteral("0"), soma));
}

void TF_Nota_Entrada_Detalhe_Item_Novo::TabSheet1Enter()
{
    // Entering the tab on a new item saves it first, because the asset rows, locations and parcels
    // refer to the item's key. The flag stops a second entry while the save is running, which may
    // itself move the focus.
    if (!inserindo() || m_noPatrimonio)
        return;
    // One filled field among these is enough to skip the save: the user has already begun on the
    // asset.
    for (const char* c : {"CODIGO_BEM_INICIAL", "DESCRICAO_BEM", "ID_CATEGORIA_BEM", "CODIGO_MARCA_BEM", "CODIGO_MODELO_BEM"})
        if (!Item().fieldByName(QLatin1String(c)).asString().isEmpty())
            return;
    m_noPatrimonio = true;
    // Clears the flag when the method ends, also when the save throws; otherwise the tab could
    // never trigger the save again.
    struct Volta {
        bool& f;
        ~Volta() { f = false; }
    } volta{m_noPatrimonio};
    Grava();
    // The save may leave the item out of edit mode, and the user came here to type, so editing is
    // resumed.
    if (!DetailSave::editing(MainTable))
        Altera();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::pcPatrimonioChange()
{
    QWidget* pagina = pcPatrimonio->currentWidget();
    const bool fechada = situacao() == QLatin1String("F");
    if (pagina == tsSeriePlaca) {
        abreSeriePlaca();
        // No rows yet while the item is being edited: the item is saved and the list is read a
        // second time.
        if (Q_SeriePlaca->isEmpty() && DetailSave::editing(MainTable)) {
            GravaItemPatrimonio();
            abreSeriePlaca();
        }
        dbgSeriePlaca->setReadOnly(fechada);
    } else if (pagina == tsCiap) {
        QList<ui::DatasetModel::Column> c = dbgCiap->columns();
        // Parcel values can be changed only for operation T and while the invoice's situation
        // isn't F. This is decided each time the tab is shown, so a closed invoice is respected
        // even after cbGerarCIAPClick has opened the column.
        c[3].readOnly = !(vOperacaoControlePatrimonial == QLatin1String("T") && !fechada);
        dbgCiap->setColumns(c);
    }
}

void TF_Nota_Entrada_Detalhe_Item_Novo::abreSeriePlaca()
{
    reabreItem(Q_SeriePlaca, "SEQUENCIAL_ITEM_ENTRADA", Item().fieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).value());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::abreCiap()
{
    // Parameters are bound by beforeOpen, so closing and opening is what makes the query read the
    // current item's parcels.
    Q_CiapBem->close();
    Q_CiapBem->open();
}

// ---- The asset's fields --------------------------------------------------

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit34Enter()
{
    db::Field& f = Item().fieldByName(QStringLiteral("CODIGO_BEM_INICIAL"));
    // An empty code is filled with the next one on entering the field. This is a proposal and
    // reserves nothing: GerarBem checks the code again when the assets are made.
    if (f.asString().trimmed().isEmpty() && DetailSave::editing(MainTable)) {
        db::Query q(nullptr, Item().session());
        q.setSql(patrimonio_item::SqlProximoCodigoBem());
        q.open();
        f.setAsString(numero(q.field(0).asFloat()));
    }
    codBemNew = f.asString();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit34Exit()
{
    db::Query& item = Item();
    codBemNew = item.fieldByName(QStringLiteral("CODIGO_BEM_INICIAL")).asString().trimmed();
    bool numerico = false;
    // A code that isn't a number skips the lookup below. GerarBem later treats such a code as
    // taken and replaces it with the next free one.
    const double codigo = codBemNew.toDouble(&numerico);
    if (numerico) {
        db::Query q(nullptr, item.session());
        q.setSql(patrimonio_item::SqlCodigoBemExistente());
        q.paramByName(QStringLiteral("CODIGO_BEM")).setAsFloat(codigo);
        q.paramByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"))
            .setAsFloat(item.fieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).asFloat());
        q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(item.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat());
        q.open();
        if (q.field(0).asInteger() > 0) {
            ui::Dialogs::instance().information(QStringLiteral("O Código do Bem informado já existe! Por favor verifique"));
            // The focus goes back first, because the abort ends the method at once and the user
            // should be left in the field to correct.
            DBEdit34->setFocus();
            ui::Abort();
        }
    }
    // The item is saved only when the code differs from codBemOld, so merely passing through the
    // field doesn't write anything.
    if (codBemNew != codBemOld && editando()) {
        GravaItemPatrimonio();
        abreSeriePlaca();
    }
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit29Exit()
{
    db::Query& item = Item();
    db::Field& codigo = item.fieldByName(QStringLiteral("CODIGO_BEM"));
    if (codigo.isNull())
        return;
    // An unknown code, or an item not being edited, leaves the item's fields as they are.
    reabreItem(Q_Bem, "CODIGO_BEM", codigo.value());
    if (Q_Bem->isEmpty() || !DetailSave::editing(MainTable))
        return;
    auto copia = [&](const char* de, const char* para) {
        item.fieldByName(QLatin1String(para)).setValue(Q_Bem->fieldByName(QLatin1String(de)).value());
    };
    // Pairs of a column in the asset and a field in the item. The values are copied into the item
    // so that they can be changed there and saved with it.
    for (auto [de, para] : {std::pair{"DESCRICAO", "DESCRICAO_BEM"}, std::pair{"ID_BEM", "ID_BEM"},
                            std::pair{"COMPLEMENTO", "COMPLEMENTO_BEM"}, std::pair{"ID_CATEGORIA", "ID_CATEGORIA_BEM"},
                            std::pair{"ID_MARCA_BEM", "ID_MARCA_BEM"}, std::pair{"ID_MODELO_BEM", "ID_MODELO_BEM"},
                            std::pair{"NUMERO_SERIE", "NUMERO_SERIE_BEM"},
                            std::pair{"VALOR_BASE_DEPRECIACAO", "VALOR_BASE_DEPRECIACAO_BEM"},
                            std::pair{"VIDA_UTIL", "VIDA_UTIL_BEM"}, std::pair{"TAXA_DEPRECIACAO", "TAXA_DEPRECIACAO_BEM"},
                            std::pair{"CODIGO_OBJETO_CUSTO", "CODIGO_OBJETO_CUSTO_BEM"},
                            std::pair{"ID_LOCAL", "ID_LOCAL_BEM"}, std::pair{"RESPONSAVEL", "RESPONSAVEL_BEM"}})
        copia(de, para);
    for (const char* c : {"VALOR_DEPRECIACAO_ACUMULADA", "DESC_CATEGORIA", "CODIGO_MARCA_BEM", "DESC_MARCA_BEM",
                          "CODIGO_MODELO_BEM", "DESC_MODELO_BEM", "DESC_OBJETO_CUSTO", "DESC_LOCAL"})
        copia(c, c);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit35Exit()
{
    db::Query& item = Item();
    db::Field& codigo = item.fieldByName(QStringLiteral("CODIGO_AGREGADO"));
    if (!DetailSave::editing(MainTable))
        return;
    // An emptied code must also drop the ID, since ID_AGREGADO is what incluiBens sends to the
    // database; the visible code alone isn't sent.
    if (codigo.isNull()) {
        item.fieldByName(QStringLiteral("DESC_AGREGADO")).setAsString(QString());
        item.fieldByName(QStringLiteral("ID_AGREGADO")).clear();
        return;
    }
    reabreItem(Q_Bem, "CODIGO_BEM", codigo.value());
    if (Q_Bem->isEmpty())
        return;
    item.fieldByName(QStringLiteral("DESC_AGREGADO")).setValue(Q_Bem->fieldByName(QStringLiteral("DESCRICAO")).value());
    item.fieldByName(QStringLiteral("ID_AGREGADO")).setValue(Q_Bem->fieldByName(QStringLiteral("ID_BEM")).value());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit22Exit()
{
    if (!DetailSave::editing(MainTable))
        return;
    db::Query& item = Item();
    db::Query q(nullptr, item.session());
    q.setSql(QStringLiteral("SELECT /*PRG #1757*/ CALCULAR_DEPRECIACAO, TAXA_DEPRECIACAO, DESCRICAO"
                            " FROM KORVA_FIS.CATEGORIA WHERE ID_CATEGORIA = :ID_CATEGORIA"));
    q.paramByName(QStringLiteral("ID_CATEGORIA")).setValue(item.fieldByName(QStringLiteral("ID_CATEGORIA_BEM")).value());
    q.open();
    // A category that isn't found empties the description and counts as one without depreciation,
    // which hides the tab below.
    item.fieldByName(QStringLiteral("DESC_CATEGORIA")).setValue(q.isEmpty() ? QVariant(QString()) : q.field(2).value());
    const int calcula = q.isEmpty() ? 0 : q.field(0).asInteger();
    item.fieldByName(QStringLiteral("CALCULAR_DEPRECIACAO")).setAsFloat(calcula);
    mostra(pcPatrimonio, tsDepreciacao, calcula == 1);
    pnlBaseDepreciacao->setVisible(calcula == 1);
    if (calcula != 1)
        return;
    const double taxa = q.isEmpty() ? 0.0 : nulo0(q.field(1).value());
    // The useful life in years follows from the yearly rate: a rate of 20 gives 100 / 20 = 5
    // years. A category rate of 0 means that it sets none, so the item's values are kept and the
    // division is avoided.
    if (taxa != 0) {
        item.fieldByName(QStringLiteral("TAXA_DEPRECIACAO_BEM")).setAsFloat(taxa);
        item.fieldByName(QStringLiteral("VIDA_UTIL_BEM")).setAsFloat(100.0 / taxa);
    }
    // Same locking rule as in arrumaPatrimonio, applied at once because the category has just
    // changed.
    janela(DBEdit31, taxa == 0);
    janela(DBEdit32, taxa == 0);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit31Exit()
{
    if (!DetailSave::editing(MainTable))
        return;
    const double taxa = nulo0(Item().fieldByName(QStringLiteral("TAXA_DEPRECIACAO_BEM")).value());
    // A rate of 10 gives a life of 10 years. An empty or zero rate gives 0 instead of a division
    // by zero.
    Item().fieldByName(QStringLiteral("VIDA_UTIL_BEM")).setAsFloat(taxa != 0 ? 100.0 / taxa : 0.0);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::buscaDescricao(const char* campo, const QString& tabela, const QString& coluna,
                                                        const QString& chave, const QString& condicao, const QVariant& v)
{
    // With an empty code the target field keeps its present value. The target needn't be a
    // description: DBEdit25Exit uses this to find the brand's ID too.
    if (v.isNull() || v.toString().isEmpty())
        return;
    Item().fieldByName(QLatin1String(campo)).setValue(BuscaValor(tabela, coluna, chave, condicao, v));
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit23Exit()
{
    // The lookup is limited to active cost objects, the same condition that the search button
    // uses.
    buscaDescricao("DESC_OBJETO_CUSTO", QStringLiteral("KORVA_GER.OBJETO_CUSTO"), QStringLiteral("DESCRICAO"),
                   QStringLiteral("CODIGO_OBJETO_CUSTO"), QStringLiteral("ATIVO = 1"),
                   Item().fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO_BEM")).value());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit28Exit()
{
    buscaDescricao("DESC_LOCAL", QStringLiteral("KORVA_FIS.LOCAL"), QStringLiteral("DESCRICAO"), QStringLiteral("ID_LOCAL"),
                   QString(), Item().fieldByName(QStringLiteral("ID_LOCAL_BEM")).value());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit25Exit()
{
    // The item holds both the brand's code and its ID. The user types the code, and the ID found
    // here is what the model lookup and the saved asset use.
    const QVariant codigo = Item().fieldByName(QStringLiteral("CODIGO_MARCA_BEM")).value();
    buscaDescricao("ID_MARCA_BEM", QStringLiteral("KORVA_FIS.MARCA_BEM"), QStringLiteral("ID_MARCA_BEM"),
                   QStringLiteral("CODIGO_MARCA_BEM"), QString(), codigo);
    buscaDescricao("DESC_MARCA_BEM", QStringLiteral("KORVA_FIS.MARCA_BEM"), QStringLiteral("DESCRICAO"),
                   QStringLiteral("CODIGO_MARCA_BEM"), QString(), codigo);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit24Exit()
{
    db::Query& item = Item();
    const QVariant codigo = item.fieldByName(QStringLiteral("CODIGO_MODELO_BEM")).value();
    // A model is identified by its code within a brand, so the brand has to be settled first.
    // Without a brand or a code nothing is changed.
    if (item.fieldByName(QStringLiteral("ID_MARCA_BEM")).isNull() || codigo.isNull() || codigo.toString().isEmpty())
        return;
    db::Query q(nullptr, item.session());
    q.setSql(QStringLiteral("SELECT /*PRG #1757*/ ID_MODELO_BEM, DESCRICAO FROM KORVA_FIS.MODELO_BEM"
                            " WHERE CODIGO_MODELO_BEM = :CODIGO_MODELO_BEM AND ID_MARCA_BEM = :ID_MARCA_BEM"));
    q.paramByName(QStringLiteral("CODIGO_MODELO_BEM")).setValue(codigo);
    q.paramByName(QStringLiteral("ID_MARCA_BEM")).setValue(item.fieldByName(QStringLiteral("ID_MARCA_BEM")).value());
    q.open();
    // When the brand has no such model, the ID and the description are emptied together, so a
    // model of another brand can't remain on the item.
    item.fieldByName(QStringLiteral("ID_MODELO_BEM")).setValue(q.isEmpty() ? QVariant() : q.field(0).value());
    item.fieldByName(QStringLiteral("DESC_MODELO_BEM")).setValue(q.isEmpty() ? QVariant() : q.field(1).value());
}

// ---- Locations by cost object ----------------------------------------------

void TF_Nota_Entrada_Detalhe_Item_Novo::b_AdicionaHistoricoClick()
{
    if (!DetailSave::editing(MainTable))
        return;
    // The location row carries the item's key, so the item is saved before the row is made, and
    // editing is then resumed if the save ended it.
    Grava();
    if (!DetailSave::editing(MainTable))
        Altera();
    grdLocalizacao->setFocus();
    // The insert runs afterInsert, which gives the row its own key and the item's.
    Q_Localizacao_Bem->insert();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_ExcluiHistoricoClick()
{
    // An item being edited is saved before the row is removed, and the edit is resumed. Outside an
    // edit this step is skipped.
    if (DetailSave::editing(MainTable)) {
        Grava();
        if (!DetailSave::editing(MainTable))
            Altera();
    }
    if (Q_Localizacao_Bem->isEmpty() ||
        !ui::Dialogs::instance().question(QStringLiteral("Deseja excluir registro?")))
        return;
    // The delete is sent and the total refreshed by the dataset's afterDelete.
    Q_Localizacao_Bem->remove();
}

// ---- Depreciation and the item's post ---------------------------------------

void TF_Nota_Entrada_Detalhe_Item_Novo::Base_Depreciacao_Bem()
{
    if (controle_patrimonial != 1 || !MainTable)
        return;
    db::Field& base = Item().fieldByName(QStringLiteral("VALOR_BASE_DEPRECIACAO_BEM"));
    // A base already filled is kept while none of the four old and new pairs differs, so a base
    // typed by hand survives. It is computed when it is empty or zero, or when the unit value,
    // quantity, CIAP credit or average cost has changed.
    if (!base.isNull() && base.asFloat() != 0 && valor_unitario_Old == valor_unitario_new &&
        quantidade_Old == quantidade_new && valorBaseCiapOld == valorBaseCiapNew &&
        Custo_medio_unit_old == Custo_medio_unit_new)
        return;
    // The credit is recovered from tax and doesn't depreciate: a unit value of 1000 with a credit
    // of 120 gives a base of 880.
    base.setAsFloat(nulo0(Item().fieldByName(QStringLiteral("VALOR_UNITARIO")).value()) -
                    nulo0(Item().fieldByName(QStringLiteral("VALOR_BASE_CIAP_BEM")).value()));
}

void TF_Nota_Entrada_Detalhe_Item_Novo::GravaItemPatrimonio()
{
    db::Query& item = Item();
    // Saves the item from within the asset tab, without the handlers of the normal save, and
    // leaves it in edit mode. The credit must be below the unit value; equal values are stopped as
    // well, before anything is touched.
    const double ciap = nulo0(item.fieldByName(QStringLiteral("VALOR_BASE_CIAP_BEM")).value());
    const double unitario = nulo0(item.fieldByName(QStringLiteral("VALOR_UNITARIO_ITEM")).value());
    if (ciap >= unitario) {
        ui::Dialogs::instance().error(QStringLiteral("ATENÇÃO! O valor ICMS unitário do CIAP %1 (Aba Patrimônio) deve ser "
                                                     "menor que o valor unitário do item %2")
                                          .arg(FormatFloat(QStringLiteral("#,##0.00"), ciap),
                                               FormatFloat(QStringLiteral("#,##0.00"), unitario)));
        ui::Abort();
    }
    // The handlers are taken off so that this post doesn't run them. A moved-from std::function
    // has no defined content, so both are set to null explicitly.
    auto antes = std::move(item.beforePost);
    auto depois = std::move(item.afterPost);
    item.beforePost = nullptr;
    item.afterPost = nullptr;
    // Puts the handlers back and resumes the edit on each way out, exceptions included. Without
    // it, a failed save would leave the item's later saves running without their handlers.
    struct Devolve {
        db::Query& item;
        std::function<void(db::Dataset&)>& antes;
        std::function<void(db::Dataset&)>& depois;
        ~Devolve()
        {
            item.beforePost = std::move(antes);
            item.afterPost = std::move(depois);
            if (!DetailSave::editing(&item))
                item.edit();
        }
    } devolve{item, antes, depois};
    if (!DetailSave::editing(&item))
        item.edit();
    // With beforePost taken off, this preparation of the item has to be called by hand, and while
    // the item is in edit mode.
    m_detalhe.Itens->BeforePostItemEntrada();
    db::Session* s = item.session() ? item.session() : db::Session::defaultSession();
    try {
        // The post and the sending go together: if the update fails, a transaction begun here is
        // not committed. Inside an open transaction the outer owner decides.
        naTransacao(s, [&] {
            item.post();
            item.applyUpdates();
        });
    } catch (...) {
        // If the post went through but sending failed, the pending change is dropped. If the post
        // itself failed, the item is still being edited and the typed values are left for the user
        // to correct.
        if (item.updatesPending() && !DetailSave::editing(&item))
            item.cancelUpdates();
        throw;
    }
    // Reached only when the transaction block ended without an exception, so the pending changes
    // aren't marked as done too early.
    item.commitUpdates();
}

// ---- The assets of the item ----------------------------------------------

double TF_Nota_Entrada_Detalhe_Item_Novo::BuscaIdBem(double CodigoBem, double CodigoEmpresa)
{
    // Returns 0 when the company has no asset with this code, which callers take as not found. If
    // several rows match, the lowest ID is chosen, so the result is stable.
    db::Query q(nullptr, MainTable ? MainTable->session() : nullptr);
    q.setSql(QStringLiteral("SELECT /*PRG #1757*/ ID_BEM FROM KORVA_FIS.BEM"
                            " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA AND CODIGO_BEM = :CODIGO_BEM ORDER BY ID_BEM LIMIT 1"));
    q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(CodigoEmpresa);
    q.paramByName(QStringLiteral("CODIGO_BEM")).setAsFloat(CodigoBem);
    q.open();
    return q.isEmpty() ? 0.0 : q.field(0).asFloat();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::incluiBens(const QString& codigo)
{
    db::Query& item = Item();
    auto v = [&item](const char* c) { return item.fieldByName(QLatin1String(c)).value(); };
    db::Session* s = item.session() ? item.session() : db::Session::defaultSession();
    // The arguments are matched by position, so their order must follow the routine's parameter
    // list. An empty code is sent as null rather than as empty text.
    const QVariant usado = s->call(
        QStringLiteral("korva_mat.pkg_item_entrada__incluir_bem"),
        {v("SEQUENCIAL_NOTA_ENTRADA"), v("QUANTIDADE_UND"), v("SEQUENCIAL_ITEM_ENTRADA"), v("DESCRICAO_BEM"),
         v("COMPLEMENTO_BEM"), v("ID_CATEGORIA_BEM"), v("ID_MARCA_BEM"), v("ID_MODELO_BEM"), v("VALOR_UNITARIO_ITEM"),
         v("VALOR_BASE_DEPRECIACAO_BEM"), v("VIDA_UTIL_BEM"), v("TAXA_DEPRECIACAO_BEM"), v("VALOR_DEPRECIACAO_ACUMULADA"),
         v("CODIGO_OBJETO_CUSTO_BEM"), v("ID_LOCAL_BEM"), v("RESPONSAVEL_BEM"), v("ID_BEM"), v("OBSERVACAO_LOCAL_BEM"),
         codigo.isEmpty() ? QVariant() : QVariant(codigo), v("VALOR_BASE_CIAP_BEM"), v("CREDITA_PIS"), v("ALIQUOTA_PIS"),
         v("CREDITA_COFINS"), v("ALIQUOTA_COFINS"), v("ID_AGREGADO"), v("NUMERO_PARCELA_CIAP_BEM"),
         v("VALOR_ORIGINAL_CIAP_BEM")});
    if (usado.isNull())
        return;
    // The routine may settle on another code than the one proposed, so its answer replaces
    // codBemNew. The field is written only during an edit, when it accepts a value.
    codBemNew = numero(usado.toDouble());
    if (DetailSave::editing(m_detalhe.Q_Item_Entrada))
        item.fieldByName(QStringLiteral("CODIGO_BEM_INICIAL")).setAsString(codBemNew);
}

// Both with the proposed code or, when an asset outside the item has it, the
// next free one: the routine settles the code under its lock.
bool TF_Nota_Entrada_Detalhe_Item_Novo::GerarBem()
{
    const QString op = vOperacaoControlePatrimonial;
    // Items for which no asset has to be made count as success, so the caller's save goes on.
    if (controle_patrimonial != 1 || (op != QLatin1String("A") && op != QLatin1String("T")) || !MainTable)
        return true;
    // Nothing typed in the asset fields and CIAP not checked: the item is left without assets.
    // atualizaDadosBemPatrimonio comes back here on a later save, once there is data.
    if (DBEdit30->text().isEmpty() && DBEdit22->text().isEmpty() && DBEdit25->text().isEmpty() &&
        DBEdit24->text().isEmpty() && chkGerarCIAP->checkState() != Qt::Checked)
        return true;
    // Reads the serial and plate list again on each way out from here on. The exception is
    // swallowed because one leaving a destructor would end the program, and would also hide the
    // first error.
    struct Reabre {
        TF_Nota_Entrada_Detalhe_Item_Novo* t;
        ~Reabre()
        {
            try {
                t->abreSeriePlaca();
            } catch (...) {
            }
        }
    } reabre{this};
    db::Query& item = Item();
    const QVariant chave = item.fieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).value();
    db::Session* s = item.session() ? item.session() : db::Session::defaultSession();
    // Both routines run before the code is checked, so the query below sees the state they leave
    // behind, and incluiBens comes last with the settled code.
    s->call(QStringLiteral("korva_mat.pkg_item_entrada__gera_item_entrada_bem"),
            {chave, item.fieldByName(QStringLiteral("QUANTIDADE_UND")).value()});
    s->call(QStringLiteral("korva_mat.pkg_item_entrada__excluir_bem"), {chave});
    bool numerico = false;
    const double codigo = codBemNew.trimmed().toDouble(&numerico);
    // Empty or non-numeric text counts as taken, which sends it to the next free code below.
    bool tomado = !numerico;
    if (numerico) {
        db::Query q(nullptr, item.session());
        // NVL matters for assets that belong to no item: comparing null with the key would give
        // null and pass them over, while -1 differs from the key and marks the code as taken.
        // Assets of this same item don't count.
        q.setSql(QStringLiteral("SELECT /*PRG #1757*/ 1 FROM KORVA_FIS.BEM WHERE CODIGO_BEM = :CODIGO_BEM"
                                " AND NVL(SEQUENCIAL_ITEM_ENTRADA, -1) <> :SEQUENCIAL_ITEM_ENTRADA LIMIT 1"));
        q.paramByName(QStringLiteral("CODIGO_BEM")).setAsFloat(codigo);
        q.paramByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).setValue(chave);
        q.open();
        tomado = !q.isEmpty();
    }
    if (tomado) {
        db::Query q(nullptr, item.session());
        q.setSql(patrimonio_item::SqlProximoCodigoBem());
        q.open();
        codBemNew = numero(q.field(0).asFloat());
    }
    incluiBens(codBemNew);
    return true;
}

void TF_Nota_Entrada_Detalhe_Item_Novo::atualizaDadosBemPatrimonio()
{
    if (!MainTable)
        return;
    db::Query& item = Item();
    auto v = [&item](const char* c) { return item.fieldByName(QLatin1String(c)).value(); };
    // An item first saved empty (entering the tab saves it) has no asset yet:
    // its first save with asset data makes them.
    const QString op = vOperacaoControlePatrimonial;
    if (controle_patrimonial == 1 && (op == QLatin1String("A") || op == QLatin1String("T"))) {
        // Asks the database whether this item has assets, and doesn't rely on what an earlier read
        // left in Q_Bens.
        reabreItem(Q_Bens, "SEQUENCIAL_ITEM_ENTRADA", v("SEQUENCIAL_ITEM_ENTRADA"));
        if (Q_Bens->isEmpty()) {
            GerarBem();
            return;
        }
    }
    bool numerico = false;
    // From here on the item's first asset code decides which asset is updated. A code that isn't a
    // number, or that the company doesn't have, ends the method without a change.
    const double codigo = item.fieldByName(QStringLiteral("CODIGO_BEM_INICIAL")).asString().trimmed().toDouble(&numerico);
    const double id = numerico ? BuscaIdBem(codigo, item.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat()) : 0.0;
    if (id == 0)
        return;
    db::Query q(nullptr, item.session());
    q.setSql(QStringLiteral(
        "UPDATE /*PRG #1757*/ KORVA_FIS.BEM SET DESCRICAO = :DESCRICAO, COMPLEMENTO = :COMPLEMENTO,"
        " ID_CATEGORIA = :ID_CATEGORIA, ID_MARCA_BEM = :ID_MARCA_BEM, ID_MODELO_BEM = :ID_MODELO_BEM,"
        " VALOR_AQUISICAO = :VALOR_AQUISICAO, VALOR_BASE_DEPRECIACAO = :VALOR_BASE_DEPRECIACAO,"
        " VALOR_DEPRECIACAO_ACUMULADA = :VALOR_DEPRECIACAO_ACUMULADA, VIDA_UTIL = :VIDA_UTIL,"
        " TAXA_DEPRECIACAO = :TAXA_DEPRECIACAO, CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO, ID_LOCAL = :ID_LOCAL,"
        " RESPONSAVEL = :RESPONSAVEL, OBSERVACAO_LOCAL = :OBSERVACAO_LOCAL, VALOR_BASE_CIAP = :VALOR_BASE_CIAP,"
        " CREDITA_PIS = :CREDITA_PIS, ALIQUOTA_PIS = :ALIQUOTA_PIS, CREDITA_COFINS = :CREDITA_COFINS,"
        " ALIQUOTA_COFINS = :ALIQUOTA_COFINS, NUMERO_PARCELA_CIAP = :NUMERO_PARCELA_CIAP,"
        " VALOR_ORIGINAL_CIAP = :VALOR_ORIGINAL_CIAP WHERE ID_BEM = :ID_BEM"));
    // Pairs of a parameter of the update and the item field that feeds it. Most names differ just
    // by the suffix, but the acquisition value comes from VALOR_UNITARIO_ITEM. A column added to
    // the SQL needs its pair here.
    for (auto [p, c] : {std::pair{"DESCRICAO", "DESCRICAO_BEM"}, std::pair{"COMPLEMENTO", "COMPLEMENTO_BEM"},
                        std::pair{"ID_CATEGORIA", "ID_CATEGORIA_BEM"}, std::pair{"ID_MARCA_BEM", "ID_MARCA_BEM"},
                        std::pair{"ID_MODELO_BEM", "ID_MODELO_BEM"}, std::pair{"VALOR_AQUISICAO", "VALOR_UNITARIO_ITEM"},
                        std::pair{"VALOR_BASE_DEPRECIACAO", "VALOR_BASE_DEPRECIACAO_BEM"},
                        std::pair{"VALOR_DEPRECIACAO_ACUMULADA", "VALOR_DEPRECIACAO_ACUMULADA"},
                        std::pair{"VIDA_UTIL", "VIDA_UTIL_BEM"}, std::pair{"TAXA_DEPRECIACAO", "TAXA_DEPRECIACAO_BEM"},
                        std::pair{"CODIGO_OBJETO_CUSTO", "CODIGO_OBJETO_CUSTO_BEM"}, std::pair{"ID_LOCAL", "ID_LOCAL_BEM"},
                        std::pair{"RESPONSAVEL", "RESPONSAVEL_BEM"}, std::pair{"OBSERVACAO_LOCAL", "OBSERVACAO_LOCAL_BEM"},
                        std::pair{"VALOR_BASE_CIAP", "VALOR_BASE_CIAP_BEM"}, std::pair{"CREDITA_PIS", "CREDITA_PIS"},
                        std::pair{"ALIQUOTA_PIS", "ALIQUOTA_PIS"}, std::pair{"CREDITA_COFINS", "CREDITA_COFINS"},
                        std::pair{"ALIQUOTA_COFINS", "ALIQUOTA_COFINS"},
                        std::pair{"NUMERO_PARCELA_CIAP", "NUMERO_PARCELA_CIAP_BEM"},
                        std::pair{"VALOR_ORIGINAL_CIAP", "VALOR_ORIGINAL_CIAP_BEM"}})
        q.paramByName(QLatin1String(p)).setValue(v(c));
    // Bound apart from the list because it comes from the lookup above and not from a field of the
    // item.
    q.paramByName(QStringLiteral("ID_BEM")).setAsFloat(id);
    q.execSQL();
}

// ---- CIAP ------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Item_Novo::cbGerarCIAPClick()
{
    // Serves the user's click and also arrumaPatrimonio, which uses it to set the controls.
    // tagGerarCIAP tells the two apart in the path that clears data.
    if (!MainTable)
        return;
    db::Query& item = Item();
    auto campo = [&item](const char* c) -> db::Field& { return item.fieldByName(QLatin1String(c)); };
    const bool editavel = DetailSave::editing(MainTable);
    const bool transferencia = vOperacaoControlePatrimonial == QLatin1String("T");
    // A checked box on an item not being edited takes the other path as well: the controls are
    // hidden and the parcels closed, but nothing is cleared.
    if (chkGerarCIAP->checkState() == Qt::Checked && editavel) {
        for (QWidget* w : std::initializer_list<QWidget*>{lblValorCredito, DBValorCredito, lblValorOriginal,
                                                          DBValorOriginal, bGerarParcelas})
            w->setVisible(true);
        dbgCiap->setEnabled(true);
        for (QWidget* w : std::initializer_list<QWidget*>{lblNumeroParcela, cbNumeroParcela, lblValorParcela, edtValorParcela})
            w->setVisible(transferencia);
        // For other operations than T the credit is spread over a fixed 48 parcels, so the count,
        // the parcel value and the original value aren't shown. For T the count is emptied for the
        // user to choose.
        if (!transferencia) {
            lblValorOriginal->setVisible(false);
            DBValorOriginal->setVisible(false);
        }
        QList<ui::DatasetModel::Column> c = dbgCiap->columns();
        c[3].readOnly = !transferencia;
        dbgCiap->setColumns(c);
        if (transferencia)
            campo("NUMERO_PARCELA_CIAP_BEM").clear();
        else
            campo("NUMERO_PARCELA_CIAP_BEM").setAsFloat(48);
        abreCiap();
    } else {
        for (QWidget* w : std::initializer_list<QWidget*>{lblValorCredito, DBValorCredito, lblValorOriginal, DBValorOriginal,
                                                          lblNumeroParcela, cbNumeroParcela, lblValorParcela,
                                                          edtValorParcela, bGerarParcelas})
            w->setVisible(false);
        edtValorParcela->SetValue(0);
        // Clearing needs both a real click and an item in edit. It empties the item's CIAP fields,
        // saves, and then removes the parcels.
        if (tagGerarCIAP == 1 && editavel) {
            campo("GERAR_CIAP_BEM").setAsFloat(0);
            // The old credit is noted before the field is zeroed. The difference between the old
            // and new values is what makes Base_Depreciacao_Bem compute the base again at the end,
            // now without a credit to subtract.
            valorBaseCiapOld = nulo0(campo("VALOR_BASE_CIAP_BEM").value());
            campo("VALOR_BASE_CIAP_BEM").setAsFloat(0);
            valorBaseCiapNew = 0;
            campo("VALOR_ORIGINAL_CIAP_BEM").setAsFloat(0);
            campo("NUMERO_PARCELA_CIAP_BEM").setAsFloat(0);
            GravaItemPatrimonio();
            // The parcels go after the item has been saved, so a refused save, which aborts,
            // leaves them in place.
            excluirCiapItem(campo("SEQUENCIAL_ITEM_ENTRADA").asFloat());
        }
        Q_CiapBem->close();
        dbgCiap->setEnabled(false);
    }
    if (DetailSave::editing(MainTable))
        Base_Depreciacao_Bem();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBValorCreditoEnter()
{
    // Remembered on entry so that the exit can tell whether the credit was really changed.
    valorBaseCiapOld = nulo0(Item().fieldByName(QStringLiteral("VALOR_BASE_CIAP_BEM")).value());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBValorCreditoExit()
{
    db::Query& item = Item();
    auto campo = [&item](const char* c) -> db::Field& { return item.fieldByName(QLatin1String(c)); };
    const double credito = nulo0(campo("VALOR_BASE_CIAP_BEM").value());
    // A credit without a count gets 48 parcels. A credit of 960 on an item with no count thus
    // leaves count 48 and, a few lines below, original value 960; a credit of 0 empties the count
    // and leaves the original value alone.
    if (credito != 0 && nulo0(campo("NUMERO_PARCELA_CIAP_BEM").value()) == 0)
        campo("NUMERO_PARCELA_CIAP_BEM").setAsFloat(48);
    if (credito == 0)
        campo("NUMERO_PARCELA_CIAP_BEM").clear();
    valorBaseCiapNew = credito;
    if (nulo0(campo("NUMERO_PARCELA_CIAP_BEM").value()) == 48)
        campo("VALOR_ORIGINAL_CIAP_BEM").setAsFloat(credito);
    // Stops here when the credit is unchanged, so a parcel value typed by hand isn't reset and the
    // depreciation base isn't computed again.
    if (valorBaseCiapNew == valorBaseCiapOld)
        return;
    edtValorParcela->SetValue(0);
    // Must run while valorBaseCiapOld still holds the value from entry, since the difference is
    // what lets the base change.
    Base_Depreciacao_Bem();
    if (vOperacaoControlePatrimonial == QLatin1String("T"))
        cbNumeroParcelaChange();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::cbNumeroParcelaChange()
{
    const int n = cbNumeroParcela->currentIndex();
    // The empty line leaves no count.
    if (DetailSave::editing(MainTable)) {
        db::Field& f = Item().fieldByName(QStringLiteral("NUMERO_PARCELA_CIAP_BEM"));
        if (n > 0)
            f.setAsFloat(n);
        else if (!f.isNull())
            f.clear();
    }
    // A credit of 960 over 12 parcels shows 80. The empty line gives 0 instead of dividing by
    // zero.
    edtValorParcela->SetValue(n > 0 ? nulo0(Item().fieldByName(QStringLiteral("VALOR_BASE_CIAP_BEM")).value()) / n : 0.0);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::cbNumeroParcelaExit()
{
    db::Query& item = Item();
    auto campo = [&item](const char* c) -> db::Field& { return item.fieldByName(QLatin1String(c)); };
    const double credito = nulo0(campo("VALOR_BASE_CIAP_BEM").value());
    // With a count other than 48 the original value is the user's to type. One that equals the
    // credit is taken as the automatic copy and set to 0; a different one is kept. With 48 it
    // always copies the credit and is locked.
    if (nulo0(campo("NUMERO_PARCELA_CIAP_BEM").value()) != 48) {
        janela(DBValorOriginal, true);
        if (nulo0(campo("VALOR_ORIGINAL_CIAP_BEM").value()) == credito)
            campo("VALOR_ORIGINAL_CIAP_BEM").setAsFloat(0);
    } else {
        janela(DBValorOriginal, false);
        campo("VALOR_ORIGINAL_CIAP_BEM").setAsFloat(credito);
    }
}

void TF_Nota_Entrada_Detalhe_Item_Novo::bGerarParcelasClick()
{
    const QString op = vOperacaoControlePatrimonial;
    if (controle_patrimonial != 1 || (op != QLatin1String("A") && op != QLatin1String("T")))
        return;
    db::Query& item = Item();
    auto campo = [&item](const char* c) -> db::Field& { return item.fieldByName(QLatin1String(c)); };
    ui::Dialogs& dlg = ui::Dialogs::instance();
    if (nulo0(campo("NUMERO_PARCELA_CIAP_BEM").value()) == 0) {
        dlg.error(QStringLiteral("O número de parcelas do CIAP deve ser informado. Por favor verifique!"));
        ui::Abort();
    }
    if (campo("VALOR_BASE_CIAP_BEM").isNull() || campo("VALOR_BASE_CIAP_BEM").asFloat() <= 0) {
        dlg.error(QStringLiteral("O Valor Crédito do CIAP deve ser maior que zero. Por favor verifique!"));
        ui::Abort();
    }
    // The item is saved before the routine runs, so the database holds the same count and credit
    // that are passed to it. This also applies the check of the credit against the unit value.
    GravaItemPatrimonio();
    const double parcelas = campo("NUMERO_PARCELA_CIAP_BEM").asFloat();
    const double credito = campo("VALOR_BASE_CIAP_BEM").asFloat();
    // A parcel value typed in a visible edit is respected. A zero, or a hidden edit left over from
    // another operation, is replaced by the credit divided by the count.
    if (edtValorParcela->Value() == 0 || !edtValorParcela->isVisible())
        edtValorParcela->SetValue(credito / parcelas);
    db::Session* s = item.session() ? item.session() : db::Session::defaultSession();
    // The unrounded quotient: the routine rounds and puts the remainder last.
    const double valorParcela = edtValorParcela->isVisible() ? edtValorParcela->Value() : credito / parcelas;
    // Uses the same session as the item, so the routine works on the row just saved.
    s->call(QStringLiteral("korva_mat.pkg_item_entrada_bem_ciap__gerar_parcela_item_entrada"),
            {campo("SEQUENCIAL_ITEM_ENTRADA").value(), parcelas, credito, valorParcela});
    GravaItemPatrimonio();
    // Reads the parcels the routine made, which also refreshes the total label through afterOpen.
    abreCiap();
    if (!Q_CiapBem->isEmpty())
        Q_CiapBem->edit();
}

bool TF_Nota_Entrada_Detalhe_Item_Novo::validaSomaParcelaCIAPBem()
{
    const QString op = vOperacaoControlePatrimonial;
    if (controle_patrimonial != 1 || (op != QLatin1String("A") && op != QLatin1String("T")) || !MainTable)
        return true;
    // The parcels are read again so that the check compares what is stored and not an older list
    // on screen.
    abreCiap();
    bool ok = true;
    db::Query& item = Item();
    // Only items marked for CIAP are checked, in three steps: parcels exist, their number matches
    // the count, their sum matches the credit. A false validaBaseCiap skips the check for this one
    // call.
    if (validaBaseCiap && item.fieldByName(QStringLiteral("GERAR_CIAP_BEM")).asInteger() == 1) {
        ui::Dialogs& dlg = ui::Dialogs::instance();
        const QString aba = QStringLiteral("Por favor, verifique na aba CIAP dentro da aba Patrimônio!");
        const double credito = nulo0(item.fieldByName(QStringLiteral("VALOR_BASE_CIAP_BEM")).value());
        if (Q_CiapBem->isEmpty()) {
            dlg.information(QStringLiteral("As parcelas do CIAP não foram geradas. \r") + aba);
            ok = false;
        } else if (Q_CiapBem->recordCount() != nulo0(item.fieldByName(QStringLiteral("NUMERO_PARCELA_CIAP_BEM")).value())) {
            dlg.information(QStringLiteral("A quantidade de parcelas do CIAP não confere com o número de parcelas "
                                           "informado. \r") +
                            aba);
            ok = false;
        } else {
            const double total = nulo0(Q_CiapBem->fieldByName(QStringLiteral("TOTAL_PARCELAS")).value());
            // Both sides are rounded to four places so that tiny errors from adding binary
            // fractions don't count: 1000.00004 agrees with 1000, while 1000.0001 doesn't.
            if (Redonda(total, 4) != Redonda(credito, 4)) {
                dlg.information(QStringLiteral("A Soma das parcelas do CIAP (R$ %1) não confere com o valor do Crédito "
                                               "(R$ %2). \rPor favor, verifique os valores na aba CIAP dentro da aba "
                                               "Patrimônio!")
                                    .arg(FormatFloat(QStringLiteral("#,##0.00"), total),
                                         FormatFloat(QStringLiteral("#,##0.00"), credito)));
                ok = false;
            }
        }
    }
    // Set back on each run, so a caller that wants to skip the check must clear the flag again
    // every time.
    validaBaseCiap = true;
    return ok;
}

// Commits only what it started: an item's delete runs it inside its own transaction.
void TF_Nota_Entrada_Detalhe_Item_Novo::excluirCiapItem(double sequencialItemEntrada)
{
    // Works without an open item as well, falling back to the default session. The delete uses the
    // same session that is tested for an open transaction.
    db::Session* s = MainTable && MainTable->session() ? MainTable->session() : db::Session::defaultSession();
    naTransacao(s, [&] {
        db::Query q(nullptr, s);
        q.setSql(QStringLiteral("DELETE /*PRG #1757*/ FROM KORVA_MAT.ITEM_ENTRADA_BEM_CIAP"
                                " WHERE SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA"));
        q.paramByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).setAsFloat(sequencialItemEntrada);
        q.execSQL();
    });
}

// ---- Batches ---------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Item_Novo::arrumaLotes()
{
    const bool retorno = Nota().fieldByName(QStringLiteral("ORIGEM")).asString() == QLatin1String("R");
    // For an invoice of origin R the batches exist already and just their expiry date may be
    // changed, both in the SQL and in the grid.
    Q_LoteValidade->updateSql().modifySQL = QStringList{QString::fromUtf8(retorno ? kModificaLoteRetorno : kModificaLote)};
    QList<ui::DatasetModel::Column> c = DBGrid2->columns();
    // The batch number, product code and product name are fixed when the batch is added; the other
    // columns can be typed.
    for (int i = 0; i < c.size(); ++i)
        c[i].readOnly = i < 3;
    c[kColunaValidade].editMask = QStringLiteral("99/99/0000;1;_");
    DBGrid2->setColumns(c);
    // Comes after setColumns because it starts from the grid's current columns and tightens them;
    // the other way round, its locks would be overwritten.
    BloqueiaColunasLote(retorno);
    reabreItem(Q_TotalLote, "SEQUENCIAL_ITEM_ENTRADA", Item().fieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).value());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::BloqueiaColunasLote(bool Bloqueia)
{
    // False doesn't unlock anything. arrumaLotes has just set the normal state, and this method
    // only adds the restriction.
    if (!Bloqueia)
        return;
    QList<ui::DatasetModel::Column> c = DBGrid2->columns();
    for (int i = 0; i < c.size(); ++i)
        c[i].readOnly = i != kColunaValidade;
    DBGrid2->setColumns(c);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_AdicionaLoteClick()
{
    // Tells beforePost to let the incomplete batch through when it is posted further down.
    ClickAdiciona = true;
    if (!DetailSave::editing(MainTable))
        return;
    // The batch refers to the item's key, so the item is saved first and its editing resumed if
    // needed.
    Grava();
    if (!DetailSave::editing(MainTable))
        Altera();
    // Opens the way for the append below, which beforeInsert would otherwise refuse.
    tagLoteValidade = 1;
    db::Query& item = Item();
    const QVariant material = item.fieldByName(QStringLiteral("CODIGO_MATERIAL")).value();
    db::Query conta(nullptr, item.session());
    // Counts pairs: each product of the material with each of its products that is in the stock
    // unit with a box quantity of 1. Three products, one of them such a unit product, give 3; a
    // single product gives at most 1.
    conta.setSql(QStringLiteral("SELECT /*PRG #1757*/ COUNT(*) FROM KORVA_MAT.MATERIAL M"
                                "  JOIN KORVA_VEN.PRODUTO PR ON PR.CODIGO_MATERIAL = M.CODIGO_MATERIAL"
                                "  JOIN KORVA_VEN.PRODUTO P ON P.CODIGO_MATERIAL = M.CODIGO_MATERIAL"
                                "   AND P.CODIGO_UNIDADE_MEDIDA = M.CODIGO_UNIDADE_MEDIDA AND P.QUANTIDADE_CAIXA = 1"
                                " WHERE M.CODIGO_MATERIAL = :CODIGO_MATERIAL"));
    conta.paramByName(QStringLiteral("CODIGO_MATERIAL")).setValue(material);
    conta.open();
    if (!F_PesquisaGlobal)
        F_PesquisaGlobal = new TF_PesquisaGlobal();
    F_PesquisaGlobal->Query->close();
    // With at most one pair, every product of the material is offered. With more, those in the
    // stock unit are left out and the user picks among the other units.
    F_PesquisaGlobal->Query->setSql(
        conta.field(0).asInteger() <= 1
            ? QStringLiteral("SELECT /*PRG #1757*/ P.CODIGO_PRODUTO \"Código\", P.DESCRICAO \"Descrição\","
                             " U.DESCRICAO \"Unidade Medida\""
                             "  FROM KORVA_VEN.PRODUTO P"
                             "  LEFT JOIN KORVA_MAT.UNIDADE_MEDIDA U ON U.CODIGO_UNIDADE_MEDIDA = P.CODIGO_UNIDADE_MEDIDA"
                             " WHERE P.CODIGO_MATERIAL = :CODIGO_MATERIAL AND UPPER(P.DESCRICAO) LIKE :WordSearch"
                             " ORDER BY P.CODIGO_PRODUTO")
            : QStringLiteral("SELECT /*PRG #1757*/ PR.CODIGO_PRODUTO \"Código\", PR.DESCRICAO \"Descrição\","
                             " U.DESCRICAO \"Unidade Medida\""
                             "  FROM KORVA_VEN.PRODUTO PR"
                             "  JOIN KORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = PR.CODIGO_MATERIAL"
                             "  LEFT JOIN KORVA_MAT.UNIDADE_MEDIDA U ON U.CODIGO_UNIDADE_MEDIDA = PR.CODIGO_UNIDADE_MEDIDA"
                             " WHERE PR.CODIGO_MATERIAL = :CODIGO_MATERIAL"
                             "   AND M.CODIGO_UNIDADE_MEDIDA <> PR.CODIGO_UNIDADE_MEDIDA"
                             "   AND UPPER(PR.DESCRICAO) LIKE :WordSearch"
                             " ORDER BY PR.CODIGO_PRODUTO"));
    // Only the material is bound here. The WordSearch parameter is left to the dialog, which has
    // its word search turned on just below.
    F_PesquisaGlobal->Query->paramByName(QStringLiteral("CODIGO_MATERIAL")).setValue(material);
    F_PesquisaGlobal->ResultField = 1;
    F_PesquisaGlobal->WordSearch = true;
    const QVariant escolhido = F_PesquisaGlobal->Open();
    if (escolhido.isNull())
        return;
    db::Query produto(nullptr, item.session());
    // The batch number is drawn from the sequence in the same query that reads the product, so it
    // is known before the row is saved and can be used to find the row again.
    produto.setSql(QStringLiteral("SELECT /*PRG #1757*/ P.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO, P.DESCRICAO,"
                                  " U.DESCRICAO DESCRICAO_UNIDADE_MEDIDA,"
                                  " NEXTVAL('korva_mat.sq_lote_validade') ID_LOTE_VALIDADE"
                                  "  FROM KORVA_VEN.PRODUTO P"
                                  "  LEFT JOIN KORVA_MAT.UNIDADE_MEDIDA U ON U.CODIGO_UNIDADE_MEDIDA = P.CODIGO_UNIDADE_MEDIDA"
                                  " WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO AND P.CODIGO_MATERIAL = :CODIGO_MATERIAL"
                                  " LIMIT 1"));
    produto.paramByName(QStringLiteral("CODIGO_PRODUTO")).setAsString(escolhido.toString());
    produto.paramByName(QStringLiteral("CODIGO_MATERIAL")).setValue(material);
    produto.open();
    if (produto.isEmpty())
        return;
    const QVariant chave = item.fieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).value();
    const QVariant lote = produto.fieldByName(QStringLiteral("ID_LOTE_VALIDADE")).value();
    Q_LoteValidade->append();
    auto f = [this](const char* c) -> db::Field& { return Q_LoteValidade->fieldByName(QLatin1String(c)); };
    f("SEQUENCIAL_ITEM_ENTRADA").setValue(chave);
    f("ID_LOTE_VALIDADE").setValue(lote);
    for (const char* c : {"SEQUENCIAL_PRODUTO", "CODIGO_PRODUTO", "DESCRICAO", "DESCRICAO_UNIDADE_MEDIDA"})
        f(c).setValue(produto.fieldByName(QLatin1String(c)).value());
    f("QUANTIDADE").setAsFloat(0);
    // The post passes through beforePost and afterPost like any other; ClickAdiciona is what lets
    // the zero quantity and the missing dates through.
    Q_LoteValidade->post();
    Q_LoteValidade->commitUpdates();
    // Reading again shows the batch in its place among the others, but moves the cursor, hence the
    // search for its number.
    reabreItem(Q_LoteValidade, "SEQUENCIAL_ITEM_ENTRADA", chave);
    // The new batch itself, even when another one has the same product.
    Q_LoteValidade->locate(QStringLiteral("ID_LOTE_VALIDADE"), lote);
    // The new batch is opened for editing with the quantity column selected, since quantity,
    // expiry date and factory number are still to be typed.
    Q_LoteValidade->edit();
    DBGrid2->setFocus();
    if (!Q_LoteValidade->isEmpty())
        DBGrid2->setSelectedIndex(kColunaQtde);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_ModificaLoteClick()
{
    // Turns the full checks of beforePost on for this edit: quantity, expiry date and factory
    // batch number are then required.
    ClickAdiciona = false;
    if (!Q_LoteValidade->isEmpty())
        Q_LoteValidade->edit();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_ExcluiLoteClick()
{
    if (Q_LoteValidade->isEmpty() || !ui::Dialogs::instance().question(QStringLiteral("Deseja excluir registro?")))
        return;
    Q_LoteValidade->remove();
    // The dataset's afterDelete sends the delete but doesn't touch the total, so it is read again
    // here.
    reabreItem(Q_TotalLote, "SEQUENCIAL_ITEM_ENTRADA", Item().fieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).value());
}

// Posts the batch as the user moves along the row, with no need to leave the row first.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBGrid2ColExit(int coluna)
{
    db::Dataset& d = *Q_LoteValidade;
    if (!d.active() || d.isEmpty())
        return;
    auto f = [&d](const char* c) -> db::Field& { return d.fieldByName(QLatin1String(c)); };
    const bool editando = DetailSave::editing(Q_LoteValidade);
    // The posts inside can end in ui::Abort from beforePost or afterPost. This runs from a
    // selection signal, so the call is wrapped rather than left to throw into the event handling.
    ui::guard([&] {
        // The factory number and column 9, the last one, are the points where a row is taken as
        // finished, so it is posted there whatever else is filled in and beforePost judges it. A
        // row without a product is dropped instead.
        if (coluna == kColunaLoteFabrica || coluna == 9) {
            if (f("CODIGO_PRODUTO").asString().isEmpty()) {
                d.remove();
                return;
            }
            if (editando)
                d.post();
        } else if ((coluna == kColunaQtde || coluna == kColunaValidade) && d.state() == db::DatasetState::Edit &&
                   !f("DATA_VALIDADE").isNull() && !f("QUANTIDADE").isNull() && !f("NUMERO_LOTE_FABRICA").isNull()) {
            // Leaving the quantity or the expiry date posts only when the date, quantity and
            // factory number are all present. Posting earlier would bring up error messages while
            // the row is still being typed.
            d.post();
        }
    });
}

} // namespace korva
