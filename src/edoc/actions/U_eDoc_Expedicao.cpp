/*
 * Builds a shipping file per selected invoice from the client's layout and queues it as a mail
 * notification; separately, it queues mails to carriers that list the invoices of their load
 * lists. For the files, enviarArquivosExpedicao checks client and layout, gerarArquivoExpedicao
 * queries the fields and writes a temporary file, and notificarArquivoExpedicao stores that file
 * once per address. Two members carry the outcome back to the loop for its closing log line. Both
 * paths end in rows of KORVA.NOTIFICACAO with ENVIADO 0 and send no mail themselves. Numbers and
 * times are formatted by database queries.
 */
#include "edoc/actions/U_eDoc_Expedicao.h"

#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Format.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "edoc/U_eDoc.h"
#include "ui/EditMask.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTabWidget>

using namespace Qt::StringLiterals;

namespace korva {

namespace {

db::Session& sessao() { return *db::Session::defaultSession(); }

// The search is by entity, so when several clients share one, the client with the lowest
// CODIGO_CLIENTE decides.
const QString kSqlCliente = uR"sql(SELECT /*PRG# 8115*/ C.ENVIAR_ARQUIVO_EXPEDICAO_EMAIL, C.ID_LAYOUT_ARQUIVO_EXP_REC
  FROM KORVA_FIN.CLIENTE C
  JOIN KORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE
 WHERE C.ID_ENTIDADE = :ID_ENTIDADE
 ORDER BY C.CODIGO_CLIENTE
 LIMIT 1)sql"_s;

const QString kSqlVerificaLayout = uR"sql(SELECT L.ATIVO, L.EXPEDICAO
  FROM KORVA_VEN.LAYOUT_ARQUIVO_EXP_REC L
 WHERE L.ID_LAYOUT_ARQUIVO_EXP_REC = :ID_LAYOUT)sql"_s;

// ORDEM fixes the column order of the file: the rows become the campos list, sqlDados selects them
// in that order, and conteudoArquivo pairs campos[i] with result column i. The inner join leaves
// out a field that the view of available fields does not hold.
const QString kSqlLayoutCampos = uR"sql(SELECT A.CAMPO, D.DESCRICAO, A.FORMATO
  FROM KORVA_VEN.V_ARQUIVO_EXPEDICAO A
  JOIN KORVA_VEN.V_EXP_EXPEDICAO_CAMPOS_DISP D ON D.CAMPO = A.CAMPO
 WHERE A.ID_LAYOUT_ARQUIVO_EXP_REC = :ID_LAYOUT
 ORDER BY A.ORDEM)sql"_s;

// One row per distinct address, in the order each was first registered, so a repeated address gets
// one notification.
const QString kSqlEmail = uR"sql(SELECT E.EMAIL
  FROM KORVA_VEN.ENTIDADE_EMAIL E
 WHERE E.ID_ENTIDADE = :ID_ENTIDADE
   AND E.TIPO_MAIL = 'FA'
 GROUP BY E.EMAIL
 ORDER BY MIN(E.ID_ENTIDADE_EMAIL))sql"_s;

// The WHERE on AT cancels the outer join for companies without an automatic text, so no row means
// "not configured". The 7 must match the process number written with the notification.
const QString kSqlAutoTextoExpedicao = uR"sql(SELECT AT.MENSAGEM, AT.ASSUNTO, PN.REMETENTE_DEFAULT
  FROM KORVA_VEN.PARAMETROS P
  LEFT JOIN KORVA.AUTO_TEXTO AT ON AT.ID_AUTO_TEXTO = P.ID_AUTO_TEXTO_EXPED_FAT_EMAIL
  LEFT JOIN KORVA.PROCESSO_NOTIFICACAO PN ON PN.ID_PROCESSO_NOTIFICACAO = AT.ID_PROCESSO_NOTIFICACAO
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND AT.ID_PROCESSO_NOTIFICACAO = 7)sql"_s;

// Shared by the client and carrier mails. The creator is the database session's user rather than a
// parameter, and CHAVE is an invoice id, as the fixed table name says.
const QString kSqlInsereNotificacao = uR"sql(INSERT INTO KORVA.NOTIFICACAO
  (ID_NOTIFICACAO, ID_PROCESSO_NOTIFICACAO, DATA_CRIACAO, USUARIO_CRIACAO, TIPO, REMETENTE, DESTINATARIO,
   ASSUNTO, MENSAGEM, ENVIADO, TABELA, CHAVE, CODIGO_EMPRESA)
VALUES
  (:ID_NOTIFICACAO, :ID_PROCESSO_NOTIFICACAO, :DATA_CRIACAO, TRIM(upper(session_user)), 'E', :REMETENTE,
   :DESTINATARIO, :ASSUNTO, :MENSAGEM, 0, 'KORVA_NFE.NOTA_FISCAL', :CHAVE, :CODIGO_EMPRESA))sql"_s;

