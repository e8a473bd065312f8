#pragma once

#include "framework/ConversorOffice.h"
#include "framework/FilaImpressao.h"
#include "core/PastaPrivada.h"
#include "core/Shell.h"
#include "db/Query.h"
#include "db/Session.h"
#include "support/TestDatabase.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <zip.h>

#include <string>
#include <utility>
#include <vector>

// Small word-processor files built in memory, and fakes of the office
// converter, the shell and the print queue, for the document-model tests.
namespace korva::test::documentos {

// A row of KORVA.MODELO_DOCUMENTO (descricao "Contrato " + id).
inline void insereModelo(int id, const QString& tipo, const QString& nomeArquivo, const QByteArray& blob,
                         int pasta = 1)
{
    db::Query q;
    q.setSql(QStringLiteral("INSERT INTO korva.modelo_documento VALUES (:id, :descricao, :tipo, :modelo, :nome, "
                            ":pasta)"));
    q.paramByName(QStringLiteral("id")).setAsInteger(id);
    q.paramByName(QStringLiteral("descricao")).setAsString(QStringLiteral("Contrato ") + QString::number(id));
    q.paramByName(QStringLiteral("tipo")).setAsString(tipo);
    q.paramByName(QStringLiteral("modelo")).setAsBlob(blob);
    q.paramByName(QStringLiteral("nome")).setAsString(nomeArquivo);
    q.paramByName(QStringLiteral("pasta")).setAsInteger(pasta);
    test::asData(*db::Session::defaultSession(), [&] { q.execSQL(); });
}

// A row of KORVA.MODELO_DOCUMENTO_QUERY; master 0 is none.
inline void insereConsulta(int id, int modelo, const QString& nome, const QString& sql, int master = 0,
                           int pesquisa = 0)
{
    db::Query q;
    q.setSql(QStringLiteral("INSERT INTO korva.modelo_documento_query VALUES (:id, :modelo, :nome, :sql, "
                            "NULLIF(:master::numeric, 0), :pesquisa)"));
    q.paramByName(QStringLiteral("id")).setAsInteger(id);
    q.paramByName(QStringLiteral("modelo")).setAsInteger(modelo);
    q.paramByName(QStringLiteral("nome")).setAsString(nome);
    q.paramByName(QStringLiteral("sql")).setAsString(sql);
    q.paramByName(QStringLiteral("master")).setAsInteger(master);
    q.paramByName(QStringLiteral("pesquisa")).setAsInteger(pesquisa);
    test::asData(*db::Session::defaultSession(), [&] { q.execSQL(); });
}

// A zip of the given entries, the first stored uncompressed (ODT's mimetype).
inline QByteArray zipDe(const std::vector<std::pair<std::string, std::string>>& entradas)
{
    zip_error_t erro;
    zip_error_init(&erro);
    zip_source_t* fonte = zip_source_buffer_create(nullptr, 0, 0, &erro);
    zip_source_keep(fonte);
    zip_t* z = zip_open_from_source(fonte, ZIP_TRUNCATE, &erro);
    bool primeiro = true;
    for (const auto& [nome, dados] : entradas) {
        zip_source_t* s = zip_source_buffer(z, dados.data(), dados.size(), 0);
        const zip_int64_t i = zip_file_add(z, nome.c_str(), s, ZIP_FL_OVERWRITE);
        if (primeiro)
            zip_set_file_compression(z, zip_uint64_t(i), ZIP_CM_STORE, 0);
        primeiro = false;
    }
    zip_close(z);
    zip_source_open(fonte);
    QByteArray saida;
    char bloco[4096];
    zip_int64_t n;
    while ((n = zip_source_read(fonte, bloco, sizeof bloco)) > 0)
        saida.append(bloco, qsizetype(n));
    zip_source_close(fonte);
    zip_source_free(fonte);
    zip_error_fini(&erro);
    return saida;
}

// One entry of a zip held in memory; empty when missing.
inline QByteArray entradaZip(const QByteArray& arquivo, const char* nome)
{
    zip_error_t erro;
    zip_error_init(&erro);
    zip_source_t* fonte = zip_source_buffer_create(arquivo.constData(), zip_uint64_t(arquivo.size()), 0, &erro);
    zip_t* z = zip_open_from_source(fonte, ZIP_RDONLY, &erro);
    zip_error_fini(&erro);
    if (!z) {
        zip_source_free(fonte);
        return {};
    }
    QByteArray dados;
    zip_stat_t st;
    if (zip_stat(z, nome, 0, &st) == 0) {
        if (zip_file_t* f = zip_fopen(z, nome, 0)) {
            dados.resize(qsizetype(st.size));
            dados.resize(qsizetype(std::max<zip_int64_t>(0, zip_fread(f, dados.data(), st.size))));
            zip_fclose(f);
        }
    }
    zip_discard(z);
    return dados;
}

// A DOCX whose body is the given paragraphs' XML.
inline QByteArray docx(const std::string& corpo)
{
    return zipDe({
        {"[Content_Types].xml",
         R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
         R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
         R"(<Default Extension="xml" ContentType="application/xml"/>)"
         R"(<Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/>)"
         R"(</Types>)"},
        {"word/document.xml",
         R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
         R"(<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body>)" +
             corpo + "</w:body></w:document>"},
    });
}

// An ODT whose text is the given paragraphs' XML.
inline QByteArray odt(const std::string& corpo)
{
    return zipDe({
        {"mimetype", "application/vnd.oasis.opendocument.text"},
        {"content.xml",
         R"(<?xml version="1.0" encoding="UTF-8"?>)"
         R"(<office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" )"
         R"(xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"><office:body><office:text>)" +
             corpo + "</office:text></office:body></office:document-content>"},
        {"META-INF/manifest.xml",
         R"(<?xml version="1.0" encoding="UTF-8"?><manifest:manifest )"
         R"(xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0"/>)"},
    });
}

