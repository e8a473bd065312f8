/*
 * Runs the company's invoicing over a prepared load list in a real database, then drives the
 * document centre's own widgets and checks what reaches a fake document manager. A test calls
 * carga() to set up and invoice the orders, reads the resulting NF-e through nfe() and coluna(),
 * may alter rows with SQL, and then sends with envia(). The manifest tests go on to motorista(),
 * manifestos() and enviaManifestos(), in that order, because a manifest is built from authorised
 * NF-e and an assigned driver. The fake manager lives for one test, while database rows outlast
 * it, so keys and the shared company 41 need care. Assertions compare both the stored rows and the
 * fields of the documents sent.
 */
#include "edoc/U_eDoc.h"

#include "core/U_KORVA_Fiscal.h"
#include "support/FakeDocumentManager.h"
#include "support/FaturamentoRun.h"
#include "support/NFe.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "Centro.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace korva {
namespace faturamento_nfe {

using test::FakeDocumentManager;

// The same company number that kManager holds with punctuation, here as the bare digits that
// access keys and issuer snapshots carry. The two spellings let the tests see that punctuation is
// stripped on the way.
const QString kCnpj = u"44555666000181"_s;
// The credentials the fake manager is built with. empresa() writes the same group, user and
// password into korva_nfe.parametros, so a change here has to be repeated there.
const FakeDocumentManager::Credentials kManager{u"grupo 41"_s, u"44.555.666/0001-81"_s, u"envio"_s, u"s3gr3d0"_s};

// A load list of company 41 (MS) as the invoicing run finds it: a
// wholesaler in São Paulo buys two cuts on a 28-day term; a person in Campo
// Grande pays one cut by card. Products, tax rules, cities and the carrier
// are the company's registrations; the run makes the invoices and their NF-e.
struct Carga {
    // Keys are held as double, which is exact for whole numbers of this size, so the tests can
    // compare them with == and derive further keys by adding an offset.
    double romaneio = 0;
    double pedidoPrazo = 0;
    double pedidoCartao = 0;
};

// Shared fixture: it owns the fake manager, prepares company 41 on first use and offers the steps
// of the workflow as helpers. The helpers keep no results between calls; the link between them is
// the database and the manager's list of received lots, which grows through a test.
class FaturamentoNFeTest : public test::DbTest {
protected:
    // The order counts. The base class must open the session before any SQL runs, and the manager
    // must be started before its port is read. The company is created only when its row is absent,
    // since rows survive from earlier tests and a second insert would collide on the fixed keys.
    void SetUp() override
    {
        DbTest::SetUp();
        m_manager = std::make_unique<FakeDocumentManager>(kManager);
        m_manager->start();
        m_manager->setCertificateExpiry(u"17/12/2027 10:00:00"_s);
        // Fixes the server date the application reads, so that issue dates, the year and month in
        // access keys and creation stamps can be compared with literals. The false argument makes
        // the setting last for the session rather than for the current transaction.
        exec(u"SELECT set_config('korva.data_servidor', '2026-12-17 10:00:00', false)"_s);
        if (scalar(u"SELECT count(*) FROM korva_fis.empresa WHERE codigo_empresa = 41"_s) == u"0"_s)
            empresa();
        // Runs for each test, outside the company check, because a newly started manager has its
        // own port while the parameters row still holds the one from the previous test.
        exec(u"UPDATE korva_nfe.parametros SET edoc_porta = %1 WHERE codigo_empresa = 41"_s.arg(m_manager->port()));
    }

    void TearDown() override
    {
        // The manager goes first, while the session of the base class is still open; the next
        // SetUp builds a new one with an empty lot list.
        m_manager.reset();
        DbTest::TearDown();
    }

