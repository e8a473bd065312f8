// The boleto web service's client and payloads. Bodies go as UTF-8 JSON and
// replies are read as received; the token travels only in its header.
#include "banking/U_PlugBoleto.h"

#include "banking/U_EdocImpressaoBoletoSql.h"
#include "banking/U_MapeamentoDadosPlugBoleto.h"
#include "banking/engine/TBoleto.h"
#include "core/Configuracao.h"
#include "core/Excecao.h"
#include "core/PastaPrivada.h"
#include "core/U_KORVA_Tela.h"
#include "core/U_KORVA_Texto.h"
#include "db/DbError.h"
#include "db/Field.h"
#include "db/Format.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "net/HttpClient.h"
#include "ui/Abort.h"
#include "ui/Dialogs.h"

#include <QDate>
#include <QFile>
#include <QTextCursor>
#include <QTextEdit>
#include <QThread>

#include <nlohmann/json.hpp>

#include <functional>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace korva {

namespace {

db::Session& sessao() { return *db::Session::defaultSession(); }

std::string utf8(const QString& s) { return s.toStdString(); }

// Dumps on one line. With the replace handler, a byte that is not valid UTF-8 becomes the
// replacement character; the default handler would throw instead.
QString jsonTexto(const Json& j) { return QString::fromStdString(j.dump(-1, ' ', false, Json::error_handler_t::replace)); }

// The service's addresses, headers and waits: settings of the installation.
struct Servico {
    QString base;
    QString download;
    QString cnpjSoftwareHouse;
    QString cnpjCedente;
    QString token;
    int esperaPdfMs;
    int esperaLoteMs;
    int conexaoMs;
    int limiteMs;
};

// Runs in the client's constructor, so one operation keeps the same addresses and waits from start
// to end. Without settings both addresses fall back to the homologation hosts; they are separate
// keys, so a change of environment touches both.
Servico leServico()
{
    Servico s;
    s.base = LeConfiguracao(u"plugboleto/url_base"_s, u"https://homologacao.plugboleto.com.br"_s).toString();
    s.download =
        LeConfiguracao(u"plugboleto/url_download"_s, u"https://download.homologacao.plugboleto.com.br"_s).toString();
    s.cnpjSoftwareHouse = LeConfiguracaoObrigatoria(u"plugboleto/cnpj_software_house"_s);
    // Falls back to the software house's CNPJ, so the cnpj-cedente header has a value even when
    // the installation sets none.
    s.cnpjCedente = LeConfiguracao(u"plugboleto/cnpj_cedente"_s, s.cnpjSoftwareHouse).toString();
    s.token = LeSegredoConfiguracaoObrigatorio(u"plugboleto/token_software_house"_s);
    s.esperaPdfMs = TempoConfiguracao(u"plugboleto/espera_pdf_ms"_s, 5000);
    s.esperaLoteMs = TempoConfiguracao(u"plugboleto/espera_lote_ms"_s, 6000);
    s.conexaoMs = TempoConfiguracao(u"plugboleto/tempo_conexao_ms"_s, 10000);
    s.limiteMs = TempoConfiguracao(u"plugboleto/tempo_limite_ms"_s, 60000);
    return s;
}

// A fresh client per operation, with the service's headers.
class ClientePlugBoleto {
public:
    ClientePlugBoleto() : m_s(leServico()) {}

    const Servico& servico() const { return m_s; }

    // The flag ends up in failOnErrorStatus. Left true, an error status is expected as
    // net::HttpError, which ImprimirLoteBoletosPlugBoleto catches; EnviarBoletosPlugBoleto passes
    // false because it chooses its message from the status.
    net::HttpResponse get(const QString& url, const QList<QPair<QString, QString>>& query = {},
                          bool falhaPorStatus = true)
    {
        net::HttpRequest r = pedido(url, falhaPorStatus);
        r.query = query;
        return m_http.get(r);
    }
    net::HttpResponse post(const QString& url, const QString& corpo, bool falhaPorStatus = true)
    {
        net::HttpRequest r = pedido(url, falhaPorStatus);
        r.body = corpo.toUtf8();
        r.contentType = "application/json";
        return m_http.post(r);
    }

