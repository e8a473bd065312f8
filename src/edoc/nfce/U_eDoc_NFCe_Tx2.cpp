// What one point-of-sale coupon becomes in the tx2 text: header, totals,
// items, payments with the intermediary, printer and e-mail lines.
#include "edoc/U_eDoc.h"

#include "core/Global_Library.h"
#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Query.h"
#include "db/Session.h"
#include "edoc/U_eDoc_Status.h"
#include "edoc/U_eDoc_Tx2.h"
#include "edoc/nfce/U_eDoc_NFCe_Sql.h"
#include "print/PrintFormat.h"
#include "ui/Abort.h"

#include <QLabel>
#include <QTextEdit>

namespace korva {

namespace {

// The field-line rule of the tx2 for the point-of-sale queries.
void adicionarCamposTx2NFCe(QStringList& lista, db::Dataset& query)
{
    adicionarCamposTx2(lista, query);
}

// Binds the values the query's text uses; the others are not its.
void liga(db::Query& q, const QList<QPair<QString, QVariant>>& valores)
{
    // One list of values can serve several SQL texts, because a name the text does not use is
    // passed over. The price is that a misspelt name goes unnoticed here and leaves its parameter
    // unbound.
    for (const auto& [nome, valor] : valores)
        if (db::Param* p = q.params().findParam(nome)) {
            // Strings, empty ones included, are bound as text; a null QVariant has no string type
            // and goes through setValue as it is.
            if (valor.typeId() == QMetaType::QString)
                p->setAsString(valor.toString());
            else
                p->setValue(valor);
        }
}

// What later queries need to know about the coupon. The initial values are what a coupon without a
// row yields: model 65, a null company and category, and an empty tipoNota.
struct CupomInfo {
    QVariant empresa;
    QString modelo = QStringLiteral("65");
    QVariant categoria;
    QString tipoNota;
};

// Runs its query on each call, and the content, item and payment steps each call it. The default
// model covers only a missing row: once there is a row, MODELO is taken as read, even when empty.
CupomInfo empresaCupom(double id)
{
    db::Query q(nullptr, &Global_Library::DBXConnection());
    q.setSql(sqlnfce::kEmpresaCupom);
    q.paramByName(QStringLiteral("P_ID_CUPOM")).setAsFloat(id);
    q.open();
    CupomInfo c;
    if (q.isEmpty())
        return c;
    c.empresa = q.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value();
    c.modelo = q.fieldByName(QStringLiteral("MODELO")).asString();
    c.categoria = q.fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).value();
    c.tipoNota = q.fieldByName(QStringLiteral("TIPO_NOTA")).asString();
    return c;
}

// A null query, a closed one and one without rows give the same empty string, so callers can
// compare the result with a version or a letter without testing the query first.
QString parametro(db::Query* q, const char* campo)
{
    return q && q->active() && !q->isEmpty() ? q->fieldByName(QLatin1String(campo)).asString() : QString();
}

} // namespace

QString TF_eDoc::ambienteNFCe()
{
    // A filled label saves the request to the manager. While it is empty, each call asks for the
    // status again, since the answer is not kept here.
    if (!lblAmbiente->text().isEmpty())
        return lblAmbiente->text();
    return ValidarStatusNFCe(m_manager->get(QStringLiteral("/ManagerAPIWeb/nfce/status"))).Ambiente;
}

// Finds the date from which a technical note applies, for one company, document model, note
// version and environment. The payment step tests the result with isValid() before relying on it,
// and a new caller needs the same test.
QDateTime TF_eDoc::dataVigenciaNotaTecnica(const QString& codTecnico, const QVariant& empresa, const QString& modelo,
                                           const QString& versao, const QString& ambiente)
{
    db::Query q(nullptr, &Global_Library::DBXConnection());
    q.setSql(sqlnfce::kVigencia);
    liga(q, {{QStringLiteral("CODTECNICO"), codTecnico},
             {QStringLiteral("EMPRESA"), empresa},
             {QStringLiteral("MODELO_DOCUMENTO"), modelo},
             {QStringLiteral("VERSAO"), versao},
             {QStringLiteral("AMBIENTE"), ambiente}});
    q.open();
    return q.fieldByName(QStringLiteral("DATA_VIGENCIA")).asDateTime();
}