    // Registers what an invoice needs besides the orders: issuer, NF-e parameters, cities, tax
    // rules, carrier and the card payment kind. It is called once per database, which is why its
    // rows can use fixed keys from 41001 on, and carga() refers to those keys by number.
    void empresa()
    {
        test::CenarioFaturamento c(session(), 41000);
        c.empresa(41, u"FRIG"_s, {{u"utiliza_nfe"_s, 1}});
        // Documents, postal code and state registration are stored with punctuation on purpose.
        // The first test expects them as digits in the NF-e: '28.345.678-9' becomes 283456789 and
        // '79002-000' becomes 79002000.
        exec(u"UPDATE korva_fis.empresa SET razao_social = 'FRIGORIFICO PANTANAL LTDA', nome_fantasia = 'PANTANAL', "
             "cgc = '44.555.666/0001-81', tipo_pessoa = 'J', uf = 'MS', codigo_uf = 50, codigo_municipio = 5002704, "
             "cidade = 'CAMPO GRANDE', endereco = 'AV. DUQUE DE CAXIAS', numero = '1500', bairro = 'CENTRO', "
             "cep = '79002-000', fone = '(67) 3321-1000', inscricao_estadual = '28.345.678-9' WHERE codigo_empresa = 41"_s);
        // The port is left out because SetUp writes it. The single contingency reason is the entry
        // that envia() picks by index 0 when a contingency mode is chosen.
        exec(u"UPDATE korva_nfe.parametros SET edoc_host = 'http://127.0.0.1', edoc_grupo = 'grupo 41', "
             "edoc_usuario = 'envio', edoc_senha = 's3gr3d0', edoc_delimitador = '|', versao_xml = '4.00', "
             "identificacao_ambiente_nfe = 2, edoc_motivos_contingencia = 'Falha na SEFAZ' WHERE codigo_empresa = 41"_s);
        // Tax follows the destination region: São Paulo is in region SE, whose rule gives 12% and
        // operation 6101, and Mato Grosso do Sul is in CO, with 17% and 5101. States may already
        // exist, so their insert updates the region on conflict; leaving an old region in place
        // would break the match with the destino of the two rules.
        exec(uR"sql(
INSERT INTO korva_fin.cidade (codigo_cidade, descricao, uf, codigo_municipio_ibge)
VALUES (41001, 'SAO PAULO', 'SP', '3550308'), (41002, 'CAMPO GRANDE', 'MS', '5002704');
INSERT INTO korva_fin.cep (cep, codigo_cidade, logradouro) VALUES ('01305000', 41001, 'RUA AUGUSTA'),
  ('79002000', 41002, 'AV. DUQUE DE CAXIAS');
INSERT INTO korva_mat.estado (uf, nome, codigo_regiao_uf) VALUES ('SP', 'SAO PAULO', 'SE'), ('MS', 'MATO GROSSO DO SUL', 'CO')
ON CONFLICT (uf) DO UPDATE SET codigo_regiao_uf = excluded.codigo_regiao_uf;
INSERT INTO korva_fis.modelo_documento_efd (codigo_modelo_documento, modelo) VALUES (55, '55') ON CONFLICT DO NOTHING;
INSERT INTO korva_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm) VALUES (41001, '0201.30.00');
INSERT INTO korva_ven.grupo_icms (sequencial_grupo_icms, codigo_grupo_icms) VALUES (41001, 'CARNE');
INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, especie, serie, codigo_modelo_documento)
VALUES (41001, 'VENDA DE PRODUCAO', 'NFE', '1', 55);
INSERT INTO korva_ven.item_grupo_icms (id_item_grupo_icms, sequencial_grupo_icms, sequencial_categoria_pedido, destino,
                                       codigo_situacao_tributaria, aliquota_icms, codigo_natureza_operacao)
VALUES (41001, 41001, 41001, 'SE', '000', 12, 6101), (41002, 41001, 41001, 'CO', '000', 17, 5101);
INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, descricao)
VALUES (6101, 'VENDA DE PRODUCAO FORA DO ESTADO'), (5101, 'VENDA DE PRODUCAO NO ESTADO') ON CONFLICT DO NOTHING;
INSERT INTO korva_ven.transportadora (sequencial_transportadora, razao_social, cnpj, cgc, inscricao_estadual, endereco,
                                      numero, cidade, uf)
VALUES (41001, 'TRANSPORTES PANTANAL LTDA', '22333444000181', '22333444000181', '283111222', 'RUA DA CARGA', '10',
        'CAMPO GRANDE', 'MS');
INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, cnpj_adquirente)
VALUES (41001, 'CARTAO', 'CT', '01027058000191');
)sql"_s);
    }

    // The load list, its two orders and their items; clientePrazo's CNPJ as given.
    // antes runs on the orders and items as typed, before the run.
    Carga carga(const QString& cnpjPrazo = u"55666777000181"_s, const QVariant& valorCartao = {},
                const std::function<void(const Carga&, const std::vector<double>& itens)>& antes = {})
    {
        // The suite's database keeps every test's rows: each load list keys its own.
        static int cargas = 0;
        // The counter is static, so it runs on across tests and across loop passes within a test.
        // The first load list starts from 41100, the second from 41200, and so on, which leaves a
        // hundred numbers between bases and keeps clear of the 41000 base used by empresa().
        test::CenarioFaturamento c(session(), 41100 + 100 * cargas++);
        Carga r;
        // The plate is typed with a hyphen here, while NF-e and manifests are expected to carry
        // QAZ4E10. The lock number keeps its hyphen in the NF-e.
        r.romaneio = c.romaneio(41, {}, {{u"placa_veiculo"_s, u"QAZ-4E10"_s}, {u"uf_placa"_s, u"MS"_s},
                                         {u"numero_lacre"_s, u"L-4101"_s}, {u"sequencial_transportadora"_s, 41001},
                                         {u"codigo_modalidade_frete"_s, 0}});
        const double prazo = c.condicao({28});
        r.pedidoPrazo = c.pedido(41, r.romaneio, 41001, prazo, {{u"codigo_modalidade_frete"_s, 0}});
        r.pedidoCartao = c.pedido(41, r.romaneio, 41001, {}, {{u"id_especie_cobranca"_s, 41001}});
        // The amounts behind most expected totals: 120.5 x 32.90 = 3964.45 and 80 x 21.45 =
        // 1716.00 make 5680.45 for the term order, and 3.25 x 54.90 = 178.425 rounds to 178.43 for
        // the card order. Changing a quantity or price here moves the literals in nearly all the
        // tests below.
        const double i1 = c.item(r.pedidoPrazo, 120.5, 32.9, 120.5);
        const double i2 = c.item(r.pedidoPrazo, 80, 21.45, 80);
        const double i3 = c.item(r.pedidoCartao, 3.25, 54.9, 3.25);
        const double itens[] = {i1, i2, i3};
        const QStringList nomes{u"PICANHA BOVINA RESFRIADA"_s, u"CONTRA FILE BOVINO RESFRIADO"_s,
                                u"MAMINHA BOVINA RESFRIADA"_s};
        // The key item() returned is used as the product's key too, so each item has a product of
        // its own. Tests can therefore use one entry of itens both to reclassify a product and to
        // find its order item.
        for (int n = 0; n < 3; ++n)
            exec(u"INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, descricao_faturamento, "
                 "codigo_unidade_medida, sequencial_grupo_icms, id_classificacao_fiscal) VALUES (%1, 'P%2', 'CORTE %2', "
                 "'%3', 'KG', 41001, 41001)"_s.arg(itens[n])
                     .arg(n + 1)
                     .arg(nomes[n]));
        // The customer is reached through the order, since the scenario helper created it and its
        // key is not kept. This statement sets city name, state and postal code but no city key,
        // and the first test still expects the municipality code 3550308 for São Paulo.
        exec(u"UPDATE korva_fin.cliente SET razao_social = 'ATACADO PAULISTA DE CARNES LTDA', tipo_pessoa = 'J', "
             "cgc = '%1', inscricao_estadual = '110.042.490.114', endereco = 'RUA AUGUSTA', numero = '900', "
             "bairro = 'CONSOLACAO', cidade = 'SAO PAULO', uf = 'SP', cep = '01305-000', e_mail = 'compras@atacado.com.br' "
             "WHERE codigo_cliente = (SELECT codigo_cliente FROM korva_ven.pedido WHERE sequencial_pedido = %2)"_s
                 .arg(cnpjPrazo)
                 .arg(r.pedidoPrazo));
        // A person rather than a company: the document is a CPF, which the NF-e must send in
        // CPF_E03 instead of CNPJ_E02. The address is in the issuer's state, so this order takes
        // the in-state rule with 17% and operation 5101.
        exec(u"UPDATE korva_fin.cliente SET razao_social = 'MARIA DAS DORES SILVA', tipo_pessoa = 'F', "
             "cgc = '529.982.247-25', endereco = 'RUA 14 DE JULHO', numero = '55', bairro = 'CENTRO', "
             "cidade = 'CAMPO GRANDE', uf = 'MS', cep = '79002-000', codigo_cidade = 41002 "
             "WHERE codigo_cliente = (SELECT codigo_cliente FROM korva_ven.pedido WHERE sequencial_pedido = %1)"_s
                 .arg(r.pedidoCartao));
        // The transaction shares the order's key. An invalid QVariant becomes SQL NULL, meaning
        // that the row states no amount of its own, whereas a given value such as 500.0 is written
        // as it stands and may differ from the order's total.
        exec(u"INSERT INTO korva_ven.pedido_transacao_cartao (id_pedido_transacao_cartao, sequencial_pedido, "
             "data_transacao, bandeira, codigo_autorizacao, valor) VALUES (%1, %1, TIMESTAMP '2026-12-17 09:00:00', "
             "'visa', 'A1B2C3', %2)"_s.arg(r.pedidoCartao)
                 .arg(valorCartao.isValid() ? valorCartao.toString() : u"NULL"_s));
        // The last moment at which a change to orders, items or products can still influence the
        // invoices, because fatura() on the next step builds them. SQL run after carga() returns
        // acts on finished invoices instead.
        if (antes)
            antes(r, {i1, i2, i3});
        c.fatura(r.romaneio, QDate(2026, 12, 17));
        return r;
    }

    // The NF-e of the order.
    double nfe(double pedido)
    {
        // Expects one invoice for the order. A result that is not a number turns into 0, which is
        // why tests that depend on the id first assert that it is greater than 0.
        return scalar(u"SELECT id_nota_fiscal FROM korva_mat.nota_saida WHERE sequencial_pedido = %1"_s.arg(pedido))
            .toDouble();
    }
    // The column text is put into the SELECT as it is, so callers can pass whole expressions such
    // as concat_ws(...) or a function call. It must have no numbered place marks left, because the
    // id is filled in by a second arg() that would replace them; callers resolve their own
    // arguments beforehand.
    QString coluna(double nfe, const QString& c)
    {
        return scalar(u"SELECT %1 FROM korva_nfe.vw_nfe2 WHERE id_nota_fiscal = %2"_s.arg(c).arg(nfe));
    }

    // "Envia" on the load list, in the mode of the list (a contingency with
    // the company's reason).
    QStringList envia(double romaneio, const QString& modo = {})
    {
        // The log is copied block by block inside the callback, while the centre is still open,
        // and returned after it closes. An empty modo leaves the mode list as the centre set it.
        test::ScriptedDialogs dialogos;
        QStringList linhas;
        test::abreCentroNoRomaneio(dialogos, int(romaneio), [&](TF_eDoc& centro) {
            if (!modo.isEmpty()) {
                // findText gives -1 for a mode that is not in the list, which would clear the
                // selection without an error. The check on currentText turns that into a test
                // failure instead of a send in an unintended mode.
                centro.comboModo->setCurrentIndex(centro.comboModo->findText(modo));
                EXPECT_EQ(centro.comboModo->currentText(), modo);
                centro.cbMotivoContingencia->setCurrentIndex(0);
            }
            centro.btnEnvia->click();
            const QTextDocument& d = *centro.RichProgresso->document();
            for (QTextBlock b = d.begin(); b.isValid(); b = b.next())
                linhas << b.text();
        });
        return linhas;
    }

    // The document of the key in the last lot.
    FakeDocumentManager::LotDocument enviado(const QString& chave)
    {
        // Looks only at the most recent lot, so it suits tests where one send produces one lot.
        // Two keys found this way were sent together. A missing key records a failure but does not
        // stop the test; the empty document returned then makes later field checks fail as well.
        const auto lotes = m_manager->lots();
        if (!lotes.isEmpty())
            for (const FakeDocumentManager::LotDocument& d : lotes.last().documents)
                if (d.key == chave)
                    return d;
        ADD_FAILURE() << "not sent: " << chave.toStdString();
        return {};
    }
    // Reads a value from the NAME=value lines of a document, ignoring the case of the name. The
    // '=' is part of the match so that a name cannot match a longer one. The first hit wins, so a
    // repeated group yields its first entry, and a field that is absent looks the same as one that
    // is empty.
    static QString campo(const FakeDocumentManager::LotDocument& d, const QString& nome)
    {
        for (const QString& l : d.lines)
            if (l.startsWith(nome + u'=', Qt::CaseInsensitive))
                return l.mid(nome.size() + 1);
        return {};
    }

    // The load list's driver, an employee with an entity.
    void motorista(double romaneio)
    {
        // The driver has fixed keys and is shared by the manifest tests, hence the conflict
        // clauses; only the last statement differs per load list. The CPF is stored with
        // punctuation and expected as 11144477735 in the manifest. Call this before manifestos(),
        // which is where the driver is taken over.
        exec(u"INSERT INTO korva_ven.entidade (id_entidade, nome, cpf_cnpj) VALUES (41990, 'JOSE MOTORISTA', "
             "'111.444.777-35') ON CONFLICT DO NOTHING"_s);
        exec(u"INSERT INTO korva_rh.funcionario (username, codigo_funcionario, nome, id_entidade) VALUES "
             "('MOTORISTA41', 41990, 'JOSE MOTORISTA', 41990) ON CONFLICT DO NOTHING"_s);
        exec(u"UPDATE korva_ven.romaneio SET codigo_motorista = 41990 WHERE sequencial_romaneio = %1"_s.arg(romaneio));
    }

    // The load list's manifests as the load-list panel makes them, by unloading state.
    QStringList manifestos(double romaneio)
    {
        exec(u"SELECT korva_fis.pkg_mdfe__faturar_mdfe_romaneio(%1, 1)"_s.arg(romaneio));
        // Sorted by unloading state, so Mato Grosso do Sul comes before São Paulo and tests can
        // address a manifest by position. With no manifest string_agg yields NULL, and skipping
        // empty parts turns that into an empty list rather than a list with one empty id.
        return scalar(u"SELECT string_agg(id_mdfe::text, ',' ORDER BY uf_descarregamento_final) FROM korva_fis.mdfe "
                      "WHERE sequencial_romaneio = %1"_s.arg(romaneio))
            .split(u',', Qt::SkipEmptyParts);
    }

    // "Envia" on the MDF-e tab with the manifests selected; answers the documents sent.
    QList<FakeDocumentManager::LotDocument> enviaManifestos(const QStringList& ids)
    {
        test::ScriptedDialogs dialogos;
        TF_eDoc centro;
        // The selection is handed over through list 16 of the shared IN-clause store, not as an
        // argument. It is cleared first so that ids from an earlier use do not join this send.
        LimpaClausulaIn(16);
        for (const QString& id : ids)
            InsereClausulaIn(16, id.toDouble());
        // The handler must be registered before gerenciarMDFe() opens the dialog, because that
        // call returns only when the dialog has closed. verify() then confirms that the expected
        // dialog did appear.
        dialogos.expectModal([&](QWidget*) {
            centro.btnEnvia->click();
            return 0;
        });
        centro.gerenciarMDFe();
        dialogos.verify();
        // Collects the documents of each manifest lot the manager has received since SetUp, not
        // just those of this call. The path filter is needed because the NF-e lots sent earlier in
        // the same test are in the same list.
        QList<FakeDocumentManager::LotDocument> enviados;
        for (const FakeDocumentManager::Lot& lote : m_manager->lots())
            if (lote.path == u"mdfe/envia"_s)
                enviados += lote.documents;
        return enviados;
    }

    std::unique_ptr<FakeDocumentManager> m_manager;
};

