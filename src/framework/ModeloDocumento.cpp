/*
 * Builds the run-time queries of a document model and turns the model's bytes into filled files
 * that are then shown or printed. Consultas::cria reads the query definitions, links details to
 * masters and, in one variant, sets parameters; Prepara then walks the masters row by row and
 * writes one file per row through PreencheDocumento. The paths it answers are what Visualiza and
 * Imprime take. cria has to run before Prepara, since a Consultas without masters yields a single
 * unfilled copy. The office converter takes part for .doc models and for printing, and failures
 * while filling or converting reach the caller as FalhaPreparacao.
 */
#include "framework/ModeloDocumento.h"

#include "core/PastaPrivada.h"
#include "core/Shell.h"
#include "core/U_KORVA_Tela.h"
#include "db/Field.h"
#include "db/Query.h"
#include "framework/ConversorOffice.h"
#include "framework/FilaImpressao.h"

#include <QFile>
#include <QHash>
#include <QTemporaryDir>

#include <map>
#include <memory>
#include <optional>

namespace korva::ModeloDocumento {

const QString CaptionAdvertencia = QStringLiteral(".:: Advertência ::.");
const QString CaptionAviso = QStringLiteral(".:: Aviso ::.");
const QString SemSoftware = QStringLiteral("Não existe nenhum Software necessário para visualizar o documento!\r"
                                           "Verifique a instalação do Microsoft Office ou OpenOffice");
const QString FalhaWord = QStringLiteral("Não foi possível acessar o modelo do Microsoft Word.\r\n"
                                         "Verifique se existe layout do modelo cadastrado ou se o mesmo não está "
                                         "sendo visualizado!");
const QString FalhaOpenOffice = QStringLiteral("Não foi possível acessar o modelo do OpenOffice.\r\n"
                                               "Verifique se existe layout do modelo cadastrado ou se o mesmo não "
                                               "está sendo visualizado!");
const QString ProcessoConcluido = QStringLiteral("Processo Concluído!");

SemConversor::SemConversor() : std::runtime_error(SemSoftware.toStdString()) {}

// Formats other than Odt, Desconhecido included, answer the Word text.
QString FalhaPreparacao::aviso() const { return formato == FormatoDocumento::Odt ? FalhaOpenOffice : FalhaWord; }

namespace {

// The sort puts rows without a master first when ids are positive, and its second key makes the
// order repeatable. Prepara numbers documents in this order.
const char* const sqlConsultas = R"sql(
SELECT ID_MODELO_DOCUMENTO_QUERY, NOME, COMANDO_SQL, ID_QUERY_MASTER
  FROM KORVA.MODELO_DOCUMENTO_QUERY
 WHERE ID_MODELO_DOCUMENTO = :ID_MODELO_DOCUMENTO
   AND NVL(PESQUISA, 0) = 0
 ORDER BY NVL(ID_QUERY_MASTER, 0), ID_MODELO_DOCUMENTO_QUERY
)sql";

const char* const sqlParametros = R"sql(
SELECT NOME, TIPO, VALOR_DEFAULT, PARAMETRO_INTERNO
  FROM KORVA.MODELO_DOCUMENTO_PARAMETRO
 WHERE ID_MODELO_DOCUMENTO = :ID_MODELO_DOCUMENTO
)sql";

// Both prefixes have six characters; nome() cuts that many, so a prefix of another length has to
// change this too.
constexpr int tamanhoPrefixo = 6; // "RBqry_", "RBspd_"

// The stored type names, compared exactly.
std::optional<db::DataType> tipoParametro(const QString& tipo)
{
    if (tipo == QLatin1String("Caracter"))
        return db::DataType::String;
    if (tipo == QStringLiteral("Numérico"))
        return db::DataType::Float;
    if (tipo == QLatin1String("Data"))
        return db::DataType::DateTime;
    return std::nullopt;
}

void gravaArquivo(const QString& caminho, const QByteArray& dados, FormatoDocumento formato)
{
    const QString erro = GravaSemSeguirLink(caminho, dados);
    if (!erro.isEmpty())
        throw FalhaPreparacao(formato, (caminho + QStringLiteral(": ") + erro).toStdString());
}

QByteArray leArquivo(const QString& caminho, FormatoDocumento formato)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        throw FalhaPreparacao(formato, (caminho + QStringLiteral(": ") + f.errorString()).toStdString());
    return f.readAll();
}

SubstituicoesDocumento valoresDoRegistro(db::Query& q)
{
    // A field Cidade holding Recife gives "<<CIDADE>>" and "Recife". The name is upper-cased and
    // the later search is case-sensitive, so the model has to write it in capitals. NULL gives an
    // empty value, which erases the placeholder.
    SubstituicoesDocumento subs;
    for (db::Field* f : q.fields())
        subs.append({QStringLiteral("<<") + f->fieldName().toUpper() + QStringLiteral(">>"),
                     f->isNull() ? QString() : f->asString()});
    return subs;
}

} // namespace

