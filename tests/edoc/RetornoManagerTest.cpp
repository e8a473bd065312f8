/*
 * Feeds delimited reply lines to LeitorManagerEDoc and checks the TRetornoManager record, or the
 * exception, that comes out. The helpers chave and linha build the access key and the consultation
 * line, so a case states just the values it is about. A line first passes validaException, which
 * raises on an error reply, and is then read by interpretarRetorno into a fresh record. The second
 * test reads a key's parts directly and swaps the line for a consultaPorChave callback. The reader
 * gets its delimiter, document type and callbacks from the test, so no settings or service are
 * needed.
 */
#include "edoc/U_eDoc_Manager.h"

#include "core/Excecao.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace korva {
namespace {

// A 44-digit access key of the model and emission digit given.
QString chave(const QString& modelo, const QString& forma)
{
    // The pieces add up to 6 + 14 + 2 + 3 + 9 + 1 + 8 + 1 = 44 digits. With a two-digit model and
    // a one-digit form, the model sits at offsets 20 and 21 and the emission digit at offset 34. A
    // value of another length would shift everything after it. The last digit is a constant, not
    // computed from the others.
    return u"352612"_s + u"11222333000181"_s + modelo + u"001"_s + u"000000123"_s + forma + u"00000123"_s + u"4"_s;
}

// The twelve fields of a consultation line in "Campos" order.
QString linha(const QString& chaveAcesso, const QString& cstat, const QString& motivo, const QString& situacao,
              const QString& resto = u"|S|a@b.com||17/12/2026 10:00:00|123|1|"_s)
{
    // No delimiter is added between situacao and resto, so a replacement for resto must begin with
    // one. The default ends with a delimiter, which leaves the twelfth field, the cancellation
    // protocol, present but empty.
    return u"135260000012345|"_s + chaveAcesso + u"|"_s + cstat + u"|"_s + motivo + u"|"_s + situacao + resto;
}

// Every reply layout the client reads, without a database: the consultation
// line through interpretarRetorno (which reads it with lerRetornoManager),
// the contingency acknowledgements and the error reply.
TEST(RetornoManagerTest, EachReplyGivesItsRecordOrItsError)
{
    const QString nfe = chave(u"55"_s, u"1"_s);
    const QString epec = chave(u"55"_s, u"4"_s);
    const QString cte = chave(u"57"_s, u"4"_s);
    // The text a|b puts the delimiter inside the XML, so a reader that simply split the whole line
    // would return the document cut short.
    const QString proc = u"<nfeProc versao=\"4.00\"><NFe><infNFe Id=\"NFe1\">a|b</infNFe></NFe></nfeProc>"_s;
    using T = TTipoDocumentoManager;
    // One reply and the record it must give. The error cases stop after erro and leave the
    // remaining members empty, because the loop never compares them.
    struct Caso {
        const char* nome;
        T tipo;
        QString modo;
        QString linha;
        QString erro; // the error raised (validaException), when not empty
        QString situacao;
        QString descricaoSituacao;
        bool epec;
        QString codigo;
        QString motivo; // how descricaoRetorno ends
        QString protocoloCancelamento;
        QString xml;
        // Left empty, the emission digit is not compared.
        QString formaEmissao = {};
    };
    // The state letter does not follow from the state word alone. Rejeitada gives D with 539, but
    // P when the reason says the note is already authorised or when the key is an EPEC one.
    // Autorizada gives A, but P when the reason is Duplicidade de NF-e. Keep these neighbouring
    // cases together when changing the mapping, since each pair differs in little more than the
    // value that decides.
    const Caso casos[] = {
        {"rejected", T::NFe, u"Normal"_s, linha(nfe, u"539"_s, u"Rejeicao: chave difere"_s, u"Rejeitada"_s), {},
         u"D"_s, u"desc D"_s, false, u"539"_s, u"chave difere"_s, {}, {}},
        {"rejected though authorised", T::NFe, u"Normal"_s,
         linha(nfe, u"204"_s, u"Rejeicao: NF-e ja Autorizado"_s, u"Rejeitada"_s), {}, u"P"_s, u"desc P"_s, false,
         u"204"_s, u"ja Autorizado"_s, {}, {}},
        {"authorised as a duplicate", T::NFe, u"Normal"_s,
         linha(nfe, u"100"_s, u"Duplicidade de NF-e"_s, u"Autorizada"_s), {}, u"P"_s, u"desc P"_s, false, u"100"_s,
         u"Duplicidade de NF-e"_s, {}, {}},
        {"authorised", T::NFe, u"Normal"_s, linha(nfe, u"100"_s, u"Autorizado o uso"_s, u"Autorizada"_s), {}, u"A"_s,
         u"desc A"_s, false, u"100"_s, u"Autorizado o uso"_s, {}, {}},
        {"emission digit 4 of model 55 is EPEC", T::NFe, u"Normal"_s,
         linha(epec, u"539"_s, u"Rejeicao"_s, u"Rejeitada"_s), {}, u"P"_s, u"desc P"_s, true, u"539"_s, u"Rejeicao"_s,
         {}, {}, u"4"_s},
        {"emission digit 4 of model 57 is not", T::CTe, u"Normal"_s,
         linha(cte, u"539"_s, u"Rejeicao"_s, u"Rejeitada"_s), {}, u"D"_s, u"desc D"_s, false, u"539"_s,
         u"Rejeicao"_s, {}, {}, u"4"_s},
        {"twelve fields without a trailing delimiter", T::NFe, u"Normal"_s,
         linha(nfe, u"135"_s, u"Cancelamento homologado"_s, u"Cancelada"_s,
               u"|S|a@b.com|17/12/2026 11:00:00|17/12/2026 10:00:00|123|1|135260000099999"_s),
         {}, u"C"_s, u"desc C"_s, false, u"135"_s, u"homologado"_s, u"135260000099999"_s, {}},
        {"proc XML in CDATA", T::NFe, u"Normal"_s,
         linha(nfe, u"100"_s, u"Autorizado"_s, u"Autorizada"_s) + u"|<![CDATA["_s + proc + u"]]>"_s, {}, u"A"_s,
         u"desc A"_s, false, u"100"_s, u"Autorizado"_s, {}, proc},
        {"proc XML without its closing tag", T::NFe, u"Normal"_s,
         linha(nfe, u"100"_s, u"Autorizado"_s, u"Autorizada"_s) + u"|<![CDATA[<nfeProc><NFe>cortado"_s, {}, u"A"_s,
         u"desc A"_s, false, u"100"_s, u"Autorizado"_s, {}, {}},
        {"CT-e proc", T::CTe, u"Normal"_s,
         linha(cte, u"100"_s, u"Autorizado"_s, u"Autorizada"_s) + u"|<![CDATA[<cteProc>x</cteProc>]]>"_s, {},
         u"A"_s, u"desc A"_s, false, u"100"_s, u"Autorizado"_s, {}, u"<cteProc>x</cteProc>"_s, u"4"_s},
        {"FS-DA acknowledgement", T::NFe, u"FS-DA"_s, linha(nfe, u"999"_s, u"x"_s, u"Registrada"_s), {}, u"P"_s,
         u"Processamento"_s, false, u"999"_s, u"NFe emitida em Contingência FS-DA"_s, {}, {}},
        {"CONTINGENCIA acknowledgement", T::MDFe, u"CONTINGENCIA"_s,
         linha(chave(u"58"_s, u"2"_s), u"1"_s, u"x"_s, u"Registrada"_s), {}, u"P"_s, u"Processamento"_s, false,
         u"999"_s, u"MDFe emitido em Contingência"_s, {}, {}, u"2"_s},
        {"DPEC acknowledgement", T::NFe, u"DPEC"_s, u"DPEC 124 Recebido|"_s + nfe + u"|124|x|Recebida"_s, {}, u"P"_s,
         u"Processamento"_s, false, u"124"_s, u"NFe emitida em Contingência DPEC"_s, {}, {}},
        {"EPEC acknowledgement", T::NFe, u"EPEC"_s, linha(epec, u"124"_s, u"EPEC enviado"_s, u"Recebida"_s), {},
         u"P"_s, u"Processamento"_s, true, u"124"_s, u"NFe emitida em Contingência EPEC"_s, {}, {}, u"4"_s},
        {"EPEC with 468", T::NFe, u"Normal"_s, linha(epec, u"468"_s, u"Rejeicao: EPEC"_s, u"Rejeitada"_s), {},
         u"P"_s, u"desc P"_s, true, u"468"_s,
         u"EPEC\rPor Favor Aguarde o Compartilhamento do Evento EPEC pela Sefaz Nacional e Realize a Trasmissão da "
         "NFe Novamente."_s,
         {}, {}, u"4"_s},
        {"MDF-e closing fields", T::MDFe, u"Normal"_s,
         linha(chave(u"58"_s, u"1"_s), u"132"_s, u"Encerramento homologado"_s, u"Encerrada"_s) +
             u"|18/12/2026 08:00:00|935260000000001"_s,
         {}, u"E"_s, u"desc E"_s, false, u"132"_s, u"homologado"_s, {}, {}},
        {"NFS-e states stay words", T::NFSe, u"Normal"_s, linha(u"123"_s, u"1"_s, u"x"_s, u"Registrada"_s), {},
         u"Registrada"_s, u"Registrada"_s, false, u"1"_s, u"x"_s, {}, {}},
        {"error reply", T::NFe, {}, u"Erro|EspdManNFeHandleNotFoundException|Nota não encontrada"_s,
         u"EspdManNFeHandleNotFoundException Nota não encontrada"_s},
        {"lower-case exception", T::NFe, {}, u"x|EspdManNFeexception|sem certificado|detalhe"_s,
         u"EspdManNFeexception sem certificado|detalhe"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        LeitorManagerEDoc leitor;
        leitor.delimitador = u"|"_s;
        leitor.tipo = c.tipo;
        // The prefix shows which descriptions came through the callback. The contingency
        // acknowledgements expect a plain Processamento and NFS-e its own word, so a prefix there
        // would mean the callback had been used.
        leitor.descricaoSituacao = [](const QString& s) { return u"desc "_s + s; };
        if (!c.erro.isEmpty()) {
            // The variant that does not raise must recognise the same lines as the raising one
            // below.
            EXPECT_TRUE(leitor.validaExceptionSemRetornarExcecao(c.linha));
            try {
                leitor.validaException(c.linha);
                ADD_FAILURE() << "no error";
            } catch (const Exception& e) {
                // The first field is dropped and the next delimiter becomes a space, while later
                // ones stay. So x|EspdManNFeexception|sem certificado|detalhe gives
                // "EspdManNFeexception sem certificado|detalhe".
                EXPECT_EQ(e.Message(), c.erro);
            }
            // An error reply has no consultation fields, so it is not interpreted.
            continue;
        }
        EXPECT_NO_THROW(leitor.validaException(c.linha));
        TRetornoManager r;
        // The empty key and the false flag choose reading by line. The 7 has no counterpart in the
        // line, so finding it in the record shows that it was taken from the argument.
        leitor.interpretarRetorno(7, {}, r, false, c.modo, c.linha);
        EXPECT_EQ(r.id_documento, 7);
        EXPECT_EQ(r.situacao, c.situacao);
        EXPECT_EQ(r.descricaoSituacao, c.descricaoSituacao);
        EXPECT_EQ(r.EPEC, c.epec);
        EXPECT_EQ(r.codigoRetorno, c.codigo);
        // Just the ending is compared, so text put in front of the reason does not matter here.
        // The full description is printed on failure.
        EXPECT_TRUE(r.descricaoRetorno.endsWith(c.motivo)) << r.descricaoRetorno.toStdString();
        EXPECT_EQ(r.protocoloCancelamento, c.protocoloCancelamento);
        EXPECT_EQ(r.xmlDestinatario, c.xml);
        if (!c.formaEmissao.isEmpty()) {
            EXPECT_EQ(r.formaEmissao, c.formaEmissao);
        }
        // The closing date and protocol are the thirteenth and fourteenth fields, which the normal
        // MDF-e case appends to its line. The MDF-e contingency case has neither, hence the test
        // on the mode.
        if (c.tipo == T::MDFe && c.modo == u"Normal"_s) {
            EXPECT_EQ(r.dataEncerramento, u"18/12/2026 08:00:00"_s);
            EXPECT_EQ(r.protocoloEncerramento, u"935260000000001"_s);
        }
    }
}

// The key's parts, and the consultation by key instead of the line.
TEST(RetornoManagerTest, TheKeyGivesItsPartsAndAConsultationByKeyReplacesTheLine)
{
    LeitorManagerEDoc leitor;
    // Another delimiter than in the first test, so that a fixed | in the reader would be noticed.
    leitor.delimitador = u"#"_s;
    TRetornoManager r;
    const QString k = chave(u"55"_s, u"1"_s);
    // Twelve fields again: the tenth, 9, must become the number and the eleventh, 2, the series,
    // although the key carries a number and series of its own.
    leitor.lerRetornoManager(u"1#"_s + k + u"#100#ok#Autorizada#N##x#y#9#2#z"_s, r, 3);
    EXPECT_EQ(r.digitoChaveAcesso, u"4"_s);
    EXPECT_EQ(r.modeloDocumento, u"55"_s);
    EXPECT_EQ(r.formaEmissao, u"1"_s);
    EXPECT_EQ(r.numero_documento, u"9"_s);
    EXPECT_EQ(r.serie_documento, u"2"_s);
    EXPECT_EQ(r.descricaoSituacao, u"A"_s); // no description given: the state itself

    QString consultada;
    // Writes to consultada by reference, so that variable has to outlive the calls made through
    // this callback. It sets the state and leaves the id alone; the 5 expected below therefore
    // comes from interpretarRetorno.
    leitor.consultaPorChave = [&](const QString& chaveAcesso, TRetornoManager& retorno) {
        consultada = chaveAcesso;
        retorno.situacao = u"A"_s;
    };
    TRetornoManager porChave;
    // The true flag selects the consultation by key. The text passed as the line has no fields at
    // all, so the state A can come just from the callback.
    leitor.interpretarRetorno(5, k, porChave, true, u"Normal"_s, u"linha que não se lê"_s);
    EXPECT_EQ(consultada, k);
    EXPECT_EQ(porChave.situacao, u"A"_s);
    EXPECT_EQ(porChave.id_documento, 5);

    // A failure in the callback must reach the caller as an Exception whose message is the fixed
    // warning, a carriage return and the original text.
    leitor.consultaPorChave = [](const QString&, TRetornoManager&) { throw Exception(u"falhou"_s); };
    try {
        leitor.interpretarRetorno(5, k, porChave, true, u"Normal"_s, {});
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Atenção! O Manager eDoc encontrou problemas com esta NFe! Verifique! \rfalhou"_s);
    }
}

} // namespace
} // namespace korva
