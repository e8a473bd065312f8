// The invoicing run of the invoicing screen: the checks of "&Faturar" and
// the run itself in one transaction of the session.
#include "banking/U_EdocImpressaoBoleto.h"
#include "billing/execucao/ICMSSTRetido.h"
#include "billing/execucao/U_FaturamentoConsultaClienteSefaz.h"
#include "billing/faturamento/FaturamentoSql.h"
#include "billing/faturamento/U_Faturamento.h"
#include "billing/faturamento/U_Faturamento_Consulta_Pedidos.h"
#include "billing/gera_nota_saida/U_Gera_Nota_Saida.h"
#include "core/Excecao.h"
#include "core/U_KORVA.h"
#include "core/U_KORVA_Fiscal.h"
#include "db/DbError.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "edoc/U_eDoc.h"
#include "integrations/api/WebhookFaturamento.h"
#include "ui/Abort.h"
#include "ui/Dialogs.h"
#include "core/Utf8.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QScopeGuard>
#include <QTimer>

#include <memory>

namespace korva {

namespace {

// Used twice: for the state shown in the grid and for the state read again under the lock.
const char* const kNaoApto = "Para faturar o Romaneio deve estar com a situação \"Apto a Faturar\".";

// A refusal: the warning, then nothing more happens.
[[noreturn]] void para(const QString& texto)
{
    // The abort leaves by an exception, so code after para() needs no return. Inside the try block
    // of faturar() it passes through the catch that rolls back.
    ui::Dialogs::instance().warning(texto);
    ui::Abort();
}

db::Session& sessao() { return *db::Session::defaultSession(); }

// Fixed notation without decimals: 1234567 stays 1234567 and does not turn into an exponent.
QString numero(double v) { return QString::number(v, 'f', 0); }

// Binds one value under the name ROMANEIO. A statement may use the placeholder more than once, as
// the lock does, but may have no other parameter.
db::Result executa(const QString& sql, double romaneio)
{
    db::Params p;
    p.add(QStringLiteral("ROMANEIO")).setAsFloat(romaneio);
    return sessao().exec(sql, p);
}

// Looks at the first row alone. No row and an SQL null both give a null variant, which then reads
// as 0 or as an empty text. Callers that must tell a missing value from a real 0 test the result
// set themselves.
QVariant valor(const db::Result& r, int col = 0)
{
    if (r.rows() == 0 || r.isNull(0, col))
        return {};
    return r.text(0, col);
}

// Whether the company invoices a load list together with its children.
bool ramoComFilhos(const QString& ramo) { return ramo == QLatin1String("FRIG") || ramo == QLatin1String("SOAP"); }

// Locks the load list's row and its children's; with espera false a row
// locked elsewhere answers false at once, so the screen never waits.
bool travaRomaneio(double romaneio, bool espera)
{
    // The row locks last until the transaction ends, so the caller must have one open. The
    // parent's condition takes in the children, which keeps a parent and its child from being
    // invoiced at the same time.
    const QString sql = QStringLiteral("SELECT /*PRG# 4405*/ R.SEQUENCIAL_ROMANEIO FROM KORVA_VEN.ROMANEIO R "
                                       "WHERE R.SEQUENCIAL_ROMANEIO = :ROMANEIO "
                                       "OR R.SEQUENCIAL_ROMANEIO_MESTRE = :ROMANEIO FOR UPDATE") +
                        (espera ? QString() : QStringLiteral(" NOWAIT"));
    try {
        executa(sql, romaneio);
    } catch (const db::DbError& e) {
        // 55P03 is PostgreSQL's code for a lock that is not available. The failed statement leaves
        // the transaction aborted, so after a false answer the caller has to roll back before it
        // runs anything else. All other errors go on to the caller.
        if (!espera && e.sqlState() == QLatin1String("55P03"))
            return false;
        throw;
    }
    return true;
}

} // namespace

int TF_Faturamento::UtilizaICMSSTRet(double ARomaneio)
{
    // The namespace is needed: without it the name would find this member again and the call would
    // never end.
    return korva::UtilizaICMSSTRet(ARomaneio);
}

bool TF_Faturamento::VerificaICMSRetido(double ASequencial)
{
    // The free function knows nothing of the screen, so the company chosen there is passed in.
    return korva::VerificaICMSRetido(ASequencial, EmpresaSelecionada());
}

bool TF_Faturamento::ExisteQtdSuficiente(double AEmpresa, double AMaterial, double AQtd)
{
    return korva::ExisteQtdSuficiente(AEmpresa, AMaterial, AQtd);
}

bool TF_Faturamento::GeraLogKorva(double sequencial)
{
    return korva::GeraLogKorva(sequencial);
}

// The load list's state by the screen's own rule, read now from the database
// under the period the grid was searched with, so a child of another time
// counts as it did in the grid.
QString TF_Faturamento::TipoRomaneioAtual(double Romaneio)
{
    db::Query q;
    // The grid's own select is wrapped and narrowed to one load list, so the state follows the
    // same rule as on the screen and has no second definition to keep in step.
    q.setSql(QStringLiteral("SELECT Z.TIPO_ROMANEIO FROM (") + faturamento_sql::romaneio() +
             QStringLiteral(") Z WHERE Z.SEQUENCIAL_ROMANEIO = :ROMANEIO"));
    const db::Result r = executa(QStringLiteral("SELECT CODIGO_EMPRESA FROM KORVA_VEN.ROMANEIO "
                                                "WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO"),
                                 Romaneio);
    // An unknown load list gives an empty state. That is not "A", so faturar() refuses it.
    if (r.rows() == 0)
        return {};
    for (const char* periodo : {"DATA_INICIAL", "DATA_FINAL"}) {
        const QString nome = QString::fromLatin1(periodo);
        q.paramByName(nome).setAsDateTime(Q_Romaneio->paramByName(nome).value().toDateTime());
    }
    q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(r.text(0, 0).toDouble());
    // With all four state filters switched on, the load list is found whatever its state now is,
    // and the answer is its state rather than a match with the user's filter.
    for (const char* marca : {"PENDENTES", "APTOS", "FATURADOS", "AURORIZADOS"})
        q.paramByName(QString::fromLatin1(marca)).setAsInteger(1);
    q.paramByName(QStringLiteral("ROMANEIO")).setAsFloat(Romaneio);
    q.open();
    return q.isEmpty() ? QString() : q.fieldByName(QStringLiteral("TIPO_ROMANEIO")).asString();
}

// Runs the checks before an invoicing, picks the way to invoice and refreshes the screen
// afterwards. Refusals leave by an abort, so the steps below them rely on everything above having
// passed. The checks come before the transaction and the lock of faturar(), so they judge what was
// true a moment ago. That is why the state tested in step 5 is tested again there.
void TF_Faturamento::b_faturarClick(QObject*)
{
    // 1. exactly one load list ticked
    const int selecionados = ContaRomaneiosSelecionados();
    if (selecionados == 0)
        para(S("Não foi selecionado um romaneio para gerar as notas fiscais."));
    if (selecionados > 1)
        para(S("É permitido selecionar apenas 1 romaneio para gerar as notas fiscais."));

    // 2. the ticked row becomes the current one
    QVariant alvo;
    // The values are read by row number, which leaves the grid's current row alone while
    // searching. The loop stops at the first ticked row.
    const db::Field& marca = Q_Romaneio->fieldByName(QStringLiteral("SELECAO_EDOC"));
    const db::Field& chave = Q_Romaneio->fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"));
    for (int r = 0; r < Q_Romaneio->recordCount() && alvo.isNull(); ++r)
        if (marca.valueAt(r).toInt() == 1)
            alvo = chave.valueAt(r);
    // Later steps and faturar() read the current row of Q_Romaneio. Without this move they could
    // check or invoice the row under the cursor instead of the ticked one.
    if (alvo.isNull() || !Q_Romaneio->locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), alvo))
        return;
    const double romaneio = alvo.toDouble();

    // 3.
    forma_faturamento = BuscaConfig(QStringLiteral("forma_faturamento")).toString();

    // 4. exit times, from the load list's row
    if (Q_Parametros->fieldByName(QStringLiteral("HORA_SAIDA_FATURAMENTO")).asFloat() == 1) {
        const db::Result r = executa(QStringLiteral("SELECT /*PRG# 4405*/ R.HORARIO_SAIDA, R.HORARIO_SAIDA_REMESSA, "
                                                    "NVL(R.EXPORTACAO, 0) EXPORTACAO FROM KORVA_VEN.ROMANEIO R "
                                                    "WHERE R.SEQUENCIAL_ROMANEIO = :ROMANEIO"),
                                     romaneio);
        const QString saida = valor(r, 0).toString().trimmed();
        // A stored "0" counts as not filled in, the same as blanks or no value at all.
        if (saida.isEmpty() || saida == QLatin1String("0"))
            para(S("O horário de saída deve ser preenchido manualmente no Romaneio antes de faturar\"."));
        // The second exit time is demanded just for load lists whose EXPORTACAO is 1.
        if (valor(r, 2).toDouble() == 1 && valor(r, 1).toString().trimmed().isEmpty())
            para(S("O horário de saída \"Simples Remessa\" deve ser preenchido manualmente no Romaneio antes de "
                   "faturar\"."));
    }

    // 5.
    if (Q_Romaneio->fieldByName(QStringLiteral("TIPO_ROMANEIO")).asString() != QLatin1String("A"))
        para(S(kNaoApto));

    // 6. the invoicing day must be open
    if (FparametroControleDataFaturamento == 1) {
        // Refreshed before it is read, since the day may have been opened or closed since the
        // screen last looked.
        AtualizaSituacaoDataFaturamento();
        const QString s = Q_ControleDataFaturamento->isEmpty()
                              ? QString()
                              : Q_ControleDataFaturamento->fieldByName(QStringLiteral("SITUACAO")).asString();
        // A day without a row is treated like "P": not opened yet. Only "F" gets the message about
        // a closed day, and other states go on.
        if (s.isEmpty() || s == QLatin1String("P"))
            para(S("Operação não permitida! A Data de Faturamento escolhida não foi aberta!"));
        if (s == QLatin1String("F"))
            para(S("Operação não permitida! A Data de Faturamento escolhida está Fechada!"));
    }

    // 7. customers' tax status
    const db::Result consulta = executa(
        QStringLiteral("SELECT /*PRG# 4405*/ COUNT(*) FROM KORVA_VEN.ROMANEIO R "
                       "JOIN KORVA_VEN.PEDIDO P ON P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO "
                       "JOIN KORVA_VEN.CATEGORIA_PEDIDO C ON C.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO "
                       "WHERE NVL(R.SEQUENCIAL_ROMANEIO_MESTRE, R.SEQUENCIAL_ROMANEIO) = :ROMANEIO "
                       "AND NVL(C.CONSULTA_SIT_CLIENTE_SEFAZ, 1) = 1"),
        romaneio);
    // Counts the children's orders as well, and a category without a value counts as one to be
    // checked.
    if (valor(consulta).toDouble() > 0) {
        F_FaturamentoConsultaClienteSefaz = new TF_FaturamentoConsultaClienteSefaz(this);
        // Deletes the window on every way out of this block, including the aborts below, and
        // leaves the global null.
        const auto libera = qScopeGuard([] {
            delete F_FaturamentoConsultaClienteSefaz;
            F_FaturamentoConsultaClienteSefaz = nullptr;
        });
        TF_FaturamentoConsultaClienteSefaz& c = *F_FaturamentoConsultaClienteSefaz;
        // If the window is shown, this call returns when it is closed. The object must live on
        // after that, because the outcome is read from its fields.
        c.gerenciaConsultaClienteSefaz(romaneio);
        // Tested before the unanswered orders: a blocked customer ends the run and no question can
        // release it.
        if (c.bloqueado) {
            ui::Dialogs::instance().error(S("OPERAÇÃO NÃO PERMITIDA! O Romaneio (") + numero(romaneio) +
                                          S(") possui Cliente(s) Bloqueado(s). \r") + c.sMsg);
            ui::Abort();
        }
        // Two steps release the orders: the user's yes, then validarPedidosSemConsulta(), which
        // asks for the permission and a login. A no at either ends the run.
        if (c.qtdeNaoConsultado > 0) {
            if (!ui::Dialogs::instance().question(S("Existem pedidos que não puderam ser consultados na Sefaz. "
                                                    "Deseja Liberar o Romaneio para Faturar?")))
                ui::Abort();
            if (!c.validarPedidosSemConsulta())
                ui::Abort();
        }
    }

    // 8.
    try {
        GeraArquivosFaturamento(romaneio);
    } catch (const ui::SilentAbort&) {
    } catch (...) {
        // A failed export is shown and the invoicing goes on. A silent abort is swallowed without
        // a message, so nothing in this step can stop the run.
        ui::Dialogs::instance().error(ui::exceptionText(std::current_exception()));
    }

    // 9.
    const db::Result antecipado =
        executa(QStringLiteral("SELECT /*PRG# 4405*/ NVL(C.FATURAMENTO_ANTECIPADO, 0) FATURAMENTO_ANTECIPADO "
                               "FROM KORVA_VEN.CONTAINER C JOIN KORVA_VEN.PEDIDO P "
                               "ON P.SEQUENCIAL_PEDIDO = C.SEQUENCIAL_PEDIDO WHERE P.SEQUENCIAL_ROMANEIO = :ROMANEIO"),
                romaneio);
    const double faturamentoAntecipadoContainer = valor(antecipado).toDouble();

    // 10. retained ICMS-ST stock
    if (UtilizaICMSSTRet(romaneio) > 0 && !VerificaICMSRetido(romaneio)) {
        // The stock query has run only if at least one item needs it. A shortage does not forbid
        // the invoicing: a no ends the run and a yes leaves an audit row.
        if (!ui::Dialogs::instance().question(
                S("O Romaneio selecionado possui ítens configurados para calcular o ICMS-ST Retido Anteriormente, "
                  "porém não foi encontrado quantidade suficiente destes produtos nas Notas de Entrada! Deseja "
                  "continuar?")))
            ui::Abort();
        // Written before the invoicing starts. The row tells that the shortage was accepted, not
        // that invoices were made.
        GeraLogKorva(romaneio);
    }

    // 11.
    if (faturamentoAntecipadoContainer != 0)
        faturamentoAntecipado();
    else if (forma_faturamento != QLatin1String("P"))
        faturar();
    else {
        // With "P" the work is handed to a window of the load list's orders. Its query gets the
        // number before it is opened, and the code below waits until the window is closed.
        auto pedidos = std::make_unique<TF_Faturamento_Consulta_Pedidos>(this);
        pedidos->Q_Pedidos->paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(romaneio);
        pedidos->Q_Pedidos->open();
        ui::Dialogs::instance().showModal(pedidos.get());
        pedidos.reset();
    }
    // The panel's counters show the run's invoices at once, as "Atualizar" would.
    if (FparametroControleDataFaturamento == 1)
        AtualizaPainel();
    // Also reached when faturar() returns early, for instance after a no to its confirmation. A
    // refusal or an error there unwinds past this point.
    LimpaEnvioArquivoFaturamento(romaneio);

    // 12.
    if (Q_Parametros->fieldByName(QStringLiteral("PESQUISA_AUTOMATICA_ROMANEIO")).asFloat() == 1)
        Timer1->start();
    else
        ReabreRomaneios(romaneio);
}

