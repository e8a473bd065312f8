/*
 * Drives sending, resolving, cancelling and printing a load list by clicking the integration
 * screen's widgets while a fake transport service answers over HTTP in the same process. SetUp
 * registers a company, its API and its fleet; carga adds a load list with invoices and fills
 * m_notas; naTela opens the screen from the billing screen and runs the test's work inside that
 * modal call. Results are read from three places: the coloured lines of RichEdit1, the requests
 * the fake recorded and the rows left in the database. Order counts: pedidoDe answers for the
 * latest carga alone, and a replaced m_fake needs its address written to the API row again.
 */
#include "billing/Fixture.h"
#include "billing/faturamento/Aperta.h"

#include "integrations/reduvizo/ImportacaoCTeEntrada.h"
#include "integrations/reduvizo/U_ReduvIZo.h"
#include "integrations/reduvizo/U_ReduvIZoMotivoCancelamento.h"
#include "net/HttpClient.h"
#include "inbound/detail/itens/ImportacaoNotaEntrada.h"
#include "inbound/xml_import/ImportacaoMultiCTe.h"
#include "ui/Memo.h"
#include "ui/SpeedButton.h"
#include "core/Shell.h"
#include "core/U_KORVA.h"
#include "core/U_KORVA_Tela.h"
#include "support/ConfiguracaoTeste.h"
#include "support/DocumentoFiscalXml.h"
#include "support/FakeDocumentManager.h"
#include "support/FakeTms.h"
#include "support/NFe.h"
#include "support/Pdf.h"
#include "support/ScriptedDialogs.h"
#include "ui/Abort.h"

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTableView>
#include <QTextBlock>
#include <QTextEdit>

#include <functional>
#include <map>
#include <set>

using namespace korva;
using namespace Qt::StringLiterals;
using test::Campos;
using test::operator+;

namespace {

using test::aperta;

// Shared by the fake's constructor and the token column of the API row, so both sides hold the
// same text. FaultsStopTheSendAndTheTokenShowsNowhere also searches the progress text and the log
// rows for this literal, so it must stay distinctive enough not to turn up there by chance. It is
// spliced into SQL between single quotes and therefore may not contain one.
const QString kToken = u"tms-token-1560"_s;

// Load lists of a company of its own per test at a local transport-management
// system: the company's branch 1 on its API (token through the owner), its seven
// resources; load lists with a carrier, a vehicle with two registered
// trailers, a driver and authorised invoices of chilled and frozen lines.
class MultiCteTest : public test::FaturamentoFixture {
protected:
    // Builds everything a send needs in dependency order: the base fixture first, since it
    // supplies dados and the session, then the fake, the city before the postal code that names
    // it, the company, its API with the resources, the carrier, the driver, the fleet and the
    // products. Tests change single rows of this set afterwards, so a value altered here can move
    // expectations far down.
    void SetUp() override
    {
        FaturamentoFixture::SetUp();
        m_fake = std::make_unique<test::FakeTms>(kToken);
        // The fake is started before its url() is stored in the API row below. Tests that replace
        // m_fake keep the same sequence, start and then UPDATE of the url column, because the
        // screen finds the service through that row and not through the member.
        m_fake->start();
        configura(u"R"_s);
        static int testes = 0;
        // The static counter gives each test run in this process its own company: the first gets
        // 1561, with API 15610 and postal code 79001561, the second 1562, 15620 and 79001562. Rows
        // keyed by these numbers therefore do not meet those of an earlier test, even if some were
        // left behind.
        kEmpresa = 1560 + ++testes;
        kApi = kEmpresa * 10;
        m_cep = QString::number(79000000 + int(kEmpresa));
        const double cidade = dados->novoId();
        insereLinha(u"korva_fin.cidade"_s, {{"codigo_cidade", cidade}, {"descricao", u"CAMPO GRANDE"_s},
                                            {"codigo_municipio_ibge", 5002704}, {"uf", u"MS"_s}});
        insereLinha(u"korva_fin.cep"_s, {{"cep", m_cep}, {"codigo_cidade", cidade}});
        // The first set of fields turns the integration on and names the branch and the API; the
        // second is the company's own registration. TheConfigurationIsCheckedBeforeAnyCall blanks
        // the branch and the API id one at a time in korva_ven.parametros and puts these values
        // back. The CNPJ base 112223330001 also appears as the issuer in the MDF-e access keys
        // built later.
        dados->empresa(kEmpresa, u"FRIG"_s,
                       {{"ativar_integracao_multi_cte", 1}, {"codigo_filial_integ_multi_cte", 1},
                        {"id_integracao_api_multi_cte", kApi}},
                       {{"cgc", test::cnpjDe(u"112223330001"_s)}, {"razao_social", u"KORVA ALIMENTOS LTDA"_s},
                        {"nome_fantasia", u"KORVA"_s}, {"cep", m_cep}, {"cidade", u"CAMPO GRANDE"_s},
                        {"endereco", u"RUA DAS INDUSTRIAS"_s}, {"numero", u"100"_s}, {"bairro", u"CENTRO"_s},
                        {"tipo_pessoa", u"J"_s}, {"inscricao_estadual", u"283000000"_s}});
        // The address is stored with a slash at its end here, while the tests that swap the fake
        // store url() as it comes. Both forms go through the same send, so the code that joins the
        // service path has to cope with either.
        insereLinha(u"korva_mat.integracao_api"_s, {{"id_integracao_api", kApi}, {"nome", u"MultiCTe"_s},
                                                   {"url", m_fake->url() + u"/"_s}});
        ownerExec(u"UPDATE korva_mat.integracao_api SET token = '%1' WHERE id_integracao_api = %2"_s.arg(kToken)
                      .arg(kApi));
        // The names go into the database in lower case, so the tests' own SQL must use that
        // spelling, as in 'buscarmdfesporcarga', although the fake's chamadas and roteiro are
        // asked by the mixed-case name. A call whose resource row is gone cannot be logged, which
        // RefusedCancellationsAndAMissingResourceChangeNothingElse relies on.
        for (const char* r : {"AdicionarCarga", "EnviarArquivoXMLNFe", "IntegrarNotasFiscais", "BuscarCTesPorCarga",
                              "BuscarMDFesPorCarga", "SolicitarCancelamentoDaCarga",
                              "ConsultarDetalhesCancelamentoDaCarga"})
            insereLinha(u"korva_mat.integracao_recurso"_s,
                        {{"id_integracao_recurso", dados->novoId()}, {"id_integracao_api", kApi},
                         // Registered in lower case: found all the same.
                         {"nome_recurso", QString::fromLatin1(r).toLower()}, {"codigo_empresa", kEmpresa}});
        // The carrier's CNPJ base 445556660001 is the issuer in the CT-e access keys of the later
        // tests. Its linked entity is created with an empty document; the test of the real inbound
        // import fills that in before it needs to find the carrier by CNPJ.
        m_transportadora = dados->transportadora(
            {{"cgc", test::cnpjDe(u"445556660001"_s)}, {"rntrc", u"87654321"_s}, {"liberacao_pagamento", 1},
             {"cep", m_cep}, {"cidade", u"CAMPO GRANDE"_s}, {"id_entidade", entidade(u"TRANS DOURADOS"_s,
                                                                                                 QString(), u"J"_s)}});
        m_motorista = dados->novoId();
        insereLinha(u"korva_rh.funcionario"_s,
                    {{"codigo_funcionario", m_motorista}, {"username", u"MOT%1"_s.arg(m_motorista)}, {"nome", u"JOAO MOTORISTA"_s},
                     {"id_entidade", entidade(u"JOAO MOTORISTA"_s, test::cpfDe(u"529982247"_s), u"F"_s)}});
        // Plates of this test's own: the fleet's equipment is found by plate.
        const QString sufixo = QString::number(int(kEmpresa) % 1000).rightJustified(3, u'0');
        // For company 1561 the suffix is 561, so the plates are A561D23, R561A11 and R561B22. They
        // are kept here without separators, which is the form the fake registers and the messages
        // must carry. The three-digit suffix repeats after a thousand companies.
        m_placa = u"A"_s + sufixo + u"D23"_s;
        m_reboque1 = u"R"_s + sufixo + u"A11"_s;
        m_reboque2 = u"R"_s + sufixo + u"B22"_s;
        // The three fleet types matter by their id: the load message carries the type id of the
        // last registered trailer as the vehicle's model. With both trailers that is m_carreta2,
        // and with the second trailer unregistered it falls back to m_carreta3.
        m_cavalo = frota(u"CAVALO"_s);
        m_carreta3 = frota(u"CARRETA 3 EIXOS"_s);
        m_carreta2 = frota(u"CARRETA 2 EIXOS"_s);
        // The same plate is written in differing ways on purpose: the vehicle is stored as
        // A56-1D23 here and as A56 1D23 on the load list, and the second trailer with a space here
        // and none there. A comparison that does not drop dashes and spaces finds no equipment.
        // The capacity 30000.4 has a fraction so that the expected CapacidadeKG of 30000 shows it
        // is sent as a whole number.
        equipamento(m_placa.left(3) + u"-"_s + m_placa.mid(3), m_cavalo, u"03"_s, 30000.4);
        equipamento(m_reboque1, m_carreta3, u"00"_s, 0);
        equipamento(m_reboque2.left(3) + u" "_s + m_reboque2.mid(3), m_carreta2, u"00"_s, 0);
        conheceFrota();
        const double resfriado = dados->novoId(), congelado = dados->novoId();
        // One description is in mixed case and the other in capitals. The messages are expected to
        // say RESFRIADO with code 1 and CONGELADO with code 2, so the lookup by description may
        // not depend on how the registration was typed.
        insereLinha(u"korva_ven.tipo_conservacao"_s, {{"id_tipo_conservacao", resfriado}, {"descricao", u"Resfriado"_s}});
        insereLinha(u"korva_ven.tipo_conservacao"_s, {{"id_tipo_conservacao", congelado}, {"descricao", u"CONGELADO"_s}});
        m_resfriado = produto(u"1020"_s, u"PICANHA RESFRIADA"_s, resfriado);
        m_congelado = produto(u"1044"_s, u"CONTRAFILE CONGELADO"_s, congelado);
    }

    // The handler goes first because naTela installs one that refers to its own local variable,
    // which no longer exists by now; an exception raised during the teardown would otherwise write
    // through a dead reference. The fake is released last, after the base fixture has finished, so
    // the service is still there while the fixture closes what it opened.
    void TearDown() override
    {
        ui::setExceptionHandler(nullptr);
        FaturamentoFixture::TearDown();
        m_fake.reset();
    }

    void insereLinha(const QString& tabela, const Campos& c) { test::insereLinha(session(), tabela, c); }

    // Inserts a party and returns its id, which doubles as its code. The document is stored as
    // given, and an empty one stands for a recipient abroad or for the carrier's entity. The
    // address keeps blanks at both ends, so the rows hold the untidy text a real registration may
    // have.
    double entidade(const QString& nome, const QString& documento, const QString& tipo)
    {
        const double id = dados->novoId();
        insereLinha(u"korva_ven.entidade"_s,
                    {{"id_entidade", id}, {"codigo_entidade", id}, {"nome", nome}, {"fantasia", nome},
                     {"cpf_cnpj", documento}, {"tipo_entidade", tipo}, {"cep", m_cep},
                     {"endereco", u" AV. AFONSO PENA "_s}, {"numero", u"12"_s}, {"bairro", u"CENTRO"_s},
                     {"rg_inscricao", u"ISENTO"_s}});
        return id;
    }

    // Returns the id of a new fleet type. Tests compare that id with the CodigoIntegracao of
    // ModeloVeicular in the message, so the caller keeps it rather than the description.
    double frota(const QString& descricao)
    {
        const double id = dados->novoId();
        insereLinha(u"korva_fro.tipo_frota"_s, {{"codigo_tipo", id}, {"descricao", descricao}});
        return id;
    }

    // The service knows the company's branch and the fleet.
    void conheceFrota() { conheceFrotaEm(*m_fake); }
    // Takes the fake as a parameter because some cases prepare a new one before it is started. A
    // fake that has not been through this refuses the load with code 300, first for the branch and
    // then for the vehicle, so a test that replaces m_fake must repeat the call unless the refusal
    // is what it wants. The plates are registered in their bare form.
    void conheceFrotaEm(test::FakeTms& f)
    {
        f.conheceFilial(u"1"_s);
        for (const QString& placa : {m_placa, m_reboque1, m_reboque2})
            f.conheceVeiculo(placa);
    }
    void equipamento(const QString& placa, double tipo, const QString& rodado, double capacidade)
    {
        insereLinha(u"korva_fro.equipamento"_s,
                    {{"codigo_equipamento", dados->novoId()}, {"numero_placa", placa}, {"codigo_tipo", tipo},
                     {"tipo_rodado", rodado}, {"tipo_carroceria", u"02"_s}, {"capacidade_carga", capacidade},
                     {"rntrc", u"12345678"_s}, {"renavam", u"00123456789"_s}, {"uf_placa", u"MS"_s}});
    }

    // Inserts family, group and material before the product that depends on them. The family's
    // code is the material's own id, so two products never share a family or a group. What comes
    // back is the product's sequence, the value item rows refer to, not the material's code.
    double produto(const QString& codigo, const QString& descricao, double conservacao)
    {
        const double material = dados->novoId();
        insereLinha(u"korva_mat.familia"_s, {{"codigo_familia", material}});
        insereLinha(u"korva_mat.grupo"_s, {{"codigo_familia", material}, {"codigo_grupo", 10}, {"nome", u"CORTES BOVINOS"_s}});
        insereLinha(u"korva_mat.material"_s, {{"codigo_material", material}, {"nome", descricao}, {"codigo_familia", material},
                                              {"codigo_grupo", 10}, {"peso_liquido", 1},
                                              {"peso_bruto", 1.02}});
        const double p = dados->novoId();
        insereLinha(u"korva_ven.produto"_s, {{"sequencial_produto", p}, {"codigo_produto", codigo},
                                             {"descricao", descricao}, {"codigo_material", material},
                                             {"id_tipo_conservacao", conservacao}});
        return p;
    }

    // Describes one invoice for carga; the defaults give an authorised one for a legal entity,
    // with one chilled line and its file stored. The situation decides whether the load may go:
    // invoices with "A" and "T" are sent, while a "D" among them stops the send before any call.
    // Tests initialise it by position, so the order of the fields may not change.
    struct Nota {
        QString situacao = u"A"_s;
        // The recipient's type: "J", "F", or anything else (abroad).
        QString tipoDestinatario = u"J"_s;
        // Product sequences, one invoice line for each, in this order. Left empty it means one
        // line of m_resfriado. The order counts when products differ, because the load's kind is
        // taken from the last line: chilled then frozen gives a frozen load.
        std::vector<double> produtos;
        // Leaves arquivo_nfe unfilled and does not tell the fake to expect a file. The send is not
        // affected by this; the hand-over in "Resolve" is what stops at such an invoice.
        bool semXml = false;
    };

    // A load list whose invoices are given; answers it, its invoices' ids in
    // number order in m_notas.
    double carga(const std::vector<Nota>& notas, const Campos& campos = {})
    {
        // campos is added after the defaults so that a test can replace one of them, such as an
        // absent carrier or a second trailer with an unregistered plate. The two odometer values
        // give the expected distance: 1390 - 100 = 1290.
        const double r = dados->romaneio(
            kEmpresa, hoje(),
            Campos{{"situacao", u"A"_s}, {"placa_veiculo", m_placa.left(3) + u" "_s + m_placa.mid(3)},
                   {"placa_carreta", m_reboque1}, {"placa_carreta2", m_reboque2}, {"uf_placa", u"MS"_s}, {"numero_lacre", u"L-1"_s},
                   {"sequencial_transportadora", m_transportadora}, {"codigo_motorista", m_motorista},
                   {"tipo_transporte", u"PR"_s}, {"km_inicial", 100}, {"km_final", 1390}}
                + campos);
        // Holds the latest load list's invoices only. A test that creates two loads has to take
        // what it needs from the first, for instance through pedidoDe, before calling carga again.
        m_notas.clear();
        int ordem = 0;
        for (const Nota& n : notas) {
            const double p = dados->pedidoContado(kEmpresa, r, {{"situacao", u"F"_s}, {"ordem_carregamento", ++ordem}});
            const double ns = dados->notaSaida(p, n.situacao, 1,
                                               {{"situacao", u"I"_s}, {"peso_bruto", 1020}, {"peso_liquido", 1000},
                                                {"especie", u"NFE"_s}, {"serie", u"1"_s}});
            const double nf = scalar(u"SELECT id_nota_fiscal FROM korva_mat.nota_saida WHERE sequencial_nota_saida = %1"_s
                                         .arg(ns))
                                  .toDouble();
            // The loop counter makes the documents differ: the first legal entity is built on
            // 223334440001, and a person in second place on 111444772. A CPF base has nine digits,
            // so a person must be among the first nine invoices; legal entities have two digits to
            // use and serve the sixty-invoice test. Any other type gets no document.
            const QString documento = n.tipoDestinatario == u"F"_s ? test::cpfDe(u"11144477"_s + QString::number(ordem))
                                      : n.tipoDestinatario == u"J"_s
                                          ? test::cnpjDe(u"2233344400"_s + QString::number(ordem).rightJustified(2, u'0'))
                                          : QString();
            // The marker %2 stands twice in the text and one arg call fills both, so the document
            // number becomes the invoice's own id. That is why the message about a missing file in
            // the "Resolve" test can be compared with m_notas, although the screen prints a number
            // and not a key.
            exec(u"UPDATE korva_nfe.nota_fiscal SET id_entidade_dest = %1, numero_documento = %2 WHERE id_nota_fiscal = %2"_s
                     .arg(entidade(u"CLIENTE %1"_s.arg(ordem), documento, n.tipoDestinatario))
                     .arg(nf));
            // The file goes in as a bound parameter, so its quotes and accents need no escaping.
            // The fake is given the same text to expect, which ties the hand-over in "Resolve" to
            // the exact stored content: a wrong encoding on the way would make the two differ.
            if (!n.semXml) {
                db::Params x;
                x.add(u"xml"_s, db::DataType::Memo).setAsString(xmlDe(nf));
                x.add(u"id"_s).setAsFloat(nf);
                session().exec(u"UPDATE korva_nfe.nota_fiscal SET arquivo_nfe = :xml WHERE id_nota_fiscal = :id"_s, x);
                m_fake->esperaXml(xmlDe(nf));
            }
            int seq = 0;
            // An empty product list is replaced by a single chilled line, so an invoice is not
            // left without items. The sequence starts at 1 within each invoice, and the item rows
            // follow the order of the list.
            for (double prod : n.produtos.empty() ? std::vector<double>{m_resfriado} : n.produtos)
                insereLinha(u"korva_nfe.item_nota_fiscal"_s,
                            {{"id_item_nota_fiscal", dados->novoId()}, {"id_nota_fiscal", nf}, {"sequencia", ++seq},
                             {"sequencial_produto", prod}, {"quantidade", 500}, {"unidade_medida", u"KG"_s},
                             {"valor_unitario", 58.9}});
            m_notas.push_back(nf);
        }
        return r;
    }

