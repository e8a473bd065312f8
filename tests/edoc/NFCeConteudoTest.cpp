/*
 * Builds the tx2 text of seeded coupons by calling gerarConteudoNFCe directly and compares the
 * lines it leaves in TNFCe. Two full texts are held against golden files, with dates and key
 * turned into tokens first. The other tests change a coupon or a setting in the database, build
 * the text again and look for single lines. The database is the only input that varies, so each
 * change must be made before the text is built. Refusals are checked by the exception and by what
 * was or wasn't written.
 */
#include "NFCe.h"

#include "core/Excecao.h"
#include "db/Field.h"
#include "db/Session.h"
#include "edoc/U_eDoc_Tx2.h"
#include "support/Golden.h"
#include "ui/Abort.h"

#include <QLabel>
#include <QTextEdit>

#include <functional>

using namespace Qt::StringLiterals;

namespace korva {
namespace {

// The tx2 text with this day's dates, the coupon's key and the key's check
// digit (which follows the month in the key) as tokens.
QString semDataNFCe(QStringList linhas, const QString& chave)
{
    // The day comes from the same emissao() the fixture uses, so the texts match on whatever day
    // the tests run.
    const QString dia = test::NFCeTest::emissao().toString(u"yyyy-MM-dd"_s);
    for (QString& l : linhas) {
        l.replace(chave, u"<CHAVE>"_s);
        // The check digit is a single character, so the whole line is compared. Replacing the
        // digit itself would damage other values: with a key ending in 7, only "CDV_B23=7" becomes
        // the token.
        if (l == u"CDV_B23="_s + chave.right(1))
            l = u"CDV_B23=<DV>"_s;
        // All that follows the first "=" goes, time and offset included: "X=2026-12-17T09:30:15"
        // becomes "X=<DATA>". A line without "=" would become the bare token, since indexOf gives
        // -1 and left(0) is empty.
        if (l.contains(dia))
            l = l.left(l.indexOf(u'=') + 1) + u"<DATA>"_s;
    }
    return textoTx2(linhas);
}

class NFCeConteudoTest : public test::NFCeTest {
protected:
    // Runs configura() before the label is set and the text built, and lets exceptions through to
    // the caller. The label says Produção in every case, even where the parameters select
    // homologation.
    QStringList conteudo(double id, TTipoEnvioNFCe tipo)
    {
        configura();
        m_centro->lblAmbiente->setText(u"Produção"_s);
        TNFCe n;
        n.id_NFCe = id;
        n.TipoEnvio = tipo;
        m_centro->gerarConteudoNFCe(n, m_fita.get());
        return n.NFCe;
    }
    // Matches a whole line with its exact case, so a tag given with nothing after "=" is found
    // only when its value is empty.
    static bool tem(const QStringList& l, const QString& linha) { return l.contains(linha); }
    // Matches a prefix in any case, which makes the checks for an absent tag strict:
    // "vTroco_YA09=" would also be caught.
    static bool comeca(const QStringList& l, const QString& inicio)
    {
        return std::any_of(l.begin(), l.end(), [&](const QString& x) { return x.startsWith(inicio, Qt::CaseInsensitive); });
    }
};

// The identified coupon with a rural property, CST 000 and 060, a TEF card
// and cash with change, as NFC-e and as NF-e 4.00.
TEST_F(NFCeConteudoTest, IdentifiedCouponAsNFCeAndAsNFeMatchTheReviewedTexts)
{
    const double id = cupomIdentificado(1);
    const QString chave = chaveCupom(1);
    test::expectGoldenIn(test::sourceDir() + u"/tests/edoc/golden"_s, u"nfce_tx2.txt"_s,
                         semDataNFCe(conteudo(id, teNFCE), chave).toUtf8());
    // The same row becomes an NF-e and keeps its key, so the same token replacement serves both
    // texts. The NFC-e text has to be built before this update.
    exec(u"UPDATE korva_pdv.cupom SET tipo_nota = 'NFE', codigo_modelo_documento = '55' WHERE id_cupom = %1"_s.arg(id));
    test::expectGoldenIn(test::sourceDir() + u"/tests/edoc/golden"_s, u"nfce_como_nfe_tx2.txt"_s,
                         semDataNFCe(conteudo(id, TeNFE), chave).toUtf8());
}

// A coupon's address with a control character stops its text, naming the
// field: no line of it is written.
TEST_F(NFCeConteudoTest, AnAddressWithAControlCharacterStopsTheCoupon)
{
    const double id = cupomIdentificado(1);
    for (const QString& email : {u"joao@exemplo.com.br\r\nxObs_PLANTADO=1\r\nSALVAR"_s, u"joao@exemplo.com.br\tINCLUIR"_s,
                                 u"joao@\u0001exemplo.com.br"_s}) {
        SCOPED_TRACE(email.toStdString());
        db::Params p;
        p.add(u"EMAIL"_s).setAsString(email);
        p.add(u"ID"_s).setAsFloat(id);
        test::asData(session(), [&] {
            session().exec(u"UPDATE korva_pdv.cupom SET email = :EMAIL WHERE id_cupom = :ID"_s, p);
        });
        configura();
        m_centro->lblAmbiente->setText(u"Produção"_s);
        // The note is built here rather than through conteudo(), because its lines must still be
        // readable after the exception; conteudo() would lose them with its local variable.
        TNFCe n;
        n.id_NFCe = id;
        n.TipoEnvio = teNFCE;
        try {
            m_centro->gerarConteudoNFCe(n, m_fita.get());
            // Records the failure without leaving the test, so the lines are still examined below.
            ADD_FAILURE() << "written";
        } catch (const Exception& e) {
            EXPECT_TRUE(e.Message().startsWith(u"O campo EmailDestinatario contém caracteres de controle"_s))
                << e.Message().toStdString();
        }
        // Looks at whatever was written before the exception; an empty list passes.
        for (const QString& l : n.NFCe)
            EXPECT_FALSE(l.contains(u"PLANTADO"_s) || l.startsWith(u"EmailDestinatario"_s)) << l.toStdString();
    }
}

// What each change of the coupon or the settings does to the text.
TEST_F(NFCeConteudoTest, VariantsOfTheCoupon)
{
    const QString cnpjIntermediador = test::cnpjDe(u"445556660001"_s);
    struct Caso {
        const char* nome;
        // Receives a fresh coupon number, may change settings as well as rows, and returns the
        // coupon's id.
        std::function<double(int)> prepara;
        TTipoEnvioNFCe tipo;
        // Returns void because the ASSERT macros need it. A failed ASSERT leaves only this check,
        // and the loop goes on to the next case.
        std::function<void(const QStringList&)> verifica;
    } casos[] = {
        {"anonymous", [&](int n) { return cupom(n, u"cpf = '00000000000', id_cliente = 1"_s); }, teNFCE,
         [](const QStringList& l) {
             for (const char* c : {"XNOME_E04=", "XLGR_E06=", "FONE_E16=", "CPF_E03=", "CNPJ_E02=", "CPAIS_E14="})
                 EXPECT_FALSE(comeca(l, QLatin1String(c))) << c;
         }},
        {"homologation",
         [&](int n) {
             exec(u"UPDATE korva_pdv.parametros SET identificacao_ambiente_nfce = '2'"_s);
             return cupomIdentificado(n);
         },
         teNFCE,
         [](const QStringList& l) {
             EXPECT_TRUE(tem(l, u"XNOME_E04=NFC-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL"_s));
             EXPECT_TRUE(tem(l, u"XPROD_I04=NOTA FISCAL EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL"_s));
             // Only one item's description gives way to the homologation text; the sausage keeps
             // its own name.
             EXPECT_TRUE(tem(l, u"XPROD_I04=LINGUICA TOSCANA"_s));
             EXPECT_FALSE(tem(l, u"XPROD_I04=PICANHA BOVINA"_s));
         }},
        {"layout 3.10",
         [&](int n) {
             exec(u"UPDATE korva_pdv.parametros SET versao_xml_nfce = '3.10', versao_xml = '3.10'"_s);
             return cupomIdentificado(n);
         },
         teNFCE,
         [](const QStringList& l) {
             // Guards the l.size() - 2 index below, which would fall outside a shorter list.
             ASSERT_GE(l.size(), 2);
             EXPECT_EQ(l[l.size() - 2], u"SALVAR"_s);
             // In this layout the change comes after SALVAR, as the very last line, and not as
             // VTROCO_YA09. The tag's case is levelled before comparing.
             EXPECT_EQ(l.last().toUpper(), u"VALORTROCO=4.50"_s);
             EXPECT_FALSE(comeca(l, u"VTROCO_YA09="_s));
             EXPECT_TRUE(tem(l, u"VPAG_YA03=25.50"_s));
             EXPECT_TRUE(tem(l, u"CEAN_I03="_s));
         }},
        {"intermediary before note 2020.006",
         [&](int n) {
             const double id = cupomIdentificado(n);
             // The category is set, but the loop has emptied nota_tecnica_vigencia, so the
             // intermediary must stay out of the text.
             exec(u"UPDATE korva_pdv.cupom SET sequencial_categoria_pedido = 2 WHERE id_cupom = %1"_s.arg(id));
             return id;
         },
         teNFCE,
         [](const QStringList& l) {
             EXPECT_FALSE(comeca(l, u"INDINTERMED_B25C="_s));
             EXPECT_FALSE(tem(l, u"INCLUIRPARTE=YB"_s));
         }},
        {"intermediary after note 2020.006",
         [&](int n) {
             // One row for each version of the note. The third character of the version picks the
             // id: with n = 15, "1.00" gives 151 and "1.10" gives 152.
             for (const char* v : {"1.00", "1.10"})
                 exec(u"INSERT INTO korva_pdv.nota_tecnica_vigencia VALUES (%1, 3, '65', 'P', '2020.006', '%2', "
                      "TIMESTAMP '2021-04-05 00:00:00')"_s.arg(n * 10 + (v[2] == '1' ? 2 : 1)).arg(QLatin1String(v)));
             const double id = cupomIdentificado(n);
             exec(u"UPDATE korva_pdv.cupom SET sequencial_categoria_pedido = 2 WHERE id_cupom = %1"_s.arg(id));
             return id;
         },
         teNFCE,
         [&](const QStringList& l) {
             EXPECT_TRUE(tem(l, u"INDINTERMED_B25C=1"_s));
             EXPECT_EQ(l.count(u"CNPJ_YA05="_s + cnpjIntermediador), 2);
             const qsizetype yb = l.indexOf(u"INCLUIRPARTE=YB"_s);
             // A missing YB group gives -1, which is never greater than lastIndexOf's result, so
             // this also proves the group exists before mid() uses its position.
             ASSERT_GT(yb, l.lastIndexOf(u"SALVARPARTE=YA"_s));
             EXPECT_EQ(l.mid(yb, 4), (QStringList{u"INCLUIRPARTE=YB"_s, u"CNPJ_YB02="_s + cnpjIntermediador,
                                                  u"IDCADINTTRAN_YB03=LOJA-77"_s, u"SALVARPARTE=YB"_s}));
         }},
        {"NF-e in 3.10",
         [&](int n) {
             // Only versao_xml changes; versao_xml_nfce stays at 4.00, so the NF-e must be
             // following its own setting.
             exec(u"UPDATE korva_pdv.parametros SET versao_xml = '3.10'"_s);
             const double id = cupomIdentificado(n);
             exec(u"UPDATE korva_pdv.cupom SET tipo_nota = 'NFE', codigo_modelo_documento = '55' WHERE id_cupom = %1"_s.arg(id));
             return id;
         },
         TeNFE,
         [](const QStringList& l) {
             EXPECT_FALSE(comeca(l, u"INCLUIRPARTE"_s));
             EXPECT_TRUE(tem(l, u"INDPAG_B05=0"_s));
             EXPECT_TRUE(comeca(l, u"ID_A03=NFE3"_s));
         }},
        {"CSOSN 101",
         [&](int n) {
             exec(u"UPDATE korva_pdv.empresa SET regime_tributario = 1"_s);
             const double id = cupom(n);
             // Only the first item changes. Its base goes to zero and the total base is expected
             // as 0.00, so no other item may add to it.
             exec(u"UPDATE korva_pdv.cupom_item SET icms_cst = '101', icms_aliquota = 2.5, icms_valor = 2.50, "
                  "icms_base_calculo = 0 WHERE id_cupom = %1 AND sequencial_ins = 1"_s.arg(id));
             return id;
         },
         teNFCE,
         [](const QStringList& l) {
             EXPECT_TRUE(tem(l, u"CSOSN_N12A=101"_s));
             EXPECT_TRUE(tem(l, u"PCREDSN_N29=2.50"_s));
             EXPECT_TRUE(tem(l, u"VCREDICMSSN_N30=2.50"_s));
             EXPECT_EQ(l.count(u"CST_N12=00"_s), 0);
             EXPECT_TRUE(tem(l, u"VBC_W03=0.00"_s));
         }},
    };
    int n = 10;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The cases share one database, so every setting a case may change is put back first.
        // Otherwise the homologation case's '2' or the note's rows would carry over into later
        // cases.
        exec(u"UPDATE korva_pdv.parametros SET identificacao_ambiente_nfce = '1', versao_xml_nfce = '4.00', "
             "versao_xml = '4.00'; UPDATE korva_pdv.empresa SET regime_tributario = 3; "
             "DELETE FROM korva_pdv.nota_tecnica_vigencia"_s);
        // Incremented before use, so the coupons are numbered from 11 and no two cases share a
        // number.
        const double id = c.prepara(++n);
        c.verifica(conteudo(id, c.tipo));
    }
}

// A first payment of code 17 before the note's date stops the send in red,
// and nothing is posted.
TEST_F(NFCeConteudoTest, PaymentCode17BeforeTheNotesDateStopsInRed)
{
    // The date is counted from the server's clock, so it lies 30 days ahead whenever the test
    // runs.
    exec(u"INSERT INTO korva_pdv.nota_tecnica_vigencia VALUES (1, 3, '65', 'P', '2020.006', '1.00', "
         "korva.sysdate() + 30)"_s);
    const double id = cupom(30);
    pagamento(id, 1, 3, 125.5);
    EXPECT_THROW(conteudo(id, teNFCE), ui::SilentAbort);
    const QString log = m_centro->RichProgresso->toPlainText();
    // Only the start and the end of the message are compared, as the date between them moves with
    // the server's day.
    EXPECT_TRUE(log.startsWith(u"Atenção! Os Códigos de Meio de Pagamento (16, 17, 18 e 19) só estarão válidos a "
                               "partir do dia "_s))
        << log.toStdString();
    EXPECT_TRUE(log.endsWith(u" para o ambiente de Produção."_s)) << log.toStdString();
    EXPECT_TRUE(m_manager->lots().isEmpty());
}

} // namespace
} // namespace korva