// The invoices of the load lists that hold one of key 15's, of carriers that
// want the e-mail; newest load list first.
const QString kSqlTransportadora = uR"sql(SELECT * FROM (
SELECT /*PRG# 8115*/ R.SEQUENCIAL_ROMANEIO, T.SEQUENCIAL_TRANSPORTADORA, T.ID_AUTO_TEXTO, T.ID_ENTIDADE,
       NS.SEQUENCIAL_PEDIDO, NS.NOTA_SAIDA, NF.DATA_EMISSAO, NF.CHAVE_ACESSO, NS.PESO_BRUTO, NS.VALOR_TOTAL,
       R.PLACA_VEICULO, T.RAZAO_SOCIAL
  FROM KORVA_MAT.NOTA_SAIDA NS
  JOIN KORVA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL
  JOIN KORVA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO
  JOIN KORVA_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA
 WHERE T.ENVIAR_EMAIL_TRANSPORTADORA = 1
   AND NS.SEQUENCIAL_ROMANEIO IN (SELECT NS2.SEQUENCIAL_ROMANEIO
                                    FROM KORVA_MAT.NOTA_SAIDA NS2
                                   WHERE NS2.ID_NOTA_FISCAL IN (SELECT CI.NUMERO FROM KORVA.CLAUSULA_IN CI
                                                                 WHERE CI.CHAVE = 15))
 ORDER BY R.SEQUENCIAL_ROMANEIO, NS.NOTA_SAIDA) X
 ORDER BY X.SEQUENCIAL_ROMANEIO DESC, X.NOTA_SAIDA)sql"_s;

// The cross join repeats the company's sender and name on each address row. A carrier without
// addresses therefore gives no row at all, and the company name is missing with it.
const QString kSqlDadosEmailTransp = uR"sql(SELECT EE.EMAIL DESTINATARIO, E.MAIL_FATURAMENTO_SAIDA REMETENTE, E.RAZAO_SOCIAL
  FROM KORVA_VEN.ENTIDADE_EMAIL EE
  CROSS JOIN KORVA_FIS.EMPRESA E
 WHERE EE.ID_ENTIDADE = :ID_ENTIDADE
   AND E.CODIGO_EMPRESA = :CODIGO_EMPRESA
 ORDER BY EE.ID_ENTIDADE_EMAIL)sql"_s;

// Accepts PESO_BRUTO but refuses A.B, 1X or an empty name. The expression is built once and
// reused.
const QRegularExpression& identificador()
{
    static const QRegularExpression r(u"^[A-Za-z_][A-Za-z0-9_]*$"_s);
    return r;
}

// Works on its own copy of the text and ignores case, so <PLACA_VEICULO> is replaced as well as
// <placa_veiculo>.
QString troca(QString texto, const QString& tag, const QString& valor)
{
    return texto.replace(tag, valor, Qt::CaseInsensitive);
}

// A text the module's short date reads (day/month/year).
bool comoData(const QString& texto, QDateTime& data)
{
    // The whole text must be a date: one with a time behind it does not match and is left as it
    // is.
    static const QRegularExpression r(u"^\\s*(\\d{1,2})/(\\d{1,2})/(\\d{2,4})\\s*$"_s);
    const QRegularExpressionMatch m = r.match(texto);
    if (!m.hasMatch())
        return false;
    int ano = m.captured(3).toInt();
    // Years of two digits fall in this century: 05/03/24 becomes 5 March 2024. A date that does
    // not exist, such as 31/02/2024, is refused below and leaves data untouched.
    if (m.captured(3).size() <= 2)
        ano += 2000;
    const QDate d(ano, m.captured(2).toInt(), m.captured(1).toInt());
    if (!d.isValid())
        return false;
    data = QDateTime(d, QTime(0, 0));
    return true;
}

// The text laid into an edit mask position by position, blanks where it ends.
QString aplicaMascara(const QString& formato, const QString& texto)
{
    const ui::EditMask m = ui::EditMask::parse(formato + u";1; "_s);
    // The last two characters of the parsed mask are cut off, since only the positions and
    // literals before them are walked.
    const QString mascara = m.inputMask.left(m.inputMask.size() - 2);
    static const QString kPosicoes = u"AaNnXx90Dd#HhBb"_s;
    QString saida;
    int k = 0;
    int caixa = 0;
    for (int i = 0; i < mascara.size(); ++i) {
        QChar c = mascara[i];
        if (c == u'>' || c == u'<' || c == u'!') {
            // These signs write nothing; they set the case of the letters that follow, and !
            // returns to leaving it unchanged.
            caixa = c == u'>' ? 1 : c == u'<' ? -1 : 0;
            continue;
        }
        // An escaped character is a literal even when it would otherwise be a position sign.
        if (c == u'\\' && i + 1 < mascara.size()) {
            c = mascara[++i];
            saida += c;
            if (k < texto.size() && texto[k] == c)
                ++k;
            continue;
        }
        // A literal is written once whether or not the text already has it: with the mask 99-999,
        // both 12345 and 12-345 give 12-345.
        if (!kPosicoes.contains(c)) {
            saida += c;
            if (k < texto.size() && texto[k] == c)
                ++k;
            continue;
        }
        // A short text is filled with blanks, so 12 under 99-999 becomes "12-" and three blanks.
        QChar v = k < texto.size() ? texto[k++] : u' ';
        saida += caixa > 0 ? v.toUpper() : caixa < 0 ? v.toLower() : v;
    }
    return saida;
}

