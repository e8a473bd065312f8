/*
 * Checks the tx2 text that montarMDFe builds from a manifest's rows. The fixture puts the
 * technical notes in force, fills in a manifest with all its groups and returns the text as lines
 * through texto. One test compares the lines with a golden file, one counts the SQL statements
 * needed for one and for five unloading towns, and one changes a single condition at a time and
 * looks for the lines that come or go.
 */
#include "MDFe.h"

#include "edoc/U_eDoc_Tx2.h"
#include "support/ConfiguracaoTeste.h"
#include "support/Golden.h"

#include <QCryptographicHash>

using namespace Qt::StringLiterals;

namespace korva {
namespace mdfe_tx2 {

// The MDF-e's tx2 content from company 3's rows: the golden was reviewed
// against the content tables (record fields, group words and their order).
class MDFeTx2Test : public test::MDFeFixture {
protected:
    void SetUp() override
    {
        // The base set-up has to run first: the UPDATE below needs entity 3004 to be there, and on
        // an absent row it would change nothing without an error.
        MDFeFixture::SetUp();
        exec(u"UPDATE korva_ven.entidade SET tipo_entidade = 'J' WHERE id_entidade = 3004"_s);
    }

    // A technical note of the MDF-e in force from the date (none: left out).
    void nota(const QString& codigo, const QString& versao, const QString& desde)
    {
        // Deleting first lets a later call replace an earlier one, so a variant can move or drop a
        // note that notasEmVigor put in.
        exec(u"DELETE FROM korva_pdv.nota_tecnica_vigencia WHERE nota_tecnica = '%1'"_s.arg(codigo));
        // On an empty table max() is null, and coalesce makes the first id 1.
        if (!desde.isEmpty())
            exec(u"INSERT INTO korva_pdv.nota_tecnica_vigencia VALUES ((SELECT coalesce(max(id_nota_tecnica_vigencia), "
                 "0) + 1 FROM korva_pdv.nota_tecnica_vigencia), 3, '58', 'P', '%1', '%2', TIMESTAMP '%3')"_s
                     .arg(codigo, versao, desde));
    }
    void notasEmVigor()
    {
        // All three dates lie after 01/01/2021, the day up to which a note does not count.
        nota(u"2021.001"_s, u"1.01"_s, u"2021-06-01 00:00:00"_s);
        nota(u"2021.002"_s, u"1.02"_s, u"2021-09-01 00:00:00"_s);
        nota(u"2022.001"_s, u"1.00"_s, u"2022-06-01 00:00:00"_s);
    }

