/*
 * Turns fixed-column text lines into typed records: weight lines by columns written into the code,
 * warehouse lines by a layout passed in. Both readers cut a field, trim it and match numbers
 * against a strict pattern before converting. A refusal is a nullopt, with the reason in motivo if
 * the caller gave a pointer. A weight record later builds its box number and lot id from the texts
 * and numbers kept in it.
 */
#include "billing/detalhe_romaneio/ArquivosRomaneio.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace korva::arquivos_romaneio {

namespace {

// Columns 1-based, as the file's layout gives them.
QString corta(const QString& linha, int inicio, int tamanho) { return linha.mid(inicio - 1, tamanho).trimmed(); }

std::optional<int> inteiro(const QString& t)
{
    // toInt alone would also take a sign; the pattern refuses that and an empty field.
    static const QRegularExpression digitos(QStringLiteral("^[0-9]+$"));
    if (!digitos.match(t).hasMatch())
        return std::nullopt;
    // Digits can still overflow: "3000000000" matches the pattern, but toInt fails and the answer
    // is nullopt.
    bool ok = false;
    const int v = t.toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

std::optional<double> numeroPonto(const QString& t)
{
    // Needs at least one digit and allows no exponent: "5.", ".5" and "-3" pass, while "", "." and
    // "1e3" do not.
    static const QRegularExpression formato(QStringLiteral("^[+-]?([0-9]+([.][0-9]*)?|[.][0-9]+)$"));
    if (!formato.match(t).hasMatch())
        return std::nullopt;
    return t.toDouble();
}

} // namespace

std::optional<double> numeroVirgula(const QString& texto)
{
    // Points must part groups of three, so "1.234" reads as 1234 and "1.5" is refused; "1234,5"
    // without points passes.
    static const QRegularExpression formato(
        QStringLiteral("^[+-]?([0-9]{1,3}([.][0-9]{3})+|[0-9]+)(,[0-9]*)?$|^[+-]?,[0-9]+$"));
    const QString t = texto.trimmed();
    if (!formato.match(t).hasMatch())
        return std::nullopt;
    QString s = t;
    // The points must go before the comma becomes one, or the decimal point would be removed too:
    // "1.234,5", "1234,5", "1234.5".
    s.remove(QLatin1Char('.'));
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    return s.toDouble();
}

QString LinhaPeso::numeroCaixa() const
{
    if (caixa1 != QLatin1String("00000000"))
        return caixa1 + caixa2;
    // Product 123 at 12.345 gives 12345, padded to "0012345" and cut to "001234", so the number is
    // "90123001234". Rounding first keeps a product just under 12345 from losing a unit.
    const qint64 milesimos = std::llround(peso * 1000);
    return QStringLiteral("9") + QStringLiteral("%1").arg(produto, 4, 10, QLatin1Char('0'))
           + QStringLiteral("%1").arg(milesimos, 7, 10, QLatin1Char('0')).left(6);
}

QString LinhaPeso::idLote() const
{
    // The weight's fifth character is left out, which is the comma in a full field: "0012,345"
    // gives "0012345".
    return numeroCaixa() + QStringLiteral("000000000") + produtoTexto + pesoTexto.left(4) + pesoTexto.mid(5)
           + QStringLiteral("0") + ano.mid(2, 2) + mes + dia;
}

std::optional<LinhaPeso> leLinhaPeso(const QString& bruta, QString* motivo)
{
    const auto falha = [&](const QString& m) {
        if (motivo)
            *motivo = m;
        return std::nullopt;
    };
    QString linha = bruta;
    // Line ends go first, so that they do not count towards the 75 characters.
    while (linha.endsWith(QLatin1Char('\r')) || linha.endsWith(QLatin1Char('\n')))
        linha.chop(1);
    // The last field read, the minutes, fills columns 74 and 75.
    if (linha.size() < 75)
        return falha(QStringLiteral("linha com %1 caracteres, são necessários 75").arg(linha.size()));
    LinhaPeso l;
    const auto pedido = inteiro(corta(linha, 1, 6));
    if (!pedido)
        return falha(QStringLiteral("pedido \"%1\" inválido").arg(corta(linha, 1, 6)));
    l.pedido = *pedido;
    l.caixa1 = corta(linha, 8, 8);
    l.caixa2 = corta(linha, 17, 3);
    l.produtoTexto = corta(linha, 29, 4);
    const auto produto = inteiro(l.produtoTexto);
    if (!produto)
        return falha(QStringLiteral("produto \"%1\" inválido").arg(l.produtoTexto));
    l.produto = *produto;
    l.pesoTexto = corta(linha, 39, 8);
    const auto peso = numeroVirgula(l.pesoTexto);
    if (!peso)
        return falha(QStringLiteral("peso \"%1\" inválido").arg(l.pesoTexto));
    l.peso = *peso;
    const auto embalagem = numeroVirgula(corta(linha, 48, 7));
    if (!embalagem)
        return falha(QStringLiteral("peso da embalagem \"%1\" inválido").arg(corta(linha, 48, 7)));
    l.pesoEmbalagem = *embalagem;
    const auto quantidade = numeroVirgula(corta(linha, 56, 3));
    if (!quantidade)
        return falha(QStringLiteral("quantidade \"%1\" inválida").arg(corta(linha, 56, 3)));
    l.quantidade = *quantidade;
    l.ano = corta(linha, 63, 4);
    l.mes = corta(linha, 67, 2);
    l.dia = corta(linha, 69, 2);
    const auto ano = inteiro(l.ano), mes = inteiro(l.mes), dia = inteiro(l.dia);
    const auto hora = inteiro(corta(linha, 72, 2)), minuto = inteiro(corta(linha, 74, 2));
    // A part that is no number and an impossible date such as 31 February both end as an invalid
    // QDate, refused by one check below.
    const QDate data = ano && mes && dia ? QDate(*ano, *mes, *dia) : QDate();
    const QTime tempo = hora && minuto ? QTime(*hora, *minuto) : QTime();
    if (!data.isValid() || !tempo.isValid())
        return falha(QStringLiteral("data de produção \"%1\" inválida").arg(linha.mid(62, 13)));
    l.producao = QDateTime(data, tempo);
    return l;
}

QString nomeArquivoPeso(double sequencialPedido)
{
    return QStringLiteral("%1.EXP").arg(qint64(std::llround(sequencialPedido)), 6, 10, QLatin1Char('0'));
}

std::optional<LinhaArmazem> leLinhaArmazem(const QList<CampoLayout>& layout, const QString& linha, QString* motivo)
{
    const auto campo = [&](const char* nome) -> std::optional<QString> {
        const CampoLayout* achado = nullptr;
        for (const CampoLayout& c : layout)
            if (c.nome == QLatin1String(nome) && (!achado || c.posicaoInicial < achado->posicaoInicial))
                achado = &c;
        // nullopt means that the layout lacks the field; a blank field comes back as empty text.
        if (!achado)
            return std::nullopt;
        // Past the end of a short line mid() gives empty text, which the order and product checks
        // then refuse.
        return linha.mid(achado->posicaoInicial - 1, achado->tamanho).trimmed();
    };
    const auto falha = [&](const QString& m) {
        if (motivo)
            *motivo = m;
        return std::nullopt;
    };
    LinhaArmazem l;
    if (const auto p = campo("SEQUENCIAL_PEDIDO")) {
        const auto n = numeroPonto(*p);
        if (!n)
            return falha(QStringLiteral("pedido \"%1\" inválido").arg(*p));
        l.pedido = *n;
        l.sequencialPedido = *p;
    }
    if (const auto p = campo("CODIGO_PRODUTO")) {
        const auto n = numeroPonto(*p);
        if (!n)
            return falha(QStringLiteral("produto \"%1\" inválido").arg(*p));
        // Drops padding: "000123" becomes "123" and "12.50" becomes "12.5".
        l.codigoProduto = QString::number(*n, 'g', 15);
    }
    if (const auto q = campo("QUANTIDADE"))
        l.quantidade = numeroPonto(*q).value_or(0);
    if (const auto p = campo("PESO"))
        l.peso = numeroPonto(*p).value_or(0);
    const std::pair<const char*, QVariant*> textos[] = {
        {"CODIGO_BARRA", &l.codigoBarras}, {"UNIDADE", &l.unidade}, {"CARGA", &l.carga}, {"LINHA_ENTREGA", &l.linhaEntrega}};
    // The pointers lead into l, so a field found blank stores empty text there and one not in the
    // layout stays null.
    for (const auto& [nome, destino] : textos)
        if (const auto t = campo(nome))
            *destino = *t;
    return l;
}

} // namespace korva::arquivos_romaneio
