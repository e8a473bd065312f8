#include "entry/Telas.h"
#include "entry/TelaCertificado.h"

#include "core/U_KORVA.h"
#include "edoc/nfce/U_PDV_Demonstracao.h"
#include "edoc/U_eDoc.h"

#include "sales/orders/Refaturamento.h"
#include "sales/orders/U_DigitacaoPedido.h"
#include "ui/Dialogs.h"

#include "finance/titulo_receber/U_Titulo_Receber_Novo.h"
#include "finance/titulo_receber/liquidacao/U_Recebimento_Titulo.h"
#include "ui/Dialogs.h"

#include "finance/titulo_pagar/U_Titulo_Pagar.h"
#include "sales/pricing/U_LiberacaoPreco.h"
#include "sales/credit/U_Solicita_Alteracao_Limite_Credito.h"

#include "finance/titulo_receber/instrucao/U_Instrucao_Titulo.h"

#include "shipping/fretes/U_Fretes_CTRC.h"

#include "shipping/devolucao/U_AprovacaoTituloPagarDetalhe.h"
#include "shipping/devolucao/U_DevolucaoMercadoria.h"
#include "edoc/actions/U_LayoutNotaFiscal.h"
#include "sales/U_CEP.h"

#include "inbound/list/U_Nota_Entrada_Novo.h"
#include "inbound/tax_rules/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"
#include "integrations/monitoramento/U_IntegracaoPedidosRoteirizacao.h"
#include "inbound/detail/documentos/U_Nota_Entrada_Detalhe_Documentos_Novo.h"
#include "db/Query.h"
#include "db/Session.h"

#include <cstring>
#include <memory>