    // MDF-e 21: two unloading towns (Belo Horizonte with a CT-e and an NF-e,
    // Curitiba with an NF-e), seals, two drivers, trailers 2 and 4, a complete
    // CIOT, a toll voucher, insurance with two endorsements and a payment by
    // instalments with its components.
    void mdfeCompleto(int n)
    {
        // The ids of the dependent rows come from this one: id 9121 gives documents 91211 and
        // 91212, so two manifests do not collide.
        const int id = mdfe(n, {{u"total_cte"_s, u"1"_s},
                                {u"total_nfe"_s, u"2"_s},
                                {u"informacao_complementar"_s, u"'CARGA REFRIGERADA'"_s},
                                {u"veiculo2_codigo"_s, u"'REB2'"_s},
                                {u"veiculo2_placa"_s, u"'REB0A01'"_s},
                                {u"veiculo2_tara"_s, u"6000"_s},
                                {u"veiculo2_capacidade_kg"_s, u"30000"_s},
                                {u"veiculo2_tipo_carroceria"_s, u"'02'"_s},
                                {u"veiculo2_uf"_s, u"'SP'"_s},
                                {u"veiculo2_outro_proprietario"_s, u"1"_s},
                                {u"veiculo2_proprietario_tipo"_s, u"'J'"_s},
                                {u"veiculo2_proprietario_cpf_cnpj"_s, u"'"_s + test::cnpjDe(u"445556660001"_s) + u"'"_s},
                                {u"veiculo2_proprietario_rntc"_s, u"'7654321'"_s},
                                {u"veiculo2_proprietario_nome"_s, u"'OUTRA TRANSPORTADORA'"_s},
                                {u"veiculo2_proprietario_ie"_s, u"'110000000222'"_s},
                                {u"veiculo2_proprietario_uf"_s, u"'SP'"_s},
                                {u"veiculo4_codigo"_s, u"'REB4'"_s},
                                {u"veiculo4_placa"_s, u"'REB0A04'"_s},
                                {u"veiculo4_tara"_s, u"5000"_s},
                                {u"veiculo4_capacidade_kg"_s, u"28000"_s},
                                {u"veiculo4_tipo_carroceria"_s, u"'02'"_s},
                                {u"veiculo4_uf"_s, u"'PR'"_s}});
        // These two join the NF-e that mdfe already gave to Belo Horizonte, which makes up the one
        // CT-e and two NF-e of the totals above.
        documento(id * 10 + 1, id, 1, 9501, test::chaveCTe(77));
        documento(id * 10 + 2, id, 3, 9502,
                  test::chaveAcesso(35, QDate(2026, 12, 17), u"33444555000181"_s, 55, 1, 600 + n, 1, 800 + n));
        // Each arg() fills the lowest marker still left, wherever it occurs, so a single arg(id)
        // serves both uses of %2.
        exec(u"INSERT INTO korva_fis.mdfe_lacre (id_mdfe_lacre, id_mdfe, lacre) VALUES (%1, %2, 'L-001'), "
             "(%3, %2, 'L-002')"_s.arg(id * 10 + 1).arg(id).arg(id * 10 + 2));
        // This driver has no id_entidade, so the name and CPF can only come from the row itself.
        exec(u"INSERT INTO korva_fis.mdfe_motorista (id_mdfe_motorista, id_mdfe, id_entidade, nome, cpf) VALUES "
             "(%1, %2, NULL, 'PEDRO AJUDANTE', '11144477735')"_s.arg(id * 10 + 1).arg(id));
        exec(u"INSERT INTO korva_fis.mdfe_ciot (id_mdfe_ciot, id_mdfe, registro_ciot, cnpj_responsavel_ciot) VALUES "
             "(%1, %2, '123456789', '33444555000181')"_s.arg(id).arg(id));
        exec(u"INSERT INTO korva_fis.mdfe_vale_pedagio (id_mdfe_vale_pedagio, id_mdfe, cnpj_fornecedor, "
             "cnpj_responsavel, numero_compra, valor, tipo, combinacao_veicular) VALUES (%1, %2, '%3', "
             "'33444555000181', 'VP-123', 45.5, '01', '4')"_s.arg(id).arg(id).arg(test::cnpjDe(u"778889990001"_s)));
        // The contractor's lines are looked for in the variant that deletes the CIOT and the toll
        // voucher.
        exec(u"INSERT INTO korva_fis.mdfe_contratante (id_mdfe_contratante, id_mdfe, cnpj, nome, numero_contrato, "
             "valor_global_contrato) VALUES (%1, %2, '%3', 'TOMADOR PAGADOR', 'CT-9', 12000)"_s.arg(id).arg(id).arg(
                 test::cnpjDe(u"334445550001"_s)));
        // The stored 4 is written as RESPSEG_153=1; a variant changes it to 5 and expects 2.
        exec(u"INSERT INTO korva_fis.mdfe_seguro (id_mdfe_seguro, id_mdfe, responsavel_seguro, cnpj_responsavel, "
             "nome_seguradora, cnpj_seguradora, numero_apolice) VALUES (%1, %2, 4, '33444555000181', "
             "'SEGURADORA UM', '%3', 'AP-77')"_s.arg(id).arg(id).arg(test::cnpjDe(u"889990000001"_s)));
        // Three rows make two endorsements: the last holds only blanks. The second has blanks
        // around its number.
        exec(u"INSERT INTO korva_fis.mdfe_seguro_averbacao (id_mdfe_seguro_averbacao, id_mdfe_seguro, numero_averbacao) "
             "VALUES (%1, %2, 'AV-001'), (%3, %2, ' AV-002 '), (%4, %2, '  ')"_s.arg(id * 10 + 1).arg(id).arg(id * 10 + 2).arg(
                 id * 10 + 3));
        // Bank '1' is written as 001, and agency '1234' with digit '5' as 12345. The advance of
        // 300 is written as 300.00.
        exec(u"INSERT INTO korva_fis.mdfe_pagamento_frete (id_mdfe_pagamento_frete, id_mdfe, id_entidade, "
             "valor_contrato, transporte_alto_desempenho, tipo_pagamento, codigo_banco, agencia, agencia_digito, "
             "valor_adiantamento, permite_antecipar_adiantamento, antecipacao_parcela) VALUES (%1, %2, 3004, 1500, "
             "1, 1, '1', '1234', '5', 300, 1, 0)"_s.arg(id).arg(id));
        // The components add up to the contract's value: 1400 + 100 = 1500.
        exec(u"INSERT INTO korva_fis.mdfe_componentes_pag_frete (id_mdfe_componentes_pag_frete, "
             "id_mdfe_pagamento_frete, tipo_componente, valor) VALUES (%1, %2, '4', 1400), (%3, %2, '1', 100)"_s
                 .arg(id * 10 + 1).arg(id).arg(id * 10 + 2));
        // Two instalments of 600 and the advance of 300 also make 1500. The later due date is
        // inserted first, so the order of the rows is not the order of the dates.
        exec(u"INSERT INTO korva_fis.mdfe_pagamento_prazo (id_mdfe_pagamento_prazo, id_mdfe_pagamento_frete, "
             "data_vencimento, valor_contrato) VALUES (%1, %2, TIMESTAMP '2027-02-17 00:00:00', 600), "
             "(%3, %2, TIMESTAMP '2027-01-17 00:00:00', 600)"_s.arg(id * 10 + 1).arg(id).arg(id * 10 + 2));
    }