// The first half checks and asks with no transaction of its own. The second half runs from the
// lock to the commit in one transaction, so an error takes back what was done since it began. The
// manual marchant window is the exception: it splits the run in two, and an error after it undoes
// the second part alone.
void TF_Faturamento::faturar()
{
    // 1.
    Timer1->stop();
    // Read once from the current row. The steps below use these copies, and the number is needed
    // at the end to find the row again.
    const double romaneio = RomaneioCorrente();
    const double codigoEmpresa = Q_Romaneio->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat();
    // Decides several later steps: whether the invoice and MDF-e routines also run for the
    // children, and whether a marchant distribution may be asked for.
    const bool comFilhos = ramoComFilhos(RamoAtividade(codigoEmpresa));

    // 2. exported quantities against the items shipped without a reader
    const db::Result exportados = executa(QStringLiteral(R"sql(SELECT /*PRG# 4405*/ PR.CODIGO_PRODUTO, PR.DESCRICAO DESCRICAO_PRODUTO,
       SUM(E.QUANTIDADE_EXPORTADA) QUANTIDADE_EXPORTADA, P.SEQUENCIAL_PEDIDO, PR.SEQUENCIAL_PRODUTO,
       (SELECT SUM(I2.QUANTIDADE_PESO) FROM KORVA_VEN.ITEM_PEDIDO I2
          JOIN KORVA_VEN.PEDIDO P2 ON P2.SEQUENCIAL_PEDIDO = I2.SEQUENCIAL_PEDIDO
         WHERE I2.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND I2.SEQUENCIAL_PRODUTO = PR.SEQUENCIAL_PRODUTO
           AND I2.MODO_EMBARQUE = 'B' AND P2.SITUACAO = 'A') QUANTIDADE_PESO
  FROM KORVA_VEN.PEDIDO P
  JOIN KORVA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
  JOIN KORVA_VEN.ITEM_PEDIDO_EXPORTACAO E ON E.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO
  JOIN KORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
 WHERE P.SEQUENCIAL_ROMANEIO = :ROMANEIO
 GROUP BY PR.CODIGO_PRODUTO, PR.DESCRICAO, P.SEQUENCIAL_PEDIDO, PR.SEQUENCIAL_PRODUTO
 ORDER BY P.SEQUENCIAL_PEDIDO, PR.SEQUENCIAL_PRODUTO)sql"),
                                          romaneio);
    // The weight comes from a subquery, so that several export rows of one item do not multiply
    // it. An item of 50 exported as 30 and 20 gives 50 against 50, whereas a plain join would
    // count the weight twice and give 100.
    for (int r = 0; r < exportados.rows(); ++r) {
        const QString descricao = exportados.text(r, 1);
        // Null means that the order has no item of this product shipped in mode 'B', or that the
        // order is not in situation 'A'. Tested first, because as a number it would read as 0 and
        // bring up the wrong message.
        if (exportados.isNull(r, 5))
            para(S("ATENÇÃO! Produto : ") + descricao + S(", não encontrato para o Faturamento!"));
        const double peso = exportados.text(r, 5).toDouble(), exportada = exportados.text(r, 2).toDouble();
        // An exact comparison: 120 against 118 stops the run, and so does any smaller difference.
        // Both numbers are parsed from text the same way, so equal amounts compare equal.
        if (peso != exportada)
            para(S("ATENÇÃO! O produto: ") + descricao + S(", possui a quantidade a faturar de ( ") +
                 QString::number(peso) + S(" ) e a quantidade exportada de ( ") + QString::number(exportada) +
                 S(" ) !"));
    }

    // 3. freight closed
    if (Q_Parametros->fieldByName(QStringLiteral("FECHAMENTO_FRETE_FATURAMENTO")).asFloat() == 1) {
        const db::Result frete = executa(
            QStringLiteral("SELECT /*PRG# 4405*/ CODIGO_MODALIDADE_FRETE, data_fechamento_frete "
                           "FROM KORVA_VEN.ROMANEIO R WHERE R.FRETE = 'E' AND NVL(R.VALOR_FRETE,0) = 0 "
                           "AND R.SEQUENCIAL_ROMANEIO = :ROMANEIO"),
            romaneio);
        // The query answers just for freight 'E' with no value. Among those the run stops when the
        // modality is filled in and is 0, and a null modality passes.
        if (frete.rows() > 0 && !frete.isNull(0, 0) && frete.text(0, 0).toDouble() == 0)
            para(S("ATENÇÃO! Valor do Frete não informado no Romaneio."));
        const db::Result fechamento = executa(QStringLiteral("SELECT NVL(R.CODIGO_MODALIDADE_FRETE, -1), "
                                                             "R.DATA_FECHAMENTO_FRETE FROM KORVA_VEN.ROMANEIO R "
                                                             "WHERE R.SEQUENCIAL_ROMANEIO = :ROMANEIO"),
                                              romaneio);
        // A null modality is turned into -1, so that it is not taken for modality 0, which must
        // have a closing date.
        if (fechamento.rows() > 0 && fechamento.text(0, 0).toDouble() == 0 && fechamento.isNull(0, 1))
            para(S("ATENÇÃO! É necessário calcular o frete na tela de fechamento, antes de realizar o faturamento "
                   "do Romaneio: ") +
                 numero(romaneio));
    }

    // 4. marchant distribution made
    const QString distribuirGrade = valor(executa(QStringLiteral("SELECT DISTRIBUIR FROM KORVA_VEN.ROMANEIO "
                                                                 "WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO"),
                                                  romaneio))
                                        .toString();
    const double marchant = Q_Romaneio->fieldByName(QStringLiteral("MARCHANT")).asFloat();
    const bool automatico = Q_Parametros->fieldByName(QStringLiteral("DISTRIBUICAO_MARCHANT")).asString() ==
                            QLatin1String("A");
    // Asked for in automatic mode alone, since step 13 then calls the marchant routine with no
    // window for the user. In manual mode the user is asked later.
    if (automatico && (marchant > 0 || (distribuirGrade == QLatin1String("C") && comFilhos))) {
        const db::Result d = executa(QStringLiteral("SELECT /*PRG# 4405*/ 1 FROM KORVA_VEN.DISTRIBUICAO_MARCHANT D "
                                                    "JOIN KORVA_VEN.DISTRIBUICAO_MARCHANT_ITEM I "
                                                    "ON I.ID_DISTRIBUICAO_MARCHANT = D.ID_DISTRIBUICAO_MARCHANT "
                                                    "JOIN KORVA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = D.SEQUENCIAL_PEDIDO "
                                                    "WHERE P.SEQUENCIAL_ROMANEIO = :ROMANEIO LIMIT 1"),
                                     romaneio);
        // The query stops at the first row it finds, as all that matters is whether a distribution
        // with items exists.
        if (d.rows() == 0) {
            ui::Dialogs::instance().showMessage(S("É necessário fazer a distribuição! "));
            ui::Abort();
        }
    }

    // 5.
    VerificaPesagemRomaneio();

    // 6. at least one approved order
    const db::Result pendentes =
        executa(QStringLiteral("SELECT /*PRG# 4405*/ COUNT(*) COUNT_TOTAL_PEDIDOS, "
                               "SUM(CASE WHEN P.SITUACAO = 'E' THEN 1 ELSE 0 END) COUNT_PEDIDOS_PENDENTES "
                               "FROM KORVA_VEN.ROMANEIO R JOIN KORVA_VEN.PEDIDO P "
                               "ON P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO "
                               "WHERE NVL(R.SEQUENCIAL_ROMANEIO_MESTRE, R.SEQUENCIAL_ROMANEIO) = :ROMANEIO"),
                romaneio);
    // Equal counts mean that all orders are pending: 3 orders with 2 pending go on, 3 with 3 do
    // not. A load list without orders gives 0 and a null sum, which reads as 0, so it is refused
    // here too.
    if (valor(pendentes, 0).toDouble() == valor(pendentes, 1).toDouble()) {
        ui::Dialogs::instance().warning(S("Todos os pedidos deste romaneio estão com a situação Pendente. \r\n"
                                          "Para faturar é necessário que haja pelo menos um pedido Aprovado."));
        // A plain return, not an abort, so b_faturarClick() still goes through its closing steps.
        return;
    }

    // 7.
    if (ui::Dialogs::instance().message(S("Confirma a geração do Faturamento ?"), ui::MsgType::Information,
                                        ui::Yes | ui::No) != ui::Yes)
        return;

    // The date comes from the field that belongs to the mode in use. It reaches the invoice
    // routine when children are included and the automatic marchant routine. The call for a single
    // load list takes no date.
    const QDate data = FparametroControleDataFaturamento == 1 ? AdrockDateTimeEdit3_new->date()
                                                              : AdrockDateTimeEdit3->date();
    const bool linhaDigitavel = Q_Parametros->fieldByName(QStringLiteral("INCLUIR_LINHA_DIGITAVEL_DANFE")).asFloat() == 1;
    // Created whether or not digitable lines are wanted, because step 18 uses the label in both
    // cases. Later runs use the same one.
    if (!LblMensagem) {
        LblMensagem = new QLabel(this);
        LblMensagem->setObjectName(QStringLiteral("LblMensagem"));
        LblMensagem->hide();
    }

    // 8. the run's transaction, with the load list locked so a second
    // workstation cannot invoice it at the same time
    db::Session& s = sessao();
    // A transaction that is already open is joined, and the commit or rollback below then ends it
    // together with the earlier work in it.
    if (!s.inTransaction())
        s.startTransaction();
    try {
        // Does not wait: if another workstation holds the rows, the user is told at once. The
        // rollback comes before the message, so that no failed transaction stays open while it is
        // on the screen.
        if (!travaRomaneio(romaneio, false)) {
            s.rollback();
            para(S("O Romaneio ") + numero(romaneio) + S(" está sendo faturado por outro usuário."));
        }
        // The grid may be out of date, as another workstation can have invoiced the load list
        // since step 5. Read under the lock, the state cannot be changed by a second run that
        // takes the same lock.
        if (TipoRomaneioAtual(romaneio) != QLatin1String("A")) {
            s.rollback();
            para(S(kNaoApto));
        }

        // The marchant question of step 13, asked before the numbering so
        // that the company's numbering lock never waits for the user.
        bool distribuir = false, manual = false;
        if (comFilhos) {
            const QString distribuirBanco =
                valor(executa(QStringLiteral("SELECT /*PRG# 4405*/ DISTRIBUIR FROM KORVA_VEN.ROMANEIO "
                                             "WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO"),
                              romaneio))
                    .toString();
            // Any of three signs asks for a distribution: the marchant in the grid, the flag read
            // before the confirmation, or the flag read now under the lock.
            distribuir = marchant > 0 || distribuirGrade == QLatin1String("C") || distribuirBanco == QLatin1String("C");
            // The question appears only if a distribution is due and the automatic mode is off. A
            // no means that no marchant invoices are made in this run.
            manual = distribuir && !automatico && ui::Dialogs::instance().question(S("Deseja distribuir?"));
        }
        // The numbering lock is held through the webhook call of step 15.
        AjustaEsperaNumeracao(s);

        // 9.
        if (linhaDigitavel) {
            LblMensagem->setText(S("Gerando o Faturamento..."));
            LblMensagem->show();
            // Paints the label now, because the database calls that follow hold up the window's
            // event loop.
            QApplication::processEvents();
        }

        // 10.
        db::Params p;
        p.add(QStringLiteral("seq_romaneio")).setAsFloat(romaneio);
        if (comFilhos) {
            p.add(QStringLiteral("data")).setAsDate(data);
            // The routine is called once for each row found: for load list 500 with children 501
            // and 502 that makes three calls. The branch below calls it for the load list alone
            // and passes no date.
            s.exec(QStringLiteral("SELECT /*PRG# 4405*/ korva_ven.pkg_nota_saida__faturamento(R.SEQUENCIAL_ROMANEIO, "
                                  ":data::timestamp) FROM KORVA_VEN.ROMANEIO R "
                                  "WHERE R.SEQUENCIAL_ROMANEIO = :seq_romaneio "
                                  "OR R.SEQUENCIAL_ROMANEIO_MESTRE = :seq_romaneio "
                                  "ORDER BY R.SEQUENCIAL_ROMANEIO"),
                   p);
        } else {
            s.exec(QStringLiteral("SELECT /*PRG# 4405*/ korva_ven.pkg_nota_saida__faturamento(:seq_romaneio::numeric)"),
                   p);
        }

        // 11. digitable lines, in the run's own transaction: a failure at any
        // later boleto or step takes back the invoices, boletos and numbers
        const double boletos = Q_Romaneio->fieldByName(QStringLiteral("QUANTIDADE_BOLETOS")).asFloat();
        // Accounts of the web service register their boletos elsewhere.
        const double contasWeb =
            valor(executa(QStringLiteral(
                              "SELECT /*PRG# 4405*/ COUNT(DISTINCT CC.SEQUENCIAL_CONTA_CORRENTE) QUANTIDADE_CONTAS "
                              "FROM KORVA_VEN.ROMANEIO R "
                              "JOIN KORVA_VEN.PEDIDO P ON P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO "
                              "JOIN KORVA_FIN.ESPECIE_COBRANCA E ON E.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA "
                              "JOIN KORVA_FIN.AGENCIA A ON A.CODIGO_BANCO = E.CODIGO_BANCO "
                              "JOIN KORVA_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_AGENCIA = A.SEQUENCIAL_AGENCIA "
                              "AND CC.CODIGO_EMPRESA = P.CODIGO_EMPRESA "
                              "WHERE NVL(R.SEQUENCIAL_ROMANEIO_MESTRE, R.SEQUENCIAL_ROMANEIO) = :ROMANEIO "
                              "AND CC.TIPO_REMESSA IN ('PM', 'PA')"),
                          romaneio))
                .toDouble();
        // All three conditions are needed: no account of the two remittance types, the parameter
        // for the lines switched on, and boletos asked for in the grid's row.
        if (contasWeb <= 0 && linhaDigitavel && boletos > 0) {
            LblMensagem->setText(S("Atualizando Linha Digitável..."));
            LblMensagem->setText(S("Gerando Boleto para os Títulos do Romaneio ") + numero(romaneio) + S(" ..."));
            // Comes before the routine below, which updates the digitable lines for the same load
            // list and company.
            GeraBoletosRomaneio(true, romaneio);
            db::Params l;
            l.add(QStringLiteral("p_sequencial_romaneio")).setAsFloat(romaneio);
            l.add(QStringLiteral("p_codigo_empresa")).setAsFloat(codigoEmpresa);
            s.exec(QStringLiteral("SELECT korva_nfe.pkg_nota_fiscal__atualiza_linha_digitavel("
                                  ":p_sequencial_romaneio::numeric, :p_codigo_empresa::numeric)"),
                   l);
        }

        // 12. titles numbered after their invoice
        // (owner routines: a user without ALTERAR_TITULO may not renumber titles by hand)
        executa(QStringLiteral("SELECT /*PRG# 4405*/ korva_mat.pkg_nota_saida__renumera_titulos_romaneio(:ROMANEIO::numeric)"),
                romaneio);

        // 13. marchant invoices (the question was asked before step 9). The
        // manual invoices' screen makes what the run did so far permanent
        // with its first header or its close: committed before it shows, so
        // that no lock of the run waits for the user. The run then goes on in
        // a new transaction under the load list's lock again.
        if (manual) {
            s.commit();
            {
                auto tela = std::make_unique<TF_Gera_Nota_Saida>(this);
                F_Gera_Nota_Saida = tela.get();
                ui::Dialogs::instance().showModal(tela.get());
            }
            // The window may have left a transaction open. It is closed here, so that the run can
            // start one of its own.
            if (s.inTransaction())
                s.commit();
            s.startTransaction();
            // This time it waits. The invoices are already committed, so the run can no longer be
            // refused because another workstation holds the rows for a moment.
            travaRomaneio(romaneio, true);
        }
        // The second call numbers the titles of the invoices that the first has just made. Step 12
        // ran before they existed, so it could not include them.
        if (distribuir && automatico) {
            db::Params m;
            m.add(QStringLiteral("sequencial_romaneio")).setAsFloat(romaneio);
            m.add(QStringLiteral("data")).setAsDate(data);
            s.exec(QStringLiteral("SELECT /*PRG# 4405*/ korva_ven.pkg_nota_saida__gera_nota_marchant("
                                  ":sequencial_romaneio::numeric, :data::timestamp)"),
                   m);
            executa(QStringLiteral("SELECT /*PRG# 4405*/ korva_mat.pkg_nota_saida__renumera_titulos_marchant(:ROMANEIO::numeric)"),
                    romaneio);
        }

        // 14. MDF-e
        if (GeraMDFeAutomatico(codigoEmpresa)) {
            // With children, each load list gets a call of its own, in number order. Otherwise
            // there is a single call.
            db::Params m;
            m.add(QStringLiteral("seq_romaneio")).setAsFloat(romaneio);
            if (comFilhos)
                s.exec(QStringLiteral("SELECT korva_fis.pkg_mdfe__faturar_mdfe_romaneio(R.SEQUENCIAL_ROMANEIO, 1) "
                                      "FROM KORVA_VEN.ROMANEIO R WHERE R.SEQUENCIAL_ROMANEIO = :seq_romaneio "
                                      "OR R.SEQUENCIAL_ROMANEIO_MESTRE = :seq_romaneio "
                                      "ORDER BY R.SEQUENCIAL_ROMANEIO"),
                       m);
            else
                s.exec(QStringLiteral("SELECT korva_fis.pkg_mdfe__faturar_mdfe_romaneio(:seq_romaneio::numeric, 1)"),
                       m);
        }

        // 15.
        EnviaWebhookFaturamento(numero(romaneio), QStringLiteral("I"));

        // 16.
        if (s.inTransaction())
            s.commit();
    } catch (...) {
        // 17. the label keeps its last text
        if (s.inTransaction())
            s.rollback();
        // Passed on after the rollback, so the caller stops as well and the message of step 18 is
        // not shown for a failed run.
        throw;
    }

    // 18.
    LblMensagem->setText(S("Processamento Concluído!"));
    // The message waits for the user, and the label behind it is hidden afterwards. All this comes
    // after the commit, so no lock is held meanwhile.
    ui::Dialogs::instance().information(S("Processamento Concluído!"));
    LblMensagem->hide();
    // Closing and opening reads the rows again with their new state but loses the position, so the
    // load list is looked up once more for the steps that use the current row.
    Q_Romaneio->close();
    Q_Romaneio->open();
    Q_Romaneio->locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), romaneio);
}