Consultas::Consultas(QObject* dono) : m_dono(dono) {}

Consultas::~Consultas() { libera(); }

// Replaces any earlier set. Masters are linked in a second pass because a detail may name as its
// master a query read after it. Rows 10 (no master) and 11 (master 10) fill porId with both and
// detalhes with 11, which is then linked to 10.
void Consultas::cria(double idModelo, Variante variante)
{
    libera();
    db::Query lista;
    lista.setSql(QString::fromUtf8(sqlConsultas));
    lista.paramByName(QStringLiteral("ID_MODELO_DOCUMENTO")).setAsFloat(idModelo);
    lista.open();
    const QString prefixo = variante == Variante::CTe ? QStringLiteral("RBspd_") : QStringLiteral("RBqry_");
    std::map<double, db::Query*> porId;
    std::vector<std::pair<db::Query*, double>> detalhes;
    for (lista.first(); !lista.isEmpty() && !lista.eof(); lista.next()) {
        auto* q = new db::Query(m_dono);
        q->setObjectName(prefixo + lista.fieldByName(QStringLiteral("NOME")).asString());
        q->setSql(lista.fieldByName(QStringLiteral("COMANDO_SQL")).asString());
        // An unassigned parameter reads as NULL, as the original's did.
        for (db::Param& p : q->params())
            p.clear();
        m_consultas.push_back(q);
        // Kept index for index with m_consultas, which mestres() relies on.
        const bool mestre = lista.fieldByName(QStringLiteral("ID_QUERY_MASTER")).isNull();
        m_mestre.push_back(mestre);
        porId[lista.fieldByName(QStringLiteral("ID_MODELO_DOCUMENTO_QUERY")).asFloat()] = q;
        if (!mestre)
            detalhes.emplace_back(q, lista.fieldByName(QStringLiteral("ID_QUERY_MASTER")).asFloat());
    }
    for (const auto& [detalhe, idMestre] : detalhes) {
        // A master id outside the list leaves the detail unlinked, yet mestres() still leaves it
        // out.
        const auto it = porId.find(idMestre);
        if (it != porId.end())
            detalhe->setMaster(it->second);
    }

    if (variante == Variante::CTe) {
        // Moving a master opens its details when closed and refreshes them.
        for (db::Query* m : m_consultas) {
            m->afterScroll = [this, m](db::Dataset&) {
                for (db::Query* d : m_consultas)
                    if (d->master() == m) {
                        if (!d->active())
                            d->open();
                        else
                            d->refresh();
                    }
            };
        }
        // The parameter table is not read for this variant: parameters stay NULL until a caller or
        // a master supplies them.
        return;
    }

    db::Query parametros;
    parametros.setSql(QString::fromUtf8(sqlParametros));
    parametros.paramByName(QStringLiteral("ID_MODELO_DOCUMENTO")).setAsFloat(idModelo);
    parametros.open();
    for (parametros.first(); !parametros.isEmpty() && !parametros.eof(); parametros.next()) {
        const QString nomeParam = parametros.fieldByName(QStringLiteral("NOME")).asString();
        const auto tipo = tipoParametro(parametros.fieldByName(QStringLiteral("TIPO")).asString());
        const bool interno = parametros.fieldByName(QStringLiteral("PARAMETRO_INTERNO")).asFloat() == 1;
        const db::Field& valor = parametros.fieldByName(QStringLiteral("VALOR_DEFAULT"));
        for (db::Query* q : m_consultas) {
            db::Param* p = q->params().findParam(nomeParam);
            if (!p)
                continue;
            // An internal parameter keeps the NULL set above and gets just its type here.
            if (!interno) {
                if (valor.isNull())
                    p->clear();
                else
                    p->setAsString(valor.asString());
            }
            // Set after the value, so the stored type has the last word.
            if (tipo)
                p->setDataType(*tipo);
        }
    }
}

void Consultas::libera()
{
    // The handler goes first: a scroll raised while deleting would walk m_consultas, which still
    // holds pointers already deleted. Pointers handed out by todas() and mestres() die here too.
    for (db::Query* q : m_consultas) {
        q->afterScroll = nullptr;
        delete q;
    }
    m_consultas.clear();
    m_mestre.clear();
}

std::vector<db::Query*> Consultas::mestres() const
{
    std::vector<db::Query*> saida;
    for (size_t i = 0; i < m_consultas.size(); ++i)
        if (m_mestre[i])
            saida.push_back(m_consultas[i]);
    return saida;
}

// The query has to be one named by cria: "RBqry_CLIENTES" gives "CLIENTES".
QString Consultas::nome(const db::Query* consulta) { return consulta->objectName().mid(tamanhoPrefixo); }