// Works in two passes over the same cases. The stored rows are checked first, while the NF-e are
// still in situation D, and the documents sent are checked afterwards; envia() in between moves
// both to A, so the passes cannot be merged.
TEST_F(FaturamentoNFeTest, TheRunWritesEachNFeWholeAndTheStrictAuthorityAuthorisesBoth)
{
    const Carga c = carga();
    const double prazo = nfe(c.pedidoPrazo), cartao = nfe(c.pedidoCartao);
    ASSERT_GT(prazo, 0);
    ASSERT_GT(cartao, 0);

    struct Caso {
        const char* nome;
        double nfe;
        double pedido;
        int itens;
        QString produtos, icms, destinatario, municipio, uf, cfop, duplicatas;
    };
    // ICMS is expected as the sum of the items' rounded tax: 475.73 + 205.92 = 681.65 at 12% for
    // the term sale. The card sale has one item, 17% of 178.43, which gives 30.33.
    const Caso casos[] = {
        {"term sale to São Paulo", prazo, c.pedidoPrazo, 2, u"5680.45"_s, u"681.65"_s, u"55666777000181"_s,
         u"3550308"_s, u"SP"_s, u"6101"_s, u"1"_s},
        {"card sale in Campo Grande", cartao, c.pedidoCartao, 1, u"178.43"_s, u"30.33"_s, u"52998224725"_s,
         u"5002704"_s, u"MS"_s, u"5101"_s, u"1"_s},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        // Written without decimals or exponent. The default format of QString::number keeps six
        // significant digits and would change a longer id.
        const QString id = QString::number(k.nfe, 'f', 0);
        // Number and series of the invoice, model 55, in typing, from the run.
        EXPECT_EQ(scalar(u"SELECT concat_ws('|', nf.numero, nf.serie, v.modelo_documento, nf.situacao, nf.origem, "
                         "nf.tipo_documento) FROM korva_nfe.nota_fiscal nf JOIN korva_nfe.vw_nfe2 v "
                         "ON v.id_nota_fiscal = nf.id_nota_fiscal JOIN korva_mat.nota_saida ns "
                         "ON ns.id_nota_fiscal = nf.id_nota_fiscal AND ns.nota_saida = nf.numero WHERE nf.id_nota_fiscal = %1"_s
                             .arg(id))
                      .section(u'|', 1),
                  u"1|55|D|A|S"_s);
        EXPECT_EQ(coluna(k.nfe, u"to_char(data_emissao, 'YYYY-MM-DD HH24:MI')"_s), u"2026-12-17 10:00"_s);
        // The issuer's and the recipient's snapshot.
        EXPECT_EQ(coluna(k.nfe, u"concat_ws('|', emit_documento, emit_razao_social, emit_ie, emit_codigo_uf, "
                                "emit_codigo_municipio, emit_uf, emit_cep)"_s),
                  u"44555666000181|FRIGORIFICO PANTANAL LTDA|283456789|50|5002704|MS|79002000"_s);
        EXPECT_EQ(coluna(k.nfe, u"concat_ws('|', documento_dest, codigo_municipio_dest, uf_dest)"_s),
                  k.destinatario + u'|' + k.municipio + u'|' + k.uf);
        // Items with their tax, adding up to the totals.
        EXPECT_EQ(scalar(u"SELECT concat_ws('|', count(*), sum(valor_total), string_agg(DISTINCT cfop, ','), "
                         "string_agg(DISTINCT ncm, ','), string_agg(DISTINCT unidade_comercial, ','), "
                         "string_agg(DISTINCT cst_icms, ','), sum(valor_icms)) FROM korva_nfe.item_nota_fiscal "
                         "WHERE id_nota_fiscal = %1"_s.arg(id)),
                  (QStringList{QString::number(k.itens), k.produtos, k.cfop, u"02013000"_s, u"KG"_s, u"00"_s, k.icms}
                       .join(u'|')));
        EXPECT_EQ(coluna(k.nfe, u"concat_ws('|', valor_produtos, valor_total, valor_icms, natureza_operacao)"_s),
                  k.produtos + u'|' + k.produtos + u'|' + k.icms + u'|' +
                      (k.uf == u"SP"_s ? u"VENDA DE PRODUCAO FORA DO ESTADO"_s : u"VENDA DE PRODUCAO NO ESTADO"_s));
        // Transport of the load list and the invoice's titles.
        EXPECT_EQ(coluna(k.nfe, u"concat_ws('|', sequencial_transportadora, placa_veiculo, uf_veiculo, numero_lacre, "
                                "modalidade_frete)"_s),
                  u"41001|QAZ4E10|MS|L-4101|0"_s);
        EXPECT_EQ(scalar(u"SELECT concat_ws('|', count(*), sum(valor)) FROM korva_nfe.nota_fiscal_duplicata "
                         "WHERE id_nota_fiscal = %1"_s.arg(id)),
                  k.duplicatas + u'|' + k.produtos);
        // The key the authority composes.
        const QString chave = coluna(k.nfe, u"chave_acesso"_s);
        // Checks the key against the issuer's state code, CNPJ, issue date, model, series and
        // number, and returns the problems as text, so an empty string means that the key fits.
        const QString problemas =
            ValidaChaveAcesso(chave, 50, kCnpj, QDate(2026, 12, 17), 55, 1, coluna(k.nfe, u"numero"_s).toInt(), {});
        EXPECT_EQ(problemas, QString());
        // Characters 36 to 43 of the 44-digit key are its numeric code. It has to be the code
        // stored with the NF-e, because CNF_B03 is sent separately and must agree with the key,
        // and it must not simply repeat the invoice number.
        EXPECT_EQ(chave.mid(35, 8), coluna(k.nfe, u"senha_chave_acesso"_s));
        EXPECT_NE(chave.mid(35, 8).toInt(), coluna(k.nfe, u"numero"_s).toInt());
    }

    const QStringList log = envia(c.romaneio);
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        const QString chave = coluna(k.nfe, u"chave_acesso"_s);
        // Both documents are found in the last lot, which also shows that one click on "Envia"
        // sent the two NF-e of the load list together.
        const FakeDocumentManager::LotDocument d = enviado(chave);
        // Every header field of the NF-e the data fills, as the tx2 sends it.
        for (const QString& nome :
             {u"CUF_B02"_s, u"CNF_B03"_s, u"NATOP_B04"_s, u"MOD_B06"_s, u"SERIE_B07"_s, u"NNF_B08"_s, u"DHEMI_B09"_s,
              u"DHSAIENT_B10"_s, u"TPNF_B11"_s, u"CMUNFG_B12"_s, u"TPEMIS_B22"_s, u"CDV_B23"_s, u"TPAMB_B24"_s,
              u"CNPJ_C02"_s, u"XNOME_C03"_s, u"XFANT_C04"_s, u"XLGR_C06"_s, u"NRO_C07"_s, u"XBAIRRO_C09"_s,
              u"CMUN_C10"_s, u"XMUN_C11"_s, u"UF_C12"_s, u"CEP_C13"_s, u"FONE_C16"_s, u"IE_C17"_s, u"XNOME_E04"_s,
              u"XLGR_E06"_s, u"NRO_E07"_s, u"XBAIRRO_E09"_s, u"CMUN_E10"_s, u"XMUN_E11"_s, u"UF_E12"_s,
              u"CEP_E13"_s, u"VBC_W03"_s, u"VICMS_W04"_s, u"VPROD_W07"_s, u"VNF_W16"_s, u"MODFRETE_X02"_s,
              u"CNPJ_X04"_s, u"XNOME_X06"_s, u"PESOL_X31"_s, u"PESOB_X32"_s, u"NLACRE_X34"_s})
            EXPECT_FALSE(campo(d, nome).trimmed().isEmpty()) << nome.toStdString();
        EXPECT_EQ(campo(d, u"CNF_B03"_s), chave.mid(35, 8));
        EXPECT_EQ(campo(d, k.uf == u"SP"_s ? u"CNPJ_E02"_s : u"CPF_E03"_s), k.destinatario);
        EXPECT_EQ(campo(d, u"VNF_W16"_s), k.produtos);
        // The vehicle goes inside the state only.
        EXPECT_EQ(campo(d, u"PLACA_X19"_s), k.uf == u"MS"_s ? u"QAZ4E10"_s : QString());
        // Applies the fake authority's rules directly to the document, so a rule it breaks shows
        // up here even apart from the state stored after the send. The two NF-e of the lot are
        // expected to carry the same protocol number.
        EXPECT_EQ(FakeDocumentManager::refusal(d).has_value(), false);
        // Authorised with its protocol.
        EXPECT_EQ(coluna(k.nfe, u"concat_ws('|', situacao, protocolo)"_s), u"A|135260000000001"_s);
    }
    // The card pays the card invoice, the term invoice its own total.
    EXPECT_EQ(campo(enviado(coluna(cartao, u"chave_acesso"_s)), u"TPAG_YA02"_s), u"03"_s);
    EXPECT_TRUE(m_manager->problems().isEmpty()) << m_manager->problems().join(u"; "_s).toStdString();
    EXPECT_FALSE(log.isEmpty());
}