    QString boletos() const { return m_s.base + u"/api/v1/boletos"_s; }
    QString lote() const { return m_s.base + u"/api/v1/boletos/lote"_s; }
    QString impressaoLote() const { return m_s.base + u"/api/v1/boletos/impressao/lote"_s; }
    // The protocol comes from a service reply and becomes the last segment of the path, so it is
    // percent-encoded before it joins the address.
    QString downloadLote(const QString& protocolo) const
    {
        return m_s.download + u"/api/v1/boletos/impressao/lote/"_s
               + QString::fromLatin1(net::HttpClient::percentEncode(protocolo));
    }

private:
    // Both get and post build their request here, so they send the same identification headers and
    // keep the same time limits.
    net::HttpRequest pedido(const QString& url, bool falhaPorStatus) const
    {
        net::HttpRequest r;
        r.url = url;
        r.headers = {{"Content-Type", "application/json"},
                     {"cnpj-sh", m_s.cnpjSoftwareHouse.toUtf8()},
                     {"token-sh", m_s.token.toUtf8()},
                     {"cnpj-cedente", m_s.cnpjCedente.toUtf8()}};
        r.secrets = {m_s.token};
        r.connectTimeoutMs = m_s.conexaoMs;
        r.timeoutMs = m_s.limiteMs;
        r.failOnErrorStatus = falhaPorStatus;
        return r;
    }

    Servico m_s;
    net::HttpClient m_http;
};

// Blocks the calling thread. The test on ms matters because the cast to ulong would turn a
// negative value into an enormous sleep.
void espera(int ms)
{
    if (ms > 0)
        QThread::msleep(ulong(ms));
}

// The title key's lookups of the placeholders; a failure leaves the text.
QString busca(const QString& sql, double titulo, int coluna)
{
    // Stays empty when the query gives no row or has too few columns, and the placeholder is then
    // replaced by nothing. An SQL error takes another way: the savepoint confines it to this
    // lookup, and ouTexto gives back the original text.
    QString r;
    sessao().savepointCall([&] {
        db::Query q;
        q.setSql(sql);
        q.paramByName(u"SEQUENCIAL_TITULO_RECEBER"_s).setAsFloat(titulo);
        q.open();
        if (!q.eof() && coluna < q.fieldCount())
            r = q.field(coluna).asString();
    });
    return r;
}

// Runs a replacement and returns the untouched text when it throws a std::exception, so a failed
// lookup leaves the placeholder in the message rather than stopping the payload.
QString ouTexto(const QString& Texto, const std::function<QString()>& troca)
{
    try {
        return troca();
    } catch (const std::exception&) {
        return Texto;
    }
}

// One key by its type, from the row's field (nullptr: no such column).
void escreve(Json& objeto, const TDeDadosParaJSON& m, db::Field* f)
{
    const std::string chave = utf8(m.NomeColunaAPI);
    switch (m.TipoDoCampoJSON) {
    case tpString:
        objeto[chave] = f ? utf8(f->displayText().replace(u"Á"_s, u"A"_s)) : std::string();
        break;
    // A Float field goes as a JSON string of its displayed text, an Integer field as a JSON number
    // and a missing column as the number 0. A field of another type writes no key.
    case tpNumeric:
        if (!f)
            objeto[chave] = 0;
        else if (f->dataType() == db::DataType::Float)
            objeto[chave] = utf8(f->displayText());
        else if (f->dataType() == db::DataType::Integer)
            objeto[chave] = f->asInteger();
        break;
    case tpInteger:
        objeto[chave] = f ? f->asInteger() : 0;
        break;
    case tpBoolean:
        objeto[chave] = f ? f->asBoolean() : false;
        break;
    // A missing column or a blank date goes as null, not as an empty string. Otherwise the day
    // comes first, and the quotes around T make it a literal letter in the date-time form.
    case tpDate:
    case tpDateTime:
        if (!f || f->displayText().trimmed().isEmpty())
            objeto[chave] = nullptr;
        else
            objeto[chave] = utf8(f->asDateTime().toString(
                m.TipoDoCampoJSON == tpDate ? u"dd-MM-yyyy"_s : u"dd-MM-yyyy'T'hh:mm:ss.zzz"_s));
        break;
    // A Float amount goes as text with two decimals and grouped thousands, not as a JSON number; a
    // missing column gives the number 0.
    case tpMoney:
        if (!f)
            objeto[chave] = 0;
        else if (f->dataType() == db::DataType::Float)
            objeto[chave] = utf8(db::formatFloat(u"#,##0.00"_s, f->asFloat()));
        break;
    }
}

// Json is an ordered_json, so the keys leave in the order of the list; a name listed twice keeps
// its first position and takes the last value written. An item without a dataset column still
// writes its key, with the empty value of its type, because escreve then receives nullptr.
void escreveLista(Json& objeto, db::Dataset& d, const ListaMapeamento& lista)
{
    for (const ItemMapeamento& item : lista) {
        const QString coluna = item.campo.NomeColunaDataSet;
        escreve(objeto, item.campo, coluna.isEmpty() ? nullptr : d.findField(coluna));
    }
}

// A column absent from the dataset counts as 0, which the rebate and protest placeholders read as
// no phrase to write.
double numeroDe(db::Dataset& d, const char* nome)
{
    db::Field* f = d.findField(QString::fromLatin1(nome));
    return f ? f->asFloat() : 0;
}
QString textoDe(db::Dataset& d, const char* nome)
{
    db::Field* f = d.findField(QString::fromLatin1(nome));
    return f ? f->asString() : QString();
}

const QString CaptionAdvertencia = u".:: Advertência ::."_s;

} // namespace