void TF_Faturamento::GeraArquivosFaturamento(double Romaneio)
{
    // No export routine is part of this module, so every command found is one
    // that cannot be called.
    const db::Result r = executa(QStringLiteral(R"sql(SELECT /*PRG# 4405*/ TRIM(A.COMANDO) COMANDO, P.SEQUENCIAL_PEDIDO, P.CODIGO_EMPRESA
  FROM KORVA_VEN.ROMANEIO R
  JOIN KORVA_VEN.PEDIDO P ON P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO
  JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE
  JOIN KORVA_VEN.ARQUIVO_FATURAMENTO A ON A.ID_ARQUIVO_FATURAMENTO = C.ID_ARQUIVO_FATURAMENTO
 WHERE NVL(R.SEQUENCIAL_ROMANEIO_MESTRE, R.SEQUENCIAL_ROMANEIO) = :ROMANEIO
   AND P.SITUACAO = 'F'
   AND NULLIF(TRIM(A.COMANDO), '') IS NOT NULL
 ORDER BY P.SEQUENCIAL_PEDIDO)sql"),
                                 Romaneio);
    // One message for each order already in situation 'F' whose customer has a command: three such
    // orders bring three messages. b_faturarClick() then goes on.
    for (int i = 0; i < r.rows(); ++i)
        ui::Dialogs::instance().error(S("Não foi possível gerar os arquivos de Exportação de Pedido!"));
}