bool numerico(const db::Field& f)
{
    return f.dataType() == db::DataType::Float || f.dataType() == db::DataType::Integer;
}

// The value of one field by the file's rules; sep is the file's separator
// (empty for "F", "E" and the first field of "P" and "I", rule A).
QString valorCampo(const db::Field& f, const QString& formato, const QString& tipo, bool primeiro)
{
    // The field name is the title that sqlDados gave the column, so the wording of the title picks
    // the rule: "Texto Fixo", "Data", "HORA" and "Zeros" are all recognised by it. Renaming a
    // title can change how its value is written.
    const QString titulo = f.fieldName();
    const bool textoFixo = titulo.startsWith(u"Texto Fixo"_s);
    const bool regraA = tipo == u"F"_s || tipo == u"E"_s || (primeiro && tipo != u"T"_s);
    const bool flutuante = f.dataType() == db::DataType::Float;
    const QString sep = tipo == u"T"_s ? u","_s : tipo == u"I"_s ? u"|"_s : u";"_s;
    QString v;
    bool pronto = false;
    // A null number under a format starting with 9 becomes one blank, while under a format
    // starting with 0 it is written as zero. Type T is the exception: a null there is always
    // formatted as zero.
    const auto numero = [&] {
        if (f.isNull() && formato.startsWith(u'9') && !(tipo == u"T"_s && !primeiro))
            return u" "_s;
        return ExpedicaoCentro::formatarNumeroExpedicao(formato, f.isNull() ? 0 : f.asFloat(), false);
    };
    // The first field of a T file skips number formatting even when it is a float; it falls
    // through to the plain text rule further down.
    if (flutuante && !(tipo == u"T"_s && primeiro)) {
        v = numero();
        pronto = true;
    } else if (regraA) {
        if (textoFixo)
            v = formato;
        else if (titulo.startsWith(u"Data"_s))
            v = f.asString();
        else if (titulo.contains(u"HORA"_s, Qt::CaseInsensitive))
            v = ExpedicaoCentro::formatarHoraExpedicao(f.asString(), formato);
        else if (formato.startsWith(u'0') || formato.startsWith(u'9'))
            v = ExpedicaoCentro::formatarNumeroExpedicao(formato, f.isNull() ? 0 : f.asFloat(), false);
        else
            v = ExpedicaoCentro::formatarTextoExpedicao(formato, f.asString());
    } else if (textoFixo) {
        v = formato;
        if (tipo != u"T"_s)
            v.replace(sep, u" "_s);
    } else {
        const bool hora = titulo.contains(u"HORA"_s, Qt::CaseInsensitive);
        const bool zeros = titulo.startsWith(u"Zeros"_s);
        if (tipo == u"T"_s ? zeros : (!hora && zeros))
            v = formato;
        else if (hora)
            v = ExpedicaoCentro::formatarHoraExpedicao(f.asString(), formato);
        else
            v = f.asString().replace(u',', u'.');
    }
    // Second pass for values that did not go through numero: a text that reads as a date is
    // written by the format, and otherwise a format containing 9 is used as an edit mask, except
    // in T files and for fixed texts.
    if (!pronto) {
        QDateTime data;
        if (comoData(v, data))
            v = db::formatDateTime(formato, data);
        else if (tipo != u"T"_s && formato.contains(u'9') && !textoFixo)
            v = aplicaMascara(formato, v);
    }
    // Returned untrimmed because columns have a fixed width here: the padding is part of the
    // value.
    if (tipo == u"F"_s)
        return v;
    // The separator of E files is added by conteudoArquivo, so only the value is returned. Numbers
    // keep their blanks, texts lose them.
    if (tipo == u"E"_s)
        return numerico(f) ? v : v.trimmed();
    if (tipo == u"T"_s) {
        // The comma separates the fields of T files, so a decimal comma has to become a point: a
        // second field of 12,5 is written as ",12.5".
        v.replace(u',', u'.');
        return (primeiro ? v : u","_s + v).trimmed();
    }
    v = v.trimmed();
    return (primeiro ? v : sep + v).trimmed();
}

QString textoJson(const QJsonValue& v)
{
    // A JSON document takes only an array or object at its root, so the value is wrapped in an
    // array and the two brackets are cut off again. Quotes and control characters come out escaped
    // this way.
    QByteArray a = QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(a.mid(1, a.size() - 2));
}

} // namespace

