/*
 * Writes invoices in the pipe-separated text layout of the NF-e and runs the window that drives
 * the export. gerarNFe takes the requested keys, reads the parameters and opens the invoice query;
 * depending on tipo_emissor it then only registers the invoices' ids or also builds their text.
 * For the text, RegistrosNotaNFe turns the current invoice, its items and its titles into records
 * through TextoNFe, which keeps separators out of the values. Each invoice is logged by itself,
 * and all are then saved in one file. The datasets are shared cursors, so each must stand on the
 * right row when a record is written.
 */
#include "edoc/U_NFe.h"

#include "core/Configuracao.h"
#include "core/Excecao.h"
#include "core/Shell.h"
#include "core/U_KORVA.h"
#include "core/Utilitarios.h"
#include "db/DbError.h"
#include "db/Field.h"
#include "db/Format.h"
#include "db/Query.h"
#include "edoc/U_NFe_Danfe.h"
#include "edoc/U_NFe_Msg.h"
#include "edoc/U_NFe_Sql.h"
#include "framework/U_Preview.h"
#include "ui/Abort.h"
#include "ui/Dialogs.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QSaveFile>
#include <QVBoxLayout>

#include <exception>
#include <memory>
#include <vector>

namespace korva {

TF_NFe* F_NFe = nullptr;

namespace {

// Ends each record of the layout, with no line feed after it, and also breaks the lines of the
// messages shown to the user.
const QChar CR(u'\r');

// The words of the step that failed, a carriage return, the cause.
[[noreturn]] void falha(const QString& passo, const std::exception& e)
{
    QString causa;
    if (const auto* d = dynamic_cast<const db::DbError*>(&e))
        causa = d->message();
    else if (const auto* k = dynamic_cast<const Exception*>(&e))
        causa = k->Message();
    else
        causa = QString::fromStdString(e.what());
    // What leaves here is a plain Exception whatever came in, so a caller further up can no longer
    // tell a database error by its type, only by its text.
    throw Exception(passo + CR + causa);
}

// Runs f and, when it fails, puts the words of the step before the cause. Only what derives from
// std::exception is wrapped; anything else passes through unchanged.
template <class F>
void passo(const QString& palavras, F&& f)
{
    try {
        f();
    } catch (const std::exception& e) {
        falha(palavras, e);
    }
}

// Reads the row the dataset stands on now. The const_cast is for fieldByName only: neither the
// cursor nor the data is changed here.
QString valor(const db::Dataset& d, const char* campo)
{
    return const_cast<db::Dataset&>(d).fieldByName(QLatin1String(campo)).asString();
}

// The answer keeps the order of campos, and that order becomes the order of the fields in the
// record, so moving a name in a caller's list moves a column of the file.
QStringList valores(const db::Dataset& d, std::initializer_list<const char*> campos)
{
    QStringList l;
    for (const char* c : campos)
        l << valor(d, c);
    return l;
}

// The producing plants of the producer sentence: one "CNPJ" or
// "CNPJ=legal name" a line; without a name the company's own is written.
void produtores(QString& cnpjs, QString& nomes)
{
    // The two lists run in parallel: line k of nomes belongs to line k of cnpjs. A line skipped
    // for want of a CNPJ is skipped in both, and a plant without a name still adds an empty entry,
    // or the names after it would shift to the wrong plant.
    QStringList c, n;
    const QStringList linhas =
        LeConfiguracao(QStringLiteral("nfe_texto/produtores")).toString().split(u'\n', Qt::SkipEmptyParts);
    for (const QString& linha : linhas) {
        const qsizetype igual = linha.indexOf(u'=');
        const QString cnpj = SomenteNumeros(igual < 0 ? linha : linha.left(igual));
        if (cnpj.isEmpty())
            continue;
        c << cnpj;
        n << (igual < 0 ? QString() : linha.mid(igual + 1).trimmed());
    }
    cnpjs = c.join(u'\n');
    nomes = n.join(u'\n');
}

// Sets the parameter only if the query has it and otherwise does nothing, so the same calls serve
// the outgoing and the incoming SQL even where one lacks a parameter.
void liga(db::Query& q, const QString& nome, const QVariant& v)
{
    if (db::Param* p = q.params().findParam(nome))
        p->setValue(v);
}

} // namespace

// ---- the text layout ----

QString TextoNFe::campo(const QString& valor)
{
    // The bar and the line ends are the layout's own separators: left in a value, they would start
    // a new field or record. Each becomes one space, so "A|B" is written "A B" and the length
    // stays the same.
    QString v = valor;
    for (QChar& c : v)
        if (c == u'|' || c == u'\r' || c == u'\n')
            c = u' ';
    return v;
}

// Each field is closed by a bar, the last one too: a record X with the single field 1 comes out as
// "X|1|" and the line end, and one without fields as "M|". An empty value still takes its place,
// so later fields keep their position. The record name is written as given, without cleaning.
void TextoNFe::registro(const QString& nome, const QStringList& campos)
{
    m_texto += nome;
    m_texto += u'|';
    for (const QString& c : campos) {
        m_texto += campo(c);
        m_texto += u'|';
    }
    m_texto += CR;
}

// For a value that already carries its record name. "X04|12|3" without further fields becomes
// "X04|12 3|": the first bar is kept as the separator, the second is cleaned as part of the value.
// Without a bar the whole of inicio is cleaned as one field.
void TextoNFe::linhaPronta(const QString& inicio, const QStringList& campos)
{
    // Only the record name and its separator are taken as they come.
    const qsizetype barra = inicio.indexOf(u'|');
    m_texto += barra < 0 ? campo(inicio) : inicio.left(barra + 1) + campo(inicio.mid(barra + 1));
    m_texto += u'|';
    for (const QString& c : campos) {
        m_texto += campo(c);
        m_texto += u'|';
    }
    m_texto += CR;
}

namespace {

// Writes the records of the item the cursor stands on, in the fixed order product, ICMS, IPI, PIS,
// COFINS. The tax situation codes decide which fields follow, while the suffix of the record name
// comes from the query's tag_ columns, so the code and the tag of a row have to agree.
void registrosItem(TextoNFe& t, const db::Dataset& i)
{
    t.registro(QStringLiteral("H"), valores(i, {"nitem", "infadprod"}));
    t.registro(QStringLiteral("I"), valores(i, {"cprod", "cean", "xprod", "ncm", "ex_tipi", "genero", "cfop", "ucom",
                                                "qcom", "vuncom", "vprod", "ceantrib", "utrib", "qtrib", "vuntrib",
                                                "vfrete", "vseg", "vdesc"}));
    t.registro(QStringLiteral("M"));
    t.registro(QStringLiteral("N"));

    const QString cst = valor(i, "cst");
    const QString n = QStringLiteral("N") + valor(i, "tag_n");
    // The origin leads in each case, and the branches add what follows it: 41 gives origin and
    // code only, 60 gives origin, code, vbcst and vicmsst.
    QStringList campos{valor(i, "orig")};
    // Most codes are compared as text, with their leading zero; the number serves 40, 41 and 50
    // alone. A text that is no number gives 0, which matches none of those three.
    const int cstNumero = cst.toInt();
    if (cst == QLatin1String("00"))
        campos << valores(i, {"cst", "modbc", "vbc", "picms", "vicms"});
    else if (cst == QLatin1String("10"))
        campos << valores(i, {"cst", "modbc", "vbc", "picms", "vicms", "modbcst", "pmvast", "predbcst", "vbcst",
                              "picmsst", "vicmsst"});
    else if (cst == QLatin1String("20"))
        campos << valores(i, {"cst", "modbc", "predbc", "vbc", "picms", "vicms"});
    else if (cst == QLatin1String("30"))
        campos << valores(i, {"cst", "modbcst", "pmvast", "predbcst", "vbcst", "picmsst", "vicmsst"});
    else if (cstNumero == 40 || cstNumero == 41 || cstNumero == 50)
        campos << cst;
    else if (cst == QLatin1String("51"))
        campos << valores(i, {"cst", "modbc", "predbc", "vbc", "picms", "vicms"});
    else if (cst == QLatin1String("60"))
        campos << valores(i, {"cst", "vbcst", "vicmsst"});
    else if (cst == QLatin1String("70") || cst == QLatin1String("90"))
        campos << valores(i, {"cst", "modbc", "predbc", "vbc", "picms", "vicms", "modbcst", "pmvast", "predbcst",
                              "vbcst", "picmsst", "vicmsst"});
    // Any other situation: the line ends after the origin, with its line end.
    t.registro(n, campos);

    // The whole O group is left out unless the column holds exactly SIM.
    if (valor(i, "cria_tag_o") == QLatin1String("SIM")) {
        t.registro(QStringLiteral("O"), valores(i, {"clenq", "cnpjprod", "cselo", "qselo", "cenq"}));
        // toInt gives 0 for an empty code as well as for "00", so an item without one takes the
        // branch with the value and the O10 record.
        const int ipi = valor(i, "cst_ipi").toInt();
        const QString o = QStringLiteral("O") + valor(i, "tag_o07_o08");
        if (ipi == 0 || ipi == 49 || ipi == 50 || ipi == 99) {
            t.registro(o, valores(i, {"cst_ipi", "vipi"}));
            t.registro(QStringLiteral("O10"), valores(i, {"vbcipi", "pipi"}));
        } else {
            t.registro(o, {valor(i, "cst_ipi")});
        }
    }

    // An empty or unreadable code becomes 0 here and falls to the last branch, which writes the
    // record name with no fields.
    const int pis = valor(i, "cst_pis").toInt();
    t.registro(QStringLiteral("Q"));
    {
        const QString q = QStringLiteral("Q") + valor(i, "tag_q");
        if (pis == 1 || pis == 2)
            t.registro(q, valores(i, {"cst_pis", "vbc_pis", "ppis", "vpis"}));
        else if (pis == 3)
            t.registro(q, valores(i, {"cst_pis", "qbcprod", "valiqprod", "vpis"}));
        else if (pis == 4 || (pis >= 6 && pis <= 9))
            t.registro(q, {valor(i, "cst_pis")});
        else if (pis == 99) {
            // Code 99 is spread over two records: the code and the amount in the first, the base
            // and the rate in Q07. COFINS does the same with S07.
            t.registro(q, valores(i, {"cst_pis", "vpis"}));
            t.registro(QStringLiteral("Q07"), valores(i, {"vbc_pis", "ppis"}));
        } else
            t.registro(q);
    }
    // R and R02 repeat the PIS amount, base and rate for each code but 7, including those whose Q
    // record carries the code alone.
    if (pis != 7) {
        t.registro(QStringLiteral("R"), {valor(i, "vpis")});
        t.registro(QStringLiteral("R02"), valores(i, {"vbc_pis", "ppis"}));
    }

    // Follows the same code groups as PIS, with columns of its own, but has no counterpart to the
    // R records.
    const int cofins = valor(i, "cst_confins").toInt();
    t.registro(QStringLiteral("S"));
    const QString s = QStringLiteral("S") + valor(i, "tag_s");
    if (cofins == 1 || cofins == 2)
        t.registro(s, valores(i, {"cst_confins", "vbc_cofins", "pcofins", "vcofins"}));
    else if (cofins == 3)
        t.registro(s, valores(i, {"cst_confins", "qbcprod_cofins", "valiqprod_cofins", "vcofins"}));
    else if (cofins == 4 || (cofins >= 6 && cofins <= 9))
        t.registro(s, {valor(i, "cst_confins")});
    else if (cofins == 99) {
        t.registro(s, valores(i, {"cst_confins", "vcofins"}));
        t.registro(QStringLiteral("S07"), valores(i, {"vbc_cofins", "pcofins"}));
    } else
        t.registro(s);
}

} // namespace

// Builds the records of one invoice from the current row of nf, which is not moved. itens is read
// from first to last and left at its end; titulos may be null, and is looked at only when saida is
// true. numero is written in place of the row's own nnf, because the caller may number invoices
// itself.
QString RegistrosNotaNFe(const db::Dataset& nf, db::Dataset& itens, db::Dataset* titulos, const QString& numero,
                         const QString& observacoes, bool saida)
{
    TextoNFe t;
    t.registro(QStringLiteral("A"), valores(nf, {"versao", "id"}));
    QStringList b = valores(nf, {"cuf", "cnf", "natop", "indpag", "mod", "serie"});
    b << numero;
    b << valores(nf, {"demi", "dsaient", "tpnf", "cmunfg", "tpimp", "tpemis", "cdv", "tpamb", "finnfe", "procemi",
                      "verproc"});
    t.registro(QStringLiteral("B"), b);
    t.registro(QStringLiteral("C"), valores(nf, {"xnome", "xfant", "ie", "iest", "im", "cnae"}));
    t.registro(QStringLiteral("C02"), {valor(nf, "cnpj")});
    t.registro(QStringLiteral("C05"), valores(nf, {"xlgr", "nro", "xcpl", "xbairro", "cmun", "xmun", "uf", "cep",
                                                   "cpais", "xpais", "fone"}));
    t.registro(QStringLiteral("E"), valores(nf, {"xnomedest", "iedest", "isuf"}));
    t.registro(QStringLiteral("E") + valor(nf, "tag_e02_03"), {valor(nf, "cnpjdest")});
    t.registro(QStringLiteral("E05"), valores(nf, {"xlgrdest", "nrodest", "xcpldest", "xbairrodest", "cmundest",
                                                   "xmundest", "ufdest", "cepdest", "cpaisdest", "xpaisdest",
                                                   "fonedest"}));
    // Only an outgoing invoice with a delivery place of its own gets a G record; a blank value
    // counts as none.
    if (saida && !valor(nf, "sequencial_local_entrega").trimmed().isEmpty())
        t.registro(QStringLiteral("G"), valores(nf, {"cnpjentr", "xlgrentr", "nroentr", "xcplentr", "xbairroentr",
                                                     "cmunentr", "xmunentr", "ufentr"}));
    for (itens.first(); !itens.eof(); itens.next())
        registrosItem(t, itens);
    t.registro(QStringLiteral("W"));
    t.registro(QStringLiteral("W02"), valores(nf, {"vbc_icms", "vicms", "vbcst_icms", "vst", "vprod", "vfrete", "vseg",
                                                   "vdesc", "vii", "vipi", "vpis", "vcofins", "voutro", "vnf"}));
    t.registro(QStringLiteral("X"), {valor(nf, "modfrete")});
    // Index 1 below is ie_trans, by its place in this list: a column put before it would send the
    // ISENTO test to the wrong field.
    QStringList x03 = valores(nf, {"xnome_trans", "ie_trans", "xender_trans", "uf_trans", "xmun_trans"});
    if (x03[1] == QLatin1String("ISENTO"))
        x03[1] = QStringLiteral(" ");
    t.registro(QStringLiteral("X03"), x03);
    // The column brings its own record name before the first bar, so it goes through linhaPronta;
    // registro would add a second name and turn that bar into a space.
    t.linhaPronta(valor(nf, "cpf_cnpj_trans"), {});
    t.registro(QStringLiteral("X18"), valores(nf, {"placa", "uf_placa", "rntc"}));
    t.registro(QStringLiteral("X26"), valores(nf, {"qvol", "esp", "marca", "nvol", "pesol", "pesob"}));
    if (saida) {
        t.registro(QStringLiteral("X33"), {valor(nf, "nlacre")});
        t.registro(QStringLiteral("Y"));
        // The first title gives the Y02 totals, and the loop then starts on that same row without
        // another first(), so three titles make one Y02 and three Y07.
        if (titulos && titulos->active() && !titulos->isEmpty()) {
            titulos->first();
            t.registro(QStringLiteral("Y02"), valores(*titulos, {"nfat_", "vorig", "vdesc", "vliq"}));
            for (; !titulos->eof(); titulos->next())
                t.registro(QStringLiteral("Y07"), valores(*titulos, {"ndup", "dvenc", "vdup"}));
        } else {
            // Four empty fields keep the record's shape: "Y02|||||" and the line end.
            t.registro(QStringLiteral("Y02"), {QString(), QString(), QString(), QString()});
        }
    }
    // observacoes is joined to infcpl with nothing between them, so a separating space has to come
    // from one of the two texts.
    t.registro(QStringLiteral("Z"), {valor(nf, "infadfisco"), valor(nf, "infcpl") + observacoes});
    return t.texto();
}

// With 10, 12, user USER1 and no suffix the name is NFe_10-12_USER1_ followed by fourteen digits
// of date and time and .txt. The time goes down to the second, so two runs within one second for
// the same user, range and suffix get the same name.
QString NomeArquivoNFe(qint64 menor, qint64 maior, const QString& usuario, const QDateTime& quando,
                       const QString& sufixo)
{
    // Takes out the characters Windows does not accept in a file name. Only the user and the
    // suffix need it, as the other parts are digits.
    const auto limpo = [](QString s) {
        for (const QChar c : QStringLiteral("\\/:*?\"<>|"))
            s.remove(c);
        return s;
    };
    // The three texts go into a single arg call, which replaces their marks in one pass: a "%5"
    // inside a user name is then left as it is and not filled with the suffix.
    return QStringLiteral("NFe_%1-%2_%3_%4%5.txt")
        .arg(menor)
        .arg(maior)
        .arg(limpo(usuario), quando.toString(QStringLiteral("ddMMyyyyHHmmss")), limpo(sufixo));
}

// ---- the window ----

TF_NFe::TF_NFe(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("F_NFe"));
    setWindowTitle(QStringLiteral(" Nota Fiscal Eletrônica"));
    GaugeProgressao = new QProgressBar(this);
    GaugeProgressao->setObjectName(QStringLiteral("GaugeProgressao"));
    lblBuscandoNFs = new QLabel(this);
    lblBuscandoNFs->setObjectName(QStringLiteral("lblBuscandoNFs"));
    lblMontandoNFe = new QLabel(QStringLiteral("Montando estrutura do arquivo NFe"), this);
    lblMontandoNFe->setObjectName(QStringLiteral("lblMontandoNFe"));
    lblGravandoNFe = new QLabel(QStringLiteral("Gravando arquivo NFe"), this);
    lblGravandoNFe->setObjectName(QStringLiteral("lblGravandoNFe"));
    for (QWidget* w : {static_cast<QWidget*>(lblBuscandoNFs), static_cast<QWidget*>(lblMontandoNFe),
                       static_cast<QWidget*>(lblGravandoNFe), static_cast<QWidget*>(GaugeProgressao)})
        mainLayout()->addWidget(w);

