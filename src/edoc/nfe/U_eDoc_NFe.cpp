/*
 * Builds the tx2 text of one NF-e from the database and stores a copy of it. gerarTx2NFe drives
 * the work: the header query gives the access key, the entry category and series are checked, and
 * then header fields, references, billing, items, payments and e-mail lines are appended in that
 * order. The steps share one list of lines, and the payment step also reads the header lines back
 * and may remove one, so it cannot run before them. Item parts are loaded for the whole document
 * and matched to items by number. A failed check throws before the text is stored.
 */
#include "edoc/nfe/U_eDoc_NFe.h"

#include "core/Configuracao.h"
#include "core/Excecao.h"
#include "core/U_KORVA.h"
#include "core/Utilitarios.h"
#include "db/Field.h"
#include "db/Query.h"
#include "db/Session.h"
#include "edoc/U_eDoc_Manager.h"
#include "edoc/U_eDoc_Status.h"
#include "edoc/U_eDoc_Tx2.h"
#include "edoc/nfe/U_eDoc_NFe_Sql.h"
#include "ui/Abort.h"

#include <QHash>
#include <memory>

namespace korva {

namespace {

const QString kChaveInvalida = QStringLiteral("Atenção! A Chave de acesso não foi gerada corretamente!");

// A tag query on its text; parameters are bound by the caller.
struct Tag {
    explicit Tag(const QString& sql) { q.setSql(sql); }
    // Returns the Tag itself so that calls can be chained. Only a variant without a value is
    // cleared to a database null; in Qt 6 a variant that holds an empty string is not null and is
    // bound as that string. A caller who wants null has to pass an empty QVariant, as gerarTx2NFe
    // does for hashCSRT.
    Tag& set(const char* nome, const QVariant& valor)
    {
        db::Param& p = q.paramByName(QLatin1String(nome));
        if (valor.isNull())
            p.clear();
        else
            p.setValue(valor);
        return *this;
    }
    // The reference points into this Tag, so the Tag must be a named object that outlives the use
    // of the rows.
    db::Query& abre()
    {
        q.open();
        return q;
    }
    db::Query q;
};

void parte(QStringList& lista, const QString& grupo, db::Query& q)
{
    // Writes the query's current row between the opening and closing lines of the group. Moving
    // through the rows is left to the caller.
    lista.append(QStringLiteral("INCLUIRPARTE=") + grupo);
    adicionarCamposTx2(lista, q);
    lista.append(QStringLiteral("SALVARPARTE=") + grupo);
}

// One item part of a whole NF-e: its rows, found by the item of their last
// column.
class ParteItens {
public:
    ParteItens(const QString& sql, int id)
    {
        q.setSql(sql);
        q.paramByName(QStringLiteral("id_nota")).setAsInteger(id);
        q.open();
        // The item number has to stay the last column of the SQL text; a column added after it
        // would break the grouping. Row numbers are appended in reading order, so the rows of one
        // item keep the order of the query. A null item lands under 0.
        const int item = q.fieldCount() - 1;
        for (int r = 0; r < q.recordCount(); ++r)
            linhas[qint64(q.valueAt(r, item).toDouble())].append(r);
    }
    // Tells whether the whole document has rows of this part, not whether a given item has.
    bool vazia() const { return linhas.isEmpty(); }
    // value() gives an empty list for an unknown item and does not add an entry for it, as the []
    // operator would.
    QList<int> de(qint64 item) const { return linhas.value(item); }
    db::Query& em(int linha)
    {
        // Moves the one shared cursor, so the returned query shows this row only until the next
        // call of em().
        q.gotoBookmark(linha);
        return q;
    }

private:
    db::Query q;
    QHash<qint64, QList<int>> linhas;
};

// The left joins keep the invoice's row when it has no document model or no category: the model
// then falls back to 55 and the intermediary columns are null.
const QString kLookup = QStringLiteral(R"sql(SELECT /*PRG# 8169*/ nvl(m.modelo, '55') modelo, nf.codigo_empresa,
       nf.tipo_documento, cp.cnpj_intermediador, cp.identificacao_perfil
  FROM korva_nfe.nota_fiscal nf
  LEFT JOIN korva_fis.modelo_documento_efd m ON m.codigo_modelo_documento = nf.id_modelo_documento_efd
  LEFT JOIN korva_ven.categoria_pedido cp ON cp.sequencial_categoria_pedido = nf.categoria
 WHERE nf.id_nota_fiscal = :id_nota)sql");

// One column of the invoice's row of kLookup, by name; invalid without the row.
QVariant campoDaNota(int id, const char* campo)
{
    // Runs the query again for each column asked for. A new column must be added to the SELECT of
    // kLookup before it can be read here.
    db::Query q;
    q.setSql(kLookup);
    q.paramByName(QStringLiteral("id_nota")).setAsInteger(id);
    q.open();
    return q.isEmpty() ? QVariant() : q.fieldByName(QLatin1String(campo)).value();
}

// The date of a technical note for the payment parts.
QDate vigencia(const QVariant& empresa, const QString& modelo, const QString& ambiente)
{
    const QVariant v = db::Session::defaultSession()->call(
        QStringLiteral("korva_pdv.datavigencianotatecnica"),
        {empresa, modelo, ambiente.left(1).toUpper(), QStringLiteral("2020.006"), QStringLiteral("1.10")});
    // The time of day is dropped, so the note counts as in force from the start of its date. A
    // null answer becomes an invalid QDate, which callers test with isValid().
    return v.isNull() ? QDate() : v.toDateTime().date();
}

} // namespace

// The item parts of one document, loaded together before the item loop and then only looked up by
// item number.
struct EscritorNFeTx2::PartesItens {
    explicit PartesItens(int id);
    ParteItens di, exportacao, drawback, detExport;
    // Stays null when the document has no DI rows, so it is tested before use.
    std::unique_ptr<ParteItens> adicoes;
};

EscritorNFeTx2::EscritorNFeTx2(ContextoNFeTx2 contexto) : m_c(std::move(contexto)) {}

void EscritorNFeTx2::log(const QString& texto, const QColor& cor) const
{
    // The log function is optional; without one the messages are dropped and the work goes on.
    if (m_c.log)
        m_c.log(texto, cor);
}

QString EscritorNFeTx2::letraAmbiente() const
{
    // Trims before cutting, so " homologação" gives "H" and a blank text gives "P". Unlike
    // ambientePagamento, this does not ask the manager.
    const QString a = m_c.ambiente.trimmed();
    return a.isEmpty() ? QStringLiteral("P") : a.left(1).toUpper();
}

QString EscritorNFeTx2::codigoCSRT()
{
    // Trimmed, so a setting of blanks counts as no code, and then no hash is made.
    return LeSegredoConfiguracao(QStringLiteral("edoc/codigo_csrt")).trimmed();
}

QString EscritorNFeTx2::hashCSRT(const QString& codigo, const QString& chave)
{
    if (codigo.isEmpty())
        return {};
    SHA1Resumo r;
    // The code comes first and the key second; the other order would give a different hash.
    // Without a code the result is empty, and the header query gets a null instead.
    SHA1Texto(codigo + chave, r);
    return SHA1Hexa(r).toLower();
}

void EscritorNFeTx2::gerarTx2NFe(TNFe& nfe)
{
    const int id = nfe.id_nota;
    // The lines are gathered in a local list and handed to nfe.NFe after the items and payments,
    // so an exception on the way leaves the earlier text in place.
    QStringList lista{QStringLiteral("INCLUIR")};

    db::Query dados;
    dados.setSql(sqlnfe::kDadosNFe);
    dados.paramByName(QStringLiteral("id_nota")).setAsInteger(id);
    dados.open();
    const auto campo = [&](const char* nome) { return dados.fieldByName(QLatin1String(nome)).value(); };
    // The hash is over the document's own key, whatever the lot wrote before it.
    const QString codigo = codigoCSRT();
    const QString hash = dados.isEmpty() ? QString() : hashCSRT(codigo, campo("CHAVE_ACESSO").toString());

    Tag cab(sqlnfe::kTagsNFe);
    // The two flags taken from kDadosNFe fall back to 0 when that query has no row.
    cab.set("id_nota", id)
        .set("existeCST900", dados.isEmpty() ? 0 : campo("EXISTE_CST900").toInt())
        .set("impressora_edoc", m_c.impressora_edoc)
        .set("NAO_ENVIA_TRANSP", dados.isEmpty() ? 0 : campo("NAO_ENVIA_TRANSP").toInt())
        .set("AMBIENTE", letraAmbiente())
        .set("hashCSRT", hash.isEmpty() ? QVariant() : QVariant(hash));
    db::Query& q = cab.abre();

    // Skips the three characters before the key and takes the 44 of the key itself: "NFe" followed
    // by 44 digits gives just the digits. A missing header row gives an empty key and ends in the
    // exception below.
    nfe.chave_acesso = q.isEmpty() ? QString() : q.fieldByName(QStringLiteral("ID_A03")).asString().mid(3, 44);
    if (nfe.chave_acesso.trimmed().isEmpty())
        throw Exception(kChaveInvalida);

    const bool pessoaFisica = campo("TIPO_PESSOA_EMITENTE").toString() == QLatin1String("F");
    for (q.first(); !q.eof(); q.next()) {
        // Both checks come before the row's fields are added, and both throw. What follows the
        // fields belongs to the header, which is why it is written before the first item.
        validarCategoriaEntrada(q.fieldByName(QStringLiteral("tpNF_B11")).asInteger(), id);
        validarSerieEmitente(q.fieldByName(QStringLiteral("serie_B07")).asString(), pessoaFisica);
        adicionarCamposTx2(lista, q);
        gerarReferenciasNFe(lista, id);
        gerarCobrancaNFe(lista, id);
        gerarExportacaoNFe(lista, id);
        gerarObsContNFe(lista, id);
        gerarAutXMLNFe(lista, id);
    }
    gerarItensNFe(lista, id);
    // Runs after the header loop, because it looks in the list for the intermediary indicator
    // written there.
    gerarPagamentoNFe(lista, id);
    // The e-mail step appends to nfe.NFe and not to the local list, so this assignment has to come
    // first; made later, it would wipe those lines. SALVAR then closes the text before it is
    // stored.
    nfe.NFe = lista;
    montarEmailsNFe(nfe);
    nfe.NFe.append(QStringLiteral("SALVAR"));
    gravarTx2NFe(nfe);
}

void EscritorNFeTx2::gravarTx2NFe(const TNFe& nfe)
{
    // The stored text is a copy for the record: failing to keep it stops nothing.
    try {
        // The statement runs under a savepoint, and an exception derived from std::exception ends
        // here, so gerarTx2NFe still returns the finished text.
        db::Session::defaultSession()->savepointCall([&] {
            db::Params p;
            p.add(QStringLiteral("arquivo")).setAsString(textoTx2(nfe.NFe));
            p.add(QStringLiteral("id_nota")).setAsInteger(nfe.id_nota);
            db::Session::defaultSession()->exec(sqlnfe::kGravaTx2, p);
        });
    } catch (const std::exception&) {
    }
}

void EscritorNFeTx2::validarCategoriaEntrada(int tpNF, int id)
{
    // Only notes with tpNF 0 are checked; the others return without a query or a message.
    if (tpNF != 0)
        return;
    log(QStringLiteral("Validando Categoria da Nota de Entrada"));
    db::Query q;
    q.setSql(sqlnfe::kValidaCategoriaEntrada);
    q.paramByName(QStringLiteral("id_nota")).setAsInteger(id);
    q.open();
    // The query looks for a category that lacks the setting, so a row means failure and an empty
    // result means the note passes.
    if (!q.isEmpty())
        throw Exception(QStringLiteral("Atenção! Operação não permitida! É necessário parametrizar o Tipo de "
                                       "Movimentação de Estorno(Saída) na Categoria da Nota!\rCategoria de Entrada: ") +
                        q.fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA")).asString() + QLatin1Char('-') +
                        q.fieldByName(QStringLiteral("DESCRICAO")).asString());
    log(QStringLiteral("Categoria da Nota de Entrada Validada!!"));
}

void EscritorNFeTx2::validarSerieEmitente(const QString& serie, bool pessoaFisica)
{
    bool ok = false;
    const int n = serie.trimmed().toInt(&ok);
    // Both limits are allowed: 920 and 969 pass, while 919, 970, blank text and text that is not a
    // number are refused. Other issuers may use any series.
    if (pessoaFisica && (!ok || n < 920 || n > 969))
        throw Exception(QStringLiteral("Atenção! Série ") + serie +
                        QStringLiteral(" não permitida para emitente Pessoa Física. Para este tipo de emitente utilize "
                                       "série entre 920 e 969"));
}

void EscritorNFeTx2::gerarReferenciasNFe(QStringList& lista, int id)
{
    // Runs one source of references and writes an Nref part for each of its rows. The type is
    // bound only when given, so a text without that parameter is called without one.
    const auto refs = [&](const QString& sql, const QString& tipo = {}) {
        Tag t(sql);
        t.set("id_nota", id);
        if (!tipo.isEmpty())
            t.set("tipo", tipo);
        db::Query& q = t.abre();
        for (q.first(); !q.eof(); q.next())
            parte(lista, QStringLiteral("Nref"), q);
    };
    // The order of these calls is the order of the references in the text. kTagsNFeRefChave serves
    // four of them and differs only by its type letter.
    refs(sqlnfe::kTagsNFeRefComplementoEntrada);
    refs(sqlnfe::kTagsNFeRefChave, QStringLiteral("X"));
    refs(sqlnfe::kTagsNFeRefDevolucao);
    refs(sqlnfe::kTagsNFeRefChave, QStringLiteral("E"));
    refs(sqlnfe::kTagsNFeRefChave, QStringLiteral("S"));
    refs(sqlnfe::kTagsNFeRefECF);
    refs(sqlnfe::kTagsNFeRefCupom);
    refs(sqlnfe::kTagsNFeRefNotasProdutor);
    refs(sqlnfe::kTagsNFeRefChave, QStringLiteral("V"));
}

void EscritorNFeTx2::gerarCobrancaNFe(QStringList& lista, int id)
{
    Tag fatura(sqlnfe::kTagsNFeFatura);
    // The environment comes from the parameters of the invoice's company, not from the context of
    // this object. The left join and nvl make it 2 when the company has no parameter row or no
    // value there.
    db::Query& f = fatura.set("id_nota", id).set("ambiente", db::firstValue(QStringLiteral(
        "SELECT /*PRG# 8170*/ nvl(p.identificacao_ambiente_nfe, 2) a FROM korva_nfe.nota_fiscal nf "
        "LEFT JOIN korva_nfe.parametros p ON p.codigo_empresa = nf.codigo_empresa WHERE nf.id_nota_fiscal = :id_nota"),
        {{"id_nota", id}})).abre();
    // Instalments belong to an invoice: none is written without its row.
    if (f.isEmpty())
        return;
    lista.append(QStringLiteral("INCLUIRCOBRANCA"));
    adicionarCamposTx2(lista, f);
    lista.append(QStringLiteral("SALVARCOBRANCA"));
    Tag dup(sqlnfe::kTagsNFeDuplicatas);
    db::Query& d = dup.set("id_nota", id).abre();
    // Each instalment gets a block of its own, with the same opening and closing lines as the
    // invoice before it.
    for (d.first(); !d.eof(); d.next()) {
        lista.append(QStringLiteral("INCLUIRCOBRANCA"));
        adicionarCamposTx2(lista, d);
        lista.append(QStringLiteral("SALVARCOBRANCA"));
    }
}

void EscritorNFeTx2::gerarExportacaoNFe(QStringList& lista, int id)
{
    Tag t(sqlnfe::kTagsNFeExportacao);
    db::Query& q = t.set("id_nota", id).abre();
    // These fields go straight into the header, with no part lines around them.
    if (!q.isEmpty())
        adicionarCamposTx2(lista, q);
}

void EscritorNFeTx2::gerarObsContNFe(QStringList& lista, int id)
{
    Tag t(sqlnfe::kObsCont);
    db::Query& q = t.set("id_nota", id).abre();
    // Takes the first row alone, and its fields too join the header without part lines.
    if (!q.isEmpty()) {
        q.first();
        adicionarCamposTx2(lista, q);
    }
}

void EscritorNFeTx2::gerarAutXMLNFe(QStringList& lista, int id)
{
    Tag t(sqlnfe::kTagsNFeAutXML);
    db::Query& q = t.set("id_nota", id).abre();
    for (q.first(); !q.eof(); q.next())
        parte(lista, QStringLiteral("AUTXML"), q);
}

void EscritorNFeTx2::gerarItensNFe(QStringList& lista, int id)
{
    Tag t(sqlnfe::kTagsNFeItem);
    t.set("id_nota_fiscal", id)
        .set("MODELO_DOC", modeloDocumentoNFe(id))
        .set("AMBIENTE", letraAmbiente())
        .set("EMPRESA", empresaNFe(id))
        .set("KXCDUVO", NomeInstalacao() == QLatin1String("KXCDUVO") ? 1 : 0);
    db::Query& q = t.abre();
    // Each item part is read once for the document, not once per item.
    PartesItens partes(id);
    // The item number is the last column here as well, and is cast to qint64 as in ParteItens.
    // Both sides must keep the same rule, or the parts would no longer find their item.
    const int chave = q.fieldCount() - 1;
    for (q.first(); !q.eof(); q.next()) {
        const qint64 item = qint64(q.field(chave).asFloat());
        lista.append(QStringLiteral("INCLUIRITEM"));
        adicionarCamposTx2(lista, q);
        // The parts stand between INCLUIRITEM and SALVARITEM, which is what ties them to this
        // item.
        gerarDINFe(lista, partes, item);
        gerarExportacaoItem(lista, partes, item);
        gerarDetExport(lista, partes, item);
        lista.append(QStringLiteral("SALVARITEM"));
    }
}

EscritorNFeTx2::PartesItens::PartesItens(int id)
    : di(sqlnfe::kTagsNFeItemDI, id), exportacao(sqlnfe::kTagsNFeItemExportacao, id),
      drawback(sqlnfe::kDrawback, id), detExport(sqlnfe::kDetExportIndireta, id)
{
    // Additions belong to a DI: without one there is nothing to read.
    if (!di.vazia())
        adicoes = std::make_unique<ParteItens>(sqlnfe::kTagsNFeItemDIAdicoes, id);
}

void EscritorNFeTx2::gerarDINFe(QStringList& lista, PartesItens& partes, qint64 item)
{
    const QList<int> di = partes.di.de(item);
    if (di.isEmpty())
        return;
    lista.append(QStringLiteral("INCLUIRPARTE=DI"));
    // The first DI row of the item is written, and the additions are nested in it. An item with
    // two additions gives DI, ADI, ADI and then the closing line of DI.
    adicionarCamposTx2(lista, partes.di.em(di.first()), 2);
    if (partes.adicoes)
        for (const int r : partes.adicoes->de(item)) {
            lista.append(QStringLiteral("INCLUIRPARTE=ADI"));
            adicionarCamposTx2(lista, partes.adicoes->em(r), 2);
            lista.append(QStringLiteral("SALVARPARTE=ADI"));
        }
    lista.append(QStringLiteral("SALVARPARTE=DI"));
}

void EscritorNFeTx2::gerarExportacaoItem(QStringList& lista, PartesItens& partes, qint64 item)
{
    const QList<int> linhas = partes.exportacao.de(item);
    // The first row of the item is enough here, and its fields are added to the item without part
    // lines.
    if (!linhas.isEmpty())
        adicionarCamposTx2(lista, partes.exportacao.em(linhas.first()), 2);
}

void EscritorNFeTx2::gerarDetExport(QStringList& lista, PartesItens& partes, qint64 item)
{
    const QList<int> dw = partes.drawback.de(item);
    const QString drawback =
        dw.isEmpty() ? QString() : partes.drawback.em(dw.first()).fieldByName(QStringLiteral("NUMERO_DRAWNBACK")).asString();
    const QList<int> linhas = partes.detExport.de(item);
    // The drawback number is repeated in each detExport part, ahead of its ExportInd. Two export
    // rows with drawback 123 give two parts, each with nDraw_I51=123 and its own ExportInd.
    for (const int r : linhas) {
        lista.append(QStringLiteral("INCLUIRPARTE=detExport"));
        if (!drawback.isEmpty())
            lista.append(QStringLiteral("nDraw_I51=") + drawback);
        lista.append(QStringLiteral("INCLUIRPARTE=ExportInd"));
        adicionarCamposTx2(lista, partes.detExport.em(r), 2);
        lista.append(QStringLiteral("SALVARPARTE=ExportInd"));
        lista.append(QStringLiteral("SALVARPARTE=detExport"));
    }
    // A drawback number without export rows still gets one detExport part holding that line alone.
    // With neither, nothing is written.
    if (linhas.isEmpty() && !drawback.isEmpty()) {
        lista.append(QStringLiteral("INCLUIRPARTE=detExport"));
        lista.append(QStringLiteral("nDraw_I51=") + drawback);
        lista.append(QStringLiteral("SALVARPARTE=detExport"));
    }
}

QString EscritorNFeTx2::modeloDocumentoNFe(int id)
{
    const QString m = campoDaNota(id, "MODELO").toString();
    // The SQL already replaces a null model; this covers an invoice without a row.
    return m.isEmpty() ? QStringLiteral("55") : m;
}

QVariant EscritorNFeTx2::empresaNFe(int id)
{
    // Kept as a variant so that a missing company reaches Tag::set without a value and is bound as
    // null, not as 0.
    return campoDaNota(id, "CODIGO_EMPRESA");
}

QString EscritorNFeTx2::tipoDocumentoNFe(int id)
{
    return campoDaNota(id, "TIPO_DOCUMENTO").toString();
}

QString EscritorNFeTx2::cnpjIntermediador(int id)
{
    return campoDaNota(id, "CNPJ_INTERMEDIADOR").toString();
}

QString EscritorNFeTx2::identificacaoPerfil(int id)
{
    return campoDaNota(id, "IDENTIFICACAO_PERFIL").toString();
}

QString EscritorNFeTx2::ambientePagamento()
{
    QString ambiente = m_c.ambiente.trimmed();
    // The context's own text wins; the manager is asked only when that is blank and a manager is
    // present, and P is the last resort. The full text is returned because the log message shows
    // it, while the queries take its first letter.
    if (ambiente.isEmpty() && m_c.manager) {
        TStatusNFCe status;
        ValidarStatusNFeParametros(m_c.manager->get(QStringLiteral("/ManagerAPIWeb/nfce/status")), status);
        ambiente = status.Ambiente;
    }
    return ambiente.isEmpty() ? QStringLiteral("P") : ambiente;
}

// Two sources of payments, tried in turn: card rows first, and the note's own payments only when
// there are none. It may remove the header's indicator line, so the list must already hold the
// header.
void EscritorNFeTx2::gerarPagamentoNFe(QStringList& lista, int id)
{
    // The header's intermediary indicator decides the YB part.
    QString enviou = QStringLiteral("0");
    qsizetype linhaIntermed = -1;
    for (qsizetype i = 0; i < lista.size(); ++i)
        if (lista[i].startsWith(QStringLiteral("indIntermed_B25c="), Qt::CaseInsensitive)) {
            linhaIntermed = i;
            if (lista[i].mid(17).trimmed() == QLatin1String("1"))
                enviou = QStringLiteral("1");
        }

    const QString ambiente = ambientePagamento();
    const QString letra = ambiente.left(1).toUpper();
    const QVariant empresa = empresaNFe(id);
    const QString modelo = modeloDocumentoNFe(id);
    const QString cnpj = cnpjIntermediador(id);
    // Not const, and captured by reference in validaCodigo, so the second check further down uses
    // the date that is read again there.
    QDate V = vigencia(empresa, modelo, letra);
    const QDate hoje = DataServidor().date();

    // Codes 16 to 19 exist only from the note's date on.
    const auto validaCodigo = [&](db::Query& q) {
        if (q.isEmpty())
            return;
        q.first();
        const int codigo = q.fieldByName(QStringLiteral("TPAG_YA02")).asString().toInt();
        // With a date of 1 September 2021, code 16 is stopped on 31 August and accepted on 1
        // September. An invalid date stops nothing, and text that is not a number counts as 0.
        if (codigo >= 16 && codigo <= 19 && V.isValid() && hoje < V) {
            log(QStringLiteral("Atenção! Os Códigos de Meio de Pagamento (16, 17, 18 e 19) só estarão válidos a partir "
                               "do dia ") +
                    V.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" para o ambiente de ") + ambiente +
                    QLatin1Char('.'),
                Qt::red);
            // Must come before the abort: it puts the note back into typing and commits if a
            // transaction is open, so the new state is already kept when the processing stops.
            setarSituacaoNFeDigitacao(id);
            ui::Abort();
        }
    };

