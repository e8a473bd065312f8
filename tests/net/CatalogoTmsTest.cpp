/*
 * Holds the catalogue of service contracts to fixed figures, runs the generator that builds
 * catalogue sources from a text file, and passes typed messages through the SOAP codec. The round
 * trips look up a descriptor in the one catalogue instance, fill an object with it, write it with
 * envelope and read it back with leResultado. Eco takes the service's place there by rewriting a
 * request into its own reply, so writer and reader must agree on one descriptor. The reply test
 * goes the other way, from literal XML to typed wrappers. The generator test starts a separate
 * program, which must already be built.
 */
#include "ContratosTms.h"
#include "integrations/tms/contratos/CatalogoTms.h"
#include "integrations/tms/contratos/ContratoTipado.h"
#include "net/soap/Codec.h"
#include "net/soap/Contrato.h"

#include "support/DocumentoFiscalXml.h"
#include "support/Golden.h"
#include "support/NFe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <map>

using namespace Qt::StringLiterals;

namespace korva::tms {
namespace {

using namespace net::soap;
using namespace contratos;

// Prefix shared by many of the short namespaces below, which are compared in the form that nsCurto
// gives.
const QString kRaiz = u"Dominio.ObjetosDeValor"_s;

const CatalogoTms& cat() { return CatalogoTms::instancia(); }

// Looks up a contract that the test takes for granted. A wrong name throws with the namespace and
// name in the text, so a mistyped table row fails its test with a clear message instead of
// dereferencing null.
const DescricaoContrato& contrato(const QString& ns, const QString& nome)
{
    const DescricaoContrato* c = cat().contrato(ns, nome);
    if (!c)
        throw std::invalid_argument(("sem contrato " + ns + " " + nome).toStdString());
    return *c;
}

// Finds the index that posicao and abertos take, by a linear search over the enumerations. The
// namespace is shortened before it is compared, so callers pass the short form. The answer is -1
// when nothing matches, and a caller that goes on to use the index as a subscript has to check for
// that first.
int indiceEnum(const QString& ns, const QString& nome)
{
    for (int i = 0; i < cat().quantasEnumeracoes(); ++i)
        if (cat().enumeracao(i).nome == nome && CatalogoTms::nsCurto(cat().enumeracao(i).ns) == ns)
            return i;
    return -1;
}

// The request of an echo of d turned into its reply: what was written is read
// back through the same descriptors.
struct Eco {
    // The operation takes one parameter "carga" of contract d and returns the same d. It keeps a
    // pointer to d, so the descriptor must outlive the Eco; the tests pass descriptors that belong
    // to the catalogue.
    explicit Eco(const DescricaoContrato& d)
        : op{u"Eco"_s, {membro(u"carga"_s, d)}, &d}
    {}
    QByteArray escreve(const std::vector<Valor>& a) const { return envelope(VersaoSoap::Soap12, op, a); }
    std::unique_ptr<Objeto> le(QByteArray xml) const
    {
        // The request's opening tags are matched as exact text, including the tempuri namespace,
        // so this needs the XML as envelope wrote it and not the output of semXmlns. "<carga" is
        // matched without its closing bracket, which keeps the attributes that follow it on the
        // renamed EcoResult. The array is taken by value, so the caller's copy stays as it was.
        xml.replace("<Eco xmlns=\"http://tempuri.org/\"><carga", "<EcoResponse xmlns=\"http://tempuri.org/\"><EcoResult");
        xml.replace("</carga></Eco>", "</EcoResult></EcoResponse>");
        return leResultado(xml, op);
    }
    DescricaoOperacao op;
};

// One argument; it stays the caller's.
std::vector<Valor> argumento(std::unique_ptr<Objeto> o)
{
    std::vector<Valor> a;
    a.push_back(Valor::objeto(std::move(o)));
    return a;
}

// The wire without its namespace declarations, to read the elements' order
// and values (the namespaces are the codec's own tests).
QByteArray semXmlns(const QByteArray& xml)
{
    // Removes only default declarations. The pattern needs "=" straight after "xmlns", so a
    // prefixed one such as xmlns:i stays, and so do i:nil attributes.
    return QString::fromUtf8(xml).remove(QRegularExpression(u" xmlns=\"[^\"]*\""_s)).toUtf8();
}

// The order of the elements named in nomes as they appear in xml.
std::vector<QByteArray> ordemNoXml(const QByteArray& xml, const std::vector<QByteArray>& nomes)
{
    std::vector<std::pair<qsizetype, QByteArray>> achados;
    for (const auto& n : nomes) {
        // Matches the whole tag name from its "<", so "Reference" is not found inside
        // "ClientReference". The second form, with a space, catches elements that carry
        // attributes, such as <Container i:nil="true"/>. A name that is not found is left out of
        // the result, so comparing the result with the full list also reveals a missing element.
        qsizetype p = xml.indexOf("<" + n + ">");
        if (p < 0)
            p = xml.indexOf("<" + n + " ");
        if (p >= 0)
            achados.emplace_back(p, n);
    }
    // The pairs sort by offset first, which turns the order of the question into the order on the
    // wire.
    std::sort(achados.begin(), achados.end());
    std::vector<QByteArray> out;
    for (const auto& [p, n] : achados)
        out.push_back(n);
    return out;
}

// Compares the loaded catalogue with totals written by hand. A change to the catalogue's source
// file that adds or drops a contract, member, enumeration or operation has to update the figures
// here on purpose.
TEST(CatalogoTmsTest, CountsAreTheFiguresOfTheServiceTables)
{
    std::map<QString, int> porNs;
    int valores = 0;
    for (int i = 0; i < cat().quantasEnumeracoes(); ++i) {
        ++porNs[CatalogoTms::nsCurto(cat().enumeracao(i).ns)];
        valores += int(cat().enumeracao(i).nomes.size());
    }
    // 104 enumerations (79 + 24 + 1), and the MDF-e service's TipoModalMDFe.
    EXPECT_EQ(cat().quantasEnumeracoes(), 105);
    EXPECT_EQ(porNs[kRaiz + u".Embarcador.Enumeradores"_s], 80);
    EXPECT_EQ(porNs[u"Dominio.Enumeradores"_s], 24);
    EXPECT_EQ(porNs[kRaiz + u".Enumerador"_s], 1);
    ASSERT_NE(cat().enumeracao(kRaiz + u".Embarcador.Enumeradores"_s, u"TipoModalMDFe"_s), nullptr);
    EXPECT_EQ(valores, 624);
    const int tipoIntegracao = indiceEnum(kRaiz + u".Embarcador.Enumeradores"_s, u"TipoIntegracao"_s);
    ASSERT_GE(tipoIntegracao, 0);
    // This enumeration names just two values, and other names are still carried as raw text, as
    // the contract test further down shows with "ParceiroNovo". The figure from abertos is checked
    // apart from the list of names.
    EXPECT_EQ(cat().enumeracao(tipoIntegracao).nomes, (QStringList{u"NaoInformada"_s, u"NaoPossuiIntegracao"_s}));
    EXPECT_EQ(cat().abertos(tipoIntegracao), 115);

    // Indexed by forma: 0 is a plain contract, 1 a reply envelope and 2 a page. Members are summed
    // for plain contracts only, so the 2256 leaves out those of envelopes and pages. In all, 227 +
    // 49 + 19 = 295 contracts are expected.
    int formas[3] = {0, 0, 0};
    int membros = 0;
    for (int i = 0; i < cat().quantosContratos(); ++i) {
        ++formas[cat().forma(i)];
        if (cat().forma(i) == 0)
            membros += int(cat().contrato(i).membros.size());
    }
    EXPECT_EQ(formas[0], 227);
    EXPECT_EQ(membros, 2256);
    // 45 envelopes and 18 pages, and the MDF-e service's four and one.
    EXPECT_EQ(formas[1], 45 + 4);
    EXPECT_EQ(formas[2], 18 + 1);
    for (const char* n : {"RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU", "RetornoOfMDFeUBGeyIFJ",
                          "RetornoOfProtocoloMDFeManualUBGeyIFJ", "RetornoOfStatusMDFeCgwIm_SdB", "PaginacaoOfMDFeUBGeyIFJ"})
        EXPECT_NE(cat().contrato(u"RUD.WebService"_s, QString::fromLatin1(n)), nullptr) << n;
    EXPECT_EQ(cat().operacoes(u"ICargas"_s).size(), 101u);
    EXPECT_EQ(cat().operacoes(u"INFe"_s).size(), 34u);
    EXPECT_EQ(cat().operacoes(u"ICTe"_s).size(), 42u);
    EXPECT_EQ(cat().operacoes(u"IMDFe"_s).size(), 11u);
    // Looks at one position as well as the size, since a list of 42 operations in another order
    // would pass the count alone.
    EXPECT_EQ(cat().operacoes(u"ICTe"_s)[3]->nome, u"BuscarCTesPorCarga"_s);

    // CargaIntegracao's members by kind.
    std::map<Especie, int> especies;
    // The map starts a kind at zero when it is first seen, and a kind that is absent also reads as
    // zero below. Enumerations and booleans are checked as one sum, so a member that moves between
    // those two kinds goes unnoticed here. The seven figures add up to 269 members.
    for (const auto& m : contrato(kRaiz + u".WebService.Carga"_s, u"CargaIntegracao"_s).membros)
        ++especies[m.especie];
    EXPECT_EQ(especies[Especie::Texto], 106);
    EXPECT_EQ(especies[Especie::Contrato], 61);
    EXPECT_EQ(especies[Especie::Enumeracao] + especies[Especie::Booleano], 45);
    EXPECT_EQ(especies[Especie::Decimal], 24);
    EXPECT_EQ(especies[Especie::Int], 21);
    EXPECT_EQ(especies[Especie::Long], 1);
    EXPECT_EQ(especies[Especie::Lista], 11);

    // The 64-bit members, and the class names, which mean a contract only
    // within their service unit.
    struct Longo {
        QString ns, contrato, membro;
    };
    // A member read as 32 bits would cut off large protocol numbers, so these three are checked by
    // name for the 64-bit kind.
    for (const Longo& l : {Longo{kRaiz + u".WebService.Carga"_s, u"CargaIntegracao"_s, u"ProtocoloCotacao"_s},
                           Longo{kRaiz + u".Embarcador.Documentos"_s, u"Documentacao"_s, u"Protocolo"_s},
                           Longo{kRaiz + u".Embarcador.CTe"_s, u"ModalAereo"_s, u"NumeroMinuta"_s}}) {
        const auto& c = contrato(l.ns, l.contrato);
        EXPECT_EQ(c.membros[size_t(c.indice(l.membro))].especie, Especie::Long) << l.contrato.toStdString();
    }
    // Compares addresses, not contents: the class name has to lead to the very descriptor that the
    // lookup by namespace gives. "Empresa3" is the Pessoas contract in "cargas" but the root
    // namespace's Empresa in "mdfe".
    EXPECT_EQ(cat().daClasse(u"cargas"_s, u"Empresa3"_s), &contrato(kRaiz + u".Embarcador.Pessoas"_s, u"Empresa"_s));
    EXPECT_EQ(cat().daClasse(u"mdfe"_s, u"Empresa3"_s), &contrato(kRaiz, u"Empresa"_s));
    EXPECT_EQ(cat().daClasse(u"cte"_s, u"CTe3"_s), &contrato(kRaiz + u".Embarcador.CTe"_s, u"CTe"_s));
    EXPECT_EQ(cat().daClasse(u"cte"_s, u"CTe4"_s), &contrato(kRaiz + u".WebService.CTe"_s, u"CTe"_s));
    EXPECT_EQ(cat().daClasse(u"mdfe"_s, u"MDFe2"_s)->membros.size(), 16u);
}

// The generator on small files: the good one builds, each fault stops it with
// its message and writes nothing.
TEST(CatalogoTmsTest, TheGeneratorStopsOnEachFaultOfTheFileWithItsMessage)
{
    // Finds the generator from the running test binary, one directory above the binary's own, so
    // the working directory does not matter. /proc/self/exe exists on Linux only.
    const QString gerador = QFileInfo(u"/proc/self/exe"_s).canonicalPath() + u"/../korva_gera_catalogo"_s;
    ASSERT_TRUE(QFileInfo::exists(gerador)) << gerador.toStdString();
    // The smallest text that uses each kind of entry. Veiculo's members stand in character-code
    // order, where capitals come before small letters: RNTC precedes Reboques and tipoMotorista
    // comes last. Booking is marked "declaracao" and follows its "ordem" numbers instead, so
    // Reference precedes ModeOfTransport. Veiculo also refers to itself through Reboques, which
    // has to resolve.
    const QByteArray bom = "enum Dominio.Enumeradores TipoX\n"
                           "  valor A\n"
                           "contrato Dominio.ObjetosDeValor.X Veiculo\n"
                           "  membro Nome texto\n"
                           "  membro RNTC texto\n"
                           "  membro Reboques lista contrato Dominio.ObjetosDeValor.X Veiculo item Veiculo\n"
                           "  membro Transportador texto\n"
                           "  membro tipoMotorista enum Dominio.Enumeradores TipoX\n"
                           "contrato Dominio.ObjetosDeValor.X Booking declaracao\n"
                           "  membro Reference texto sempre ordem 1\n"
                           "  membro ModeOfTransport int sempre ordem 2\n"
                           "pagina PaginacaoOfVeiculo lista contrato Dominio.ObjetosDeValor.X Veiculo item Veiculo\n"
                           "retorno RetornoOfPaginacaoOfVeiculo contrato RUD.WebService PaginacaoOfVeiculo\n"
                           "operacao ICargas 1 Buscar RetornoOfPaginacaoOfVeiculo\n"
                           "  parametro veiculo contrato Dominio.ObjetosDeValor.X Veiculo\n";
    // One edit of the good text and the message it must cause. An empty "de" leaves the text as it
    // is, and a null message means the generator must succeed.
    struct Caso {
        const char* nome;
        QByteArray de, para;  // the line of the good file replaced
        const char* mensagem;
    };
    const std::vector<Caso> casos = {
        {"the good file", "", "", nullptr},
        {"an unresolved reference", "  membro Nome texto\n",
         "  membro Motor contrato Dominio.ObjetosDeValor.X Motor\n  membro Nome texto\n",
         "contrato Veiculo, membro Motor: o contrato Dominio.ObjetosDeValor.X Motor não existe"},
        {"a list without its item name", "Veiculo item Veiculo\n  membro Transportador",
         "Veiculo\n  membro Transportador", "contrato Veiculo, membro Reboques: lista sem nome de item"},
        {"two members out of order", "  membro Nome texto\n  membro RNTC texto\n",
         "  membro RNTC texto\n  membro Nome texto\n", "contrato Veiculo, membro Nome: fora da ordem (depois de RNTC)"},
        {"a missing envelope payload", "retorno RetornoOfPaginacaoOfVeiculo contrato RUD.WebService PaginacaoOfVeiculo\n",
         "retorno RetornoOfPaginacaoOfVeiculo\n", "envelope RetornoOfPaginacaoOfVeiculo: sem o tipo do Objeto"},
        {"a page without its items", "pagina PaginacaoOfVeiculo lista contrato Dominio.ObjetosDeValor.X Veiculo item Veiculo\n",
         "pagina PaginacaoOfVeiculo\n", "página PaginacaoOfVeiculo: sem o tipo dos Itens"},
        {"a repeated contract", "contrato Dominio.ObjetosDeValor.X Booking declaracao\n",
         "contrato Dominio.ObjetosDeValor.X Veiculo\ncontrato Dominio.ObjetosDeValor.X Booking declaracao\n",
         "contrato Dominio.ObjetosDeValor.X Veiculo repetido"},
        {"a Booking member out of declaration order",
         "  membro Reference texto sempre ordem 1\n  membro ModeOfTransport int sempre ordem 2\n",
         "  membro ModeOfTransport int sempre ordem 2\n  membro Reference texto sempre ordem 1\n",
         "contrato Booking, membro ModeOfTransport: fora da ordem de declaração (ordem 2 na posição 1)"},
        {"an operation naming an unknown type", "  parametro veiculo contrato Dominio.ObjetosDeValor.X Veiculo\n",
         "  parametro veiculo contrato Dominio.ObjetosDeValor.X Carro\n",
         "operação ICargas.Buscar, parâmetro veiculo: o contrato Dominio.ObjetosDeValor.X Carro não existe"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A new directory for each case, so the check that nothing was written cannot be upset by
        // the output of an earlier case. It is deleted when the case ends.
        QTemporaryDir dir;
        QByteArray texto = bom;
        if (!c.de.isEmpty()) {
            // Without this, a row whose "de" no longer occurs in the good text would run the
            // unchanged file and test nothing of its fault.
            ASSERT_TRUE(texto.contains(c.de));
            // Replaces every occurrence, so "de" has to be long enough to hit one place. The row
            // for the missing item name takes in the start of the Transportador line for this
            // reason: the "pagina" line also ends in "Veiculo item Veiculo".
            texto.replace(c.de, c.para);
        }
        QFile f(dir.filePath(u"catalogo.txt"_s));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texto);
        // Closed before the process starts, so that the buffered text is on disk when the
        // generator opens the file.
        f.close();
        QProcess p;
        p.start(gerador, {f.fileName(), dir.path()});
        // Waits at most 30000 ms, so a generator that hangs fails the test instead of blocking the
        // run.
        ASSERT_TRUE(p.waitForFinished(30000));
        const QString erro = QString::fromUtf8(p.readAllStandardError());
        if (!c.mensagem) {
            EXPECT_EQ(p.exitCode(), 0) << erro.toStdString();
            EXPECT_TRUE(QFile::exists(dir.filePath(u"LinhasCatalogo.cpp"_s)));
            EXPECT_TRUE(QFile::exists(dir.filePath(u"ContratosTms.h"_s)));
        } else {
            EXPECT_EQ(p.exitCode(), 1);
            // Looks for the message within the error output, so a prefix such as a file name or
            // line number does not matter.
            EXPECT_TRUE(erro.contains(QString::fromUtf8(c.mensagem))) << erro.toStdString();
            EXPECT_FALSE(QFile::exists(dir.filePath(u"LinhasCatalogo.cpp"_s)));
        }
    }
    // The reviewed file itself builds.
    QTemporaryDir dir;
    QProcess p;
    p.start(gerador, {test::sourceDir() + u"/src/integrations/tms/contratos/catalogo.txt"_s, dir.path()});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
}

// Builds a party with a full address around the four values that differ between sender and
// recipient. The city is finished first and moved into the address, and the address into the
// person, so changes to "l" or "e" after their move would not reach the result.
Pessoa pessoa(const QString& cnpjCpf, const QString& razao, const QString& cidade, qint32 ibge)
{
    Localidade l;
    l.setDescricao(cidade);
    l.setIBGE(ibge);
    Endereco e;
    e.setCidade(std::move(l));
    e.setBairro(u"Centro"_s);
    e.setCEP(u"79002000"_s);
    e.setInscricaoEstadual(u"283456789"_s);
    e.setLogradouro(u"Rua 14 de Julho"_s);
    e.setNumero(u"1500"_s);
    Pessoa p;
    p.setEndereco(std::move(e));
    p.setCPFCNPJ(cnpjCpf);
    p.setRGIE(u"283456789"_s);
    p.setRazaoSocial(razao);
    return p;
}

// Tractor and trailers come from here and differ only in plate and vehicle type. Trailers are
// added by the caller, since they are vehicles too.
Veiculo veiculo(const QString& placa, const QString& tipo)
{
    Veiculo v;
    v.setAtivo(true);
    v.setTipoVeiculo(tipo);
    v.setTipoRodado(u"Truck"_s);
    v.setTipoCarroceria(u"FechadaBau"_s);
    v.setTipoPropriedadeVeiculo(u"Proprio"_s);
    v.setPlaca(placa);
    v.setRenavam(u"00123456789"_s);
    v.setRNTC(u"12345678"_s);
    v.setCapacidadeKG(27000);
    v.setUF(u"MS"_s);
    ModeloVeicular m;
    m.setCodigoIntegracao(u"CARRETA"_s);
    m.setDescricao(u"Carreta 3 eixos"_s);
    m.setTipoModeloVeicular(u"Reboque"_s);
    v.setModeloVeicular(std::move(m));
    return v;
}

// Sets exactly thirteen members, a number the golden test counts again through atribuido. Adding
// or removing a setter here changes that count and the golden file.
Produto produto(const QString& codigo, const QString& descricao, double quantidade, double unitario)
{
    Produto p;
    p.setCodigoProduto(codigo);
    p.setDescricaoProduto(descricao);
    p.setCodigoGrupoProduto(u"10"_s);
    p.setDescricaoGrupoProduto(u"Cortes bovinos"_s);
    p.setAltura(0);
    p.setLargura(0);
    p.setMetroCubito(0);
    p.setPesoLiquidoUnitario(1);
    p.setPesoUnitario(1.02);
    p.setQuantidade(quantidade);
    p.setUnidadeMedida(u"KG"_s);
    p.setValorUnitario(unitario);
    // An empty list still counts as assigned, as do the zeros above: it is the thirteenth member
    // in the count.
    p.setProdutoLotes({});
    return p;
}

// One invoice's load message as the load-integration screen fills it: sender,
// a recipient abroad, carrier, branch, one driver, the vehicle with two
// trailers, two products, operation and load types, the closing switch.
CargaIntegracao cargaDaNota()
{
    CargaIntegracao c;
    // Abroad: no CPF or CNPJ.
    Pessoa dest = pessoa(QString(), u"Frigorífico del Sur S.A."_s, u"Asunción"_s, 9999999);
    dest.setCodigoAtividade(3);
    dest.setNumeroCartaoCIOT(QString());
    dest.setTipoPessoa(u"Juridica"_s);
    dest.setClienteExterior(true);
    c.setDestinatario(std::move(dest));
    Filial f;
    f.setCodigoIntegracao(u"0001"_s);
    c.setFilial(std::move(f));
    Motorista m;
    m.setCPF(test::cpfDe(u"529982247"_s));
    Lista motoristas;
    // solta() hands the wrapper's object over to the list, so "m" is not used after this. Products
    // and trailers below enter their lists the same way.
    motoristas.push_back(Valor::objeto(m.solta()));
    c.setMotoristas(std::move(motoristas));
    c.setNumeroCarga(u"1093"_s);
    c.setNumeroPedidoEmbarcador(u"40021"_s);
    c.setPesoBruto(2040.5);
    // Agrees with the products below: 1200 + 800 units at a net unit weight of 1 make 2000.
    c.setPesoLiquido(2000);
    c.setTipoPagamento(u"Pago"_s);
    c.setTipoTomador(u"Remetente"_s);
    Pessoa rem = pessoa(test::cnpjDe(u"112223330001"_s), u"Korva Alimentos Ltda"_s, u"Campo Grande"_s, 5002704);
    rem.setAtualizarEnderecoPessoa(true);
    rem.setCodigoAtividade(2);
    rem.setNumeroCartaoCIOT(u"0"_s);
    rem.setNomeFantasia(u"Korva"_s);
    rem.setTipoPessoa(u"Juridica"_s);
    c.setRemetente(std::move(rem));
    c.setOrdemEntrega(1);
    c.setDistancia(1290);
    Lista produtos;
    produtos.push_back(Valor::objeto(produto(u"1020"_s, u"Picanha maturada"_s, 1200, 58.9).solta()));
    produtos.push_back(Valor::objeto(produto(u"1044"_s, u"Contrafilé"_s, 800, 41.35).solta()));
    c.setProdutos(std::move(produtos));
    TipoOperacao op;
    op.setCodigoIntegracao(u"EXP"_s);
    op.setDescricao(u"Exportação"_s);
    c.setTipoOperacao(std::move(op));
    TipoCargaEmbarcador tc;
    tc.setCodigoIntegracao(u"RESF"_s);
    tc.setDescricao(u"Carga resfriada"_s);
    c.setTipoCargaEmbarcador(std::move(tc));
    Empresa t;
    Endereco te;
    Localidade tl;
    tl.setDescricao(u"Dourados"_s);
    tl.setIBGE(5003702);
    te.setCidade(std::move(tl));
    te.setLogradouro(u"Av. Marcelino Pires"_s);
    t.setEndereco(std::move(te));
    t.setCNPJ(test::cnpjDe(u"445556660001"_s));
    t.setLiberacaoParaPagamentoAutomatico(true);
    t.setNomeFantasia(u"Trans Dourados"_s);
    t.setRNTRC(u"87654321"_s);
    t.setRazaoSocial(u"Transportes Dourados Ltda"_s);
    c.setTransportadoraEmitente(std::move(t));
    Veiculo v = veiculo(u"ABC1D23"_s, u"Tracao"_s);
    Lista reboques;
    reboques.push_back(Valor::objeto(veiculo(u"REB1A11"_s, u"Reboque"_s).solta()));
    reboques.push_back(Valor::objeto(veiculo(u"REB2B22"_s, u"Reboque"_s).solta()));
    // The trailers go into the vehicle before the vehicle is moved into the load. After that move
    // a change to "v" would not reach the message.
    v.setReboques(std::move(reboques));
    c.setVeiculo(std::move(v));
    ModeloVeicular mv;
    mv.setCodigoIntegracao(u"CARRETA"_s);
    c.setModeloVeicular(std::move(mv));
    c.setFecharCargaAutomaticamente(true);
    return c;
}

// Sends one filled load down two paths. The real operation's request is compared with a stored
// file, which fixes the exact text, and the echo shows that the same object survives writing and
// reading.
TEST(CatalogoTmsTest, ALoadMessageFilledAsTheScreenFillsItIsTheGoldenRequestAndReadsBackTreeForTree)
{
    const DescricaoOperacao* op = cat().operacao(u"ICargas"_s, u"AdicionarCarga"_s);
    ASSERT_NE(op, nullptr);
    EXPECT_EQ(op->resultado->nome, u"RetornoOfProtocolosVQbIXuKl"_s);
    // The vector owns the message from here on, and both envelopes are written from it. The typed
    // wrapper on the next line is built over that same object.
    const auto a = argumento(cargaDaNota().solta());
    const CargaIntegracao c(*a[0].objeto());
    // The stored request is SOAP 1.1, while Eco writes SOAP 1.2, so this test covers both
    // versions.
    test::expectGoldenIn(test::sourceDir() + u"/tests/net/golden"_s, u"tms_adicionar_carga.xml"_s,
                         envelope(VersaoSoap::Soap11, *op, a));
    const Eco eco(c.descricao());
    const QByteArray xml = eco.escreve(a);
    // Each product with its thirteen members, in the order's namespace; the
    // trailers inside the vehicle.
    EXPECT_EQ(semXmlns(xml).count("<Produto>"), 2);
    // Checked on the untouched XML because the namespace is the point here. The count above needs
    // the stripped form, as the bare text "<Produto>" does not occur where the tag carries xmlns.
    EXPECT_TRUE(xml.contains("<Produto xmlns=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pedido\">"));
    const Lista& ps = c.Produtos();
    ASSERT_EQ(ps.size(), 2u);
    for (const Valor& v : ps) {
        const Produto p(*v.objeto());
        // Adds up the true answers of atribuido over the contract's members, so members that were
        // never set are not counted.
        int marcados = 0;
        for (size_t i = 0; i < p.descricao().membros.size(); ++i)
            marcados += p.objeto().atribuido(int(i));
        EXPECT_EQ(marcados, 13);
    }
    EXPECT_EQ(c.Veiculo()->Reboques().size(), 2u);
    EXPECT_EQ(c.Destinatario()->ClienteExterior(), true);
    // Assigned and unassigned members are told apart by the "has" methods, not by their values:
    // the switch was set in cargaDaNota, while the quotation protocol was not.
    EXPECT_TRUE(c.hasFecharCargaAutomaticamente());
    EXPECT_FALSE(c.hasProtocoloCotacao());

    auto lido = eco.le(xml);
    ASSERT_NE(lido, nullptr);
    // Compares the whole tree, so an element that is lost, altered or wrongly read at some depth
    // shows up here even if the single checks below do not look at it.
    EXPECT_TRUE(*lido == c.objeto());
    const CargaIntegracao l(*lido);
    EXPECT_EQ(l.Veiculo()->Reboques().size(), 2u);
    EXPECT_EQ(l.Remetente()->Endereco()->Cidade()->IBGE(), 5002704);
    EXPECT_EQ(l.TipoTomador(), u"Remetente"_s);
}

// Irregular corners of the catalogue, each written and read back.
TEST(CatalogoTmsTest, IrregularContractsTravelAsTheServiceSpellsThem)
{
    const QString carga = kRaiz + u".WebService.Carga"_s;
    // One contract, how to fill it, and what the XML must show. "contem" holds fragments that must
    // occur, "ordem" the element names in wire order; an empty "ordem" skips that check.
    struct Caso {
        const char* nome;
        QString ns, contrato;
        std::function<void(Objeto&)> monta;
        std::vector<QByteArray> contem;
        std::vector<QByteArray> ordem;  // elements in this order on the wire
    };
    // Returns a filler that sets a single enumeration member. The pointers are copied into the
    // closure and outlive this call, since the rows pass string literals.
    const auto enumerado = [](const char* m, const char* v) {
        return [=](Objeto& o) { o.atribui(QString::fromLatin1(m), Valor::enumerado(QString::fromUtf8(v))); };
    };
    // A chain of n objects through the member m, the last with Descricao d.
    const std::function<std::unique_ptr<Objeto>(const DescricaoContrato&, const char*, int)> cadeia =
        [&](const DescricaoContrato& d, const char* m, int n) {
            // Declared as std::function because the lambda calls itself by name, which an auto
            // variable could not do inside its own initialiser. The object for n holds the one for
            // n - 1, and n = 1 ends the chain.
            auto o = std::make_unique<Objeto>(d);
            if (n > 1) {
                // The link member may be a list, as a vehicle's Reboques, or a single contract.
                // The descriptor decides which of the two is built, so one helper serves both.
                if (o->descricao().membros[size_t(d.indice(QString::fromLatin1(m)))].especie == Especie::Lista) {
                    Lista l;
                    l.push_back(Valor::objeto(cadeia(d, m, n - 1)));
                    o->atribui(QString::fromLatin1(m), Valor::lista(std::move(l)));
                } else {
                    o->atribui(QString::fromLatin1(m), Valor::objeto(cadeia(d, m, n - 1)));
                }
            }
            // Each level gets a text, not just the innermost: Placa where the contract has that
            // member, otherwise Descricao. In a chain of three the outer object says "nível 3" and
            // the deepest "nível 1".
            o->atribui(d.indice(u"Placa"_s) >= 0 ? u"Placa"_s : u"Descricao"_s, Valor::texto(u"nível "_s + QString::number(n)));
            return o;
        };
    // Rows for spellings and shapes that a tidy-up would easily break. Booking with nothing
    // assigned still writes its elements, nil for Container and 0 for ModeOfTransport. The 64-bit
    // row uses 2^40 + 1 = 1099511627777, which does not fit in 32 bits, and the added one shows
    // that the low digits survive.
    const std::vector<Caso> casos = {
        {"Booking goes whole and in its declared order, nothing assigned", carga, u"Booking"_s, [](Objeto&) {},
         {"<ProtocolReferenceIntegration i:nil=\"true\"/>", "<ModeOfTransport>0</ModeOfTransport>", "<Container i:nil=\"true\"/>"},
         {"ProtocolReferenceIntegration", "ClientReference", "Reference", "ModeOfTransport", "TypeOfTransport", "Status",
          "Portage", "Container"}},
        {"Poupança keeps its cedilla", kRaiz + u".Embarcador.Pessoas"_s, u"DadosBancarios"_s,
         enumerado("TipoContaBanco", "Poupança"), {"<TipoContaBanco>Poupança</TipoContaBanco>"}, {}},
        {"todos in lower case", kRaiz + u".Embarcador.Pessoas"_s, u"Pessoa"_s,
         enumerado("ParametroRateioFormulaExclusivo", "todos"),
         {"<ParametroRateioFormulaExclusivo>todos</ParametroRateioFormulaExclusivo>"}, {}},
        {"TODOS in capitals", kRaiz + u".Embarcador.Frete"_s, u"Componente"_s, enumerado("TipoComponenteFrete", "TODOS"),
         {"<TipoComponenteFrete>TODOS</TipoComponenteFrete>"}, {}},
        {"PendeciaDocumentos as spelt", carga, u"CargaSituacao"_s, enumerado("SituacaoCarga", "PendeciaDocumentos"),
         {"<SituacaoCarga>PendeciaDocumentos</SituacaoCarga>"}, {}},
        {"AgAprovocao as spelt", kRaiz + u".Embarcador.NFe"_s, u"Canhoto"_s,
         enumerado("SituacaoDigitalizacaoCanhoto", "AgAprovocao"),
         {"<SituacaoDigitalizacaoCanhoto>AgAprovocao</SituacaoDigitalizacaoCanhoto>"}, {}},
        {"the ports of passage by name, Cinco to Um", kRaiz + u".Embarcador.CTe"_s, u"InformacaoModal"_s,
         [](Objeto& o) {
             // Values follow the order of assignment: Um gets 1, Cinco 5, PortoOrigem 6 and
             // PortoDestino 7. The wire order differs from it, with PortoDestino first and Cinco,
             // Dois, Quatro, Tres, Um by name, so the order comes from the descriptor and not from
             // the calls.
             int n = 1;
             for (const char* p : {"PortoPassagemUm", "PortoPassagemDois", "PortoPassagemTres", "PortoPassagemQuatro",
                                   "PortoPassagemCinco", "PortoOrigem", "PortoDestino"})
                 o.atribui(QString::fromLatin1(p), Valor::inteiro(n++));
         },
         {"<PortoPassagemCinco>5</PortoPassagemCinco>"},
         {"PortoDestino", "PortoOrigem", "PortoPassagemCinco", "PortoPassagemDois", "PortoPassagemQuatro",
          "PortoPassagemTres", "PortoPassagemUm"}},
        {"a 64-bit protocol", kRaiz + u".Embarcador.Documentos"_s, u"Documentacao"_s,
         [](Objeto& o) { o.atribui(u"Protocolo"_s, Valor::longo((qint64(1) << 40) + 1)); },
         {"<Protocolo>1099511627777</Protocolo>"}, {}},
        {"an any member", kRaiz + u".Embarcador.Frete"_s, u"FreteRota"_s,
         [](Objeto& o) { o.atribui(u"rotaSemFrete"_s, Valor::qualquer(u"sem frete"_s)); },
         {"<rotaSemFrete>sem frete</rotaSemFrete>"}, {}},
        {"a list of any", kRaiz, u"Cliente"_s,
         [](Objeto& o) {
             Lista l;
             l.push_back(Valor::qualquer(u"Campo Grande"_s));
             l.push_back(Valor::qualquer(u"Dourados"_s));
             o.atribui(u"Cidades"_s, Valor::lista(std::move(l)));
         },
         {"<Cidades><anyType>Campo Grande</anyType><anyType>Dourados</anyType></Cidades>"}, {}},
        {"an unknown TipoIntegracao name kept raw", carga, u"ValePedagio"_s,
         enumerado("TipoIntegradora", "ParceiroNovo"), {"<TipoIntegradora>ParceiroNovo</TipoIntegradora>"}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const DescricaoContrato& d = contrato(c.ns, c.contrato);
        auto novo = std::make_unique<Objeto>(d);
        c.monta(*novo);
        const auto a = argumento(std::move(novo));
        const Objeto& o = *a[0].objeto();
        const Eco eco(d);
        const QByteArray xml = eco.escreve(a);
        // Fragments and order are checked on the stripped copy, where tags are bare. Reading back
        // below uses the original, which still has the namespaces that Eco's rewriting looks for.
        const QByteArray semNs = semXmlns(xml);
        for (const QByteArray& t : c.contem)
            EXPECT_TRUE(semNs.contains(t)) << t.toStdString() << "\n" << semNs.toStdString();
        if (!c.ordem.empty()) {
            // Equal lists mean both that each named element is present and that they come in this
            // order.
            EXPECT_EQ(ordemNoXml(semNs, c.ordem), c.ordem);
        }
        auto lido = eco.le(xml);
        ASSERT_NE(lido, nullptr);
        EXPECT_TRUE(*lido == o);
    }
    // Three deep through themselves: the trailer of a trailer, the border's
    // other side's other side.
    for (const auto& [ns, nome, membro] : {std::tuple{kRaiz + u".Embarcador.Frota"_s, u"Veiculo"_s, "Reboques"},
                                           std::tuple{kRaiz + u".Embarcador.Logistica"_s, u"Fronteira"_s, "FronteiraOutroLado"}}) {
        SCOPED_TRACE(nome.toStdString());
        const DescricaoContrato& d = contrato(ns, nome);
        const auto a = argumento(cadeia(d, membro, 3));
        const Eco eco(d);
        const QByteArray xml = eco.escreve(a);
        // "nível 1" belongs to the innermost object, so finding it shows that the writer went all
        // three levels down. The comparison after it shows the same for the reader.
        EXPECT_TRUE(xml.contains("nível 1")) << xml.toStdString();
        auto lido = eco.le(xml);
        ASSERT_NE(lido, nullptr);
        EXPECT_TRUE(*lido == *a[0].objeto());
    }
    // The recursion through a third contract resolves to the same descriptor.
    const auto& pessoa = contrato(kRaiz + u".Embarcador.Pessoas"_s, u"Pessoa"_s);
    // Follows Pessoa to DadosBancarios and from there to PortadorConta, which must point at the
    // same Pessoa descriptor and not at a copy. The descriptors thus form a cycle, and code that
    // walks them without an object to limit it needs its own stop.
    const auto& dados = *pessoa.membros[size_t(pessoa.indice(u"DadosBancarios"_s))].contrato;
    EXPECT_EQ(dados.membros[size_t(dados.indice(u"PortadorConta"_s))].contrato, &pessoa);
    // Names differ by case only as the service has them.
    const int rateio = indiceEnum(kRaiz + u".Embarcador.Enumeradores"_s, u"ParametroRateioFormula"_s);
    const int componente = indiceEnum(kRaiz + u".Embarcador.Enumeradores"_s, u"TipoComponenteFrete"_s);
    EXPECT_EQ(cat().posicao(rateio, u"todos"_s), 0);
    EXPECT_EQ(cat().posicao(rateio, u"TODOS"_s), -1);
    EXPECT_EQ(cat().posicao(componente, u"TODOS"_s), 0);
    EXPECT_EQ(cat().posicao(componente, u"Todos"_s), -1);
    // A raw name reads back with no position, a named one with its own.
    const int tipoIntegracao = indiceEnum(kRaiz + u".Embarcador.Enumeradores"_s, u"TipoIntegracao"_s);
    // -1 does not mean that the name is refused. "ParceiroNovo" made the round trip above as raw
    // text, so callers must be ready for a name without a position.
    EXPECT_EQ(cat().posicao(tipoIntegracao, u"ParceiroNovo"_s), -1);
    EXPECT_EQ(cat().posicao(tipoIntegracao, u"NaoPossuiIntegracao"_s), 1);
}

// Replies as the service writes them (prefixed namespaces), read through the
// catalogue's operations and the typed envelopes.
TEST(CatalogoTmsTest, RepliesReadThroughTheTypedEnvelopes)
{
    // Shared opening and closing of the replies below, a SOAP 1.1 envelope with the "s" prefix.
    // The requests use default namespaces instead, so these texts show that the reader goes by
    // namespace and not by prefix.
    const QByteArray inicio = "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>";
    const QByteArray fim = "</s:Body></s:Envelope>";
    const QByteArray rud = "xmlns:a=\"http://schemas.datacontract.org/2004/07/RUD.WebService\" "
                           "xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\"";
    // Generated once and used both in the XML and in the check, so the two cannot drift apart.
    const QString chave = test::chaveAcesso(50, QDate(2026, 12, 30), test::cnpjDe(u"445556660001"_s), 57, 1, 15, 1, 12345678);

    const DescricaoOperacao* busca = cat().operacao(u"ICTe"_s, u"BuscarCTesPorCarga"_s);
    ASSERT_NE(busca, nullptr);
    const QByteArray pagina =
        inicio + "<BuscarCTesPorCargaResponse xmlns=\"http://tempuri.org/\"><BuscarCTesPorCargaResult " + rud
        + "><a:CodigoMensagem>200</a:CodigoMensagem><a:DataRetorno>30/12/2026 10:00:00</a:DataRetorno>"
          "<a:Mensagem>Consulta realizada</a:Mensagem><a:Objeto><a:Itens "
          "xmlns:b=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.CTe\"><b:CTe><b:Chave>"
        + chave.toUtf8()
        + "</b:Chave><b:Numero>15</b:Numero><b:SituacaoCTeSefaz>Cancelada</b:SituacaoCTeSefaz></b:CTe></a:Itens>"
          "<a:NumeroTotalDeRegistro>3</a:NumeroTotalDeRegistro></a:Objeto><a:Status>true</a:Status>"
          "</BuscarCTesPorCargaResult></BuscarCTesPorCargaResponse>"
        + fim;
    // The type argument has to match what the operation returns: an envelope around a page of CTe.
    // The page and item taken from it below are views into this reply, so "r" has to stay alive
    // while they are used.
    const Retorno<Paginacao<CTe>> r(leResultado(pagina, *busca));
    EXPECT_EQ(r.CodigoMensagem(), 200);
    EXPECT_EQ(r.Mensagem(), u"Consulta realizada"_s);
    const auto p = r.Objeto();
    ASSERT_TRUE(p.has_value());
    // The total comes from the service and is not the length of this page: it says 3 while the
    // page carries one item.
    EXPECT_EQ(p->NumeroTotalDeRegistro(), 3);
    ASSERT_EQ(p->quantidade(), 1);
    const auto cte = p->item(0);
    ASSERT_TRUE(cte.has_value());
    EXPECT_EQ(cte->Chave(), chave);
    EXPECT_EQ(cte->Numero(), 15);
    EXPECT_EQ(posicaoSituacaoCTeSefaz(cte->SituacaoCTeSefaz()), 1);
    // An element missing from the reply reads as zero, so only hasSerie tells "not sent" from a
    // real 0. A missing list reads as empty in the same way.
    EXPECT_FALSE(cte->hasSerie());
    EXPECT_EQ(cte->Serie(), 0);
    EXPECT_TRUE(cte->ProtocolosDePedidos().empty());
    // A reply is only read: its views refuse setters and have nothing to hand over.
    auto vista = p->item(0);
    // A view does not own its object, so changing it or giving it away is a logic error. The check
    // after the two calls shows that the failed setter left the number at 15.
    EXPECT_THROW(vista->setNumero(16), std::logic_error);
    EXPECT_THROW(vista->solta(), std::logic_error);
    EXPECT_EQ(cte->Numero(), 15);

    // The load's protocols; a reply without Objeto gives none.
    const DescricaoOperacao* adiciona = cat().operacao(u"ICargas"_s, u"AdicionarCarga"_s);
    const QByteArray protocolos =
        inicio + "<AdicionarCargaResponse xmlns=\"http://tempuri.org/\"><AdicionarCargaResult " + rud
        + "><a:CodigoMensagem>200</a:CodigoMensagem><a:Objeto "
          "xmlns:b=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga\">"
          "<b:protocoloIntegracaoCarga>7001</b:protocoloIntegracaoCarga>"
          "<b:protocoloIntegracaoPedido>9001</b:protocoloIntegracaoPedido></a:Objeto>"
          "</AdicionarCargaResult></AdicionarCargaResponse>"
        + fim;
    const Retorno<Protocolos> rp(leResultado(protocolos, *adiciona));
    ASSERT_TRUE(rp.Objeto().has_value());
    EXPECT_EQ(rp.Objeto()->protocoloIntegracaoCarga(), 7001);
    EXPECT_EQ(rp.Objeto()->protocoloIntegracaoPedido(), 9001);
    QByteArray semObjeto = protocolos;
    // Cuts from the opening "<a:Objeto" through the closing tag, whose "</a:Objeto>" is 11
    // characters long. The offsets are worked out before replace changes the text. The closing tag
    // does not match the first search because of its slash.
    semObjeto.replace(semObjeto.indexOf("<a:Objeto"), semObjeto.indexOf("</a:Objeto>") + 11 - semObjeto.indexOf("<a:Objeto"), "");
    const Retorno<Protocolos> vazio(leResultado(semObjeto, *adiciona));
    // An absent payload is an empty optional, not a Protocolos full of zeros, so callers must test
    // Objeto() before they dereference it.
    EXPECT_FALSE(vazio.hasObjeto());
    EXPECT_FALSE(vazio.Objeto().has_value());

    // An enumeration payload by name and position.
    const DescricaoOperacao* cancela = cat().operacao(u"ICargas"_s, u"SolicitarCancelamentoDaCarga"_s);
    const QByteArray cancelamento =
        inicio + "<SolicitarCancelamentoDaCargaResponse xmlns=\"http://tempuri.org/\"><SolicitarCancelamentoDaCargaResult "
        + rud + "><a:CodigoMensagem>200</a:CodigoMensagem><a:Objeto>AguardandoAprovacao</a:Objeto>"
                "</SolicitarCancelamentoDaCargaResult></SolicitarCancelamentoDaCargaResponse>"
        + fim;
    // An enumeration payload is typed as QString: the envelope yields the name, and the position
    // is looked up separately.
    const Retorno<QString> rc(leResultado(cancelamento, *cancela));
    EXPECT_EQ(rc.Objeto(), u"AguardandoAprovacao"_s);
    // Fourth name in its table, counted from zero.
    EXPECT_EQ(posicaoRetornoSolicitacaoCancelamento(*rc.Objeto()), 3);
    // A reply read under another envelope's wrapper is refused.
    EXPECT_THROW(Protocolos(*r.objeto().valor(u"Objeto"_s).objeto()), std::invalid_argument);
}

// The three enumerations callers read by position, against their tables.
TEST(CatalogoTmsTest, PositionalEnumerationsAnswerTheirTablesPositions)
{
    // Pairs the two free functions of an enumeration with the names in their expected order, so
    // one loop can check both directions. Inserting a name in the middle of a table shifts the
    // positions after it and changes the answer for callers that compare numbers.
    struct Caso {
        const char* nome;
        std::function<int(const QString&)> posicao;
        std::function<QString(int)> nome_;
        QStringList tabela;
    };
    const std::vector<Caso> casos = {
        {"SituacaoCTeSefaz", posicaoSituacaoCTeSefaz, nomeSituacaoCTeSefaz,
         {u"Autorizada"_s, u"Cancelada"_s, u"Denegada"_s, u"Rejeitada"_s, u"Pendente"_s, u"Enviada"_s, u"Inutilizada"_s,
          u"EmDigitacao"_s, u"EmCancelamento"_s, u"EmInutilizacao"_s, u"Anulado"_s, u"AguardandoAssinatura"_s,
          u"AguardandoAssinaturaCancelamento"_s, u"AguardandoAssinaturaInutilizacao"_s, u"AguardandoEmissaoEmail"_s,
          u"AguardandoNFSe"_s, u"ContingenciaFSDA"_s, u"AnuladoGerencialmente"_s}},
        {"StatusMDFe", posicaoStatusMDFe, nomeStatusMDFe,
         {u"Todos"_s, u"EmDigitacao"_s, u"Pendente"_s, u"Enviado"_s, u"Autorizado"_s, u"EmEncerramento"_s, u"Encerrado"_s,
          u"EmCancelamento"_s, u"Cancelado"_s, u"Rejeicao"_s, u"EmitidoContingencia"_s, u"AguardandoCompraValePedagio"_s,
          u"EventoInclusaoMotoristaEnviado"_s}},
        {"RetornoSolicitacaoCancelamento", posicaoRetornoSolicitacaoCancelamento, nomeRetornoSolicitacaoCancelamento,
         {u"Cancelada"_s, u"EmCancelamento"_s, u"CancelamentoRejeitado"_s, u"AguardandoAprovacao"_s}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        for (int i = 0; i < c.tabela.size(); ++i) {
            EXPECT_EQ(c.posicao(c.tabela[i]), i) << c.tabela[i].toStdString();
            EXPECT_EQ(c.nome_(i), c.tabela[i]);
        }
        // One past the last position must give an empty name, which also catches a table that has
        // grown at its end without this test.
        EXPECT_EQ(c.nome_(int(c.tabela.size())), QString());
        EXPECT_EQ(c.posicao(u"Desconhecido"_s), -1);
    }
    // A reply's status reads its position through the typed wrapper.
    MDFe m;
    EXPECT_EQ(posicaoStatusMDFe(m.StatusMDFe()), 0);
    m.setStatusMDFe(u"Encerrado"_s);
    EXPECT_EQ(posicaoStatusMDFe(m.StatusMDFe()), 6);
}

} // namespace
} // namespace korva::tms