QString ExpedicaoCentro::formatarNumeroExpedicao(const QString& formato, double valor, bool nulo)
{
    QString mascara = formato;
    // TO_CHAR needs a point for the decimals, so a comma in the format is swapped here and swapped
    // back in the result. FM is removed because the query adds its own, and it would otherwise
    // count towards the width.
    mascara.replace(u',', u'.').remove(u"FM"_s);
    db::Params p;
    if (nulo)
        p.add(u"VALOR"_s).setValue(QVariant());
    else
        p.add(u"VALOR"_s).setAsFloat(valor);
    p.add(u"MASCARA"_s).setAsString(mascara);
    // With 12.5 the format "0000,00" gives "0012,50", while "9999,99" gives "12,5": the 9
    // positions drop unused digits, and TRIM removes the blanks that LPAD put in front.
    QString r =
        db::firstValue(u"SELECT TRIM(LPAD(TO_CHAR(:VALOR::numeric, 'FM' || :MASCARA), LENGTH(:MASCARA::text)))"_s, p)
            .toString();
    if (formato.contains(u','))
        r.replace(u'.', u',');
    return r;
}

QString ExpedicaoCentro::formatarHoraExpedicao(const QString& valor, const QString& formato)
{
    QString mascara = formato;
    mascara.replace(u',', u'.');
    // The value must be day/month/year text with a time behind it: "05/03/2024 14:30:00" under
    // HH24:MI gives "14:30".
    return db::firstValue(u"SELECT TO_CHAR(TO_TIMESTAMP(:VALOR, 'DD/MM/YYYY HH24:MI:SS'), :MASCARA)"_s,
                          {{"VALOR", valor}, {"MASCARA", mascara}})
        .toString();
}

QString ExpedicaoCentro::formatarTextoExpedicao(const QString& formato, const QString& valor)
{
    // Only the length of the format counts: under a format of five characters, AB is padded to "AB
    // " and ABCDEFG is cut to ABCDE. A null or empty value becomes blanks of the same width, so
    // later columns do not shift.
    return db::firstValue(u"SELECT RPAD(COALESCE(NULLIF(:VALOR, ''), ' '), :TAMANHO) AS RESULTADO"_s,
                          {{"VALOR", valor}, {"TAMANHO", int(formato.size())}})
        .toString();
}

QString ExpedicaoCentro::extensao(const QString& tipo)
{
    if (tipo == u"E"_s)
        return u".csv"_s;
    if (tipo == u"J"_s)
        return u".json"_s;
    return u".txt"_s;
}

// Builds the query for one invoice from the layout's fields, for example TMP.PESO AS "Peso". The
// titles become the result's field names, which valorCampo and the file headings read back. The
// list must not be empty, which the caller checks; a refused field name throws.
QString ExpedicaoCentro::sqlDados(const QList<CampoExpedicao>& campos)
{
    QStringList linhas{u"SELECT"_s};
    for (int i = 0; i < campos.size(); ++i) {
        const CampoExpedicao& c = campos[i];
        // The field and its title go into the text: a field is a plain
        // column name, a title a quoted name.
        if (!identificador().match(c.campo).hasMatch())
            throw std::runtime_error(("Nome de campo inválido: " + c.campo).toStdString());
        QString titulo = c.descricao;
        // A quote inside the title is doubled so that it does not end the quoted name early.
        titulo.replace(u'"', u"\"\""_s);
        linhas << (i == 0 ? u"  TMP."_s : u" ,TMP."_s) + c.campo + u" AS \""_s + titulo + u'"';
    }
    linhas << u" FROM ( SELECT V.*"_s << u"FROM KORVA_VEN.V_DADOS_LAYOUT_ARQUIVO_EXP_REC V"_s
           << u"WHERE V.ID_NOTA_FISCAL = :ID_NOTA_FISCAL"_s << u") TMP"_s;
    return linhas.join(u'\n');
}

// Returns the whole file in Windows-1252, with lines ending in CR LF. campoAtual is an output for
// the caller: it names the field being worked on, is still set when an exception leaves this
// method, and is empty after success.
QByteArray ExpedicaoCentro::conteudoArquivo(db::Query& dados, const QString& tipo, const QList<CampoExpedicao>& campos,
                                            QString& campoAtual)
{
    QString texto;
    const int n = dados.fieldCount();
    // Positions are counted from 1 for the message, so the third column titled Peso reads "3 -
    // Peso".
    const auto atual = [&](int i) { campoAtual = QString::number(i + 1) + u" - "_s + dados.field(i).fieldName(); };
    if (tipo == u"J"_s) {
        QStringList objetos;
        for (dados.first(); !dados.eof(); dados.next()) {
            QStringList pares;
            for (int i = 0; i < n; ++i) {
                atual(i);
                const db::Field& f = dados.field(i);
                const QString formato = i < campos.size() ? campos[i].formato : QString();
                QString v;
                // Floats stay JSON numbers and ignore the layout's format, and a null one becomes
                // null. Other types, integers included, are written as strings.
                if (f.dataType() == db::DataType::Float) {
                    v = f.isNull() ? u"null"_s : textoJson(QJsonValue(f.asFloat()));
                } else {
                    QString t = f.fieldName().startsWith(u"Texto Fixo"_s) ? formato : f.asString();
                    QDateTime data;
                    if (comoData(t, data))
                        t = db::formatDateTime(formato, data);
                    v = textoJson(QJsonValue(t));
                }
                pares << textoJson(QJsonValue(f.fieldName())) + u':' + v;
            }
            objetos << u'{' + pares.join(u',') + u'}';
        }
        texto = u'[' + objetos.join(u',') + u"]\r\n"_s;
        campoAtual.clear();
        return db::toWindows1252(texto);
    }
    // Only E files start with a heading line, made of the layout's titles in column order.
    if (tipo == u"E"_s) {
        QStringList titulos;
        for (int i = 0; i < n; ++i)
            titulos << dados.field(i).fieldName();
        texto += titulos.join(u';') + u"\r\n"_s;
    }
    for (dados.first(); !dados.eof(); dados.next()) {
        QString linha;
        for (int i = 0; i < n; ++i) {
            atual(i);
            const QString formato = i < campos.size() ? campos[i].formato : QString();
            const QString v = valorCampo(dados.field(i), formato, tipo, i == 0);
            if (tipo == u"E"_s && i > 0)
                linha += u';';
            linha += v;
        }
        texto += linha + u"\r\n"_s;
    }
    campoAtual.clear();
    return db::toWindows1252(texto);
}