    // The reason dialog of "Cancela": the reason typed and confirmed.
    static void motivoConfirmado(test::ScriptedDialogs& d, const QString& motivo)
    {
        // The handler runs long after this function has returned, when "Cancela" opens the dialog,
        // so the reason is captured by value. It has to return a modal result, which rules out the
        // ASSERT macros because they return nothing; a dialog of another class is therefore
        // reported by EXPECT and left with Cancel.
        d.expectModal([motivo](QWidget* w) {
            auto* dialogo = qobject_cast<TF_ReduvIZoMotivoCancelamento*>(w);
            EXPECT_NE(dialogo, nullptr);
            if (!dialogo)
                return int(ui::Cancel);
            dialogo->show();
            test::UiDriver::click(dialogo->edtMotivo);
            test::UiDriver::type(motivo, dialogo->edtMotivo);
            aperta(dialogo->B_Confirmar);
            return int(ui::Ok);
        });
    }

    // An invoice's stored file, accents and all.
    static QString xmlDe(double nf)
    {
        // The id is written with format 'f' and no decimals, since the default format turns a long
        // number into exponent form: 1234567 has to appear as NFe1234567. It makes the content
        // different for each invoice, so a file sent under the wrong invoice can be told apart.
        return u"<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc versao=\"4.00\"><NFe><infNFe Id=\"NFe%1\">"
               "<emit><xNome>Frigorífico Açaí São João</xNome></emit></infNFe></NFe></nfeProc>"_s.arg(nf, 0, 'f', 0);
    }

    // The ticked load list's "&Multi CTe", then work on the screen as the
    // user does; the screen is released when the billing screen gets it back.
    void naTela(double romaneio, const std::function<void(TF_ReduvIZo&)>& trabalho,
                const std::function<void(test::ScriptedDialogs&)>& dialogosNaTela = {})
    {
        // Opens the billing screen for the test's company, lists load lists in all states and
        // unticks them, so that the one ticked below is the sole choice handed to the integration
        // screen. A test may call this several times for one load list to see it as a reopened
        // screen would.
        abre(kEmpresa);
        test::listaTodosOsEstados(*tela);
        aperta(tela->b_DesmarcarTodos);
        const db::Field& chave = tela->Q_Romaneio->fieldByName(u"SEQUENCIAL_ROMANEIO"_s);
        int linha = -1;
        // Searches by key and not by position, since the listing may hold other load lists of the
        // same company, for example after earlier cases of a loop. The value -1 survives when the
        // key is absent.
        for (int r = 0; r < tela->Q_Romaneio->recordCount(); ++r)
            if (chave.valueAt(r).toDouble() == romaneio)
                linha = r;
        // A fatal assertion returns from this helper alone. The calling test goes on, so its later
        // checks on rows and calls may fail as well; this message is the one to read first.
        ASSERT_GE(linha, 0) << "load list " << romaneio << " not listed";
        test::marcaLinha(tela->cxGrid1, linha);
        test::ScriptedDialogs dialogs;
        bool aberta = false;
        // The callback is run in place of the modal wait, so the screen is shown here and the
        // test's work happens while the click on b_ReduvIZo is still in progress. The flag tells
        // an opened screen from a click that led nowhere, and Cancel is the result the billing
        // screen gets back.
        dialogs.expectModal([&](QWidget* w) {
            auto* m = qobject_cast<TF_ReduvIZo*>(w);
            EXPECT_NE(m, nullptr);
            if (m) {
                aberta = true;
                m->show();
                trabalho(*m);
            }
            return int(ui::Cancel);
        });
        // Dialogs the work will open have to be scripted now, since the click below does not
        // return until the work is over. They come after the screen's own entry because the screen
        // is the first window to appear.
        if (dialogosNaTela)
            dialogosNaTela(dialogs);
        QString erro;
        // An exception that reaches the application's handler fails the test: refusals are
        // expected as red progress lines within the screen, not as raised errors. The handler
        // refers to the local text and stays installed on return, until the next call replaces it
        // or TearDown removes it.
        ui::setExceptionHandler([&](std::exception_ptr e) { erro = ui::exceptionText(e); });
        aperta(tela->b_ReduvIZo);
        EXPECT_EQ(erro, QString());
        dialogs.verify();
        EXPECT_TRUE(aberta);
    }

    // Drops default namespace declarations so that tests can look for plain tags: <Distancia
    // xmlns="..."> becomes <Distancia>. Prefixed declarations such as xmlns:s are not matched.
    // Checks on the namespaces themselves must use the untouched body.
    static QByteArray semXmlns(const QByteArray& xml)
    {
        return QString::fromUtf8(xml).remove(QRegularExpression(u" xmlns=\"[^\"]*\""_s)).toUtf8();
    }

    // The progress lines of a colour; a line written with line breaks is one entry.
    static QStringList linhas(QTextEdit* log, const QColor& cor)
    {
        QStringList r;
        // Tells whether the next block of the same colour belongs to the last entry. The blocks
        // "Erro ao resolver a Carga. (", "PDF inválido..." and ")" become one entry: the first
        // ends in "(" and opens it, the second is joined, and the third is joined because it is a
        // lone bracket. With "Erro no envio da Carga. (" the closing bracket sits on the message's
        // own line, so two blocks make the entry.
        bool emendando = false;
        for (QTextBlock b = log->document()->begin(); b.isValid(); b = b.next()) {
            // The first fragment's colour stands for the whole block. An empty block has no
            // fragment to read, hence the check on begin and end before it is used; such a block,
            // like one of another colour, also ends a joined entry.
            const bool daCor = b.begin() != b.end() && b.begin().fragment().charFormat().foreground().color() == cor;
            if (daCor && (emendando || (b.text() == u")"_s && !r.isEmpty())))
                r.last() += u"\n"_s + b.text();
            else if (daCor)
                r << b.text();
            // A line ending in "(" goes on in the next block, as does a lone ")".
            emendando = daCor && b.text().endsWith(u'(');
        }
        return r;
    }

    // The AdicionarCarga calls: shipper's order and closing switch.
    QStringList enviados() const
    {
        // Lists the calls since the current fake was created, one "order/true" or "order/false"
        // for each. A loop that keeps one fake over several cases must cut off the earlier ones,
        // as TheCounterDecidesWhichInvoiceClosesTheLoad does with mid.
        QStringList r;
        for (const auto& c : m_fake->chamadas(u"AdicionarCarga"_s)) {
            const QByteArray b = semXmlns(c.corpo);
            const auto valor = [&](const QByteArray& tag) {
                // Finds the first occurrence of the bare tag; the 2 on the next line counts its
                // angle brackets. In <X>ab</X> the text starts at 0 + 1 + 2 = 3 and the closing
                // tag is at 5, so the length is 5 - 0 - 1 - 2 = 2. A tag that is missing gives an
                // empty text, which then shows in the comparison.
                const qsizetype i = b.indexOf("<" + tag + ">");
                return i < 0 ? QByteArray() : b.mid(i + tag.size() + 2, b.indexOf("</" + tag + ">", i) - i - tag.size() - 2);
            };
            r << QString::fromUtf8(valor("NumeroPedidoEmbarcador") + "/" + valor("FecharCargaAutomaticamente"));
        }
        return r;
    }

    QString pedidoDe(int i)
    {
        // Order of the invoice at this index, counted from 0, in the latest load. It is returned
        // as text because it is compared with message content and joined into expected strings. An
        // index beyond the load raises through at() instead of reading past the end.
        return scalar(u"SELECT sequencial_pedido FROM korva_mat.nota_saida WHERE id_nota_fiscal = %1"_s.arg(m_notas.at(size_t(i))));
    }

    // The item rows: order|integrated|order protocol|load protocol.
    QString itens(double romaneio)
    {
        // PostgreSQL's concat treats a null as empty text, so a column not filled shows as nothing
        // between two bars and does not blank the row. The rows are sorted by order, and the
        // expected strings list the orders in the sequence carga created them.
        return scalar(u"SELECT string_agg(concat(sequencial_pedido, '|', integrado, '|', protocolo_integracao, '|', "
                      "protocolo_integracao_carga), ';' ORDER BY sequencial_pedido) FROM korva_ven.item_reduvizo "
                      "WHERE sequencial_romaneio = %1"_s.arg(romaneio));
    }

    QString integracao(double romaneio)
    {
        // The rows are joined without a sort, so this suits a load list with one integration row;
        // where a cancelled load leaves two, the test reads them with its own ordered query. A
        // second row would show up as an extra part after a semicolon.
        return scalar(u"SELECT string_agg(concat(protocolo_integracao, '|', situacao_carga_reduvizo), ';') "
                      "FROM korva_ven.romaneio_reduvizo WHERE sequencial_romaneio = %1"_s.arg(romaneio));
    }

    // Keys are kept as double, the type novoId and the field helpers exchange. They must be turned
    // into text with format 'f' and no decimals wherever the exact digits are compared.
    double kEmpresa = 0, kApi = 0;
    QString m_cep, m_placa, m_reboque1, m_reboque2;
    double m_cavalo = 0, m_carreta3 = 0, m_carreta2 = 0;
    // Held by pointer so that a case can have a new service, whose protocols start again at load
    // 7001 and order 9001. Replacing it destroys the former one: references taken from *m_fake do
    // not survive that, which is why the case tables receive the fake as an argument.
    std::unique_ptr<test::FakeTms> m_fake;
    double m_transportadora = 0, m_motorista = 0, m_resfriado = 0, m_congelado = 0;
    // Invoice ids of the latest carga, in loading order. The same position leads to the order
    // through pedidoDe, and on a new fake to the order protocol: index 0 goes with 9001, index 1
    // with 9002.
    std::vector<double> m_notas;
};

// The plain route from an unsent load list to one waiting at the service. It checks the screen
// before and after the send, then the calls, the rows, the content of the three messages and the
// log, so that a change to any part of the message has one place where it shows.
TEST_F(MultiCteTest, ThreeInvoicesGoAsOneLoadClosedByTheLast)
{
    // The three invoices differ on purpose: a legal entity, a person, and a recipient abroad whose
    // invoice has situation "T" and two products. "T" must count as fit to send just as "A" does,
    // or the third message would be missing.
    const double r = carga({Nota{}, Nota{u"A"_s, u"F"_s, {}}, Nota{u"T"_s, u"X"_s, {m_resfriado, m_congelado}}});
    naTela(r, [&](TF_ReduvIZo& m) {
        EXPECT_EQ(m.lblRomaneio->text(), QString::number(r, 'f', 0));
        EXPECT_EQ(m.lblSituacaoCarga->text(), u"Aguardando Envio"_s);
        EXPECT_EQ(m.btnEnviarNFe->text(), u"Envia"_s);
        EXPECT_FALSE(m.btnResolve->isEnabled());
        EXPECT_FALSE(m.btnCancela->isEnabled());
        EXPECT_EQ(m.Q_NotasFiscais.recordCount(), 3);
        aperta(m.btnEnviarNFe);
        EXPECT_EQ(linhas(m.RichEdit1, Qt::red), QStringList());
        EXPECT_EQ(m.btnEnviarNFe->text(), u"Reenvia"_s);
        EXPECT_TRUE(m.btnResolve->isEnabled());
        EXPECT_EQ(m.lblSituacaoCarga->text(), u"Aguardando NFe"_s);
    });
    // Only the last message closes the load. Were an earlier one to close it, the fake would
    // refuse the orders that follow, as a case further down shows.
    EXPECT_EQ(enviados(), (QStringList{pedidoDe(0) + u"/false"_s, pedidoDe(1) + u"/false"_s, pedidoDe(2) + u"/true"_s}));
    const auto cargas = m_fake->cargas();
    ASSERT_EQ(cargas.size(), 1);
    EXPECT_EQ(cargas.first().pedidos.size(), 3);
    // The orders receive 9001 to 9003 and share load 7001. The 0 in the second column says that
    // they are sent but not yet integrated; that flag changes when "Resolve" hands over the
    // invoice's file.
    EXPECT_EQ(itens(r), pedidoDe(0) + u"|0|9001|7001;"_s + pedidoDe(1) + u"|0|9002|7001;"_s + pedidoDe(2)
                            + u"|0|9003|7001"_s);
    EXPECT_EQ(integracao(r), u"7001|AgNFe"_s);

    // Each message carries its own invoice: the third two products (chilled
    // and frozen: mixed), the person a person, the abroad recipient abroad;
    // the vehicle with both trailers, the model of the last one.
    const auto corpos = m_fake->chamadas(u"AdicionarCarga"_s);
    ASSERT_EQ(corpos.size(), 3);
    const QByteArray terceira = semXmlns(corpos[2].corpo);
    EXPECT_EQ(terceira.count("<CodigoProduto>"), 2);
    const QByteArray primeira = semXmlns(corpos[0].corpo), segunda = semXmlns(corpos[1].corpo);
    EXPECT_EQ(primeira.count("<CodigoProduto>"), 1);
    EXPECT_TRUE(terceira.contains("<CPFCNPJ/><ClienteExterior>true</ClienteExterior>"));
    EXPECT_TRUE(segunda.contains("<TipoPessoa>Fisica</TipoPessoa>"));
    // The person is the second invoice of the load, so carga built the document from the base
    // 11144477 followed by 2. The other checks tell the recipients apart by the flag for abroad
    // and by the empty CPFCNPJ element, which has to be present even without a value.
    EXPECT_TRUE(segunda.contains(("<CPFCNPJ>" + test::cpfDe(u"111444772"_s) + "</CPFCNPJ>").toUtf8()));
    EXPECT_TRUE(primeira.contains("<ClienteExterior>false</ClienteExterior>"));
    EXPECT_EQ(terceira.count("<Placa>"), 3);
    EXPECT_TRUE(terceira.contains(("<Placa>" + m_reboque2 + "</Placa>").toUtf8()));
    // The vehicle's model is the last trailer's; so is the load's.
    EXPECT_TRUE(terceira.contains(("<ModeloVeicular><CodigoIntegracao>" + QString::number(m_carreta2, 'f', 0)).toUtf8()));
    // Comes from the vehicle's registered 30000.4, without the fraction. The trailers have
    // capacity 0, so the figure can be the vehicle's only.
    EXPECT_TRUE(terceira.contains("<CapacidadeKG>30000</CapacidadeKG>"));
    // The load's kind by its last line: frozen; a chilled line alone: chilled.
    EXPECT_TRUE(terceira.contains("<TipoCargaEmbarcador><CodigoIntegracao>2</CodigoIntegracao><Descricao>CONGELADO"));
    EXPECT_TRUE(primeira.contains("<TipoCargaEmbarcador><CodigoIntegracao>1</CodigoIntegracao><Descricao>RESFRIADO"));
    EXPECT_TRUE(terceira.contains("<Distancia>1290</Distancia>"));
    EXPECT_EQ(terceira.count("<Motorista><CPF>"), 1);
    EXPECT_TRUE(terceira.contains("<TipoRodado>CavaloMecanico</TipoRodado>"));

    // One concluded log row per invoice, the token in none.
    EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_mat.integracao_log WHERE resolve_integracao = 0 AND "
                     "identificador LIKE 'Adicionar Cargar: Romaneio(%1) Nota Fiscal (% Protocolo Integracao (900_)'"_s
                         .arg(r)),
              u"3"_s);
    // In '%%1%' the marker is the %1 after the first percent sign, so the pattern becomes %token%
    // and finds the token anywhere in the text. Request, reply and message are joined first, and
    // one query covers the three columns.
    EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_mat.integracao_log WHERE concat(json_envio, json_retorno, "
                     "mensagem_retorno) LIKE '%%1%'"_s.arg(kToken)),
              u"0"_s);
}

// Invoices already integrated are put into the database by hand, so the screen opens in a state
// that would otherwise take a send and a "Resolve". In the first case the load list has no
// integration row and the button still says "Envia", yet the invoice marked as integrated is left
// out. In the second the row exists, and the resend takes all three without closing.
TEST_F(MultiCteTest, TheCounterDecidesWhichInvoiceClosesTheLoad)
{
    struct Caso {
        const char* caso;
        // Invoices already integrated before the send.
        std::set<int> integradas;
        bool reenvio;
        QStringList esperado; // "index/closes"
    };
    const Caso casos[] = {
        // The last invoice sent closes the load: the service takes no order into a closed one.
        {"first integrated: the third closes", {0}, false, {u"1/false"_s, u"2/true"_s}},
        {"resend, all integrated: none closes", {0, 1, 2}, true, {u"0/false"_s, u"1/false"_s, u"2/false"_s}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        const double r = carga({Nota{}, Nota{}, Nota{}});
        if (c.reenvio) {
            // The integration row is what turns the button into "Reenvia". Its protocol 6999 and
            // the 8000 range used for the orders lie outside the numbers a new fake hands out, so
            // they cannot be mistaken for a reply.
            insereLinha(u"korva_ven.romaneio_reduvizo"_s, {{"id_romaneio_reduvizo", dados->novoId()},
                                                          {"sequencial_romaneio", r}, {"protocolo_integracao", 6999},
                                                          {"situacao_carga_reduvizo", u"AgNFe"_s}});
        }
        for (int i : c.integradas)
            insereLinha(u"korva_ven.item_reduvizo"_s, {{"id_item_reduvizo", dados->novoId()}, {"sequencial_romaneio", r},
                                                      {"sequencial_pedido", pedidoDe(i).toDouble()}, {"integrado", 1},
                                                      {"protocolo_integracao", 8000 + i},
                                                      {"protocolo_integracao_carga", 6999}});
        // One fake serves both cases and keeps all its calls, so the count before the click marks
        // where this case's calls begin.
        const auto antes = m_fake->chamadas(u"AdicionarCarga"_s).size();
        naTela(r, [&](TF_ReduvIZo& m) {
            EXPECT_EQ(m.btnEnviarNFe->text(), c.reenvio ? u"Reenvia"_s : u"Envia"_s);
            aperta(m.btnEnviarNFe);
            EXPECT_EQ(linhas(m.RichEdit1, Qt::red), QStringList());
        });
        QStringList esperado;
        // The expected text is written by index because order numbers exist only after carga has
        // run: "1/false" becomes the second invoice's order followed by "/false".
        for (const QString& e : c.esperado)
            esperado << pedidoDe(e.section(u'/', 0, 0).toInt()) + u"/"_s + e.section(u'/', 1);
        EXPECT_EQ(enviados().mid(int(antes)), esperado);
        if (c.reenvio) {
            // Every item row edited in place, not integrated again; the load row as it was.
            EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_ven.item_reduvizo WHERE sequencial_romaneio = %1 AND "
                             "integrado = 0"_s.arg(r)),
                      u"3"_s);
        }
    }
}

