// "Boleto" of the receivable title detail: the title's stored boletos and
// the checks before one is shown, generated, complemented or substituted.
#include "banking/U_EdocImpressaoBoleto.h"
#include "banking/U_Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "core/U_KORVA.h"
#include "core/U_KORVA_Fiscal.h"
#include "db/Field.h"
#include "db/Params.h"
#include "db/Query.h"
#include "finance/U_Titulo_Receber_Novo.h"
#include "finance/U_Titulo_Receber_Novo_Aba.h"
#include "finance/U_Titulo_Receber_Novo_Detalhe.h"
#include "finance/U_Titulo_Receber_Novo_Detalhe_Boleto_Complementar.h"
#include "finance/U_Titulo_Receber_Novo_Estilo.h"
#include "framework/NotAvailable.h"
#include "ui/Abort.h"
#include "ui/Coluna.h"
#include "ui/Connect.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cmath>
#include <memory>

namespace korva {

using namespace titulo_receber;

namespace {

// Newest boleto first. An ORIGEM other than 'A', null included, is described as "Manual".
const char* const kSqlBoletos = R"sql(SELECT /*PRG #4050*/ ID_TITULO_RECEBER_BOLETO, SEQUENCIAL_TITULO_RECEBER, BOLETO_IMPRESSO,
       NOME_ARQUIVO, USUARIO_CRIACAO, DATA_CRIACAO, ORIGEM,
       CASE WHEN ORIGEM = 'A' THEN 'Faturamento' ELSE 'Manual' END DESCRICAO_ORIGEM, VALOR_BOLETO, JUSTIFICATIVA
  FROM KORVA_FIN.TITULO_RECEBER_BOLETO
 WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER
 ORDER BY DATA_CRIACAO DESC)sql";

// The first electronic document found of the title's outbound invoices.
const char* const kSqlSituacaoNota = R"sql(SELECT /*PRG #4050*/ NF.SITUACAO, NF.NUMERO_DOCUMENTO
  FROM KORVA_FIN.RELACIONAMENTO_TITULO_RECEBER R
  JOIN KORVA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = R.SEQUENCIAL_NOTA_SAIDA
  JOIN KORVA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL
 WHERE R.SEQUENCIAL_TITULO_RECEBER = :CHAVE
 LIMIT 1)sql";

// Counts the title's instructions that changed its value: the field changed is 'V', the complement
// is of type 'N' and the instruction updates the title. The EXISTS makes the count zero while the
// title has no boleto, so a value changed before the first boleto doesn't block generating it.
const char* const kSqlInstrucaoValor = R"sql(SELECT /*PRG #4050*/ COUNT(*)
  FROM KORVA_FIN.INSTRUCAO_TITULO IT
  JOIN KORVA_FIN.INSTRUCAO_COBRANCA IC ON IC.CODIGO_INSTRUCAO_COBRANCA = IT.CODIGO_INSTRUCAO_COBRANCA
 WHERE IT.SEQUENCIAL_TITULO_RECEBER = :CHAVE
   AND IC.CAMPO_MODIFICACAO = 'V' AND IC.TIPO_COMPLEMENTO = 'N' AND IC.ATUALIZA_TITULO = 1
   AND EXISTS (SELECT 1 FROM KORVA_FIN.TITULO_RECEBER_BOLETO B WHERE B.SEQUENCIAL_TITULO_RECEBER = :CHAVE))sql";

// Counts the conversions of origin 'B' that have this title as their destination, that is, those
// that show it was itself born from a boleto.
const char* const kSqlConversao = R"sql(SELECT /*PRG #4050*/ COUNT(*) FROM KORVA_FIN.ITEM_CONVERSAO_RECEBER
 WHERE SEQUENCIAL_TITULO_DESTINO = :CHAVE AND ORIGEM = 'B')sql";

// Shared by "Atualizar" and "Substituir", which both refuse a title with receipts; "Complementar"
// is the one that requires them.
const QString kHistorico = QStringLiteral("Operação não permitida porque o título já possui histórico de recebimento. "
                                          "Por favor utilize a opção Complementar!");
