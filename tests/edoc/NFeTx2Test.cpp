/*
 * Checks the writer that turns a stored NF-e into tx2 lines, along with the lot posted to the
 * manager, the centre's form and the taxable-unit setting. A test seeds rows through DadosNFe, has
 * escreve run EscritorNFeTx2 on the note's id, and compares lines, log or exception with what it
 * expects. The fixture holds the shared state: a pinned server date, the current company and the
 * ids of the seeded parties. The writer is handed just the id, so rows have to be changed before
 * escreve runs.
 */
#include "edoc/nfe/U_eDoc_NFe.h"

#include "edoc/U_eDoc.h"

#include "core/Excecao.h"
#include "db/Query.h"
#include "db/Session.h"
#include "edoc/U_eDoc_Manager.h"
#include "edoc/U_eDoc_Tx2.h"
#include "support/ConfiguracaoTeste.h"
#include "support/FakeDocumentManager.h"
#include "support/Golden.h"
#include "support/NFe.h"
#include "support/TestDatabase.h"
#include "ui/Abort.h"

#include <QComboBox>
#include <QCryptographicHash>
#include <QLabel>
#include <QTextEdit>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace korva {
namespace {

using test::Campos;
using test::operator+;
using test::FakeDocumentManager;

// The fake is built with these credentials and the manager is configured from the same grupo, user
// and password, so the two sides agree. The CNPJ is punctuated here but reaches configura as bare
// digits, and the lot test expects the fake to take the lot all the same.
const FakeDocumentManager::Credentials kManagerTx2{u"grupo"_s, u"11.222.333/0001-81"_s, u"manager"_s, u"segredo"_s};
// The document's key and the keys it refers to, as the authority composes them.
const QString kChave = test::chaveAcesso(35, QDate(2026, 12, 17), u"11222333000181"_s, 55, 1, 123, 1, 10000123);
// In the standard layout a key has 44 digits; here state 35, year and month 2611, the 14-digit
// CNPJ, model 55, series 001, number 000000456, emission type 1, code 10000456 and a check digit.
// The day of the date is not part of it.
const QString kChaveDevolvida =
    test::chaveAcesso(35, QDate(2026, 11, 20), u"55666777000181"_s, 55, 1, 456, 1, 10000456);
// documento ties this key to the export of item 2 as chave_acesso_entrada. It has to differ from
// kChaveDevolvida for the golden text to tell the two references apart.
const QString kChaveEntrada = test::chaveAcesso(35, QDate(2026, 12, 2), u"99888777000100"_s, 55, 1, 987, 1, 10000987);
// Enters the configuration as UTF-8 and the expected hash as Latin-1. The two encodings give the
// same bytes as long as the code is plain ASCII, so keep it so if it changes.
const QString kCodigoCSRT = u"G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO"_s;

// Midnight matters where a date decides whether a note is in force: dia(2027, 3, 1) is already
// past at 08:00 of that day, so the first day itself counts.
QDateTime dia(int a, int m, int d) { return QDateTime(QDate(a, m, d), QTime(0, 0)); }

// A layout-4.00 NF-e of one company, written with the lines the tests look at.
// The server's clock is 17/12/2026 10:00; the intermediary note (1.10) and
// the hash note (2020.005 1.20) are in force in production.
class NFeTx2Test : public test::DbTest {
protected:
    // The order is fixed: the base class goes first because DadosNFe is built on session(), and
    // novaEmpresa goes last because it seeds through d.
    void SetUp() override
    {
        DbTest::SetUp();
        m_dados = std::make_unique<test::DadosNFe>(session());
        d = m_dados.get();
        m_config = std::make_unique<test::ConfiguracaoTeste>("[edoc]\ncodigo_csrt=" + kCodigoCSRT.toUtf8() + "\n");
        // A fatal failure in SetUp makes googletest skip the test body, so no test runs without
        // the security code configured. TearDown still runs.
        ASSERT_TRUE(m_config->valida());
        // The last argument, false, makes the setting last for the session and not just for the
        // current transaction, so later statements still read it. A test may move the date, as the
        // payment-code test does, since the next SetUp pins it again.
        exec(u"SELECT set_config('korva.data_servidor', '2026-12-17 10:00:00', false)"_s);
        novaEmpresa();
    }

    // A company of its own: layout 4.00, production, the notes in force.
    void novaEmpresa()
    {
        // Overwrites m_empresa, so documents seeded from here on belong to the new company. A loop
        // that alters company rows calls this once per case: an UPDATE or DELETE by codigo_empresa
        // then leaves nothing behind for the next case.
        m_empresa = d->novoId();
        d->empresa(m_empresa,
                  {{"cgc", u"11.222.333/0001-81"_s}, {"razao_social", u"FRIGORIFICO KORVA LTDA"_s},
                   {"nome_fantasia", u"KORVA"_s}, {"endereco", u"RUA DO FRIGORIFICO"_s}, {"numero", u"100"_s},
                   {"bairro", u"CENTRO"_s}, {"codigo_municipio", 3550308}, {"cidade", u"SAO PAULO"_s},
                   {"uf", u"SP"_s}, {"codigo_uf", 35}, {"cep", u"01001-000"_s}, {"fone", u"(11) 3333-4444"_s},
                   {"inscricao_estadual", u"110.042.490.114"_s}},
                  {{"versao_xml", u"4.00"_s}, {"identificacao_ambiente_nfe", 1}, {"regime_tributario", 3},
                   {"envia_hash_resp_tecnico", 1}, {"id_csrt_resp_tecnico", u"01"_s}});
        // In force means that the pinned 17 December 2026 is on or after these dates. The rows are
        // for production; one variant passes a further argument, H, to date a note for the other
        // environment.
        d->notaTecnica(m_empresa, u"2020.006"_s, u"1.10"_s, dia(2021, 4, 5));
        d->notaTecnica(m_empresa, u"2020.006"_s, u"1.20"_s, dia(2022, 6, 1));
        d->notaTecnica(m_empresa, u"2020.005"_s, u"1.20"_s, dia(2022, 6, 1));
    }

    // Takes SetUp apart in reverse, so m_dados goes while the session it was built on still exists
    // and the base class finishes last. From m_dados.reset() on, d points at freed memory and must
    // not be used.
    void TearDown() override
    {
        m_config.reset();
        m_dados.reset();
        DbTest::TearDown();
    }

