// The order header record: new-order defaults, the alerts, the checks around
// saving and deleting, the audit text.
#include "sales/orders/U_DigitacaoPedido.h"

#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Format.h"
#include "db/Query.h"
#include "db/Session.h"
#include "sales/orders/U_DigitacaoPedidoDetalhe.h"
#include "ui/Abort.h"
#include "ui/DBEdit.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"
#include "core/Utf8.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>

namespace korva {

namespace {

// The values are QVariants, so numbers and text can share one list. Each name must equal a
// placeholder of the statement without its colon.
db::Params parametros(std::initializer_list<std::pair<const char*, QVariant>> valores)
{
    db::Params p;
    for (const auto& [nome, valor] : valores)
        p.add(QLatin1String(nome)).setValue(valor);
    return p;
}

} // namespace

// Fills a new order's defaults before the user sees it. The key comes first because the order
// number and the occurrence row below are built from it; the alerts come last, when the record is
// complete.
void TF_DigitacaoPedido::MainTableAfterInsert(db::Dataset& d)
{
    const auto campo = [&d](const char* nome) -> db::Field& { return d.fieldByName(QLatin1String(nome)); };
    // The price index, the audit text and the two quantity flags below belong to the form, not the
    // record, so each new order has to reset them or it would inherit the previous order's.
    vCodigoIndiceTabelaPreco = 0;
    Log.clear();
    const double empresa = ComboEmpresa->currentData().toDouble();
    // A company can have its own number sequence. A missing or blank name falls back to the common
    // one.
    QString sequencia = BuscaValor(QStringLiteral("KORVA_VEN.PARAMETROS"), QStringLiteral("SQ_PEDIDO"),
                                   QStringLiteral("CODIGO_EMPRESA"), {}, empresa)
                            .toString();
    if (sequencia.trimmed().isEmpty())
        sequencia = QStringLiteral("Korva_Ven.SQ_Pedido");
    const double sequencial = ProximoSequencial(sequencia);
    campo("SEQUENCIAL_PEDIDO").setAsFloat(sequencial);
    // The visible number starts as the key written as text: key 1234 gives "1234".
    campo("NUMERO_PEDIDO").setAsString(db::floatToStr(sequencial));
    vExibirQtdeNegociadaMixProduto = false;
    vQtdeNegociadaPorItem = false;
    campo("CODIGO_EMPRESA").setAsFloat(empresa);
    campo("USUARIO_DIGITACAO").setAsString(UsuarioBanco());
    // A region typed as text fails here with the conversion error, as it did.
    campo("SEQUENCIAL_REGIAO_VENDA").setAsTyped(RegVenda());
    const QString equipe = EqpVenda().trimmed();
    // The team is filled only under filter 'E' and with a real code. Empty, blank or "0" leaves
    // the three team fields untouched.
    if (vFiltro_digitacao_pedido == QLatin1String("E") && !equipe.isEmpty() && equipe != QLatin1String("0")) {
        campo("CODIGO_EQUIPE_VENDA").setAsTyped(equipe);
        // The id is looked up from the typed code, so both fields describe the same team.
        campo("ID_EQUIPE_VENDA").setValue(BuscaValor(QStringLiteral("KORVA_VEN.EQUIPE_VENDA"),
                                                     QStringLiteral("ID_EQUIPE_VENDA"),
                                                     QStringLiteral("CODIGO_EQUIPE_VENDA"), {}, equipe));
        campo("DESCRICAO_EQUIPE_VENDA").setAsString(lblEquipe->text());
    }
    // The clock is read once for all the fields below, so they cannot fall on different days when
    // an order is created around midnight.
    const QDateTime agora = DataServidor();
    const QDate hoje = agora.date();
    campo("MERCADO").setAsString(QStringLiteral("I"));
    campo("SITUACAO").setAsString(QStringLiteral("A"));
    // Arrival and issue dates are stored at 00:00, while CRIACAO keeps the time of day as text.
    campo("DATA_CHEGADA").setAsDateTime(QDateTime(hoje, QTime(0, 0)));
    campo("CRIACAO").setAsString(agora.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
    // An order typed while a future period is shown gets that period's day.
    campo("DATA_EMISSAO").setAsDateTime(QDateTime(hoje >= Data->date() ? hoje : Data->date(), QTime(0, 0)));
    campo("PERCENTUAL_FATURAMENTO").setAsFloat(0);
    campo("PERCENTUAL_RECEBIMENTO").setAsFloat(0);
    campo("ORDEM_CARREGAMENTO").setAsFloat(0);
    campo("REGIAO_VENDA").setAsString(lblRegiao->text());
    campo("TIPO_FRETE").setAsString(QStringLiteral("C"));
    // These fields start at 0 instead of NULL. FECHADO at 0 marks the order as open, which
    // B_MoverPedidoClick refuses to move.
    for (const char* c : {"DESCONTO_PROMOCIONAL", "DESCONTO_ESPECIAL", "DESCONTO_DUPLICATA", "PEDIDO_PLATAFORMA",
                          "VALOR_FRETE", "DISTRIBUICAO_REDE", "FECHADO"})
        campo(c).setAsFloat(0);
    campo("SITUACAO_PED").setAsString(QStringLiteral("Incompleto"));
    // Without an open company row the modality is left as it is, for the user to fill in.
    if (Q_Empresa.active() && !Q_Empresa.isEmpty())
        campo("CODIGO_MODALIDADE_FRETE").setValue(Q_Empresa.fieldByName(QStringLiteral("CODIGO_MODALIDADE_FRETE")).value());
    campo("COBRAR_FRETE_VENDA").setAsFloat(0);
    campo("REENTREGA").setAsFloat(0);
    campo("DESCRICAO_CARTAO_SITUACAO").setAsString(S("Aguardando geração do link."));
    // An order started with origin "BO" takes over the customer to be invoiced again, provided a
    // code was handed over; MarcaOrigemRefaturamento then marks its origin.
    if (origem == QLatin1String("BO") && CODIGO_CLIENTE_REFATURAMENTO > 0)
        campo("CODIGO_ENTIDADE_CLIENTE").setAsFloat(CODIGO_CLIENTE_REFATURAMENTO);
    MarcaOrigemRefaturamento(d);
    // This row is written at once, when the insert begins, not when the order is posted. It can
    // therefore exist for an order that is later abandoned.
    if (v_controla_numeracao_pedido == 1)
        db::Session::defaultSession()->exec(
            QStringLiteral("INSERT /*PRG# 0263*/ INTO KORVA_VEN.OCORRENCIA_PEDIDO (ID_OCORRENCIA_PEDIDO, "
                           "SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, DATA_ULT_ALTERACAO, STATUS_PEDIDO, "
                           "USUARIO_ULT_ALT_PEDIDO, STATUS_FATURAMENTO, DATA_PEDIDO) "
                           "VALUES (nextval('korva_ven.sq_ocorrencia_pedido'), :SEQUENCIAL_PEDIDO, :CODIGO_EMPRESA, "
                           "korva.sysdate(), 0, upper(session_user), 0, korva.sysdate())"),
            parametros({{"SEQUENCIAL_PEDIDO", sequencial}, {"CODIGO_EMPRESA", empresa}}));
    verificaPedidoPedentes();
    verificaPedidoEntregaFutura();
}

// Warns when orders of the logged-in user's representative, typed with an issue date before today,
// are still in situation 'E' or 'A' and on no load list. It only informs and does not stop the new
// order.
void TF_DigitacaoPedido::verificaPedidoPedentes()
{
    if (!Q_Parametros.active())
        abreParametros();
    if (Q_Parametros.isEmpty()
        || Q_Parametros.fieldByName(QStringLiteral("EMITIR_ALERTA_PEDIDO_PENDENTE")).asInteger() != 1)
        return;
    db::Query q;
    // Days left are the delivery date, or the issue date without one, plus the allowed days, minus
    // today, and never below 0. The representative's exception goes before the company's value.
    // Delivery three days ago with 5 allowed leaves 2; with 2 allowed it gives 0.
    q.setSql(QStringLiteral(R"sql(SELECT /*PRG# 0263*/ GREATEST(0, EXTRACT(DAY FROM TRUNC(NVL(P.DATA_ENTREGA, P.DATA_EMISSAO))
         + NVL(NVL(EXC.DIAS_CANCELAMENTO, PAR.DIAS_CANCELAMENTO_PEDIDO), 0) - TRUNC(korva.sysdate()))) DIAS_CANCELAMENTO_AUTOMATICO
  FROM KORVA_VEN.PEDIDO P
  JOIN KORVA_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE
  JOIN KORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = R.ID_ENTIDADE
  JOIN KORVA_RH.FUNCIONARIO F ON F.ID_ENTIDADE = E.ID_ENTIDADE AND F.USERNAME = upper(session_user)
  LEFT JOIN KORVA_VEN.PARAMETROS PAR ON PAR.CODIGO_EMPRESA = P.CODIGO_EMPRESA
  LEFT JOIN KORVA_VEN.PARAMETROS_EXCECAO_AGENTE_CAN EXC ON EXC.CODIGO_EMPRESA = P.CODIGO_EMPRESA
                                                      AND EXC.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND P.SITUACAO IN ('E', 'A')
   AND P.SEQUENCIAL_ROMANEIO IS NULL
   AND P.DATA_EMISSAO < TRUNC(korva.sysdate())
 ORDER BY P.SEQUENCIAL_PEDIDO)sql"));
    // Without an open company row 0 is bound, so no field is read from an empty dataset.
    q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(
        Q_Empresa.active() && !Q_Empresa.isEmpty() ? Q_Empresa.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat() : 0);
    q.open();
    if (q.isEmpty())
        return;
    QString aviso = S("Atenção! Existem pedidos pendentes digitados em dias anteriores, verifique para atualizar as "
                      "infromações.");
    // The number of days comes from the first row, the pending order with the lowest key. The
    // sentence is added only where automatic cancelling is on.
    if (Q_Parametros.fieldByName(QStringLiteral("CANCELAR_AUT_PEDIDOS")).asInteger() == 1)
        aviso += S(" Não havendo atualizações o pedido será cancelado em ")
                 + q.fieldByName(QStringLiteral("DIAS_CANCELAMENTO_AUTOMATICO")).asString() + S(" dias!");
    ui::Dialogs::instance().warning(aviso);
}

// Counterpart of verificaPedidoPedentes with its own parameter: it looks at orders typed before
// today whose delivery is still ahead. Only existence matters, hence LIMIT 1.
void TF_DigitacaoPedido::verificaPedidoEntregaFutura()
{
    if (!Q_Parametros.active())
        abreParametros();
    if (Q_Parametros.isEmpty()
        || Q_Parametros.fieldByName(QStringLiteral("EMITIR_ALERT_PEDIDO_DT_FUTURA")).asInteger() != 1)
        return;
    db::Query q;
    q.setSql(QStringLiteral(R"sql(SELECT /*PRG# 0263*/ 1
  FROM KORVA_VEN.PEDIDO P
  JOIN KORVA_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE
  JOIN KORVA_RH.FUNCIONARIO F ON F.ID_ENTIDADE = R.ID_ENTIDADE AND F.USERNAME = upper(session_user)
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND P.SITUACAO IN ('E', 'A')
   AND P.SEQUENCIAL_ROMANEIO IS NULL
   AND TRUNC(P.DATA_CRIACAO) < TRUNC(korva.sysdate())
   AND P.DATA_ENTREGA > korva.sysdate()
 LIMIT 1)sql"));
    q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(
        Q_Empresa.active() && !Q_Empresa.isEmpty() ? Q_Empresa.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat() : 0);
    q.open();
    if (!q.isEmpty())
        ui::Dialogs::instance().warning(S("Atenção! Existem pedidos digitados em dias anteriores com data entrega futura, "
                                          "verifique os pedidos para evitar futuros problemas!"));
}

// Moves one day at a time: each round adds a day and lets the database function shift the result,
// which feeds the next round. If it shifts a Saturday to Monday, a Friday with n = 2 becomes
// Monday and then Tuesday. For n of 0 or less the date comes back unchanged. Each day costs one
// query.
QDateTime TF_DigitacaoPedido::SomaDiasUteis(int n, const QDateTime& data, double empresa)
{
    QDateTime d = data;
    for (int i = 0; i < n; ++i) {
        db::Query q;
        q.setSql(QStringLiteral("SELECT /*PRG# 0263*/ korva_fin.pkg_financeiro__vencimento_prorrogado("
                                "CAST(:EMPRESA AS numeric), CAST(:DATA AS timestamp(0)) + 1) DATA"));
        q.paramByName(QStringLiteral("EMPRESA")).setAsFloat(empresa);
        q.paramByName(QStringLiteral("DATA")).setAsDateTime(d);
        q.open();
        d = q.fieldByName(QStringLiteral("DATA")).asDateTime();
    }
    return d;
}

void TF_DigitacaoPedido::MainTableAfterPostPedido(db::Dataset& d)
{
    // This return comes before the guard below is created, so vSelecao keeps its value here.
    if (!validarGravacaoPedido)
        return;
    // Lowers vSelecao on every later way out, including the Abort below. A post made with the flag
    // up skips the rest once, and the next one is handled normally.
    struct Fim {
        bool& selecao;
        ~Fim() { selecao = false; }
    } fim{vSelecao};
    if (vSelecao)
        return;
    MainTableAfterPost(d);
    // The detail form may not be open; the parts that need it are skipped then.
    TF_DigitacaoPedidoDetalhe* tela = F_DigitacaoPedidoDetalhe;
    if (tela) {
        // Once the order is saved its price table can no longer be changed on the form, and the
        // field takes the button colour to show it.
        tela->edtNumeroTabela->setEnabled(false);
        QPalette p = tela->edtNumeroTabela->palette();
        p.setColor(QPalette::Base, tela->palette().color(QPalette::Button));
        tela->edtNumeroTabela->setPalette(p);
        tela->B_TabelaPreco->setEnabled(false);
    }
    db::Field& entrega = d.fieldByName(QStringLiteral("DATA_ENTREGA"));
    // Without a delivery date there is nothing to check, and the focus is not moved either.
    if (entrega.isNull())
        return;
    if (tela && tela->CheckBox1->isChecked()) {
        if (!Q_Parametros.active())
            abreParametros();
        // Kept as a QVariant so the message shows the value as stored. A NULL or missing parameter
        // counts as 0 days, which makes the issue date itself the limit.
        const QVariant diasValor = Q_Parametros.isEmpty() ? QVariant()
                                                          : Q_Parametros.fieldByName(QStringLiteral("DIAS_MAXIMO_ENTREGA")).value();
        const int dias = diasValor.toInt();
        // Only 'U' counts working days through SomaDiasUteis; other values use calendar days.
        const bool uteis = !Q_Parametros.isEmpty()
                           && Q_Parametros.fieldByName(QStringLiteral("TIPO_DIAS_MAXIMO_ENTREGA")).asString() == QLatin1String("U");
        const QDateTime emissao = d.fieldByName(QStringLiteral("DATA_EMISSAO")).asDateTime();
        const QDateTime limite = uteis ? SomaDiasUteis(dias, emissao, d.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat())
                                       : emissao.addDays(dias);
        const QDateTime dataEntrega = entrega.asDateTime();
        // Both ends are allowed. Issued on the 10th at 00:00 with 5 calendar days, the limit is
        // the 15th at 00:00: that moment passes, while the 16th and the 9th are refused.
        if (dataEntrega > limite || emissao > dataEntrega) {
            ui::Dialogs::instance().error(S("Data de Entrega ultrapassou o limite permitido de ") + diasValor.toString()
                                          + S(" dias") + (uteis ? S(" úteis") : QString())
                                          + S("! Verificar o Parametro \"Dias Máximo Entrega\" nos cadastro de "
                                              "Parametro Comercial!"));
            ui::Abort();
        }
    } else if (tela) {
        tela->FocaPrimeiroControle();
    }
}

// Removes the INUTILIZACAO_NFE rows that refer to the order while the order itself is still there
// to supply the key.
void TF_DigitacaoPedido::MainTableBeforeDelete(db::Dataset& d)
{
    db::Session::defaultSession()->exec(
        QStringLiteral("DELETE /*PRG# 0263*/ FROM KORVA_MAT.INUTILIZACAO_NFE WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"),
        parametros({{"SEQUENCIAL_PEDIDO", d.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).value()}}));
}

// Writes only when the setting is present and reads as 0. With NULL or another number it returns
// at once and the collected text stays in log.
void TF_DigitacaoPedido::Registra_Log_Korva(QString& log, const QString& action, const QString& form)
{
    if (BuscaConfig(QStringLiteral("ativa_log_auditoria")).toInt() != 0 || BuscaConfig(QStringLiteral("ativa_log_auditoria")).isNull())
        return;
    db::Session& s = *db::Session::defaultSession();
    try {
        // Its failure is swallowed: the savepoint keeps an open save usable.
        s.savepointCall([&] {
            s.exec(QStringLiteral("INSERT /*PRG# 0263*/ INTO KORVA.LOG_KORVA (USUARIO, DATA, FORM, ACTION, OBSERVACAO) "
                                  "VALUES (upper(session_user), korva.sysdate(), :FORM, :ACTION, :OBSERVACAO)"),
                   parametros({{"FORM", form}, {"ACTION", action}, {"OBSERVACAO", log}}));
        });
    } catch (...) {
    }
    // Cleared also after a failed insert, so this text is not written again with the next action.
    log.clear();
}

// Any origin other than "BO" leaves ORIGEM as it was.
void TF_DigitacaoPedido::MarcaOrigemRefaturamento(db::Dataset& DataSet)
{
    if (origem == QLatin1String("BO"))
        DataSet.fieldByName(QStringLiteral("ORIGEM")).setAsString(QStringLiteral("R"));
}

} // namespace korva