// Starts nfce.NFCe afresh, so a second call does not add to the first one's text. The order of the
// steps is part of the result: gerarPagamentosNFCe searches the lines already written for the
// intermediary indicator, so the header has to be in the list before it runs.
void TF_eDoc::gerarConteudoNFCe(TNFCe& nfce, QTextEdit* mmFita)
{
    const double id = nfce.id_NFCe;
    const QString ambiente = ambienteNFCe();
    const CupomInfo cupom = empresaCupom(id);
    const QString versaoNFCe = parametro(Q_Parametros_NFCe_DBE, "VERSAO_XML_NFCE");
    const QString versaoNFe = parametro(Q_Parametros_NFCe_DBE, "VERSAO_XML");
    nfce.NFCe = QStringList{QStringLiteral("INCLUIR")};

    db::Session* s = &Global_Library::DBXConnection();
    db::Query cst900(nullptr, s);
    cst900.setSql(sqlnfce::kExisteCST900);
    cst900.paramByName(QStringLiteral("P_ID_CUPOM")).setAsFloat(id);
    cst900.open();
    // One set of values for the header, totals and extra queries; liga picks out what each text
    // uses. PEXISTECST900 is 1 when the query above found a coupon id and 0 when that column is
    // null.
    const QList<QPair<QString, QVariant>> valores{
        {QStringLiteral("PTIPO_ENVIO"), nfce.TipoEnvio == teNFCE ? QStringLiteral("NFCE") : QStringLiteral("NFE")},
        {QStringLiteral("PVERSAO_XML"), versaoNFCe},
        {QStringLiteral("PVERSAO_XML_NFE"), versaoNFe},
        {QStringLiteral("P_ID_CUPOM"), QVariant(id)},
        {QStringLiteral("EMPRESA"), cupom.empresa},
        {QStringLiteral("MODELO_DOC"), cupom.modelo},
        {QStringLiteral("AMBIENTE"), ambiente.left(1)},
        {QStringLiteral("PEXISTECST900"), QVariant(cst900.fieldByName(QStringLiteral("ID_CUPOM")).isNull() ? 0 : 1)}};

    db::Query cabecalho(nullptr, s), totais(nullptr, s), extra(nullptr, s);
    cabecalho.setSql(sqlnfce::kTagsNFCe);
    totais.setSql(sqlnfce::kTagsNFCeSomaTotais);
    liga(cabecalho, valores);
    liga(totais, valores);
    cabecalho.open();
    totais.open();
    // The NF-e version decides this, not the NFC-e one, and for both kinds of sending. The extra
    // query is opened just for this layout, and its fields are appended further down, after the
    // SALVAR line.
    const bool layout310 = versaoNFe == QLatin1String("3.10");
    if (layout310) {
        extra.setSql(sqlnfce::kTagsNFCeExtra);
        liga(extra, valores);
        extra.open();
    }
    adicionarCamposTx2NFCe(nfce.NFCe, cabecalho);
    adicionarCamposTx2NFCe(nfce.NFCe, totais);
    gerarItensNFCe(nfce.NFCe, mmFita, id);
    // An NFC-e gets its payments whatever the version. Another kind of sending gets them with NF-e
    // version 4.00, so with 3.10 it has no YA parts but does have the extra fields.
    if (nfce.TipoEnvio == teNFCE || versaoNFe == QLatin1String("4.00"))
        gerarPagamentosNFCe(nfce.NFCe, id);
    const QString impressora = parametro(Q_Parametros_NFCe_DBE, "NFCE_IMPRESSORA");
    if (nfce.TipoEnvio == teNFCE && parametro(Q_Parametros_NFCe_DBE, "FORMA_IMPRESSAO") == QLatin1String("E") &&
        !impressora.isEmpty())
        nfce.NFCe.append(QStringLiteral("Impressora=") + impressora);
    gerarEmailNFCe(nfce.NFCe, mmFita, nfce.TipoEnvio, id);
    nfce.NFCe.append(QStringLiteral("SALVAR"));
    if (layout310 && !extra.isEmpty())
        adicionarCamposTx2NFCe(nfce.NFCe, extra);
    // ID_A03 holds a prefix before the key: four characters are skipped for an NFC-e, three
    // otherwise. Without a header row, chave_acesso keeps the value it had before the call.
    if (!cabecalho.isEmpty())
        nfce.chave_acesso = cabecalho.fieldByName(QStringLiteral("ID_A03")).asString().mid(
            nfce.TipoEnvio == teNFCE ? 4 : 3);
}