    Tag cartao(sqlnfe::kTagsNFePagamentoCartao);
    db::Query& c = cartao.set("id_nota_fiscal", id)
                       .set("ENVIOU_B25C", enviou)
                       .set("CNPJ_INTERMED", cnpj)
                       .set("EMPRESA", empresa)
                       .set("MODELO_DOC", modelo)
                       .set("AMBIENTE", letra)
                       .abre();
    validaCodigo(c);

    const auto parteYB = [&](const QString& enviouYB) {
        // The document type is looked up only once the indicator is 1, which spares a query for
        // the other notes. A missing YB row leaves the part out.
        if (enviouYB != QLatin1String("1") || tipoDocumentoNFe(id) != QLatin1String("S"))
            return;
        Tag yb(sqlnfe::kParteYB);
        db::Query& q =
            yb.set("ENVIOU_B25C", enviouYB).set("CNPJ_INTERMED", cnpj).set("ID_PERFIL", identificacaoPerfil(id)).abre();
        if (!q.isEmpty())
            parte(lista, QStringLiteral("YB"), q);
    };

    if (!c.isEmpty()) {
        for (c.first(); !c.eof(); c.next())
            parte(lista, QStringLiteral("YA"), c);
        if (V.isValid() && hoje >= V)
            parteYB(enviou);
        // Card rows settle the payments, so the note's own ones are neither read nor added to
        // them.
        return;
    }

