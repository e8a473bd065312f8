/*
 * Fills invoice pages at the positions, fonts and masks given by a MembroLumoVask, so one routine
 * serves several layouts. ImprimeNotasLumoVask readies the printer job and hands a page callback
 * to ImprimeNotasNumTrabalho, which supplies the number. Pagina then takes the current row of
 * Q_Imprime_Nota through header, items, body text, totals, carrier and foot. The form's queries
 * are shared state, closed and reopened for the invoice at hand, and what the item loop leaves
 * behind (row count, last freight type, last quantity) steers the blocks after it.
 */
#include "layouts/outbound/FormularioLumoVask.h"

#include "core/Configuracao.h"
#include "core/RepasseImpressao.h"
#include "core/U_KORVA.h"
#include "core/U_KORVA_Texto.h"
#include "db/Query.h"
#include "print/PrintFormat.h"
#include "print/TRDprint.h"
#include "ui/Abort.h"
#include "ui/Dialogs.h"

#include <QRegularExpression>

namespace korva::familia_nota_saida {

namespace {

const QString kValor = QStringLiteral("###,###,##0.00");
constexpr TFontes kComp17{TFonte::comp17};

// The formatting is left to the database function, which needs the person type and the state along
// with the raw registration.
QString InscricaoCliente(db::Query& nota)
{
    db::Query ie;
    ie.setSql(QStringLiteral("Select korva.formata_rg_inscricao(:inscricao, :tipo_pessoa, :uf ) "
                             "INSCRICAO_ESTADUAL_CLIENTE From DUAL "));
    ie.paramByName(QStringLiteral("inscricao")).setAsString(Texto(nota, "INSCRICAO_ESTADUAL_CLIENTE"));
    ie.paramByName(QStringLiteral("tipo_pessoa")).setAsString(Texto(nota, "TIPO_PESSOA"));
    ie.paramByName(QStringLiteral("uf")).setAsString(Texto(nota, "UF_CLIENTE"));
    ie.open();
    return Texto(ie, "INSCRICAO_ESTADUAL_CLIENTE");
}

void Cabecalho(TRepasseImpressao& f, TRDprint& rd, db::Query& nota, const MembroLumoVask& m, const QString& numero)
{
    const TFontes c = m.fonteCabecalho;
    Imprime(rd, m.xx, QStringLiteral("XX"), c);
    Imprime(rd, m.numero, numero, c);
    const QString codigo = Texto(nota, "CODIGO_NATUREZA_OPERACAO");
    Imprime(rd, m.natureza,
            m.naturezaComCodigo ? codigo + u'-' + Texto(nota, "DESCRICAO_NATUREZA_OPERACAO").left(25)
                                : Texto(nota, "DESCRICAO_NATUREZA_OPERACAO").left(28),
            c);
    Imprime(rd, m.cfop, codigo, c);
    Imprime(rd, m.cliente, Texto(nota, "NOME_ENTIDADE_CLIENTE"), c);
    Imprime(rd, m.documento, DocumentoCliente(Texto(nota, "TIPO_PESSOA"), Texto(nota, "CGC_CLIENTE")), c);
    Imprime(rd, m.emissao, Texto(nota, "DATA_EMISSAO"), c);
    Imprime(rd, m.endereco, Texto(nota, "ENDERECO_CLIENTE"), c);
    Imprime(rd, m.bairro, Texto(nota, "BAIRRO_CLIENTE"), c);
    Imprime(rd, m.cep, Texto(nota, "CEP_CLIENTE"), c);
    Imprime(rd, m.saida, Texto(nota, "DATA_SAIDA"), c);
    // The hour is taken when the page is composed, not from the invoice, so a second print shows
    // another one.
    Imprime(rd, m.hora, TimeToStr(DataServidor().time()).left(5));
    Imprime(rd, m.cidade, Texto(nota, "CIDADE_CLIENTE"), c);
    Imprime(rd, m.fone, Texto(nota, "FONE_CLIENTE"), c);
    Imprime(rd, m.uf, Texto(nota, "UF_CLIENTE"), c);
    Imprime(rd, m.inscricao, InscricaoCliente(nota), c);
    // Read before the parameters are reopened below, as the form left them.
    if (f.Q_Parametros->active() && Numero(*f.Q_Parametros, "utiliza_selo_fiscal") == 1)
        Imprime(rd, m.selo, QStringLiteral("ESTA NF ACOMPANHA SELO FISCAL N. ") + Texto(nota, "SELO_FISCAL"), c);
}

// The last item line read: its freight type and quantity.
struct UltimoItem {
    int linhas = 0;
    QString tipoFrete;
    double quantidade = 0;
};

// Prints one row per record and counts them for LinhaCorpo. Without items the result keeps its
// defaults: 0 lines, no freight type and quantity 0.
UltimoItem Itens(TRepasseImpressao& f, TRDprint& rd, const MembroLumoVask& m, const QString& calculo, double seqNota)
{
    db::Query& item = *f.Q_Item_Nota;
    item.close();
    // The text is swapped while the query is closed and before the parameter is bound, so both
    // statements must know sequencial_nota_saida. The swap stays for the next invoices, which
    // share the same calculo.
    if (calculo == m.metodoItens)
        item.setSql(f.Q_Item_Nota_MetodoC->sqlText());
    item.paramByName(QStringLiteral("sequencial_nota_saida")).setAsFloat(seqNota);
    item.open();
    const auto& col = m.colItens;
    const TFontes fi = m.fonteItens;
    UltimoItem u;
    int linha = m.primeiraItem;
    for (item.first(); !item.eof(); item.next(), ++linha, ++u.linhas) {
        Imprime(rd, {linha, col[0]}, CodigoProduto(Texto(item, "CODIGO_PRODUTO"), m.mascaraCodigo, 5), fi);
        Imprime(rd, {linha, col[1]}, Texto(item, "DESCRICAO").left(40), fi);
        Imprime(rd, {linha, col[2]}, Texto(item, "CODIGO_SITUACAO_TRIBUTARIA"), fi);
        Imprime(rd, {linha, col[3]}, Texto(item, "CODIGO_UNIDADE_MEDIDA").left(m.larguraUnidade), fi);
        Imprime(rd, {linha, col[4]}, Valor(Numero(item, "QUANTIDADE"), QStringLiteral("00#.###"), 7), fi);
        Imprime(rd, {linha, col[5]}, Valor(Numero(item, "PESO_LIQUIDO"), QStringLiteral("#####.00"), 6), fi);
        Imprime(rd, {linha, col[6]}, Valor(Numero(item, "VALOR_UNITARIO"), QStringLiteral("###,##0.00"), 8), fi);
        Imprime(rd, {linha, col[7]}, Valor(Numero(item, "TOTAL_ITEM"), kValor, 10), fi);
        Imprime(rd, {linha, col[8]}, FormatFloat(QStringLiteral("#0"), Numero(item, "ALIQUOTA_ICMS")), fi);
        // Overwritten on each pass, so the last record wins.
        u.tipoFrete = Texto(item, "TIPO_FRETE");
        u.quantidade = Numero(item, "QUANTIDADE");
    }
    return u;
}

// Ten lines leave the body text right after the items.
int LinhaCorpo(const MembroLumoVask& m, int itens)
{
    if (itens <= 9)
        return m.linhaCorpo;
    // With primeiraItem 20 and linhaCorpo 31, ten items fill rows 20 to 29 and the text starts on
    // 30, while nine give 31, eleven 32 and thirteen 33.
    if (itens == 10)
        return m.primeiraItem + 10;
    return itens <= 12 ? m.linhaCorpo + 1 : m.linhaCorpo + 2;
}

// Each text made one line and wrapped at 61, from linha down at coluna.
void Quebrado(TRDprint& rd, int& linha, int coluna, const QString& texto)
{
    // linha belongs to the caller and ends on the row after the last one printed, so successive
    // texts stack without a gap.
    for (const QString& l : QuebraTexto(UmaLinha(texto), 61))
        rd.Imp(linha++, coluna, l);
}

void Totais(TRDprint& rd, db::Query& nota, const MembroLumoVask& m, bool semFrete)
{
    blocos_nota::BlocoTotais b;
    for (int k = 0; k < 5; ++k) {
        b.linha1[k] = {m.linhaTotais, m.colTotais[k]};
        b.linha2[k] = {m.linhaTotais2, m.colTotais[k]};
    }
    b.fontes = m.fonteTotais;
    blocos_nota::Totais(rd, nota, b, semFrete);
}

// The species by the last item line's quantity, the net weight the items'.
void Transporte(TRepasseImpressao& f, TRDprint& rd, db::Query& nota, const MembroLumoVask& m, double quantidade)
{
    using C = blocos_nota::BlocoTransporte;
    C b;
    // This order must match MembroLumoVask::transporte entry by entry: transporte[0] places Razao,
    // transporte[10] PesoBruto. A change of order in one needs the same change in the other.
    const int campos[12] = {C::Razao,  C::TipoFrete, C::Placa,   C::Cgc,     C::Endereco,  C::Cidade,
                            C::Uf,     C::Inscricao, C::Volumes, C::Especie, C::PesoBruto, C::PesoLiquido};
    for (int k = 0; k < 12; ++k)
        b.campos[campos[k]] = m.transporte[k];
    b.fontes = m.fonteTotais;
    b.mascaraCgc = m.mascaraCgcTransportadora;
    b.larguraCidade = m.larguraCidadeTransportadora;
    b.mascaraPeso = QStringLiteral("###.000");
    // A last quantity of 1 or less, which includes an invoice without items, prints
    // ESPECIE_VOLUMES; 1.5 prints DIVERSOS. Q_PesoNota must already be open for this invoice,
    // which Pagina sees to before the call.
    blocos_nota::Transporte(rd, nota, b,
                            quantidade <= 1 ? Texto(nota, "ESPECIE_VOLUMES") : QStringLiteral("DIVERSOS"),
                            Numero(*f.Q_PesoNota, "peso_liquido"));
}

bool Abate(db::Query& nota)
{
    // Company 1 needs a category below 210, so 209 gets the statement and 210 does not. Company 2
    // gets it whatever the category.
    const double empresa = Numero(nota, "CODIGO_EMPRESA");
    return (empresa == 1 && Numero(nota, "CATEGORIA_PEDIDO_NOTA") < 210) || empresa == 2;
}

void Pagina(TRepasseImpressao& f, TRDprint& rd, const MembroLumoVask& m, const QString& calculo, double numeroNota)
{
    db::Query& nota = *f.Q_Imprime_Nota;
    const double seqNota = Numero(nota, "SEQUENCIAL_NOTA_SAIDA");
    // Made once, so that header and foot carry the same text; without the six-digit rule 123 gives
    // 000123.
    const QString numero = m.regraSeisDigitos ? NumeroImpresso(numeroNota)
                                              : FormatFloat(QStringLiteral("000000"), numeroNota);
    Cabecalho(f, rd, nota, m, numero);
    // The items go before the blocks that depend on them: the body text needs their count,
    // FreteZerado the freight type and Transporte the quantity.
    const UltimoItem u = Itens(f, rd, m, calculo, seqNota);

    // The body text, and on the forms without a block of their own the
    // additional observations after it.
    AbreObservacoes(f, seqNota);
    db::Query& obs = *f.Q_Observacao;
    int linha = LinhaCorpo(m, u.linhas);
    if (!Nulo(nota, "OBSERVACOES_CORPO"))
        Quebrado(rd, linha, 11, Texto(nota, "OBSERVACOES_CORPO"));
    // linha goes on from the body text here, so the observations follow it directly. This loop and
    // the one for the separate block exclude each other, so no observation prints twice.
    if (m.adicionaisDe == 0)
        for (obs.first(); !obs.eof(); obs.next())
            Quebrado(rd, linha, m.colAdicionais, Texto(obs, "observacao"));

    const bool semFrete = FreteZerado(f, seqNota, u.tipoFrete);
    db::Query& peso = *f.Q_PesoNota;
    // Closed first so that the new parameter takes effect, and left open because Transporte reads
    // peso_liquido from it.
    peso.close();
    peso.paramByName(QStringLiteral("sequencial_nota_saida")).setAsFloat(seqNota);
    peso.open();

    if (!Nulo(nota, "OBSERVACOES"))
        Imprime(rd, m.observacoes, Texto(nota, "OBSERVACOES"));
    Totais(rd, nota, m, semFrete);
    Transporte(f, rd, nota, m, u.quantidade);

    // A block of its own: as many rows as it has, the rest dropped.
    if (m.adicionaisDe > 0) {
        int r = m.adicionaisDe;
        // The row is tested in both loops: inside to stop a long text midway, outside to read no
        // further record once the block is full. With rows 50 to 52, a text of four lines prints
        // three.
        for (obs.first(); !obs.eof() && r <= m.adicionaisAte; obs.next())
            for (const QString& l : QuebraTexto(UmaLinha(Texto(obs, "observacao")), 61)) {
                if (r > m.adicionaisAte)
                    break;
                rd.ImpF(r++, m.colAdicionais, l, kComp17);
            }
    }

    // The own block gets n by reference and the statement below tests n.abate after it, so a block
    // that changes the flag decides whether the statement prints.
    NotaLumoVask n{f, rd, nota, m, linha, Abate(nota)};
    if (m.blocoProprio)
        m.blocoProprio(n);

    if (m.linhaAbate > 0 && n.abate) {
        // Abate lets through companies 1 and 2 alone, so anything but 1 is treated as company 2 in
        // both rows.
        const bool primeira = Numero(nota, "CODIGO_EMPRESA") == 1;
        Imprime(rd, {m.linhaAbate, 1},
                primeira ? m.abateEmpresa1 : QStringLiteral("GADO ABATIDO NO FRIGORIFICO SORVEN PILO LTDA "), m.fonteAbate);
        Imprime(rd, {m.linhaAbate + 1, 1},
                primeira ? QStringLiteral("MIRQUELHO/SP - CNPJ ") + CnpjPlanta("lumovask/cnpj_planta_1")
                         : QStringLiteral("TULIMBESA/SP - CNPJ ") + CnpjPlanta("lumovask/cnpj_planta_2"),
                m.fonteAbate);
    }
    Imprime(rd, m.rg, QStringLiteral("RG:"), m.fonteRodape);
    Imprime(rd, m.numeroRodape, numero, m.fonteRodape);
    Imprime(rd, m.clienteRodape, Texto(nota, "NOME_CLIENTE"), m.fonteRodape);
    Imprime(rd, m.valorRodape, QStringLiteral("R$ ") + FormatFloat(kValor, Numero(nota, "VALOR_TOTAL")), m.fonteRodape);
}

} // namespace

QString CnpjPlanta(const char* chave)
{
    QString digitos = LeConfiguracao(QString::fromLatin1(chave)).toString();
    digitos.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    // The empty test comes before the padding, or an unset value would print as a mask full of
    // zeros. A stored 1.234 becomes 1234 and then ten zeros and 1234 before it is masked.
    return digitos.isEmpty() ? QString() : MascaraCNPJ(digitos.rightJustified(14, u'0'));
}

void ImprimeNotasLumoVask(TRepasseImpressao& f, const MembroLumoVask& m)
{
    // componente is a pointer to member that picks one of the form's printers; the outer
    // dereference goes through its unique_ptr, which must hold one.
    TRDprint& rd = *(f.*m.componente);
    if (m.confirmacao == MembroLumoVask::Confirmacao::Dialogo) {
        int copias = 1;
        // A refusal here leaves before the job is opened, so there is nothing to discard.
        if (!ui::Dialogs::instance().printSetup(QStringLiteral("Imprimir"), copias))
            return;
    }
    rd.TamanhoQteLinhas = m.linhas;
    rd.TamanhoQteColunas = m.colunas;
    rd.FonteTamanhoPadrao = S12cpp;
    rd.Abrir();
    // A refused set-up sends nothing: nothing is read, numbered or marked.
    if (m.confirmacao == MembroLumoVask::Confirmacao::Setup && !rd.Setup()) {
        // The job is already open at this point, unlike with the dialog, so it is thrown away
        // before the cancel.
        rd.Descartar();
        ui::Abort();
    }
    // Read once, so the whole run takes its items by the same method.
    const QString calculo = BuscaConfig(QStringLiteral("calculo_faturamento")).toString();

    CorridaNotas corrida;
    corrida.pulaSeisZeros = m.regraSeisDigitos;
    // The callback holds references to f, rd, m and the local calculo, so it may be called only
    // while this function is running.
    corrida.pagina = [&](double numero) { Pagina(f, rd, m, calculo, numero); };
    ImprimeNotasNumTrabalho(f, rd, corrida);
}

} // namespace korva::familia_nota_saida