void TF_eDoc::gerarItensNFCe(QStringList& lista, QTextEdit*, double idCupom)
{
    const CupomInfo cupom = empresaCupom(idCupom);
    // The version comes from the coupon's own tipoNota, not from the TipoEnvio of the caller, and
    // it chooses the item query: 3.10 leads to kTagsNFCeItem3, while 4.00 or an empty version
    // leads to kTagsNFCeItem.
    const QString versao = cupom.tipoNota == QLatin1String("NFE") ? parametro(Q_Parametros_NFCe_DBE, "VERSAO_XML")
                                                                  : parametro(Q_Parametros_NFCe_DBE, "VERSAO_XML_NFCE");
    db::Query itens(nullptr, &Global_Library::DBXConnection());
    itens.setSql(versao.startsWith(QLatin1Char('3')) ? sqlnfce::kTagsNFCeItem3 : sqlnfce::kTagsNFCeItem);
    liga(itens, {{QStringLiteral("MODELO_DOC"), cupom.modelo},
                 {QStringLiteral("EMPRESA"), cupom.empresa},
                 {QStringLiteral("P_ID_CUPOM"), QVariant(idCupom)},
                 {QStringLiteral("AMBIENTE"), QStringLiteral("P")}});
    itens.open();
    for (itens.first(); !itens.eof(); itens.next()) {
        lista.append(QStringLiteral("INCLUIRITEM"));
        adicionarCamposTx2NFCe(lista, itens);
        lista.append(QStringLiteral("SALVARITEM"));
    }
}