QString ExpedicaoCentro::retornaFormatoLayout(double id_layout)
{
    return db::firstValue(u"SELECT FORMATO FROM KORVA_VEN.LAYOUT_ARQUIVO_EXP_REC WHERE ID_LAYOUT_ARQUIVO_EXP_REC = :ID"_s,
                          {{"ID", id_layout}})
        .toString();
}

void ExpedicaoCentro::log(const QString& texto, bool erro)
{
    m_centro.exibirLog(texto, erro ? QColor(Qt::red) : QColor(Qt::black));
}

void ExpedicaoCentro::enviarArquivosExpedicao(db::Query& selecao)
{
    // Keeps the two opening log lines to one appearance per call, at the first client that really
    // wants the file.
    bool configurado = false;
    for (selecao.first(); !selecao.eof(); selecao.next()) {
        FcontrolaExibicaoMSGExpedicao = 0;
        const double entidade = selecao.fieldByName(u"ID_ENTIDADE_DEST"_s).asFloat();
        db::Params pc;
        pc.add(u"ID_ENTIDADE"_s).setAsFloat(entidade);
        const db::Result cliente = sessao().exec(kSqlCliente, pc);
        if (cliente.rows() == 0)
            continue;
        const bool enviar = cliente.text(0, 0) == u"1"_s;
        const QString layoutTexto = cliente.text(0, 1);
        const double layout = layoutTexto.toDouble();
        // A null layout id skips this check, and so does an id the layout table does not hold. The
        // check comes before the send switch, so an unusable layout is reported even for a client
        // with the e-mail turned off.
        if (!cliente.isNull(0, 1)) {
            db::Params pl;
            pl.add(u"ID_LAYOUT"_s).setAsFloat(layout);
            const db::Result l = sessao().exec(kSqlVerificaLayout, pl);
            // Both columns must be 1. When both fail, the message speaks of the inactive layout,
            // since that column is tested first.
            if (l.rows() > 0 && (l.text(0, 0) != u"1"_s || l.text(0, 1) != u"1"_s)) {
                log(u"Arquivo Expedição não enviado porque o Layout "_s + layoutTexto +
                        u" parametrizado nas Preferências do Cliente "_s + db::floatToStr(entidade) +
                        (l.text(0, 0) != u"1"_s ? u" não está Ativo."_s : u" não é do tipo Expedição."_s),
                    true);
                continue;
            }
        }
        if (!enviar)
            continue;
        if (!configurado) {
            log(u"Configurando Layout Da Expedição para envio de email..."_s, false);
            log(u"Carregando parâmetros..."_s, false);
            configurado = true;
        }
        db::Params pf;
        pf.add(u"ID_LAYOUT"_s).setAsFloat(layout);
        const db::Result r = sessao().exec(kSqlLayoutCampos, pf);
        QList<CampoExpedicao> campos;
        for (int i = 0; i < r.rows(); ++i)
            campos.append({r.text(i, 0), r.text(i, 1), r.text(i, 2)});
        // A layout without fields would give a SELECT with no columns, so it is passed over
        // without a message.
        if (!campos.isEmpty())
            gerarArquivoExpedicao(campos, selecao.fieldByName(u"NUMERO_DOCUMENTO"_s).asString(),
                                  selecao.fieldByName(u"CODIGO_EMPRESA"_s).asFloat(),
                                  selecao.fieldByName(u"NOME_DEST"_s).asString(), layout,
                                  selecao.fieldByName(u"ID_NOTA_FISCAL"_s).asFloat(), entidade);
    }
    // The flag says that data was found and nothing failed afterwards; vExisteAutoTexto is set by
    // the notification step.
    if (FcontrolaExibicaoMSGExpedicao == 1 && vExisteAutoTexto)
        log(u"Envio de email com o Layout da Expedição finalizado."_s, false);
}