// Each case builds its load, scripts the service's replies and compares four things: the red line
// word for word, the number of calls, the number of item rows and, for two of them, the log. Calls
// and rows together show where the send stopped: 2 calls with 1 row means that the second invoice
// was refused and the third not tried.
TEST_F(MultiCteTest, RefusalsStopTheSendWithTheirRedLine)
{
    const QString erro = u"Erro no envio da Carga. (\n"_s;
    const QString semProtocolos = u"Retorno de sucesso sem os protocolos de integração da carga e do pedido."_s;
    struct Caso {
        const char* caso;
        std::function<double()> prepara;
        QList<test::FakeHttpServer::Reply> respostas;
        QString vermelha;
        int chamadas;        // AdicionarCarga calls made
        QString itensFeitos; // item rows written (count)
    };
    // A function and not a value, so that the load list is created when its case runs. Created
    // while the table is being filled, all loads would exist at once and m_notas would describe
    // the last of them.
    const auto tres = [&] { return carga({Nota{}, Nota{}, Nota{}}); };
    // Answers the first invoice with load 7100 and order 9100, and the second with the given code.
    // Both replies travel in an ordinary HTTP 200, since a refusal by the service is a code within
    // the reply and not an HTTP error.
    const auto falha = [](int codigo) {
        return QList<test::FakeHttpServer::Reply>{
            {200, {}, test::FakeTms::retornoAdicionarCarga(200, QString(), 7100, 9100), "application/soap+xml"},
            {200, {}, test::FakeTms::retornoAdicionarCarga(codigo, u"Recusado pelo sistema"_s), "application/soap+xml"}};
    };
    // The codes 200 and 500 count as success, while 199 and 300 are refusals, so a comparison such
    // as "300 or above fails" would be wrong. Success alone is not enough: a reply whose load or
    // order protocol is 0 stops the send too, also on the closing invoice, where two rows have
    // been written by then.
    const Caso casos[] = {
        {"an invoice in typing", [&] { return carga({Nota{}, Nota{u"D"_s}}); }, {},
         erro + u"Existe(m) Nota(s) com a situação \"Digitação\". Para o envio do Multi CTe todas as notas deverão "
                "estar com a situação \"Autorizada\".)"_s,
         0, u"0"_s},
        {"300 on the second", tres, falha(300),
         erro + u"Código Retorno: 300 Mensagem: Recusado pelo sistema)"_s, 2, u"1"_s},
        {"199 on the second", tres, falha(199),
         erro + u"Código Retorno: 199 Mensagem: Recusado pelo sistema)"_s, 2, u"1"_s},
        {"500 counts as success",
         tres,
         {{200, {}, test::FakeTms::retornoAdicionarCarga(200, QString(), 7100, 9100), "application/soap+xml"},
          {200, {}, test::FakeTms::retornoAdicionarCarga(500, u"Pedido já integrado"_s, 7100, 9101),
           "application/soap+xml"}},
         QString(), 3, u"3"_s},
        {"success without its protocols on the second", tres,
         {{200, {}, test::FakeTms::retornoAdicionarCarga(200, QString(), 7100, 9100), "application/soap+xml"},
          {200, {}, test::FakeTms::retornoAdicionarCarga(200, u"Integrado"_s, 0, 0), "application/soap+xml"}},
         erro + u"Código Retorno: 200 Mensagem: "_s + semProtocolos + u")"_s, 2, u"1"_s},
        {"the closing invoice's success without the load protocol", tres,
         {{200, {}, test::FakeTms::retornoAdicionarCarga(200, QString(), 7100, 9100), "application/soap+xml"},
          {200, {}, test::FakeTms::retornoAdicionarCarga(200, QString(), 7100, 9101), "application/soap+xml"},
          {200, {}, test::FakeTms::retornoAdicionarCarga(200, QString(), 0, 9102), "application/soap+xml"}},
         erro + u"Código Retorno: 200 Mensagem: "_s + semProtocolos + u")"_s, 3, u"2"_s},
        {"no carrier",
         [&] { return carga({Nota{}}, {{"sequencial_transportadora", QVariant()}}); },
         {},
         erro + u"Erro na geração do Transportadora. (\nTransportadora não informada ou não localizada.))"_s, 0,
         u"0"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        const double r = c.prepara();
        // Replies are used up in order, and afterwards the fake answers by itself. That is how the
        // case with code 500 gets by with two scripted replies for three calls. A case that makes
        // no call leaves its list empty, so nothing is carried into the next one.
        m_fake->roteiro(u"AdicionarCarga"_s, c.respostas);
        const auto antes = m_fake->chamadas(u"AdicionarCarga"_s).size();
        naTela(r, [&](TF_ReduvIZo& m) {
            aperta(m.btnEnviarNFe);
            const QStringList vermelhas = linhas(m.RichEdit1, Qt::red);
            EXPECT_EQ(vermelhas, c.vermelha.isEmpty() ? QStringList() : QStringList{c.vermelha});
        });
        EXPECT_EQ(m_fake->chamadas(u"AdicionarCarga"_s).size() - antes, c.chamadas);
        EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_ven.item_reduvizo WHERE sequencial_romaneio = %1"_s.arg(r)),
                  c.itensFeitos);
        if (c.caso == std::string("success without its protocols on the second")) {
            // Pending under the invoice, and no load protocol written for the load list.
            EXPECT_EQ(scalar(u"SELECT concat(situacao, '|', mensagem_retorno) FROM korva_mat.integracao_log "
                             "WHERE chave = '%1' AND resolve_integracao = 1"_s.arg(m_notas.at(1))),
                      u"Integração Pendente|200 - "_s + semProtocolos);
            // The first invoice was accepted under load 7100, and still the load list has no
            // integration row: an interrupted send writes the accepted invoices' item rows but
            // does not mark the load list as sent.
            EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_ven.romaneio_reduvizo WHERE sequencial_romaneio = %1"_s.arg(r)),
                      u"0"_s);
            EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_ven.item_reduvizo WHERE sequencial_romaneio = %1 "
                             "AND (protocolo_integracao <= 0 OR protocolo_integracao_carga <= 0)"_s.arg(r)),
                      u"0"_s);
        }
        if (c.caso == std::string("300 on the second")) {
            // The refusal left its pending row under the invoice.
            EXPECT_EQ(scalar(u"SELECT concat(situacao, '|', mensagem_retorno, '|', identificador) FROM "
                             "korva_mat.integracao_log WHERE chave = '%1' AND resolve_integracao = 1"_s
                                 .arg(m_notas.at(1))),
                      u"Integração Pendente|300 - Recusado pelo sistema|Adicionar Cargar: Romaneio(%1) Nota Fiscal (%2) )"_s
                          .arg(r)
                          .arg(scalar(u"SELECT numero_nota FROM korva_mat.nota_saida WHERE id_nota_fiscal = %1"_s
                                          .arg(m_notas.at(1)))));
        }
    }
}

// The service refuses what the real one refuses: an unregistered branch or
// vehicle, a new order for a load it already closed; a reply cut midway is a
// failure, a late one still read. Each stops the send with its red line and
// writes nothing for the invoice refused.
TEST_F(MultiCteTest, WhatTheServiceRefusesStopsTheSendAndWritesNothing)
{
    using Reply = test::FakeHttpServer::Reply;
    // Start shared by the red lines below. The cases leave the checking to the fake's own rules
    // where they can and script a reply just for the cut and the late one, so the requests really
    // pass through its registration and state checks.
    const QString erro = u"Erro no envio da Carga. (\n"_s;
    struct Caso {
        const char* caso;
        std::function<void(test::FakeTms&)> prepara; // on a fresh service, before it starts
        QString vermelha;                            // "" none; ending in "*": its start
        QString itens;                               // item rows written
    };
    // The first fake knows nothing and the second only the branch, which shows the order of its
    // checks: branch, then vehicle. Where the message holds text that is not worth fixing, the
    // expected line ends in an asterisk. The two words in braces are filled in once the load list
    // exists.
    const Caso casos[] = {
        {"a branch the service does not know",
         [](test::FakeTms&) {}, erro + u"Código Retorno: 300 Mensagem: Filial 1 não cadastrada.)"_s, u"0"_s},
        {"a vehicle the service does not know",
         [](test::FakeTms& f) { f.conheceFilial(u"1"_s); },
         erro + u"Código Retorno: 300 Mensagem: Veículo *"_s, u"0"_s},
        {"the load closed at the service before the second order",
         [&](test::FakeTms& f) {
             conheceFrotaEm(f);
             // The hook runs as a request arrives, before it is answered. At the first order there
             // is no load yet and nothing happens; at the second the load made by the first exists
             // and is set to closed, so the order is refused. This gives the situation of someone
             // else closing the load between two calls.
             f.aoReceber(u"AdicionarCarga"_s, [&f] {
                 if (!f.cargas().isEmpty())
                     f.defineSituacao(f.cargas().firstKey(), u"AgNFe"_s);
             });
         },
         erro + u"Código Retorno: 300 Mensagem: A carga {ROMANEIO} já está fechada (AgNFe): o pedido {PEDIDO} não "
                "pode ser adicionado.)"_s,
         u"1"_s},
        {"a reply cut midway",
         [&](test::FakeTms& f) {
             conheceFrotaEm(f);
             // The reply's content would be a full success with both protocols, but the connection
             // is dropped while it is being delivered. Nothing may be stored from it, so the case
             // expects no row although the service had answered.
             Reply cortada{200, {}, test::FakeTms::retornoAdicionarCarga(200, QString(), 7001, 9001)};
             cortada.drop = true;
             f.roteiro(u"AdicionarCarga"_s, {cortada});
         },
         erro + u"*"_s, u"0"_s},
        {"a late reply",
         [&](test::FakeTms& f) {
             conheceFrotaEm(f);
             Reply tardia{200, {}, test::FakeTms::retornoAdicionarCarga(200, QString(), 7001, 9001)};
             // A delay of 300 ms is slow but within the time limit, so the send must wait and
             // carry on to the second order.
             // TransportFailuresStopTheSendNamingTheServiceAndTheCause covers the other side, a
             // reply that comes after the limit.
             tardia.delay = std::chrono::milliseconds(300);
             f.roteiro(u"AdicionarCarga"_s, {tardia});
         },
         QString(), u"2"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        // A new fake without branch or fleet for every case; what it knows is up to prepara, which
        // has to run before start. The API row is then pointed at the new address, or the screen
        // would call the fake just destroyed.
        m_fake = std::make_unique<test::FakeTms>(kToken);
        c.prepara(*m_fake);
        m_fake->start();
        exec(u"UPDATE korva_mat.integracao_api SET url = '%1' WHERE id_integracao_api = %2"_s.arg(m_fake->url())
                 .arg(kApi));
        const double r = carga({Nota{}, Nota{}});
        // Load list and order numbers are known from here on. The refused order is the second,
        // hence pedidoDe(1). The load number is formatted in full because the message prints it
        // that way.
        const QString esperada =
            QString(c.vermelha).replace(u"{ROMANEIO}"_s, QString::number(r, 'f', 0)).replace(u"{PEDIDO}"_s, pedidoDe(1));
        naTela(r, [&](TF_ReduvIZo& m) {
            aperta(m.btnEnviarNFe);
            const QStringList vermelhas = linhas(m.RichEdit1, Qt::red);
            // Three ways to compare: no red line at all, a beginning when the text ends in an
            // asterisk, or the exact line. For the beginning, chopped(1) removes the asterisk
            // itself, and the size check still demands a single red line.
            if (c.vermelha.isEmpty())
                EXPECT_EQ(vermelhas, QStringList());
            else if (esperada.endsWith(u'*'))
                EXPECT_TRUE(vermelhas.size() == 1 && vermelhas.first().startsWith(esperada.chopped(1)))
                    << vermelhas.join(u'\n').toStdString();
            else
                EXPECT_EQ(vermelhas, QStringList{esperada});
        });
        // Counts the rows that hold an order protocol, so the figure is the number of invoices the
        // service really accepted: 1 when the second is refused, 0 when the first fails and 2 when
        // the late reply is read.
        EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_ven.item_reduvizo WHERE sequencial_romaneio = %1 "
                         "AND protocolo_integracao > 0"_s.arg(r)),
                  c.itens);
        m_fake->aoReceber(u"AdicionarCarga"_s, {});
    }
}

// A request the real serializer would not read: an element out of its
// contract's namespace or order is a fault, as the products' always were.
TEST_F(MultiCteTest, EveryElementOfTheLoadIsCheckedForItsNamespaceAndOrder)
{
    // Sends one load through the screen to obtain a body that the service accepts, then posts
    // altered copies of it directly. The altered requests therefore differ from a real one in a
    // single element, and the fault can be traced to that element.
    const double r = carga({Nota{}});
    naTela(r, [&](TF_ReduvIZo& m) { aperta(m.btnEnviarNFe); });
    ASSERT_EQ(m_fake->chamadas(u"AdicionarCarga"_s).size(), 1);
    const QByteArray aceito = m_fake->chamadas(u"AdicionarCarga"_s).first().corpo;
    const QByteArray nsCarga = "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.WebService.Carga";
    struct Caso {
        const char* caso;
        std::function<QByteArray(QByteArray)> altera;
        const char* falta;
    };
    const Caso casos[] = {
        {"as the module sent it", [](QByteArray b) { return b; }, nullptr},
        {"Distancia in another namespace",
         [&](QByteArray b) {
             return b.replace("<Distancia xmlns=\"" + nsCarga + "\"", "<Distancia xmlns=\"http://tempuri.org/\"");
         },
         "Distancia fora do namespace"},
        {"Distancia after NumeroCarga",
         [&](QByteArray b) {
             // Cuts the whole element out, from its opening tag through its closing one; 12 is the
             // length of </Distancia>. The search for "<Distancia " with a blank relies on the
             // element carrying its own namespace declaration.
             const qsizetype i = b.indexOf("<Distancia "), f = b.indexOf("</Distancia>") + 12;
             const QByteArray d = b.mid(i, f - i);
             b.remove(i, f - i);
             // Looked up after the removal, because the cut has moved everything behind it. The 14
             // is the length of </NumeroCarga>, so the element lands right behind that tag, in its
             // own namespace but in the wrong place.
             const qsizetype n = b.indexOf("</NumeroCarga>") + 14;
             return b.insert(n, d);
         },
         "Distancia fora de ordem"},
        {"an unknown element", [&](QByteArray b) {
             return b.replace("<Distancia ", "<Distancias xmlns=\"" + nsCarga + "\">1</Distancias><Distancia ");
         },
         "Distancias desconhecido"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        const QByteArray corpo = c.altera(aceito);
        // QByteArray::replace leaves the body as it is when the searched text is absent. This
        // check catches an alteration that no longer matches the message; without it the case
        // would post a valid request and fail for a misleading reason.
        ASSERT_TRUE(c.falta == nullptr || corpo != aceito);
        net::HttpRequest pedido;
        pedido.method = "POST";
        pedido.url = m_fake->url() + u"/Cargas.svc"_s;
        pedido.body = corpo;
        pedido.contentType = "application/soap+xml; charset=utf-8; action=\"http://tempuri.org/ICargas/AdicionarCarga\"";
        // Makes the client return a reply with status 500 instead of raising, since the fault's
        // text is what the case wants to read. The request names the operation in the content
        // type's action, as SOAP 1.2 does.
        pedido.failOnErrorStatus = false;
        const net::HttpResponse resposta = net::HttpClient().send(pedido);
        const QString texto = QString::fromUtf8(resposta.body);
        if (!c.falta) {
            EXPECT_EQ(resposta.status, 200) << texto.toStdString();
        } else {
            EXPECT_EQ(resposta.status, 500) << texto.toStdString();
            EXPECT_TRUE(texto.contains(QString::fromLatin1(c.falta))) << texto.toStdString();
        }
    }
}

// One load list serves the three cases. Each takes one setting away, expects the send to end with
// the message for it, and puts the configuration back. The messages also show the order of the
// checks, as the other two settings are present each time.
TEST_F(MultiCteTest, TheConfigurationIsCheckedBeforeAnyCall)
{
    const double r = carga({Nota{}});
    struct Caso {
        const char* caso;
        QString ajuste;
        // Chooses the connection for the change: the token is altered through ownerExec, as SetUp
        // does, while the company's parameters go through the ordinary session.
        bool dono;
        QString mensagem;
    };
    const Caso casos[] = {
        {"no API", u"UPDATE korva_ven.parametros SET id_integracao_api_multi_cte = NULL WHERE codigo_empresa = %1"_s.arg(kEmpresa),
         false, u"Processo abortado! É necessário configurar a API de Integração Multi CTe."_s},
        {"no branch", u"UPDATE korva_ven.parametros SET codigo_filial_integ_multi_cte = 0 WHERE codigo_empresa = %1"_s.arg(kEmpresa),
         false, u"Processo abortado! É necessário configurar o Código Filial da Integração Multi CTe."_s},
        {"no token", u"UPDATE korva_mat.integracao_api SET token = NULL WHERE id_integracao_api = %1"_s.arg(kApi), true,
         u"Processo abortado! É necessário configurar o Token de Integração Multi CTe na API MultiCTe."_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        if (c.dono)
            ownerExec(c.ajuste);
        else
            exec(c.ajuste);
        naTela(r, [&](TF_ReduvIZo& m) {
            aperta(m.btnEnviarNFe);
            EXPECT_EQ(linhas(m.RichEdit1, Qt::red), QStringList{u"Erro no envio da Carga. (\n"_s + c.mensagem + u")"_s});
        });
        EXPECT_EQ(m_fake->chamadas().size(), 0);
        // Restores all three settings whatever the case changed, so that the next one lacks only
        // its own. The check just before this asks for calls under any name, so a request to
        // another resource would be noticed too.
        exec(u"UPDATE korva_ven.parametros SET id_integracao_api_multi_cte = %1, codigo_filial_integ_multi_cte = 1 "
             "WHERE codigo_empresa = %2"_s.arg(kApi).arg(kEmpresa));
        ownerExec(u"UPDATE korva_mat.integracao_api SET token = '%1' WHERE id_integracao_api = %2"_s.arg(kToken).arg(kApi));
    }
}

// With more than fifty invoices "select all" asks whether to take the first fifty only. Both
// answers are tried on reopened screens, and ticks made in the first round are not expected in the
// second. No call to the service may come from ticking.
TEST_F(MultiCteTest, SelectingAllOfSixtyAsksForTheFirstFifty)
{
    std::vector<Nota> notas(60);
    const double r = carga(notas);
    for (const bool so50 : {true, false}) {
        SCOPED_TRACE(so50);
        naTela(
            r,
            [&](TF_ReduvIZo& m) {
            aperta(m.btnSelecionarTodos);
            EXPECT_EQ(m.QuantidadeSelecionados(), so50 ? 50 : 60);
            // The condition reads as (not so50, or i below 50), and then 1 or 0. With "Yes", row
            // 49 is ticked and row 50 is not; with "No", all sixty are. Reading the SEL field row
            // by row proves which fifty were taken, not just how many.
            for (int i = 0; i < 60; ++i)
                EXPECT_EQ(m.Q_NotasFiscais.fieldByName(u"SEL"_s).valueAt(i).toInt(), !so50 || i < 50 ? 1 : 0) << i;
            aperta(m.btnDesmarcarTodos);
            EXPECT_EQ(m.QuantidadeSelecionados(), 0);
            // Inverting an empty selection ticks all sixty without asking. Only one question is
            // scripted for the opening, so a second one here would be an unexpected dialog.
            aperta(m.btnInverterSelecao);
            EXPECT_EQ(m.QuantidadeSelecionados(), 60);
            },
            [&](test::ScriptedDialogs& d) {
                d.expectMessage(u"Deseja selecionar apenas as 50 primeiras NFe´s ?"_s, so50 ? ui::Yes : ui::No);
            });
    }
    EXPECT_EQ(m_fake->chamadas().size(), 0);
}

} // namespace

namespace {

// Two workstations on one load list: while the first one's send is under
// way (its first invoice answered), the second presses "Envia" on its own
// connection and the first presses it again.
TEST_F(MultiCteTest, ASecondSendOfTheLoadListWhileOneIsUnderWaySendsNothing)
{
    // Simulates two workstations in one process. The second one has its own database connection,
    // and the database is where the two can see each other: the refusal must come from there and
    // not from a flag within a screen.
    const double r = carga({Nota{}, Nota{}, Nota{}});
    test::ConnPtr conexaoB = database().connect();
    db::Session estacaoB;
    estacaoB.attach(conexaoB.get());
    db::Session* estacaoA = db::Session::defaultSession();
    // Makes the second connection the default while f runs and puts the first one back afterwards,
    // also if f is left by an exception. Everything done on the second screen, from its creation
    // to its clicks, goes through this, or its queries could run on the first workstation's
    // session.
    const auto comB = [&](const std::function<void()>& f) {
        db::Session::setDefaultSession(&estacaoB);
        const auto volta = qScopeGuard([&] { db::Session::setDefaultSession(estacaoA); });
        f();
    };
    std::unique_ptr<TF_ReduvIZo> telaB;
    comB([&] {
        // The second screen is built directly, without a billing screen, so the load list must be
        // set before it is shown. It stays open through the first one's send and is used again
        // once that has ended.
        telaB = std::make_unique<TF_ReduvIZo>();
        telaB->setSequencialRomaneio(r);
        telaB->show();
    });
    QStringList vermelhasB;
    naTela(r, [&](TF_ReduvIZo& m) {
        // std::exchange returns the old value and stores false, so the clicks are queued at the
        // first request and not at the two that follow. Without it each order sent would press the
        // buttons again.
        bool primeira = true;
        m_fake->aoReceber(u"AdicionarCarga"_s, [&] {
            if (!std::exchange(primeira, false))
                return;
            // Runs in the fake's thread: the clicks reach the screens when the
            // first screen's progress lines let the window messages through.
            QMetaObject::invokeMethod(qApp, [&] {
                // Runs while the first screen's send is still on the stack. The second screen is
                // refused, and its red lines are copied at once because the later, successful send
                // adds to the same progress text.
                comB([&] { aperta(telaB->btnEnviarNFe); });
                vermelhasB = linhas(telaB->RichEdit1, Qt::red);
                // A second press on the screen that is already sending. It must have no effect at
                // all: no red line on this screen and no further call, which the list of three
                // calls below confirms.
                aperta(m.btnEnviarNFe);
            }, Qt::QueuedConnection);
        });
        aperta(m.btnEnviarNFe);
        EXPECT_EQ(linhas(m.RichEdit1, Qt::red), QStringList());
        // The hook refers to variables of this lambda and to the screen, so it is removed before
        // they go out of scope. The second workstation's later send would otherwise call it again.
        m_fake->aoReceber(u"AdicionarCarga"_s, {});
    });
    EXPECT_EQ(vermelhasB, QStringList{u"Erro no envio da Carga. (\nO romaneio está sendo enviado por outro usuário.)"_s});
    // One send: three orders once each, one load, one current integration row.
    EXPECT_EQ(enviados(), (QStringList{pedidoDe(0) + u"/false"_s, pedidoDe(1) + u"/false"_s, pedidoDe(2) + u"/true"_s}));
    EXPECT_EQ(m_fake->cargas().size(), 1);
    EXPECT_EQ(integracao(r), u"7001|AgNFe"_s);
    // Distinct orders against all rows: 3/3 means one row for each order. A duplicate would raise
    // the second figure alone, as in 3/4.
    EXPECT_EQ(scalar(u"SELECT concat(count(DISTINCT sequencial_pedido), '/', count(*)) FROM korva_ven.item_reduvizo "
                     "WHERE sequencial_romaneio = %1"_s.arg(r)),
              u"3/3"_s);
    // Once the send ended the other workstation sends as usual: the orders
    // again under their protocols, nothing added twice.
    comB([&] {
        // Three more calls make six in total, yet the service's load still has three orders and
        // the table three rows. A resend updates what is there, and the refusal from before has
        // left nothing that blocks this workstation.
        aperta(telaB->btnEnviarNFe);
        EXPECT_EQ(linhas(telaB->RichEdit1, Qt::red), QStringList());
    });
    EXPECT_EQ(m_fake->cargas().first().pedidos.size(), 3);
    EXPECT_EQ(m_fake->chamadas(u"AdicionarCarga"_s).size(), 6);
    EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_ven.item_reduvizo WHERE sequencial_romaneio = %1"_s.arg(r)), u"3"_s);
    // The screen goes before its session is detached, and the connection is released last, at the
    // end of the scope. In another order the screen's closing could reach for a session without a
    // connection.
    telaB.reset();
    estacaoB.detach();
}

} // namespace

namespace {

// What the service answers with a fault or an HTTP error stops the send in
// Portuguese; the token reaches no progress line and no log row, whatever the
// service echoes of it.
TEST_F(MultiCteTest, FaultsStopTheSendAndTheTokenShowsNowhere)
{
    using Reply = test::FakeHttpServer::Reply;
    // contem is the part of the service's answer that must still reach the red line, so the
    // message stays useful after the token has been taken out of it.
    struct Caso {
        const char* caso;
        Reply resposta;
        QString contem;
    };
    // The first reply is a SOAP fault that contains the token in the middle of a sentence: the end
    // of the sentence must be shown and the token must not. The second is an HTML page with status
    // 500, from which only the status is worth showing.
    const Caso casos[] = {
        {"a fault echoing the token", {500, {}, test::FakeTms::fault(u"Token "_s + kToken + u" expirado."_s),
                                       "application/soap+xml"}, u"expirado."_s},
        {"HTTP 500 without a fault", {500, {}, "<html>erro</html>", "text/html"}, u"500"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        const double r = carga({Nota{}, Nota{}});
        m_fake->roteiro(u"AdicionarCarga"_s, {c.resposta});
        naTela(r, [&](TF_ReduvIZo& m) {
            aperta(m.btnEnviarNFe);
            const QStringList vermelhas = linhas(m.RichEdit1, Qt::red);
            ASSERT_EQ(vermelhas.size(), 1);
            EXPECT_TRUE(vermelhas[0].startsWith(u"Erro no envio da Carga. (\n"_s)) << vermelhas[0].toStdString();
            EXPECT_TRUE(vermelhas[0].contains(c.contem)) << vermelhas[0].toStdString();
            // Reads the whole progress text and not just the red lines, so an informative line
            // that repeated the request would be caught as well.
            EXPECT_FALSE(m.RichEdit1->toPlainText().contains(kToken));
            EXPECT_LE(m.width(), 1366);
            EXPECT_LE(m.height(), 768);
            // Saves a picture of the screen with its error beside the program, for a look by eye.
            // Both cases use the same file name, so the last one remains. The size checks above
            // keep the window within a 1366 by 768 display.
            const QDir saida(QCoreApplication::applicationDirPath() + u"/output"_s);
            EXPECT_TRUE(saida.mkpath(u"."_s));
            EXPECT_TRUE(m.grab().save(saida.filePath(u"multi_cte.png"_s), "PNG"));
        });
        // Nothing written for the invoice that was refused.
        EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_ven.item_reduvizo WHERE sequencial_romaneio = %1"_s.arg(r)),
                  u"0"_s);
    }
    EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_mat.integracao_log WHERE concat(json_envio, json_retorno, "
                     "mensagem_retorno, identificador) LIKE '%%1%'"_s.arg(kToken)),
              u"0"_s);
}

} // namespace