// SVC-AN (the contingency of SP, the company moved there), SVC-RS (of MS),
// EPEC and back to Normal: the key carries the form in its 35th digit with its
// check digit, as the authority composes it from the document sent; a refused
// contingency document goes back to Normal with its key.
TEST_F(FaturamentoNFeTest, EachContingencyFormIsInTheKeyItSends)
{
    // How the manager answers in a case: it authorises without a script, reports the EPEC as
    // received, or rejects the document. The last two need outcomes scripted under the contingency
    // key before the send.
    enum class Resposta { Autoriza, RecebeEPEC, Recusa };
    struct Caso {
        const char* nome;
        int uf;          // the company's state code (its contingency service)
        QString modo;    // the centre's list
        QString gerente; // the manager's
        Resposta resposta;
        QChar enviado, depois; // the emission digit sent and kept
        int lotes;             // lots of one "Envia"
        QString situacao;
    };
    const Caso casos[] = {
        {"SVC-AN", 35, u"SVC-AN"_s, u"SVCAN"_s, Resposta::Autoriza, u'6', u'6', 1, u"A"_s},
        {"SVC-RS", 50, u"SVC-RS"_s, u"SVCRS"_s, Resposta::Autoriza, u'7', u'7', 1, u"A"_s},
        {"EPEC, received and sent again", 50, u"EPEC"_s, u"EPEC"_s, Resposta::RecebeEPEC, u'4', u'4', 2, u"P"_s},
        {"refused in SVC-RS, back to Normal", 50, u"SVC-RS"_s, u"SVCRS"_s, Resposta::Recusa, u'7', u'1', 1, u"D"_s},
    };
    // The state code decides both the contingency service that applies and the first two digits of
    // new keys, so it has to be changed before carga() creates the invoices.
    const auto mudaEmpresa = [this](int uf) {
        exec(u"UPDATE korva_fis.empresa SET codigo_uf = %1, uf = '%2' WHERE codigo_empresa = 41"_s.arg(uf).arg(
            uf == 35 ? u"SP"_s : u"MS"_s));
    };
    // Company 41 is shared by the tests and its row persists. The guard puts the state back to MS
    // even when an ASSERT leaves the test early; otherwise later tests would create keys beginning
    // with 35.
    const auto volta = qScopeGuard([&] { mudaEmpresa(50); });
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        mudaEmpresa(k.uf);
        const Carga c = carga();
        EXPECT_EQ(coluna(nfe(c.pedidoPrazo), u"substr(chave_acesso, 1, 2)"_s), QString::number(k.uf));
        const double id = nfe(c.pedidoPrazo);
        // The other invoice of the load list stays out of it.
        exec(u"UPDATE korva_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = %1"_s.arg(nfe(c.pedidoCartao)));
        m_manager->setMode(k.gerente);
        // The key expected in the document, worked out before the send because the send may
        // overwrite chave_acesso. It is also the key under which outcomes are scripted, since the
        // manager sees the contingency key and not the one made by the run.
        const QString contingencia =
            coluna(id, u"korva_nfe.troca_forma_chave(chave_acesso, %1)"_s.arg(k.enviado.digitValue()));
        if (k.resposta == Resposta::RecebeEPEC) {
            FakeDocumentManager::Outcome recebida;
            recebida.situacao = u"Recebida"_s;
            recebida.cstat = u"124"_s;
            recebida.motivo = u"EPEC recebido pelo Sistema de Registro de Eventos"_s;
            // Scripted twice because this case expects two lots from one click, and the document
            // with this key is answered in each of them.
            m_manager->scriptOutcome(contingencia, recebida);
            m_manager->scriptOutcome(contingencia, recebida);
        } else if (k.resposta == Resposta::Recusa) {
            m_manager->scriptOutcome(contingencia, FakeDocumentManager::Outcome::rejeitada(
                                                       u"225"_s, u"Rejeição: Falha no Schema XML da NF-e"_s));
        }
        // The manager keeps the lots of earlier cases, so the count taken here separates them from
        // the lots of this send. The size is asserted before the loop reads by index from this
        // point.
        const int antes = int(m_manager->lots().size());
        envia(c.romaneio, k.modo);
        const auto lotes = m_manager->lots();
        ASSERT_EQ(lotes.size(), antes + k.lotes);
        for (int i = antes; i < lotes.size(); ++i) {
            ASSERT_EQ(lotes[i].documents.size(), 1);
            const FakeDocumentManager::LotDocument& d = lotes[i].documents.front();
            EXPECT_EQ(d.key, contingencia);
            EXPECT_EQ(d.key.at(34), k.enviado);
            EXPECT_EQ(campo(d, u"TPEMIS_B22"_s), QString(k.enviado));
            const auto recusa = FakeDocumentManager::refusal(d);
            EXPECT_FALSE(recusa.has_value()) << (recusa ? recusa->motivo.toStdString() : std::string());
        }
        const QString chave = coluna(id, u"chave_acesso"_s);
        // Situation and emission form are read as one text, for example A6 after SVC-AN, P4 for
        // the received EPEC and D1 when the refused document has returned to Normal.
        EXPECT_EQ(coluna(id, u"concat(situacao, forma_emissao)"_s), k.situacao + k.depois);
        EXPECT_EQ(chave.at(34), k.depois);
        // Changing the form digit changes the check digit too, so the last character is
        // recalculated from the first 43. The 34 characters before the form digit must be the same
        // as before, which means that state, date, issuer, series and number survive the change.
        EXPECT_EQ(FakeDocumentManager::keyDigit(chave.left(43)), chave.at(43));
        EXPECT_EQ(chave.left(34), contingencia.left(34));
    }
    EXPECT_TRUE(m_manager->problems().isEmpty()) << m_manager->problems().join(u"; "_s).toStdString();
}

