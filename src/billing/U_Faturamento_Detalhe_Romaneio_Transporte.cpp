// The carrier of the closing screen's header: its name and CT-e order, and
// the transport page of the carriers that issue the load's manifest.
#include "billing/U_Faturamento_Detalhe_Romaneio.h"

#include "billing/DetalheRomaneioComum.h"
#include "billing/U_Faturamento.h"
#include "core/U_KORVA.h"
#include "db/Query.h"
#include "ui/Abort.h"
#include "ui/DBEdit.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"

#include <QLabel>
#include <QTabWidget>

namespace korva {

using namespace detalhe_romaneio;

namespace {

// Sets a load-list column only when it changes, so that an unchanged row is
// not put into edit.
void poe(const char* campo, const QVariant& valor)
{
    db::Field& f = campoRomaneio(campo);
    if (f.value() == valor && f.isNull() == valor.isNull())
        return;
    editaRomaneio();
    f.setValue(valor);
}

} // namespace

bool TF_Faturamento_Detalhe_Romaneio::TransportadoraGeraMDFe(double Empresa, double Transportadora)
{
    db::Query q;
    q.setSql(QStringLiteral(R"sql(SELECT /*PRG#4407*/ CASE WHEN NVL(T.MDFE_GERAR, 0) = 1 AND NVL(T.GERA_MDFE_AUTOMATICO, 0) = 1 THEN 1 ELSE 0 END GERA
  FROM KORVA_VEN.TRANSPORTADORA T
 WHERE T.SEQUENCIAL_TRANSPORTADORA = :transportadora
UNION ALL
SELECT CASE WHEN NVL(T.MDFE_GERAR, 0) = 1 AND NVL(T.GERA_MDFE_AUTOMATICO, 0) = 1 THEN 1 ELSE 0 END
  FROM KORVA_VEN.TRANSPORTADORA T
  JOIN KORVA_FIS.EMPRESA E ON E.CGC = T.CGC
 WHERE :empresa::numeric > 0 AND E.CODIGO_EMPRESA = :empresa::numeric)sql"));
    q.paramByName(QStringLiteral("transportadora")).setAsFloat(Transportadora);
    q.paramByName(QStringLiteral("empresa")).setAsFloat(Empresa);
    q.open();
    for (int r = 0; r < q.recordCount(); ++r)
        if (q.field(0).valueAt(r).toDouble() == 1)
            return true;
    return false;
}

void TF_Faturamento_Detalhe_Romaneio::ExibePedidoCTe(bool v)
{
    for (QWidget* w : std::initializer_list<QWidget*>{
             pnlDadosEsquerda->findChild<QLabel*>(QStringLiteral("lbl_edtPedidoCTe")), edtPedidoCTe, btnPesquisaPedidoCTe})
        if (w)
            w->setVisible(v);
}

void TF_Faturamento_Detalhe_Romaneio::DBEdit2Exit(QObject*)
{
    const double transportadora = campoRomaneio("SEQUENCIAL_TRANSPORTADORA").asFloat();
    if (campoRomaneio("SEQUENCIAL_TRANSPORTADORA").isNull()) {
        poe("RAZAO_SOCIAL", {});
        poe("ID_CTE_PEDIDO", {});
        ExibePedidoCTe(false);
    } else {
        db::Query q;
        q.setSql(QStringLiteral(R"sql(SELECT /*PRG#4407*/ RAZAO_SOCIAL, GERAR_CONHECIMENTO_TRANSPORTE, ID_ENTIDADE
  FROM KORVA_VEN.TRANSPORTADORA
 WHERE SEQUENCIAL_TRANSPORTADORA = :transportadora)sql"));
        q.paramByName(QStringLiteral("transportadora")).setAsFloat(transportadora);
        q.open();
        if (q.isEmpty()) {
            poe("RAZAO_SOCIAL", {});
            poe("ID_CTE_PEDIDO", {});
            ExibePedidoCTe(false);
        } else {
            poe("RAZAO_SOCIAL", q.fieldByName(QStringLiteral("RAZAO_SOCIAL")).value());
            const db::Field& entidade = q.fieldByName(QStringLiteral("ID_ENTIDADE"));
            if (!entidade.isNull() && EntidadeAtiva(entidade.asFloat()) == 0) {
                ui::Dialogs::instance().error(QStringLiteral("Atenção! Essa Transportadora encontra-se inativada no Sistema. "
                                                             "Verificar o Cadastro de Entidades! "));
                ui::Abort();
            }
            ExibePedidoCTe(q.fieldByName(QStringLiteral("GERAR_CONHECIMENTO_TRANSPORTE")).asFloat() == 1);
        }
    }
    const int pagina = PageControl1->indexOf(tbsTransporte);
    const bool transporte = transportadora > 0
                            && TransportadoraGeraMDFe(campoRomaneio("CODIGO_EMPRESA").asFloat(), transportadora);
    const bool eraVisivel = PageControl1->isTabVisible(pagina);
    PageControl1->setTabVisible(pagina, transporte);
    bool algumaPagina = false;
    for (int i = 0; i < PageControl1->count(); ++i)
        algumaPagina = algumaPagina || PageControl1->isTabVisible(i);
    PageControl1->setVisible(algumaPagina);
    AjustaAlturaTela();
    if (transporte) {
        if (!eraVisivel || !Q_PagamentoFrete->active())
            AbreTransporte();
        PadroesTransporte();
    }
    AtualizaValoresTela();
}

} // namespace korva