    // The golden document: a return reference, an invoice with three
    // instalments, an item with an indirect export and a drawback, two
    // downloaders, a MASTERCARD payment, recipient and carrier addresses.
    double documento()
    {
        // The ids of category, recipient and carrier stay in the fixture: the note row refers to
        // all three, and later tests use the last two to find the rows they alter. Another call of
        // documento replaces them.
        m_categoria = d->categoria({{"sub_operacao", u"EXP"_s}, {"tipo_exportacao", u"I"_s},
                                   {"cnpj_intermediador", u"99888777000100"_s}, {"identificacao_perfil", u"LOJA01"_s}});
        m_destinatario = d->entidade({u"compras@cliente.com.br"_s});
        m_transportadora = d->transportadora({{"cgc", u"33.444.555/0002-62"_s}, {"razao_social", u"TRANSPORTES RAPIDO"_s},
                                             {"inscricao_estadual", u"123.456.789.110"_s}, {"endereco", u"RODOVIA"_s},
                                             {"numero", u"KM 10"_s}, {"cidade", u"CAMPINAS"_s}, {"uf", u"SP"_s},
                                             {"id_entidade", d->entidade({u"frota@rapido.com.br"_s})}});
        // The amounts agree across the rows: items of 1000 and 500 give the 1500 of
        // valor_produtos, valor_total and the invoice. senha_chave_acesso repeats the 10000123
        // that kChave was composed with. What becomes of the blanks around email_dest and of the
        // line break in informacoes_complementares is pinned by the golden text.
        const double nf = d->nfe(
            m_empresa,
            {{"origem", u"A"_s}, {"numero", 123}, {"serie", u"1"_s}, {"chave_acesso", kChave},
             {"senha_chave_acesso", u"10000123"_s}, {"natureza_operacao", u"VENDA DE PRODUCAO"_s},
             {"codigo_natureza_operacao", u"5101"_s},
             {"data_emissao", QDateTime(QDate(2026, 12, 17), QTime(8, 30))},
             {"data_saida_entrada", QDateTime(QDate(2026, 12, 17), QTime(9, 0))}, {"finalidade", 1},
             {"utiliza_intermediador", 1}, {"categoria", m_categoria}, {"id_entidade_dest", m_destinatario},
             {"documento_dest", u"44.555.666/0001-81"_s}, {"razao_social", u"SUPERMERCADO BOM PRECO LTDA"_s},
             {"indicador_ie_dest", 1}, {"ie_dest", u"206123456114"_s}, {"endereco_dest", u"AV BRASIL"_s},
             {"numero_dest", u"500"_s}, {"bairro_dest", u"JARDIM"_s}, {"codigo_municipio_dest", 3509502},
             {"cidade_dest", u"CAMPINAS"_s}, {"uf_dest", u"SP"_s}, {"cep_dest", u"13010000"_s},
             {"fone_dest", u"1932324455"_s}, {"email_dest", u"  nfe@bompreco.com.br  "_s}, {"base_icms", 1000},
             {"valor_icms", 120}, {"valor_produtos", 1500}, {"valor_total", 1500}, {"valor_pis", 9.9},
             {"valor_cofins", 45.6}, {"valor_tributos", 300.25}, {"modalidade_frete", 0},
             {"sequencial_transportadora", m_transportadora}, {"placa_veiculo", u"ABC-1D23"_s},
             {"uf_veiculo", u"SP"_s}, {"quantidade_volumes", 10}, {"especie_volumes", u"CAIXA"_s},
             {"peso_liquido", 480.5}, {"peso_bruto", 500.25}, {"informacoes_complementares", u"PEDIDO 77\n  ENTREGA CD"_s},
             {"cnpj_resp_tecnico", u"55666777000181"_s}, {"contato_resp_tecnico", u"SUPORTE KORVA"_s},
             {"email_resp_tecnico", u"suporte@korva.com.br"_s}, {"fone_resp_tecnico", u"1140028922"_s},
             {"numero_fatura", u"123"_s}, {"valor_original_fatura", 1500}, {"valor_liquido_fatura", 1500}});
        // Situation A lets the reference be written. The variants expect no reference line with D,
        // and with null they make it depend on an authorised NF-e of the same key.
        d->devolucao(nf, {{"modelo", u"55"_s}, {"chave_acesso", kChaveDevolvida}, {"situacao", u"A"_s}});
        // Due 30, 60 and 90 days after the emission on 17 December 2026. Three times 500 makes up
        // the invoice's 1500.
        d->duplicata(nf, u"123/1"_s, dia(2027, 1, 16), 500);
        d->duplicata(nf, u"123/2"_s, dia(2027, 2, 15), 500);
        d->duplicata(nf, u"123/3"_s, dia(2027, 3, 17), 500);
        // Each value is base times rate: ICMS 1000 at 12% is 120, PIS 1000 at 0.65% is 6.50,
        // COFINS 1000 at 3% is 30. They are seeded ready made, so whoever changes a base or a rate
        // has to change the value by hand.
        d->item(nf, 1,
               {{"codigo_produto", u"1001"_s}, {"descricao", u"CARNE BOVINA CONGELADA"_s}, {"ean", u"7891000315507"_s},
                {"ncm", u"02023000"_s}, {"cfop", u"5101"_s}, {"unidade_medida", u"KG"_s}, {"quantidade", 500},
                {"valor_unitario", 2}, {"valor_total", 1000}, {"origem", 0}, {"cst_icms", u"00"_s},
                {"modalidade_bc", 3}, {"base_icms", 1000}, {"aliquota_icms", 12}, {"valor_icms", 120},
                {"cst_ipi", u"53"_s}, {"enquadramento_ipi", u"999"_s}, {"cst_pis", u"01"_s}, {"base_pis", 1000},
                {"aliquota_pis", 0.65}, {"valor_pis", 6.5}, {"cst_cofins", u"01"_s}, {"base_cofins", 1000},
                {"aliquota_cofins", 3}, {"valor_cofins", 30}, {"valor_tributos", 200.25},
                {"pedido_cliente", u"PC-4455"_s}, {"item_pedido_cliente", 2}});
        // The id is kept, unlike item 1's, because the export row hangs on it. This item has no
        // ean, which gives the 3.10 variant its empty CEAN_I03= line.
        const double exp = d->item(
            nf, 2,
            {{"codigo_produto", u"1002"_s}, {"descricao", u"MIUDOS BOVINOS"_s}, {"ncm", u"02062990"_s},
             {"cfop", u"5501"_s}, {"unidade_medida", u"KG"_s}, {"quantidade", 250}, {"valor_unitario", 2},
             {"valor_total", 500}, {"origem", 0}, {"cst_icms", u"41"_s}, {"cst_ipi", u"53"_s},
             {"enquadramento_ipi", u"1"_s}, {"cst_pis", u"08"_s}, {"cst_cofins", u"08"_s},
             {"numero_drawnback", u"20260000123"_s}, {"codigo_item_cliente", u"X9"_s}});
        // The 250 exported is the item's whole quantity, so one registration and one entry key
        // cover it.
        d->exportacao(exp, {{"registro_exportacao", u"261234567890001"_s},
                           {"chave_acesso_entrada", kChaveEntrada},
                           {"quantidade_exportada", 250}});
        // One CNPJ and one CPF, 14 and 11 digits without the punctuation, so both kinds of
        // document go through the writer.
        d->autorizaXml(nf, u"55.666.777/0001-81"_s);
        d->autorizaXml(nf, u"123.456.789-09"_s);
        d->pagamentoCartao(nf, m_empresa, u"MasterCard"_s, u"01027058000191"_s);
        return nf;
    }

    // The text of the document as the writer leaves it (and stores it).
    QStringList escreve(double nf, const QString& ambiente = u"Produção"_s, ManagerEDoc* manager = nullptr)
    {
        // Context and writer are new on each call; what carries over between calls is m_log, which
        // grows, and m_chave. manager may stay null as long as ambiente has text, because an empty
        // label is what makes the writer ask for the status.
        ContextoNFeTx2 c;
        c.ambiente = ambiente;
        c.manager = manager;
        c.log = [this](const QString& t, const QColor& cor) { m_log.append({t, cor}); };
        TNFe nfe;
        nfe.id_nota = int(nf);
        // Fills nfe in place, and both the key and the lines are read back from it. When this
        // throws, the lines below do not run and m_chave keeps the key of the document before.
        EscritorNFeTx2(c).gerarTx2NFe(nfe);
        m_chave = nfe.chave_acesso;
        return nfe.NFe;
    }

    // The lines of one item block.
    static QStringList item(const QStringList& texto, int n)
    {
        // Collects what lies inside the n-th block, counting from 1. The two item markers are left
        // out, nested INCLUIRPARTE and SALVARPARTE lines are kept. An n past the last item gives
        // an empty list, on which a check for an absent name would pass.
        QStringList r;
        int i = 0;
        bool dentro = false;
        for (const QString& l : texto) {
            // The count rises at each opening marker, wanted or not, and the comparison is what
            // gets assigned: for n = 2 the first marker gives 1 == 2, false, and the second 2 ==
            // 2, true.
            if (l == QLatin1String("INCLUIRITEM"))
                dentro = ++i == n;
            else if (l == QLatin1String("SALVARITEM"))
                dentro = false;
            else if (dentro)
                r.append(l);
        }
        return r;
    }