bool TemConversor() { return ConversorOffice::instance().disponivel(); }

QStringList Prepara(const QByteArray& modelo, const QString& nomeArquivo, const Consultas& consultas,
                    bool reabreMestres)
{
    const FormatoDocumento formato = FormatoDoConteudo(modelo);
    const QString simples = NomeArquivoSimples(nomeArquivo);
    if (simples.isEmpty())
        throw FalhaPreparacao(formato, "o modelo não tem nome de arquivo");
    if (formato == FormatoDocumento::Desconhecido)
        throw FalhaPreparacao(formato, "o formato do modelo não é DOCX, ODT, RTF nem DOC");
    if (formato == FormatoDocumento::Doc && !TemConversor())
        throw SemConversor();

    const QString pasta = PastaTemporaria();
    // Joined by plain concatenation, so the folder has to end with a separator. For a .doc this
    // file is also the converter's input.
    const QString escrito = pasta + simples;
    gravaArquivo(escrito, modelo, formato);

    // A legacy .doc is filled as DOCX, converted in a folder of its own.
    std::unique_ptr<QTemporaryDir> trabalho;
    QByteArray base = modelo;
    try {
        if (formato == FormatoDocumento::Doc) {
            // Removed with its contents when Prepara returns or throws; finished documents go to
            // pasta and outlast it.
            trabalho = std::make_unique<QTemporaryDir>(pasta + QStringLiteral("conversao-XXXXXX"));
            if (!trabalho->isValid())
                throw FalhaPreparacao(formato, "pasta de trabalho indisponível");
            // From here base is DOCX while formato stays Doc, which still rules the extension and
            // the warning.
            base = leArquivo(ConversorOffice::instance().converte(escrito, QStringLiteral("docx"), trabalho->path()),
                             formato);
        }

        QStringList documentos;
        int contador = -1;
        const QString extensao = ExtensaoDoFormato(formato);
        auto gera = [&](const SubstituicoesDocumento* subs) {
            // The count runs on across masters. The name keeps its own ending: "contrato.docx"
            // with two rows gives "contrato.docx0.docx" and "contrato.docx1.docx".
            const QString nome = simples + QString::number(++contador);
            if (formato != FormatoDocumento::Doc) {
                const QString caminho = pasta + nome + extensao;
                gravaArquivo(caminho, subs ? PreencheDocumento(formato, base, *subs) : base, formato);
                documentos << caminho;
                return;
            }
            // An unfilled .doc is written from the model's own bytes, without the trip through
            // DOCX.
            if (!subs) {
                const QString caminho = pasta + nome + extensao;
                gravaArquivo(caminho, modelo, formato);
                documentos << caminho;
                return;
            }
            const QString docx = trabalho->filePath(nome + QStringLiteral(".docx"));
            gravaArquivo(docx, PreencheDocumento(FormatoDocumento::Docx, base, *subs), formato);
            documentos << ConversorOffice::instance().converte(docx, QStringLiteral("doc"), pasta);
        };

        const std::vector<db::Query*> mestres = consultas.mestres();
        // Masters that exist but have no rows give no document at all, unlike a model without
        // masters.
        if (mestres.empty())
            gera(nullptr);
        for (db::Query* m : mestres) {
            if (reabreMestres)
                m->close();
            if (!m->active())
                m->open();
            for (m->first(); !m->isEmpty() && !m->eof(); m->next()) {
                // Takes the master's own fields; those of its details are not among the
                // placeholders.
                const SubstituicoesDocumento subs = valoresDoRegistro(*m);
                gera(&subs);
            }
        }
        return documentos;
    } catch (const ErroDocumento& e) {
        // Gives the error the format its warning depends on. Other exceptions, such as a
        // FalhaPreparacao raised inside, pass through as they are.
        throw FalhaPreparacao(formato, e.what());
    } catch (const ErroConversao& e) {
        throw FalhaPreparacao(formato, e.what());
    }
}

void Visualiza(const QStringList& documentos)
{
    for (const QString& d : documentos)
        AbreArquivo(d);
}

void Imprime(const QStringList& documentos, const QString& fila, int copias)
{
    if (!TemConversor())
        throw SemConversor();
    for (const QString& d : documentos) {
        const QString pdf = ConversorOffice::instance().converte(d, QStringLiteral("pdf"), PastaTemporaria());
        // A refused document ends the run: those before it are already sent, those after it are
        // not.
        if (!Shell::instance().printTo(pdf, fila, copias < 1 ? 1 : copias))
            throw std::runtime_error(
                (QStringLiteral("Não foi possível enviar o documento à impressora: ") + pdf).toStdString());
        AguardaFilaImpressao(fila);
    }
}

} // namespace korva::ModeloDocumento
