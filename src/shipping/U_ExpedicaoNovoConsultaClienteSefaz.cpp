/*
 * Runs the base class's customer check over a load list with shipping's own SQL and texts, then
 * turns its result into permission or refusal. varianteExpedicao builds the settings that the
 * constructor hands to the base. LiberaRomaneio creates the form, runs the check and only then
 * reads bloqueado, sMsg and qtdeNaoConsultado from it. A normal return means the list may go on; a
 * refusal ends in ui::Abort.
 */
#include "shipping/U_ExpedicaoNovoConsultaClienteSefaz.h"

#include "ui/Abort.h"
#include "ui/Dialogs.h"

#include <memory>

namespace korva {

TF_ExpedicaoNovoConsultaClienteSefaz* F_ExpedicaoNovoConsultaClienteSefaz = nullptr;

namespace {

// A load list without a shipping place is not one shipped from "M".
const char* const kWhereRomaneio = R"sql(   AND PD.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
   AND ((RO.LOCAL_EXPEDICAO = 'M' AND PD.LOCAL_EXPEDICAO = 'L') OR NVL(RO.LOCAL_EXPEDICAO, ' ') <> 'M'))sql";

const QString kSqlSituacaoPedido = QStringLiteral("UPDATE /*PRG #9001*/ KORVA_VEN.PEDIDO SET        \n"
                                                  "       SITUACAO_SEFAZ_EXPEDICAO = :SITUACAO      \n"
                                                  " WHERE SEQUENCIAL_PEDIDO = :PEDIDO               ");

} // namespace

// Static because the base constructor takes its result, at a time when no part of this object
// exists yet.
TF_ExpedicaoNovoConsultaClienteSefaz::Variante TF_ExpedicaoNovoConsultaClienteSefaz::varianteExpedicao()
{
    Variante v;
    v.nome = QStringLiteral("F_ExpedicaoNovoConsultaClienteSefaz");
    v.sqlPedidos = SqlPedidos(QString::fromUtf8(kWhereRomaneio));
    v.sqlSituacaoPedido = kSqlSituacaoPedido;
    v.linhaPessoa = QStringLiteral(" HABILITADO      |     NÃO    |");
    v.linhaOutraResposta = QStringLiteral(" NAO CONSULTADO  |     NÃO    |");
    v.fonte = QStringLiteral("Lucida Console");
    return v;
}

TF_ExpedicaoNovoConsultaClienteSefaz::TF_ExpedicaoNovoConsultaClienteSefaz(QWidget* parent)
    : TF_FaturamentoConsultaClienteSefaz(parent, varianteExpedicao())
{
}

TF_ExpedicaoNovoConsultaClienteSefaz::~TF_ExpedicaoNovoConsultaClienteSefaz()
{
    // Cleared only while it still points here, so that destroying an older form doesn't blank the
    // pointer to a newer one.
    if (F_ExpedicaoNovoConsultaClienteSefaz == this)
        F_ExpedicaoNovoConsultaClienteSefaz = nullptr;
}

void TF_ExpedicaoNovoConsultaClienteSefaz::LiberaRomaneio(QWidget* owner, double romaneio, const QString& numero)
{
    auto consulta = std::make_unique<TF_ExpedicaoNovoConsultaClienteSefaz>(owner);
    F_ExpedicaoNovoConsultaClienteSefaz = consulta.get();
    consulta->gerenciaConsultaClienteSefaz(romaneio);
    ui::Dialogs& d = ui::Dialogs::instance();
    // A block is tested before the unchecked orders because no answer of the user can lift it.
    if (consulta->bloqueado) {
        d.error(QString::fromUtf8("OPERAÇÃO NÃO PERMITIDA! O Romaneio (") + numero
                + QString::fromUtf8(") possui Cliente(s) Bloqueado(s). ") + QLatin1Char('\r') + consulta->sMsg);
        ui::Abort();
    }
    if (consulta->qtdeNaoConsultado > 0) {
        if (!d.question(QString::fromUtf8("Existem pedidos que não puderam ser consultados na Sefaz. "
                                          "Deseja Liberar o Romaneio para Expedição?")))
            ui::Abort();
        // A yes is not enough: the release also needs validarPedidosSemConsulta to agree.
        if (!consulta->validarPedidosSemConsulta())
            ui::Abort();
    }
}

} // namespace korva