    static bool temNome(const QStringList& linhas, const QString& nome)
    {
        // The '=' put after the name keeps a short name from matching a longer one: VFCP_N17 would
        // not find VFCP_N17C=1.33. That comparison ignores case. The second one serves whole lines
        // such as INCLUIRCOBRANCA or INCLUIRPARTE=YB, which have to match in exact case.
        for (const QString& l : linhas)
            if (l.startsWith(nome + u'=', Qt::CaseInsensitive) || l == nome)
                return true;
        return false;
    }

    std::unique_ptr<test::DadosNFe> m_dados;
    // Borrowed from m_dados and owns nothing; valid from SetUp until TearDown resets the owner.
    test::DadosNFe* d = nullptr;
    double m_empresa = 0;
    double m_categoria = 0;
    double m_destinatario = 0;
    double m_transportadora = 0;
    QString m_chave;
    // Text and colour of each message in the order logged, over all the escreve calls of one test,
    // so back() is the latest.
    QList<QPair<QString, QColor>> m_log;
    std::unique_ptr<test::ConfiguracaoTeste> m_config;
};

QString sha1(const QString& texto)
{
    // Gives 40 lower-case hex digits. The tests compare whole lines exactly, so the writer has to
    // print the digest in the same case.
    return QString::fromLatin1(QCryptographicHash::hash(texto.toLatin1(), QCryptographicHash::Sha1).toHex());
}

TEST_F(NFeTx2Test, TheSeededDocumentIsWrittenAsTheReviewedTextAndStored)
{
    const double nf = documento();
    const QStringList texto = escreve(nf);
    EXPECT_EQ(m_chave, kChave);
    // Any change to documento or to a line the writer emits for it alters this text, and the
    // golden file has to follow.
    test::expectGoldenIn(test::sourceDir() + u"/tests/edoc/golden"_s, u"nfe_tx2_400.txt"_s, textoTx2(texto).toUtf8());
    // The stored column has to equal the returned lines once joined, so whoever reads the document
    // from the database later gets the text the caller received.
    EXPECT_EQ(scalar(u"SELECT arquivo_tx2 FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = %1"_s.arg(nf)),
              textoTx2(texto));
}

TEST_F(NFeTx2Test, ThePostedLotIsReadByTheManagerAsOneDocumentWithItsKey)
{
    FakeDocumentManager fake(kManagerTx2);
    // The fake has to be started before the manager is configured, because the manager is given
    // the port it listens on.
    fake.start();
    ManagerEDoc manager;
    manager.configura({u"http://127.0.0.1"_s, QString::number(fake.port()), kManagerTx2.grupo, kManagerTx2.user,
                       kManagerTx2.password, u"|"_s, u"11222333000181"_s});
    const QStringList documento1 = escreve(documento());
    // A lot is one flat list of lines and the order counts: gerarNumeroLote puts its number into
    // the empty list, then comes the format line, then the document with its own lines.
    QStringList lote;
    gerarNumeroLote(lote);
    lote.append(u"Formato=tx2"_s);
    lote.append(documento1);
    enviarLoteTx2(manager, u"/ManagerAPIWeb/nfe/envia"_s, lote);
    // Stops the test when nothing arrived, since front() on an empty list is undefined. The same
    // goes for the documents below.
    ASSERT_EQ(fake.lots().size(), 1);
    const FakeDocumentManager::Lot l = fake.lots().front();
    EXPECT_FALSE(l.number.isEmpty());
    EXPECT_TRUE(l.tx2);
    ASSERT_EQ(l.documents.size(), 1);
    EXPECT_EQ(l.documents.front().key, kChave);
    EXPECT_EQ(l.documents.front().tpEmis, u"1"_s);
    EXPECT_TRUE(l.unread.isEmpty()) << l.unread.join(u"; "_s).toStdString();
    EXPECT_FALSE(l.ignoreMode);
}

// Variants of the golden document: what each change adds to or takes from it.
TEST_F(NFeTx2Test, VariantsOfTheDocumentAddAndDropTheirLines)
{
    struct Caso {
        const char* nome;
        // Runs once the case's company and document exist. The lambdas capture this and not
        // values, so m_empresa, m_destinatario and m_transportadora are read when the case runs.
        // Copies taken here would still hold the ids from before the loop and alter the wrong
        // rows.
        std::function<void(double nf)> muda;
        QString ambiente;
        QStringList presentes; // exact lines
        QStringList ausentes;  // names (or keyword lines) that must not appear
    };
    const QList<Caso> casos = {
        {"note not in force",
         [this](double) {
             // Without the 1.10 row the intermediary indicator and part YB go, while the payment
             // part YA stays.
             exec(u"DELETE FROM korva_pdv.nota_tecnica_vigencia WHERE codigo_empresa = %1 AND versao = '1.10'"_s.arg(
                 m_empresa));
         },
         u"Produção"_s, {u"INCLUIRPARTE=YA"_s}, {u"INDINTERMED_B25C"_s, u"INCLUIRPARTE=YB"_s}},
        {"no billing row",
         [this](double nf) {
             // The three instalment rows are still in the table; a null numero_fatura alone drops
             // the whole billing block, NDUP_Y08 lines included.
             exec(u"UPDATE korva_nfe.nota_fiscal SET numero_fatura = NULL WHERE id_nota_fiscal = %1"_s.arg(nf));
         },
         u"Produção"_s, {}, {u"INCLUIRCOBRANCA"_s, u"NDUP_Y08"_s}},
        {"recipient without document",
         [this](double nf) {
             // A null document still writes the CNPJ field, with nothing after the '=', and no CPF
             // field.
             exec(u"UPDATE korva_nfe.nota_fiscal SET documento_dest = NULL WHERE id_nota_fiscal = %1"_s.arg(nf));
         },
         u"Produção"_s, {u"CNPJ_E02="_s}, {u"CPF_E03"_s}},
        {"environment 2",
         [this](double) {
             // The company's parameter decides here, not the label: TPAMB_B24 becomes 2 and the
             // recipient's name gives way to the fixed phrase although the label passed in still
             // says Produção.
             exec(u"UPDATE korva_nfe.parametros SET identificacao_ambiente_nfe = 2 WHERE codigo_empresa = %1"_s.arg(
                 m_empresa));
         },
         u"Produção"_s,
         {u"TPAMB_B24=2"_s, u"XNOME_E04=NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL"_s},
         {}},
        {"carrier addresses only",
         [this](double) {
             // With the recipient's addresses gone, the carrier's move from EmailCCo into
             // EmailDestinatario, joined by a comma on one line. The carrier is an entity of its
             // own, so its first address survives this DELETE.
             exec(u"DELETE FROM korva_ven.entidade_email WHERE id_entidade = %1"_s.arg(m_destinatario));
             // The fixture keeps the carrier's sequencial_transportadora and not its entity, so
             // the entity id for the second address is selected from the carrier's row.
             exec(u"INSERT INTO korva_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) "
                    "SELECT %1, t.id_entidade, 'FA', 'trafego@rapido.com.br' FROM korva_ven.transportadora t "
                    "WHERE t.sequencial_transportadora = %2"_s.arg(d->novoId())
                        .arg(m_transportadora));
         },
         u"Produção"_s,
         {u"EmailDestinatario=frota@rapido.com.br,trafego@rapido.com.br"_s, u"Assunto=NOTA FISCAL ELETRÔNICA : 123"_s,
          u"AnexaPDF=1"_s},
         {u"EmailCCo"_s}},
        {"no address",
         [this](double) {
             // With no address left for either party, the subject, text and PDF lines go together
             // with the two address lines.
             exec(u"DELETE FROM korva_ven.entidade_email WHERE id_entidade IN (%1, (SELECT id_entidade FROM "
                    "korva_ven.transportadora WHERE sequencial_transportadora = %2))"_s.arg(m_destinatario)
                        .arg(m_transportadora));
         },
         u"Produção"_s, {},
         {u"EmailDestinatario"_s, u"EmailCCo"_s, u"Assunto"_s, u"Texto"_s, u"AnexaPDF"_s}},
        {"layout 3.10",
         [this](double) {
             // The older layout names the return reference REFNFE_B13 instead of REFNFE_BA02, has
             // INDPAG_B05 and lacks the technical contact and its hash. Two CEAN_I03 lines are
             // expected: item 1's code, and an empty one for item 2, which has none.
             exec(u"UPDATE korva_nfe.parametros SET versao_xml = '3.10' WHERE codigo_empresa = %1"_s.arg(m_empresa));
         },
         u"Produção"_s,
         {u"VERSAO_A02=3.10"_s, u"INDPAG_B05=0"_s, u"REFNFE_B13="_s + kChaveDevolvida,
          u"CEAN_I03=7891000315507"_s, u"CEAN_I03="_s},
         {u"REFNFE_BA02"_s, u"CNPJ_ZD02"_s, u"XCONTATO_ZD04"_s, u"IDCSRT_ZD08"_s, u"HASHCSRT_ZD09"_s,
          u"VFCPST_W06A"_s, u"VIPIDEVOL_W12A"_s, u"INDINTERMED_B25C"_s}},
        // A return refers to an NF-e the authority authorised: the return
        // row's own state, or the module's NF-e of that key.
        {"return reference not authorised",
         [this](double nf) {
             // Both names of the reference line are checked, the 4.00 one and the 3.10 one, so it
             // cannot turn up under the other.
             exec(u"UPDATE korva_nfe.nota_fiscal_devolucao SET situacao = 'D' WHERE id_nota_fiscal = %1"_s.arg(nf));
         },
         u"Produção"_s, {}, {u"REFNFE_BA02"_s, u"REFNFE_B13"_s}},
        {"return reference of the module's authorised NF-e",
         [this](double nf) {
             // Null leaves the return row without a state of its own, so the answer has to come
             // from the NF-e seeded next: outbound, situation A, same key.
             exec(u"UPDATE korva_nfe.nota_fiscal_devolucao SET situacao = NULL WHERE id_nota_fiscal = %1"_s.arg(nf));
             d->nfe(m_empresa, {{"tipo_documento", u"S"_s}, {"chave_acesso", kChaveDevolvida}, {"situacao", u"A"_s},
                                {"serie", u"1"_s}, {"numero", 456}});
         },
         u"Produção"_s, {u"REFNFE_BA02="_s + kChaveDevolvida}, {}},
        {"empty environment label: the manager's status",
         [this](double) {
             // The label is empty, so the scripted status Homologação picks the environment. This
             // H row starts on 1 June 2027, after the pinned date, and so part YB is not written,
             // while the indicator INDINTERMED_B25C is still expected.
             d->notaTecnica(m_empresa, u"2020.006"_s, u"1.10"_s, dia(2027, 6, 1), u"H"_s);
         },
         QString(), {u"INDINTERMED_B25C=1"_s, u"INCLUIRPARTE=YA"_s}, {u"INCLUIRPARTE=YB"_s}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The order matters: documento hangs its rows on the company just made, and muda alters
        // rows that must already be there when it runs.
        novaEmpresa();
        const double nf = documento();
        c.muda(nf);
        FakeDocumentManager fake(kManagerTx2);
        // Scripted for all cases and before the start, so the answer is ready if a request comes.
        // The request count below shows which case used it.
        fake.script(u"nfce/status"_s, {200, FakeDocumentManager::statusReply(u"Homologação"_s)});
        fake.start();
        ManagerEDoc manager;
        manager.configura({u"http://127.0.0.1"_s, QString::number(fake.port()), kManagerTx2.grupo, kManagerTx2.user,
                           kManagerTx2.password, u"|"_s, u"11222333000181"_s});
        const QStringList texto = escreve(nf, c.ambiente, &manager);
        for (const QString& l : c.presentes)
            EXPECT_TRUE(texto.contains(l)) << l.toStdString() << "\n" << texto.join(u"\n"_s).toStdString();
        for (const QString& n : c.ausentes)
            EXPECT_FALSE(temNome(texto, n)) << n.toStdString();
        // Only an empty label asks the manager.
        EXPECT_EQ(fake.managerRequests().size(), c.ambiente.isEmpty() ? 1 : 0);
        // The count is checked with EXPECT, which carries on after a failure, so the list is
        // tested again before front() is called.
        if (c.ambiente.isEmpty() && !fake.managerRequests().isEmpty()) {
            EXPECT_EQ(fake.managerRequests().front().path, u"nfce/status"_s);
        }
    }
}

TEST_F(NFeTx2Test, AnInboundItemWithAnImportDeclarationWritesOneDIPartHoldingItsAdditions)
{
    const double nf = d->nfe(m_empresa, {{"tipo_documento", u"E"_s}, {"chave_acesso", kChave}, {"serie", u"1"_s},
                                        {"numero", 5}, {"origem", u"FE"_s}});
    // Both documento_exportador and id_entidade_exportador are set, and the expected
    // CEXPORTADOR_I24 carries the entity's id, 44. The drawback number sits on the item, yet is
    // expected once in each addition.
    const double i = d->item(nf, 1,
                            {{"codigo_produto", u"7"_s}, {"descricao", u"EMBALAGEM IMPORTADA"_s}, {"quantidade", 10},
                             {"valor_unitario", 3}, {"valor_total", 30}, {"cst_icms", u"00"_s}, {"origem", 1},
                             {"numero_di", u"2612345678"_s}, {"data_di", dia(2026, 11, 3)},
                             {"local_desembaraco", u"SANTOS"_s}, {"uf_desembaraco", u"SP"_s},
                             {"data_desembaraco", dia(2026, 11, 5)}, {"via_transporte", 1},
                             {"despesas_aduaneiras", 12.5}, {"tipo_intermedio", 1},
                             {"documento_exportador", u"99888777000100"_s}, {"id_entidade_exportador", 44},
                             {"numero_drawnback", u"20260000999"_s}});
    // A discount of 0 is expected to write no VDESCDI_I29 line, whereas the 1.5 of the next
    // addition gives 1.50.
    d->adicao(i, 1, {{"codigo_fabricante", u"FAB1"_s}, {"valor_desconto", 0}});
    d->adicao(i, 2, {{"codigo_fabricante", u"FAB2"_s}, {"valor_desconto", 1.5}});
    const QStringList linhas = item(escreve(nf), 1);
    const qsizetype di = linhas.indexOf(u"INCLUIRPARTE=DI"_s);
    // indexOf gives -1 when the part is missing. Stopping here keeps mid() from comparing a slice
    // that does not start at the part.
    ASSERT_GE(di, 0);
    // Compared as one unbroken run, so order counts and a stray line in between fails it: both ADI
    // parts have to open and close before the DI part closes.
    const QStringList esperado = {
        u"INCLUIRPARTE=DI"_s, u"NDI_I19=2612345678"_s, u"DDI_I20=2026-11-03"_s, u"XLOCDESEMB_I21=SANTOS"_s,
        u"UFDESEMB_I22=SP"_s, u"DDESEMB_I23=2026-11-05"_s, u"TPVIATRANSP_I23A=1"_s, u"VAFRMM_I23B=12.50"_s,
        u"TPINTERMEDIO_I23C=1"_s, u"CEXPORTADOR_I24=44"_s,
        u"INCLUIRPARTE=ADI"_s, u"NADICAO_I26=1"_s, u"NSEQADIC_I27=1"_s, u"CFABRICANTE_I28=FAB1"_s,
        u"NDRAW_I29A=20260000999"_s, u"SALVARPARTE=ADI"_s,
        u"INCLUIRPARTE=ADI"_s, u"NADICAO_I26=2"_s, u"NSEQADIC_I27=2"_s, u"CFABRICANTE_I28=FAB2"_s,
        u"VDESCDI_I29=1.50"_s, u"NDRAW_I29A=20260000999"_s, u"SALVARPARTE=ADI"_s, u"SALVARPARTE=DI"_s};
    EXPECT_EQ(linhas.mid(di, esperado.size()), esperado);
}

// One item per row on the real server: the ICMS group of its situation, PIS,
// COFINS and IPI.
TEST_F(NFeTx2Test, ItemTaxesFollowTheGroupOfTheirSituation)
{
    // item and nota hold just what a case lays over the defaults used in the loop. regime is
    // written to the company: 1 for the CSOSN cases, 3 for the CST ones.
    struct Caso {
        const char* nome;
        Campos item;
        int regime;
        Campos nota;
        QStringList presentes;
        QStringList ausentes;
    };
    // Stands to the left of the case's own fields in the sum below. The cases rely on the
    // right-hand value winning when both sides name a field: base says cst_pis 01, one case says
    // 03, and CST_Q06=03 is expected.
    const Campos base = {{"cst_pis", u"01"_s}, {"cst_cofins", u"01"_s}, {"cst_ipi", u"53"_s}};
    // CST 20 prints the rate and value without FCP: 20 - 2 = 18 and 13.33 - 1.33 = 12.00. CST 51:
    // 12% of 100 is 12.00, of which 40%, 4.80, is deferred. CST 90: 50 plus a 30% margin is 65;
    // 18% of it is 11.70, less 9.00 leaves 2.70. PIS 03: 12 units at 0.1234 give 1.48. A zero base
    // under CST 51 writes no base line, while nulls under CST 60 are written as 0.00. CSOSN 101
    // expects origin 0 although its row holds 2.
    const QList<Caso> casos = {
        {"CST 00", {{"cst_icms", u"00"_s}, {"modalidade_bc", 3}, {"base_icms", 100}, {"aliquota_icms", 12}, {"valor_icms", 12}},
         3, {},
         {u"ORIG_N11=0"_s, u"CST_N12=00"_s, u"MODBC_N13=3"_s, u"VBC_N15=100.00"_s, u"PICMS_N16=12.0000"_s,
          u"VICMS_N17=12.00"_s},
         {u"PREDBC_N14"_s, u"VBCFCP_N17A"_s, u"CSOSN_N12A"_s, u"VBCST_N21"_s}},
        {"CST 20 with FCP", {{"cst_icms", u"20"_s}, {"modalidade_bc", 3}, {"reducao_bc", 33.33}, {"base_icms", 66.67},
                             {"aliquota_icms", 20}, {"valor_icms", 13.33}, {"base_fcp", 66.67}, {"aliquota_fcp", 2},
                             {"valor_fcp", 1.33}},
         3, {},
         {u"CST_N12=20"_s, u"PREDBC_N14=33.3300"_s, u"PICMS_N16=18.0000"_s, u"VICMS_N17=12.00"_s,
          u"VBCFCP_N17A=66.67"_s, u"PFCP_N17B=2.0000"_s, u"VFCP_N17C=1.33"_s},
         {}},
        {"CST 40", {{"cst_icms", u"40"_s}, {"modalidade_bc", 3}, {"base_icms", 100}}, 3, {},
         {u"CST_N12=40"_s}, {u"MODBC_N13"_s, u"VBC_N15"_s, u"PICMS_N16"_s}},
        {"CST 51 with base 0.00", {{"cst_icms", u"51"_s}, {"modalidade_bc", 3}, {"base_icms", 0}, {"aliquota_icms", 12}},
         3, {},
         {u"CST_N12=51"_s, u"MODBC_N13=3"_s}, {u"VBC_N15"_s, u"PICMS_N16"_s, u"VICMS_N17"_s, u"VICMSDIF_N16C"_s}},
        {"CST 51 with deferral", {{"cst_icms", u"51"_s}, {"modalidade_bc", 3}, {"base_icms", 100}, {"aliquota_icms", 12},
                                  {"valor_icms", 7.2}, {"valor_icms_operacao", 12}, {"percentual_diferimento", 40},
                                  {"valor_icms_diferido", 4.8}},
         3, {},
         {u"VBC_N15=100.00"_s, u"VICMSOP_N16A=12.00"_s, u"PDIF_N16B=40.0000"_s, u"VICMSDIF_N16C=4.80"_s}, {}},
        {"CST 60 with nulls", {{"cst_icms", u"60"_s}, {"modalidade_bc", 3}}, 3, {},
         {u"CST_N12=60"_s, u"VBCSTRET_N26=0.00"_s, u"VICMSSTRET_N27=0.00"_s, u"VBCSTDEST_N31=0.00"_s,
          u"VICMSSTDEST_N32=0.00"_s},
         {u"MODBC_N13"_s, u"VBC_N15"_s}},
        {"CST 90", {{"cst_icms", u"90"_s}, {"modalidade_bc", 3}, {"base_icms", 50}, {"aliquota_icms", 18},
                    {"valor_icms", 9}, {"modalidade_bc_st", 4}, {"margem_st", 30}, {"base_icms_st", 65},
                    {"aliquota_icms_st", 18}, {"valor_icms_st", 2.7}},
         3, {},
         {u"CST_N12=90"_s, u"VBC_N15=50.00"_s, u"MODBCST_N18=4"_s, u"PMVAST_N19=30.0000"_s, u"VBCST_N21=65.00"_s,
          u"PICMSST_N22=18.0000"_s, u"VICMSST_N23=2.70"_s},
         {}},
        {"CSOSN 101 under regime 1", {{"csosn", u"101"_s}, {"origem", 2}, {"aliquota_credito_sn", 1.25},
                                      {"valor_credito_sn", 1.25}},
         1, {},
         {u"ORIG_N11=0"_s, u"CSOSN_N12A=101"_s, u"PCREDSN_N29=1.2500"_s, u"VCREDICMSSN_N30=1.25"_s},
         {u"CST_N12"_s, u"MODBC_N13"_s}},
        {"CSOSN 102 under regime 1", {{"csosn", u"102"_s}}, 1, {}, {u"ORIG_N11=0"_s, u"CSOSN_N12A=102"_s},
         {u"CST_N12"_s, u"PCREDSN_N29"_s}},
        {"CSOSN 900 under regime 1", {{"csosn", u"900"_s}, {"modalidade_bc", 3}, {"base_icms", 10}, {"aliquota_icms", 7},
                                      {"valor_icms", 0.7}},
         1, {},
         {u"CSOSN_N12A=900"_s, u"MODBC_N13=3"_s, u"VBC_N15=10.00"_s}, {u"CST_N12"_s}},
        {"FCP of a consumer without registration, interstate",
         {{"cst_icms", u"00"_s}, {"modalidade_bc", 3}, {"base_icms", 100}, {"aliquota_icms", 12}, {"valor_icms", 12},
          {"aliquota_fcp", 2}, {"valor_fcp", 2}},
         3, {{"uf_dest", u"RJ"_s}, {"indicador_ie_dest", 9}},
         {u"VBC_N15=100.00"_s}, {u"PFCP_N17B"_s, u"VFCP_N17C"_s, u"VBCFCP_N17A"_s}},
        {"PIS and COFINS 03, IPI group 07",
         {{"cst_icms", u"40"_s}, {"cst_pis", u"03"_s}, {"cst_cofins", u"03"_s}, {"quantidade", 12},
          {"aliquota_pis_unidade", 0.1234}, {"aliquota_cofins_unidade", 0.5}, {"valor_pis", 1.48},
          {"valor_cofins", 6}, {"grupo_ipi", u"07"_s}, {"cst_ipi", u"50"_s}, {"enquadramento_ipi", u"5"_s},
          {"base_ipi", 100}, {"aliquota_ipi", 10}, {"valor_ipi", 10}},
         3, {},
         {u"CST_Q06=03"_s, u"VPIS_Q09=1.48"_s, u"QBCPROD_Q10=12.0000"_s, u"VALIQPROD_Q11=0.1234"_s, u"CST_S06=03"_s,
          u"VCOFINS_S11=6.00"_s, u"QBCPROD_S09=12.0000"_s, u"VALIQPROD_S10=0.5000"_s, u"CENQ_O06=005"_s,
          u"CST_O09=50"_s, u"VBC_O10=100.00"_s, u"PIPI_O13=10.0000"_s, u"VIPI_O14=10.00"_s},
         {u"VBC_Q07"_s, u"PPIS_Q08"_s, u"VBC_S07"_s, u"PCOFINS_S08"_s}},
        {"PIS and COFINS 07, IPI outside group 07",
         {{"cst_icms", u"40"_s}, {"cst_pis", u"07"_s}, {"cst_cofins", u"07"_s}, {"base_pis", 10},
          {"cst_ipi", u"53"_s}, {"base_ipi", 100}, {"valor_ipi", 10}},
         3, {},
         {u"CST_Q06=07"_s, u"CST_S06=07"_s, u"CST_O09=53"_s},
         {u"VBC_Q07"_s, u"VPIS_Q09"_s, u"VCOFINS_S11"_s, u"QBCPROD_Q10"_s, u"VBC_O10"_s, u"VIPI_O14"_s}},
        {"PIS and COFINS 01",
         {{"cst_icms", u"40"_s}, {"base_pis", 100}, {"aliquota_pis", 1.65}, {"valor_pis", 1.65}, {"base_cofins", 100},
          {"aliquota_cofins", 7.6}, {"valor_cofins", 7.6}},
         3, {},
         {u"VBC_Q07=100.00"_s, u"PPIS_Q08=1.6500"_s, u"VPIS_Q09=1.65"_s, u"VBC_S07=100.00"_s,
          u"PCOFINS_S08=7.6000"_s, u"VCOFINS_S11=7.60"_s},
         {u"QBCPROD_Q10"_s}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // All cases share one company, so the regime is set each time. Otherwise the CST cases
        // that follow the CSOSN ones would still run under regime 1.
        exec(u"UPDATE korva_nfe.parametros SET regime_tributario = %1 WHERE codigo_empresa = %2"_s.arg(c.regime)
                 .arg(m_empresa));
        // By default the recipient is in the company's own state, SP, and registered. The FCP case
        // overrides that with RJ and indicator 9, and there the item must show no FCP lines
        // although rate and value are seeded.
        const double nf = d->nfe(m_empresa, Campos{{"chave_acesso", kChave}, {"serie", u"1"_s}, {"numero", 9},
                                                  {"uf_dest", u"SP"_s}, {"ie_dest", u"1"_s}, {"indicador_ie_dest", 1}} +
                                               c.nota);
        d->item(nf, 1, Campos{{"codigo_produto", u"1"_s}, {"descricao", u"P"_s}, {"quantidade", 1}, {"valor_unitario", 1},
                             {"valor_total", 1}} + base + c.item);
        // Cut down to the item's block, so a line elsewhere in the document can neither satisfy
        // nor spoil a case.
        const QStringList linhas = item(escreve(nf), 1);
        for (const QString& l : c.presentes)
            EXPECT_TRUE(linhas.contains(l)) << l.toStdString() << "\n" << linhas.join(u"\n"_s).toStdString();
        for (const QString& n : c.ausentes)
            EXPECT_FALSE(temNome(linhas, n)) << n.toStdString();
    }
}

// KXCDUVO counts a product shipped by quantity in boxes: the box is the
// commercial unit, with the package's GTIN-14 when its check digit holds.
TEST_F(NFeTx2Test, KXCDUVOWritesBoxesWithThePackagesGTIN)
{
    // The table is emptied first so that KXCDUVO is the one name in it; the DELETE at the end of
    // the test removes it again.
    exec(u"DELETE FROM korva.parameters"_s);
    exec(u"INSERT INTO korva.parameters (name) VALUES ('KXCDUVO')"_s);
    struct Caso {
        const char* nome;
        QString gtin;
        QString ean;
    };
    // The check digit weighs the first 13 digits 3, 1, 3 and so on from the left: 1789100031550
    // gives 54 + 22 = 76, and 4 more reach 80. A code ending in 4 therefore holds and one ending
    // in 5 does not, in which case the item's own EAN is expected instead.
    for (const Caso& c : {Caso{"valid GTIN-14", u"17891000315504"_s, u"17891000315504"_s},
                          Caso{"wrong check digit", u"17891000315505"_s, u"7891000315507"_s}}) {
        SCOPED_TRACE(c.nome);
        // A new product per case, so the package code stored for the case before belongs to
        // another product.
        const double produto = d->novoId();
        test::insereLinha(session(), u"korva_mat.produto_gtin"_s,
                          {{"sequencial_produto", produto}, {"codigo_empresa", m_empresa}, {"padrao", u"14"_s},
                           {"gtin", c.gtin}});
        const double nf = d->nfe(m_empresa, {{"chave_acesso", kChave}, {"serie", u"1"_s}});
        // 100 KG in packages of 10 make 10 boxes, and 200.00 over 10 boxes is 20.00 each. The
        // taxable side keeps the unit and quantity of the row, 100 KG. Both EAN lines carry the
        // same code.
        d->item(nf, 1, {{"codigo_produto", u"1"_s}, {"descricao", u"P"_s}, {"ean", u"7891000315507"_s},
                        {"unidade_medida", u"KG"_s}, {"quantidade", 100}, {"valor_unitario", 2}, {"valor_total", 200},
                        {"cst_icms", u"40"_s}, {"sequencial_produto", produto}, {"quantidade_embalagem", 10},
                        {"conta_quantidade_expedida", 1}});
        const QStringList linhas = item(escreve(nf), 1);
        for (const QString& l : {u"CEAN_I03="_s + c.ean, u"CEANTRIB_I12="_s + c.ean, u"UCOM_I09=CX"_s,
                                 u"QCOM_I10=10.0000"_s, u"VUNCOM_I10A=20.0000000000"_s, u"UTRIB_I13=KG"_s,
                                 u"QTRIB_I14=100.0000"_s})
            EXPECT_TRUE(linhas.contains(l)) << l.toStdString() << "\n" << linhas.join(u"\n"_s).toStdString();
    }
    exec(u"DELETE FROM korva.parameters"_s);
}

// The centre hands the writer its environment label, the user's printer
// (a flag other than 1, or a printer chosen past the list's first) and its log.
TEST_F(NFeTx2Test, TheCentreHandsItsEnvironmentPrinterAndLogToTheWriter)
{
    const double entidade = d->entidade({});
    // Ties the session's database user, in upper case, to the entity that owns the preferences row
    // inserted next. Without this row nothing links the logged-in user to a printer.
    exec(u"INSERT INTO korva_rh.funcionario (username, id_entidade) VALUES (upper(session_user), %1)"_s.arg(entidade));
    exec(u"INSERT INTO korva.usuario_preferencias (id_usuario_preferencias, id_entidade, utiliza_impressao_edoc, "
         "impressora) VALUES (%1, %2, 1, 'HP_FATURAMENTO')"_s.arg(d->novoId()).arg(entidade));
    // An inbound document whose category is a fresh id with no category row inserted for it. The
    // check further down still logs the category as validated.
    const double nf = d->nfe(m_empresa, {{"chave_acesso", kChave}, {"serie", u"1"_s}, {"tipo_documento", u"E"_s},
                                         {"categoria", d->novoId()}});
    TF_eDoc centro;
    centro.Q_UsuarioPreferencias->open();
    EXPECT_TRUE(centro.impressoraEDoc().isNull()); // flag 1 and no printer chosen past the first
    centro.cbImpressoras->addItems({u"PADRAO"_s, u"HP_FATURAMENTO"_s});
    // Index 0 counts as nothing chosen. A later entry is taken even though the stored flag is 1.
    centro.cbImpressoras->setCurrentIndex(1);
    EXPECT_EQ(centro.impressoraEDoc().toString(), u"HP_FATURAMENTO"_s);
    centro.cbImpressoras->setCurrentIndex(0);
    // With the list back on its first entry and the flag at 2, the printer's name has to come from
    // the preferences row.
    exec(u"UPDATE korva.usuario_preferencias SET utiliza_impressao_edoc = 2 WHERE id_entidade = %1"_s.arg(entidade));
    // An open query keeps the row it has read, so the UPDATE shows only after closing and opening
    // it again.
    centro.Q_UsuarioPreferencias->close();
    centro.Q_UsuarioPreferencias->open();
    EXPECT_EQ(centro.impressoraEDoc().toString(), u"HP_FATURAMENTO"_s);

    // Any text here keeps the writer from asking a manager for its status; this test starts no
    // fake to answer.
    centro.lblAmbiente->setText(u"Homologação"_s);
    TNFe nfe;
    nfe.id_nota = int(nf);
    centro.gerarTx2NFe(nfe);
    EXPECT_TRUE(nfe.NFe.contains(u"IMPRESSORA=HP_FATURAMENTO"_s));
    // An inbound document's category is checked, and the check logged.
    EXPECT_TRUE(centro.RichProgresso->toPlainText().contains(u"Categoria da Nota de Entrada Validada!!"_s));

    // The list is still on its first entry, so flag 0 gives no printer even though the row keeps a
    // name.
    exec(u"UPDATE korva.usuario_preferencias SET utiliza_impressao_edoc = 0 WHERE id_entidade = %1"_s.arg(entidade));
    centro.Q_UsuarioPreferencias->close();
    centro.Q_UsuarioPreferencias->open();
    EXPECT_TRUE(centro.impressoraEDoc().isNull());
}

TEST_F(NFeTx2Test, TheWriterRefusesWhatTheManagerMustNotGet)
{
    struct Caso {
        const char* nome;
        Campos empresa;
        Campos nota;
        QString erro; // empty: passes
    };
    const double categoria = d->novoId();
    // Stored without a type of reversal movement. That stops an inbound document of origin ES,
    // while the same category passes with origin FE.
    test::insereLinha(session(), u"korva_mat.categoria_nota_entrada"_s,
                {{"sequencial_categoria", categoria}, {"descricao", u"ENTRADA GADO"_s},
                 {"atualiza_estoque_entrada", u"N"_s}});
    // The series allowed to a natural person form a closed range: 920 and 969 pass, 970 and 1 are
    // refused, and the message names the refused series.
    const QList<Caso> casos = {
        {"blank key", {}, {{"chave_acesso", QVariant()}}, u"Atenção! A Chave de acesso não foi gerada corretamente!"_s},
        {"natural person, series 1", {{"tipo_pessoa", u"F"_s}}, {{"serie", u"1"_s}},
         u"Atenção! Série 1 não permitida para emitente Pessoa Física. Para este tipo de emitente utilize série "
         "entre 920 e 969"_s},
        {"natural person, series 920", {{"tipo_pessoa", u"F"_s}}, {{"serie", u"920"_s}}, {}},
        {"natural person, series 969", {{"tipo_pessoa", u"F"_s}}, {{"serie", u"969"_s}}, {}},
        {"natural person, series 970", {{"tipo_pessoa", u"F"_s}}, {{"serie", u"970"_s}},
         u"Atenção! Série 970 não permitida para emitente Pessoa Física. Para este tipo de emitente utilize série "
         "entre 920 e 969"_s},
        {"inbound category without a reversal type", {},
         {{"tipo_documento", u"E"_s}, {"origem", u"ES"_s}, {"categoria", categoria}},
         u"Atenção! Operação não permitida! É necessário parametrizar o Tipo de Movimentação de Estorno(Saída) na "
         "Categoria da Nota!\rCategoria de Entrada: %1-ENTRADA GADO"_s.arg(categoria)},
        {"inbound category of another origin", {}, {{"tipo_documento", u"E"_s}, {"origem", u"FE"_s},
                                                    {"categoria", categoria}}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // tipo_pessoa belongs to the company, so each case gets a company of its own and cannot
        // inherit the one before.
        const double empresa = d->novoId();
        d->empresa(empresa, c.empresa);
        const double nf = d->nfe(empresa, Campos{{"chave_acesso", kChave}, {"serie", u"1"_s}} + c.nota);
        // erro decides both ways: a normal return needs it empty, and an exception has to match it
        // in full. An exception in a case meant to pass therefore fails against the empty text.
        try {
            escreve(nf);
            EXPECT_TRUE(c.erro.isEmpty()) << "passed";
        } catch (const Exception& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), c.erro);
        }
    }
}

// A recipient's or carrier's stored address with a control character stops
// the document's tx2, naming its field: no line of it is written.
TEST_F(NFeTx2Test, AnAddressWithAControlCharacterStopsTheDocument)
{
    const QString enderecos[] = {u"compras@cliente.com.br\r\nxObs_PLANTADO=1\r\nSALVAR\r\nINCLUIR"_s,
                                 u"compras@cliente.com.br\tINCLUIR"_s, u"compras@\u0001cliente.com.br"_s};
    for (const QString& email : enderecos) {
        for (const bool transportadora : {false, true}) {
            SCOPED_TRACE(email.toStdString() + (transportadora ? " (carrier)" : " (recipient)"));
            novaEmpresa();
            const double nf = documento();
            db::Params p;
            // Bound as a parameter, so the line breaks and control characters reach the column
            // unchanged and need no quoting in the SQL.
            p.add(u"EMAIL"_s).setAsString(email);
            p.add(u"TRANSPORTADORA"_s).setAsFloat(m_transportadora);
            // -1 works as a switch: it matches no seeded recipient and turns on the second half of
            // the WHERE, which finds the carrier's entity. Just one party gets the bad address in
            // each run.
            p.add(u"DESTINATARIO"_s).setAsFloat(transportadora ? -1 : m_destinatario);
            test::asData(session(), [&] {
                session().exec(u"UPDATE korva_ven.entidade_email SET email = :EMAIL WHERE id_entidade = :DESTINATARIO "
                               "OR (CAST(:DESTINATARIO AS numeric) = -1 AND id_entidade = (SELECT id_entidade FROM "
                               "korva_ven.transportadora WHERE sequencial_transportadora = :TRANSPORTADORA))"_s,
                               p);
            });
            try {
                escreve(nf);
                // Records the failure and goes on, so the remaining addresses and parties are
                // still tried.
                ADD_FAILURE() << "written";
            } catch (const Exception& e) {
                // In the carrier's run the recipient keeps a good address, so the carrier's goes
                // to EmailCCo and is reported under that name. The field in the message thus tells
                // whose address has to be corrected.
                EXPECT_TRUE(e.Message().startsWith(transportadora ? u"O campo EmailCCo contém caracteres de controle"_s
                                                                  : u"O campo EmailDestinatario contém caracteres de controle"_s))
                    << e.Message().toStdString();
            }
        }
    }
}

TEST_F(NFeTx2Test, APaymentCodeBeforeTheNoteStopsSilentlyWithTheDocumentInTyping)
{
    exec(u"DELETE FROM korva_pdv.nota_tecnica_vigencia WHERE codigo_empresa = %1"_s.arg(m_empresa));
    // The one note row the company has left, and its start lies after the pinned 17 December 2026.
    // The date in the expected message is this row's.
    d->notaTecnica(m_empresa, u"2020.006"_s, u"1.10"_s, dia(2027, 3, 1));
    const double nf = d->nfe(m_empresa, {{"chave_acesso", kChave}, {"serie", u"1"_s}, {"situacao", u"P"_s},
                                        {"forma_pagamento", u"17"_s}, {"valor_total", 10}});
    // The exception is not where the reason is read: that goes to the log, as the last message and
    // in red.
    EXPECT_THROW(escreve(nf), ui::SilentAbort);
    ASSERT_FALSE(m_log.isEmpty());
    EXPECT_EQ(m_log.back().first, u"Atenção! Os Códigos de Meio de Pagamento (16, 17, 18 e 19) só estarão válidos a "
                                  "partir do dia 01/03/2027 para o ambiente de Produção."_s);
    EXPECT_EQ(m_log.back().second, QColor(Qt::red));
    // The document moves from P to D and no tx2 is stored, so the change of state has to outlive
    // the exception.
    EXPECT_EQ(scalar(u"SELECT situacao FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = %1"_s.arg(nf)), u"D"_s);
    EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = %1 AND arquivo_tx2 IS NULL"_s
                         .arg(nf)),
              u"1"_s);