void TF_Faturamento::LimpaEnvioArquivoFaturamento(double Romaneio)
{
    // Covers the orders of the load list and of its children. Rows with any SITUACAO_ENVIO other
    // than 0 are kept.
    executa(QStringLiteral("DELETE /*PRG# 4405*/ FROM KORVA_VEN.ENVIO_ARQUIVO_FATURAMENTO AF "
                           "WHERE AF.SEQUENCIAL_PEDIDO IN (SELECT P.SEQUENCIAL_PEDIDO FROM KORVA_VEN.ROMANEIO R "
                           "JOIN KORVA_VEN.PEDIDO P ON P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO "
                           "WHERE NVL(R.SEQUENCIAL_ROMANEIO_MESTRE, R.SEQUENCIAL_ROMANEIO) = :ROMANEIO) "
                           "AND AF.SITUACAO_ENVIO = 0"),
            Romaneio);
}

// The invoices are not passed as arguments but through the table KORVA.CLAUSULA_IN: key 7 holds
// the ID_NOTA_FISCAL values and key 9 the SEQUENCIAL_NOTA_SAIDA values. The query of documents and
// BoletosHomologados() read key 7, so they must run after the filling and before the guard empties
// both keys.
void TF_Faturamento::GeraBoletosRomaneio(bool SomenteLinhaDigitavel, double Romaneio)
{
    // After a failed statement the run's transaction is aborted and its
    // rollback takes these rows back: a DELETE then would fail again, out of
    // a destructor.
    const auto limpa = qScopeGuard([] {
        if (sessao().transactionAborted())
            return;
        LimpaClausulaIn(7);
        LimpaClausulaIn(9);
    });
    const db::Result notas = executa(QStringLiteral("SELECT /*PRG# 4405*/ NS.ID_NOTA_FISCAL, NS.SEQUENCIAL_NOTA_SAIDA "
                                                    "FROM KORVA_MAT.NOTA_SAIDA NS "
                                                    "JOIN KORVA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO "
                                                    "WHERE NVL(R.SEQUENCIAL_ROMANEIO_MESTRE, R.SEQUENCIAL_ROMANEIO) = :ROMANEIO "
                                                    "ORDER BY NS.SEQUENCIAL_NOTA_SAIDA"),
                                     Romaneio);
    // Emptied before filling, since numbers left under these keys would draw other invoices into
    // this run.
    LimpaClausulaIn(7);
    LimpaClausulaIn(9);
    for (int i = 0; i < notas.rows(); ++i) {
        // An invoice without ID_NOTA_FISCAL is left out of key 7 but still enters key 9.
        if (!notas.isNull(i, 0))
            InsereClausulaIn(7, notas.text(i, 0).toDouble());
        InsereClausulaIn(9, notas.text(i, 1).toDouble());
    }
    const db::Result documentos = sessao().exec(
        QStringLiteral("SELECT /*PRG# 4405*/ NS.CODIGO_EMPRESA, R.DISTRIBUIR, "
                       "CASE WHEN EC.TIPO = 'CA' THEN 'S' ELSE 'N' END DUPLICATA "
                       "FROM KORVA_MAT.NOTA_SAIDA NS "
                       "LEFT JOIN KORVA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO "
                       "LEFT JOIN KORVA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO "
                       "LEFT JOIN KORVA_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA "
                       "WHERE NS.ID_NOTA_FISCAL IN (SELECT NUMERO FROM KORVA.CLAUSULA_IN WHERE CHAVE = 7) "
                       "ORDER BY NS.SEQUENCIAL_NOTA_SAIDA DESC"));
    TF_eDocImpressaoBoleto boleto(this);
    F_eDocImpressaoBoleto = &boleto;
    boleto.Faturamento = 1;
    // The company of the first row, which is the invoice with the highest number because of the
    // descending order. Without rows it is 0, and the block below is skipped.
    boleto.Empresa = valor(documentos).toDouble();
    if (documentos.rows() > 0) {
        // The centre must exist while the boletos are made; it is not shown.
        auto edoc = std::make_unique<TF_eDoc>(this);
        F_eDoc = edoc.get();
        // Tested for all accounts together: one that is not approved keeps the whole load list
        // without boletos, and no message is shown here.
        if (BoletosHomologados())
            boleto.GerenciarGeracaoBoleto(opVisualizar, false, SomenteLinhaDigitavel);
    }
}