namespace korva {

namespace {

// The order list, as the host's menu opens it.
void abrePedidos()
{
    TF_DigitacaoPedido tela;
    F_DigitacaoPedido = &tela;
    ui::Dialogs::instance().showModal(&tela);
    F_DigitacaoPedido = nullptr;
}

// The receivable titles list, as the financial menu opens it.
void abreTitulosReceber()
{
    std::unique_ptr<TF_Titulo_Receber_Novo> lista(new TF_Titulo_Receber_Novo());
    F_Titulo_Receber_Novo = lista.get();
    ui::Dialogs::instance().showModal(lista.get());
    F_Titulo_Receber_Novo = nullptr;
}

// The settlement screen in normal mode, as the financial menu opens it.
void abreLiquidacao()
{
    std::unique_ptr<TF_Recebimento_Titulo> tela(new TF_Recebimento_Titulo());
    F_Recebimento_Titulo = tela.get();
    ui::Dialogs::instance().showModal(tela.get());
    F_Recebimento_Titulo = nullptr;
}

// The payable titles list, as the financial menu opens it.
void abreTitulosPagar()
{
    std::unique_ptr<TF_Titulo_Pagar> lista(new TF_Titulo_Pagar());
    F_Titulo_Pagar = lista.get();
    ui::Dialogs::instance().showModal(lista.get());
    F_Titulo_Pagar = nullptr;
}

// The centre on the NFS-e the host left under key 27, its list's own key.
void abreNFSe()
{
    auto centro = std::make_unique<TF_eDoc>();
    F_eDoc = centro.get();
    centro->gerenciarNFSe(27);
}

// The collection instructions of many titles, normal mode.
void abreInstrucoes()
{
    std::unique_ptr<TF_Instrucao_Titulo> tela(new TF_Instrucao_Titulo());
    F_Instrucao_Titulo = tela.get();
    ui::Dialogs::instance().showModal(tela.get());
    F_Instrucao_Titulo = nullptr;
}

// The freight bills of the current company, as billing's freight options open them.
void abreFretesCtrc()
{
    std::unique_ptr<TF_Fretes_CTRC> lista(new TF_Fretes_CTRC());
    F_Fretes_CTRC = lista.get();
    ui::Dialogs::instance().showModal(lista.get());
    F_Fretes_CTRC = nullptr;
}

// The returns screen: an invoice chosen there walks the goods-return wizard.
void abreDevolucao()
{
    std::unique_ptr<TF_DevolucaoMercadoria> tela(new TF_DevolucaoMercadoria());
    F_DevolucaoMercadoria = tela.get();
    ui::Dialogs::instance().showModal(tela.get());
    F_DevolucaoMercadoria = nullptr;
}

// The details of a return in approval mode, on the receivable title the
// host left under key 29 (the approval screen's current row).
void abreDetalhesDevolucao()
{
    const QVariant titulo = BuscaValor(QStringLiteral("KORVA.CLAUSULA_IN"), QStringLiteral("NUMERO"),
                                       QStringLiteral("CHAVE"), QString(), 29);
    LimpaClausulaIn(29);
    std::unique_ptr<TF_AprovacaoTituloPagarDetalhe> tela(new TF_AprovacaoTituloPagarDetalhe());
    F_AprovacaoTituloPagarDetalhe = tela.get();
    tela->titulo_historico = false;
    tela->SequencialTituloReceber = titulo.toDouble();
    ui::Dialogs::instance().showModal(tela.get());
    F_AprovacaoTituloPagarDetalhe = nullptr;
}

// The inbound invoices of the last 60 days, as the supplies menu opens them.
void abreNotasEntrada()
{
    std::unique_ptr<TF_Nota_Entrada_Novo> lista(new TF_Nota_Entrada_Novo());
    F_Nota_Entrada_Novo = lista.get();
    ui::Dialogs::instance().showModal(lista.get());
    F_Nota_Entrada_Novo = nullptr;
}

// The quick entry of related documents over the company's newest open inbound invoice.
void abreNotaEntradaDocumentos()
{
    db::Query q(nullptr, db::Session::defaultSession());
    q.setSql(QStringLiteral("SELECT SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_CATEGORIA FROM KORVA_MAT.NOTA_ENTRADA"
                            " WHERE CODIGO_EMPRESA = :EMPRESA AND SITUACAO = 'A'"
                            " ORDER BY DATA_ENTRADA DESC, SEQUENCIAL_NOTA_ENTRADA DESC LIMIT 1"));
    q.paramByName(QStringLiteral("EMPRESA")).setValue(EmpresaAtual());
    q.open();
    if (q.isEmpty()) {
        ui::Dialogs::instance().information(QString::fromUtf8("Não há nota de entrada aberta nesta empresa."));
        return;
    }
    TF_Nota_Entrada_Detalhe_Documentos_Novo tela;
    tela.SequencialNotaEntrada = q.field(0).asFloat();
    tela.SequencialCategoria = q.field(1).asFloat();
    ui::Dialogs::instance().showModal(&tela);
}

// The postal-code search by address; the chosen code is looked up.
void abreCep()
{
    TF_CEP cep;
    cep.Pesquisa();
}

// The rule viewer with the lowest rule of each tax (0 when a table is empty).
void abreRegrasImpostoEntrada()
{
    auto menor = [](const char* tabela, const char* chave) {
        db::Query q(nullptr, db::Session::defaultSession());
        q.setSql(QStringLiteral("SELECT coalesce(min(%2), 0) FROM %1").arg(QLatin1String(tabela), QLatin1String(chave)));
        q.open();
        return q.field(0).asFloat();
    };
    RegrasImpostoEntrada().ChamaTela(menor("korva_fis.parametro_imp_ent_icms", "id_parametro_imp_ent_icms"),
                                     menor("korva_fis.parametro_imp_ent_ipi", "id_parametro_imp_ent_ipi"),
                                     menor("korva_fis.parametro_imp_ent_piscofins", "id_parametro_imp_ent_piscofins"));
}

struct Tela {
    const char* nome;
    void (*abre)();
};

// The centre on the CT-e of key 15 or the trips of key 14, as shipping opens it.
template <void (TF_eDoc::*Entrada)()>
void abreCentro()
{
    auto centro = std::make_unique<TF_eDoc>();
    F_eDoc = centro.get();
    (centro.get()->*Entrada)();
}

// The centre on the cattle purchase order whose id the host left under key 26.
void abreOrdemCompra()
{
    const QVariant id = BuscaValor(QStringLiteral("KORVA.CLAUSULA_IN"), QStringLiteral("NUMERO"), QStringLiteral("CHAVE"),
                                   QString(), 26);
    LimpaClausulaIn(26);
    auto centro = std::make_unique<TF_eDoc>();
    F_eDoc = centro.get();
    centro->gerenciarOrdemCompra(id.toInt());
}

// The centre on the one NF-e whose id the host left under key 28, as the
// inbound-invoice list's "eDoc" opens it.
void abreNFe()
{
    const QVariant id = BuscaValor(QStringLiteral("KORVA.CLAUSULA_IN"), QStringLiteral("NUMERO"), QStringLiteral("CHAVE"),
                                   QString(), 28);
    LimpaClausulaIn(28);
    auto centro = std::make_unique<TF_eDoc>();
    F_eDoc = centro.get();
    centro->gerenciarNFe(id.toInt());
}

// The price releases of the session's company, as the sales menu opens them.
void abreLiberacaoPreco()
{
    std::unique_ptr<TF_LiberacaoPreco> tela(new TF_LiberacaoPreco());
    F_LiberacaoPreco = tela.get();
    ui::Dialogs::instance().showModal(tela.get());
    F_LiberacaoPreco = nullptr;
}

// The credit-limit requests, as the sales menu opens them.
void abreLimiteCredito()
{
    std::unique_ptr<TF_Solicita_Alteracao_Limite_Credito> tela(new TF_Solicita_Alteracao_Limite_Credito());
    F_Solicita_Alteracao_Limite_Credito = tela.get();
    ui::Dialogs::instance().showModal(tela.get());
    F_Solicita_Alteracao_Limite_Credito = nullptr;
}

// Re-invoicing an occurrence report, as a returns screen asks for it.
void abreRefaturamento() { AbreRefaturamento(); }

// The layouts of invoices printed on pre-printed forms.
void abreLayoutNotaFiscal()
{
    TF_LayoutNotaFiscal tela;
    ui::Dialogs::instance().showModal(&tela);
}

// The route planner's stand-in over the Ravex drivers.
void abreRoteirizacao()
{
    TF_IntegracaoPedidosRoteirizacao tela;
    ui::Dialogs::instance().showModal(&tela);
}

// One row per screen; its opener does what the screen's own caller does
// (creates it, sets its fields, calls its entry method, frees it).
const Tela kTelas[] = {
    // ---- NFC-e: the point of sale's stand-in (edoc/nfce) ----
    {"nfce", &AbrePDVDemonstracao},
    // ---- CT-e and trips: the e-document centre on keys 15 and 14 (edoc/cte) ----
    {"cte", &abreCentro<&TF_eDoc::gerenciarCTe>},
    {"viagem", &abreCentro<&TF_eDoc::gerenciarViagem>},
    // The manual-invoice screen's certificate and guide of its invoice.
    {"certificado", AbreTelaCertificado},
    // The sales orders' list.
    {"pedidos", abrePedidos},
    {"titulos-receber", abreTitulosReceber},
    // The settlement of receivable titles, normal mode.
    {"liquidacao", abreLiquidacao},
    // ---- Cattle purchase order: the centre on the order of key 26 (edoc) ----
    {"ordem-compra", &abreOrdemCompra},
    {"titulos-pagar", abreTitulosPagar},
    // ---- Price releases: the company's list (sales/pricing) ----
    {"liberacao-preco", abreLiberacaoPreco},
    // ---- Credit-limit requests: the list by customer and period (sales/credit) ----
    {"limite-credito", abreLimiteCredito},
    // ---- Re-invoicing: a new order filled from an occurrence report (sales/orders) ----
    {"refaturamento", abreRefaturamento},
    // ---- NFS-e: the centre on the invoices of key 27 (edoc/nfse) ----
    {"nfse", &abreNFSe},
    // ---- Collection instructions of many titles, normal mode (finance/titulo_receber/instrucao) ----
    {"instrucoes", abreInstrucoes},
    // The freight bills (CTRC) of the current company.
    {"fretes-ctrc", abreFretesCtrc},
    // ---- Returns of goods and their wizard (shipping/devolucao) ----
    {"devolucao", abreDevolucao},
    {"detalhes-devolucao", abreDetalhesDevolucao},
    // ---- Layouts of invoices printed on forms, as the centre's editor (edoc/actions) ----
    {"layout-nota-fiscal", abreLayoutNotaFiscal},
    // ---- One NF-e: the centre on the NF-e of key 28 (edoc) ----
    {"nfe", &abreNFe},
    // The postal-code search by address (sales).
    {"cep", abreCep},
    // ---- Inbound invoices: the list by company, period and situation (inbound/list) ----
    {"notas-entrada", abreNotasEntrada},
    // The automatic inbound tax rules' viewer (inbound/tax_rules).
    {"regras-imposto-entrada", abreRegrasImpostoEntrada},
    // ---- Route planning at Ravex: the route planner's stand-in (integrations/monitoramento) ----
    {"roteirizacao", abreRoteirizacao},
    // The quick entry of an open inbound invoice's related documents (inbound/detail/documentos).
    {"nota-entrada-documentos", abreNotaEntradaDocumentos},
};

} // namespace

QStringList NomesTelas()
{
    QStringList nomes;
    for (const Tela& t : kTelas)
        if (t.nome)
            nomes << QString::fromLatin1(t.nome);
    return nomes;
}

} // namespace korva

using namespace korva;

extern "C" bool abre_tela(void*, const char* Nome)
{
    if (!Nome)
        return false;
    for (const Tela& t : kTelas)
        if (t.nome && std::strcmp(t.nome, Nome) == 0) {
            CarregaModulo();
            t.abre();
            return true;
        }
    return false;
}
