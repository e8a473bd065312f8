/*
 * Checks the text the eDoc centre builds for a CT-e before it is sent, comparing whole lines or
 * golden files. Rows and configuration are prepared first; then a new centre opens company 3's
 * parameters and montarCTe fills a record from its id with key and lines, and stores a copy in
 * arquivo_tx2. The lot's opening lines, the vehicle and tax checks and LinhaTx2, the writer of one
 * name and value, are tested apart. Each centre is made after the data it is to read, so a changed
 * parameter is tested with another centre.
 */
#include "CTe.h"

#include "core/Excecao.h"
#include "core/Utilitarios.h"
#include "db/Query.h"
#include "edoc/U_eDoc_Tx2.h"
#include "support/ConfiguracaoTeste.h"
#include "support/Golden.h"

#include <QCryptographicHash>
#include <QTextEdit>

using namespace Qt::StringLiterals;

namespace korva {
namespace cte_tx2 {

// The CT-e's tx2 content from company 3's rows: the goldens were reviewed
// against the content tables (record fields, group words and their order).
class CTeTx2Test : public test::CTeFixture {
protected:
    // The old-layout CT-e 41 with every group a normal CT-e carries.
    void cteCompleto(int n)
    {
        // The child rows take ids made from the CT-e's own, such as 90411 and 90412 for CT-e 41,
        // so CT-e of different tests do not share an id. That leaves room for nine rows per table.
        // The materials and component types are common to them, hence their ON CONFLICT clauses.
        cte(n, {{u"observacoes_gerais"_s, u"'CARGA REFRIGERADA'"_s}});
        const int id = 9000 + n;
        exec(u"INSERT INTO korva_mat.material (codigo_material, nome) VALUES (9101, 'FRETE PESO REFRIGERADO'), "
             "(9102, 'PEDAGIO') ON CONFLICT (codigo_material) DO UPDATE SET nome = EXCLUDED.nome"_s);
        exec(u"INSERT INTO korva_fis.cte_componente_transporte VALUES (1, 9101), (2, 9102) ON CONFLICT DO NOTHING"_s);
        const QString nfe = test::chaveAcesso(35, QDate(2026, 12, 16), test::cnpjDe(u"112223330001"_s), 55, 1, 501, 1,
                                              30000501);
        // Three kinds of document go in: model 55 known by its key, model 1 by series and number,
        // and 99 with a number of its own and a delivery date.
        exec(u"INSERT INTO korva_fis.cte_documento (id_cte_documento, id_cte, modelo, nfe_chave_acesso, nfe_pin) "
             "VALUES (%1, %2, 55, '%3', '123456789')"_s.arg(id * 10 + 1).arg(id).arg(nfe));
        exec(u"INSERT INTO korva_fis.cte_documento (id_cte_documento, id_cte, modelo, serie, numero_documento, "
             "data_emissao, valor_base_calculo, valor_icms, valor_base_calculo_st, valor_st, valor_produtos, valor_nota, "
             "cfop) VALUES (%1, %2, 1, '2', '7788', TIMESTAMP '2026-12-15 00:00:00', 1000, 120, 0, 0, 1000, 1000.5, "
             "'5102')"_s.arg(id * 10 + 2).arg(id));
        exec(u"INSERT INTO korva_fis.cte_documento (id_cte_documento, id_cte, modelo, numero_documento, data_emissao, "
             "valor_nota, data_previsao_entrega) VALUES (%1, %2, 99, 'DECL-9', TIMESTAMP '2026-12-14 00:00:00', 250, "
             "TIMESTAMP '2026-12-20 00:00:00')"_s.arg(id * 10 + 3).arg(id));
        exec(u"INSERT INTO korva_fis.cte_servico_componente VALUES (%1, %2, 1, 1400), (%3, %2, 2, 100)"_s
                 .arg(id * 10 + 1).arg(id).arg(id * 10 + 2));
        exec(u"INSERT INTO korva_fis.cte_carga VALUES (%1, %2, '01', 'PESO', 24500.5)"_s.arg(id * 10 + 1).arg(id));
        exec(u"INSERT INTO korva_fis.cte_seguro VALUES (%1, %2, 4, 'SEGURADORA UM', 'AP-77', 'AV-001', 85000, NULL)"_s
                 .arg(id * 10 + 1).arg(id));
        // Two previous documents of an issuer registered by its CNPJ.
        const QString cnpjAnterior = test::cnpjDe(u"667778880001"_s);
        // The insert below has no ON CONFLICT clause, so a row 3006 left by an earlier call has to
        // go first.
        exec(u"DELETE FROM korva_ven.entidade WHERE id_entidade = 3006"_s);
        exec(u"INSERT INTO korva_ven.entidade (id_entidade, nome, cpf_cnpj, uf, rg_inscricao) VALUES (3006, "
             "'EMISSOR ANTERIOR', '%1', 'GO', '101010101')"_s.arg(cnpjAnterior));
        for (int k = 1; k <= 2; ++k)
            exec(u"INSERT INTO korva_fis.cte_docanterior VALUES (%1, %2, '%3')"_s.arg(id * 10 + k).arg(id).arg(
                test::chaveAcesso(52, QDate(2026, 12, 10), cnpjAnterior, 57, 1, 700 + k, 1, 40000700 + k)));
        exec(u"INSERT INTO korva_fis.cte_vale_pedagio VALUES (%1, %2, '%3', '%4', 'VP-123')"_s.arg(id * 10 + 1)
                 .arg(id)
                 .arg(test::cnpjDe(u"778889990001"_s), u"33.444.555/0001-81"_s));
        // Five vehicles: the first four, trailers first.
        veiculo(n, id * 10 + 1, u"ABC1D23"_s, u"25000"_s, u"SP"_s, u"03"_s);
        veiculo(n, id * 10 + 2, u"REB0A01"_s, u"30000"_s, u"SP"_s, u"00"_s);
        veiculo(n, id * 10 + 3, u"REB0A02"_s, u"30000"_s, u"PR"_s, u"00"_s);
        veiculo(n, id * 10 + 4, u"TRA0B01"_s, u"12000"_s, u"MG"_s, u"02"_s);
        veiculo(n, id * 10 + 5, u"QUI0N05"_s, u"9000"_s, u"SP"_s, u"00"_s);
        exec(u"INSERT INTO korva_fis.cte_motorista VALUES (%1, %2, 'JOAO MOTORISTA', '529.982.247-25'), "
             "(%3, %2, 'PEDRO AJUDANTE', '111.444.777-35')"_s.arg(id * 10 + 1).arg(id).arg(id * 10 + 2));
        exec(u"INSERT INTO korva_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES "
             "(nextval('korva_ven.sq_entidade_email'), 3002, 'FA', 'fiscal@remetente.example'), "
             "(nextval('korva_ven.sq_entidade_email'), 3002, 'FA', 'frete@remetente.example'), "
             "(nextval('korva_ven.sq_entidade_email'), 3002, 'FI', 'financeiro@remetente.example')"_s);
    }

