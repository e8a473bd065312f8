/*
 * Builds a read-only window around four queries keyed by one receivable title and one order. The
 * caller creates it, sets the mode flag and the keys, and AbreConsultas turns them into query
 * parameters; the details row is opened first because outside history mode the other keys come
 * from it. Grids, header and footer read the queries through data sources. Two buttons lead on to
 * the title's own detail window and to the order entry, both opened for reading.
 */
#include "shipping/devolucao/U_AprovacaoTituloPagarDetalhe.h"

#include "core/U_KORVA.h"
#include "core/U_KORVA_Tela.h"
#include "db/Field.h"
#include "db/Query.h"
#include "finance/titulo_receber/U_Titulo_Receber_Novo.h"
#include "finance/titulo_receber/U_Titulo_Receber_Novo_Detalhe.h"
#include "shipping/devolucao/U_DevolucaoDigitacaoPedido.h"
#include "shipping/devolucao/U_DevolucaoMercadoriaAssistente.h"
#include "ui/Coluna.h"
#include "ui/Connect.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/DBRadioGroup.h"
#include "ui/DataSource.h"
#include "ui/SpeedButton.h"

#include <QAction>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>
#include <memory>

namespace korva {

// Set by the code that creates the window, not by the constructor; the destructor clears it if it
// still points at the dying window.
TF_AprovacaoTituloPagarDetalhe* F_AprovacaoTituloPagarDetalhe = nullptr;

namespace {

// The inner DISTINCT reduces repeated relationship rows to one per title and order pair. A title
// tied to two orders still gives two rows, and AbreConsultas takes its keys from the row the query
// stands on after opening. The left joins keep the title when it has no order or no agent.
const QString kSqlDetalhes = QStringLiteral(R"sql(SELECT /*PRG #5122*/ T.SEQUENCIAL_TITULO_RECEBER, T.NUMERO_TITULO, R.SEQUENCIAL_PEDIDO,
       LPAD(T.CODIGO_REPRESENTANTE::text, 8, '0') || ' - ' || REP.RAZAO_SOCIAL REPRESENTANTE,
       SUBSTR(korva_ven.notas_pedido(R.SEQUENCIAL_PEDIDO), 1, 100) NOTA_SAIDA
  FROM KORVA_FIN.TITULO_RECEBER T
  LEFT JOIN (SELECT DISTINCT X.SEQUENCIAL_TITULO_RECEBER, X.SEQUENCIAL_PEDIDO
               FROM KORVA_FIN.RELACIONAMENTO_TITULO_RECEBER X) R
         ON R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER
  LEFT JOIN KORVA_FIN.REPRESENTANTE REP ON REP.CODIGO_REPRESENTANTE = T.CODIGO_REPRESENTANTE
 WHERE T.SEQUENCIAL_TITULO_RECEBER = :sequencial_titulo_receber)sql");

// Left joins keep an instruction that has not been sent or answered, with null numbers and dates.
// The sequence settles the order of instructions that carry the same date. The full note comes
// along with a 250-character cut, which is what the grid shows.
const QString kSqlInstrucao = QStringLiteral(R"sql(SELECT /*PRG #5122*/ I.DATA, I.CODIGO_INSTRUCAO_COBRANCA, I.USUARIO, I.COMPLEMENTO,
       I.SEQUENCIAL_INSTRUCAO_RECEBER, I.USUARIO_CRIACAO USERNAME, C.DESCRICAO, RE.NUMERO_REMESSA,
       RE.DATA_REMESSA, RT.DATA_RETORNO, RT.SEQUENCIAL_RETORNO, I.OBSERVACAO,
       SUBSTR(I.OBSERVACAO, 1, 250) OBSERVACAO_MOSTRAR
  FROM KORVA_FIN.INSTRUCAO_TITULO I
  JOIN KORVA_FIN.INSTRUCAO_COBRANCA C ON C.CODIGO_INSTRUCAO_COBRANCA = I.CODIGO_INSTRUCAO_COBRANCA
  LEFT JOIN KORVA_FIN.REMESSA RE ON RE.SEQUENCIAL_REMESSA = I.SEQUENCIAL_REMESSA
  LEFT JOIN KORVA_FIN.RETORNO RT ON RT.SEQUENCIAL_RETORNO = I.SEQUENCIAL_RETORNO
 WHERE I.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER
 ORDER BY I.DATA, I.SEQUENCIAL_INSTRUCAO_RECEBER)sql");

// Each discounted item with every agent-account row of the order that
// reverses commission (or has no species); without rows, once with 0.
const QString kSqlComissao = QStringLiteral(R"sql(SELECT /*PRG #5122*/ P.DESCRICAO "Produto", I.QUANTIDADE_DEVOLVIDA "Qtd Devolvida",
       I.DESCONTO "Desconto", SUM(I.DESCONTO) OVER () DESCONTO_TOTAL, M.DESCRICAO "Motivo",
       NVL(CC.VALOR, 0) "Desc. Comissão",
       CASE I.TIPO_DEVOLUCAO WHEN 'D' THEN 'Devolução' WHEN 'B' THEN 'Bonificação' WHEN 'Q' THEN 'Quebra de Peso'
            WHEN 'R' THEN 'Refaturamento' END TIPO_DEVOLUCAO
  FROM KORVA_VEN.ITEM_PEDIDO I
  JOIN KORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
  LEFT JOIN KORVA_VEN.MOTIVO_DEVOLUCAO_VENDA M ON M.CODIGO_MOTIVO_DEVOLUCAO_VENDA = I.CODIGO_MOTIVO_DEVOLUCAO
  LEFT JOIN korva_fin.conta_corrente_agente CC ON CC.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO
  LEFT JOIN KORVA_FIN.ESPECIE_COMISSAO EC ON EC.ID_ESPECIE_COMISSAO = CC.ID_ESPECIE_COMISSAO
 WHERE I.SEQUENCIAL_PEDIDO = :sequencial_pedido
   AND NVL(I.DESCONTO, 0) <> 0
   AND (EC.ID_ESPECIE_COMISSAO IS NULL OR EC.OPERACAO = 'D')
 ORDER BY I.SEQUENCIAL_ITEM_PEDIDO, CC.ID_CONTA_CORRENTE_AGENTE)sql");

// The three totals are window sums, repeated on each row, so the footer can read them from
// whichever row is current. Rows of type D count only as reversal. With a C row of base 100 and
// commission 5 and a D row of base 100 and commission 2, the totals are 100, 5 and 2. A null
// release type falls to the ELSE branch and counts as C.
const QString kSqlContaCorrente = QStringLiteral(R"sql(SELECT /*PRG #5122*/ X.*,
       SUM(CASE WHEN X.TIPO <> 'D' THEN X.VALOR_BASE ELSE 0 END) OVER () VALOR_PEDIDO,
       SUM(CASE WHEN X.TIPO <> 'D' THEN X.VALOR ELSE 0 END) OVER () VALOR_COMISSAO,
       SUM(CASE WHEN X.TIPO = 'D' THEN X.VALOR ELSE 0 END) OVER () EXTORNO_COMISSAO
  FROM (SELECT CASE WHEN C.TIPO_LIBERACAO = 'D' THEN 'D' ELSE 'C' END TIPO, C.DATA_CRIACAO, C.USUARIO, C.DATA,
               C.DOCUMENTO, C.VALOR, C.VALOR_BASE, C.ALIQUOTA_COMISSAO, C.ID_CONTA_CORRENTE_AGENTE
          FROM korva_fin.conta_corrente_agente C
         WHERE C.SEQUENCIAL_PEDIDO = :sequencial_pedido) X
 ORDER BY X.DATA_CRIACAO, X.ID_CONTA_CORRENTE_AGENTE)sql");

void formata(db::Dataset& d, std::initializer_list<const char*> campos)
{
    // The names are UTF-8 literals and one of them has an accented letter, so reading them as
    // Latin-1 would look up a column that does not exist.
    for (const char* c : campos)
        d.fieldByName(QString::fromUtf8(c)).setDisplayFormat(QStringLiteral("##,###,##0.00"));
}

// Runs a step once a window has shown, after its own show handler.
class AposMostrar : public QObject {
public:
    // Being a child of the watched window, the object is destroyed with it and needs no owner
    // elsewhere.
    AposMostrar(QWidget* janela, std::function<void()> passo) : QObject(janela), m_passo(std::move(passo))
    {
        janela->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        // At this point the window has not handled the event yet. A zero timer puts the step back
        // in the event queue, so it runs after the show handler has returned, and using this
        // object as context drops the call if the window is gone by then. It runs again each time
        // the window is shown.
        if (e->type() == QEvent::Show)
            QTimer::singleShot(0, this, [this] { m_passo(); });
        // False lets the event go on to the window; true would swallow the show.
        return false;
    }

private:
    std::function<void()> m_passo;
};

// The query is closed before its parameter changes, so calling this on an open query re-reads it
// with the new key.
void abre(db::Query& q, const char* parametro, double valor)
{
    q.close();
    q.paramByName(QString::fromLatin1(parametro)).setAsFloat(valor);
    q.open();
}

} // namespace

// The queries and their data sources must exist before montaTela runs, because it hands those
// pointers to edits and grids while building them.
TF_AprovacaoTituloPagarDetalhe::TF_AprovacaoTituloPagarDetalhe(QWidget* parent) : TF_Consult_Form(parent)
{
    setObjectName(QStringLiteral("F_AprovacaoTituloPagarDetalhe"));
    setWindowTitle(QStringLiteral("Detalhes da Devolução"));
    // The data source comes back through the reference parameter and the query as the result; both
    // are children of the window, which frees them.
    const auto consulta = [this](const char* nome, const QString& sql, ui::DataSource*& ds) {
        auto* q = new db::Query(this);
        q->setObjectName(QString::fromLatin1(nome));
        q->setSql(sql);
        ds = new ui::DataSource(q, this);
        return q;
    };
    Q_Detalhes = consulta("Q_Detalhes", kSqlDetalhes, DS_Detalhes);
    Q_Instrucao = consulta("Q_Instrucao", kSqlInstrucao, DS_Instrucao);
    Q_Comissao = consulta("Q_Comissao", kSqlComissao, DS_Comissao);
    // Display formats belong to the fields, so they are applied after each opening, once the
    // result's fields are there.
    Q_Comissao->afterOpen = [](db::Dataset& d) { formata(d, {"Qtd Devolvida", "Desconto", "Desc. Comissão"}); };
    Q_ContaCorrente = consulta("Q_ContaCorrente", kSqlContaCorrente, DS_ContaCorrente);
    Q_ContaCorrente->afterOpen = [](db::Dataset& d) {
        formata(d, {"VALOR", "VALOR_BASE", "ALIQUOTA_COMISSAO", "VALOR_PEDIDO", "VALOR_COMISSAO", "EXTORNO_COMISSAO"});
    };
    montaTela();
    titulo_historico = false;
}

// The comparison matters when the global pointer has moved on to another window: that one stays
// registered.
TF_AprovacaoTituloPagarDetalhe::~TF_AprovacaoTituloPagarDetalhe()
{
    if (F_AprovacaoTituloPagarDetalhe == this)
        F_AprovacaoTituloPagarDetalhe = nullptr;
}

void TF_AprovacaoTituloPagarDetalhe::montaTela()
{
    // These are the base form's buttons under new captions: the detail button opens the title and
    // the print button opens the order. The two with no use here are hidden.
    b_detalhe->setText(QStringLiteral("&Título Receber"));
    b_imprime->setText(QStringLiteral("&Pedido"));
    b_legenda->setVisible(false);
    b_grafico->setVisible(false);
    ui::on(b_detalhe, &QAbstractButton::clicked, this, [this] { b_detalheClick(b_detalhe); });
    ui::on(b_imprime, &QAbstractButton::clicked, this, [this] { b_imprimeClick(b_imprime); });

    auto* corpo = new QWidget(this);
    auto* v = new QVBoxLayout(corpo);
    auto* cabecalho = new QGridLayout;
    // Places a caption at the given column and its edit one column to the right, so pairs start at
    // columns 0, 2 and 4. The column name also serves as the edit's object name.
    const auto campo = [corpo](ui::DataSource* ds, const char* nome, const char* rotulo, QGridLayout* g, int linha, int col) {
        auto* l = new QLabel(QString::fromUtf8(rotulo), corpo);
        auto* e = new ui::DBEdit(corpo);
        e->setObjectName(QString::fromLatin1(nome));
        e->setDataSource(ds);
        e->setDataField(QString::fromLatin1(nome));
        e->setReadOnly(true);
        l->setBuddy(e);
        g->addWidget(l, linha, col);
        g->addWidget(e, linha, col + 1);
        return e;
    };
    campo(DS_Detalhes, "SEQUENCIAL_PEDIDO", "Pedido", cabecalho, 0, 0);
    campo(DS_Detalhes, "NOTA_SAIDA", "Nota Fiscal", cabecalho, 0, 2);
    campo(DS_Detalhes, "NUMERO_TITULO", "Título", cabecalho, 1, 0);
    campo(DS_Detalhes, "REPRESENTANTE", "Agente", cabecalho, 1, 2);
    // Column 3 holds the second edit of the header rows, the invoice and agent texts, which are
    // the long ones and take the spare width.
    cabecalho->setColumnStretch(3, 1);
    v->addLayout(cabecalho);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    TituloReceber1 = PopupMenu1->addAction(QStringLiteral("Título Receber"));
    TituloReceber1->setObjectName(QStringLiteral("TituloReceber1"));
    TituloReceber1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    Pedido1 = PopupMenu1->addAction(QStringLiteral("Pedido"));
    Pedido1->setObjectName(QStringLiteral("Pedido1"));
    Pedido1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    ui::on(TituloReceber1, &QAction::triggered, this, [this] { b_detalheClick(TituloReceber1); });

    PageControl1 = new QTabWidget(corpo);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // Makes one tab with a grid over one query and passes the grid back by reference. The popup
    // handler captures the grid pointer by copy, since that reference is gone by the time a user
    // asks for the menu. The actions must already exist here, which is why the menu is built
    // first.
    const auto pagina = [this](const char* nome, const char* titulo, ui::DataSource* ds, ui::DBGrid*& grid,
                               const QList<ui::DatasetModel::Column>& colunas, bool menu) {
        auto* w = new QWidget(PageControl1);
        w->setObjectName(QString::fromLatin1(nome));
        auto* l = new QVBoxLayout(w);
        grid = new ui::DBGrid(w);
        grid->setObjectName(QStringLiteral("DBGrid_%1").arg(QString::fromLatin1(nome)));
        grid->setDataSource(ds);
        grid->setColumns(colunas);
        grid->setReadOnly(true);
        if (menu) {
            grid->setContextMenuPolicy(Qt::CustomContextMenu);
            ui::on(grid, &QWidget::customContextMenuRequested, this,
                   [this, grid](const QPoint& p) { PopupMenu1->popup(grid->viewport()->mapToGlobal(p)); });
            // Adding the actions to the grid as well ties their shortcuts to it, so they do not
            // depend on the popup being open.
            grid->addActions({TituloReceber1, Pedido1});
        }
        l->addWidget(grid, 1);
        PageControl1->addTab(w, QString::fromUtf8(titulo));
        return w;
    };
    Tab_Instrucoes = pagina("Tab_Instrucoes", "Instruções", DS_Instrucao, DBGrid1,
                            {ui::ColunaLargura("DATA", "Data", 120, true), ui::ColunaLargura("USERNAME", "Usuário", 100, true),
                             ui::ColunaLargura("DESCRICAO", "Descrição", 220, true), ui::ColunaLargura("COMPLEMENTO", "Complemento", 90, true),
                             ui::ColunaLargura("OBSERVACAO_MOSTRAR", "Observação", 300, true)},
                            true);
    Tab_Itens = pagina("Tab_Itens", "Itens Devolvidos", DS_Comissao, DBGrid2,
                       {ui::ColunaLargura("Produto", "Produto", 240, true), ui::ColunaLargura("Qtd Devolvida", "Qtde Devolvida", 100, true),
                        ui::ColunaLargura("Desconto", "Desconto", 90, true), ui::ColunaLargura("Motivo", "Motivo", 200, true),
                        ui::ColunaLargura("TIPO_DEVOLUCAO", "Tipo", 110, true)},
                       true);
    Tab_ContaCorrente = pagina("Tab_ContaCorrente", "Conta Corrente", DS_ContaCorrente, DBGrid3,
                               {ui::ColunaLargura("TIPO", "Tipo", 40, true), ui::ColunaLargura("DATA_CRIACAO", "Data Criação", 120, true),
                                ui::ColunaLargura("USUARIO", "Usuário", 90, true), ui::ColunaLargura("DATA", "Liberação", 100, true),
                                ui::ColunaLargura("DOCUMENTO", "Documento", 100, true), ui::ColunaLargura("VALOR", "Comissão", 90, true),
                                ui::ColunaLargura("VALOR_BASE", "Valor Base", 90, true), ui::ColunaLargura("ALIQUOTA_COMISSAO", "Alíquota", 70, true)},
                               false);
    v->addWidget(PageControl1, 1);
    // The footer reads the account query's totals from its current row. An order without account
    // rows therefore leaves these edits empty and not at zero.
    auto* rodape = new QGridLayout;
    campo(DS_ContaCorrente, "VALOR_PEDIDO", "Total Valor Base", rodape, 0, 0);
    campo(DS_ContaCorrente, "VALOR_COMISSAO", "Comissão", rodape, 0, 2);
    campo(DS_ContaCorrente, "EXTORNO_COMISSAO", "Extorno Comissão", rodape, 0, 4);
    v->addLayout(rodape);
    mainLayout()->addWidget(corpo, 1);
    resize(880, 540);
}

// In history mode the handed title and order are used as they are. Otherwise both come from the
// details row, and the handed values serve when it is missing. With title 10 and order 55 in
// history mode, the instructions are those of 10 and the items and account those of 55, even if
// title 10 is linked to another order.
void TF_AprovacaoTituloPagarDetalhe::AbreConsultas()
{
    abre(*Q_Detalhes, "sequencial_titulo_receber", SequencialTituloReceber);
    const double titulo =
        titulo_historico || Q_Detalhes->isEmpty()
            ? SequencialTituloReceber
            : Q_Detalhes->fieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).asFloat();
    abre(*Q_Instrucao, "SEQUENCIAL_TITULO_RECEBER", titulo);
    const double pedido = titulo_historico || Q_Detalhes->isEmpty()
                              ? SequencialPedidoHistorico
                              : Q_Detalhes->fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).asFloat();
    abre(*Q_Comissao, "sequencial_pedido", pedido);
    abre(*Q_ContaCorrente, "sequencial_pedido", pedido);
}