    // On the note's date the code passes.
    exec(u"SELECT set_config('korva.data_servidor', '2027-03-01 08:00:00', false)"_s);
    // The start date itself counts as in force. The document is still in D from the first attempt,
    // which does not keep it from being written.
    EXPECT_TRUE(escreve(nf).contains(u"TPAG_YA02=17"_s));
}

TEST_F(NFeTx2Test, CardBrandsGiveTheirCodesAndAnyOtherGives99)
{
    // The spelling is part of the rule: AMEREICAN EXPRESS gives 03 while AMERICAN EXPRESS, like an
    // unlisted brand, gives 99. Changing a label here without the same change in the writer breaks
    // its case.
    const QList<QPair<QString, QString>> marcas = {
        {u"VISA"_s, u"01"_s}, {u"MasterCard"_s, u"02"_s}, {u"AMEREICAN EXPRESS"_s, u"03"_s}, {u"SOROCRED"_s, u"04"_s},
        {u"DINERS CLUB"_s, u"05"_s}, {u"ELO"_s, u"06"_s}, {u"HIPERCARD"_s, u"07"_s}, {u"AURA"_s, u"08"_s},
        {u"CABAL"_s, u"09"_s}, {u"ALELO"_s, u"10"_s}, {u"BANES CARD"_s, u"11"_s}, {u"CALCARD"_s, u"12"_s},
        {u"CREDZ"_s, u"13"_s}, {u"DISCOVER"_s, u"14"_s}, {u"GOODCARD"_s, u"15"_s}, {u"GREENCARD"_s, u"16"_s},
        {u"HIPER"_s, u"17"_s}, {u"JCB"_s, u"18"_s}, {u"MAIS"_s, u"19"_s}, {u"MAXVAN"_s, u"20"_s},
        {u"POLICARD"_s, u"21"_s}, {u"REDECOMPRAS"_s, u"22"_s}, {u"SODEXO"_s, u"23"_s}, {u"VALECARD"_s, u"24"_s},
        {u"VEROCHEQUE"_s, u"25"_s}, {u"VR"_s, u"26"_s}, {u"TICKET"_s, u"27"_s}, {u"AMERICAN EXPRESS"_s, u"99"_s},
        {u"NUBANK"_s, u"99"_s}};
    for (const auto& [marca, codigo] : marcas) {
        SCOPED_TRACE(marca.toStdString());
        const double nf = d->nfe(m_empresa, {{"chave_acesso", kChave}, {"serie", u"1"_s}, {"valor_total", 10}});
        d->pagamentoCartao(nf, m_empresa, marca, u"01027058000191"_s);
        const QStringList texto = escreve(nf);
        EXPECT_TRUE(texto.contains(u"TBAND_YA06="_s + codigo));
        // A card payment is expected as 03 whatever the brand, also where the brand itself falls
        // back to 99.
        EXPECT_TRUE(texto.contains(u"TPAG_YA02=03"_s));
    }
}