// What the authority refuses comes back with its code and text: the NF-e is in
// typing again, the centre's log shows why, nothing is authorised.
TEST_F(FaturamentoNFeTest, TheStrictAuthorityRefusesWhatTheRealOneRefuses)
{
    struct Caso {
        const char* nome;
        QString cnpjPrazo;
        QVariant valorCartao;
        QString estraga; // SQL on the term NF-e %1 after the run
        // Picks the order whose NF-e should be refused. A function is needed because the table is
        // built before carga() has produced any keys; the lambdas capture nothing and so convert
        // to plain function pointers.
        double (*alvo)(const Carga&);
        QString codigo, motivo;
    };
    const auto prazo = [](const Carga& c) { return c.pedidoPrazo; };
    const auto cartao = [](const Carga& c) { return c.pedidoCartao; };
    // Each case breaks one thing. Adding 1 modulo 10 to the last digit gives a wrong check digit
    // even for 9, which becomes 0. Raising the number alone leaves the key with the old one. The
    // CNPJ differs from the default in its last digit, and a card amount of 500.00 exceeds the
    // total of 178.43.
    const Caso casos[] = {
        {"wrong check digit", u"55666777000181"_s, {},
         u"UPDATE korva_nfe.nota_fiscal SET chave_acesso = substr(chave_acesso, 1, 43) || "
         "((substr(chave_acesso, 44, 1)::int + 1) % 10) WHERE id_nota_fiscal = %1"_s,
         prazo, u"253"_s, u"Rejeição: Digito Verificador da chave de acesso composta inválida"_s},
        {"key not matching its number", u"55666777000181"_s, {},
         u"UPDATE korva_nfe.nota_fiscal SET numero = numero + 1 WHERE id_nota_fiscal = %1"_s, prazo, u"502"_s,
         u"Rejeição: Erro na Chave de Acesso - Campo Id não corresponde à concatenação dos campos correspondentes"_s},
        {"invalid recipient CNPJ", u"55666777000188"_s, {}, {}, prazo, u"208"_s,
         u"Rejeição: CNPJ do destinatário inválido"_s},
        {"card payment above the total", u"55666777000181"_s, 500.0, {}, cartao, u"866"_s,
         u"Rejeição: Ausência de troco quando o valor dos pagamentos informados for maior que o total da nota"_s},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        const Carga c = carga(k.cnpjPrazo, k.valorCartao);
        const double id = nfe(k.alvo(c));
        // The order that is not the target. Its NF-e is set to A so that it is not sent and the
        // log and lot concern the target alone.
        const double outra = nfe(k.alvo(c) == c.pedidoPrazo ? c.pedidoCartao : c.pedidoPrazo);
        exec(u"UPDATE korva_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = %1"_s.arg(outra));
        if (!k.estraga.isEmpty())
            exec(k.estraga.arg(id));
        const QStringList log = envia(c.romaneio);
        EXPECT_EQ(coluna(id, u"concat_ws('|', situacao, coalesce(protocolo, '-'))"_s), u"D|-"_s);
        // Built after the send and compared as a whole log line, so the two spaces between code
        // and text matter. The number is read from the NF-e as it now stands, which in the second
        // case is the number already raised by the SQL.
        const QString linha = u"NFe: "_s + coluna(id, u"numero"_s) + u" : Código "_s + k.codigo + u"  "_s + k.motivo;
        EXPECT_TRUE(log.contains(linha)) << log.join(u"\n"_s).toStdString();
    }
    EXPECT_TRUE(m_manager->problems().isEmpty()) << m_manager->problems().join(u"; "_s).toStdString();
}

// One NF-e opened alone ("Gerenciar" of the invoice): after "Envia" its tab's
// labels show the state the send left, and the centre marks nothing in the
// read-only list of the tab (its log says nothing of it).
TEST_F(FaturamentoNFeTest, TheOneNFeTabShowsTheStateItsSendLeft)
{
    const Carga c = carga();
    const double id = nfe(c.pedidoPrazo);
    test::ScriptedDialogs dialogos;
    QStringList antes, depois, log;
    // The labels must be read on both sides of the click within the same open dialog: reopening it
    // would load the new state from the database and hide a tab that was not refreshed. The log is
    // copied here for the same reason as in envia().
    dialogos.expectModal([&](QWidget* w) {
        auto& centro = *qobject_cast<TF_eDoc*>(w);
        const auto rotulos = [&centro] {
            return QStringList{centro.lblSituacao->text(), centro.lblModo->text(), centro.lblProtocolo->text(),
                               centro.lblFeitoPor->text()};
        };
        antes = rotulos();
        centro.btnEnvia->click();
        depois = rotulos();
        const QTextDocument& d = *centro.RichProgresso->document();
        for (QTextBlock b = d.begin(); b.isValid(); b = b.next())
            log << b.text();
        return 0;
    });
    TF_eDoc centro;
    centro.gerenciarNFe(int(id));
    dialogos.verify();
    const QString usuario = coluna(id, u"usuario_transmissao"_s);
    // Checked separately, because an empty user in the database would equal an empty label and let
    // the comparison below pass without showing anything.
    EXPECT_FALSE(usuario.isEmpty());
    EXPECT_EQ(antes, (QStringList{u"Digitação"_s, u"Normal"_s, QString(), QString()}));
    EXPECT_EQ(depois, (QStringList{u"Autorizada"_s, u"Normal"_s,
                                   coluna(id, u"protocolo || ' - ' || to_char(data_autorizacao, 'DD/MM/YYYY HH24:MI:SS')"_s),
                                   usuario}));
    // The expected label comes from the same database row as the displayed one, and SQL's || gives
    // NULL if either part is missing. Comparing the start with a literal protocol makes sure that
    // there is real content.
    EXPECT_TRUE(depois.value(2).startsWith(u"135260000000001 - "_s));
    EXPECT_FALSE(log.join(u'\n').contains(u"read-only"_s)) << log.join(u'\n').toStdString();
    EXPECT_EQ(coluna(id, u"situacao"_s), u"A"_s);
}

// A manual invoice of the load list (the manual-invoice screen's rows) gets
// its NF-e whole when the screen closes it (its tax lines), and it is
// authorised like the run's.
TEST_F(FaturamentoNFeTest, AManualInvoiceGetsItsNFeWholeAndIsAuthorised)
{
    const Carga c = carga();
    // Takes the two NF-e of the run out of the next send, so the later envia() has the manual
    // invoice as its one document in typing on this load list.
    for (double pedido : {c.pedidoPrazo, c.pedidoCartao})
        exec(u"UPDATE korva_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = %1"_s.arg(nfe(pedido)));
    // Derived from the order's key, so it moves with the load list. The same number serves as the
    // key of the invoice and of its item.
    const double nota = c.pedidoPrazo + 90;
    exec(u"INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_pedido, "
         "sequencial_romaneio, origem, situacao, nota_saida, numero_nota, especie, serie, codigo_modelo_documento, "
         "codigo_cliente, sequencial_categoria_pedido, data_emissao, data_saida, total_produtos, valor_total) "
         "SELECT %1, 41, p.sequencial_pedido, p.sequencial_romaneio, 'M', 'G', 900, 900, 'NFE', '1', 55, "
         "p.codigo_cliente, 41001, TIMESTAMP '2026-12-17 00:00:00', TIMESTAMP '2026-12-17 00:00:00', 330, 330 "
         "FROM korva_ven.pedido p WHERE p.sequencial_pedido = %2"_s.arg(nota)
             .arg(c.pedidoPrazo));
    exec(u"INSERT INTO korva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, "
         "quantidade, peso, tipo_unidade_medida, valor_unitario, valor_total, codigo_unidade_medida) "
         "SELECT %1, %1, min(i.sequencial_produto), 10, 10, 'P', 33, 330, 'KG' FROM korva_ven.item_pedido i "
         "WHERE i.sequencial_pedido = %2"_s.arg(nota)
             .arg(c.pedidoPrazo));
    // This call is what creates the NF-e: the rows inserted above set no id_nota_fiscal, and the
    // next query expects one. Item and invoice must both exist by then, as the NF-e is expected to
    // hold the item with its operation and the totals of 330.00.
    exec(u"SELECT korva_ven.pkg_nota_saida__tributacao(%1)"_s.arg(nota));

    // Looked up by the invoice's own key and not through nfe(), because the term order now has two
    // invoices, the run's and this one, and a search by order would be ambiguous.
    const double id = scalar(u"SELECT id_nota_fiscal FROM korva_mat.nota_saida WHERE sequencial_nota_saida = %1"_s.arg(nota))
                          .toDouble();
    ASSERT_GT(id, 0);
    EXPECT_EQ(coluna(id, u"concat_ws('|', situacao, numero, serie, modelo_documento, emit_documento, documento_dest, "
                         "valor_produtos, valor_total)"_s),
              u"D|900|1|55|44555666000181|55666777000181|330.00|330.00"_s);
    EXPECT_EQ(scalar(u"SELECT concat_ws('|', count(*), sum(valor_total), string_agg(cfop, ',')) "
                     "FROM korva_nfe.item_nota_fiscal WHERE id_nota_fiscal = %1"_s.arg(id)),
              u"1|330.00|6101"_s);
    const QString chave = coluna(id, u"chave_acesso"_s);
    EXPECT_EQ(ValidaChaveAcesso(chave, 50, kCnpj, QDate(2026, 12, 17), 55, 1, 900, {}), QString());
    envia(c.romaneio);
    EXPECT_EQ(coluna(id, u"concat_ws('|', situacao, protocolo)"_s), u"A|135260000000001"_s);
    EXPECT_TRUE(m_manager->problems().isEmpty()) << m_manager->problems().join(u"; "_s).toStdString();
}