// ---- Payloads ----

QString RemoveAcento(const QString& Texto)
{
    // The US-ASCII code page: accented letters become their base letter,
    // anything else outside it "?".
    QString saida;
    for (const QChar c : Texto) {
        if (c.unicode() < 128) {
            saida += c;
            continue;
        }
        const QString base = QString(c).normalized(QString::NormalizationForm_D);
        if (!base.isEmpty() && base.at(0).unicode() < 128 && base.at(0).unicode() >= 32)
            saida += base.at(0);
        else
            saida += u'?';
    }
    return saida;
}

std::vector<QString> LinhasMensagemPlugBoleto(const QString& Observacao)
{
    // The size is fixed at eight: sentences beyond the eighth are left out, and unused lines stay
    // empty for the caller to skip.
    std::vector<QString> linhas(8);
    if (Observacao.trimmed().isEmpty())
        return linhas;
    QString resto = Observacao;
    resto.remove(u'\r');
    resto.remove(u'\n');
    // Takes one sentence per turn from the front of the text. "Pagar até o dia 10. Não receber
    // após 30 dias." gives "Pagar ate o dia 10." and "Nao receber apos 30 dias.", then the third
    // turn finds no full stop and ends the loop. Text after the last full stop therefore gives no
    // line.
    for (QString& linha : linhas) {
        const qsizetype ponto = resto.indexOf(u'.');
        if (ponto < 0)
            break;
        // The cut to 70 comes after the trim, so leading blanks use up no room. RemoveAcento
        // returns one character for each it reads, so the limit still holds after it.
        linha = RemoveAcento(resto.left(ponto + 1).trimmed().left(70));
        resto.remove(0, ponto + 1);
    }
    return linhas;
}

QString SubstituirNumeroNota(const QString& Texto, double SequencialTitulo)
{
    // The query runs only when the text holds the placeholder, which spares a lookup for titles
    // without it. SubstituirNumeroPedido works the same way with its own query.
    return ouTexto(Texto, [&] {
        return Texto.contains(u"<numero nota>"_s)
                   ? SubstituiTexto(Texto, u"<numero nota>"_s, busca(boleto_sql::NumeroNota, SequencialTitulo, 0))
                   : Texto;
    });
}

QString SubstituirNumeroPedido(const QString& Texto, double SequencialTitulo)
{
    return ouTexto(Texto, [&] {
        return Texto.contains(u"<numero pedido>"_s)
                   ? SubstituiTexto(Texto, u"<numero pedido>"_s, busca(boleto_sql::NumeroPedido, SequencialTitulo, 0))
                   : Texto;
    });
}

QString SubstituirCodigoClienteAgente(const QString& Texto, double SequencialTitulo)
{
    return ouTexto(Texto, [&] {
        if (!Texto.contains(u"<codigo cliente>"_s) && !Texto.contains(u"<codigo agente>"_s))
            return Texto;
        // Both lookups finish before the first replacement, so a failure in either leaves both
        // placeholders as they were. They run the same query and take its columns 0 and 1.
        const QString cliente = busca(boleto_sql::ClienteAgente, SequencialTitulo, 0);
        const QString agente = busca(boleto_sql::ClienteAgente, SequencialTitulo, 1);
        return SubstituiTexto(SubstituiTexto(Texto, u"<codigo cliente>"_s, cliente), u"<codigo agente>"_s, agente);
    });
}