namespace {

// A failed call stops the send with the service and the cause in Portuguese,
// never libcurl's text; nothing is written for the invoice.
TEST_F(MultiCteTest, TransportFailuresStopTheSendNamingTheServiceAndTheCause)
{
    // Sets the service's time limit to 500 ms, far below the 3000 ms the first case waits, so that
    // a time-out is certain without a long wait. The object has to live through the whole loop for
    // the setting to stay in force.
    test::ConfiguracaoTeste config("[tms]\ntempo_limite_ms=500\n");
    ASSERT_TRUE(config.valida());
    struct Caso {
        const char* caso;
        // The two special values never become a reply: with 0 the address points to a closed port
        // and with -1 the handshake fails before any request is read. For the rest it is the HTTP
        // status sent.
        int status; // 0: nothing listens (refused), -1: TLS to a plain server
        QByteArray corpo;
        const char* tipo;
        int atrasoMs;
        QString causa;
    };
    const Caso casos[] = {
        {"time-out", 200, "<x/>", "application/soap+xml", 3000, u"sem resposta no tempo"_s},
        {"refused", 0, {}, "", 0, u"conexão recusada"_s},
        {"TLS", -1, {}, "", 0, u"certificado inválido"_s},
        {"HTTP 500 without a body", 500, {}, "text/plain", 0, u"erro do serviço 500"_s},
        {"HTML page", 200, "<!DOCTYPE html><html><body>Manutenção</body></html>", "text/html", 0,
         u"resposta inválida"_s},
        {"empty body", 200, {}, "application/soap+xml", 0, u"resposta inválida"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        test::FakeHttpServer bruto;
        // A bare HTTP server that answers any path with the case's status, body and type, without
        // the fake's SOAP rules. The handler refers to the case, which is fine because the server
        // is stopped before the loop moves on.
        bruto.server().Post(".*", [&c](const httplib::Request&, httplib::Response& res) {
            if (c.atrasoMs)
                std::this_thread::sleep_for(std::chrono::milliseconds(c.atrasoMs));
            res.status = c.status;
            res.set_content(c.corpo.toStdString(), c.tipo);
        });
        bruto.start();
        // The address decides two of the failures: a port with no listener for the refused
        // connection, and https against a server that speaks plain HTTP for the certificate one.
        // The red line must name the service and the cause exactly, whichever library error lies
        // behind it.
        const QString url = c.status == 0    ? u"http://127.0.0.1:%1/"_s.arg(test::FakeHttpServer::closedPort())
                            : c.status == -1 ? u"https://127.0.0.1:%1/"_s.arg(bruto.port())
                                             : bruto.baseUrl() + u"/"_s;
        exec(u"UPDATE korva_mat.integracao_api SET url = '%1' WHERE id_integracao_api = %2"_s.arg(url).arg(kApi));
        const double r = carga({Nota{}});
        naTela(r, [&](TF_ReduvIZo& m) {
            aperta(m.btnEnviarNFe);
            EXPECT_EQ(linhas(m.RichEdit1, Qt::red),
                      QStringList{u"Erro no envio da Carga. (\nFalha na comunicação com o serviço Multi CT-e: %1)"_s.arg(
                          c.causa)});
        });
        EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_ven.item_reduvizo WHERE sequencial_romaneio = %1"_s.arg(r)),
                  u"0"_s);
        bruto.stop();
    }
}

// The invoices listed and the vehicle sent follow the load list's rows: a
// re-delivery order only with its delivery control of this load list, a
// second trailer only when its plate is a registered equipment.
TEST_F(MultiCteTest, ReDeliveriesAndTrailersAsTheirRowsSay)
{
    // An order of another load list, marked for re-delivery.
    carga({Nota{}});
    // Read before the second carga, which clears m_notas; afterwards pedidoDe(0) would give the
    // new load's order.
    const QString reentrega = pedidoDe(0);
    exec(u"UPDATE korva_ven.pedido SET reentrega = 1 WHERE sequencial_pedido = %1"_s.arg(reentrega));
    // The second trailer's plate has no equipment row, while the first trailer is registered. The
    // load list itself carries the plate, so a message built straight from its fields would send
    // it.
    const double r = carga({Nota{}}, {{"placa_carreta2", u"ZZZ9Z99"_s}});
    // The other load list's order is marked for re-delivery, but nothing ties it to this one yet,
    // so the mark alone must not bring it into the grid.
    naTela(r, [&](TF_ReduvIZo& m) { EXPECT_EQ(m.Q_NotasFiscais.recordCount(), 1); });
    // Tied to this load list as its re-delivery, the order is listed again.
    insereLinha(u"korva_ven.controle_pedido_entregas"_s,
                {{"id_controle_pedido_entregas", dados->novoId()}, {"sequencial_pedido", reentrega.toDouble()},
                 {"sequencial_romaneio_reentrega", r}, {"situacao", u"F"_s}});
    naTela(r, [&](TF_ReduvIZo& m) {
        EXPECT_EQ(m.Q_NotasFiscais.recordCount(), 2);
        aperta(m.btnEnviarNFe);
        EXPECT_EQ(linhas(m.RichEdit1, Qt::red), QStringList());
    });
    const auto corpos = m_fake->chamadas(u"AdicionarCarga"_s);
    ASSERT_EQ(corpos.size(), 2);
    // The vehicle and its first trailer only, the vehicle with that trailer's model.
    const QByteArray b = semXmlns(corpos[0].corpo);
    // Two plates are the vehicle and the first trailer. The check on the model follows the same
    // rule from the other side: it is the type of the last trailer that was found, m_carreta3
    // here, and not of the last one typed.
    EXPECT_EQ(b.count("<Placa>"), 2);
    EXPECT_FALSE(b.contains("ZZZ9Z99"));
    EXPECT_TRUE(b.contains(("<ModeloVeicular><CodigoIntegracao>" + QString::number(m_carreta3, 'f', 0)).toUtf8()));
}

} // namespace