// What the run's NF-e and invoices carry from the order and the invoice: the
// number the freight bill and the title's boleto tab look up, species and
// creation for the centre's order and the EPEC list, the order's rural
// property, the order's branch text, and the drawback act
// typed on an order item.
TEST_F(FaturamentoNFeTest, TheRunsDocumentsCarryTheOrdersPropertyDrawbackAndTheirOwnNumberAndCreation)
{
    // The property, the drawback act and the branch text are written before the run, which copies
    // them into the invoice and the NF-e. Only the term order and its first item receive them, so
    // the card order serves as the counter-example.
    const Carga c = carga({}, {}, [this](const Carga& k, const std::vector<double>& itens) {
        exec(u"INSERT INTO korva_agr.propriedade_rural (id_propriedade_rural, nome, uf, endereco, cep, inscricao_estadual) "
             "VALUES (41901, 'FAZENDA SANTA RITA', 'MS', 'RODOVIA MS-080 KM 12', '79002-000', '28.765.432-1')"_s);
        exec(u"UPDATE korva_ven.pedido SET id_propriedade_rural = 41901 WHERE sequencial_pedido = %1"_s.arg(k.pedidoPrazo));
        exec(u"UPDATE korva_ven.item_pedido SET numero_drawnback = '2026001234-5' WHERE sequencial_item_pedido = %1"_s
                 .arg(itens.front()));
        exec(u"UPDATE korva_ven.pedido SET obs_cont = 'FILIAL DOURADOS' WHERE sequencial_pedido = %1"_s.arg(k.pedidoPrazo));
    });
    struct Caso {
        const char* nome;
        double pedido;
        QString propriedade, drawbacks, filial;
    };
    // The act typed as '2026001234-5' is expected without its hyphen. The list follows the item
    // sequence and shows '-' for an item with none, so "20260012345,-" means the first item has
    // the act and the second does not.
    const Caso casos[] = {
        {"the order of the farm, one item under a drawback act", c.pedidoPrazo, u"41901"_s, u"20260012345,-"_s,
         u"FILIAL DOURADOS"_s},
        {"an order of no farm", c.pedidoCartao, u""_s, u"-"_s, u""_s},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        const QString nota = scalar(u"SELECT sequencial_nota_saida FROM korva_mat.nota_saida WHERE sequencial_pedido = %1"_s
                                        .arg(k.pedido));
        EXPECT_EQ(scalar(u"SELECT id_propriedade_rural FROM korva_mat.nota_saida WHERE sequencial_nota_saida = %1"_s.arg(nota)),
                  k.propriedade);
        const double id = nfe(k.pedido);
        // The comparison of the two numbers is printed by PostgreSQL as t or f, which lets it
        // stand beside the other fields in one text. The creating user is expected in upper case.
        EXPECT_EQ(scalar(u"SELECT concat_ws('|', nf.numero_documento = ns.nota_saida, nf.especie, nf.usuario_criacao, "
                         "to_char(nf.data_criacao, 'YYYY-MM-DD HH24:MI')) FROM korva_nfe.nota_fiscal nf "
                         "JOIN korva_mat.nota_saida ns ON ns.id_nota_fiscal = nf.id_nota_fiscal "
                         "WHERE nf.id_nota_fiscal = %1"_s.arg(id)),
                  u"t|NFE|%1|2026-12-17 10:00"_s.arg(test::testUser().toUpper()));
        EXPECT_EQ(scalar(u"SELECT string_agg(coalesce(numero_drawnback, '-'), ',' ORDER BY sequencia) "
                         "FROM korva_nfe.item_nota_fiscal WHERE id_nota_fiscal = %1"_s.arg(id)),
                  k.drawbacks);
        EXPECT_EQ(coluna(id, u"obs_cont"_s), k.filial);
    }
    // The freight bill's invoice lookup finds the NF-e by its number.
    const double prazo = nfe(c.pedidoPrazo);
    // Takes the oldest NF-e with this number. Since rows of other tests stay in the database, this
    // holds only as long as no earlier NF-e has the same numero_documento.
    EXPECT_EQ(scalar(u"SELECT chave_acesso FROM korva_nfe.nota_fiscal WHERE numero_documento = "
                     "(SELECT nota_saida FROM korva_mat.nota_saida WHERE id_nota_fiscal = %1) ORDER BY id_nota_fiscal LIMIT 1"_s
                         .arg(prazo)),
              coluna(prazo, u"chave_acesso"_s));
}

// The run takes the IPI rate of a product's fiscal classification: the item
// taxed (situation 50) on its value, the invoice, its NF-e and its titles
// carrying the IPI on top of the products; a product without a rate has none.
TEST_F(FaturamentoNFeTest, TheRunTaxesTheIpiOfTheProductsClassification)
{
    // Only the first product moves to the classification with a 10% rate; the second keeps the one
    // without a rate. That puts a taxed and an untaxed item in the same invoice. It has to happen
    // before the run, which reads the rate while invoicing.
    const Carga c = carga({}, {}, [this](const Carga&, const std::vector<double>& itens) {
        exec(u"INSERT INTO korva_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm, aliquota_ipi) "
             "VALUES (41902, '0201.30.00', 10) ON CONFLICT DO NOTHING"_s);
        exec(u"UPDATE korva_ven.produto SET id_classificacao_fiscal = 41902 WHERE sequencial_produto = %1"_s.arg(itens.front()));
    });
    const double id = nfe(c.pedidoPrazo);
    // 10% of 3964.45 is 396.445, rounded to 396.45. The second item appears as a lone '-' because
    // its base, rate and value are NULL and concat_ws drops them; zeros there would be printed and
    // fail the test.
    EXPECT_EQ(scalar(u"SELECT string_agg(concat_ws('/', coalesce(cst_ipi, '-'), base_ipi, aliquota_ipi, valor_ipi), ' ' "
                     "ORDER BY sequencia) FROM korva_nfe.item_nota_fiscal WHERE id_nota_fiscal = %1"_s.arg(id)),
              u"50/3964.45/10.0000/396.45 -"_s);
    EXPECT_EQ(coluna(id, u"concat_ws('|', valor_produtos, valor_ipi, valor_total)"_s), u"5680.45|396.45|6076.90"_s);
    // The total is 5680.45 + 396.45 = 6076.90, and the receivable titles linked to the invoice
    // must add up to that and not to the value of the products. The subquery sums them, so the
    // check does not depend on the number of instalments.
    EXPECT_EQ(scalar(u"SELECT concat_ws('|', n.total_produtos, n.valor_ipi, n.valor_total, "
                     "(SELECT sum(t.valor) FROM korva_fin.relacionamento_titulo_receber r JOIN korva_fin.titulo_receber t "
                     "ON t.sequencial_titulo_receber = r.sequencial_titulo_receber "
                     "WHERE r.sequencial_nota_saida = n.sequencial_nota_saida)) "
                     "FROM korva_mat.nota_saida n WHERE n.sequencial_pedido = %1"_s.arg(c.pedidoPrazo)),
              u"5680.45|396.45|6076.90|6076.90"_s);
    // On the invoice, unlike on the NF-e item, the absence of IPI is a stored 0.00: a NULL would
    // vanish from the text and leave just the total.
    EXPECT_EQ(scalar(u"SELECT concat_ws('|', valor_ipi, valor_total) FROM korva_mat.nota_saida WHERE sequencial_pedido = %1"_s
                         .arg(c.pedidoCartao)),
              u"0.00|178.43"_s);
}

// The tax lines of an invoice's items: one per operation, rate and reduction;
// a base reduced by the item's ICMS rule is the reduced value and says so in
// its observations, which the invoice prints as "Base C.Reduz.".
TEST_F(FaturamentoNFeTest, AReducedBaseTaxLineSaysItsReduction)
{
    const Carga c = carga();
    const double nota = scalar(u"SELECT sequencial_nota_saida FROM korva_mat.nota_saida WHERE sequencial_pedido = %1"_s
                                   .arg(c.pedidoPrazo))
                            .toDouble();
    // The state's rule reduces the base by a third for the second cut's invoice line.
    exec(u"UPDATE korva_ven.item_grupo_icms SET reducao = 33.33 WHERE id_item_grupo_icms = 41001"_s);
    // The CASE has no ELSE, so the first item gets a reduction of 0 and the second gets NULL. The
    // expected result shows the difference: 0 means no reduction even though the rule now has one,
    // while NULL takes the rule's 33.33.
    exec(u"UPDATE korva_mat.item_saida_produto SET aliquota_icms = 12, codigo_natureza_operacao = 6101, "
         "aliquota_reducao = CASE WHEN sequencial_item_saida_produto = (SELECT min(sequencial_item_saida_produto) "
         "FROM korva_mat.item_saida_produto WHERE sequencial_nota_saida = %1) THEN 0 END "
         "WHERE sequencial_nota_saida = %1"_s.arg(nota));
    exec(u"SELECT korva_ven.pkg_nota_saida__tributacao(%1)"_s.arg(nota));
    // The second item's base is 1716.00 x 0.6667 = 1144.06, with tax of 137.29 at 12%; the first
    // keeps 3964.45 and 475.73. Sorting by base puts the reduced line first. Although rate and
    // operation are equal, the different reduction keeps the two lines apart.
    EXPECT_EQ(scalar(u"SELECT string_agg(concat_ws('|', codigo_natureza_operacao, aliquota, base_calculo, imposto_debitado, "
                     "coalesce(observacoes, '-')), '; ' ORDER BY base_calculo) FROM korva_fis.tributacao_saida "
                     "WHERE sequencial_nota_saida = %1"_s.arg(nota)),
              u"6101|12.00|1144.06|137.29|Base de cálculo do ICMS reduzida em 33,33%; 6101|12.00|3964.45|475.73|-"_s);
}

