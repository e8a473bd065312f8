/*
 * Fills placeholders in DOCX, ODT and RTF models built in memory and compares the result with the
 * expected text or bytes. The zipped formats are read back through the part that holds their text,
 * while RTF is compared byte for byte. Other cases cover the detection of a format from content,
 * the limit on the size of a part, and the reduction of a path to a bare file name. The size test
 * redirects KORVA_CONFIG for the whole process, so it must put the old value back before the next
 * test runs.
 */
#include "framework/PreencheDocumento.h"

#include "DocumentosTeste.h"

#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace korva;
namespace doc = korva::test::documentos;

namespace {

// Gives the XML of the zipped formats still escaped, so a search for leftovers must look for &lt;
// and not for a bare angle bracket.
QString texto(FormatoDocumento f, const QByteArray& bytes)
{
    if (f == FormatoDocumento::Docx)
        return QString::fromUtf8(doc::entradaZip(bytes, "word/document.xml"));
    if (f == FormatoDocumento::Odt)
        return QString::fromUtf8(doc::entradaZip(bytes, "content.xml"));
    return QString::fromLatin1(bytes);
}

} // namespace

TEST(PreencheDocumento, PlaceholdersPartidosEmRunsESpans)
{
    // The name carries characters that XML must escape, and the amount has a blank at each end
    // that must survive the filling.
    const SubstituicoesDocumento subs{{u"<<NOME>>"_s, u"José & Cia <Ltda>"_s}, {u"<<VALOR>>"_s, u" 1.234,50 "_s}};
    struct Caso {
        const char* nome;
        FormatoDocumento formato;
        QByteArray modelo;
        QString esperado;
    };
    // The first placeholder is cut by markup, as in NO + M + E across three runs, so replacing
    // within single text nodes would miss it. The expected text has no separator between
    // paragraphs, which is why the second one follows the full stop directly.
    const Caso casos[] = {
        {"docx em três runs", FormatoDocumento::Docx,
         doc::docx("<w:p><w:r><w:t>Sr. &lt;&lt;NO</w:t></w:r><w:r><w:rPr><w:b/></w:rPr><w:t>M</w:t></w:r>"
                   "<w:r><w:t>E&gt;&gt;, valor&lt;&lt;VALOR&gt;&gt;.</w:t></w:r></w:p>"
                   "<w:p><w:r><w:t>&lt;&lt;NOME&gt;&gt; e &lt;&lt;NOME&gt;&gt;</w:t></w:r></w:p>"),
         u"Sr. José & Cia <Ltda>, valor 1.234,50 .José & Cia <Ltda> e José & Cia <Ltda>"_s},
        {"odt em spans", FormatoDocumento::Odt,
         doc::odt("<text:p>Sr. <text:span>&lt;&lt;NO</text:span>ME&gt;&gt;, valor&lt;&lt;VALOR&gt;&gt;.</text:p>"
                  "<text:h>&lt;&lt;NOME&gt;&gt; e &lt;&lt;NOME&gt;&gt;</text:h>"),
         u"Sr. José & Cia <Ltda>, valor 1.234,50 .José & Cia <Ltda> e José & Cia <Ltda>"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ASSERT_EQ(FormatoDoConteudo(c.modelo), c.formato);
        const QByteArray saida = PreencheDocumento(c.formato, c.modelo, subs);
        EXPECT_EQ(FormatoDoConteudo(saida), c.formato);
        const QString xml = texto(c.formato, saida);
        EXPECT_EQ(doc::visivel(xml), c.esperado);
        // The value's own <Ltda> yields one &lt; alone, so two in a row can only come from a
        // placeholder that was not replaced.
        EXPECT_FALSE(xml.contains(u"&lt;&lt;"_s)) << xml.toStdString();
    }
    // Word keeps the blanks of a value only with xml:space.
    const QString xml = texto(FormatoDocumento::Docx, PreencheDocumento(FormatoDocumento::Docx, casos[0].modelo, subs));
    // The third run held the end of the first placeholder. It now starts at the comma, because the
    // whole name went into an earlier run.
    EXPECT_TRUE(xml.contains(uR"(<w:t xml:space="preserve">, valor 1.234,50 .</w:t>)"_s)) << xml.toStdString();
    // The mimetype of an ODT stays first and stored.
    const QByteArray odtSaida = PreencheDocumento(FormatoDocumento::Odt, casos[1].modelo, subs);
    // A zip local header has 30 fixed bytes before the entry's name, so bytes 30 to 37 are the
    // start of the first entry's name.
    EXPECT_EQ(odtSaida.mid(30, 8), "mimetype");
}

// A hostile model: 100,000 elements nested inside one paragraph are filled
// without exhausting the stack; the text inside the deepest one is replaced.
TEST(PreencheDocumento, AninhamentoProfundoNaoEsgotaAPilha)
{
    const int niveis = 100000;
    QByteArray corpo = "<w:p><w:r>";
    for (int i = 0; i < niveis; ++i)
        corpo += "<w:x>";
    corpo += "<w:t>&lt;&lt;NOME&gt;&gt;</w:t>";
    for (int i = 0; i < niveis; ++i)
        corpo += "</w:x>";
    corpo += "</w:r></w:p>";
    const QByteArray saida = PreencheDocumento(FormatoDocumento::Docx, doc::docx(corpo.toStdString()),
                                             {{u"<<NOME>>"_s, u"Korva"_s}});
    const QByteArray xml = doc::entradaZip(saida, "word/document.xml");
    EXPECT_TRUE(xml.contains(">Korva</w:t>"));
    EXPECT_FALSE(xml.contains("&lt;&lt;"));
}

// A part larger than the installation's limit (a zip bomb) is refused by name.
TEST(PreencheDocumento, ParteAlemDoTamanhoMaximoERecusada)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString ini = pasta.filePath(u"korva.ini"_s);
    {
        // The inner block destroys the QSettings, which writes the ini to disk before anything
        // reads it.
        QSettings s(ini, QSettings::IniFormat);
        s.setValue(u"limites/tamanho_maximo_mib"_s, 1);
    }
    // Kept for the end of the test: a null array means the variable was not set, and then it is
    // removed again instead of being set to nothing.
    const QByteArray antes = qgetenv("KORVA_CONFIG");
    qputenv("KORVA_CONFIG", ini.toLocal8Bit());
    // The limit is 1 MiB, or 1,048,576 bytes. The x characters alone reach it, and the markup and
    // placeholder push the part over it.
    const QByteArray modelo =
        doc::docx("<w:p><w:r><w:t>&lt;&lt;NOME&gt;&gt;" + std::string(1024 * 1024, 'x') + "</w:t></w:r></w:p>");
    try {
        PreencheDocumento(FormatoDocumento::Docx, modelo, {{u"<<NOME>>"_s, u"Korva"_s}});
        // Records the failure without leaving the test, so the environment is still restored
        // below.
        ADD_FAILURE() << "no error";
    } catch (const ErroDocumento& e) {
        EXPECT_STREQ(e.what(), "A parte word/document.xml do modelo passa do tamanho máximo permitido (1 MiB).");
    }
    if (antes.isNull())
        qunsetenv("KORVA_CONFIG");
    else
        qputenv("KORVA_CONFIG", antes);
}

