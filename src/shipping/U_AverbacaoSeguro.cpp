/*
 * Finds the insurance row of one CT-e, sends the CT-e's XML to the insurer's service and turns the
 * answer into a TXMLAverbacao. CarregaEnvioAverbacao reads all that the call needs in one query,
 * EnviarAverbacaoCTe decides from it whether to call at all, and InstalaAverbacaoSeguro hands that
 * function to the e-document centre.
 */
#include "shipping/U_AverbacaoSeguro.h"

#include "db/Field.h"
#include "db/Query.h"
#include "shipping/U_AverbacaoSeguroATM.h"

namespace korva {

namespace {

// The coalesce lets a null situation through as 'P': a bare null <> 'C' is not true in SQL and
// would drop the row. Of several qualifying insurances the lowest id_cte_seguro is used.
const QString kSqlEnvio = QStringLiteral(R"sql(SELECT /*PRG# 9071*/ sg.utiliza_web_service, sg.usuario_web_service,
       korva.segredo('SENHA_WEB_SERVICE', sg.id_seguradora) AS senha_web_service, sg.codigo_atm,
       c.arquivo_cte, c.xml_cancelamento
  FROM korva_fis.cte c
  JOIN korva_fis.cte_seguro s ON s.id_cte = c.id_cte
  JOIN korva_fis.seguradora sg ON sg.id_seguradora = s.id_seguradora
 WHERE c.id_cte = :id_cte
   AND c.tipo_cte = 0
   AND s.responsavel_seguro = 4
   AND coalesce(s.situacao_averbacao, 'P') <> 'C'
 ORDER BY s.id_cte_seguro
 LIMIT 1)sql");

} // namespace

TEnvioAverbacao CarregaEnvioAverbacao(double IdCTe)
{
    db::Query q;
    q.setSql(kSqlEnvio);
    q.paramByName(QStringLiteral("id_cte")).setAsFloat(IdCTe);
    q.open();
    TEnvioAverbacao e;
    // Without a row the defaults stand: utilizaWebService false and retorno -1, which
    // EnviarAverbacaoCTe reports as trNaoPossuiSeguradora. A row with the service off gives 0 and
    // trNaoUtilizaWebService.
    if (q.eof())
        return e;
    e.utilizaWebService = q.fieldByName(QStringLiteral("UTILIZA_WEB_SERVICE")).asInteger() == 1;
    e.usuario = q.fieldByName(QStringLiteral("USUARIO_WEB_SERVICE")).asString();
    e.senha = q.fieldByName(QStringLiteral("SENHA_WEB_SERVICE")).asString();
    e.codAtm = q.fieldByName(QStringLiteral("CODIGO_ATM")).asString();
    e.xmlCte = q.fieldByName(QStringLiteral("ARQUIVO_CTE")).asString();
    e.xmlCteCancel = q.fieldByName(QStringLiteral("XML_CANCELAMENTO")).asString();
    e.retorno = e.utilizaWebService ? 1 : 0;
    return e;
}

TXMLAverbacao EnviarAverbacaoCTe(int Operacao, double IdCTe)
{
    const TEnvioAverbacao envio = CarregaEnvioAverbacao(IdCTe);
    TXMLAverbacao r;
    if (!envio.utilizaWebService) {
        r.tipoRetorno = envio.retorno == -1 ? TTipoRetorno::trNaoPossuiSeguradora : TTipoRetorno::trNaoUtilizaWebService;
        return r;
    }
    const std::unique_ptr<ATMWebSvrPortType> servico = ObtemServicoATM(false);
    return LeRetornoAverbacao(servico->averbaCTe20(envio.usuario, envio.senha, envio.codAtm,
                                                   Operacao == 1 ? envio.xmlCteCancel : envio.xmlCte));
}

void InstalaAverbacaoSeguro()
{
    RegistraATMWebSvrPortType();
    definirEnviarAverbacaoCTe([](int operacao, TXMLAverbacao& resposta, double idCte) {
        resposta = EnviarAverbacaoCTe(operacao, idCte);
    });
}

} // namespace korva
