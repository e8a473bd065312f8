/*
 * Prints the forms that come in an edible and an inedible variant. ImprimeMembroVariantes asks
 * VarianteComestivel which variant the invoice takes, picks its places and gives
 * ImprimeQuadroVariante two callbacks, one for an item line and one for the data block. The frame
 * walks the report, sums weight and quantity per page in EstadoVariante, places the observation
 * and the crossed-out rows, and runs the block before each page break and once at the end. The
 * block reads those sums, so they are cleared after it has printed.
 */
#include "layouts/certificados/FamiliaComestivel.h"

#include "core/Utilitarios.h"
#include "db/Field.h"
#include "db/Params.h"
#include "db/Query.h"
#include "layouts/certificados/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "print/PrintFormat.h"
#include "print/TRDprint.h"
#include "ui/Abort.h"
#include "ui/Dialogs.h"
#include "ui/Edit.h"
#include "ui/Memo.h"

using namespace Qt::StringLiterals;

namespace korva::familia_certificado {

namespace {

// Blanks and control characters off both ends, as the forms were trimmed.
QString Apara(const QString& texto)
{
    // Strips by character code up to the blank, so unlike QString::trimmed it keeps a non-breaking
    // space. A text of blanks alone ends with inicio equal to fim and comes back empty.
    qsizetype inicio = 0;
    qsizetype fim = texto.size();
    while (inicio < fim && texto.at(inicio) <= u' ')
        ++inicio;
    while (fim > inicio && texto.at(fim - 1) <= u' ')
        --fim;
    return texto.mid(inicio, fim - inicio);
}

} // namespace

bool VarianteComestivel(Tela& f, const char* prg)
{
    db::Query q;
    // COALESCE counts a product without COMESTIVEL as inedible. An invoice with the kinds 1, 0 and
    // 0 gives the rows 0 and 1, and the first row decides.
    q.setSql(u"SELECT"_s + (prg ? u" "_s + QString::fromLatin1(prg) : QString())
             + u" DISTINCT COALESCE(PROD.COMESTIVEL, 0) COMESTIVEL\n"
               "  FROM KORVA_MAT.NOTA_SAIDA NOTA, KORVA_MAT.ITEM_NOTA_SERVICO ITEM, KORVA_VEN.PRODUTO PROD\n"
               " WHERE NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA\n"
               "   AND ITEM.CODIGO_PRODUTO = PROD.CODIGO_PRODUTO\n"
               "   AND NOTA.NOTA_SAIDA = :NOTA_SAIDA\n"
               "   AND NOTA.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
               " ORDER BY 1"_s);
    // Other companies number their invoices too; inedible first, so a mixed
    // invoice always gets the inedible form.
    q.paramByName(u"NOTA_SAIDA"_s).setAsFloat(f.Documento().NotaSaida);
    q.paramByName(u"CODIGO_EMPRESA"_s).setAsFloat(f.Documento().CodigoEmpresa);
    q.open();
    // The field read below needs a row. ImprimePar drops the result and calls this for the stop
    // alone.
    if (q.isEmpty()) {
        ui::Dialogs::instance().message(u"Não há produtos para imprimir!"_s, ui::MsgType::Error, ui::Ok);
        ui::Abort();
    }
    return q.fieldByName(u"COMESTIVEL"_s).asFloat() == 1;
}

QString ObservacaoVariante(Tela& f, int largura)
{
    QString texto = f.Memo1->text();
    // Breaks go down to LF first, so a text that already has CR LF does not get a second CR. Each
    // break then counts as two characters: at largura 120 the cut falls after 960, and the outer
    // Apara drops blanks left at the cut.
    texto.replace(u"\r\n"_s, u"\n"_s);
    texto.replace(u'\n', u"\r\n"_s);
    // Past eight lines the form has no room: the rest is cut.
    return Apara(Apara(texto).left(8 * largura));
}

void ImprimeQuadroVariante(EstadoVariante& e, const QuadroVariante& q)
{
    Tela& f = e.f;
    TRDprint& rd = *f.RDprint1;
    db::Query& r = *f.Q_Relatorio;
    const int primeira = q.primeiraLinha;
    const int fim = primeira + q.linhasPorPagina;

    r.first();
    e.consignatario = r.fieldByName(u"CONSIGNATARIO"_s).asString();
    e.destino = r.fieldByName(u"DESTINO"_s).asString();
    e.embarcador = r.fieldByName(u"EMBARCADOR"_s).asString();

    QString observacao = ObservacaoVariante(f, q.largura);
    // Rounded up: 250 characters at largura 120 take k = 3 lines. With primeira 11 and 20 rows,
    // fim is 31, ultimoRiscado is 27, and the observation gets rows 28 to 30.
    const int k = int((observacao.size() + q.largura - 1) / q.largura);
    const int ultimoRiscado = fim - 1 - k;
    int linha = primeira;
    int contagem = 0;
    e.peso = e.quantidade = 0;

    auto fecha = [&](Fecho fecho) {
        q.bloco(e, fecho);
        rd.Novapagina();
        linha = primeira;
        e.peso = e.quantidade = 0;
    };
    auto linhaObservacao = [&] {
        // Takes one piece off the front. On an empty text it prints an empty line and still moves
        // linha on, which the closing loop needs to reach fim.
        rd.ImpF(linha, q.colunaObservacao, Tela::RemoveChar(Apara(observacao.left(q.largura))), kComp17);
        observacao.remove(0, q.largura);
        ++linha;
    };
    auto riscado = [&] {
        rd.ImpF(linha, q.colunaRiscado, ReplicaCaractere(u'x', q.largura), kComp17);
        ++linha;
    };

    while (!r.eof()) {
        ++contagem;
        // Tested before the item, so a page that is exactly full breaks here only when another
        // item follows.
        if (linha == fim)
            fecha(Fecho::Itens);
        q.item(e, linha);
        e.quantidade += r.fieldByName(u"QUANTIDADE"_s).asFloat();
        e.peso += r.fieldByName(u"PESO"_s).asFloat();
        r.next();
        ++linha;
        f.VerificaDiversos();
        // Once, on the first page, right below its N - k lines.
        if (!observacao.isEmpty() && contagem == q.linhasPorPagina - k)
            while (!observacao.isEmpty())
                linhaObservacao();
    }

    // The last page carries the observation again.
    if (contagem != q.linhasPorPagina - k)
        observacao = ObservacaoVariante(f, q.largura);
    // If the items ended exactly at N - k, observacao is empty and linha is already fim, so the
    // loop below adds nothing.
    if (q.umRiscadoSemObservacao && k == 0) {
        if (linha - primeira < 12)
            riscado();
    } else {
        // What does not fit goes to one more page, so every document ends.
        while (!observacao.isEmpty() || linha < fim) {
            // Reached when the items leave fewer than k free rows. With k = 2 and one row left,
            // the first piece prints there; the new page gets the crossed-out rows, the second
            // piece and an empty line, and its sums start from zero.
            if (linha == fim)
                fecha(Fecho::Observacao);
            if (linha < fim && linha <= ultimoRiscado)
                riscado();
            // Tested after riscado may have moved linha, so one pass can cross out the last free
            // row and print the first piece.
            if (linha > ultimoRiscado && linha < fim)
                linhaObservacao();
        }
    }
    q.bloco(e, Fecho::Final);
}

// ---- The data block of the Quenvar and Mirvossa forms ----

void AjusteCertificado(LugaresBloco& l, bool comestivel, Fecho fecho)
{
    if (!comestivel && fecho == Fecho::Observacao)
        l.firma.coluna = 49;
}

QString SerieVariante(Tela& f, bool serieTres)
{
    const QString serie = f.edSerie->text();
    return serieTres && serie == u"1"_s ? u"3"_s : serie;
}

QString TransporteVariante(Tela& f)
{
    const QString meio = f.edMeioTransporte->text();
    return meio.isEmpty() ? u"ROD: "_s + f.edPlaca->text() : meio;
}

// Compares the text itself: "0" hides the degrees, while an empty field or "00" still prints them.
bool ImprimeGraus(Tela& f) { return f.edGrau1->text() != u"0"_s; }

namespace {

void ImprimeBlocoDados(EstadoVariante& e, const MembroVariantes& m, const LugaresBloco& l)
{
    Tela& f = e.f;
    TRDprint& rd = *f.RDprint1;
    auto imp = [&](const Lugar& lugar, const QString& texto) { rd.ImpF(lugar.linha, lugar.coluna, texto, kComp17); };
    const QString embarque = Campo(f, "PONTO_EMBARQUE");
    // The number typed on the screen wins over the report's column. The trimming serves the test
    // alone; a typed text keeps its blanks.
    const QString sif = f.EdtSif->text().trimmed().isEmpty() ? Campo(f, "SIF") : f.EdtSif->text();

    imp(l.notas, Campo(f, "NOTAS"));
    imp(l.serie, SerieVariante(f, m.serieTres));
    imp(l.peso, Peso(e.peso));
    imp(l.quantidade, Quantidade(e.quantidade, 10));
    if (ImprimeGraus(f))
        imp(l.graus, Graus(f));
    imp(l.embarque, embarque);
    imp(l.remetente, Campo(f, "REMETENTE"));
    imp(l.firma, QString::fromLatin1(m.firma));
    imp(l.consignatario, e.consignatario);
    imp(l.sif, u"SIF - "_s + sif);
    imp(l.embarcador, e.embarcador);
    imp(l.transporte, TransporteVariante(f));
    imp(l.destino, Campo(f, "DESTINO"));
    if (HoraInformada(f))
        imp(l.hora, HoraLacre(f));
    else if (m.semHora)
        imp(l.hora, QString::fromLatin1(m.semHora));
    imp(l.lacre, f.edNumeroLacre->text());
    imp(l.vias, Vias(f));
    imp(l.local, PreencheEsquerda(embarque, 30));
    imp(l.dia, FormatDateTime(u"DD"_s, Hoje()));
    imp(l.mes, MesExtenso(Hoje().date().month()));
    imp(l.ano, FormatDateTime(QString::fromLatin1(m.ano), Hoje()));
}

} // namespace

TextoLargo::TextoLargo(TRDprint& rd, bool liga) : m_rd(rd), m_liga(liga)
{
    if (m_liga)
        m_rd.AceitaTextoLargo = true;
}

TextoLargo::~TextoLargo()
{
    // Goes to false, not back to the value found, so two objects with liga set must not be nested.
    // It also runs when an exception leaves the layout.
    if (m_liga)
        m_rd.AceitaTextoLargo = false;
}

void ImprimeMembroVariantes(Tela& f, const MembroVariantes& m)
{
    TRDprint& rd = *f.RDprint1;
    if (m.pagina48) {
        // Before any text, so the first page takes them.
        rd.TamanhoQteLPP = Oito;
        rd.TamanhoQteLinhas = 48;
    }
    TextoLargo largo(rd, m.pagina48);
    EstadoVariante e{f};
    // Comes before any line is printed, so an invoice without products stops with nothing on the
    // page.
    e.comestivel = VarianteComestivel(f, m.prg);
    const FormaVariante& forma = e.comestivel ? m.comestivel : m.naoComestivel;
    const ColunasItem& c = forma.colunas;
    const LinhaItem item{.descricao = c.descricao, .peso = c.peso, .quantidade = c.quantidade, .natureza = c.natureza};

    QuadroVariante q{
        .primeiraLinha = forma.primeiraLinha,
        .linhasPorPagina = forma.linhasPorPagina,
        .largura = m.largura,
        .colunaRiscado = c.observacao,
        .colunaObservacao = c.observacao,
        .item = [&](EstadoVariante& estado, int linha) { ImprimeItem(estado.f, linha, item); },
        .bloco =
            [&](EstadoVariante& estado, Fecho fecho) {
                // A fresh copy for each block: what ajusta moves on one page must not carry over
                // to the next.
                LugaresBloco l = forma.lugares;
                if (m.ajusta)
                    m.ajusta(l, estado.comestivel, fecho);
                ImprimeBlocoDados(estado, m, l);
            },
    };
    ImprimeQuadroVariante(e, q);
}

} // namespace korva::familia_certificado
