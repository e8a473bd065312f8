/*
 * Decides whether an order of a customer with overdue titles may go on the load list. The caller's
 * query runs for one company and one customer: without a row the order passes at once, otherwise
 * it takes a Yes to the question and then a second login that has the right. The confirmation is
 * written through that login's own connection before inclusao is filled, so a write that throws
 * leaves inclusao as it was.
 */
#include "forms/ClienteInadimplente.h"

#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Params.h"
#include "db/Query.h"
#include "forms/U_Login_Confirmacao.h"
#include "ui/Abort.h"
#include "ui/Dialogs.h"
#include "core/Utf8.h"

#include <memory>

namespace korva {

namespace {
} // namespace

bool ValidaClienteInadimplente(const ConsultaInadimplencia& consulta, double CodigoEmpresa, double CodigoCliente,
                               InclusaoRomaneio& inclusao)
{
    db::Query q;
    q.setSql(consulta.sql);
    q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(CodigoEmpresa);
    q.paramByName(QStringLiteral("CODIGO_CLIENTE")).setAsFloat(CodigoCliente);
    q.open();
    if (q.isEmpty()) {
        inclusao = {UsuarioBanco(), DataServidor()};
        return true;
    }
    const QString pergunta = S("O cliente \"") + consulta.cliente(q) + S("\" possui título vencido desde ")
                           + q.fieldByName(consulta.campoVencimento).asDate().toString(QStringLiteral("dd/MM/yyyy"))
                           + S(". Confirma a inclusão deste pedido no Romaneio?");
    if (!ui::Dialogs::instance().question(pergunta, S(".:Aviso:.")))
        return false;
    // The form has to outlive its modal run: the typed user, the rights check and the open
    // connection are all used after it closes.
    auto login = std::make_unique<TF_Login_Confirmacao>(nullptr);
    try {
        ui::Dialogs::instance().showModal(login.get());
    } catch (...) {
        ui::Abort();
    }
    if (!login->conectou)
        return false;
    if (login->permiteClienteDevRomaneio()) {
        // The confirming user writes the confirmation on that user's own
        // connection; the database takes the inclusion in that name only so.
        db::Params p;
        p.add(QStringLiteral("EMPRESA")).setAsFloat(CodigoEmpresa);
        p.add(QStringLiteral("CLIENTE")).setAsFloat(CodigoCliente);
        login->Database_Login.Executa(
            QStringLiteral("SELECT KORVA_VEN.PKG_ROMANEIO__CONFIRMA_INADIMPLENTE(:EMPRESA, :CLIENTE)"), p);
        // Reached only when Executa did not throw, so the name recorded is that of a user whose
        // confirmation was accepted.
        inclusao = {login->current_user.toUpper(), DataServidor()};
        return true;
    }
    ui::Dialogs::instance().error(
        S("O usuário informado não possue permissão para incluir Cliente Inadimplente na Montagem de Romaneio!"),
        S(".:Aviso:."));
    return false;
}

} // namespace korva
