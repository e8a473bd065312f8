/*
 * Shows how far a truck's weighed net is from the gross weight of its load lists, and takes the
 * release of that difference. The figures come from queries held by the VerificaPesagem passed in,
 * which must be open before the dialog is shown; MostraValores copies them into labels through a
 * table of bindings that setupUi builds. A release goes through login, permission check, fresh
 * totals and the justification dialog, in that order, and an Accepted there makes this dialog
 * Accepted too. Closing the dialog closes the two weighing queries, so their rows can't be read
 * afterwards without reopening them.
 */
#include "billing/execucao/U_VerificaPeso.h"

#include "billing/execucao/U_PesagemJustificativaDivergenciaCarregamento.h"
#include "billing/execucao/VerificaPesagem.h"
#include "db/Format.h"
#include "db/Query.h"
#include "forms/U_Verifica_Senha.h"
#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/Dialogs.h"
#include "ui/Edit.h"
#include "ui/SpeedButton.h"

#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include <memory>

namespace korva {

// Points at the dialog while it is alive: VerificaPesagem::Executa sets it before showing the
// dialog and the destructor clears it.
TF_VerificaPeso* F_VerificaPeso = nullptr;

namespace {

const QString kSqlFuncionario = QStringLiteral(R"sql(SELECT /*PRG# 4405*/ LIBERA_CARREGAMENTO_DIVERGENTE
  FROM KORVA_RH.FUNCIONARIO
 WHERE USERNAME = :USERNAME)sql");

const QString kSemPermissao = QStringLiteral("Usuário sem permissão para Liberar Divergência de Peso!");

} // namespace

// The dialog keeps a reference to pesagem and takes no ownership, so that object must outlive it.
TF_VerificaPeso::TF_VerificaPeso(VerificaPesagem& pesagem, QWidget* parent) : TF_Single_Form5(parent), m_pesagem(pesagem)
{
    setupUi();
}

TF_VerificaPeso::~TF_VerificaPeso()
{
    // Cleared only when it still points here, so destroying an older dialog can't wipe the pointer
    // to a newer one.
    if (F_VerificaPeso == this)
        F_VerificaPeso = nullptr;
}

// Adds a caption and value row to the group and records which dataset column feeds the label. The
// label stays blank until MostraValores runs, since the queries need not be open at construction.
QLabel* TF_VerificaPeso::campo(QWidget* grupo, const QString& legenda, db::Dataset* ds, const QString& nomeCampo,
                               bool negrito, const QString& sufixo)
{
    auto* valor = new QLabel(grupo);
    valor->setObjectName(QStringLiteral("lbl_") + nomeCampo);
    if (negrito) {
        QFont f = valor->font();
        f.setBold(true);
        valor->setFont(f);
    }
    // The cast is unchecked, so grupo must have a QFormLayout, as the groups made by the lambda in
    // setupUi do.
    static_cast<QFormLayout*>(grupo->layout())->addRow(legenda, valor);
    m_ligacoes.push_back({valor, ds, nomeCampo, sufixo});
    return valor;
}

void TF_VerificaPeso::setupUi()
{
    setObjectName(QStringLiteral("F_VerificaPeso"));
    setWindowTitle(QStringLiteral("Verificação de Pesos"));

    btnLiberarDivergencia = Band.addButton(QStringLiteral("btnLiberarDivergencia"), QStringLiteral("Liberar Divergência"));
    ui::on(btnLiberarDivergencia, &QAbstractButton::clicked, this,
           [this] { btnLiberarDivergenciaClick(btnLiberarDivergencia); });

    auto grupo = [this](const QString& titulo) {
        auto* g = new QGroupBox(titulo, this);
        g->setLayout(new QFormLayout);
        mainLayout()->addWidget(g);
        return g;
    };
    db::Query* pesagem = m_pesagem.Q_Pesagem;
    db::Query* romaneios = m_pesagem.Q_PesoRomaneios;

    QGroupBox* g = grupo(QStringLiteral("Pesagem"));
    campo(g, QStringLiteral("Pesagem"), pesagem, QStringLiteral("PESAGEM"));
    campo(g, QStringLiteral("Peso Líquido"), pesagem, QStringLiteral("PESO_LIQUIDO_PESAGEM"), true);
    campo(g, QStringLiteral("Tara"), pesagem, QStringLiteral("TARA_PESAGEM"));
    campo(g, QStringLiteral("Peso Bruto"), pesagem, QStringLiteral("PESO_BRUTO_PESAGEM"));

    g = grupo(QStringLiteral("Romaneio a Faturar"));
    campo(g, QStringLiteral("Romaneio"), pesagem, QStringLiteral("ROMANEIO"));
    campo(g, QStringLiteral("Peso Ganchos"), pesagem, QStringLiteral("QUANTIDADE_GANCHO"));
    campo(g, QStringLiteral("Peso Pallet"), pesagem, QStringLiteral("QUANTIDADE_PALLET"));
    campo(g, QStringLiteral("Peso Líquido"), pesagem, QStringLiteral("PESO_LIQUIDO_ROMANEIO"));
    campo(g, QStringLiteral("Qtde. Caixas"), pesagem, QStringLiteral("QTDE_CAIXAS_ROMANEIO"));
    campo(g, QStringLiteral("Peso Bruto"), pesagem, QStringLiteral("PESO_BRUTO_ROMANEIO"));

    g = grupo(QStringLiteral("Romaneios da Mesma Pesagem"));
    // Some column names occur in both queries: ROMANEIO is bound above to Q_Pesagem and again in
    // this group to Q_PesoRomaneios. Bindings are therefore not unique by name, and their order
    // decides which one texto finds.
    campo(g, QStringLiteral("Peso Ganchos"), romaneios, QStringLiteral("PESO_TOTAL_GANCHO"));
    campo(g, QStringLiteral("Peso Pallet"), romaneios, QStringLiteral("PESO_TOTAL_PALLET"));
    campo(g, QStringLiteral("Peso Líquido"), romaneios, QStringLiteral("QUANTIDADE_PESO"));
    campo(g, QStringLiteral("Qtde. Caixas"), romaneios, QStringLiteral("QUANTIDADE_EXPEDIDO"));
    campo(g, QStringLiteral("Peso Bruto"), romaneios, QStringLiteral("PESO_TOTAL_EXPEDIDO"), true);
    campo(g, QStringLiteral("Romaneios"), romaneios, QStringLiteral("ROMANEIO"));

    gbDiferenca = grupo(QStringLiteral("Diferença"));
    gbDiferenca->setObjectName(QStringLiteral("gbDiferenca"));
    // Made by hand instead of through campo because no column holds this value; FormShow computes
    // it and sets the text.
    lbl_dif_peso_bruto = new QLabel(gbDiferenca);
    lbl_dif_peso_bruto->setObjectName(QStringLiteral("lbl_dif_peso_bruto"));
    QFont negrito = lbl_dif_peso_bruto->font();
    negrito.setBold(true);
    lbl_dif_peso_bruto->setFont(negrito);
    lbl_dif_peso_bruto->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    static_cast<QFormLayout*>(gbDiferenca->layout())
        ->addRow(QStringLiteral("(Peso Líquido da Pesagem - Peso Bruto dos Romaneios)"), lbl_dif_peso_bruto);

    // Carries the same title as the group above because FormShow leaves just one of the two
    // visible.
    gbDiferencaLocalEmbarque = grupo(QStringLiteral("Diferença"));
    gbDiferencaLocalEmbarque->setObjectName(QStringLiteral("gbDiferencaLocalEmbarque"));
    const QString kg = QStringLiteral(" kg");
    campo(gbDiferencaLocalEmbarque, QStringLiteral("Caixaria"), pesagem, QStringLiteral("DIFERENCA_PESO_CAIXARIA"),
          false, kg);
    campo(gbDiferencaLocalEmbarque, QStringLiteral("Tendal"), pesagem, QStringLiteral("DIFERENCA_PESO_TENDAL"), false,
          kg);
    auto* regua = new QFrame(gbDiferencaLocalEmbarque);
    regua->setFrameShape(QFrame::HLine);
    static_cast<QFormLayout*>(gbDiferencaLocalEmbarque->layout())->addRow(regua);
    campo(gbDiferencaLocalEmbarque, QStringLiteral("Total"), pesagem, QStringLiteral("DIFERENCA_PESO"), false, kg);

    Q_Funcionario = new db::Query(this);
    Q_Funcionario->setObjectName(QStringLiteral("Q_Funcionario"));
    Q_Funcionario->setSql(kSqlFuncionario);
}

// Can be called again after a query is reopened. A closed or empty dataset, or a column that isn't
// there, gives an empty text, and that is still written so no value from an earlier row remains.
void TF_VerificaPeso::MostraValores()
{
    for (const Ligacao& l : m_ligacoes) {
        QString t;
        if (l.ds->active() && !l.ds->isEmpty())
            if (db::Field* f = l.ds->findField(l.campo))
                t = f->displayText() + l.sufixo;
        l.label->setText(t);
    }
}

// Returns the first binding with that name, so "ROMANEIO" gives the load list of Q_Pesagem and not
// the joined list of the weighing. The computed difference has no binding and is matched by its
// label's name; an unknown name gives an empty string.
QString TF_VerificaPeso::texto(const QString& nomeCampo) const
{
    for (const Ligacao& l : m_ligacoes)
        if (l.campo == nomeCampo)
            return l.label->text();
    return nomeCampo == QStringLiteral("lbl_dif_peso_bruto") ? lbl_dif_peso_bruto->text() : QString();
}

void TF_VerificaPeso::FormShow(QObject* Sender)
{
    TF_Single_Form5::FormShow(Sender);
    db::Query* pesagem = m_pesagem.Q_Pesagem;
    const double liquido =
        pesagem->isEmpty() ? 0 : pesagem->fieldByName(QStringLiteral("PESO_LIQUIDO_PESAGEM")).asFloat();
    // Repeats the subtraction made in VerificaPesagem::Executa, so the sign means the same: 10000
    // weighed against 9940 shipped gives 60, and 9900 gives -40. The totals need no test for empty
    // because their query aggregates into one row.
    m_diferenca = liquido - m_pesagem.Q_PesoRomaneios->fieldByName(QStringLiteral("PESO_TOTAL_EXPEDIDO")).asFloat();
    lbl_dif_peso_bruto->setText(db::formatFloat(QStringLiteral("###,###,##0.000"), m_diferenca));
    MostraValores();

    // The query sets this column to 1 when a partial gross weight above zero was recorded, which
    // is when the differences per loading place can be worked out.
    const bool porLocal =
        !pesagem->isEmpty() && pesagem->fieldByName(QStringLiteral("PESAGEM_LOCAL_EMBARQUE")).asInteger() == 1;
    QGroupBox* escondido = porLocal ? gbDiferenca : gbDiferencaLocalEmbarque;
    const int altura = escondido->sizeHint().height();
    gbDiferenca->setVisible(!porLocal);
    gbDiferencaLocalEmbarque->setVisible(porLocal);
    // Takes the hidden group's height off the window without going below the minimum: at height
    // 600, with a hidden group of 80 and a minimum of 480, the result is 520.
    resize(width(), qMax(minimumSizeHint().height(), height() - altura));
}

void TF_VerificaPeso::FormClose(QObject*)
{
    m_pesagem.Q_Pesagem->close();
    m_pesagem.Q_PesoRomaneios->close();
}

// QDialog sends both accept and reject through done, so the queries are closed whichever way the
// dialog ends.
void TF_VerificaPeso::done(int r)
{
    ui::guard([this] { FormClose(this); });
    TF_Single_Form5::done(r);
}

void TF_VerificaPeso::btnLiberarDivergenciaClick(QObject*)
{
    // The login form has to live until the end of the release, because the justification dialog
    // works through a connection that is a member of it.
    auto login = std::make_unique<TF_Verifica_Senha>(this);
    F_Verifica_Senha = login.get();
    ui::Dialogs::instance().showModal(login.get());
    if (!login->Conectou)
        return;
    // The typed user, in capitals as the names are kept.
    const QString usuario = login->Usuario->text().toUpper();

    Q_Funcionario->close();
    Q_Funcionario->paramByName(QStringLiteral("USERNAME")).setAsString(usuario);
    Q_Funcionario->open();
    // A user name with no employee row is refused in the same way as a flag that is null or other
    // than 1.
    if (Q_Funcionario->isEmpty() ||
        Q_Funcionario->fieldByName(QStringLiteral("LIBERA_CARREGAMENTO_DIVERGENTE")).asInteger() != 1) {
        ui::Dialogs::instance().warning(kSemPermissao);
        return;
    }

    // Rereads the load lists, which may have changed while the dialog was open. It also reopens
    // the fleet bounds that LimiteMaior and LimiteMenor read below.
    m_pesagem.AbrePesoRomaneios();
    MostraValores();

    auto justificativa = std::make_unique<TF_PesagemJustificativaDivergenciaCarregamento>(this);
    F_PesagemJustificativaDivergenciaCarregamento = justificativa.get();
    justificativa->confirmador = &login->Database_Login;
    TDadosJustificativa& d = justificativa->dadosJustificativa;
    db::Query* pesagem = m_pesagem.Q_Pesagem;
    db::Query* romaneios = m_pesagem.Q_PesoRomaneios;
    d.codigoEmpresa = m_pesagem.romaneio().CODIGO_EMPRESA;
    d.tipo = u'P';
    d.idPesagem = pesagem->isEmpty() ? 0 : pesagem->fieldByName(QStringLiteral("ID_PESAGEM")).asFloat();
    d.pesagem1 = pesagem->isEmpty() ? 0 : pesagem->fieldByName(QStringLiteral("PESO_LIQUIDO_PESAGEM")).asFloat();
    d.pesagem2 = romaneios->fieldByName(QStringLiteral("PESO_TOTAL_EXPEDIDO")).asFloat();
    d.diferenca = m_diferenca;
    d.romaneio = romaneios->fieldByName(QStringLiteral("ROMANEIO")).asString();
    d.limiteMaior = m_pesagem.LimiteMaior();
    d.limiteMenor = m_pesagem.LimiteMenor();
    d.usuario = usuario;
    d.strMensagem = QStringLiteral("\"Diferença de peso maior que o limite permitido\"");

    const int resultado = ui::Dialogs::instance().showModal(justificativa.get());
    // Destroyed before login because confirmador points into the login form; the other order would
    // leave that pointer dangling while the justification dialog still exists.
    justificativa.reset();
    login.reset();
    // With any other result this dialog stays as it was, and the user can start the release again.
    if (resultado == QDialog::Accepted)
        setModalResult(QDialog::Accepted);
}

} // namespace korva
