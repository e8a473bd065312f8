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

using blocos_nota::Imprime;

void ImprimeNumero(const Membro& m, TRDprint& rd, Posicao p, double numero)
{
    if (m.ultimosSeis && FormatFloat(QStringLiteral("0"), numero).size() > 6)
        rd.Imp(p.linha, p.coluna, UltimosSeis(numero));
    else
        Imprime(rd, p, FormatFloat(QStringLiteral("000000"), numero), m.cabecalhoFontes);
}

void Cabecalho(const Membro& m, NotaAvulsa& n)
{
    TRDprint& rd = n.rd;
    db::Query& q = n.nota;
    const TFontes f = m.cabecalhoFontes;
    Imprime(rd, m.xx, QStringLiteral("XX"), f);
    ImprimeNumero(m, rd, m.numero, n.estado.NumeroFormulario);
    const QString codigo = Texto(q, "CODIGO_NATUREZA_OPERACAO");
    Imprime(rd, m.natureza,
       m.naturezaComCodigo ? (codigo + u'-' + Texto(q, "DESCRICAO_NATUREZA_OPERACAO")).left(25)
                           : Texto(q, "DESCRICAO_NATUREZA_OPERACAO").left(28),
       f);
    Imprime(rd, m.cfop, codigo, f);
    Imprime(rd, m.cliente, Texto(q, "NOME_CLIENTE"), f);
    const QString pessoa = Texto(q, "TIPO_PESSOA");
    Imprime(rd, m.documento, familia_nota_saida::DocumentoCliente(pessoa, Texto(q, "CGC_CLIENTE")), f);
    Imprime(rd, m.emissao, Texto(q, "DATA_EMISSAO"), f);
    Imprime(rd, m.endereco, Texto(q, "ENDERECO_CLIENTE"), f);
    Imprime(rd, m.bairro, Texto(q, "BAIRRO_CLIENTE"), f);
    Imprime(rd, m.cep, Texto(q, "CEP_CLIENTE"), f);
    Imprime(rd, m.saida, Texto(q, "DATA_SAIDA"), f);
    Imprime(rd, m.cidade, Texto(q, "CIDADE_CLIENTE"), f);
    Imprime(rd, m.fone, Texto(q, "FONE_CLIENTE"), f);
    Imprime(rd, m.uf, Texto(q, "UF_CLIENTE"), f);
    Imprime(rd, m.inscricao, InscricaoEstadual(Texto(q, "INSCRICAO_ESTADUAL_CLIENTE"), pessoa, Texto(q, "UF_CLIENTE")), f);
    if (m.hora.linha > 0)
        rd.Imp(m.hora.linha, m.hora.coluna, TimeToStr(DataServidor().time()).left(5));
}

void Item(const Membro& m, NotaAvulsa& n, db::Query& item)
{
    TRDprint& rd = n.rd;
    const int r = n.estado.LinhaAtual;
    const TFontes f = m.itensFontes;
    if (!Nulo(item, "CODIGO_PRODUTO"))
        Imprime(rd, {r, m.colCodigo}, familia_nota_saida::CodigoProduto(Texto(item, "CODIGO_PRODUTO"), QStringLiteral("#####"), 5), f);
    Imprime(rd, {r, m.colSituacao}, Texto(item, "CODIGO_SITUACAO_TRIBUTARIA"), f);
    Imprime(rd, {r, m.colUnidade}, Texto(item, "CODIGO_UNIDADE_MEDIDA").left(3), f);
    Imprime(rd, {r, m.colQuantidade}, AlinhaDireita(FormatFloat(QStringLiteral("00#.###"), Numero(item, "QUANTIDADE")), 7), f);
    Imprime(rd, {r, m.colPeso}, AlinhaDireita(FormatFloat(m.mascaraPeso, Numero(item, "PESO")), 6), f);
    Imprime(rd, {r, m.colUnitario}, AlinhaDireita(FormatFloat(QStringLiteral("###,##0.00"), Numero(item, "VALOR_UNITARIO")), 8), f);
    Imprime(rd, {r, m.colTotal}, AlinhaDireita(FormatFloat(kValor, Numero(item, "VALOR_TOTAL")), 10), f);
    Imprime(rd, {r, m.colIcms}, FormatFloat(QStringLiteral("#0"), Numero(item, "ICMS")), f);
}

void UltimaPagina(const Membro& m, NotaAvulsa& n)
{
    TRDprint& rd = n.rd;
    db::Query& q = n.nota;
    int linha = m.observacoes.linha;
    for (const QString& fatia : Fatias(UmaLinha(Texto(q, "OBSERVACOES_CORPO")), 90, 4))
        rd.Imp(linha++, m.observacoes.coluna, fatia);

    // The form's fields in its order: the totals' two rows, then the carrier and volumes.
    blocos_nota::BlocoTotais totais;
    for (int k = 0; k < 5; ++k) {
        totais.linha1[k] = m.totais[k];
        totais.linha2[k] = m.totais[5 + k];
    }
    totais.fontes = m.totaisFontes;
    blocos_nota::Totais(rd, q, totais, false);
    using C = blocos_nota::BlocoTransporte;
    C transporte;
    const int campos[12] = {C::Razao,  C::TipoFrete, C::Placa,   C::Cgc,     C::Endereco,  C::Cidade,
                            C::Uf,     C::Inscricao, C::Volumes, C::Especie, C::PesoBruto, C::PesoLiquido};
    for (int k = 0; k < 12; ++k)
        transporte.campos[campos[k]] = m.totais[10 + k];
    transporte.fontes = m.totaisFontes;
    transporte.larguraCidade = m.larguraCidadeTransportadora;
    transporte.mascaraPeso = QStringLiteral("###.000");
    blocos_nota::Transporte(rd, q, transporte);

    if (!Nulo(q, "OBSERVACOES_ADICIONAIS")) {
        linha = m.adicionais.linha;
        for (const QString& fatia : Fatias(UmaLinha(Texto(q, "OBSERVACOES_ADICIONAIS")), 42, 4))
            Imprime(rd, {linha++, m.adicionais.coluna}, fatia, m.adicionaisFontes);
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
