/*
 * Writes and reads collection files by finding the bank class for a three-digit code and handing
 * it the work. GerarRemessa takes the code from the first title, LerRetorno from the file's first
 * line. Both check Oferece before the bank call, so an operation the bank lacks ends in a
 * std::runtime_error with a readable message and not in the bank class's std::logic_error.
 */
#include "banking/engine/TgbCobranca.h"

#include "banking/engine/TgbArquivoRemessa.h"
#include "banking/engine/gbCobranca.h"
#include "db/Format.h"

#include <QFile>

#include <stdexcept>

namespace korva {

namespace {

[[noreturn]] void falha(const QString& texto) { throw std::runtime_error(texto.toStdString()); }

// Needs at least one title; GerarRemessa checks the count first.
QString codigoDoPrimeiro(const TgbCobranca& c)
{
    return FormatarTexto(c.Titulos.Items(0).Cedente.ContaBancaria.Banco.Codigo(), 3, false, u'0');
}

std::unique_ptr<TgbClasseBanco> classeDoBanco(const QString& codigo, TgbFabricaBanco fabrica)
{
    auto classe = fabrica(codigo);
    if (!classe)
        falha(QStringLiteral("Processamento de arquivos remessa / retorno para o banco %1 não está disponível")
                  .arg(codigo));
    return classe;
}

QStringList lerLinhas(const QString& nome)
{
    QFile arquivo(nome);
    if (!arquivo.open(QIODevice::ReadOnly))
        falha(QStringLiteral("O arquivo %1 não foi localizado").arg(nome));
    QString texto = db::fromWindows1252(arquivo.readAll());
    // CR LF must go before the lone CR, or each pair would become two breaks and add blank lines.
    // One final break is dropped so that split gives no empty last line.
    texto.replace(u"\r\n"_qs, u"\n"_qs);
    texto.replace(u'\r', u'\n');
    if (texto.endsWith(u'\n'))
        texto.chop(1);
    // Splitting an empty text would give one empty line, not none.
    if (texto.isEmpty())
        return {};
    return texto.split(u'\n');
}

} // namespace

bool TgbCobranca::GerarRemessa(TgbFabricaBanco Fabrica)
{
    if (Titulos.Count() == 0)
        falha(u"Não há títulos para gerar arquivo remessa. A coleção de títulos está vazia"_qs);
    // A test remittance keeps its type; any other value, such as the default tmRetorno, becomes
    // tmRemessa.
    if (TipoMovimento != tmRemessa && TipoMovimento != tmRemessaTeste)
        TipoMovimento = tmRemessa;
    const QString codigo = codigoDoPrimeiro(*this);
    const auto banco = classeDoBanco(codigo, Fabrica);
    if (!banco->Oferece(TgbOperacaoBanco::GerarRemessa))
        falha(QStringLiteral("A geração de arquivo remessa para o banco %1 não está disponível").arg(codigo));
    TgbArquivoRemessa arquivo(NomeArquivo);
    // Returning before Gravar leaves the target file as it was, since only Gravar commits.
    if (!banco->GerarRemessa(*this, arquivo))
        return false;
    arquivo.Gravar();
    return true;
}

bool TgbCobranca::LerRetorno(TgbFabricaBanco Fabrica)
{
    // Cleared before any check, so a failed read also drops the titles held earlier.
    Titulos.Clear();
    if (!QFile::exists(NomeArquivo))
        falha(QStringLiteral("O arquivo %1 não foi localizado").arg(NomeArquivo));
    const QStringList linhas = lerLinhas(NomeArquivo);
    // Leaves LayoutArquivo and TipoMovimento unchanged, as neither is set yet.
    if (linhas.size() <= 2)
        return false;
    const QString& primeira = linhas.first();
    QString codigo;
    if (primeira.size() == 240) {
        LayoutArquivo = laCNAB240;
        // Positions count from 0, so this is the 143rd character of the line.
        if (primeira.at(142) != u'2')
            falha(NomeArquivo + u" não é um arquivo de retorno de cobrança com layout CNAB240"_qs);
        codigo = primeira.left(3);
    } else if (primeira.size() == 400) {
        LayoutArquivo = laCNAB400;
        if (!primeira.startsWith(u"02RETORNO01COBRANCA"))
            falha(NomeArquivo + u" não é um arquivo de retorno de cobrança com layout CNAB400"_qs);
        codigo = primeira.mid(76, 3);
    } else {
        // The layout is set before falha throws, so laOutro remains after the error.
        LayoutArquivo = laOutro;
        falha(NomeArquivo + u" não é um arquivo de retorno de cobrança com layout CNAB240 ou CNAB400"_qs);
    }
    TipoMovimento = tmRetorno;
    codigo = FormatarTexto(codigo, 3, false, u'0');
    const auto banco = classeDoBanco(codigo, Fabrica);
    if (!banco->Oferece(TgbOperacaoBanco::LerRetorno))
        falha(QStringLiteral("O processamento de arquivo retorno do banco %1 não está disponível").arg(codigo));
    return banco->LerRetorno(*this, linhas);
}

} // namespace korva