// The parts of two card rows add up to the total: a row's own amount, the
// rest shared in the rows' order, the last taking the rounding rest.
TEST_F(FaturamentoNFeTest, TwoCardRowsOfOneNFeAddUpToItsTotal)
{
    struct Caso {
        const char* nome;
        QVariant primeiro, segundo;
        QString partes;
    };
    // The total is 178.43. Without amounts, half of it is 89.215, so the first row takes 89.22 and
    // the last takes what remains, 89.21. With 100.00 given for the first, the second gets 78.43.
    // Two given amounts are sent unchanged and here already make up the total.
    const Caso casos[] = {
        {"neither has an amount", {}, {}, u"89.22,89.21"_s},
        {"the first has its own", 100.0, {}, u"100.00,78.43"_s},
        {"both have theirs", 78.43, 100.0, u"78.43,100.00"_s},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        const Carga c = carga(u"55666777000181"_s, k.primeiro);
        const double id = nfe(c.pedidoCartao);
        // A second card order of the same customer billed on the same NF-e.
        const double pedido = c.pedidoCartao + 50;
        exec(u"INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, id_especie_cobranca, "
             "situacao) SELECT %1, codigo_empresa, codigo_cliente, id_especie_cobranca, 'F' FROM korva_ven.pedido "
             "WHERE sequencial_pedido = %2"_s.arg(pedido)
                 .arg(c.pedidoCartao));
        exec(u"INSERT INTO korva_ven.pedido_transacao_cartao (id_pedido_transacao_cartao, sequencial_pedido, "
             "data_transacao, bandeira, codigo_autorizacao, valor) VALUES (%1, %1, TIMESTAMP '2026-12-17 09:30:00', "
             "'mastercard', 'Z9Y8', %2)"_s.arg(pedido)
                 .arg(k.segundo.isValid() ? k.segundo.toString() : u"NULL"_s));
        exec(u"INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, codigo_empresa, sequencial_pedido, "
             "origem, situacao) VALUES (%1, %2, 41, %1, 'A', 'G')"_s.arg(pedido)
                 .arg(id));
        exec(u"UPDATE korva_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = %1"_s.arg(nfe(c.pedidoPrazo)));
        envia(c.romaneio);
        const FakeDocumentManager::LotDocument d = enviado(coluna(id, u"chave_acesso"_s));
        QStringList partes;
        // campo() would return just the first payment, so the lines are walked to collect each one
        // in the order sent. The 10 skips the length of "VPAG_YA03=".
        for (const QString& l : d.lines)
            if (l.startsWith(u"VPAG_YA03="_s, Qt::CaseInsensitive))
                partes << l.mid(10);
        EXPECT_EQ(partes.join(u','), k.partes);
        EXPECT_EQ(coluna(id, u"situacao"_s), u"A"_s);
    }
}

} // namespace faturamento_nfe
} // namespace korva

namespace korva {
namespace faturamento_nfe {

// The manifests the load-list panel makes once the NF-e are authorised are
// whole, one per unloading state (an NF-e to São Paulo and one to Campo
// Grande): the strict authority takes both.
TEST_F(FaturamentoNFeTest, TheRunsManifestsAreOnePerUnloadingStateAndTheStrictAuthorityAuthorisesThem)
{
    const Carga c = carga();
    envia(c.romaneio);
    // The NF-e have been authorised by the send just before, and the driver must be assigned
    // before the manifests are made, since the expected text ends with the driver's CPF.
    motorista(c.romaneio);
    const QStringList ids = manifestos(c.romaneio);
    ASSERT_EQ(ids.size(), 2);
    // Each unloaded in its own state's towns, loaded in the issuer's, with the driver.
    const QStringList esperados = {u"D|F|1|MS|MS|44555666000181|QAZ4E10|5002704|5002704 CAMPO GRANDE|11144477735"_s,
                                   u"D|F|1|MS|SP|44555666000181|QAZ4E10|3550308|5002704 CAMPO GRANDE|11144477735"_s};
    // Sums the cargo value over the manifests. From here on the name hides the fixture's carga(),
    // so another load list cannot be created in this scope without qualifying the call.
    double carga = 0;
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const QString& id = ids.at(i);
        const QString chave = scalar(u"SELECT chave_acesso FROM korva_fis.mdfe WHERE id_mdfe = %1"_s.arg(id));
        const QString numero = scalar(u"SELECT numero_mdfe FROM korva_fis.mdfe WHERE id_mdfe = %1"_s.arg(id));
        // The same check as for an NF-e, with model 58, the manifest's, in place of 55 and the
        // manifest's own number.
        EXPECT_EQ(ValidaChaveAcesso(chave, 50, kCnpj, QDate(2026, 12, 17), 58, 1, numero.toInt(), {}), QString());
        // The key's code is random: neither the number nor the id.
        EXPECT_NE(chave.mid(35, 8), numero.rightJustified(8, u'0'));
        EXPECT_NE(chave.mid(35, 8), id.rightJustified(8, u'0'));
        // Unloading towns, loading places and drivers are child rows, so each is gathered by its
        // own subquery; joining them instead would multiply the rows. A driver or town entered
        // twice would show up as a repeated value.
        EXPECT_EQ(scalar(u"SELECT concat_ws('|', m.situacao_mdfe, m.situacao_fechamento, m.total_nfe, "
                         "m.uf_carregamento_inicial, m.uf_descarregamento_final, m.emitente_cnpj, m.veiculo1_placa, "
                         "(SELECT string_agg(ci.codigo_municipio_ibge, ',' ORDER BY ci.codigo_municipio_ibge) "
                         "FROM korva_fis.mdfe_documento d JOIN korva_fin.cidade ci "
                         "ON ci.codigo_cidade = d.municipio_descarregamento_id WHERE d.id_mdfe = m.id_mdfe), "
                         "(SELECT string_agg(concat(l.municipio_codigo, ' ', l.municipio_descricao), ',') "
                         "FROM korva_fis.mdfe_local_carregamento l WHERE l.id_mdfe = m.id_mdfe), "
                         "(SELECT string_agg(mo.cpf, ',') FROM korva_fis.mdfe_motorista mo WHERE mo.id_mdfe = m.id_mdfe)) "
                         "FROM korva_fis.mdfe m WHERE m.id_mdfe = %1"_s.arg(id)),
                  esperados.at(i));
        carga += scalar(u"SELECT total_valor_mercadoria_transp FROM korva_fis.mdfe WHERE id_mdfe = %1"_s.arg(id))
                     .toDouble();
    }
    // Between them they carry the whole load.
    EXPECT_DOUBLE_EQ(carga, 5858.88);

