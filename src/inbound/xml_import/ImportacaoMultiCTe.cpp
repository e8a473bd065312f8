#include "inbound/xml_import/ImportacaoMultiCTe.h"

#include "core/Excecao.h"
#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Query.h"
#include "framework/NumEdit.h"
#include "inbound/detail/itens/ImportacaoNotaEntrada.h"
#include "inbound/list/LogErroReduvIZo.h"
#include "inbound/list/U_Nota_Entrada_Novo.h"
#include "inbound/tax_rules/U_RegraImpostoEntrada.h"
#include "inbound/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"
#include "inbound/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "inbound/xml_import/VersaoXml.h"
#include "ui/Abort.h"
#include "ui/Edit.h"
#include "core/Utf8.h"

#include <QLineEdit>
#include <QScopeGuard>

#include <memory>

namespace korva {

namespace {

} // namespace

bool TImportacaoCTeEntradaNotas::UtilizaImpostoEntradaAutomatico() const
{
    return korva::UtilizaImpostoEntradaAutomatico();
}

QVariant TImportacaoCTeEntradaNotas::RetornaInicioImpostoEntradaAuto() const
{
    return korva::RetornaInicioImpostoEntradaAuto();
}

void TImportacaoCTeEntradaNotas::GravaLogErro(double ProtocoloIntegracao, const QString& Mensagem)
{
    GravaLogErroReduvIZO(ProtocoloIntegracao, Mensagem);
}

void TImportacaoCTeEntradaNotas::Importa(const CTeEntrada& CTe, QWidget* Dono)
{
    const QByteArray xml = CTe.Xml.toUtf8();
    const xml_import::VersaoLida versao = xml_import::VersaoXml(xml, QStringLiteral("CTE"));
    if (!versao.erro.isEmpty())
        throw Exception(S("XML do CTe inválido: ") + CTe.ChaveAcesso);

    // The list, never shown, lends the save its query and detail to close the
    // new invoice; whatever list was the global one before gets it back.
    TF_Nota_Entrada_Novo* const listaAnterior = F_Nota_Entrada_Novo;
    auto lista = std::make_unique<TF_Nota_Entrada_Novo>(Dono);
    F_Nota_Entrada_Novo = lista.get();
    const ui::ExceptionHandler anterior = ui::exceptionHandler();
    const auto restaura = qScopeGuard([&] {
        ui::setExceptionHandler(anterior);
        lista.reset();
        F_Nota_Entrada_Novo = listaAnterior;
    });
    // Errors reaching the application's handler meanwhile go to the order's row.
    const double protocolo = CTe.ProtocoloIntegracao;
    ui::setExceptionHandler([protocolo](std::exception_ptr e) {
        if (!ui::isSilentAbort(e))
            GravaLogErroReduvIZO(protocolo, ui::exceptionText(e));
    });
    lista->FormShow(lista.get());
    db::Query& parametros = *lista->Q_ParametrosEDoc;
    parametros.close();
    parametros.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(CTe.CodigoEmpresa.toDouble());
    parametros.open();
    const QString uf = parametros.fieldByName(QStringLiteral("UF")).asString();

    const bool atual = versao.versao == QLatin1String("3.00") || versao.versao == QLatin1String("4.00");
    // The older layouts' screen takes no account or cost object.
    std::unique_ptr<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo> tela;
    if (atual)
        tela = std::make_unique<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>(Dono);
    else
        tela = std::make_unique<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>(Dono);
    TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo* t = tela.get();
    t->CodigoEmpresa = CTe.CodigoEmpresa.toDouble();
    t->UfEmpresa = uf;
    t->nChaveAcesso = CTe.ChaveAcesso;
    t->nEspecie = QStringLiteral("CTE");
    t->contextoLista = lista->contextoImportacao();
    // The older screen would open its saved invoice in the list's detail: an
    // unattended run opens nothing.
    if (!atual)
        t->contextoLista.abreNota = nullptr;
    ImportacaoNotaEntrada& importacao = ImportacaoNotaEntrada::atual();
    importacao.vImportandoReduvIZo = true;
    // Unattended: the current screen's checks and its save open no dialog
    // (the older screen does not read it).
    importacao.vImportacaoAutomatica = true;
    const auto semUsuario = qScopeGuard([&importacao] {
        importacao.vImportacaoAutomatica = false;
        importacao.vImportandoReduvIZo = false;
    });
    t->XMLDocument1.ativo = false;
    t->XMLDocument1.texto = CTe.Xml;
    t->ExecutaWS(QStringLiteral("CTE"));
    // The entry date before the rules' switch, as a user types it before the
    // category: with no date the switch turns the rules off and the items
    // would be mapped without them.
    t->edt_Data->setText(DataServidor().date().toString(QStringLiteral("dd/MM/yyyy")));
    if (atual) {
        t->HabilitaDesabilitaImpostoEntradaAutomatico();
        t->CarregaDadosNotaFiscal();
    } else {
        t->FormShow(t);
    }
    // The load empties the emission date: set after it.
    t->edt_DataEmi->setText(CTe.DataEmissao.date().toString(QStringLiteral("dd/MM/yyyy")));
    t->edt_CategoriaEntrada->setText(QString::number(CTe.Categoria, 'f', 0));
    t->edt_CategoriaEntradaExit(t->edt_CategoriaEntrada);
    if (atual) {
        t->ReduvIzo_CONTA = CTe.Conta;
        t->ReduvIzo_OBJETO_CUSTO = CTe.ObjetoCusto;
        t->ReduvIzo_DESCR_CONTA_CONTABIL_MC = CTe.DescricaoConta;
        t->ReduvIzo_DESCR_OBJETO_CUSTO_MC = CTe.DescricaoObjetoCusto;
    }
    t->B_GravaClick(t);
}

void InstalaImportacaoCTeEntrada()
{
    TImportacaoCTeEntrada::instala(std::make_unique<TImportacaoCTeEntradaNotas>());
}

} // namespace korva
