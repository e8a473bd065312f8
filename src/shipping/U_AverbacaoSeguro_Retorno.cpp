// The insurer's answer read into the centre's record (apart from the call,
// so the fuzz harness takes it alone).
#include "shipping/U_AverbacaoSeguro.h"

#include <pugixml.hpp>

#include <cstring>
#include <stdexcept>

namespace korva {

namespace {

// pugixml answers a path it can't find with an empty node, whose child_value is an empty string. A
// missing element therefore gives an empty field, not an exception.
QString texto(pugi::xml_node pai, const char* caminho)
{
    return QString::fromUtf8(pai.first_element_by_path(caminho).child_value());
}

} // namespace

TXMLAverbacao LeRetornoAverbacao(const QString& retorno)
{
    TXMLAverbacao r;
    const QString maiusculas = retorno.toUpper();
    // The first match wins: an answer holding both AVERBADO and TESTE counts as AVERBADO. ERRO is
    // only the fallback here, so an answer with none of the three also gets it and is refused
    // below, when no such child is found. The upper-cased copy serves this choice alone; the
    // parser reads the original text.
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
    // Both kinds of acceptance carry their protocol at the same path and return here, which leaves
    // the error fields as the record's constructor set them.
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
    // The error outcome is set first, so that only code 001 turns it back into an endorsement. The
    // error fields stay filled in that case: a record can be trAverbado and still have CodigoErro
    // 001.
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

} // namespace korva
