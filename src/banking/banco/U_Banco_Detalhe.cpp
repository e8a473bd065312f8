/*
 * Builds the tabbed window that edits one bank, and runs the commands on the rows that hang from
 * it. The bank's own fields are bound to the list form's Q_Banco through DS_Banco, while bar-code
 * types, statement histories and financial products come from three cached queries owned by this
 * window and filtered by bank code. FormShow reopens those queries for the current bank and
 * decides whether its identification may change. Adding or modifying a dependent row first saves a
 * bank in edit and then puts it back in edit. Types and histories are edited in two helper forms
 * that live as long as this window; products are written directly here.
 */
#include "banking/banco/U_Banco_Detalhe.h"

#include "banking/banco/U_Banco.h"
#include "banking/banco/U_Banco_Detalhe_Extrato_Bancario.h"
#include "banking/banco/U_Copia_Config_Boleto.h"
#include "banking/banco/U_Detalhe_Banco_Cheque.h"
#include "banking/banco/U_TipoCodBar.h"
#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Query.h"
#include "framework/C_PesquisaGlobal5.h"
#include "ui/Abort.h"
#include "ui/CharCase.h"
#include "ui/Connect.h"
#include "ui/DBCheckBox.h"
#include "ui/DBComboBox.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/DatasetModel.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"

#include <QColor>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QVBoxLayout>