QString SubstituirValorAbatimento(const QString& Texto, double Valor, bool Suprimir)
{
    // The placeholder stands for the whole phrase, not just the amount. With a value of 0 or less,
    // or with Suprimir set, it vanishes and leaves no half sentence about a rebate.
    const QString frase = Valor > 0 && !Suprimir ? u" Conceder Abatimento de R$"_s
                                                      + db::formatFloat(u",0.00"_s, Valor)
                                                      + u" sobre o Valor do Título"_s
                                                : QString();
    return SubstituiTexto(Texto, u"<valor abatimento>"_s, frase);
}

QString SubstituirValorMulta(const QString& Texto, double Valor)
{
    // There is no zero case here: a fine of 0 is still written as an amount with two decimals,
    // since the words around it belong to the observation.
    return SubstituiTexto(Texto, u"<valor_multa>"_s, db::formatFloat(u"####0.00"_s, Valor));
}

QString SubstituirDiasProtesto(const QString& Texto, double Dias)
{
    // With Dias 5 the placeholder becomes "Sujeito a Protesto após 5 dias do Vencimento"; with 0
    // or less it is removed.
    const QString frase =
        Dias > 0 ? u"Sujeito a Protesto após "_s + db::floatToStr(Dias) + u" dias do Vencimento"_s : QString();
    return SubstituiTexto(Texto, u"<dias protesto>"_s, frase);
}

// Posicao counts from 1 while QString::remove counts from 0, hence the minus 1: for "ABCDE",
// position 2 and quantity 3, the removal starts at index 1 and leaves "AE". A position below 1 or
// a quantity of 0 or less gives the text back unchanged.
QString ExcluirTrecho(const QString& Texto, int Posicao, int Quantidade)
{
    QString t = Texto;
    if (Posicao >= 1 && Quantidade > 0)
        t.remove(Posicao - 1, Quantidade);
    return t;
}

QString MontarJSONBoletosPlugBoleto(db::Dataset* Titulos, const ListaMapeamento& Lista, db::Dataset* Observacao)
{
    // No dataset gives an empty string, which does not parse as JSON, whereas a dataset without
    // rows gives "[]".
    if (!Titulos)
        return {};
    Json boletos = Json::array();
    // Walks the dataset from its first row and leaves it at the end, so a caller that needs the
    // rows again has to call first().
    for (Titulos->first(); !Titulos->eof(); Titulos->next()) {
        Json objeto = Json::object();
        escreveLista(objeto, *Titulos, Lista);
        QString obs;
        // Reopened for each title because the observation belongs to the current row of Titulos;
        // left open, it would keep the text of the title it was opened on.
        if (Observacao) {
            Observacao->close();
            Observacao->open();
            obs = textoDe(*Observacao, "OBSERVACAO_BOLETO");
        }
        const double titulo = numeroDe(*Titulos, "SEQUENCIAL_TITULO_RECEBER");
        // The placeholders are filled before the text is cut into lines, because the inserted
        // words count towards the 70 characters of a line.
        obs = SubstituirNumeroNota(obs, titulo);
        obs = SubstituirNumeroPedido(obs, titulo);
        obs = SubstituirCodigoClienteAgente(obs, titulo);
        obs = SubstituirValorAbatimento(obs, numeroDe(*Titulos, "DESCONTO_ABATIMENTO"), false);
        obs = SubstituirValorMulta(obs, numeroDe(*Titulos, "VALOR_MULTA"));
        obs = SubstituirDiasProtesto(obs, numeroDe(*Titulos, "DIAS_PROTESTO"));
        const std::vector<QString> linhas = LinhasMensagemPlugBoleto(obs);
        // The number is padded to two digits: index 0 writes TituloMensagem01 and index 7 writes
        // TituloMensagem08. An empty line writes nothing, so a value the mapping already gave that
        // key stands.
        for (size_t i = 0; i < linhas.size(); ++i)
            if (!linhas[i].isEmpty())
                objeto[utf8(u"TituloMensagem%1"_s.arg(int(i + 1), 2, 10, QChar(u'0')))] = utf8(linhas[i]);
        boletos.push_back(std::move(objeto));
    }
    return jsonTexto(boletos);
}