    // The form is the parent of each query, so Qt deletes them with it. Those made with an empty
    // text get their SQL in gerarNFe before they are opened.
    const auto query = [this](const char* nome, const QString& sql) {
        auto* q = new db::Query(this);
        q->setObjectName(QLatin1String(nome));
        if (!sql.isEmpty())
            q->setSql(sql);
        return q;
    };
    // These four are never opened here: gerarNFe copies their SQL into Q_NF and Q_NFItem, so the
    // rest of the run works with one pair of queries whichever way the invoice goes.
    Q_NF_Faturamento = query("Q_NF_Faturamento", sqlnfetexto::kNotasSaida);
    Q_NFItem_Faturamento = query("Q_NFItem_Faturamento", sqlnfetexto::kItensSaida);
    Q_NF_EntradaSuprimento = query("Q_NF_EntradaSuprimento", sqlnfetexto::kNotasEntrada);
    Q_NFItem_EntradaSuprimento = query("Q_NFItem_EntradaSuprimento", sqlnfetexto::kItensEntrada);
    Q_NF = query("Q_NF", {});
    Q_NFItem = query("Q_NFItem", {});
    Q_infCpl = query("Q_infCpl", sqlnfetexto::kInfCpl);
    Q_Titulo = query("Q_Titulo", sqlnfetexto::kTitulos);
    Q_Parametros = query("Q_Parametros", sqlnfetexto::kParametros);
    Q_Busca = query("Q_Busca", {});
    Q_Grava = query("Q_Grava", {});
    Q_Relatorio = query("Q_Relatorio", kSqlDanfeNotas);
    Q_RelatorioFatura = query("Q_RelatorioFatura", kSqlDanfeFaturas);
    Q_RelatorioItens = query("Q_RelatorioItens", kSqlDanfeItens);
    MontaDanfeConferencia(Relatorio, *Q_Relatorio, *Q_RelatorioFatura, *Q_RelatorioItens, QStringLiteral("Documento"),
                          QStringLiteral("para"), QStringLiteral("Conferência"));
    // Closing and opening again makes the report read the invoices as they are when it prints, not
    // as an earlier run left them.
    Relatorio.beforePrint = [this] {
        Q_Relatorio->close();
        Q_Relatorio->open();
    };
    resize(360, 120);
}