const QString kSemBoleto = QStringLiteral("Não é permitido gerar um complemento se não foi gerado boleto! Por favor, verifique!");

} // namespace

// Builds the tab's query, buttons and grid once. The query is left closed here: AbreBoleto binds
// the title and opens it.
void TF_Titulo_Receber_Novo_Detalhe::montaBoleto()
{
    qryTituloReceberBoleto = new db::Query(this);
    qryTituloReceberBoleto->setObjectName(QStringLiteral("qryTituloReceberBoleto"));
    qryTituloReceberBoleto->setSql(QString::fromUtf8(kSqlBoletos));
    // Set in afterOpen so the format is applied again on each reopening by AbreBoleto.
    qryTituloReceberBoleto->afterOpen = [](db::Dataset& q) {
        q.fieldByName(QStringLiteral("VALOR_BOLETO")).setDisplayFormat(QStringLiteral(",0.00"));
    };
    dsTituloReceberBoleto = new ui::DataSource(qryTituloReceberBoleto, this);
    AbaGrade aba(TabBoleto);
    btnVisualizaBoleto = aba.botao("btnVisualizaBoleto", "Visualiza");
    btnNovoBoleto = aba.botao("btnNovoBoleto", "Atualizar");
    btnComplementar = aba.botao("btnComplementar", "Complementar");
    btnSubstituirBoleto = aba.botao("btnSubstituirBoleto", "Substituir");
    btnEnvia = aba.botao("btnEnvia", "Envia");
    grdBoleto = aba.grade("grdBoleto", dsTituloReceberBoleto,
                          {ui::Coluna("ID_TITULO_RECEBER_BOLETO", "Id"), ui::Coluna("DESCRICAO_ORIGEM", "Origem"),
                           ui::Coluna("DATA_CRIACAO", "Criação"), ui::Coluna("USUARIO_CRIACAO", "Usuário"),
                           ui::Coluna("VALOR_BOLETO", "Valor Boleto"), ui::Coluna("JUSTIFICATIVA", "Justificativa")});
    // Each handler goes through a lambda that passes its own button. The handlers ignore that
    // argument, so they can also be called from code, as btnVisualizaBoletoClick does with
    // btnNovoBoletoClick.
    ui::on(btnVisualizaBoleto, &QAbstractButton::clicked, this, [this] { btnVisualizaBoletoClick(btnVisualizaBoleto); });
    ui::on(btnNovoBoleto, &QAbstractButton::clicked, this, [this] { btnNovoBoletoClick(btnNovoBoleto); });
    ui::on(btnComplementar, &QAbstractButton::clicked, this, [this] { btnComplementarClick(btnComplementar); });
    ui::on(btnSubstituirBoleto, &QAbstractButton::clicked, this, [this] { btnSubstituirBoletoClick(btnSubstituirBoleto); });
    ui::on(btnEnvia, &QAbstractButton::clicked, this, [] { throw NotAvailableYet(QStringLiteral("Envia")); });
}

// Closing first makes the query run again with the current title's key. It is called again after a
// boleto is generated, so that the grid shows it.
void TF_Titulo_Receber_Novo_Detalhe::AbreBoleto()
{
    qryTituloReceberBoleto->close();
    qryTituloReceberBoleto->paramByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))
        .setValue(titulo().fieldByName(QStringLiteral("CHAVE")).value());
    qryTituloReceberBoleto->open();
}

