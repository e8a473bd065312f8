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
#include "inbound/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "inbound/xml_import/VersaoXml.h"
#include "ui/Abort.h"
#include "ui/Edit.h"

#include <QLineEdit>
#include <QScopeGuard>

#include <memory>

namespace korva {

namespace {

QString S(const char* t) { return QString::fromUtf8(t); }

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

    if (versao.versao != QLatin1String("3.00") && versao.versao != QLatin1String("4.00"))
        throw Exception(S("A função \"Importação de XML CTe 2.00 e NFe 3.10\" ainda não está disponível nesta versão."));

    auto tela = std::make_unique<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>(Dono);
    TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo* t = tela.get();
    t->CodigoEmpresa = CTe.CodigoEmpresa.toDouble();
    t->UfEmpresa = uf;
    t->nChaveAcesso = CTe.ChaveAcesso;
    t->nEspecie = QStringLiteral("CTE");
    t->contextoLista = lista->contextoImportacao();
    ImportacaoNotaEntrada& importacao = ImportacaoNotaEntrada::atual();
    importacao.vImportandoReduvIZo = true;
    // Unattended: the screen's checks and its save open no dialog.
    importacao.vImportacaoAutomatica = true;
    const auto semUsuario = qScopeGuard([&importacao] {
        importacao.vImportacaoAutomatica = false;
        importacao.vImportandoReduvIZo = false;
    });
    t->XMLDocument1.ativo = false;
    t->XMLDocument1.texto = CTe.Xml;
    t->ExecutaWS(QStringLiteral("CTE"));
    t->HabilitaDesabilitaImpostoEntradaAutomatico();
    t->CarregaDadosNotaFiscal();
    t->edt_DataEmi->setText(CTe.DataEmissao.date().toString(QStringLiteral("dd/MM/yyyy")));
    t->edt_Data->setText(DataServidor().date().toString(QStringLiteral("dd/MM/yyyy")));
    t->edt_CategoriaEntrada->setText(QString::number(CTe.Categoria, 'f', 0));
    t->edt_CategoriaEntradaExit(t->edt_CategoriaEntrada);
    t->ReduvIzo_CONTA = CTe.Conta;
    t->ReduvIzo_OBJETO_CUSTO = CTe.ObjetoCusto;
    t->ReduvIzo_DESCR_CONTA_CONTABIL_MC = CTe.DescricaoConta;
    t->ReduvIzo_DESCR_OBJETO_CUSTO_MC = CTe.DescricaoObjetoCusto;
    t->B_GravaClick(t);
}

void InstalaImportacaoCTeEntrada()
{
    TImportacaoCTeEntrada::instala(std::make_unique<TImportacaoCTeEntradaNotas>());
}

} // namespace korva