void ExpedicaoCentro::gerarArquivoExpedicao(const QList<CampoExpedicao>& campos, const QString& numero_documento,
                                            double codigo_empresa, const QString&, double id_layout,
                                            double id_nota_fiscal, double id_entidade_dest)
{
    QString campoAtual;
    // Shared by the two places that can fail on a field. It reads campoAtual when called, so the
    // message names the field reached by then.
    const auto falha = [&](const QString& erro) {
        log(u"Este cliente está configurado para enviar arquivo da Expedição por e-mail e o Layout configurado "
            u"possui o campo "_s + campoAtual + u" com problema de formato."_s +
                u" Por favor, verifique o Cadastro de Layout de Arquivo Expedição/Recepção! "_s + erro,
            true);
        FcontrolaExibicaoMSGExpedicao = 0;
    };
    db::Params pe;
    pe.add(u"ID_ENTIDADE"_s).setAsFloat(id_entidade_dest);
    const db::Result emails = sessao().exec(kSqlEmail, pe);

    QString sql;
    try {
        sql = sqlDados(campos);
    } catch (const std::exception& e) {
        // sqlDados does not report a position, so the fields are tested again to find the first
        // refused one for the message.
        for (int i = 0; i < campos.size(); ++i)
            if (!identificador().match(campos[i].campo).hasMatch()) {
                campoAtual = QString::number(i + 1) + u" - "_s + campos[i].descricao;
                break;
            }
        falha(QString::fromStdString(e.what()));
        return;
    }
    db::Query dados;
    dados.setSql(sql);
    dados.paramByName(u"ID_NOTA_FISCAL"_s).setAsFloat(id_nota_fiscal);
    dados.open();
    if (dados.isEmpty()) {
        log(u"Arquivo Layout Da Expedição não foi gerado, pois não existe dados de Expedição por Leitora para envio "
            u"do Arquivo por E-mail!"_s,
            true);
        FcontrolaExibicaoMSGExpedicao = 0;
        return;
    }
    FcontrolaExibicaoMSGExpedicao = 1;
    const QString tipo = retornaFormatoLayout(id_layout);
    const QString caminho =
        QDir(m_centro.GetNomeDiretorioTemp()).filePath(u"EXPEDICAO_NF"_s + numero_documento + extensao(tipo));
    try {
        // The name depends only on the document number and type, so a file left by an earlier run
        // is removed before writing.
        QFile::remove(caminho);
        static const QStringList kTipos{u"T"_s, u"P"_s, u"F"_s, u"I"_s, u"E"_s, u"J"_s};
        // A layout whose letter is not in this list writes no file and notifies nobody.
        if (kTipos.contains(tipo)) {
            const QByteArray bytes = conteudoArquivo(dados, tipo, campos, campoAtual);
            QFile f(caminho);
            // A short write counts as a failure too, so a truncated file is not attached.
            if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
                throw std::runtime_error(("Não foi possível gravar o arquivo " + caminho).toStdString());
            f.close();
            for (int i = 0; i < emails.rows(); ++i)
                notificarArquivoExpedicao(caminho, emails.text(i, 0), codigo_empresa, numero_documento,
                                          db::floatToStr(id_nota_fiscal));
            // Removed only after the loop, because each notification reads the file from disk
            // again.
            QFile::remove(caminho);
        }
        if (emails.rows() == 0) {
            log(u"Este cliente não possui email parametrizado no cadastro de entidade, para o recebimento do "
                u"documento "_s + numero_documento + u'!',
                true);
            FcontrolaExibicaoMSGExpedicao = 0;
        }
    } catch (const std::exception& e) {
        // Removes a partly written file before reporting; the caller then goes on with the next
        // invoice.
        QFile::remove(caminho);
        falha(QString::fromUtf8(e.what()));
    }
}