    const QList<FakeDocumentManager::LotDocument> enviados = enviaManifestos(ids);
    for (const FakeDocumentManager::LotDocument& d : enviados)
        EXPECT_FALSE(FakeDocumentManager::refusalMDFe(d).has_value()) << d.key.toStdString();
    // Without this count an empty list would let the loop above pass without checking a document.
    EXPECT_EQ(enviados.size(), 2);
    for (const QString& id : ids)
        EXPECT_EQ(scalar(u"SELECT concat_ws('|', situacao_mdfe, numero_protocolo) FROM korva_fis.mdfe WHERE id_mdfe = %1"_s
                             .arg(id)),
                  u"A|135260000000001"_s);
    EXPECT_TRUE(m_manager->problems().isEmpty()) << m_manager->problems().join(u"; "_s).toStdString();
}

// The toll voucher and the freight payment the load list's detail recorded
// (the carrier paid by term through PIX, its freight and toll components, two
// instalments) go into each of the load list's manifests, and the strict
// authority takes them.
TEST_F(FaturamentoNFeTest, TheRunsManifestsDeclareTheLoadListsTollsAndFreightPayment)
{
    const Carga c = carga();
    envia(c.romaneio);
    motorista(c.romaneio);
    exec(u"INSERT INTO korva_ven.entidade (id_entidade, nome, cpf_cnpj, tipo_entidade) VALUES (41991, "
         "'TRANSPORTES RAPIDO LTDA', '11222333000181', 'J') ON CONFLICT DO NOTHING"_s);
    // The payment record borrows the load list's key. Its components and instalments use ten times
    // that key plus 1 or 2, which gives each child its own number without a further counter.
    const double pagamento = c.romaneio;
    exec(u"INSERT INTO korva_fis.romaneio_pagamento_frete (id_romaneio_pagamento_frete, sequencial_romaneio, "
         "id_responsavel_pagamento, tipo_pagamento, valor_total_frete, chave_pix, valor_contrato, valor_adiantamento, "
         "antecipacao_parcela) VALUES (%1, %1, 41991, 1, 1500, 'financeiro@rapido.com.br', 1500, 300, '0')"_s
             .arg(pagamento));
    // The components, 1200 freight and 300 toll, make up the contract value of 1500. So do the
    // advance of 300 and the two instalments of 600 inserted below.
    exec(u"INSERT INTO korva_fis.rom_componentes_pag_frete (id_rom_componentes_pag_frete, id_romaneio_pagamento_frete, "
         "tipo_componente, valor_componente, descricao) VALUES (%1 * 10 + 1, %1, '04', 1200, 'Frete'), "
         "(%1 * 10 + 2, %1, '01', 300, 'Vale Pedágio')"_s.arg(pagamento));
    // The February instalment is inserted first but has the higher key. The manifest must still
    // list January first, so the test fails if the instalments are merely taken in the order of
    // insertion.
    exec(u"INSERT INTO korva_fis.romaneio_pagamento_prazo (id_romaneio_pagamento_prazo, id_romaneio_pagamento_frete, "
         "data_vencimento, valor_parcela) VALUES (%1 * 10 + 2, %1, TIMESTAMP '2027-02-16 00:00:00', 600), "
         "(%1 * 10 + 1, %1, TIMESTAMP '2027-01-16 00:00:00', 600)"_s.arg(pagamento));
    exec(u"INSERT INTO korva_fis.romaneio_vale_pedagio (id_romaneio_vale_pedagio, sequencial_romaneio, "
         "fornecedor_cnpj, num_comprovante, responsavel_cnpj, valor, tipo, combinacao_veicular) VALUES "
         "(%1, %1, '11.222.333/0001-81', 'VP778899', '44.555.666/0001-81', 300, '01', '04')"_s.arg(c.romaneio));
    // Created only after voucher and payment are recorded, because they are copied into the
    // manifests at this point. Both manifests are expected to hold the full set, not a share of
    // it.
    const QStringList ids = manifestos(c.romaneio);
    ASSERT_EQ(ids.size(), 2);
    for (const QString& id : ids)
        EXPECT_EQ(scalar(u"SELECT string_agg(concat_ws('|', cnpj_fornecedor, cnpj_responsavel, numero_compra, valor, "
                         "tipo, combinacao_veicular), ',') FROM korva_fis.mdfe_vale_pedagio WHERE id_mdfe = %1"_s.arg(id)),
                  u"11222333000181|44555666000181|VP778899|300.00|01|04"_s)
            << id.toStdString();
    for (const QString& id : ids)
        EXPECT_EQ(scalar(u"SELECT concat_ws('|', p.id_entidade, p.tipo_pagamento, p.valor_contrato, p.chave_pix, "
                         "p.valor_adiantamento, p.antecipacao_parcela, "
                         "(SELECT string_agg(concat(c.tipo_componente, ' ', c.valor), ',' "
                         "ORDER BY c.id_mdfe_componentes_pag_frete) FROM korva_fis.mdfe_componentes_pag_frete c "
                         "WHERE c.id_mdfe_pagamento_frete = p.id_mdfe_pagamento_frete), "
                         "(SELECT string_agg(concat(to_char(z.data_vencimento, 'DD/MM/YYYY'), ' ', z.valor_contrato), "
                         "',' ORDER BY z.id_mdfe_pagamento_prazo) FROM korva_fis.mdfe_pagamento_prazo z "
                         "WHERE z.id_mdfe_pagamento_frete = p.id_mdfe_pagamento_frete)) "
                         "FROM korva_fis.mdfe_pagamento_frete p WHERE p.id_mdfe = %1"_s.arg(id)),
                  u"41991|1|1500.00|financeiro@rapido.com.br|300.00|0|04 1200.00,01 300.00|"
                  "16/01/2027 600.00,16/02/2027 600.00"_s)
            << id.toStdString();

    const QList<FakeDocumentManager::LotDocument> enviados = enviaManifestos(ids);
    // campo() returns the first match, so the instalment fields describe instalment 001, due on
    // 2027-01-16. This carries the January-first order from the database through to the document.
    for (const FakeDocumentManager::LotDocument& d : enviados) {
        EXPECT_TRUE(d.lines.contains(u"incluirinfPag"_s, Qt::CaseInsensitive)) << d.key.toStdString();
        EXPECT_EQ(campo(d, u"xNome_185"_s), u"TRANSPORTES RAPIDO LTDA"_s);
        EXPECT_EQ(campo(d, u"CNPJ_187"_s), u"11222333000181"_s);
        EXPECT_EQ(campo(d, u"vContrato_189"_s), u"1500.00"_s);
        EXPECT_EQ(campo(d, u"nCompra_rodo_27"_s), u"VP778899"_s);
        EXPECT_EQ(campo(d, u"vValePed_rodo_71"_s), u"300.00"_s);
        EXPECT_EQ(campo(d, u"indPag_190"_s), u"1"_s);
        EXPECT_EQ(campo(d, u"nParcela_197"_s), u"001"_s);
        EXPECT_EQ(campo(d, u"dVenc_198"_s), u"2027-01-16"_s);
    }
    EXPECT_EQ(enviados.size(), 2);
    for (const QString& id : ids)
        EXPECT_EQ(scalar(u"SELECT situacao_mdfe FROM korva_fis.mdfe WHERE id_mdfe = %1"_s.arg(id)), u"A"_s);
    EXPECT_TRUE(m_manager->problems().isEmpty()) << m_manager->problems().join(u"; "_s).toStdString();
}

// The manifest names the fleet's vehicle (its description, RENAVAM and
// RNTRC), declares the load list's trailer with its tare, the issuer's entity
// and e-mail, the product's classification, and counts only the NF-e it
// carries; the strict authority takes it.
TEST_F(FaturamentoNFeTest, TheRunsManifestNamesTheFleetsVehicleAndTrailerAndItsIssuer)
{
    // The fleet records have plates without a hyphen, while the load list has 'QAZ-4E10' and
    // 'BCD-1E23', so the vehicles are found only if the hyphen is ignored. RENAVAM numbers are
    // text, which keeps their leading zeros.
    const Carga c = carga({}, {}, [this](const Carga& k, const std::vector<double>&) {
        exec(u"INSERT INTO korva_fro.equipamento (codigo_equipamento, descricao_equipamento, placa, tara, "
             "capacidade_carga, uf_placa, renavam, rntrc) VALUES (41951, 'CAVALO VOLVO FH 540', 'QAZ4E10', 9500, 30000, "
             "'MS', '00123456789', '45678901'), (41952, 'CARRETA FRIGORIFICA', 'BCD1E23', 7800, 28000, 'PR', "
             "'00987654321', NULL) ON CONFLICT DO NOTHING"_s);
        exec(u"UPDATE korva_ven.romaneio SET placa_carreta = 'BCD-1E23' WHERE sequencial_romaneio = %1"_s.arg(k.romaneio));
    });
    // Company e-mail and issuer entity are added after the run but before manifestos(), which is
    // where they are picked up. The entity is not linked by key; it has the company's CNPJ, and
    // its id 41950 is expected in the manifest.
    exec(u"UPDATE korva_fis.empresa SET mail_faturamento_saida = 'nfe@pantanal.com.br' WHERE codigo_empresa = 41"_s);
    exec(u"INSERT INTO korva_ven.entidade (id_entidade, nome, cpf_cnpj, tipo_entidade) VALUES (41950, "
         "'FRIGORIFICO PANTANAL LTDA', '44.555.666/0001-81', 'J') ON CONFLICT DO NOTHING"_s);
    envia(c.romaneio);
    motorista(c.romaneio);
    const QStringList ids = manifestos(c.romaneio);
    ASSERT_EQ(ids.size(), 2);
    // The third vehicle is wrapped in coalesce so that its absence is visible as '-'; a bare NULL
    // would disappear from the text unnoticed. The trailer has no RNTRC, and the one expected here
    // is the tractor's.
    for (const QString& id : ids)
        EXPECT_EQ(scalar(u"SELECT concat_ws('|', veiculo1, renavam_veiculo1, rntrc, proprietario_veiculo1, veiculo2, "
                         "placa_veiculo2, renavam_veiculo2, proprietario_veiculo2, veiculo2_codigo, veiculo2_placa, "
                         "veiculo2_tara, veiculo2_tipo_carroceria, veiculo2_uf, coalesce(placa_veiculo3, '-'), total_cte, "
                         "total_ct, total_nfe, total_nf, emitente_email, emitente_id_entidade, id_classificacao_fiscal) "
                         "FROM korva_fis.mdfe WHERE id_mdfe = %1"_s.arg(id)),
                  u"CAVALO VOLVO FH 540|00123456789|45678901|FRIGORIFICO PANTANAL LTDA|CARRETA FRIGORIFICA|BCD1E23|"
                  "00987654321|FRIGORIFICO PANTANAL LTDA|41952|BCD1E23|7800|02|PR|-|0|0|1|0|nfe@pantanal.com.br|41950|41001"_s)
            << id.toStdString();

    const QList<FakeDocumentManager::LotDocument> enviados = enviaManifestos(ids);
    for (const FakeDocumentManager::LotDocument& d : enviados) {
        EXPECT_FALSE(FakeDocumentManager::refusalMDFe(d).has_value()) << d.key.toStdString();
        EXPECT_EQ(campo(d, u"RNTRC_rodo_2"_s), u"45678901"_s);
        EXPECT_TRUE(d.lines.contains(u"incluirveicReboque"_s, Qt::CaseInsensitive)) << d.key.toStdString();
        EXPECT_EQ(campo(d, u"placa_rodo_17"_s), u"BCD1E23"_s);
        EXPECT_EQ(campo(d, u"tara_rodo_18"_s), u"7800"_s);
        EXPECT_EQ(campo(d, u"email_40"_s), u"nfe@pantanal.com.br"_s);
        EXPECT_EQ(campo(d, u"qNFe_71"_s), u"1"_s);
        // A count of zero is left out of the document: total_cte is stored as 0, yet the field
        // must be absent or empty, while the single NF-e is sent as 1.
        EXPECT_EQ(campo(d, u"qCTe_69"_s), QString());
    }
    EXPECT_EQ(enviados.size(), 2);
    EXPECT_TRUE(m_manager->problems().isEmpty()) << m_manager->problems().join(u"; "_s).toStdString();
}

} // namespace faturamento_nfe
} // namespace korva