TEST(PreencheDocumento, RtfComoTextoComEscapes)
{
    const QByteArray modelo = "{\\rtf1\\ansi {\\b <<NOME>>} deve <<VALOR>>\\par <<NOME>>}";
    ASSERT_EQ(FormatoDoConteudo(modelo), FormatoDocumento::Rtf);
    const QByteArray saida = PreencheDocumento(FormatoDocumento::Rtf, modelo,
                                               {{u"<<NOME>>"_s, u"São {Paulo} \\ Ñ"_s}, {u"<<VALOR>>"_s, u"€ 5"_s}});
    // Braces and backslashes gain a backslash because they are RTF syntax. Characters outside
    // ASCII become their decimal code and a ? for readers without Unicode: ã is 227, Ñ is 209 and
    // € is 8364.
    EXPECT_EQ(saida, "{\\rtf1\\ansi {\\b S\\u227?o \\{Paulo\\} \\\\ \\u209?} deve \\u8364? 5\\par "
                     "S\\u227?o \\{Paulo\\} \\\\ \\u209?}");

    // Characters above 32767 go as negative numbers.
    EXPECT_EQ(TextoRtf(QString(QChar(0xFFFD))), "\\u-3?");
}

TEST(PreencheDocumento, FormatoPeloConteudo)
{
    struct Caso {
        const char* nome;
        QByteArray bytes;
        FormatoDocumento formato;
        const char* extensao;
    };
    const Caso casos[] = {
        {"docx", doc::docx("<w:p/>"), FormatoDocumento::Docx, ".docx"},
        {"odt", doc::odt("<text:p/>"), FormatoDocumento::Odt, ".odt"},
        {"rtf", "{\\rtf1 x}", FormatoDocumento::Rtf, ".rtf"},
        {"doc", QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1 resto", 14), FormatoDocumento::Doc, ".doc"},
        {"zip qualquer", doc::zipDe({{"a.txt", "x"}}), FormatoDocumento::Desconhecido, ""},
        {"zip truncado", QByteArray("PK\x03\x04 lixo", 9), FormatoDocumento::Desconhecido, ""},
        {"texto", "Prezado <<NOME>>", FormatoDocumento::Desconhecido, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(FormatoDoConteudo(c.bytes), c.formato);
        EXPECT_EQ(ExtensaoDoFormato(c.formato), QString::fromLatin1(c.extensao));
    }
    // The old binary format is recognised, with an extension of its own, yet filling it throws.
    // The DOCX below is refused too; its w:p is never closed.
    EXPECT_THROW(PreencheDocumento(FormatoDocumento::Doc, casos[3].bytes, {}), ErroDocumento);
    EXPECT_THROW(PreencheDocumento(FormatoDocumento::Docx, doc::zipDe({{"word/document.xml", "<w:p>"}}), {}),
                 ErroDocumento);
}

TEST(PreencheDocumento, NomeArquivoSimples)
{
    struct Caso {
        QString nome;
        QString esperado;
    };
    // Both kinds of slash and a drive prefix are cut on every platform, and outer blanks are
    // trimmed. A path that ends in a slash or in .. leaves no name, so callers must be ready for
    // an empty result.
    const Caso casos[] = {
        {u"contrato.docx"_s, u"contrato.docx"_s},
        {u"../../x/contrato.docx"_s, u"contrato.docx"_s},
        {u"C:\\Modelos\\termo.rtf"_s, u"termo.rtf"_s},
        {u"C:termo.rtf"_s, u"termo.rtf"_s},
        {u"/etc/passwd"_s, u"passwd"_s},
        {u"  declaracao.odt "_s, u"declaracao.odt"_s},
        {u".."_s, u""_s},
        {u"modelos/.."_s, u""_s},
        {u"modelos/"_s, u""_s},
        {u""_s, u""_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome.toStdString());
        EXPECT_EQ(NomeArquivoSimples(c.nome), c.esperado);
    }
}