// The tab's buttons: a collection species of a title not billed by
// METODO_A, a correspondent-bank species, or a billing title.
void TF_Titulo_Receber_Novo_Detalhe::HabilitaBotoesBoleto()
{
    db::Query& t = titulo();
    const bool especie = !t.fieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).isNull();
    // Needs three things together: a collection species, no outbound invoice on the title, and the
    // billing setting equal to METODO_A.
    const bool metodoA = especie && t.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).isNull() &&
                         BuscaConfig(QStringLiteral("CALCULO_FATURAMENTO")).toString() == QLatin1String("METODO_A");
    // The species type is looked up only when the title has a species, since the && stops before
    // the search otherwise.
    const bool correspondente =
        especie && BuscaValor(QStringLiteral("KORVA_FIN.ESPECIE_COBRANCA"), QStringLiteral("TIPO"),
                              QStringLiteral("ID_ESPECIE_COBRANCA"), {}, t.fieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).value())
                               .toString() == QLatin1String("CO");
    // Origin "F" is enough by itself, even without a species. A title of origin "A" with no
    // species gets all five buttons disabled, because the other two conditions both require one.
    const bool ativo = metodoA || correspondente || t.fieldByName(QStringLiteral("ORIGEM")).asString() == QLatin1String("F");
    for (ui::SpeedButton* b : {btnVisualizaBoleto, btnEnvia, btnNovoBoleto, btnSubstituirBoleto, btnComplementar})
        b->setEnabled(ativo);
}

// Lets the title pass when no electronic document is found or when its status is "A". With another
// status it shows the error and aborts, so the caller gets no result to test: whatever follows the
// call simply doesn't run.
void TF_Titulo_Receber_Novo_Detalhe::VerificaSituacaoNota(double p_sequencial_titulo_receber)
{
    db::Params p;
    p.add(QStringLiteral("CHAVE")).setAsFloat(p_sequencial_titulo_receber);
    const db::Result r = sessao().exec(QString::fromUtf8(kSqlSituacaoNota), p);
    if (r.rows() == 0 || r.text(0, 0) == QLatin1String("A"))
        return;
    ui::Dialogs::instance().error(QStringLiteral("Só é possível visualizar o boleto se a Nota Fiscal ") + r.text(0, 1) +
                                  QStringLiteral(" estiver Autorizada! Por favor, verifique!"));
    ui::Abort();
}

// Runs a counting query on the current title. The SQL must take :CHAVE as its parameter and return
// the count in the first column: a count of 0 gives false, 2 gives true.
bool TF_Titulo_Receber_Novo_Detalhe::contaTitulo(const char* Sql)
{
    db::Params p;
    p.add(QStringLiteral("CHAVE")).setValue(titulo().fieldByName(QStringLiteral("CHAVE")).value());
    const db::Result r = sessao().exec(QString::fromUtf8(Sql), p);
    return r.rows() > 0 && r.text(0, 0).toDouble() > 0;
}

// Kept as a number rather than a bool because btnSubstituirBoletoClick treats 1, 0 and other
// results differently.
int TF_Titulo_Receber_Novo_Detalhe::PossuiRetiradaBanco()
{
    return sessao()
        .call(QStringLiteral("korva_fin.pkg_titulo_receber__possui_retirada_banco"),
              {titulo().fieldByName(QStringLiteral("CHAVE")).value()})
        .toInt();
}

// Used only in the refusal messages, to tell the user which instruction the title lacks. The code
// is set per company, hence the search by the title's CODIGO_EMPRESA.
QString TF_Titulo_Receber_Novo_Detalhe::CodigoInstrucaoCancelamento()
{
    return BuscaValor(QStringLiteral("KORVA_VEN.PARAMETROS"), QStringLiteral("CODIGO_INSTRUCAO_CANCELAMENTO"),
                      QStringLiteral("CODIGO_EMPRESA"), {}, titulo().fieldByName(QStringLiteral("CODIGO_EMPRESA")).value())
        .toString();
}