namespace {

// "Resolve" on a sent load list: each invoice's file handed over and tied
// to its order, then the load's CT-e and MDF-e stored as the service gives
// them.
TEST_F(MultiCteTest, ResolveHandsTheFilesOverAndStoresTheLoadsDocuments)
{
    using Documento = test::FakeTms::Documento;
    // Access keys with valid structure: state, issue date, issuer, model, series and number go in
    // as arguments. The CT-e are issued by the carrier with model 57 and the MDF-e by the company
    // itself with model 58, so the two kinds cannot be exchanged unnoticed.
    const QString chave1 = test::chaveAcesso(50, QDate(2026, 12, 30), test::cnpjDe(u"445556660001"_s), 57, 1, 801, 1, 20000801);
    const QString chave2 = test::chaveAcesso(50, QDate(2026, 12, 30), test::cnpjDe(u"445556660001"_s), 57, 1, 802, 1, 20000802);
    const QString chaveM = test::chaveAcesso(50, QDate(2026, 12, 30), test::cnpjDe(u"112223330001"_s), 58, 1, 901, 1, 30000901);
    // A case states what the service gives back after the send and what must then stand in the
    // rows. The item texts show how far "Resolve" got: integrated and token come from the
    // hand-over of the file, CT-e number and situation from the fetch that follows.
    struct Caso {
        const char* caso;
        std::vector<Nota> notas;
        // After the send: what the service answers (load protocol 7001, orders 9001...).
        std::function<void(test::FakeTms&)> servico;
        QString vermelha;
        // order index|integrated|token set|CT-e number|CT-e situation, per invoice
        QStringList itens;
        QString mdfe;    // number|situation of the integration row
        int envios;      // uploads the service received
    };
    // CT-e 801 covers orders 9001 and 9002, and the annulled 802 covers 9003. The three documents
    // write their dates in different forms, one of them with seven decimals and a zone, so a
    // single run passes through the reading of each.
    const auto documentos = [&](test::FakeTms& f) {
        f.emiteCTe(7001, {Documento{801, 1, chave1, u"30/12/2026 10:00:00"_s, u"Autorizada"_s, "%PDF-1 um", u"<cteProc/>"_s,
                                    {9001, 9002}},
                          Documento{802, 1, chave2, u"2026-12-30T10:01:00.1234567-04:00"_s, u"Anulado"_s, "%PDF-1 dois", {},
                                    {9003}}});
        f.emiteMDFe(7001, {Documento{901, 1, chaveM, u"30/12/2026"_s, u"Encerrado"_s, "%PDF-1 mdfe", {}, {}}});
    };
    // In the first case the shared CT-e is stored on the first of its two orders, and the second
    // keeps empty columns; "Anulado" becomes R, and "Autorizada" and the MDF-e's "Encerrado"
    // become A. Without the second invoice's file the run ends there: the first stays integrated,
    // the third is not tried and no document is fetched. A bad document stops the run after the
    // hand-over, hence 0|1|1|| in those cases.
    const Caso casos[] = {
        {"three invoices, a CT-e covering two orders, an annulled one", {Nota{}, Nota{}, Nota{}}, documentos, QString(),
         {u"0|1|1|801|A"_s, u"1|1|1||"_s, u"2|1|1|802|R"_s}, u"901|A"_s, 3},
        {"the second without its file",
         {Nota{}, Nota{u"A"_s, u"J"_s, {}, true}, Nota{}},
         documentos,
         u"Erro ao resolver a Carga. (\nNão encontrado o Arquivo XML para a NFe: %2\n)"_s,
         {u"0|1|1||"_s, u"1|0|0||"_s, u"2|0|0||"_s}, u"|"_s, 1},
        {"the upload answered 500",
         {Nota{}},
         [&](test::FakeTms& f) {
             // An upload answered with code 500 counts as already received: the order is marked
             // integrated, but the token in that reply is not stored, which gives 0|1|0||. The
             // other invoices' route, code 200, stores both.
             f.emiteToken(u"TOKEN-500"_s);
             f.roteiro(u"EnviarArquivoXMLNFe"_s,
                       {{200, {}, test::FakeTms::retornoEnvioXml(500, u"Já recebido"_s, u"TOKEN-500"_s), ""}});
         },
         QString(), {u"0|1|0||"_s}, u"|"_s, 1},
        {"a total above the items returned, a CT-e of no order of the load",
         {Nota{}},
         [&](test::FakeTms& f) {
             // The reply announces 5 documents and brings 2, so a loop that waits for the
             // announced total would not end or would read past the items. CT-e 803 names order
             // 4242, which this load does not have; it is passed over without an error and 801 is
             // stored all the same.
             f.emiteCTe(7001, {Documento{801, 1, chave1, u"30/12/2026 10:00:00"_s, u"Autorizada"_s, "%PDF", {}, {9001}},
                               Documento{803, 1, chave2, u"30/12/2026 10:00:00"_s, u"Autorizada"_s, "%PDF", {}, {4242}}},
                        5);
         },
         QString(), {u"0|1|1|801|A"_s}, u"|"_s, 1},
        {"a PDF that is no base64",
         {Nota{}},
         [&](test::FakeTms& f) {
             Documento d{801, 1, chave1, u"30/12/2026 10:00:00"_s, u"Autorizada"_s, {}, {}, {9001}, "não é base64!"};
             f.emiteCTe(7001, {d});
         },
         u"Erro ao resolver a Carga. (\nPDF inválido no retorno do CTe 801\n)"_s, {u"0|1|1||"_s}, u"|"_s, 1},
        {"an unknown situation",
         {Nota{}},
         [&](test::FakeTms& f) {
             f.emiteMDFe(7001, {Documento{901, 1, chaveM, u"30/12/2026"_s, u"Desconhecido"_s, "%PDF", {}, {}}});
         },
         u"Erro ao resolver a Carga. (\nSituação desconhecida no retorno do MDFe 901: Desconhecido\n)"_s,
         {u"0|1|1||"_s}, u"|"_s, 1},
        {"an unreadable date",
         {Nota{}},
         [&](test::FakeTms& f) {
             f.emiteCTe(7001, {Documento{801, 1, chave1, u"30-12-2026"_s, u"Autorizada"_s, "%PDF", {}, {9001}}});
         },
         u"Erro ao resolver a Carga. (\nData inválida no retorno: 30-12-2026\n)"_s, {u"0|1|1||"_s}, u"|"_s, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        // A new fake for each case, so that the send gives load 7001 and orders from 9001 again.
        // The documents in the table are written with these numbers, and on a fake used before
        // they would belong to another load.
        m_fake = std::make_unique<test::FakeTms>(kToken);
        conheceFrota();
        m_fake->start();
        exec(u"UPDATE korva_mat.integracao_api SET url = '%1' WHERE id_integracao_api = %2"_s.arg(m_fake->url())
                 .arg(kApi));
        const double r = carga(c.notas);
        QStringList pedidos;
        for (size_t i = 0; i < m_notas.size(); ++i)
            pedidos << pedidoDe(int(i));
        naTela(r, [&](TF_ReduvIZo& m) {
            aperta(m.btnEnviarNFe);
            ASSERT_EQ(linhas(m.RichEdit1, Qt::red), QStringList());
            c.servico(*m_fake);
            aperta(m.btnResolve);
            // The missing-file message names the second invoice, whose number carga set equal to
            // its id. The marker in the table is plain text replaced here, since the id is not
            // known when the table is built; loads of one invoice have no second id to read.
            const QString numero2 = m_notas.size() > 1 ? QString::number(m_notas[1], 'f', 0) : QString();
            EXPECT_EQ(linhas(m.RichEdit1, Qt::red),
                      c.vermelha.isEmpty() ? QStringList() : QStringList{QString(c.vermelha).replace(u"%2"_s, numero2)});
        });
        QStringList itens;
        for (int i = 0; i < int(pedidos.size()); ++i)
            itens << QString::number(i) + u"|"_s
                         + scalar(u"SELECT concat(integrado, '|', CASE WHEN token_nf IS NULL THEN 0 ELSE 1 END, '|', "
                                  "cte_numero, '|', cte_situacao) FROM korva_ven.item_reduvizo WHERE sequencial_romaneio = "
                                  "%1 AND sequencial_pedido = %2"_s.arg(r).arg(pedidos[i]));
        EXPECT_EQ(itens, c.itens);
        EXPECT_EQ(scalar(u"SELECT concat(mdfe_numero, '|', mdfe_situacao) FROM korva_ven.romaneio_reduvizo "
                         "WHERE sequencial_romaneio = %1"_s.arg(r)),
                  c.mdfe);
        EXPECT_EQ(m_fake->chamadas(u"EnviarArquivoXMLNFe"_s).size(), c.envios);
        // Selects the complete first case, the only one with three items and a stored MDF-e, for
        // checks on the stored content itself.
        if (c.itens.size() == 3 && c.mdfe == u"901|A"_s) {
            // The files as the service gave them, the CT-e's date without its zone.
            EXPECT_EQ(scalar(u"SELECT convert_from(cte_pdf, 'UTF8') FROM korva_ven.item_reduvizo WHERE sequencial_pedido = %1"_s
                                 .arg(pedidos[2])),
                      u"%PDF-1 dois"_s);
            EXPECT_EQ(scalar(u"SELECT concat(convert_from(mdfe_pdf, 'UTF8'), '|', mdfe_data_emissao, '|', mdfe_chave_acesso) "
                             "FROM korva_ven.romaneio_reduvizo WHERE sequencial_romaneio = %1"_s.arg(r)),
                      u"%PDF-1 mdfe|2026-12-30 00:00:00|"_s + chaveM);
            // CT-e 801 was given as 30/12/2026 10:00:00 and is stored with time 00:00:00: the
            // column keeps the day of issue. Key and XML must be the ones of the document that
            // covers this order.
            EXPECT_EQ(scalar(u"SELECT concat(cte_chave_acesso, '|', cte_data_emissao, '|', cte_xml) FROM korva_ven.item_reduvizo "
                             "WHERE sequencial_pedido = %1"_s.arg(pedidos[0])),
                      chave1 + u"|2026-12-30 00:00:00|<cteProc/>"_s);
            // Each token on its own order, the fetches logged with a blank reply.
            EXPECT_EQ(scalar(u"SELECT count(DISTINCT token_nf) FROM korva_ven.item_reduvizo WHERE sequencial_romaneio = %1"_s
                                 .arg(r)),
                      u"3"_s);
            // Both fetches are logged under the load list's number with a single blank as the
            // reply, which is the space after each colon. The bulky documents are therefore not
            // copied into the log, and the entry still shows that the call took place.
            EXPECT_EQ(scalar(u"SELECT string_agg(concat(r.nome_recurso, ':', l.json_retorno), ',' ORDER BY r.nome_recurso) "
                             "FROM korva_mat.integracao_log l JOIN korva_mat.integracao_recurso r "
                             "ON r.id_integracao_recurso = l.id_integracao_recurso WHERE l.chave = '%1' "
                             "AND r.nome_recurso LIKE 'busca%'"_s.arg(r)),
                      u"buscarctesporcarga: ,buscarmdfesporcarga: "_s);
        }
    }
}

// The conversion is a static function, so it needs neither the fixture nor a screen. Fractions of
// a second and the zone are dropped without converting: 10:15:20-03:00 stays 10:15:20, the clock
// time written on the document. A date without a time becomes midnight.
TEST(MultiCteDatas, TheRepliesDatesAreReadInTheirForms)
{
    const struct {
        const char* texto;
        QDateTime esperado;
    } casos[] = {
        {"30/12/2026 10:15:20", QDateTime(QDate(2026, 12, 30), QTime(10, 15, 20))},
        {"30/12/2026", QDateTime(QDate(2026, 12, 30), QTime(0, 0))},
        {"2026-12-30T10:15:20", QDateTime(QDate(2026, 12, 30), QTime(10, 15, 20))},
        {"2026-12-30T10:15:20.1234567", QDateTime(QDate(2026, 12, 30), QTime(10, 15, 20))},
        {"2026-12-30T10:15:20-03:00", QDateTime(QDate(2026, 12, 30), QTime(10, 15, 20))},
        {"2026-12-30T10:15:20.5Z", QDateTime(QDate(2026, 12, 30), QTime(10, 15, 20))},
    };
    for (const auto& c : casos)
        EXPECT_EQ(TF_ReduvIZo::LeDataRetorno(QString::fromLatin1(c.texto)), c.esperado) << c.texto;
    // Each of these must raise and not yield an invalid or guessed date: an empty text, dashes
    // with the day first, 31 February, an ISO date with a blank and no seconds, and a word.
    // "Resolve" turns that exception into its red line, as the unreadable-date case shows.
    for (const char* ruim : {"", "30-12-2026", "31/02/2026", "2026-12-30 10:15", "amanhã"})
        EXPECT_THROW(TF_ReduvIZo::LeDataRetorno(QString::fromUtf8(ruim)), std::runtime_error) << ruim;
}

} // namespace

namespace {

// "Cancela": the reason dialog, the request with the reason and the user, and
// the outcome the service reports, asked again by "Resolve" while pending.
TEST_F(MultiCteTest, CancelAsksForAReasonAndFollowsTheServicesOutcome)
{
    using test::ScriptedDialogs;
    // A case follows one cancellation from the dialog to the final rows. The expected situation
    // holds one part for each integration row of the load list: "C;" is a cancelled row followed
    // by a new one without a cancellation, while "R" or an empty text is a single row.
    struct Caso {
        const char* caso;
        QStringList estados; // the service's answers to the queries
        QString motivo;      // typed into the dialog ("" leaves with "&Sair")
        bool resolve;        // "Resolve" pressed afterwards
        QString situacao;    // SITUACAO_CANCELAMENTO of the load's row(s), in key order
        QString botao;       // the send button's caption at the end
    };
    // Leaving the dialog must send nothing, so the prepared "Cancelada" is not asked for. In the
    // second case the first query answers that approval is awaited and the one made by "Resolve"
    // that it was given. In the third the service rejects the cancellation, and the load stays in
    // force with its reason stored.
    const Caso casos[] = {
        {"left with Sair", {u"Cancelada"_s}, QString(), false, u""_s, u"Reenvia"_s},
        {"awaiting approval, then cancelled by Resolve", {u"AguardandoAprovacao"_s, u"Cancelada"_s},
         u"Caminhão quebrado na estrada"_s, true, u"C;"_s, u"Reenvia"_s},
        {"refused", {u"CancelamentoRejeitado"_s}, u"Cliente desistiu do pedido"_s, false, u"R"_s, u"Reenvia"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        m_fake = std::make_unique<test::FakeTms>(kToken);
        conheceFrota();
        // The states are handed out one for each query, in order, with the text as the reason for
        // a rejection. Scripted before start, like the other preparations of a new fake.
        m_fake->roteiroCancelamento(c.estados, u"Carga já em trânsito"_s);
        m_fake->start();
        exec(u"UPDATE korva_mat.integracao_api SET url = '%1' WHERE id_integracao_api = %2"_s.arg(m_fake->url())
                 .arg(kApi));
        const double r = carga({Nota{}, Nota{}});
        naTela(
            r,
            [&](TF_ReduvIZo& m) {
                aperta(m.btnEnviarNFe);
                ASSERT_EQ(m.btnCancela->isEnabled(), true);
                aperta(m.btnCancela);
                EXPECT_EQ(linhas(m.RichEdit1, Qt::red), QStringList());
                if (c.resolve) {
                    // While the service has not decided, the row is at E. A pending cancellation
                    // changes what "Resolve" does: it asks for the outcome instead of handing the
                    // invoices' files over.
                    EXPECT_EQ(scalar(u"SELECT situacao_cancelamento FROM korva_ven.romaneio_reduvizo "
                                     "WHERE sequencial_romaneio = %1"_s.arg(r)),
                              u"E"_s);
                    aperta(m.btnResolve);
                    // Only the query: no file handed over.
                    EXPECT_EQ(m_fake->chamadas(u"EnviarArquivoXMLNFe"_s).size(), 0);
                }
                EXPECT_EQ(m.btnEnviarNFe->text(), c.botao);
                if (c.situacao == u"C;"_s) {
                    // The cancelled load's invoices show as never sent, and go as a new load.
                    EXPECT_EQ(m.Q_NotasFiscais.fieldByName(u"CTE_INTEGRADO"_s).valueAt(0).toString(), u"NÃO"_s);
                    EXPECT_EQ(m.Q_NotasFiscais.fieldByName(u"PROTOCOLO_INTEGRACAO"_s).valueAt(0).toString(), QString());
                    // Sends the invoices again after the cancellation. This must open a second
                    // load at the service and add a new integration row, leaving the cancelled one
                    // as a record; the checks after the loop's screen work count both.
                    aperta(m.btnEnviarNFe);
                    EXPECT_EQ(linhas(m.RichEdit1, Qt::red), QStringList());
                }
            },
            [&](ScriptedDialogs& d) {
                d.expectModal([&](QWidget* w) {
                    auto* dialogo = qobject_cast<TF_ReduvIZoMotivoCancelamento*>(w);
                    EXPECT_NE(dialogo, nullptr);
                    if (!dialogo)
                        return int(ui::Cancel);
                    dialogo->show();
                    if (c.motivo.isEmpty()) {
                        aperta(dialogo->B_Sair);
                        return int(ui::Cancel);
                    }
                    test::UiDriver::click(dialogo->edtMotivo);
                    test::UiDriver::type(c.motivo, dialogo->edtMotivo);
                    aperta(dialogo->B_Confirmar);
                    return int(ui::Ok);
                });
            });
        const auto pedidos = m_fake->cancelamentosPedidos();
        if (c.motivo.isEmpty()) {
            EXPECT_TRUE(pedidos.isEmpty());
        } else {
            // One request, however often its outcome was asked for afterwards. The comparison on
            // the raw body below is needed because an XML reader turns CR LF into LF, which would
            // hide a missing CR.
            ASSERT_EQ(pedidos.size(), 1);
            // The reason leaves with CR LF after its line (an XML reader sees LF).
            EXPECT_EQ(pedidos[0].motivo, c.motivo + u"\n"_s);
            EXPECT_TRUE(m_fake->chamadas(u"SolicitarCancelamentoDaCarga"_s)
                            .first()
                            .corpo.contains((c.motivo + u"\r\n</motivoDoCancelamento>"_s).toUtf8()));
            // The user sent with the request is the database login in capitals, and not a name
            // typed or kept by the screen. The same value is expected in the row of a rejected
            // cancellation.
            EXPECT_EQ(pedidos[0].usuario, scalar(u"SELECT upper(session_user)"_s));
        }
        // string_agg leaves nulls out, so the coalesce is what makes a row without a cancellation
        // visible: a cancelled row and a new one give "C;", and without it the text would be "C"
        // and look like one row. Sorting by key puts the older row first.
        EXPECT_EQ(scalar(u"SELECT string_agg(coalesce(situacao_cancelamento, ''), ';' ORDER BY id_romaneio_reduvizo) "
                         "FROM korva_ven.romaneio_reduvizo WHERE sequencial_romaneio = %1"_s.arg(r)),
                  c.situacao);
        if (c.situacao == u"R"_s) {
            EXPECT_EQ(scalar(u"SELECT concat(motivo_rejeicao_cancelamento, '|', usuario_cancelamento) FROM "
                             "korva_ven.romaneio_reduvizo WHERE sequencial_romaneio = %1"_s.arg(r)),
                      u"Carga já em trânsito|"_s + scalar(u"SELECT upper(session_user)"_s));
        }
        if (c.situacao == u"C;"_s) {
            // A new load, its protocol in the new current row.
            EXPECT_EQ(m_fake->cargas().size(), 2);
            // The row without a cancellation is the current one. Its 7002 is the second load this
            // fake created; 7001 remains with the cancelled row.
            EXPECT_EQ(scalar(u"SELECT protocolo_integracao FROM korva_ven.romaneio_reduvizo WHERE sequencial_romaneio = %1 "
                             "AND situacao_cancelamento IS NULL"_s.arg(r)),
                      u"7002"_s);
        }
    }
}

// The reason's length counts a CR LF after every line: 18 characters pass,
// 17 are refused with the text kept.
TEST_F(MultiCteTest, TheReasonNeedsTwentyCharactersWithItsLineBreak)
{
    // The two lengths sit on either side of the limit: 18 characters and the line break's 2 make
    // 20 and pass, while 17 make 19 and do not.
    for (const auto& [texto, aceito] : {std::pair{u"123456789012345678"_s, true}, std::pair{u"12345678901234567"_s, false}}) {
        SCOPED_TRACE(texto.toStdString());
        TF_ReduvIZoMotivoCancelamento dialogo;
        dialogo.show();
        test::UiDriver::click(dialogo.edtMotivo);
        test::UiDriver::type(texto, dialogo.edtMotivo);
        // For the accepted text nothing is scripted, so a message box would fail the test. For the
        // refused one exactly this error is expected, and afterwards the text must still be there
        // for the user to complete.
        test::ScriptedDialogs d;
        if (!aceito)
            d.expectMessage(u"O Motivo cancelamento da Carga ReduvIZo deverá possir ao menos 20 caracteres."_s, ui::Ok,
                            ui::MsgType::Error);
        aperta(dialogo.B_Confirmar);
        d.verify();
        EXPECT_EQ(dialogo.ok, aceito);
        EXPECT_EQ(dialogo.edtMotivo->toPlainText(), texto);
    }
}

} // namespace

namespace {

// Refusals of the cancellation and a console without the MDF-e resource: a
// pending log row and the red line, the integration row as it was; the
// MDF-e stored even when its call cannot be logged.
TEST_F(MultiCteTest, RefusedCancellationsAndAMissingResourceChangeNothingElse)
{
    // One load goes through two separate troubles in turn: a cancellation the service refuses and
    // a fetch whose resource is not registered. The final queries show what each of them left
    // behind.
    const double r = carga({Nota{}});
    // Removes the registration SetUp made, under its lower-case name. The MDF-e can still be
    // fetched, but the log entry for that call has no resource to refer to.
    exec(u"DELETE FROM korva_mat.integracao_recurso WHERE id_integracao_api = %1 AND nome_recurso = "
         "'buscarmdfesporcarga'"_s.arg(kApi));
    naTela(
        r,
        [&](TF_ReduvIZo& m) {
            aperta(m.btnEnviarNFe);
            // Scripted after the send, for the cancellation request itself. The service says no at
            // once, so there is no outcome to follow and the load list's cancellation columns must
            // stay empty.
            m_fake->roteiro(u"SolicitarCancelamentoDaCarga"_s,
                            {{200, {}, test::FakeTms::retorno(u"SolicitarCancelamentoDaCarga"_s, 300, u"Carga em trânsito"_s),
                              ""}});
            aperta(m.btnCancela);
            EXPECT_EQ(linhas(m.RichEdit1, Qt::red),
                      QStringList{u"Erro no cancelamento da Carga. (\nCódigo Retorno: 300 Mensagem: Carga em trânsito\n)"_s});
            m_fake->emiteMDFe(7001, {test::FakeTms::Documento{901, 1, u"M"_s, u"30/12/2026"_s, u"Autorizado"_s, "%PDF", {}, {}}});
            aperta(m.btnResolve);
            // The progress text also holds the red line of the refused cancellation, so the last
            // entry is the one to look at. It has to name the resource that could not be logged,
            // so the user knows what to register.
            const QStringList vermelhas = linhas(m.RichEdit1, Qt::red);
            ASSERT_FALSE(vermelhas.isEmpty());
            EXPECT_TRUE(vermelhas.last().contains(u"BuscarMDFesPorCarga"_s)) << vermelhas.last().toStdString();
            EXPECT_TRUE(vermelhas.last().startsWith(u"Erro na Geração do Log. ("_s)) << vermelhas.last().toStdString();
        },
        [&](test::ScriptedDialogs& d) { motivoConfirmado(d, u"Pedido cancelado pelo cliente"_s); });
    // The empty first part says that the refused request did not mark the load as being cancelled.
    // The number and the situation after it prove that the MDF-e was stored although logging its
    // call had failed.
    EXPECT_EQ(scalar(u"SELECT concat(situacao_cancelamento, '|', mdfe_numero, '|', mdfe_situacao) FROM "
                     "korva_ven.romaneio_reduvizo WHERE sequencial_romaneio = %1"_s.arg(r)),
              u"|901|A"_s);
    EXPECT_EQ(scalar(u"SELECT concat(l.situacao, '|', l.mensagem_retorno) FROM korva_mat.integracao_log l "
                     "JOIN korva_mat.integracao_recurso rc ON rc.id_integracao_recurso = l.id_integracao_recurso "
                     "WHERE rc.nome_recurso = 'solicitarcancelamentodacarga' AND l.chave = '%1'"_s.arg(r)),
              u"Integração Pendente|300 - Carga em trânsito"_s);
}

} // namespace

namespace {

// Two workstations resolving one load list: while the first hands its files
// over, the second's "Resolve" is refused; each file reaches the service once.
// A refused query of an accepted cancellation leaves it pending.
TEST_F(MultiCteTest, ASecondResolveWhileOneIsUnderWayAndARefusedQueryChangeNothing)
{
    // Two invoices, so that the first workstation still has a file to hand over when the second
    // one presses "Resolve". After that the same load is used for a cancellation whose outcome
    // cannot be read.
    const double r = carga({Nota{}, Nota{}});
    test::ConnPtr conexaoB = database().connect();
    db::Session estacaoB;
    estacaoB.attach(conexaoB.get());
    db::Session* estacaoA = db::Session::defaultSession();
    const auto comB = [&](const std::function<void()>& f) {
        db::Session::setDefaultSession(&estacaoB);
        const auto volta = qScopeGuard([&] { db::Session::setDefaultSession(estacaoA); });
        f();
    };
    std::unique_ptr<TF_ReduvIZo> telaB;
    QStringList vermelhasB;
    naTela(
        r,
        [&](TF_ReduvIZo& m) {
            // The send comes before the second screen is opened, so that screen loads a load list
            // already sent and has its "Resolve" enabled.
            aperta(m.btnEnviarNFe);
            comB([&] {
                telaB = std::make_unique<TF_ReduvIZo>();
                telaB->setSequencialRomaneio(r);
                telaB->show();
            });
            bool primeira = true;
            // The hook runs in the fake's thread, so it does not touch a widget: the click is
            // queued to the application's thread and takes place when the first screen lets
            // messages through during its hand-over. The flag limits it to the first file.
            m_fake->aoReceber(u"EnviarArquivoXMLNFe"_s, [&] {
                if (!std::exchange(primeira, false))
                    return;
                QMetaObject::invokeMethod(qApp, [&] {
                    comB([&] { aperta(telaB->btnResolve); });
                    vermelhasB = linhas(telaB->RichEdit1, Qt::red);
                }, Qt::QueuedConnection);
            });
            aperta(m.btnResolve);
            m_fake->aoReceber(u"EnviarArquivoXMLNFe"_s, {});
            EXPECT_EQ(linhas(m.RichEdit1, Qt::red), QStringList());
            // The cancellation accepted, its query refused: still pending.
            m_fake->roteiro(u"ConsultarDetalhesCancelamentoDaCarga"_s,
                            {{200, {}, test::FakeTms::retorno(u"ConsultarDetalhesCancelamentoDaCarga"_s, 300,
                                                              u"Serviço indisponível"_s),
                              ""}});
            // The request is accepted by the fake itself, and the scripted 300 meets the query
            // that follows. The two steps must not be treated as one: a query that fails says
            // nothing about the cancellation, which is under way at the service.
            aperta(m.btnCancela);
            // value(0) gives an empty text when there is no red line, so the comparison fails
            // cleanly instead of reading outside the list.
            EXPECT_EQ(linhas(m.RichEdit1, Qt::red).value(0),
                      u"Erro no cancelamento da Carga. (\nCódigo Retorno: 300 Mensagem: Serviço indisponível\n)"_s);
        },
        [&](test::ScriptedDialogs& d) { motivoConfirmado(d, u"Pedido cancelado pelo cliente"_s); });
    EXPECT_EQ(vermelhasB, QStringList{u"Erro ao resolver a Carga. (\nO romaneio está sendo enviado por outro usuário.\n)"_s});
    // Two invoices and two uploads: the refused "Resolve" handed over none of its own. The rows
    // below agree, with both orders integrated once.
    EXPECT_EQ(m_fake->chamadas(u"EnviarArquivoXMLNFe"_s).size(), 2);
    EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_ven.item_reduvizo WHERE sequencial_romaneio = %1 AND integrado = 1"_s
                         .arg(r)),
              u"2"_s);
    EXPECT_EQ(scalar(u"SELECT situacao_cancelamento FROM korva_ven.romaneio_reduvizo WHERE sequencial_romaneio = %1"_s
                         .arg(r)),
              u"E"_s);
    EXPECT_EQ(scalar(u"SELECT l.situacao FROM korva_mat.integracao_log l JOIN korva_mat.integracao_recurso rc "
                     "ON rc.id_integracao_recurso = l.id_integracao_recurso WHERE rc.nome_recurso = "
                     "'consultardetalhescancelamentodacarga' AND l.chave = '%1'"_s.arg(r)),
              u"Integração Pendente"_s);
    telaB.reset();
    estacaoB.detach();
}

// The desktop's open and print recorded with the file's pages and text as
// they were handed over.
class ShellMultiCte : public Shell {
public:
    // Registers itself as the desktop in use for as long as it lives and removes itself at the
    // end. Copying is ruled out because the registered pointer is to this very object. While it
    // exists, the screen's open and print calls end here and start no program.
    ShellMultiCte() { Shell::setInstance(this); }
    ~ShellMultiCte() override { Shell::setInstance(nullptr); }
    ShellMultiCte(const ShellMultiCte&) = delete;
    ShellMultiCte& operator=(const ShellMultiCte&) = delete;
    bool open(const QString& file) override { return grava(u"abre"_s, file); }
    bool print(const QString& file) override { return grava(u"imprime"_s, file); }
    // verb|file|pages|words of the text, one per hand-over.
    QStringList chamadas;

private:
    bool grava(const QString& verbo, const QString& file)
    {
        // Pages and text are read at the moment of the call, since the next click writes Merge.pdf
        // anew and a later look would find other content. simplified() reduces all spacing to
        // single blanks, so a merge of two pages reads "dezesseis quinze".
        chamadas << verbo + u"|"_s + QFileInfo(file).fileName() + u"|"_s + QString::number(test::paginasPdf(file)) + u"|"_s
                        + test::textoPdf(file).simplified();
        return true;
    }
};

// TMPDIR of the test's own: the private folder is made under it.
class TmpDirDoTeste {
public:
    // The old value and the folder are both in place before the body runs, so the folder itself is
    // made under the former TMPDIR and only then becomes the new one. Code that asks for the
    // temporary folder earlier than this would get the old location.
    TmpDirDoTeste() : m_antes(qgetenv("TMPDIR")) { qputenv("TMPDIR", m_pasta.path().toLocal8Bit()); }
    // Puts the variable back before the members are destroyed, so that by the time the folder is
    // deleted nothing is directed to it any more.
    ~TmpDirDoTeste() { qputenv("TMPDIR", m_antes); }
    TmpDirDoTeste(const TmpDirDoTeste&) = delete;
    TmpDirDoTeste& operator=(const TmpDirDoTeste&) = delete;
    QString caminho(const QString& nome) const { return m_pasta.filePath(nome); }

private:
    QTemporaryDir m_pasta;
    QByteArray m_antes;
};

TEST_F(MultiCteTest, ThePdfButtonsMergeTheChosenDocumentsAndOpenOrPrintThem)
{
    using Documento = test::FakeTms::Documento;
    // Comes first, so that the private folder the screen creates lies inside this test's own
    // temporary directory, where its name and content can be examined.
    TmpDirDoTeste temp;
    // Links at the documents' names in the shared folder: never written through.
    const QString alheio = temp.caminho(u"alheio"_s);
    {
        // The inner block closes the file, which makes its content complete on disk before links
        // to it are created.
        QFile f(alheio);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("intacto");
    }
    for (const QString& nome : {u"CTe_16.PDF"_s, u"CTe_15.PDF"_s, u"MDFe_901.PDF"_s, u"Merge.pdf"_s})
        ASSERT_TRUE(QFile::link(alheio, temp.caminho(nome)));
    ShellMultiCte shell;
    const QString transportadora = test::cnpjDe(u"445556660001"_s);
    const QString chave16 = test::chaveAcesso(50, QDate(2026, 12, 30), transportadora, 57, 1, 16, 1, 20000016);
    const QString chave15 = test::chaveAcesso(50, QDate(2026, 12, 30), transportadora, 57, 1, 15, 1, 20000015);
    const QString chaveM = test::chaveAcesso(50, QDate(2026, 12, 30), test::cnpjDe(u"112223330001"_s), 58, 1, 901, 1, 30000901);
    const double r = carga({Nota{}, Nota{}, Nota{}});
    // Keeps PATH, which one case replaces with a folder that does not exist so that the merging
    // program cannot be found. It is put back by the following case and again after the loop,
    // because the variable belongs to the whole process.
    const QByteArray pdfPadrao = qgetenv("PATH");

    naTela(r, [&](TF_ReduvIZo& m) {
        aperta(m.btnEnviarNFe);
        // CT-e 16 on the first row, 15 on the second, none on the third.
        m_fake->emiteCTe(7001, {Documento{16, 1, chave16, u"30/12/2026 10:00:00"_s, u"Autorizada"_s,
                                          test::FakeDocumentManager::pdf(u"dezesseis"_s), {}, {9001}},
                                Documento{15, 1, chave15, u"30/12/2026 10:01:00"_s, u"Autorizada"_s,
                                          test::FakeDocumentManager::pdf(u"quinze"_s), {}, {9002}}});
        m_fake->emiteMDFe(7001, {Documento{901, 1, chaveM, u"30/12/2026"_s, u"Autorizado"_s,
                                           test::FakeDocumentManager::pdf(u"manifesto"_s), {}, {}}});
        aperta(m.btnResolve);
        ASSERT_EQ(linhas(m.RichEdit1, Qt::red), QStringList());
        ASSERT_TRUE(m.btnVisualizarCTe->isEnabled());
        ASSERT_TRUE(m.btnImprimirMDFe->isEnabled());
        const QString juntar = u"Não foi possível juntar os arquivos PDF: "_s;
        const struct Caso {
            const char* caso;
            std::set<int> marcadas;
            QPushButton* botao;
            // Changes the surroundings just before a case. The changes last, so the cases depend
            // on their order: the PATH taken away in one is given back in the next, and the PDF
            // removed there stays removed.
            std::function<void()> antes;
            QStringList chamadas;
            // The red line's beginning; empty: none.
            QString vermelha;
        } casos[] = {
            {"CT-e 16 and 15 merged in grid order", {0, 1}, m.btnVisualizarCTe, {},
             {u"abre|Merge.pdf|2|dezesseis quinze"_s}, {}},
            {"a row without CT-e left out", {0, 1, 2}, m.btnImprimirCTe, {},
             {u"imprime|Merge.pdf|2|dezesseis quinze"_s}, {}},
            {"only a row without CT-e", {2}, m.btnVisualizarCTe, {}, {},
             u"Erro ao Visualizar CTe. (\nNenhum arquivo pdf foi gerado.\n)"_s},
            {"nothing ticked", {}, m.btnImprimirCTe, {}, {},
             u"Erro ao Imprimir CTe. (\nNão foi selecionado nenhum CTe para está operação. Por favor selecione ao menos um "
             "CTe\n)"_s},
            {"the MDF-e ignores the ticks", {0, 1}, m.btnVisualizarMDFe, {}, {u"abre|Merge.pdf|1|manifesto"_s}, {}},
            {"the MDF-e printed", {}, m.btnImprimirMDFe, {}, {u"imprime|Merge.pdf|1|manifesto"_s}, {}},
            {"qpdf missing", {}, m.btnImprimirMDFe, [] { qputenv("PATH", "/nao-existe"); }, {},
             u"Erro ao Imprimir MDFe. (\n"_s + juntar},
            {"a CT-e without stored PDF", {0, 1}, m.btnVisualizarCTe,
             [&] {
                 // With PATH in place again, the failure has to come from the document: CT-e 15
                 // has lost its PDF, its file is written empty and the merge cannot read it. The
                 // same message beginning as for the missing program is expected.
                 qputenv("PATH", pdfPadrao);
                 exec(u"UPDATE korva_ven.item_reduvizo SET cte_pdf = NULL WHERE cte_numero = 15 AND sequencial_romaneio = %1"_s
                          .arg(r));
             },
             {}, u"Erro ao Visualizar CTe. (\n"_s + juntar},
            {"a link planted in the private folder", {}, m.btnVisualizarMDFe,
             [&] {
                 // The earlier MDF-e cases have written this file, so its removal must succeed; if
                 // it fails, the case would not test what it says. The link then stands where the
                 // next write goes, and the write has to fail and not follow it.
                 const QString mdfe = PastaTemporaria() + u"MDFe_901.PDF"_s;
                 ASSERT_TRUE(QFile::remove(mdfe));
                 ASSERT_TRUE(QFile::link(alheio, mdfe));
             },
             {}, u"Erro ao Visualizar MDFe. (\nFalha ao gravar o arquivo PDF. "_s},
        };
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.caso);
            if (c.antes)
                c.antes();
            // Ticks from the previous case would add their documents to this one, so every case
            // starts from none.
            aperta(m.btnDesmarcarTodos);
            for (int linha : c.marcadas) {
                // Clicks the cell beside the tick and then moves left, so that the space key
                // toggles the row and the click itself does not. The cell is scrolled into view
                // first, because visualRect must lie within the viewport for the click to reach
                // it. The count after the loop confirms that the ticks landed.
                const QModelIndex celula = m.cxGridNotas->model()->index(linha, 10);
                m.cxGridNotas->scrollTo(celula);
                test::UiDriver::clickAt(m.cxGridNotas->viewport(), m.cxGridNotas->visualRect(celula).center());
                test::UiDriver::press(Qt::Key_Left, m.cxGridNotas);
                test::UiDriver::press(Qt::Key_Space, m.cxGridNotas);
            }
            ASSERT_EQ(m.QuantidadeSelecionados(), int(c.marcadas.size()));
            shell.chamadas.clear();
            // Red lines from earlier cases stay in the progress text, so the number before the
            // click marks where this case's own begin. Hand-overs to the desktop are cleared
            // instead.
            const qsizetype vermelhas = linhas(m.RichEdit1, Qt::red).size();
            aperta(c.botao);
            EXPECT_EQ(shell.chamadas, c.chamadas);
            // qpdf's message may take several lines.
            const QString nova = linhas(m.RichEdit1, Qt::red).mid(vermelhas).join(u"\n"_s);
            if (c.vermelha.isEmpty())
                EXPECT_EQ(nova, QString());
            else {
                EXPECT_TRUE(nova.startsWith(c.vermelha)) << nova.toStdString();
                EXPECT_TRUE(nova.endsWith(u"\n)"_s)) << nova.toStdString();
                EXPECT_EQ(nova.count(u"Erro ao "_s), 1) << nova.toStdString();
            }
        }
        qputenv("PATH", pdfPadrao);
    });

    // The files in the private folder: the one without stored PDF empty.
    const QString privada = PastaTemporaria();
    // The folder's path must be the canonical one, free of links, with a name of its own below the
    // temporary directory. canonicalPath is applied to the expected side too, since the system's
    // temporary directory may itself be reached through a link.
    EXPECT_TRUE(privada.startsWith(QDir(temp.caminho(QString())).canonicalPath() + u"/korva-"_s)) << privada.toStdString();
    // The file was written from a null column and exists with no content, and CT-e 16 in the same
    // merge is a proper one-page file.
    EXPECT_EQ(QFileInfo(privada + u"CTe_15.PDF"_s).size(), 0);
    EXPECT_EQ(test::paginasPdf(privada + u"CTe_16.PDF"_s), 1);
    // The link is still a link: the refused write neither replaced nor removed it. The content
    // check at the end shows that nothing was written through it or through the four links in the
    // shared folder.
    EXPECT_TRUE(QFileInfo(privada + u"MDFe_901.PDF"_s).isSymLink());
    QFile f(alheio);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("intacto"));
}