    QStringList texto(TF_eDoc& centro, int n)
    {
        // The parameters are opened before the CT-e is built. The record enters with its id alone
        // and comes back with key and lines. The key is checked with EXPECT because a fatal ASSERT
        // cannot be used in a function that returns a value.
        abreParametros(centro);
        TCTe c;
        c.id_cte = 9000 + n;
        centro.montarCTe(c);
        EXPECT_EQ(c.chave_acesso, test::chaveCTe(n));
        return c.CTe;
    }

    QByteArray golden(const QStringList& linhas) { return textoTx2(linhas).toUtf8(); }
};

TEST_F(CTeTx2Test, OldLayoutCTeWritesEveryGroupInItsOrder)
{
    exec(u"UPDATE korva_nfe.parametros SET versao_cte_modal = '2.00' WHERE codigo_empresa = 3"_s);
    cteCompleto(41);
    TF_eDoc centro;
    const QStringList linhas = texto(centro, 41);
    test::expectGoldenIn(test::sourceDir() + u"/tests/edoc/golden"_s, u"cte_tx2_antigo.txt"_s, golden(linhas));
    // montarCTe also saves what it built: the stored copy must be the same lines joined by CR LF,
    // with no line end after the last.
    EXPECT_EQ(scalar(u"SELECT arquivo_tx2 FROM korva_fis.cte WHERE id_cte = 9041"_s), linhas.join(u"\r\n"_s));
}

TEST_F(CTeTx2Test, Layout400TwinHasVehiclesAndDriversAsObservations)
{
    cteCompleto(42);
    // The version is changed on the CT-e's own row, not in the company's parameters, and before
    // montarCTe reads it. Vehicles and drivers are stored as for the old layout, so the golden
    // shows how the same data is written in 4.00.
    exec(u"UPDATE korva_fis.cte SET versao_modal = '4.00', regime_tributario = 3 WHERE id_cte = 9042"_s);
    TF_eDoc centro;
    test::expectGoldenIn(test::sourceDir() + u"/tests/edoc/golden"_s, u"cte_tx2_400.txt"_s, golden(texto(centro, 42)));
}

TEST_F(CTeTx2Test, ComplementCTeHasOnlyItsComplementGroups)
{
    cteCompleto(43);
    // The rows of a normal CT-e are still there, so the golden also shows that type 1 leaves their
    // groups out. The key of the CT-e being completed is stored both here and in cte_complemento,
    // and the one component refers to complement 1 and to material 9101 from cteCompleto.
    exec(u"UPDATE korva_fis.cte SET tipo_cte = 1, versao_modal = '4.00', chave_acesso_complemento = '%1' "
         "WHERE id_cte = 9043"_s.arg(test::chaveCTe(30)));
    exec(u"INSERT INTO korva_fis.cte_complemento VALUES (1, 9043, '%1')"_s.arg(test::chaveCTe(30)));
    exec(u"INSERT INTO korva_fis.cte_complemento_componente VALUES (1, 1, 9101, 75.25)"_s);
    TF_eDoc centro;
    test::expectGoldenIn(test::sourceDir() + u"/tests/edoc/golden"_s, u"cte_tx2_complemento.txt"_s,
                         golden(texto(centro, 43)));
}

TEST_F(CTeTx2Test, LotBeginsByTheLayoutVersion)
{
    struct Caso {
        const char* versao;
        QStringList inicio;
    } casos[] = {
        {"4.00", {u"idLote=%1"_s, u"versao=4.00"_s}},
        {"3.00", {u"incluirenviCTe"_s, u"idLote=%1"_s, u"versao=3.00"_s, u"salvarenviCTe"_s}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.versao);
        exec(u"UPDATE korva_nfe.parametros SET versao_cte_modal = '%1' WHERE codigo_empresa = 3"_s.arg(QLatin1String(c.versao)));
        TF_eDoc centro;
        abreParametros(centro);
        QStringList lote;
        const double numero = centro.montarLoteCTe(lote);
        QStringList esperado;
        // The marker stands for the lot number, which montarLoteCTe returns as a double. The cast
        // to qint64 writes it whole: as a double, 1234567 would come out as 1.23457e+06. Lines
        // without the marker skip arg, which would warn about having no place for its argument.
        for (const QString& l : c.inicio)
            esperado.append(l.contains(u"%1"_s) ? l.arg(qint64(numero)) : l);
        EXPECT_EQ(lote, esperado);
    }
}

// Each variant names the record or e-mail lines that appear or vanish
// against the plain old-layout CT-e.
TEST_F(CTeTx2Test, VariantsAddOrDropTheirLines)
{
    auto config = std::make_unique<test::ConfiguracaoTeste>("[edoc]\ncodigo_csrt=G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO\n");
    // The digest of the code and key 51's, made apart (sha1sum), then Radix64.
    const QString hexa51 = QString::fromLatin1(
        QCryptographicHash::hash((u"G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO"_s + test::chaveCTe(51)).toLatin1(),
                                 QCryptographicHash::Sha1)
            .toHex());
    struct Caso {
        const char* caso;
        QMap<QString, QString> colunas;
        QString parametros; // an update of company 3's NF-e parameters
        QStringList aparecem;
        QStringList somem;
    };
    const QString cnpjTomador = test::cnpjDe(u"334445550001"_s);
    // The indIEToma cases vary the sender, who is the taker here: a non-contributor gives 9, a
    // state registration of isento gives 2 in spite of its spaces and lower case, and an ordinary
    // one gives 1. The DIFAL values go in as 18 and 1500 and are written with two decimals, 18.00
    // and 1500.00.
    const Caso casos[] = {
        {"plain", {}, {}, {u"XNOME_97=TRES TRANSPORTES LTDA"_s, u"TOMA_36=0"_s, u"CST_609=00"_s}, {}},
        {"homologation", {{u"tipo_ambiente"_s, u"2"_s}}, {},
         {u"XNOME_97=CT-E EMITIDO EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL"_s,
          u"XNOME_115=CT-E EMITIDO EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL"_s},
         {u"XNOME_97=TRES TRANSPORTES LTDA"_s}},
        {"taker role 4",
         {{u"tomador_papel"_s, u"4"_s}, {u"tomador_id_entidade"_s, u"3004"_s}, {u"tomador_cnpj"_s, u"'%1'"_s.arg(cnpjTomador)},
          {u"tomador_razao_social"_s, u"'TOMADOR PAGADOR'"_s}, {u"tomador_uf"_s, u"'PR'"_s}},
         {},
         {u"TOMA_38=4"_s, u"CNPJ_39=%1"_s.arg(cnpjTomador), u"XNOME_42=TOMADOR PAGADOR"_s, u"UF_53=PR"_s},
         {u"TOMA_36=0"_s}},
        {"indIEToma 9", {{u"versao_modal"_s, u"'3.00'"_s}, {u"rem_naocontribuinte_icms"_s, u"1"_s}}, {},
         {u"INDIETOMA_1406=9"_s}, {}},
        {"indIEToma 2",
         {{u"versao_modal"_s, u"'3.00'"_s}, {u"remetente_inscricao_estadual"_s, u"' isento '"_s}}, {},
         {u"INDIETOMA_1406=2"_s}, {}},
        {"indIEToma 1", {{u"versao_modal"_s, u"'3.00'"_s}}, {}, {u"INDIETOMA_1406=1"_s, u"VERSAO_2=3.00"_s},
         {u"VERSAO_2=2.00"_s, u"FORPAG_9=0"_s}},
        {"type 3 changing the taker",
         {{u"versao_modal"_s, u"'4.00'"_s}, {u"tipo_cte"_s, u"3"_s}, {u"id_cte_substituido"_s, u"9052"_s},
          {u"ctesub_ch_acesso_cte_original"_s, u"'%1'"_s.arg(test::chaveCTe(52))}},
         {},
         {u"INDALTERATOMA_1412=1"_s, u"CHCTE_452=%1"_s.arg(test::chaveCTe(52)), u"TPCTE_18=3"_s}, {}},
        {"DIFAL", {{u"difa_aliquota_uf_destino"_s, u"18"_s}, {u"difa_base_calc_uf_destino"_s, u"1500"_s}}, {},
         {u"PICMSUFFIM_677=18.00"_s, u"VBCUFFIM_676=1500.00"_s}, {}},
        {"pick-up place",
         {{u"retirada_diferente"_s, u"1"_s}, {u"retirada_cnpj"_s, u"'%1'"_s.arg(cnpjTomador)},
          {u"retirada_cidade"_s, u"'CURITIBA'"_s}},
         {}, {u"CNPJ_217=%1"_s.arg(cnpjTomador), u"XMUN_225=CURITIBA"_s}, {}},
        {"hash with code", {}, u"envia_hash_resp_tecnico = 1, id_csrt_resp_tecnico = '01'"_s,
         {u"IDCSRT_475=01"_s, u"HASHCSRT_476="_s + CodificaRadix64(hexa51)}, {}},
        {"taker without address", {{u"remetente_id_entidade"_s, u"3005"_s}}, {}, {u"emaildestinatario="_s},
         {u"emaildestinatario=fiscal@remetente.example"_s}},
    };
    // Entity 3002 gets an address and 3005, the sender of the last case, does not; that case must
    // write the line empty and warn in the log.
    exec(u"INSERT INTO korva_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES "
         "(nextval('korva_ven.sq_entidade_email'), 3002, 'FA', 'fiscal@remetente.example')"_s);
    // CT-e 52 is the one replaced in the type 3 case. Its taker is entity 3001 in role 4, other
    // than the taker of CT-e 51, and that difference is what sets INDALTERATOMA to 1. It is
    // inserted once, since the loop deletes just 9051.
    cte(52, {{u"tomador_papel"_s, u"4"_s}, {u"tomador_id_entidade"_s, u"3001"_s}});
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        exec(u"DELETE FROM korva_fis.cte WHERE id_cte = 9051"_s);
        // Turned off on each pass, or the hash lines of one case would carry over to the next.
        exec(u"UPDATE korva_nfe.parametros SET envia_hash_resp_tecnico = 0 WHERE codigo_empresa = 3"_s);
        if (!c.parametros.isEmpty())
            exec(u"UPDATE korva_nfe.parametros SET %1 WHERE codigo_empresa = 3"_s.arg(c.parametros));
        cte(51, c.colunas);
        TF_eDoc centro;
        const QStringList linhas = texto(centro, 51);
        for (const QString& l : c.aparecem)
            EXPECT_TRUE(linhas.contains(l)) << l.toStdString() << "\n" << linhas.join(u'\n').toStdString();
        for (const QString& l : c.somem)
            EXPECT_FALSE(linhas.contains(l)) << l.toStdString();
        // caso is a char pointer, so a plain == would compare addresses; QLatin1String compares
        // the text.
        if (QLatin1String(c.caso) == QLatin1String("taker without address")) {
            EXPECT_TRUE(temLinha(logCTe(centro), u"Email não enviado ao Remetente"_s, QColor(Qt::red)));
        }
    }
    // Without the installation's code the hash fields stay out.
    config = std::make_unique<test::ConfiguracaoTeste>("[edoc]\n");
    exec(u"DELETE FROM korva_fis.cte WHERE id_cte = 9051"_s);
    // The flag and the id are set as in the case with the code, so the code absent from the
    // configuration is what keeps both lines out.
    exec(u"UPDATE korva_nfe.parametros SET envia_hash_resp_tecnico = 1, id_csrt_resp_tecnico = '01' "
         "WHERE codigo_empresa = 3"_s);
    cte(51);
    TF_eDoc centro;
    for (const QString& l : texto(centro, 51))
        EXPECT_FALSE(l.startsWith(u"IDCSRT_475"_s) || l.startsWith(u"HASHCSRT_476"_s)) << l.toStdString();
}

// The one writer of a tx2 or command value: a control character would add
// lines of its own (a second record), so it is refused, naming the field.
TEST(LinhaTx2Test, AControlCharacterIsRefusedNamingTheField)
{
    struct Caso {
        const char* caso;
        QString valor;
        QString recusa; // empty: written
    };
    // A refused character appears in the message as \x and its hexadecimal code, in two digits or
    // more: CR as \x0d, the line separator as \x2028. QChar(1) is joined on its own because an
    // \x01 escape written right before the c would take it as one more digit and give 1c.
    const Caso casos[] = {
        {"plain", u"a@b.com.br,c@d.com.br"_s, {}},
        {"accents and spaces", u"joão @ exemplo"_s, {}},
        {"CR LF and a planted record", u"a@b.com.br\r\nxObs_PLANTADO=1\r\nSALVAR"_s,
         u"a@b.com.br\\x0d\\x0axObs_PLANTADO=1\\x0d\\x0aSALVAR"_s},
        {"LF alone", u"a@b.com.br\nINCLUIR"_s, u"a@b.com.br\\x0aINCLUIR"_s},
        {"TAB", u"a@b.com.br\t"_s, u"a@b.com.br\\x09"_s},
        {"another control character", u"a@b"_s + QChar(1) + u"c"_s, u"a@b\\x01c"_s},
        {"a line separator", u"a@b"_s + QChar(QChar::LineSeparator), u"a@b\\x2028"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        if (c.recusa.isEmpty()) {
            EXPECT_EQ(LinhaTx2(u"EmailDestinatario"_s, c.valor), u"EmailDestinatario="_s + c.valor);
            continue;
        }
        try {
            LinhaTx2(u"EmailDestinatario"_s, c.valor);
            ADD_FAILURE() << "written";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), u"O campo EmailDestinatario contém caracteres de controle: \"%1\". Nada foi enviado."_s
                                       .arg(c.recusa));
        }
    }
}