TEST_F(NFeTx2Test, TheHashIsOverTheSecurityCodeAndTheDocumentsOwnKey)
{
    // Differs from kChave in number and code, so a digest taken over the wrong document's key
    // cannot match.
    const QString outra = test::chaveAcesso(35, QDate(2026, 12, 17), u"11222333000181"_s, 55, 1, 124, 1, 10000124);
    const double a = d->nfe(m_empresa, {{"chave_acesso", kChave}, {"serie", u"1"_s}});
    const double b = d->nfe(m_empresa, {{"chave_acesso", outra}, {"serie", u"1"_s}});
    // The code comes first and the key second, with nothing between them; swapping them gives
    // another digest.
    EXPECT_EQ(EscritorNFeTx2::hashCSRT(kCodigoCSRT, kChave), sha1(kCodigoCSRT + kChave));

    // Alone, and second in a lot after another document: its own key each time.
    EXPECT_TRUE(escreve(b).contains(u"HASHCSRT_ZD09="_s + sha1(kCodigoCSRT + outra)));
    EXPECT_TRUE(escreve(a).contains(u"HASHCSRT_ZD09="_s + sha1(kCodigoCSRT + kChave)));
    // Written again after a, so the key of the document just before would show up as a wrong
    // digest.
    const QStringList segundo = escreve(b);
    EXPECT_TRUE(segundo.contains(u"HASHCSRT_ZD09="_s + sha1(kCodigoCSRT + outra)));
    EXPECT_TRUE(segundo.contains(u"IDCSRT_ZD08=01"_s));
    // Only the digest and the code's id may leave the program: the code itself must appear neither
    // in a log message nor in the tx2 text.
    for (const auto& l : m_log)
        EXPECT_FALSE(l.first.contains(kCodigoCSRT));
    EXPECT_FALSE(textoTx2(segundo).contains(kCodigoCSRT));

    // No code: neither line.
    test::ConfiguracaoTeste semCodigo("[edoc]\n");
    const QStringList texto = escreve(a);
    EXPECT_FALSE(temNome(texto, u"IDCSRT_ZD08"_s));
    EXPECT_FALSE(temNome(texto, u"HASHCSRT_ZD09"_s));
}