// An import whose mapping screen is not built yet.
class ImportacaoIndisponivel : public TImportacaoCTeEntrada {
public:
    // This answer alone must keep "Resolve" from the import. The tax rules are reported as active
    // just below, so a skipped import cannot be put down to them.
    bool Disponivel() const override { return false; }
    bool UtilizaImpostoEntradaAutomatico() const override { return true; }
    QVariant RetornaInicioImpostoEntradaAuto() const override { return {}; }
    // Called at all, this or the import fails the test: an unavailable import may neither be
    // started nor asked to record an error on an order.
    void GravaLogErro(double, const QString&) override { ADD_FAILURE() << "no log while unavailable"; }
    void Importa(const CTeEntrada&, QWidget*) override { ADD_FAILURE() << "no import while unavailable"; }
};

TEST_F(MultiCteTest, WithoutTheInboundImportResolveSaysSoAndRegistersNoKey)
{
    using Documento = test::FakeTms::Documento;
    const QString chave = test::chaveAcesso(50, QDate(2026, 12, 30), test::cnpjDe(u"445556660001"_s), 57, 1, 811, 1, 20000811);
    const QString linha = u"Importação dos CT-e como Notas de Entrada não disponível nesta versão."_s;
    // The notice must appear with no import installed, with one that says it is unavailable, and
    // also when the hand-over has already failed for a missing file. In that last case the screen
    // has one red line, the hand-over's, and the notice is not red.
    const struct Caso {
        const char* caso;
        bool instala;
        bool semXml;
    } casos[] = {{"none installed", false, false}, {"a stand-in installed", true, false},
                 {"after the hand-over's error", false, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        TImportacaoCTeEntrada::instala(c.instala ? std::make_unique<ImportacaoIndisponivel>() : nullptr);
        // The installed import is shared by the whole process. The guard removes it at the end of
        // each case, also when a fatal assertion leaves the test early, so that no later test runs
        // with it.
        const auto volta = qScopeGuard([] { TImportacaoCTeEntrada::instala(nullptr); });
        m_fake = std::make_unique<test::FakeTms>(kToken);
        conheceFrota();
        m_fake->start();
        exec(u"UPDATE korva_mat.integracao_api SET url = '%1' WHERE id_integracao_api = %2"_s.arg(m_fake->url()).arg(kApi));
        const double r = carga({Nota{u"A"_s, u"J"_s, {}, c.semXml}});
        naTela(r, [&](TF_ReduvIZo& m) {
            aperta(m.btnEnviarNFe);
            m_fake->emiteCTe(7001, {Documento{811, 1, chave, u"30/12/2026 10:00:00"_s, u"Autorizada"_s, "%PDF", {}, {9001}}});
            aperta(m.btnResolve);
            EXPECT_EQ(m.RichEdit1->toPlainText().count(linha), 1) << m.RichEdit1->toPlainText().toStdString();
            EXPECT_EQ(linhas(m.RichEdit1, Qt::red).size(), c.semXml ? 1 : 0);
        });
        // The key must stay unregistered, because a registered one is taken as dealt with and
        // passed over by a later "Resolve". Recording it now would keep the CT-e from being
        // imported once an import is available.
        EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_fis.mde_consultaretorno WHERE chave = '%1'"_s.arg(chave)), u"0"_s);
    }
}

// The inbound import recorded: the rules and the import as each case sets
// them, the order's error written as the real one writes it.
class ImportacaoGravada : public TImportacaoCTeEntradaNotas {
public:
    // Public, so that a case can set the rules before the object is installed. The defaults let
    // both CT-e of the test through: rules on, and a start well before their date of issue.
    bool regras = true;
    // An invalid QTime beside a valid date gives midnight, so the rules start with the first day
    // of the year.
    QDateTime inicio{QDate(2026, 1, 1), QTime()};
    // The keys whose import raises, with their error.
    std::map<QString, QString> falhas;
    // One text for each import, in the order they came: the key's last four digits, company,
    // category, account, cost object, the two descriptions, the date and the XML. A call that did
    // not receive the integration screen as its owner gets an extra remark and no longer matches.
    QStringList chamadas;

    bool UtilizaImpostoEntradaAutomatico() const override { return regras; }
    QVariant RetornaInicioImpostoEntradaAuto() const override { return inicio; }
    void Importa(const CTeEntrada& c, QWidget* dono) override
    {
        // Writes numbers out in full, as the default format would shorten long ids to exponent
        // form and make the comparison depend on their size.
        const auto n = [](double v) { return QString::number(v, 'f', 0); };
        chamadas << QStringList{c.ChaveAcesso.right(4), n(c.CodigoEmpresa.toDouble()), n(c.Categoria), n(c.Conta),
                                n(c.ObjetoCusto), c.DescricaoConta, c.DescricaoObjetoCusto,
                                c.DataEmissao.toString(u"dd/MM/yyyy"_s), c.Xml}
                            .join(u'|')
                 + (qobject_cast<TF_ReduvIZo*>(dono) ? QString() : u" (sem a tela)"_s);
        // Looked up after the call has been recorded, so an import that raises is still counted as
        // tried. The exception carries the text that "Resolve" has to put on the order.
        const auto f = falhas.find(c.ChaveAcesso);
        if (f != falhas.end())
            throw std::runtime_error(f->second.toStdString());
    }
};

// "Resolve"'s second phase over a load of two authorised CT-e: each key
// registered once, the company's configuration refusing the whole phase at
// the first CT-e, an import's error marking its CT-e only.
TEST_F(MultiCteTest, ResolveRegistersEachAuthorisedCteAndHandsItToTheInboundImport)
{
    using Documento = test::FakeTms::Documento;
    // The two CT-e share everything but number and key, so that a difference in their treatment
    // comes from the case alone. The company gets an account with cost centres and a cost object,
    // which is the combination that requires the most configuration.
    const QString chave1 = test::chaveAcesso(50, QDate(2026, 12, 30), test::cnpjDe(u"445556660001"_s), 57, 1, 821, 1, 20000821);
    const QString chave2 = test::chaveAcesso(50, QDate(2026, 12, 30), test::cnpjDe(u"445556660001"_s), 57, 1, 822, 1, 20000822);
    const double conta = dados->novoId(), objeto = dados->novoId(), categoria = dados->novoId();
    insereLinha(u"korva_ger.objeto_custo"_s, {{"codigo_objeto_custo", objeto}, {"descricao", u"FRETES DE VENDA"_s}});
    insereLinha(u"korva_fis.conta_contabil"_s, {{"codigo_conta_contabil", conta}, {"codigo_empresa", kEmpresa},
                                               {"conta", 3101}, {"descricao", u"Fretes sobre vendas"_s},
                                               {"possui_centro_custo", 1}});
    // The passing configuration, run again at the start of each case because the cases change
    // parts of it. It also turns the account's cost centre flag back on, which one case clears.
    const QString configura = u"UPDATE korva_ven.parametros SET reduvizo_categoria = %1, reduvizo_conta_contabil = 3101, "
                              "reduvizo_objeto_custo = %2 WHERE codigo_empresa = %3; "
                              "UPDATE korva_fis.conta_contabil SET possui_centro_custo = 1 WHERE codigo_conta_contabil = %4"_s
                                  .arg(categoria)
                                  .arg(objeto)
                                  .arg(kEmpresa)
                                  .arg(conta);
    const QString inicio = u"Iniciando importação da Nota Fiscal de Entrada."_s;
    const QString sucesso = u"Nota Fiscal de Entrada importada com sucesso."_s;
    const QString falha = u"Houveram inconsistências na importação da Nota Fiscal de Entrada."_s;
    // The record expected for the first CT-e. The second one's is the same text with the first
    // four characters, the end of the key, exchanged; any other difference between the two calls
    // would show.
    const QString chamada1 = u"%1|%2|%3|3101|%4|Fretes sobre vendas|FRETES DE VENDA|30/12/2026|<cteProc versao=\"4.00\"/>"_s
                                 .arg(chave1.right(4), QString::number(kEmpresa, 'f', 0),
                                      QString::number(categoria, 'f', 0), QString::number(objeto, 'f', 0));
    const QString chamada2 = QString(chamada1).replace(0, 4, chave2.right(4));
    // The record when no cost object applies: a 0 for its code and nothing for its description,
    // where the full one has the id and FRETES DE VENDA.
    const QString semObjeto = QString(chamada1).replace(u"|%1|Fretes sobre vendas|FRETES DE VENDA|"_s.arg(QString::number(objeto, 'f', 0)),
                                                        u"|0|Fretes sobre vendas||"_s);
    struct Caso {
        const char* caso;
        // Run after the send and before "Resolve", on top of the passing configuration, so that
        // what it removes cannot disturb the send.
        QString sql;       // the company's configuration beyond the passing one
        std::function<void(ImportacaoGravada&)> importacao;
        bool xml1 = true;  // the first CT-e's XML stored
        QStringList chamadas;
        QString erro1, erro2;   // CTE_LOG_ERROS of the two orders
        QString registradas;    // rows of the two keys in the received documents
        int iniciadas = 0;
        QStringList verdes, vermelhas;
    };
    const QString regras = u"É necessário ativar as Regras de Imposto Automático para realizar a importação do Multi Cte"_s;
    // Two kinds of failure have to be told apart. A missing setting, or a date before the rules'
    // start, ends the phase: the reason goes to the first order, the second stays untouched, the
    // keys read 1|0 and no red line appears. A missing XML or an import's own error marks its
    // order with a red line, and the second CT-e is still imported, giving 1|1. The start is
    // compared by day: 10:00 on the 30th passes although the rules begin at 23:00.
    const Caso casos[] = {
        {"both imported with the account and the cost object", {}, {}, true, {chamada1, chamada2}, {}, {}, u"1|1"_s, 2,
         {sucesso, sucesso}, {}},
        {"the first one registered before",
         u"INSERT INTO korva_fis.mde_consultaretorno (id_mdeconsultaretorno, codigo_empresa, chave, situacao_nfe) "
         "VALUES (%1, %2, '%3', 'A'); UPDATE korva_ven.item_reduvizo SET cte_log_erros = 'anterior' "
         "WHERE protocolo_integracao = 9001"_s.arg(dados->novoId()).arg(kEmpresa).arg(chave1),
         {}, true, {chamada2}, u"anterior"_s, {}, u"1|1"_s, 1, {sucesso}, {}},
        {"tax rules off", {}, [](ImportacaoGravada& i) { i.regras = false; }, true, {}, regras, {}, u"1|0"_s, 1, {}, {}},
        {"issued the day before the rules' start", {},
         [](ImportacaoGravada& i) { i.inicio = QDateTime(QDate(2026, 12, 31), QTime(0, 0)); }, true, {},
         u"Data de Emissão é \"anterior\" a data de ativação das Regras de Imposto Automático"_s, {}, u"1|0"_s, 1, {}, {}},
        {"issued on the rules' start", {},
         [](ImportacaoGravada& i) { i.inicio = QDateTime(QDate(2026, 12, 30), QTime(23, 0)); }, true,
         {chamada1, chamada2}, {}, {}, u"1|1"_s, 2, {sucesso, sucesso}, {}},
        {"no category", u"UPDATE korva_ven.parametros SET reduvizo_categoria = NULL WHERE codigo_empresa = %1"_s.arg(kEmpresa),
         {}, true, {},
         u"Não foi configurado uma \"Categoria de Entrada\" para a importação do Multi Cte!\rVerifique em: Parâmetros "
         "Módulo de Vendas -> Aba \"Multi CTe\" -> \"Categoria CTe\"."_s,
         {}, u"1|0"_s, 1, {}, {}},
        {"no account", u"UPDATE korva_ven.parametros SET reduvizo_conta_contabil = NULL WHERE codigo_empresa = %1"_s.arg(kEmpresa),
         {}, true, {},
         u"Não foi configurado uma \"Conta Contábil\" para a importação do Multi Cte!\rVerifique em: Parâmetros Módulo "
         "de Vendas -> Aba \"Multi CTe\" -> Distribuição Financeira -> \"Conta Contábil\"."_s,
         {}, u"1|0"_s, 1, {}, {}},
        {"an account with cost centres and no cost object",
         u"UPDATE korva_ven.parametros SET reduvizo_objeto_custo = 0 WHERE codigo_empresa = %1"_s.arg(kEmpresa), {}, true, {},
         u"Não foi configurado um \"Objeto de Custo\" para a importação do Multi Cte!\rVerifique em: Parâmetros Módulo "
         "de Vendas -> Aba \"Multi CTe\" -> Distribuição Financeira -> \"Objeto de Custo\"."_s,
         {}, u"1|0"_s, 1, {}, {}},
        {"an account without cost centres needs none",
         u"UPDATE korva_ven.parametros SET reduvizo_objeto_custo = NULL WHERE codigo_empresa = %1; "
         "UPDATE korva_fis.conta_contabil SET possui_centro_custo = NULL WHERE codigo_conta_contabil = %2"_s.arg(kEmpresa)
             .arg(conta),
         {}, true, {semObjeto, QString(semObjeto).replace(0, 4, chave2.right(4))}, {}, {}, u"1|1"_s, 2,
         {sucesso, sucesso}, {}},
        {"the first one without its XML", {}, {}, false, {chamada2},
         u"Erro ao importar XML do CTe: Chave de Acesso: "_s + chave1 + u" não encontrada!"_s, {}, u"1|1"_s, 2, {sucesso},
         {falha}},
        {"the first import closing with inconsistencies", {},
         [&](ImportacaoGravada& i) { i.falhas[chave1] = u"Multi CTe importado com inconsistências"_s; }, true,
         {chamada1, chamada2}, u"Multi CTe importado com inconsistências"_s, {}, u"1|1"_s, 2, {sucesso}, {falha}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        m_fake = std::make_unique<test::FakeTms>(kToken);
        conheceFrota();
        m_fake->start();
        exec(u"UPDATE korva_mat.integracao_api SET url = '%1' WHERE id_integracao_api = %2"_s.arg(m_fake->url()).arg(kApi));
        // Both keys are the same in all cases. Left registered by the previous one, they would be
        // passed over here and no import would take place.
        exec(u"DELETE FROM korva_fis.mde_consultaretorno WHERE chave IN ('%1', '%2')"_s.arg(chave1, chave2));
        exec(configura);
        auto gravada = std::make_unique<ImportacaoGravada>();
        if (c.importacao)
            c.importacao(*gravada);
        // The object belongs to the installer after the move, and the reference stays good because
        // the object itself does not move. It may be used until volta removes the import at the
        // end of this round, so the recorded calls are compared before that.
        ImportacaoGravada& importacao = *gravada;
        TImportacaoCTeEntrada::instala(std::move(gravada));
        const auto volta = qScopeGuard([] { TImportacaoCTeEntrada::instala(nullptr); });
        const double r = carga({Nota{}, Nota{}});
        const QString xml = u"<cteProc versao=\"4.00\"/>"_s;
        naTela(r, [&](TF_ReduvIZo& m) {
            aperta(m.btnEnviarNFe);
            if (!c.sql.isEmpty())
                exec(c.sql);
            m_fake->emiteCTe(7001, {Documento{821, 1, chave1, u"30/12/2026 10:00:00"_s, u"Autorizada"_s, "%PDF",
                                              c.xml1 ? xml : QString(), {9001}},
                                    Documento{822, 1, chave2, u"30/12/2026 10:00:00"_s, u"Autorizada"_s, "%PDF", xml, {9002}}});
            // The count before the click, so that exactly one further question about the load's
            // state is demanded even when the import phase was refused.
            const auto situacoes = m_fake->chamadas(u"BuscarSituacaoCarga"_s).size();
            aperta(m.btnResolve);
            EXPECT_EQ(m.RichEdit1->toPlainText().count(inicio), c.iniciadas);
            // Successful steps of the hand-over may also be written in green, so the lines are
            // filtered down to those about the inbound invoice. The red ones are compared
            // unfiltered: nothing else may have failed.
            EXPECT_EQ(linhas(m.RichEdit1, Qt::darkGreen).filter(u"Nota Fiscal de Entrada"_s), c.verdes);
            EXPECT_EQ(linhas(m.RichEdit1, Qt::red), c.vermelhas);
            // The load's state is still asked for after a refusal.
            EXPECT_EQ(m_fake->chamadas(u"BuscarSituacaoCarga"_s).size(), situacoes + 1);
        });
        EXPECT_EQ(importacao.chamadas, c.chamadas);
        EXPECT_EQ(scalar(u"SELECT coalesce(cte_log_erros, '') FROM korva_ven.item_reduvizo WHERE protocolo_integracao = 9001 "
                         "AND sequencial_romaneio = %1"_s.arg(r)),
                  c.erro1);
        EXPECT_EQ(scalar(u"SELECT coalesce(cte_log_erros, '') FROM korva_ven.item_reduvizo WHERE protocolo_integracao = 9002 "
                         "AND sequencial_romaneio = %1"_s.arg(r)),
                  c.erro2);
        EXPECT_EQ(scalar(u"SELECT concat((SELECT count(*) FROM korva_fis.mde_consultaretorno WHERE chave = '%1'), '|', "
                         "(SELECT count(*) FROM korva_fis.mde_consultaretorno WHERE chave = '%2'))"_s.arg(chave1, chave2)),
                  c.registradas);
    }
    // The row "Resolve" registers, as the received-documents screens read it.
    EXPECT_EQ(scalar(u"SELECT concat(codigo_empresa, '|', dhemi, '|', tipo_consulta, '|', serie, '|', nnf, '|', situacao_nfe, "
                     "'|', cnpj_emitente, '|', nome_emitente, '|', cienciaoperacao_confirmada, xml_download, xml_exportado, "
                     "arquivo_xml_invalido, chave_importadamanual, '|', webservice_retorno, '|', "
                     "data_hora_criacao = CURRENT_DATE) "
                     "FROM korva_fis.mde_consultaretorno WHERE chave = '%1'"_s.arg(chave2)),
              u"%1|2026-12-30 00:00:00|CTE|1|822|A|%2|KORVA ALIMENTOS LTDA|SSSNN|Inserção Multi Cte|t"_s
                  .arg(kEmpresa)
                  .arg(test::cnpjDe(u"112223330001"_s)));
}

} // namespace


namespace {

// The module's own import behind "Resolve": a 4.00 CT-e goes unattended
// through the current mapping screen's load (the category's freight line
// mapping) and save to a closed invoice of the carrier; one the close
// refuses stays saved and open, its order says so; the 2.00 one and a
// document that is no CT-e are refused on theirs. Only the close's own
// refusal opens a dialog (an unscripted one fails the test), and after the
// import the application's handler is the one of before.
TEST_F(MultiCteTest, TheInboundImportRunsTheMappingSaveUnattendedAndLogsOnTheOrder)
{
    using Documento = test::FakeTms::Documento;
    // This configuration is a single row shared by all companies, unlike the rest of the test's
    // data, so its former values are kept and written back. concat turns a null into an empty
    // part, which the restoring statement has to undo.
    const QString antes = scalar(u"SELECT concat(ativa_nota_entrada_unificada, '|', inicio_imposto_entrada_auto) "
                                 "FROM korva.config_korva"_s);
    exec(u"UPDATE korva.config_korva SET ativa_nota_entrada_unificada = 1, "
         "inicio_imposto_entrada_auto = TIMESTAMP '2026-01-01 00:00:00'"_s);
    // Runs however the test ends. NULLIF makes an empty part a null again; without it the cast of
    // '' to a number or a timestamp would fail, and the shared row would keep this test's values.
    const auto desfaz = qScopeGuard([&] {
        const QStringList a = antes.split(u'|');
        exec(u"UPDATE korva.config_korva SET ativa_nota_entrada_unificada = NULLIF('%1', '')::numeric, "
             "inicio_imposto_entrada_auto = NULLIF('%2', '')::timestamp"_s.arg(a.value(0), a.value(1)));
    });
    const double categoria = dados->novoId(), conta = dados->novoId();
    insereLinha(u"korva_mat.categoria_nota_entrada"_s,
                {{"sequencial_categoria", categoria}, {"descricao", u"Frete sobre vendas"_s},
                 {"utiliza_permissao_usuario", 0}, {"devolucao", 0}});
    insereLinha(u"korva_fis.conta_contabil"_s, {{"codigo_conta_contabil", conta}, {"codigo_empresa", kEmpresa},
                                               {"conta", 3102}, {"descricao", u"Fretes"_s}, {"possui_centro_custo", 0}});
    // The account number 3102 links the company's parameters with the account row above. It has no
    // cost centres, so no cost object is needed for the import to start, and the number is looked
    // for again in the distribution of the saved invoice.
    exec(u"UPDATE korva_ven.parametros SET reduvizo_categoria = %1, reduvizo_conta_contabil = 3102 "
         "WHERE codigo_empresa = %2"_s.arg(categoria)
             .arg(kEmpresa));
    // The category's mapping of the freight line, and its rules from MS.
    const double material = dados->novoId(), almoxarifado = dados->novoId();
    insereLinha(u"korva_mat.almoxarifado"_s, {{"codigo_almoxarifado", almoxarifado}, {"codigo_empresa", kEmpresa},
                                              {"descricao", u"Expedição"_s}, {"ativo", 1}});
    insereLinha(u"korva_mat.material"_s,
                {{"codigo_material", material}, {"nome", u"Frete sobre vendas"_s}, {"codigo_unidade_medida", u"UN"_s},
                 {"situacao", u"D"_s}, {"aplicacao_direta", 0}, {"codigo_almoxarifado", almoxarifado}});
    insereLinha(u"korva_mat.estoque"_s,
                {{"codigo_empresa", kEmpresa}, {"codigo_almoxarifado", almoxarifado}, {"codigo_material", material}});
    // Basic tables may hold these rows already, from other tests or the initial data, so an
    // existing one is accepted as it is. Only the rows with this test's own ids are inserted
    // without that clause.
    exec(u"INSERT INTO korva_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('UN', 'Unidade') "
         "ON CONFLICT DO NOTHING; INSERT INTO korva_mat.conversao_unidade (codigo_material, unidade_medida_conversao, "
         "fator) VALUES (%1, 'UN', 1)"_s.arg(material));
    // Maps the line described as "Frete" in a CT-e to this test's material for this category. The
    // rule rows further down supply the tax codes by date and state, and the expected items show
    // that it is those which reach the invoice.
    insereLinha(u"korva_mat.parametro_import_xml_cte"_s,
                {{"id_parametro_import_xml_cte", dados->novoId()}, {"sequencial_categoria_entrada", categoria},
                 {"material_descricao_de", u"Frete"_s}, {"codigo_material", material}, {"unidade_medida", u"UN"_s},
                 {"cst_icms", u"090"_s}, {"aliquota_icms", 0}, {"cst_ipi", u"03"_s}, {"aliquota_ipi", 0},
                 {"cst_pis_cofins", u"70"_s}, {"aliquota_pis", 0}, {"aliquota_cofins", 0}});
    exec(u"INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, tipo_natureza, operacao) "
         "VALUES (1353, 'Aquisição de serviço de transporte', 'DE', 'E') ON CONFLICT DO NOTHING; "
         "INSERT INTO korva_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao, "
         "codigo_tipo_reducao) VALUES ('090', 'Outras', 3, 0) ON CONFLICT DO NOTHING; "
         "INSERT INTO korva_fis.situacao_tributaria_ipi (codigo_situacao_ipi, descricao, operacao, codigo_tipo_tributacao) "
         "VALUES ('03', 'Entrada não tributada', 'E', 2) ON CONFLICT DO NOTHING; "
         "INSERT INTO korva_fis.situacao_tributaria_pis_cofins (codigo_situacao_tributaria, descricao, operacao, "
         "codigo_tipo_tributacao) VALUES ('70', 'Aquisição sem direito a crédito', 'E', 2) ON CONFLICT DO NOTHING"_s);
    // The document carries the carrier's operation code 5353, an outgoing one; the company books
    // the same service as incoming under 1353. The saved items are expected with the latter.
    insereLinha(u"korva_mat.depara_natureza_operacao"_s,
                {{"id_depara_natureza_operacao", dados->novoId()}, {"sequencial_categoria_entrada", categoria},
                 {"codigo_natureza_operacao_de", u"5353"_s}, {"codigo_natureza_operacao_para", u"1353"_s}});
    // Kept in a variable because the saved item refers to the rule that was applied, which shows
    // that the mapping came from here and not from a default.
    const double regraIcms = dados->novoId();
    insereLinha(u"korva_fis.parametro_imp_ent_icms"_s,
                {{"id_parametro_imp_ent_icms", regraIcms}, {"sequencial_categoria_entrada", categoria},
                 {"uf_origem", u"MS"_s}, {"uf_destino", u"MS"_s}, {"data_inicial", QDate(2026, 1, 1)},
                 {"codigo_natureza_operacao", 1353}, {"codigo_situacao_tributaria", u"090"_s}, {"aliquota", 0},
                 {"aliquota_reducao", 0}, {"usuario_criacao", u"TESTE"_s},
                 {"data_criacao", QDateTime(QDate(2026, 1, 1), QTime(11, 0))}, {"credita_icms", 0}});
    insereLinha(u"korva_fis.parametro_imp_ent_ipi"_s,
                {{"id_parametro_imp_ent_ipi", dados->novoId()}, {"sequencial_categoria_entrada", categoria},
                 {"data_inicial", QDate(2026, 1, 1)}, {"codigo_situacao_tributaria", u"03"_s}, {"aliquota", 0},
                 {"usuario_criacao", u"TESTE"_s}, {"data_criacao", QDateTime(QDate(2026, 1, 1), QTime(11, 5))},
                 {"credita_ipi", 0}, {"debita_ipi", 0}});
    insereLinha(u"korva_fis.parametro_imp_ent_piscofins"_s,
                {{"id_parametro_imp_ent_piscofins", dados->novoId()}, {"sequencial_categoria_entrada", categoria},
                 {"data_inicial", QDate(2026, 1, 1)}, {"codigo_base_credito", u"14"_s}, {"codigo_tipo_credito", u"101"_s},
                 {"codigo_situacao_tributaria", u"70"_s}, {"aliquota_pis", 0}, {"aliquota_cofins", 0},
                 {"usuario_criacao", u"TESTE"_s}, {"data_criacao", QDateTime(QDate(2026, 1, 1), QTime(11, 10))},
                 {"credita_pis", 0}, {"credita_cofins", 0}});
    // Issued today in MS by the server's clock: the save refuses a later day
    // and the close reads the key's state, month and model.
    const QDate hoje = DataServidor().date();
    const QString chave831 = test::chaveAcesso(50, hoje, test::cnpjDe(u"445556660001"_s), 57, 1, 831, 1, 20000831);
    // A generated 4.00 document in which only the fields that matter are replaced. Key, number,
    // issuer and date agree with one another and with the reply the fake gives, the town is the
    // code of the company's own city from SetUp, and the billed 160.00 returns in the invoice, its
    // item, its payable title and the distribution.
    test::DocumentoFiscalXml v400 = test::DocumentoFiscalXml::CTe(u"4.00"_s);
    v400.com(u"@Id"_s, u"CTe"_s + chave831)
        .com(u"ide/nCT"_s, u"831"_s)
        .com(u"ide/dhEmi"_s, hoje.toString(u"yyyy-MM-dd"_s) + u"T08:00:00-04:00"_s)
        .com(u"ide/CFOP"_s, u"5353"_s)
        .com(u"ide/cMunIni"_s, u"5002704"_s)
        .com(u"ide/UFIni"_s, u"MS"_s)
        .com(u"ide/cMunFim"_s, u"5002704"_s)
        .com(u"ide/UFFim"_s, u"MS"_s)
        .com(u"infCTeNorm/cobr/fat/nFat"_s, u"831"_s)
        .com(u"infCTeNorm/cobr/fat/vOrig"_s, u"160.00"_s)
        .com(u"emit/CNPJ"_s, test::cnpjDe(u"445556660001"_s));
    // The same freight without the route's start: saved, and its close refuses it.
    const QString chave834 = test::chaveAcesso(50, hoje, test::cnpjDe(u"445556660001"_s), 57, 1, 834, 1, 20000834);
    // Differs from the first by leaving the starting town and the states as the generator made
    // them. The save accepts that and the close does not, which gives an invoice that is stored
    // but open.
    test::DocumentoFiscalXml semOrigem = test::DocumentoFiscalXml::CTe(u"4.00"_s);
    semOrigem.com(u"@Id"_s, u"CTe"_s + chave834)
        .com(u"ide/nCT"_s, u"834"_s)
        .com(u"ide/dhEmi"_s, hoje.toString(u"yyyy-MM-dd"_s) + u"T08:00:00-04:00"_s)
        .com(u"ide/CFOP"_s, u"5353"_s)
        .com(u"ide/cMunFim"_s, u"5002704"_s)
        .com(u"infCTeNorm/cobr/fat/nFat"_s, u"834"_s)
        .com(u"infCTeNorm/cobr/fat/vOrig"_s, u"160.00"_s)
        .com(u"emit/CNPJ"_s, test::cnpjDe(u"445556660001"_s));
    // The same freight in layout 2.00: through the older layouts' screen.
    const QString chave832 = test::chaveAcesso(50, hoje, test::cnpjDe(u"445556660001"_s), 57, 1, 832, 1, 20000832);
    test::DocumentoFiscalXml v200 = test::DocumentoFiscalXml::CTe(u"2.00"_s);
    v200.com(u"@Id"_s, u"CTe"_s + chave832)
        .com(u"ide/nCT"_s, u"832"_s)
        .com(u"ide/dhEmi"_s, hoje.toString(u"yyyy-MM-dd"_s) + u"T08:00:00-04:00"_s)
        .com(u"ide/CFOP"_s, u"5353"_s)
        .com(u"ide/cMunIni"_s, u"5002704"_s)
        .com(u"ide/UFIni"_s, u"MS"_s)
        .com(u"ide/cMunFim"_s, u"5002704"_s)
        .com(u"ide/UFFim"_s, u"MS"_s)
        .com(u"infCTeNorm/cobr/fat/nFat"_s, u"832"_s)
        .com(u"infCTeNorm/cobr/fat/vOrig"_s, u"160.00"_s)
        .com(u"emit/CNPJ"_s, test::cnpjDe(u"445556660001"_s));
    // A well-formed key with an XML of another kind of document behind it. The content has to be
    // examined, since the key looks like a CT-e's.
    const QString naoCTe = test::chaveAcesso(50, QDate(2026, 12, 30), test::cnpjDe(u"445556660001"_s), 57, 1, 833, 1, 20000833);
    // Reference rows the import looks up: country, currency, document model and state. The state's
    // row is corrected even if it exists, because its code 50 has to agree with the first two
    // digits of the access keys.
    exec(u"INSERT INTO korva_fis.pais (id_pais, codigo_pais, nome) VALUES (1, '1058', 'Brasil') ON CONFLICT DO NOTHING; "
         "INSERT INTO korva_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'Real', 'R$') ON CONFLICT DO NOTHING; "
         "INSERT INTO korva_fis.modelo_documento_efd (codigo_modelo_documento, modelo, eletronico) VALUES (57, '57', 1) "
         "ON CONFLICT DO NOTHING; "
         "INSERT INTO korva_mat.estado (uf, nome, codigo_orgao_sefaz) VALUES ('MS', 'Mato Grosso do Sul', 50) "
         "ON CONFLICT (uf) DO UPDATE SET codigo_orgao_sefaz = 50; "
         "UPDATE korva_fis.empresa SET uf = 'MS', id_pais = 1 WHERE codigo_empresa = %1"_s.arg(kEmpresa));
    // The carrier is an entity of the module by its CNPJ.
    exec(u"UPDATE korva_ven.entidade SET cpf_cnpj = '%1', uf = 'MS' WHERE id_entidade = (SELECT id_entidade FROM "
         "korva_ven.transportadora WHERE sequencial_transportadora = %2)"_s.arg(test::cnpjDe(u"445556660001"_s))
             .arg(m_transportadora));
    // ... and the invoice's supplier.
    const double fornecedor = dados->novoId();
    // The supplier is made from the carrier's own row and shares its entity. The invoice, the
    // title and the older screen's invoice are all expected to carry this supplier's code.
    exec(u"INSERT INTO korva_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc, uf) SELECT %1, id_entidade, "
         "razao_social, '%2', 'MS' FROM korva_ven.transportadora WHERE sequencial_transportadora = %3"_s.arg(fornecedor)
             .arg(test::cnpjDe(u"445556660001"_s))
             .arg(m_transportadora));
    TImportacaoCTeEntrada::instala(std::make_unique<TImportacaoCTeEntradaNotas>());
    const auto volta = qScopeGuard([] { TImportacaoCTeEntrada::instala(nullptr); });
    // Four invoices, one for each document: their orders get 9001 to 9004, and the reply below
    // assigns one CT-e to each. The outcome of every document can therefore be read from its own
    // order's row.
    const double r = carga({Nota{}, Nota{}, Nota{}, Nota{}});
    naTela(r, [&](TF_ReduvIZo& m) {
        aperta(m.btnEnviarNFe);
        const QString dia = hoje.toString(u"dd/MM/yyyy"_s);
        m_fake->emiteCTe(7001, {Documento{831, 1, chave831, dia, u"Autorizada"_s, "%PDF",
                                          QString::fromUtf8(v400.xml()), {9001}},
                                Documento{832, 1, chave832, dia, u"Autorizada"_s, "%PDF",
                                          QString::fromUtf8(v200.xml()), {9002}},
                                Documento{833, 1, naoCTe, dia, u"Autorizada"_s, "%PDF",
                                          u"<nfeProc versao=\"4.00\"/>"_s, {9003}},
                                Documento{834, 1, chave834, dia, u"Autorizada"_s, "%PDF",
                                          QString::fromUtf8(semOrigem.xml()), {9004}}});
        // Remembers the handler naTela installed and puts a recording one in its place. The
        // unattended import is free to install its own while it runs, but has to leave the
        // recording one behind.
        const ui::ExceptionHandler daTela = ui::exceptionHandler();
        QStringList erros;
        ui::setExceptionHandler([&](std::exception_ptr e) { erros << ui::exceptionText(e); });
        aperta(m.btnResolve);
        const QString falha = u"Houveram inconsistências na importação da Nota Fiscal de Entrada."_s;
        // Two failures, for the document that is no CT-e and for the one the close refused, and
        // two successes, for the 4.00 one and the 2.00 one. An invoice left open by the older
        // layout's screen counts as imported.
        EXPECT_EQ(linhas(m.RichEdit1, Qt::red), (QStringList{falha, falha}));
        EXPECT_EQ(linhas(m.RichEdit1, Qt::darkGreen).count(u"Nota Fiscal de Entrada importada com sucesso."_s), 2)
            << m.RichEdit1->toPlainText().toStdString();
        // Raises an exception on purpose once the import is over. Finding just this text in the
        // list proves two things: the recording handler is the active one again, and nothing
        // reached it during the import.
        ui::handleException(std::make_exception_ptr(std::runtime_error("depois da importação")));
        EXPECT_EQ(erros, QStringList{u"depois da importação"_s});
        // The recording handler refers to the list in this lambda, so naTela's own goes back
        // before the list disappears.
        ui::setExceptionHandler(daTela);
        }, [](test::ScriptedDialogs& d) {
        // The older layouts' screen does not run unattended: its outcome in
        // its box, as a user importing the file sees it.
        d.expectMessage(u"Documento 832 - Dados Importados com sucesso."_s);
        // Unattended, the close's refusal (no first town) shows no box (an
        // unscripted one fails the test): the order's row says so.
    });
    const auto erro = [&](int protocolo) {
        return scalar(u"SELECT coalesce(cte_log_erros, '') FROM korva_ven.item_reduvizo WHERE protocolo_integracao = %1 "
                      "AND sequencial_romaneio = %2"_s.arg(protocolo)
                          .arg(r));
    };
    // Fills the query's %1 with a subquery that finds the inbound invoice by its access key. An
    // invoice that was not saved makes the result empty, so a comparison also shows whether it
    // exists at all.
    const auto nota = [&](const QString& chave, const QString& sql) {
        return scalar(sql.arg(u"(SELECT sequencial_nota_entrada FROM korva_mat.nota_entrada WHERE chave_acesso_nfe = '%1')"_s
                                  .arg(chave)));
    };
    // Through the load, the category's mapping of the freight line and the
    // save to a closed invoice of the carrier: its item, title and the
    // Multi CT-e account's distribution.
    EXPECT_EQ(erro(9001), QString());
    // F is the closed state. Supplier, category, total and document model come from four different
    // sources: the issuer's CNPJ, the company's parameters, the XML and the document model table.
    EXPECT_EQ(nota(chave831, u"SELECT concat(situacao, '|', codigo_fornecedor, '|', sequencial_categoria, '|', valor_total, "
                             "'|', id_modelo_documento_efd) FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = %1"_s),
              u"F|%1|%2|160.00|57"_s.arg(fornecedor).arg(categoria));
    // Mapped by the rules in force on the entry date (their ICMS rule on the item).
    EXPECT_EQ(nota(chave831, u"SELECT string_agg(concat(codigo_material, '|', codigo_natureza_operacao, '|', valor_total, "
                             "'|', id_parametro_imp_ent_icms), ',') FROM korva_mat.item_entrada "
                             "WHERE sequencial_nota_entrada = %1"_s),
              u"%1|1353|160.00|%2"_s.arg(material).arg(regraIcms));
    EXPECT_EQ(nota(chave831, u"SELECT string_agg(concat(codigo_fornecedor, '|', valor), ',') FROM korva_fin.titulo_pagar "
                             "WHERE sequencial_nota_entrada = %1"_s),
              u"%1|160.00"_s.arg(fornecedor));
    // The distribution is written against account 3102 from the company's parameters, for the
    // whole amount of the single item.
    EXPECT_EQ(nota(chave831, u"SELECT string_agg(concat(codigo_material, '|', codigo_empenho, '|', valor), ',') "
                             "FROM korva_mat.objeto_custo_item_entrada WHERE sequencial_nota_entrada = %1"_s),
              u"%1|3102|160.00"_s.arg(material));
    // Saved, then refused by the close: stored open, the order says so.
    EXPECT_EQ(erro(9004), u"Erro ao importar nota 834 - Multi CTe importado com inconsistências"_s);
    EXPECT_EQ(nota(chave834, u"SELECT situacao FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = %1"_s), u"A"_s);
    // The older screen's save: the invoice left open, mapped by the
    // category's rules, without the Multi CT-e account.
    EXPECT_EQ(erro(9002), QString());
    EXPECT_EQ(nota(chave832, u"SELECT concat(situacao, '|', codigo_fornecedor, '|', sequencial_categoria, '|', valor_total) "
                             "FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = %1"_s),
              u"A|%1|%2|160.00"_s.arg(fornecedor).arg(categoria));
    EXPECT_EQ(nota(chave832, u"SELECT string_agg(concat(codigo_material, '|', codigo_natureza_operacao, '|', valor_total, "
                             "'|', id_parametro_imp_ent_icms), ',') FROM korva_mat.item_entrada "
                             "WHERE sequencial_nota_entrada = %1"_s),
              u"%1|1353|160.00|%2"_s.arg(material).arg(regraIcms));
    // The older layout's screen saves without the account that "Resolve" passes along, so no
    // distribution row may name 3102 for this invoice.
    EXPECT_EQ(nota(chave832, u"SELECT count(*) FROM korva_mat.objeto_custo_item_entrada WHERE sequencial_nota_entrada = %1 "
                             "AND codigo_empenho = 3102"_s),
              u"0"_s);
    EXPECT_EQ(erro(9003), u"XML do CTe inválido: "_s + naoCTe);
    // Every key registered, imported or not.
    EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_fis.mde_consultaretorno WHERE chave IN ('%1', '%2', '%3', '%4')"_s.arg(
                  chave831, chave832, naoCTe, chave834)),
              u"4"_s);
    // The switch for unattended work is global. Left on, it would make a later import by a user
    // run without its messages, so it must be off again even after the two documents that failed.
    EXPECT_FALSE(ImportacaoNotaEntrada::atual().vImportacaoAutomatica);
}

} // namespace