// The mapped fields are read from the current row of Titulos, so the dataset must stand on a row
// when this is called; the ids come separately, in Ids.
QString MontarJSONImpressaoPlugBoleto(db::Dataset& Titulos, const ListaMapeamento& Lista, const QStringList& Ids)
{
    Json objeto = Json::object();
    escreveLista(objeto, Titulos, Lista);
    // An id that reads as a number goes as a number, any other as a text.
    Json ids = Json::array();
    for (const QString& id : Ids) {
        const QString limpo = QString(id).remove(u'"');
        // Parsing without exceptions sorts the ids. 123 goes as a number, even if it came in
        // quotes, while A12 does not parse and goes as text. 007 is text too, since JSON allows no
        // leading zeros, and so keeps them.
        const Json n = Json::parse(utf8(limpo), nullptr, false);
        if (!n.is_discarded() && n.is_number())
            ids.push_back(n);
        else
            ids.push_back(utf8(limpo));
    }
    objeto["Boletos"] = std::move(ids);
    return jsonTexto(objeto);
}

// ---- Database ----

void GravarIntegracaoTitulo(const QString& IdIntegracao, qint64 SequencialTitulo, const QString& TipoRemessa)
{
    // The id stored here is what the PDF and print operations look for later: both pass over a row
    // whose ID_INTEGRACAO_PLUGBOLETO is null.
    db::Params p;
    p.add(u"ID_INTEGRACAO"_s).setAsString(IdIntegracao);
    p.add(u"TIPO_REMESSA"_s).setAsString(TipoRemessa);
    p.add(u"SEQUENCIAL_TITULO_RECEBER"_s).setAsInteger(SequencialTitulo);
    sessao().exec(u"UPDATE KORVA_FIN.TITULO_RECEBER SET ID_INTEGRACAO_PLUGBOLETO = :ID_INTEGRACAO, "
                  u"TIPO_REMESSA = :TIPO_REMESSA WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER"_s,
                  p);
}

QString BuscarTipoRemessaConta(double SequencialContaCorrente)
{
    db::Params p;
    p.add(u"CONTA"_s).setAsFloat(SequencialContaCorrente);
    const db::Result r = sessao().exec(
        u"SELECT TIPO_REMESSA FROM KORVA_FIN.CONTA_CORRENTE WHERE SEQUENCIAL_CONTA_CORRENTE = :CONTA"_s, p);
    // An account that is not found and one with a NULL type both read as an empty string, so the
    // caller cannot tell them apart.
    return r.rows() > 0 && !r.isNull(0, 0) ? r.text(0, 0) : QString();
}

bool TituloSemBoletoGravado(double SequencialTitulo)
{
    db::Params p;
    p.add(u"TITULO"_s).setAsFloat(SequencialTitulo);
    // Only existence matters, so one row is enough to answer; true means that no boleto is stored
    // for the title.
    return sessao()
               .exec(u"SELECT 1 FROM KORVA_FIN.TITULO_RECEBER_BOLETO WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO LIMIT 1"_s,
                     p)
               .rows()
           == 0;
}

void GravarBoletoTitulo(const TDadosBoleto& Dados, const QString& Origem, const QString& Justificativa)
{
    // FINANCEIRO is stored as M and GESTAO_VENDAS as A, both with the justification. With another
    // Origem the two texts stay empty, so the justification passed in is not stored.
    QString origem;
    QString justificativa;
    if (Origem == u"FINANCEIRO") {
        origem = u"M"_s;
        justificativa = Justificativa;
    } else if (Origem == u"GESTAO_VENDAS") {
        origem = u"A"_s;
        justificativa = Justificativa;
    }
    // The PDF goes straight into the row: no file of it is left behind.
    db::Params p;
    p.add(u"SEQUENCIAL_TITULO_RECEBER"_s).setAsFloat(Dados.sequencialTitulo);
    p.add(u"NOME_ARQUIVO"_s).setAsString(Dados.nomeArquivo);
    p.add(u"BOLETO_IMPRESSO"_s).setAsBlob(Dados.arquivoBoleto);
    p.add(u"ORIGEM"_s).setAsString(origem);
    p.add(u"VALOR_BOLETO"_s).setAsFloat(Dados.valorBoleto);
    p.add(u"JUSTIFICATIVA"_s).setAsString(justificativa);
    // Inserts a new row under a fresh sequence number without looking for an earlier boleto of the
    // title; a caller that wants only one asks TituloSemBoletoGravado first.
    sessao().exec(u"INSERT INTO KORVA_FIN.TITULO_RECEBER_BOLETO (ID_TITULO_RECEBER_BOLETO, SEQUENCIAL_TITULO_RECEBER, "
                  u"NOME_ARQUIVO, BOLETO_IMPRESSO, USUARIO_CRIACAO, DATA_CRIACAO, ORIGEM, VALOR_BOLETO, JUSTIFICATIVA) "
                  u"VALUES (nextval('korva_fin.sq_titulo_receber_boleto'), :SEQUENCIAL_TITULO_RECEBER, :NOME_ARQUIVO, "
                  u":BOLETO_IMPRESSO, upper(session_user), korva.sysdate(), :ORIGEM, :VALOR_BOLETO, :JUSTIFICATIVA)"_s,
                  p);
}

