// Returns mode of the instruction screen: the order's open titles, the
// proposed instruction and complement, and the closing check.
#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "finance/titulo_receber/U_Titulo_Receber_Novo_Estilo.h"
#include "finance/titulo_receber/instrucao/U_Instrucao_Titulo.h"
#include "ui/Abort.h"
#include "ui/ComboBox.h"
#include "ui/DBLookupComboBox.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/Edit.h"
#include "ui/SpeedButton.h"

#include <QCheckBox>
#include <QLabel>
#include <QLocale>

#include <cmath>

namespace korva {

namespace {

using titulo_receber::sessao;

// The open titles of one sales order, with the designed list's columns.
const QString kSqlDevolucao = QStringLiteral(
    "SELECT /*PRG# 4075*/ T.SEQUENCIAL_TITULO_RECEBER \"Chave\", T.NUMERO_TITULO \"Numero\",\n"
    "       T.CODIGO_EMPRESA \"Codigo Empresa\", T.CODIGO_ESPECIE \"Especie\",\n"
    "       (SELECT SUBSTR(C.RAZAO_SOCIAL, 1, 40) FROM KORVA_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = T.CODIGO_CLIENTE)"
    " \"Favorecido\",\n"
    "       T.DATA_VENCIMENTO \"Vencimento\", T.VALOR \"Valor\", T.CODIGO_CLIENTE \"Codigo Cliente\",\n"
    "       T.DATA_EMISSAO \"Data Emissão\", T.ORIGEM \"Origem\", T.CODIGO_BANCO \"Codigo Banco\",\n"
    "       T.ABATIMENTO, T.NUMERO_TITULO_BANCO,\n"
    "       korva_fin.pkg_titulo_receber__valor_aberto(T.SEQUENCIAL_TITULO_RECEBER, korva.sysdate()) VALOR_ABERTO\n"
    "  FROM KORVA_FIN.V_TITULO_RECEBER T\n"
    " WHERE T.DATA_BAIXA IS NULL\n"
    "   AND T.SEQUENCIAL_TITULO_RECEBER IN (SELECT R.SEQUENCIAL_TITULO_RECEBER\n"
    "         FROM KORVA_FIN.RELACIONAMENTO_TITULO_RECEBER R WHERE R.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)");

// Plain number text with a decimal comma, without grouping or trailing zeros: 1234.5 gives
// "1234,5" and 100 gives "100". Fifteen significant digits hide binary noise such as
// 0.30000000000000004.
QString decimal(double v)
{
    return QString::number(v, 'g', 15).replace(u'.', QLocale(QLocale::Portuguese, QLocale::Brazil).decimalPoint());
}

// A complement as a number: "1.234,50" and "90" alike; anything else is 0.
const QString kComplementoNumero = QStringLiteral(
    "CASE WHEN btrim(I.COMPLEMENTO) ~ '^-?[0-9.]*(,[0-9]+)?$' AND btrim(I.COMPLEMENTO) ~ '[0-9]'"
    " THEN TO_NUMBER(replace(replace(btrim(I.COMPLEMENTO), '.', ''), ',', '.')) ELSE 0 END");

} // namespace

// Despite the name, a positive value is rounded to cents by its third decimal. 12.345 leaves
// 34.5001 in a, so c is 34, primeira is 5 and the result is 12.35; 12.344 gives 12.34. For a
// negative value primeira is never positive, so the extra cent is not added and -12.349 gives
// -12.34.
double Truncar(double Valor)
{
    const double inteiro = std::trunc(Valor);
    // The small addend makes up for products that land just under the exact figure, such as
    // 34.4999999 for 34.5, which would otherwise lose a digit when cut.
    const double a = (Valor - inteiro) * 100 + 0.0001;
    const double c = std::trunc(a);
    const int primeira = int(std::trunc((a - c) * 10));
    return c / 100 + inteiro + (primeira >= 5 ? 0.01 : 0);
}

QString TF_Instrucao_Titulo::sqlDevolucaoOrdenada() const
{
    // The list's query has no order of its own; the installments as they fall.
    return m_sql_devolucao + QStringLiteral("\nORDER BY \"Vencimento\", \"Numero\", \"Chave\"");
}

// Runs the screen modally for one return and comes back only when it closes. The context is stored
// first because the proposal, the complement and the closing check all read it while the screen is
// up.
void TF_Instrucao_Titulo::AbreDevolucao(const TContextoDevolucao& Contexto, double CodigoInstrucao, bool TravaFiltros)
{
    devolucao = true;
    contextoDevolucao = Contexto;
    // A query supplied by the context replaces the default one. It must have the SEQUENCIAL_PEDIDO
    // parameter, return the columns "Vencimento", "Numero" and "Chave", and end where an ORDER BY
    // can be appended.
    m_sql_devolucao = Contexto.Q_InstrucaoTitulo.isEmpty() ? kSqlDevolucao : Contexto.Q_InstrucaoTitulo;
    Q_Titulo->close();
    Q_Titulo->setSql(sqlDevolucaoOrdenada());
    Q_Titulo->paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setAsFloat(Contexto.sequencialPedido);
    Q_Titulo->open();
    // Without an open title there is nothing to attach an instruction to.
    b_adiciona->setEnabled(!Q_Titulo->isEmpty());
    // The list is fixed to the titles of one order, so the general search controls are switched
    // off.
    ComboBox1->setEnabled(false);
    ComboBox2->setEnabled(false);
    B_Pesquisa->setEnabled(false);
    if (TravaFiltros) {
        CheckBox1->setEnabled(false);
        DBLookupComboBox1->setEnabled(false);
        b_seleciona->setEnabled(false);
    }
    // No code proposed: the screen's own fields stay.
    if (CodigoInstrucao != 0) {
        Edit_Instrucao->setText(QString::number(CodigoInstrucao, 'f', 0));
        Lb_Instrucao->setText(BuscaValor(QStringLiteral("KORVA_FIN.INSTRUCAO_COBRANCA"), QStringLiteral("DESCRICAO"),
                                         QStringLiteral("CODIGO_INSTRUCAO_COBRANCA"), {}, CodigoInstrucao)
                                  .toString());
    }
    ui::Dialogs::instance().showModal(this);
    // Cleared only after the modal run, so FormCloseQuery still sees returns mode while the screen
    // is closing.
    devolucao = false;
}

// The instruction the return asks for the chosen species.
void TF_Instrucao_Titulo::propoeInstrucaoDevolucao()
{
    // A flag without a value counts as 0, that is, not electronic. Whether the species exists at
    // all is decided separately, by looking up its own id below.
    const QVariant eletronica =
        BuscaValor(QStringLiteral("KORVA_FIN.ESPECIE_COBRANCA"), QStringLiteral("COBRANCA_ELETRONICA"),
                   QStringLiteral("ID_ESPECIE_COBRANCA"), {}, Edit_Especie->text().trimmed().toDouble());
    // With an unknown species, or no finance parameters loaded, the instruction already on the
    // screen is left alone.
    if (!BuscaValor(QStringLiteral("KORVA_FIN.ESPECIE_COBRANCA"), QStringLiteral("ID_ESPECIE_COBRANCA"),
                    QStringLiteral("ID_ESPECIE_COBRANCA"), {}, Edit_Especie->text().trimmed().toDouble())
             .isValid() ||
        !Q_Parametros_Financeiro->active() || Q_Parametros_Financeiro->isEmpty())
        return;
    // Chooses between the two columns of each pair passed to parametro: the first when the species
    // is electronic, the second otherwise.
    const bool e = eletronica.toDouble() == 1;
    const TContextoDevolucao& c = contextoDevolucao;
    const auto parametro = [&](const char* comEnvio, const char* semEnvio) {
        const db::Field& f = Q_Parametros_Financeiro->fieldByName(QString::fromLatin1(e ? comEnvio : semEnvio));
        // A parameter left null proposes nothing and keeps the current instruction.
        if (f.isNull())
            return;
        Edit_Instrucao->setText(QString::number(f.asFloat(), 'f', 0));
        Lb_Instrucao->setText(BuscaValor(QStringLiteral("KORVA_FIN.INSTRUCAO_COBRANCA"), QStringLiteral("DESCRICAO"),
                                         QStringLiteral("CODIGO_INSTRUCAO_COBRANCA"), {}, f.asFloat())
                                  .toString());
    };
    const bool devolucaoOuRefaturamento =
        c.tipo == TContextoDevolucao::Devolucao || c.tipo == TContextoDevolucao::Refaturamento;
    // The order of the tests matters: a Devolucao with quebraPeso takes the classification
    // parameter even when its extension is Parcial or Integral, because this branch comes first.
    if ((c.tipo == TContextoDevolucao::Devolucao && c.quebraPeso) || c.tipo == TContextoDevolucao::Classificacao)
        parametro("CLASSIFICACAO_COM_ENVIO", "CLASSIFICACAO_SEM_ENVIO");
    else if (devolucaoOuRefaturamento && c.extensao == TContextoDevolucao::Parcial)
        parametro("CODIGO_INSTRUCAO_PARCIAL", "INSTRUCAO_PARCIAL_DEPOSITO");
    else if (devolucaoOuRefaturamento && c.extensao == TContextoDevolucao::Integral)
        parametro("CODIGO_INSTRUCAO_INTEGRAL", "INSTRUCAO_INTEGRAL_DEPOSITO");
    // Stands apart from the chain above, but no branch there accepts this type, so at most one
    // parameter is applied.
    if (c.tipo == TContextoDevolucao::DevolucaoAbatimentoOutraVenda)
        parametro("DEVOLUCAO_OUTRA_VENDA_C_ENVIO", "DEVOLUCAO_OUTRA_VENDA_S_ENVIO");
}

// Works out the proposed complement from the return's totals and the current row of Q_Titulo,
// which must be on the title being instructed. The first matching case wins, and the result is
// text ready for the field.
QString TF_Instrucao_Titulo::ComplementoDevolucao()
{
    const TContextoDevolucao& c = contextoDevolucao;
    const auto titulo = [this](const char* campo) { return Q_Titulo->fieldByName(QString::fromLatin1(campo)).asFloat(); };
    if (c.composicao == QLatin1String("O"))
        return decimal(Truncar(c.descontoSobrepreco));
    if (c.pedidoAgrupado == 1) {
        // The discount is capped at what the title has left after its rebate. With Valor 100 and
        // ABATIMENTO 30, a discount of 80 exceeds the title (100 < 110) and gives 70, while a
        // discount of 50 stays 50.
        const double valor = titulo("Valor"), abatimento = titulo("ABATIMENTO");
        return decimal(valor < abatimento + c.totalDesconto ? valor - abatimento : c.totalDesconto);
    }
    if (c.extensao == TContextoDevolucao::Integral || c.tipo == TContextoDevolucao::Bonificacao ||
        c.tipo == TContextoDevolucao::Classificacao) {
        // Capped at the open amount: for a v of 1234.5, an open 2000 gives "1.234,50" and an open
        // 1200.5 gives "1200,5". The two outputs differ in grouping, and kComplementoNumero reads
        // both.
        const double v = c.totalDesconto2 + c.totalValorIcmsSt;
        const double aberto = titulo("VALOR_ABERTO");
        if (aberto >= v)
            return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'f', 2);
        return decimal(aberto);
    }
    return decimal(c.totalGeral);
}

