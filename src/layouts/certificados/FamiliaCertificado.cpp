/*
 * Prints the item area of inspection certificates from a form's query and edit fields, by three
 * routines that differ in how they place the observation and close a page. Each walks the query
 * once, keeps the next free row and the page's weight and quantity sums, and closes a full page
 * before moving to the next. ImprimeAreaItens and ImprimeBlocoObservacao close a page through a
 * table of boxes, ImprimeCompacto through a foot function given by the layout. The small text
 * functions feed those boxes and feet. Several read the query's current row, so the moment of the
 * call matters.
 */
#include "layouts/certificados/FamiliaCertificado.h"

#include "core/Configuracao.h"
#include "core/EConvertError.h"
#include "core/RelogioLocal.h"
#include "core/U_KORVA_Texto.h"
#include "core/Utilitarios.h"
#include "db/Field.h"
#include "db/Params.h"
#include "db/Query.h"
#include "framework/NumEdit.h"
#include "layouts/certificados/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "print/PrintFormat.h"
#include "print/TRDprint.h"
#include "ui/Edit.h"
#include "ui/Memo.h"

#include <QTimeEdit>

using namespace Qt::StringLiterals;

namespace korva::familia_certificado {

// ---- Values ----

QDateTime Hoje() { return RelogioLocal::Agora(); }

// The plant's name completes the configuration key: kedvulo reads certificados/sif_kedvulo.
QString NumeroInspecao(const char* planta)
{
    return LeConfiguracao(u"certificados/sif_"_s + QString::fromLatin1(planta)).toString().trimmed();
}

// Padding on the left keeps the decimals of successive rows under each other, as long as the text
// fits the width.
QString Peso(double valor, int largura) { return PreencheEsquerda(FormatFloat(u",0.000"_s, valor), largura); }

QString Quantidade(double valor, int largura) { return PreencheEsquerda(FormatFloat(u",0.00"_s, valor), largura); }

QString Graus(Tela& f) { return f.edGrau1->text() + u' ' + f.edGrau2->text(); }

// Reads the row the query stands on at the time of the call, not a remembered one.
QString Campo(Tela& f, const char* nome) { return f.Q_Relatorio->fieldByName(QString::fromLatin1(nome)).asString(); }

// An empty memo counts 0 lines, "a" and "a" with a final break count 1. A memo holding just a line
// break also counts 1, although MemoAparado returns it as empty.
int LinhasMemo(Tela& f)
{
    const QString texto = f.Memo1->text();
    if (texto.isEmpty())
        return 0;
    QStringList linhas = texto.split(u'\n');
    // A final line break starts no line of its own.
    if (linhas.last().isEmpty())
        linhas.removeLast();
    return int(linhas.size());
}

QString MemoAparado(Tela& f) { return f.Memo1->text().trimmed(); }

// Midnight stands for no time given, so 00:00 cannot be told from an untouched field.
bool HoraInformada(Tela& f) { return f.AdrockDateTimeEdit3->time() != QTime(0, 0); }

QString HoraLacre(Tela& f) { return TimeToStr(f.AdrockDateTimeEdit3->time()); }

QString Vias(Tela& f) { return FormatFloat(u"00"_s, f.edVias->Value()); }

// Returns at most three pieces; text past three widths is not printed. At a width of 100, a text
// of 100 characters gives one piece and one of 101 gives two.
QStringList PedacosObservacao(const QString& texto, int largura)
{
    // Every character of the three chunks: a chunk is printed as soon as
    // the trimmed text reaches into it.
    const int tamanho = int(texto.trimmed().size());
    QStringList pedacos;
    for (int k = 0; k < 3; ++k) {
        if (tamanho <= k * largura)
            break;
        pedacos << Tela::RemoveChar(texto.mid(k * largura, largura).trimmed());
    }
    return pedacos;
}

// Returns the two names of the current row, except for one remitter, whose pair is replaced. The
// match is exact, so a difference in case or a trailing blank keeps the row's own names.
RegraCidade AplicaRegraCidade(Tela& f)
{
    const QString remetente = Campo(f, "REMETENTE");
    if (remetente != QLatin1String("MIRQUELHO"))
        return {remetente, Campo(f, "EMBARCADOR")};
    db::Query q;
    q.setSql(u"SELECT RAZAO_SOCIAL FROM KORVA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 3"_s);
    q.open();
    // A company that is not found gives an empty remitter, not an error.
    const QString razao = q.isEmpty() ? QString() : q.fieldByName(u"RAZAO_SOCIAL"_s).asString();
    return {razao, u"FRIGORIFICO LUMO VASK LTDA"_s};
}

// ---- The boxes block ----

void ImprimeCaixas(const Caixas& c, const TabelaCaixas& tabela)
{
    // Runs once for each page, before the page is left, as the boxes show the sums held in c at
    // that moment. A box whose function returns nullopt is skipped, while an empty text still goes
    // to ImpF.
    for (const Caixa& caixa : tabela)
        if (const std::optional<QString> texto = caixa.texto(c))
            c.f.RDprint1->ImpF(caixa.linha, caixa.coluna, *texto, caixa.fontes);
}

namespace caixa {

// c.notas takes precedence over the query: when a page closes because the note changed, the query
// already stands on the next note's row.
std::optional<QString> Notas(const Caixas& c) { return c.notas ? *c.notas : Campo(c.f, "NOTAS"); }
std::optional<QString> Serie(const Caixas& c) { return c.f.edSerie->text(); }
std::optional<QString> PesoPagina(const Caixas& c) { return Peso(c.peso); }
std::optional<QString> QuantidadePagina(const Caixas& c) { return Quantidade(c.quantidade, 10); }
std::optional<QString> Graus(const Caixas& c) { return familia_certificado::Graus(c.f); }
std::optional<QString> Remetente(const Caixas& c) { return c.cidade.remetente; }
std::optional<QString> Embarcador(const Caixas& c) { return c.cidade.embarcador; }
std::optional<QString> Consignatario(const Caixas& c) { return c.consignatario; }
std::optional<QString> Transporte(const Caixas& c)
{
    return c.f.edMeioTransporte->text() + u" - "_s + c.f.edPlaca->text();
}
std::optional<QString> HoraLacre(const Caixas& c) { return familia_certificado::HoraLacre(c.f); }
std::optional<QString> NumeroLacre(const Caixas& c) { return c.f.edNumeroLacre->text(); }
std::optional<QString> Vias(const Caixas& c) { return familia_certificado::Vias(c.f); }
std::optional<QString> Dia(const Caixas&) { return FormatDateTime(u"DD"_s, Hoje()); }
std::optional<QString> Mes(const Caixas&) { return MesExtenso(Hoje().date().month()); }
std::optional<QString> AnoCurto(const Caixas&) { return FormatDateTime(u"YY"_s, Hoje()); }
std::optional<QString> Ano(const Caixas&) { return FormatDateTime(u"YYYY"_s, Hoje()); }

std::function<std::optional<QString>(const Caixas&)> Coluna(const char* nome)
{
    // Captures the pointer and not the characters, so the name must outlive the table; a string
    // literal does.
    return [nome](const Caixas& c) -> std::optional<QString> { return Campo(c.f, nome); };
}

std::function<std::optional<QString>(const Caixas&)> Texto(const QString& texto)
{
    // Holds its own copy of the text, so the caller's string may go away.
    return [texto](const Caixas&) -> std::optional<QString> { return texto; };
}

} // namespace caixa

// ---- The item line ----

void ImprimeItem(Tela& f, int linha, const LinhaItem& item)
{
    TRDprint& rd = *f.RDprint1;
    db::Query& q = *f.Q_Relatorio;
    QString descricao = q.fieldByName(u"DESCRICAO"_s).asString();
    // A cut of 0 means the description is printed whole.
    if (item.corteDescricao > 0)
        descricao = descricao.left(item.corteDescricao);
    rd.ImpF(linha, item.descricao, descricao, item.fontesDescricao);
    rd.ImpF(linha, item.peso, Peso(q.fieldByName(u"PESO"_s).asFloat(), item.larguraPeso), item.fontes);
    rd.ImpF(linha, item.quantidade, Quantidade(q.fieldByName(u"QUANTIDADE"_s).asFloat(), item.larguraQuantidade),
            item.fontes);
    rd.ImpF(linha, item.natureza, q.fieldByName(u"NATUREZA_VOLUME"_s).asString(), item.fontes);
}

namespace {

const QString kContinua = u"CONTINUA..."_s;

// Rewinds the query and keeps the first row's consignee and destination in the form. It has to run
// before the item loop, which goes on from the current row.
void PrimeiraLinha(Tela& f)
{
    db::Query& q = *f.Q_Relatorio;
    q.first();
    f.Consignatario_Ini = q.fieldByName(u"CONSIGNATARIO"_s).asString();
    f.Destino_Ini = q.fieldByName(u"DESTINO"_s).asString();
}

} // namespace

// ---- Item area with a boxes block ----

void ImprimeAreaItens(Tela& f, const MembroAreaItens& m)
{
    // Items, separator and observation share one row counter, so each of them can fill the page
    // and cause a break.
    TRDprint& rd = *f.RDprint1;
    db::Query& q = *f.Q_Relatorio;
    if (m.pagina)
        m.pagina(rd);
    PrimeiraLinha(f);
    Caixas c{f};
    c.consignatario = f.Consignatario_Ini;
    c.cidade = m.regraCidade ? AplicaRegraCidade(f) : RegraCidade{};

    int linha = m.primeiraLinha;
    int ultimaLinhaItem = linha;
    // linha is the next free row: with a first row of 10 and 20 rows a page, rows 10 to 29 are
    // used and the page is full at 30.
    auto cheia = [&] { return linha == m.primeiraLinha + m.linhasPorPagina; };
    // The boxes come first, while the sums still belong to this page and the printer is still on
    // it. The sums are zeroed last, so a page with observation lines only shows zero totals.
    auto quebra = [&] {
        ImprimeCaixas(c, m.caixas);
        rd.ImpF(ultimaLinhaItem + m.linhaContinua, m.colunaContinua, kContinua, m.fontesContinua);
        rd.Novapagina();
        linha = m.primeiraLinha;
        c.peso = c.quantidade = 0;
    };

    while (!q.eof()) {
        // Tested before an item and not after it, so a query that exactly fills the page does not
        // open an empty one.
        if (cheia())
            quebra();
        ImprimeItem(f, linha, m.item);
        c.peso += q.fieldByName(u"PESO"_s).asFloat();
        c.quantidade += q.fieldByName(u"QUANTIDADE"_s).asFloat();
        q.next();
        ultimaLinhaItem = linha;
        ++linha;
        f.VerificaDiversos();
    }

    // A full page is broken here only if there is a memo to print. After the break linha is back
    // on the first row, so a new page never starts with the separator; an empty query gets none
    // either.
    if (LinhasMemo(f) >= 1 || !cheia()) {
        if (cheia())
            quebra();
        if (linha != m.primeiraLinha) {
            rd.ImpF(linha, m.colunaSeparador, ReplicaCaractere(u'*', m.separador), m.fontesSeparador);
            ++linha;
        }
    }
    for (const QString& pedaco : PedacosObservacao(f.Memo1->text(), m.larguraObservacao)) {
        if (cheia())
            quebra();
        rd.ImpF(linha, m.colunaObservacao, pedaco, m.fontesObservacao);
        ++linha;
    }
    ImprimeCaixas(c, m.caixas);
}

// ---- The observation block ----

QString TextoObservacao(Tela& f) { return ReplicaCaractere(u'*', 126) + u"Obs:"_s + MemoAparado(f); }

// Wraps the query's own SQL in an outer SELECT that sorts by PRODUTO and reopens it. The prefix
// and suffix test keeps a second print of the same query from nesting the wrapper again.
void OrdenaPorProduto(db::Query& q)
{
    static const QString inicio = u"SELECT * FROM ( "_s;
    static const QString fim = u" ) ORDENADO ORDER BY PRODUTO"_s;
    q.close();
    const QString sql = q.sqlText();
    if (!(sql.startsWith(inicio) && sql.endsWith(fim)))
        q.setSql(inicio + sql + fim);
    q.open();
}

namespace {

// The whole trimmed text must be a number: an empty value or one such as "12/13" throws and ends
// the print.
double NumeroNotas(const QString& texto)
{
    bool ok = false;
    const double n = texto.trimmed().toDouble(&ok);
    if (!ok)
        throw EConvertError::invalidFloat(texto);
    return n;
}

} // namespace

// Repeats the whole observation at the bottom of each page the items fill, and can also start a
// page whenever the note number changes.
void ImprimeBlocoObservacao(Tela& f, const MembroBlocoObservacao& m)
{
    TRDprint& rd = *f.RDprint1;
    db::Query& q = *f.Q_Relatorio;
    constexpr int kLargura = 126;

    QString o = TextoObservacao(f);
    // Rows the block needs, rounded up. A memo of 100 characters makes 126 asterisks + 4 + 100 =
    // 230, so 2 rows of 126. Without a memo n is 0 and no rows are reserved.
    const int n = MemoAparado(f).isEmpty() ? 0 : int((o.size() + kLargura - 1) / kLargura);
    if (m.visualiza)
        rd.OpcoesPreview.Preview = true;
    // Reopening moves the query, so the sort must come before PrimeiraLinha reads the first row.
    if (m.porProduto)
        OrdenaPorProduto(q);
    PrimeiraLinha(f);
    Caixas c{f};
    c.consignatario = f.Consignatario_Ini;
    c.cidade = AplicaRegraCidade(f);
    double notas = m.trocaNotas ? NumeroNotas(Campo(f, "NOTAS")) : 0;

    int linha = m.primeiraLinha;
    int linhaContinua = linha;
    auto cheia = [&] { return linha == m.primeiraLinha + m.linhasPorPagina; };
    auto novaPagina = [&] {
        rd.Novapagina();
        linha = m.primeiraLinha;
        c.peso = c.quantidade = 0;
    };
    // Takes the next 126 characters off o. A short rest is filled with X before it goes through
    // RemoveChar, and once o is used up each further call starts from a row made of X alone.
    auto linhaObservacao = [&] {
        if (o.size() < kLargura)
            o = o.leftJustified(kLargura, u'X');
        rd.ImpF(linha, m.coluna, Tela::RemoveChar(o.left(kLargura).trimmed()), kComp17);
        o.remove(0, kLargura);
        ++linha;
    };

    while (!q.eof()) {
        if (m.trocaNotas) {
            // The page is closed under the previous number, as the current row already belongs to
            // the next note. The override is cleared afterwards so that later boxes read the query
            // again.
            const double atual = NumeroNotas(Campo(f, "NOTAS"));
            if (atual != notas) {
                c.notas = FloatToStr(notas);
                ImprimeCaixas(c, m.caixas);
                c.notas.reset();
                novaPagina();
                notas = atual;
            }
        }
        if (cheia()) {
            ImprimeCaixas(c, m.caixas);
            if (m.continua)
                rd.ImpF(linhaContinua, 124, kContinua, kComp17);
            novaPagina();
        }
        ImprimeItem(f, linha, m.item);
        c.peso += q.fieldByName(u"PESO"_s).asFloat();
        c.quantidade += q.fieldByName(u"QUANTIDADE"_s).asFloat();
        ++linha;
        // The last n rows belong to the observation: with 30 rows a page and n = 2, it follows the
        // 28th item and fills the page. This needs n below linhasPorPagina. The text is rebuilt
        // afterwards because printing consumes it.
        if (n > 0 && linha - m.primeiraLinha == m.linhasPorPagina - n) {
            // Every line of it, the last one too however short.
            while (!o.isEmpty())
                linhaObservacao();
            o = TextoObservacao(f);
        }
        q.next();
        // Taken after a possible observation block, so on a full page the continuation mark goes
        // on the row just below the area.
        linhaContinua = linha;
        f.VerificaDiversos();
    }

    // Closes a partly filled last page. Without a memo it gets one row of asterisks; with one, the
    // observation is printed and the loop runs on to the last row, as the memo itself never
    // changes and only cheia ends it.
    if (!cheia() && linha != m.primeiraLinha) {
        if (MemoAparado(f).isEmpty()) {
            rd.ImpF(linha, m.coluna, ReplicaCaractere(u'*', kLargura), kComp17);
            ++linha;
        }
        while (!MemoAparado(f).isEmpty() && !cheia())
            linhaObservacao();
    }
    ImprimeCaixas(c, m.caixas);
}

// ---- Compact item area with a foot block ----

void ImprimeCompacto(EstadoCompacto& e, const MembroCompacto& m)
{
    // Row, sums and names live in e and not in locals, so the layout's foot functions can read
    // them.
    Tela& f = e.f;
    TRDprint& rd = *f.RDprint1;
    db::Query& q = *f.Q_Relatorio;
    const int primeira = m.primeiraLinha;
    auto cheia = [&] { return e.linha - primeira == m.linhasPorPagina; };
    // Each foot block shows its own page's sums, also on a page of
    // observation lines only.
    auto rodape = [&](const std::function<void(EstadoCompacto&)>& bloco) {
        // The form's totals are otherwise set only in the item loop, so without this a page of
        // observation lines would repeat the sums of the last item page.
        if (m.somaDaPagina) {
            f.Total_Quantidade = e.quantidade;
            f.Total_Peso = e.peso;
        }
        bloco(e);
    };
    auto novaPagina = [&] {
        rd.Novapagina();
        e.quantidade = e.peso = 0;
    };
    // The foot runs before e.linha is reset and so still sees where the page ended. The mark goes
    // on the last item's row; a column of 0 means the layout's usual one.
    auto quebraItens = [&](int coluna) {
        rodape(m.rodape);
        e.linha = primeira;
        rd.ImpF(e.ultimaLinhaItem, coluna ? coluna : m.colunaContinua, kContinua, kComp17);
        novaPagina();
    };

    e.linha = primeira;
    e.ultimaLinhaItem = primeira;
    e.quantidade = e.peso = 0;
    q.first();
    e.consignatario = q.fieldByName(u"CONSIGNATARIO"_s).asString();
    e.destino = q.fieldByName(u"DESTINO"_s).asString();

    while (!q.eof()) {
        if (cheia())
            quebraItens(m.colunaContinua);
        ImprimeItem(f, e.linha, m.item);
        e.quantidade += q.fieldByName(u"QUANTIDADE"_s).asFloat();
        e.peso += q.fieldByName(u"PESO"_s).asFloat();
        q.next();
        e.ultimaLinhaItem = e.linha;
        ++e.linha;
        // The form gets the names and running sums on every row, before VerificaDiversos runs on
        // it.
        f.Consignatario_Ini = e.consignatario;
        f.Destino_Ini = e.destino;
        f.Total_Quantidade = e.quantidade;
        f.Total_Peso = e.peso;
        f.VerificaDiversos();
    }

    // The layout chooses what follows the items: nothing, a break if a memo is waiting on a full
    // page, or a row of asterisks that is left out at the top of a new page.
    switch (m.aposItens) {
    case MembroCompacto::AposItens::Nada:
        break;
    case MembroCompacto::AposItens::QuebraSeMemoCheia:
        if (LinhasMemo(f) >= 1 && cheia())
            quebraItens(m.colunaContinuaAposItens);
        break;
    case MembroCompacto::AposItens::Separador:
        if (LinhasMemo(f) >= 1 || !cheia()) {
            if (cheia())
                quebraItens(m.colunaContinuaAposItens);
            if (e.linha != primeira) {
                rd.ImpF(e.linha, m.colunaSeparador, ReplicaCaractere(u'*', m.larguraSeparador), kNormal);
                ++e.linha;
            }
        }
        break;
    }

    // The joined form makes one text of the memo and prints all of it over as many pages as it
    // needs, while the other form stops after three pieces.
    if (m.observacaoUnida) {
        QString texto = UmaLinha(MemoAparado(f));
        if (!texto.trimmed().isEmpty())
            texto = u"OBS: "_s + texto;
        while (!texto.isEmpty()) {
            if (cheia()) {
                // A layout may give these pages a foot of their own; otherwise the usual one is
                // used. Here the mark goes on the row after the area, not on the last item's row.
                rodape(m.rodapeObservacao ? m.rodapeObservacao : m.rodape);
                if (m.continuaNaObservacao)
                    rd.ImpF(e.linha, m.colunaContinua, kContinua, kComp17);
                e.linha = primeira;
                novaPagina();
            }
            const QString pedaco = texto.left(m.larguraObservacao);
            texto.remove(0, m.larguraObservacao);
            // The last piece is filled up with asterisks: at a width of 100, a text of 130 gives a
            // full row, then 30 characters and 70 asterisks.
            rd.ImpF(e.linha, m.colunaObservacao, pedaco + ReplicaCaractere(u'*', m.larguraObservacao - pedaco.size()),
                    kComp17);
            ++e.linha;
        }
    } else {
        bool primeiro = true;
        for (const QString& pedaco : PedacosObservacao(f.Memo1->text(), m.larguraObservacao)) {
            // The first piece and the later ones can place the continuation mark in different
            // columns.
            if (cheia())
                quebraItens(primeiro ? m.colunaContinuaPedaco1 : m.colunaContinuaPedacos);
            rd.ImpF(e.linha, m.colunaObservacao, pedaco, kComp17);
            ++e.linha;
            primeiro = false;
        }
    }

    // Fills the free rows with asterisks, so nothing can be added to the page afterwards.
    if (m.preenche) {
        while (e.linha - primeira < m.linhasPorPagina) {
            rd.ImpF(e.linha, m.colunaObservacao, ReplicaCaractere(u'*', m.larguraObservacao), kComp17);
            ++e.linha;
        }
    }
    rodape(m.rodape);
}

// ---- The KedVulo foot lines ----

QString LinhaMarca(Tela& f)
{
    // A blank brand gives way to the plant's inspection number from the configuration.
    const QString marca = Campo(f, "MARCA");
    return marca.trimmed().isEmpty() ? u"SIF "_s + NumeroInspecao("kedvulo") : marca;
}

QString LinhaOrigem(Tela& f)
{
    // With the company's data both parts come from the query; otherwise the inspection number is
    // the one typed in the form.
    if (f.ImprimeDadosEmpresa())
        return Campo(f, "MARCA") + u" - S.I.F "_s + Campo(f, "SIF");
    return Campo(f, "ESTABELECIMENTO_ORIGEM") + u"- S.I.F "_s + f.EdtSif->text();
}

// With the company's data the line always starts with RODOVIARIO, and blank parts are left out
// with their dash. Otherwise a means "X" and a plate "Y" give "X - Y", a plate alone gives
// "RODOVIARIO - Y", and two blanks give an empty line.
QString LinhaTransporte(Tela& f)
{
    const QString meio = f.edMeioTransporte->text();
    const QString placa = f.edPlaca->text();
    QString linha;
    if (f.ImprimeDadosEmpresa()) {
        linha = u"RODOVIARIO"_s;
        if (!meio.trimmed().isEmpty())
            linha += u" - "_s + meio;
        if (!placa.trimmed().isEmpty())
            linha += u" - "_s + placa;
        return linha;
    }
    if (!meio.trimmed().isEmpty())
        linha = meio;
    if (!placa.trimmed().isEmpty()) {
        if (linha.isEmpty())
            linha = u"RODOVIARIO"_s;
        linha += u" - "_s + placa;
    }
    return linha;
}

} // namespace korva::familia_certificado