// Stores one mail for one address, with the file as its attachment. Errors are logged here and not
// passed on, so a failed address does not keep the following ones from being tried.
void ExpedicaoCentro::notificarArquivoExpedicao(const QString& caminho, const QString& email, double codigo_empresa,
                                                const QString&, const QString& id_nota_fiscal)
{
    db::Params pt;
    pt.add(u"CODIGO_EMPRESA"_s).setAsFloat(codigo_empresa);
    const db::Result texto = sessao().exec(kSqlAutoTextoExpedicao, pt);
    vExisteAutoTexto = texto.rows() > 0;
    if (!vExisteAutoTexto) {
        log(u"Não foi possível enviar o arquivo da Expedição por E-mail, porque o Auto Texto não foi configurado! "
            u"Por favor, verifique os Parâmetros Comerciais, aba Faturamento / Arquivo Expedição!"_s,
            true);
        return;
    }
    // The order number of the load-list list's current row.
    QString pedido;
    // When the list is closed, empty or has no such column, the number stays empty and its tag
    // simply disappears from the text.
    db::Query& romaneio = *m_centro.Q_Romaneio;
    if (romaneio.active() && !romaneio.isEmpty() && romaneio.findField(u"SEQUENCIAL_PEDIDO"_s))
        pedido = db::firstValue(u"SELECT NUMERO_PEDIDO FROM KORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P"_s,
                                {{"P", romaneio.fieldByName(u"SEQUENCIAL_PEDIDO"_s).asFloat()}})
                     .toString();
    const QString mensagem = troca(texto.text(0, 0), u"<NUMERO_PEDIDO>"_s, pedido);
    const QString assunto = troca(texto.text(0, 1), u"<NUMERO_PEDIDO>"_s, pedido);
    try {
        QFile f(caminho);
        if (!f.open(QIODevice::ReadOnly))
            throw std::runtime_error(("Não foi possível ler o arquivo " + caminho).toStdString());
        // Read before the transaction starts, so an unreadable file leaves no notification row
        // behind.
        const QByteArray anexo = f.readAll();
        // The notification and its file are one: a mail never goes without it.
        sessao().transact([&] {
            const double id = ProximoSequencial(u"KORVA.SQ_NOTIFICACAO"_s);
            db::Params p;
            p.add(u"ID_NOTIFICACAO"_s).setAsFloat(id);
            p.add(u"ID_PROCESSO_NOTIFICACAO"_s).setAsFloat(7);
            p.add(u"DATA_CRIACAO"_s).setAsDateTime(QDateTime::currentDateTime());
            p.add(u"REMETENTE"_s).setAsString(texto.text(0, 2));
            p.add(u"DESTINATARIO"_s).setAsString(email);
            p.add(u"ASSUNTO"_s).setAsString(assunto);
            p.add(u"MENSAGEM"_s).setAsString(mensagem);
            p.add(u"CHAVE"_s).setAsString(id_nota_fiscal);
            p.add(u"CODIGO_EMPRESA"_s).setAsFloat(codigo_empresa);
            sessao().exec(kSqlInsereNotificacao, p);
            db::Params a;
            a.add(u"ID"_s).setAsFloat(ProximoSequencial(u"KORVA.SQ_NOTIFICACAO_ANEXO"_s));
            // Ties the attachment to the notification inserted just before, so the two inserts
            // must keep this order.
            a.add(u"NOTIFICACAO"_s).setAsFloat(id);
            a.add(u"ANEXO"_s).setAsBlob(anexo);
            a.add(u"NOME"_s).setAsString(QFileInfo(caminho).fileName());
            sessao().exec(u"INSERT INTO KORVA.NOTIFICACAO_ANEXO (ID_NOTIFICACAO_ANEXO, ID_NOTIFICACAO, ANEXO, "
                          u"NOME_ARQUIVO) VALUES (:ID, :NOTIFICACAO, :ANEXO, :NOME)"_s,
                          a);
        });
    } catch (const std::exception& e) {
        log(u"ocorreu um erro e não foi possível gerar na Notificação o Layout da Expedição Verifique: "_s +
                QString::fromUtf8(e.what()),
            true);
    }
}

