/*
 * Tells a document's format from its bytes and replaces placeholders in it, giving back new bytes
 * and leaving the input as it was. PreencheDocumento sends DOCX and ODT to preencheZip, which
 * opens the archive in memory, parses the parts that carry text, fills them paragraph by paragraph
 * and writes the archive back; RTF goes to preencheRtf, which works on the raw bytes. DOC has no
 * filling of its own and has to be converted by the caller first. Problems in the archive or the
 * XML surface as ErroDocumento, except in FormatoDoConteudo, which answers Desconhecido instead.
 */
#include "framework/PreencheDocumento.h"

#include "core/Configuracao.h"

#include <QRegularExpression>

#include <pugixml.hpp>
#include <zip.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace korva {

namespace {

const QByteArray assinaturaZip("PK\x03\x04", 4);
const QByteArray assinaturaOle("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
const char* const mimetypeOdt = "application/vnd.oasis.opendocument.text";

struct FechaZip {
    // Drops the archive without writing, as wanted on the error paths; grava() takes the handle
    // away once zip_close has succeeded.
    void operator()(zip_t* z) const { zip_discard(z); }
};
using Zip = std::unique_ptr<zip_t, FechaZip>;

struct LiberaFonte {
    void operator()(zip_source_t* s) const { zip_source_free(s); }
};
using FonteZip = std::unique_ptr<zip_source_t, LiberaFonte>;

// An archive opened over a copy of the bytes; the source is kept so the
// written archive can be read back from it after zip_close.
struct ZipMemoria {
    // The order of these members matters: they are destroyed from the last up, and the archive
    // uses the source, which points into bytes without copying them.
    QByteArray bytes;
    FonteZip fonte;
    Zip zip;

    explicit ZipMemoria(const QByteArray& conteudo) : bytes(conteudo)
    {
        zip_error_t erro;
        zip_error_init(&erro);
        fonte.reset(zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &erro));
        if (!fonte)
            throw ErroDocumento(zip_error_strerror(&erro));
        // Raises the reference count to 2: a successful open takes one over, and fonte releases
        // the other.
        zip_source_keep(fonte.get());
        zip.reset(zip_open_from_source(fonte.get(), 0, &erro));
        if (!zip) {
            // The archive did not take the reference kept for it.
            zip_source_free(fonte.get());
            // Copied before zip_error_fini, which may free the text.
            const std::string texto = zip_error_strerror(&erro);
            zip_error_fini(&erro);
            throw ErroDocumento(texto);
        }
        zip_error_fini(&erro);
    }

    bool tem(const char* nome) const { return zip_name_locate(zip.get(), nome, 0) >= 0; }

    QByteArray le(zip_int64_t indice) const
    {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(zip.get(), zip_uint64_t(indice), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
            throw ErroDocumento(zip_strerror(zip.get()));
        const qint64 limite = TamanhoMaximoEntrada();
        // Tested before the buffer is allocated, so an oversized part costs no memory.
        if (st.size > zip_uint64_t(limite))
            throw ErroDocumento(QStringLiteral("A parte %1 do modelo passa do tamanho máximo permitido (%2).")
                                    .arg(QString::fromUtf8(st.valid & ZIP_STAT_NAME ? st.name : ""),
                                         TextoTamanhoMaximo(limite))
                                    .toStdString());
        zip_file_t* f = zip_fopen_index(zip.get(), zip_uint64_t(indice), 0);
        if (!f)
            throw ErroDocumento(zip_strerror(zip.get()));
        QByteArray dados(qsizetype(st.size), Qt::Uninitialized);
        const zip_int64_t lidos = zip_fread(f, dados.data(), st.size);
        zip_fclose(f);
        // A failed read gives -1 and a short one fewer bytes; both fail this comparison.
        if (lidos != zip_int64_t(st.size))
            throw ErroDocumento("entrada do arquivo incompleta");
        return dados;
    }

    QByteArray le(const char* nome) const
    {
        const zip_int64_t i = zip_name_locate(zip.get(), nome, 0);
        // A missing entry reads as empty, not as an error.
        return i < 0 ? QByteArray() : le(i);
    }

    // The archive with its changes, as bytes.
    // The replaced entries' bytes must live until here.
    QByteArray grava()
    {
        if (zip_close(zip.get()) != 0)
            throw ErroDocumento(zip_strerror(zip.get()));
        // A successful zip_close has freed the handle, so the deleter must not see it; after a
        // failed one the handle is still owned and discarded.
        zip.release();
        zip_source_t* s = fonte.get();
        if (zip_source_open(s) != 0)
            throw ErroDocumento("arquivo gravado ilegível");
        QByteArray saida;
        char bloco[65536];
        zip_int64_t n;
        while ((n = zip_source_read(s, bloco, sizeof bloco)) > 0)
            saida.append(bloco, qsizetype(n));
        zip_source_close(s);
        if (n < 0)
            throw ErroDocumento("arquivo gravado ilegível");
        return saida;
    }
};

// The paragraphs of one XML part and the text nodes that form their text.
struct Formato {
    std::vector<const char*> paragrafos; // element names of a paragraph
    const char* elementoTexto;           // only text inside these (null: any text node)
};

bool ehParagrafo(const pugi::xml_node& n, const Formato& f)
{
    // Whole names are compared, prefix included, so "w:p" does not match "w:pPr".
    for (const char* nome : f.paragrafos)
        if (std::strcmp(n.name(), nome) == 0)
            return true;
    return false;
}

// Text nodes of the paragraph in document order; a nested paragraph (a text
// box, a note) is filled on its own.
// The walk keeps its own stack: a model may nest elements far deeper than
// the call stack would take.
void colheTextos(const pugi::xml_node& no, const Formato& f, bool dentroTexto, std::vector<pugi::xml_node>& saida)
{
    struct Nivel {
        pugi::xml_node proximo; // the next child to visit at this level
        bool dentroTexto;
    };
    std::vector<Nivel> pilha{{no.first_child(), dentroTexto}};
    while (!pilha.empty()) {
        Nivel& nivel = pilha.back();
        const pugi::xml_node filho = nivel.proximo;
        if (!filho) {
            pilha.pop_back();
            continue;
        }
        nivel.proximo = filho.next_sibling();
        // Copied because push_back below may move the stack and leave nivel dangling.
        const bool dentro = nivel.dentroTexto;
        if (filho.type() == pugi::node_pcdata || filho.type() == pugi::node_cdata) {
            if (dentro)
                saida.push_back(filho);
        } else if (filho.type() == pugi::node_element && !ehParagrafo(filho, f)) {
            const bool texto = !f.elementoTexto || std::strcmp(filho.name(), f.elementoTexto) == 0;
            pilha.push_back({filho.first_child(), dentro || texto});
        }
    }
}

// Replaces the placeholders in one paragraph, across its text nodes.
bool preencheParagrafo(const pugi::xml_node& paragrafo, const Formato& f, const SubstituicoesDocumento& subs)
{
    std::vector<pugi::xml_node> nos;
    // ODT text may stand directly in the paragraph, so it counts from the start; in DOCX it counts
    // from w:t down.
    colheTextos(paragrafo, f, f.elementoTexto == nullptr, nos);
    if (nos.empty())
        return false;
    std::vector<QString> textos;
    textos.reserve(nos.size());
    QString junto;
    for (const pugi::xml_node& n : nos) {
        textos.push_back(QString::fromUtf8(n.value()));
        // Word processors often split a placeholder over several nodes, so the search runs on the
        // joined text.
        junto += textos.back();
    }
    // Marks have to contain "<<": a paragraph without it is left before the search.
    if (!junto.contains(QLatin1String("<<")))
        return false;
    std::vector<bool> mudou(nos.size(), false);
    for (const auto& [marca, valor] : subs) {
        if (marca.isEmpty())
            continue;
        qsizetype de = 0;
        for (;;) {
            const qsizetype pos = junto.indexOf(marca, de);
            if (pos < 0)
                break;
            // Cut the placeholder out of the nodes it spans; the value goes
            // where it began, so it keeps that run's formatting.
            qsizetype inicio = 0;
            bool colocado = false;
            // Nodes "Em <<CID" and "ADE>>, hoje" with "<<CIDADE>>" at 3 and the value "Recife":
            // the first loses characters 3 to 7 and gets the value, giving "Em Recife"; the second
            // loses its first five, giving ", hoje".
            for (size_t i = 0; i < textos.size(); ++i) {
                const qsizetype fim = inicio + textos[i].size();
                const qsizetype a = std::max(pos, inicio);
                const qsizetype b = std::min(pos + marca.size(), fim);
                if (a < b || (!colocado && pos >= inicio && pos < fim)) {
                    textos[i].remove(a - inicio, b - a);
                    if (!colocado) {
                        textos[i].insert(a - inicio, valor);
                        colocado = true;
                    }
                    mudou[i] = true;
                }
                // fim was measured before the edit, so positions still match junto, which changes
                // after this loop.
                inicio = fim;
            }
            junto.replace(pos, marca.size(), valor);
            // Going on after the value keeps one that contains its own mark from being replaced
            // without end.
            de = pos + valor.size();
        }
    }
    bool algum = false;
    for (size_t i = 0; i < nos.size(); ++i) {
        if (!mudou[i])
            continue;
        algum = true;
        nos[i].set_value(textos[i].toUtf8().constData());
        // Word drops leading and trailing blanks of a text element without it.
        pugi::xml_node pai = nos[i].parent();
        if (std::strcmp(pai.name(), "w:t") == 0 && !pai.attribute("xml:space"))
            pai.append_attribute("xml:space") = "preserve";
    }
    return algum;
}

struct MemoriaXml : pugi::xml_writer {
    std::string dados;
    // pugixml delivers the output in pieces, hence the append.
    void write(const void* data, size_t size) override { dados.append(static_cast<const char*>(data), size); }
};

// The filled XML part, or nothing when no placeholder was replaced in it.
bool preencheXml(const QByteArray& xml, const Formato& f, const SubstituicoesDocumento& subs, std::string& saida)
{
    pugi::xml_document doc;
    // Parsing decodes the escaped angle brackets of the part into the "<<" searched for, and
    // saving escapes them again. The added flags keep the XML declaration and the text nodes made
    // of blanks, which the default parse drops; without those, words would run together.
    const pugi::xml_parse_result r =
        doc.load_buffer(xml.constData(), size_t(xml.size()), pugi::parse_default | pugi::parse_declaration | pugi::parse_ws_pcdata);
    if (!r)
        throw ErroDocumento(std::string("XML inválido no modelo: ") + r.description());
    bool algum = false;
    struct Visita : pugi::xml_tree_walker {
        const Formato& f;
        const SubstituicoesDocumento& subs;
        bool& algum;
        Visita(const Formato& f, const SubstituicoesDocumento& s, bool& a) : f(f), subs(s), algum(a) {}
        bool for_each(pugi::xml_node& n) override
        {
            // Nested paragraphs are reached by this walk, which is why colheTextos may skip them.
            // Filling changes values and attributes, not the tree, so walking on stays valid.
            if (n.type() == pugi::node_element && ehParagrafo(n, f) && preencheParagrafo(n, f, subs))
                algum = true;
            return true;
        }
    } visita(f, subs, algum);
    doc.traverse(visita);
    // Untouched parts keep their bytes, since preencheZip does not replace them.
    if (!algum)
        return false;
    MemoriaXml escrito;
    // Raw, because indentation would add blanks that can show up as text.
    doc.save(escrito, "", pugi::format_raw, pugi::encoding_utf8);
    saida = std::move(escrito.dados);
    return true;
}

bool parteDocx(const QString& nome)
{
    // Takes body, headers, footers and notes: "word/header1.xml" matches, "word/styles.xml" does
    // not.
    static const QRegularExpression partes(
        QStringLiteral("^word/(document|header\\d*|footer\\d*|footnotes|endnotes)\\.xml$"));
    return partes.match(nome).hasMatch();
}

bool parteOdt(const QString& nome)
{
    // styles.xml is where ODT keeps page headers and footers.
    return nome == QLatin1String("content.xml") || nome == QLatin1String("styles.xml");
}

QByteArray preencheZip(FormatoDocumento formato, const QByteArray& modelo, const SubstituicoesDocumento& subs)
{
    static const Formato docx{{"w:p"}, "w:t"};
    static const Formato odt{{"text:p", "text:h"}, nullptr};
    const Formato& f = formato == FormatoDocumento::Docx ? docx : odt;
    ZipMemoria zip(modelo);
    std::vector<std::string> guardados;
    // The archive reads these buffers at zip_close, not here. Reserving keeps the strings from
    // moving when more are added, as a short string may hold its characters within itself.
    guardados.reserve(size_t(zip_get_num_entries(zip.zip.get(), 0)));
    const zip_int64_t n = zip_get_num_entries(zip.zip.get(), 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        const char* nomeC = zip_get_name(zip.zip.get(), zip_uint64_t(i), 0);
        if (!nomeC)
            continue;
        const QString nome = QString::fromUtf8(nomeC);
        if (!(formato == FormatoDocumento::Docx ? parteDocx(nome) : parteOdt(nome)))
            continue;
        std::string xml;
        if (!preencheXml(zip.le(i), f, subs, xml))
            continue;
        guardados.push_back(std::move(xml));
        const std::string& dados = guardados.back();
        zip_source_t* s = zip_source_buffer(zip.zip.get(), dados.data(), dados.size(), 0);
        // On success the archive owns the source; on failure it still has to be freed here.
        if (!s || zip_file_replace(zip.zip.get(), zip_uint64_t(i), s, 0) != 0) {
            if (s)
                zip_source_free(s);
            throw ErroDocumento(zip_strerror(zip.zip.get()));
        }
    }
    return zip.grava();
}

QByteArray preencheRtf(const QByteArray& modelo, const SubstituicoesDocumento& subs)
{
    // RTF is 7-bit text: the model's bytes are searched as they stand, and
    // only the values are escaped.
    QByteArray saida = modelo;
    for (const auto& [marca, valor] : subs) {
        if (marca.isEmpty())
            continue;
        const QByteArray m = TextoRtf(marca);
        const QByteArray v = TextoRtf(valor);
        qsizetype de = 0;
        for (;;) {
            const qsizetype pos = saida.indexOf(m, de);
            if (pos < 0)
                break;
            saida.replace(pos, m.size(), v);
            de = pos + v.size();
        }
    }
    return saida;
}

} // namespace

FormatoDocumento FormatoDoConteudo(const QByteArray& conteudo)
{
    // Prefixes settle RTF and DOC; a zip has to be opened to tell DOCX from ODT.
    if (conteudo.startsWith("{\\rtf"))
        return FormatoDocumento::Rtf;
    if (conteudo.startsWith(assinaturaOle))
        return FormatoDocumento::Doc;
    if (!conteudo.startsWith(assinaturaZip))
        return FormatoDocumento::Desconhecido;
    try {
        ZipMemoria zip(conteudo);
        if (zip.tem("word/document.xml"))
            return FormatoDocumento::Docx;
        if (zip.le("mimetype").trimmed() == mimetypeOdt)
            return FormatoDocumento::Odt;
    } catch (const ErroDocumento&) {
    }
    return FormatoDocumento::Desconhecido;
}

QString ExtensaoDoFormato(FormatoDocumento formato)
{
    // Without a default, compilers can warn when a new format is left out.
    switch (formato) {
    case FormatoDocumento::Docx:
        return QStringLiteral(".docx");
    case FormatoDocumento::Odt:
        return QStringLiteral(".odt");
    case FormatoDocumento::Rtf:
        return QStringLiteral(".rtf");
    case FormatoDocumento::Doc:
        return QStringLiteral(".doc");
    case FormatoDocumento::Desconhecido:
        break;
    }
    return {};
}

QByteArray PreencheDocumento(FormatoDocumento formato, const QByteArray& modelo,
                             const SubstituicoesDocumento& substituicoes)
{
    switch (formato) {
    case FormatoDocumento::Docx:
    case FormatoDocumento::Odt:
        return preencheZip(formato, modelo, substituicoes);
    case FormatoDocumento::Rtf:
        return preencheRtf(modelo, substituicoes);
    case FormatoDocumento::Doc:
    case FormatoDocumento::Desconhecido:
        break;
    }
    throw ErroDocumento("formato de documento não suportado");
}

QByteArray TextoRtf(const QString& valor)
{
    QByteArray saida;
    saida.reserve(valor.size());
    for (const QChar c : valor) {
        const char16_t u = c.unicode();
        if (u == u'\\' || u == u'{' || u == u'}') {
            saida.append('\\');
            saida.append(char(u));
        } else if (u < 0x80) {
            saida.append(char(u));
        } else {
            // \uN takes a signed 16-bit number; "?" is the fallback reader's.
            saida.append("\\u");
            saida.append(QByteArray::number(int(qint16(u))));
            saida.append('?');
        }
    }
    return saida;
}

QString NomeArquivoSimples(const QString& nome)
{
    // "C:\modelos\contrato.doc" gives "contrato.doc"; "modelos/" and "modelos/.." give an empty
    // name, which Prepara refuses.
    QString simples = nome.trimmed();
    const qsizetype barra = std::max(simples.lastIndexOf(u'/'), simples.lastIndexOf(u'\\'));
    if (barra >= 0)
        simples = simples.mid(barra + 1);
    // A drive letter ("C:contrato.doc") is a folder part too.
    const qsizetype doisPontos = simples.lastIndexOf(u':');
    if (doisPontos >= 0)
        simples = simples.mid(doisPontos + 1);
    // A NUL would end the name early in system calls; removing it can expose blanks, hence the
    // second trim.
    simples.remove(QChar(u'\0'));
    simples = simples.trimmed();
    // These name folders, not files.
    if (simples == QLatin1String(".") || simples == QLatin1String(".."))
        return {};
    return simples;
}

} // namespace korva
