// The MDF-e's tx2 content: the lot's lines, the record and its fourteen
// groups in their fixed order (the documents inside each unloading town), the
// technical notes in force and the text kept in the manifest's row.
#include "edoc/mdfe/U_eDoc_MDFe.h"

#include "core/Excecao.h"
#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Query.h"
#include "db/Session.h"
#include "edoc/U_eDoc.h"
#include "edoc/U_eDoc_Tx2.h"
#include "edoc/mdfe/U_eDoc_MDFe_Sql.h"

#include <QLabel>

namespace korva {

namespace {

const QString kChaveInvalida = QStringLiteral("Atenção! A Chave de acesso não foi gerada corretamente!");

// A query with the manifest's id already bound. Flags are added with com, which returns the object
// so calls can be chained, and must come before abre. The reference abre returns points inside
// this object, so each one is kept in a named variable while its rows are read.
struct Consulta {
    Consulta(const QString& sql, double id)
    {
        q.setSql(sql);
        q.paramByName(QStringLiteral("ID_MDFE")).setAsFloat(id);
    }
    Consulta& com(const char* nome, int valor)
    {
        q.paramByName(QLatin1String(nome)).setAsInteger(valor);
        return *this;
    }
    db::Query& abre()
    {
        q.open();
        return q;
    }
    db::Query q;
};

// One group per row of the query: its opening word, its fields, its closing word.
void grupo(QStringList& l, db::Query& q, const QString& inclui, const QString& salva, int chaves = 1)
{
    // A query without rows writes nothing, not even the opening and closing words, so optional
    // groups need no test at the call.
    for (q.first(); !q.eof(); q.next()) {
        l.append(inclui);
        adicionarCamposTx2(l, q, chaves);
        l.append(salva);
    }
}

} // namespace

// Returns false when the manifest has no row, and then leaves both output values as the caller set
// them.
bool TF_eDoc::lerModeloMDFe(double& empresa, QString& modelo, double id_mdfe)
{
    Consulta c(sqlmdfe::kModelo, id_mdfe);
    db::Query& q = c.abre();
    if (q.isEmpty())
        return false;
    empresa = q.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat();
    modelo = q.fieldByName(QStringLiteral("MODELO")).asString();
    return true;
}

QDateTime TF_eDoc::dataVigenciaNotaTecnicaMDFe(const QString& codigo, const QString& versao, double id_mdfe)
{
    double empresa = 0;
    QString modelo;
    // Without a manifest row the date is 1 January 2021 and the database function is not called.
    if (!lerModeloMDFe(empresa, modelo, id_mdfe))
        return QDateTime(QDate(2021, 1, 1), QTime(0, 0));
    const QString ambiente = lblAmbiente->text().trimmed();
    // The environment goes as one capital letter: a label reading "homologação" gives "H", and a
    // blank label gives "P". A null answer becomes an invalid date.
    const QVariant v = db::Session::defaultSession()->call(
        QStringLiteral("korva_pdv.datavigencianotatecnica"),
        {empresa, modelo, ambiente.isEmpty() ? QStringLiteral("P") : ambiente.left(1).toUpper(), codigo, versao});
    return v.isNull() ? QDateTime() : v.toDateTime();
}

// Compares whole days, the start date against the server's date, so the time of day plays no part.
bool TF_eDoc::notaTecnicaVigente(const QString& codigo, const QString& versao, double id_mdfe)
{
    return notaTecnicaMDFeVigente(dataVigenciaNotaTecnicaMDFe(codigo, versao, id_mdfe).date(), DataServidor().date());
}

bool TF_eDoc::notaTecnica2021001Vigente(double id_mdfe)
{
    return notaTecnicaVigente(QStringLiteral("2021.001"), QStringLiteral("1.01"), id_mdfe);
}

// Fills registro.MDFe with the manifest's lines and registro.chave_acesso with its key; id_mdfe
// must be set beforehand. The order of the blocks is the order of the output, so moving one
// changes the text that is sent. The list is cleared first, so a record can be built again without
// doubling its lines.
void TF_eDoc::montarMDFe(TMDFe& registro, double lote)
{
    const double id = registro.id_mdfe;
    registro.MDFe.clear();
    if (!Q_Parametros->active())
        Q_Parametros->open();
    // The hash is over the manifest's own key, read from its row before the record.
    QString hash;
    // Made only when the parameter is 1. Otherwise hash stays empty and is bound as null below.
    if (!Q_Parametros->isEmpty() && Q_Parametros->fieldByName(QStringLiteral("ENVIA_HASH_RESP_TECNICO")).asInteger() == 1) {
        Consulta chave(sqlmdfe::kModelo, id);
        db::Query& c = chave.abre();
        hash = EscritorNFeTx2::hashCSRT(EscritorNFeTx2::codigoCSRT(),
                                        c.isEmpty() ? QString() : c.fieldByName(QStringLiteral("CHAVE_ACESSO")).asString());
    }
    // Kept as 0 or 1 because com binds them as integers. Each is worked out once and shared by the
    // groups that depend on it.
    const int nt2021001 = notaTecnica2021001Vigente(id) ? 1 : 0;
    const int nt2021002 = notaTecnicaVigente(QStringLiteral("2021.002"), QStringLiteral("1.02"), id) ? 1 : 0;
    const int nt2022001 = notaTecnicaVigente(QStringLiteral("2022.001"), QStringLiteral("1.00"), id) ? 1 : 0;

    Consulta tags(sqlmdfe::kTags, id);
    db::Param& p = tags.q.paramByName(QStringLiteral("hashCSRT"));
    if (hash.isEmpty())
        p.clear();
    else
        p.setAsString(hash);
    db::Query& r = tags.abre();
    // Skips the first four characters and takes the next 44, so a 48-character value leaves just
    // the key. A missing row or a shorter prefix-only value gives an empty key and stops here,
    // before any line is written.
    registro.chave_acesso = r.isEmpty() ? QString() : r.fieldByName(QStringLiteral("ID_3")).asString().mid(4, 44);
    if (registro.chave_acesso.trimmed().isEmpty())
        throw Exception(kChaveInvalida);

    QStringList& l = registro.MDFe;
    l.append(QStringLiteral("incluirenviMDFe"));
    // The cast keeps a large lot number in plain digits instead of exponent form.
    l.append(QStringLiteral("idLote=") + QString::number(qint64(lote)));
    l.append(QStringLiteral("versao=3.00"));
    adicionarCamposTx2(l, r);
    l.append(QStringLiteral("salvarenviMDFe"));

    Consulta carrega(sqlmdfe::kMunCarrega, id);
    grupo(l, carrega.abre(), QStringLiteral("incluirinfMunCarrega"), QStringLiteral("salvarinfMunCarrega"));
    Consulta percurso(sqlmdfe::kPercurso, id);
    grupo(l, percurso.abre(), QStringLiteral("incluirinfPercurso"), QStringLiteral("salvarinfPercurso"));

    // Each kind of document read once for every town, by town: the towns
    // cost no statements of their own.
    Consulta descarga(sqlmdfe::kMunDescarga, id);
    db::Query& d = descarga.abre();
    struct Documento {
        const char* nome;
        Consulta consulta;
    };
    Documento documentos[] = {{"infCTe", {sqlmdfe::kInfCTe, id}}, {"infCT", {sqlmdfe::kInfCT, id}},
                              {"infNFe", {sqlmdfe::kInfNFe, id}}, {"infNF", {sqlmdfe::kInfNF, id}}};
    // Opened and placed on the first row once. The loop below never rewinds them, so each cursor
    // remembers where the last town stopped.
    for (Documento& doc : documentos)
        doc.consulta.abre().first();
    // Walks towns and documents side by side, which works only while the queries sort the towns
    // alike. With towns 100 and 200 and CT-e rows 100, 100, 200, the first town takes two rows and
    // stops at the third, which the second town then takes. A row whose town is not in the list
    // would hold its cursor there and keep back the rows after it.
    for (d.first(); !d.eof(); d.next()) {
        l.append(QStringLiteral("incluirinfMunDescarga"));
        adicionarCamposTx2(l, d);
        const QString municipio = d.fieldByName(QStringLiteral("CMUNDESCARGA_46")).asString();
        for (Documento& doc : documentos) {
            db::Query& q = doc.consulta.q;
            const QString nome = QLatin1String(doc.nome);
            // Both lists go by town: this town's documents are the next rows.
            for (; !q.eof() && q.fieldByName(QStringLiteral("MUNICIPIO_DESCARGA")).asString() == municipio; q.next()) {
                l.append(QStringLiteral("incluir") + nome);
                adicionarCamposTx2(l, q, 2);
                l.append(QStringLiteral("salvar") + nome);
            }
        }
        l.append(QStringLiteral("salvarinfMunDescarga"));
    }

    Consulta lacres(sqlmdfe::kLacres, id);
    grupo(l, lacres.abre(), QStringLiteral("incluirlacres"), QStringLiteral("salvarlacres"));
    Consulta rodo(sqlmdfe::kRodo, id);
    // The flag has to be bound before the query opens, hence com ahead of abre; the same goes for
    // the groups below that take flags.
    grupo(l, rodo.com("NT_2021_001", nt2021001).abre(), QStringLiteral("incluirRodo"), QStringLiteral("salvarRodo"));
    Consulta ciot(sqlmdfe::kCiot, id);
    grupo(l, ciot.abre(), QStringLiteral("INCLUIRINFCIOT"), QStringLiteral("SALVARINFCIOT"));
    Consulta condutor(sqlmdfe::kCondutor, id);
    grupo(l, condutor.abre(), QStringLiteral("incluircondutor"), QStringLiteral("salvarcondutor"));
    Consulta reboque(sqlmdfe::kReboque, id);
    grupo(l, reboque.abre(), QStringLiteral("incluirveicReboque"), QStringLiteral("salvarveicReboque"));
    Consulta disp(sqlmdfe::kDisp, id);
    grupo(l, disp.com("NT_2021_001", nt2021001).abre(), QStringLiteral("incluirdisp"), QStringLiteral("salvardisp"));
    Consulta contratante(sqlmdfe::kContratante, id);
    grupo(l, contratante.com("NT_2022_001", nt2022001).abre(), QStringLiteral("INCLUIRINFCONTRATANTE"),
          QStringLiteral("SALVARINFCONTRATANTE"));

    // Each insurance with its endorsements inside (read once, by insurance).
    Consulta seguro(sqlmdfe::kSeguro, id);
    Consulta averbacao(sqlmdfe::kAverbacao, id);
    db::Query& a = averbacao.abre();
    db::Query& s = seguro.abre();
    for (s.first(); !s.eof(); s.next()) {
        l.append(QStringLiteral("incluirseg"));
        adicionarCamposTx2(l, s);
        const double idSeguro = s.fieldByName(QStringLiteral("ID_MDFE_SEGURO")).asFloat();
        // Rewound for each insurance and filtered by its id, so unlike the towns above these rows
        // need no particular order. An insurance without endorsements still gets its own opening
        // and closing words.
        for (a.first(); !a.eof(); a.next()) {
            if (a.fieldByName(QStringLiteral("ID_MDFE_SEGURO")).asFloat() != idSeguro)
                continue;
            l.append(QStringLiteral("INCLUIRNAVER"));
            adicionarCamposTx2(l, a, 2);
            l.append(QStringLiteral("SALVARNAVER"));
        }
        l.append(QStringLiteral("salvarseg"));
    }

    Consulta pagamento(sqlmdfe::kPagamento, id);
    grupo(l,
          pagamento.com("NT_2021_001", nt2021001).com("NT_2021_002", nt2021002).com("NT_2022_001", nt2022001).abre(),
          QStringLiteral("incluirinfPag"), QStringLiteral("salvarinfPag"));
    Consulta componentes(sqlmdfe::kComponentes, id);
    grupo(l, componentes.abre(), QStringLiteral("incluirComp"), QStringLiteral("salvarComp"));
    Consulta prazo(sqlmdfe::kPrazo, id);
    grupo(l, prazo.abre(), QStringLiteral("incluirinfPrazo"), QStringLiteral("salvarinfPrazo"));

    // The text kept in the row is not the lot's business: a failure is ignored.
    try {
        // Runs last, when the record is complete, so the caller has all its lines whether or not
        // this write succeeds.
        db::Session::defaultSession()->savepointCall([&] { gravarTx2MDFe(registro); });
    } catch (...) {
    }
}

// Replaces the row's text with the whole list as it stands at the time of the call, so it belongs
// after the last line has been added.
void TF_eDoc::gravarTx2MDFe(const TMDFe& registro)
{
    db::Query q;
    q.setSql(QStringLiteral("UPDATE /*PRG# 8419*/ KORVA_FIS.MDFE SET ARQUIVO_TX2 = :TX2 WHERE ID_MDFE = :ID_MDFE"));
    q.paramByName(QStringLiteral("TX2")).setAsString(textoTx2(registro.MDFe));
    q.paramByName(QStringLiteral("ID_MDFE")).setAsInteger(registro.id_mdfe);
    q.execSQL();
}

} // namespace korva
