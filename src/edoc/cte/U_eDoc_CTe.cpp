// The CT-e's tx2 content: the lot lines, the record and its groups in their
// fixed order, the taker's e-mail line, the vehicle and tax checks, and the
// text kept in the CT-e's row.
#include "edoc/cte/U_eDoc_CTe.h"

#include "core/Excecao.h"
#include "core/U_KORVA.h"
#include "core/Utilitarios.h"
#include "db/Field.h"
#include "db/Query.h"
#include "db/Session.h"
#include "edoc/U_eDoc.h"
#include "edoc/U_eDoc_Tx2.h"
#include "edoc/cte/U_eDoc_CTe_Sql.h"

namespace korva {

namespace {

// Turns one CT-e row into its tx2 lines and checks that row's vehicles and ICMS fields.
// montarLoteCTe takes the lot number and writes the lot lines, while montarCTe fills a TCTe with
// the record and its groups, then hands it to gravarTx2CTe for the stored copy. Each data set
// comes from a Consulta bound to id_cte, and the order in which montarCTe appends them is the
// order of the resulting text. validarVeiculosCTe is a separate pass: it writes no tx2 line,
// reports through exibirLog and returns the outcome.
const QString kChaveInvalida = QStringLiteral("Atenção! A Chave de acesso não foi gerada corretamente!");
// Codes stand side by side without a separator, so a code starts at an even zero-based index: SP
// at 0, MG at 2, RJ at 4. An addition must be two letters long, or every code after it shifts to
// an odd index and is refused.
const QString kUFs = QStringLiteral("SPMGRJRSSCPRESDFMTMSGOTOBASEALPBPEMARNCEPIPAAMAPFNACRRRO");

// One group per row of the query: its opening word, its fields, its closing word.
void grupo(QStringList& lista, db::Query& q, const QString& inclui, const QString& salva, int chaves = 1)
{
    // The query must already be open. No rows means no lines, so an absent group leaves no empty
    // incluir/salvar pair behind.
    for (q.first(); !q.eof(); q.next()) {
        lista.append(inclui);
        adicionarCamposTx2(lista, q, chaves);
        lista.append(salva);
    }
}

// A group whose opening depends on the row: veic/ObsCont, infNFe/infNF.
void grupoPorCampo(QStringList& lista, db::Query& q, const QString& campo, const QString& seNulo,
                   const QString& senao)
{
    for (q.first(); !q.eof(); q.next()) {
        // The same suffix closes the group, so the opening and closing words match on each row
        // even when rows of one query alternate between the two names.
        const QString g = q.fieldByName(campo).isNull() ? seNulo : senao;
        lista.append(QStringLiteral("incluir") + g);
        adicionarCamposTx2(lista, q);
        lista.append(QStringLiteral("salvar") + g);
    }
}

// Binds id_cte at construction but opens only in abre, which leaves room to set further parameters
// such as hashCSRT or multimodal in between. The query lives inside the struct, so the reference
// from abre is valid only while the Consulta exists; keep it in a named local.
struct Consulta {
    Consulta(const QString& sql, double id)
    {
        q.setSql(sql);
        q.paramByName(QStringLiteral("id_cte")).setAsFloat(id);
    }
    db::Query& abre()
    {
        q.open();
        return q;
    }
    db::Query q;
};

} // namespace

bool validarUFCTe(const QString& uf)
{
    if (uf.isEmpty())
        return true;
    const QString u = uf.toUpper();
    // Goes on past matches that straddle two codes. "PM" is found at 1, across SP and MG, and is
    // passed over because 1 is odd; "MG" is found at 2 and accepted.
    for (qsizetype p = kUFs.indexOf(u); p >= 0; p = kUFs.indexOf(u, p + 1))
        if (p % 2 == 0)
            return true;
    return false;
}

QString hashCSRTCTe(const QString& codigo, const QString& chave)
{
    const QString hexa = EscritorNFeTx2::hashCSRT(codigo, chave);
    // An empty hash is not encoded but returned empty, which montarCTe relies on to send a null
    // parameter instead.
    return hexa.isEmpty() ? QString() : CodificaRadix64(hexa);
}

bool TF_eDoc::validarUF(const QString& uf)
{
    return validarUFCTe(uf);
}

double TF_eDoc::montarLoteCTe(QStringList& lote)
{
    if (!Q_Parametros->active())
        Q_Parametros->open();
    const QString versao = Q_Parametros->fieldByName(QStringLiteral("VERSAO_CTE_MODAL")).asString();
    // Only the comparison is trimmed; the versao line carries the parameter as read. Any text
    // other than 4.00, a blank one included, takes the framed form with incluirenviCTe and
    // salvarenviCTe around the two lines.
    const bool antigo = versao.trimmed() != QLatin1String("4.00");
    // Each call takes a new number from the sequence, even if the caller then drops the lot. The
    // same number is written as idLote and returned, so the caller can tie the lot to it.
    const double numero = ProximoSequencial(QStringLiteral("korva_fis.sq_cte_numero_lote"));
    if (antigo)
        lote.append(QStringLiteral("incluirenviCTe"));
    lote.append(QStringLiteral("idLote=") + QString::number(qint64(numero)));
    lote.append(QStringLiteral("versao=") + versao);
    if (antigo)
        lote.append(QStringLiteral("salvarenviCTe"));
    return numero;
}

void TF_eDoc::montarCTe(TCTe& cte)
{
    const double id = cte.id_cte;
    if (!Q_Parametros->active())
        Q_Parametros->open();
    // The hash is over the CT-e's own key, read from its row before the record.
    QString hash;
    if (!Q_Parametros->isEmpty() && Q_Parametros->fieldByName(QStringLiteral("ENVIA_HASH_RESP_TECNICO")).asInteger() == 1) {
        Consulta chave(sqlcte::kChave, id);
        db::Query& c = chave.abre();
        hash = hashCSRTCTe(EscritorNFeTx2::codigoCSRT(), c.isEmpty() ? QString() : c.fieldByName(QStringLiteral("CHAVE_ACESSO")).asString());
    }
    Consulta registro(sqlcte::kRegistro, id);
    // The record query takes the hash as a parameter, so it has to be set before abre. Without a
    // hash it is set to null rather than to an empty text.
    db::Param& p = registro.q.paramByName(QStringLiteral("hashCSRT"));
    if (hash.isEmpty())
        p.clear();
    else
        p.setAsString(hash);
    db::Query& r = registro.abre();
    // Skips the three-character prefix of the Id and keeps the 44 digits of the access key: "CTe"
    // plus 44 digits gives just the digits. A missing row gives an empty key and ends in the same
    // exception, thrown before any line is appended to cte.CTe.
    cte.chave_acesso = r.isEmpty() ? QString() : r.fieldByName(QStringLiteral("ID_3")).asString().mid(3, 44);
    if (cte.chave_acesso.trimmed().isEmpty())
        throw Exception(kChaveInvalida);

    QStringList& l = cte.CTe;
    l.append(QStringLiteral("incluirCTe"));
    adicionarCamposTx2(l, r);
    l.append(QStringLiteral("salvarCTe"));

    Consulta documentos(sqlcte::kDocumentos, id);
    // A row with a null MOD_605 opens incluirInfNFe, and one with a value opens incluirInfNF.
    grupoPorCampo(l, documentos.abre(), QStringLiteral("MOD_605"), QStringLiteral("InfNFe"), QStringLiteral("InfNF"));
    Consulta outros(sqlcte::kOutros, id);
    grupo(l, outros.abre(), QStringLiteral("incluirInfOutros"), QStringLiteral("salvarInfOutros"));
    Consulta componentes(sqlcte::kComponentes, id);
    grupo(l, componentes.abre(), QStringLiteral("incluirComp"), QStringLiteral("salvarComp"));
    Consulta carga(sqlcte::kCarga, id);
    grupo(l, carga.abre(), QStringLiteral("incluirinfQ"), QStringLiteral("salvarinfQ"));
    Consulta seguro(sqlcte::kSeguro, id);
    grupo(l, seguro.abre(), QStringLiteral("incluirseg"), QStringLiteral("salvarseg"));

    // Only the first issuer, around one group per previous document.
    Consulta emissor(sqlcte::kEmissorAnterior, id);
    db::Query& e = emissor.abre();
    if (!e.isEmpty()) {
        e.first();
        l.append(QStringLiteral("incluiremiDocAnt"));
        adicionarCamposTx2(l, e);
        // The same SQL serves two groups, told apart by multimodal: 0 gives the keys nested inside
        // emiDocAnt, 1 the separate infCTeMultimodal groups below, which are written even when
        // there is no previous issuer.
        Consulta chaves(sqlcte::kChavesAnteriores, id);
        chaves.q.paramByName(QStringLiteral("multimodal")).setAsInteger(0);
        grupo(l, chaves.abre(), QStringLiteral("incluiridDocAntEle"), QStringLiteral("salvaridDocAntEle"));
        l.append(QStringLiteral("salvaremiDocAnt"));
    }
    Consulta multimodal(sqlcte::kChavesAnteriores, id);
    multimodal.q.paramByName(QStringLiteral("multimodal")).setAsInteger(1);
    grupo(l, multimodal.abre(), QStringLiteral("incluirinfCTeMultimodal"), QStringLiteral("salvarinfCTeMultimodal"));

    Consulta complemento(sqlcte::kComplemento, id);
    db::Query& cc = complemento.abre();
    // One query is reused for all complements. It must be closed before the parameter changes and
    // opened again, so that each pass reads the components of its own complement.
    db::Query componentesComp;
    componentesComp.setSql(sqlcte::kComplementoComponentes);
    for (cc.first(); !cc.eof(); cc.next()) {
        l.append(QStringLiteral("incluirinfCTeComp"));
        adicionarCamposTx2(l, cc, 2);
        // The group is closed before its components are written, so the compComp groups follow
        // their infCTeComp instead of lying inside it. A complement whose id is not positive keeps
        // its group but gets no components.
        l.append(QStringLiteral("salvarinfCTeComp"));
        const double idComp = cc.fieldByName(QStringLiteral("ID_COMPLEMENTO")).asFloat();
        if (idComp <= 0)
            continue;
        componentesComp.close();
        componentesComp.paramByName(QStringLiteral("id_complemento")).setAsFloat(idComp);
        componentesComp.open();
        grupo(l, componentesComp, QStringLiteral("incluircompComp"), QStringLiteral("salvarcompComp"));
    }

    Consulta pedagio(sqlcte::kValePedagio, id);
    grupo(l, pedagio.abre(), QStringLiteral("incluirvalePed"), QStringLiteral("salvarvalePed"));
    Consulta veiculos(sqlcte::kVeiculos, id);
    grupoPorCampo(l, veiculos.abre(), QStringLiteral("XCAMPO_89"), QStringLiteral("veic"), QStringLiteral("ObsCont"));
    Consulta motoristas(sqlcte::kMotoristas, id);
    grupoPorCampo(l, motoristas.abre(), QStringLiteral("XCAMPO_89"), QStringLiteral("moto"), QStringLiteral("ObsCont"));

    // The taker's billing addresses; a taker without one is named in red.
    Consulta emails(sqlcte::kEmailTomador, id);
    db::Query& m = emails.abre();
    QStringList enderecos;
    for (m.first(); !m.eof(); m.next()) {
        const QString email = m.fieldByName(QStringLiteral("EMAIL")).asString().trimmed();
        if (!email.isEmpty()) {
            enderecos.append(email);
            continue;
        }
        const QString rotulo = m.fieldByName(QStringLiteral("ROTULO")).asString();
        exibirLog(QStringLiteral("Email não enviado ao ") + rotulo +
                      QStringLiteral("Informe o email do tipo Faturamento no cadastro de Entidade - Aba \"Email\"") +
                      rotulo + QStringLiteral(": ") + m.fieldByName(QStringLiteral("ID_ENTIDADE")).asString() +
                      QStringLiteral(" - ") + m.fieldByName(QStringLiteral("NOME")).asString(),
                  Qt::red);
    }
    // Written exactly once, after all groups, with the addresses separated by commas and no space.
    // When no row has an address the list is empty, and the CT-e is still completed.
    l.append(LinhaTx2(QStringLiteral("emaildestinatario"), enderecos.join(QLatin1Char(','))));

    gravarTx2CTe(cte);
}

void TF_eDoc::gravarTx2CTe(const TCTe& cte)
{
    // The stored copy is for reference only: its failure never stops a send.
    try {
        db::Session* s = db::Session::defaultSession();
        s->savepointCall([&] {
            db::Params p;
            // Lines are joined with CR LF and none is added after the last one. The list itself is
            // not changed, so the caller's cte.CTe stays as montarCTe built it.
            p.add(QStringLiteral("tx2")).setAsString(cte.CTe.join(QStringLiteral("\r\n")));
            p.add(QStringLiteral("id_cte")).setAsFloat(cte.id_cte);
            s->exec(sqlcte::kGravaTx2, p);
        });
    } catch (const std::exception&) {
    }
}

// Goes through all checks without stopping at the first error, so the user sees every problem of
// the CT-e in one pass. The result turns false only through the erro lambda; the black line for a
// CT-e without vehicles does not go through it.
bool TF_eDoc::validarVeiculosCTe(const QString& numero, double id)
{
    bool ok = true;
    bool primeiro = true;
    const auto erro = [&](const QString& texto) {
        // A blank line separates this CT-e's errors from what the log already shows; it is written
        // before the first error only.
        if (primeiro)
            exibirLog(QString(), Qt::red);
        primeiro = false;
        exibirLog(QStringLiteral("ERRO TAG CTe ") + numero + texto, Qt::red);
        ok = false;
    };
    Consulta veiculos(sqlcte::kVeiculosVerificacao, id);
    db::Query& v = veiculos.abre();
    if (v.isEmpty())
        exibirLog(QStringLiteral("ERRO CTE: ") + numero + QStringLiteral(". É necessário informar um veículo."),
                  Qt::black);
    for (v.first(); !v.eof(); v.next()) {
        const QString placa = v.fieldByName(QStringLiteral("PLACA_334")).asString();
        // Counts characters of the text, not the value: "999999" passes and "1000000" is reported.
        if (v.fieldByName(QStringLiteral("CAPKG_336")).asString().size() > 6)
            erro(QStringLiteral(".O campo Capacidade (KG) do Veículo ") + placa +
                 QStringLiteral(" ultrapassou 6 caracteres."));
        if (!validarUF(v.fieldByName(QStringLiteral("UF_342")).asString()))
            erro(QStringLiteral(".O campo UF Placa do Veículo ") + placa + QStringLiteral(" está incorreto."));
        if (!validarUF(v.fieldByName(QStringLiteral("UF_349")).asString()))
            erro(QStringLiteral(".O campo UF do Proprietário do Veículo ") + placa + QStringLiteral(" está incorreto."));
    }

    Consulta registro(sqlcte::kRegistro, id);
    // The record query has this parameter, but the checks below do not read the hash, so null is
    // enough.
    registro.q.paramByName(QStringLiteral("hashCSRT")).clear();
    db::Query& r = registro.abre();
    if (r.isEmpty())
        return ok;
    const auto vazio = [&](const char* campo) { return r.fieldByName(QLatin1String(campo)).asString().trimmed().isEmpty(); };
    const QString base = QStringLiteral(".O campo Base de Cálculo ICMS deverá ser preenchido.");
    const QString aliquota = QStringLiteral(".O campo Alíquota ICMS deverá ser preenchido.");
    const QString imposto = QStringLiteral(".O campo Valor Imposto ICMS deverá ser preenchido.");
    // Each of the three blocks belongs to one tax group and runs only when its CST is filled. The
    // fields of a group that is not in use may stay empty without an error.
    if (!r.fieldByName(QStringLiteral("CST_609")).isNull()) {
        if (vazio("VBC_610"))
            erro(base);
        if (vazio("PICMS_611"))
            erro(aliquota);
        if (vazio("VICMS_612"))
            erro(imposto);
    }
    if (!r.fieldByName(QStringLiteral("CST_613")).isNull()) {
        // The field is compared as text, so "0.00" counts as not filled in, just like a blank.
        if (vazio("PREDBC_614") || r.fieldByName(QStringLiteral("PREDBC_614")).asString() == QLatin1String("0.00"))
            erro(QStringLiteral(".O campo Alíquota Redução ICMS deverá ser preenchido."));
        if (vazio("VBC_615"))
            erro(base);
        if (vazio("PICMS_616"))
            erro(aliquota);
        if (vazio("VICMS_617"))
            erro(imposto);
    }
    if (!r.fieldByName(QStringLiteral("CST_619")).isNull()) {
        if (vazio("VBCSTRET_620"))
            erro(base);
        if (vazio("VICMSSTRET_621"))
            erro(imposto);
        if (vazio("PICMSSTRET_622"))
            erro(aliquota);
    }
    return ok;
}

} // namespace korva