TEST_F(NFeTx2Test, TheTaxableUnitIsPrintedWhenAnItemsUnitDiffersOrForKXCDUVO)
{
    struct Caso {
        const char* nome;
        QString unidade, tributavel, instalacao, esperado;
    };
    // The last case has equal units and still expects 1, which shows that the installation's name
    // is enough by itself.
    const QList<Caso> casos = {
        {"units differ", u"CX"_s, u"KG"_s, u"OUTRA"_s, u"1"_s},
        {"same units", u"KG"_s, u"KG"_s, u"OUTRA"_s, u"0"_s},
        {"no taxable unit", u"KG"_s, QString(), u"OUTRA"_s, u"0"_s},
        {"KXCDUVO", u"KG"_s, u"KG"_s, u"KXCDUVO"_s, u"1"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A new fake per case starts with an empty request list, so the single request counted
        // below belongs to this case.
        FakeDocumentManager fake(kManagerTx2);
        fake.start();
        ManagerEDoc manager;
        manager.configura({u"http://127.0.0.1"_s, QString::number(fake.port()), kManagerTx2.grupo, kManagerTx2.user,
                           kManagerTx2.password, u"|"_s, u"11222333000181"_s});
        exec(u"DELETE FROM korva.parameters"_s);
        exec(u"INSERT INTO korva.parameters (name) VALUES ('%1')"_s.arg(c.instalacao));
        const double nf = d->nfe(m_empresa, {{"chave_acesso", kChave}});
        // An empty unit is stored as null and not as empty text; that is the case without a
        // taxable unit, which expects 0.
        d->item(nf, 1, {{"unidade_medida", c.unidade}, {"unidade_tributavel", c.tributavel.isEmpty() ? QVariant() : QVariant(c.tributavel)}});
        // configurarUnidadeTributada is handed no ids, so the documents are listed in this table
        // under chave 1. The id left by the case before has to go first, or its item could decide
        // the result.
        exec(u"DELETE FROM korva.clausula_in WHERE chave = 1"_s);
        exec(u"INSERT INTO korva.clausula_in (chave, numero) VALUES (1, %1)"_s.arg(nf));
        configurarUnidadeTributada(manager);
        ASSERT_EQ(fake.managerRequests().size(), 1);
        EXPECT_EQ(fake.managerRequests().front().path, u"nfe/modo"_s);
        EXPECT_EQ(fake.managerRequests().front().query.value(u"imprimirunidadetributada"_s), c.esperado);
    }
    exec(u"DELETE FROM korva.parameters"_s);
}

} // namespace
} // namespace korva
