#include "shipping/devolucao/U_DevolucaoMercadoriaAssistente.h"

#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/MemTable.h"
#include "db/Query.h"
#include "finance/titulo_receber/U_Titulo_Receber_Novo_Detalhe.h"
#include "finance/titulo_receber/instrucao/U_Instrucao_Titulo.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/NumEdit.h"
#include "shipping/devolucao/U_DevolucaoExportacaoProdutosManual.h"
#include "shipping/devolucao/U_MotivoDevolucao.h"
#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/Dialogs.h"
#include "ui/RadioGroup.h"
#include "ui/SpeedButton.h"
#include "ui/TeclaBusca.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <memory>

namespace korva {

TF_DevolucaoMercadoriaAssistente* F_DevolucaoMercadoriaAssistente = nullptr;

namespace {

const QString kConcluir = QStringLiteral("&Concluir");
const QString kAvancar = QStringLiteral("&Avançar >");
const QString kMotivoVazio = QStringLiteral("É necessário informar o motivo da Devolução! ");
const QString kCancela =
    QStringLiteral("Todo processo já realizado será desfeito! Deseja Continuar o Cancelamento? ");

// The orders of a customer and agent with an open title related to them.
const QString kSqlValidaPedido = QStringLiteral(R"sql(SELECT P.SEQUENCIAL_PEDIDO "Pedido", P.CODIGO_EMPRESA "Empresa",
       P.SEQUENCIAL_ROMANEIO "Romaneio", P.DATA_EMISSAO "Emissão"
  FROM KORVA_VEN.PEDIDO P
 WHERE EXISTS (SELECT 1
                 FROM KORVA_FIN.RELACIONAMENTO_TITULO_RECEBER R
                 JOIN KORVA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER
                WHERE R.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
                  AND T.DATA_BAIXA IS NULL
                  AND T.CODIGO_CLIENTE = :codigo_cliente
                  AND T.CODIGO_REPRESENTANTE = :codigo_representante))sql");

// Entry by key: Enter runs the field's leave check.
class EnterRunsExit : public QObject {
public:
    EnterRunsExit(QWidget* edit, std::function<void()> check) : QObject(edit), m_check(std::move(check))
    {
        edit->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(e)->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter) {
                ui::guard(m_check);
                return true;
            }
        }
        return false;
    }

private:
    std::function<void()> m_check;
};

} // namespace

QString SqlValidaPedido()
{
    return kSqlValidaPedido + QStringLiteral("\n   AND P.SEQUENCIAL_PEDIDO = :sequencial_pedido");
}

QWidget* CriaDevolucaoMercadoriaAssistente(QWidget* Dono)
{
    if (!F_DevolucaoMercadoriaAssistente)
        F_DevolucaoMercadoriaAssistente = new TF_DevolucaoMercadoriaAssistente(Dono);
    return F_DevolucaoMercadoriaAssistente;
}

namespace {
// The receivable detail makes the wizard through the hook it offers.
const bool registrado = [] {
    CriaAssistenteDevolucao = &CriaDevolucaoMercadoriaAssistente;
    return true;
}();
} // namespace