// The queries open on show even if the caller has already called AbreConsultas; that only reads
// them again. The keys must be set before the window is shown.
void TF_AprovacaoTituloPagarDetalhe::FormShow(QObject* Sender)
{
    TF_Consult_Form::FormShow(Sender);
    AbreConsultas();
    PageControl1->setCurrentWidget(Tab_Instrucoes);
    // In history mode the window was opened from the order entry itself, so the way back to that
    // order is closed.
    b_imprime->setEnabled(!titulo_historico);
}

// Creates the title list just to load the one title and run its edit command, which leads to the
// detail window. The list lives until this method returns.
void TF_AprovacaoTituloPagarDetalhe::b_detalheClick(QObject*)
{
    // No approval screen is built: both modes show the handed title.
    auto lista = std::make_unique<TF_Titulo_Receber_Novo>(this);
    F_Titulo_Receber_Novo = lista.get();
    // Declared after the list, so it runs first on the way out, exceptions included: the global
    // pointer is cleared before the object it names is destroyed.
    const auto solta = qScopeGuard([] { F_Titulo_Receber_Novo = nullptr; });
    db::Query& q = *lista->Q_Titulo_Receber;
    q.close();
    q.paramByName(QStringLiteral("EMPRESA")).setAsFloat(EmpresaAtual().toDouble());
    q.paramByName(QStringLiteral("CHAVE")).setAsFloat(SequencialTituloReceber);
    for (const char* p : {"ABERTO", "LIQUIDADO", "VENCIDO"})
        q.paramByName(QString::fromLatin1(p)).setAsString(QStringLiteral("S"));
    q.open();
    TF_Titulo_Receber_Novo_Detalhe* d = F_Titulo_Receber_Novo_Detalhe;
    // Switches the whole detail window off, then gives back the exit button, without which the
    // user could not leave by it. The actions that add or save are hidden as well. It captures the
    // pointer by copy because it is also run later, from the event queue.
    const auto somenteLeitura = [d] {
        HabilitaControles(d, false);
        d->B_Sair->setEnabled(true);
        d->Novo1->setVisible(false);
        d->Grava1->setVisible(false);
        d->b_parcela->setVisible(false);
        d->AdrockDBRadioGroup1->setReadOnly(true);
        d->b_del_instrucao->setEnabled(false);
    };
    if (d) {
        somenteLeitura();
        // The detail's own show enables its controls again: read-only once it has shown.
        new AposMostrar(d, somenteLeitura);
    }
    lista->B_AlteraClick(lista->B_Altera);
}

// The order entry works on the assistant's query, so the assistant is created first and, being
// declared first, destroyed last. Without a details row, order 0 is asked for. Controls are
// switched off before the exit button is switched back on; the reverse order would leave it
// disabled.
void TF_AprovacaoTituloPagarDetalhe::b_imprimeClick(QObject*)
{
    auto assistente = std::make_unique<TF_DevolucaoMercadoriaAssistente>(this);
    auto entrada = std::make_unique<TF_DevolucaoDigitacaoPedido>(assistente.get(), this);
    F_DevolucaoDigitacaoPedido = entrada.get();
    const auto solta = qScopeGuard([] { F_DevolucaoDigitacaoPedido = nullptr; });
    assistente->AbrePedido(Q_Detalhes->isEmpty() ? 0 : Q_Detalhes->fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).asFloat());
    HabilitaControles(entrada.get(), false);
    entrada->B_Sair->setEnabled(true);
    entrada->AlteraRegistro(*assistente->Q_Pedido);
}

} // namespace korva