// Queues mails for the load lists touched by the selection. The authorised invoices go under key
// 15, the query widens them to all invoices of those load lists, and each load list is sent in
// portions of ten. Carriers that do not want the mail are left out by the query.
void ExpedicaoCentro::EnviarEmailTransportadora(db::Query& selecao)
{
    // Numbers left under the key by an earlier call would bring their load lists into this one.
    LimpaClausulaIn(15);
    double empresa = 0;
    QString idNota;
    for (selecao.first(); !selecao.eof(); selecao.next())
        if (selecao.fieldByName(u"SITUACAO"_s).asString() == u"A"_s)
            InsereClausulaIn(15, selecao.fieldByName(u"ID_NOTA_FISCAL"_s).asFloat());
    // The selection's current row is its last after the walk.
    if (!selecao.isEmpty()) {
        // The company and the invoice id stored with each mail come from this one row, whichever
        // load list the mail is about.
        selecao.last();
        empresa = selecao.fieldByName(u"CODIGO_EMPRESA"_s).asFloat();
        idNota = selecao.fieldByName(u"ID_NOTA_FISCAL"_s).asString();
    }
    const db::Result t = sessao().exec(kSqlTransportadora);
    if (t.rows() == 0)
        return;
    log(u"Enviando e-mail para Transportadora ..."_s, false);
    // Positions of the columns in kSqlTransportadora: the two must be changed together.
    enum { ROMANEIO, TRANSP, TEXTO, ENTIDADE, PEDIDO, NOTA, EMISSAO, CHAVE, PESO, VALOR, PLACA, NOME };
    const auto numero = [](const QString& s) { return db::floatToStr(s.toDouble()); };
    int i = 0;
    // i is moved on only by the inner loop, and each pass here makes one mail. It relies on the
    // query's order, which keeps the rows of a load list together.
    while (i < t.rows()) {
        const QString romaneio = t.text(i, ROMANEIO);
        const QString transportadora = t.text(i, TRANSP);
        db::Params pt;
        pt.add(u"ID"_s).setAsFloat(t.text(i, TEXTO).toDouble());
        // Without a text id no query is run and the result stays empty, which is why get() is
        // tested before rows() below.
        const db::Result texto = t.isNull(i, TEXTO)
                                     ? db::Result()
                                     : sessao().exec(u"SELECT ASSUNTO, MENSAGEM, ID_PROCESSO_NOTIFICACAO FROM "
                                                     u"KORVA.AUTO_TEXTO WHERE ID_AUTO_TEXTO = :ID"_s,
                                                     pt);
        db::Params pd;
        pd.add(u"ID_ENTIDADE"_s).setAsFloat(t.text(i, ENTIDADE).toDouble());
        pd.add(u"CODIGO_EMPRESA"_s).setAsFloat(empresa);
        const db::Result dados = sessao().exec(kSqlDadosEmailTransp, pd);
        const QString razaoEmpresa = dados.rows() > 0 ? dados.text(0, 2) : QString();
        // Reads row i when called, so it has to be used before the inner loop moves i to the next
        // portion or past the last row.
        const auto tags = [&](QString s) {
            s = troca(s, u"<placa_veiculo>"_s, t.text(i, PLACA));
            s = troca(s, u"<sequencial_romaneio>"_s, romaneio);
            s = troca(s, u"<razao_social_empresa>"_s, razaoEmpresa);
            return troca(s, u"<razao_social_transportadora>"_s, t.text(i, NOME));
        };
        const bool temTexto = texto.get() && texto.rows() > 0;
        const QString assunto = temTexto ? tags(texto.text(0, 0)) : QString();
        QString mensagem = temTexto ? tags(texto.text(0, 1)) : QString();
        QString lista;
        int n = 0;
        // A load list of 23 invoices gives mails of 10, 10 and 3, and the first two end in
        // "CONTINUE...". With exactly 20 the second has no such line, since the next row is
        // another load list.
        while (i < t.rows() && t.text(i, ROMANEIO) == romaneio && n < 10) {
            // Only the date part of the text is read: "2024-03-05 00:00:00" is written as
            // 05/03/2024.
            const QDateTime emissao = QDateTime::fromString(t.text(i, EMISSAO).left(10), u"yyyy-MM-dd"_s);
            lista += u"     Pedido: "_s + t.text(i, PEDIDO) + u"\r\n"_s + u"     Nota: "_s + t.text(i, NOTA) +
                     u"\r\n"_s + u"     Data: "_s + emissao.toString(u"dd/MM/yyyy"_s) + u"\r\n"_s +
                     u"     Chave de Acesso: "_s + t.text(i, CHAVE) + u"\r\n"_s + u"     Peso Bruto: "_s +
                     numero(t.text(i, PESO)) + u" Kg "_s + u"\r\n"_s + u"     Valor Total: R$ "_s +
                     numero(t.text(i, VALOR)) + u"\r\n\r\n"_s;
            ++i;
            ++n;
        }
        if (n == 10 && i < t.rows() && t.text(i, ROMANEIO) == romaneio)
            lista += u"CONTINUE..."_s;
        // This tag is replaced apart from the others because the list is known only after the rows
        // have been walked.
        mensagem = troca(mensagem, u"<lista_dados_notas>"_s, lista);
        // Tested only after the rows were consumed: leaving earlier would repeat the same row
        // without end. The message therefore appears once per portion.
        if (!temTexto) {
            log(u"Texto de E-mail da Transportadora ("_s + transportadora + u") não configurado!"_s, false);
            continue;
        }
        if (dados.rows() == 0) {
            log(u"Nenhum e-mail da Transportadora ("_s + transportadora + u") configurado!"_s, false);
            continue;
        }
        bool enviado = false;
        // Each address has its own transaction, so a failed insert is logged and the others still
        // go out.
        for (int k = 0; k < dados.rows(); ++k) {
            try {
                sessao().transact([&] {
                    db::Params p;
                    p.add(u"ID_NOTIFICACAO"_s).setAsFloat(ProximoSequencial(u"KORVA.SQ_NOTIFICACAO"_s));
                    p.add(u"ID_PROCESSO_NOTIFICACAO"_s).setAsFloat(texto.text(0, 2).toDouble());
                    p.add(u"DATA_CRIACAO"_s)
                        .setAsDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
                    p.add(u"REMETENTE"_s).setAsString(dados.text(k, 1));
                    p.add(u"DESTINATARIO"_s).setAsString(dados.text(k, 0));
                    p.add(u"ASSUNTO"_s).setAsString(assunto);
                    p.add(u"MENSAGEM"_s).setAsString(mensagem);
                    p.add(u"CHAVE"_s).setAsString(idNota);
                    p.add(u"CODIGO_EMPRESA"_s).setAsFloat(empresa);
                    sessao().exec(kSqlInsereNotificacao, p);
                });
                enviado = true;
            } catch (const std::exception&) {
                log(u"Erro ao enviar email. Verifique os dados do Remetente e/ou Destinatário"_s, false);
            }
        }
        // One stored notification is enough for this line, which appears once per portion of the
        // load list.
        if (enviado)
            log(u"E-mail do Romaneio ("_s + romaneio + u") enviado para Transportadora ("_s + transportadora + u")."_s,
                false);
    }
    log(u"Envio de email para Transportadora finalizado."_s, false);
}

} // namespace korva
