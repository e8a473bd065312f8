#include "host/ScreenByName.h"

#include "entry/Telas.h"
#include "host/ModuleCall.h"

namespace korva::host {

namespace {

// Each screen's row; its key is the one the screen's own caller fills.
const ScreenName kScreens[] = {
    // ---- NFC-e: the point of sale's stand-in, no selection keys ----
    {"nfce", std::nullopt, std::nullopt, nullptr, "NFC-e (Ponto de Venda)"},
    // ---- CT-e and trips: the keys their callers fill (edoc/cte) ----
    {"cte", 15},
    {"viagem", 14},
    // The manual-invoice screen hands its current invoice as the print selection.
    {"certificado", 0, 1, "korva::TF_Rel_Nota_Avulsa_Certificado_Inspecao"},
    // The sales orders: the list searches by itself, it reads no keys.
    {"pedidos", std::nullopt, std::nullopt, "korva::TF_DigitacaoPedido", "Pedidos de Venda"},
    // Receivable titles: the list opens with its own search, no keys.
    {"titulos-receber", std::nullopt, std::nullopt, "korva::TF_Titulo_Receber_Novo", "Títulos a Receber"},
    // The settlement of receivable titles: its own criteria, no keys.
    {"liquidacao", std::nullopt, std::nullopt, "korva::TF_Recebimento_Titulo", "Liquidação de Títulos a Receber"},
    // ---- Cattle purchase order: its id under key 26 (edoc) ----
    {"ordem-compra", 26},
    // Payable titles: the list opens with its own search, no keys.
    {"titulos-pagar", std::nullopt, std::nullopt, "korva::TF_Titulo_Pagar", "Títulos a Pagar"},
    // The price releases of the session's company: no keys.
    {"liberacao-preco", std::nullopt, std::nullopt, "korva::TF_LiberacaoPreco", "Liberação de Preços"},
    // The credit-limit requests: customer and period filters of its own, no keys.
    {"limite-credito", std::nullopt, std::nullopt, "korva::TF_Solicita_Alteracao_Limite_Credito",
     "Solicitações de Limite de Crédito"},
    // Re-invoicing: the company's latest report waiting for it, no keys.
    {"refaturamento", std::nullopt, std::nullopt, "korva::TF_DigitacaoPedidoDetalhe", "Refaturamento"},
    // ---- NFS-e: the invoices' ids under key 27, the centre's list key (edoc/nfse) ----
    {"nfse", 27, std::nullopt, "korva::TF_eDoc"},
    // ---- Collection instructions: the screen clears its own keys 0 and 5 ----
    {"instrucoes", std::nullopt, std::nullopt, "korva::TF_Instrucao_Titulo", "Instruções de Títulos"},
    // The freight bills: the list opens on the current company, no keys.
    {"fretes-ctrc", std::nullopt, std::nullopt, "korva::TF_Fretes_CTRC", "Fretes CTRC"},
    // ---- Returns of goods: the screen chooses its invoice, no keys (shipping/devolucao) ----
    {"devolucao", std::nullopt, std::nullopt, "korva::TF_DevolucaoMercadoria", "Devolução de Produtos"},
    // The details of a return: the one receivable title its caller hands, under key 29.
    {"detalhes-devolucao", 29, 1, "korva::TF_AprovacaoTituloPagarDetalhe"},
    // ---- Layouts of invoices printed on forms: the list reads no keys (edoc/actions) ----
    {"layout-nota-fiscal", std::nullopt, std::nullopt, "korva::TF_LayoutNotaFiscal", "Layouts de Nota Fiscal"},
    // ---- One NF-e: its id under key 28, as the inbound-invoice list's "eDoc" hands it (edoc) ----
    {"nfe", 28, 1, "korva::TF_eDoc"},
    // The postal-code search by address: no keys.
    {"cep", std::nullopt, std::nullopt, "korva::TF_CEP", "Pesquisa de CEP"},
    // ---- Inbound invoices: the list searches by itself, no keys (inbound/list) ----
    {"notas-entrada", std::nullopt, std::nullopt, "korva::TF_Nota_Entrada_Novo", "Notas de Entrada"},
    // The automatic inbound tax rules' viewer: the lowest rule of each tax, no keys.
    {"regras-imposto-entrada", std::nullopt, std::nullopt, "korva::TF_Nota_Entrada_Detalhe_Item_RegrasImposto",
     "Regras de Imposto de Entrada"},
    // ---- Route planning at Ravex: the stand-in chooses its company, no keys (integrations/monitoramento) ----
    {"roteirizacao", std::nullopt, std::nullopt, "korva::TF_IntegracaoPedidosRoteirizacao", "Roteirização Ravex"},
    // The quick entry of related documents: the newest open inbound invoice, no keys.
    {"nota-entrada-documentos", std::nullopt, std::nullopt, "korva::TF_Nota_Entrada_Detalhe_Documentos_Novo",
     "Documentos da Nota de Entrada"},
};

} // namespace

const ScreenName* findScreen(const QString& name)
{
    for (const ScreenName& s : kScreens)
        if (s.name && name == QLatin1String(s.name))
            return &s;
    return nullptr;
}

std::vector<const ScreenName*> menuScreens()
{
    std::vector<const ScreenName*> out;
    for (const ScreenName& s : kScreens)
        if (s.caption)
            out.push_back(&s);
    return out;
}

QStringList screenNames()
{
    QStringList names;
    for (const ScreenName& s : kScreens)
        if (s.name)
            names << QString::fromLatin1(s.name);
    return names;
}

int openScreen(ModuleLibrary& module, const PgConnection& connection, const ScreenName& screen,
               const QStringList& keys, const std::function<void(const char*)>& reportFailure)
{
    const auto abreTela = module.symbol<korva::abre_telaFn>("abre_tela");
    int status = 0;
    const int called = callModule(
        module, connection,
        [&] {
            // After the attach, which clears the session's earlier selection rows.
            if (screen.selectionKey) {
                const QString key = QString::number(*screen.selectionKey);
                connection.exec(QStringLiteral("DELETE FROM korva.clausula_in WHERE chave = $1"), {key});
                for (const QString& k : keys)
                    connection.exec(QStringLiteral("INSERT INTO korva.clausula_in (chave, numero) VALUES ($1, $2)"),
                                    {key, k});
            }
            if (!abreTela(nullptr, screen.name)) {
                reportFailure("the module has no screen of that name");
                status = 1;
            }
        },
        reportFailure);
    return called | status;
}

} // namespace korva::host