TF_NFe::~TF_NFe()
{
    // Only the instance the global points to clears it; destroying another one must not drop a
    // live pointer.
    if (F_NFe == this)
        F_NFe = nullptr;
}

void TF_NFe::destaca(QLabel* label, bool negrito)
{
    QFont f = label->font();
    f.setBold(negrito);
    label->setFont(f);
}

// Exports the invoices nronf[1] to nronf[count]; index 0 is not read. A tpnf of "F" means
// outgoing, any other value incoming. nfini is a copy, so counting it up does not reach the
// caller. An exception leaves at once and skips the remaining steps, among them closing the window
// and the final clearing of key 2.
void TF_NFe::gerarNFe(const TNronf& nronf, int count, const QString& tpnf, double nfini, int funcaoEmissor)
{
    ui::Dialogs& dialogs = ui::Dialogs::instance();
    const bool saida = tpnf == QLatin1String("F");
    // Lets the labels repaint while this method holds the thread. User input is excluded, so a
    // click cannot start a second run over the same queries.
    const auto repinta = [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); };

    // A run that failed left its invoices under key 2: they belong to no one now.
    LimpaClausulaIn(2);

    // 1.
    GaugeProgressao->setMaximum(count);
    GaugeProgressao->setValue(0);
    lblBuscandoNFs->setText(count < 2 ? QStringLiteral("Buscando dados da Nota Fiscal")
                                      : QStringLiteral("Buscando dados das Notas Fiscais"));
    lblBuscandoNFs->hide();
    lblMontandoNFe->hide();
    lblGravandoNFe->hide();

    // 2.
    Q_Parametros->close();
    Q_Parametros->paramByName(QStringLiteral("empresa")).setValue(EmpresaAtual());
    Q_Parametros->open();
    const QString pasta = Q_Parametros->fieldByName(QStringLiteral("pasta_destino_nfe")).asString();
    const int ambiente = int(Q_Parametros->fieldByName(QStringLiteral("ambiente")).asInteger());
    // Trimmed because ip and porta are joined straight into an address in step 12, where a stray
    // blank would break it.
    const QString ip = Q_Parametros->fieldByName(QStringLiteral("ip_nfe")).asString().trimmed();
    const QString porta = Q_Parametros->fieldByName(QStringLiteral("porta_nfe")).asString().trimmed();
    const int tipoEmissor = int(Q_Parametros->fieldByName(QStringLiteral("tipo_emissor")).asInteger());
    const bool danfe = Q_Parametros->fieldByName(QStringLiteral("imprime_danfe_conferencia")).asInteger() == 1;

    // 3. The requested invoices that exist.
    struct Pedida {
        QString chave, numero, serie, destinatario;
    };
    std::vector<Pedida> pedidas;
    LimpaClausulaIn(1);
    Q_Busca->setSql(saida ? sqlnfetexto::kBuscaSaida : sqlnfetexto::kBuscaEntrada);
    for (int k = 1; k <= count; ++k) {
        // Registered under key 1 whether or not the search below finds the invoice; pedidas keeps
        // only those it finds, so an unknown key is not reported in step 9.
        InsereClausulaIn(1, double(nronf[k]));
        Q_Busca->close();
        Q_Busca->paramByName(QStringLiteral("chave")).setValue(nronf[k]);
        Q_Busca->open();
        if (!Q_Busca->isEmpty())
            pedidas.push_back({QString::number(nronf[k]), Q_Busca->fieldByName(QStringLiteral("numero")).asString(),
                               Q_Busca->fieldByName(QStringLiteral("serie")).asString(),
                               Q_Busca->fieldByName(QStringLiteral("destinatario")).asString()});
    }

    // 4.
    db::Query& nf = *Q_NF;
    db::Query& itens = *Q_NFItem;
    nf.close();
    itens.close();
    // Only the SQL text is copied, so the parameter values are set on Q_NF and Q_NFItem
    // themselves, after this.
    nf.setSql((saida ? Q_NF_Faturamento : Q_NF_EntradaSuprimento)->sql());
    itens.setSql((saida ? Q_NFItem_Faturamento : Q_NFItem_EntradaSuprimento)->sql());
    QString cnpjs, nomes;
    produtores(cnpjs, nomes);
    liga(nf, QStringLiteral("ambiente"), ambiente);
    liga(nf, QStringLiteral("produtores_cnpj"), cnpjs);
    liga(nf, QStringLiteral("produtores_nome"), nomes);
    liga(itens, QStringLiteral("ambiente"), ambiente);
    lblBuscandoNFs->setVisible(true);
    destaca(lblBuscandoNFs, true);
    repinta();
    passo(QStringLiteral(" - Erro ao selecionar os dados da(s) nota(s): "), [&] { nf.open(); });

    std::vector<QString> escritas;
    // Starting at the far ends lets the first invoice set both: numbers 10, 12 and 11 end as 10
    // and 12. A number above 999999999 would leave menor at its start value.
    qint64 menor = 999999999, maior = 0;
    QString arquivo;
    QString romaneio;
    if (!nf.isEmpty()) {
        // 5.
        if (funcaoEmissor == 1) {
            setVisible(true);
            destaca(lblBuscandoNFs, false);
            lblMontandoNFe->setVisible(true);
            destaca(lblMontandoNFe, true);
            repinta();
        }
        LimpaClausulaIn(2);

        if (tipoEmissor == 1) {
            // 6. The web emitter reads them from the database.
            for (nf.first(); !nf.eof(); nf.next())
                InsereClausulaIn(2, nf.fieldByName(QStringLiteral("id_nota_fiscal")).asFloat());
        } else {
            // 7.
            for (nf.first(); !nf.eof(); nf.next()) {
                // Two identifiers are in play: chave finds the items, titles, remarks and log row,
                // while id_nota_fiscal is what goes under key 2.
                const double chave = nf.fieldByName(QStringLiteral("chave")).asFloat();
                InsereClausulaIn(2, nf.fieldByName(QStringLiteral("id_nota_fiscal")).asFloat());
                GaugeProgressao->setValue(GaugeProgressao->value() + 1);
                // Kept as the digits of a whole number, because step 9 compares it as text with
                // the requested keys. Noting it before the text is built does no harm, as a
                // failure further down leaves the method.
                escritas.push_back(QString::number(qint64(chave)));

                QString observacoes;
                if (saida) {
                    passo(QStringLiteral(" - Erro ao selecionar as informações adicionais da nota: "), [&] {
                        Q_infCpl->close();
                        Q_infCpl->paramByName(QStringLiteral("chave")).setValue(chave);
                        Q_infCpl->paramByName(QStringLiteral("tipo")).setValue(tpnf);
                        Q_infCpl->open();
                        for (Q_infCpl->first(); !Q_infCpl->eof(); Q_infCpl->next())
                            observacoes += Q_infCpl->fieldByName(QStringLiteral("texto")).asString() + u' ';
                    });
                    // Cut after all remarks are joined, each followed by a space. infcpl is put
                    // before them later, so the finished field can be longer than this.
                    observacoes = observacoes.left(4344);
                }

                qint64 numero = 0;
                // In ambiente 2 the caller may number the outgoing invoices: an nfini of 500 gives
                // 500, 501 and 502 in the order of the rows. A value of -1 or less keeps the
                // number stored in nnf.
                if (saida && ambiente == 2 && nfini > -1) {
                    numero = qint64(nfini);
                    nfini += 1;
                } else {
                    numero = nf.fieldByName(QStringLiteral("nnf")).asInteger();
                }

                // Any other value writes no text: the loop has then only registered the id and
                // moved the progress bar.
                if (tipoEmissor == 2) {
                    menor = std::min(menor, numero);
                    maior = std::max(maior, numero);
                    passo(QStringLiteral(" - Erro ao selecionar os dados do(s) item(ns) da nota: "), [&] {
                        itens.close();
                        itens.paramByName(QStringLiteral("chave")).setValue(chave);
                        itens.open();
                    });
                    if (saida)
                        passo(QStringLiteral(" - Erro ao selecionar as informações do(s) título(s): "), [&] {
                            Q_Titulo->close();
                            Q_Titulo->paramByName(QStringLiteral("chave")).setValue(chave);
                            Q_Titulo->paramByName(QStringLiteral("nfat")).setValue(numero);
                            Q_Titulo->open();
                        });
                    // Cleaned once, after the records are complete, so the log and the file
                    // receive the same text.
                    const QString texto = RemoveCaracteresEspeciais(RegistrosNotaNFe(
                        nf, itens, saida ? Q_Titulo : nullptr, QString::number(numero), observacoes, saida));
                    passo(QStringLiteral(" - Erro ao registro de log: "), [&] {
                        Q_Grava->setSql(saida ? sqlnfetexto::kGravaSaida : sqlnfetexto::kGravaEntrada);
                        Q_Grava->paramByName(QStringLiteral("chave")).setValue(chave);
                        // Each logged text gets a header that counts 1, so it can stand as a file
                        // of its own; the saved file has one header with the count of all
                        // invoices.
                        Q_Grava->paramByName(QStringLiteral("nfe")).setAsString(QStringLiteral("NOTA FISCAL|1|") + CR +
                                                                                texto);
                        Q_Grava->execSQL();
                    });
                    arquivo += texto;
                    // Overwritten on each turn, so the file name carries the value of the last
                    // invoice only.
                    romaneio = nf.fieldByName(QStringLiteral("sequencial_romaneio")).asString();
                }
            }
        }

        // 8.
        destaca(lblMontandoNFe, false);
        lblGravandoNFe->setVisible(true);
        destaca(lblGravandoNFe, true);
        repinta();
        if (tipoEmissor == 2) {
            const QString sufixo = saida ? QStringLiteral("(Romaneio_") + romaneio + u')' : QString();
            const QString nome = NomeArquivoNFe(menor, maior, UsuarioBanco(), DataServidor(), sufixo);
            const QString conteudo =
                QStringLiteral("NOTA FISCAL|") + QString::number(escritas.size()) + u'|' + CR + arquivo;
            QString erro;
            if (pasta.isEmpty()) {
                erro = QStringLiteral("Pasta de destino não informada.");
            } else {
                // All of it or nothing: a half-written file would reach the emitter.
                QSaveFile f(pasta + u'/' + nome);
                // The calls stop at the first that fails, so commit runs only after a successful
                // write. QSaveFile writes to a temporary file and puts it in place on commit;
                // without one, a file already under that name stays untouched.
                if (!f.open(QIODevice::WriteOnly) || f.write(db::toWindows1252(conteudo)) < 0 || !f.commit())
                    erro = f.errorString();
            }
            // Raised after the invoices were logged, so a failed save finds those log statements
            // already run.
            if (!erro.isEmpty())
                throw Exception(QStringLiteral(" - Erro ao salvar o arquivo: ") + nome + CR +
                                QStringLiteral("Verifique se o caminho ") + pasta + QStringLiteral(" está acessível.") +
                                CR + erro);
            dialogs.information(QStringLiteral("Arquivo ") + nome + QStringLiteral(" gerado com sucesso!") + CR +
                                QStringLiteral("Salvo em: ") + pasta);
        }
        destaca(lblGravandoNFe, false);
    }

    // 9. What was asked for and not written.
    if (tipoEmissor == 2) {
        auto falhas = std::make_unique<TMnota>();
        int linhas = 0;
        for (const Pedida& p : pedidas) {
            // The grid has a fixed number of rows, so missing invoices beyond TMnota::Linhas are
            // dropped from the list.
            if (std::find(escritas.begin(), escritas.end(), p.chave) != escritas.end() || linhas >= TMnota::Linhas)
                continue;
            ++linhas;
            (*falhas)(linhas, 1) = p.chave;
            (*falhas)(linhas, 2) = QStringLiteral("Nota: ") + p.numero;
            (*falhas)(linhas, 3) = QStringLiteral("Série: ") + p.serie;
            (*falhas)(linhas, 4) = QStringLiteral("Destinatário: ") + p.destinatario;
        }
        if (linhas > 0) {
            F_NFe_Msg = new TF_NFe_Msg(this);
            // Deletes the message window when the block ends, even if showing it throws. Qt takes
            // a deleted child off its parent, so the form does not delete it again.
            std::unique_ptr<TF_NFe_Msg> libera(F_NFe_Msg);
            F_NFe_Msg->preencher_grid(*falhas, linhas);
            dialogs.showModal(F_NFe_Msg);
        }
    }

    // 10.
    close();

    // 11.
    if (funcaoEmissor == 1 && danfe) {
        F_Preview = new TF_Preview(this);
        std::unique_ptr<TF_Preview> libera(F_Preview);
        F_Preview->Execute(Relatorio);
    }

    // 12.
    if (funcaoEmissor == 1 && tipoEmissor == 1 && danfe) {
        // The preview may already have opened this query through beforePrint; it is opened here
        // only if not. With no row in it the question is not asked.
        if (!Q_Relatorio->active())
            Q_Relatorio->open();
        if (!Q_Relatorio->isEmpty() &&
            dialogs.message(QStringLiteral("NF-e(s) gerada(s) com sucesso!") + CR + QStringLiteral("Deseja transmití-la(s)?"),
                            ui::MsgType::Confirmation, ui::Yes | ui::No) == ui::Yes)
            Shell::instance().openUrl(QStringLiteral("http://") + ip + u':' + porta + QStringLiteral("/korva-nfe/"));
    }

    // 13.
    LimpaClausulaIn(2);
}

} // namespace korva