void AdicionarLogPlugBoleto(QTextEdit* Log, const QString& Texto, const QColor& Cor)
{
    if (!Log)
        return;
    QTextCharFormat formato;
    formato.setForeground(Cor);
    formato.setFontWeight(Cor == QColor(Qt::black) ? QFont::Normal : QFont::Bold);
    // A separate cursor writes at the end of the document, so the place of the user's own cursor
    // or selection does not decide where the text lands.
    QTextCursor c(Log->document());
    c.movePosition(QTextCursor::End);
    // The new block comes only after earlier text, or the log would open with a blank line. Line
    // breaks inside Texto start blocks as well, which lets a caller pass several joined messages
    // at once.
    if (!Log->document()->isEmpty())
        c.insertBlock();
    c.insertText(Texto, formato);
    if (Log->isVisible())
        Log->setFocus();
}

// ---- Operations ----

void EnviarBoletosPlugBoleto(db::Dataset& Titulos, db::Dataset& Observacao, QTextEdit* Log)
{
    // Building the payload walks Titulos to its end, so first() has to follow before the loop.
    // Element n of the array was made from row n and the loop advances both together, so each
    // branch below must reach next(), or an id would be stored on the wrong title.
    const Json boletos =
        Json::parse(utf8(MontarJSONBoletosPlugBoleto(&Titulos, MapeamentoTitulo(), &Observacao)));
    QStringList sucessos;
    QStringList falhas;
    ClientePlugBoleto cliente;
    Titulos.first();
    for (const Json& boleto : boletos) {
        if (Titulos.eof())
            break;
        const QString nossoNumero = textoDe(Titulos, "NUMERO_TITULO_BANCO");
        Json corpo = Json::array();
        // One boleto per request, wrapped in an array of one for the lot address. The status and
        // the reply then concern a single title, and a refusal does not stop the others.
        corpo.push_back(boleto);
        const net::HttpResponse r = cliente.post(cliente.lote(), jsonTexto(corpo), false);
        // Status 200 alone is not success: the outcome is read from the body, and the integration
        // id is stored only after "SUCESSO".
        if (r.status == 200) {
            if (LerResultadoEnvioPlugBoleto(r.body) != u"SUCESSO") {
                falhas << u"Ocorreu um erro:"_s + LerErroEnvioPlugBoleto(r.body);
            } else {
                const QString id = LerIdIntegracaoPlugBoleto(r.body);
                sucessos << u"Boleto com título nosso número "_s + nossoNumero + u" foi incluído."_s;
                GravarIntegracaoTitulo(id, qint64(numeroDe(Titulos, "SEQUENCIAL_TITULO_RECEBER")),
                                       BuscarTipoRemessaConta(numeroDe(Titulos, "SEQ_CONTA_CORRENTE_DEFAULT")));
            }
        } else if (r.status == 400) {
            if (Log) {
                falhas << u"Boleto com o título nosso número "_s + nossoNumero + u" não foi incluído. "_s
                       << u"Verifique os campos Cedente Conta Número, Cedente Código Banco e/ou Cedente Convenio "
                          u"Número. Campos Obrigatórios. "_s;
            } else {
                ui::Dialogs::instance().showMessage(u"HTTP error 400"_s);
            }
            ui::Dialogs::instance().warning(u" Boleto "_s + nossoNumero
                                                + u" não Gerado, Verifique os campos Cedente Conta Número, "_s
                                                + u"Cedente Código Banco e/ou Cedente Convenio Número. Campos "
                                                  u"Obrigatórios."_s,
                                            CaptionAdvertencia);
        } else if (r.status == 403) {
            if (Log)
                falhas << u"Boleto com título nosso número "_s + nossoNumero + u" não foi incluído. "_s
                       << u"Número do Banco, Conta e/ou Dígito Verificador Inválidos. "_s;
            else
                ui::Dialogs::instance().warning(u" Boleto "_s + nossoNumero
                                                    + u" não Gerado, Número do Banco, Conta e/ou Dígito Verificador "
                                                      u"Inválidos. "_s,
                                                CaptionAdvertencia);
        } else if (r.status >= 400) {
            // Other refusals are told with their status, not dropped.
            const QString texto = u"Boleto com título nosso número "_s + nossoNumero
                                  + u" não foi incluído. O serviço de boletos respondeu com o erro HTTP "_s
                                  + QString::number(r.status) + u"."_s;
            if (Log)
                falhas << texto;
            else
                ui::Dialogs::instance().warning(texto, CaptionAdvertencia);
        }
        Titulos.next();
    }
    // Written after the last title, with the failures first in red and the successes after them in
    // green, so the two groups do not mix.
    if (Log) {
        if (!falhas.isEmpty())
            AdicionarLogPlugBoleto(Log, falhas.join(u'\n'), Qt::red);
        if (!sucessos.isEmpty())
            AdicionarLogPlugBoleto(Log, sucessos.join(u'\n'), Qt::darkGreen);
    }
}