    // Calls montarMDFe directly, with no manager and no click, after opening the parameters. The
    // access key it leaves in m is checked on the way; with no chave given, the key of manifest n
    // is expected.
    QStringList texto(int n, const QString& chave = {})
    {
        TF_eDoc centro;
        abreParametros(centro);
        TMDFe m;
        m.id_mdfe = 9100 + n;
        centro.montarMDFe(m, 77);
        EXPECT_EQ(m.chave_acesso, chave.isEmpty() ? test::chaveMDFe(n) : chave);
        return m.MDFe;
    }
};

TEST_F(MDFeTx2Test, ACompleteManifestWritesEveryGroupInItsOrder)
{
    notasEmVigor();
    mdfeCompleto(21);
    const QStringList linhas = texto(21);
    test::expectGoldenIn(test::sourceDir() + u"/tests/edoc/golden"_s, u"mdfe_tx2.txt"_s, textoTx2(linhas).toUtf8());
    // Building the text also stores it, and the column must hold the same lines joined by
    // textoTx2.
    EXPECT_EQ(campoMDFe(21, u"arquivo_tx2"_s), textoTx2(linhas));
}

// Each kind of document is read once for every unloading town: a manifest of
// five towns sends the statements one of a single town sends, and each town
// carries its own documents, in the towns' order.
TEST_F(MDFeTx2Test, EveryTownsDocumentsComeFromOneSetOfStatements)
{
    notasEmVigor();
    exec(u"INSERT INTO korva_fin.cidade (codigo_cidade, descricao, uf, codigo_municipio_ibge) VALUES "
         "(9503, 'GOIANIA', 'GO', '5208707'), (9504, 'CUIABA', 'MT', '5103403'), (9505, 'LONDRINA', 'PR', '4113700') "
         "ON CONFLICT DO NOTHING"_s);
    // Manifest 22 keeps the one town that mdfe gives it and is the measure for 23, which gets
    // five.
    mdfe(22);
    const int id = int(mdfe(23));
    // BH's NF-e came with the manifest; a CT-e there too, and one or two
    // documents in each other town.
    const struct {
        // modelo 1 is a CT-e and 3 an NF-e; numero goes into the document's key, from which it is
        // read back below. Londrina (9505) comes before Curitiba (9502), so the rows are not
        // inserted in the order the towns are written.
        int modelo, cidade, numero;
    } documentos[] = {{1, 9501, 91}, {3, 9505, 92}, {1, 9502, 93}, {3, 9502, 94}, {3, 9503, 95}, {1, 9504, 96}};
    int k = 0;
    for (const auto& d : documentos)
        documento(id * 10 + ++k, id, d.modelo, d.cidade,
                  d.modelo == 1 ? test::chaveCTe(d.numero)
                                : test::chaveAcesso(35, QDate(2026, 12, 17), u"33444555000181"_s, 55, 1, d.numero, 1,
                                                    900 + d.numero));
    // The count covers all of texto, the opening of the parameters included. Both runs carry that
    // same cost, so only statements repeated for each town or document could make them differ.
    const auto enviados = [this](int n, QStringList& linhas) {
        const quint64 antes = session().statementsSent();
        linhas = texto(n);
        return session().statementsSent() - antes;
    };
    QStringList uma, cinco;
    EXPECT_EQ(enviados(22, uma), enviados(23, cinco));

    // Town by town: its code, then its documents' kinds and numbers.
    QStringList cidades;
    for (const QString& l : cinco) {
        // The prefix is 16 characters long, which leaves the town's code. In a key line the prefix
        // takes 9, and the number starts after the key's first 25 digits (2 + 4 + 14 + 2 + 3);
        // toInt() turns 000000091 into 91.
        if (l.startsWith(u"CMUNDESCARGA_46="_s))
            cidades << l.mid(16) + u':';
        else if ((l.startsWith(u"CHCTE_49="_s) || l.startsWith(u"CHNFE_58="_s)) && !cidades.isEmpty())
            // The kind, and the number inside the key (after state, month, CNPJ, model and series).
            cidades.last() += u' ' + l.mid(2, 3) + QString::number(l.mid(9 + 25, 9).toInt());
    }
    // The towns rise by municipal code, not by id: 4113700 (9505) stands before 5103403 (9504).
    // NFE523 is the document that came with mdfe(23).
    EXPECT_EQ(cidades, QStringList({u"3106200: CTE91 NFE523"_s, u"4106902: CTE93 NFE94"_s, u"4113700: NFE92"_s,
                                    u"5103403: CTE96"_s, u"5208707: NFE95"_s}));
}

// Each variant names the lines that appear or vanish against the complete
// manifest with every note in force.
TEST_F(MDFeTx2Test, VariantsAddOrDropTheirLines)
{
    const QString codigo = u"G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO"_s;
    // The expected hash is the SHA-1, in hexadecimal, of the security code followed directly by
    // the access key. The same code reaches the program through codigo_csrt.
    const QString hash = QString::fromLatin1(
        QCryptographicHash::hash((codigo + test::chaveMDFe(21)).toUtf8(), QCryptographicHash::Sha1).toHex());
    struct Caso {
        const char* nome;
        std::function<void()> prepara;
        QStringList aparecem;
        QStringList somem;
    };
    const auto sem2021001 = [this] { nota(u"2021.001"_s, u"1.01"_s, {}); };
    const QStringList de2021001 = {u"CATEGCOMBVEIC_RODO_213=04"_s, u"TPVALEPED_RODO_212=01"_s,
                                   u"INDALTODESEMP_214=1"_s};
    // The first three cases are the three ways a note fails to count: absent, dated 01/01/2021 and
    // dated after today. A weight of 1000 is written as 1000.0001, and a PIX key takes the place
    // of bank and agency.
    const QList<Caso> casos = {
        {"2021.001 ausente", sem2021001, {}, de2021001},
        {"2021.001 em 01/01/2021", [this] { nota(u"2021.001"_s, u"1.01"_s, u"2021-01-01 00:00:00"_s); }, {}, de2021001},
        {"2021.001 depois de hoje", [this] { nota(u"2021.001"_s, u"1.01"_s, u"2026-12-18 00:00:00"_s); }, {},
         de2021001},
        {"2021.002 ausente", [this] { nota(u"2021.002"_s, u"1.02"_s, {}); }, {}, {u"VADIANT_216=300.00"_s}},
        {"2022.001 ausente", [this] { nota(u"2022.001"_s, u"1.00"_s, {}); }, {},
         {u"INDANTECIPAADIANT_217=1"_s, u"TPANTECIP_218=0"_s}},
        {"peso 1000", [this] { exec(u"UPDATE korva_fis.mdfe SET total_peso_bruto_carga = 1000"_s); },
         {u"QCARGA_75=1000.0001"_s}, {u"QCARGA_75=12500.5001"_s}},
        {"seguro 5", [this] { exec(u"UPDATE korva_fis.mdfe_seguro SET responsavel_seguro = 5"_s); },
         {u"RESPSEG_153=2"_s}, {u"RESPSEG_153=1"_s}},
        {"contratante sem CIOT nem vale",
         [this] {
             exec(u"DELETE FROM korva_fis.mdfe_ciot"_s);
             exec(u"DELETE FROM korva_fis.mdfe_vale_pedagio"_s);
         },
         {u"INCLUIRINFCONTRATANTE"_s, u"NROCONTRATO_219=CT-9"_s, u"VCONTRATOGLOBAL_220=12000.00"_s},
         {u"INCLUIRINFCIOT"_s, u"incluirdisp"_s}},
        {"PIX", [this] { exec(u"UPDATE korva_fis.mdfe_pagamento_frete SET chave_pix = 'pix@tres.example'"_s); },
         {u"PIX_215=pix@tres.example"_s}, {u"CODBANCO_191=001"_s, u"CODAGENCIA_192=12345"_s}},
        {"hash",
         [this] {
             exec(u"UPDATE korva_nfe.parametros SET envia_hash_resp_tecnico = 1, id_csrt_resp_tecnico = '01'"_s);
         },
         {u"IDCSRT_183=01"_s, u"HASHCSRT_184="_s + hash}, {}},
    };
    // Held by pointer so that it can be exchanged at the end for a configuration without the code;
    // the base text and all the cases run with it.
    auto config = std::make_unique<test::ConfiguracaoTeste>((u"[edoc]\ncodigo_csrt="_s + codigo + u"\n"_s).toUtf8());
    notasEmVigor();
    mdfeCompleto(21);
    const QStringList base = texto(21);
    for (const QString& l : de2021001 + QStringList{u"VADIANT_216=300.00"_s, u"INDANTECIPAADIANT_217=1"_s,
                                                     u"RESPSEG_153=1"_s, u"CODBANCO_191=001"_s})
        EXPECT_TRUE(base.contains(l)) << l.toStdString();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Endorsements refer to the insurance, and components and instalments to the payment, so
        // they are deleted before those rows, and the manifest goes last.
        for (const char* t : {"korva_fis.mdfe_seguro_averbacao", "korva_fis.mdfe_seguro",
                              "korva_fis.mdfe_componentes_pag_frete", "korva_fis.mdfe_pagamento_prazo",
                              "korva_fis.mdfe_pagamento_frete", "korva_fis.mdfe_local_carregamento",
                              "korva_fis.mdfe_documento", "korva_fis.mdfe_lacre", "korva_fis.mdfe_motorista",
                              "korva_fis.mdfe_vale_pedagio", "korva_fis.mdfe_ciot", "korva_fis.mdfe_contratante",
                              "korva_fis.mdfe"})
            exec(u"DELETE FROM %1"_s.arg(QLatin1String(t)));
        // Turned off for each case, so that only the hash case, through its own prepara, has it
        // on.
        exec(u"UPDATE korva_nfe.parametros SET envia_hash_resp_tecnico = 0"_s);
        notasEmVigor();
        mdfeCompleto(21);
        // Runs after the notes and the rows are back: its updates need rows to act on, and
        // notasEmVigor would undo a change of date made earlier.
        c.prepara();
        const QStringList linhas = texto(21);
        // A line absent from the base would count as vanished without proving anything, so its
        // presence there is checked first.
        for (const QString& l : c.somem)
            EXPECT_TRUE(base.contains(l)) << l.toStdString();
        for (const QString& l : c.aparecem)
            EXPECT_TRUE(linhas.contains(l)) << l.toStdString();
        for (const QString& l : c.somem)
            EXPECT_FALSE(linhas.contains(l)) << l.toStdString();
    }
    // Without a security code neither technical-responsible line goes.
    config = std::make_unique<test::ConfiguracaoTeste>("[edoc]\n");
    // The rows of the last case are still there, so manifest 21 can be built again with only the
    // configuration changed.
    exec(u"UPDATE korva_nfe.parametros SET envia_hash_resp_tecnico = 1, id_csrt_resp_tecnico = '01'"_s);
    for (const QString& l : texto(21))
        EXPECT_FALSE(l.startsWith(u"IDCSRT_183"_s) || l.startsWith(u"HASHCSRT_184"_s)) << l.toStdString();
}

} // namespace mdfe_tx2
} // namespace korva