// A taker's stored address with a control character stops the CT-e's tx2:
// no line of it reaches a lot.
TEST_F(CTeTx2Test, AnAddressWithAControlCharacterStopsTheDocument)
{
    for (const QString& email : {u"fiscal@remetente.example\r\nxObs_PLANTADO=1\r\nSALVAR\r\nINCLUIR"_s,
                                 u"fiscal@remetente.example\tINCLUIR"_s, u"fiscal@\u0001remetente.example"_s}) {
        SCOPED_TRACE(email.toStdString());
        exec(u"DELETE FROM korva_ven.entidade_email WHERE id_entidade = 3002"_s);
        exec(u"DELETE FROM korva_fis.cte WHERE id_cte = 9051"_s);
        PGresult* r = nullptr;
        {
            // The address goes as a bound parameter, so its control characters reach the column
            // unchanged. valor must outlive the call, as v points into its bytes.
            const QByteArray valor = email.toUtf8();
            const char* v[] = {valor.constData()};
            r = PQexecParams(conn(), "INSERT INTO korva_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, "
                                     "email) VALUES (nextval('korva_ven.sq_entidade_email'), 3002, 'FA', $1)",
                             1, nullptr, v, nullptr, nullptr, 0);
            ASSERT_EQ(PQresultStatus(r), PGRES_COMMAND_OK) << PQerrorMessage(conn());
            PQclear(r);
        }
        cte(51);
        TF_eDoc centro;
        abreParametros(centro);
        // The record is declared outside the try so that lines written before the exception can
        // still be read below: none may hold the address or the text planted in it.
        TCTe c;
        c.id_cte = 9051;
        try {
            centro.montarCTe(c);
            ADD_FAILURE() << "written";
        } catch (const Exception& e) {
            EXPECT_TRUE(e.Message().startsWith(u"O campo emaildestinatario contém caracteres de controle: "_s))
                << e.Message().toStdString();
        }
        for (const QString& l : c.CTe)
            EXPECT_FALSE(l.contains(u"PLANTADO"_s) || l.startsWith(u"emaildestinatario"_s)) << l.toStdString();
    }
}

