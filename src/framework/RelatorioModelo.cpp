/*
 * Turns a JSON template and a set of named queries into a page report. The small readers check
 * types and build elements and bands; monta then resolves each data band's query, gives its fields
 * columns in one memory table, and walks the queries from master to detail, adding one row per
 * band to print. m_bandaDaLinha records which band each row belongs to, and the report asks for it
 * through bandOfRow. Header and footer values are fixed as text only after that walk. Invalid
 * templates end in FormatoNaoSuportado.
 */
#include "framework/RelatorioModelo.h"

#include "db/Field.h"
#include "db/MemTable.h"
#include "db/Query.h"
#include "framework/ModeloDocumento.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <set>

namespace korva {

namespace {

using json = nlohmann::json;

const char* const marcaFormato = "korva-relatorio";

// Never returns, so the readers below can use an iterator or value right after the check that
// calls it.
[[noreturn]] void invalido(const std::string& texto) { throw RelatorioModelo::FormatoNaoSuportado(texto); }

// A missing key and an explicit null both read as empty text; any other type is an error.
QString texto(const json& j, const char* chave)
{
    const auto it = j.find(chave);
    if (it == j.end() || it->is_null())
        return {};
    if (!it->is_string())
        invalido(std::string("\"") + chave + "\" deve ser um texto");
    return QString::fromStdString(it->get<std::string>());
}

// Only a missing key takes the default; a null is rejected, unlike in texto.
double numero(const json& j, const char* chave, double padrao)
{
    const auto it = j.find(chave);
    if (it == j.end())
        return padrao;
    if (!it->is_number())
        invalido(std::string("\"") + chave + "\" deve ser um número");
    return it->get<double>();
}

// Lenient by contrast: a missing key or a value that is not a boolean reads as false.
bool logico(const json& j, const char* chave)
{
    const auto it = j.find(chave);
    return it != j.end() && it->is_boolean() && it->get<bool>();
}

print::ReportElement elemento(const json& j)
{
    if (!j.is_object())
        invalido("um elemento deve ser um objeto");
    print::ReportElement e;
    const QString tipo = texto(j, "tipo");
    if (tipo.isEmpty() || tipo == QLatin1String("texto"))
        e.kind = print::ReportElement::Kind::Text;
    else if (tipo == QLatin1String("linha"))
        e.kind = print::ReportElement::Kind::Line;
    else if (tipo == QLatin1String("caixa"))
        e.kind = print::ReportElement::Kind::Box;
    else
        invalido("tipo de elemento desconhecido: " + tipo.toStdString());
    e.name = texto(j, "nome");
    // Taken without conversion, so template positions are in the report's own unit, millimetres.
    e.rect = QRectF(numero(j, "x", 0), numero(j, "y", 0), numero(j, "largura", 0), numero(j, "altura", 0));
    e.text = texto(j, "texto");
    e.field = texto(j, "campo");
    const QString sistema = texto(j, "sistema");
    if (sistema == QLatin1String("pagina"))
        e.sys = print::SysValue::PageNumber;
    else if (sistema == QLatin1String("paginas"))
        e.sys = print::SysValue::PageCount;
    else if (sistema == QLatin1String("data"))
        e.sys = print::SysValue::PrintDateTime;
    else if (!sistema.isEmpty())
        invalido("valor de sistema desconhecido: " + sistema.toStdString());
    if (const auto f = j.find("fonte"); f != j.end()) {
        if (!f->is_object())
            invalido("\"fonte\" deve ser um objeto");
        const QString familia = texto(*f, "familia");
        if (!familia.isEmpty())
            e.font.family = familia;
        e.font.pointSize = numero(*f, "tamanho", e.font.pointSize);
        e.font.bold = logico(*f, "negrito");
        e.font.italic = logico(*f, "italico");
        e.font.underline = logico(*f, "sublinhado");
    }
    // Any other value, including none, keeps the element's default alignment and raises no error.
    const QString alinhamento = texto(j, "alinhamento");
    if (alinhamento == QLatin1String("centro"))
        e.alignment = Qt::AlignHCenter | Qt::AlignVCenter;
    else if (alinhamento == QLatin1String("direita"))
        e.alignment = Qt::AlignRight | Qt::AlignVCenter;
    e.wordWrap = logico(j, "quebra");
    e.stretch = logico(j, "estica");
    e.penWidth = numero(j, "espessura", e.penWidth);
    return e;
}

// A band's height and elements; fields are left for the caller to resolve.
void banda(const json& j, print::ReportBand& b)
{
    if (!j.is_object())
        invalido("uma banda deve ser um objeto");
    b.height = numero(j, "altura", b.height);
    const auto els = j.find("elementos");
    if (els == j.end())
        return;
    if (!els->is_array())
        invalido("\"elementos\" deve ser uma lista");
    for (const json& e : *els)
        b.add(elemento(e));
}

} // namespace

RelatorioModelo::RelatorioModelo(const QByteArray& modelo, const ModeloDocumento::Consultas& consultas,
                                 const QString& titulo)
    : m_linhas(std::make_unique<db::MemTable>())
{
    // Names each query by Consultas::nome so that both constructors share monta.
    ConsultasNomeadas nomeadas;
    for (db::Query* q : consultas.todas())
        nomeadas.emplace_back(ModeloDocumento::Consultas::nome(q), q);
    monta(modelo, nomeadas, titulo);
}

RelatorioModelo::RelatorioModelo(const QByteArray& modelo, const ConsultasNomeadas& consultas, const QString& titulo)
    : m_linhas(std::make_unique<db::MemTable>())
{
    monta(modelo, consultas, titulo);
}

void RelatorioModelo::monta(const QByteArray& modelo, const ConsultasNomeadas& consultas, const QString& titulo)
{
    // Parsing with exceptions off yields a discarded value for malformed JSON, so that case gets
    // the same error as a wrong root or format mark.
    const json raiz = json::parse(modelo.constBegin(), modelo.constEnd(), nullptr, false);
    if (raiz.is_discarded() || !raiz.is_object() || raiz.value("formato", json()) != marcaFormato)
        invalido("o modelo não está no formato de relatório do sistema");
    // A template without "versao" counts as version 1.
    if (numero(raiz, "versao", 1) != 1)
        invalido("versão do formato de relatório não suportada");

    print::PageReport& r = m_relatorio;
    r.title = texto(raiz, "titulo");
    if (r.title.isEmpty())
        r.title = titulo;
    if (texto(raiz, "orientacao") == QLatin1String("paisagem"))
        r.orientation = print::Orientation::Landscape;
    if (const auto m = raiz.find("margens"); m != raiz.end()) {
        if (!m->is_array() || m->size() != 4 || !std::all_of(m->begin(), m->end(), [](const json& v) {
                return v.is_number();
            }))
            invalido("\"margens\" deve ter quatro números (esquerda, topo, direita, base)");
        r.margins = QMarginsF((*m)[0].get<double>(), (*m)[1].get<double>(), (*m)[2].get<double>(),
                              (*m)[3].get<double>());
    }

    // The data bands and the query each one names.
    std::map<QString, db::Query*> porNome;
    // Upper-cased here and at the lookup, which makes names case-insensitive; of two names
    // differing only in case, the later query wins.
    for (const auto& [nome, q] : consultas)
        porNome[nome.toUpper()] = q;
    std::vector<db::Query*> consultaDaBanda;
    const auto bandas = raiz.find("bandas");
    if (bandas == raiz.end() || !bandas->is_array() || bandas->empty())
        invalido("o modelo não tem \"bandas\" de dados");
    for (const json& b : *bandas) {
        auto nova = std::make_unique<print::ReportBand>();
        banda(b, *nova);
        nova->name = texto(b, "consulta");
        const auto q = porNome.find(nova->name.toUpper());
        if (q == porNome.end())
            invalido("a banda nomeia a consulta \"" + nova->name.toStdString() + "\", que o modelo não tem");
        // Pushed in step with m_bandas: index i means the same band in both lists and in colunas.
        consultaDaBanda.push_back(q->second);
        m_bandas.push_back(std::move(nova));
    }

    // One memory row per printed band: its fields' display texts in columns
    // of its own, so one dataset carries the rows of every band.
    std::vector<std::map<QString, QString>> colunas(m_bandas.size()); // source field -> column
    std::set<QString> nomes;
    for (size_t i = 0; i < m_bandas.size(); ++i)
        for (const auto& e : m_bandas[i]->elements())
            if (!e->field.isEmpty()) {
                const QString campo = e->field.toUpper();
                // Field NOME in band 0 becomes column b0_nome and in band 1 b1_nome, so bands
                // cannot clash; a field repeated within one band shares its column.
                QString coluna = colunas[i].count(campo) ? colunas[i][campo]
                                                         : QStringLiteral("b%1_%2").arg(i).arg(campo.toLower());
                if (!colunas[i].count(campo)) {
                    colunas[i][campo] = coluna;
                    m_linhas->addFieldDef(coluna, db::DataType::String, 4000);
                }
                e->field = coluna;
            }
    m_linhas->createDataset();

    // Depth-first walk that writes each row before its details. Master rows A and B, with details
    // 1 and 2 under A and 3 under B, give A, 1, 2, B, 3 and band indexes 0, 1, 1, 0, 1. It relies
    // on a detail query following its master's current row, as nothing here filters it.
    std::function<void(size_t)> percorre = [&](size_t i) {
        db::Query* q = consultaDaBanda[i];
        if (!q->active())
            q->open();
        for (q->first(); !q->isEmpty() && !q->eof(); q->next()) {
            m_linhas->append();
            for (const auto& [campo, coluna] : colunas[i])
                m_linhas->fieldByName(coluna).setAsString(q->fieldByName(campo).displayText());
            m_linhas->post();
            // One entry per posted row, so the row number indexes this list directly.
            m_bandaDaLinha.push_back(int(i));
            for (size_t d = 0; d < consultaDaBanda.size(); ++d)
                if (d != i && consultaDaBanda[d]->master() == q)
                    percorre(d);
        }
    };
    // A query whose master is not used by a band has no parent row here, so its band is walked on
    // its own.
    auto temBandaMestre = [&](size_t i) {
        const db::Dataset* mestre = consultaDaBanda[i]->master();
        return mestre && std::find(consultaDaBanda.begin(), consultaDaBanda.end(), mestre) != consultaDaBanda.end();
    };
    for (size_t i = 0; i < m_bandas.size(); ++i)
        if (!temBandaMestre(i))
            percorre(i);

    // Header and footer fields take the first master band's first row.
    db::Query* primeira = consultaDaBanda.front();
    // The walk leaves a query past its last row, so it is rewound before its values are read.
    if (primeira->active())
        primeira->first();
    auto fixa = [&](const char* chave, print::ReportBand& b) {
        const auto j = raiz.find(chave);
        if (j == raiz.end()) {
            // A band absent from the template is switched off.
            b.enabled = false;
            return;
        }
        banda(*j, b);
        for (const auto& e : b.elements())
            if (!e->field.isEmpty()) {
                // The value follows the element's own text: "Cidade: " with Recife gives "Cidade:
                // Recife". The field is then cleared because the report's dataset has only the
                // generated column names.
                e->text += primeira->isEmpty() ? QString() : primeira->fieldByName(e->field).displayText();
                e->field.clear();
            }
    };
    fixa("cabecalho", r.pageHeader);
    fixa("cabecalhoColunas", r.columnHeader);
    fixa("rodape", r.pageFooter);

    r.dataset = m_linhas.get();
    // Captures this, and the dataset above is owned by this object, so the report is usable only
    // while the object lives. A row outside the list gets no band.
    r.bandOfRow = [this](int linha) -> const print::ReportBand* {
        return linha >= 0 && linha < int(m_bandaDaLinha.size()) ? m_bandas[size_t(m_bandaDaLinha[size_t(linha)])].get()
                                                                : nullptr;
    };
}

// Defined here because the header only forward-declares MemTable, and unique_ptr needs the full
// type to delete it.
RelatorioModelo::~RelatorioModelo() = default;

} // namespace korva
