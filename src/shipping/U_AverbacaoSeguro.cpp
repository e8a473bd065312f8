#include "shipping/U_AverbacaoSeguro.h"

#include "db/Field.h"
#include "db/Query.h"
#include "shipping/U_AverbacaoSeguroATM.h"

#include <pugixml.hpp>

#include <cstring>
#include <stdexcept>

namespace korva {

namespace {

const QString kSqlEnvio = QStringLiteral(R"sql(SELECT /*PRG# 13125*/ sg.utiliza_web_service, sg.usuario_web_service,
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

QString texto(pugi::xml_node pai, const char* caminho)
{
    return QString::fromUtf8(pai.first_element_by_path(caminho).child_value());
}

} // namespace

TEnvioAverbacao CarregaEnvioAverbacao(double IdCTe)
{
    db::Query q;
    q.setSql(kSqlEnvio);
    q.paramByName(QStringLiteral("id_cte")).setAsFloat(IdCTe);
    q.open();
    TEnvioAverbacao e;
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

TXMLAverbacao LeRetornoAverbacao(const QString& retorno)
{
    TXMLAverbacao r;
    const QString maiusculas = retorno.toUpper();
    const char* tipo = maiusculas.contains(QLatin1String("<AVERBADO>")) ? "AVERBADO"
                       : maiusculas.contains(QLatin1String("<TESTE>"))  ? "TESTE"
                                                                        : "ERRO";
    r.XML = retorno;
    pugi::xml_document doc;
    const QByteArray utf8 = retorno.toUtf8();
    if (!doc.load_buffer(utf8.constData(), size_t(utf8.size()), pugi::parse_default, pugi::encoding_utf8))
        throw std::runtime_error("A resposta do serviço de averbação do seguro não é um XML válido.");
    const pugi::xml_node no = doc.document_element().child(tipo);
    if (!no)
        throw std::runtime_error("A resposta do serviço de averbação do seguro não traz AVERBADO, TESTE nem ERRO: "
                                 "a averbação não foi confirmada.");
    r.NumDoc = texto(no, "NUMDOC");
    r.SerieDoc = texto(no, "SERIEDOC");
    r.FilialDoc = texto(no, "FILIALDOC");
    r.CNPJEmissor = texto(no, "CNPJEMISSOR");
    if (std::strcmp(tipo, "ERRO") != 0) {
        r.DataAverbacao = texto(no, "PROTOCOLO/DATA");
        r.HoraAverbacao = texto(no, "PROTOCOLO/HORA");
        r.ProtocoloAverbacao = texto(no, "PROTOCOLO/PROTOCOLONUMERO");
        r.tipoRetorno = std::strcmp(tipo, "AVERBADO") == 0 ? TTipoRetorno::trAverbado : TTipoRetorno::trTeste;
        return r;
    }
    r.CodigoErro = texto(no, "ERRODETALHE/CODIGO");
    r.ValorEnviado = texto(no, "ERRODETALHE/VALORENVIADO");
    r.ValorEsperado = texto(no, "ERRODETALHE/VALORESPERADO");
    r.Limite = texto(no, "ERRODETALHE/LIMITE");
    r.DescCompletaErro = texto(no, "ERRODETALHE/DESCCOMPLETA");
    r.tipoRetorno = TTipoRetorno::trErroAverbacao;
    // 001: the endorsement exists already; its protocol comes with it.
    if (r.CodigoErro == QLatin1String("001")) {
        r.DataAverbacao = texto(no, "ERRODETALHE/PROTOCOLO/DATA");
        r.HoraAverbacao = texto(no, "ERRODETALHE/PROTOCOLO/HORA");
        r.ProtocoloAverbacao = texto(no, "ERRODETALHE/PROTOCOLO/PROTOCOLONUMERO");
        r.tipoRetorno = TTipoRetorno::trAverbado;
    }
    return r;
}

void InstalaAverbacaoSeguro()
{
    RegistraATMWebSvrPortType();
    definirEnviarAverbacaoCTe([](int operacao, TXMLAverbacao& resposta, double idCte) {
        resposta = EnviarAverbacaoCTe(operacao, idCte);
    });
}

} // namespace korva