    V = vigencia(empresa, modelo, letra);
    // The date must be after 1 January 2021 and reached. Otherwise the header line goes and the
    // indicator becomes 0 before kParteNFe is bound, so the header, the payment query and the YB
    // part agree.
    if (!(V.isValid() && V > QDate(2021, 1, 1) && hoje >= V)) {
        if (linhaIntermed >= 0)
            lista.removeAt(linhaIntermed);
        enviou = QStringLiteral("0");
    }
    Tag proprio(sqlnfe::kParteNFe);
    db::Query& p = proprio.set("ID_NOTA_FISCAL", id)
                       .set("ENVIOU_B25C", enviou)
                       .set("CNPJ_INTERMED", cnpj)
                       .set("EMPRESA", empresa)
                       .set("MODELO_DOC", modelo)
                       .set("AMBIENTE", letra)
                       .abre();
    validaCodigo(p);
    for (p.first(); !p.eof(); p.next())
        parte(lista, QStringLiteral("YA"), p);
    parteYB(enviou);
}

void EscritorNFeTx2::buscarEmailsNFe(int id_nota, QString& destinatarios, QString& numero, QString& transportadora)
{
    db::Query q;
    q.setSql(sqlnfe::kEmailsNFe);
    q.paramByName(QStringLiteral("id_nota_fiscal")).setAsInteger(id_nota);
    q.open();
    QStringList d, t;
    for (q.first(); !q.eof(); q.next()) {
        const QString email = q.fieldByName(QStringLiteral("EMAIL")).asString().trimmed();
        if (email.isEmpty())
            continue;
        (q.fieldByName(QStringLiteral("TIPO")).asString() == QLatin1String("D") ? d : t).append(email);
    }
    // Several addresses become one comma-separated text; a list without addresses gives an empty
    // one, which montarEmailsNFe tests.
    destinatarios = d.join(QLatin1Char(','));
    transportadora = t.join(QLatin1Char(','));
    db::Query n;
    n.setSql(sqlnfe::kNumeroNFe);
    n.paramByName(QStringLiteral("id_nota_fiscal")).setAsInteger(id_nota);
    n.open();
    numero = n.isEmpty() ? QString() : n.fieldByName(QStringLiteral("NUMERO")).asString();
}