// The text of the element contents only (tags removed): what a reader sees,
// whatever the runs and spans.
inline QString visivel(const QString& xml)
{
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    QString t = xml;
    t.remove(tags);
    return t.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}

inline QByteArray leArquivo(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The text a reader sees: the document part's XML, or the RTF as it stands.
inline QString conteudo(const QString& caminho)
{
    const QByteArray bytes = leArquivo(caminho);
    if (bytes.startsWith("PK")) {
        const QByteArray docxParte = entradaZip(bytes, "word/document.xml");
        return QString::fromUtf8(docxParte.isEmpty() ? entradaZip(bytes, "content.xml") : docxParte);
    }
    return QString::fromLatin1(bytes);
}

// The temporary folder of one test (TMPDIR points at it), two levels inside
// a folder of its own, so that a name climbing out of it ("../../x") still
// lands where only this test writes. The module's files go to the session's
// private folder inside it (caminho, arquivos); compartilhada names a file of
// the shared folder itself.
class PastaTemporariaTeste {
public:
    PastaTemporariaTeste() : m_pasta(QDir(m_raiz.path()).filePath(QStringLiteral("a/b"))), m_antes(qgetenv("TMPDIR"))
    {
        QDir().mkpath(m_pasta);
        qputenv("TMPDIR", QFile::encodeName(m_pasta));
    }
    ~PastaTemporariaTeste() { qputenv("TMPDIR", m_antes); }
    PastaTemporariaTeste(const PastaTemporariaTeste&) = delete;
    PastaTemporariaTeste& operator=(const PastaTemporariaTeste&) = delete;
    QString caminho(const QString& nome) const { return QDir(PastaPrivada()).filePath(nome); }
    QString compartilhada(const QString& nome) const { return QDir(m_pasta).filePath(nome); }
    QString path() const { return m_pasta; }
    // The files directly in the private folder, sorted.
    QStringList arquivos() const { return QDir(PastaPrivada()).entryList(QDir::Files, QDir::Name); }

private:
    QTemporaryDir m_raiz;
    QString m_pasta;
    QByteArray m_antes;
};

// Records what the module asks of the desktop.
class ShellFalso : public Shell {
public:
    ShellFalso() { Shell::setInstance(this); }
    ~ShellFalso() override { Shell::setInstance(nullptr); }
    ShellFalso(const ShellFalso&) = delete;
    ShellFalso& operator=(const ShellFalso&) = delete;
    bool open(const QString& file) override
    {
        abertos << QFileInfo(file).fileName();
        return true;
    }
    bool print(const QString& file) override
    {
        impressos << QFileInfo(file).fileName();
        return true;
    }
    bool printTo(const QString& file, const QString& queue, int copies) override
    {
        impressos << QStringLiteral("%1 %2 %3").arg(QFileInfo(file).fileName(), queue).arg(copies);
        return true;
    }
    QStringList abertos;
    QStringList impressos;
};

// A converter that "converts" by copying: PDF gets the source's bytes, a
// .doc is taken to be a DOCX inside.
class ConversorFalso : public ConversorOffice {
public:
    explicit ConversorFalso(bool instalado = true) : m_instalado(instalado) { ConversorOffice::setInstance(this); }
    ~ConversorFalso() override { ConversorOffice::setInstance(nullptr); }
    ConversorFalso(const ConversorFalso&) = delete;
    ConversorFalso& operator=(const ConversorFalso&) = delete;
    bool disponivel() override { return m_instalado; }
    QString converte(const QString& arquivo, const QString& formato, const QString& pasta) override
    {
        const QString saida = QDir(pasta).filePath(QFileInfo(arquivo).completeBaseName() + u'.' + formato);
        QFile::remove(saida);
        if (formato == QLatin1String("docx") && !docxDoDoc.isEmpty()) {
            QFile f(saida);
            if (!f.open(QIODevice::WriteOnly) || f.write(docxDoDoc) != docxDoDoc.size())
                throw ErroConversao("gravação falhou");
        } else if (!QFile::copy(arquivo, saida)) {
            throw ErroConversao("cópia falhou");
        }
        conversoes << QFileInfo(arquivo).fileName() + QStringLiteral(" -> ") + QFileInfo(saida).fileName();
        return saida;
    }
    QStringList conversoes;
    // What a .doc model converts to.
    QByteArray docxDoDoc;

private:
    bool m_instalado;
};

// A queue that holds each job for a given number of looks, and no sleep.
class FilaFalsa : public FilaImpressao {
public:
    explicit FilaFalsa(int olhadasPorTrabalho = 1) : m_porTrabalho(olhadasPorTrabalho)
    {
        FilaImpressao::setInstance(this);
    }
    ~FilaFalsa() override { FilaImpressao::setInstance(nullptr); }
    FilaFalsa(const FilaFalsa&) = delete;
    FilaFalsa& operator=(const FilaFalsa&) = delete;
    int contarTrabalhos(const QString& fila) override
    {
        filas << fila;
        if (m_restantes > 0) {
            --m_restantes;
            return 1;
        }
        m_restantes = m_porTrabalho; // the next document's job
        return 0;
    }
    void aguarda(int milissegundos) override { esperas << milissegundos; }
    QStringList filas;
    QList<int> esperas;

private:
    int m_porTrabalho;
    int m_restantes = m_porTrabalho;
};

} // namespace korva::test::documentos