void GravarPDFBoletosPlugBoleto(db::Dataset& Titulos, const QString& Origem, const QString& Chamador,
                                const QString& Justificativa)
{
    ClientePlugBoleto cliente;
    // Each title goes through state query, print request, wait, download and storage before the
    // next begins. The wait is paid per title: at the default 5000 ms, ten printable titles take
    // at least 50 seconds.
    for (Titulos.first(); !Titulos.eof(); Titulos.next()) {
        db::Field* campoId = Titulos.findField(u"ID_INTEGRACAO_PLUGBOLETO"_s);
        if (!campoId || campoId->isNull())
            continue;
        const QString id = campoId->asString();
        const std::vector<SituacaoBoletoPlugBoleto> estado =
            LerBoletosPlugBoleto(cliente.get(cliente.boletos(), {{u"IdIntegracao"_s, id}}).body);
        // A reply that lists no boleto gives an empty vector, so empty() has to be tested before
        // front() is read.
        if (estado.empty() || !SituacaoPermiteImpressao(estado.front().situacao))
            continue;
        const net::HttpResponse impressao =
            cliente.post(cliente.impressaoLote(), MontarJSONImpressaoPlugBoleto(Titulos, MapeamentoImpressao(), {id}));
        // A refusal is recognised by the word in the raw bytes, before the protocol is read. The
        // state is queried again for its reason, and Abort then leaves the whole loop, so the
        // titles after this one are not handled.
        if (impressao.body.contains("FALHA")) {
            const std::vector<SituacaoBoletoPlugBoleto> falha =
                LerBoletosPlugBoleto(cliente.get(cliente.boletos(), {{u"idIntegracao"_s, id}}).body);
            ui::Dialogs::instance().warning(
                u"Atenção! Boleto em situação de Falha, por favor, verifique os dados do título."_s, CaptionAdvertencia);
            ui::Dialogs::instance().error(falha.empty() ? QString() : falha.front().motivo, u".:: Erro ::."_s);
            ui::Abort();
        }
        // The print request returns a protocol, not the PDF, which is fetched under that protocol
        // after the wait. The download is asked for once, so espera_pdf_ms has to cover the time
        // the service needs to render it.
        const QString protocolo = LerProtocoloPlugBoleto(impressao.body);
        espera(cliente.servico().esperaPdfMs);
        TDadosBoleto dados;
        dados.sequencialTitulo = numeroDe(Titulos, "SEQUENCIAL_TITULO_RECEBER");
        dados.valorBoleto = numeroDe(Titulos, "VALOR");
        dados.nomeArquivo = u"pb_%1_%2.pdf"_s.arg(QDate::currentDate().toString(u"dd-MM-yyyy"_s), id);
        dados.arquivoBoleto = cliente.get(cliente.downloadLote(protocolo)).body;
        // A caller kind other than these two stores nothing. The lookup for an existing boleto
        // runs only for "E-DOC", because the first comparison decides the other case.
        const bool grava = Chamador == u"TITULOS_RECEBER"
                           || (Chamador == u"E-DOC" && TituloSemBoletoGravado(dados.sequencialTitulo));
        if (!grava)
            continue;
        // A database error is shown and the loop goes on with the next title. Errors from the HTTP
        // calls above are not caught here and go to the caller.
        try {
            GravarBoletoTitulo(dados, Origem, Justificativa);
        } catch (const db::DbError& e) {
            ui::Dialogs::instance().showMessage(QString::fromUtf8(e.what()));
        }
    }
}