void EscritorNFeTx2::montarEmailsNFe(TNFe& nfe)
{
    QString destinatarios, numero, transportadora;
    buscarEmailsNFe(nfe.id_nota, destinatarios, numero, transportadora);
    if (destinatarios.isEmpty() && transportadora.isEmpty())
        return;
    // With both kinds of address the carrier is put in EmailCCo. With one kind, that one becomes
    // the recipient, so a note with just a carrier address is still sent to it. With neither, no
    // e-mail line is written.
    if (!destinatarios.isEmpty() && !transportadora.isEmpty()) {
        nfe.NFe.append(LinhaTx2(QStringLiteral("EmailDestinatario"), destinatarios));
        nfe.NFe.append(LinhaTx2(QStringLiteral("EmailCCo"), transportadora));
    } else {
        nfe.NFe.append(LinhaTx2(QStringLiteral("EmailDestinatario"), destinatarios.isEmpty() ? transportadora : destinatarios));
    }
    nfe.NFe.append(QStringLiteral("Assunto=NOTA FISCAL ELETRÔNICA : ") + numero);
    nfe.NFe.append(QStringLiteral("Texto=Segue em anexo o XML e o PDF da Nota Fiscal Eletrônica "));
    nfe.NFe.append(QStringLiteral("AnexaPDF=1"));
}