// Returns true to let the screen close. The totals are compared only in returns mode, for a full
// Devolucao or Refaturamento of an ungrouped order whose composition is not "O"; other cases close
// at once.
bool TF_Instrucao_Titulo::FormCloseQuery()
{
    const TContextoDevolucao& c = contextoDevolucao;
    if (!devolucao || c.pedidoAgrupado != 0 || c.composicao == QLatin1String("O") ||
        c.extensao != TContextoDevolucao::Integral ||
        (c.tipo != TContextoDevolucao::Devolucao && c.tipo != TContextoDevolucao::Refaturamento))
        return true;
    db::Params p;
    p.add(QStringLiteral("codigo")).setAsFloat(c.codigoInstrucaoIntegral);
    p.add(QStringLiteral("pedido")).setAsFloat(c.sequencialPedido);
    // Sums the complements recorded under the full-return code over the titles linked to the
    // order. The aggregate with coalesce yields one row even when nothing was recorded, so the
    // read below finds 0 instead of an empty result.
    const db::Result r = sessao().exec(
        QStringLiteral("SELECT /*PRG# 4075*/ coalesce(sum(") + kComplementoNumero +
            QStringLiteral("), 0) FROM KORVA_FIN.instrucao_titulo I"
                           " WHERE I.CODIGO_INSTRUCAO_COBRANCA = :codigo"
                           "   AND I.SEQUENCIAL_TITULO_RECEBER IN (SELECT R.SEQUENCIAL_TITULO_RECEBER"
                           "         FROM KORVA_FIN.relacionamento_titulo_receber R WHERE R.SEQUENCIAL_PEDIDO = :pedido)"),
        p);
    const double soma = r.text(0, 0).toDouble();
    // Differences under half a cent count as equal: 99.996 matches 100, 99.99 does not.
    if (std::abs(soma - c.totalDesconto) < 0.005)
        return true;
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    const int resposta = ui::Dialogs::instance().message(
        QStringLiteral("Valor da Instrução (R$ %1) não confere com o Valor Total da Devolução (R$ %2). Deseja Continuar!")
            .arg(br.toString(soma, 'f', 2), br.toString(c.totalDesconto, 'f', 2)),
        ui::MsgType::Information, ui::Yes | ui::No);
    // Yes accepts the mismatch and leaves the records as they are; any other answer goes on to
    // delete them.
    if (resposta == ui::Yes)
        return true;
    // Only what this screen recorded for this return goes.
    db::Params d;
    d.add(QStringLiteral("id")).setAsFloat(c.idDevolucaoPedido);
    // Both conditions must hold: the instruction is linked to this return, and its title is listed
    // in KORVA.CLAUSULA_IN under key 5. That list has to be still filled at this point; if it is
    // empty, nothing is deleted.
    sessao().exec(QStringLiteral("DELETE /*PRG# 4075*/ FROM KORVA_FIN.instrucao_titulo I"
                                 " WHERE I.SEQUENCIAL_INSTRUCAO_RECEBER IN (SELECT L.SEQUENCIAL_INSTRUCAO_RECEBER"
                                 "         FROM KORVA_VEN.devolucao_pedido_instrucao L WHERE L.ID_DEVOLUCAO_PEDIDO = :id)"
                                 "   AND I.SEQUENCIAL_TITULO_RECEBER IN (SELECT NUMERO FROM KORVA.CLAUSULA_IN"
                                 "         WHERE CHAVE = 5)"),
                  d);
    // Keeps the screen open so the instructions can be entered again.
    return false;
}

// Hands out the default query, without the ordering and regardless of any query the current
// context brought.
QString SqlInstrucaoTituloDevolucao()
{
    return kSqlDevolucao;
}

} // namespace korva