// Answers true when every pair of collection type and account behind the invoices' titles is
// approved. It reads the invoices from key 7, so GeraBoletosRomaneio() has to fill that first.
bool TF_Faturamento::BoletosHomologados()
{
    // A title's account is the first one filled in of three: the correspondent's, the title's own,
    // and the one of its bank.
    const db::Result pares = sessao().exec(QStringLiteral(
        "SELECT DISTINCT /*PRG# 4405*/ TR.ID_ESPECIE_COBRANCA, CC.SEQUENCIAL_CONTA_CORRENTE, "
        "concat(CC.NUMERO_CONTA, '-', CC.DIGITO) CONTA "
        "FROM KORVA_MAT.NOTA_SAIDA NS "
        "JOIN KORVA_FIN.RELACIONAMENTO_TITULO_RECEBER RT ON RT.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA "
        "JOIN KORVA_FIN.TITULO_RECEBER TR ON TR.SEQUENCIAL_TITULO_RECEBER = RT.SEQUENCIAL_TITULO_RECEBER "
        "LEFT JOIN KORVA_FIN.BANCO B ON B.CODIGO_BANCO = TR.CODIGO_BANCO "
        "JOIN KORVA_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = "
        "NVL(TR.SEQ_CONTA_CORRESPONDENTE, NVL(TR.SEQUENCIAL_CONTA_CORRENTE, B.SEQUENCIAL_CONTA_CORRENTE)) "
        "WHERE NS.ID_NOTA_FISCAL IN (SELECT NUMERO FROM KORVA.CLAUSULA_IN WHERE CHAVE = 7) "
        "ORDER BY 1, 2"));
    // Starts as false, so invoices without titles count as not approved. With pairs, the first
    // refusal ends the loop: approved and then refused gives false, and later pairs are not asked.
    bool homologado = false;
    for (int i = 0; i < pares.rows(); ++i) {
        homologado = BoletoHomologado(pares.text(i, 2), pares.text(i, 1).toDouble(), pares.text(i, 0).toDouble());
        if (!homologado)
            break;
    }
    return homologado;
}

} // namespace korva