TF_DevolucaoMercadoriaAssistente::TF_DevolucaoMercadoriaAssistente(QWidget* parent) : Form(parent)
{
    (void)registrado;
    setObjectName(QStringLiteral("F_DevolucaoMercadoriaAssistente"));
    setWindowTitle(QStringLiteral("Assistente - Devolução Mercadoria"));
    // Only minimizing is offered on the border.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint);

    Q_ValidaPedido = new db::Query(this);
    Q_ValidaPedido->setObjectName(QStringLiteral("Q_ValidaPedido"));
    Q_ValidaPedido->setSql(SqlValidaPedido());
    Q_PedidoAgrupado = new db::Query(this);
    Q_PedidoAgrupado->setObjectName(QStringLiteral("Q_PedidoAgrupado"));
    // The lowest order of the distribution first.
    Q_PedidoAgrupado->setSql(QStringLiteral(R"sql(SELECT D.SEQUENCIAL_PEDIDO, N.SEQUENCIAL_NOTA_SAIDA, N.NOTA_SAIDA, N.VALOR_TOTAL
  FROM KORVA_VEN.DISTRIBUICAO_PEDIDO D, KORVA_VEN.ITEM_DISTRIBUICAO_PEDIDO IP, KORVA_MAT.NOTA_SAIDA N
 WHERE D.ID_DISTRIBUICAO_PEDIDO = IP.ID_DISTRIBUICAO_PEDIDO
   AND N.SEQUENCIAL_PEDIDO = D.SEQUENCIAL_PEDIDO
   AND IP.SEQUENCIAL_PEDIDO = :sequencial_pedido
   AND EXISTS (SELECT 1
                 FROM KORVA_FIN.TITULO_RECEBER T
                 JOIN KORVA_FIN.RELACIONAMENTO_TITULO_RECEBER R ON R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER
                WHERE R.SEQUENCIAL_PEDIDO = D.SEQUENCIAL_PEDIDO)
 ORDER BY D.SEQUENCIAL_PEDIDO, N.SEQUENCIAL_NOTA_SAIDA)sql"));
    Q_Verifica_Categoria = new db::Query(this);
    Q_Verifica_Categoria->setObjectName(QStringLiteral("Q_Verifica_Categoria"));
    Q_Verifica_Categoria->setSql(QStringLiteral(R"sql(SELECT C.DESCRICAO, C.OPERACAO OPERACAO_CATEGORIA
  FROM KORVA_VEN.PEDIDO P, KORVA_VEN.CATEGORIA_PEDIDO C
 WHERE C.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO
   AND P.SEQUENCIAL_PEDIDO = :sequencial_pedido)sql"));

    criaPedido();
    montaTela();
}

TF_DevolucaoMercadoriaAssistente::~TF_DevolucaoMercadoriaAssistente()
{
    if (F_DevolucaoMercadoriaAssistente == this)
        F_DevolucaoMercadoriaAssistente = nullptr;
}

void TF_DevolucaoMercadoriaAssistente::montaTela()
{
    Notebook1 = new QStackedWidget(this);
    Notebook1->setObjectName(QStringLiteral("Notebook1"));
    struct Pagina {
        QVBoxLayout* conteudo;
        QHBoxLayout* navegacao;
    };
    QList<QVBoxLayout*> conteudos;
    const auto pagina = [this, &conteudos](int n, const QStringList& textos) {
        auto* p = new QWidget(Notebook1);
        p->setObjectName(QStringLiteral("Pagina%1").arg(n));
        auto* v = new QVBoxLayout(p);
        v->setContentsMargins(0, 0, 0, 0);
        auto* branco = new QFrame(p);
        branco->setStyleSheet(QStringLiteral("QFrame { background: white; }"));
        auto* h = new QHBoxLayout(branco);
        auto* figura = new QLabel(branco);
        figura->setFixedSize(90, 150);
        figura->setCursor(Qt::PointingHandCursor);
        figura->setStyleSheet(QStringLiteral("background: #1f4e79;"));
        h->addWidget(figura, 0, Qt::AlignTop);
        auto* conteudo = new QVBoxLayout;
        for (const QString& t : textos) {
            auto* l = new QLabel(t, branco);
            conteudo->addWidget(l);
        }
        h->addLayout(conteudo, 1);
        conteudos << conteudo;
        v->addWidget(branco, 1);
        auto* rodape = new QHBoxLayout;
        rodape->setContentsMargins(8, 6, 8, 6);
        rodape->addStretch(1);
        v->addLayout(rodape);
        Notebook1->addWidget(p);
        return Pagina{conteudo, rodape};
    };
    const auto botao = [this](QBoxLayout* onde, const char* nome, const QString& texto) {
        auto* b = new ui::SpeedButton(texto, this);
        b->setObjectName(QString::fromLatin1(nome));
        b->setMinimumWidth(90);
        onde->addWidget(b);
        return b;
    };
    const auto acao = [&botao](Pagina& p, const char* nome, const QString& texto) {
        auto* h = new QHBoxLayout;
        auto* b = botao(h, nome, texto);
        b->setMinimumWidth(220);
        h->addStretch(1);
        p.conteudo->addSpacing(12);
        p.conteudo->addLayout(h);
        return b;
    };
    const QString voltar = QStringLiteral("< &Voltar");
    const QString cancelar = QStringLiteral("&Cancelar");

    Pagina p0 = pagina(0, {QStringLiteral("Clique no Botão Atualiza Pedido Devolvido para atualizar"),
                           QStringLiteral("os Valores de Desconto e quantidade devolvida no "),
                           QStringLiteral("Pedido que está sendo devolvido."),
                           QStringLiteral("Clique em Avançar  para continuar, e Cancelar para encerrar.")});
    B_GerarPedido = acao(p0, "B_GerarPedido", QStringLiteral("&Atualiza Pedido Devolvido"));
    SpeedButton1 = botao(p0.navegacao, "SpeedButton1", voltar);
    SpeedButton2 = botao(p0.navegacao, "SpeedButton2", kAvancar);
    SpeedButton25 = botao(p0.navegacao, "SpeedButton25", cancelar);

    Pagina p1 = pagina(1, {QStringLiteral("Clique no Botão Instrução para realizar o a Concessão de "),
                           QStringLiteral("Abatimento.")});
    B_Instrucao = acao(p1, "B_Instrucao", QStringLiteral("&Instrução"));
    SpeedButton3 = botao(p1.navegacao, "SpeedButton3", kConcluir);
    SpeedButton5 = botao(p1.navegacao, "SpeedButton5", voltar);
    SpeedButton26 = botao(p1.navegacao, "SpeedButton26", cancelar);

    Pagina p2 = pagina(2, {QStringLiteral("Clique no Botão Instrução para realizar o a Devolução "),
                           QStringLiteral("Integral.")});
    SpeedButton6 = acao(p2, "SpeedButton6", QStringLiteral("&Instrução"));
    SpeedButton7 = botao(p2.navegacao, "SpeedButton7", kAvancar);
    SpeedButton9 = botao(p2.navegacao, "SpeedButton9", voltar);
    SpeedButton28 = botao(p2.navegacao, "SpeedButton28", cancelar);

    Pagina p3 = pagina(3, {QStringLiteral("Clique no Botão Baixa Título para efetuar a Baixa do(s) "),
                           QStringLiteral("Título(s).")});
    B_BaixaTitulo = acao(p3, "B_BaixaTitulo", QStringLiteral("&Baixa Título"));
    SpeedButton10 = botao(p3.navegacao, "SpeedButton10", kConcluir);
    SpeedButton12 = botao(p3.navegacao, "SpeedButton12", voltar);
    SpeedButton29 = botao(p3.navegacao, "SpeedButton29", cancelar);

    Pagina p4 = pagina(4, {QStringLiteral("Clique no Botão Gerar Pedido para Gerar um Novo Pedido"),
                           QStringLiteral("para os produtos devolvidos.")});
    b_Pedido = acao(p4, "b_Pedido", QStringLiteral("&Gerar Pedido"));
    SpeedButton15 = botao(p4.navegacao, "SpeedButton15", kAvancar);
    SpeedButton16 = botao(p4.navegacao, "SpeedButton16", voltar);
    SpeedButton27 = botao(p4.navegacao, "SpeedButton27", cancelar);

    Pagina p5 = pagina(5, {QStringLiteral("Clique no Botão Instrução para realizar a Instrução desejada.")});
    SpeedButton4 = acao(p5, "SpeedButton4", QStringLiteral("&Instrução"));
    SpeedButton8 = botao(p5.navegacao, "SpeedButton8", kConcluir);
    SpeedButton11 = botao(p5.navegacao, "SpeedButton11", voltar);
    SpeedButton30 = botao(p5.navegacao, "SpeedButton30", cancelar);

    Pagina p6 = pagina(6, {QStringLiteral("Informe o motivo da Devolução:")});
    {
        auto* h = new QHBoxLayout;
        auto* l = new QLabel(QStringLiteral("Motivo"), this);
        CurrencyEdit1 = new TNumEdit(this);
        CurrencyEdit1->setObjectName(QStringLiteral("CurrencyEdit1"));
        CurrencyEdit1->SetDecimals(0);
        CurrencyEdit1->setFixedWidth(80);
        l->setBuddy(CurrencyEdit1);
        SpeedButton17 = new ui::SpeedButton(QStringLiteral("..."), this);
        SpeedButton17->setObjectName(QStringLiteral("SpeedButton17"));
        SpeedButton21 = new ui::SpeedButton(QStringLiteral("Motivos"), this);
        SpeedButton21->setObjectName(QStringLiteral("SpeedButton21"));
        Label16 = new QLabel(this);
        Label16->setObjectName(QStringLiteral("Label16"));
        h->addWidget(l);
        h->addWidget(CurrencyEdit1);
        h->addWidget(SpeedButton17);
        h->addWidget(SpeedButton21);
        h->addWidget(Label16, 1);
        p6.conteudo->addLayout(h);
    }
    SpeedButton14 = botao(p6.navegacao, "SpeedButton14", QStringLiteral("&Avançar>"));
    SpeedButton13 = botao(p6.navegacao, "SpeedButton13", cancelar);

    Pagina p7 = pagina(7, {QStringLiteral("Clique no botão abaixo para lançar o Título a Receber:")});
    SpeedButton20 = acao(p7, "SpeedButton20", QStringLiteral("&Título a Receber"));
    SpeedButton18 = botao(p7.navegacao, "SpeedButton18", kConcluir);
    SpeedButton19 = botao(p7.navegacao, "SpeedButton19", voltar);
    SpeedButton31 = botao(p7.navegacao, "SpeedButton31", cancelar);

    Pagina p8 = pagina(8, {QStringLiteral("Se desejar tranportar os Produtos Expedidos do Pedido"),
                           QStringLiteral("Devolvido para o Pedido a ser Refaturado, clique no"),
                           QStringLiteral("botão abaixo.")});
    SpeedButton22 = acao(p8, "SpeedButton22", QStringLiteral("Exportação dos Produtos Expedidos"));
    b_ExpManual = acao(p8, "b_ExpManual", QStringLiteral("Exportação dos Produtos - Manual"));
    SpeedButton23 = botao(p8.navegacao, "SpeedButton23", kAvancar);
    SpeedButton24 = botao(p8.navegacao, "SpeedButton24", voltar);
    SpeedButton32 = botao(p8.navegacao, "SpeedButton32", cancelar);

    Pagina p9 = pagina(9, {QStringLiteral("Clique no Botão Instrução para realizar a Concessão de "),
                           QStringLiteral("Abatimento, ou no Botão Titulo Pagar para fazer um "),
                           QStringLiteral("lançamento no valor do desconto.")});
    SpeedButton33 = acao(p9, "SpeedButton33", QStringLiteral("&Instrução"));
    SpeedButton37 = acao(p9, "SpeedButton37", QStringLiteral("&Título Pagar"));
    SpeedButton34 = botao(p9.navegacao, "SpeedButton34", kConcluir);
    SpeedButton35 = botao(p9.navegacao, "SpeedButton35", voltar);
    SpeedButton36 = botao(p9.navegacao, "SpeedButton36", cancelar);

    Pagina p10 = pagina(10, {QStringLiteral("Informe o Pedido de Venda para Abatimento:")});
    {
        auto* h = new QHBoxLayout;
        auto* l = new QLabel(QStringLiteral("Pedido"), this);
        CurrencyEdit2 = new TNumEdit(this);
        CurrencyEdit2->setObjectName(QStringLiteral("CurrencyEdit2"));
        CurrencyEdit2->SetDecimals(0);
        CurrencyEdit2->setFixedWidth(100);
        l->setBuddy(CurrencyEdit2);
        SpeedButton38 = new ui::SpeedButton(QStringLiteral("..."), this);
        SpeedButton38->setObjectName(QStringLiteral("SpeedButton38"));
        h->addWidget(l);
        h->addWidget(CurrencyEdit2);
        h->addWidget(SpeedButton38);
        h->addStretch(1);
        p10.conteudo->addLayout(h);
    }
    SpeedButton39 = botao(p10.navegacao, "SpeedButton39", kAvancar);
    SpeedButton40 = botao(p10.navegacao, "SpeedButton40", voltar);
    SpeedButton41 = botao(p10.navegacao, "SpeedButton41", cancelar);

    Pagina p11 = pagina(11, {});
    cxRadioGroup1 = new ui::RadioGroup(QString(), this);
    cxRadioGroup1->setObjectName(QStringLiteral("cxRadioGroup1"));
    cxRadioGroup1->setItems({QStringLiteral("Instrução"), QStringLiteral("Título a Pagar")});
    cxRadioGroup1->setItemIndex(0);
    p11.conteudo->addWidget(cxRadioGroup1);
    SpeedButton42 = botao(p11.navegacao, "SpeedButton42", kAvancar);
    SpeedButton43 = botao(p11.navegacao, "SpeedButton43", voltar);
    SpeedButton44 = botao(p11.navegacao, "SpeedButton44", cancelar);

    for (QVBoxLayout* c : conteudos)
        c->addStretch(1);
    mainLayout()->addWidget(Notebook1, 1);
    resize(620, 320);

    const auto liga = [this](ui::SpeedButton* b, void (TF_DevolucaoMercadoriaAssistente::*h)(QObject*)) {
        ui::on(b, &QAbstractButton::clicked, this, [this, b, h] { (this->*h)(b); });
    };
    using T = TF_DevolucaoMercadoriaAssistente;
    liga(B_GerarPedido, &T::B_GerarPedidoClick);
    liga(SpeedButton1, &T::SpeedButton1Click);
    liga(SpeedButton2, &T::SpeedButton2Click);
    liga(B_Instrucao, &T::B_InstrucaoClick);
    liga(SpeedButton4, &T::B_InstrucaoClick);
    liga(SpeedButton33, &T::B_InstrucaoClick);
    liga(SpeedButton3, &T::SpeedButton3Click);
    liga(SpeedButton5, &T::SpeedButton5Click);
    liga(SpeedButton11, &T::SpeedButton5Click);
    liga(SpeedButton35, &T::SpeedButton5Click);
    liga(SpeedButton6, &T::SpeedButton6Click);
    liga(SpeedButton7, &T::SpeedButton7Click);
    liga(SpeedButton9, &T::SpeedButton9Click);
    liga(B_BaixaTitulo, &T::B_BaixaTituloClick);
    liga(SpeedButton12, &T::SpeedButton12Click);
    liga(SpeedButton15, &T::SpeedButton15Click);
    liga(SpeedButton16, &T::SpeedButton16Click);
    liga(SpeedButton14, &T::SpeedButton14Click);
    liga(SpeedButton17, &T::SpeedButton17Click);
    liga(SpeedButton21, &T::SpeedButton21Click);
    liga(SpeedButton20, &T::SpeedButton20Click);
    liga(SpeedButton19, &T::SpeedButton19Click);
    liga(SpeedButton23, &T::SpeedButton23Click);
    liga(SpeedButton24, &T::SpeedButton24Click);
    liga(SpeedButton38, &T::SpeedButton38Click);
    liga(SpeedButton39, &T::SpeedButton39Click);
    liga(SpeedButton40, &T::SpeedButton40Click);
    liga(SpeedButton42, &T::SpeedButton42Click);
    liga(SpeedButton43, &T::SpeedButton43Click);
    liga(SpeedButton13, &T::SpeedButton13Click);
    for (ui::SpeedButton* b : {SpeedButton25, SpeedButton26, SpeedButton27, SpeedButton28, SpeedButton29,
                               SpeedButton30, SpeedButton31, SpeedButton32, SpeedButton36, SpeedButton41, SpeedButton44})
        liga(b, &T::SpeedButton25Click);
    for (ui::SpeedButton* b : {SpeedButton10, SpeedButton8, SpeedButton18, SpeedButton34})
        ui::on(b, &QAbstractButton::clicked, this, [this] { Conclui(); });
    ui::on(SpeedButton37, &QAbstractButton::clicked, this, [this] { TituloPagar(9); });
    // The box transfers: moved boxes, or typed quantities.
    liga(b_Pedido, &T::b_PedidoClick);
    liga(SpeedButton22, &T::SpeedButton22Click);
    ui::on(b_ExpManual, &QAbstractButton::clicked, this, [this] {
        auto tela = std::make_unique<TF_DevolucaoExportacaoProdutosManual>(this);
        ui::Dialogs::instance().showModal(tela.get());
    });

    CurrencyEdit1->onExit = [this](QObject* s) { CurrencyEdit1Exit(s); };
    CurrencyEdit2->onExit = [this](QObject* s) { CurrencyEdit2Exit(s); };
    ui::ligaTeclaBusca(CurrencyEdit1, SpeedButton17);
    ui::ligaTeclaBusca(CurrencyEdit2, SpeedButton38);
    new EnterRunsExit(CurrencyEdit1, [this] { CurrencyEdit1Exit(CurrencyEdit1); });
    // No other control of page 10 takes the focus: Enter checks the typed order.
    new EnterRunsExit(CurrencyEdit2, [this] { CurrencyEdit2Exit(CurrencyEdit2); });
}

int TF_DevolucaoMercadoriaAssistente::tipo() const
{
    return Contexto ? Contexto->tipo : -1;
}

bool TF_DevolucaoMercadoriaAssistente::integral() const
{
    return Contexto && Contexto->extensao == TContextoDevolucao::Integral;
}

double TF_DevolucaoMercadoriaAssistente::motivo() const
{
    return CurrencyEdit1->Value();
}

int TF_DevolucaoMercadoriaAssistente::Pagina() const
{
    return Notebook1->currentIndex();
}

void TF_DevolucaoMercadoriaAssistente::vaiPara(int Pagina)
{
    Notebook1->setCurrentIndex(Pagina);
}

void TF_DevolucaoMercadoriaAssistente::showEvent(QShowEvent* event)
{
    Form::showEvent(event);
    if (!event->spontaneous())
        ui::guard([this] { FormShow(this); });
}

void TF_DevolucaoMercadoriaAssistente::FormShow(QObject*)
{
    m_fechando = false;
    sequencial_pedido_abatimento = 0;
    atualiza_item = false;
    B_GerarPedido->setEnabled(true);
    if (tipo() == TContextoDevolucao::Instrucoes) {
        vaiPara(5);
        SpeedButton11->setEnabled(false);
        SpeedButton8->setText(kConcluir);
        SpeedButton8->setEnabled(false);
    } else {
        vaiPara(6);
        SpeedButton14->setEnabled(false);
    }
    SpeedButton1->setEnabled(false);
    if (Contexto)
        Contexto->AssistenteAtivo = 1;
}

// Closing by the title bar is not offered; only the wizard's own steps close it.
void TF_DevolucaoMercadoriaAssistente::closeEvent(QCloseEvent* event)
{
    if (!m_fechando) {
        event->ignore();
        return;
    }
    Form::closeEvent(event);
}

void TF_DevolucaoMercadoriaAssistente::fecha(bool Concluido)
{
    if (Contexto)
        Contexto->AssistenteConcluido = Concluido;
    m_fechando = true;
    done(Concluido ? Accepted : Rejected);
    close();
}

void TF_DevolucaoMercadoriaAssistente::Conclui()
{
    fecha(true);
}

void TF_DevolucaoMercadoriaAssistente::cancela(bool Pergunta)
{
    if (Pergunta &&
        ui::Dialogs::instance().message(kCancela, ui::MsgType::Warning, ui::Yes | ui::No) != ui::Yes)
        return;
    // Every worked item goes back through the returns screen's removal.
    if (Contexto && Contexto->Q_WorkItemPedido && Contexto->RemoveItem) {
        db::MemTable& itens = *Contexto->Q_WorkItemPedido;
        itens.first();
        while (!itens.isEmpty()) {
            const int antes = itens.recordCount();
            Contexto->RemoveItem();
            if (itens.recordCount() >= antes)
                break;
            itens.first();
        }
    }
    fecha(false);
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton25Click(QObject*)
{
    cancela(true);
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton13Click(QObject*)
{
    cancela(false);
}

// ---- Page 6: the reason ----

void TF_DevolucaoMercadoriaAssistente::CurrencyEdit1Exit(QObject*)
{
    if (motivo() == 0) {
        ui::Dialogs::instance().message(kMotivoVazio, ui::MsgType::Information, ui::Ok);
        CurrencyEdit1->setFocus();
        ui::Abort();
    }
    Label16->setText(BuscaValor(QStringLiteral("KORVA_VEN.MOTIVO_DEVOLUCAO_VENDA"), QStringLiteral("DESCRICAO"),
                                QStringLiteral("CODIGO_MOTIVO_DEVOLUCAO_VENDA"), {}, motivo())
                         .toString());
    SpeedButton14->setEnabled(true);
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton17Click(QObject*)
{
    CurrencyEdit1->setFocus();
    if (!F_PesquisaGlobal2)
        F_PesquisaGlobal2 = new TF_PesquisaGlobal2();
    const QVariant v = F_PesquisaGlobal2->Open(
        QStringLiteral("select /* PRG #5123 */ codigo_motivo_devolucao_venda \"Código\", descricao \"Descrição\" "
                       "from korva_ven.motivo_devolucao_venda"),
        1, 2, 1, pgWordSearch);
    if (v.isNull() || !v.isValid())
        return;
    CurrencyEdit1->SetValue(v.toDouble());
    CurrencyEdit1Exit(CurrencyEdit1);
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton21Click(QObject*)
{
    auto motivos = std::make_unique<TF_MotivoDevolucao>(this);
    F_MotivoDevolucao = motivos.get();
    ui::Dialogs::instance().showModal(motivos.get());
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton14Click(QObject*)
{
    switch (tipo()) {
    case 0:
    case 1:
    case 3:
    case 4:
    case 6:
    case 7:
        vaiPara(0);
        SpeedButton1->setEnabled(true);
        SpeedButton2->setEnabled(false);
        break;
    case 8:
        vaiPara(10);
        SpeedButton39->setEnabled(false);
        SpeedButton40->setEnabled(true);
        SpeedButton41->setEnabled(true);
        break;
    default:
        break;
    }
}

// ---- Page 10: the abatement order ----

double TF_DevolucaoMercadoriaAssistente::representante() const
{
    return BuscaValor(QStringLiteral("KORVA_VEN.PEDIDO"), QStringLiteral("CODIGO_REPRESENTANTE"),
                      QStringLiteral("SEQUENCIAL_PEDIDO"), {}, Contexto ? Contexto->sequencialPedido : 0)
        .toDouble();
}

void TF_DevolucaoMercadoriaAssistente::CurrencyEdit2Exit(QObject*)
{
    const double valor = CurrencyEdit2->Value();
    if (valor <= 0)
        return;
    db::Query& q = *Q_ValidaPedido;
    q.close();
    q.paramByName(QStringLiteral("codigo_cliente")).setAsFloat(Contexto ? Contexto->CodigoCliente : 0);
    q.paramByName(QStringLiteral("codigo_representante")).setAsFloat(representante());
    q.paramByName(QStringLiteral("sequencial_pedido")).setAsFloat(valor);
    q.open();
    if (!q.isEmpty()) {
        sequencial_pedido_abatimento = valor;
        SpeedButton39->setEnabled(true);
    } else {
        SpeedButton39->setEnabled(false);
    }
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton38Click(QObject*)
{
    CurrencyEdit2->setFocus();
    if (!F_PesquisaGlobal2)
        F_PesquisaGlobal2 = new TF_PesquisaGlobal2();
    // The customer and the agent are bound: the dialog keeps the values of
    // the parameters its wrapped text still names.
    db::Query& q = *F_PesquisaGlobal2->Query;
    q.close();
    q.setSql(kSqlValidaPedido);
    q.paramByName(QStringLiteral("codigo_cliente")).setAsFloat(Contexto ? Contexto->CodigoCliente : 0);
    q.paramByName(QStringLiteral("codigo_representante")).setAsFloat(representante());
    const QVariant v = F_PesquisaGlobal2->Open(kSqlValidaPedido, 1, 1, 1, pgWordSearch);
    if (v.isNull() || !v.isValid())
        return;
    CurrencyEdit2->SetValue(v.toDouble());
    CurrencyEdit2Exit(CurrencyEdit2);
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton39Click(QObject*)
{
    vaiPara(0);
    SpeedButton1->setEnabled(true);
    SpeedButton2->setEnabled(false);
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton40Click(QObject*)
{
    vaiPara(6);
    SpeedButton16->setEnabled(false);
    SpeedButton15->setEnabled(true);
}

// ---- The other pages ----

void TF_DevolucaoMercadoriaAssistente::SpeedButton1Click(QObject*)
{
    vaiPara(6);
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton2Click(QObject*)
{
    switch (tipo()) {
    case 0:
    case 3:
        vaiPara(1);
        SpeedButton5->setEnabled(true);
        SpeedButton3->setText(kConcluir);
        SpeedButton3->setEnabled(false);
        break;
    case 1:
        vaiPara(4);
        SpeedButton16->setEnabled(true);
        SpeedButton15->setText(kAvancar);
        SpeedButton15->setEnabled(false);
        break;
    case 6:
        vaiPara(9);
        SpeedButton33->setEnabled(true);
        SpeedButton37->setEnabled(true);
        break;
    case 4: {
        db::Query& q = *Q_Verifica_Categoria;
        q.close();
        q.paramByName(QStringLiteral("sequencial_pedido")).setAsFloat(Contexto->sequencialPedido);
        q.open();
        if (!q.isEmpty() && q.fieldByName(QStringLiteral("OPERACAO_CATEGORIA")).asString() == QLatin1String("B")) {
            Conclui();
        } else {
            vaiPara(1);
            SpeedButton3->setText(kAvancar);
            SpeedButton3->setEnabled(false);
        }
        break;
    }
    case 7:
        if (SpeedButton2->text() != kConcluir)
            TituloPagar(0);
        else
            Conclui();
        break;
    case 8:
        vaiPara(5);
        SpeedButton11->setEnabled(true);
        SpeedButton8->setText(kConcluir);
        SpeedButton8->setEnabled(false);
        break;
    default:
        break;
    }
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton3Click(QObject*)
{
    if (SpeedButton3->text() == kConcluir) {
        Conclui();
        return;
    }
    vaiPara(7);
    SpeedButton18->setEnabled(false);
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton5Click(QObject*)
{
    switch (tipo()) {
    case 1:
        vaiPara(11);
        break;
    case 0:
    case 3:
    case 4:
    case 6:
    case 7:
    case 8:
        vaiPara(0);
        break;
    default:
        break;
    }
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton7Click(QObject*)
{
    vaiPara(3);
    SpeedButton12->setEnabled(true);
    SpeedButton10->setEnabled(false);
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton9Click(QObject*)
{
    if (tipo() == 1 && integral())
        vaiPara(4);
    else if (tipo() == 0 && integral())
        vaiPara(0);
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton12Click(QObject*)
{
    vaiPara(2);
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton15Click(QObject*)
{
    vaiPara(8);
    b_ExpManual->setVisible(BuscaConfig(QStringLiteral("CALCULO_FATURAMENTO")).toString() ==
                            QLatin1String("METODO_E"));
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton16Click(QObject*)
{
    if (tipo() == 1)
        vaiPara(0);
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton19Click(QObject*)
{
    vaiPara(1);
    SpeedButton5->setEnabled(true);
    SpeedButton3->setEnabled(false);
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton23Click(QObject*)
{
    if (tipo() == 1) {
        vaiPara(11);
        for (ui::SpeedButton* b : {SpeedButton42, SpeedButton43, SpeedButton44})
            b->setEnabled(true);
    } else if (tipo() == 0 && integral()) {
        vaiPara(2);
        SpeedButton9->setEnabled(true);
        SpeedButton7->setEnabled(false);
    } else if (tipo() == 7) {
        vaiPara(1);
        SpeedButton5->setEnabled(true);
        SpeedButton3->setText(kConcluir);
        SpeedButton3->setEnabled(false);
    }
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton24Click(QObject*)
{
    vaiPara(4);
    SpeedButton16->setEnabled(false);
    SpeedButton15->setEnabled(true);
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton42Click(QObject*)
{
    if (SpeedButton42->text() == kConcluir) {
        Conclui();
        if (Contexto)
            Contexto->AssistenteAtivo = 0;
        return;
    }
    if (tipo() != 1)
        return;
    if (cxRadioGroup1->itemIndex() == 0) {
        vaiPara(1);
        SpeedButton5->setEnabled(true);
        SpeedButton3->setText(kConcluir);
        SpeedButton3->setEnabled(false);
    } else {
        TituloPagar(11);
    }
}

void TF_DevolucaoMercadoriaAssistente::SpeedButton43Click(QObject*)
{
    vaiPara(8);
}

} // namespace korva