void TF_Titulo_Receber_Novo_Detalhe::btnVisualizaBoletoClick(QObject*)
{
    if (!btnVisualizaBoleto->isEnabled())
        return;
    // With nothing to show, the user is offered the "Atualizar" path with all its own checks. The
    // method ends here on either answer, so a boleto generated this way appears in the grid but
    // isn't opened; that takes another click.
    if (qryTituloReceberBoleto->isEmpty()) {
        if (ui::Dialogs::instance().message(QStringLiteral("ATENÇÃO: Não existe Boleto Gerado. Deseja gerar?"),
                                            ui::MsgType::Warning, ui::Yes | ui::No) == ui::Yes)
            btnNovoBoletoClick(btnNovoBoleto);
        return;
    }
    db::Query& t = titulo();
    // Comes before the print object is created, as it aborts when the invoice isn't authorised.
    VerificaSituacaoNota(t.fieldByName(QStringLiteral("CHAVE")).asFloat());
    // Owned by the unique_ptr and destroyed when the method ends; the parent given to it doesn't
    // extend its life.
    auto boleto = std::make_unique<TF_eDocImpressaoBoleto>(this);
    boleto->Empresa = t.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat();
    boleto->ImprimeBoletoGerado(t.fieldByName(QStringLiteral("CHAVE")).asFloat(), true);
}

void TF_Titulo_Receber_Novo_Detalhe::btnNovoBoletoClick(QObject*)
{
    db::Query& t = titulo();
    // Pending changes are saved first because the checks below query the database, not the form.
    // The record then goes back to editing, so the user can carry on where they were.
    if (editando()) {
        Grava();
        t.edit();
    }
    VerificaSituacaoNota(t.fieldByName(QStringLiteral("CHAVE")).asFloat());
    ui::Dialogs& d = ui::Dialogs::instance();
    // A title with any receipt is refused here and sent to "Complementar".
    if (!Q_Baixa->isEmpty()) {
        d.information(kHistorico);
        return;
    }
    // Once an instruction has changed the value of a title that has a boleto, a plain new one is
    // refused; the user must substitute or complement it.
    if (contaTitulo(kSqlInstrucaoValor)) {
        d.information(QStringLiteral("Operação não permitida porque o valor original do título já foi modificado. "
                                     "Por favor utilize a opção Substituir ou Complementar!"));
        return;
    }
    if (!btnNovoBoleto->isEnabled())
        return;
    auto dialogo = std::make_unique<TF_Titulo_Receber_Novo_Detalhe_Boleto>(this);
    // The correspondent account takes precedence when filled. With SEQ_CONTA_CORRESPONDENTE null
    // and SEQUENCIAL_CONTA_CORRENTE 12, account 12 is used; with the first at 30, it is 30.
    const double conta = !t.fieldByName(QStringLiteral("SEQ_CONTA_CORRESPONDENTE")).isNull()
                             ? t.fieldByName(QStringLiteral("SEQ_CONTA_CORRESPONDENTE")).asFloat()
                             : t.fieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).asFloat();
    // The account and species must pass this test before the dialog is shown. A failure ends the
    // method with no message from here.
    if (!BoletoHomologado(t.fieldByName(QStringLiteral("NUMERO_CONTA")).asString(), std::trunc(conta),
                          t.fieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).asFloat()))
        return;
    dialogo->setSequencialTitulo(t.fieldByName(QStringLiteral("CHAVE")).asFloat());
    // The option is offered only if the company's parameter is exactly 1; any other value leaves
    // it off.
    dialogo->habilitaOpcaoValorDocumento(
        BuscaValor(QStringLiteral("KORVA_VEN.PARAMETROS"), QStringLiteral("DESCONTO_ABATIMENTO_BOLETO"),
                   QStringLiteral("CODIGO_EMPRESA"), {}, t.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value())
            .toDouble() == 1);
    d.showModal(dialogo.get());
    // The list is read again only if the dialog generated something; cancelling leaves the grid
    // and its current row as they were.
    if (dialogo->getNovoBoletoGerado())
        AbreBoleto();
}

