#include "layouts/manual/DesenhoLumoVask.h"

#include "core/U_KORVA.h"
#include "core/U_KORVA_Texto.h"
#include "db/Query.h"
#include "layouts/manual/FamiliaNotaAvulsa.h"
#include "layouts/outbound/FamiliaNotaSaida.h"
#include "print/PrintFormat.h"
#include "print/TRDprint.h"

namespace korva::desenho_lumovask {

namespace {

using namespace familia_nota_avulsa;

const QString kValor = QStringLiteral("###,###,##0.00");

// The star fill of each field of the totals, carrier and volume blocks.
const std::array<QString, 22> kAsteriscos = {
    QStringLiteral("******"),   QStringLiteral("******"),   QStringLiteral("******"),
    QStringLiteral("******"),   QStringLiteral("******"),   QStringLiteral("******"),
    QStringLiteral("******"),   QStringLiteral("******"),   QStringLiteral("******"),
    QStringLiteral("******"),   QString(16, u'*'),          QStringLiteral("**"),
    QStringLiteral("********"), QStringLiteral("********"), QString(16, u'*'),
    QString(16, u'*'),          QStringLiteral("***"),      QStringLiteral("*********"),
    QStringLiteral("***"),      QStringLiteral("*****"),    QStringLiteral("*******"),
    QStringLiteral("*******")};

void Em(TRDprint& rd, Posicao p, const QString& texto, TFontes fontes)
{
    if (p.linha == 0)
        return;
    if (fontes == TFontes{})
        rd.Imp(p.linha, p.coluna, texto);
    else
        rd.ImpF(p.linha, p.coluna, texto, fontes);
}

void ImprimeNumero(const Membro& m, TRDprint& rd, Posicao p, double numero)
{
    if (m.ultimosSeis && FormatFloat(QStringLiteral("0"), numero).size() > 6)
        rd.Imp(p.linha, p.coluna, UltimosSeis(numero));
    else
        Em(rd, p, FormatFloat(QStringLiteral("000000"), numero), m.cabecalhoFontes);
}

void Cabecalho(const Membro& m, NotaAvulsa& n)
{
    TRDprint& rd = n.rd;
    db::Query& q = n.nota;
    const TFontes f = m.cabecalhoFontes;
    Em(rd, m.xx, QStringLiteral("XX"), f);
    ImprimeNumero(m, rd, m.numero, n.estado.NumeroFormulario);
    const QString codigo = Texto(q, "CODIGO_NATUREZA_OPERACAO");
    Em(rd, m.natureza,
       m.naturezaComCodigo ? (codigo + u'-' + Texto(q, "DESCRICAO_NATUREZA_OPERACAO")).left(25)
                           : Texto(q, "DESCRICAO_NATUREZA_OPERACAO").left(28),
       f);
    Em(rd, m.cfop, codigo, f);
    Em(rd, m.cliente, Texto(q, "NOME_CLIENTE"), f);
    const QString pessoa = Texto(q, "TIPO_PESSOA");
    Em(rd, m.documento, familia_nota_saida::DocumentoCliente(pessoa, Texto(q, "CGC_CLIENTE")), f);
    Em(rd, m.emissao, Texto(q, "DATA_EMISSAO"), f);
    Em(rd, m.endereco, Texto(q, "ENDERECO_CLIENTE"), f);
    Em(rd, m.bairro, Texto(q, "BAIRRO_CLIENTE"), f);
    Em(rd, m.cep, Texto(q, "CEP_CLIENTE"), f);
    Em(rd, m.saida, Texto(q, "DATA_SAIDA"), f);
    Em(rd, m.cidade, Texto(q, "CIDADE_CLIENTE"), f);
    Em(rd, m.fone, Texto(q, "FONE_CLIENTE"), f);
    Em(rd, m.uf, Texto(q, "UF_CLIENTE"), f);
    Em(rd, m.inscricao, InscricaoEstadual(Texto(q, "INSCRICAO_ESTADUAL_CLIENTE"), pessoa, Texto(q, "UF_CLIENTE")), f);
    if (m.hora.linha > 0)
        rd.Imp(m.hora.linha, m.hora.coluna, TimeToStr(DataServidor().time()).left(5));
}

void Item(const Membro& m, NotaAvulsa& n, db::Query& item)
{
    TRDprint& rd = n.rd;
    const int r = n.estado.LinhaAtual;
    const TFontes f = m.itensFontes;
    if (!Nulo(item, "CODIGO_PRODUTO"))
        Em(rd, {r, m.colCodigo}, familia_nota_saida::CodigoProduto(Texto(item, "CODIGO_PRODUTO"), QStringLiteral("#####"), 5), f);
    Em(rd, {r, m.colSituacao}, Texto(item, "CODIGO_SITUACAO_TRIBUTARIA"), f);
    Em(rd, {r, m.colUnidade}, Texto(item, "CODIGO_UNIDADE_MEDIDA").left(3), f);
    Em(rd, {r, m.colQuantidade}, AlinhaDireita(FormatFloat(QStringLiteral("00#.###"), Numero(item, "QUANTIDADE")), 7), f);
    Em(rd, {r, m.colPeso}, AlinhaDireita(FormatFloat(m.mascaraPeso, Numero(item, "PESO")), 6), f);
    Em(rd, {r, m.colUnitario}, AlinhaDireita(FormatFloat(QStringLiteral("###,##0.00"), Numero(item, "VALOR_UNITARIO")), 8), f);
    Em(rd, {r, m.colTotal}, AlinhaDireita(FormatFloat(kValor, Numero(item, "VALOR_TOTAL")), 10), f);
    Em(rd, {r, m.colIcms}, FormatFloat(QStringLiteral("#0"), Numero(item, "ICMS")), f);
}

void UltimaPagina(const Membro& m, NotaAvulsa& n)
{
    TRDprint& rd = n.rd;
    db::Query& q = n.nota;
    int linha = m.observacoes.linha;
    for (const QString& fatia : Fatias(UmaLinha(Texto(q, "OBSERVACOES_CORPO")), 90, 4))
        rd.Imp(linha++, m.observacoes.coluna, fatia);

    const auto v = [&](const char* campo) { return FormatFloat(kValor, Numero(q, campo)); };
    const QString zero = QStringLiteral("0,00");
    QString cidade = Texto(q, "CIDADE_TRANSPORTADORA");
    if (m.larguraCidadeTransportadora > 0)
        cidade = cidade.left(m.larguraCidadeTransportadora);
    const std::array<QString, 22> textos = {
        v("BASE_ICMS"), v("IMPOSTO_ICMS"), zero, zero, v("TOTAL_PRODUTOS"),
        v("FRETE"), zero, v("DESPESAS_ACESSORIAS"), v("VALOR_TOTAL_IPI"), v("VALOR_TOTAL"),
        Texto(q, "RAZAO_SOCIAL_TRANSPORTADORA"), Texto(q, "TIPO_FRETE"), Texto(q, "PLACA_VEICULO"),
        Texto(q, "CGC_TRANSPORTADORA"), Texto(q, "ENDERECO_TRANSPORTADORA"), cidade, Texto(q, "UF_TRANSPORTADORA"),
        Texto(q, "INSCRICAO_ESTADUAL_TRANSP"), Texto(q, "QUANTIDADE_VOLUMES"), Texto(q, "ESPECIE_VOLUMES"),
        FormatFloat(QStringLiteral("###.000"), Numero(q, "PESO_BRUTO")),
        FormatFloat(QStringLiteral("###.000"), Numero(q, "PESO_LIQUIDO"))};
    for (std::size_t k = 0; k < textos.size(); ++k)
        Em(rd, m.totais[k], textos[k], m.totaisFontes);

    if (!Nulo(q, "OBSERVACOES_ADICIONAIS")) {
        linha = m.adicionais.linha;
        for (const QString& fatia : Fatias(UmaLinha(Texto(q, "OBSERVACOES_ADICIONAIS")), 42, 4))
            Em(rd, {linha++, m.adicionais.coluna}, fatia, m.adicionaisFontes);
    }
}

} // namespace

familia_nota_avulsa::RegraQuebra Regra(const Membro& m)
{
    RegraQuebra r;
    r.limite = m.limite;
    r.primeiraLinha = m.primeiraLinha;
    return r;
}

familia_nota_avulsa::Asteriscos Asteriscos(const Membro& m)
{
    familia_nota_avulsa::Asteriscos a;
    for (std::size_t k = 0; k < m.totais.size(); ++k)
        a.push_back({m.totais[k].linha, m.totais[k].coluna, kAsteriscos[k]});
    return a;
}

void Imprime(QObject* owner, TRDprint& rd, const Membro& m)
{
    LayoutAvulsa l;
    l.linhas = 66;
    l.colunas = m.colunas;
    l.fonte = S12cpp;
    l.confirma = true;
    if (m.enderecoDaPropriedade)
        l.consultaNota.substitui = {
            {QStringLiteral("CASE WHEN PR.DESCRICAO IS NOT NULL THEN PR.DESCRICAO "
                            "ELSE concat(E.ENDERECO, ' ', E.NUMERO) END"),
             QStringLiteral("ENDERECO_CLIENTE")},
            {QStringLiteral("CASE WHEN PR.BAIRRO IS NOT NULL THEN PR.BAIRRO ELSE E.BAIRRO END"),
             QStringLiteral("BAIRRO_CLIENTE")}};
    l.pulaSeisZeros = m.ultimosSeis;
    l.quebra = Regra(m);
    l.asteriscos = Asteriscos(m);
    l.colunaDescricao = m.colDescricao;
    l.fonteItens = m.itensFontes;
    l.larguraDescricao = 40;
    l.fatiasDescricao = 5;
    l.cabecalho = [&m](NotaAvulsa& n) { Cabecalho(m, n); };
    l.item = [&m](NotaAvulsa& n, db::Query& item) { Item(m, n, item); };
    l.ultimaPagina = [&m](NotaAvulsa& n) { UltimaPagina(m, n); };
    l.numeroRodape = [&m](NotaAvulsa& n) {
        ImprimeNumero(m, n.rd, m.numeroRodape, n.estado.NumeroFormulario);
    };
    ImprimeNotasAvulsas(owner, rd, l);
}

} // namespace korva::desenho_lumovask