namespace korva {

// Stays null while no window is registered; the destructor resets it, so code that tests the
// pointer doesn't reach a destroyed window.
TF_Banco_Detalhe* F_Banco_Detalhe = nullptr;

namespace {

const QString kAdvertencia = QStringLiteral(".:: Advertência ::.");

// Returns a row when an account of the bank has a homologation itself, or when another account
// that has one names it in SEQ_CONTA_CORRESPONDENTE. For example, account 10 is at bank 1 and
// account 20 at bank 2 is homologated with 10 as its correspondent: the second SELECT then finds
// bank 1, though account 10 has no homologation of its own.
const QString kSqlHomologacao = QStringLiteral(R"sql(SELECT /*PRG #3467*/ 1
  FROM KORVA_FIN.HOMOLOGACAO_BOLETO H
  JOIN KORVA_FIN.CONTA_CORRENTE C ON C.SEQUENCIAL_CONTA_CORRENTE = H.SEQUENCIAL_CONTA_CORRENTE
  JOIN KORVA_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA
 WHERE A.CODIGO_BANCO = :CODIGO_BANCO
UNION
SELECT 1
  FROM KORVA_FIN.CONTA_CORRENTE C
  JOIN KORVA_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA
 WHERE A.CODIGO_BANCO = :CODIGO_BANCO
   AND EXISTS (SELECT 1 FROM KORVA_FIN.CONTA_CORRENTE O
                 JOIN KORVA_FIN.HOMOLOGACAO_BOLETO H ON H.SEQUENCIAL_CONTA_CORRENTE = O.SEQUENCIAL_CONTA_CORRENTE
                WHERE O.SEQ_CONTA_CORRESPONDENTE = C.SEQUENCIAL_CONTA_CORRENTE))sql");

// Field names are plain ASCII, so Latin-1 is enough for them. Titles carry accents and must be
// read as UTF-8: the "ç" of "Descrição" is two bytes and would show as two wrong characters if
// read as Latin-1.
ui::DatasetModel::Column coluna(const char* campo, const char* titulo, int largura)
{
    ui::DatasetModel::Column c;
    c.fieldName = QString::fromLatin1(campo);
    c.title = QString::fromUtf8(titulo);
    c.width = largura;
    return c;
}

// Grids are read-only because rows change through the helper forms and buttons, where keys, bank
// code and checks are applied. The title handler captures the grid by pointer, which holds because
// the handler is stored in that same grid.
ui::DBGrid* grade(QWidget* pai, const char* nome, ui::DataSource* ds, const QList<ui::DatasetModel::Column>& colunas)
{
    auto* g = new ui::DBGrid(pai);
    g->setObjectName(QString::fromLatin1(nome));
    g->setDataSource(ds);
    g->setReadOnly(true);
    g->setColumns(colunas);
    g->onTitleClick = [g](int c) { TF_EntryGrid2::OrdenaGridColuna(g, c); };
    return g;
}

} // namespace

TF_Banco_Detalhe::TF_Banco_Detalhe(TF_Banco* lista) : TF_DetailGrid2(lista), m_lista(lista)
{
    setObjectName(QStringLiteral("F_Banco_Detalhe"));
    setWindowTitle(QStringLiteral("Detalhes do Banco"));
    ui::DataSource* ds = lista->DS_Banco;
    // Every bound text field of the window is made here, so all of them share the list form's data
    // source and write straight into the current Q_Banco record. The source is captured by value,
    // since the lambda's copies must not depend on a reference to the local pointer.
    const auto edit = [ds](QWidget* pai, const char* nome, const char* campo, int tamanho, ui::CharCase caixa) {
        auto* e = new ui::DBEdit(pai);
        e->setObjectName(QString::fromLatin1(nome));
        e->setDataSource(ds);
        e->setDataField(QString::fromLatin1(campo));
        // A length of 0 leaves the control's own limit alone instead of setting a limit of no
        // characters.
        if (tamanho)
            e->setMaxLength(tamanho);
        e->setCharCase(caixa);
        return e;
    };
    auto* corpo = new QWidget(this);
    auto* v = new QVBoxLayout(corpo);
    auto* topo = new QGridLayout;
    DBEdit1 = edit(corpo, "DBEdit1", "CODIGO_BANCO", 5, ui::CharCase::Normal);
    DBEdit1->setFixedWidth(70);
    // Leaving the code field triggers the lookup that fills the name and home page, so this must
    // stay on DBEdit1, the field bound to CODIGO_BANCO.
    DBEdit1->onExit = [this](QObject*) { DBEdit1Exit(); };
    DBEdit2 = edit(corpo, "DBEdit2", "NOME", 100, ui::CharCase::Normal);
    ckbBancoCorrespondente = new ui::DBCheckBox(QStringLiteral("Banco Correspondente"), corpo);
    ckbBancoCorrespondente->setObjectName(QStringLiteral("ckbBancoCorrespondente"));
    // The checked and unchecked texts are what goes into BANCO_CORRESPONDENTE, so they must keep
    // matching the values stored in that column.
    ckbBancoCorrespondente->setValueChecked(QStringLiteral("1"));
    ckbBancoCorrespondente->setValueUnchecked(QStringLiteral("0"));
    ckbBancoCorrespondente->setDataSource(ds);
    ckbBancoCorrespondente->setDataField(QStringLiteral("BANCO_CORRESPONDENTE"));
    topo->addWidget(new QLabel(QStringLiteral("Banco"), corpo), 0, 0);
    topo->addWidget(DBEdit1, 0, 1);
    topo->addWidget(new QLabel(QStringLiteral("Nome"), corpo), 0, 2);
    topo->addWidget(DBEdit2, 0, 3);
    topo->addWidget(ckbBancoCorrespondente, 0, 4);
    topo->addWidget(new QLabel(QStringLiteral("Página Web"), corpo), 1, 0);
    topo->addWidget(edit(corpo, "DBEdit3", "HOME_PAGE", 100, ui::CharCase::Normal), 1, 1, 1, 4);
    topo->setColumnStretch(3, 1);
    v->addLayout(topo);
    PageControl1 = new QTabWidget(corpo);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    v->addWidget(PageControl1, 1);

    // Electronic payment.
    auto* pagamento = new QWidget(PageControl1);
    pagamento->setObjectName(QStringLiteral("TabPagamentoEletronico"));
    auto* f = new QFormLayout(pagamento);
    f->addRow(QStringLiteral("Gera Remessa"), edit(pagamento, "DBEdit4", "REMESSA_PAGAMENTO_ELETRONICO", 100, ui::CharCase::Lower));
    f->addRow(QStringLiteral("Processa Retorno"), edit(pagamento, "DBEdit5", "RETORNO_PAGAMENTO_ELETRONICO", 100, ui::CharCase::Lower));
    auto* leiaute = new ui::DBComboBox(pagamento);
    leiaute->setObjectName(QStringLiteral("DBComboBox1"));
    // Without free typing, LEIAUTE_PAGFOR can receive from this control only one of the listed
    // texts. The text itself is the bound value, so rewording an item would stop it matching
    // records saved with the old wording.
    leiaute->setEditable(false);
    leiaute->addItems({QStringLiteral("CNAB 240"), QStringLiteral("CNAB 320"), QStringLiteral("CNAB 400"),
                       QStringLiteral("CNAB 500"), QStringLiteral("CNAB 600")});
    leiaute->setDataSource(ds);
    leiaute->setDataField(QStringLiteral("LEIAUTE_PAGFOR"));
    f->addRow(QStringLiteral("Leiaute"), leiaute);
    // The length limit of 8 and the pattern's upper bound have to change together. The pattern
    // starts at zero digits, so the field can still be emptied.
    edtCodigoISPB = edit(pagamento, "edtCodigoISPB", "CODIGO_ISPB", 8, ui::CharCase::Normal);
    // Digits only: a letter typed never reaches the field.
    edtCodigoISPB->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,8}")), edtCodigoISPB));
    f->addRow(QStringLiteral("Codigo ISPB"), edtCodigoISPB);
    f->addRow(QStringLiteral("Versão Layout Arquivo"), edit(pagamento, "DBEdit6", "VERSAO_LEIAUTE_ARQUIVO_PAGFOR", 3, ui::CharCase::Lower));
    f->addRow(QStringLiteral("Densidade Gravação Remessa"), edit(pagamento, "DBEdit7", "DENSIDADE_GRAVACAO_PAGFOR", 5, ui::CharCase::Lower));
    f->addRow(QStringLiteral("Número Inícial Remessa"), edit(pagamento, "DBEdit8", "NUMERO_INICIAL_REMESSA_PAGFOR", 5, ui::CharCase::Upper));
    PageControl1->addTab(pagamento, QStringLiteral("Pagamento Eletrônico"));

