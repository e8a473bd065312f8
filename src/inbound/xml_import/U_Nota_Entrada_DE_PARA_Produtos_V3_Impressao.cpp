// The mapping screen's DANFE of the loaded NF-e and its report of the day's
// import divergences.
#include "inbound/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

#include "core/Excecao.h"
#include "core/PastaPrivada.h"
#include "core/Shell.h"
#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Format.h"
#include "db/Query.h"
#include "edoc/U_eDoc_Manager.h"
#include "framework/U_Preview.h"
#include "net/HttpClient.h"
#include "print/PageReport.h"
#include "core/Utf8.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QSaveFile>

#include <memory>

namespace korva {

namespace {

// Lists one company's divergences for one day, in the order of their ids. The inner joins limit
// the list to rows whose return code and company are both registered. Both parameters are set by
// B_NovoClick before each opening.
const char* const kSqlDivergencia = R"sql(SELECT /*PRG 1766*/ D.DATA_IMPORTACAO, D.USUARIO_IMPORTACAO, D.CHAVE_NFE,
       D.CODIGO_EMPRESA, D.CODIGO_RETORNO_SEFAZ, S.DESCRICAO_SEFAZ, E.RAZAO_SOCIAL
  FROM KORVA_MAT.DIVERGENCIA_XML D
  JOIN KORVA_MAT.DIVERGENCIAS_SEFAZ S ON S.CODIGO_RETORNO_SEFAZ = D.CODIGO_RETORNO_SEFAZ
  JOIN KORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = D.CODIGO_EMPRESA
 WHERE D.DATA_IMPORTACAO = CAST(:DATA_IMPORTACAO AS date) AND D.CODIGO_EMPRESA = :CODIGO_EMPRESA
 ORDER BY D.ID_DIVERGENCIA_XML)sql";

// 44 digits whose last is the check digit of the first 43 (modulo 11).
bool chaveValida(const QString& chave)
{
    if (chave.size() != 44)
        return false;
    // Compared with '0' to '9' directly, because digits of other scripts would spoil the
    // subtraction in the sum below.
    for (QChar c : chave)
        if (c < u'0' || c > u'9')
            return false;
    int soma = 0, peso = 2;
    // Goes from the digit before the check digit to the left, with weights 2 to 9 that start again
    // at 2.
    for (int i = 42; i >= 0; --i) {
        soma += (chave[i].unicode() - u'0') * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    // Remainders 0 and 1 would give 11 and 10, which do not fit one digit, so both become 0. A sum
    // of 500 leaves 5, and the check digit is 6.
    const int dv = resto < 2 ? 0 : 11 - resto;
    return chave[43].unicode() - u'0' == dv;
}

} // namespace

// Fetches the DANFE from the document manager in two calls, saves it under the access key and
// opens it. Each stage has its own message, so the user can tell a bad key from a failing manager
// or an unwritable file.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::btnPreviewClick(QObject*)
{
    // Only a real key names the file and goes to the manager.
    const QString chave = nChaveAcesso.trimmed();
    if (!chaveValida(chave))
        throw Exception(S("A chave de acesso da nota não é válida para imprimir o DANFE."));
    // The connection comes from a callback of the list's context that may be unset, so it is
    // tested before the call.
    if (!contextoLista.conexaoManager)
        throw Exception(S("O gerenciador de documentos não está disponível para imprimir o DANFE."));
    const TConfiguracaoManager conexao = contextoLista.conexaoManager(CodigoEmpresa);
    ManagerEDoc manager;
    manager.configura(conexao);
    const QString arquivo = PastaPrivada() + chave + QStringLiteral(".pdf");
    QByteArray pdf;
    try {
        // The first call does not return the document but the address to download it from. The
        // reply goes through validaException before it is used as that address.
        const QString endereco = manager.get(QStringLiteral("/ManagerAPIWeb/nfe/imprime"),
                                             {{QStringLiteral("ChaveNota"), chave}, {QStringLiteral("Url"), QStringLiteral("1")}})
                                     .trimmed();
        manager.validaException(endereco);
        pdf = manager.baixaDocumento(endereco, S("DANFE"));
    } catch (const net::HttpError& e) {
        // Only HTTP failures get this message. Other exceptions leave the method as they are.
        throw Exception(S("Não foi possível obter o DANFE do gerenciador: ") + e.text());
    }
    // Checks the first bytes, so that an error page or an empty reply is neither saved nor opened
    // as a PDF.
    if (!pdf.startsWith("%PDF"))
        throw Exception(S("O gerenciador não devolveu um PDF do DANFE."));
    // QSaveFile writes to a temporary file and replaces the target only at commit. A failed write
    // leaves an earlier copy of the DANFE untouched.
    QSaveFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly) || f.write(pdf) != pdf.size() || !f.commit())
        throw Exception(S("Não foi possível gravar o arquivo ") + arquivo);
    if (!Shell::instance().open(arquivo))
        throw Exception(S("Não foi possível abrir o arquivo ") + arquivo);
}

