#include "support/FakeTms.h"

#include "support/DocumentoFiscalXml.h"
#include "support/NFe.h"
#include "support/XmlDosFakes.h"

#include "integrations/tms/contratos/CatalogoTms.h"

#include <QDateTime>

#include <pugixml.hpp>

#include <cstring>

using namespace Qt::StringLiterals;

namespace korva::test {

namespace {

using xml::local;
using xml::nsDe;

// A one-page PDF with one line of text, written by hand: the demo service
// runs without a GUI, where no PDF writer draws text.
QByteArray pdfUmaPagina(const QByteArray& texto)
{
    const QByteArray conteudo = "BT /F1 24 Tf 72 760 Td (" + texto + ") Tj ET";
    const QList<QByteArray> objetos{
        "<</Type/Catalog/Pages 2 0 R>>", "<</Type/Pages/Kids[3 0 R]/Count 1>>",
        "<</Type/Page/Parent 2 0 R/MediaBox[0 0 595 842]/Resources<</Font<</F1 5 0 R>>>>/Contents 4 0 R>>",
        "<</Length " + QByteArray::number(conteudo.size()) + ">>\nstream\n" + conteudo + "\nendstream",
        "<</Type/Font/Subtype/Type1/BaseFont/Helvetica>>"};
    QByteArray pdf = "%PDF-1.4\n";
    QList<qsizetype> posicoes;
    for (qsizetype i = 0; i < objetos.size(); ++i) {
        posicoes << pdf.size();
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objetos[i] + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    pdf += "xref\n0 " + QByteArray::number(objetos.size() + 1) + "\n0000000000 65535 f \n";
    for (qsizetype p : posicoes)
        pdf += QByteArray::number(p).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<</Size " + QByteArray::number(objetos.size() + 1) + "/Root 1 0 R>>\nstartxref\n"
           + QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

const char* const kSoap12 = "http://www.w3.org/2003/05/soap-envelope";
const QString kDc = u"http://schemas.datacontract.org/2004/07/"_s;

pugi::xml_node filho(pugi::xml_node n, const char* nome)
{
    for (pugi::xml_node f = n.first_child(); f; f = f.next_sibling())
        if (f.type() == pugi::node_element && local(f.name()) == QLatin1String(nome))
            return f;
    return {};
}

QString textoDe(pugi::xml_node n, const char* nome) { return QString::fromUtf8(filho(n, nome).text().get()); }

bool digitosConferem(const QString& doc)
{
    QString d;
    for (QChar c : doc)
        if (c.isDigit())
            d += c;
    const auto digito = [&](int n, const QList<int>& pesos) {
        int s = 0;
        for (int i = 0; i < n; ++i)
            s += d.at(i).digitValue() * pesos.at(i);
        const int r = s % 11;
        return r < 2 ? 0 : 11 - r;
    };
    if (d.size() == 11) {
        if (d == QString(11, d.at(0)))
            return false;
        QList<int> p1, p2;
        for (int i = 10; i >= 2; --i)
            p1 << i;
        for (int i = 11; i >= 2; --i)
            p2 << i;
        return digito(9, p1) == d.at(9).digitValue() && digito(10, p2) == d.at(10).digitValue();
    }
    if (d.size() == 14) {
        const QList<int> p1{5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
        const QList<int> p2{6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
        return digito(12, p1) == d.at(12).digitValue() && digito(13, p2) == d.at(13).digitValue();
    }
    return false;
}

QByteArray escapa(const QString& s) { return s.toHtmlEscaped().toUtf8(); }

// The children of n as the service's serializer reads contract d: each
// element known, in d's namespace and in d's order; contracts and lists of
// contracts in turn. Empty when right, else what is wrong.
QString confere(pugi::xml_node n, const net::soap::DescricaoContrato& d)
{
    int ultimo = -1;
    for (pugi::xml_node f = n.first_child(); f; f = f.next_sibling()) {
        if (f.type() != pugi::node_element)
            continue;
        const QString nome = local(f.name());
        if (nsDe(f) != d.ns)
            return u"%1 fora do namespace de %2 (%3)"_s.arg(nome, d.nome, nsDe(f));
        const int i = d.indice(nome);
        if (i < 0)
            return u"%1 desconhecido em %2"_s.arg(nome, d.nome);
        if (i <= ultimo)
            return u"%1 fora de ordem em %2"_s.arg(nome, d.nome);
        ultimo = i;
        if (f.attribute("i:nil").as_bool())
            continue;
        const net::soap::DescricaoMembro& m = d.membros[size_t(i)];
        QString erro;
        if (m.contrato)
            erro = confere(f, *m.contrato);
        if (m.lista && m.lista->contrato)
            for (pugi::xml_node e = f.first_child(); e && erro.isEmpty(); e = e.next_sibling()) {
                if (e.type() != pugi::node_element)
                    continue;
                if (local(e.name()) != m.lista->item || nsDe(e) != m.lista->ns)
                    erro = u"entrada %1 em %2"_s.arg(local(e.name()), m.nome);
                else
                    erro = confere(e, *m.lista->contrato);
            }
        if (!erro.isEmpty())
            return erro;
    }
    return {};
}

// A plate as the fleet registers it: letters and digits, in capitals.
QString placaLimpa(const QString& placa)
{
    QString r;
    for (QChar c : placa)
        if (c.isLetterOrNumber())
            r += c.toUpper();
    return r;
}

QByteArray envelope(const QByteArray& corpo)
{
    return "<s:Envelope xmlns:s=\"http://www.w3.org/2003/05/soap-envelope\"><s:Body>" + corpo + "</s:Body></s:Envelope>";
}

QByteArray resultado(const char* op, const QByteArray& campos)
{
    return envelope(QByteArray("<") + op + "Response xmlns=\"http://tempuri.org/\"><" + op
                    + "Result xmlns:a=\"http://schemas.datacontract.org/2004/07/RUD.WebService\" "
                      "xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\">"
                    + campos + "</" + op + "Result></" + op + "Response>");
}

} // namespace

FakeTms::FakeTms(QString token, int primeiraCarga, int primeiroPedido)
    : m_token(std::move(token))
    , m_proximaCarga(primeiraCarga)
    , m_proximoPedido(primeiroPedido)
{
    for (const char* s : {"Cargas", "NFe", "CTe", "MDFe"}) {
        const QString servico = QString::fromLatin1(s);
        server().Post(("/RUD.WebService/" + servico + ".svc").toStdString(),
                      [this, servico](const httplib::Request& req, httplib::Response& res) { atende(servico, req, res); });
    }
}

void FakeTms::roteiro(const QString& op, QList<Reply> respostas)
{
    const std::lock_guard<std::mutex> l(m_mutex);
    m_roteiro[op] = std::move(respostas);
}

void FakeTms::aoReceber(const QString& op, std::function<void()> f)
{
    const std::lock_guard<std::mutex> l(m_mutex);
    m_ganchos[op] = std::move(f);
}

QByteArray FakeTms::fault(const QString& texto)
{
    return envelope("<s:Fault><s:Code><s:Value>s:Sender</s:Value></s:Code><s:Reason><s:Text xml:lang=\"pt-BR\">"
                    + escapa(texto) + "</s:Text></s:Reason></s:Fault>");
}

QByteArray FakeTms::retornoAdicionarCarga(int codigo, const QString& mensagem, int carga, int pedido)
{
    QByteArray campos = "<a:CodigoMensagem>" + QByteArray::number(codigo) + "</a:CodigoMensagem><a:Mensagem>"
                        + escapa(mensagem) + "</a:Mensagem>";
    if (carga || pedido)
        campos += "<a:Objeto xmlns:b=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga\">"
                  "<b:protocoloIntegracaoCarga>"
                  + QByteArray::number(carga) + "</b:protocoloIntegracaoCarga><b:protocoloIntegracaoPedido>"
                  + QByteArray::number(pedido) + "</b:protocoloIntegracaoPedido></a:Objeto>";
    else
        campos += "<a:Objeto i:nil=\"true\"/>";
    campos += "<a:Status>" + QByteArray(codigo >= 200 && codigo <= 299 ? "true" : "false") + "</a:Status>";
    return resultado("AdicionarCarga", campos);
}

void FakeTms::conheceFilial(const QString& codigo)
{
    const std::lock_guard<std::mutex> l(m_mutex);
    m_filiais.insert(codigo.trimmed());
}

void FakeTms::conheceVeiculo(const QString& placa)
{
    const std::lock_guard<std::mutex> l(m_mutex);
    m_veiculos.insert(placaLimpa(placa));
}

QList<FakeTms::Chamada> FakeTms::chamadas() const
{
    const std::lock_guard<std::mutex> l(m_mutex);
    return m_chamadas;
}

QList<FakeTms::Chamada> FakeTms::chamadas(const QString& operacao) const
{
    QList<Chamada> r;
    for (const Chamada& c : chamadas())
        if (c.operacao == operacao)
            r << c;
    return r;
}

QMap<int, FakeTms::Carga> FakeTms::cargas() const
{
    const std::lock_guard<std::mutex> l(m_mutex);
    return m_cargas;
}

QByteArray FakeTms::retorno(const QString& op, int codigo, const QString& mensagem)
{
    return resultado(op.toUtf8().constData(), "<a:CodigoMensagem>" + QByteArray::number(codigo)
                                                  + "</a:CodigoMensagem><a:Mensagem>" + escapa(mensagem)
                                                  + "</a:Mensagem><a:Status>false</a:Status>");
}

QByteArray FakeTms::retornoEnvioXml(int codigo, const QString& mensagem, const QString& token)
{
    return resultado("EnviarArquivoXMLNFe", "<a:CodigoMensagem>" + QByteArray::number(codigo)
                                                + "</a:CodigoMensagem><a:Mensagem>" + escapa(mensagem)
                                                + "</a:Mensagem><a:Objeto>" + escapa(token) + "</a:Objeto><a:Status>false</a:Status>");
}

void FakeTms::emiteToken(const QString& token)
{
    const std::lock_guard<std::mutex> l(m_mutex);
    m_tokens.insert(token, QString());
}

void FakeTms::roteiroCancelamento(QStringList situacoes, const QString& motivoRejeicao)
{
    const std::lock_guard<std::mutex> l(m_mutex);
    m_situacoesCancelamento = std::move(situacoes);
    m_motivoRejeicao = motivoRejeicao;
}

QList<FakeTms::Pedido> FakeTms::cancelamentosPedidos() const
{
    const std::lock_guard<std::mutex> l(m_mutex);
    return m_cancelamentos;
}

void FakeTms::esperaXml(const QString& xml)
{
    const std::lock_guard<std::mutex> l(m_mutex);
    m_xmls << xml;
}

void FakeTms::emiteCTe(int protocoloCarga, QList<Documento> ctes, int total)
{
    const std::lock_guard<std::mutex> l(m_mutex);
    m_ctes[protocoloCarga] = {std::move(ctes), total};
}

void FakeTms::emiteMDFe(int protocoloCarga, QList<Documento> mdfes)
{
    const std::lock_guard<std::mutex> l(m_mutex);
    m_mdfes[protocoloCarga] = std::move(mdfes);
}

void FakeTms::defineSituacao(int protocolo, const QString& situacao)
{
    const std::lock_guard<std::mutex> l(m_mutex);
    m_cargas[protocolo].situacao = situacao;
}

void FakeTms::atende(const QString& servico, const httplib::Request& req, httplib::Response& res)
{
    const auto responde = [&](int status, const QByteArray& corpo) {
        res.status = status;
        res.set_content(corpo.toStdString(), "application/soap+xml; charset=utf-8");
    };
    const std::string tipo = req.get_header_value("Content-Type");
    if (tipo.rfind("application/soap+xml", 0) != 0) {
        res.status = 415;
        return;
    }
    QString acao;
    const size_t p = tipo.find("action=\"");
    if (p != std::string::npos)
        acao = QString::fromStdString(tipo.substr(p + 8, tipo.find('"', p + 8) - p - 8));
    const QString prefixo = u"http://tempuri.org/I"_s + servico + u"/"_s;
    const QString op = acao.startsWith(prefixo) ? acao.mid(prefixo.size()) : QString();
    std::function<void()> gancho;
    {
        const std::lock_guard<std::mutex> l(m_mutex);
        m_chamadas.append({servico, op.isEmpty() ? acao : op, QByteArray::fromStdString(req.body)});
        gancho = m_ganchos.value(op);
    }
    const bool conhecida = (servico == u"Cargas"_s && (op == u"AdicionarCarga"_s || op == u"BuscarSituacaoCarga"_s
                                                      || op == u"SolicitarCancelamentoDaCarga"_s
                                                      || op == u"ConsultarDetalhesCancelamentoDaCarga"_s))
                           || (servico == u"NFe"_s && (op == u"EnviarArquivoXMLNFe"_s || op == u"IntegrarNotasFiscais"_s))
                           || (servico == u"CTe"_s && op == u"BuscarCTesPorCarga"_s)
                           || (servico == u"MDFe"_s && op == u"BuscarMDFesPorCarga"_s);
    if (!conhecida)
        return responde(500, fault(u"The message with Action '%1' cannot be processed at the receiver, due to a "
                                   "ContractFilter mismatch at the EndpointDispatcher."_s.arg(acao)));
    pugi::xml_document doc;
    if (!doc.load_buffer(req.body.data(), req.body.size()))
        return responde(400, fault(u"Requisição inválida"_s));
    const pugi::xml_node env = doc.document_element();
    if (local(env.name()) != u"Envelope"_s || nsDe(env) != QLatin1String(kSoap12))
        return responde(400, fault(u"Envelope inválido"_s));
    const pugi::xml_node token = filho(filho(env, "Header"), "Token");
    if (!token || nsDe(token) != u"Token"_s || QString::fromUtf8(token.text().get()) != m_token || m_token.isEmpty())
        return responde(500, fault(u"Token de integração inválido."_s));
    const pugi::xml_node corpo = filho(filho(env, "Body"), op.toUtf8().constData());
    if (!corpo || nsDe(corpo) != u"http://tempuri.org/"_s)
        return responde(500, fault(u"Corpo sem o elemento %1"_s.arg(op)));
    if (gancho)
        gancho();
    {
        std::unique_lock<std::mutex> l(m_mutex);
        QList<Reply>& roteiro = m_roteiro[op];
        if (!roteiro.isEmpty()) {
            Reply r = roteiro.takeFirst();
            l.unlock();
            r.contentType = "application/soap+xml; charset=utf-8";
            answer(r, res);
            return;
        }
    }


    const auto simples = [&](const char* operacao, int codigo, const QString& mensagem, const QByteArray& objeto) {
        return responde(200, resultado(operacao, "<a:CodigoMensagem>" + QByteArray::number(codigo)
                                                     + "</a:CodigoMensagem><a:Mensagem>" + escapa(mensagem)
                                                     + "</a:Mensagem>" + objeto + "<a:Status>"
                                                     + (codigo >= 200 && codigo <= 299 ? "true" : "false")
                                                     + "</a:Status>"));
    };
    if (op == u"SolicitarCancelamentoDaCarga"_s || op == u"ConsultarDetalhesCancelamentoDaCarga"_s) {
        const bool pedido = op == u"SolicitarCancelamentoDaCarga"_s;
        const char* operacao = pedido ? "SolicitarCancelamentoDaCarga" : "ConsultarDetalhesCancelamentoDaCarga";
        const int carga = textoDe(corpo, "protocoloIntegracaoCarga").toInt();
        const std::lock_guard<std::mutex> l(m_mutex);
        if (!m_cargas.contains(carga))
            return simples(operacao, 300, u"Carga não encontrada."_s, "<a:Objeto i:nil=\"true\"/>");
        if (pedido) {
            const QString motivo = textoDe(corpo, "motivoDoCancelamento");
            const QString usuario = textoDe(corpo, "usuarioERPSolicitouCancelamento");
            if (motivo.trimmed().isEmpty() || usuario.isEmpty())
                return simples(operacao, 300, u"Motivo e usuário do cancelamento são obrigatórios."_s,
                               "<a:Objeto>CancelamentoRejeitado</a:Objeto>");
            m_cancelamentos.append({carga, motivo, usuario});
            return simples(operacao, 200, QString(), "<a:Objeto>EmCancelamento</a:Objeto>");
        }
        if (m_cancelamentos.isEmpty() || m_cancelamentos.last().protocolo != carga)
            return simples(operacao, 300, u"A carga não tem cancelamento solicitado."_s, "<a:Objeto i:nil=\"true\"/>");
        const QString situacao = m_situacoesCancelamento.size() > 1 ? m_situacoesCancelamento.takeFirst()
                                                                    : m_situacoesCancelamento.value(0);
        if (situacao == u"Cancelada"_s)
            m_cargas[carga].situacao = u"Cancelada"_s;
        const Pedido& p = m_cancelamentos.last();
        const QByteArray ns = (kDc + u"Dominio.ObjetosDeValor.WebService.Carga"_s).toUtf8();
        return simples(operacao, 200, QString(),
                       "<a:Objeto xmlns:b=\"" + ns + "\"><b:DataCancelamento>30/12/2026 11:30:00</b:DataCancelamento>"
                       "<b:MotivoCancelamento>" + escapa(p.motivo) + "</b:MotivoCancelamento><b:MotivoRejeicaoCancelamento>"
                       + escapa(situacao == u"CancelamentoRejeitado"_s ? m_motivoRejeicao : QString())
                       + "</b:MotivoRejeicaoCancelamento><b:SituacaoCancelamento>" + situacao.toUtf8()
                       + "</b:SituacaoCancelamento><b:UsuarioERP>" + escapa(p.usuario) + "</b:UsuarioERP></a:Objeto>");
    }
    if (op == u"EnviarArquivoXMLNFe"_s) {
        const QByteArray bytes = QByteArray::fromBase64(filho(corpo, "arquivo").text().get());
        if (bytes.size() % 2 != 0 || bytes.startsWith("\xff\xfe") || bytes.isEmpty())
            return simples("EnviarArquivoXMLNFe", 300, u"Arquivo não está em UTF-16LE."_s, "<a:Objeto i:nil=\"true\"/>");
        QString texto;
        for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
            texto += QChar(char16_t(uchar(bytes[i]) | (uchar(bytes[i + 1]) << 8)));
        pugi::xml_document nfe;
        const std::lock_guard<std::mutex> l(m_mutex);
        if (m_xmls.isEmpty() ? !nfe.load_string(texto.toStdString().c_str()) : !m_xmls.contains(texto))
            return simples("EnviarArquivoXMLNFe", 300, u"XML da NF-e inválido."_s, "<a:Objeto i:nil=\"true\"/>");
        const QString token = u"TOKEN-NF-%1"_s.arg(m_tokens.size() + 1);
        m_tokens.insert(token, texto);
        return simples("EnviarArquivoXMLNFe", 200, u"Arquivo recebido."_s, "<a:Objeto>" + token.toUtf8() + "</a:Objeto>");
    }
    if (op == u"IntegrarNotasFiscais"_s) {
        const pugi::xml_node protocolo = filho(corpo, "protocolo");
        const int carga = textoDe(protocolo, "protocoloIntegracaoCarga").toInt();
        const int pedido = textoDe(protocolo, "protocoloIntegracaoPedido").toInt();
        const pugi::xml_node token = filho(filho(corpo, "TokensXMLNotasFiscais"), "TokenNF");
        const std::lock_guard<std::mutex> l(m_mutex);
        if (!token || !m_tokens.contains(textoDe(token, "Token")) || textoDe(token, "TipoNotaFiscalIntegrada") != u"Faturamento"_s)
            return simples("IntegrarNotasFiscais", 300, u"Token da NF-e não encontrado."_s, "<a:Objeto>false</a:Objeto>");
        if (!m_cargas.contains(carga))
            return simples("IntegrarNotasFiscais", 300, u"Carga não encontrada."_s, "<a:Objeto>false</a:Objeto>");
        Carga& c = m_cargas[carga];
        bool doPedido = false;
        for (const auto& [ped, prot] : c.pedidos)
            doPedido = doPedido || prot == pedido;
        if (!doPedido)
            return simples("IntegrarNotasFiscais", 300, u"Pedido %1 não pertence à carga %2."_s.arg(pedido).arg(carga),
                           "<a:Objeto>false</a:Objeto>");
        if (!c.integrados.contains(pedido))
            c.integrados << pedido;
        if (!m_emiteCnpj.isEmpty() && c.situacao == u"AgNFe"_s && c.integrados.size() == c.pedidos.size()) {
            // Every file tied: the load's documents are issued.
            QList<Documento> ctes;
            for (qsizetype i = 0; i < c.pedidos.size(); i += 2) {
                Documento d;
                d.numero = 800 + int(m_ctes.size() * 10 + ctes.size() + 1);
                // The first CT-e in layout 4.00, the next ones in 2.00: issued
                // now in MS (the key's state and month as the document's),
                // from Dourados to Campo Grande, billed in one invoice.
                const QDateTime agora = QDateTime::currentDateTime();
                const QString numero = QString::number(d.numero);
                d.chave = chaveAcesso(50, agora.date(), m_emiteCnpj, 57, 1, d.numero, 1, 20000000 + d.numero);
                DocumentoFiscalXml x = DocumentoFiscalXml::CTe(ctes.isEmpty() ? u"4.00"_s : u"2.00"_s);
                x.com(u"@Id"_s, u"CTe"_s + d.chave)
                    .com(u"ide/cUF"_s, u"50"_s)
                    .com(u"ide/nCT"_s, numero)
                    .com(u"ide/dhEmi"_s, agora.toOffsetFromUtc(agora.offsetFromUtc()).toString(Qt::ISODate))
                    .com(u"ide/CFOP"_s, u"5353"_s)
                    .com(u"ide/cMunIni"_s, u"5003702"_s)
                    .com(u"ide/UFIni"_s, u"MS"_s)
                    .com(u"ide/cMunFim"_s, u"5002704"_s)
                    .com(u"ide/UFFim"_s, u"MS"_s)
                    .com(u"emit/CNPJ"_s, m_emiteCnpj)
                    .com(u"infCTeNorm/cobr/fat/nFat"_s, numero)
                    .com(u"infCTeNorm/cobr/fat/vOrig"_s, u"160.00"_s);
                d.xml = QString::fromUtf8(x.xml());
                d.dataEmissao = agora.toString(u"dd/MM/yyyy hh:mm:ss"_s);
                d.situacao = u"Autorizada"_s;
                d.pdf = pdfUmaPagina("CTe " + QByteArray::number(d.numero));
                d.pedidos << c.pedidos[i].second;
                if (i + 1 < c.pedidos.size())
                    d.pedidos << c.pedidos[i + 1].second;
                ctes << d;
            }
            m_ctes[carga] = {ctes, -1};
            Documento m;
            m.numero = 900 + int(m_mdfes.size() + 1);
            m.chave = chaveAcesso(50, QDate(2026, 12, 30), m_emiteCnpj, 58, 1, m.numero, 1, 30000000 + m.numero);
            m.dataEmissao = u"30/12/2026 10:05:00"_s;
            m.situacao = u"Autorizado"_s;
            m.pdf = pdfUmaPagina("MDFe " + QByteArray::number(m.numero));
            m_mdfes[carga] = {m};
            c.situacao = u"AgImpressaoDocumentos"_s;
        }
        return simples("IntegrarNotasFiscais", 200, QString(), "<a:Objeto>true</a:Objeto>");
    }
    if (op == u"BuscarCTesPorCarga"_s || op == u"BuscarMDFesPorCarga"_s) {
        const bool cte = op == u"BuscarCTesPorCarga"_s;
        const char* operacao = cte ? "BuscarCTesPorCarga" : "BuscarMDFesPorCarga";
        if (textoDe(corpo, "tipoDocumentoRetorno") != (cte ? u"Todos"_s : u"PDF"_s))
            return responde(500, fault(u"Tipo de documento de retorno inesperado: %1"_s.arg(textoDe(corpo, "tipoDocumentoRetorno"))));
        const int carga = textoDe(corpo, "protocoloIntegracaoCarga").toInt();
        const int limite = textoDe(corpo, "limite").toInt();
        const std::lock_guard<std::mutex> l(m_mutex);
        if (!m_cargas.contains(carga))
            return simples(operacao, 300, u"Carga não encontrada."_s, "<a:Objeto i:nil=\"true\"/>");
        const QList<Documento> docs = cte ? m_ctes.value(carga).first : m_mdfes.value(carga);
        const int total = cte && m_ctes.value(carga).second >= 0 ? m_ctes.value(carga).second : int(docs.size());
        const QString ns = kDc + (cte ? u"Dominio.ObjetosDeValor.WebService.CTe"_s : u"Dominio.ObjetosDeValor.WebService.MDFe"_s);
        QByteArray itens;
        for (qsizetype i = 0; i < docs.size() && i < limite; ++i) {
            const Documento& d = docs[i];
            const QByteArray pdf = d.pdfBase64.isEmpty() ? d.pdf.toBase64() : d.pdfBase64;
            if (cte) {
                QByteArray pedidos;
                for (int p : d.pedidos)
                    pedidos += "<c:int>" + QByteArray::number(p) + "</c:int>";
                itens += "<b:CTe><b:Chave>" + escapa(d.chave) + "</b:Chave><b:DataEmissao>" + escapa(d.dataEmissao)
                         + "</b:DataEmissao><b:Numero>" + QByteArray::number(d.numero) + "</b:Numero><b:PDF>" + pdf
                         + "</b:PDF><b:ProtocolosDePedidos xmlns:c=\"http://schemas.microsoft.com/2003/10/Serialization/Arrays\">"
                         + pedidos + "</b:ProtocolosDePedidos><b:Serie>" + QByteArray::number(d.serie)
                         + "</b:Serie><b:SituacaoCTeSefaz>" + escapa(d.situacao) + "</b:SituacaoCTeSefaz><b:XML>"
                         + escapa(d.xml) + "</b:XML></b:CTe>";
            } else {
                itens += "<b:MDFe><b:Chave>" + escapa(d.chave) + "</b:Chave><b:DataEmissao>" + escapa(d.dataEmissao)
                         + "</b:DataEmissao><b:Numero>" + QByteArray::number(d.numero) + "</b:Numero><b:PDF>" + pdf
                         + "</b:PDF><b:Serie>" + QByteArray::number(d.serie) + "</b:Serie><b:StatusMDFe>"
                         + escapa(d.situacao) + "</b:StatusMDFe></b:MDFe>";
            }
        }
        return simples(operacao, 200, QString(),
                       "<a:Objeto><a:Itens xmlns:b=\"" + ns.toUtf8() + "\">" + itens
                           + "</a:Itens><a:NumeroTotalDeRegistro>" + QByteArray::number(total)
                           + "</a:NumeroTotalDeRegistro></a:Objeto>");
    }
    if (op == u"BuscarSituacaoCarga"_s) {
        const int protocolo = textoDe(filho(corpo, "protocolo"), "protocoloIntegracaoCarga").toInt();
        const std::lock_guard<std::mutex> l(m_mutex);
        if (!m_cargas.contains(protocolo))
            return responde(200, resultado("BuscarSituacaoCarga",
                                           "<a:CodigoMensagem>300</a:CodigoMensagem><a:Mensagem>Carga não encontrada."
                                           "</a:Mensagem><a:Objeto i:nil=\"true\"/><a:Status>false</a:Status>"));
        return responde(200, resultado("BuscarSituacaoCarga",
                                       "<a:CodigoMensagem>200</a:CodigoMensagem><a:Mensagem/><a:Objeto xmlns:b=\""
                                       + (kDc + u"Dominio.ObjetosDeValor.WebService.Carga"_s).toUtf8()
                                       + "\"><b:CargaSituacao><b:NumeroCarga>" + escapa(m_cargas[protocolo].numero)
                                       + "</b:NumeroCarga><b:ProtocoloCarga>" + QByteArray::number(protocolo)
                                       + "</b:ProtocoloCarga><b:SituacaoCarga>"
                                       + m_cargas[protocolo].situacao.toUtf8()
                                       + "</b:SituacaoCarga></b:CargaSituacao></a:Objeto><a:Status>true</a:Status>"));
    }

    // AdicionarCarga.
    const pugi::xml_node carga = filho(corpo, "cargaIntegracao");
    const QString nsCarga = kDc + u"Dominio.ObjetosDeValor.WebService.Carga"_s;
    if (!carga || nsDe(carga) != u"http://tempuri.org/"_s)
        return responde(500, fault(u"cargaIntegracao ausente"_s));
    // Every element in its contract's namespace and order, as the real
    // serializer takes them (the catalogue's description of the load).
    const net::soap::DescricaoOperacao* adiciona = tms::CatalogoTms::instancia().operacao(u"ICargas"_s, u"AdicionarCarga"_s);
    const QString desserializa = adiciona && !adiciona->parametros.empty() && adiciona->parametros[0].contrato
                                     ? confere(carga, *adiciona->parametros[0].contrato)
                                     : u"catálogo sem AdicionarCarga"_s;
    if (!desserializa.isEmpty())
        return responde(500, fault(u"Erro ao desserializar cargaIntegracao: "_s + desserializa));
    for (pugi::xml_node m = filho(filho(carga, "Motoristas"), "Motorista"); m; m = m.next_sibling())
        if (m.type() == pugi::node_element && !digitosConferem(textoDe(m, "CPF")))
            return responde(200, retornoAdicionarCarga(300, u"CPF do motorista inválido."_s));
    const pugi::xml_node destinatario = filho(carga, "Destinatario");
    if (!digitosConferem(textoDe(filho(carga, "Remetente"), "CPFCNPJ")))
        return responde(200, retornoAdicionarCarga(300, u"CNPJ do remetente inválido."_s));
    if (textoDe(destinatario, "ClienteExterior") != u"true"_s && !digitosConferem(textoDe(destinatario, "CPFCNPJ")))
        return responde(200, retornoAdicionarCarga(300, u"CPF/CNPJ do destinatário inválido."_s));
    if (!digitosConferem(textoDe(filho(carga, "TransportadoraEmitente"), "CNPJ")))
        return responde(200, retornoAdicionarCarga(300, u"CNPJ da transportadora inválido."_s));
    Q_UNUSED(nsCarga);
    const QString numero = textoDe(carga, "NumeroCarga");
    const QString pedido = textoDe(carga, "NumeroPedidoEmbarcador");
    const bool fecha = textoDe(carga, "FecharCargaAutomaticamente") == u"true"_s;
    const std::lock_guard<std::mutex> l(m_mutex);
    // Branch and vehicles must be registered at the service.
    const QString filial = textoDe(filho(carga, "Filial"), "CodigoIntegracao").trimmed();
    if (!m_filiais.contains(filial))
        return responde(200, retornoAdicionarCarga(300, u"Filial %1 não cadastrada."_s.arg(filial)));
    if (const pugi::xml_node veiculo = filho(carga, "Veiculo"); veiculo && !veiculo.attribute("i:nil").as_bool()) {
        QList<pugi::xml_node> veiculos{veiculo};
        for (pugi::xml_node r = filho(veiculo, "Reboques").first_child(); r; r = r.next_sibling())
            if (r.type() == pugi::node_element)
                veiculos << r;
        for (const pugi::xml_node& v : veiculos)
            if (!m_veiculos.contains(placaLimpa(textoDe(v, "Placa"))))
                return responde(200, retornoAdicionarCarga(300, u"Veículo %1 não cadastrado."_s.arg(textoDe(v, "Placa"))));
    }
    int protocolo = 0;
    for (auto it = m_cargas.cbegin(); it != m_cargas.cend(); ++it)
        if (it->numero == numero && it->situacao != u"Cancelada"_s)
            protocolo = it.key();
    Carga* c = protocolo ? &m_cargas[protocolo] : nullptr;
    int protocoloPedido = 0;
    if (c)
        for (const auto& [ped, prot] : c->pedidos)
            if (ped == pedido)
                protocoloPedido = prot;
    if (!c) {
        protocolo = m_proximaCarga++;
        c = &m_cargas[protocolo];
        c->protocolo = protocolo;
        c->numero = numero;
        c->situacao = u"Nova"_s;
    }
    if (!protocoloPedido) {
        // A closed load takes no new order; an order it has is answered again.
        if (c->situacao != u"Nova"_s)
            return responde(200, retornoAdicionarCarga(300, u"A carga %1 já está fechada (%2): o pedido %3 não pode ser "
                                                             "adicionado."_s.arg(numero, c->situacao, pedido)));
        protocoloPedido = m_proximoPedido++;
        c->pedidos.append({pedido, protocoloPedido});
    }
    if (fecha && c->situacao == u"Nova"_s)
        c->situacao = u"AgNFe"_s;
    return responde(200, retornoAdicionarCarga(200, QString(), protocolo, protocoloPedido));
}

} // namespace korva::test