    // The cheque drawing: each printed element is a button opening its position.
    auto* cheque = new QWidget(PageControl1);
    cheque->setObjectName(QStringLiteral("TabCheque"));
    auto* gc = new QGridLayout(cheque);
    // One shared table supplies the caption, name and drawing cell of each button, and AbreCheque
    // later uses the same index to find the position to edit. Adding an element is therefore a
    // matter of adding an entry to that table.
    const std::vector<PosicaoCheque>& posicoes = PosicoesCheque();
    for (int i = 0; i < int(posicoes.size()); ++i) {
        auto* b = new ui::SpeedButton(QString::fromUtf8(posicoes[i].botao), cheque);
        b->setObjectName(QString::fromLatin1(posicoes[i].nomeBotao));
        // The index is captured by value because the click comes long after the loop has ended; a
        // reference would point to a variable that no longer exists.
        ui::on(b, &QAbstractButton::clicked, this, [this, i] { AbreCheque(i); });
        gc->addWidget(b, posicoes[i].linhaDesenho, posicoes[i].colunaDesenho, 1, posicoes[i].larguraDesenho);
    }
    // These three labels sit in fixed cells, (1,0), (3,0) and (5,2), and the measures take row 6.
    // The cells given by PosicoesCheque have to leave them free, or a button would be drawn over a
    // label.
    gc->addWidget(new QLabel(QStringLiteral("Pague por este cheque"), cheque), 1, 0);
    gc->addWidget(new QLabel(QStringLiteral("Nominal a"), cheque), 3, 0);
    gc->addWidget(new QLabel(QStringLiteral("Assinatura"), cheque), 5, 2);
    auto* medidas = new QHBoxLayout;
    const std::pair<const char*, const char*> kMedidas[] = {{"Quantidade Linhas", "QUANTIDADE_LINHAS"},
                                                            {"Largura", "LARGURA"},
                                                            {"Digito Impressora", "DIGITO_IMPRESSORA_CHEQUE"},
                                                            {"Quantidade Cheques", "QUANTIDADE_CHEQUES"}};
    for (const auto& [rotulo, campo] : kMedidas) {
        medidas->addWidget(new QLabel(QString::fromUtf8(rotulo), cheque));
        auto* e = edit(cheque, "", campo, 5, ui::CharCase::Normal);
        // The name is built from the column, for example edLARGURA, and replaces the empty one
        // passed to the helper.
        e->setObjectName(QStringLiteral("ed") + QString::fromLatin1(campo));
        e->setFixedWidth(60);
        medidas->addWidget(e);
    }
    medidas->addStretch(1);
    gc->addLayout(medidas, 6, 0, 1, 4);
    gc->setColumnStretch(3, 1);
    PageControl1->addTab(cheque, QStringLiteral("Cheque"));

    // Bar-code types.
    Q_TipoCodBar = new db::Query(this);
    Q_TipoCodBar->setObjectName(QStringLiteral("Q_TipoCodBar"));
    // The filter parameter has no value yet; abreDetalhes binds it and opens the query each time
    // the window is shown.
    Q_TipoCodBar->setSql(QStringLiteral("SELECT /*PRG #3467*/ ID_TIPO_CODBAR, CODIGO_BANCO, DESCRICAO, CODIGO_BARRA_PADRAO"
                                        " FROM KORVA_FIN.TIPO_CODBAR WHERE CODIGO_BANCO = :CODIGO_BANCO ORDER BY ID_TIPO_CODBAR"));
    Q_TipoCodBar->setCachedUpdates(true);
    Q_TipoCodBar->updateSql().insertSQL = QStringList{QStringLiteral(
        "INSERT INTO KORVA_FIN.TIPO_CODBAR (ID_TIPO_CODBAR, CODIGO_BANCO, DESCRICAO, CODIGO_BARRA_PADRAO)"
        " VALUES (:ID_TIPO_CODBAR, :CODIGO_BANCO, :DESCRICAO, :CODIGO_BARRA_PADRAO)")};
    // The bank code is left out of the SET list, so modifying a type can't move it to another
    // bank. The OLD_ parameter carries the key as it was fetched, which identifies the stored row.
    Q_TipoCodBar->updateSql().modifySQL = QStringList{QStringLiteral(
        "UPDATE KORVA_FIN.TIPO_CODBAR SET DESCRICAO = :DESCRICAO, CODIGO_BARRA_PADRAO = :CODIGO_BARRA_PADRAO"
        " WHERE ID_TIPO_CODBAR = :OLD_ID_TIPO_CODBAR")};
    Q_TipoCodBar->updateSql().deleteSQL =
        QStringList{QStringLiteral("DELETE FROM KORVA_FIN.TIPO_CODBAR WHERE ID_TIPO_CODBAR = :OLD_ID_TIPO_CODBAR")};
    // A new row gets its key from the sequence before the user sees it. The bank code is read from
    // Q_Banco at that moment and not from the query's parameter, because abreDetalhes binds 0 when
    // the bank had no code yet. The row starts as a non-default type, so it passes the
    // single-default check unless the user marks it.
    Q_TipoCodBar->afterInsert = [this](db::Dataset& q) {
        q.fieldByName(QStringLiteral("ID_TIPO_CODBAR")).setAsFloat(ProximoSequencial(QStringLiteral("KORVA_FIN.SQ_TIPO_CODBAR")));
        q.fieldByName(QStringLiteral("CODIGO_BANCO")).setValue(m_lista->Q_Banco->fieldByName(QStringLiteral("CODIGO_BANCO")).value());
        q.fieldByName(QStringLiteral("CODIGO_BARRA_PADRAO")).setAsFloat(0);
    };
    // Enforces one default type per bank at the last point before the row is accepted, whichever
    // form or button started the post.
    Q_TipoCodBar->beforePost = [this](db::Dataset&) { Q_TipoCodBarBeforePost(); };
    DS_TipoCodBar = new ui::DataSource(Q_TipoCodBar, this);
    auto* tipos = new QWidget(PageControl1);
    tipos->setObjectName(QStringLiteral("TabTiposCodBar"));
    auto* vt = new QVBoxLayout(tipos);
    GridTipoCodBar = grade(tipos, "GridTipoCodBar", DS_TipoCodBar,
                           {coluna("ID_TIPO_CODBAR", "Código", 70), coluna("DESCRICAO", "Descrição", 360)});
    // The default type in blue.
    GridTipoCodBar->datasetModel()->cellStyle = [this](int linha, int, int papel) -> QVariant {
        // The model asks for several roles per cell; an empty value leaves the others, such as
        // text and alignment, untouched.
        if (papel != Qt::ForegroundRole)
            return {};
        // The flag is not a visible column, so its position is looked up in the dataset. The value
        // is taken from the row being painted: reading the field directly would give the current
        // record and colour every row alike.
        const int padrao = Q_TipoCodBar->fieldByName(QStringLiteral("CODIGO_BARRA_PADRAO")).index();
        return Q_TipoCodBar->valueAt(linha, padrao).toInt() == 1 ? QVariant(QColor(Qt::blue)) : QVariant();
    };
    vt->addWidget(GridTipoCodBar, 1);
    auto* legenda = new QLabel(QStringLiteral("Código de Barra Padrão"), tipos);
    legenda->setStyleSheet(QStringLiteral("color: blue;"));
    auto* bt = new QHBoxLayout;
    bt->addWidget(legenda);
    bt->addStretch(1);
    // The order is a contract with TipoCodBarComando and ExtratoComando: 0 adds, 1 modifies, 2
    // deletes. Both double-click handlers also pass 1, so reordering the captions would make
    // buttons run the wrong command.
    const char* const kComandos[] = {"Adiciona", "Modifica", "Exclui"};
    for (int i = 0; i < 3; ++i) {
        auto* b = new ui::SpeedButton(QString::fromLatin1(kComandos[i]), tipos);
        b->setObjectName(QStringLiteral("btnTipo") + QString::fromLatin1(kComandos[i]));
        ui::on(b, &QAbstractButton::clicked, this, [this, i] { TipoCodBarComando(i); });
        bt->addWidget(b);
    }
    btnCopiaTipo = new ui::SpeedButton(QStringLiteral("&Copia"), tipos);
    btnCopiaTipo->setObjectName(QStringLiteral("btnCopiaTipo"));
    ui::on(btnCopiaTipo, &QAbstractButton::clicked, this, [this] { CopiaTipoCodBar(); });
    bt->addWidget(btnCopiaTipo);
    vt->addLayout(bt);
    ui::on(GridTipoCodBar, &QAbstractItemView::doubleClicked, this, [this] { TipoCodBarComando(1); });
    PageControl1->addTab(tipos, QStringLiteral("Tipos de Códigos de Barra"));