// Creates the query and the layout that B_NovoClick and ppRDivergenciaBeforePrint use, so it must
// run before either. Elements whose text or image is filled in at print time are found by name
// there; renaming one here means renaming it there too.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::montaRelatorioDivergencia()
{
    // The form is the parent, so Qt deletes the query together with it.
    Q_Divergencia = new db::Query(this);
    Q_Divergencia->setObjectName(QStringLiteral("Q_Divergencia"));
    Q_Divergencia->setSql(QString::fromUtf8(kSqlDivergencia));
    ppRDivergencia = std::make_shared<print::PageReport>();
    print::PageReport& r = *ppRDivergencia;
    r.dataset = Q_Divergencia;
    const print::ReportFont titulo{QStringLiteral("Arial"), 12, true};
    const print::ReportFont negrito{QStringLiteral("Arial"), 8, true};
    const print::ReportFont normal{QStringLiteral("Arial"), 8, false};
    const double w = r.bandWidth();
    r.pageHeader.height = 32;
    r.pageHeader.add([] {
        print::ReportElement e;
        e.kind = print::ReportElement::Kind::Image;
        e.name = QStringLiteral("ppImage1");
        e.rect = QRectF(0, 0, 30, 15);
        return e;
    }());
    r.pageHeader.text(QStringLiteral("ppTitulo"), QRectF(32, 2, w - 32, 7),
                      S("RELATÓRIO DE DIVERGENCIAS DA IMPORTAÇÃO DO XML DA NFe - ENTRADA"), titulo);
    r.pageHeader.text(QStringLiteral("ppLabelEmpresa"), QRectF(32, 11, 20, 5), QStringLiteral("Empresa:"), negrito);
    r.pageHeader.text(QStringLiteral("ppDBEmpresa"), QRectF(52, 11, w - 52, 5), {}, normal);
    struct Coluna {
        const char* titulo;
        const char* campo;
        double x, largura;
    };
    // Each column starts where the previous one ends: 0 + 24 = 24, 24 + 26 = 50, 50 + 22 = 72, 72
    // + 64 = 136. A width of 0 means the rest of the band, so a change to one width shifts all
    // later starts.
    static const Coluna kColunas[] = {{"Data Importação", "DATA_IMPORTACAO", 0, 24},
                                      {"Usuário", "USUARIO_IMPORTACAO", 24, 26},
                                      {"Cód. Divergencia", "CODIGO_RETORNO_SEFAZ", 50, 22},
                                      {"Descrição Divergencia", "DESCRICAO_SEFAZ", 72, 64},
                                      {"Chave NFe", "CHAVE_NFE", 136, 0}};
    r.pageHeader.line(QStringLiteral("ppLinhaCabecalho"), QRectF(0, 24, w, 0));
    r.detail.height = 5;
    for (const Coluna& c : kColunas) {
        // For the key column, a band 190 wide would leave 190 - 136 = 54.
        const double largura = c.largura > 0 ? c.largura : w - c.x;
        r.pageHeader.text(QLatin1String("ppTitulo_") + QLatin1String(c.campo), QRectF(c.x, 26, largura, 5), S(c.titulo), negrito);
        print::ReportElement* e = r.detail.text(QLatin1String("ppDB_") + QLatin1String(c.campo), QRectF(c.x, 0, largura, 5), {}, normal);
        // Binds the cell to its column of the query, so the names in the table above must match
        // the select list.
        e->field = QLatin1String(c.campo);
    }
    r.pageFooter.height = 8;
    r.pageFooter.line(QStringLiteral("ppLinhaRodape"), QRectF(0, 1, w, 0));
    r.pageFooter.text(QStringLiteral("ppSistema"), QRectF(0, 2, 50, 5), QStringLiteral("Sistemas Corporativos - KORVA"), normal);
    r.pageFooter.text(QStringLiteral("ppEmissao"), QRectF(50, 2, 50, 5), {}, normal);
    print::ReportElement* pagina =
        r.pageFooter.text(QStringLiteral("ppPagina"), QRectF(100, 2, 30, 5), S("Página "), normal, Qt::AlignRight | Qt::AlignVCenter);
    pagina->sys = print::SysValue::PageNumber;
    r.pageFooter.text(QStringLiteral("ppLabel2"), QRectF(130, 2, w - 130, 5), {}, normal, Qt::AlignRight | Qt::AlignVCenter);
    // The callback keeps a pointer to the form, so the report must not be printed after the form
    // is gone.
    r.beforePrint = [this] { ppRDivergenciaBeforePrint(); };
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::ppRDivergenciaBeforePrint()
{
    print::PageReport& p = *ppRDivergencia;
    // The logo is read once per report.
    if (print::ReportElement* logo = p.pageHeader.find(QStringLiteral("ppImage1")))
        if (logo->enabled && logo->tag == 0) {
            // Marked before the attempt, so a logo that fails to load is not tried again. The
            // layout is kept between clicks, and the mark with it.
            logo->tag = 1;
            try {
                logo->image = LogotipoEmpresa().value_or(QImage());
            } catch (...) {
                // The report goes out without the logo.
            }
        }
    db::Query& q = *Q_Divergencia;
    // The query filters by one company, so the first row's name holds for all rows. Without rows
    // the name stays blank.
    p.pageHeader.find(QStringLiteral("ppDBEmpresa"))->text =
        q.active() && !q.isEmpty() ? q.fieldByName(QStringLiteral("RAZAO_SOCIAL")).valueAt(0).toString() : QString();
    // Uses the report's own print time when it has one, and the current time otherwise.
    const QDateTime quando = p.printDateTime.isValid() ? p.printDateTime : QDateTime::currentDateTime();
    p.pageFooter.find(QStringLiteral("ppEmissao"))->text =
        S("Emissão: ") + db::formatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), quando);
    p.pageFooter.find(QStringLiteral("ppLabel2"))->text = S("Usuário: ") + UsuarioBanco();
}

// Runs the report for today and the current company. The query is closed before its parameters
// change and opened again, so each click shows the current rows, and it stays open while the
// preview reads from it.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::B_NovoClick(QObject*)
{
    db::Query& q = *Q_Divergencia;
    q.close();
    q.paramByName(QStringLiteral("DATA_IMPORTACAO")).setValue(QDate::currentDate());
    q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(CodigoEmpresa);
    q.open();
    // The form is the parent, but the unique_ptr deletes the preview when the method ends, so
    // previews do not pile up under the form.
    auto preview = std::make_unique<TF_Preview>(this);
    preview->Execute(*ppRDivergencia);
}

} // namespace korva
