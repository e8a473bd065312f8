/*
 * Reads one manual invoice chosen through the selection table, copies its data into a document
 * record and shows the certificate screen on it modally.
 */
#include "entry/TelaCertificado.h"

#include "db/Field.h"
#include "db/Query.h"
#include "layouts/certificados/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "ui/Dialogs.h"

#include <memory>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace korva {

void AbreTelaCertificado()
{
    db::Query nota;
    // With several numbers under key 0 the lowest invoice key wins: 12 and 7 open 7. The LEFT JOIN
    // keeps an invoice whose company row is absent; concat skips nulls, so CIDADE is then just " -
    // ".
    nota.setSql(u"SELECT NOTA.SEQUENCIAL_NOTA_SAIDA, NOTA.NOTA_SAIDA, NOTA.CODIGO_EMPRESA,\n"
                "       EMPRESA.RAZAO_SOCIAL NOME_EMPRESA, concat(EMPRESA.CIDADE, ' - ', EMPRESA.UF) CIDADE\n"
                "  FROM KORVA_MAT.NOTA_SAIDA NOTA\n"
                "  LEFT JOIN KORVA_FIS.EMPRESA EMPRESA ON EMPRESA.CODIGO_EMPRESA = NOTA.CODIGO_EMPRESA\n"
                " WHERE NOTA.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM KORVA.CLAUSULA_IN WHERE CHAVE = 0)\n"
                "   AND NOTA.ORIGEM = 'M'\n"
                " ORDER BY NOTA.SEQUENCIAL_NOTA_SAIDA"_s);
    nota.open();
    // Also reached when the selected invoice has an ORIGEM other than 'M'.
    if (nota.isEmpty())
        throw std::runtime_error("no manual invoice has that key");
    const DocumentoCertificado documento{
        nota.fieldByName(u"SEQUENCIAL_NOTA_SAIDA"_s).asFloat(), nota.fieldByName(u"NOTA_SAIDA"_s).asFloat(),
        nota.fieldByName(u"CODIGO_EMPRESA"_s).asFloat(),        nota.fieldByName(u"NOME_EMPRESA"_s).asString(),
        nota.fieldByName(u"CIDADE"_s).asString(),
    };
    nota.close();
    auto tela = std::make_unique<TF_Rel_Nota_Avulsa_Certificado_Inspecao>(documento);
    ui::Dialogs::instance().showModal(tela.get());
}

} // namespace korva
