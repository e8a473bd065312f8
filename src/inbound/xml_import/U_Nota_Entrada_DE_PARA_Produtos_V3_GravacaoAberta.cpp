// The save's end for a generation that leaves the new invoice open: the XML
// inside the transaction, the commit, and only then the file's move, the
// outcome and the invoice opened in the detail through the list.
#include "inbound/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

#include "db/Session.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "inbound/xml_import/GravacaoXmlApoio.h"
#include "ui/Dialogs.h"

#include <QLabel>
#include <QScopeGuard>

namespace korva {

using namespace xml_import::gravacao;

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::gravaNotaAberta()
{
    gravaArquivoXML(SequencialNotaEntrada);
    atualizaDadosCustoMedioUnitario(SequencialNotaEntrada);
    vNotaImportadaXML = true;
    if (sessao().inTransaction())
        sessao().commit();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::entregaNotaAberta()
{
    // A folder's file moves once its invoice is stored: a failed save leaves it to be imported again.
    if (contextoDialogo.moverXML)
        contextoDialogo.moverXML();
    // Without the list the invoice is stored and nothing more is opened.
    if (contextoLista.preparaNotaImportada) {
        mostraAguarde(400, 264);
        const auto esconde = qScopeGuard([this] { pnlGerandoNota->hide(); });
        contextoLista.preparaNotaImportada(SequencialNotaEntrada);
    }
    ui::Dialogs::instance().message(QStringLiteral("Documento ") + NumeroNota
                                        + QString::fromUtf8(" - Dados Importados com sucesso."),
                                    ui::MsgType::Information, ui::Ok, QString::fromUtf8("Informação"));
    if (contextoLista.preparaNotaImportada && contextoLista.abreNota)
        contextoLista.abreNota(SequencialNotaEntrada);
    close();
}

double TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::retornaQtd(double codigoMaterial, double produtoQtde,
                                                            double qtdeConvertida, const QString& unidade)
{
    if (calcula_qtd != 0)
        return qtdeConvertida;
    db::Params p;
    p.add(QStringLiteral("cod_material")).setAsFloat(codigoMaterial);
    p.add(QStringLiteral("unidade"), db::DataType::String).setAsString(unidade);
    const QVariant fator = db::firstValue(QStringLiteral("SELECT /*PRG 1766*/ korva_mat.f_fator_conversao_compra("
                                                  "CAST(:cod_material AS numeric), CAST(:unidade AS varchar)) FATOR_CONVERSAO"),
                                   p);
    return (fator.isNull() ? 0 : fator.toDouble()) * produtoQtde;
}

} // namespace korva