// The vehicle and tax checks: capacity, the states, the ICMS fields.
TEST_F(CTeTx2Test, VehicleAndTaxChecks)
{
    // passa and linha are separate because a CT-e without a vehicle passes and still gets a log
    // line, in black. When linha is empty the log is not looked at.
    struct Caso {
        const char* caso;
        QString capacidade;
        QString uf;
        QMap<QString, QString> colunas;
        bool veiculo;
        bool passa;
        QString linha;
        QColor cor;
    };
    const QColor vermelho(Qt::red);
    // Six digits of capacity pass and seven do not. FN is accepted as a state and so is an empty
    // one, while PM is refused. For the ICMS, code 00 asks for the rate, 20 for the reduction,
    // where 0 counts as not filled in, and 60 for the tax value. The last two cases repeat refused
    // data under 4.00 and 3.00, where it passes because those fields are not sent.
    const Caso casos[] = {
        {"capacity of 6", u"123456"_s, u"SP"_s, {}, true, true, {}, {}},
        {"capacity of 7", u"1234567"_s, u"SP"_s, {}, true, false,
         u"ERRO TAG CTe 61.O campo Capacidade (KG) do Veículo ABC1D23 ultrapassou 6 caracteres."_s, vermelho},
        {"state FN", u"100"_s, u"FN"_s, {}, true, true, {}, {}},
        {"state PM", u"100"_s, u"PM"_s, {}, true, false,
         u"ERRO TAG CTe 61.O campo UF Placa do Veículo ABC1D23 está incorreto."_s, vermelho},
        {"state empty", u"100"_s, QString(), {}, true, true, {}, {}},
        {"ICMS 00 without rate", u"100"_s, u"SP"_s, {{u"icms_aliquota"_s, u"NULL"_s}}, true, false,
         u"ERRO TAG CTe 61.O campo Alíquota ICMS deverá ser preenchido."_s, vermelho},
        {"ICMS 20 without reduction", u"100"_s, u"SP"_s, {{u"icms_cst"_s, u"'20'"_s}, {u"icms_aliquota_reducao"_s, u"0"_s}},
         true, false, u"ERRO TAG CTe 61.O campo Alíquota Redução ICMS deverá ser preenchido."_s, vermelho},
        {"ICMS 60 without value", u"100"_s, u"SP"_s, {{u"icms_cst"_s, u"'60'"_s}, {u"icms_valor"_s, u"NULL"_s}}, true,
         false, u"ERRO TAG CTe 61.O campo Valor Imposto ICMS deverá ser preenchido."_s, vermelho},
        {"no vehicle", {}, {}, {}, false, true, u"ERRO CTE: 61. É necessário informar um veículo."_s,
         QColor(Qt::black)},
        // The 3.00 and 4.00 layouts send the plate alone.
        {"4.00 sends no capacity", u"1234567"_s, u"SP"_s, {{u"versao_modal"_s, u"'4.00'"_s}}, true, true, {}, {}},
        {"3.00 sends no state", u"100"_s, u"PM"_s, {{u"versao_modal"_s, u"'3.00'"_s}}, true, true, {}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        exec(u"DELETE FROM korva_fis.cte_veiculo"_s);
        exec(u"DELETE FROM korva_fis.cte WHERE id_cte = 9061"_s);
        cte(61, c.colunas);
        if (c.veiculo)
            veiculo(61, 1, u"ABC1D23"_s, c.capacidade, c.uf);
        TF_eDoc centro;
        // The number goes as text, as the log lines show it, and 9061 is the id of the same CT-e.
        // Unlike montarCTe in the other tests, this check is called without opening the parameters
        // first.
        EXPECT_EQ(centro.validarVeiculosCTe(u"61"_s, 9061), c.passa);
        if (!c.linha.isEmpty()) {
            EXPECT_TRUE(temLinha(logCTe(centro), c.linha, c.cor));
        }
    }
}

} // namespace cte_tx2
} // namespace korva
