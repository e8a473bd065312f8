// The boleto observation template of TF_eDocImpressaoBoleto.
#include "banking/U_EdocImpressaoBoleto.h"

#include "banking/U_EdocImpressaoBoletoSql.h"
#include "core/U_KORVA_Texto.h"
#include "db/Field.h"
#include "db/Format.h"
#include "db/Query.h"
#include "db/Session.h"

#include <exception>
#include <functional>

using namespace Qt::StringLiterals;

namespace korva {

namespace {

const QString Simples = u"####0.00"_s;
const QString Milhares = u"#,##0.00"_s;

QString valor(double v) { return db::formatFloat(Simples, v); }

// One row of the title key's lookups, or an empty row when there is none.
// It runs under a savepoint: its failure is the caller's to swallow.
QVariantList busca(const QString& sql, double titulo)
{
    QVariantList r;
    db::Session* s = db::Session::defaultSession();
    s->savepointCall([&] {
        db::Query q(nullptr, s);
        q.setSql(sql);
        q.paramByName(u"SEQUENCIAL_TITULO_RECEBER"_s).setAsFloat(titulo);
        q.open();
        if (!q.eof())
            for (int i = 0; i < q.fieldCount(); ++i)
                r.append(q.field(i).value());
    });
    return r;
}

QString textoDe(const QVariantList& linha, int i) { return i < linha.size() ? db::variantToText(linha[i]) : QString(); }

// A date text written "dd/mm/yyyy"; empty stays empty, anything else raises.
QString dataTexto(const QString& Data)
{
    if (Data.trimmed().isEmpty())
        return {};
    const QDateTime d = db::strToDateTime(Data);
    if (!d.isValid())
        throw std::invalid_argument("data");
    return db::formatDateTime(u"dd/mm/yyyy"_s, d);
}

// Rows whose failure leaves the text as it came in.
QString ouEntrada(const QString& Texto, const std::function<QString()>& troca)
{
    try {
        return troca();
    } catch (const std::exception&) {
        return Texto;
    }
}

// The two placeholders that leave a flag for the instruction rules: cleared
// first, set when the template holds the placeholder.
QString trocaComSinal(const QString& Texto, const QString& Marca, int& Sinal, const std::function<QString()>& Frase)
{
    Sinal = 0;
    if (!Texto.contains(Marca))
        return Texto;
    Sinal = 1;
    return SubstituiTexto(Texto, Marca, Frase());
}

} // namespace

QString TF_eDocImpressaoBoleto::SubstituirNumeroNota(const QString& Texto, double SequencialTitulo)
{
    return ouEntrada(Texto, [&] {
        return SubstituiTexto(Texto, u"<numero nota>"_s, textoDe(busca(boleto_sql::NumeroNota, SequencialTitulo), 0));
    });
}

QString TF_eDocImpressaoBoleto::SubstituirNumeroPedido(const QString& Texto, double SequencialTitulo)
{
    return ouEntrada(Texto, [&] {
        return SubstituiTexto(Texto, u"<numero pedido>"_s,
                              textoDe(busca(boleto_sql::NumeroPedido, SequencialTitulo), 0));
    });
}

QString TF_eDocImpressaoBoleto::SubstituirCodigoClienteAgente(const QString& Texto, double SequencialTitulo)
{
    return ouEntrada(Texto, [&] {
        const QVariantList t = busca(boleto_sql::ClienteAgente, SequencialTitulo);
        return SubstituiTexto(SubstituiTexto(Texto, u"<codigo cliente>"_s, textoDe(t, 0)), u"<codigo agente>"_s,
                              textoDe(t, 1));
    });
}

QString TF_eDocImpressaoBoleto::SubstituirValorAbatimento(const QString& Texto, int GerarObsPadrao, int Supressao,
                                                          double Valor)
{
    return trocaComSinal(Texto, u"<valor abatimento>"_s, ObservacaoValorAbatimento, [&] {
        if (GerarObsPadrao != 1)
            return db::formatFloat(Milhares, Valor);
        if (Valor > 0 && Supressao == 0)
            return u" Conceder Abatimento de R$"_s + db::formatFloat(Milhares, Valor) + u" sobre o Valor do Título"_s;
        return QString();
    });
}

QString TF_eDocImpressaoBoleto::SubstituirValorMulta(const QString& Texto, double Valor)
{
    return ouEntrada(Texto, [&] { return SubstituiTexto(Texto, u"<valor_multa>"_s, valor(Valor)); });
}

QString TF_eDocImpressaoBoleto::SubstituirDiasProtesto(const QString& Texto, int GerarObsPadrao, double Dias)
{
    return trocaComSinal(Texto, u"<dias protesto>"_s, ObservacaoDiasProtesto, [&] {
        if (GerarObsPadrao != 1)
            return db::floatToStr(Dias);
        if (Dias > 0)
            return u"Sujeito a Protesto após "_s + db::floatToStr(Dias) + u" dias do Vencimento"_s;
        return QString();
    });
}

QString TF_eDocImpressaoBoleto::SubstituirMulta(const QString& Texto, double Percentual, double Valor)
{
    return ouEntrada(Texto, [&] {
        QString s = SubstituiTexto(Texto, u"<valor multa>"_s, valor(Valor));
        s = SubstituiTexto(s, u"<multa>"_s, valor(Percentual));
        return SubstituiTexto(s, u"<percentual multa>"_s, valor(Percentual));
    });
}

QString TF_eDocImpressaoBoleto::SubstituirMoraDiaria(const QString& Texto, double Percentual, double Valor)
{
    return ouEntrada(Texto, [&] {
        return SubstituiTexto(SubstituiTexto(Texto, u"<valor mora diaria>"_s, valor(Valor)),
                              u"<percentual mora diaria>"_s, valor(Percentual));
    });
}

QString TF_eDocImpressaoBoleto::SubstituirDesconto(const QString& Texto, double Percentual, double Valor)
{
    return ouEntrada(Texto, [&] {
        return SubstituiTexto(SubstituiTexto(Texto, u"<valor desconto>"_s, valor(Valor)), u"<percentual desconto>"_s,
                              valor(Percentual));
    });
}

QString TF_eDocImpressaoBoleto::SubstituirDataDesconto(const QString& Texto, const QString& Data)
{
    return ouEntrada(Texto, [&] { return SubstituiTexto(Texto, u"<data desconto>"_s, dataTexto(Data)); });
}

QString TF_eDocImpressaoBoleto::SubstituirDataProtesto(const QString& Texto, const QString& Data)
{
    return ouEntrada(Texto, [&] { return SubstituiTexto(Texto, u"<data protesto>"_s, dataTexto(Data)); });
}

QString TF_eDocImpressaoBoleto::SubstituirObservacao(const QString& Texto, int GerarObsPadrao, int Supressao)
{
    db::Query& q = *Q_Impressao_Boleto_Laser;
    auto n = [&q](const char* c) { return q.fieldByName(QString::fromLatin1(c)).asFloat(); };
    auto t = [&q](const char* c) { return q.fieldByName(QString::fromLatin1(c)).asString(); };
    const double titulo = n("sequencial_titulo_receber");
    QString s = SubstituirNumeroNota(Texto, titulo);
    s = SubstituirNumeroPedido(s, titulo);
    s = SubstituirCodigoClienteAgente(s, titulo);
    s = SubstituirValorAbatimento(s, GerarObsPadrao, Supressao, n("desconto_abatimento"));
    s = SubstituirValorMulta(s, n("valor_multa"));
    s = SubstituirDiasProtesto(s, GerarObsPadrao, n("dias_protesto"));
    s = SubstituirMulta(s, n("multa"), n("valor_multa"));
    s = SubstituirMoraDiaria(s, n("percentual_mora_diaria"), n("mora_diaria"));
    s = SubstituirDesconto(s, n("desconto"), n("valor_desconto"));
    s = SubstituirDataDesconto(s, t("data_desconto"));
    return SubstituirDataProtesto(s, t("data_protesto"));
}

QString TF_eDocImpressaoBoleto::SubstituirObservacaoFaturamento(const QString& Texto)
{
    db::Query& q = *Q_Impressao_Boleto_Laser;
    auto n = [&q](const char* c) { return q.fieldByName(QString::fromLatin1(c)).asFloat(); };
    const double titulo = n("sequencial_titulo_receber");
    QString s = SubstituirNumeroNota(Texto, titulo);
    s = SubstituirNumeroPedido(s, titulo);
    s = SubstituirCodigoClienteAgente(s, titulo);
    const QString antes = s;
    s = ouEntrada(s, [&] { return SubstituirValorAbatimento(antes, 1, 0, n("desconto_abatimento")); });
    const double multa = n("valor_multa");
    return ouEntrada(s, [&] { return SubstituiTexto(s, u"<valor_multa>"_s, db::floatToStr(multa)); });
}

} // namespace korva