void configurarUnidadeTributada(ManagerEDoc& manager)
{
    db::Query q;
    q.setSql(sqlnfe::kUnidadeTributada);
    q.open();
    // A count above 0 or this one installation name is enough to switch the mode on. The 0 is sent
    // as well, so an earlier 1 does not linger in the manager.
    const bool imprime = q.fieldByName(QStringLiteral("N")).asInteger() > 0 || NomeInstalacao() == QLatin1String("KXCDUVO");
    manager.validaException(manager.get(QStringLiteral("/ManagerAPIWeb/nfe/modo"),
                                        {{QStringLiteral("ImprimirUnidadeTributada"),
                                          imprime ? QStringLiteral("1") : QStringLiteral("0")}}));
}

void setarSituacaoNFeDigitacao(int id)
{
    try {
        db::Params p;
        p.add(QStringLiteral("id_nota")).setAsInteger(id);
        db::Session* s = db::Session::defaultSession();
        s->exec(sqlnfe::kDigitacao, p);
        // Commits only an open transaction, but then the whole of it: pending work of the caller
        // on the default session is made permanent along with the new state.
        if (s->inTransaction())
            s->commit();
    } catch (const std::exception& e) {
        // The cause is kept in the text, after a line break, and the caller gets an exception of
        // the program's own type.
        throw Exception(QStringLiteral("Problemas ao setar a NFe em digitação\r") + QString::fromUtf8(e.what()));
    }
}

} // namespace korva