// The first steps of "Complementar" and "Substituir": a boleto exists, the
// invoice is authorised and the title was not itself born from a boleto.
bool TF_Titulo_Receber_Novo_Detalhe::podeDerivarBoleto(const QString& Tipo)
{
    // Refuses in two ways: false after an information message when there is no boleto, and an
    // abort when the invoice or the title's origin forbids it. Callers have to test the result and
    // must do nothing that needs undoing before the call.
    ui::Dialogs& d = ui::Dialogs::instance();
    if (qryTituloReceberBoleto->isEmpty()) {
        d.information(kSemBoleto);
        return false;
    }
    VerificaSituacaoNota(titulo().fieldByName(QStringLiteral("CHAVE")).asFloat());
    // Prevents chains: a title created as a substitute or complement can't give rise to another.
    // Tipo only fills in the message.
    if (contaTitulo(kSqlConversao)) {
        d.error(QStringLiteral("Não é permitido gerar um Boleto %1 de um Título que foi originado de um Boleto Substituto "
                               "ou Complementar! ")
                    .arg(Tipo));
        ui::Abort();
    }
    return true;
}

// The new title's screen; the model's open value is read again after it.
void TF_Titulo_Receber_Novo_Detalhe::abreComplementar(const QString& Origem)
{
    // Origem tells the screen which operation it serves: "C" from "Complementar", "S" from
    // "Substituir".
    auto tela = std::make_unique<TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar>(this, Origem, this);
    ui::Dialogs::instance().showModal(tela.get());
    // The screen is destroyed before the title is read again. The reading doesn't depend on how
    // the screen was closed, so it also happens after a cancellation.
    tela.reset();
    AtualizaTituloReceber();
}

void TF_Titulo_Receber_Novo_Detalhe::btnComplementarClick(QObject*)
{
    if (!podeDerivarBoleto(QStringLiteral("Complementar")))
        return;
    ui::Dialogs& d = ui::Dialogs::instance();
    db::Query& t = titulo();
    // The opposite of the test in "Substituir": a complement covers what is left of a title
    // already partly received, so without receipts the user is sent to the other button.
    if (Q_Baixa->isEmpty()) {
        d.information(QStringLiteral("Operação não permitida porque o título não possui histórico de recebimento! "
                                     "Por favor utilize a opção Substituir!"));
        return;
    }
    // Both conditions are needed: the withdrawal from the bank and an open value. With the
    // withdrawal at 1 and 150.00 open, the screen opens; with 0.00 open, it falls to the message
    // below, which names both possible reasons.
    if (PossuiRetiradaBanco() == 1 && t.fieldByName(QStringLiteral("VALOR_ATUALIZADO")).asFloat() > 0) {
        abreComplementar(QStringLiteral("C"));
        return;
    }
    d.information(QStringLiteral("Operação não permitida! O título não possui a instrução (") + CodigoInstrucaoCancelamento() +
                  QStringLiteral(") de retirada do banco, ou já está baixado. Por favor verifique!"));
}

void TF_Titulo_Receber_Novo_Detalhe::btnSubstituirBoletoClick(QObject*)
{
    if (!podeDerivarBoleto(QStringLiteral("Substituto")))
        return;
    ui::Dialogs& d = ui::Dialogs::instance();
    db::Query& t = titulo();
    // Receipts rule out a substitution, so "Complementar" and "Substituir" never accept the same
    // title in the same state.
    if (!Q_Baixa->isEmpty()) {
        d.information(kHistorico);
        return;
    }
    // Both values are read once and decide the outcome. Withdrawal 1 with 80.00 open opens the
    // screen; 1 with 0.00 open reports the title as already settled; withdrawal 0 reports the
    // missing instruction, whatever the open value.
    const int retirada = PossuiRetiradaBanco();
    const double atualizado = t.fieldByName(QStringLiteral("VALOR_ATUALIZADO")).asFloat();
    if (retirada == 1 && atualizado > 0) {
        abreComplementar(QStringLiteral("S"));
        return;
    }
    if (retirada != 0) {
        if (atualizado == 0)
            d.information(QStringLiteral("Operação não permitida porque o título já foi baixado. Por favor verifique!"));
        return;
    }
    // Reached only when the withdrawal result is 0, so this message, unlike the one in
    // "Complementar", can name the missing instruction as the sole reason.
    d.information(QStringLiteral("Operação não permitida! O título não possui a instrução (") + CodigoInstrucaoCancelamento() +
                  QStringLiteral(") de retirada do banco. Por favor verifique!"));
}

} // namespace korva