    // Statement histories.
    Q_HistConcBanco = new db::Query(this);
    Q_HistConcBanco->setObjectName(QStringLiteral("Q_HistConcBanco"));
    // The history table is joined twice, once for the credit code and once for the debit code.
    // Both are LEFT joins so that a row with just one of the codes still appears, with the other
    // description blank. The two descriptions are for display and have no place in the write
    // statements below.
    Q_HistConcBanco->setSql(QStringLiteral(R"sql(SELECT /*PRG #3467*/ H.ID_HISTOR_CONCILIACAO_EXTRATO, H.CODIGO_BANCO, H.HISTORICO_CORRESPONDENTE,
       H.CODIGO_HISTORICO_BANCARIO, H.CODIGO_HISTORICO_BANCARIO_DEB, H.ATUALIZA_EXTRATO, H.FORMA_BUSCA_HIST_BANCARIO,
       C.DESCRICAO DESC_HIST_CRE, D.DESCRICAO DESC_HIST_DEB
  FROM KORVA_FIN.HISTORICO_CONCILIACAO_EXTRATO H
  LEFT JOIN KORVA_FIN.HISTORICO_BANCARIO C ON C.CODIGO_HISTORICO_BANCARIO = H.CODIGO_HISTORICO_BANCARIO
  LEFT JOIN KORVA_FIN.HISTORICO_BANCARIO D ON D.CODIGO_HISTORICO_BANCARIO = H.CODIGO_HISTORICO_BANCARIO_DEB
 WHERE H.CODIGO_BANCO = :CODIGO_BANCO
 ORDER BY H.ID_HISTOR_CONCILIACAO_EXTRATO)sql"));
    Q_HistConcBanco->setCachedUpdates(true);
    {
        db::UpdateSql& u = Q_HistConcBanco->updateSql();
        u.insertSQL = QStringList{QStringLiteral(
            "INSERT INTO KORVA_FIN.HISTORICO_CONCILIACAO_EXTRATO (ID_HISTOR_CONCILIACAO_EXTRATO, CODIGO_BANCO,"
            " HISTORICO_CORRESPONDENTE, CODIGO_HISTORICO_BANCARIO, CODIGO_HISTORICO_BANCARIO_DEB, ATUALIZA_EXTRATO,"
            " FORMA_BUSCA_HIST_BANCARIO) VALUES (:ID_HISTOR_CONCILIACAO_EXTRATO, :CODIGO_BANCO, :HISTORICO_CORRESPONDENTE,"
            " :CODIGO_HISTORICO_BANCARIO, :CODIGO_HISTORICO_BANCARIO_DEB, :ATUALIZA_EXTRATO, :FORMA_BUSCA_HIST_BANCARIO)")};
        u.modifySQL = QStringList{QStringLiteral(
            "UPDATE KORVA_FIN.HISTORICO_CONCILIACAO_EXTRATO SET CODIGO_BANCO = :CODIGO_BANCO,"
            " HISTORICO_CORRESPONDENTE = :HISTORICO_CORRESPONDENTE, CODIGO_HISTORICO_BANCARIO = :CODIGO_HISTORICO_BANCARIO,"
            " CODIGO_HISTORICO_BANCARIO_DEB = :CODIGO_HISTORICO_BANCARIO_DEB, ATUALIZA_EXTRATO = :ATUALIZA_EXTRATO,"
            " FORMA_BUSCA_HIST_BANCARIO = :FORMA_BUSCA_HIST_BANCARIO"
            " WHERE ID_HISTOR_CONCILIACAO_EXTRATO = :OLD_ID_HISTOR_CONCILIACAO_EXTRATO")};
        u.deleteSQL = QStringList{QStringLiteral("DELETE FROM KORVA_FIN.HISTORICO_CONCILIACAO_EXTRATO"
                                                 " WHERE ID_HISTOR_CONCILIACAO_EXTRATO = :OLD_ID_HISTOR_CONCILIACAO_EXTRATO")};
    }
    // Same scheme as for bar-code types: the key comes from the sequence and the bank code from
    // the live bank record. The two settings get explicit starting values, so they are not null if
    // the user leaves them as they are.
    Q_HistConcBanco->afterInsert = [this](db::Dataset& q) {
        q.fieldByName(QStringLiteral("ID_HISTOR_CONCILIACAO_EXTRATO"))
            .setAsFloat(ProximoSequencial(QStringLiteral("KORVA_FIN.SQ_HISTOR_CONCILIACAO_EXTRATO")));
        q.fieldByName(QStringLiteral("CODIGO_BANCO")).setValue(m_lista->Q_Banco->fieldByName(QStringLiteral("CODIGO_BANCO")).value());
        q.fieldByName(QStringLiteral("ATUALIZA_EXTRATO")).setAsFloat(1);
        q.fieldByName(QStringLiteral("FORMA_BUSCA_HIST_BANCARIO")).setAsFloat(0);
    };
    // The text is trimmed before the test, so a description of spaces alone is refused like an
    // empty one. Abort leaves the handler by exception, which stops the post and keeps the row in
    // edit for correction.
    Q_HistConcBanco->beforePost = [](db::Dataset& q) {
        if (q.fieldByName(QStringLiteral("HISTORICO_CORRESPONDENTE")).asString().trimmed().isEmpty()) {
            ui::Dialogs::instance().information(QStringLiteral("Campo descrição precisa ser preenchido."));
            ui::Abort();
        }
    };
    DS_HistConcBanco = new ui::DataSource(Q_HistConcBanco, this);
    auto* extrato = new QWidget(PageControl1);
    extrato->setObjectName(QStringLiteral("TabExtratoBancario"));
    auto* ve = new QVBoxLayout(extrato);
    auto* gridExtrato = grade(extrato, "GridExtrato", DS_HistConcBanco,
                              {coluna("HISTORICO_CORRESPONDENTE", "Descrição Extrato", 220),
                               coluna("CODIGO_HISTORICO_BANCARIO", "Histórico Crédito", 90),
                               coluna("DESC_HIST_CRE", "Descrição", 160),
                               coluna("CODIGO_HISTORICO_BANCARIO_DEB", "Histórico Débito", 90),
                               coluna("DESC_HIST_DEB", "Descrição", 160)});
    ve->addWidget(gridExtrato, 1);
    auto* be = new QHBoxLayout;
    be->addStretch(1);
    const char* const kComandosExtrato[] = {"&Adiciona", "&Modifica", "&Exclui"};
    for (int i = 0; i < 3; ++i) {
        auto* b = new ui::SpeedButton(QString::fromLatin1(kComandosExtrato[i]), extrato);
        // Object names reuse the captions without "&", giving for example btnExtratoAdiciona; the
        // accelerator mark belongs in the visible caption alone.
        b->setObjectName(QStringLiteral("btnExtrato") + QString::fromLatin1(kComandos[i]));
        ui::on(b, &QAbstractButton::clicked, this, [this, i] { ExtratoComando(i); });
        be->addWidget(b);
    }
    ve->addLayout(be);
    ui::on(gridExtrato, &QAbstractItemView::doubleClicked, this, [this] { ExtratoComando(1); });
    PageControl1->addTab(extrato, QStringLiteral("Extrato Bancário"));

    // Financial products, written at once.
    Q_ProdutoFinanceiro = new db::Query(this);
    Q_ProdutoFinanceiro->setObjectName(QStringLiteral("Q_ProdutoFinanceiro"));
    Q_ProdutoFinanceiro->setSql(QStringLiteral(
        "SELECT /*PRG #3467*/ B.ID_BANCO_PRODUTO_FINANCEIRO, B.ID_PRODUTO_FINANCEIRO, B.CODIGO_BANCO, P.DESCRICAO"
        " FROM KORVA_FIN.BANCO_PRODUTO_FINANCEIRO B"
        " JOIN KORVA_FIN.PRODUTO_FINANCEIRO P ON P.ID_PRODUTO_FINANCEIRO = B.ID_PRODUTO_FINANCEIRO"
        " WHERE B.CODIGO_BANCO = :CODIGO_BANCO ORDER BY B.ID_PRODUTO_FINANCEIRO"));
    // There is an insert and a delete statement but none for update, since a link between bank and
    // product is added or removed and not altered. DESCRICAO comes from the joined product table
    // and is not written.
    Q_ProdutoFinanceiro->setCachedUpdates(true);
    Q_ProdutoFinanceiro->updateSql().insertSQL = QStringList{QStringLiteral(
        "INSERT INTO KORVA_FIN.BANCO_PRODUTO_FINANCEIRO (ID_BANCO_PRODUTO_FINANCEIRO, ID_PRODUTO_FINANCEIRO, CODIGO_BANCO)"
        " VALUES (:ID_BANCO_PRODUTO_FINANCEIRO, :ID_PRODUTO_FINANCEIRO, :CODIGO_BANCO)")};
    Q_ProdutoFinanceiro->updateSql().deleteSQL = QStringList{QStringLiteral(
        "DELETE FROM KORVA_FIN.BANCO_PRODUTO_FINANCEIRO WHERE ID_BANCO_PRODUTO_FINANCEIRO = :OLD_ID_BANCO_PRODUTO_FINANCEIRO")};
    DS_ProdutoFinanceiro = new ui::DataSource(Q_ProdutoFinanceiro, this);
    auto* produtos = new QWidget(PageControl1);
    produtos->setObjectName(QStringLiteral("TabProdutosFinanceiros"));
    auto* vp = new QVBoxLayout(produtos);
    vp->addWidget(grade(produtos, "GridProdutos", DS_ProdutoFinanceiro,
                        {coluna("ID_PRODUTO_FINANCEIRO", "Código", 70), coluna("DESCRICAO", "Descrição", 360)}),
                  1);
    auto* bp = new QHBoxLayout;
    bp->addStretch(1);
    auto* adiciona = new ui::SpeedButton(QStringLiteral("Adiciona"), produtos);
    adiciona->setObjectName(QStringLiteral("btnProdutoAdiciona"));
    ui::on(adiciona, &QAbstractButton::clicked, this, [this] { AdicionaProduto(); });
    auto* exclui = new ui::SpeedButton(QStringLiteral("Exclui"), produtos);
    exclui->setObjectName(QStringLiteral("btnProdutoExclui"));
    ui::on(exclui, &QAbstractButton::clicked, this, [this] { ExcluiProduto(); });
    bp->addWidget(adiciona);
    bp->addWidget(exclui);
    vp->addLayout(bp);
    PageControl1->addTab(produtos, QStringLiteral("Produtos Financeiros"));

    mainLayout()->addWidget(corpo, 1);
    resize(760, 560);
    FirstTabField = DBEdit1;
    // The helper forms are created last because they bind to the two data sources built above.
    // They are kept in globals and reused for each command.
    F_TipoCodBar = new TF_TipoCodBar(this, DS_TipoCodBar);
    F_Banco_Detalhe_Extrato_Bancario = new TF_Banco_Detalhe_Extrato_Bancario(this, DS_HistConcBanco);
}

TF_Banco_Detalhe::~TF_Banco_Detalhe()
{
    // The helper forms go first, while the data sources and queries they are bound to still exist;
    // those are children of this window and are destroyed later by the QObject base. Clearing the
    // globals also keeps them from pointing to freed forms.
    delete F_TipoCodBar;
    F_TipoCodBar = nullptr;
    delete F_Banco_Detalhe_Extrato_Bancario;
    F_Banco_Detalhe_Extrato_Bancario = nullptr;
    // The global is cleared only if it refers to this window, so destroying one instance doesn't
    // lose the pointer to another.
    if (F_Banco_Detalhe == this)
        F_Banco_Detalhe = nullptr;
}

// Points the three dependent queries at the bank currently selected in the list. Each is closed
// before its parameter changes, because an open result set would go on showing the previous bank's
// rows.
void TF_Banco_Detalhe::abreDetalhes()
{
    const QVariant banco = m_lista->Q_Banco->fieldByName(QStringLiteral("CODIGO_BANCO")).value();
    for (db::Query* q : {Q_TipoCodBar, Q_ProdutoFinanceiro, Q_HistConcBanco}) {
        q->close();
        // A bank being inserted has no code yet, so 0 is bound in place of null and the queries
        // still open, ready to receive new rows.
        q->paramByName(QStringLiteral("CODIGO_BANCO")).setValue(banco.isNull() ? QVariant(0) : banco);
        q->open();
    }
}

void TF_Banco_Detalhe::FormShow(QObject* Sender)
{
    TF_DetailGrid2::FormShow(Sender);
    abreDetalhes();
    db::Query& b = *m_lista->Q_Banco;
    // A bank being inserted is always editable, and the short-circuit spares it the query. For an
    // existing bank the code, name and correspondent flag are open only when no homologation is
    // found.
    HabilitaIdentificacaoBanco(b.state() == db::DatasetState::Insert ||
                               !BancoPossuiHomologacao(b.fieldByName(QStringLiteral("CODIGO_BANCO")).asFloat()));
}

// Uses its own temporary query, so the list's cursor and the open tabs are not disturbed. The
// rows' content is irrelevant: one row from either half of the UNION is enough for true.
bool TF_Banco_Detalhe::BancoPossuiHomologacao(double CodigoBanco)
{
    db::Query q;
    q.setSql(kSqlHomologacao);
    q.paramByName(QStringLiteral("CODIGO_BANCO")).setAsFloat(CodigoBanco);
    q.open();
    return !q.isEmpty();
}

// A bank whose accounts have approved boletos keeps its code and name.
void TF_Banco_Detalhe::HabilitaIdentificacaoBanco(bool Habilitar)
{
    // The fields become read-only rather than disabled, so their text can still be selected and
    // copied, and the button colour shows that they are locked. An empty style sheet brings back
    // the normal look, which matters because the same window is shown for different banks. The
    // check box is disabled instead.
    for (ui::DBEdit* e : {DBEdit1, DBEdit2}) {
        e->setReadOnly(!Habilitar);
        e->setStyleSheet(Habilitar ? QString() : QStringLiteral("background-color: palette(button);"));
    }
    ckbBancoCorrespondente->setEnabled(Habilitar);
}

// Looks up the typed code in the BANCO table and copies the stored name and home page into the
// record. A null code clears both fields without a lookup. Nothing happens unless the bank is
// being edited or inserted, since assigning to a record that is only being browsed is not allowed.
void TF_Banco_Detalhe::DBEdit1Exit()
{
    db::Query& b = *m_lista->Q_Banco;
    if (!DetailSave::editing(&b))
        return;
    const QVariant codigo = b.fieldByName(QStringLiteral("CODIGO_BANCO")).value();
    for (const char* c : {"NOME", "HOME_PAGE"})
        b.fieldByName(QString::fromLatin1(c))
            .setValue(codigo.isNull() ? QVariant()
                                      : BuscaValor(QStringLiteral("KORVA_FIN.BANCO"), QString::fromLatin1(c),
                                                   QStringLiteral("CODIGO_BANCO"), QString(), codigo));
}

// Saves the bank before a dependent row is touched, so that a new bank is stored ahead of rows
// carrying its code, then returns it to edit so the user can go on. The state is read again after
// Grava: edit is called only if the record really came back to browse.
void TF_Banco_Detalhe::GravaBancoEmEdicao()
{
    db::Query& b = *m_lista->Q_Banco;
    if (DetailSave::editing(&b))
        Grava();
    if (b.state() == db::DatasetState::Browse)
        b.edit();
}

// Asks the table, not the grid, for a default type of this bank other than the given one.
// Excluding the row's own id lets a default type be saved again: if type 7 is the default, saving
// 7 finds nothing, while marking type 9 finds 7 and is refused.
bool TF_Banco_Detalhe::ExisteOutroTipoCodBarPadrao(double CodigoBanco, double IdTipoCodBar)
{
    db::Query q;
    q.setSql(QStringLiteral("SELECT /*PRG #3467*/ 1 FROM KORVA_FIN.TIPO_CODBAR WHERE CODIGO_BANCO = :CODIGO_BANCO"
                            " AND ID_TIPO_CODBAR <> :ID_TIPO_CODBAR AND CODIGO_BARRA_PADRAO = 1"));
    q.paramByName(QStringLiteral("CODIGO_BANCO")).setAsFloat(CodigoBanco);
    q.paramByName(QStringLiteral("ID_TIPO_CODBAR")).setAsFloat(IdTipoCodBar);
    q.open();
    return !q.isEmpty();
}

void TF_Banco_Detalhe::Q_TipoCodBarBeforePost()
{
    db::Query& t = *Q_TipoCodBar;
    // Rows not marked as default can't break the rule, so they skip the query.
    if (t.fieldByName(QStringLiteral("CODIGO_BARRA_PADRAO")).asFloat() != 1)
        return;
    if (ExisteOutroTipoCodBarPadrao(t.fieldByName(QStringLiteral("CODIGO_BANCO")).asFloat(),
                                    t.fieldByName(QStringLiteral("ID_TIPO_CODBAR")).asFloat())) {
        ui::Dialogs::instance().information(
            QStringLiteral("Operação não permitida! Já existe um Tipo de Codigo de Barras Padrão para este Banco."),
            QStringLiteral(".:: Informação ::."));
        ui::Abort();
    }
}

void TF_Banco_Detalhe::TipoCodBarComando(int Comando)
{
    db::Query& t = *Q_TipoCodBar;
    // Deletion takes its own path, without saving the bank first. The bank is only put in edit
    // once the type has been handled.
    if (Comando == 2) {
        if (!t.active() || t.isEmpty()) {
            ui::Dialogs::instance().warning(QStringLiteral("Não foi encontrado nenhum \"Tipo de CodBar\" para ser excluído!"),
                                            kAdvertencia);
            ui::Abort();
        }
        const QVariant id = t.fieldByName(QStringLiteral("ID_TIPO_CODBAR")).value();
        // COUNT(*) is passed where a column name is expected, so the lookup returns how many
        // CONFIG_BOLETO rows use this type. With 3 rows the user is asked first; with 0 the code
        // goes straight to deleting the type.
        if (BuscaValor(QStringLiteral("KORVA_FIN.CONFIG_BOLETO"), QStringLiteral("COUNT(*)"), QStringLiteral("ID_TIPO_CODBAR"),
                       QString(), id)
                .toInt() > 0) {
            // Answering no ends the whole command here, because Abort doesn't return. The deletion
            // below relies on that: there is no else branch to protect it.
            if (!ui::Dialogs::instance().question(QStringLiteral("Existem registros de campos para esse tipo de CodBar.\r\n"
                                                                 "Deseja excluir eles para poder continuar?"),
                                                  QStringLiteral(".:: Confirmação ::.")))
                ui::Abort();
            // The fields go at once, whatever the type's own question answers.
            db::Query d;
            d.setSql(QStringLiteral("DELETE /*PRG #3467*/ FROM KORVA_FIN.CONFIG_BOLETO WHERE ID_TIPO_CODBAR = :ID_TIPO_CODBAR"));
            d.paramByName(QStringLiteral("ID_TIPO_CODBAR")).setValue(id);
            d.execSQL();
        }
        F_TipoCodBar->ExcluiRegistro(t);
        if (m_lista->Q_Banco->state() == db::DatasetState::Browse)
            m_lista->Q_Banco->edit();
        return;
    }
    // The bank is saved even if the modify command then finds an empty grid and does nothing.
    GravaBancoEmEdicao();
    if (Comando == 0)
        F_TipoCodBar->NovoRegistro(t);
    else if (t.active() && !t.isEmpty())
        F_TipoCodBar->AlteraRegistro(t);
}

void TF_Banco_Detalhe::CopiaTipoCodBar()
{
    db::Query& t = *Q_TipoCodBar;
    if (!t.active() || t.isEmpty()) {
        ui::Dialogs::instance().warning(QStringLiteral("Não foi encontrado nenhum \"Tipo de CodBar\" para ser copiado!"),
                                        kAdvertencia);
        ui::Abort();
    }
    // The id is kept before the dialog opens because it serves twice: as the source of the copy
    // and, after the reload, as the key for finding the row again.
    const QVariant atual = t.fieldByName(QStringLiteral("ID_TIPO_CODBAR")).value();
    db::Query& b = *m_lista->Q_Banco;
    TF_Copia_Config_Boleto copia(this);
    copia.codigoBancoOrigem = b.fieldByName(QStringLiteral("CODIGO_BANCO")).asFloat();
    copia.idTipoCodBarOrigem = atual.toDouble();
    copia.L_BancoOrigem->setText(b.fieldByName(QStringLiteral("CODIGO_BANCO")).asString() + QStringLiteral(" - ") +
                                 b.fieldByName(QStringLiteral("NOME")).asString());
    copia.L_TipoCodBarOrigem->setText(t.fieldByName(QStringLiteral("ID_TIPO_CODBAR")).asString() + QStringLiteral(" - ") +
                                      t.fieldByName(QStringLiteral("DESCRICAO")).asString());
    ui::Dialogs::instance().showModal(&copia);
    // Closing and reopening reads the types again, so changes made by the dialog show up. A
    // reopened query starts at its first row, hence the locate back to the type the user had
    // selected.
    t.close();
    t.open();
    t.locate(QStringLiteral("ID_TIPO_CODBAR"), atual);
}

void TF_Banco_Detalhe::ExtratoComando(int Comando)
{
    db::Query& h = *Q_HistConcBanco;
    // Unlike bar-code types, deleting a history also saves the bank first, since this call comes
    // before the command is examined.
    GravaBancoEmEdicao();
    if (Comando == 0)
        F_Banco_Detalhe_Extrato_Bancario->NovoRegistro(h);
    else if (h.active() && !h.isEmpty())
        Comando == 1 ? F_Banco_Detalhe_Extrato_Bancario->AlteraRegistro(h) : F_Banco_Detalhe_Extrato_Bancario->ExcluiRegistro(h);
}

void TF_Banco_Detalhe::AdicionaProduto()
{
    GravaBancoEmEdicao();
    // Products already linked to this bank are filtered out, so the search can't offer one twice.
    // The column aliases serve as the titles of the result list.
    const QString sql = QStringLiteral(
        "SELECT /*PRG #3467*/ ID_PRODUTO_FINANCEIRO \"Código\", DESCRICAO \"Descrição\" FROM KORVA_FIN.PRODUTO_FINANCEIRO P"
        " WHERE NOT EXISTS (SELECT 1 FROM KORVA_FIN.BANCO_PRODUTO_FINANCEIRO B"
        " WHERE B.ID_PRODUTO_FINANCEIRO = P.ID_PRODUTO_FINANCEIRO AND B.CODIGO_BANCO = :CODIGO_BANCO)");
    // The search form is shared and created on first use, then kept for later searches.
    if (!F_PesquisaGlobal5)
        F_PesquisaGlobal5 = new TF_PesquisaGlobal5();
    db::Query* busca = F_PesquisaGlobal5->Query;
    // The bank code is bound on the search form's own query before Open is called with the same
    // statement, because the text contains a parameter that Open's arguments don't supply.
    busca->close();
    busca->setSql(sql);
    busca->paramByName(QStringLiteral("CODIGO_BANCO")).setValue(m_lista->Q_Banco->fieldByName(QStringLiteral("CODIGO_BANCO")).value());
    const QVariant produto = F_PesquisaGlobal5->Open(sql, 1, 2, 3, pgWordSearch, QString());
    // A null result means nothing was chosen; returning before append avoids leaving a half-filled
    // row in the grid.
    if (produto.isNull())
        return;
    db::Query& p = *Q_ProdutoFinanceiro;
    p.append();
    p.fieldByName(QStringLiteral("ID_BANCO_PRODUTO_FINANCEIRO"))
        .setAsFloat(ProximoSequencial(QStringLiteral("KORVA_FIN.SQ_BANCO_PRODUTO_FINANCEIRO")));
    p.fieldByName(QStringLiteral("CODIGO_BANCO")).setValue(m_lista->Q_Banco->fieldByName(QStringLiteral("CODIGO_BANCO")).value());
    p.fieldByName(QStringLiteral("ID_PRODUTO_FINANCEIRO")).setValue(produto);
    // The insert statement doesn't write the description. It is fetched so that the new grid line
    // shows it at once, without rerunning the join.
    p.fieldByName(QStringLiteral("DESCRICAO"))
        .setValue(BuscaValor(QStringLiteral("KORVA_FIN.PRODUTO_FINANCEIRO"), QStringLiteral("DESCRICAO"),
                             QStringLiteral("ID_PRODUTO_FINANCEIRO"), QString(), produto));
    // The order matters: post moves the row into the cache, applyUpdates sends it to the database,
    // and commitUpdates clears the cache so the row isn't sent again next time.
    p.post();
    p.applyUpdates();
    p.commitUpdates();
}

void TF_Banco_Detalhe::ExcluiProduto()
{
    db::Query& p = *Q_ProdutoFinanceiro;
    if (m_lista->Q_Banco->state() == db::DatasetState::Browse)
        m_lista->Q_Banco->edit();
    // The tests run left to right, so the question appears only when there is a row to delete.
    if (!p.active() || p.isEmpty() || !ui::Dialogs::instance().question(QStringLiteral("Deseja excluir o registro ?")))
        return;
    p.remove();
    p.applyUpdates();
    p.commitUpdates();
}

void TF_Banco_Detalhe::AbreCheque(int Posicao)
{
    // The index comes from the button loop in the constructor, and at() throws if it falls outside
    // the table. The dialog edits the bank record itself through DS_Banco, so its values belong to
    // the same record as this window's fields.
    TF_Detalhe_Banco_Cheque d(this, PosicoesCheque().at(Posicao), m_lista->DS_Banco);
    ui::Dialogs::instance().showModal(&d);
}

} // namespace korva