// Needs the header lines in the list: it reads the intermediary indicator from them and removes
// that line again when the technical note is not in force.
void TF_eDoc::gerarPagamentosNFCe(QStringList& lista, double idCupom)
{
    const CupomInfo cupom = empresaCupom(idCupom);
    QString enviou = QStringLiteral("0");
    qsizetype linhaIndicador = -1;
    for (qsizetype i = 0; i < lista.size(); ++i)
        if (lista[i].startsWith(QStringLiteral("indIntermed_B25c="), Qt::CaseInsensitive)) {
            // The prefix is 17 characters long, so mid(17) is the value: "indIntermed_B25c= 1"
            // gives "1" after trimming. The position is kept for the removal below, so nothing may
            // be inserted ahead of it in between.
            linhaIndicador = i;
            if (lista[i].mid(17).trimmed() == QLatin1String("1"))
                enviou = QStringLiteral("1");
        }
    const QString ambiente = ambienteNFCe();
    const QString letra = ambiente.isEmpty() ? QStringLiteral("P") : ambiente.left(1);
    const QDateTime vigencia =
        dataVigenciaNotaTecnica(QStringLiteral("2020.006"), cupom.empresa, cupom.modelo, QStringLiteral("1.00"), letra);
    const QDateTime hoje = DataServidor();
    // The date must be later than midnight of 1 January 2021 and already reached. With a date of 1
    // September 2021, 31 August gives false and 1 September gives true; 1 January 2021 itself does
    // not count.
    const bool emVigor = vigencia.isValid() && vigencia > QDateTime(QDate(2021, 1, 1), QTime(0, 0)) && hoje >= vigencia;
    if (!emVigor) {
        if (linhaIndicador >= 0)
            lista.removeAt(linhaIndicador);
        // Reset before the queries below are bound, so that they and the YB test agree with the
        // header, which no longer has the indicator.
        enviou = QStringLiteral("0");
    }

    QString cnpjIntermediador, perfil;
    // A coupon without a category leaves both texts empty, and they are bound that way.
    if (!cupom.categoria.isNull()) {
        db::Query cat;
        cat.setSql(sqlnfce::kCategoria);
        cat.paramByName(QStringLiteral("CATEGORIA")).setValue(cupom.categoria);
        cat.open();
        cnpjIntermediador = cat.fieldByName(QStringLiteral("CNPJ_INTERMEDIADOR")).asString();
        perfil = cat.fieldByName(QStringLiteral("IDENTIFICACAO_PERFIL")).asString();
    }

    db::Query partes(nullptr, &Global_Library::DBXConnection());
    partes.setSql(sqlnfce::kParteNFCe);
    liga(partes, {{QStringLiteral("P_ID_CUPOM"), QVariant(idCupom)},
                  {QStringLiteral("PVERSAO_XML"), parametro(Q_Parametros_NFCe_DBE, "VERSAO_XML_NFCE")},
                  {QStringLiteral("ENVIOU_B25C"), enviou},
                  {QStringLiteral("CNPJ_INTERMED"), cnpjIntermediador},
                  {QStringLiteral("EMPRESA"), cupom.empresa},
                  {QStringLiteral("MODELO_DOC"), cupom.modelo},
                  {QStringLiteral("AMBIENTE"), letra}});
    partes.open();
    if (!partes.isEmpty()) {
        const int codigo = partes.fieldByName(QStringLiteral("TPAG_YA02")).asString().toInt();
        // With a date of 1 September 2021, code 17 on 31 August is logged and aborted, while code
        // 15 passes. Text that is not a number becomes 0 and passes too, and without a valid date
        // no code is held back. The test stands before the first YA line is written.
        if (codigo >= 16 && codigo <= 19 && vigencia.isValid() && hoje < vigencia) {
            exibirLog(QStringLiteral("Atenção! Os Códigos de Meio de Pagamento (16, 17, 18 e 19) só estarão válidos a "
                                     "partir do dia ") +
                          DateTimeToStr(vigencia) + QStringLiteral(" para o ambiente de ") + ambiente +
                          QStringLiteral("."),
                      Qt::red);
            ui::Abort();
        }
    }
    db::Query yb;
    yb.setSql(sqlnfce::kParteYB);
    liga(yb, {{QStringLiteral("ENVIOU_B25C"), enviou},
              {QStringLiteral("CNPJ_INTERMED"), cnpjIntermediador},
              {QStringLiteral("ID_PERFIL"), perfil}});
    yb.open();
    for (partes.first(); !partes.eof(); partes.next()) {
        lista.append(QStringLiteral("INCLUIRPARTE=YA"));
        adicionarCamposTx2NFCe(lista, partes);
        lista.append(QStringLiteral("SALVARPARTE=YA"));
    }
    // The intermediary part follows the payments and is written once at most. It needs both the
    // indicator and a row.
    if (enviou == QLatin1String("1") && !yb.isEmpty()) {
        lista.append(QStringLiteral("INCLUIRPARTE=YB"));
        adicionarCamposTx2NFCe(lista, yb);
        lista.append(QStringLiteral("SALVARPARTE=YB"));
    }
}

void TF_eDoc::gerarEmailNFCe(QStringList& lista, QTextEdit*, TTipoEnvioNFCe tipo, double idCupom)
{
    db::Query q(nullptr, &Global_Library::DBXConnection());
    q.setSql(sqlnfce::kEmail);
    q.paramByName(QStringLiteral("P_ID_CUPOM")).setAsFloat(idCupom);
    q.open();
    // No row, a null address and a blank one all end as empty text, and then none of the e-mail
    // lines is written, not even the subject or the attachment switch.
    const QString email = q.isEmpty() ? QString() : q.fieldByName(QStringLiteral("EMAIL")).asString().trimmed();
    if (email.isEmpty())
        return;
    lista.append(LinhaTx2(QStringLiteral("EmailDestinatario"), email));
    if (tipo == teNFCE) {
        lista.append(QStringLiteral("Assunto= Você recebeu uma NFC-e!"));
        lista.append(QStringLiteral("Texto=Segue em anexo o XML e o PDF da NFC-e"));
    } else {
        lista.append(QStringLiteral("Assunto= Você recebeu uma NF-e!"));
        lista.append(QStringLiteral("Texto=Segue em anexo o XML e o PDF da NF-e"));
    }
    lista.append(QStringLiteral("AnexaPDF=1"));
}

} // namespace korva