namespace {

// Two workstations resolving one load list one after the other: the CT-e the
// first imported are registered, and the second imports none of them again.
TEST_F(MultiCteTest, ACteImportedByAnotherWorkstationIsNotImportedAgain)
{
    using Documento = test::FakeTms::Documento;
    // The keys differ from those of the other tests because registered keys are looked up without
    // regard to the load list; one registered elsewhere would be skipped here and spoil the
    // counts.
    const QString chave1 = test::chaveAcesso(50, QDate(2026, 12, 30), test::cnpjDe(u"445556660001"_s), 57, 1, 841, 1, 20000841);
    const QString chave2 = test::chaveAcesso(50, QDate(2026, 12, 30), test::cnpjDe(u"445556660001"_s), 57, 1, 842, 1, 20000842);
    const double conta = dados->novoId();
    insereLinha(u"korva_fis.conta_contabil"_s, {{"codigo_conta_contabil", conta}, {"codigo_empresa", kEmpresa},
                                               {"conta", 3103}, {"descricao", u"Fretes"_s}, {"possui_centro_custo", 0}});
    // The smallest configuration that lets the import start: a category, and an account without
    // cost centres, so a cost object is not asked for. The import is the recording one, so the
    // category needs no row behind it.
    exec(u"UPDATE korva_ven.parametros SET reduvizo_categoria = 1, reduvizo_conta_contabil = 3103 WHERE codigo_empresa = %1"_s
             .arg(kEmpresa));
    auto gravada = std::make_unique<ImportacaoGravada>();
    ImportacaoGravada& importacao = *gravada;
    TImportacaoCTeEntrada::instala(std::move(gravada));
    const auto volta = qScopeGuard([] { TImportacaoCTeEntrada::instala(nullptr); });
    const double r = carga({Nota{}, Nota{}});
    test::ConnPtr conexaoB = database().connect();
    db::Session estacaoB;
    estacaoB.attach(conexaoB.get());
    db::Session* estacaoA = db::Session::defaultSession();
    const auto comB = [&](const std::function<void()>& f) {
        db::Session::setDefaultSession(&estacaoB);
        const auto volta = qScopeGuard([&] { db::Session::setDefaultSession(estacaoA); });
        f();
    };
    std::unique_ptr<TF_ReduvIZo> telaB;
    const QString inicio = u"Iniciando importação da Nota Fiscal de Entrada."_s;
    naTela(r, [&](TF_ReduvIZo& m) {
        aperta(m.btnEnviarNFe);
        m_fake->emiteCTe(7001, {Documento{841, 1, chave1, u"30/12/2026 10:00:00"_s, u"Autorizada"_s, "%PDF", u"<a/>"_s, {9001}},
                                Documento{842, 1, chave2, u"30/12/2026 10:00:00"_s, u"Autorizada"_s, "%PDF", u"<b/>"_s, {9002}}});
        // The second workstation does the complete "Resolve" between the first one's send and its
        // own. The first screen was loaded before the keys were registered, so what it holds in
        // memory says nothing of the imports.
        comB([&] {
            telaB = std::make_unique<TF_ReduvIZo>();
            telaB->setSequencialRomaneio(r);
            telaB->show();
            aperta(telaB->btnResolve);
        });
        EXPECT_EQ(telaB->RichEdit1->toPlainText().count(inicio), 2);
        EXPECT_EQ(importacao.chamadas.size(), 2);
        aperta(m.btnResolve);
        // No import may even be announced: the first screen has to find the keys in the table of
        // received documents at the moment of its own "Resolve". Finding them there is no error
        // either, hence no red line.
        EXPECT_EQ(m.RichEdit1->toPlainText().count(inicio), 0) << m.RichEdit1->toPlainText().toStdString();
        EXPECT_EQ(linhas(m.RichEdit1, Qt::red), QStringList());
    });
    EXPECT_EQ(importacao.chamadas.size(), 2);
    EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_fis.mde_consultaretorno WHERE chave IN ('%1', '%2')"_s.arg(chave1, chave2)),
              u"2"_s);
    // Same sequence as in the other tests with two workstations: the screen first, then its
    // session, and the connection at the end of the scope.
    telaB.reset();
    estacaoB.detach();
}

} // namespace