void ImprimirLoteBoletosPlugBoleto(db::Dataset& Titulos, const QString& Acao, QTextEdit* Log, const QString& Pasta)
{
    // The file name is fixed, so two runs on the same folder aim at the same file. Pasta is joined
    // as it is, without a separator being added.
    const QString arquivo = (Pasta.isEmpty() ? PastaBoletos() : Pasta) + u"DROVELINPlugBoleto.pdf"_s;
    // Reopened to read the rows again: integration ids written to the table after the dataset was
    // opened would otherwise be missed.
    Titulos.close();
    Titulos.open();
    QStringList ids;
    for (Titulos.first(); !Titulos.eof(); Titulos.next()) {
        db::Field* f = Titulos.findField(u"ID_INTEGRACAO_PLUGBOLETO"_s);
        if (f && !f->isNull())
            ids << f->asString();
    }
    // Nothing registered: there is no lot to ask for.
    if (ids.isEmpty())
        return;
    // The loop above ended past the last row, and MontarJSONImpressaoPlugBoleto reads the current
    // one, so the dataset has to return to a row first.
    Titulos.first();
    ClientePlugBoleto cliente;
    try {
        const net::HttpResponse estado = cliente.get(cliente.boletos(), {{u"IdIntegracao"_s, ids.join(u',')}});
        const std::vector<SituacaoBoletoPlugBoleto> boletos = LerBoletosPlugBoleto(estado.body);
        if (Log && boletos.empty())
            AdicionarLogPlugBoleto(Log, u"Não foi possível solicitar os Boletos"_s, Qt::red);
        // The lot is built from the ids in the reply, not from those sent, and keeps the ones
        // whose state allows printing: of three boletos with one not printable, two go into the
        // request.
        QStringList lote;
        for (const SituacaoBoletoPlugBoleto& b : boletos)
            if (SituacaoPermiteImpressao(b.situacao))
                lote << b.idintegracao;
        const net::HttpResponse impressao =
            cliente.post(cliente.impressaoLote(), MontarJSONImpressaoPlugBoleto(Titulos, MapeamentoImpressao(), lote));
        const QString protocolo = LerProtocoloPlugBoleto(impressao.body);
        espera(cliente.servico().esperaLoteMs);
        const QByteArray pdf = cliente.get(cliente.downloadLote(protocolo)).body;
        // An empty result means the file was not written. Throwing here keeps the steps at the end
        // from printing or opening an older file of the same name.
        if (!GravaSemSeguirLink(arquivo, pdf).isEmpty())
            throw Exception(u"Não foi possível gravar o arquivo "_s + arquivo);
    } catch (const net::HttpError& e) {
        // These four statuses get a warning before the operation is aborted; another from 400 up,
        // such as 500, aborts without one. An error whose status is below 400 is not a refusal by
        // the service and is passed on to the caller.
        const long s = e.status();
        if (s == 400 || s == 401 || s == 403 || s == 404) {
            ui::Dialogs::instance().warning(u"Ocorreu algum Erro ao Solicitar o Processo de Geração de Boletos. "_s,
                                            CaptionAdvertencia);
            ui::Abort();
        }
        if (s >= 400)
            ui::Abort();
        throw;
    }
    // Reached only once the file is written. An Acao other than these two just leaves the PDF in
    // its folder.
    if (Acao == u"Print")
        ImprimeArquivo(arquivo);
    else if (Acao == u"Open")
        AbreArquivo(arquivo);
}

} // namespace korva
